// The score race of a small window: once the winner is named the category line gives way, and a bar in the
// first winner's colour runs behind the winner title (the colour of no seat when nobody won).
#pragma once

#include "engine/ui/Graphics.h"
#include "ui/board/results/HorseRace.h"

namespace UI {

class HorseRaceMobile : public HorseRace {
public:
    engine::Image* m_ImgTitleBar = nullptr;
    engine::CanvasGroup* m_CategoryGroup = nullptr;
    float m_BarAlpha = 0.5f;

    // Whether a window of that size shows the small layout (below 1280x720, as the interface's small display).
    static bool IsSmallWindow(int width, int height) { return width < 1280 || height < 720; }

    void ShowWinner() override;
};

}  // namespace UI

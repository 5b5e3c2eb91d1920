// The game clock on an online seat's tab: the time the seat has left in the player's colour, brighter while the
// seat is to play (the tab "extended"), warning once a quarter of the clock is left and more strongly below a
// sixth. Offline seats have no clock, and the tab hides it.
#pragma once

#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "model/QV_PlayerBoardData.h"

class QV_Player;

namespace UI {

class HUD_ClockTab : public engine::MonoBehaviour {
public:
    engine::Image* BackgroundImage = nullptr;
    engine::Text* ClockImage = nullptr;
    engine::Text* ClockText = nullptr;
    bool FirstWarningEnabled = false;
    bool SecondWarningEnabled = false;
    bool IsExtended = false;

    static HUD_ClockTab* Build(engine::Transform* parent, float x, float y, float w, float h);
    void SetColors(EPlayerColor color);
    void SetExtended(bool extended);
    // Only for a seat with a clock, while the tab shows; run every frame (the warnings pulse).
    void UpdateClock(const QV_Player& player);
    // The warnings of a clock of that length with that much left (milliseconds).
    void SetWarnings(std::int64_t remaining, std::int64_t duration);
    // The animator's parameters: the first warning alone, or the second.
    bool FirstWarning() const { return m_FirstWarning; }
    bool SecondWarning() const { return m_SecondWarning; }

private:
    engine::Color m_TextColor{0.f, 0.f, 0.f, 1.f};
    bool m_FirstWarning = false;
    bool m_SecondWarning = false;
    float m_PulseTime = 0.f;
};

}  // namespace UI

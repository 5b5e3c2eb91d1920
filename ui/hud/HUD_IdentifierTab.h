// The identifier at the head of a seat's tab: the seat's colour strip and shape marker, the "you" label of the
// device's own seat, and the mark that the tray shows this seat. It is wider ("extended") for the seat that is
// "you", and greys out (disabled) for a seat that has passed and for the neutral player.
#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "model/QV_PlayerBoardData.h"

namespace UI {

class HUD_IdentifierTab : public engine::MonoBehaviour {
public:
    // A widget that keeps a colour of its own whatever the seat's colour.
    struct CustomColorIndicator {
        engine::Graphic* Target = nullptr;
        engine::Color CustomColor;
    };

    engine::Graphic* HighlightImage = nullptr;
    engine::Image* BackgroundImage = nullptr;
    engine::Text* YouText = nullptr;
    std::vector<engine::Graphic*> m_PlayerColorIndicators;
    std::vector<CustomColorIndicator> m_CustomColorIndicators;
    engine::Color m_DisableColor{0.42f, 0.44f, 0.48f, 1.f};

    static constexpr float NormalWidth = 8.f;
    static constexpr float ExtendedWidth = 12.f;

    // On the left edge of a tab of that height: the strip, the marker beside it and the tray mark outside the tab.
    static HUD_IdentifierTab* Build(engine::Transform* tab, float height);
    void SetColors(EPlayerColor color);
    void SetDisabled();
    void SetHighlight(bool highlight);
    void SetExtended(bool extended);
    bool IsHighlighted() const;
    bool IsExtended() const { return m_Extended; }
    bool IsDisabled() const { return m_Disabled; }

private:
    bool m_Extended = false;
    bool m_Disabled = false;
};

}  // namespace UI

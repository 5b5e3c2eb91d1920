/*
 * Creates the strip, marker and tray mark of a tab and recolours them as the seat's state changes.
 * Build sorts the graphics into two lists, those that follow the seat's colour and those with a
 * fixed colour, and SetColors and SetDisabled walk both. Each of these two undoes the other's
 * colours, while highlight and width are independent of them.
 */
#include "ui/hud/HUD_IdentifierTab.h"

#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"

namespace UI {

HUD_IdentifierTab* HUD_IdentifierTab::Build(engine::Transform* tab, float height)
{
    using namespace HudWidgets;
    engine::Image* strip =
        Panel(tab, "ColorStrip", HudLook::PlayerMainColor(EPlayerColor::None), 0.f, 0.f, NormalWidth, height, 4.f);
    // The strip and both marks ignore the pointer, so they do not catch clicks meant for the tab.
    strip->raycastTarget = false;
    auto* identifier = strip->GetGameObject()->AddComponent<HUD_IdentifierTab>();
    identifier->BackgroundImage = strip;
    identifier->m_PlayerColorIndicators.push_back(strip);
    // Starts at 12, exactly where the extended strip ends, so widening the strip does not cover
    // it.
    engine::Text* marker = Label(tab, "Marker", "", 15, 12.f, 4.f, 18.f, 20.f, engine::TextAnchor::MiddleCenter);
    marker->raycastTarget = false;
    identifier->m_PlayerColorIndicators.push_back(marker);
    // From -18 to -2, just outside the tab's left edge.
    engine::Text* mark = Label(tab, "TrayIndicator", "\u25C0", 14, -18.f, 30.f, 16.f, 24.f);
    mark->raycastTarget = false;
    mark->GetGameObject()->SetActive(false);
    identifier->HighlightImage = mark;
    identifier->m_CustomColorIndicators.push_back({mark, HudLook::Text()});
    return identifier;
}

void HUD_IdentifierTab::SetColors(EPlayerColor color)
{
    m_Disabled = false;
    // Paints text indicators too; the last loop then gives those the lighter colour, so it must
    // stay after this one.
    for (engine::Graphic* indicator : m_PlayerColorIndicators) indicator->color = HudLook::PlayerMainColor(color);
    for (const CustomColorIndicator& indicator : m_CustomColorIndicators)
        indicator.Target->color = indicator.CustomColor;
    // Build does not set this label, so it may be null.
    if (YouText) YouText->color = HudLook::PlayerHighlightColor(color);
    // The shape tells the seat without its colour; drawn on the tab's face, it takes the seat's lighter colour.
    for (engine::Graphic* indicator : m_PlayerColorIndicators)
        if (auto* text = dynamic_cast<engine::Text*>(indicator)) {
            HudWidgets::SetText(text, HudLook::PlayerMarkerGlyph(color));
            text->color = HudLook::PlayerHighlightColor(color);
        }
}

void HUD_IdentifierTab::SetDisabled()
{
    m_Disabled = true;
    // The strip greys out; the marks drawn as text take the muted text colour, which still reads on the tab.
    auto greyed = [this](engine::Graphic* graphic) {
        graphic->color = dynamic_cast<engine::Text*>(graphic) ? HudLook::MutedText() : m_DisableColor;
    };
    for (engine::Graphic* indicator : m_PlayerColorIndicators) greyed(indicator);
    for (const CustomColorIndicator& indicator : m_CustomColorIndicators) greyed(indicator.Target);
    if (YouText) greyed(YouText);
}

void HUD_IdentifierTab::SetHighlight(bool highlight) { HighlightImage->GetGameObject()->SetActive(highlight); }

bool HUD_IdentifierTab::IsHighlighted() const { return HighlightImage->GetGameObject()->GetActiveSelf(); }

void HUD_IdentifierTab::SetExtended(bool extended)
{
    m_Extended = extended;
    engine::RectTransform* rect = BackgroundImage->GetRectTransform();
    // Only the width changes; the height given to Build is kept.
    rect->SetSizeDelta({extended ? ExtendedWidth : NormalWidth, rect->GetSizeDelta().y});
}

}  // namespace UI

/*
 * Builds a small widget of an icon and a number, and rewrites the number from a resource record or
 * a tag count.
 */
#include "ui/hud/HUD_TabRessource.h"

#include <string>

#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"

namespace UI {

HUD_TabRessource* HUD_TabRessource::Build(engine::Transform* parent, const std::string& name, EResourceType icon,
                                          float x, float y)
{
    using namespace HudWidgets;
    engine::RectTransform* root = Rect(parent, name, x, y, 58.f, 22.f);
    auto* widget = root->GetGameObject()->AddComponent<HUD_TabRessource>();
    widget->RessourceIcon = ResourceDisc(root, "Icon", icon, 0.f, 2.f, 18.f);
    widget->RessourceIcon->raycastTarget = false;
    // The plate starts 2 past the disc, which is 18 wide, and ends at 56, inside the root's 58.
    engine::Image* plate = Panel(root, "Plate", HudLook::Surface(), 20.f, 2.f, 36.f, 18.f, 4.f);
    plate->raycastTarget = false;
    widget->QuantityText =
        Label(plate->GetTransform(), "Quantity", "0", 13, 2.f, 0.f, 32.f, 18.f, engine::TextAnchor::MiddleCenter);
    widget->QuantityText->fontStyle = engine::Text::FontStyle::Bold;
    widget->QuantityText->raycastTarget = false;
    return widget;
}

void HUD_TabRessource::Init(const QV_PlayerResourceData& resource)
{
    HudWidgets::SetText(QuantityText, std::to_string(resource.Quantity()));
}

// The tag itself changes nothing here: the icon stays as Build made it, and only the number is
// written.
void HUD_TabRessource::Init(ETagType, int quantity) { HudWidgets::SetText(QuantityText, std::to_string(quantity)); }

}  // namespace UI

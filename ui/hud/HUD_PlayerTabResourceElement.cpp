/*
 * Builds one entry of the panel and fills it. Build makes the widgets at fixed places with
 * stand-by content (a MegaCredit disc and the amount 0), and Initialize then sets the type, the
 * amount and the two marks, so call it before the entry is shown.
 */
#include "ui/hud/HUD_PlayerTabResourceElement.h"

#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"
#include "ui/common/kit/Icons.h"

namespace UI {

HUD_PlayerTabResourceElement* HUD_PlayerTabResourceElement::Build(engine::Transform* parent)
{
    using namespace HudWidgets;
    engine::RectTransform* root = Rect(parent, "TabResource", 0.f, 0.f, 50.f, 20.f);
    // The panel's row layout controls the size of its children, so the entry states its 50 by 20
    // here.
    auto* layout = root->GetGameObject()->AddComponent<engine::LayoutElement>();
    layout->preferredWidth = 50.f;
    layout->preferredHeight = 20.f;
    auto* element = root->GetGameObject()->AddComponent<HUD_PlayerTabResourceElement>();
    element->m_ProductionBackground =
        Panel(root, "Production", engine::Color{0.55f, 0.42f, 0.25f, 1.f}, 0.f, 0.f, 22.f, 20.f, 4.f)->GetGameObject();
    element->m_ProductionBackground->GetComponent<engine::Image>()->raycastTarget = false;
    element->m_ImgResource = ResourceDisc(root, "Icon", EResourceType::MegaCredit, 2.f, 2.f, 16.f);
    element->m_TxtResourceAmount = Label(root, "Amount", "0", 13, 24.f, 0.f, 18.f, 20.f);
    element->m_TxtResourceAmount->fontStyle = engine::Text::FontStyle::Bold;
    element->m_TxtResourceAmount->raycastTarget = false;
    engine::Text* shield = Label(root, "Protected", "\u25C8", 12, 40.f, 0.f, 10.f, 20.f);
    shield->color = HudLook::Accent();
    shield->raycastTarget = false;
    element->m_ProtectedIcon = shield->GetGameObject();
    return element;
}

void HUD_PlayerTabResourceElement::Initialize(EResourceType type, int amount, bool production, bool isProtected)
{
    m_ResourceType = type;
    m_Amount = amount;
    m_Production = production;
    m_Protected = isProtected;
    m_ImgResource->sprite = Icons::Sprite(HudLook::ResourceIcon(type));
    HudWidgets::SetText(m_TxtResourceAmount, std::to_string(amount));
    // Both marks are set on each call, for true and for false, because Build leaves them active.
    m_ProductionBackground->SetActive(production);
    m_ProtectedIcon->SetActive(isProtected);
}

}  // namespace UI

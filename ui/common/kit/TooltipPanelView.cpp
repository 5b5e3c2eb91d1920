/*
 * Builds a hidden panel of fixed width once, then refits its height whenever its text changes.
 * SetKeys turns keys into texts and hands them to SetContent, which hides empty lines, caps the
 * body's height and rebuilds the layout at once, so that a caller can measure and place the panel
 * straight afterwards.
 */
#include "ui/common/kit/TooltipPanelView.h"

#include <algorithm>

#include "app/LocalizationInterface.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiFactory.h"
#include "ui/common/PageView.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

TooltipPanelView* TooltipPanelView::Build(engine::Transform* parent)
{
    engine::Image* back =
        engine::UiFactory::CreatePanel(parent, "TooltipPanel", UIDataSets::Color("Tooltip/Background"), 8.f);
    back->outlineColor = UIDataSets::Color("Tooltip/Border");
    back->outlineWidth = 1.5f;
    // A panel that caught the pointer could take it from the widget beneath, whose trigger would
    // then close the tooltip.
    back->raycastTarget = false;
    engine::UiFactory::Place(back->GetRectTransform(), 0.f, 0.f, Width, 60.f);
    // Its own drawing pass over every page and list, whatever its siblings' order.
    auto* canvas = back->GetGameObject()->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = SortingOrder;
    auto* view = back->GetGameObject()->AddComponent<TooltipPanelView>();
    auto* layout = back->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
    // The two side paddings, 12 + 12, are the 24 that SetContent takes off Width; change them
    // together.
    layout->padding = {12, 12, 10, 10};
    layout->spacing = 4.f;
    layout->childForceExpandHeight = false;
    auto* fitter = back->GetGameObject()->AddComponent<engine::ContentSizeFitter>();
    // The fitter sets the height from the content, so the 60 given to Place is only a starting
    // value.
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    view->m_Title =
        engine::UiFactory::CreateText(back->GetTransform(), "", PageView::BodySize, UIDataSets::Color("Tooltip/Title"));
    view->m_Title->fontStyle = engine::Text::FontStyle::Bold;
    view->m_Title->GetGameObject()->SetName("Title");
    view->m_Body =
        engine::UiFactory::CreateText(back->GetTransform(), "", PageView::BodySize, UIDataSets::Color("Tooltip/Text"));
    view->m_Body->GetGameObject()->SetName("Body");
    view->m_Body->bestFit = true;
    view->m_Body->bestFitMinSize = PageView::SmallSize;
    view->m_Body->ellipsis = true;
    back->GetGameObject()->SetActive(false);
    return view;
}

void TooltipPanelView::SetContent(const std::string& title, const std::string& body)
{
    m_Title->SetText(title);
    // An inactive line takes no part in the layout, so an empty title leaves neither a gap nor
    // spacing.
    m_Title->GetGameObject()->SetActive(!title.empty());
    m_Body->SetText(body);
    m_Body->GetGameObject()->SetActive(!body.empty());
    // The body may wrap to its height limit; past it best fit and the ellipsis take over.
    auto* bodyElement = m_Body->GetGameObject()->GetComponent<engine::LayoutElement>();
    if (!bodyElement) bodyElement = m_Body->GetGameObject()->AddComponent<engine::LayoutElement>();
    // 280 - 24 = 256, the width at which the body wraps.
    const float inner = Width - 24.f;
    // A body measuring 90 keeps 90; one measuring 300 is held to 220.
    bodyElement->preferredHeight = std::min(m_Body->LayoutFor(inner).height, MaxHeight);
    // Done now rather than at the next layout pass, because TooltipContent::Fill calls PlacePanel
    // right after and would otherwise measure the previous text's size.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform()))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void TooltipPanelView::SetKeys(const std::string& titleKey, const std::string& bodyKey)
{
    SetContent(titleKey.empty() ? std::string() : LocalizationInterface::GetLocalizedText(titleKey),
               bodyKey.empty() ? std::string() : LocalizationInterface::GetLocalizedText(bodyKey));
}

}  // namespace UI

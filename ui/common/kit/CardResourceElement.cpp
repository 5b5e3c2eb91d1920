/*
 * Shows the resource a card holds as a clickable choice and opens the card's tooltip after a
 * hover. Instances are cloned from a registered template, filled by Initialize and emptied by
 * ResetInstance. Entering with the pointer starts a delayed coroutine that ends in
 * UpdateSelection(true); leaving either cancels it or undoes the selection. The highlight frame
 * has two separate causes, the selection and an added quantity, and stays on while either holds.
 */
#include "ui/common/kit/CardResourceElement.h"

#include "engine/core/YieldInstruction.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "model/QV_CardData.h"
#include "model/QV_GameDataSet.h"
#include "ui/common/PageView.h"
#include "ui/common/kit/CardInfoTooltipPanel.h"
#include "ui/common/kit/ChoiceElementLook.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/common/kit/ViewTemplates.h"

namespace UI {

void CardResourceElement::Initialize(int cardId, int playerId, std::pair<EResourceType, int> resource,
                                     std::function<void(int)> callback, CardInfoTooltipPanel* tooltipPanel,
                                     bool selectable, bool isProtected)
{
    m_CardID = cardId;
    PlayerID = playerId;
    m_IsCorpo = cardId < 0;
    ResourceType = resource.first;
    std::string name;
    // Id -1 is not looked up and leaves the name empty, as does an id the data set does not know.
    // The empty text is still written, which removes the name of an earlier use.
    if (cardId != -1 && GameManager::IsInstanced() && GameManager::Instance()->DataSet)
        if (const QV_CardData* card = GameManager::Instance()->DataSet->GetCardById(cardId))
            name = card->GetLocalizedName(false);
    if (m_TxtCardID) m_TxtCardID->SetText(name);
    if (m_ImgResource && m_CardResourceDataSet)
        Icons::Show(m_ImgResource, m_CardResourceDataSet->GetResourceSpriteByResourceType(resource.first));
    m_DefaultAmount = resource.second;
    if (m_TxtResourceAmount) m_TxtResourceAmount->SetText(std::to_string(m_DefaultAmount));
    // Switches off the frame's quantity cause and the badge left from an earlier use. It writes
    // m_DefaultAmount again, so that has to be set before.
    HighlightWithQuantity(false, 0);
    m_Callback = std::move(callback);
    // Not owned, and may be null: hovering then lights the frame without opening a tooltip.
    m_TooltipPanel = tooltipPanel;
    if (m_iconProtected) m_iconProtected->SetActive(isProtected);
    ChoiceElementLook::Apply(GetGameObject(), selectable);
}

void CardResourceElement::HighlightWithQuantity(bool highlight, int quantityAdded)
{
    m_HighlightedWithQuantity = highlight;
    RefreshHighlight();
    if (m_TxtResourceAmount) m_TxtResourceAmount->SetText(std::to_string(m_DefaultAmount));
    // The base amount stays as it is and the change goes on the badge: 2 reads "+2", 0 reads "0",
    // and -1 reads "-1" because the number brings its own sign.
    if (m_TxtQuantityAdded && highlight)
        m_TxtQuantityAdded->SetText(quantityAdded >= 1 ? "+" + std::to_string(quantityAdded)
                                                       : std::to_string(quantityAdded));
    if (m_PanelQuantityAdded) m_PanelQuantityAdded->SetActive(highlight);
}

void CardResourceElement::UpdateSelection(bool selected)
{
    // The panel must be initialized before every showing, since hiding it discards its initialized
    // state.
    if (m_TooltipPanel) {
        if (selected)
            m_TooltipPanel->Initialize(m_CardID, PlayerID, CardInfoTooltipPanel::ECardInfoTooltipMode::Resource);
        m_TooltipPanel->ShowPanel(selected);
    }
    m_HighlightedOnSelection = selected;
    RefreshHighlight();
}

void CardResourceElement::SetHighlight(bool on)
{
    if (m_Highlight) m_Highlight->SetActive(on);
}

// While a quantity is added, ending the hover clears only the selection flag, so the frame stays
// lit.
void CardResourceElement::RefreshHighlight() { SetHighlight(m_HighlightedOnSelection || m_HighlightedWithQuantity); }

void CardResourceElement::OnClick()
{
    if (m_Callback) m_Callback(m_CardID);
}

void CardResourceElement::OnPointerEnter(engine::PointerEventData&)
{
    // Only one coroutine may wait at a time; a second start would overwrite the handle, and the
    // first could no longer be stopped.
    if (m_TooltipPending) return;
    m_TooltipPending = true;
    m_ShowTooltipCoroutine = StartCoroutine(SelectAfterDelay());
}

void CardResourceElement::OnPointerExit(engine::PointerEventData&)
{
    // While the delay still runs nothing has been selected, so stopping the coroutine is enough.
    // Afterwards the flag is false and the selection itself has to be undone.
    if (m_TooltipPending) {
        StopCoroutine(m_ShowTooltipCoroutine);
        m_TooltipPending = false;
        return;
    }
    if (m_HighlightedOnSelection) UpdateSelection(false);
}

engine::Task CardResourceElement::SelectAfterDelay()
{
    co_await engine::WaitForSeconds(m_TooltipDelay);
    // Cleared before selecting, so that a later exit deselects instead of trying to stop this
    // finished wait.
    m_TooltipPending = false;
    UpdateSelection(true);
}

void CardResourceElement::ResetInstance()
{
    if (m_TooltipPending) StopCoroutine(m_ShowTooltipCoroutine);
    m_TooltipPending = false;
    // The panel comes from outside and may serve other elements, so it is closed only if this
    // element has selected itself. This has to happen before the flag and the pointer are cleared
    // below.
    if (m_HighlightedOnSelection && m_TooltipPanel) m_TooltipPanel->ShowPanel(false);
    m_HighlightedOnSelection = m_HighlightedWithQuantity = false;
    m_Callback = nullptr;
    m_TooltipPanel = nullptr;
    RefreshHighlight();
}

void CardResourceElement::Awake()
{
    // The handler captures this element, so it is bound here to the instance's own button and not
    // in the template's builder.
    if (auto* button = GetGameObject()->GetComponent<engine::Button>())
        button->OnClick().Subscribe([this] { OnClick(); });
}

// Turns the copied widget pointers, which still refer to the original's children, into those of
// the clone. A new widget pointer must be added here, or clones would change the original's
// widget. m_CardResourceDataSet is not remapped because it points to a data set outside the cloned
// tree.
void CardResourceElement::OnCloned(const engine::Component& original, const engine::CloneMap& map)
{
    engine::MonoBehaviour::OnCloned(original, map);
    m_TxtCardID = map.Remap(m_TxtCardID);
    m_ImgResource = map.Remap(m_ImgResource);
    m_TxtResourceAmount = map.Remap(m_TxtResourceAmount);
    m_iconProtected = map.Remap(m_iconProtected);
    m_Highlight = map.Remap(m_Highlight);
    m_PanelQuantityAdded = map.Remap(m_PanelQuantityAdded);
    m_TxtQuantityAdded = map.Remap(m_TxtQuantityAdded);
    // A wait copied as pending would belong to the original; left set, it would keep the clone
    // from ever starting its own on pointer entry.
    m_TooltipPending = false;
}

engine::GameObject* CardResourceElement::Template()
{
    const char* name = "ChoiceList/CardResourceElement";
    // Registration happens only while the name is unknown; later calls return the template found
    // here.
    if (engine::GameObject* found = ViewTemplates::Find(name)) return found;
    ViewTemplates::Register(name, [](engine::GameObject& root) {
        using engine::UiFactory::Place;
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({120.f, 96.f});
        auto* back = root.AddComponent<engine::Image>();
        back->color = UIDataSets::Color("Surface/PanelLight");
        back->shape = engine::Image::Shape::RoundedRectangle;
        auto* button = root.AddComponent<engine::Button>();
        button->targetGraphic = back;
        auto* element = root.AddComponent<CardResourceElement>();
        element->m_CardResourceDataSet = &UIDataSets::CardResources();
        // The fill is clear, so only the 3 wide outline is seen, and without pointer hits the
        // frame does not cover the button beneath it.
        engine::Image* highlight =
            engine::UiFactory::CreatePanel(root.GetTransform(), "Highlight", engine::Color::Clear(), 8.f);
        highlight->outlineColor = UIDataSets::Color("Highlight");
        highlight->outlineWidth = 3.f;
        highlight->raycastTarget = false;
        highlight->GetRectTransform()->Stretch();
        element->m_Highlight = highlight->GetGameObject();
        element->m_TxtCardID =
            engine::UiFactory::CreateText(root.GetTransform(), "", PageView::SmallSize,
                                          UIDataSets::Color("Text/Primary"), engine::TextAnchor::UpperCenter);
        element->m_TxtCardID->bestFit = true;
        element->m_TxtCardID->bestFitMinSize = 10;
        element->m_TxtCardID->ellipsis = true;
        element->m_TxtCardID->GetGameObject()->SetName("CardName");
        Place(element->m_TxtCardID->GetRectTransform(), 4.f, 4.f, 112.f, 34.f);
        element->m_ImgResource = Icons::Create(root.GetTransform(), "Resource", "", 32.f);
        Place(element->m_ImgResource->GetRectTransform(), 24.f, 44.f, 32.f, 32.f);
        element->m_TxtResourceAmount =
            engine::UiFactory::CreateText(root.GetTransform(), "0", PageView::TitleSize,
                                          UIDataSets::Color("Text/Primary"), engine::TextAnchor::MiddleLeft);
        element->m_TxtResourceAmount->GetGameObject()->SetName("Amount");
        Place(element->m_TxtResourceAmount->GetRectTransform(), 62.f, 44.f, 50.f, 32.f);
        engine::Image* protectedMark =
            Icons::Create(root.GetTransform(), "Protected", Icons::Name(EResourceType::Wild), 18.f);
        // The sprite is dropped again, so the mark is a plain hexagon in the warning colour.
        protectedMark->sprite = nullptr;
        protectedMark->shape = engine::Image::Shape::Hexagon;
        protectedMark->color = UIDataSets::Color("Warning");
        Place(protectedMark->GetRectTransform(), 96.f, 76.f, 18.f, 18.f);
        element->m_iconProtected = protectedMark->GetGameObject();
        engine::Image* added =
            engine::UiFactory::CreatePanel(root.GetTransform(), "QuantityAdded", UIDataSets::Color("Accent"), 8.f);
        added->raycastTarget = false;
        // The badge covers x 84 to 124 and y -10 to 12 of a 120 by 96 tile, so it sticks out 4 to
        // the right and 10 above.
        Place(added->GetRectTransform(), 84.f, -10.f, 40.f, 22.f);
        element->m_PanelQuantityAdded = added->GetGameObject();
        element->m_TxtQuantityAdded =
            engine::UiFactory::CreateText(added->GetTransform(), "", PageView::SmallSize,
                                          UIDataSets::Color("Text/Primary"), engine::TextAnchor::MiddleCenter);
        element->m_TxtQuantityAdded->GetRectTransform()->Stretch();
        highlight->GetGameObject()->SetActive(false);
        added->GetGameObject()->SetActive(false);
    });
    return ViewTemplates::Find(name);
}

}  // namespace UI

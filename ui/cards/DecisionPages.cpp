/*
 * Puts the questions of an action under way to a human player and sends back the answers. The
 * opener fills a DecisionRequest; on opening, a page reads it, builds its entries and keeps
 * confirm disabled where a choice is still needed. Confirming passes TakeAnswer, so that one
 * answer leaves per opening, and then calls the request's callback, or raises a static event for
 * the global parameter. Callbacks are copied out of the request before the page is popped, because
 * popping may reset the request. Who pops the page differs: some pages close themselves first,
 * others leave it to the receiver. ResetPage gives pooled views back, so nothing built for one
 * opening may be kept past it.
 */
#include "ui/cards/DecisionPages.h"

#include <algorithm>
#include <cstdlib>

#include "engine/ui/UiFactory.h"
#include "actions/PlayerAction.h"
#include "actions/PlayerActionBank.h"
#include "flow/QV_Game.h"
#include "ui/common/PresenterBridge.h"
#include "flow/QV_GameInfo.h"
#include "foundation/EnumInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"
#include "foundation/ResourceManager.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_GameData.h"
#include "model/QV_GlobalParameterGameData.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "ui/common/CardCostDecreaseController.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"
#include "ui/common/PageView.h"
#include "ui/common/cardview/BigCardPreview.h"
#include "ui/common/cardview/CardActionChoiceController.h"
#include "ui/common/cardview/CardActionController.h"
#include "ui/common/cardview/CardChoiceFactory.h"
#include "ui/common/cardview/CardPool.h"
#include "ui/common/cardview/CardViewKit.h"
#include "ui/common/cardview/CorporationCard.h"
#include "ui/common/kit/CopyProductionElement.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/PlayerResourceElement.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {
namespace {
// Gives null when the page has no parameters or parameters of another type, which is why the
// callers test the result before using it.
DecisionRequest* RequestOf(const Orvo::UIPageBase& page) { return dynamic_cast<DecisionRequest*>(page.Parameters()); }

engine::Button* ChoiceButton(engine::Transform* parent, const std::string& name, const std::string& label, float width)
{
    engine::Button* button = HudWidgets::Button(parent, name, label, 0.f, 0.f, width, 44.f);
    // The layout element repeats the size of the button, so a layout group that asks for the
    // preferred size gets the same 44 high row.
    auto* layout = button->GetGameObject()->AddComponent<engine::LayoutElement>();
    layout->preferredWidth = width;
    layout->preferredHeight = 44.f;
    return button;
}

void Mark(engine::Button* button, bool selected)
{
    if (auto* image = button->GetGameObject()->GetComponent<engine::Image>())
        image->color = selected ? HudLook::Accent() : HudLook::SurfaceLight();
}
}  // namespace

DecisionRequest* DecisionRequest::Create() { return Orvo::PoolManager::Acquire<DecisionRequest>(); }

PageBase::PageParameters* DecisionRequest::CreateCopy() const
{
    // The copy is made field by field. A field added to the request has to be added here and in
    // Reset as well, or copies lose it and a reused request still carries the old value.
    DecisionRequest* copy = Create();
    copy->PlayerID = PlayerID;
    copy->CardID = CardID;
    copy->Total = Total;
    copy->Amount = Amount;
    copy->IsProduction = IsProduction;
    copy->ForceShow = ForceShow;
    copy->Resource = Resource;
    copy->PaymentResource = PaymentResource;
    copy->TitleTileType = TitleTileType;
    copy->PlayerIDs = PlayerIDs;
    copy->Choices = Choices;
    copy->CopyCandidates = CopyCandidates;
    copy->Event = Event;
    copy->TitleKey = TitleKey;
    copy->DescriptionKey = DescriptionKey;
    copy->OnInt = OnInt;
    copy->OnChoice = OnChoice;
    copy->OnPaid = OnPaid;
    return copy;
}

void DecisionRequest::Reset()
{
    // Requests are pooled, so this must bring every field back to its neutral value. Emptying the
    // callbacks also frees whatever they captured.
    PlayerID = CardID = Total = Amount = 0;
    IsProduction = ForceShow = false;
    Resource = PaymentResource = EResourceType::None;
    TitleTileType = EGridTileType::Invalid;
    PlayerIDs.clear();
    Choices.clear();
    CopyCandidates.clear();
    Event.reset();
    TitleKey.clear();
    DescriptionKey.clear();
    OnInt = nullptr;
    OnChoice = nullptr;
    OnPaid = nullptr;
}

// ---- the alternatives of a card

ChooseCardActionCardPage* ChooseCardActionCardPage::Build(engine::Transform* parent)
{
    auto* page = PageView::CreatePage<ChooseCardActionCardPage>(parent, "ChooseCardActionCardPage");
    page->PageEnumValue = EPage::ChooseCardActionCardPage;
    constexpr float W = 720.f, H = 690.f;
    page->BuildChoiceWindow("Window", W, H);
    // The card drawn big, its alternatives chosen on it; the list below is for a card that cannot show them.
    page->m_CardContainer = HudWidgets::Rect(page->m_Window, "CardContainer", (W - Cards::CorporationCard::Width) / 2.f,
                                             72.f, Cards::CorporationCard::Width, Cards::CorporationCard::Height);
    // The template of the list's buttons, kept off screen.
    Cards::CardActionChoice* choiceTemplate =
        Cards::CardActionChoice::Build(page->GetTransform(), "ChoiceTemplate", 540.f, 44.f);
    auto* layout = choiceTemplate->GetGameObject()->AddComponent<engine::LayoutElement>();
    layout->preferredWidth = 540.f;
    layout->preferredHeight = 44.f;
    choiceTemplate->GetGameObject()->SetActive(false);
    auto* factory = page->GetGameObject()->AddComponent<Cards::CardChoiceFactory>();
    factory->m_CardActionChoicePrefab = choiceTemplate->GetGameObject();
    // The set of action views comes from the card templates; when there is no pool or no templates
    // yet, the factory keeps its default.
    if (auto* pool = Cards::CardPool::Instance(); pool && pool->Templates())
        factory->m_CardActionUIDataSet = pool->Templates()->Small().Actions;
    // This controller belongs to the page and lives as long as it does, while a card's own
    // controller is only borrowed for one opening.
    auto* controller = page->GetGameObject()->AddComponent<Cards::CardActionChoiceController>();
    controller->m_CardChoiceFactory = factory;
    controller->m_CardChoiceContainer = page->m_Container;
    page->m_ListController = controller;
    // The payment of a spend-to-gain alternative in other resources, under the card.
    page->m_DecreaseCostController = CardCostDecreaseController::Build(
        page->m_Window, {EResourceType::Heat, EResourceType::Steel, EResourceType::Titanium}, 120.f, 556.f);
    // The cost panel starts disabled, and ResetPage disables it again, so no opening begins with
    // the panel of the one before.
    page->m_DecreaseCostController->Enable(false);
    return page;
}

// Makes one controller the source of the choice, whether it belongs to the big card, the
// corporation card or the page's list, and lends it the page's cancel button and cost panel.
// Everything after this reads the selection through m_ChoiceController, so each way of showing the
// choices has to come through here.
void ChooseCardActionCardPage::UseController(Cards::CardActionChoiceController* controller)
{
    m_ChoiceController = controller;
    controller->m_cancelButton = m_CancelButton->GetGameObject();
    controller->m_decreaseCostController = m_DecreaseCostController;
    const std::vector<Cards::CardActionChoice*>& choices = controller->Choices();
    // Names the buttons already on a card. The list's controller gets its choices later, in
    // Initialize, so InitializeChoiceList names those itself.
    for (std::size_t i = 0; i < choices.size(); ++i)
        choices[i]->GetGameObject()->SetName(Orvo::Format("Choice_{0}", i));
}

void ChooseCardActionCardPage::InitializePage()
{
    ChoicePageBase::InitializePage();
    DecisionRequest* request = RequestOf(*this);
    if (!request) return;
    m_PlayerID = request->PlayerID;
    const QV_GameDataSet* data = HudGame::DataSet();
    const QV_CardData* card = data ? data->GetCardById(request->CardID) : nullptr;
    // Corporations have negative card ids, so a negative id that the general lookup does not find
    // is looked up among the corporations.
    if (!card && data && request->CardID < 0) card = data->CorporationDataSet->GetCardById(request->CardID);
    m_TitleText->SetText(card ? card->GetLocalizedName(false) : HudGame::Localized("Board/choose_action"));
    m_DescriptionText->SetText(HudGame::Localized("Board/choose_action"));
    // A positive id is drawn as a project card, any other as a corporation. Both methods return
    // false when the card cannot show exactly the offered choices, and then the page's plain list
    // takes over.
    const bool shown =
        request->CardID > 0 ? InitializeBigCardPreview(*request) : InitializeCorporationPreview(*request);
    m_Container->GetGameObject()->SetActive(!shown);
    if (!shown) InitializeChoiceList(*request, card);
    // Set only now, because m_ChoiceController is not settled until one of the three ways of
    // showing the choices has called UseController.
    m_ChoiceController->SetCallback(
        [this](int index, const std::vector<ResourceInformation>& resources) { Answer(index, resources); });
    // SelectedAction is an index from 0; a negative value means that nothing is selected yet.
    m_ConfirmButton->SetInteractable(m_ChoiceController->SelectedAction >= 0);
}

bool ChooseCardActionCardPage::InitializeBigCardPreview(DecisionRequest& request)
{
    Cards::CardPool* pool = Cards::CardPool::Instance();
    // Leaving before the parameters are acquired means there is nothing to give back.
    if (!pool) return false;
    auto* parameters = Cards::BaseCardPreview::Parameters::Create();
    parameters->CardID = request.CardID;
    parameters->PlayerID = m_PlayerID;
    parameters->InitialState = Cards::ECardState::ChooseCardAction;
    m_CardPreview = pool->GetCard<Cards::BigCardPreview>(parameters);
    if (!m_CardPreview) return false;
    m_CardPreview->GetGameObject()->SetName("Card");
    m_CardPreview->GetTransform()->SetParent(m_CardContainer, false);
    // A pooled view can still have the position and scale of its last use, so both are set again
    // after it gets its new parent.
    m_CardPreview->GetTransform()->SetLocalPosition({0.f, 0.f, 0.f});
    m_CardPreview->GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
    engine::UiFactory::Place(Cards::CardViewKit::RectOf(m_CardPreview), 0.f, 0.f, Cards::CorporationCard::Width,
                             Cards::CorporationCard::Height);
    // Its alternatives must be the ones asked for, one button each; otherwise the page lists them.
    if (m_CardPreview->ActionChoiceController()->Choices().size() != request.Choices.size()) {
        // The pointer is cleared along with the return to the pool, otherwise ResetPage would
        // return the same card a second time.
        pool->ResetCard(m_CardPreview);
        m_CardPreview = nullptr;
        return false;
    }
    // The controller receives the cancel button and cost panel before the choices are configured,
    // so they are in place when it needs them.
    UseController(m_CardPreview->ActionChoiceController());
    m_CardPreview->ConfigureActionChoices(request.Choices, nullptr);
    return true;
}

bool ChooseCardActionCardPage::InitializeCorporationPreview(DecisionRequest& request)
{
    // The type is the negated card id: id -7 gives the corporation type of value 7. The check
    // below turns away a value that has no corporation.
    const ECorporationType type = static_cast<ECorporationType>(-request.CardID);
    const QV_GameDataSet* data = HudGame::DataSet();
    if (!data || !data->CorporationDataSet || !data->CorporationDataSet->GetCardByType(type)) return false;
    item = Cards::CorporationCard::Create(m_CardContainer);
    item->GetGameObject()->SetName("Card");
    item->Initialize(type, std::nullopt, nullptr, true);
    Cards::CardActionChoiceController* controller = item->m_CardActionChoiceController;
    // A corporation with 3 choice buttons cannot stand for a request with 2 choices, so the counts
    // must be equal.
    if (!controller || controller->Choices().size() != request.Choices.size()) {
        item->ResetInstance();
        // This card was created for the page and not taken from the card pool, so it is destroyed.
        // Hiding it first keeps it off the screen even if the destruction takes effect later.
        item->GetGameObject()->SetActive(false);
        engine::Object::Destroy(item->GetGameObject());
        item = nullptr;
        return false;
    }
    UseController(controller);
    item->ConfigureActionChoices(request.Choices, nullptr);
    return true;
}

// Shows the choices as rows in the page's own list. It first gathers the alternatives described on
// the card, and draws the rows from them if there are as many as offered choices. With 3
// alternatives and 3 choices the rows are drawn; with 3 and 2 they are numbered.
void ChooseCardActionCardPage::InitializeChoiceList(DecisionRequest& request, const QV_CardData* card)
{
    UseController(m_ListController);
    // The alternatives drawn from the card's own choice actions when they match the offered choices one to one.
    CardActionList drawn;
    if (card) {
        auto collect = [&drawn](const QV_CardAction* action) {
            if (auto* choice = dynamic_cast<const ActionChoiceAction*>(action))
                drawn.insert(drawn.end(), choice->ChoiceActions.begin(), choice->ChoiceActions.end());
            if (auto* lowest = dynamic_cast<const IncreaseLowestProductionAction*>(action))
                drawn.insert(drawn.end(), lowest->ChoiceActions.begin(), lowest->ChoiceActions.end());
        };
        // Alternatives can sit directly among the card's actions or one level down, among the
        // results of a spend-to-gain action, so both places are searched.
        for (const auto& action : card->Actions) {
            collect(action.get());
            if (auto* spend = dynamic_cast<const SpendToGainAction*>(action.get()))
                for (const auto& result : spend->ResultingActions) collect(result.get());
        }
    }
    const bool drawActions = drawn.size() == request.Choices.size();
    // Null entries still give one row per offered choice, which keeps the row index equal to the
    // index into request.Choices.
    if (!drawActions) drawn.assign(request.Choices.size(), nullptr);
    m_ChoiceController->Initialize(drawn, request.CardID, true);
    const std::vector<Cards::CardActionChoice*>& choices = m_ChoiceController->Choices();
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // Object names count from 0 and the visible labels from 1, so the row named Choice_0 is
        // shown as number 1.
        choices[i]->GetGameObject()->SetName(Orvo::Format("Choice_{0}", i));
        // A choice without a view of its own is named by its number.
        if (!drawActions)
            HudWidgets::Label(choices[i]->CardChoiceContainer(), "Label",
                              Orvo::Format(HudGame::Localized("Board/choice_number"), i + 1), PageView::BodySize, 0.f,
                              0.f, 528.f, 36.f, engine::TextAnchor::MiddleCenter);
    }
    // Ties the offered actions to the rows in list order. Answer later uses the row's index to
    // find the action in the same list.
    m_ChoiceController->ConfigureButtonsWithPlayerActions(request.Choices);
}

void ChooseCardActionCardPage::Update()
{
    ChoicePageBase::Update();
    // The selection changes inside the controller, so the page reads it each frame to keep the
    // confirm button in step.
    if (m_ChoiceController) m_ConfirmButton->SetInteractable(m_ChoiceController->SelectedAction >= 0);
}

void ChooseCardActionCardPage::ResetPage()
{
    // The card's controller gives back the page's cancel button and cost panel before the card returns to its pool.
    if (m_ChoiceController && m_ChoiceController != m_ListController) {
        m_ChoiceController->m_cancelButton.Reset();
        m_ChoiceController->m_decreaseCostController.Reset();
    }
    // The list's controller stays with the page, so its rows are cleared here for the next
    // opening.
    if (m_ListController) m_ListController->ResetInstance();
    if (item) {
        item->ResetInstance();
        item->GetGameObject()->SetActive(false);
        engine::Object::Destroy(item->GetGameObject());
        item = nullptr;
    }
    if (m_CardPreview)
        if (Cards::CardPool* pool = Cards::CardPool::Instance()) pool->ResetCard(m_CardPreview);
    m_CardPreview = nullptr;
    // The borrowed controller went away with its card, so the pointer goes back to the page's own.
    // Otherwise Update and SelectedAction could read a controller that is destroyed or in use
    // elsewhere.
    m_ChoiceController = m_ListController;
    if (m_DecreaseCostController) m_DecreaseCostController->Enable(false);
    ChoicePageBase::ResetPage();
}

void ChooseCardActionCardPage::OnChoiceClicked(int index)
{
    const std::vector<Cards::CardActionChoice*>& choices = m_ChoiceController->Choices();
    // Runs the choice's own click handler, so a choice made from code takes the same path as one
    // made by hand; an index out of range is ignored.
    if (index >= 0 && index < static_cast<int>(choices.size())) choices[static_cast<std::size_t>(index)]->OnClick();
}

int ChooseCardActionCardPage::SelectedAction() const
{
    return m_ChoiceController ? m_ChoiceController->SelectedAction : -1;
}

void ChooseCardActionCardPage::Confirm()
{
    // The answer is not sent from here. The controller confirms first and reports the index and
    // resources through the callback set in InitializePage, which leads to Answer.
    if (m_ChoiceController && m_ChoiceController->SelectedAction >= 0) m_ChoiceController->OnConfirm();
}

void ChooseCardActionCardPage::Cancel()
{
    if (m_ChoiceController) m_ChoiceController->OnCancel();
}

void ChooseCardActionCardPage::Answer(int index, const std::vector<ResourceInformation>& resources)
{
    DecisionRequest* request = RequestOf(*this);
    // The request is tested first, so a missing one does not use up the single answer.
    if (!request || !TakeAnswer()) return;
    // An index outside the list, such as -1, or 2 when there are two choices, gives no action and
    // is answered with the action id -1.
    PlayerAction* chosen = index >= 0 && index < static_cast<int>(request->Choices.size())
                               ? request->Choices[static_cast<std::size_t>(index)]
                               : nullptr;
    // The callback and the resources are copied to locals, because the receiver pops the page
    // during the call and that may clear the request and the controller they came from.
    ICardPagePresenter::ChoiceCallback answer = request->OnChoice;
    const std::vector<ResourceInformation> spent = resources;
    // The action pops the page once it has the answer.
    if (answer) answer(chosen ? chosen->GetActionID() : -1, &spent);
}

// ---- how many units to convert

ChooseResourceToConvertCardPage* ChooseResourceToConvertCardPage::Build(engine::Transform* parent)
{
    auto* page = PageView::CreatePage<ChooseResourceToConvertCardPage>(parent, "ChooseResourceToConvertCardPage");
    page->PageEnumValue = EPage::ChooseResourceToConvertCardPage;
    constexpr float W = 720.f, H = 640.f;
    page->BuildChoiceWindow("Window", W, H);
    // The card drawn big with its conversion control.
    page->m_CardContainer = HudWidgets::Rect(page->m_Window, "CardContainer", (W - Cards::CorporationCard::Width) / 2.f,
                                             72.f, Cards::CorporationCard::Width, Cards::CorporationCard::Height);
    return page;
}

void ChooseResourceToConvertCardPage::InitializePage()
{
    ChoicePageBase::InitializePage();
    DecisionRequest* request = RequestOf(*this);
    // Without a request the total is 0 and no card is drawn; Confirm also does nothing in that
    // case.
    playerID = request ? request->PlayerID : 0;
    m_Total = request ? request->Total : 0;
    const EResourceType resource = request ? request->Resource : EResourceType::None;
    m_TitleText->SetText(Orvo::Format(HudGame::Localized("Board/choose_conversion"),
                                      HudGame::Localized(Icons::MeaningKey(Icons::Name(resource)))));
    // Nothing to convert: the request is answered at once (on the next frame, once the page is up), and no card shows.
    m_AnswerAtOnce = m_Total < MINIMUM_RESOURCE_AMOUNT;
    m_Amount = 0;
    if (m_AnswerAtOnce || !request) return;
    Cards::CardPool* pool = Cards::CardPool::Instance();
    auto* parameters = Cards::BaseCardPreview::Parameters::Create();
    parameters->CardID = request->CardID;
    parameters->PlayerID = playerID;
    parameters->InitialState = Cards::ECardState::ChooseResourceToConvert;
    myCard = pool ? pool->GetCard<Cards::BigCardPreview>(parameters) : nullptr;
    // With a pool the parameters are handed to GetCard. Without one nobody takes them over, so
    // they go back to their own pool here.
    if (!pool) Orvo::PoolManager::Release(parameters);
    if (myCard) {
        myCard->GetGameObject()->SetName("Card");
        myCard->GetTransform()->SetParent(m_CardContainer, false);
        engine::UiFactory::Place(Cards::CardViewKit::RectOf(myCard), 0.f, 0.f, Cards::CorporationCard::Width,
                                 Cards::CorporationCard::Height);
        // The control on the card has its own confirmation, which ends in the same Confirm as the
        // button of the window.
        myCard->ConfigureResourceController(resource, m_Total, [this](int amount) {
            m_Amount = amount;
            Confirm();
        });
    }
    // The amount starts at the least that can be converted; the arrows take it up to the total.
    SetAmount(MINIMUM_RESOURCE_AMOUNT);
}

void ChooseResourceToConvertCardPage::ResetPage()
{
    if (myCard)
        if (Cards::CardPool* pool = Cards::CardPool::Instance()) pool->ResetCard(myCard);
    // Cleared because the pool may lend the card to another page, and Amount would then read that
    // page's value.
    myCard = nullptr;
    ChoicePageBase::ResetPage();
}

void ChooseResourceToConvertCardPage::Update()
{
    ChoicePageBase::Update();
    // Waiting for Update lets the opening finish before the answer goes out. The flag from
    // TakeAnswer keeps later frames from answering again.
    if (m_AnswerAtOnce && !HasAnswered()) Confirm();
}

int ChooseResourceToConvertCardPage::Amount() const
{
    // The control on the card holds the live amount, since its arrows change it without telling
    // the page; m_Amount serves when there is no such control.
    if (myCard && myCard->ResourceConversionController()) return myCard->ResourceConversionController()->CurrentAmount;
    return m_Amount;
}

void ChooseResourceToConvertCardPage::SetAmount(int amount)
{
    // Testing the total first is needed because std::clamp is undefined when the lower bound is
    // above the upper one. If the total is 5 and enough to convert, asking for 9 gives 5.
    m_Amount = m_Total < MINIMUM_RESOURCE_AMOUNT ? 0 : std::clamp(amount, MINIMUM_RESOURCE_AMOUNT, m_Total);
    if (myCard && myCard->ResourceConversionController())
        myCard->ResourceConversionController()->SetResourceAmount(m_Amount);
}

void ChooseResourceToConvertCardPage::Confirm()
{
    DecisionRequest* request = RequestOf(*this);
    if (!request || HasAnswered()) return;
    // Read before the answer is taken and the page closes, since the amount may live on the card
    // that ResetPage gives back.
    const int amount = m_AnswerAtOnce ? 0 : Amount();
    if (!TakeAnswer()) return;
    std::function<void(int)> answer = request->OnInt;
    // The page closes itself only when there was nothing to convert; after a real choice it stays
    // open here and the callback runs with the page still up.
    if (m_AnswerAtOnce) ClosePage();
    if (answer) answer(amount);
}

// ---- the production to copy

CopyProductionPage* CopyProductionPage::Build(engine::Transform* parent)
{
    auto* page = PageView::CreatePage<CopyProductionPage>(parent, "CopyProductionPage");
    page->PageEnumValue = EPage::CopyProductionPage;
    page->BuildChoiceWindow("Window", 760.f, 600.f);
    return page;
}

void CopyProductionPage::InitializePage()
{
    // The base opening clears the answered flag, without which a reused page would refuse to
    // confirm.
    ChoicePageBase::InitializePage();
    // Every opening starts from the first copyable card; with none, nothing is chosen and confirm waits.
    m_HasSelection = false;
    m_SelectedCard = 0;
    m_TitleText->SetText(HudGame::Localized("Board/copy_production"));
    DecisionRequest* request = RequestOf(*this);
    auto* pools = Orvo::ResourceManager::Instance();
    if (request && pools) {
        for (const CopyProductionCardData& candidate : request->CopyCandidates) {
            engine::GameObject* object = pools->AcquireInstance(CopyProductionElement::Template(), m_Container);
            auto* element = object ? object->GetComponent<CopyProductionElement>() : nullptr;
            if (!element) continue;
            // The marker that stands for the corporation is turned into 0 for the object's name,
            // so its entry is called Copy_0.
            object->SetName(Orvo::Format(
                "Copy_{0}", candidate.CardId == CopyProductionCardData::CorporationMarker ? 0 : candidate.CardId));
            // Every candidate gets an entry, copyable or not; the element is told which it is, and
            // the selection later relies on IsInteractable.
            element->Initialize(candidate.CardId, candidate.CorporationType, candidate.IsCopyable,
                                [this](int id) { OnElementSelect(id); });
            if (!candidate.CardActions.empty()) element->ConfigureActions(candidate.CardActions);
            element->SetHighlight(false);
            m_CopyProductionElements.push_back(element);
        }
    }
    // Confirm is switched off before the first element is highlighted, because that selection
    // switches it on again. In the other order the preselected card could not be confirmed.
    m_ConfirmButton->SetInteractable(false);
    HighlightFirstElement();
}

void CopyProductionPage::HighlightFirstElement()
{
    for (CopyProductionElement* element : m_CopyProductionElements)
        if (element->IsInteractable()) {
            // Goes through the same method as a click, so the highlight, the stored id and the
            // confirm button change together.
            OnElementSelect(element->CardID);
            return;
        }
}

void CopyProductionPage::OnElementSelect(int cardId)
{
    bool valid = false;
    for (CopyProductionElement* element : m_CopyProductionElements) {
        const bool match = element->CardID == cardId;
        element->SetHighlight(match);
        valid = valid || (match && element->IsInteractable());
    }
    // An id that matches no interactable element changes neither the stored choice nor the confirm
    // button.
    if (!valid) return;
    m_SelectedCard = cardId;
    m_HasSelection = true;
    m_ConfirmButton->SetInteractable(true);
}

void CopyProductionPage::Confirm()
{
    DecisionRequest* request = RequestOf(*this);
    // m_SelectedCard is 0 before a choice, so m_HasSelection, not the id, tells whether there is
    // one. TakeAnswer comes last so that a refused confirm leaves the answer available.
    if (!request || !m_HasSelection || !TakeAnswer()) return;
    std::function<void(int)> answer = request->OnInt;
    // The id and the callback are copied before closing, and the receiver is called when the page
    // is already off the stack, so it can open another page.
    const int chosen = m_SelectedCard;
    ClosePage();
    if (answer) answer(chosen);
}

void CopyProductionPage::ResetPage()
{
    if (auto* pools = Orvo::ResourceManager::Instance())
        for (CopyProductionElement* element : m_CopyProductionElements)
            pools->ReleaseInstance(element->GetGameObject(), Orvo::ReleaseOption::KEEP);
    // The elements now belong to the resource manager again; keeping the pointers would release
    // them twice at the next reset.
    m_CopyProductionElements.clear();
    ChoicePageBase::ResetPage();
}

// ---- the player to steal from

StealResourcePage* StealResourcePage::Build(engine::Transform* parent)
{
    auto* page = PageView::CreatePage<StealResourcePage>(parent, "StealResourcePage");
    page->PageEnumValue = EPage::StealResourcePage;
    page->BuildChoiceWindow("Window", 700.f, 520.f);
    return page;
}

void StealResourcePage::InitializePage()
{
    ChoicePageBase::InitializePage();
    // Every opening starts with no one chosen; confirm waits for a valid entry.
    m_HasSelection = false;
    // This value is also the id of the no-one entry, so m_HasSelection is needed to tell an
    // untouched page from a player who chose no one.
    m_SelectedPlayerID = NO_STEAL_PLAYER_ID;
    m_AnswerAtOnce = false;
    DecisionRequest* request = RequestOf(*this);
    QV_Game* game = HudGame::Current();
    if (!request || !game) return;
    // The id -1 in the list stands for a neutral target that has no player board.
    const bool hasNeutral =
        std::find(request->PlayerIDs.begin(), request->PlayerIDs.end(), -1) != request->PlayerIDs.end();
    // Two cases show no list. In a solo game without ForceShow, the ids {0} are answered at once,
    // while a list holding -1 opens the page. In a game with several players, only an empty list
    // is answered at once.
    if ((game->IsSoloModeGame() && !request->ForceShow && !hasNeutral) ||
        (!game->IsSoloModeGame() && request->PlayerIDs.empty())) {
        // Confirm refuses to run without a selection, so the flag is set although nobody was
        // picked; the answer is then NO_STEAL_PLAYER_ID.
        m_HasSelection = true;
        m_AnswerAtOnce = true;
        return;
    }
    std::vector<int> players = request->PlayerIDs;
    const int current = game->GetCurrentPlayerLocalId();
    // Moves the current player behind the others and keeps their order: with player 1 current, {0,
    // 1, 2} becomes {0, 2, 1}. The preselection walks the entries in this order.
    std::stable_partition(players.begin(), players.end(), [current](int id) { return id != current; });
    auto* pools = Orvo::ResourceManager::Instance();
    // Each entry taken from the pool is recorded in playerResourceElements, the list that the
    // highlighting and the release in ResetPage go through.
    auto acquire = [&](int player) -> PlayerResourceElement* {
        engine::GameObject* object =
            pools ? pools->AcquireInstance(PlayerResourceElement::Template(), m_Container) : nullptr;
        auto* entry = object ? object->GetComponent<PlayerResourceElement>() : nullptr;
        if (entry) {
            object->SetName(Orvo::Format("Steal_{0}", player));
            playerResourceElements.push_back(entry);
        }
        return entry;
    };
    auto select = [this](int id) { OnCardElementSelected(id); };
    RequestedPlayerService* requested = game->GetRequestedPlayerToPlay();
    for (int player : players) {
        PlayerResourceElement* entry = acquire(player);
        if (!entry) continue;
        if (player == -1) {
            // The neutral target has no stock to compare with, so it can always be picked and
            // shows the requested amount unchanged.
            entry->Initialize(-1, request->Resource, 0, request->Amount, request->IsProduction, select, false);
            continue;
        }
        QV_PlayerBoardData* board = HudGame::Board(player);
        QV_PlayerProductionResourceData* data = board ? (*board->ResourceBank)[request->Resource] : nullptr;
        // A player without a board or without data for this resource counts as having 0.
        const int amount = !data ? 0 : request->IsProduction ? data->ProductionQuantity : data->Quantity();
        // Protection works against other players only: the player who was asked to act is not
        // protected from himself.
        const bool isProtected =
            board && player != (requested ? requested->PlayerID : 0) &&
            board->IsResourceProtected(request->Resource, request->IsProduction, requested ? requested->PlayerID : 0);
        const int minimum = data ? data->MinimumProduction : 0;
        // Production must bear the whole loss: at -3 with a minimum of -5, a loss of 2 is allowed
        // and a loss of 3 is not. For stock a single unit is enough, as a smaller stock simply
        // loses less.
        const bool choosable =
            !isProtected && (request->IsProduction ? amount - std::abs(request->Amount) >= minimum : amount >= 1);
        // Shows what the target would really lose: with 3 units in stock and a request of -5, the
        // entry shows -3. Production needs no such cut, because the full loss was checked above.
        const int shown =
            !request->IsProduction && std::abs(request->Amount) > amount && choosable ? -amount : request->Amount;
        // An entry that cannot be chosen gets an empty callback, and the last argument tells it
        // when protection is the reason.
        entry->Initialize(player, request->Resource, amount, shown, request->IsProduction,
                          choosable ? select : std::function<void(int)>(), isProtected && !choosable);
    }
    // Only a loss of stock may be waived. This entry is acquired last and so stands after all the
    // players.
    if (!request->IsProduction)
        if (PlayerResourceElement* none = acquire(NO_STEAL_PLAYER_ID)) none->InitializeOptional(select);
    m_ConfirmButton->SetInteractable(false);
    // Runs after confirm was disabled, because preselecting an entry enables it again.
    HighlightFirstElement(current);
    m_TitleText->SetText(
        HudGame::Localized(request->IsProduction ? "Board/selectProduction" : "Board/selectCorporation"));
}

void StealResourcePage::HighlightFirstElement(int currentPlayer)
{
    // The first entry that can be chosen and is not the player's own (the no-one entry counts as not his own);
    // failing that, the player's own last choosable entry.
    PlayerResourceElement* candidate = nullptr;
    // If player 2 cannot be chosen and player 1 is current, the entries are 2, 1 and no one.
    // Player 1 becomes the candidate first, then the no-one entry replaces him and ends the loop.
    for (PlayerResourceElement* entry : playerResourceElements) {
        if (!entry->IsInteractable()) continue;
        candidate = entry;
        if (entry->PlayerID != currentPlayer) break;
    }
    if (!candidate) {
        Orvo::Log::Error("no targets available to steal resource, card should not been able to be played",
                         Orvo::LogTags::UI);
        return;
    }
    OnCardElementSelected(candidate->PlayerID);
}

void StealResourcePage::Update()
{
    ChoicePageBase::Update();
    if (m_AnswerAtOnce && !HasAnswered()) Confirm();
}

void StealResourcePage::OnCardElementSelected(int playerId)
{
    m_SelectedPlayerID = playerId;
    m_HasSelection = true;
    // The highlight follows the id, so the entry picked before loses it in the same pass.
    for (PlayerResourceElement* entry : playerResourceElements) entry->SetHighlight(entry->PlayerID == playerId);
    m_ConfirmButton->SetInteractable(true);
}

void StealResourcePage::Confirm()
{
    DecisionRequest* request = RequestOf(*this);
    // The list's confirm button and the immediate answer from Update both come through here, so
    // the tests and the single answer hold for both.
    if (!request || !m_HasSelection || !TakeAnswer()) return;
    std::function<void(int)> answer = request->OnInt;
    const int chosen = m_SelectedPlayerID;
    ClosePage();
    if (answer) answer(chosen);
}

void StealResourcePage::ResetPage()
{
    if (auto* pools = Orvo::ResourceManager::Instance())
        for (PlayerResourceElement* entry : playerResourceElements)
            pools->ReleaseInstance(entry->GetGameObject(), Orvo::ReleaseOption::KEEP);
    playerResourceElements.clear();
    ChoicePageBase::ResetPage();
}

// ---- the solar phase's parameter

engine::Event<int>& GlobalParameterSelectionPage::OnGlobalParameterIsClicked()
{
    // The event is created on the first call and shared by all pages of this kind. It outlives a
    // single opening, so a listener stays subscribed until it removes itself.
    static engine::Event<int> event;
    return event;
}

engine::Event<int>& GlobalParameterSelectionPage::OnGlobalParameterHasSelected()
{
    // Carries the confirmed parameter id, where the event above is raised at each click before the
    // confirmation.
    static engine::Event<int> event;
    return event;
}

GlobalParameterSelectionPage* GlobalParameterSelectionPage::Build(engine::Transform* parent)
{
    using namespace HudWidgets;
    auto* page = PageView::CreatePage<GlobalParameterSelectionPage>(parent, "GlobalParameterSelection");
    page->PageEnumValue = EPage::GlobalParameterSelection;
    page->BuildChoiceWindow("Window", 520.f, 380.f);
    // One button per parameter, in the declaration order of the parameters, each with its highlight frame.
    for (EGlobalParameter parameter : Orvo::EnumInfo<EGlobalParameter>::Values()) {
        if (parameter == EGlobalParameter::INVALID) continue;
        // The id is the position of the button, and InitButtons turns that position back into a
        // parameter. This holds as long as the enum values, without INVALID, run from 0 without
        // gaps in the order they are listed.
        const int value = static_cast<int>(page->buttons.size());
        engine::Button* button =
            ChoiceButton(page->m_Container, "Parameter_" + Orvo::EnumInfo<EGlobalParameter>::GetName(parameter),
                         HudGame::Localized(Icons::MeaningKey(Icons::Name(parameter))), 440.f);
        button->OnClick().Subscribe([page, value] { page->OnGlobalParameterIsSelected(value); });
        engine::Image* frame = Rect(button->GetTransform(), "Highlight", 0.f, 0.f, 0.f, 0.f)
                                   ->GetGameObject()
                                   ->AddComponent<engine::Image>();
        // The frame is created without a size and then stretched over the button, so it follows
        // the button's own size.
        frame->GetRectTransform()->Stretch();
        frame->color = engine::Color{0.f, 0.f, 0.f, 0.f};
        frame->outlineColor = HudLook::Accent();
        frame->outlineWidth = 2.f;
        // The frame lies on top of the button and would otherwise catch the clicks meant for it.
        frame->raycastTarget = false;
        frame->GetGameObject()->SetActive(false);
        // Both lists grow together, so one index finds a button and its highlight frame.
        page->buttons.push_back(button);
        page->highlightObjets.push_back(frame->GetGameObject());
    }
    return page;
}

void GlobalParameterSelectionPage::InitializePage()
{
    ChoicePageBase::InitializePage();
    m_TitleText->SetText(HudGame::Localized("Board/solar_phase_choice"));
    InitButtons();
}

void GlobalParameterSelectionPage::InitButtons()
{
    // Button i stands for the parameter of id i: open while that parameter is below its maximum.
    QV_Game* game = HudGame::Current();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        QV_GlobalParameterGameData* data =
            game && game->GetGameData() ? game->GetGameData()->GetGlobalParameterData(static_cast<EGlobalParameter>(i))
                                        : nullptr;
        // A parameter without data, as when no game is running, is closed just like one at its
        // maximum.
        buttons[i]->SetInteractable(data && !data->HasReachedMaxValue());
        Mark(buttons[i], false);
        highlightObjets[i]->SetActive(false);
    }
    // Each opening needs a fresh click, since only a selection enables confirm again.
    m_ConfirmButton->SetInteractable(false);
}

void GlobalParameterSelectionPage::OnGlobalParameterIsSelected(int parameter)
{
    // Listeners hear of the click before the page stores it, so SelectedGlobalParameter still has
    // its earlier value during the call.
    if (!OnGlobalParameterIsClicked().Empty()) OnGlobalParameterIsClicked().Raise(parameter);
    SelectedGlobalParameter = parameter;
    m_ConfirmButton->SetInteractable(true);
    RefreshButtons();
}

void GlobalParameterSelectionPage::RefreshButtons()
{
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Comparing every index with the one selected id leaves at most one button marked.
        const bool selected = static_cast<int>(i) == SelectedGlobalParameter;
        Mark(buttons[i], selected);
        highlightObjets[i]->SetActive(selected);
    }
}

void GlobalParameterSelectionPage::OnGlobalParameterIsConfirmed()
{
    // The button's state is tested too, so that nothing is sent before a parameter was picked in
    // this opening. TakeAnswer comes last, so a refused confirm does not use up the answer.
    if (SelectedGlobalParameter < 0 || !m_ConfirmButton->IsInteractable() || !TakeAnswer()) return;
    // Whoever asked for the choice listens, takes the answer and pops the page.
    OnGlobalParameterHasSelected().Raise(SelectedGlobalParameter);
    IsDone = true;
}

engine::Button* GlobalParameterSelectionPage::ParameterButton(int parameter) const
{
    // Gives null for an id without a button, so a caller has to test the result.
    return parameter >= 0 && parameter < static_cast<int>(buttons.size()) ? buttons[std::size_t(parameter)] : nullptr;
}

bool GlobalParameterSelectionPage::IsHighlighted(int parameter) const
{
    return parameter >= 0 && parameter < static_cast<int>(highlightObjets.size()) &&
           highlightObjets[std::size_t(parameter)]->GetActiveSelf();
}

// ---- a cost paid partly in another resource

ResourcePaymentPage* ResourcePaymentPage::Build(engine::Transform* parent)
{
    using namespace HudWidgets;
    auto* page = PageView::CreatePage<ResourcePaymentPage>(parent, "ResourcePaymentPage");
    page->PageEnumValue = EPage::ResourcePayment;
    page->BuildChoiceWindow("Window", 560.f, 300.f);
    // The control is built once for both resources a payment can use here; which of them is
    // offered, and how much, is set at each opening.
    page->m_DecreaseCostController =
        CardCostDecreaseController::Build(page->m_Window, {EResourceType::Heat, EResourceType::Floater}, 120.f, 100.f);
    page->m_RemainingText = Label(page->m_Window, "Remaining", "", PageView::TitleSize, 20.f, 160.f, 520.f, 40.f,
                                  engine::TextAnchor::MiddleCenter);
    // The tile the cost is for, beside the title.
    page->m_TitleImg =
        Rect(page->m_Window, "TitleTile", 24.f, 8.f, 38.f, 38.f)->GetGameObject()->AddComponent<engine::Image>();
    page->m_TitleImg->preserveAspect = true;
    page->m_TitleImg->raycastTarget = false;
    return page;
}

void ResourcePaymentPage::InitializePage()
{
    ChoicePageBase::InitializePage();
    DecisionRequest* request = RequestOf(*this);
    if (!request) return;
    // The HUD answers while the page shows: the payment belongs to an action under way.
    if (IFlowPresenter* hud = PresenterBridge::Instance().FlowPresenter()) hud->SetHasFunctionalitiesEnabled(true);
    InitializePopup(*request);
    QV_PlayerBoardData* board = HudGame::Board(HudGame::CurrentPlayerLocalId());
    if (!board) return;
    int available = 0;
    if (request->Resource == EResourceType::Heat && request->PaymentResource == EResourceType::Floater &&
        board->PassiveValues && board->PassiveValues->CanTransformFloatersInHeat) {
        // These floaters lie on the corporation's card and not in the player's bank, so they are
        // counted there. In the other cases the bank's quantity is used, and without data the
        // amount stays 0.
        available = board->CountResourceOnCard(QV_CorporationDataSet::GetCardID(ECorporationType::VivovIdidaInc),
                                               EResourceType::Floater);
    } else if (QV_PlayerProductionResourceData* data = (*board->ResourceBank)[request->PaymentResource]) {
        available = data->Quantity();
    }
    m_DecreaseCostController->Enable(true);
    // The request may give its total as a negative change, while the control needs a positive
    // cost. Each change of the discount comes back through UpdateElement.
    m_DecreaseCostController->Initialize(std::abs(request->Total), request->Resource,
                                         {{request->PaymentResource, available}}, board, 0,
                                         [this](int discount) { UpdateElement(discount); });
    // Called once by hand so that the text and the event match the starting discount even if the
    // player changes nothing.
    UpdateElement(m_DecreaseCostController->CurrentDiscount());
}

void ResourcePaymentPage::InitializePopup(const DecisionRequest& request)
{
    const bool tile = request.TitleTileType != EGridTileType::Invalid;
    m_TitleImg->GetGameObject()->SetActive(tile);
    if (tile) m_TitleImg->sprite = UIDataSets::PageResources().GetTileIconByTileType(request.TitleTileType);
    // A missing key hides the label instead of leaving an empty line or the text of an earlier
    // payment.
    m_TitleText->GetGameObject()->SetActive(!request.TitleKey.empty());
    if (!request.TitleKey.empty()) HudWidgets::SetText(m_TitleText, HudGame::Localized(request.TitleKey));
    m_DescriptionText->GetGameObject()->SetActive(!request.DescriptionKey.empty());
    if (!request.DescriptionKey.empty())
        HudWidgets::SetText(m_DescriptionText, HudGame::Localized(request.DescriptionKey));
}

void ResourcePaymentPage::ResetPage()
{
    // The page is reused, so the picture and the texts are cleared and cannot appear in a later
    // payment.
    m_TitleImg->sprite = nullptr;
    HudWidgets::SetText(m_TitleText, "");
    HudWidgets::SetText(m_DescriptionText, "");
    ChoicePageBase::ResetPage();
}

void ResourcePaymentPage::UpdateElement(int discount)
{
    DecisionRequest* request = RequestOf(*this);
    if (!request) return;
    // A total of -8 with a discount of 3 leaves 5 to pay in the original resource.
    const int left = std::abs(request->Total) - discount;
    HudWidgets::SetText(m_RemainingText,
                        Orvo::Format(HudGame::Localized("Board/payment_left"), left,
                                     HudGame::Localized(Icons::MeaningKey(Icons::Name(request->Resource)))));
    if (!request->Event) return;
    // The payment resource is recorded in its own units (floaters as floaters), not as the discount it gives.
    const int paid = m_DecreaseCostController->GetResourceAmount(request->PaymentResource);
    // ResourcesToSpend may hold nothing yet, so it is created before the two amounts are written.
    // The event is brought up to date at each change and not only on confirm.
    if (!request->Event->ResourcesToSpend) request->Event->ResourcesToSpend.emplace();
    ResourcesHelperMethods::AddOrUpdate(*request->Event->ResourcesToSpend, request->Resource, false, left);
    ResourcesHelperMethods::AddOrUpdate(*request->Event->ResourcesToSpend, request->PaymentResource, false, paid);
}

void ResourcePaymentPage::Confirm()
{
    DecisionRequest* request = RequestOf(*this);
    if (!request || !TakeAnswer()) return;
    std::function<void(int, int)> answer = request->OnPaid;
    // Both values are read before the page closes, so that they do not depend on what the reset
    // does to the control.
    const int cost = m_DecreaseCostController->CurrentCost(), discount = m_DecreaseCostController->CurrentDiscount();
    ClosePage();
    if (answer) answer(cost, discount);
}

}  // namespace UI

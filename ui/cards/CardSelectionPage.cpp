/*
 * Lets a human player pick cards to buy, draft or keep, or just view them. The selection lives in
 * the agent's SelectedCardIDs, not in the page: clicks change the agent, and
 * OnSelectedCardsChanged then brings card views, costs and the Done button into line with it.
 * InitializePage stores the request and restores earlier picks, ConfigureVisuals sets up the
 * state's texts and panels, and InstantiateCards builds the card views last. A request is answered
 * once through ConfirmSelection, either by the player or by CancelCardSelection when the game is
 * left. ResetPage releases the views and listeners.
 */
#include "ui/cards/CardSelectionPage.h"

#include <algorithm>

#include "flow/GameFlow.h"
#include "flow/PlayerAsksStates.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"
#include "model/GameActionEvent.h"
#include "model/GameState.h"
#include "model/QV_GameData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "ui/common/CardCostDecreaseController.h"
#include "ui/common/TutorialCardRules.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/HestrelsHudViews.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"
#include "ui/common/PageView.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/UIManager.h"
#include "engine/ui/UiFactory.h"

namespace UI {

namespace {
// Shared by Build and ConfigureVisuals, which places the title again and must use the same window
// width.
constexpr float kWindowWidth = 1000.f, kWindowHeight = 640.f;
}  // namespace

using Cards::ECardState;

// The object comes from a pool and may have been used before, so each field is assigned here. The
// lists and the callback are moved in; the board and the agent are plain pointers that the
// parameters do not own.
CardSelectionPage::PageParameters* CardSelectionPage::PageParameters::Create(
    std::vector<int> availableCards, ESelectCardsState state, std::function<void()> callback, QV_PlayerBoardData* board,
    QV_HumanAgent* agent, int purchaseCost, std::vector<int> draftedCards)
{
    auto* p = Orvo::PoolManager::Acquire<PageParameters>();
    p->AvailableCards = std::move(availableCards);
    p->State = state;
    p->OnCardsSelectedCallback = std::move(callback);
    p->PlayerBoardData = board;
    p->Agent = agent;
    p->CardPurchaseCost = purchaseCost;
    p->SelectedDraftCards = std::move(draftedCards);
    return p;
}

// The copy is a pooled object of its own with its own lists and callback, but it points to the
// same board and agent.
PageBase::PageParameters* CardSelectionPage::PageParameters::CreateCopy() const
{
    return Create(AvailableCards, State, OnCardsSelectedCallback, PlayerBoardData, Agent, CardPurchaseCost,
                  SelectedDraftCards);
}

// Clearing the callback also releases whatever it captured. The board and agent pointers are only
// forgotten, not deleted.
void CardSelectionPage::PageParameters::Reset()
{
    AvailableCards.clear();
    State = ESelectCardsState::BuyCards;
    OnCardsSelectedCallback = nullptr;
    SelectedDraftCards.clear();
    PlayerBoardData = nullptr;
    Agent = nullptr;
    CardPurchaseCost = 0;
}

CardSelectionPage* CardSelectionPage::Build(engine::Transform* parent)
{
    using namespace HudWidgets;
    auto* page = PageView::CreatePage<CardSelectionPage>(parent, "CardSelectionPage");
    page->PageEnumValue = EPage::CardSelectionPage;
    page->PreventBackButtonTransition = true;
    constexpr float W = kWindowWidth, H = kWindowHeight;
    page->BuildWindow("Window", W, H, 5, 2, false);
    engine::Transform* window = page->m_Window;
    page->SubtitleText =
        Label(window, "Subtitle", "", PageView::BodySize, 24.f, 38.f, W - 48.f, 20.f, engine::TextAnchor::MiddleCenter);
    page->SubtitleObj = page->SubtitleText->GetGameObject();
    engine::RectTransform* nextPlayer = Rect(window, "NextPlayerPanel", 24.f, 556.f, 300.f, 24.f);
    page->AddFootElement(nextPlayer);
    page->NextPlayerPanel = nextPlayer->GetGameObject();
    page->nextPlayerName =
        Label(page->NextPlayerPanel->GetTransform(), "NextPlayerName", "", PageView::SmallSize, 0.f, 0.f, 300.f, 24.f);
    // The strip covers the lowest 62 units of the window, from 578 to 640, and its children are
    // placed relative to it. From the left come the cost per card (24 to 244), the total (250 to
    // 470) and the conversion controls from 480; Back takes 600 to 780 and Done 796 to 976, which
    // leaves a margin of 24.
    engine::RectTransform* bottom = Rect(window, "Bottom", 0.f, H - 62.f, W, 62.f);
    page->AddFootElement(bottom);
    page->CostEachPanel = Rect(bottom, "CostEachPanel", 24.f, 10.f, 220.f, 40.f)->GetGameObject();
    page->CostEachText =
        Label(page->CostEachPanel->GetTransform(), "CostEach", "", PageView::BodySize, 0.f, 0.f, 220.f, 40.f);
    page->PanelTotalCost = Rect(bottom, "PanelTotalCost", 250.f, 10.f, 220.f, 40.f)->GetGameObject();
    engine::Image* totalBack =
        Panel(page->PanelTotalCost->GetTransform(), "Back", HudLook::SurfaceLight(), 0.f, 0.f, 220.f, 40.f);
    // The backing is decoration and should not take pointer input.
    totalBack->raycastTarget = false;
    page->TotalCostText = Label(page->PanelTotalCost->GetTransform(), "TotalCost", "", PageView::TitleSize, 10.f, 0.f,
                                200.f, 40.f, engine::TextAnchor::MiddleCenter);
    page->m_ResourceConversionUIController =
        CardCostDecreaseController::Build(bottom, {EResourceType::Heat}, 480.f, 4.f);
    page->m_ResourceConversionUIController->Enable(false);
    page->BackToSelectionButton =
        Button(bottom, "BackToSelectionButton", HudGame::Localized("Menus/Back"), W - 400.f, 10.f, 180.f, 40.f);
    page->DoneButton = Button(bottom, "DoneButton", HudGame::Localized("Menus/Done"), W - 204.f, 10.f, 180.f, 40.f);
    page->DoneText = ButtonLabel(page->DoneButton);
    // The click handlers are attached once, when the page is built. InitializePage must not add
    // them again, or a reused page would handle one click several times.
    page->DoneButton->OnClick().Subscribe([page] { page->OnConfirmSelected(); });
    page->BackToSelectionButton->OnClick().Subscribe([page] { page->OnBackToSelectionSelected(); });
    return page;
}

// False as long as there is no game or no game flow, so the page then behaves as it does outside
// set-up.
bool CardSelectionPage::IsSetUp() const
{
    QV_Game* game = HudGame::Current();
    return game && game->GetGameFlow() && game->GetGameFlow()->CurrentPhase() == EPhase::PlayerSetup;
}

// A beginner corporation receives all offered cards for free during set-up, so several methods use
// this to skip prices, choices and questions.
bool CardSelectionPage::IsBeginnerCorporation() const
{
    return m_RequestedAgent.Get() && m_RequestedAgent.Get()->SelectedCorporationID ==
                                         QV_CorporationDataSet::GetCardID(ECorporationType::Beginner);
}

// Price times number of selected cards, before any resource conversion: 4 cards at 3 each give 12.
// A negative result counts as 0, and so does a missing agent.
int CardSelectionPage::BaseCost() const
{
    const int count = m_RequestedAgent.Get() ? static_cast<int>(m_RequestedAgent.Get()->SelectedCardIDs.size()) : 0;
    return std::max(0, m_CardPurchaseCost * count);
}

// The price left to pay in MegaCredits. While the conversion controller is enabled its own figure
// counts, so it has to be given the new base cost before this is called.
int CardSelectionPage::FinalCost() const
{
    return m_ResourceConversionUIController && m_ResourceConversionUIController->IsControllerEnabled()
               ? m_ResourceConversionUIController->CurrentCost()
               : BaseCost();
}

void CardSelectionPage::InitializePage()
{
    BaseCardsPage::InitializePage();
    auto* parameters = dynamic_cast<PageParameters*>(Orvo::UIPageBase::Parameters());
    // Without an agent there is no decision to show; the page returns before it changes any of its
    // own state.
    if (!parameters || !parameters->Agent) return;
    m_Answered = false;
    m_PlayerBoardData = parameters->PlayerBoardData;
    // Listeners of an earlier request are dropped before new ones are made, so a page initialized
    // twice does not react twice.
    Unsubscribe();
    m_RequestedAgent.Reset(parameters->Agent, [this] { OnSelectedCardsChanged(); });
    if (QV_Game* game = HudGame::Current()) {
        // The game is kept beside the token so that Unsubscribe can tell whether the token still
        // belongs to the current game.
        m_SubscribedGame = game;
        // Leaving the game with the page open still has to answer the decision, which
        // CancelCardSelection does.
        m_GameLeftToken = game->OnBeforeGameLeft.Subscribe([this] { CancelCardSelection(); });
    }
    m_CardPurchaseCost = parameters->CardPurchaseCost;
    m_SelectCardsState = parameters->State;
    m_OnCardsSelectedConfirmed = parameters->OnCardsSelectedCallback;
    // Cards kept in earlier draft rounds matter in the draft state alone. Elsewhere the list is
    // emptied, so that no card is shown as already drafted.
    m_DraftSelectedCards =
        m_SelectCardsState == ESelectCardsState::DraftSelection ? parameters->SelectedDraftCards : std::vector<int>{};
    m_AvailableCards = parameters->AvailableCards;
    // A number below 1 means that all offered cards may be taken: 0 with 4 cards offered gives 4.
    // When buying this is an upper limit; in the selecting, draft and Ondrel states it is the
    // exact number needed for Done.
    m_NumCardsToSelect = m_RequestedAgent.Get()->NumCardsToSelect < 1 ? static_cast<int>(m_AvailableCards.size())
                                                                      : m_RequestedAgent.Get()->NumCardsToSelect;
    m_DisableUnselectedCards = false;
    // A stale selection (a card not offered) is dropped whole.
    std::vector<int>& selected = m_RequestedAgent.Get()->SelectedCardIDs;
    // One foreign card is enough to clear everything: with 3, 5 and 8 offered, a selection of 5
    // and 9 loses the 5 as well.
    if (std::any_of(selected.begin(), selected.end(), [this](int id) {
            return std::find(m_AvailableCards.begin(), m_AvailableCards.end(), id) == m_AvailableCards.end();
        }))
        selected.clear();
    // The selection made before the player went back to an earlier set-up choice comes back.
    std::vector<int>& kept = m_SelectCardsState == ESelectCardsState::OndrelCards
                                 ? m_RequestedAgent.Get()->SelectedOndrelIds
                                 : m_RequestedAgent.Get()->SelectedProjectIds;
    // Cards already selected are skipped, so no id is in the selection twice.
    for (int id : kept)
        if (std::find(selected.begin(), selected.end(), id) == selected.end()) selected.push_back(id);
    // Emptied once restored; OnBackToSelectionSelected fills the list again if the player goes
    // back another time.
    kept.clear();
    ConfigureVisuals();
    // The tutorial hook may be unset, and it may also return no offer. If there is one, the page
    // is configured a second time with the forced cards.
    if (TutorialCardRules::ForcedOffer) {
        if (std::optional<TutorialCardOffer> offer = TutorialCardRules::ForcedOffer()) {
            // A separate list is needed because ForceAvailableCards clears the one it is given.
            std::vector<int> preselected = offer->SelectedCardIds;
            ForceAvailableCards(offer->AvailableCardIds, preselected);
        }
    }
}

// Sets up the page for the current selection state and then rebuilds the cards. It can run more
// than once for a request, as it does after a forced tutorial offer. It needs the agent, the
// offered cards and the number to select to be set beforehand.
void CardSelectionPage::ConfigureVisuals()
{
    using HudWidgets::SetActive;
    const bool setUp = IsSetUp();
    const bool beginner = IsBeginnerCorporation();
    const int available = static_cast<int>(m_AvailableCards.size());
    auto show = [](engine::GameObject* o, bool shown) {
        if (o) o->SetActive(shown);
    };
    // The optional parts are hidden first and each state then shows its own, so nothing stays
    // visible from an earlier run.
    show(SubtitleObj, false);
    show(NextPlayerPanel, false);
    show(CostEachPanel, false);
    show(PanelTotalCost, false);
    SetActive(BackToSelectionButton, false);
    SetActive(DoneButton, true);
    DoneButton->SetInteractable(true);
    std::string done = "Menus/Done";
    switch (m_SelectCardsState) {
    case ESelectCardsState::BuyCards:
        // In set-up the beginner corporation gets the cards as a gift: they are shown for viewing,
        // under a different title and without prices.
        m_CardState = setUp && beginner ? ECardState::ViewOnly : ECardState::BuyCard;
        m_TitleText->SetText(setUp && beginner ? HudGame::Localized("Board/card_receive")
                                               : Orvo::Format(HudGame::Localized("Board/card_buy"), available));
        CostEachText->SetText(Orvo::Format(HudGame::Localized("Board/card_cost_each"), m_CardPurchaseCost));
        show(CostEachPanel, !(setUp && beginner));
        show(PanelTotalCost, !(setUp && beginner));
        // Back leads to the earlier set-up choice, so it needs a chosen corporation; -1 stands for
        // none.
        SetActive(BackToSelectionButton, setUp && m_RequestedAgent.Get()->SelectedCorporationID != -1);
        if (setUp) {
            HandlePlayerAsksState* asks = nullptr;
            if (HandlePlayerAsksState::TryGetPlayerAsksState(HudGame::Current(), asks) && asks) {
                HudWidgets::SetText(HudWidgets::ButtonLabel(BackToSelectionButton),
                                    HudGame::Localized(HandlePlayerAsksState::GetBackLocalizationKey(asks)));
            } else {
                Orvo::Log::Error(
                    "Try to get HandlePlayerAsksState but didn't find it, should be in the state hierarchy for now",
                    Orvo::GameLogTags::Cards);
                // Back looks up the same state to return to the previous step, so without that
                // state the button is hidden.
                SetActive(BackToSelectionButton, false);
            }
        }
        // Has to come before InstantiateCards, which ends by working out the cost and for that
        // asks whether the controller is enabled.
        InitializeResourceConversionUIController();
        break;
    case ESelectCardsState::SelectCards:
        m_CardState = ECardState::SelectCard;
        m_TitleText->SetText(Orvo::Format(HudGame::Localized("Board/selectCards"), m_NumCardsToSelect));
        break;
    case ESelectCardsState::ViewOnly:
        m_CardState = ECardState::ViewOnly;
        m_TitleText->SetText(HudGame::Localized("Board/discarded"));
        break;
    case ESelectCardsState::DraftSelection: {
        m_CardState = ECardState::SelectCard;
        const int drafted = static_cast<int>(m_DraftSelectedCards.size());
        // Shows the current pick and the size of the original hand: with 1 card kept and 3 still
        // offered, the numbers are 2 and 4.
        m_TitleText->SetText(
            Orvo::Format(HudGame::Localized("Board/DraftSelection"), drafted + 1, available + drafted));
        SubtitleText->SetText(HudGame::Localized("Board/DraftVariant"));
        show(SubtitleObj, true);
        done = "Menus/Keep";
        if (auto* hud = PresenterBridge::View<IHudTrayControls>()) hud->SetDisplayedPlayerTabDrafting();
        QV_Game* game = HudGame::Current();
        ::GameState* state = game ? game->GetGameState() : nullptr;
        const std::vector<std::int32_t>* order =
            state && state->Base() && state->Base()->NextPlayers ? &*state->Base()->NextPlayers : nullptr;
        // The receiver is named from three players up; with two there is just one other player to
        // pass cards to.
        if (order && order->size() > 2 && m_PlayerBoardData) {
            const int n = static_cast<int>(order->size());
            auto it = std::find(order->begin(), order->end(), m_PlayerBoardData->PlayerLocalID);
            // A player missing from the order counts as the first one.
            const int i = it == order->end() ? 0 : static_cast<int>(it - order->begin());
            // The passing direction alternates: one step back through the order in odd
            // generations, one step forward in even ones. Without game data it is forward.
            const int d = game->GetGameData() && game->GetGameData()->GenerationLevel % 2 == 1 ? -1 : 1;
            // Adding n before the remainder keeps the index from going negative. With 4 players,
            // index 0 and direction -1, (0 - 1 + 4) % 4 gives 3, the last player.
            QV_PlayerBoardData* receiver = HudGame::Board((*order)[static_cast<std::size_t>((i + d + n) % n)]);
            if (receiver) {
                nextPlayerName->SetText(
                    Orvo::Format(HudGame::Localized("Board/draft_indicator"),
                                 receiver->GetPlayerNameOrCorporation(50, game->GetModelContext())));
                show(NextPlayerPanel, true);
            }
        }
        break;
    }
    case ESelectCardsState::OndrelCards:
        m_CardState = ECardState::OndrelCard;
        m_TitleText->SetText(HudGame::Localized("Menus/FilterOndrelPhase"));
        SubtitleText->SetText(Orvo::Format(HudGame::Localized("Board/selectOndrelCards"), m_NumCardsToSelect));
        show(SubtitleObj, true);
        SetActive(BackToSelectionButton, setUp && m_RequestedAgent.Get()->SelectedCorporationID != -1);
        done = "Menus/Next";
        break;
    }
    // Conversion belongs to buying. Left enabled from an earlier purchase, the controller would
    // still supply the figure that FinalCost returns.
    if (m_SelectCardsState != ESelectCardsState::BuyCards) m_ResourceConversionUIController->Enable(false);
    HudWidgets::SetText(DoneText, HudGame::Localized(done));
    // A subtitle takes its own line between the title, moved up, and the cards.
    const bool subtitled = SubtitleObj && SubtitleObj->GetActiveSelf();
    // With a subtitle the title spans 2 to 38, exactly where the subtitle begins; without one it
    // spans 10 to 50.
    if (auto* title = m_TitleText ? dynamic_cast<engine::RectTransform*>(m_TitleText->GetTransform()) : nullptr)
        engine::UiFactory::Place(title, 24.f, subtitled ? 2.f : 10.f, kWindowWidth - 48.f, subtitled ? 36.f : 40.f);
    InstantiateCards();
}

// Rebuilds the card views from the stored lists and the agent's selection. Old views and grids are
// released first, so it may be called repeatedly. m_CardState must already be set, because each
// view starts in that state.
void CardSelectionPage::InstantiateCards()
{
    ReleaseCards();
    ReleaseGrids();
    // Drafted cards come first and offered ones after them, so an index below the drafted count
    // marks a card kept in an earlier round.
    std::vector<int> display = m_DraftSelectedCards;
    display.insert(display.end(), m_AvailableCards.begin(), m_AvailableCards.end());
    FitWindowToCards(static_cast<int>(display.size()));
    const int drafted = static_cast<int>(m_DraftSelectedCards.size());
    const bool setUpBeginner = IsSetUp() && IsBeginnerCorporation();
    std::vector<int>& selected = m_RequestedAgent.Get()->SelectedCardIDs;
    for (int index = 0; index < static_cast<int>(display.size()); ++index) {
        const int cardId = display[static_cast<std::size_t>(index)];
        auto* p = Cards::BaseCardPreview::Parameters::Create();
        p->CardID = cardId;
        p->PlayerID = m_PlayerBoardData ? m_PlayerBoardData->PlayerLocalID : -1;
        // Each view gets its own copies of both lists, and the drafted cards stay apart from those
        // that can still be chosen.
        p->CardList = std::make_unique<std::vector<int>>(m_AvailableCards);
        p->DraftSelectedCardList = std::make_unique<std::vector<int>>(m_DraftSelectedCards);
        p->InitialState = m_CardState;
        p->OnCardSelected = [this](int id) { OnCardSelectionToggleClicked(id); };
        Cards::BaseCardPreview* view = AddCardView(p);
        if (!view) continue;
        const bool inSelection = std::find(selected.begin(), selected.end(), cardId) != selected.end();
        // An offered card starts selected if the agent already holds it, or if a beginner receives
        // the whole offer. Drafted cards are excluded, since they are not part of this pick.
        const bool preselected = index >= drafted && (inSelection || setUpBeginner);
        if (preselected) {
            view->ShowSelected(true, true);
            if (m_SelectCardsState == ESelectCardsState::OndrelCards) {
                // Ondrel cards stay clickable, so a selection restored after going back can still
                // be changed.
                view->SetInteractable(true);
            } else if (!inSelection) {
                // Reached only for a beginner's cards that are not selected yet. They are added to
                // the agent so that Done hands over the whole offer, and locked so that none can
                // be given back.
                m_RequestedAgent.Get()->AddSelectedCard(cardId);
                view->SetInteractable(false);
            } else {
                // A card the player picked can be taken back; one given to a beginner cannot.
                view->SetInteractable(!setUpBeginner);
            }
        } else if (index < drafted) {
            view->SetDraftCardSelected(true);
            view->SetInteractable(false);
        } else if (m_DisableUnselectedCards) {
            // With a forced tutorial selection, the remaining cards are shown but cannot be
            // picked.
            view->SetInteractable(false);
        }
        if (m_SelectCardsState == ESelectCardsState::ViewOnly || m_CardState == ECardState::ViewOnly)
            view->ShowSelectButton(false);
    }
    ShowGridPage(0);
    // Done, the costs and the selection marks depend on the selection, so they are brought up to
    // date once all views exist.
    OnSelectedCardsChanged();
}

void CardSelectionPage::OnCardSelectionToggleClicked(int cardId) { ToggleSelectedCard(cardId); }

// Changes the agent's selection after a click. A selected card is removed, and an unselected one
// is added while there is room. At the limit, a limit of 1 swaps the cards, whereas a higher limit
// ignores the click: with 2 allowed and 2 selected, the player must first take one back.
void CardSelectionPage::ToggleSelectedCard(int cardId)
{
    if (!m_RequestedAgent.Get()) return;
    // A tutorial step may allow only some of the cards.
    if (!TutorialCardRules::Allows(cardId)) return;
    std::vector<int>& selected = m_RequestedAgent.Get()->SelectedCardIDs;
    const bool isSelected = std::find(selected.begin(), selected.end(), cardId) != selected.end();
    if (isSelected) {
        m_RequestedAgent.Get()->RemoveSelectedCard(cardId);
    } else if (static_cast<int>(selected.size()) < m_NumCardsToSelect) {
        m_RequestedAgent.Get()->AddSelectedCard(cardId);
    } else if (selected.size() == 1 && m_NumCardsToSelect == 1) {
        m_RequestedAgent.Get()->RemoveSelectedCard(selected.front());
        m_RequestedAgent.Get()->AddSelectedCard(cardId);
    }
}

// Brings the page into line with the agent's selection and, when buying, also writes the amount to
// pay into the agent. It is the listener on the agent and is also called directly after the views
// are built or the selection is cleared.
void CardSelectionPage::OnSelectedCardsChanged()
{
    if (!m_RequestedAgent.Get()) return;
    const std::vector<int>& selected = m_RequestedAgent.Get()->SelectedCardIDs;
    const int count = static_cast<int>(selected.size());
    switch (m_SelectCardsState) {
    case ESelectCardsState::SelectCards:
    case ESelectCardsState::DraftSelection:
    // Done needs the exact number here; fewer cards are accepted when buying.
    case ESelectCardsState::OndrelCards: DoneButton->SetInteractable(count == m_NumCardsToSelect); break;
    case ESelectCardsState::BuyCards: {
        if (m_ResourceConversionUIController->IsControllerEnabled()) {
            // The controller needs the new base cost before FinalCost is read below, or the
            // payment would match the previous selection. Its panel is hidden at cost 0, when
            // there is nothing to convert.
            m_ResourceConversionUIController->UpdateCost(BaseCost());
            HudWidgets::SetActive(m_ResourceConversionUIController, BaseCost() > 0);
        }
        // Amounts to spend are stored as negative numbers, so a cost of 12 is written as -12.
        ResourcesHelperMethods::AddOrUpdate(m_RequestedAgent.Get()->ResourcesToSpend, EResourceType::MegaCredit, false,
                                            -FinalCost());
        UpdateCostDisplay(FinalCost());
        break;
    }
    case ESelectCardsState::ViewOnly: break;
    }
    for (Cards::BaseCardPreview* view : m_CardViews) {
        // Drafted cards are not in the agent's selection, so this loop would take away their mark
        // if it did not skip them.
        if (std::find(m_DraftSelectedCards.begin(), m_DraftSelectedCards.end(), view->CardId()) !=
            m_DraftSelectedCards.end())
            continue;
        const bool isSelected = std::find(selected.begin(), selected.end(), view->CardId()) != selected.end();
        view->ShowSelected(isSelected, m_CardState != ECardState::ViewOnly);
    }
}

// Shows the price and blocks Done when the player cannot pay it. Having exactly the price is
// enough: 12 pays for 12, 11 does not. Without a board the money counts as 0, which still allows a
// cost of 0.
void CardSelectionPage::UpdateCostDisplay(int cost)
{
    HudWidgets::SetText(TotalCostText, Orvo::Format(HudGame::Localized("Board/card_total_cost"), cost));
    const int money = m_PlayerBoardData ? m_PlayerBoardData->ResourceBank->MegaCredits()->Quantity() : 0;
    const bool tooExpensive = money < cost;
    TotalCostText->color = tooExpensive ? HudLook::Warning() : HudLook::Text();
    DoneButton->SetInteractable(!tooExpensive);
}

void CardSelectionPage::InitializeResourceConversionUIController()
{
    // Turned off first, so each early return below leaves the controller off and FinalCost equal
    // to the base cost.
    m_ResourceConversionUIController->Enable(false);
    QV_Game* game = HudGame::Current();
    // Conversion is offered only while the current event is a game action; with any other event
    // the cast gives null.
    const bool inAction = game && game->GetEventProvider() &&
                          std::dynamic_pointer_cast<GameActionEvent>(game->GetEventProvider()->CurrentEvent);
    if (!inAction || !m_PlayerBoardData) return;
    std::map<EResourceType, int> convertible;
    if (m_PlayerBoardData->PassiveValues && m_PlayerBoardData->PassiveValues->CanPayWithHeat)
        CardCostDecreaseController::AddConvertibleResources(convertible, *m_PlayerBoardData, EResourceType::Heat);
    // Empty if the player may not pay with heat; the controller then stays off.
    if (convertible.empty()) return;
    m_ResourceConversionUIController->Enable(true);
    m_ResourceConversionUIController->Initialize(
        BaseCost(), EResourceType::MegaCredit, convertible, m_PlayerBoardData, 0,
        [this](int discount) { OnResourceConversionDiscountChanged(discount); });
    HudWidgets::SetActive(m_ResourceConversionUIController, BaseCost() > 0);
}

// The discount passed in is not used: the amounts are read from the enabled panels, and what is
// left to pay from the controller. If that remainder falls from 12 to 7, the MegaCredit entry
// becomes -7 beside the negative amounts of the converted resources.
void CardSelectionPage::OnResourceConversionDiscountChanged(int)
{
    if (!m_RequestedAgent.Get()) return;
    for (ResourceConversionPanel* panel : m_ResourceConversionUIController->m_ResourceConversionPanels)
        if (panel->IsEnabled())
            ResourcesHelperMethods::AddOrUpdate(m_RequestedAgent.Get()->ResourcesToSpend, panel->ResourceType(), false,
                                                -panel->CurrentAmount);
    ResourcesHelperMethods::AddOrUpdate(m_RequestedAgent.Get()->ResourcesToSpend, EResourceType::MegaCredit, false,
                                        -FinalCost());
    UpdateCostDisplay(FinalCost());
}

// Decides whether Done needs a question first. In research there is one for taking no card, one
// naming the price and one for a draft pick. In set-up the project choice asks, except for a
// beginner corporation. The other cases, Ondrel cards among them, confirm at once.
void CardSelectionPage::OnConfirmSelected()
{
    QV_Game* game = HudGame::Current();
    const EPhase phase = game && game->GetGameFlow() ? game->GetGameFlow()->CurrentPhase() : EPhase::None;
    // Only Yes has a callback, so any other answer leaves the page and its selection as they were.
    auto ask = [this](const std::string& key) {
        GenericPopupInfo info;
        info.YesButtonCallback = [this] { ConfirmSelection(); };
        QV_GenericPopup::ShowOptionnal(EGenericPopupPreset::YesNo, "", key, info);
    };
    const bool none = m_RequestedAgent.Get() && m_RequestedAgent.Get()->SelectedCardIDs.empty();
    if (phase == EPhase::Research) {
        const bool draft = game->GameInfo && game->GameInfo->IsDraftVariantGame();
        // The price question is for a purchase with at least one card. In a draft game, a card
        // state other than BuyCard means a card is being picked, not paid for, so the draft
        // question follows instead.
        if (!none && !(draft && m_CardState != ECardState::BuyCard)) {
            // A purchase says what it costs before it is paid.
            const std::size_t count = m_RequestedAgent.Get()->SelectedCardIDs.size();
            GenericPopupInfo info;
            info.YesButtonCallback = [this] { ConfirmSelection(); };
            // The text is already translated and has its numbers filled in, so the popup must not
            // treat it as a localization key.
            info.MessageIsText = true;
            const std::string text = Orvo::Format(HudGame::Localized(count == 1 ? "GameMessage/ResearchConfirmPriceOne"
                                                                                : "GameMessage/ResearchConfirmPrice"),
                                                  count, FinalCost());
            QV_GenericPopup::ShowOptionnal(EGenericPopupPreset::YesNo, "", text, info);
            return;
        }
        ask(none ? "GameMessage/ResearchConfirm_Nocard" : "GameMessage/ResearchDraftConfirm");
        return;
    }
    if (phase == EPhase::PlayerSetup && !IsBeginnerCorporation() &&
        m_SelectCardsState != ESelectCardsState::OndrelCards) {
        // The wording depends on whether this game has an Ondrel phase.
        ask(game->GameInfo && game->GameInfo->UseOndrelPhase ? "GameMessage/CorporationOndrelConfirm"
                                                             : "GameMessage/CorporationConfirm");
        return;
    }
    ConfirmSelection();
}

void CardSelectionPage::ConfirmSelection()
{
    // The pending decision is answered once, whatever closes the page.
    if (m_Answered) return;
    // Set before the callback runs, because the callback may lead back here, for instance by
    // leaving the game.
    m_Answered = true;
    // Copied to a local because the callback may open the next choice and so replace the member
    // while it is still running.
    std::function<void()> callback = m_OnCardsSelectedConfirmed;
    // The answer goes to the agent that asked; once its game freed it, nobody is left to take it.
    if (callback && m_RequestedAgent.Get()) callback();
    UIManager* pages = UIManager::Instance();
    // The history is kept after the Ondrel choice and cleared after the others.
    if (pages && m_SelectCardsState != ESelectCardsState::OndrelCards) pages->ClearHistory();
    // The page may already have left the stack by now, so this is checked again.
    if (pages && pages->IsPageInStack(EPage::CardSelectionPage)) pages->Pop(EPage::CardSelectionPage, false);
}

// Returns to the earlier set-up choice without answering the current one: the callback is not
// called and m_Answered stays as it is. The picks are stored on the agent, from where
// InitializePage restores them when the player comes back.
void CardSelectionPage::OnBackToSelectionSelected()
{
    // A confirmation this page asked for may still be on its way; leaving now would let it answer another choice.
    if (!m_RequestedAgent.Get() || GenericPopup::IsShowingOrWaiting()) return;
    UIManager* pages = UIManager::Instance();
    if (pages && pages->IsPageInStack(EPage::CardSelectionPage)) pages->Pop(EPage::CardSelectionPage, false);
    // Ondrel and project picks are kept in separate lists, matching the two that InitializePage
    // reads.
    if (m_SelectCardsState == ESelectCardsState::OndrelCards) {
        m_RequestedAgent.Get()->SelectedOndrelIds = m_RequestedAgent.Get()->SelectedCardIDs;
    } else {
        m_RequestedAgent.Get()->SelectedProjectIds = m_RequestedAgent.Get()->SelectedCardIDs;
    }
    HandlePlayerAsksState* asks = nullptr;
    // The first call tests whether there is a previous state to go to, the second fetches the
    // function again and runs it.
    if (HandlePlayerAsksState::TryGetPlayerAsksState(HudGame::Current(), asks) && asks && asks->OnGoToPreviousState())
        asks->OnGoToPreviousState()();
}

// The device's back action works only where the page shows its own Back button. It returns true
// even if nothing happened.
bool CardSelectionPage::OnBackButtonClick()
{
    if (BackToSelectionButton && BackToSelectionButton->GetGameObject()->GetActiveSelf()) OnBackToSelectionSelected();
    return true;
}

// Answers the open decision for the player when the game is left. The player's picks are kept and
// filled up from the offer in its order, then confirmed without a question. It does nothing once
// the decision is answered or the agent is gone.
void CardSelectionPage::CancelCardSelection()
{
    if (!m_RequestedAgent.Get() || m_Answered) return;
    // Bought cards are added only while the player can pay for them, so the answer is one the rules accept.
    const int money = m_PlayerBoardData ? m_PlayerBoardData->ResourceBank->MegaCredits()->Quantity() : 0;
    for (int id : m_AvailableCards) {
        if (static_cast<int>(m_RequestedAgent.Get()->SelectedCardIDs.size()) >= m_NumCardsToSelect) break;
        // Checks the price with one more card included: at 3 each and with 10 to spend, 3 cards
        // cost 9 and a fourth would make 12, so it stops there.
        if (m_SelectCardsState == ESelectCardsState::BuyCards && BaseCost() + m_CardPurchaseCost > money) break;
        const auto& selected = m_RequestedAgent.Get()->SelectedCardIDs;
        if (std::find(selected.begin(), selected.end(), id) == selected.end())
            m_RequestedAgent.Get()->AddSelectedCard(id);
    }
    // The picks made before leaving may already cost more than the player has. Then nothing is
    // bought at all.
    if (m_SelectCardsState == ESelectCardsState::BuyCards && FinalCost() > money) {
        m_RequestedAgent.Get()->SelectedCardIDs.clear();
        // The list was cleared directly, so the amount to spend is worked out again before the
        // answer goes out.
        OnSelectedCardsChanged();
    }
    ConfirmSelection();
}

// Replaces the offer and the selection with the tutorial's. As many cards may be selected as are
// offered, and the others are locked if some are preselected. The caller's selectedCards is empty
// afterwards.
void CardSelectionPage::ForceAvailableCards(const std::vector<int>& availableCards, std::vector<int>& selectedCards)
{
    if (!m_RequestedAgent.Get()) return;
    m_AvailableCards = availableCards;
    m_NumCardsToSelect = static_cast<int>(availableCards.size());
    m_RequestedAgent.Get()->SelectedCardIDs = selectedCards;
    m_DisableUnselectedCards = !selectedCards.empty();
    selectedCards.clear();
    // Comes last because it rebuilds the views from the values set above.
    ConfigureVisuals();
}

void CardSelectionPage::Unsubscribe()
{
    m_RequestedAgent.Unsubscribe();
    // The stored game may be gone by now, so its pointer is only compared with the current game
    // and used if they match. If they differ, the token is just forgotten.
    if (m_SubscribedGame && m_GameLeftToken && HudGame::Current() == m_SubscribedGame)
        m_SubscribedGame->OnBeforeGameLeft.Unsubscribe(m_GameLeftToken);
    // With both fields cleared, a second call has nothing left to remove.
    m_GameLeftToken = 0;
    m_SubscribedGame = nullptr;
}

// Takes the page out of use. The listeners go as well, so later changes to the agent or leaving
// the game no longer reach a page without cards.
void CardSelectionPage::ResetPage()
{
    ReleaseCards();
    Unsubscribe();
    ReleaseGrids();
    m_ResourceConversionUIController->Enable(false);
    BaseCardsPage::ResetPage();
}

}  // namespace UI

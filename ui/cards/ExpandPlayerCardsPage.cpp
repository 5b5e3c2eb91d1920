/*
 * Shows one or more cards big, one to a page, and lets the player read, select, buy or play the
 * card in view, depending on the state it is opened with. InitializePage copies the opening
 * parameters, builds a view per card and ends in HandleOnCardChange, which paging runs again. That
 * call sets m_CurrentCardID, from which the cost, the payment row, the use button and the
 * highlights are worked out. Selections live in the human agent and come back to the views through
 * its callback. ResetPage drops the listeners and views and hands back the HUD.
 */
#include "ui/cards/ExpandPlayerCardsPage.h"

#include <algorithm>

#include "actions/ActionCostEvaluator.h"
#include "actions/CardPlayerAction.h"
#include "actions/PlaceTilePlayerAction.h"
#include "actions/PlayerActionBank.h"
#include "app/AudioInterface.h"
#include "flow/GameFlow.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Tween.h"
#include "ui/common/PresenterBridge.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_HumanAgent.h"
#include "flow/QV_Player.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "ui/common/CardCostDecreaseController.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"
#include "ui/common/PageView.h"
#include "ui/common/PlayerTabsResourcePanels.h"
#include "ui/common/UIManager.h"
#include "ui/common/TutorialCardRules.h"
#include "ui/common/cardview/BigCardPreview.h"

namespace UI {

using Cards::ECardState;

// Creates the widgets once, hidden or empty where they depend on a card; InitializePage and
// ConfigureForCardInView fill and show them at each opening. The 1 by 1 grid puts a single card on
// each grid page, which lets the rest of the code use a page number as an index into m_CardViews.
ExpandPlayerCardsPage* ExpandPlayerCardsPage::Build(engine::Transform* parent)
{
    using namespace HudWidgets;
    auto* page = PageView::CreatePage<ExpandPlayerCardsPage>(parent, "ExpandPlayerCardsPage");
    page->PageEnumValue = EPage::ExpandPlayerCardsPage;
    // The window ends above the screen's foot, where the phase line stands while the page covers its place under
    // the top bar: the big card (to y 530), its page number, the payment row and then the buttons.
    constexpr float W = 1000.f, H = 650.f;
    engine::Image* black = PageView::Backdrop(page->GetTransform(), "CompendiumBackground");
    black->color = engine::Color::Black();
    page->m_CompendiumBackground = black->GetGameObject();
    page->m_CompendiumBackground->SetActive(false);
    page->BuildWindow("Window", W, H, 1, 1, true);
    engine::Transform* window = page->m_Window;
    // The five resources named here are the same five OnConfirmPressed reads back. A resource
    // added to one list but not the other could be offered and then left out of the payment, or
    // read without being offered.
    page->m_DecreaseCostController =
        CardCostDecreaseController::Build(window,
                                          {EResourceType::Steel, EResourceType::Titanium, EResourceType::Heat,
                                           EResourceType::Microbe, EResourceType::Floater},
                                          100.f, 552.f);
    page->m_DecreaseCostController->Enable(false);
    // This row spans x 24 to 424 while the use button starts at 370, so the two overlap. That
    // works because the selecting states, which show this row, and the playing states, which show
    // the button, have no state in common.
    page->SelectCardsComponent = Rect(window, "SelectCardsComponent", 24.f, H - 54.f, 400.f, 44.f)->GetGameObject();
    page->TxtCardsSelected = Label(page->SelectCardsComponent->GetTransform(), "CardsSelected", "", PageView::BodySize,
                                   0.f, 0.f, 190.f, 44.f);
    page->TxtCostTotal =
        Label(page->SelectCardsComponent->GetTransform(), "CostTotal", "", PageView::BodySize, 200.f, 0.f, 190.f, 44.f);
    page->UseButton = Button(window, "UseButton", "", W / 2.f - 130.f, H - 56.f, 260.f, 46.f, PageView::TitleSize);
    page->UseButton->OnClick().Subscribe([page] { page->OnConfirmPressed(); });
    // Starts at x 646, just right of the use button's end at 630, and is 330 wide, which leaves a
    // margin of 24 to the window's edge.
    page->UnplayableReason =
        Label(window, "UnplayableReason", "", PageView::BodySize, W / 2.f + 146.f, H - 56.f, W / 2.f - 170.f, 46.f);
    page->UnplayableReason->color = HudLook::Text();
    page->CloseButton = Button(window, "CloseButton", "\u2715", W - 52.f, 12.f, 36.f, 36.f, 18);
    page->CloseButton->OnClick().Subscribe([page] { page->OnCloseButtonClicked(); });
    // The grid page is read at the moment of the click, so the handler follows wherever the grid
    // stands then.
    page->m_PreviousPageButton->OnClick().Subscribe([page] { page->HandleOnCardChange(page->CurrentGridPage()); });
    page->m_NextPageButton->OnClick().Subscribe([page] { page->HandleOnCardChange(page->CurrentGridPage()); });
    return page;
}

// These four states show the use button, the payment row and the highlights, and hide the select
// buttons on the cards. A new state that plays a card must be added here, or it opens as a plain
// card view.
bool ExpandPlayerCardsPage::IsPlayingState() const
{
    return m_State == ECardState::PlayCard || m_State == ECardState::SelectAndPlayCardFromHandAction ||
           m_State == ECardState::PlayOndrelCard || m_State == ECardState::SelectAndPlayOndrelCardAction;
}

// Clears the previous opening first, then takes the parameters, so a page opened without usable
// parameters stays empty and keeps no old listeners or cards. The player, state, callback and
// agent must be set before ShowCards, which reads them all.
void ExpandPlayerCardsPage::InitializePage()
{
    BaseCardsPage::InitializePage();
    auto* parameters = dynamic_cast<PageParameters*>(Orvo::UIPageBase::Parameters());
    Unsubscribe();
    ReleaseCards();
    ReleaseGrids();
    if (!parameters || !parameters->CardParameters) return;
    const Cards::BaseCardPreview::Parameters& card = *parameters->CardParameters;
    m_Closing = false;
    // The closing animation shrinks the window to 0.85, and a close that was cut short could leave
    // it at that size.
    if (auto* window = m_Window) window->SetLocalScale({1.f, 1.f, 1.f});
    // Over a game the page takes the tray's hand, its buttons and its card actions button until it closes; a card
    // of the compendium (or with no game) shows on black and leaves the HUD as it is.
    UIManager* pages = UIManager::Instance();
    // A card counts as the compendium's by its own flag or because the compendium is on the page
    // stack, so a page opened over the compendium during a game also leaves the HUD alone.
    const bool fromCompendium = card.IsFromCompendium || (pages && pages->IsPageInStack(EPage::Compendium));
    m_ManagesHud = HudGame::Current() && !fromCompendium;
    m_CompendiumBackground->SetActive(!m_ManagesHud);
    if (m_ManagesHud) m_Hud.Take();
    // A replay starting under the page, or a move played on another device, closes it at once.
    auto closeAtOnce = [] {
        // The callback may come when the page is already gone from the stack, so it looks again
        // before it pops.
        if (UIManager* manager = UIManager::Instance(); manager && manager->IsPageInStack(EPage::ExpandPlayerCardsPage))
            manager->Pop(EPage::ExpandPlayerCardsPage);
    };
    m_Hud.CloseOnReplay(closeAtOnce, false);
    m_Hud.CloseOnOtherPlayerMove(closeAtOnce);
    m_CurrentCardID = card.CardID;
    if (m_ManagesHud) {
        CardPageHud::SetHologramBeamColorFromCard(m_CurrentCardID);
        CardPageHud::ShowHologramBeam(true);
    }
    m_PlayerId = card.PlayerID;
    m_State = card.InitialState;
    m_OnCardPlayed = card.OnCardPlayed;
    // The agent calls back when its selection changes, and that callback redraws the marks and
    // texts. This page does not redraw them itself after a click.
    m_HumanAgent.Reset(HudGame::HumanAgent(m_PlayerId), [this] { OnSelectedCardsChanged(); });
    if (QV_HumanAgent* agent = m_HumanAgent.Get()) m_NumCardsToSelect = agent->NumCardsToSelect;
    // Fallback for the selection limit: with a limit below 1 and four cards in the list, all four
    // may be chosen. Drafted cards do not count towards it, and a missing list counts as one card.
    const int listed = card.CardList ? static_cast<int>(card.CardList->size()) : 1;
    if (m_NumCardsToSelect < 1) m_NumCardsToSelect = listed;
    const bool playing = IsPlayingState();
    m_TitleText->SetText(HudGame::Localized(playing ? "Board/playCard" : "Board/card_details"));
    ShowCards();
    const bool selecting =
        m_State == ECardState::SelectCard || m_State == ECardState::OndrelCard || m_State == ECardState::BuyCard;
    SelectCardsComponent->SetActive(selecting);
    HudWidgets::SetActive(TxtCostTotal, m_State == ECardState::BuyCard);
    // The agent's callback reports changes, so the counts and marks for what is chosen already are
    // drawn once by hand here.
    if (selecting) OnSelectedCardsChanged();
    else if (IsBeginnerAtSetup()) ShowBeginnerCards();
    InitCardToShow(m_CurrentCardID);
    // Run by hand because no paging button was pressed; without it the first card would have no
    // cost, use button or highlights set up.
    HandleOnCardChange(CurrentGridPage());
}

// Builds the views in page order: drafted cards, then the listed ones, or the single card when
// both are empty. Drafted {7} with list {12, 15} gives pages 7, 12, 15. It uses the parameters
// unchecked, so InitializePage must have checked them first.
void ExpandPlayerCardsPage::ShowCards()
{
    auto* parameters = dynamic_cast<PageParameters*>(Orvo::UIPageBase::Parameters());
    const Cards::BaseCardPreview::Parameters& card = *parameters->CardParameters;
    m_CardIds.clear();
    if (card.DraftSelectedCardList) m_CardIds = *card.DraftSelectedCardList;
    if (card.CardList) m_CardIds.insert(m_CardIds.end(), card.CardList->begin(), card.CardList->end());
    if (m_CardIds.empty()) m_CardIds.push_back(card.CardID);
    QV_PlayerBoardData* board = m_PlayerId != -1 ? HudGame::Board(m_PlayerId) : nullptr;
    auto* bank = board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
    for (std::size_t i = 0; i < m_CardIds.size(); ++i) {
        const int id = m_CardIds[i];
        // Each view gets its own copy, so the id, callbacks and action set below do not change the
        // parameters the page was opened with.
        Cards::BaseCardPreview::Parameters* p = card.Copy();
        p->IsFromCompendium = false;
        p->CardID = id;
        p->OnCardSelected = [this](int selected) { OnSelectCard(selected); };
        p->OnCardPlayed = m_OnCardPlayed;
        p->PlayerAction = bank ? bank->GetCardPlayerAction(id) : nullptr;
        // Under a main action the cards take its child actions by position, replacing the ones
        // from the bank. The children must therefore stand in the order of m_CardIds; a card
        // beyond the last child, or a child of another type, gets no action.
        if (card.MainPlayerAction) {
            const auto& children = card.MainPlayerAction->ChildActions();
            p->PlayerAction = i < children.size() ? dynamic_cast<CardPlayerAction*>(children[i]) : nullptr;
        }
        Cards::BaseCardPreview* view = AddCardView(p);
        if (!view) continue;
        if (m_HumanAgent.Get() && (m_State == ECardState::SelectCard || m_State == ECardState::OndrelCard)) {
            const auto& selected = m_HumanAgent.Get()->SelectedCardIDs;
            view->ShowSelected(std::find(selected.begin(), selected.end(), id) != selected.end(), true);
        }
        if (card.DraftSelectedCardList) {
            const auto& drafted = *card.DraftSelectedCardList;
            if (std::find(drafted.begin(), drafted.end(), id) != drafted.end()) view->SetDraftCardSelected(true);
        }
        // The page's use button plays the card in view.
        if (IsPlayingState()) view->ShowSelectButton(false);
    }
}

// Marks exactly the views with this id and clears the others, then pages to the card. It changes
// the marks alone, not the agent's selection, so the next selection change draws over them. An id
// that is not shown clears all marks and leaves the page where it is.
void ExpandPlayerCardsPage::ForceSelection(int cardId)
{
    for (Cards::BaseCardPreview* view : m_CardViews) view->ShowSelected(view->CardId() == cardId, true);
    if (!FindCardView(cardId)) return;
    InitCardToShow(cardId);
    HandleOnCardChange(CurrentGridPage());
}

void ExpandPlayerCardsPage::UpdateBasedOnTutorialSelectableCards()
{
    for (Cards::BaseCardPreview* view : m_CardViews) view->UpdateTutorialSelectableState();
}

Cards::BaseCardPreview* ExpandPlayerCardsPage::CardInView() const { return FindCardView(m_CurrentCardID); }

// The single path for a change of card, used by the opening, the paging buttons and
// ForceSelection. An index outside the views, as with an empty page, is ignored.
void ExpandPlayerCardsPage::HandleOnCardChange(int pageIndex)
{
    if (pageIndex < 0 || pageIndex >= static_cast<int>(m_CardViews.size())) return;
    // Must come first: CardInView looks the view up by this id, and the steps below all work on
    // that view.
    m_CurrentCardID = m_CardViews[static_cast<std::size_t>(pageIndex)]->CardId();
    if (m_ManagesHud) CardPageHud::SetHologramBeamColorFromCard(m_CurrentCardID);
    ConfigureForCardInView();
    // Among the playing states, PlayCard alone shows what the card takes from the other seats.
    if (m_State == ECardState::PlayCard) HandleResourcePanel();
    OnCardChanged.Raise(m_CurrentCardID);
}

bool ExpandPlayerCardsPage::IsBeginnerAtSetup() const
{
    const QV_HumanAgent* agent = m_HumanAgent.Get();
    return agent && HudGame::Current() && HudGame::Phase() == EPhase::PlayerSetup &&
           agent->SelectedCorporationID == QV_CorporationDataSet::GetCardID(ECorporationType::Beginner);
}

void ExpandPlayerCardsPage::ShowBeginnerCards()
{
    // The beginner corporation keeps every card it is dealt: each is shown chosen, with nothing to press.
    SelectCardsComponent->SetActive(true);
    HudWidgets::SetActive(TxtCostTotal, false);
    const int count = m_HumanAgent.Get() ? static_cast<int>(m_HumanAgent.Get()->SelectedCardIDs.size()) : 0;
    HudWidgets::SetText(TxtCardsSelected, Orvo::Format(HudGame::Localized("Board/cards_selected"), count));
    for (Cards::BaseCardPreview* view : m_CardViews) {
        view->ShowSelected(true, true);
        view->ShowSelectButton(false);
    }
}

// Lists the kinds of resource a card may take from a player, without amounts: the last field is 0
// in every entry. Two actions on the same resource give two entries.
std::vector<QV_StolenResourceStructure> ExpandPlayerCardsPage::StolenResourcesOf(const QV_CardData& card)
{
    std::vector<QV_StolenResourceStructure> stolen;
    const auto tryAdd = [&stolen](const QV_CardAction* action) {
        if (const auto* tile = dynamic_cast<const AddTileAction*>(action)) {
            // Flooding tiles are entered as a loss of MegaCredit, since the tile action itself
            // names no resource here.
            if (tile->TileType == EGridTileType::Flooding)
                stolen.emplace_back(EResourceType::MegaCredit, false, ETagType::None, 0);
        } else if (const auto* modify = dynamic_cast<const ModifyResourceQuantityAction*>(action)) {
            // Zero and negative changes count as a loss: a Heat change of -2 is listed, one of 3
            // is a gain and is left out.
            if (modify->Parameters.Value <= 0)
                stolen.emplace_back(modify->Parameters.ResourceType, modify->Parameters.IsProduction, ETagType::None,
                                    0);
        } else if (const auto* steal = dynamic_cast<const StealResourceAction*>(action)) {
            if (steal->Value <= 0)
                stolen.emplace_back(steal->ResourceType, steal->IsResourceProduction, ETagType::None, 0);
        }
    };
    for (const auto& action : card.Actions) {
        // Every option of a choice is listed, as the player has not chosen yet. This goes one
        // level deep; a choice nested inside an option matches none of the cases in tryAdd and
        // adds nothing.
        if (const auto* choice = dynamic_cast<const ActionChoiceAction*>(action.get())) {
            for (const auto& option : choice->ChoiceActions) tryAdd(option.get());
        } else {
            tryAdd(action.get());
        }
    }
    return stolen;
}

void ExpandPlayerCardsPage::HandleResourcePanel()
{
    // The player tabs show what the card in view would take from each seat.
    PlayerTabsResourcePanels::Hide();
    // The panels were hidden first, so paging from a card that takes something to one that does
    // not leaves none standing.
    Cards::BaseCardPreview* view = CardInView();
    if (!view || !view->CardData()) return;
    const std::vector<QV_StolenResourceStructure> stolen = StolenResourcesOf(*view->CardData());
    if (!stolen.empty()) PlayerTabsResourcePanels::Show(stolen);
}

// Lights the beam again when the page is switched off and on without a new opening, since
// OnDisable puts it out.
void ExpandPlayerCardsPage::OnEnable()
{
    BaseCardsPage::OnEnable();
    if (m_ManagesHud) CardPageHud::ShowHologramBeam(true);
}

// Highlights are built in the playing states alone, so they are dropped under the same condition.
// The page may be disabled without being reset, and the HUD would otherwise keep pointing at
// things for a hidden card.
void ExpandPlayerCardsPage::OnDisable()
{
    if (IsPlayingState())
        for (Cards::BaseCardPreview* view : m_CardViews)
            if (auto* big = dynamic_cast<Cards::BigCardPreview*>(view)) big->DropHighlights();
    if (m_ManagesHud) {
        CardPageHud::ShowHologramBeam(false);
        PlayerTabsResourcePanels::Hide();
    }
    BaseCardsPage::OnDisable();
}

// Returns everything tied to a card to its neutral state and then builds it up again if the page
// plays cards. The early return thus leaves a reading or selecting page with no button, reason or
// payment row.
void ExpandPlayerCardsPage::ConfigureForCardInView()
{
    const bool playing = IsPlayingState();
    HudWidgets::SetActive(UseButton, playing);
    HudWidgets::SetText(UnplayableReason, "");
    m_DecreaseCostController->Enable(false);
    HudWidgets::SetActive(m_DecreaseCostController, false);
    // The HUD points at what the card in view would change, or at what it lacks; the card left behind stops.
    for (Cards::BaseCardPreview* view : m_CardViews)
        if (auto* big = dynamic_cast<Cards::BigCardPreview*>(view)) big->DropHighlights();
    if (!playing) return;
    // The cost must be worked out before the button, whose price and playability come from
    // m_CardCost and the payment row's discount.
    ConfigureDecreaseCostPanel();
    UpdateUseButton();
    if (auto* big = dynamic_cast<Cards::BigCardPreview*>(CardInView()); big && m_PlayerId >= 1) {
        big->BuildHighlights(IsCardPlayable(), CanAffordCard());
        big->DispatchHighlights(true);
    }
}

// Works out the price of the card in view and which resources may pay part of it. Each early
// return leaves the payment row switched off, as the caller set it.
void ExpandPlayerCardsPage::ConfigureDecreaseCostPanel()
{
    QV_Game* game = HudGame::Current();
    QV_PlayerBoardData* board = HudGame::Board(m_PlayerId);
    Cards::BaseCardPreview* view = CardInView();
    // Zeroed first so that a return below cannot leave the previous card's price. A card for which
    // IsOndrelCard holds keeps this 0.
    m_CardCost = 0;
    if (!game || !board || !view || !view->CardData()) return;
    const QV_CardData& card = *view->CardData();
    if (card.IsOndrelCard()) return;
    int cost = ActionCostEvaluator::GetCardCost(game->ActionContext(), m_PlayerId, m_CurrentCardID);
    auto* bank = dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get());
    CardPlayerAction* play = bank ? bank->GetCardPlayerAction(m_CurrentCardID) : nullptr;
    // A card that also places tiles can cost more than its printed price. The extra is worked out
    // from the card's cost and the MegaCredit held, and becomes part of the price shown and
    // checked.
    if (play) cost += ComputeChildTileSlotCosts(*play, cost, board->ResourceBank->MegaCredits()->Quantity());
    m_CardCost = cost;
    if (cost == 0) return;
    std::map<EResourceType, int> convertible;
    // Only project cards are searched for tags. For another kind of card the tag rules below add
    // nothing, though heat and the action's extra resources may still apply.
    const auto* project = dynamic_cast<const QV_ProjectCardData*>(&card);
    auto hasTag = [project](ETagType tag) {
        return project && std::find(project->Tags.begin(), project->Tags.end(), tag) != project->Tags.end();
    };
    if (hasTag(ETagType::Space))
        CardCostDecreaseController::AddConvertibleResources(convertible, *board, EResourceType::Titanium);
    if (hasTag(ETagType::Building))
        CardCostDecreaseController::AddConvertibleResources(convertible, *board, EResourceType::Steel);
    if (hasTag(ETagType::Plant))
        CardCostDecreaseController::AddConvertibleResourcesFromCard(convertible, *board, EResourceType::Microbe, 1039);
    if (hasTag(ETagType::Drovia))
        CardCostDecreaseController::AddConvertibleResourcesFromCard(convertible, *board, EResourceType::Floater, 222);
    if (board->PassiveValues && board->PassiveValues->CanPayWithHeat)
        CardCostDecreaseController::AddConvertibleResources(convertible, *board, EResourceType::Heat);
    // Runs last so that it works on the map the tag and heat rules have filled.
    if (play && play->ExtraResourcesAllowedToSpend())
        CardCostDecreaseController::UpdateConvertibleResources(convertible, *play->ExtraResourcesAllowedToSpend());
    // With nothing to convert the row stays off, and ShownCost is then the full price.
    if (convertible.empty()) return;
    HudWidgets::SetActive(m_DecreaseCostController, true);
    m_DecreaseCostController->Enable(true);
    m_DecreaseCostController->Initialize(cost, EResourceType::MegaCredit, convertible, board, m_CurrentCardID,
                                         [this](int discount) { OnCostDecrease(discount); });
}

// What remains to be paid in MegaCredit. A price of 14 with a discount of 6 gives 8; a price of 3
// with a discount of 4 gives 0, since paying over yields no credit. A switched-off controller's
// discount is ignored, as it may belong to another card.
int ExpandPlayerCardsPage::ShownCost() const
{
    const int discount =
        m_DecreaseCostController->IsControllerEnabled() ? m_DecreaseCostController->CurrentDiscount() : 0;
    return std::max(0, m_CardCost - discount);
}

// The passed discount is not needed, because ShownCost reads the current one from the controller.
void ExpandPlayerCardsPage::OnCostDecrease(int) { UpdateUseButton(); }

// Run at each change of card and each change of payment, as converting more resources can make the
// card affordable and so change the label, face and reason together.
void ExpandPlayerCardsPage::UpdateUseButton()
{
    Cards::BaseCardPreview* view = CardInView();
    const bool ondrel = view && view->CardData() && view->CardData()->IsOndrelCard();
    HudWidgets::SetText(HudWidgets::ButtonLabel(UseButton),
                        ondrel ? HudGame::Localized("Board/card_use")
                               : HudGame::Localized("Board/card_use_for", std::to_string(ShownCost())));
    // The button stays pressable: a card that cannot be played says why, there and beside the button, whose face
    // is then the dark one of a control that does nothing yet.
    const bool playable = IsCardPlayable();
    if (auto* image = UseButton->GetGameObject()->GetComponent<engine::Image>())
        image->color = playable ? HudLook::AccentFace() : HudLook::Surface();
    std::string reason;
    QV_Game* game = HudGame::Current();
    // The first cause that applies is shown: no actions left, then requirements, then money, then
    // a general text. A card that is both too dear and pressed with no actions left therefore
    // names the actions. With no seat (id below 1) no reason is given.
    if (!playable && game && view && m_PlayerId >= 1) {
        const auto* project = dynamic_cast<const QV_ProjectCardData*>(view->CardData());
        if (game->ActionContext().GetCurrentPlayerActionsLeft() <= 0) reason = "Popup/NoMoreActions";
        else if (project && !project->ValidateAllRequirements(game->ActionContext(), m_PlayerId))
            reason = "Board/card_requirements_unmet";
        else if (!ondrel && !CanAffordCard()) reason = "Board/card_not_affordable";
        else reason = "Board/card_not_playable_now";
    }
    HudWidgets::SetText(UnplayableReason, reason.empty() ? "" : HudGame::Localized(reason));
}

// Compares with the price after conversion: 8 left to pay is affordable with 8 MegaCredit and not
// with 7. With no board the answer is false.
bool ExpandPlayerCardsPage::CanAffordCard() const
{
    QV_PlayerBoardData* board = HudGame::Board(m_PlayerId);
    if (!board) return false;
    return ShownCost() - board->ResourceBank->MegaCredits()->Quantity() <= 0;
}

// Joins the view's own judgement with the money check made here, since the view's answer is
// combined with a discount chosen on this page. Cards with IsOndrelCard skip the money check.
bool ExpandPlayerCardsPage::IsCardPlayable() const
{
    Cards::BaseCardPreview* view = CardInView();
    if (!view || m_PlayerId < 1) return false;
    const bool ondrel = view->CardData() && view->CardData()->IsOndrelCard();
    return view->IsCardPlayable() && (ondrel || CanAffordCard());
}

// Checks the card in view, gathers the payment and sends it one of two ways: to the opener's
// callback in the select-and-play states, or to the current player's seat as a PlayCard action.
// The page is not closed here.
void ExpandPlayerCardsPage::OnConfirmPressed()
{
    Cards::BaseCardPreview* view = CardInView();
    if (!view) return;
    // A tutorial step that restricts the cards plays none of the others.
    if (const std::optional<TutorialCardSelection> step = TutorialCardRules::Restricting();
        step && !step->SelectableCardIds.empty() &&
        std::find(step->SelectableCardIds.begin(), step->SelectableCardIds.end(), m_CurrentCardID) ==
            step->SelectableCardIds.end())
        return;
    if (!IsCardPlayable()) {
        QV_Game* game = HudGame::Current();
        const bool actionsLeft = game && game->ActionContext().GetCurrentPlayerActionsLeft() > 0;
        GenericPopup::Show(EGenericPopupPreset::YesOnly,
                           actionsLeft ? "Popup/RequirementsNotMet" : "Popup/NoMoreActions");
        return;
    }
    Cards::CardPlayedParameters played;
    played.CardId = m_CurrentCardID;
    if (m_DecreaseCostController->IsControllerEnabled()) {
        played.ResourcesToConvert = m_DecreaseCostController->GetResourceAmounts(
            {EResourceType::Steel, EResourceType::Titanium, EResourceType::Heat, EResourceType::Microbe,
             EResourceType::Floater});
        // Names and types are matched by position, so both arrays must keep the same order and
        // length as the loop's five.
        const char* names[] = {"steelCost: ", "titaniumCost: ", "heatCost: ", "microbeCost: ", "floaterCost: "};
        const EResourceType types[] = {EResourceType::Steel, EResourceType::Titanium, EResourceType::Heat,
                                       EResourceType::Microbe, EResourceType::Floater};
        for (int i = 0; i < 5; ++i)
            Orvo::Log::Info(names[i] + std::to_string(played.ResourcesToConvert[types[i]]), Orvo::GameLogTags::Cards);
    }
    if (QV_PlayerBoardData* board = HudGame::Board(m_PlayerId)) {
        // For a card on this list the SRR entry is the full count lying on the card, with no
        // choice by the player. The list is handed back with Release after the search, and must
        // not be read after that.
        if (Orvo::AList<int>* robots = board->SelfReplicatingRobotCards()) {
            if (std::find(robots->begin(), robots->end(), m_CurrentCardID) != robots->end())
                played.ResourcesToConvert[EResourceType::SRR] =
                    board->CountResourceOnCard(m_CurrentCardID, EResourceType::SRR);
            robots->Release();
        }
    }
    // Here the card is part of another action, so the opener receives the answer and no PlayCard
    // action is sent. The return also holds when there is no callback.
    if (m_State == ECardState::SelectAndPlayOndrelCardAction ||
        m_State == ECardState::SelectAndPlayCardFromHandAction) {
        if (m_OnCardPlayed) m_OnCardPlayed(played);
        return;
    }
    QV_Game* game = HudGame::Current();
    // The seat comes from the game's current local player, not from m_PlayerId, the player the
    // page was opened for.
    QV_Player* seat = game ? HudGame::Seat(game->GetCurrentPlayerLocalId()) : nullptr;
    if (!seat) return;
    ActionSelection selection;
    selection.CardId = played.CardId;
    selection.ResourcesToConvert = played.ResourcesToConvert;
    seat->HandleSelectActionSelection(EActionType::PlayCard, selection);
}

// Toggles a card in the agent's selection. With a limit of 2 and two cards chosen, a click on a
// third does nothing until one of the two is clicked off. The marks follow through the agent's
// callback.
void ExpandPlayerCardsPage::OnSelectCard(int cardId)
{
    if (!m_HumanAgent.Get()) return;
    const auto& selected = m_HumanAgent.Get()->SelectedCardIDs;
    if (std::find(selected.begin(), selected.end(), cardId) != selected.end())
        m_HumanAgent.Get()->RemoveSelectedCard(cardId);
    else if (static_cast<int>(selected.size()) < m_NumCardsToSelect) m_HumanAgent.Get()->AddSelectedCard(cardId);
}

// Redraws every mark from the agent's list, which is the one record of the selection, so changes
// made elsewhere show up too.
void ExpandPlayerCardsPage::OnSelectedCardsChanged()
{
    if (!m_HumanAgent.Get()) return;
    const auto& selected = m_HumanAgent.Get()->SelectedCardIDs;
    for (Cards::BaseCardPreview* view : m_CardViews)
        view->ShowSelected(std::find(selected.begin(), selected.end(), view->CardId()) != selected.end(), true);
    UpdateTextSelectionInfo();
}

// The total is the purchase price for this player times the number chosen: 4 cards at 3 each show
// 12. Without a game or data set the price counts as 0.
void ExpandPlayerCardsPage::UpdateTextSelectionInfo()
{
    const int count = m_HumanAgent.Get() ? static_cast<int>(m_HumanAgent.Get()->SelectedCardIDs.size()) : 0;
    QV_Game* game = HudGame::Current();
    const QV_GameDataSet* data = HudGame::DataSet();
    const int each = game && data ? data->GetCardPurchaseCostForPlayer(game->ActionContext(), m_PlayerId) : 0;
    HudWidgets::SetText(TxtCardsSelected, Orvo::Format(HudGame::Localized("Board/cards_selected"), count));
    HudWidgets::SetText(TxtCostTotal, Orvo::Format(HudGame::Localized("Board/card_total_cost"), each * count));
}

// Closes with a short shrink. m_Closing makes further presses during the animation do nothing, so
// the sound and the tween are not started twice.
void ExpandPlayerCardsPage::OnCloseButtonClicked()
{
    UIManager* pages = UIManager::Instance();
    if (m_Closing || !pages || !pages->IsPageInStack(EPage::ExpandPlayerCardsPage)) return;
    m_Closing = true;
    AudioInterface::PlaySound("SFX_INGAME_CARDCLOSE");
    const bool skip = PresenterBridge::SkipAnimationSetting && PresenterBridge::SkipAnimationSetting(false);
    if (skip || !m_Window) {
        OnCloseAnimationComplete();
        return;
    }
    // The page may be destroyed during the 0.15 seconds of the tween, so the callback holds a weak
    // reference and does nothing when the page is gone.
    engine::WeakRef<ExpandPlayerCardsPage> weak(this);
    engine::Tweens::Scale(m_Window, {0.85f, 0.85f, 1.f}, 0.15f).SetEase(engine::Ease::InQuad).OnComplete([weak] {
        if (ExpandPlayerCardsPage* live = weak.Get()) live->OnCloseAnimationComplete();
    });
}

// Puts the window back to full size for the next opening. The stack is checked again because a
// replay or another player's move may have closed the page while it was shrinking.
void ExpandPlayerCardsPage::OnCloseAnimationComplete()
{
    if (m_Window) m_Window->SetLocalScale({1.f, 1.f, 1.f});
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsPageInStack(EPage::ExpandPlayerCardsPage))
        pages->Pop(EPage::ExpandPlayerCardsPage);
    m_Closing = false;
}

bool ExpandPlayerCardsPage::OnBackButtonClick()
{
    OnCloseButtonClicked();
    return true;
}

// Called at both opening and reset, so a page opened twice in a row does not listen twice. Without
// an agent, the selection handlers return at once.
void ExpandPlayerCardsPage::Unsubscribe()
{
    m_HumanAgent.Reset();
    m_Hud.StopListening();
}

// Undoes an opening. Listeners go first so that none is called on half-released cards, and
// highlights are dropped while their views still exist.
void ExpandPlayerCardsPage::ResetPage()
{
    Unsubscribe();
    for (Cards::BaseCardPreview* view : m_CardViews)
        if (auto* big = dynamic_cast<Cards::BigCardPreview*>(view)) big->DropHighlights();
    ReleaseCards();
    ReleaseGrids();
    m_DecreaseCostController->Enable(false);
    if (m_ManagesHud) PlayerTabsResourcePanels::Hide();
    // The HUD comes back unless the player cards page under this one keeps it as it set it.
    UIManager* pages = UIManager::Instance();
    if (!(pages && pages->IsPageInStack(EPage::ViewPlayerCardsPage))) {
        m_Hud.GiveBack();
        if (m_ManagesHud) CardPageHud::ShowHologramBeam(false);
    }
    // Cleared after the HUD steps above, which still need to know whether this opening had taken
    // charge of it.
    m_ManagesHud = false;
    m_Closing = false;
    BaseCardsPage::ResetPage();
}

}  // namespace UI

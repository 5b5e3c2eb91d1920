/*
 * Lists a player's cards in sortable grids, either to look at or to choose one to play.
 * InitializePage reads one of three kinds of parameters, derives the card state from the mode,
 * creates the views and then sets up title, buttons and sorting. The order of m_CardViews is what
 * the grids and the full-size page follow. WaitsForACard decides whether the player may leave
 * without choosing. Closing runs through a short shrink animation and a pop, and ResetPage saves
 * the sorting, releases the views and tells the opener.
 */
#include "ui/cards/ViewPlayerCardsPage.h"

#include <algorithm>

#include "app/AudioInterface.h"
#include "actions/CardPlayerAction.h"
#include "actions/PlayerActionBank.h"
#include "flow/QV_AIAgent.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_HumanAgent.h"
#include "flow/QV_Player.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"
#include "model/QV_PlayerBoardData.h"
#include "ui/cards/ExpandPlayerCardsPage.h"
#include "ui/common/HudGame.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Tween.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/HestrelsHudViews.h"
#include "ui/common/cardview/CardPreview.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"
#include "ui/common/MultiTabPage.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"
#include "ui/common/kit/PlayerNames.h"

namespace UI {

using Cards::ECardState;

// Takes the object from the pool. TitleKey and OnClosed are not arguments, so an opener that wants
// them sets them on the result before pushing the page. The main action is a plain pointer and is
// not owned.
ViewPlayerCardsPage::InitParam* ViewPlayerCardsPage::InitParam::Create(
    int playerId, EViewCardsPageMode mode, std::vector<int> cards, ::PlayerAction* mainAction,
    std::function<void(const UI::Cards::CardPlayedParameters&)> onCardsPlayed)
{
    auto* p = Orvo::PoolManager::Acquire<InitParam>();
    p->PlayerID = playerId;
    p->Mode = mode;
    p->Cards = std::move(cards);
    p->MainPlayerAction = mainAction;
    p->OnCardsPlayed = std::move(onCardsPlayed);
    return p;
}

// Clears everything, since the object is used again from the pool. An old title key or callback
// would otherwise show up in the next opening, and the functions would keep their captures alive.
void ViewPlayerCardsPage::InitParam::Reset()
{
    PlayerID = 0;
    Mode = EViewCardsPageMode::ViewHandCards;
    Cards.clear();
    MainPlayerAction = nullptr;
    OnCardsPlayed = nullptr;
    TitleKey.clear();
    OnClosed = nullptr;
}

ViewPlayerCardsPage* ViewPlayerCardsPage::Build(engine::Transform* parent)
{
    using namespace HudWidgets;
    auto* page = PageView::CreatePage<ViewPlayerCardsPage>(parent, "ViewPlayerCardsPage");
    page->PageEnumValue = EPage::ViewPlayerCardsPage;
    constexpr float W = 1060.f, H = 640.f;
    page->BuildWindow("Window", W, H, 5, 2, false);
    engine::Transform* window = page->m_Window;
    engine::RectTransform* filters = Rect(window, "Filters", 24.f, H - 56.f, 760.f, 40.f);
    page->AddFootElement(filters);
    page->m_FilterContainer = filters->GetGameObject();
    const struct {
        const char* Name;
        const char* Key;
        ESortingMethod Method;
    } sorts[] = {{"SortByCost", "Board/sort_cost", ESortingMethod::Cost},
                 {"SortByPlayability", "Board/sort_playability", ESortingMethod::Playability},
                 {"SortByColor", "Board/sort_type", ESortingMethod::CardColor},
                 {"SortByTag", "Board/sort_tag", ESortingMethod::Tags},
                 {"SortByChronology", "Board/sort_order", ESortingMethod::Chronological}};
    Label(page->m_FilterContainer->GetTransform(), "SortLabel", HudGame::Localized("Board/sort_by"), PageView::BodySize,
          0.f, 0.f, 90.f, 40.f);
    // The five buttons start at 96, 228, 360, 492 and 624. The last ends at 624 + 124 = 748,
    // inside the 760 wide container, so a sixth needs more room.
    float x = 96.f;
    for (const auto& sort : sorts) {
        engine::Button* button = Button(page->m_FilterContainer->GetTransform(), sort.Name,
                                        HudGame::Localized(sort.Key), x, 2.f, 124.f, 36.f);
        // Copied so that the click handler does not hold a reference into the local table, which
        // is gone when Build returns.
        const ESortingMethod method = sort.Method;
        button->OnClick().Subscribe([page, method] { page->SortCards(method); });
        page->m_SortButtons.emplace_back(method, button);
        // These two are remembered by name because ShowModeElements shows or hides them by mode.
        if (method == ESortingMethod::Playability) page->m_BtnFilterPlayability = button;
        if (method == ESortingMethod::Chronological) page->FilterChronologicalButton = button;
        x += 132.f;
    }
    page->m_TxtNoPlayedCards =
        Label(window, "NoPlayedCards", HudGame::Localized("Board/no_played_cards"), PageView::TitleSize, 24.f, 280.f,
              W - 48.f, 40.f, engine::TextAnchor::MiddleCenter);
    page->m_CloseButton = Button(window, "CloseButton", "\u2715", W - 52.f, 12.f, 36.f, 36.f, 18);
    page->m_CloseButton->OnClick().Subscribe([page] { page->OnCloseButtonClick(); });
    // While an Ondrel card is to be chosen the page cannot close, but the board can be looked at meanwhile.
    page->m_CheckGameStateToggleContainer =
        Rect(window, "CheckGameState", W - 292.f, 12.f, 232.f, 36.f)->GetGameObject();
    engine::Button* inspect = Button(page->m_CheckGameStateToggleContainer->GetTransform(), "CheckGameStateButton",
                                     HudGame::Localized("Menus/CheckGameState_Title"), 0.f, 0.f, 232.f, 36.f, 14);
    inspect->OnClick().Subscribe([page] { page->OnForceClickOnCheckGameStateToggle(); });
    page->m_CheckGameStateToggleContainer->SetActive(false);
    return page;
}

// The one test for whether the page insists on a choice. It governs the close button, the back
// key, the automatic closing on replays and other players' moves, and whether OnCardsPlayed is
// kept. A new mode that waits for a card must be added here.
bool ViewPlayerCardsPage::WaitsForACard() const
{
    return m_Mode == EViewCardsPageMode::ViewHandCardsDuringAction || m_Mode == EViewCardsPageMode::ViewOndrelCards ||
           m_Mode == EViewCardsPageMode::ViewOndrelCardsDuringAction;
}

ECardState ViewPlayerCardsPage::StateOfMode() const
{
    switch (m_Mode) {
    case EViewCardsPageMode::ViewHandCards:
    case EViewCardsPageMode::ViewCardForReplicating: {
        QV_Game* game = HudGame::Current();
        // Minus one stands for no running game.
        const int current = game ? game->GetCurrentPlayerLocalId() : -1;
        QV_Player* seat = HudGame::Seat(current);
        // A seat without an AI agent counts as human.
        const bool human = seat && !dynamic_cast<QV_AIAgent*>(seat->PlayingAgent);
        // While the board is inspected the hand is only looked at.
        const IHudTrayControls* hud = PresenterBridge::View<IHudTrayControls>();
        const bool inspecting = hud && hud->HasHud() && hud->IsInspectingBoard();
        // Cards are playable only from the current human player's own hand in the action phase. If
        // player 1 is to move and player 2's hand is opened, the cards are view only.
        return human && current == m_PlayerId && HudGame::Phase() == EPhase::Action && !inspecting
                   ? ECardState::PlayCard
                   : ECardState::ViewOnly;
    }
    case EViewCardsPageMode::ViewPlayerUsedCards: return ECardState::ViewOnly;
    case EViewCardsPageMode::ViewOpponentUsedCards: return ECardState::ViewOpponent;
    case EViewCardsPageMode::ViewHandCardsDuringAction: return ECardState::SelectAndPlayCardFromHandAction;
    case EViewCardsPageMode::ViewOndrelCards: return ECardState::PlayOndrelCard;
    case EViewCardsPageMode::ViewOndrelCardsDuringAction: return ECardState::SelectAndPlayOndrelCardAction;
    case EViewCardsPageMode::ViewDiscardedCard: return ECardState::ViewDiscardedCard;
    case EViewCardsPageMode::ViewCardForAddResourceReplicating: return ECardState::ViewOnly;
    }
    return ECardState::ViewOnly;
}

void ViewPlayerCardsPage::InitializePage()
{
    BaseCardsPage::InitializePage();
    // The page object is reused, so the views and grids of the last opening go before new ones are
    // made.
    ReleaseCards();
    ReleaseGrids();
    m_MainPlayerAction = nullptr;
    m_OnCardsPlayed = nullptr;
    m_TitleKey.clear();
    m_OnClosed = nullptr;
    m_Closing = false;
    // A close animation that was cut short can leave the window shrunk.
    if (m_Window) m_Window->SetLocalScale({1.f, 1.f, 1.f});
    if (auto* parameters = dynamic_cast<InitParam*>(Orvo::UIPageBase::Parameters())) {
        m_PlayerId = parameters->PlayerID;
        m_Mode = parameters->Mode;
        m_Cards = parameters->Cards;
        m_MainPlayerAction = parameters->MainPlayerAction;
        // Kept only when the page waits for a card. In a viewing mode a callback passed by the
        // opener is dropped, so the card views never get it.
        if (WaitsForACard()) m_OnCardsPlayed = parameters->OnCardsPlayed;
        m_TitleKey = parameters->TitleKey;
        m_OnClosed = parameters->OnClosed;
    } else if (auto* request = dynamic_cast<PlayerCardsPageParameters*>(Orvo::UIPageBase::Parameters())) {
        // The tray's views; none of them waits for a card.
        m_PlayerId = request->PlayerID;
        // This kind of request carries no main action and no callbacks; those keep the empty
        // values set above.
        m_Mode = request->Mode;
        m_Cards = request->Cards;
        m_TitleKey = request->TitleKey;
    } else {
        // The tray's hand button: the hand and the Ondrel hand.
        auto* value = dynamic_cast<IntValuePageParameters*>(Orvo::UIPageBase::Parameters());
        // Without a value the current player's hand is shown. If that player has no board the list
        // stays empty.
        m_PlayerId = value ? value->Value : HudGame::CurrentPlayerLocalId();
        m_Mode = EViewCardsPageMode::ViewHandCards;
        m_Cards.clear();
        if (QV_PlayerBoardData* board = HudGame::Board(m_PlayerId)) {
            m_Cards = board->HandCards;
            m_Cards.insert(m_Cards.end(), board->HandOndrelCards.begin(), board->HandOndrelCards.end());
        }
    }
    Orvo::Log::Debug(Orvo::Format("Initialized ViewPlayerCardPage as {0}", static_cast<int>(m_Mode)));
    // The tray's hand, buttons and card actions button go while the page shows; a replay closes a page that waits
    // for no card.
    m_Hud.Take();
    CardPageHud::ShowHologramBeam(true);
    // Tests the mode when the event arrives, not when it is registered, and checks the stack
    // because the page may already be gone.
    auto closeAtOnce = [this] {
        if (WaitsForACard()) return;
        if (UIManager* pages = UIManager::Instance(); pages && pages->IsPageInStack(EPage::ViewPlayerCardsPage))
            pages->Pop(EPage::ViewPlayerCardsPage);
    };
    m_Hud.CloseOnReplay(closeAtOnce, true);
    // Another device's move may have changed what the page shows; a page waiting for a card stays.
    m_Hud.CloseOnOtherPlayerMove(closeAtOnce);
    // A click on the overlay beside the page closes it, not one meant for a page opened over it.
    m_Hud.CloseOnOverlayClick([this] {
        if (UIManager* pages = UIManager::Instance();
            pages && pages->GetLastPageInStack() == EPage::ViewPlayerCardsPage)
            OnCloseButtonClick();
    });
    // Needs the player and mode read above, and must come before the views, which take it as their
    // initial state.
    m_CardState = StateOfMode();
    QV_PlayerBoardData* board = HudGame::Board(m_PlayerId);
    auto* bank = board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
    // The index matters as well as the id: with a main action, card i belongs to child action i,
    // so the opener must give the cards in the order of the children.
    for (std::size_t i = 0; i < m_Cards.size(); ++i) {
        auto* p = Cards::BaseCardPreview::Parameters::Create();
        p->PlayerID = m_PlayerId;
        p->CardID = m_Cards[i];
        // A separate copy for each view, as each parameter object owns its list.
        p->CardList = std::make_unique<std::vector<int>>(m_Cards);
        p->InitialState = m_CardState;
        p->MainPlayerAction = m_MainPlayerAction;
        if (m_MainPlayerAction) {
            const auto& children = m_MainPlayerAction->ChildActions();
            // The third card takes children[2]. A card beyond the last child, or a child that is
            // not a card action, gets no action.
            p->PlayerAction = i < children.size() ? dynamic_cast<CardPlayerAction*>(children[i]) : nullptr;
        } else {
            // Without a main action the player's own bank is asked by card id, so here the order
            // of the list does not matter.
            p->PlayerAction = bank ? bank->GetCardPlayerAction(m_Cards[i]) : nullptr;
        }
        if (m_OnCardsPlayed) p->OnCardPlayed = m_OnCardsPlayed;
        p->OnCardSelected = [this](int id) { OpenCard(id); };
        if (Cards::BaseCardPreview* view = AddCardView(p)) {
            if (auto* small = dynamic_cast<Cards::CardPreview*>(view))
                small->ShowSRRResources(m_Mode == EViewCardsPageMode::ViewCardForReplicating);
            // The small card's button opens it in full (and there, plays it).
            view->ShowSelectButton(true);
            view->SetInteractable(true);
            // The three viewing states offer to open the card; the other states offer to play it.
            view->SetSelectButtonText(HudGame::Localized(m_CardState == ECardState::ViewOnly ||
                                                                 m_CardState == ECardState::ViewOpponent ||
                                                                 m_CardState == ECardState::ViewDiscardedCard
                                                             ? "Board/card_open"
                                                             : "Board/card_play"));
        }
    }
    FitWindowToCards(static_cast<int>(m_Cards.size()));
    ShowModeElements();
    // Runs after the views and grids exist, because sorting rearranges the views and puts them
    // back into the grids.
    InitializeCardSorter();
    ShowGridPage(0);
}

void ViewPlayerCardsPage::ShowModeElements()
{
    using HudWidgets::SetActive;
    std::string title;
    bool filters = true, playability = true, noCards = false;
    switch (m_Mode) {
    case EViewCardsPageMode::ViewHandCards: title = HudGame::Localized("Board/hand_cards"); break;
    case EViewCardsPageMode::ViewPlayerUsedCards:
    case EViewCardsPageMode::ViewOpponentUsedCards:
        title = Orvo::Format(HudGame::Localized("Board/played_cards"), PlayerNames::SeatName(m_PlayerId));
        playability = false;
        // The empty notice is only for played cards; an empty hand shows just the empty window.
        noCards = m_Cards.empty();
        // Shown explicitly, because a discard view earlier on the same page object hides it.
        SetActive(FilterChronologicalButton, true);
        break;
    case EViewCardsPageMode::ViewHandCardsDuringAction: title = HudGame::Localized("Board/playCard"); break;
    case EViewCardsPageMode::ViewOndrelCards:
    case EViewCardsPageMode::ViewOndrelCardsDuringAction:
        title = HudGame::Localized("Board/playOndrelCard");
        // Hides the whole row, sort label and buttons included, so the playability flag makes no
        // difference here.
        filters = false;
        break;
    case EViewCardsPageMode::ViewDiscardedCard:
        title = HudGame::Localized("Board/DiscardedCards");
        playability = false;
        SetActive(FilterChronologicalButton, false);
        break;
    default: title = HudGame::Localized("Board/hand_cards"); break;
    }
    // A title given by the opener wins over the one that belongs to the mode.
    m_TitleText->SetText(m_TitleKey.empty() ? title : HudGame::Localized(m_TitleKey));
    m_FilterContainer->SetActive(filters);
    SetActive(m_BtnFilterPlayability, playability);
    SetActive(m_TxtNoPlayedCards, noCards);
    // A page that waits for a card cannot be closed.
    SetActive(m_CloseButton, !WaitsForACard());
    m_CheckGameStateToggleContainer->SetActive(m_Mode == EViewCardsPageMode::ViewOndrelCards ||
                                               m_Mode == EViewCardsPageMode::ViewOndrelCardsDuringAction);
}

void ViewPlayerCardsPage::InitializeCardSorter()
{
    // A new sorter, so that the method of the previous opening does not carry over.
    m_CardSorter = CardSorter();
    QV_Game* game = HudGame::Current();
    QV_Player* seat = game ? HudGame::Seat(game->GetCurrentPlayerLocalId()) : nullptr;
    const bool handMode =
        m_Mode == EViewCardsPageMode::ViewHandCards || m_Mode == EViewCardsPageMode::ViewHandCardsDuringAction ||
        m_Mode == EViewCardsPageMode::ViewOndrelCards || m_Mode == EViewCardsPageMode::ViewOndrelCardsDuringAction;
    // The preferences come from the current player's seat, not from the player whose cards are
    // shown. A hand view takes the hand sorting when one is set; otherwise the sorting for played
    // cards is tried.
    if (seat && handMode && seat->CardSortingMethod != ESortingMethod::None) {
        m_CardSorter.InitializeSort(m_CardViews, seat->CardSortingMethod, seat->CardSortingModifier);
    } else if (seat && seat->PlayedCardSortingMethod != ESortingMethod::None &&
               seat->PlayedCardSortingMethod != ESortingMethod::Playability) {
        m_CardSorter.InitializeSort(m_CardViews, seat->PlayedCardSortingMethod, seat->PlayedCardSortingModifier);
    }
    // Still None means that no stored preference was applied. SortCards does the reordering,
    // button colours and saving itself, hence the return.
    if (m_CardSorter.GetCurrentSortingMethod() == ESortingMethod::None) {
        SortCards(ESortingMethod::Chronological);
        return;
    }
    ReorderCardsObjects();
    UpdateSortImages();
}

void ViewPlayerCardsPage::SortCards(ESortingMethod method)
{
    // Sorts m_CardViews itself; the steps below only bring the scene and the buttons in line with
    // that order.
    m_CardSorter.SortCards(m_CardViews, method, true);
    std::string order = "SORT:\n";
    for (const Cards::BaseCardPreview* view : m_CardViews) order += Orvo::Format("\t{0}\n", view->CardId());
    Orvo::Log::Debug(order);
    ReorderCardsObjects();
    UpdateSortImages();
    // Saved at once, so the choice holds for the next opening however this one ends.
    m_CardSorter.SaveSortConfiguration(m_Mode, m_PlayerId);
}

void ViewPlayerCardsPage::ReorderCardsObjects()
{
    const std::vector<int> order = ShownOrder();
    for (std::size_t i = 0; i < m_CardViews.size(); ++i) {
        // With 10 cards per page, the view at index 12 goes to grid 1. The lower bound of 1 avoids
        // a division by zero.
        const std::size_t grid = i / static_cast<std::size_t>(std::max(1, NumCardsPerPage));
        if (grid >= gridObject.size()) break;
        Cards::BaseCardPreview* view = m_CardViews[i];
        // Detached first, so that attaching it again makes it the last child. A view already in
        // the right grid would otherwise keep its old place and the grid would not show the new
        // order.
        view->GetTransform()->SetParent(nullptr, false);
        view->GetTransform()->SetParent(gridObject[grid], false);
        view->GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
        // Each view gets the new order too, replacing the unsorted list it was created with.
        view->SetCardList(order);
    }
    // Stays on the grid the player was looking at, whose cards may now be others.
    ShowGridPage(m_CurrentGrid);
}

void ViewPlayerCardsPage::UpdateSortImages()
{
    const ESortingMethod current = m_CardSorter.GetCurrentSortingMethod();
    // Runs over all sort buttons, so the one chosen before loses its accent in the same pass.
    for (const auto& [method, button] : m_SortButtons)
        if (auto* image = button->GetGameObject()->GetComponent<engine::Image>())
            image->color = method == current ? HudLook::AccentFace() : HudLook::SurfaceLight();
}

std::vector<int> ViewPlayerCardsPage::ShownOrder() const
{
    std::vector<int> order;
    for (const Cards::BaseCardPreview* view : m_CardViews) order.push_back(view->CardId());
    return order;
}

void ViewPlayerCardsPage::OpenCard(int cardId)
{
    UIManager* pages = UIManager::Instance();
    Cards::BaseCardPreview* view = FindCardView(cardId);
    // A card without a view on this page cannot be opened.
    if (!pages || !view) return;
    auto* p = Cards::BaseCardPreview::Parameters::Create();
    p->CardID = cardId;
    p->PlayerID = m_PlayerId;
    p->InitialState = m_CardState;
    // The order on screen, not m_Cards, so the full-size page receives the cards as the player
    // sees them sorted.
    p->CardList = std::make_unique<std::vector<int>>(ShownOrder());
    p->MainPlayerAction = m_MainPlayerAction;
    // Empty in the viewing modes, since InitializePage keeps the callback only for a page that
    // waits.
    p->OnCardPlayed = m_OnCardsPlayed;
    pages->Push(EPage::ExpandPlayerCardsPage, true, ExpandPlayerCardsPage::PageParameters::Create(p));
}

void ViewPlayerCardsPage::EnableInputs(bool enable, engine::Object* owner)
{
    BaseCardsPage::EnableInputs(enable, owner);
    // The page arrows are switched along with the other inputs, so the grid cannot be turned while
    // input is locked.
    SetPageArrowsAllowed(enable);
}

void ViewPlayerCardsPage::OnUseCard(int cardId)
{
    QV_Game* game = HudGame::Current();
    // The choice goes to the seat of the current player, not to m_PlayerId. Without a game or seat
    // nothing is played, but the page still closes.
    if (QV_Player* seat = game ? HudGame::Seat(game->GetCurrentPlayerLocalId()) : nullptr) {
        ActionSelection selection;
        selection.CardId = cardId;
        seat->HandleSelectActionSelection(EActionType::PlayCard, selection);
    }
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsPageInStack(EPage::ViewPlayerCardsPage))
        pages->Pop(EPage::ViewPlayerCardsPage);
}

void ViewPlayerCardsPage::OnCloseButtonClick()
{
    // A page that waits for a card stays until a card is chosen.
    if (WaitsForACard() || m_Closing) return;
    UIManager* pages = UIManager::Instance();
    if (!pages || !pages->IsPageInStack(EPage::ViewPlayerCardsPage)) return;
    AudioInterface::PlaySound("SFX_INGAME_CARDCLOSE");
    m_Closing = true;
    // False asks for the setting that applies to the player's own animations, not to those of
    // opponents.
    const bool skip = PresenterBridge::SkipAnimationSetting && PresenterBridge::SkipAnimationSetting(false);
    if (skip || !m_Window) {
        OnCloseAnimationComplete();
        return;
    }
    // The page may be destroyed before the 0.15 seconds are over. The weak reference then gives
    // null and the callback does nothing.
    engine::WeakRef<ViewPlayerCardsPage> weak(this);
    engine::Tweens::Scale(m_Window, {0.85f, 0.85f, 1.f}, 0.15f).SetEase(engine::Ease::InQuad).OnComplete([weak] {
        if (ViewPlayerCardsPage* live = weak.Get()) live->OnCloseAnimationComplete();
    });
}

void ViewPlayerCardsPage::OnCloseAnimationComplete()
{
    // Back to full size, as the same window is shown at the next opening.
    if (m_Window) m_Window->SetLocalScale({1.f, 1.f, 1.f});
    m_Closing = false;
    // Something else may have removed the page while it was shrinking.
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsPageInStack(EPage::ViewPlayerCardsPage))
        pages->Pop(EPage::ViewPlayerCardsPage);
}

void ViewPlayerCardsPage::OnForceClickOnCheckGameStateToggle()
{
    // Without a running game the view is not even looked up, and a view without a HUD is ignored.
    if (IHudTrayControls* hud = HudGame::Current() ? PresenterBridge::View<IHudTrayControls>() : nullptr;
        hud && hud->HasHud())
        hud->ForceInspectionFromPage(EPage::ViewPlayerCardsPage);
}

bool ViewPlayerCardsPage::OnBackButtonClick()
{
    // Reported as handled though nothing happens, so the key does not get past a page that needs a
    // choice.
    if (WaitsForACard()) return true;
    OnCloseButtonClick();
    return true;
}

void ViewPlayerCardsPage::ResetPage()
{
    // Done before the views are released and only for a real seat, whose ids start at 1 here.
    if (HudGame::Current() && m_PlayerId >= 1) m_CardSorter.SaveSortConfiguration(m_Mode, m_PlayerId);
    ReleaseCards();
    ReleaseGrids();
    m_Hud.StopListening();
    m_Hud.GiveBack();
    CardPageHud::ShowHologramBeam(false);
    BaseCardsPage::ResetPage();
    // Called last, when views, HUD and base page are already reset. The opener may show this page
    // again from the callback, and nothing that follows can then undo the new state.
    std::function<void()> closed = std::move(m_OnClosed);
    m_OnClosed = nullptr;
    if (closed) closed();
}

}  // namespace UI

/*
 * Implements the conditions a tutorial step waits for, together with a few stage-setting acts that
 * a step performs as if they were conditions. Initialize looks up the running game, its board or
 * the open pages and usually subscribes a handler, which sets IsSatisfied once a matching event
 * arrives. Dependencies that merely change the screen satisfy themselves at once, and some answer
 * through Verify by reading the current state. Cease undoes what Initialize set up, so the two
 * belong together as a pair. CreateDependency at the end maps a kind name to a new object of the
 * matching class.
 */
#include "extras/tutorial/TutorialDependencies.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>

#include "actions/AwardPlayerAction.h"
#include "actions/BlueCardPlayerAction.h"
#include "actions/CardPlayerAction.h"
#include "actions/MilestonePlayerAction.h"
#include "actions/PlaceTilePlayerAction.h"
#include "actions/PlayerActionBank.h"
#include "actions/SpendConvertedResourcesPlayerAction.h"
#include "actions/StandardProjectPlayerAction.h"
#include "engine/core/YieldInstruction.h"
#include "engine/ui/Selectable.h"
#include "extras/tutorial/TutorialPages.h"
#include "flow/GameFlow.h"
#include "flow/GameManager.h"
#include "flow/HandleEventStates.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_HumanAgent.h"
#include "flow/QV_Player.h"
#include "flow/RequestInputState.h"
#include "foundation/EnumInfo.h"
#include "model/GameActionEvent.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "ui/cards/CardSelectionPage.h"
#include "ui/cards/CorporationSelectionPopup.h"
#include "ui/cards/ExpandPlayerCardsPage.h"
#include "ui/common/UIManager.h"
#include "ui/board/results/HorseRace.h"
#include "ui/board/results/ResultPage.h"
#include "ui/cards/DecisionPages.h"
#include "ui/hud/ActionPopupPage.h"
#include "ui/hud/HUDPage.h"
#include "ui/hud/HUD_PlayerTray.h"

namespace Fennick::TutorialModule {

namespace {

// Looked up afresh at every call, so callers get the game of the moment. The result is null before
// a GameManager exists, hence the check at each use.
QV_Game* RunningGame()
{
    GameManager* games = GameManager::Instance();
    return games ? games->Game() : nullptr;
}

UI::UIManager* Pages() { return UI::UIManager::Instance(); }

// Falls back to seat 1 when no tutorial is current.
int HumanPlayerId()
{
    QV_TutorialManager* manager = QV_TutorialManager::Instance();
    QV_Tutorial* tutorial = manager ? manager->CurrentQVTutorial() : nullptr;
    return tutorial ? tutorial->HumanPlayerId : 1;
}

// Null without a running game or before that game has its data, so callers test the result before
// they touch the board.
QV_PlayerBoardData* Board(int playerLocalId)
{
    QV_Game* game = RunningGame();
    return game && game->GetGameData() ? game->GetGameData()->GetPlayerBoardData(playerLocalId) : nullptr;
}

std::string Lower(std::string text)
{
    // The step through unsigned char matters: std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Page pushes and pops, unsubscribed on the same page manager.
template <typename HANDLER>
std::function<void()> ListenPages(bool pushes, HANDLER handler)
{
    // Without a page manager the returned function is empty. EventDependency::Cease tests for that
    // before it calls the function.
    UI::UIManager* pages = Pages();
    if (!pages) return nullptr;
    // The token is valid just for the event that issued it, so the same flag picks the event again
    // when unsubscribing.
    engine::Event<EPage>& event = pushes ? pages->OnPagePushed : pages->OnPagePoped;
    const engine::EventToken token = event.Subscribe(std::move(handler));
    // The returned function may run after the page manager is gone. The weak reference then gives
    // null and there is nothing left to unsubscribe from.
    engine::WeakRef<UI::UIManager> weak(pages);
    return [weak, pushes, token] {
        if (UI::UIManager* alive = weak.Get()) (pushes ? alive->OnPagePushed : alive->OnPagePoped).Unsubscribe(token);
    };
}

}  // namespace

// Returns shared ownership, so whoever keeps the handle keeps the event object alive even if the
// game lets go of it. Null when no game runs.
std::shared_ptr<ActionEvents> EventDependency::RunningGameEvents()
{
    QV_Game* game = RunningGame();
    return game ? game->ActionContext().EventsHandle() : nullptr;
}

std::shared_ptr<FlowEvents> EventDependency::RunningFlowEvents()
{
    QV_Game* game = RunningGame();
    return game ? game->FlowEventsHandle() : nullptr;
}

// The function is dropped after its one call, so a second Cease does nothing and the same token is
// not given back twice.
void EventDependency::Cease()
{
    if (m_Unsubscribe) m_Unsubscribe();
    m_Unsubscribe = nullptr;
}

// Buttons ------------------------------------------------------------------------------------------------------

void ButtonClickDependency::Initialize()
{
    // A token of 0 means no watch is active. The test prevents a second subscription when
    // Initialize runs again while the watch that Cease left in place is still pending.
    if (UI::UIManager* pages = Pages(); pages && m_PushToken == 0)
        m_PushToken = pages->OnPagePushed.Subscribe([this](EPage) { SetUp(); });
    // Tried at once as well, because the button may be on a page that is already open and no push
    // would announce it.
    SetUp();
}

// Rebuilds the hooks from the pages now on the stack. It runs from Initialize and again at each
// page push until at least one button has been hooked.
void ButtonClickDependency::SetUp()
{
    UI::UIManager* pages = Pages();
    if (!pages) return;
    QV_TutorialManager* manager = QV_TutorialManager::Instance();
    QV_TutorialStep* step = manager ? manager->CurrentQVStep() : nullptr;
    // Old hooks go first; otherwise a repeated run would subscribe twice to a button that is still
    // open.
    for (Hooked& hooked : buttonsListenedTo)
        if (engine::Button* button = hooked.Button.Get()) button->OnClick().Unsubscribe(hooked.Token);
    buttonsListenedTo.clear();
    bool found = false;
    for (EPage page : pages->GetStack()) {
        // Buttons on these two pages are never hooked, even if they carry a matching marker.
        if (page == EPage::DebugPage || page == EPage::TutorialPage) continue;
        Orvo::UIPageBase* instance = pages->GetPage(page);
        if (!instance || !instance->GetGameObject()) continue;
        std::vector<engine::Button*> buttons;
        instance->GetGameObject()->GetComponentsInChildren(buttons, true);
        for (engine::Button* button : buttons) {
            std::vector<TutorialButton*> markers;
            button->GetComponents(markers);
            if (markers.empty()) continue;
            // A button may carry several markers. Any one of them can allow it, by matching the
            // step's AllowedButton or by AlwaysKeep, but only the first marker's type is compared
            // with m_ButtonType below.
            const bool allowed = std::any_of(markers.begin(), markers.end(), [step](const TutorialButton* marker) {
                return (step && marker->ButtonType == step->AllowedButton) || marker->AlwaysKeep;
            });
            if (!allowed || markers.front()->ButtonType != m_ButtonType) continue;
            // Must come before Subscribe, or it would wipe out the handler added next. With the
            // button's other handlers gone, a click advances the tutorial without doing its usual
            // work.
            if (m_RemoveListeners) button->OnClick().Clear();
            const engine::EventToken token = button->OnClick().Subscribe([this] { IsSatisfied = true; });
            buttonsListenedTo.push_back({engine::WeakRef<engine::Button>(button), token});
            found = true;
        }
    }
    // Once a button is hooked, later pushes no longer rebuild the list. If none was found the
    // watch stays, and the next push searches again.
    if (found && m_PushToken) {
        pages->OnPagePushed.Unsubscribe(m_PushToken);
        m_PushToken = 0;
    }
}

// Buttons are held weakly because their page may have been destroyed in the meantime; such entries
// are skipped and simply dropped.
void ButtonClickDependency::Cease()
{
    for (Hooked& hooked : buttonsListenedTo)
        if (engine::Button* button = hooked.Button.Get()) button->OnClick().Unsubscribe(hooked.Token);
    buttonsListenedTo.clear();
    // A pending page-push watch is kept: a later push of the step's page hooks its button again.
}

// Purchases and plays ------------------------------------------------------------------------------------------

void BuyAchievementDependency::Initialize()
{
    // The category decides both which event is heard and which type field counts: m_AwardType
    // here, m_MilestoneType for every other category.
    if (m_Category == EAchievementCategory::Award) {
        ListenGame(&ActionEvents::OnAwardPurchased, [this](EAwardType type, int player) {
            if (type == m_AwardType && player == PlayerLocalID) IsSatisfied = true;
        });
    } else {
        ListenGame(&ActionEvents::OnMilestonePurchased, [this](EMilestoneType type, int player) {
            if (type == m_MilestoneType && player == PlayerLocalID) IsSatisfied = true;
        });
    }
}

void BuyCardDependency::Initialize()
{
    // The board is remembered so that Cease can tell whether the running game still has the same
    // one.
    m_BoardData = Board(HumanPlayerId());
    // Without a board nothing is subscribed, and Cease later finds a null pointer and skips the
    // unsubscribe.
    if (!m_BoardData) return;
    m_Token = m_BoardData->OnHandCardsAmountChanged.Subscribe([this](int player, int) {
        if (player == PlayerLocalID) IsSatisfied = true;
    });
}

void BuyCardDependency::Cease()
{
    // The board belongs to the running game; it is asked again so a finished game's board is never touched.
    if (m_BoardData && m_BoardData == Board(HumanPlayerId()))
        m_BoardData->OnHandCardsAmountChanged.Unsubscribe(m_Token);
    m_BoardData = nullptr;
    m_Token = 0;
}

void BuyStandardProjectDependency::Initialize()
{
    // Both the project and the buyer must match; the same purchase by another player is ignored.
    ListenGame(&ActionEvents::OnStandardProjectPurchased, [this](EStandardProject project, int player) {
        if (project == m_Type && player == PlayerLocalID) IsSatisfied = true;
    });
}

void PlaceTileDependency::Initialize()
{
    ListenGame(&ActionEvents::OnTilePlaced, [this](int player, EGridTileType type) {
        if (player == PlayerLocalID && type == m_Type) IsSatisfied = true;
    });
}

void UseActionDependency::Initialize()
{
    if (!IsBlueCardAction) return;
    // A card id of 0 accepts any card. With m_CardId 0 an action of card 37 satisfies the step;
    // with m_CardId 12 it does not.
    ListenGame(&ActionEvents::OnBlueCardActionPlayed, [this](int player, int card) {
        if (player == PlayerLocalID && (m_CardId == 0 || m_CardId == card)) IsSatisfied = true;
    });
}

void UseCardDependency::Initialize()
{
    ListenGame(&ActionEvents::OnCardPlayed, [this](const CardPlayedArgs& args, IServicePlayerAction*) {
        if (args.PlayerID != PlayerLocalID) return;
        // The wildcard 0 is tested first, so it accepts even a play that comes without card data.
        // A specific id needs the data to compare with, and a play without it does not count.
        if (m_CardId == 0 || (args.CardData && args.CardData->CardId == m_CardId)) IsSatisfied = true;
    });
}

void SelectCorporationDependency::Initialize()
{
    // Which corporation was chosen is not looked at; any choice by the expected player will do.
    ListenGame(&ActionEvents::OnCorporationSet, [this](int player, ECorporationType) {
        if (player == PlayerLocalID) IsSatisfied = true;
    });
}

// The popup's button and the blocker ----------------------------------------------------------------------------

void ClickTextPopupDependency::Initialize()
{
    // The authored setting is only read: every entry of the step accepts the blocker when it says so.
    const bool blocker = AllowClickingOnBlocker;
    // Cleared on each start so that Cease gives back a blocker token only if this run really took
    // one.
    BlockerHandlerInitialized = false;
    UI::UIManager* pages = Pages();
    auto* page = pages ? dynamic_cast<UI::TutorialPage*>(pages->GetPage(EPage::TutorialPage)) : nullptr;
    // The tutorial page has to exist by now: nothing here waits for it, and without it neither
    // handler is subscribed.
    if (!page) return;
    m_ButtonToken = page->OnButtonTriggered.Subscribe([this] { IsSatisfied = true; });
    if (blocker) {
        m_BlockerToken = page->OnBlockerTriggered.Subscribe([this] { IsSatisfied = true; });
        BlockerHandlerInitialized = true;
    }
}

// Asks for the page again instead of keeping a pointer from Initialize. If the page is gone, there
// is no event left to unsubscribe from and only the tokens are cleared.
void ClickTextPopupDependency::Cease()
{
    UI::UIManager* pages = Pages();
    auto* page = pages ? dynamic_cast<UI::TutorialPage*>(pages->GetPage(EPage::TutorialPage)) : nullptr;
    if (page) {
        page->OnButtonTriggered.Unsubscribe(m_ButtonToken);
        if (BlockerHandlerInitialized) page->OnBlockerTriggered.Unsubscribe(m_BlockerToken);
    }
    m_ButtonToken = m_BlockerToken = 0;
}

// Conversions --------------------------------------------------------------------------------------------------

void ConvertResourceActionDependency::Initialize()
{
    // Makes the conversion affordable first and then waits for it to be done. The listener is
    // added even if the game data needed for the top-up is not there.
    QV_Game* game = RunningGame();
    QV_PlayerBoardData* board = Board(HumanPlayerId());
    const QV_GameDataSet* dataSet = game ? game->DataSet() : nullptr;
    if (board && board->ResourceBank && dataSet) {
        // The stock is raised to the cost but never lowered. If the cost were 8, a player holding
        // 5 would be set to 8, while one holding 8 or 9 would keep that amount.
        const int cost = dataSet->ConversionDataSet.GetConversionQuantityByResourceType(Resource());
        if (QV_PlayerProductionResourceData* resource = board->ResourceBank->GetResourceByType(Resource());
            resource && resource->Quantity() < cost) {
            resource->SetQuantityValue(cost, true);
            // The conversion's playability was worked out before the top-up.
            if (auto* bank = dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()))
                bank->ResetAllActionCachedValues();
        }
    }
    ListenGame(Done(), [this](int player) {
        if (player == PlayerLocalID) IsSatisfied = true;
    });
}

// Forced offers ------------------------------------------------------------------------------------------------

void ForceCardAvailableDependency::Initialize()
{
    UI::UIManager* pages = Pages();
    // The page must already be on the stack. If it is not, the dependency stays unsatisfied and no
    // push is watched for.
    if (!pages || !pages->IsPageInStack(m_PageToUpdate)) return;
    IsSatisfied = true;
    // This page shows a single selection, so only the first id is passed on; the emptiness test is
    // what makes front() valid. The card selection page below receives both whole lists.
    if (m_PageToUpdate == EPage::ExpandPlayerCardsPage && !m_SelectedCardIds.empty()) {
        if (auto* page = dynamic_cast<UI::ExpandPlayerCardsPage*>(pages->GetPage(EPage::ExpandPlayerCardsPage)))
            page->ForceSelection(m_SelectedCardIds.front());
    }
    if (m_PageToUpdate == EPage::CardSelectionPage) {
        if (auto* page = dynamic_cast<UI::CardSelectionPage*>(pages->GetPage(EPage::CardSelectionPage))) {
            // Copies: the page consumes the selection it is given.
            std::vector<int> available = m_AvailableCardIds;
            std::vector<int> selected = m_SelectedCardIds;
            page->ForceAvailableCards(available, selected);
        }
    }
}

void ForceCorporationDependency::Initialize()
{
    UI::UIManager* pages = Pages();
    if (!pages) return;
    // A popup that is already open is adjusted right away, as no further push would announce it.
    if (pages->IsPageInStack(EPage::CorporationSelectionPopup)) {
        Configure();
        return;
    }
    // One watch is enough: a repeated Initialize while it is pending must not overwrite the token,
    // or the first subscription could no longer be removed.
    if (m_PushToken) return;
    m_PushToken = pages->OnPagePushed.Subscribe([this](EPage page) {
        if (page != EPage::CorporationSelectionPopup) return;
        Configure();
        // The watch ends after the first matching popup. The token is reset to 0 so that a later
        // Initialize can start a new one.
        if (UI::UIManager* alive = Pages()) alive->OnPagePushed.Unsubscribe(m_PushToken);
        m_PushToken = 0;
    });
}

void ForceCorporationDependency::Configure()
{
    UI::UIManager* pages = Pages();
    Orvo::UIPageBase* popup = pages ? pages->GetPage(EPage::CorporationSelectionPopup) : nullptr;
    if (!popup) return;
    // Each offered corporation is the card object "Card_<id>" (id: minus the type) with its "SelectButton".
    const std::string wanted = "Card_" + std::to_string(-static_cast<int>(m_CorporationType));
    std::vector<engine::Button*> buttons;
    popup->GetGameObject()->GetComponentsInChildren(buttons, true);
    for (engine::Button* button : buttons) {
        engine::GameObject* object = button->GetGameObject();
        if (object->GetName() != "SelectButton") continue;
        // Climbs from the button to its nearest ancestor whose name starts with "Card_"; rfind
        // with position 0 compares at the start only. It ends at null when no such ancestor
        // exists.
        engine::Transform* card = object->GetTransform()->GetParent();
        while (card && card->GetGameObject()->GetName().rfind("Card_", 0) != 0) card = card->GetParent();
        // The whole name is compared, so for a type of -3 the button under "Card_3" is shown and
        // those under "Card_4" or "Card_31" are hidden. Select buttons outside any card object
        // stay as they are.
        if (card) object->SetActive(card->GetGameObject()->GetName() == wanted);
    }
    IsSatisfied = true;
}

// Pages --------------------------------------------------------------------------------------------------------

void OpenCardPreviewDependency::Initialize()
{
    // Only a push that happens from now on counts. A preview that is already open does not satisfy
    // this, unlike PageShownDependency, which looks at the stack first.
    m_Unsubscribe = ListenPages(true, [this](EPage page) {
        if (page == EPage::ExpandPlayerCardsPage) IsSatisfied = true;
    });
}

void SelectActionsDependency::Initialize()
{
    m_Unsubscribe = ListenPages(true, [this](EPage page) {
        if (page == EPage::CardActionsPopup) IsSatisfied = true;
    });
}

void SelectHandDeckDependency::Initialize()
{
    m_Unsubscribe = ListenPages(true, [this](EPage page) {
        if (page == EPage::ViewPlayerCardsPage) IsSatisfied = true;
    });
}

void PageHiddenDependency::Initialize()
{
    UI::UIManager* pages = Pages();
    // A page that is not open counts as hidden at once; waiting for its pop could otherwise hold
    // up the step forever.
    if (!pages || !pages->IsPageInStack(m_PageType)) {
        IsSatisfied = true;
        return;
    }
    m_Unsubscribe = ListenPages(false, [this](EPage page) {
        if (page == m_PageType) IsSatisfied = true;
    });
}

void PageShownDependency::Initialize()
{
    UI::UIManager* pages = Pages();
    // The stack is checked before listening because a page that is already open may never be
    // pushed again.
    if (pages && pages->IsPageInStack(m_PageType)) {
        IsSatisfied = true;
        return;
    }
    m_Unsubscribe = ListenPages(true, [this](EPage page) {
        if (page == m_PageType) IsSatisfied = true;
    });
}

// An act rather than a condition: the page is pushed or popped and the step goes on without
// waiting for the player.
void ShowPageDependency::Initialize()
{
    if (UI::UIManager* pages = Pages()) {
        if (m_DoShow) {
            pages->Push(m_Page, false, nullptr);
        } else {
            pages->Pop(m_Page);
        }
    }
    IsSatisfied = true;
}

void SelectNextCardDependency::Initialize()
{
    // The event belongs to the class, not to one page object, so listening works even before the
    // page is opened.
    Listen(UI::ExpandPlayerCardsPage::OnCardChanged, [this](int card) {
        if (m_CardId == 0 || m_CardId == card) IsSatisfied = true;
    });
}

// The human agent's selection ----------------------------------------------------------------------------------

void SelectCardDependency::Initialize()
{
    QV_Game* game = RunningGame();
    QV_Player* seat = game && game->GameInfo ? game->GameInfo->GetPlayerWithLocalId(PlayerLocalID) : nullptr;
    // Lets go of an agent from an earlier start before the seat is checked, so no old watch
    // survives the early return below.
    m_HumanAgent.Reset();
    // A seat that no human plays never satisfies the dependency.
    QV_HumanAgent* agent = nullptr;
    if (!seat || !seat->TryGetAgentAsHuman(agent) || !agent) return;
    // With id 0 the first notification is enough. Otherwise the result is worked out anew each
    // time and can go back: for card 12, a selection of 5 and 12 gives true, and removing 12 gives
    // false.
    m_HumanAgent.Reset(agent, [this] {
        if (m_CardId == 0) {
            IsSatisfied = true;
            return;
        }
        const auto& selected = m_HumanAgent.Get()->SelectedCardIDs;
        IsSatisfied = std::find(selected.begin(), selected.end(), m_CardId) != selected.end();
    });
}

void SelectCardDependency::Cease() { m_HumanAgent.Reset(); }

// The HUD ------------------------------------------------------------------------------------------------------

void ShowHudElementDependency::Initialize()
{
    // Showing the element and the wait that follows are independent: the wait starts even if there
    // is no HUD page to change.
    UI::UIManager* pages = Pages();
    if (auto* hud = pages ? dynamic_cast<UI::HUDPage*>(pages->GetPage(EPage::HUDPage)) : nullptr)
        hud->ShowHudElement(m_HudElement, m_Show);
    QV_TutorialManager* manager = QV_TutorialManager::Instance();
    if (!manager) return;
    // The flag is shared with the coroutine, which holds its own reference and can therefore still
    // read it after this dependency has been destroyed.
    m_Alive = std::make_shared<bool>(true);
    std::shared_ptr<bool> alive = m_Alive;
    const float seconds = WaitTime;
    // The values are passed as parameters, not captured. Parameters are copied into the
    // coroutine's frame, while this temporary lambda and its captures would be gone before the
    // wait is over.
    m_Wait = manager->StartCoroutine(
        [](ShowHudElementDependency* self, std::shared_ptr<bool> alive, float seconds) -> engine::Task {
            co_await engine::WaitForSeconds(seconds);
            if (*alive) self->IsSatisfied = true;
        }(this, alive, seconds));
}

void ShowHudElementDependency::Cease()
{
    // Lowered before the stop, so a coroutine that still resumes sees false and leaves the
    // dependency alone, even when there is no manager to stop it.
    if (m_Alive) *m_Alive = false;
    if (QV_TutorialManager* manager = QV_TutorialManager::Instance()) manager->StopCoroutine(m_Wait);
    m_Alive.reset();
}

// Polled instead of event-driven. The path is built from the seat: for player 2 it is
// "PlayerTabs/Tab_Player_2/EndTurnButton". A missing HUD or button means not yet.
bool WaitForPlayerTabButtonDependency::Verify()
{
    UI::UIManager* pages = Pages();
    Orvo::UIPageBase* hud = pages ? pages->GetPage(EPage::HUDPage) : nullptr;
    if (!hud) return false;
    engine::Transform* button =
        hud->GetTransform()->Find("PlayerTabs/Tab_Player_" + std::to_string(PlayerLocalID) + "/EndTurnButton");
    return button && button->GetGameObject()->IsActiveInHierarchy();
}

// The flow -----------------------------------------------------------------------------------------------------

void SkipPassTurnDependency::Initialize()
{
    // The first function picks the event out of the running game's flow events. Its auto& return
    // type matters: plain auto would return a copy, and the handler would be attached to that
    // instead.
    ListenFlow(
        [](FlowEvents & of) -> auto& { return of.GameStateEventHandled<GameActionEvent>(); },
        [this](const std::shared_ptr<GameActionEvent>& event) {
            if (event && event->ActionType == 1 && event->PlayerLocalID == PlayerLocalID) IsSatisfied = true;
        });
}

void WaitForActionToFinishDependency::Initialize()
{
    // Same event as in SkipPassTurnDependency, but without a test of the action type: any handled
    // action of the expected player counts.
    ListenFlow(
        [](FlowEvents & of) -> auto& { return of.GameStateEventHandled<GameActionEvent>(); },
        [this](const std::shared_ptr<GameActionEvent>& event) {
            if (event && event->PlayerLocalID == PlayerLocalID) IsSatisfied = true;
        });
}

void WaitForPlayerTurnDependency::Initialize()
{
    ListenFlow(
        [](FlowEvents & of) -> auto& { return of.InputRequested<GameActionEvent>(); },
        [this](const InputRequestedArgs&) {
            // The request's arguments are not used; the game is asked whose turn it is at that
            // moment, so requests for other players are ignored.
            QV_Game* game = RunningGame();
            if (game && game->GetCurrentPlayerLocalId() == PlayerLocalID) IsSatisfied = true;
        });
}

void WaitEndSolarPhaseDependency::Initialize()
{
    ListenFlow(
        [](FlowEvents & of) -> auto& { return of.OnSolarPhaseComplete; }, [this] { IsSatisfied = true; });
}

bool StartPhaseDependency::Verify()
{
    QV_Game* game = RunningGame();
    if (!game || !game->GetGameFlow()) return false;
    const EPhase phase = game->GetGameFlow()->CurrentPhase();
    // The phase with value 0 never matches, whatever name was authored.
    if (static_cast<int>(phase) == 0) return false;
    // Both names are lowered, so the authored spelling may differ from the enum name in upper and
    // lower case but in nothing else.
    return Lower(Orvo::EnumInfo<EPhase>::GetName(phase)) == Lower(m_StateTypeName);
}

// Result page, action pop-up, player tray, solar phase, scroll bars -------------------------------------------------

void HorseRaceDependency::Initialize()
{
    UI::UIManager* pages = Pages();
    auto* page = pages ? dynamic_cast<UI::ResultPage*>(pages->GetPage(EPage::ResultPage)) : nullptr;
    // Stored before the early return because Verify needs the page in the final-result case, where
    // no event is subscribed.
    resultPage = page;
    m_Race.Reset();
    if (!page || isFinalResult) return;
    UI::HorseRace* race = page->Race();
    if (!race) return;
    m_Race = race;
    Listen(race->OnStartAnimationType, [this](UI::EScoreType type) {
        if (type == scoreType) IsSatisfied = true;
    });
}

void HorseRaceDependency::Cease()
{
    // The race's event goes with its page.
    if (m_Race) EventDependency::Cease();
    // If the race is already gone, the unsubscribe function is dropped without being called, as it
    // would reach for an event that no longer exists.
    m_Unsubscribe = nullptr;
    m_Race.Reset();
}

// Only the final-result case polls the page. Once the scoreboard has been seen the answer stays
// true, even if the page then moves to another state; in the other case this just returns what the
// race handler set.
bool HorseRaceDependency::Verify()
{
    // The page reports its scoreboard through its state, read each frame.
    if (isFinalResult)
        if (auto* page = dynamic_cast<UI::ResultPage*>(resultPage.Get());
            page && page->State() == UI::EPlayerResultState::ScoreBoard)
            IsSatisfied = true;
    return IsSatisfied;
}

bool SelectActionPopupDependency::Verify()
{
    UI::UIManager* pages = Pages();
    if (!pages) return false;
    // An action choice can be offered on its own popup page or as a panel of the action popup, so
    // either one counts for that type.
    if (m_Type == EActionType::ActionChoice && pages->IsPageInStack(EPage::CardActionsPopup)) return true;
    if (!pages->IsPageInStack(EPage::ActionPopup)) return false;
    auto* popup = pages->GetPage<UI::ActionPopupPage>(EPage::ActionPopup);
    // The current panel is tested for null first; otherwise no open panel and no panel for this
    // type would compare as equal.
    return popup && popup->CurrentPanel() && popup->CurrentPanel() == popup->PanelOf(m_Type);
}

void ShowPlayerTrayDependency::Initialize()
{
    UI::HUDPage* hud = UI::HUDPage::Current();
    UI::UIManager* pages = Pages();
    auto* tutorial = pages ? pages->GetPage<UI::TutorialPage>(EPage::TutorialPage) : nullptr;
    UI::HUD_PlayerTray* tray = hud ? hud->PlayerTray() : nullptr;
    if (tray) {
        // The parent is noted before the tray is moved, since Cease needs it to put the tray back
        // in the HUD.
        m_playerTrayParent = tray->GetTransform()->GetParent();
        // While it is on display the tray cannot be used; Cease turns its buttons on again.
        tray->EnableAllButtons(false);
        if (tutorial && tutorial->ContentPanel) tray->GetTransform()->SetParent(tutorial->ContentPanel, false);
    }
    // Set even when there is no tray to move, so a missing HUD does not hold up the step.
    IsSatisfied = true;
}

void ShowPlayerTrayDependency::Cease()
{
    UI::HUDPage* hud = UI::HUDPage::Current();
    UI::HUD_PlayerTray* tray = hud ? hud->PlayerTray() : nullptr;
    if (!tray) return;
    tray->EnableAllButtons(true);
    // The old parent is held weakly. If it has been destroyed, the tray keeps its present parent
    // and only its buttons are restored.
    if (engine::Transform* parent = m_playerTrayParent.Get()) tray->GetTransform()->SetParent(parent, false);
    m_playerTrayParent.Reset();
}

void SelectSolarPhaseGlobalParameterDependency::Initialize()
{
    // The clicked parameter is ignored, so any of them satisfies the step.
    // ValidSolarPhaseSelectionDependency waits for the separate selected event instead.
    Listen(UI::GlobalParameterSelectionPage::OnGlobalParameterIsClicked(), [this](int) { IsSatisfied = true; });
}

void ValidSolarPhaseSelectionDependency::Initialize()
{
    Listen(UI::GlobalParameterSelectionPage::OnGlobalParameterHasSelected(), [this](int) { IsSatisfied = true; });
}

void ScrollbarDependency::Initialize()
{
    if (UI::UIManager* pages = Pages()) {
        // Every page on the stack at this moment is searched, and each marked scroll bar of the
        // wanted type is set. Pages pushed later are not touched.
        for (EPage id : pages->GetStack()) {
            Orvo::UIPageBase* page = pages->GetPage(id);
            if (!page || !page->GetGameObject()) continue;
            std::vector<TutorialScrollbar*> marks;
            page->GetGameObject()->GetComponentsInChildren(marks, true);
            for (TutorialScrollbar* mark : marks)
                if (mark->ScrollbarType == ScrollbarType && mark->Scrollbar) mark->Scrollbar->SetValue(ScrollValue);
        }
    }
    IsSatisfied = true;
}

// The catalogue ------------------------------------------------------------------------------------------------

std::shared_ptr<TutorialDependency> CreateDependency(const std::string& kind)
{
    using Factory = std::function<std::shared_ptr<TutorialDependency>()>;
    // Built on the first call and reused afterwards. The factories run at lookup, so each call
    // yields a new object and two steps never share one IsSatisfied. A new dependency class can be
    // created by name only once it is listed here.
    static const std::map<std::string, Factory> kinds = {
        {"ButtonClickDependency", [] { return std::make_shared<ButtonClickDependency>(); }},
        {"HorseRaceDependency", [] { return std::make_shared<HorseRaceDependency>(); }},
        {"SelectActionPopupDependency", [] { return std::make_shared<SelectActionPopupDependency>(); }},
        {"ShowPlayerTrayDependency", [] { return std::make_shared<ShowPlayerTrayDependency>(); }},
        {"SelectSolarPhaseGlobalParameterDependency",
         [] { return std::make_shared<SelectSolarPhaseGlobalParameterDependency>(); }},
        {"ValidSolarPhaseSelectionDependency", [] { return std::make_shared<ValidSolarPhaseSelectionDependency>(); }},
        {"ScrollbarDependency", [] { return std::make_shared<ScrollbarDependency>(); }},
        {"BuyAchievementDependency", [] { return std::make_shared<BuyAchievementDependency>(); }},
        {"BuyCardDependency", [] { return std::make_shared<BuyCardDependency>(); }},
        {"BuyStandardProjectDependency", [] { return std::make_shared<BuyStandardProjectDependency>(); }},
        {"ClickTextPopupDependency", [] { return std::make_shared<ClickTextPopupDependency>(); }},
        {"ConvertHeatActionDependency", [] { return std::make_shared<ConvertHeatActionDependency>(); }},
        {"ConvertPlantActionDependency", [] { return std::make_shared<ConvertPlantActionDependency>(); }},
        {"ForceCardAvailableDependency", [] { return std::make_shared<ForceCardAvailableDependency>(); }},
        {"ForceCorporationDependency", [] { return std::make_shared<ForceCorporationDependency>(); }},
        {"OpenCardPreviewDependency", [] { return std::make_shared<OpenCardPreviewDependency>(); }},
        {"PageHiddenDependency", [] { return std::make_shared<PageHiddenDependency>(); }},
        {"PageShownDependency", [] { return std::make_shared<PageShownDependency>(); }},
        {"PlaceTileDependency", [] { return std::make_shared<PlaceTileDependency>(); }},
        {"SelectActionsDependency", [] { return std::make_shared<SelectActionsDependency>(); }},
        {"SelectCardDependency", [] { return std::make_shared<SelectCardDependency>(); }},
        {"SelectCorporationDependency", [] { return std::make_shared<SelectCorporationDependency>(); }},
        {"SelectHandDeckDependency", [] { return std::make_shared<SelectHandDeckDependency>(); }},
        {"SelectNextCardDependency", [] { return std::make_shared<SelectNextCardDependency>(); }},
        {"ShowHudElementDependency", [] { return std::make_shared<ShowHudElementDependency>(); }},
        {"ShowPageDependency", [] { return std::make_shared<ShowPageDependency>(); }},
        {"SkipPassTurnDependency", [] { return std::make_shared<SkipPassTurnDependency>(); }},
        {"StartPhaseDependency", [] { return std::make_shared<StartPhaseDependency>(); }},
        {"UseActionDependency", [] { return std::make_shared<UseActionDependency>(); }},
        {"UseCardDependency", [] { return std::make_shared<UseCardDependency>(); }},
        {"WaitForPlayerTabButtonDependency", [] { return std::make_shared<WaitForPlayerTabButtonDependency>(); }},
        {"WaitEndSolarPhaseDependency", [] { return std::make_shared<WaitEndSolarPhaseDependency>(); }},
        {"WaitForActionToFinishDependency", [] { return std::make_shared<WaitForActionToFinishDependency>(); }},
        {"WaitForPlayerTurnDependency", [] { return std::make_shared<WaitForPlayerTurnDependency>(); }},
    };
    auto it = kinds.find(kind);
    // The name must match exactly, including case. An unknown kind gives null, which the caller
    // has to check before using the result.
    return it == kinds.end() ? nullptr : it->second();
}

}  // namespace Fennick::TutorialModule

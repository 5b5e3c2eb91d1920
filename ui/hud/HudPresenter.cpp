/*
 * Turns the game flow's display requests into calls on the HUD page, its tabs, tray, callout and
 * log. Requests go through Hud(), which counts a page outside the page stack as absent. Where an
 * effect cannot be shown, its continuation runs at once or the call returns false, so the rules
 * are not left waiting. Longer effects are built as one tweened sequence that ends in the
 * continuation, while plain waits share a single update hook. Register has to run first, since it
 * connects the one instance to the bridge and to the widgets' static callbacks.
 */
#include "ui/hud/HudPresenter.h"

#include <algorithm>

#include "actions/GameActionEventPlayer.h"
#include "app/ApplicationManager.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/WeakRef.h"
#include "flow/GameFlow.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_HumanAgent.h"
#include "flow/QV_Player.h"
#include "model/GameActionEvent.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/GameSceneViews.h"
#include "ui/common/HestrelsHudViews.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/UIManager.h"
#include "ui/hud/HUDPage.h"
#include "ui/hud/HUD_HamburgerPage.h"
#include "ui/hud/HUD_PlayerLogger.h"
#include "ui/common/HudGame.h"
#include "ui/hud/HudSeatNames.h"
#include "ui/hud/HudTabResourcePanels.h"
#include "ui/hud/HudTrayControls.h"
#include "ui/hud/HudTrayHighlighter.h"
#include "ui/hud/HumanAgentHudPresenter.h"
#include "ui/hud/LoggerController.h"

namespace UI {
namespace {
// Needs the page to be in the stack as well as built, so a HUD that is loaded but not open gets no
// effects and callers take their no-HUD path.
HUDPage* Hud()
{
    HUDPage* hud = HUDPage::Current();
    UIManager* pages = UIManager::Instance();
    return hud && pages && pages->IsPageInStack(EPage::HUDPage) ? hud : nullptr;
}

// A negative seat means no seat and is never looked up; it gives None, as does a seat without a
// board.
EPlayerColor ColorOfSeat(int playerLocalId)
{
    QV_PlayerBoardData* board = playerLocalId >= 0 ? HudGame::Board(playerLocalId) : nullptr;
    return board ? board->PlayerColor : EPlayerColor::None;
}

// The seat whose feedback plays now: the player of the event being handled, else the current player.
int ActingPlayer()
{
    QV_Game* game = HudGame::Current();
    GameActionEventPlayer* player = game ? game->GetGameActionEventPlayer() : nullptr;
    if (player && player->CurrentlyHandledAction()) return player->CurrentlyHandledAction()->PlayerLocalID;
    return HudGame::CurrentPlayerLocalId();
}
}  // namespace

HudPresenter& HudPresenter::Instance()
{
    static HudPresenter s_Presenter;
    return s_Presenter;
}

bool HudPresenter::SkipAnimations()
{
    QV_Game* game = HudGame::Current();
    // With no game, or while one is being rebuilt from its record, effects are skipped without
    // asking the bridge, which needs a game to decide.
    if (!game || game->IsReloadingGame()) return true;
    return PresenterBridge::Instance().ShouldSkipAnimation(*game, ActingPlayer());
}

// Fills the bridge with one object per view interface. The bridge is given plain pointers, so the
// objects are function statics, which stay valid until the program ends. An object that serves
// several interfaces is registered once for each, because the interface type is the key.
void HudPresenter::Register()
{
    HudPresenter& presenter = Instance();
    PresenterBridge::RegisterView<IFlowPresenter>(&presenter);
    PresenterBridge::RegisterView<IGameModelPresenter>(&presenter);
    PresenterBridge::RegisterView<IFlowStatesPresenter>(&presenter);
    PresenterBridge::RegisterView<IScoreActionView>(&presenter);
    PresenterBridge::RegisterView<IGameLogView>(&presenter);
    PresenterBridge::RegisterView<IQV_PlayerPresenter>(&presenter);
    PresenterBridge::RegisterView<IAIAgentPresenter>(&presenter);
    static HumanAgentHudPresenter s_Human;
    PresenterBridge::RegisterView<IHumanAgentPresenter>(&s_Human);
    static HudTrayHighlighter s_TrayHighlighter;
    PresenterBridge::RegisterView<ITrayHighlighter>(&s_TrayHighlighter);
    PresenterBridge::RegisterView<Cards::ICardHighlightView>(&s_TrayHighlighter);
    static HudTabResourcePanels s_TabResourcePanels;
    PresenterBridge::RegisterView<IPlayerTabsResourcePanels>(&s_TabResourcePanels);
    PresenterBridge::RegisterView<IPlayerTabsStatus>(&s_TabResourcePanels);
    static HudTrayControls s_TrayControls;
    PresenterBridge::RegisterView<IHudTrayControls>(&s_TrayControls);
    auto sound = [](const std::string& id) { Instance().PlaySound(id); };
    HUDPage::PlaySound = sound;
    HUD_PlayerTray::PlaySound = sound;
    HUD_PlayerTabResource::PlaySound = sound;
    HUD_EndTurnPanel::PlaySound = sound;
    HUD_HamburgerPage::PlaySound = sound;
    HUD_PlayerTab::SkipAnimations = [] { return SkipAnimations(); };
    // Waits still pending when the HUD is destroyed are dropped, not run, so no routine fires
    // later against a page that is gone.
    HUDPage::s_OnDestroyed = [] { Instance().Reset(); };
    HUD_GlobalParameterBar::DurationScaler = [](float seconds) {
        return ApplicationManager::FeedbackDurationScaler(seconds);
    };
    // Copies the function assigned just above, so it has to stay after that assignment; before it,
    // an empty function would be copied.
    HUD_PlayerLogDescription::DurationScaler = HUD_GlobalParameterBar::DurationScaler;
    HUDPage::DoAutomaticallySwitchToCurrentPlayer = [] {
        auto* app = ApplicationManager::Instance();
        // Switching to the current player is on unless a loaded configuration turns it off: a
        // missing application or configuration counts as on.
        return !app || !app->Configuration() || app->Configuration()->Settings.DoAutomaticallySwitchToCurrentPlayer;
    };
}

// Runs the routine after the given time, or right now when the time is zero or less or no HUD is
// up. The first wait adds the update hook and later ones share it; Tick removes it when the list
// runs empty.
void HudPresenter::Delay(float seconds, std::function<void()> routine)
{
    if (!routine) return;
    if (seconds <= 0.f || !Hud()) {
        routine();
        return;
    }
    m_Delays.push_back({seconds, std::move(routine)});
    if (!m_Hook)
        m_Hook = engine::Engine::AddHook(engine::LoopPhase::Update, [this] { Tick(engine::Time::GetDeltaTime()); });
}

void HudPresenter::Reset()
{
    m_Delays.clear();
    if (m_Hook) engine::Engine::RemoveHook(engine::LoopPhase::Update, m_Hook);
    // Zero marks the hook as absent; without this the next Delay would believe it still had one
    // and its routine would never run.
    m_Hook = 0;
}

// Counts down every wait and runs those that have ended. With waits of 1.0 and 0.5 seconds and a
// frame of 0.6, the first keeps 0.4 and the second is due.
void HudPresenter::Tick(float deltaSeconds)
{
    std::vector<std::function<void()>> due;
    for (auto it = m_Delays.begin(); it != m_Delays.end();) {
        it->Remaining -= deltaSeconds;
        if (it->Remaining <= 0.f) {
            due.push_back(std::move(it->Routine));
            it = m_Delays.erase(it);
        } else {
            ++it;
        }
    }
    // The hook goes before the routines run: a routine that calls Delay then finds m_Hook at zero
    // and adds a new one. Removing it afterwards would take away the hook that the new wait
    // depends on.
    if (m_Delays.empty() && m_Hook) {
        engine::Engine::RemoveHook(engine::LoopPhase::Update, m_Hook);
        m_Hook = 0;
    }
    // Run from a separate list because a routine may call Delay or Reset, which change m_Delays
    // and would break the iterator of the loop above.
    for (auto& routine : due) routine();
}

// Shows a banner in the seat's colour and hands the continuation to the callout; with no HUD it
// runs at once. The text is the seat's label for a turn banner of a seat with a board, otherwise
// the localized key, with the argument filled in when there is one.
void HudPresenter::ShowCallout(const std::string& textKey, const std::string& argument, float seconds, int colourSeat,
                               const std::string& sound, std::function<void()> done)
{
    HUDPage* hud = Hud();
    if (!hud) {
        if (done) done();
        return;
    }
    // The banner of a seat's turn (its production) names the seat as its tab does, not by its number.
    const bool seatBanner = textKey == "GameMessage/PlayerTurnBar" && HudGame::Board(colourSeat);
    const std::string text = seatBanner         ? HudSeatNames::Label(colourSeat)
                             : argument.empty() ? HudGame::Localized(textKey)
                                                : HudGame::Localized(textKey, argument);
    hud->Callout()->Show(text, true, seconds, ColorOfSeat(colourSeat), std::move(done), sound);
}

bool HudPresenter::HasFunctionalitiesEnabled() const
{
    HUDPage* hud = Hud();
    // Counts as enabled while no HUD is up, so a caller waiting for the HUD to be usable is not
    // held back by its absence.
    return !hud || hud->HasFunctionalitiesEnabled();
}

void HudPresenter::SetHasFunctionalitiesEnabled(bool enabled)
{
    if (HUDPage* hud = Hud()) hud->SetHasFunctionalitiesEnabled(enabled);
}

// Gives -1 when no HUD is up, the same "no seat" that ColorOfSeat accepts.
int HudPresenter::DisplayedPlayerLocalId() const
{
    HUDPage* hud = Hud();
    return hud ? hud->DisplayedPlayerLocalId : -1;
}

void HudPresenter::SetPlayerTray(int playerLocalId)
{
    if (HUDPage* hud = Hud()) hud->SetPlayerTray(playerLocalId);
}

void HudPresenter::ShowHudElement(EHudPageElements element, bool shown)
{
    HUDPage* hud = Hud();
    if (!hud) return;
    // Between phases the frame stays on screen, out of use, rather than leaving the page empty.
    if (!shown && HUDPage::IsFrameElement(element)) hud->LockHudElement(element);
    else hud->ShowHudElement(element, shown);
}

void HudPresenter::EnableTopActionButtons(bool enabled)
{
    if (HUDPage* hud = Hud(); hud && hud->TopActionButtons()) hud->TopActionButtons()->EnableButtons(enabled);
}

void HudPresenter::ResetPlayerTabs()
{
    if (HUDPage* hud = Hud(); hud && hud->PlayerTabs()) hud->PlayerTabs()->ResetAllPlayerTabs(true, true);
}

// Acts in one direction only: passing true changes nothing, and passing false disables the two
// buttons of a menu that is already loaded. The IsLoaded check comes first so that the page is
// asked for only when it is there.
void HudPresenter::EnableMenuSettingsAndForfeit(bool enabled)
{
    UIManager* pages = UIManager::Instance();
    auto* menu = pages && pages->IsLoaded(EPage::HamburgerMenu)
                     ? pages->GetPage<HUD_HamburgerPage>(EPage::HamburgerMenu)
                     : nullptr;
    if (!menu || enabled) return;
    menu->DisableButton(EHamburgerButton::Settings);
    menu->DisableButton(EHamburgerButton::Forfeit);
}

void HudPresenter::RefreshGlobalParameters()
{
    if (HUDPage* hud = Hud(); hud && hud->GlobalParameters()) hud->GlobalParameters()->ShowModelValues();
}

void HudPresenter::RefreshGenerationCounter(bool)
{
    HUDPage* hud = Hud();
    QV_GameData* data = HudGame::Data();
    if (hud && hud->GlobalParameters() && data) hud->GlobalParameters()->ShowGeneration(data->GenerationLevel);
}

// Hands the continuation to the board view when there is one and animations are on. Otherwise the
// phase ends at once, and the notice is logged only when the view is missing, not when the
// animation is merely skipped.
void HudPresenter::AnimateHestrelsSolarPhase(int playerLocalId, std::function<void()> done)
{
    // The Hestrel board animates it; without that view the rules go on at once.
    if (auto* board = PresenterBridge::View<IHestrelsSolarPhaseView>(); board && !SkipAnimations()) {
        board->AnimateHestrelsSolarPhase(playerLocalId, std::move(done));
        return;
    }
    if (!PresenterBridge::View<IHestrelsSolarPhaseView>())
        PresenterBridge::LogMissingOnce("IHestrelsSolarPhaseView", "the solar phase ends at once");
    if (done) done();
}

// Replays production on the tray and the seat's tab after the model has already applied it. The
// tab is marked as in production until finish clears the mark and lets the rules continue. With no
// HUD, or with animations skipped, the continuation runs at once and no mark is set.
void HudPresenter::AnimateProduction(int playerLocalId, std::function<void()> done)
{
    HUDPage* hud = Hud();
    if (!hud || SkipAnimations()) {
        if (done) done();
        return;
    }
    if (hud->PlayerTabs())
        if (HUD_PlayerTab* tab = hud->PlayerTabs()->GetHudPlayer(playerLocalId))
            tab->SetStatus(HUD_PlayerTab::EPlayerTabStatus::ProductionPhase);
    // Holds the seat number and looks the page and tab up again when it runs, since either may be
    // gone by the end of the sequence. The game is captured so that it can be compared with the
    // one current then.
    auto finish = [playerLocalId, done, game = HudGame::Current()] {
        if (HUDPage* page = Hud(); page && page->PlayerTabs())
            if (HUD_PlayerTab* tab = page->PlayerTabs()->GetHudPlayer(playerLocalId))
                tab->SetStatus(HUD_PlayerTab::EPlayerTabStatus::None);
        // A game left while its production plays has released the phase waiting on it.
        if (done && HudGame::Current() == game) done();
    };
    HUD_PlayerTray* tray = hud->PlayerTray();
    HUD_PlayerTabResource* energy = tray ? tray->GetPlayerTabResource(EResourceType::Energy) : nullptr;
    // The tray still shows the stock from before production: energy it held flows into heat first.
    const bool transfer = tray && tray->IsCurrentlyDisplayingPlayer(playerLocalId) && energy && energy->Value() > 0;
    // The request may leave the tray on another seat, which is why the display is tested again
    // below before any row is touched.
    if (!tray || !tray->IsCurrentlyDisplayingPlayer(playerLocalId)) hud->SetPlayerTray(playerLocalId);
    QV_PlayerBoardData* board = HudGame::Board(playerLocalId);
    if (!tray || !board || !board->ResourceBank || !tray->IsCurrentlyDisplayingPlayer(playerLocalId)) {
        // With no tray showing the seat there are no rows to count, so the phase is held for one
        // second, scaled by the feedback speed, and then finished.
        Delay(ApplicationManager::FeedbackDurationScaler(1.f), finish);
        return;
    }
    // The model holds the stocks after production; each row starts from where production found it: energy
    // turned into heat, the rating paid into money, then every production added, all rows together.
    QV_PlayerResourceDataBank& bank = *board->ResourceBank;
    // A resource without a record counts as producing nothing, so the arithmetic below needs no
    // check of its own.
    const auto produced = [&bank](EResourceType type) {
        QV_PlayerProductionResourceData* record = bank.GetResourceByType(type);
        return record ? record->ProductionQuantity : 0;
    };
    const int rating = std::max(0, board->VovavedavuroRating);
    auto sequence = std::make_shared<engine::Sequence>();
    // The heat passed is the stock once the energy has come in but before heat production: with 12
    // heat in the model and 3 of it produced, the step ends at 9 and the row's production step
    // later brings it to 12.
    if (transfer)
        sequence->Append(tray->GetEnergyToHeatSequence(0, bank.Heat()->Quantity() - produced(EResourceType::Heat)));
    HUD_PlayerTabResource* money = tray->GetPlayerTabResource(EResourceType::MegaCredit);
    for (EResourceType type : ResourcesHelperMethods::ProductionResources()) {
        HUD_PlayerTabResource* row = tray->GetPlayerTabResource(type);
        QV_PlayerProductionResourceData* record = bank.GetResourceByType(type);
        // With a transfer, energy and heat keep the values on screen, because the transfer
        // sequence starts from them.
        if (!row || !record || (transfer && (type == EResourceType::Energy || type == EResourceType::Heat))) continue;
        // Undoes production to find the starting value; money also loses the rating, which is paid
        // in its own step. With 50 money in the model, 5 produced and a rating of 20, the row
        // starts at 25, goes to 45 with the rating and to 50 with production. A negative
        // production works too: 30 now, -2 produced and 20 rating start at 12.
        row->SetValue(record->Quantity() - record->ProductionQuantity - (row == money ? rating : 0));
    }
    if (money && rating > 0) {
        // The seat's tab lights its rating while the rating is paid in.
        HUD_PlayerTab* tab = hud->PlayerTabs() ? hud->PlayerTabs()->GetHudPlayer(playerLocalId) : nullptr;
        if (tab) sequence->Append(tab->GetGlowOpenSequence());
        std::shared_ptr<engine::Sequence> paid = money->GetAddVovavedavuroRatingToResourceSequence(rating);
        // The payment's own length, so that the floating counter joined to it rises for exactly as
        // long.
        const float seconds = paid->FullDuration();
        sequence->Append(paid);
        // The rating rises from the money row as a counter of its own while it is paid in.
        sequence->Join(
            tray->GetFloatingCounterSequence(EResourceType::MegaCredit, "+" + std::to_string(rating), seconds));
        if (tab) sequence->Append(tab->GetGlowCloseSequence());
    }
    // The rows are joined in a sequence of their own and appended as one step, so they count
    // together but only after the energy and the rating are done. Rows with no production are left
    // out; negative production is kept and counts down.
    auto rows = std::make_shared<engine::Sequence>();
    for (EResourceType type : ResourcesHelperMethods::ProductionResources()) {
        HUD_PlayerTabResource* row = tray->GetPlayerTabResource(type);
        QV_PlayerProductionResourceData* record = bank.GetResourceByType(type);
        if (row && record && record->ProductionQuantity != 0)
            rows->Join(row->GetResourceProductionSequence(record->Quantity(), true));
    }
    sequence->Append(rows);
    // Has to be the last step: it clears the tab's mark and releases the rules.
    sequence->AppendCallback(finish);
    engine::TweenManager::Add(sequence);
}

void HudPresenter::PushResultPage()
{
    UIManager* pages = UIManager::Instance();
    if (pages && pages->IsLoaded(EPage::ResultPage)) pages->Push(EPage::ResultPage, true, nullptr);
    else PresenterBridge::LogMissingOnce("ResultPage", "the final scores are in the log only");
}

// Returns false when there is no camera view or the camera declines the move, so the caller knows
// no zoom was started. The zoom is locked only after the move has been accepted.
bool HudPresenter::ZoomOutCamera(float seconds, std::function<void()> done)
{
    IPlanetCameraView* camera = PresenterBridge::View<IPlanetCameraView>();
    if (!camera || !camera->CompleteZoomOut(seconds, std::move(done))) return false;
    // The end of the game keeps the board at arm's length; only the inspection from the results lifts the lock.
    camera->LockZoom(true);
    return true;
}

bool HudPresenter::HasCallout() const
{
    HUDPage* hud = Hud();
    return hud && hud->Callout()->HasCallout();
}

void HudPresenter::SetCardNumberLeftInDeck(int cardsLeft, int cardsDiscarded)
{
    // Asks for the HUD directly instead of through Hud(), so the counter is kept up to date even
    // while the page is out of the stack.
    if (HUDPage* hud = HUDPage::Current(); hud && hud->Deck())
        hud->Deck()->SetCardNumberLeftInDeck(cardsLeft, cardsDiscarded);
}

void HudPresenter::LogCardsShuffle()
{
    if (HUD_PlayerLogger* logger = HUD_PlayerLogger::Current()) logger->LogCardsShuffle();
}

void HudPresenter::DisplayReshuffleNotification()
{
    if (HUDPage* hud = Hud()) hud->DisplayReshuffleNotification();
}

void HudPresenter::ShowCallout(const std::string& textKey, float duration)
{
    if (HUDPage* hud = Hud())
        hud->Callout()->Show(HudGame::Localized(textKey), true, duration, EPlayerColor::None, nullptr, "");
}

// Closes what earlier choices left open, keeping a fixed set of pages and adding two more when the
// stack shows that they belong to a kept page.
void HudPresenter::PopAllPagesButHudAndHestrels()
{
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    // The in-game menu and the game log belong to no earlier choice: a request that begins while one is open
    // leaves it open, with the menu's confirmation (the pop-up over it) and the log's enlarged card; so does the
    // board's own question whether to leave the game.
    std::vector<EPage> kept{EPage::HUDPage,      EPage::HestrelsBoard, EPage::BackgroundPage,
                            EPage::BlackOverlay, EPage::HamburgerMenu, EPage::PlayerLoggerMenu};
    const auto& stack = pages->GetStack();
    const auto menu = std::find(stack.begin(), stack.end(), EPage::HamburgerMenu);
    const HUDPage* hud = Hud();
    // The search for the pop-up starts at the menu, so only one opened over it counts. In a stack
    // of HUD, menu, pop-up it is kept; in HUD, pop-up, menu it is closed, unless the HUD is asking
    // whether to leave.
    if ((menu != stack.end() && std::find(menu, stack.end(), EPage::GenericPopup) != stack.end()) ||
        (hud && hud->IsAskingToLeave()))
        kept.push_back(EPage::GenericPopup);
    const auto log = std::find(stack.begin(), stack.end(), EPage::PlayerLoggerMenu);
    if (log != stack.end() && std::find(log, stack.end(), EPage::ShowPlayerLogCardPage) != stack.end())
        kept.push_back(EPage::ShowPlayerLogCardPage);
    pages->PopAllPages(kept);
}

// Offers the choice on the board when the seat is played by a human and the board accepts.
// Otherwise, for an AI seat as well, the base class's default decides. Only a missing board view
// is logged.
void HudPresenter::OpenHestrelsSelection(int playerLocalId, const std::vector<EHestrelType>& offered, int amount,
                                         std::function<void(const std::vector<EHestrelType>&)> done)
{
    QV_Game* game = HudGame::Current();
    QV_Player* seat = game && game->GameInfo ? game->GameInfo->GetPlayerWithLocalId(playerLocalId) : nullptr;
    QV_HumanAgent* human = nullptr;
    auto* board = PresenterBridge::View<IHestrelsSetUpSelectionView>();
    // The callback is copied here, not moved: if the board declines, the fallback below still
    // needs it.
    if (seat && seat->TryGetAgentAsHuman(human) && human && board &&
        board->OpenHestrelsSetUpSelection(playerLocalId, offered, amount, done))
        return;
    if (!board)
        PresenterBridge::LogMissingOnce("IHestrelsSetUpSelectionView", "the first Hestrel tiles offered are taken");
    IFlowStatesPresenter::OpenHestrelsSelection(playerLocalId, offered, amount, std::move(done));
}

void HudPresenter::CloseHestrelsSelection()
{
    if (auto* board = PresenterBridge::View<IHestrelsSetUpSelectionView>()) board->CloseHestrelsSetUpSelection();
}

// Shows text that is already localized, which MessageIsText tells the pop-up. The callback is set
// for both the OK and the Yes button, so it runs whichever of them the preset uses; with no HUD it
// runs at once.
void HudPresenter::ShowPopupYesOnly(const std::string& title, const std::string& text, std::function<void()> onOk)
{
    if (!Hud()) {
        if (onOk) onOk();
        return;
    }
    GenericPopupInfo info;
    info.MessageIsText = true;
    info.OkButtonCallback = onOk;
    info.YesButtonCallback = onOk;
    GenericPopup::Show(EGenericPopupPreset::YesOnly, title, text, info);
}

std::string HudPresenter::GetLocalizedText(const std::string& key) { return HudGame::Localized(key); }
std::string HudPresenter::GetPlayerColorName(int playerLocalId) { return HudSeatNames::Coloured(playerLocalId); }

void HudPresenter::ShowGlobalParameters() { ShowHudElement(EHudPageElements::GlobalParameters, true); }

void HudPresenter::ShowPlayerTrayAndTabs(bool shown)
{
    ShowHudElement(EHudPageElements::PlayerTray, shown);
    ShowHudElement(EHudPageElements::PlayerTabs, shown);
}

void HudPresenter::ShowPlayerTabs() { ShowHudElement(EHudPageElements::PlayerTabs, true); }
void HudPresenter::RefreshGlobalParameters(bool) { RefreshGlobalParameters(); }
void HudPresenter::PlaySound(const std::string& soundId)
{
    // Sounds the game has not made yet are silent rather than logged at every play.
    if (engine::AudioController::HasSound(soundId)) engine::AudioController::PlaySound(soundId);
}

// The tabs are asked to reorder even when animations are skipped, since their order must still
// change; only the sound is left out.
void HudPresenter::TriggerReorderAnimation(std::function<void()> done)
{
    if (HUDPage* hud = Hud(); hud && hud->PlayerTabs()) {
        if (!SkipAnimations()) PlaySound("SFX_INGAME_PLAYERORDERCHANGE");
        hud->PlayerTabs()->TriggerReorderAnimation(std::move(done));
        return;
    }
    if (done) done();
}

// Writes the row's final amount right after starting the change display, and continues without
// waiting for it. A tray on another seat is left alone.
void HudPresenter::TriggerMoneyAnimation(int playerLocalId, int moneyAfter, int change, std::function<void()> done)
{
    HUDPage* hud = Hud();
    if (hud && hud->PlayerTray() && hud->PlayerTray()->IsCurrentlyDisplayingPlayer(playerLocalId))
        if (HUD_PlayerTabResource* row = hud->PlayerTray()->GetPlayerTabResource(EResourceType::MegaCredit)) {
            row->ShowQuantityChange(false, change, !SkipAnimations());
            row->SetValue(moneyAfter);
        }
    if (done) done();
}

void HudPresenter::RefreshPlayerTray(int playerLocalId)
{
    HUDPage* hud = Hud();
    if (!hud || !hud->PlayerTray()) return;
    // Fills the tray again when it shows this seat or has shown nobody yet; a player looking at
    // another seat's board is not pulled away from it.
    if (hud->PlayerTray()->IsCurrentlyDisplayingPlayer(playerLocalId) || !hud->PlayerTray()->PlayerData)
        hud->PlayerTray()->Initialize(playerLocalId);
}

void HudPresenter::SolarPhaseCalloutBegin()
{
    if (HUDPage* hud = Hud()) hud->SolarPhaseCalloutBegin();
}

void HudPresenter::LogPlayerAction(const GameActionEvent& event)
{
    QV_Game* game = HudGame::Current();
    if (game && game->GetPlayerLogger()) game->GetPlayerLogger()->LogPlayerAction(event);
}

// The logger takes over the continuation when the game has one; without it the action is finished
// at once.
void HudPresenter::OnActionDone(const GameActionEvent& event, std::function<void()> done)
{
    QV_Game* game = HudGame::Current();
    if (game && game->GetPlayerLogger()) {
        game->GetPlayerLogger()->OnActionDone(event, std::move(done));
        return;
    }
    if (done) done();
}

void HudPresenter::LogSolarPhase(const IEvent& event)
{
    QV_Game* game = HudGame::Current();
    if (game && game->GetPlayerLogger()) game->GetPlayerLogger()->LogSolarPhase(event);
}

void HudPresenter::SetGlobalParameterValue(EGlobalParameter parameter, int value, bool animate)
{
    HUDPage* hud = Hud();
    if (!hud || !hud->GlobalParameters()) return;
    // Oceans are counted as tiles and have a counter of their own; the other parameters move a
    // bar, and one without a bar is ignored.
    if (parameter == EGlobalParameter::OceanLevel) {
        hud->GlobalParameters()->OceanTileCounter->SetCounter(value, animate);
        return;
    }
    if (HUD_GlobalParameterBar* bar = hud->GlobalParameters()->BarOf(parameter))
        bar->SetLevel(value, animate && !SkipAnimations());
}

// False means that nothing was started and the continuation was not run, so the caller has to go
// on by itself. On true, the tabs own the continuation.
bool HudPresenter::AnimateVovavedavuroRating(int playerId, int rating, std::function<void()> done)
{
    HUDPage* hud = Hud();
    if (!hud || !hud->PlayerTabs() || !hud->PlayerTabs()->GetHudPlayer(playerId)) return false;
    hud->PlayerTabs()->TriggerAnimation(playerId, rating, std::move(done));
    return true;
}

void HudPresenter::ShowResourceChange(int playerId, EResourceType type, int amount)
{
    HUDPage* hud = Hud();
    // The seat's tab tells the change whoever's board the tray shows; the tray's row too when it is that seat's.
    if (hud && hud->PlayerTabs()) hud->PlayerTabs()->TriggerResourceAnimation(playerId, type, false, amount, nullptr);
    if (!hud || !hud->PlayerTray() || !hud->PlayerTray()->IsCurrentlyDisplayingPlayer(playerId)) return;
    if (HUD_PlayerTabResource* row = hud->PlayerTray()->GetPlayerTabResource(type))
        row->ShowQuantityChange(false, amount, !SkipAnimations());
}

// Builds one sequence from the steps in their given order and calls done at its end. It needs a
// tray or tabs to show anything; with neither, done runs at once.
void HudPresenter::PlaySequence(const std::vector<HudSequenceStep>& steps, std::function<void()> done)
{
    HUDPage* hud = Hud();
    HUD_PlayerTray* tray = hud ? hud->PlayerTray() : nullptr;
    HUD_PlayerTabs* tabs = hud ? hud->PlayerTabs() : nullptr;
    if (!tray && !tabs) {
        if (done) done();
        return;
    }
    // One tweened sequence: a resource change counts on the tray's row when the tray shows that seat, then shows
    // on the seat's tab; cards arrive in the hand on the tray. Skipped, the same steps run at once and leave the
    // same numbers.
    auto sequence = std::make_shared<engine::Sequence>();
    bool any = false;
    for (const HudSequenceStep& step : steps) {
        // The PlayerData test also guards the resource bank lookup further down, which reads
        // through that pointer.
        const bool onTray = tray && tray->PlayerData && tray->IsCurrentlyDisplayingPlayer(step.PlayerId);
        // A change of zero has nothing to show. Victory point steps are exempt because their
        // figures are in VictoryPoints and Increase, and Amount is not read for them.
        if (step.Amount == 0 && step.Kind != HudSequenceStep::EKind::VictoryPoints) continue;
        if (step.Kind == HudSequenceStep::EKind::VictoryPoints) {
            // Points and hand cards are shown on the tray alone, so for a seat that it is not
            // showing the step is dropped.
            if (!onTray) continue;
            sequence->Append(tray->GetVictoryPointsStepSequence(step.VictoryPoints, step.Increase));
            any = true;
            continue;
        }
        if (step.Kind == HudSequenceStep::EKind::HandCardsChange) {
            if (!onTray) continue;
            sequence->Append(tray->GetReceiveHandCardsSequence(step.Amount, step.HandSize));
            any = true;
            continue;
        }
        QV_PlayerProductionResourceData* data =
            onTray && tray->PlayerData->ResourceBank ? (*tray->PlayerData->ResourceBank)[step.Resource] : nullptr;
        if (data && tray->GetPlayerTabResource(step.Resource)) {
            // Read from the model while the sequence is being built, so the row counts to the
            // stock as it stands now, not as it stands when the step is reached.
            const int end = step.Production ? data->ProductionQuantity : data->Quantity();
            // A waiting step is appended and holds back those after it; any other is only started
            // from a callback. That callback runs later, when the tray may have been destroyed,
            // hence the weak reference.
            if (step.Waits) {
                sequence->Append(tray->GetResourceAnimationSequence(step.Resource, step.Production, end, step.Amount));
            } else {
                // A price counts down on the tray on its own time: what was bought (a tile's lit cells) comes at once.
                sequence->AppendCallback([tray = engine::WeakRef<HUD_PlayerTray>(tray), step, end] {
                    if (HUD_PlayerTray* shown = tray.Get())
                        shown->TriggerResourceAnimation(step.Resource, step.Production, end, step.Amount, nullptr);
                });
            }
            any = true;
        }
        if (tabs && tabs->GetHudPlayer(step.PlayerId)) {
            if (step.Waits) {
                sequence->Append(tabs->GetResourceQuantityChangeSequence(step.PlayerId, step.Resource, step.Production,
                                                                         step.Amount));
            } else {
                // The tab shows the payment on its own time; the sequence goes on at once.
                sequence->AppendCallback([tabs = engine::WeakRef<HUD_PlayerTabs>(tabs), step] {
                    if (HUD_PlayerTabs* shown = tabs.Get())
                        shown->TriggerResourceAnimation(step.PlayerId, step.Resource, step.Production, step.Amount,
                                                        nullptr);
                });
            }
            any = true;
        }
    }
    // A game left while its sequence plays has released the actions waiting on it: the sequence stops as the game
    // is left, so that its end never reaches a game made since (which may sit where the left one was).
    QV_Game* game = HudGame::Current();
    // Shared because the closing callback is built before the subscription exists and must still
    // see the token it gets. It stays 0 when there is no subscription, and the callback then has
    // nothing to undo.
    auto leftToken = std::make_shared<engine::EventToken>(0);
    sequence->AppendCallback([done, game, leftToken] {
        // In another game done is dropped, not run late.
        if (HudGame::Current() != game) return;
        if (game && *leftToken) game->OnGameLeft.Unsubscribe(*leftToken);
        if (done) done();
    });
    // Completing the sequence runs its callbacks here and now, done included. This comes before
    // the subscription, so no listener is left behind on the game.
    if (!any || SkipAnimations()) {
        sequence->Complete();
        return;
    }
    if (game) {
        // The weak pointer keeps the subscription from prolonging the sequence's life; once the
        // sequence is gone, leaving the game does nothing.
        std::weak_ptr<engine::Sequence> playing = sequence;
        *leftToken = game->OnGameLeft.Subscribe([playing] {
            if (auto running = playing.lock()) running->Kill();
        });
    }
    engine::TweenManager::Add(sequence);
}

// Empties the log on screen first, so that lines of an earlier game do not stand above those of
// the new one. The caller owns the returned logger.
std::unique_ptr<IGameLogger> HudPresenter::CreateGameLogger(QV_Game&)
{
    if (HUD_PlayerLogger* logger = HUD_PlayerLogger::Current()) logger->Clear();
    return std::make_unique<LoggerController>();
}

// Closing the window counts as No, so both share one callback. With no HUD to ask on, the answer
// is taken as Yes.
void HudPresenter::ShowYesNo(const std::string& titleKey, const std::string& textKey, std::function<void()> yes,
                             std::function<void()> no)
{
    if (!Hud()) {
        if (yes) yes();
        return;
    }
    GenericPopupInfo info;
    info.YesButtonCallback = std::move(yes);
    info.NoButtonCallback = no;
    info.CloseButtonCallback = no;
    GenericPopup::Show(EGenericPopupPreset::YesNo, titleKey, textKey, info);
}

void HudPresenter::ShowYesOnly(const std::string& textKey, std::function<void()> closed)
{
    if (!Hud()) {
        if (closed) closed();
        return;
    }
    GenericPopupInfo info;
    info.OkButtonCallback = closed;
    info.YesButtonCallback = closed;
    GenericPopup::Show(EGenericPopupPreset::YesOnly, "", textKey, info);
}

// Shows the text as given, while the overload without a continuation takes a key and localizes it.
// A callout already on screen is hidden first, so this one does not have to wait behind it.
void HudPresenter::ShowCallout(const std::string& text, float durationSeconds, std::function<void()> ended)
{
    HUDPage* hud = Hud();
    if (!hud) {
        if (ended) ended();
        return;
    }
    if (hud->Callout()->HasCallout()) hud->Callout()->Hide();
    hud->Callout()->Show(text, true, durationSeconds, EPlayerColor::None, std::move(ended), "");
}

}  // namespace UI

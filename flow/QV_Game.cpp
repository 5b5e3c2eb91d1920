/*
 * Runs one game from its set-up to its quit, and answers what the flow, the model and the saves
 * ask about its seats, costs and settings. InitializeServices has to come before Begin, because
 * building the data needs the settings, the registered action factories and the seeded random
 * service. Begin does the first half of the set-up; ResumeTasks then waits for the board and runs
 * the second half, which starts the flow that Update drives. A quit is also a task that
 * ResumeTasks steps, so that a last move can still be committed before FinishQuit stops the flow.
 * GameInfo, the live data and the presenter may each be absent, and the questions then give a
 * neutral answer such as false, -1 or an empty list.
 */
#include "flow/QV_Game.h"

#include <algorithm>
#include <utility>

#include "actions/GameActionEventPlayer.h"
#include "actions/HestrelsUtils.h"
#include "actions/PlayerAction.h"
#include "actions/PassiveEffectFactories.h"
#include "actions/PlayerActionBank.h"
#include "actions/PlayerActionFactories.h"
#include "actions/TriggeredPassivesRecorder.h"
#include "actions/VictoryPointBank.h"
#include "saves/LocalGameSave.h"
#include "flow/GameFlow.h"
#include "flow/GameManager.h"
#include "flow/InitializationPhase.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_Player.h"
#include "flow/QV_StateMachine.h"
#include "flow/RemoteSeatAgent.h"
#include "flow/ScoreManager.h"
#include "flow/SolarPhaseTriggeredEffects.h"
#include "foundation/ListExtension.h"
#include "foundation/Log.h"
#include "engine/core/Time.h"
#include <set>
#include "model/GameActionEvent.h"
#include "model/QV_CustomSetupData.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataLiveState.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GameDataSet.h"
#include "flow/PlayerAsksStates.h"
#include "model/QV_GridSlotTileData.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "model/QV_PassiveValues.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"

using namespace Fennick::CorvaneModule;

namespace {
// Borrowed, never deleted here. It stays null when the game runs without a display, so each use
// below tests it first.
IQV_GamePresenter* s_GamePresenter = nullptr;
}  // namespace

IQV_GamePresenter* IQV_GamePresenter::Instance() { return s_GamePresenter; }
void IQV_GamePresenter::SetInstance(IQV_GamePresenter* presenter) { s_GamePresenter = presenter; }

// The model context ------------------------------------------------------------------------------------------

const QV_GameDataSet* QV_GameModelContext::GetGameDataSet() const { return m_Game.GetGameDataSet(); }
QV_GameData* QV_GameModelContext::GetGameData() { return m_Game.GetGameData(); }
const IQV_GameSettings* QV_GameModelContext::GetGameSettings() const
{
    return m_Game.GameInfo ? &m_Game.GameInfo->Settings() : nullptr;
}
// Null until InitializeServices has made the service. This is the same stream that shuffles the
// Hestrels tiles, so one more draw, or draws in another order, changes what follows for the same
// seed.
QVD::SeededRandom* QV_GameModelContext::GetSynchronizedRandom()
{
    RandomGeneratorService* random = m_Game.GetRandomService();
    return random ? &random->SynchronizedRandom : nullptr;
}
IGameModelPresenter* QV_GameModelContext::GetPresenter()
{
    IQV_GamePresenter* presenter = IQV_GamePresenter::Instance();
    return presenter ? presenter->ModelPresenter() : nullptr;
}
bool QV_GameModelContext::IsInActionOrOndrelPhase() const
{
    if (!m_Game.GetGameFlow()) return false;
    const EPhase phase = m_Game.GetGameFlow()->CurrentPhase();
    return phase == EPhase::Action || phase == EPhase::Ondrel;
}
const QV_CustomSetupData* QV_GameModelContext::GetCustomSetup() const
{
    return m_Game.GameInfo ? m_Game.GameInfo->CustomSetupData() : nullptr;
}
// Offers the counter only to a game with a custom set-up; otherwise the caller gets null although
// the member exists.
int* QV_GameModelContext::GetCorporationDrawnCounter()
{
    return GetCustomSetup() ? &m_CorporationDrawnCounter : nullptr;
}

// The game ---------------------------------------------------------------------------------------------------

namespace {
// The pooled actions filed in the live banks go back to their pools; the banks are left empty.
void ReleaseActionBanks(QV_GameData* data)
{
    // The destructor and the first CreateGameData both come here with no data when none has been
    // built yet.
    if (!data) return;
    for (auto& [id, board] : data->PlayerBoardData)
        if (board && board->PlayerActionBank) board->PlayerActionBank->ReleaseAllActions();
}

// The save manager's hook to the running offline game: which game set it, so that a game freed or ended clears
// it only while it is still that game's (another game may have set it since).
struct CurrentGameSettings {
    const QV_Game* Game;
    // Points at the game's own unique_ptr and not at the settings inside it, so the hook returns
    // null once the settings are reset. The pointer is good only while the game lives, which is
    // why the destructor clears the hook.
    const std::unique_ptr<Fennick::SaveModule::LocalGameSettings>* Settings;
    Fennick::SaveModule::LocalGameSettings* operator()() const { return Settings->get(); }
};

void ClearCurrentGameOf(const QV_Game* game)
{
    // The target lookup gives null for an empty hook and for a callable of another type, so a hook
    // that was not set by a QV_Game is left alone.
    auto& current = Fennick::SaveModule::SaveGameManager::CurrentGame;
    if (const auto* hook = current.target<CurrentGameSettings>(); hook && hook->Game == game) current = nullptr;
}
}  // namespace

QV_Game::QV_Game()
    : m_GameFlow(std::make_unique<::GameFlow>(&m_Views, FlowEventsHandle())), m_Handle(std::make_shared<QV_Game*>(this))
{
    // Both steps begin as done, so an extension that has nothing to do in the solar phase does not
    // hold back the completion event. A step to be waited for is first set to false through
    // CompleteSolarPhaseStep.
    m_SolarPhasesComplete[EGameExtension::Drovia] = true;
    m_SolarPhasesComplete[EGameExtension::Hestrels] = true;
}

QV_Game::~QV_Game()
{
    // The hook goes first, while the member it points at still exists.
    ClearCurrentGameOf(this);
    DetachViews();
    // A game dropped without its quit (the program closing, another game chosen) still gives its pooled actions back.
    ReleaseActionBanks(m_GameData.get());
}

void QV_Game::DetachViews()
{
    // The remembered presenter may have been replaced since Begin, so it is compared with the
    // current one before it is called. The pointer is dropped either way, and a second call does
    // nothing.
    if (m_ViewsPresenter && IQV_GamePresenter::Instance() == m_ViewsPresenter) m_ViewsPresenter->AttachViews(nullptr);
    m_ViewsPresenter = nullptr;
}

const QV_GameDataSet* QV_Game::DataSet() const
{
    // The override wins over the manager's set. With neither of them the result is null, which the
    // callers outside the set-up steps test for; the set-up steps rely on the check made in
    // CreateGameData.
    if (m_DataSetOverride) return m_DataSetOverride;
    GameManager* manager = GameManager::Instance();
    return manager ? manager->DataSet.get() : nullptr;
}

void QV_Game::InitializeServices()
{
    Orvo::Log::Info("Initializing Services", Orvo::GameLogTags::CoreApplication);
    // Cards are valued and played before the banks are filled (set-up offers), so the factories come first.
    EnsurePlayerActionFactoriesRegistered();
    // The connection's settings replace any assigned before. This has to happen ahead of the
    // services below, which read the seed and the current seat from GameInfo once, as they are
    // made.
    if (IServerConnectionHandler* handler = IServerConnectionHandler::Instance()) {
        if (handler->GameInfo()) GameInfo = handler->GameInfo();
    }
    // Without settings the seed is 0, so such games all start from the same random sequence.
    const int seed = GameInfo ? GameInfo->GameSeed : 0;
    m_RandomService = std::make_unique<RandomGeneratorService>(seed);
    m_EventHistory = std::make_unique<EventHistory>();
    m_EventProvider = std::make_unique<EventProvider>();
    m_SimultaneousTurnBuffer = std::make_unique<SimultaneousTurnBuffer>();
    m_StashGameDataService = std::make_unique<StashGameDataService>();
    m_RequestedPlayerToPlay =
        std::make_unique<RequestedPlayerService>(GameInfo ? GameInfo->CurrentPlayerLocalId() : -1);
    m_OnlineSynchronizationService = std::make_unique<OnlineSynchronizationService>();
    // A new game has nothing to send. If IsActionSynchronized started as false, quitting a server
    // game before its first move would wait for a commit until the frame limit.
    m_OnlineSynchronizationService->waitingForPussycat = false;
    m_OnlineSynchronizationService->IsActionSynchronized = true;
    m_OnlineSynchronizationService->IsGameStateSynchronized = true;
}

void QV_Game::Begin()
{
    Orvo::Log::Info("Begin Game", Orvo::GameLogTags::CoreApplication);
    IQV_GamePresenter* presenter = IQV_GamePresenter::Instance();
    if (presenter) {
        // The presenter is remembered so that DetachViews can later tell whether the views are
        // still attached to this same one.
        presenter->AttachViews(&m_Views);
        m_ViewsPresenter = presenter;
    }
    m_PlayerLogger = presenter ? presenter->CreateGameLogger(*this) : nullptr;

    // ResumeTasks runs step 2 when this flag and m_BoardReady are both set. Step 2 is never called
    // from here, even without a presenter, when the board counts as ready at once.
    m_InitializationRunning = true;
    InitializeGameStep1();

    if (GameInfo && !GameInfo->IsOnline) {
        // Only offline games have local save settings. A game that already has a save keeps it,
        // and one without gets a new save below, provided the save manager exists.
        m_SaveSettings = std::make_unique<Fennick::SaveModule::LocalGameSettings>(SaveSettings());
        m_SaveSettings->LocalGameSave = GameInfo->LocalGameSave;
        Fennick::SaveModule::SaveGameManager::CurrentGame = CurrentGameSettings{this, &m_SaveSettings};
        if (!GameInfo->LocalGameSave) {
            if (auto* saves = Fennick::SaveModule::SaveGameManager::Instance()) {
                GameInfo->LocalGameSave = saves->CreateLocalGame(*m_SaveSettings);
                // The table takes the id its new save was given.
                GameInfo->GameID = m_SaveSettings->GameID;
            }
        }
    }
    if (GameInfo)
        Orvo::Log::InfoLazy([&] { return "Created new Game : \n" + GameInfo->ToString(); },
                            Orvo::GameLogTags::CoreApplication);
    // A game begun without a manager (tests, tools) has no designer event to raise.
    if (GameManager* manager = GameManager::Instance()) {
        if (manager->StartNewGame) {
            manager->StartNewGame(manager);
        } else {
            Orvo::Log::Error("StartNewGame is null", Orvo::GameLogTags::CoreApplication);
        }
    }
}

Fennick::SaveModule::LocalGameSettings QV_Game::SaveSettings() const
{
    // Without settings the caller gets default save settings, not a failure.
    return GameInfo ? GameInfo->ToLocalGameSettings() : Fennick::SaveModule::LocalGameSettings{};
}

void QV_Game::InitializeGameStep1()
{
    Orvo::Log::Info("InitializeGameCoroutine", Orvo::GameLogTags::CoreApplication);
    // The order is written even when the state has no base or no list of next players; it is then
    // an empty list.
    if (GameInfo) {
        std::vector<int> order;
        const auto& base = GameInfo->GameState->Base();
        if (base && base->NextPlayers) order.assign(base->NextPlayers->begin(), base->NextPlayers->end());
        GameInfo->SetGenerationOrder(order);
    }
    CreateGameData();
    IQV_GamePresenter* presenter = IQV_GamePresenter::Instance();
    // Cleared before the presenter is asked, because the answer may come while InitializeBoard is
    // still running. Clearing it afterwards would lose that answer and step 2 would never start.
    m_BoardReady = false;
    if (presenter) {
        presenter->PushHUDPage(*this);
        // The callback holds a bare pointer to this game, so the game has to be alive when the
        // presenter answers.
        presenter->InitializeBoard(*this, [this] { m_BoardReady = true; });
    } else {
        m_BoardReady = true;
    }
}

void QV_Game::InitializeGameStep2()
{
    Orvo::Log::Info("Board Initialized", Orvo::GameLogTags::CoreApplication);
    // The seats are tied to this game before the flow is initialized, so the flow starts with
    // seats that know their game.
    if (GameInfo) {
        for (int id : GameInfo->GetPlayersLocalIDs()) {
            if (QV_Player* player = GameInfo->GetPlayerWithLocalId(id)) player->Begin(this);
        }
    }
    m_ScoreManager = std::make_unique<::ScoreManager>(*this);
    // The event player is given the address of the live data. For that reason ForceSetGameData and
    // AdoptGameData later replace the content of the object and not the object itself.
    m_GameActionEventPlayer = std::make_unique<GameActionEventPlayer>(&m_ActionContext, m_GameData.get());
    m_PassivesRecorder = std::make_unique<TriggeredPassivesRecorder>(&m_ActionContext);
    // The event player only borrows the recorder; this game owns both.
    m_GameActionEventPlayer->SetPassivesRecorder(m_PassivesRecorder.get());
    m_GameFlow->Initialize(*this);
    // Clearing the first flag keeps ResumeTasks from running step 2 again, and setting the second
    // lets Update drive the flow. Both change after the flow's Initialize, so Update never reaches
    // a flow that is not initialized.
    m_InitializationRunning = false;
    m_InitializationComplete = true;
    OnInitializeGameFinished();
}

void QV_Game::OnInitializeGameFinished()
{
    Orvo::Log::Info("Attempting to Hide Loading Page", Orvo::GameLogTags::CoreApplication);
    StartGameMusic();
    IQV_GamePresenter* presenter = IQV_GamePresenter::Instance();
    // The map tutorial is offered for any board but Oskarel, and needs both a presenter and the
    // settings.
    if (presenter && GameInfo && GameInfo->BoardType != EBoardType::Oskarel)
        presenter->AskForMapTutorial(GameInfo->BoardType);
}

void QV_Game::ResumeTasks()
{
    // Polled: until the presenter reports the board as ready this does nothing, and once step 2
    // has run the flag is off.
    if (m_InitializationRunning && m_BoardReady) InitializeGameStep2();
    // QuitStep returns false while it waits for its delay or a commit. The task is then kept and
    // stepped again on the next call.
    if (m_QuitTask && QuitStep()) m_QuitTask.reset();
}

void QV_Game::Update()
{
    // Calls made before step 2 has finished are ignored, so the owner may call Update from the
    // start.
    if (m_InitializationComplete && m_GameFlow) m_GameFlow->Update();
}

void QV_Game::End()
{
    Orvo::Log::Info("End Game", Orvo::GameLogTags::CoreApplication);
    DetachViews();
    // The seats stay with the settings: an answer given to one of them from now on is dropped.
    if (GameInfo) {
        // The seats belong to the settings and may by now have begun another game, so a seat is
        // ended only if it still points at this one.
        for (QV_Player* player : GameInfo->QVPlayers()) {
            if (player && player->Game() == this) player->End();
        }
    }
    if (m_SaveSettings) {
        // The hook is removed before the settings it hands out are freed.
        ClearCurrentGameOf(this);
        m_SaveSettings.reset();
    }
    // A game ended while its board is still loading must not go on to step 2; with the flag off, a
    // late answer from the presenter has no effect.
    if (m_InitializationRunning) {
        m_InitializationRunning = false;
        StopGameMusic();
    }
}

void QV_Game::StopGameMusic()
{
    if (IQV_GamePresenter* presenter = IQV_GamePresenter::Instance()) presenter->StopGameMusic();
}

void QV_Game::StartGameMusic()
{
    Orvo::Log::Info("StartGameMusic", Orvo::GameLogTags::CoreApplication);
    if (IQV_GamePresenter* presenter = IQV_GamePresenter::Instance()) presenter->StartGameMusic();
}

// Game data --------------------------------------------------------------------------------------------------

void QV_Game::CreateGameData()
{
    const QV_GameDataSet* dataSet = DataSet();
    if (!dataSet || !GameInfo) {
        Orvo::Log::Error("CreateGameData needs the data set and the settings.", Orvo::GameLogTags::CoreApplication);
        return;
    }
    // The boards take their action, passive-effect and victory-point banks from the registered factory.
    if (!IPlayerBanksFactory::Get()) RegisterPlayerBanksFactory();
    // On a rebuild the old boards are freed by the next line, so their pooled actions have to go
    // back first.
    ReleaseActionBanks(m_GameData.get());
    m_GameData = std::make_unique<QV_GameData>(*dataSet, GameInfo->Settings());
    // Events and context are attached before the set-up steps, so these already work on connected
    // data.
    m_GameData->AttachEvents(m_ModelEvents);
    m_ActionContext.FollowLiveData(*m_GameData, &GameInfo->Settings());
    // The variant's starting rating and production are in place before OnCreateGameData is raised,
    // so its listeners see the final starting values.
    if (const GameVariantDataInfo* variant = GameInfo->GameVariantInfo) {
        for (auto& [id, board] : m_GameData->PlayerBoardData) {
            board->SetVovavedavuroRating(variant->StartingVovavedavuroRating, &m_ModelContext);
            board->ResourceBank->SetAllStartingProductionResourceValue(variant->InitialProductionLevel,
                                                                       &GameInfo->Settings());
        }
    }
    // Two events bracket the deck set-up. At this one the boards exist but no deck has been set;
    // at OnCreateGameDataComplete cards, corporations, Ondrel cards and Hestrels tiles are done.
    OnCreateGameData.Raise();
    // These steps can all reach the one synchronized random stream, directly or through
    // m_ModelContext, so their order is part of what a seed produces.
    SetupProjectCards();
    SetupCorporations();
    SetupOndrel();
    SetupHestrels();
    OnCreateGameDataComplete.Raise();
}

void QV_Game::SetupProjectCards()
{
    std::vector<ECardDeckId> decks;
    const GameVariantDataInfo* variant = GameInfo->GameVariantInfo;
    // The variant's decks come first and the extension decks after them. Without a variant only
    // the extension decks are used, and no card is kept out.
    if (variant) decks = variant->CardDecksUsed;
    decks.insert(decks.end(), GameInfo->ExtensionActionCards.begin(), GameInfo->ExtensionActionCards.end());
    m_GameData->SetActionCards(DataSet()->DeckMap().GetUsedDecks(decks),
                               variant ? &variant->CardsToAvoidInDeck : nullptr, m_ModelContext);
}

void QV_Game::SetupCorporations()
{
    std::vector<ECorporationDeckId> decks;
    if (const GameVariantDataInfo* variant = GameInfo->GameVariantInfo) decks = variant->CorporationDecksUsed;
    decks.insert(decks.end(), GameInfo->ExtensionCorporationCards.begin(), GameInfo->ExtensionCorporationCards.end());
    std::vector<ECorporationDeckId> highlighted;
    // Decks are highlighted only under draw type 1, and then only those whose value is exactly 1.
    // Under any other draw type the list stays empty.
    if (GameInfo->CorporationCardsDrawType == 1) {
        for (const auto& [deck, value] : GameInfo->SelectedCorporationHighlightDraw) {
            if (value == 1) highlighted.push_back(deck);
        }
    }
    m_GameData->SetCorporations(DataSet()->DeckMap().GetUsedCorporationDecks(decks), highlighted,
                                GameInfo->ShuffleCorporations, m_ModelContext);
}

void QV_Game::SetupOndrel()
{
    // The Ondrel corporations need the Ondrel cards too, so the deck is set up for them even in a
    // game that does not play the Ondrel phase.
    const auto& corporations = GameInfo->ExtensionCorporationCards;
    const bool ondrelCorporations =
        std::find(corporations.begin(), corporations.end(), ECorporationDeckId::Ondrel) != corporations.end();
    if (!GameInfo->UseOndrelPhase && !ondrelCorporations) return;
    m_GameData->SetOndrelCards(DataSet()->DeckMap().GetUsedOndrelDecks({ECardDeckId::OndrelPhaseBaseDeck}),
                               m_ModelContext);
}

void QV_Game::SetupHestrels()
{
    if (!GameInfo->UseHestrels) return;
    const QV_GameDataSet* dataSet = DataSet();
    std::vector<EHestrelType> types;
    if (dataSet->HestrelsTiles) {
        for (const auto& tile : dataSet->HestrelsTiles->Cards) {
            // Any is not a tile that can be drawn, so it never enters the pool.
            if (tile && tile->HestrelType() != EHestrelType::Any) types.push_back(tile->HestrelType());
        }
    }
    const int seats = static_cast<int>(m_GameData->PlayerBoardData.size());
    // Three seats get 5 tiles, four get 6 and five get 7. Two seats are raised from 4 to 5, and a
    // solo game from 3 to 4, because one of its tiles is given up again: see the removal of the
    // last tile below.
    const int count = seats == 2 ? 5 : (GameInfo->IsSoloModeGame() ? 4 : seats + 2);
    // Shuffled before the developer's tiles are moved to the front, so asking for certain tiles
    // does not change how much is drawn from the synchronized stream.
    QVD::ListExtension::ShuffleRandom(types, m_RandomService->SynchronizedRandom);

    const QV_CustomSetupData* developer = DeveloperSetup;
    if (developer && !developer->InitialTopDeckHestrels.empty()) {
        // Walked backwards because each type is put at the front: for the list A, B first B goes
        // in front and then A, which gives A, B and then the rest. Erasing the type first keeps it
        // from being in the pool twice.
        for (auto it = developer->InitialTopDeckHestrels.rbegin(); it != developer->InitialTopDeckHestrels.rend();
             ++it) {
            types.erase(std::remove(types.begin(), types.end(), *it), types.end());
            types.insert(types.begin(), *it);
        }
    }
    std::vector<const QV_HestrelsTileData*> taken;
    // Stops early when there are fewer types than tiles wanted.
    for (int i = 0; i < count && i < static_cast<int>(types.size()); ++i) {
        // A tile's card id is its type's value negated, so type 3 is looked up as -3. A type with
        // no such tile still uses up its turn, which can leave fewer tiles than the count.
        if (const QV_HestrelsTileData* tile =
                dataSet->HestrelsTiles->GetCardById(-static_cast<int>(types[static_cast<std::size_t>(i)]))) {
            taken.push_back(tile);
        }
    }
    const QV_CustomSetupData* custom = GameInfo->CustomSetupData();
    // With the selection skipped, a solo game loses the last of its 4 tiles and starts with 3; a
    // game with more seats keeps what it drew.
    if (developer && developer->SkipHestrelsSelection) {
        if (GameInfo->IsSoloModeGame() && !taken.empty()) taken.pop_back();
        m_GameData->HestrelsTiles = std::make_unique<QV_HestrelsTilesGameData>(taken, dataSet, custom);
    } else if (GameInfo->IsSoloModeGame()) {
        // A solo game that does select only sets the drawn tiles aside here. HestrelsTiles is not
        // created by this step, so code that runs before the selection must expect it to be null.
        m_AvailableHestrelsTiles = taken;
    } else {
        m_GameData->HestrelsTiles = std::make_unique<QV_HestrelsTilesGameData>(taken, dataSet, custom);
    }
    for (auto& [id, board] : m_GameData->PlayerBoardData) {
        // Fleets are added one per call, so a base amount of 2 means two calls for each board.
        for (int i = 0; i < dataSet->BaseTradeFleetsAmount(); ++i) board->AddTradeFleets(true);
    }
}

// Quitting ---------------------------------------------------------------------------------------------------

void QV_Game::QuitGame(bool forfeit, int pageToOpen, std::function<void()> afterQuit)
{
    QuitGameAfterDelay(0.0f, forfeit, pageToOpen, std::move(afterQuit));
}

void QV_Game::QuitGameAfterDelay(float seconds, bool forfeit, int pageToOpen, std::function<void()> afterQuit)
{
    // The first quit wins. A later request is dropped whole, with its page, its forfeit flag and
    // its afterQuit, which is then never called.
    if (m_QuitTask) return;
    m_QuitTask = std::make_unique<QuitTask>();
    m_QuitTask->Forfeit = forfeit;
    m_QuitTask->Page = pageToOpen;
    m_QuitTask->AfterQuit = std::move(afterQuit);
    m_QuitTask->DelaySeconds = seconds;
    m_Quitting = true;
    // Without a delay the first step runs inside this call, so the game may already be left when
    // it returns. If a commit is still awaited, the task stays and ResumeTasks goes on with it.
    if (seconds <= 0.0f && QuitStep()) m_QuitTask.reset();
}

bool QV_Game::QuitStep()
{
    QuitTask& task = *m_QuitTask;
    // The delay is counted down by frame time: with 0.5 seconds and frames of 0.2 it goes to 0.3,
    // then 0.1, then below zero, and the third step goes on to leave.
    if (task.DelaySeconds > 0.0f) {
        task.DelaySeconds -= engine::Time::GetDeltaTime();
        if (task.DelaySeconds > 0.0f) return false;
    }
    // Passed once per quit: from here the step either reaches FinishQuit or sets WaitingForCommit,
    // which skips this block on later calls. OnBeforeGameLeft is therefore raised a single time.
    if (!task.WaitingForCommit) {
        OnBeforeGameLeft.Raise();
        ReleaseActionBanks(m_GameData.get());
        m_InitializationRunning = false;
        // A forfeit gives up the game, so it never waits for a move to be committed.
        task.WaitingForCommit = !task.Forfeit && HasMovesToCommit();
    }
    if (task.WaitingForCommit) {
        // Leaves once the handled action is committed; after the bounded wait the resynchronization of the
        // next session picks the action up from the server's log.
        if (!m_OnlineSynchronizationService->IsActionSynchronized && task.WaitedFrames < QuitCommitWaitFrameLimit) {
            // The flow is driven from here so that the pending commit can still advance. The limit
            // counts steps and not seconds, so the longest wait depends on the frame rate.
            ++task.WaitedFrames;
            m_GameFlow->Update();
            return false;
        }
        if (!m_OnlineSynchronizationService->IsActionSynchronized) {
            Orvo::Log::Warning(
                "Leaving the game before its last action was committed: it is resynchronized on the "
                "next load.",
                Orvo::GameLogTags::GameWorkflow);
        }
    }
    FinishQuit();
    return true;
}

bool QV_Game::HasMovesToCommit() const
{
    if (!GameInfo || !m_OnlineSynchronizationService) return false;
    // An online game looks at the event now being handled, a server game played here at the
    // synchronization flag. A purely local game has nothing to commit and leaves at once.
    if (GameInfo->IsOnline) return HasHandledActionToCommit();
    // A server game whose flow plays every seat in turn here: its seat play keeps IsActionSynchronized true exactly
    // while every move the server would take from this client is on the server.
    return GameInfo->IsServerGame && !m_OnlineSynchronizationService->IsActionSynchronized;
}

bool QV_Game::HasHandledActionToCommit() const
{
    if (!m_GameFlow || !m_GameFlow->IsStarted() || !m_EventProvider) return false;
    // An action is waited for only if the flow is in its request state and the current event is a
    // GameActionEvent that has been handled. A move the player has not finished is not held for,
    // and an empty current event fails the cast and gives false.
    if (!m_GameFlow->IsInRequestGameActionEventState()) return false;
    auto* event = dynamic_cast<GameActionEvent*>(m_EventProvider->CurrentEvent.get());
    return event && event->ActionHasBeenHandled;
}

void QV_Game::FinishQuit()
{
    QuitTask& task = *m_QuitTask;
    // Stopped first, so that no state goes on playing while the game is being left.
    m_GameFlow->Stop();
    IServerConnectionHandler* handler = IServerConnectionHandler::Instance();
    // Online, the server is told: a forfeit also puts the game's id on the views' ignore list when
    // they have one, while a plain quit just leaves the game.
    if (GameInfo && GameInfo->IsOnline) {
        if (handler) {
            if (task.Forfeit) {
                handler->ForfeitGame(-1);
                if (m_Views.AddGameToIgnore) m_Views.AddGameToIgnore(GameInfo->GameID);
            } else {
                handler->LeaveGame(handler->IsAuthenticated());
            }
        }
    } else if (task.Forfeit && GameInfo && GameInfo->LocalGameSave) {
        // Offline, a forfeit deletes the local save. A plain quit leaves it in place, so the game
        // can be taken up again.
        if (auto* saves = Fennick::SaveModule::SaveGameManager::Instance())
            saves->RemoveLocalGame(GameInfo->LocalGameSave);
    }
    OnGameLeft.Raise();
    if (handler) {
        // The shared settings can be the very object GameInfo refers to. They are reset after the
        // leave calls and after OnGameLeft, so whatever those read is still filled in.
        if (QV_GameInfo* shared = handler->GameInfo()) shared->Reset();
        handler->ResetOutgoingPacketState();
    }
    m_Quitting = false;
    if (GameManager* manager = GameManager::Instance()) {
        // When the manager runs this game, the page and the callback are handed to it and nothing
        // more is done here. Otherwise, as in a game begun without a manager, the callback is
        // called below and the page is not used.
        if (manager->Game() == this) {
            manager->EndCurrentGame(task.Page, task.AfterQuit);
            return;
        }
    }
    if (task.AfterQuit) task.AfterQuit();
}

void QV_Game::QuitGameIfHasAnErrorAtLoad(bool condition, bool forfeit, const Orvo::LogTag& tag,
                                         const std::string& message)
{
    // A true condition is logged in every case, but the game is quit only while it is being
    // reloaded; in normal play the caller goes on after the log entry.
    if (!condition) return;
    Orvo::Log::Error(message, tag);
    if (m_GameFlow && m_GameFlow->IsReloadingGame()) {
        // The popup is shown from the quit's callback, so it comes up after the game has been left
        // and not over its pages.
        QuitGame(forfeit, 36, [] {
            if (IQV_GamePresenter* presenter = IQV_GamePresenter::Instance()) presenter->ShowErrorLoadingPopup();
        });
    }
}

void QV_Game::ShowErrorLoadingPopup()
{
    if (IQV_GamePresenter* presenter = IQV_GamePresenter::Instance()) presenter->ShowErrorLoadingPopup();
}

// Questions --------------------------------------------------------------------------------------------------

void QV_Game::CompleteSolarPhaseStep(EGameExtension extension, bool completed)
{
    // The completion event is raised when no step is left at false. With Hestrels at false,
    // completing Drovia raises nothing, and completing Hestrels then does. A call that finds the
    // others done and passes true raises it again, so it is not limited to once per phase.
    m_SolarPhasesComplete[extension] = completed;
    for (const auto& [key, done] : m_SolarPhasesComplete) {
        if (!done) return;
    }
    GameFlowEvents().OnSolarPhaseComplete.Raise();
}

int QV_Game::GetPlayerConversionCost(int playerLocalId, EResourceType resource) const
{
    const QV_GameDataSet* dataSet = DataSet();
    // The cost is the data set's quantity less the seat's own discount: 8 with a discount of 1
    // gives 7. A missing data set counts as 0, and a missing board or entry as no discount.
    const int base = dataSet ? dataSet->ConversionDataSet.GetConversionQuantityByResourceType(resource) : 0;
    const QV_PlayerBoardData* board = m_GameData ? m_GameData->GetPlayerBoardData(playerLocalId) : nullptr;
    int discount = 0;
    if (board && board->PassiveValues) {
        auto it = board->PassiveValues->ConversionDiscounts.find(resource);
        if (it != board->PassiveValues->ConversionDiscounts.end()) discount = it->second;
    }
    return base - discount;
}

int QV_Game::GetPlayerConversionCost(const QV_Player& player, EResourceType resource) const
{
    return GetPlayerConversionCost(player.LocalID(), resource);
}

int QV_Game::GetPlayerResourceToMegaCreditRate(int playerLocalId, EResourceType resource) const
{
    const QV_GameDataSet* dataSet = DataSet();
    const int rate = dataSet ? dataSet->ConversionDataSet.GetMegaCreditConversionByResourceType(resource) : 0;
    const QV_PlayerBoardData* board = m_GameData ? m_GameData->GetPlayerBoardData(playerLocalId) : nullptr;
    // The seat's bonus is added to the rate for one unit. A rate of 2 with a bonus of 1 is 3, so
    // GetPlayerResourceToMegaCreditValue gives 12 for 4 units.
    return rate + (board && board->PassiveValues ? board->PassiveValues->GetResourceBonusValue(resource) : 0);
}

int QV_Game::GetPlayerResourceToMegaCreditValue(int playerLocalId, EResourceType resource, int quantity) const
{
    return quantity * GetPlayerResourceToMegaCreditRate(playerLocalId, resource);
}

void QV_Game::ForceSetGameData(const QV_GameData& data)
{
    // Only replaces data that exists; AdoptGameData is the one that can also bring in the first
    // data.
    if (!m_GameData) return;
    // The caller's data stays untouched: a copy is made and its content moved into the live
    // object. Copy returns the base type, hence the cast, and a copy of another type changes
    // nothing.
    std::unique_ptr<BaseData> copy = data.Copy();
    auto* typed = dynamic_cast<QV_GameData*>(copy.get());
    if (!typed) return;
    // The live object stays the same: the event player and the live state keep pointing at it, and the game's
    // events are raised by the parameters and boards it now holds.
    *m_GameData = std::move(*typed);
    MakeLive(*m_GameData);
}

void QV_Game::AdoptGameData(std::unique_ptr<QV_GameData> data)
{
    if (!data) return;
    // The first data becomes the live object itself, so the action context has to be pointed at
    // it. Later data is moved into that same object, which the context already follows.
    if (!m_GameData) {
        m_GameData = std::move(data);
        MakeLive(*m_GameData);
        m_ActionContext.FollowLiveData(*m_GameData, GameInfo ? &GameInfo->Settings() : nullptr);
        return;
    }
    *m_GameData = std::move(*data);
    MakeLive(*m_GameData);
}

void QV_Game::MakeLive(QV_GameData& data)
{
    // The content may come from a copy, so its copy count is set back to 0 and the game's events
    // are attached anew. Without the second step, listeners could miss changes to the new boards.
    data.CopyCount = 0;
    data.AttachEvents(m_ModelEvents);
}

void QV_Game::GetUnusedHestrelsTiles(std::vector<EHestrelType>& types) const
{
    const QV_GameDataSet* dataSet = DataSet();
    if (!dataSet || !dataSet->HestrelsTiles || !m_GameData) return;
    std::set<EHestrelType> used;
    // The types in use are collected first and then left out, as is Any. The result is appended to
    // the caller's list, which is not cleared.
    m_GameData->GetUsedHestrelsTypes(&used);
    for (const auto& tile : dataSet->HestrelsTiles->Cards) {
        if (tile && tile->HestrelType() != EHestrelType::Any && used.count(tile->HestrelType()) == 0) {
            types.push_back(tile->HestrelType());
        }
    }
}

bool QV_Game::IsReloadingGame() const { return m_GameFlow && m_GameFlow->IsReloadingGame(); }

// IFlowGame --------------------------------------------------------------------------------------------------

bool QV_Game::IsPaused() const { return m_GameFlow && m_GameFlow->IsPaused; }

SimpleStateMachine* QV_Game::GetRootStateMachine() { return m_GameFlow ? m_GameFlow->StateMachine() : nullptr; }

IState* QV_Game::GetDeepestCurrentState() { return m_GameFlow ? m_GameFlow->CurrentState() : nullptr; }

bool QV_Game::IsOnline() const { return GameInfo && GameInfo->IsOnline; }

const IQV_GameSettings* QV_Game::GetSettings() const { return GameInfo ? &GameInfo->Settings() : nullptr; }

std::vector<int> QV_Game::GetGenerationPlayerOrder() const
{
    return GameInfo ? GameInfo->GenerationPlayerOrder : std::vector<int>{};
}

std::vector<int> QV_Game::GetPlayersLocalIDs() const
{
    return GameInfo ? GameInfo->GetPlayersLocalIDs() : std::vector<int>{};
}

// Here and in the next answers -1 stands for no seat.
int QV_Game::GetCurrentPlayerLocalId() const { return GameInfo ? GameInfo->CurrentPlayerLocalId() : -1; }

int QV_Game::GetMyPlayerLocalId() const { return GameInfo ? GameInfo->GetMyPlayerLocalId() : -1; }

bool QV_Game::AmIAllowedToPlay() const { return GameInfo && GameInfo->AmIAllowedToPlay(); }

int QV_Game::GetServerMyLocalId() const
{
    // The server's seat id has a meaning only online; an offline game gets -1 even when a
    // connection handler exists.
    IServerConnectionHandler* handler = IServerConnectionHandler::Instance();
    return handler && IsOnline() ? handler->MyLocalId() : -1;
}

bool QV_Game::IsPlayerOpponent(int playerLocalId) const
{
    // An id that belongs to no seat is answered with false, so it counts as not being an opponent.
    QV_Player* player = GameInfo ? GameInfo->GetPlayerWithLocalId(playerLocalId) : nullptr;
    return player && player->IsOpponent();
}

bool QV_Game::IsPlayerWaitingToReplay(int playerLocalId) const
{
    QV_Player* player = GameInfo ? GameInfo->GetPlayerWithLocalId(playerLocalId) : nullptr;
    return player && player->WaitToStartReplay();
}

EGameVariant QV_Game::GetVariantType() const
{
    // No settings or no variant reads as the base game, so callers need no null case.
    return GameInfo && GameInfo->GameVariantInfo ? GameInfo->GameVariantInfo->VariantType : EGameVariant::BaseGame;
}

bool QV_Game::IsExtensionUsed(EGameExtension extension) const
{
    return GameInfo && GameInfo->IsExtensionUsed(extension);
}
bool QV_Game::UseOndrelPhase() const { return GameInfo && GameInfo->UseOndrelPhase; }
bool QV_Game::UseDrovia() const { return GameInfo && GameInfo->UseDrovia; }
bool QV_Game::UseDroviaSolarPhase() const { return GameInfo && GameInfo->UseDroviaSolarPhase; }
bool QV_Game::UseHestrels() const { return GameInfo && GameInfo->UseHestrels; }
bool QV_Game::IsDraftUsed() const { return GameInfo && GameInfo->IsDraftUsed; }
bool QV_Game::IsPassAndPlayGame() const { return GameInfo && GameInfo->IsPassAndPlayGame(); }
const QV_CustomSetupData* QV_Game::GetCustomSetupData() const
{
    return GameInfo ? GameInfo->CustomSetupData() : nullptr;
}
::GameState* QV_Game::GetGameState() { return GameInfo ? GameInfo->GameState.get() : nullptr; }

bool QV_Game::ShouldSkipAnimation(bool forOpponent) const
{
    IQV_GamePresenter* presenter = IQV_GamePresenter::Instance();
    // With nobody to show them to, or while past moves are replayed on a reload, animations are
    // skipped without asking the presenter.
    if (!presenter || IsReloadingGame()) return true;
    // For an opponent's animation -1 is passed in place of a seat id; for one's own it is this
    // client's seat.
    const int seat = forOpponent ? -1 : GetMyPlayerLocalId();
    return presenter->ShouldSkipAnimation(*this, seat);
}

IFlowPresenter* QV_Game::GetPresenter()
{
    IQV_GamePresenter* presenter = IQV_GamePresenter::Instance();
    return presenter ? presenter->FlowPresenter() : nullptr;
}

std::int64_t QV_Game::GetGameID() const { return GameInfo ? GameInfo->GameID : 0; }

void QV_Game::SetPaused(bool paused)
{
    if (!m_GameFlow) return;
    if (paused) {
        m_GameFlow->Pause();
    } else {
        m_GameFlow->Resume(true);
    }
}

bool QV_Game::HasRederePublicEffect(int playerLocalId) const
{
    return m_CorporationSetup.HasRederePublicEffect(playerLocalId);
}

void QV_Game::SetNbActionsLeft(int playerLocalId, int value)
{
    if (QV_Player* player = GameInfo ? GameInfo->GetPlayerWithLocalId(playerLocalId) : nullptr)
        player->SetNbActionsLeft(value);
}

void QV_Game::SetVictoryPoints(int playerLocalId, int points)
{
    QV_PlayerBoardData* board = m_GameData ? m_GameData->GetPlayerBoardData(playerLocalId) : nullptr;
    // The board holds its bank by a base type. A missing bank, or one of another kind, makes the
    // call do nothing.
    auto* bank = board ? dynamic_cast<VictoryPointBank*>(board->VictoryPointBank.get()) : nullptr;
    if (bank) bank->SetVictoryPoints(points, m_GameData.get(), DataSet());
}

void QV_Game::InitializeActionBank(int playerLocalId)
{
    QV_PlayerBoardData* board = m_GameData ? m_GameData->GetPlayerBoardData(playerLocalId) : nullptr;
    // The bank is given the game's shared action context, so the live data must have been created
    // or adopted before; without it there is no board and the call does nothing.
    if (auto* bank = board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr) {
        bank->Initialize(&m_ActionContext);
    }
}

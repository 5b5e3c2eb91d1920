// A running game for the request, handling, bookkeeping, commit and set-up states: real live data on the small
// test data set, real services, recording seats and a recording game-server link. No view is installed, so every
// presentation step completes at once.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "actions/GameActionEventPlayer.h"
#include "actions/HestrelsUtils.h"
#include "flow/CorporationSetup.h"
#include "flow/FlowStateContext.h"
#include "flow/InitializationPhase.h"
#include "flow/SolarPhaseTriggeredEffects.h"
#include "flow/OnlineCommit.h"
#include "flow/SimpleStateMachine.h"
#include "tests/flow/FakeServerHandler.h"
#include "model/Game.h"
#include "model/GameEvents.h"
#include "model/GameState.h"
#include "model/QV_GameData.h"
#include "tests/actions/ActionTestUtil.h"
#include "tests/model/LiveStateTestUtil.h"

// A seat that records what it is asked and answers through the test's callbacks.
class FakeSeat : public IFlowSeat {
public:
    explicit FakeSeat(int id) : Id(id) {}
    int Id;
    int NbActions = 0;
    EFlowAgentKind Kind = EFlowAgentKind::AI;
    bool Me = true;
    EAILevel Level = EAILevel::Hard;
    // One entry per request: the method name, then its arguments separated by spaces. Tests
    // compare or prefix-match these strings, so the format is part of the fixture's contract.
    std::vector<std::string> Calls;
    // Called synchronously from within the request. Left empty, the seat records the request and
    // gives no answer, and the requesting state has to wait.
    std::function<void(const std::string&)> OnRequest;
    int SolarChoice = 0;
    std::vector<int> LastConversionTiles;
    int ClearedSelections = 0;
    int ReplayPopups = 0;

    int LocalID() const override { return Id; }
    int NbActionsLeft() const override { return NbActions; }
    void SetNbActionsLeft(int value) override { NbActions = value; }
    EFlowAgentKind AgentKind() const override { return Kind; }
    bool IsMe() const override { return Me; }
    EAILevel AILevel() const override { return Level; }

    // The call is stored before the callback runs, so a callback that looks at Calls already finds
    // the current request as the last entry.
    void Record(const std::string& call)
    {
        Calls.push_back(call);
        if (OnRequest) OnRequest(call);
    }
    void SelectAction(int playing) override { Record("SelectAction " + std::to_string(playing)); }
    void SelectOndrelAction(int playing) override { Record("SelectOndrelAction " + std::to_string(playing)); }
    // For requests with an offer, the number of offered items is recorded and not the items: two
    // corporations offered for seat 1 give "SelectCorporation 2 1".
    void SelectCorporation(const std::vector<ECorporationType>& offered, int playing) override
    {
        Record("SelectCorporation " + std::to_string(offered.size()) + " " + std::to_string(playing));
    }
    void SelectOndrelCards(const std::vector<int>& offered, int playing) override
    {
        Record("SelectOndrelCards " + std::to_string(offered.size()) + " " + std::to_string(playing));
    }
    void SelectCardsToPurchase(const std::vector<int>& offered, int playing) override
    {
        Record("SelectCardsToPurchase " + std::to_string(offered.size()) + " " + std::to_string(playing));
    }
    void SelectDraftCard(int count) override { Record("SelectDraftCard " + std::to_string(count)); }
    void RequestLastPlantConversion(int playing) override
    {
        Record("RequestLastPlantConversion " + std::to_string(playing));
    }
    // Answers by itself with SolarChoice, after OnRequest has run, so a callback can still change
    // the choice for this very request.
    void SelectSolarPhaseGlobalParameter(bool useHelperAI, std::function<void(int)> callback) override
    {
        Record(std::string("SelectSolarPhaseGlobalParameter") + (useHelperAI ? " helper" : ""));
        callback(SolarChoice);
    }
    // Keeps the tiles for inspection and builds no action, so callers get a null event.
    GameActionEventPtr CreateLastPlantConversionAction(const std::vector<int>& tiles) override
    {
        LastConversionTiles = tiles;
        return nullptr;
    }
    void EndTurnReplayPopup() override { ++ReplayPopups; }
    void ClearSelectedCards() override { ++ClearedSelections; }
};

// The game and its states' context in one fixture.
class FlowStatesTestGame : public Game, public IFlowGame, public IFlowStateContext {
public:
    // Settings must hold the players before the game data is built from them, and the data must
    // exist before the contexts and the event player take pointers to it. The turn order starts
    // equal to the seat list; later changes to Order leave Players alone.
    explicit FlowStatesTestGame(std::vector<int> players = {1, 2})
        : DataSet(MakeLiveDataSet()), Order(players), Players(players)
    {
        // A fixed seed makes each run draw the same sequence.
        m_RandomService = std::make_unique<RandomGeneratorService>(7);
        m_EventHistory = std::make_unique<EventHistory>();
        m_EventProvider = std::make_unique<EventProvider>();
        m_SimultaneousTurnBuffer = std::make_unique<SimultaneousTurnBuffer>();
        m_StashGameDataService = std::make_unique<StashGameDataService>();
        m_RequestedPlayerToPlay = std::make_unique<RequestedPlayerService>(-1);
        m_OnlineSynchronizationService = std::make_unique<OnlineSynchronizationService>();
        Settings.Players = players;
        Data = std::make_unique<QV_GameData>(*DataSet, Settings);
        Data->GenerationLevel = 1;
        // The model context borrows raw pointers to members of this object, so putting another
        // object into Data would leave it, Actions and EventPlayer pointing at the old one.
        Model.DataSet = DataSet.get();
        Model.Data = Data.get();
        Model.Settings = &Settings;
        Model.Random = &m_RandomService->SynchronizedRandom;
        Actions = std::make_unique<TestGameContext>(Data.get(), DataSet.get(), true);
        EventPlayer = std::make_unique<GameActionEventPlayer>(Actions.get(), Data.get());
        for (int id : players) Seats[id] = std::make_unique<FakeSeat>(id);
        // Starts with an empty event list and all players queued. Both are optionals, and code
        // that records events or cycles players skips them when they are unset.
        State.SetBase(std::make_shared<GameStateBase>());
        State.Base()->Events.emplace();
        State.Base()->NextPlayers = players;
    }

    // Declared first, so the banks exist before the other members here are built and are destroyed
    // after them.
    ScopedFakeBanks Banks;
    // Precedes Data because members are destroyed in reverse order and the live data is built on
    // this data set.
    std::shared_ptr<QV_GameDataSet> DataSet;
    TestSettings Settings;
    std::unique_ptr<QV_GameData> Data;
    TestContext Model;
    std::unique_ptr<TestGameContext> Actions;
    std::unique_ptr<GameActionEventPlayer> EventPlayer;
    std::map<int, std::unique_ptr<FakeSeat>> Seats;
    GameState State;
    FakeServerHandler Server;
    GameVariantDataInfo Variant;

    bool Paused = false, Reloading = false, Online = false, Replay = false;
    // Borrowed from the test, which has to keep the machine alive while the game uses it.
    SimpleStateMachine* Root = nullptr;
    std::vector<int> Order;
    std::vector<int> Players;
    int CurrentPlayer = 1;
    int MyPlayer = 1;
    // Compared with MyPlayer to decide whether this device may play. The two start equal, so a
    // test moves one of them to block the local player.
    int UserAllowed = 1;
    EGameVariant VariantType = EGameVariant::BaseGame;
    std::vector<EGameExtension> Extensions;
    // Independent of the Drovia entry in Extensions: a test that wants the solar phase sets both.
    bool DroviaSolar = false, ExtendedStart = false, Beginner = false, Draft = false;
    const QV_CustomSetupData* CustomSetup = nullptr;
    std::map<EGameExtension, bool> SolarSteps;
    bool RedereComplete = false;
    std::vector<int> ReplacedPlayers;
    std::int64_t GameID = 42;
    EPhase Phase = EPhase::None;
    // While false, the phase comes from the interface's own implementation and Phase is ignored.
    bool PhaseOverride = false;
    // Short text entries for calls with an effect on the game, in call order, so tests can check
    // the sequence as well as the calls themselves.
    std::vector<std::string> Journal;
    int Saves = 0;
    int Quits = 0;
    std::unique_ptr<QV_GameData> ForcedData;
    // Built anew for each call on the shared Actions context, so whatever it changes lands in the
    // fixture's live data.
    CorporationSetup Corporations() const { return CorporationSetup(*Actions); }

    // Throws for an id without a seat, which suits tests; GetSeat below returns null instead.
    FakeSeat& Seat(int id) { return *Seats.at(id); }
    QV_PlayerBoardData& Board(int id) { return *Data->GetPlayerBoardData(id); }

    // IFlowGame
    bool IsPaused() const override { return Paused; }
    bool IsReloadingGame() const override { return Reloading; }
    SimpleStateMachine* GetRootStateMachine() override { return Root; }
    // Follows current states downwards while they are machines. A machine that has no current
    // state is itself the answer. The root is never returned: without a root, or before it has
    // entered a state, the result is null.
    IState* GetDeepestCurrentState() override
    {
        IState* state = Root ? Root->GetCurrentState() : nullptr;
        while (auto* machine = dynamic_cast<SimpleStateMachine*>(state)) {
            IState* inner = machine->GetCurrentState();
            if (!inner) break;
            state = inner;
        }
        return state;
    }
    bool IsOnline() const override { return Online; }
    const IQV_GameSettings* GetSettings() const override { return &Settings; }
    std::vector<int> GetGenerationPlayerOrder() const override { return Order; }
    std::vector<int> GetPlayersLocalIDs() const override { return Players; }
    int GetCurrentPlayerLocalId() const override { return CurrentPlayer; }
    // Offline this device plays the current player's seat.
    int GetMyPlayerLocalId() const override { return Online ? MyPlayer : CurrentPlayer; }
    bool AmIAllowedToPlay() const override { return MyPlayer == UserAllowed; }
    // An id without a seat is no opponent.
    bool IsPlayerOpponent(int id) const override { return Seats.count(id) && Seats.at(id)->IsOpponent(); }
    EGameVariant GetVariantType() const override { return VariantType; }
    // None is never in use, even if a test puts it into the list.
    bool IsExtensionUsed(EGameExtension e) const override
    {
        for (auto x : Extensions)
            if (x == e && e != EGameExtension::None) return true;
        return false;
    }
    bool UseOndrelPhase() const override { return IsExtensionUsed(EGameExtension::Ondrel); }
    bool UseDrovia() const override { return IsExtensionUsed(EGameExtension::Drovia); }
    bool UseDroviaSolarPhase() const override { return DroviaSolar; }
    bool UseHestrels() const override { return IsExtensionUsed(EGameExtension::Hestrels); }
    bool IsDraftUsed() const override { return Draft; }
    bool IsPassAndPlayGame() const override { return false; }
    const QV_CustomSetupData* GetCustomSetupData() const override { return CustomSetup; }
    GameState* GetGameState() override { return &State; }
    QV_GameData* GetGameData() override { return Data.get(); }
    const QV_GameDataSet* GetGameDataSet() const override { return DataSet.get(); }
    IActionContext* GetActionContext() override { return Actions.get(); }
    IGameModelContext* GetModelContext() override { return &Model; }
    GameActionEventPlayer* GetEventPlayer() override { return EventPlayer.get(); }
    // Animations are skipped whatever the argument, so no state waits for one.
    bool ShouldSkipAnimation(bool) const override { return true; }
    bool InitializationComplete() const override { return true; }
    // Hands out the map itself, so entries written by CompleteSolarPhaseStep are seen at once and
    // callers can also change it directly.
    std::map<EGameExtension, bool>& SolarPhasesComplete() override { return SolarSteps; }
    bool GiveRedereEffectPhaseHandledComplete() const override { return RedereComplete; }

    IFlowStateContext* GetFlowStateContext() override { return this; }

    // IFlowStateContext
    IFlowGame& FlowGame() override { return *this; }
    IFlowSeat* GetSeat(int id) override
    {
        auto it = Seats.find(id);
        return it == Seats.end() ? nullptr : it->second.get();
    }
    int GetUserAllowedToPlayLocalID() const override { return UserAllowed; }
    // Keeps the queue of next players in step with the current player. The order is cycled only if
    // the state has a base and a queue; the current player changes in any case.
    void ChangePlayerToNextPlayer(int id) override
    {
        Journal.push_back("current " + std::to_string(id));
        CurrentPlayer = id;
        if (State.Base() && State.Base()->NextPlayers) GameState::CyclePlayers(*State.Base()->NextPlayers, id);
    }
    EPhase GetCurrentPhase() override { return PhaseOverride ? Phase : IFlowStateContext::GetCurrentPhase(); }
    // Moves the first seat to the end: 2, 3, 1 becomes 3, 1, 2. The check for an empty order is
    // needed because `begin() + 1` would be out of range there.
    void ChangeGenerationOrder() override
    {
        Journal.push_back("generation order");
        if (!Order.empty()) std::rotate(Order.begin(), Order.begin() + 1, Order.end());
    }
    bool IsPlayerReplaced(int id) const override
    {
        for (int p : ReplacedPlayers)
            if (p == id) return true;
        return false;
    }
    std::int64_t GetGameID() const override { return GameID; }
    const GameVariantDataInfo* GetVariantData() const override { return &Variant; }
    bool UseExtendedStart() const override { return ExtendedStart; }
    bool UseBeginnerCorporation() const override { return Beginner; }
    void SetPaused(bool paused) override
    {
        Journal.push_back(paused ? "pause" : "resume");
        Paused = paused;
    }
    void SetIsReplay(bool replay) override
    {
        Journal.push_back(replay ? "replay on" : "replay off");
        Replay = replay;
    }
    void SetGiveRedereEffectPhaseHandledComplete(bool complete) override { RedereComplete = complete; }
    // Only stores the data for inspection. The running game keeps its own Data, which the contexts
    // still point to.
    void ForceSetGameData(std::unique_ptr<QV_GameData> data) override { ForcedData = std::move(data); }
    // Counts the request and reports success without writing anything.
    bool SaveCurrentGame() override
    {
        ++Saves;
        return true;
    }
    void QuitGameToMenu() override { ++Quits; }
    // Offline games have no handler at all, so callers get null unless Online is set.
    IServerConnectionHandler* GetServerConnectionHandler() override { return Online ? &Server : nullptr; }
    // Leaves a journal entry and puts no tile on the board.
    void PlaceSolarPhaseOcean(int player, int tile) override
    {
        Journal.push_back("ocean " + std::to_string(player) + " " + std::to_string(tile));
    }
    // Answers with tile 5 before returning, so the continuation runs inside the call and the
    // asking state must be ready for that.
    void AskOceanSlot(int player, std::function<void(int)> done) override
    {
        Journal.push_back("ask ocean " + std::to_string(player));
        done(5);
    }
    // The rules run on the production collaborators over the fake's data.
    void InstallCorporationPassiveEffects(int player) override { Corporations().InstallPassiveEffects(player); }
    void InstallCorporationActions(int player) override { Corporations().InstallActions(player); }
    bool HasRederePublicEffect(int player) const override { return Corporations().HasRederePublicEffect(player); }
    void GiveRederePublicEffect(int player) override { Corporations().GiveRederePublicEffect(player); }
    // The triggered effects are played by the real event player, which needs an event to attach
    // them to; a blank one with -1 in all three arguments serves for that. The callback is handed
    // on, so it is the player that decides when it runs.
    void PlayTriggeredPassives(std::function<void()> done) override
    {
        EventPlayer->HandleTriggeredPassives(std::make_shared<GameActionEvent>(-1, -1, -1), std::move(done));
    }
    void PlaySolarPhaseTriggeredEffects(EGlobalParameter parameter) override
    {
        SolarPhaseTriggeredEffects::Play(*Data, parameter);
    }
    // Callers pass plain integers, which are cast unchecked, so each has to be a valid tile type.
    void RegisterHestrelsAndActions(const std::vector<int>& types) override
    {
        std::vector<EHestrelType> tiles;
        for (int type : types) tiles.push_back(static_cast<EHestrelType>(type));
        HestrelsUtils::RegisterHestrelsAndActions(tiles, *Actions);
    }
    // Does nothing for a game without a custom set-up; otherwise the player's tags are set first
    // and the resources after them.
    void SetupCustomPlayer(int player) override
    {
        if (!CustomSetup) return;
        InitializationPhase::SetupCustomPlayerTags(*CustomSetup, Board(player));
        InitializationPhase::SetupCustomPlayerResources(*CustomSetup, Board(player));
    }
    // Reports success each time, so a caller that repeats until false would not stop.
    bool TryGoToNextTakeBackStep() override
    {
        Journal.push_back("take-back next");
        return true;
    }
    bool IsDevicePassedToHuman(int) const override { return false; }
    bool IsPlayerResumingSynchronousGame(int) const override { return false; }
    bool SkipHestrelsSelection() const override { return false; }
    void ResetAllPlayerActionCachedValues() override {}
    void UpdateLocalSaveGameState() override {}
    // Offline there is no server seat and the result is -1, whereas GetMyPlayerLocalId then
    // returns the current player.
    int GetServerMyLocalId() const override { return Online ? MyPlayer : -1; }
    bool IsPlayerWaitingToReplay(int) const override { return false; }
    // Ids without a seat are ignored, unlike in Seat, which throws.
    void SetNbActionsLeft(int id, int value) override
    {
        if (Seats.count(id)) Seats.at(id)->SetNbActionsLeft(value);
    }
    void InitializeActionBank(int) override {}
    // Stores `done` even when it is false, which differs from having no entry: a missing entry is
    // what the solar step condition reports as an undefined extension.
    void CompleteSolarPhaseStep(EGameExtension extension, bool done) override { SolarSteps[extension] = done; }

protected:
    bool IsRunningGame() const override { return true; }
};

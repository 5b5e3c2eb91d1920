// What a player action needs of the game around it, beyond what static rule data reads.
#pragma once

#include <cstdint>

#include <memory>
#include <vector>

#include "actions/ActionEvents.h"
#include "actions/ActionViews.h"
#include "model/IServicePlayerAction.h"
#include "model/QV_RulesTypes.h"

class GameActionEventPlayer;
class IQV_GameSettings;
class PlayerAction;
class QV_GameBoardData;
class QV_GameData;
class QV_GridSlotTileData;
class QV_GameDataSet;
class RandomGeneratorService;

// A placement rule's available slots on one board for one seat and tile, before any affordability filter.
struct LiveSlotQuery {
    const QV_GameBoardData* Board = nullptr;
    ETilePlacementRules Rule{};
    int Player = 0;
    EGridTileType TileType{};
    std::vector<QV_GridSlotTileData*> Slots;
};

// What the game's event player and its evaluations keep between calls, on the game's own context: two games of
// one process never see each other's.
struct ActionContextState {
    // The event player playing an event tree now; a bonus ocean is queued on it.
    GameActionEventPlayer* PlayingEventPlayer = nullptr;
    // Open live-evaluation scopes, and the actions whose evaluation data read the live data meanwhile.
    int LiveEvaluationDepth = 0;
    std::vector<PlayerAction*> LiveEvaluationTracked;
    // The live board's answers to the placement rules asked meanwhile: the live data stays as it is while a scope
    // is open, so one answer serves every action that asks. Emptied when the outermost scope opens and closes.
    std::vector<LiveSlotQuery> LiveSlotQueries;
    // Open passive-evaluation scopes: while one is open, this game's passive effects count nothing.
    int PassiveEvaluationDepth = 0;
    // Raised each time every cached value of the seats' banked actions goes stale (a new input is asked for); an
    // action banked then drops its cached values when next read (PlayerAction::SyncCaches).
    std::uint64_t ActionCacheVersion = 0;
};

class IActionContext : public IServicePlayerAction {
public:
    // The live game data; none when there is none.
    virtual QV_GameData* GetGameData() = 0;
    virtual void SetGameData(QV_GameData* data) = 0;
    virtual void SetGameDataSet(const QV_GameDataSet* dataSet) = 0;
    // Whether a game is running (its flow, seats and generators exist).
    virtual bool HasRunningGame() const = 0;
    // The running game's generators; none without a running game.
    virtual RandomGeneratorService* GetRandomService() = 0;
    // The game flow is replaying a loaded game.
    virtual bool IsReloadingGame() const = 0;
    // The local player allowed to act on this device.
    virtual int GetUserAllowedToPlayLocalID() const = 0;
    // Whether the seat is played by an AI agent (or has no agent on this device).
    virtual bool IsPlayerAI(int playerLocalId) const = 0;
    // Whether the seat decides on another device (an online seat): its moves arrive made, so the AI's own
    // thresholds for choosing a move do not refuse them here.
    virtual bool IsSeatDecidedElsewhere(int playerLocalId) const = 0;
    // The user's settings ask to skip the animations of that seat.
    virtual bool SettingsSkipAnimation(int playerLocalId) const = 0;
    // A game of one player against the neutral opponent.
    virtual bool IsSoloGame() const = 0;
    // The game flow is in the action phase or the Ondrel phase.
    virtual bool IsInActionOrOndrelPhase() const = 0;
    // The seat whose turn it is, and the actions it has left in this turn.
    virtual int GetCurrentPlayerLocalId() const = 0;
    virtual int GetCurrentPlayerActionsLeft() const = 0;
    virtual bool IsTutorialActive() const = 0;
    // An event named no action while a saved game was loading: the game is left with the loading-error pop-up.
    virtual void QuitGameOnLoadingError() = 0;
    // The seats in this generation's playing order; the live state's seat order when no flow runs.
    virtual std::vector<int> GetGenerationPlayerOrder();
    // The game flow is in the Ondrel phase.
    virtual bool IsInOndrelPhase() const = 0;
    // The game flow replays recorded events (a replay or a reload).
    virtual bool IsReplay() const = 0;
    // The actions the seat has left in its turn; the full count per turn when no turn runs.
    virtual int GetNbActionLeft(int playerLocalId) const;
    // The seat whose turn it is; -1 when none.
    virtual int GetCurrentPlayerLocalID() const = 0;
    // The game is in its solar phase.
    virtual bool IsSolarPhase() const = 0;
    // The level of the seat's AI decision maker on this device; None when it has none (a remote seat).
    virtual EAILevel GetSeatAIAgentLevel(int playerLocalId) const = 0;
    // The running game's settings; none without a running game.
    virtual const IQV_GameSettings* GetGameSettings() const = 0;
    // An AI evaluation that simulates card draws is running (the game flow's flag); nested ones do not simulate.
    virtual bool IsEvaluating() const = 0;
    virtual void SetEvaluating(bool evaluating) = 0;
    // The game flow is in the final plant conversion phase.
    virtual bool IsInFinalPlantConversionPhase() const = 0;
    // The game's pages and views.
    virtual ActionViews& Views() = 0;
    virtual const ActionViews& Views() const = 0;

    ActionContextState& ContextState() { return m_ContextState; }
    const ActionContextState& ContextState() const { return m_ContextState; }
    // The events this game's rules raise; held shared so that a listener left behind unsubscribes safely.
    ActionEvents& Events() { return *m_Events; }
    const std::shared_ptr<ActionEvents>& EventsHandle() const { return m_Events; }

private:
    ActionContextState m_ContextState;
    std::shared_ptr<ActionEvents> m_Events = std::make_shared<ActionEvents>();
};

// A context for actions that run outside a running game (tools, tests): data only, no generators,
// animations always skipped. Test contexts derive from it and answer what their case needs.
class ServicePlayerActionUT : public IActionContext {
public:
    ServicePlayerActionUT() = default;
    ServicePlayerActionUT(QV_GameData* gameData, const QV_GameDataSet* dataSet)
        : m_GameData(gameData), m_DataSet(dataSet)
    {}

    const QV_GameDataSet* GetGameDataSet() const override { return m_DataSet; }
    IPlayerLiveState* GetLiveState() override;
    QV_GameData* GetGameData() override { return m_GameData; }
    void SetGameData(QV_GameData* data) override;
    void SetGameDataSet(const QV_GameDataSet* dataSet) override;
    bool HasRunningGame() const override { return false; }

    // Outside a running game: no generators, no flow, no turn, no seat on this device, animations skipped.
    RandomGeneratorService* GetRandomService() override { return nullptr; }
    bool IsReloadingGame() const override { return false; }
    int GetUserAllowedToPlayLocalID() const override { return 0; }
    bool IsPlayerAI(int) const override { return true; }
    bool IsSeatDecidedElsewhere(int) const override { return false; }
    bool SettingsSkipAnimation(int) const override { return true; }
    bool IsSoloGame() const override { return false; }
    bool IsInActionOrOndrelPhase() const override { return false; }
    int GetCurrentPlayerLocalId() const override { return GetUserAllowedToPlayLocalID(); }
    int GetCurrentPlayerActionsLeft() const override { return 1; }
    bool IsTutorialActive() const override { return false; }
    void QuitGameOnLoadingError() override {}
    bool IsInOndrelPhase() const override { return false; }
    bool IsReplay() const override { return IsReloadingGame(); }
    int GetCurrentPlayerLocalID() const override { return -1; }
    bool IsSolarPhase() const override { return false; }
    EAILevel GetSeatAIAgentLevel(int) const override { return EAILevel::None; }
    const IQV_GameSettings* GetGameSettings() const override { return nullptr; }
    bool IsEvaluating() const override { return false; }
    void SetEvaluating(bool) override {}
    bool IsInFinalPlantConversionPhase() const override { return false; }
    // None unless a test puts its own there.
    ActionViews& Views() override { return m_Views; }
    const ActionViews& Views() const override { return m_Views; }

private:
    ActionViews m_Views;
    QV_GameData* m_GameData = nullptr;
    const QV_GameDataSet* m_DataSet = nullptr;
    std::unique_ptr<IPlayerLiveState> m_LiveState;
};

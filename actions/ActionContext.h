// What a player action needs of the game around it, beyond what static rule data reads.
#pragma once

#include <memory>
#include <vector>

#include "model/IPlayerLiveState.h"
#include "model/QV_RulesTypes.h"

class IQV_GameSettings;
class QV_GameData;
class QV_GameDataSet;
class RandomGeneratorService;

class IActionContext : public IServicePlayerAction {
public:
    // The live game data; none when there is none.
    virtual QV_GameData* GetGameData() = 0;
    virtual void SetGameData(QV_GameData* data) = 0;
    virtual void SetGameDataSet(const QV_GameDataSet* dataSet) = 0;
    // Whether a game is running (its flow, seats and generators exist).
    virtual bool HasRunningGame() const = 0;
    // The running game's generators; none without a running game.
    virtual RandomGeneratorService* GetRandomService() { return nullptr; }
    // The game flow is replaying a loaded game.
    virtual bool IsReloadingGame() const { return false; }
    // The local player allowed to act on this device.
    virtual int GetUserAllowedToPlayLocalID() const { return 0; }
    // Whether the seat is played by an AI agent (or has no agent on this device).
    virtual bool IsPlayerAI(int /*playerLocalId*/) const { return true; }
    // The user's settings ask to skip the animations of that seat.
    virtual bool SettingsSkipAnimation(int /*playerLocalId*/) const { return true; }
    // A game of one player against the neutral opponent.
    virtual bool IsSoloGame() const { return false; }
    // The game flow is in the action phase or the Ondrel phase.
    virtual bool IsInActionOrOndrelPhase() const { return false; }
    // The seat whose turn it is, and the actions it has left in this turn.
    virtual int GetCurrentPlayerLocalId() const { return GetUserAllowedToPlayLocalID(); }
    virtual int GetCurrentPlayerActionsLeft() const { return 1; }
    virtual bool IsTutorialActive() const { return false; }
    // An event named no action while a saved game was loading: the game is left with the loading-error pop-up.
    virtual void QuitGameOnLoadingError() {}
    // The seats in this generation's playing order; the live state's seat order when no flow runs.
    virtual std::vector<int> GetGenerationPlayerOrder();
    // The game flow is in the Ondrel phase.
    virtual bool IsInOndrelPhase() const { return false; }
    // The game flow replays recorded events (a replay or a reload).
    virtual bool IsReplay() const { return IsReloadingGame(); }
    // The actions the seat has left in its turn; the full count per turn when no turn runs.
    virtual int GetNbActionLeft(int playerLocalId) const;
    // The seat whose turn it is; -1 when none.
    virtual int GetCurrentPlayerLocalID() const { return -1; }
    // The game is in its solar phase.
    virtual bool IsSolarPhase() const { return false; }
    // The level of the seat's AI decision maker on this device; None when it has none (a remote seat).
    virtual EAILevel GetSeatAIAgentLevel(int /*playerLocalId*/) const { return EAILevel::None; }
    // The running game's settings; none without a running game.
    virtual const IQV_GameSettings* GetGameSettings() const { return nullptr; }
    // An AI evaluation that simulates card draws is running (the game flow's flag); nested ones do not simulate.
    virtual bool IsEvaluating() const { return false; }
    virtual void SetEvaluating(bool /*evaluating*/) {}
    // The game flow is in the final plant conversion phase.
    virtual bool IsInFinalPlantConversionPhase() const { return false; }
};

// A context for actions that run outside a running game (tools, tests): data only, no generators,
// animations always skipped.
class ServicePlayerActionUT : public IActionContext {
public:
    ServicePlayerActionUT() = default;
    ServicePlayerActionUT(QV_GameData* gameData, const QV_GameDataSet* dataSet) : m_GameData(gameData), m_DataSet(dataSet) {}

    const QV_GameDataSet* GetGameDataSet() const override { return m_DataSet; }
    IPlayerLiveState* GetLiveState() override;
    QV_GameData* GetGameData() override { return m_GameData; }
    void SetGameData(QV_GameData* data) override;
    void SetGameDataSet(const QV_GameDataSet* dataSet) override;
    bool HasRunningGame() const override { return false; }

private:
    QV_GameData* m_GameData = nullptr;
    const QV_GameDataSet* m_DataSet = nullptr;
    std::unique_ptr<IPlayerLiveState> m_LiveState;
};

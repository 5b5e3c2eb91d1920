// What the player actions, their evaluations and the event player ask of a running game: its live data and
// generators, its seats and phase as the rules see them, its views. Owned by its game beside the model's and the
// flow's contexts; its events and its evaluation state are that game's alone.
#pragma once

#include <memory>
#include <vector>

#include "actions/ActionContext.h"

class QV_Game;
class QV_GameData;
class QV_GameDataLiveState;
class IQV_GameSettings;

class QV_GameActionContext : public IActionContext {
public:
    explicit QV_GameActionContext(QV_Game& game);
    ~QV_GameActionContext() override;
    QV_GameActionContext(const QV_GameActionContext&) = delete;
    QV_GameActionContext& operator=(const QV_GameActionContext&) = delete;

    // The live state the actions read follows this live data from now on.
    void FollowLiveData(QV_GameData& data, const IQV_GameSettings* settings);

    const QV_GameDataSet* GetGameDataSet() const override;
    IPlayerLiveState* GetLiveState() override;
    QV_GameData* GetGameData() override;
    void SetGameData(QV_GameData* data) override;
    void SetGameDataSet(const QV_GameDataSet* dataSet) override;
    bool HasRunningGame() const override { return true; }
    RandomGeneratorService* GetRandomService() override;
    bool IsReloadingGame() const override;
    int GetUserAllowedToPlayLocalID() const override;
    bool IsPlayerAI(int playerLocalId) const override;
    bool IsSeatDecidedElsewhere(int playerLocalId) const override;
    bool SettingsSkipAnimation(int playerLocalId) const override;
    bool IsSoloGame() const override;
    bool IsInActionOrOndrelPhase() const override;
    int GetCurrentPlayerLocalId() const override;
    int GetCurrentPlayerActionsLeft() const override;
    // The tutorial manager's answer when it is installed; without one, a tutorial runs in a tutorial game.
    bool IsTutorialActive() const override;
    void QuitGameOnLoadingError() override;
    // This generation's order; the seats' order before the first one is set.
    std::vector<int> GetGenerationPlayerOrder() override;
    bool IsInOndrelPhase() const override;
    bool IsReplay() const override;
    int GetNbActionLeft(int playerLocalId) const override;
    int GetCurrentPlayerLocalID() const override;
    bool IsSolarPhase() const override;
    EAILevel GetSeatAIAgentLevel(int playerLocalId) const override;
    const IQV_GameSettings* GetGameSettings() const override;
    bool IsEvaluating() const override;
    void SetEvaluating(bool evaluating) override;
    bool IsInFinalPlantConversionPhase() const override;
    // The game's pages and views (empty in a headless game).
    ActionViews& Views() override;
    const ActionViews& Views() const override;

private:
    QV_Game& m_Game;
    std::unique_ptr<QV_GameDataLiveState> m_LiveState;
};

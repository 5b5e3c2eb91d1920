// What the states of a running game's flow do to it: its seats and turns, take-backs, saves, the solar phase's
// ocean and effects, the corporations' installation and the custom set-ups. Owned by its game beside the model's
// and the actions' contexts; the table's questions are the game's own.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "flow/FlowStateContext.h"

class QV_Game;

class QV_GameFlowContext : public IFlowStateContext {
public:
    explicit QV_GameFlowContext(QV_Game& game);
    QV_GameFlowContext(const QV_GameFlowContext&) = delete;
    QV_GameFlowContext& operator=(const QV_GameFlowContext&) = delete;

    IFlowGame& FlowGame() override;
    IFlowSeat* GetSeat(int playerLocalId) override;
    int GetUserAllowedToPlayLocalID() const override;
    void ChangePlayerToNextPlayer(int playerLocalId) override;
    void ChangeGenerationOrder() override;
    bool IsDevicePassedToHuman(int playerLocalId) const override;
    bool IsPlayerReplaced(int playerLocalId) const override;
    bool IsPlayerResumingSynchronousGame(int playerLocalId) const override;
    std::int64_t GetGameID() const override;
    // The program's dealer when it has one; else an offline game deals as for a random preference.
    std::vector<int> GetPlayerColorOrder(int playerCount) const override;
    const GameVariantDataInfo* GetVariantData() const override;
    bool UseExtendedStart() const override;
    bool UseBeginnerCorporation() const override;
    bool SkipHestrelsSelection() const override;
    void SetPaused(bool paused) override;
    void SetIsReplay(bool replay) override;
    EPhase GetCurrentPhase() override;
    void ResetAllPlayerActionCachedValues() override;
    void SetGiveRedereEffectPhaseHandledComplete(bool complete) override;
    void ForceSetGameData(std::unique_ptr<QV_GameData> data) override;
    bool SaveCurrentGame() override;
    void UpdateLocalSaveGameState() override;
    void QuitGameToMenu() override;
    IFlowStatesPresenter* GetStatesPresenter() override;
    // The solar phase's ocean: a neutral ocean tile on the slot, no payout.
    void PlaceSolarPhaseOcean(int playerLocalId, int tileId) override;
    // Without a view the first free ocean slot is taken.
    void AskOceanSlot(int playerLocalId, std::function<void(int)> done) override;
    void PlaySolarPhaseTriggeredEffects(EGlobalParameter parameter) override;
    void GiveRederePublicEffect(int playerLocalId) override;
    void InstallCorporationPassiveEffects(int playerLocalId) override;
    void InstallCorporationActions(int playerLocalId) override;
    // The event player plays the reactions triggered so far, for an event of no seat.
    void PlayTriggeredPassives(std::function<void()> done) override;
    // Files the chosen tiles' trade, build and bonus actions in every seat's bank.
    void RegisterHestrelsAndActions(const std::vector<int>& hestrelTypes) override;
    void SetupCustomPlayer(int playerLocalId) override;
    bool TryGoToNextTakeBackStep() override;

private:
    QV_Game& m_Game;
};

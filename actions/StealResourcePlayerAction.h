// Takes a resource or a production from another player, and keeps it or lets it go.
#pragma once

#include <memory>
#include <vector>

#include "actions/ModifyResourceQuantityPlayerAction.h"

class StealResourcePlayerAction : public BaseModifyResourceQuantityPlayerAction {
public:
    // No victim chosen yet.
    static constexpr int NO_TARGET_PLAYER_ID = 0;
    // The AI found nobody to rob.
    static constexpr int NO_STEAL_PLAYER_ID = -2;
    // The solo game's neutral opponent.
    static constexpr int NEUTRAL_PLAYER_ID = -1;

    using BaseModifyResourceQuantityPlayerAction::Init;
    void Init(const PlayerActionCreationArgs& args, const ResourceActionParameters& parameters) override
    {
        Init(args, parameters, false, false);
    }
    void Init(const PlayerActionCreationArgs& args, const ResourceActionParameters& parameters, bool keepResource,
              bool possibleVictimsAreForced);
    void Reset() override;
    std::string ClassName() const override { return "StealResourcePlayerAction"; }

    int Quantity() override { return m_Quantity; }
    bool PossibleVictimsAreForced = false;
    bool IsKeepResource = false;
    std::unique_ptr<std::vector<int>> PossibleVictims;
    ETagType TagRequirement = ETagType::None;

    void ResetPossibleVictims();
    void OnConfirmSteal(int playerId);
    void UpdateAmountToSteal(int playerId);
    int GetAIVictim();
    void CopyFromStealResource(StealResourcePlayerAction& source);
    // Back to a theft of nothing from nobody.
    void ClearSteal();

    ResourceMap GetResourcesIncome(bool onlyMandatory) override;
    bool AskUserForInput(PlayerActionCallback callback) override;
    bool RequireInputToCompleteAction(const GameActionEvent& event) override;
    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;

    // The card-component factory of the steal definitions.
    static void RegisterFactories();

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override { return 0.0f; }
    bool EvaluateCanPlayActionSpecific() override;
    GameActionEventPtr CreateActionEventSpecific() override;

private:
    // What the victim can give: production above its floor, or stock.
    int AvailableToSteal(const QV_PlayerBoardData& board) const;
    int CurrentAmount(const QV_PlayerBoardData& board) const;

    int m_Quantity = 0;
    ECardTarget m_ActionTarget = ECardTarget::Self;
};

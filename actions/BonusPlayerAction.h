// The bonus of a global-parameter mark: playable when the raise it belongs to crossed the mark; its only
// child gives the bonus.
#pragma once

#include <functional>

#include "actions/PlayerAction.h"
#include "model/QV_GlobalParameterData.h"

class BonusPlayerAction : public PlayerAction {
public:
    // Makes the child of a bonus type whose action lives in another layer (card draw, temperature step, ocean
    // tile, rating step); the layer that builds those actions registers them at start-up.
    using ChildCreator = std::function<PlayerAction*(const PlayerActionCreationArgs&)>;
    static void SetChildCreator(EBonusType type, ChildCreator creator);
    static ChildCreator ChildCreatorOf(EBonusType type);

    using PlayerAction::Init;
    void Init(const PlayerActionCreationArgs& args, const QV_GlobalParameterResourceBonus& bonus,
              EGlobalParameter parameter, int increaseTimes);
    void Reset() override;

    EBonusType BonusType() const { return m_BonusType; }
    EGlobalParameter GlobalParameter() const { return m_GlobalParameter; }
    int GlobalParameterTriggerValue() const { return m_GlobalParameterTriggerValue; }
    int GlobalParameterIncreaseTime() const { return m_GlobalParameterIncreaseTime; }
    PlayerAction* PlaceOceanTileAction() const { return m_PlaceOceanTileAction; }

    bool AskUserForInput(PlayerActionCallback callback) override;
    bool RequireInputToCompleteAction(const GameActionEvent& event) override;
    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;
    std::string ClassName() const override { return "BonusPlayerAction"; }

protected:
    float EvaluateAIValueSpecific() override { return 0.f; }
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override;
    GameActionEventPtr CreateActionEventSpecific() override;

private:
    PlayerAction* CreateChild(const PlayerActionCreationArgs& args);

    PlayerAction* m_PlaceOceanTileAction = nullptr;
    EBonusType m_BonusType = EBonusType::None;
    EGlobalParameter m_GlobalParameter = EGlobalParameter::INVALID;
    int m_GlobalParameterTriggerValue = 0;
    int m_GlobalParameterIncreaseTime = 0;
};

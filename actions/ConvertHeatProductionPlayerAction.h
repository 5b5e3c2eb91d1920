// Turns a chosen amount of heat production into production of another resource, one for one.
#pragma once

#include <memory>

#include "actions/ModifyResourceQuantityPlayerAction.h"

class ConvertHeatProductionPlayerAction : public PlayerAction {
public:
    using PlayerAction::Init;
    void Init(const PlayerActionCreationArgs& args, EResourceType resourceToReceive);
    void Reset() override;
    std::string ClassName() const override { return "ConvertHeatProductionPlayerAction"; }
    bool IsAIValueRecursive() const override { return false; }

    EResourceType ResourceToConvert() const { return m_ResourceToConvert; }
    EResourceType ResourceToReceive() const { return m_ResourceToReceive; }
    ModifyResourceQuantityPlayerAction* DecreaseResourceAction() const { return m_DecreaseResourceAction; }
    ModifyResourceQuantityPlayerAction* IncreaseResourceAction() const { return m_IncreaseResourceAction; }

    // The answer of the amount choice: n units of production are converted.
    void OnConversionChosen(int conversions);
    bool AskUserForInput(PlayerActionCallback callback) override;
    bool RequireInputToCompleteAction(const GameActionEvent& event) override;
    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override { return 0.f; }
    bool EvaluateCanPlayActionSpecific() override;
    GameActionEventPtr CreateActionEventSpecific() override;

private:
    int ProductionToConvert() const;
    // Writes the children's amounts into the sub-events recorded under the given event.
    void SetChildQuantities(const GameActionEventPtr& event, int decrease, int increase);

    ModifyResourceQuantityPlayerAction* m_DecreaseResourceAction = nullptr;
    ModifyResourceQuantityPlayerAction* m_IncreaseResourceAction = nullptr;
    EResourceType m_ResourceToConvert = EResourceType::Heat;
    EResourceType m_ResourceToReceive = EResourceType::None;
    // Alive from the amount request to its answer: an answer that comes after a reset (the game left while the
    // page was still loading) or a second answer to the same request reaches nothing.
    std::shared_ptr<bool> m_AmountRequest;
};

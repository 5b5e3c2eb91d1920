// A card action that spends a chosen amount of one resource and gives a fixed multiple of another.
#pragma once

#include <memory>

#include "actions/ModifyResourceQuantityPlayerAction.h"

class ConvertAnyResourcePlayerAction : public ModifyResourceQuantityPlayerAction {
public:
    using ModifyResourceQuantityPlayerAction::Init;
    void Init(const PlayerActionCreationArgs& args, const ResourceActionParameters& parameters) override;
    void Reset() override;
    std::string ClassName() const override { return "ConvertAnyResourcePlayerAction"; }

    int Multiplier() const { return m_Multiplier; }
    int TotalResource() const { return m_TotalResource; }
    EResourceType TargetResource() const { return m_TargetResource; }
    ModifyResourceQuantityPlayerAction* IncreaseResourceAction() const { return m_IncreaseResourceAction; }

    // The answer of the amount choice: n units are converted.
    void OnConversionChosen(int conversions);
    bool AskUserForInput(PlayerActionCallback callback) override;
    bool RequireInputToCompleteAction(const GameActionEvent& event) override;
    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;

    // The card-component factory of the conversion definitions.
    static void RegisterFactories();

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override { return 0.0f; }
    bool EvaluateCanPlayActionSpecific() override;
    GameActionEventPtr CreateActionEventSpecific() override;

private:
    // What the owner holds of the spent resource: on the card, as production or as stock.
    int AvailableAmount() const;
    // Writes the received amount into the child's event, recorded under the given event.
    void SetReceivedQuantity(const GameActionEventPtr& event, int quantity);

    int m_Multiplier = 0;
    int m_TotalResource = 0;
    EResourceType m_TargetResource = EResourceType::None;
    ModifyResourceQuantityPlayerAction* m_IncreaseResourceAction = nullptr;
    // Alive from the amount request to its answer: an answer that comes after a reset (the game left while the
    // page was still loading) or a second answer to the same request reaches nothing.
    std::shared_ptr<bool> m_AmountRequest;
};

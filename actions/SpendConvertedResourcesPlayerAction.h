// The built-in conversions every player has: heat into a temperature step, plants into a greenery tile. The
// amount spent is the game's conversion rate less the player's discount.
#pragma once

#include "actions/ActionEvents.h"
#include "actions/ModifyResourceQuantityPlayerAction.h"
#include "engine/core/Event.h"

class SpendConvertedResourcesPlayerAction : public BaseModifyResourceQuantityPlayerAction {
public:
    using BaseModifyResourceQuantityPlayerAction::Init;
    // The discount of the player's passive values less the conversion rate: the (negative) amount spent.
    int Quantity() override;

    // Sets the factory's creators of the heat and plant conversions.
    static void RegisterFactories();

protected:
    // Sets the spent resource (stock, own player) and adds the conversion's only child.
    void InitConversion(const PlayerActionCreationArgs& args, EResourceType resource, PlayerAction* child);
    GameActionEventPtr CreateActionEventSpecific() override;
    // Spends the recorded amount, then raises the done event of the game's events and ends the play.
    void HandleConversion(const GameActionEventPtr& event, PlayerActionCallback callback, const char* what,
                          engine::Event<int> ActionEvents::*done);
};

class HeatConversionPlayerAction : public SpendConvertedResourcesPlayerAction {
public:
    using SpendConvertedResourcesPlayerAction::Init;
    void Init(const PlayerActionCreationArgs& args) override;
    std::string ClassName() const override { return "HeatConversionPlayerAction"; }
    std::string GetPlayerLogString(const GameActionEvent& event) const override;
    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;

protected:
    float EvaluateAIValueSpecific() override;
};

class PlantConversionPlayerAction : public SpendConvertedResourcesPlayerAction {
public:
    using SpendConvertedResourcesPlayerAction::Init;
    void Init(const PlayerActionCreationArgs& args) override;
    // The greenery goes on the given tile (-1: the player chooses it).
    void Init(const PlayerActionCreationArgs& args, int tileId);
    std::string ClassName() const override { return "PlantConversionPlayerAction"; }
    std::string GetPlayerLogString(const GameActionEvent& event) const override;
    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;

protected:
    float EvaluateAIValueSpecific() override;
};

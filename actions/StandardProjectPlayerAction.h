// A player's built-in purchase of a standard project: pays the board's price (less the player's discount,
// optionally partly in heat), then its children carry out the project.
#pragma once

#include "actions/PlayerAction.h"
#include "engine/core/Event.h"
#include "model/QV_GameDataSet.h"

class StandardProjectPlayerAction : public PlayerAction {
public:
    // Raises the purchase on the game's own events, once per purchase, before the price is taken.
    static void TriggerOnStandardProjectPurchased(IActionContext* context, EStandardProject project, int playerId);

    using PlayerAction::Init;
    void Init(const PlayerActionCreationArgs& args, EStandardProject project);
    void Reset() override;
    // Shown in the action's name: "Standard Project: " and the project.
    std::string ClassName() const override;

    EStandardProject StandardProjectType() const { return m_StandardProjectType; }
    const QV_StandardProjectDataInfo* StandardProjectData() const { return m_StandardProjectData; }
    // 0 for selling, else the board's price.
    int GetStandardProjectBasePrice() const;
    // The base price less the player's discount for the project (not clamped: a large discount pays the player).
    int GetStandardProjectCost() const;
    // What a purchase takes in money after the heat spent: never below 0, with the heat capped at what the price
    // needs and at the player's stock.
    struct Payment {
        int MegaCredits = 0;
        int Heat = 0;
    };
    Payment ComputePayment(int requestedHeat) const;

    std::string GetStandardProjectName() const;
    std::string GetPlayerLogString(const GameActionEvent& event) const override;

    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override;
    bool EvaluateCanPlayActionSpecific() override;
    GameActionEventPtr CreateActionEventSpecific() override;

private:
    void CreateChildren(const PlayerActionCreationArgs& args);

    EStandardProject m_StandardProjectType = EStandardProject::SellPatents;
    const QV_StandardProjectDataInfo* m_StandardProjectData = nullptr;
    bool m_MissingChild = false;
};

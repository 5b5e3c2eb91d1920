// Every change of a player's standard resources or production and of the resources that lie on cards.
#pragma once

#include <map>
#include <vector>

#include "actions/PlayerAction.h"
#include "engine/core/Event.h"
#include "model/QV_CardAction.h"

class BaseModifyResourceQuantityPlayerAction : public PlayerAction {
public:
    void Init(const PlayerActionCreationArgs& args) override { PlayerAction::Init(args); }
    virtual void Init(const PlayerActionCreationArgs& args, const ResourceActionParameters& parameters);
    void Reset() override;

    const ResourceActionParameters& Parameters() const { return m_Parameters; }
    void SetParameters(const ResourceActionParameters& parameters) { m_Parameters = parameters; }
    EResourceType ResourceType() const { return m_Parameters.ResourceType; }
    bool IsProduction() const { return m_Parameters.IsProduction; }
    ECardTarget Target() const { return m_Parameters.Target; }
    ECardResourceTarget CardResourceTarget() const { return m_Parameters.CardResourceTarget; }
    bool LoseAsMuchAsPossible() const { return m_Parameters.LoseAsMuchAsPossible; }
    // The signed quantity of the change, recomputed on every read.
    virtual int Quantity() = 0;
    int TargetPlayerID();

    void OverrideResourceType(EResourceType type, bool isProduction);
    void SetResourceType(EResourceType type, bool isProduction);
    std::vector<int> GetPlayersByTarget() const;
    bool CheckPlayerCardCondition(const QV_PlayerBoardData& board, int cardId);
    bool CheckAllPlayersCondition();
    int GetResourceQuantityModifierFromRulesException(int playerId);
    std::vector<EResourceType> GetCostReductionResources(const QV_PlayerBoardData& board) const;
    int GetReductionFromAlternativeResource(int playerId, ResourceMap* alternatives);
    int AddResourceToPlayer(QV_PlayerBoardData& board, EResourceType type, int quantity, bool isProduction, int cardId);

    ResourceMap GetResourcesCost() override;
    ResourceMap GetResourcesIncome(bool onlyMandatory) override;
    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;

    // The choices: the target card, its player and the payment of a loss go into the action's event.
    // The event names the card (its held resource, stock, the current quantity) and the player.
    void ConfigureActionEvent(int cardId, int targetPlayerId);
    // The cards that may take the change; with exactly one the action's event is configured with it and true is
    // returned. The list is pooled: the caller releases it.
    bool CheckForOnlyOnePossibility(const GameActionEvent& event, Orvo::AList<int>*& cards);
    static bool NeedToSpendSpecificResource(EResourceType type, const std::vector<ResourceInformation>& list);
    bool RequireInputToCompleteAction(const GameActionEvent& event) override;
    bool AskUserForInput(PlayerActionCallback callback) override;
    // The page answers: heat paid and the part covered by floaters; a card of the owner; a player's card (player
    // below 1 and card 0: nothing chosen).
    void OnResourcePayed(int cost, int reductionAmount);
    void OnConfirmAddResource(int cardId);
    void OnConfirmRemoveResource(int playerId, int cardId);
    // The AI's card over the players (first of the highest value), its value and its player.
    int EvaluateBestCard(const std::vector<int>& playerIds, float& value, int& targetPlayerId);
    float EvaluateCardValue(int cardId, const std::map<EResourceType, int>& cardResources, bool isOwnCard,
                            const QV_PlayerBoardData& board);
    // The owner's worth of one unit of a resource that pays a loss: its money rate, or floaters' heat.
    int GetConversionRateResource(EResourceType type);

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override;
    bool EvaluateCanPlayActionSpecific() override;
    GameActionEventPtr CreateActionEventSpecific() override;
    bool IsCardResourceOnOwnCards() const;
    // The action's own cached event when it is the given one; none for a recorded or blank event.
    GameActionEvent* WritableEvent(const GameActionEvent& event);

    ResourceActionParameters m_Parameters;
};

class ModifyResourceQuantityPlayerAction : public BaseModifyResourceQuantityPlayerAction {
public:
    using BaseModifyResourceQuantityPlayerAction::Init;
    void Init(const PlayerActionCreationArgs& args, const ResourceActionParameters& parameters) override;
    void Init(const PlayerActionCreationArgs& args, const ResourceActionParameters& parameters,
              const AdditionalCondition* condition);
    void Reset() override;
    int Quantity() override;
    std::string ClassName() const override { return "ModifyResourceQuantityPlayerAction"; }
    // Becomes a fixed change of the given parameters and quantity, its event included.
    void CopyFromModifyResource(const ResourceActionParameters& parameters, int quantity);

    // The card-component factory of the resource-change definitions.
    static void RegisterFactories();

private:
    int m_Quantity = 0;
    const AdditionalCondition* m_ConditionalQuantityChange = nullptr;
};

// Gains whose amount or kind is decided late: any resource, the lowest production, a passive effect's regain.
#pragma once

#include <vector>

#include "actions/ModifyResourceQuantityPlayerAction.h"

class IncreaseAnyResourceAction;
class IncreaseLowestProductionAction;

// A choice among the resource-change children; the choice is recorded in the event.
class ResourceChoicePlayerAction : public PlayerAction {
public:
    void Reset() override;
    bool IsAIValueRecursive() const override { return false; }
    bool RequireInputToCompleteAction(const GameActionEvent& event) override { return event.TargetChildActionID == -1; }
    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;
    // The event plays only the chosen child.
    void UpdateGameActionEvent(int childIndex);
    // The answer of the choice: -1 (no page shown) picks the first candidate.
    void OnActionChosen(int index);

protected:
    void InitChoices(const PlayerActionCreationArgs& args, const CardActionList& choices);
    bool EvaluateCanPlayActionSpecific() override { return true; }
    GameActionEventPtr CreateActionEventSpecific() override;
    // Picks the best candidate (ties drawn with the local generator) and records it.
    float ChooseBest(const std::vector<int>& candidates);
    virtual int ChildIndexOfChoice(int index) const { return index; }
    // The logged name of the class, for the child-type error.
    virtual const char* ChoiceName() const = 0;

private:
    // The children point at these definitions: held until the action is released.
    CardActionList m_ChoiceDefinitions;
};

class IncreaseAnyResourcePlayerAction : public ResourceChoicePlayerAction {
public:
    using ResourceChoicePlayerAction::Init;
    void Init(const PlayerActionCreationArgs& args, IncreaseAnyResourceAction& definition);
    void Reset() override;
    std::string ClassName() const override { return "IncreaseAnyResourcePlayerAction"; }

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override { return 0.f; }
    const char* ChoiceName() const override { return "IncreaseAnyResourcePlayerAction"; }

private:
    IncreaseAnyResourceAction* m_IncreaseAnyResourceAction = nullptr;
};

class IncreaseLowestProductionPlayerAction : public ResourceChoicePlayerAction {
public:
    using ResourceChoicePlayerAction::Init;
    void Init(const PlayerActionCreationArgs& args, IncreaseLowestProductionAction& definition);
    void Reset() override;
    std::string ClassName() const override { return "IncreaseLowestProductionPlayerAction"; }
    // Without a page: a single lowest production is chosen at once.
    bool AskUserForInput(PlayerActionCallback callback) override;
    std::vector<PlayerAction*> ChildActionsWithLowestProduction;
    void UpdateChildActionsWithLowestProduction(const std::vector<EResourceType>& lowest);

protected:
    float EvaluateAIValueSpecific() override;
    float EvaluateAICostSpecific() override { return 0.f; }
    const char* ChoiceName() const override { return "IncreaseLowestProductionPlayerAction"; }
    int ChildIndexOfChoice(int index) const override;

private:
    std::vector<EResourceType> LowestProductions() const;
    IncreaseLowestProductionAction* m_IncreaseLowestProductionAction = nullptr;
};

// One production step when the tile just placed showed a placement bonus of that resource.
class IncreaseResourceByTileBonusPlayerAction : public BaseModifyResourceQuantityPlayerAction {
public:
    void Reset() override;
    int Quantity() override;
    void SetTileID(int tileId);
    std::string ClassName() const override { return "IncreaseResourceByTileBonusPlayerAction"; }
    void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) override;

protected:
    GameActionEventPtr CreateActionEventSpecific() override;

private:
    int m_TileID = -1;
};

// A passive effect's reaction that gains again some of what the player just gained.
class OnIncreaseResourcePlayerAction : public BaseModifyResourceQuantityPlayerAction {
public:
    using BaseModifyResourceQuantityPlayerAction::Init;
    void Init(const PlayerActionCreationArgs& args, ECardTarget target, EResourceType type, bool isProduction,
              int quantity);
    void Reset() override;
    int Quantity() override { return m_Quantity; }
    void SetResourceQuantityAndType(int value, EResourceType type);
    std::string ClassName() const override { return "OnIncreaseResourcePlayerAction"; }

protected:
    // The resource that rose lives in the event only; a rebuilt event (after a reset of the cached values) takes it
    // again, so a reaction played after a request is the one that was triggered.
    GameActionEventPtr CreateActionEventSpecific() override;

private:
    int m_Quantity = 0;
    EResourceType m_RisenResource = EResourceType::None;
};

// The card-component factories of the classes above.
void RegisterIncreaseResourceFactories();

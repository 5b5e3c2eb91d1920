// The contract of every move: a tree of pooled actions that can be tested, costed, valued by the AI,
// recorded as an event tree and played back from it.
#pragma once

#include <cstdint>

#include <algorithm>
#include <functional>
#include <typeindex>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CachedValue.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"
#include "model/CardComponent.h"
#include "model/GameActionEvent.h"
#include "model/QV_ResourceConfig.h"
#include "model/QV_RulesTypes.h"

class IActionContext;
class QV_GameData;
class QV_PlayerBoardData;
class QV_PassiveValues;
class AIPlayerDynamicValues;
class QV_CardRequirement;

// The action type recorded in an event (its value is stored in the event log).
enum class EActionType : std::int32_t {
    StandardProject = 0,
    EndTurn = 1,
    Milestone = 2,
    Award = 3,
    Conversion = 4,
    PlayCard = 5,
    PlaceTile = 6,
    IncreaseGlobalParameter = 7,
    IncreaseVovavedavuroRating = 8,
    IncreaseVictoryPoints = 9,
    DrawCard = 10,
    IncreaseResource = 11,
    SellCards = 12,
    Bonus = 13,
    BlueCard = 14,
    ConvertResource = 15,
    GainOnTag = 16,
    OnTilePlaced = 17,
    GainForTilesInPlay = 18,
    DrawAndSelectCards = 19,
    ActionChoice = 20,
    CopyProduction = 21,
    ConvertAnyHeatProduction = 22,
    ConvertAnyResource = 23,
    AddTemporaryDiscount = 24,
    StealResource = 25,
    DiscardCardFromHand = 26,
    IncreaseLowestProduction = 27,
    DrawCardWithTag = 28,
    FundAward = 29,
    SelectAndPlayCardFromHand = 30,
    Vezezidevoruz = 31,
    SelectAndPlayOndrelCard = 32,
    UvraSulphurResearch = 33,
    ISelectResourceCard = 34,
    SelectResourceCardToSpend = 35,
    ReUseActionCard = 36,
    SelfReplicatingRobotSelectCard = 37,
    SelfReplicatingRobotAddResource = 38,
    SelfReplicatingRobotActivatePublic = 39,
    EffectList = 40,
    DovidoruZadirSpecialEffect = 41,
    ModifyHestrelTradeLevel = 42,
    BuildHestrel = 43,
    GainTradeFleet = 44,
    TradeWithHestrel = 45,
    GainAllHestrelBonuses = 46,
    DrawHestrelTile = 47,
    HandleHestrelBonus = 48,
    DiscardUnplayableOndrelCard = 49,
    SpendToGain = 50,
    Cheat = 51,
};
const char* ToString(EActionType type);

using ResourceMap = std::map<QV_ResourceData, int>;
using PlayerActionCallback = std::function<void()>;

class PlayerAction : public Orvo::IObject {
public:
    static const Orvo::LogTag& s_LogTag();

    PlayerAction();
    ~PlayerAction() override;
    PlayerAction(const PlayerAction&) = delete;
    PlayerAction& operator=(const PlayerAction&) = delete;

    bool IsOwnedByDovidoruZadir = false;
    bool IsMandatory = true;
    bool IsCorporationAction = false;
    bool AIEvaluated = false;
    bool IsSubAction = false;
    std::vector<std::shared_ptr<QV_CardRequirement>> OverridingRequirements;
    int ActionPriority = 0;

    // Set-up and the tree.
    virtual void Init(const PlayerActionCreationArgs& args);
    void Reset() override;
    virtual int GetActionID() const { return m_ActionID; }
    virtual void SetActionID(int id) { m_ActionID = id; }
    void AddChildAction(PlayerAction* child);
    void RemoveChildAction(PlayerAction* child);
    void SetParentAction(PlayerAction* parent, int actionId);
    const std::vector<PlayerAction*>& ChildActions() const { return m_ChildActions; }
    int OwnerPlayerID() const { return m_OwnerPlayerID; }
    int CardID() const { return m_CardID; }
    IActionContext* ServicePlayerAction() const { return m_Service; }
    PlayerAction* ParentAction() const { return m_ParentAction; }
    PlayerAction* RootAction();
    QV_PlayerBoardData* PlayerBoardData() const;
    QV_PassiveValues* PlayerPassiveValues() const;
    AIPlayerDynamicValues* PlayerDynamicValues() const;
    // Higher priority first.
    int CompareTo(const PlayerAction& other) const;

    template <typename T>
    bool ChildHasPlayerAction() const
    {
        return GetChildAction<T>() != nullptr;
    }
    template <typename T>
    T* GetChildAction() const
    {
        for (PlayerAction* child : m_ChildActions)
            if (auto* typed = dynamic_cast<T*>(child)) return typed;
        return nullptr;
    }
    template <typename T>
    void GetChildActions(std::vector<T*>& list, bool onlyMandatory) const
    {
        for (PlayerAction* child : m_ChildActions)
            if (auto* typed = dynamic_cast<T*>(child); typed && (!onlyMandatory || child->IsMandatory))
                list.push_back(typed);
    }
    template <typename T>
    void GetAllChildActions(std::vector<T*>& list) const
    {
        for (PlayerAction* child : m_ChildActions) {
            if (auto* typed = dynamic_cast<T*>(child)) list.push_back(typed);
            child->GetAllChildActions<T>(list);
        }
    }
    // As GetAllChildActions, but a child whose exact class is listed is skipped with its subtree.
    template <typename T>
    void GetAllChildActionsAndSkipSpecified(std::vector<T*>& list, const std::vector<std::type_index>* skipped) const
    {
        for (PlayerAction* child : m_ChildActions) {
            if (skipped &&
                std::find(skipped->begin(), skipped->end(), std::type_index(typeid(*child))) != skipped->end())
                continue;
            if (auto* typed = dynamic_cast<T*>(child)) list.push_back(typed);
            child->GetAllChildActionsAndSkipSpecified<T>(list, skipped);
        }
    }
    template <typename T>
    bool IsDirectParentOfType() const
    {
        return m_ParentAction && dynamic_cast<T*>(m_ParentAction);
    }
    template <typename T>
    void RemoveChildAction()
    {
        if (T* child = GetChildAction<T>()) RemoveChildAction(child);
    }
    template <typename T>
    void SetChildOfTyeNonMandatory()
    {
        for (PlayerAction* child : m_ChildActions)
            if (child->IsMandatory && dynamic_cast<T*>(child)) child->IsMandatory = false;
    }
    // The overriding requirements all hold (and there is at least one).
    bool HasAndValidateOverridingRequirements();
    PlayerAction* FindPlayerActionRecursive(const std::function<bool(PlayerAction&)>& predicate);
    bool ExistsPlayerActionRecursive(const std::function<bool(PlayerAction&)>& predicate)
    {
        return FindPlayerActionRecursive(predicate) != nullptr;
    }

    // Cached values.
    bool CanPlayAction(bool forceRecompute = false);
    GameActionEventPtr GetActionEvent();
    float GetAIValue();
    float GetAICost();
    float GetAIPoints();
    std::shared_ptr<QV_GameData> GetEvaluableGameData(bool forced = false);
    bool IsAIValueSet() { return SyncCaches().m_AIValue.IsSet; }
    bool IsAICostSet() { return SyncCaches().m_AICost.IsSet; }
    bool IsActionEventSet() { return SyncCaches().m_ActionEvent.IsSet; }
    void ResetAIValueSet() { SyncCaches().m_AIValue.Reset(); }
    // Marks the action as held by a seat's bank: its cached values go stale with every new input asked for.
    void SetHeldByBank() { m_HeldByBank = true; }
    void ResetAIValues(bool resetChildren);
    void ResetCachedPlayabilityValues(bool resetChildren);
    void ResetActionEvent(bool resetChildren);
    void ResetAllCachedValues(bool resetChildren);
    void ResetEvaluableGameData();
    void RecursiveForceSetActionEvent(const GameActionEventPtr& event);
    virtual void ResetTriggeredChildActions(bool resetChildren);
    std::shared_ptr<QV_GameData> GetCurrentGameDataCopy() const;
    // The live game data of the action's context; none without a context.
    QV_GameData* LiveGameData() const;

    // Playability, cost and AI.
    bool EvaluateCanPlayAction(bool replay = false);
    bool CanReplayAction() { return IsReplayable() && EvaluateCanPlayAction(true); }
    bool CanPlayAnyChildAction();
    PlayerAction* GetFirstPlayableChild();
    int HowManyChildArePlayable();
    bool EvaluateCanAffordActionCost();
    const ResourceMap* ExtraResourcesAllowedToSpend();
    ResourceMap GetResourcesModifiers(bool onlyMandatory);
    float EvaluateAIValue();
    float EvaluateAICost();
    // This kind's own AI value, without the children and the stash.
    float EvaluateOwnAIValue() { return EvaluateAIValueSpecific(); }
    int GetMaximumAllowedAmount(EResourceType type);
    int GetAIOptimalAmountToSpendForReduction(int cost, EResourceType type);
    int GetAIConvertedResourceAmount(EResourceType type, int cost);
    float EvaluateAIZiduzuHeatConversion(float cost);

    // Events, input and play.
    GameActionEventPtr CreateActionEvent();
    std::string CreateGameActionIDString() const;
    void PlayAction(const GameActionEventPtr& event, PlayerActionCallback callback);
    void SetEndOfPlayCallback(PlayerActionCallback callback) { m_EndOfPlayCallback = std::move(callback); }
    void ConsumeEndOfPlayCallback();
    // Whether the last handling refused its event (nothing of it entered play); reading clears it.
    bool ConsumeRefusedEvent()
    {
        const bool refused = m_RefusedEvent;
        m_RefusedEvent = false;
        return refused;
    }
    // The generation in which a play of this action was last refused, -1 when never: the AI does not choose it
    // again in that generation, so a play it misjudges cannot be chosen for ever.
    int RefusedInGeneration() const { return m_RefusedInGeneration; }
    bool ShouldSkipAnimation() const;
    void OnPlayerActionAddedToActionBank();
    void OnPlayerActionRemovedFromActionBank();
    // Input is asked of the local human; false when the action has no page of its own.
    virtual bool AskUserForInput(PlayerActionCallback callback);
    // Whether the event still lacks a choice only a page can make; most actions complete without one.
    virtual bool RequireInputToCompleteAction(const GameActionEvent& event)
    {
        (void)event;
        return false;
    }

    // Path ids.
    static std::vector<int> ParsePathId(const std::string& path, bool* valid = nullptr);
    static PlayerAction* GetPlayerActionByPathID(const std::string& pathID, int playerID, QV_GameData* data);
    static PlayerAction* GetPlayerActionByPathID(PlayerAction* action, std::vector<int> remainingIds);
    // Whether the head action is an Ondrel card forced on the player: a choice of Ondrel card is among the forced
    // actions and the board offers the head action's number among its Ondrel cards.
    static bool IsOndrelForced(const std::vector<PlayerAction*>& forcedActions, const PlayerAction* headAction,
                               const QV_PlayerBoardData& board);

    // Text.
    std::string PlayerActionName() const;
    virtual std::string ClassName() const = 0;
    std::string ToString() const;
    std::string GetChildActionsString(int level) const;
    virtual std::string GetPlayerLogString(const GameActionEvent& event) const;
    void LogInfoAction(const std::string& message) const;
    // The action tag's INFO lines are on: callers make the text of LogInfoAction only then.
    static bool IsActionLogOn();

    virtual void AddDyamicValuesModifiers() {}
    virtual void RemoveDyamicValuesModifiers() {}
    virtual float EvaluateAIPoints();
    virtual bool IsAIValueRecursive() const { return true; }
    virtual bool IsReplayable() const { return true; }
    // This action's own signed changes (payments negative); a new map on every call.
    virtual ResourceMap GetResourcesCost() { return {}; }
    virtual ResourceMap GetResourcesIncome(bool onlyMandatory);
    virtual void HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback) = 0;

protected:
    virtual float EvaluateAIValueSpecific() = 0;
    // The AI's cost of this action beyond its resources: each kind states its own (most have none).
    virtual float EvaluateAICostSpecific() = 0;
    virtual bool EvaluateCanPlayActionSpecific() = 0;
    virtual GameActionEventPtr CreateActionEventSpecific() = 0;
    // Whether this kind is a card play: its children do not decide its playability.
    virtual bool IsCardPlay() const { return false; }
    // An event of the action's kind with the owner and this device's player.
    GameActionEventPtr NewEvent(EActionType type) const;
    // Handling refused the event: the event player drops its sub-events, so none of them is played.
    void RefuseEvent() { m_RefusedEvent = true; }
    void BindCaches();
    void ClearCaches();
    // The root's evaluation data for an evaluation that changes it: a copy of its own, never the live data.
    std::shared_ptr<QV_GameData> GetEvaluableGameDataToChange();

    std::unique_ptr<ResourceMap> m_ExtraResourcesAllowedToSpend;
    PlayerActionCallback m_EndOfPlayCallback;
    PlayerAction* m_ParentAction = nullptr;
    QVD::CachedValue<std::shared_ptr<QV_GameData>> m_EvaluableGameData;
    QVD::CachedValue<GameActionEventPtr> m_ActionEvent;
    QVD::CachedValue<bool> m_CanPlayAction;
    QVD::CachedValue<float> m_AIValue, m_AICost, m_AIPoints;
    std::vector<PlayerAction*> m_ChildActions;
    int m_ActionID = 0;
    int m_OwnerPlayerID = 0;
    int m_CardID = 0;
    IActionContext* m_Service = nullptr;
    // The context whose open live-evaluation scope follows this action's evaluation data, or none.
    IActionContext* m_LiveTrackedBy = nullptr;
    bool m_RefusedEvent = false;
    int m_RefusedInGeneration = -1;

    friend class GameActionEventPlayer;
    friend class LiveEvaluationScope;

    // Drops the cached values of an action of a seat's bank (or of a banked action's tree) once the game's cache
    // version has moved since they were computed: what resetting every banked action at each input did, done when
    // the action is next read. Every read and write of a cached value goes through it first.
    PlayerAction& SyncCaches();

private:
    // The evaluation data of a root: the live data itself inside a live evaluation scope, else a copy.
    std::shared_ptr<QV_GameData> MakeEvaluableGameData();
    void DropEvaluableGameData();
    // Handed over by the closing scope in place of the live data: a copy that other roots read too.
    void TakeSharedEvaluableGameData(const std::shared_ptr<QV_GameData>& snapshot);
    // The root's copy to change while it still borrows parts (of the live data, when the root is followed by the
    // live scope); none otherwise.
    QV_GameData* EvaluableGameDataBorrowingBoards() const;
    bool m_EvaluableGameDataShared = false;
    bool m_HeldByBank = false;
    std::uint64_t m_CacheVersion = 0;
    std::uint64_t GameCacheVersion() const;
};

// Adds every entry of the source to the target, summing amounts of a key already there.
void AddResourceModifiers(ResourceMap& target, const ResourceMap& source);

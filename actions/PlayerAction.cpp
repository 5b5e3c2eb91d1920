/*
 * Forms the base of the actions a player can take: a tree of pooled nodes that tells whether an
 * action can be played, what it is worth to the AI and which event records it. Those answers are
 * cached on first read and, for a tree held by a bank, dropped when the game's cache version
 * changes. Evaluation data belongs to the root and is shared by the whole tree. Playing hands the
 * event to the subclass's handler, and dotted path ids lead from an event back to its action. Init
 * has to come before use; Reset releases the children and unbinds the caches.
 */
#include "actions/PlayerAction.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "actions/ActionContext.h"
#include "actions/LiveEvaluationScope.h"
#include "actions/PassiveEvaluationScope.h"
#include "actions/PlayerActionBank.h"
#include "actions/SelectAndPlayOndrelCardPlayerAction.h"
#include "foundation/CastByType.h"
#include "foundation/Format.h"
#include "model/QV_CardRequirement.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PassiveValues.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "model/RandomGeneratorService.h"

using Orvo::Format;
using Orvo::Log;

namespace {
// Indexed by the numeric value of EActionType, so the order has to follow the enum: a name put in
// the wrong place shifts the names after it. Values outside the table read as "Unknown".
const char* const kActionTypeNames[] = {
    "StandardProject",
    "EndTurn",
    "Milestone",
    "Award",
    "Conversion",
    "PlayCard",
    "PlaceTile",
    "IncreaseGlobalParameter",
    "IncreaseVovavedavuroRating",
    "IncreaseVictoryPoints",
    "DrawCard",
    "IncreaseResource",
    "SellCards",
    "Bonus",
    "BlueCard",
    "ConvertResource",
    "GainOnTag",
    "OnTilePlaced",
    "GainForTilesInPlay",
    "DrawAndSelectCards",
    "ActionChoice",
    "CopyProduction",
    "ConvertAnyHeatProduction",
    "ConvertAnyResource",
    "AddTemporaryDiscount",
    "StealResource",
    "DiscardCardFromHand",
    "IncreaseLowestProduction",
    "DrawCardWithTag",
    "FundAward",
    "SelectAndPlayCardFromHand",
    "Vezezidevoruz",
    "SelectAndPlayOndrelCard",
    "UvraSulphurResearch",
    "ISelectResourceCard",
    "SelectResourceCardToSpend",
    "ReUseActionCard",
    "SelfReplicatingRobotSelectCard",
    "SelfReplicatingRobotAddResource",
    "SelfReplicatingRobotActivatePublic",
    "EffectList",
    "DovidoruZadirSpecialEffect",
    "ModifyHestrelTradeLevel",
    "BuildHestrel",
    "GainTradeFleet",
    "TradeWithHestrel",
    "GainAllHestrelBonuses",
    "DrawHestrelTile",
    "HandleHestrelBonus",
    "DiscardUnplayableOndrelCard",
    "SpendToGain",
    "Cheat",
};
}  // namespace

const char* ToString(EActionType type)
{
    const int value = static_cast<int>(type);
    if (value < 0 || value >= static_cast<int>(std::size(kActionTypeNames))) return "Unknown";
    return kActionTypeNames[value];
}

void AddResourceModifiers(ResourceMap& target, const ResourceMap& source)
{
    for (const auto& [key, amount] : source) target[key] += amount;
}

const Orvo::LogTag& PlayerAction::s_LogTag() { return Orvo::GameLogTags::PlayerAction; }

PlayerAction::PlayerAction() { BindCaches(); }

// The live scope tracks actions by pointer, so one that goes away has to leave it first.
PlayerAction::~PlayerAction() { LiveEvaluationScope::Forget(this); }

// Each cache holds a function that captures this object, so the binding is good for this instance
// alone. Nothing is computed here; the first read runs the function.
void PlayerAction::BindCaches()
{
    m_EvaluableGameData = QVD::CachedValue<std::shared_ptr<QV_GameData>>([this] { return MakeEvaluableGameData(); });
    m_ActionEvent = QVD::CachedValue<GameActionEventPtr>([this] { return CreateActionEvent(); });
    m_CanPlayAction = QVD::CachedValue<bool>([this] { return EvaluateCanPlayAction(false); });
    m_AIValue = QVD::CachedValue<float>([this] { return EvaluateAIValue(); });
    m_AICost = QVD::CachedValue<float>([this] { return EvaluateAICost(); });
    m_AIPoints = QVD::CachedValue<float>([this] { return EvaluateAIPoints(); });
}

void PlayerAction::ClearCaches()
{
    DropEvaluableGameData();
    m_EvaluableGameData = {};
    m_ActionEvent = {};
    m_CanPlayAction = {};
    m_AIValue = {};
    m_AICost = {};
    m_AIPoints = {};
}

std::uint64_t PlayerAction::GameCacheVersion() const
{
    return m_Service ? m_Service->ContextState().ActionCacheVersion : 0;
}

// Runs before a cached read. When the game's version has changed, an action in a bank, directly or
// through an ancestor, drops its own values; one outside any bank just notes the version and keeps
// them. Children are not touched, since they sync themselves when they are read.
PlayerAction& PlayerAction::SyncCaches()
{
    const std::uint64_t version = GameCacheVersion();
    if (m_CacheVersion == version) return *this;
    m_CacheVersion = version;
    bool banked = false;
    for (const PlayerAction* action = this; action && !banked; action = action->m_ParentAction)
        banked = action->m_HeldByBank;
    if (banked) ResetAllCachedValues(false);
    return *this;
}

void PlayerAction::Init(const PlayerActionCreationArgs& args)
{
    m_OwnerPlayerID = args.PlayerId;
    m_CardID = args.CardId;
    m_ParentAction = nullptr;
    // A used action has to go through Reset first: the child list is just emptied here, without
    // releasing the children to the pool.
    m_ChildActions.clear();
    OverridingRequirements.clear();
    ActionPriority = 0;
    BindCaches();
    if (auto* service = CastByType<IActionContext>(args.Service)) {
        m_Service = service;
    } else {
        Log::Error("PlayerAction is created without a context.");
    }
    // Its caches are new: nothing in them went stale before.
    m_HeldByBank = false;
    // Taken after m_Service is set, because the version is read through it and is 0 without one.
    m_CacheVersion = GameCacheVersion();
}

void PlayerAction::Reset()
{
    for (PlayerAction* child : m_ChildActions) Orvo::PoolManager::ReleaseAbstract(child);
    m_ChildActions.clear();
    m_OwnerPlayerID = 0;
    m_CardID = 0;
    m_EndOfPlayCallback = nullptr;
    m_ParentAction = nullptr;
    m_ExtraResourcesAllowedToSpend.reset();
    IsSubAction = false;
    IsOwnedByDovidoruZadir = false;
    IsMandatory = true;
    IsCorporationAction = false;
    AIEvaluated = false;
    m_Service = nullptr;
    OverridingRequirements.clear();
    SetActionID(0);
    ActionPriority = 0;
    m_RefusedEvent = false;
    m_RefusedInGeneration = -1;
    m_HeldByBank = false;
    m_CacheVersion = 0;
    ClearCaches();
}

void PlayerAction::AddChildAction(PlayerAction* child)
{
    if (!child) {
        Log::Warning("One null player action added as child action. On action of type: " + PlayerActionName(),
                     s_LogTag());
        return;
    }
    m_ChildActions.push_back(child);
    // The id is the child's index at the time it is added, 0 for the first. It stays with the
    // child when CreateActionEvent sorts the list, so paths must be resolved by id and not by
    // position.
    child->SetParentAction(this, static_cast<int>(m_ChildActions.size()) - 1);
    Log::DebugLazy([&] { return Format("Added child action\n {0} to \n{1}\n", child->ToString(), ToString()); });
}

// Detaches the child without releasing it to the pool, so it remains the caller's to keep or
// release. An action that is not a child, null included, changes nothing.
void PlayerAction::RemoveChildAction(PlayerAction* child)
{
    auto it = std::find(m_ChildActions.begin(), m_ChildActions.end(), child);
    if (!child || it == m_ChildActions.end()) return;
    const std::string parentText = ToString();
    child->m_ParentAction = nullptr;
    child->SetActionID(0);
    m_ChildActions.erase(it);
    Log::InfoLazy([&] { return Format("Removed child action {0} from {1}", child->ToString(), parentText); },
                  s_LogTag());
}

void PlayerAction::SetParentAction(PlayerAction* parent, int actionId)
{
    m_ParentAction = parent;
    SetActionID(actionId);
}

PlayerAction* PlayerAction::RootAction()
{
    PlayerAction* action = this;
    while (action->m_ParentAction) action = action->m_ParentAction;
    return action;
}

QV_PlayerBoardData* PlayerAction::PlayerBoardData() const
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    return data ? data->GetPlayerBoardData(m_OwnerPlayerID) : nullptr;
}

QV_PassiveValues* PlayerAction::PlayerPassiveValues() const
{
    QV_PlayerBoardData* board = PlayerBoardData();
    return board ? board->PassiveValues.get() : nullptr;
}

AIPlayerDynamicValues* PlayerAction::PlayerDynamicValues() const
{
    QV_PlayerBoardData* board = PlayerBoardData();
    return board ? board->PlayerDynamicValues.get() : nullptr;
}

int PlayerAction::CompareTo(const PlayerAction& other) const
{
    return other.ActionPriority < ActionPriority ? -1 : (other.ActionPriority > ActionPriority ? 1 : 0);
}

// False means either that there is no overriding requirement or that one failed, so a caller
// cannot tell the two apart from the result. The temporary wild tags are reset once for the whole
// list, not before each requirement.
bool PlayerAction::HasAndValidateOverridingRequirements()
{
    IPlayerLiveState* live = m_Service ? m_Service->GetLiveState() : nullptr;
    if (live) live->ResetTemporaryNumberOfWildTagsRemaining(m_OwnerPlayerID);
    for (const auto& requirement : OverridingRequirements) {
        if (!requirement || !m_Service) return false;
        if (!requirement->IsValid(*m_Service, m_OwnerPlayerID) ||
            !requirement->CanFulfillRequirement(*m_Service, m_OwnerPlayerID))
            return false;
    }
    return !OverridingRequirements.empty();
}

PlayerAction* PlayerAction::FindPlayerActionRecursive(const std::function<bool(PlayerAction&)>& predicate)
{
    if (predicate(*this)) return this;
    for (PlayerAction* child : m_ChildActions)
        if (PlayerAction* found = child->FindPlayerActionRecursive(predicate)) return found;
    return nullptr;
}

// --- Cached values ---

bool PlayerAction::CanPlayAction(bool forceRecompute)
{
    SyncCaches();
    if (forceRecompute) m_CanPlayAction.Reset();
    return m_CanPlayAction.GetSetValue();
}

GameActionEventPtr PlayerAction::GetActionEvent() { return SyncCaches().m_ActionEvent.GetSetValue(); }
float PlayerAction::GetAIValue() { return SyncCaches().m_AIValue.GetSetValue(); }
float PlayerAction::GetAICost() { return SyncCaches().m_AICost.GetSetValue(); }
float PlayerAction::GetAIPoints() { return SyncCaches().m_AIPoints.GetSetValue(); }

// The data is kept at the root, so whichever node asks, the whole tree reads one object. It may be
// the live game itself, so callers that write must use GetEvaluableGameDataToChange.
std::shared_ptr<QV_GameData> PlayerAction::GetEvaluableGameData(bool forced)
{
    PlayerAction* root = &RootAction()->SyncCaches();
    if (forced) root->DropEvaluableGameData();
    return root->m_EvaluableGameData.GetSetValue();
}

std::shared_ptr<QV_GameData> PlayerAction::GetEvaluableGameDataToChange()
{
    PlayerAction* root = &RootAction()->SyncCaches();
    std::shared_ptr<QV_GameData> data = root->m_EvaluableGameData.GetSetValue();
    if (!data) return data;
    const bool readsLive = data.get() == root->LiveGameData();
    // Three states are possible: the live data, a shared snapshot, or a copy of this tree's own.
    // Only the last may be written, so it is returned as it is; the other two are replaced by a
    // new copy first.
    if (!readsLive && !root->m_EvaluableGameDataShared) return data;
    // The copy borrows every part of the data and copies one only when the evaluation reaches it (most change the
    // map or one seat). What it borrows from reads the same until the copy lets go: a shared copy is never changed,
    // and the live data not before the live scope closes, which drops the copy or moves what it still borrows onto
    // a copy of each live part.
    std::shared_ptr<QV_GameData> own = QV_GameData::SharedCopyBorrowingBoardsOf(*data);
    // The shared copy stands for the live data as it was: its own copy counts as a copy of the live data.
    if (!readsLive) own->CopyCount = data->CopyCount;
    root->DropEvaluableGameData();
    root->m_EvaluableGameData.ForceSetValue(own);
    // Comes after the drop, which makes the scope forget the root. The copy still borrows from the
    // live data, so the scope has to know about it when it closes.
    if (readsLive) LiveEvaluationScope::Track(root);
    return own;
}

// Looks without computing: a cache that is unset, reads the live data or borrows nothing gives
// null.
QV_GameData* PlayerAction::EvaluableGameDataBorrowingBoards() const
{
    if (!m_EvaluableGameData.IsSet || !m_EvaluableGameData.Value) return nullptr;
    QV_GameData* data = m_EvaluableGameData.Value.get();
    if (data == LiveGameData() || !data->BorrowsAny()) return nullptr;
    return data;
}

std::shared_ptr<QV_GameData> PlayerAction::MakeEvaluableGameData()
{
    // While a live scope is open the evaluation reads the live game and needs no copy; otherwise
    // the action gets a copy of its own.
    if (LiveEvaluationScope::IsOpen(m_Service))
        if (QV_GameData* live = LiveGameData()) {
            LiveEvaluationScope::Track(this);
            // Not owned: the live data outlives the scope, and the scope hands over a copy when it closes.
            return std::shared_ptr<QV_GameData>(std::shared_ptr<QV_GameData>(), live);
        }
    return GetCurrentGameDataCopy();
}

// The value, its shared mark and the scope's tracking go together; a mark left behind would make
// the next private copy look shared and be copied again.
void PlayerAction::DropEvaluableGameData()
{
    LiveEvaluationScope::Forget(this);
    m_EvaluableGameDataShared = false;
    m_EvaluableGameData.Reset();
}

void PlayerAction::TakeSharedEvaluableGameData(const std::shared_ptr<QV_GameData>& snapshot)
{
    SyncCaches();
    // Only an action that still reads the live data takes the snapshot. One whose cache is unset
    // or already holds a copy keeps its state.
    if (!m_EvaluableGameData.IsSet || m_EvaluableGameData.Value.get() != LiveGameData()) return;
    m_EvaluableGameData.ForceSetValue(snapshot);
    // The mark makes the next write copy the snapshot instead of changing it for its other
    // readers.
    m_EvaluableGameDataShared = true;
}

void PlayerAction::ResetEvaluableGameData() { RootAction()->DropEvaluableGameData(); }

QV_GameData* PlayerAction::LiveGameData() const { return m_Service ? m_Service->GetGameData() : nullptr; }

std::shared_ptr<QV_GameData> PlayerAction::GetCurrentGameDataCopy() const
{
    QV_GameData* live = LiveGameData();
    if (!live) return nullptr;
    return QV_GameData::SharedCopyOf(*live);
}

void PlayerAction::ResetAIValues(bool resetChildren)
{
    m_AIValue.Reset();
    m_AICost.Reset();
    m_AIPoints.Reset();
    if (resetChildren)
        for (PlayerAction* child : m_ChildActions) child->ResetAIValues(true);
}

void PlayerAction::ResetCachedPlayabilityValues(bool resetChildren)
{
    DropEvaluableGameData();
    m_CanPlayAction.Reset();
    if (resetChildren)
        for (PlayerAction* child : m_ChildActions) child->ResetCachedPlayabilityValues(true);
}

void PlayerAction::ResetActionEvent(bool resetChildren)
{
    m_ActionEvent.Reset();
    if (resetChildren)
        for (PlayerAction* child : m_ChildActions) child->ResetActionEvent(true);
}

void PlayerAction::ResetAllCachedValues(bool resetChildren)
{
    ResetAIValues(resetChildren);
    ResetCachedPlayabilityValues(resetChildren);
    ResetActionEvent(resetChildren);
}

void PlayerAction::RecursiveForceSetActionEvent(const GameActionEventPtr& event)
{
    SyncCaches().m_ActionEvent.ForceSetValue(event);
    if (!event || !event->SubActionEvents) return;
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    // Sub-events are matched to actions by path id and player, not by their position, so they
    // reach their node even when the children are ordered differently. Events without an id are
    // passed over.
    for (const GameActionEventPtr& sub : *event->SubActionEvents) {
        if (!sub || !sub->GameActionID) continue;
        if (PlayerAction* action = GetPlayerActionByPathID(*sub->GameActionID, sub->PlayerLocalID, data))
            action->RecursiveForceSetActionEvent(sub);
    }
}

void PlayerAction::ResetTriggeredChildActions(bool resetChildren)
{
    if (resetChildren)
        for (PlayerAction* child : m_ChildActions) child->ResetTriggeredChildActions(true);
}

// --- Playability ---

bool PlayerAction::EvaluateCanPlayAction(bool replay)
{
    const PassiveEvaluationScope evaluation(m_Service);
    if (!EvaluateCanAffordActionCost()) return false;
    if (!replay && !EvaluateCanPlayActionSpecific()) return false;
    if (IsCardPlay()) return true;
    for (PlayerAction* child : m_ChildActions) {
        if (!child->IsMandatory) continue;
        if (replay && (!child->IsReplayable() || !child->EvaluateCanPlayAction(true))) return false;
        if (!child->CanPlayAction(true)) return false;
    }
    return true;
}

bool PlayerAction::CanPlayAnyChildAction() { return GetFirstPlayableChild() != nullptr; }

PlayerAction* PlayerAction::GetFirstPlayableChild()
{
    for (PlayerAction* child : m_ChildActions)
        if (child->CanPlayAction(true)) return child;
    return nullptr;
}

int PlayerAction::HowManyChildArePlayable()
{
    int count = 0;
    for (PlayerAction* child : m_ChildActions)
        if (child->CanPlayAction(true)) ++count;
    return count;
}

bool PlayerAction::EvaluateCanAffordActionCost()
{
    // An optional action counts as affordable and makes no map, so ExtraResourcesAllowedToSpend
    // can then give null and GetMaximumAllowedAmount falls back to the bank.
    if (!IsMandatory) return true;
    m_ExtraResourcesAllowedToSpend = std::make_unique<ResourceMap>();
    const ResourceMap modifiers = GetResourcesModifiers(true);
    QV_PlayerBoardData* board = PlayerBoardData();
    for (const auto& [key, amount] : modifiers) {
        if (amount >= 0) continue;
        int have = 0;
        int floor = 0;
        if (ResourcesHelperMethods::IsProductionResource(key.ResourceType)) {
            QV_PlayerProductionResourceData* record =
                board && board->ResourceBank ? board->ResourceBank->GetResourceByType(key.ResourceType) : nullptr;
            if (record && key.IsProduction) {
                have = record->ProductionQuantity;
                floor = record->MinimumProduction;
            } else if (record) {
                have = record->Quantity();
            }
        } else if (board) {
            have = board->CountResourceOnAllCard(key.ResourceType);
        }
        // Costs are negative amounts, netted over the mandatory tree. With 12 in stock and -10 to
        // pay, 2 are left and recorded as extra; with 8 the result is -2, under the floor of 0.
        // Production has its own floor: at -4 with a minimum of -5, a change of -2 fails.
        const int left = have + amount;
        if (left < floor) return false;
        (*m_ExtraResourcesAllowedToSpend)[key] = left;
    }
    return true;
}

const ResourceMap* PlayerAction::ExtraResourcesAllowedToSpend()
{
    if (!m_ExtraResourcesAllowedToSpend) EvaluateCanAffordActionCost();
    return m_ExtraResourcesAllowedToSpend.get();
}

ResourceMap PlayerAction::GetResourcesModifiers(bool onlyMandatory)
{
    // A child's gain offsets a cost under the same key: -10 here and +3 below give -7.
    ResourceMap modifiers = GetResourcesCost();
    for (PlayerAction* child : m_ChildActions) {
        if (onlyMandatory && !child->IsMandatory) continue;
        AddResourceModifiers(modifiers, child->GetResourcesModifiers(onlyMandatory));
    }
    return modifiers;
}

ResourceMap PlayerAction::GetResourcesIncome(bool onlyMandatory)
{
    ResourceMap income;
    for (PlayerAction* child : m_ChildActions) {
        if (onlyMandatory && !child->IsMandatory) continue;
        AddResourceModifiers(income, child->GetResourcesIncome(onlyMandatory));
    }
    return income;
}

// --- AI ---

float PlayerAction::EvaluateAIValue()
{
    // The push and the pop hang on the same pointer, so the two stay paired. The random service is
    // used only when a game is running.
    RandomGeneratorService* random = m_Service && m_Service->HasRunningGame() ? m_Service->GetRandomService() : nullptr;
    if (random) random->PushStash();
    const PassiveEvaluationScope evaluation(m_Service);
    float value = EvaluateAIValueSpecific();
    // Optional children count here as long as they can be played, while EvaluateAICost adds
    // mandatory ones only. A negative total is raised to 0 after the sum, so a child can make up
    // for a negative value of the parent.
    if (IsAIValueRecursive()) {
        for (PlayerAction* child : m_ChildActions)
            if (child->CanPlayAction(false)) value += child->GetAIValue();
    }
    if (random) random->PopStash();
    return value < 0.0f ? 0.0f : value;
}

float PlayerAction::EvaluateAICost()
{
    float cost = EvaluateAICostSpecific();
    for (PlayerAction* child : m_ChildActions)
        if (child->IsMandatory && child->CanPlayAction(false)) cost += child->GetAICost();
    return cost;
}

float PlayerAction::EvaluateAIPoints()
{
    const float cost = GetAICost();
    // The divisor is at least 1, so a free action is not divided by zero: a value of 12 gives 3
    // points at cost 4 and 12 points at cost 0.
    return GetAIValue() / (cost < 1.0f ? 1.0f : cost);
}

int PlayerAction::GetMaximumAllowedAmount(EResourceType type)
{
    QV_PlayerBoardData* board = PlayerBoardData();
    // Floaters and microbes are counted on the cards. For other types what is left after the
    // action's own cost goes first; the bank's full quantity is used only when the cost map has no
    // entry for the type.
    if (type == EResourceType::Floater || type == EResourceType::Microbe)
        return board ? board->CardContainResourceToConvert(type) : 0;
    if (const ResourceMap* extra = ExtraResourcesAllowedToSpend()) {
        auto it = extra->find(QV_ResourceData{type, false});
        if (it != extra->end()) return it->second;
    }
    QV_PlayerProductionResourceData* record =
        board && board->ResourceBank ? board->ResourceBank->GetResourceByType(type) : nullptr;
    return record ? record->Quantity() : 0;
}

int PlayerAction::GetAIOptimalAmountToSpendForReduction(int cost, EResourceType type)
{
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    QV_PassiveValues* passive = PlayerPassiveValues();
    const int rate = (dataSet ? dataSet->ConversionDataSet.GetMegaCreditConversionByResourceType(type) : 0) +
                     (passive ? passive->GetResourceBonusValue(type) : 0);
    IPlayerLiveState* live = m_Service ? m_Service->GetLiveState() : nullptr;
    const EAILevel level = live ? live->GetAILevel(m_OwnerPlayerID) : EAILevel::None;
    if (level != EAILevel::Easy && level != EAILevel::Medium && level != EAILevel::Hard) return 0;
    // Whole units only, rounded down: at a rate of 3, a cost of 17 gives 5 units worth 15. A rate
    // of 0 gives none, which also avoids the division.
    return rate == 0 ? 0 : cost / rate;
}

int PlayerAction::GetAIConvertedResourceAmount(EResourceType type, int cost)
{
    return std::min(GetMaximumAllowedAmount(type), GetAIOptimalAmountToSpendForReduction(cost, type));
}

float PlayerAction::EvaluateAIZiduzuHeatConversion(float cost)
{
    // A cost that is not a number of money (unplayable, infinite) stays what it is.
    if (!std::isfinite(cost)) return cost;
    QV_PassiveValues* passive = PlayerPassiveValues();
    if (!passive || !passive->CanPayWithHeat) return cost;
    const int heat = GetAIConvertedResourceAmount(EResourceType::Heat, static_cast<int>(cost));
    if (heat <= 0) return cost;
    // The heat is written into the cached event, so the payment that lowers the cost is also the
    // one the event carries when it is played.
    GameActionEventPtr event = GetActionEvent();
    if (event) {
        if (!event->ResourcesToSpend) event->ResourcesToSpend.emplace();
        ResourcesHelperMethods::AddOrUpdate(*event->ResourcesToSpend, EResourceType::Heat, false, heat);
    }
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    QV_PlayerBoardData* board = PlayerBoardData();
    if (!dataSet || !board) return cost;
    return cost - static_cast<float>(board->GetPlayerResourceToMegaCreditValue(EResourceType::Heat, heat, *dataSet));
}

// --- Events and play ---

GameActionEventPtr PlayerAction::NewEvent(EActionType type) const
{
    const int proxy = m_Service ? m_Service->GetUserAllowedToPlayLocalID() : 0;
    return std::make_shared<GameActionEvent>(m_OwnerPlayerID, proxy, static_cast<std::int32_t>(type));
}

GameActionEventPtr PlayerAction::CreateActionEvent()
{
    GameActionEventPtr event = CreateActionEventSpecific();
    // Sorted before the sub-events are gathered, so their order follows priority, highest first:
    // 0, 5, 0 becomes 5, 0, 0. The sort is stable, which keeps equal priorities in the order they
    // had.
    std::stable_sort(m_ChildActions.begin(), m_ChildActions.end(),
                     [](const PlayerAction* a, const PlayerAction* b) { return a->CompareTo(*b) < 0; });
    if (!event->SubActionEvents) event->SubActionEvents.emplace();
    // The same record sits in the child's cache and in this list, so a change made through one is
    // seen through the other.
    for (PlayerAction* child : m_ChildActions) event->SubActionEvents->push_back(child->GetActionEvent());
    event->PlayerLocalID = m_OwnerPlayerID;
    event->GameActionID = CreateGameActionIDString();
    return event;
}

namespace {
// The ids from the root action down to this one, joined by dots, written into one string.
void AppendActionPath(const PlayerAction& action, std::string& path)
{
    // The parent's part is written first: ids 4, 1 and 0 from the root down give "4.1.0".
    if (const PlayerAction* parent = action.ParentAction()) {
        AppendActionPath(*parent, path);
        path += '.';
    }
    path += std::to_string(action.GetActionID());
}
}  // namespace

std::string PlayerAction::CreateGameActionIDString() const
{
    std::string path;
    AppendActionPath(*this, path);
    return path;
}

// The event has to exist, since it is written to after the handler returns. ActionHasBeenHandled
// is set whether or not the callback has run by then.
void PlayerAction::PlayAction(const GameActionEventPtr& event, PlayerActionCallback callback)
{
    if (IsActionLogOn())
        LogInfoAction(Format("Playing {0} with GameActionEvent: {1}({2})", ToString(),
                             ::ToString(static_cast<EActionType>(event->ActionType)),
                             event->GameActionID.value_or("")));
    HandleGameActionEvent(event, std::move(callback));
    // The play may have changed the game, so the cached playability and evaluation data no longer
    // hold. The cached event stays.
    ResetCachedPlayabilityValues(false);
    event->ActionHasBeenHandled = true;
}

void PlayerAction::ConsumeEndOfPlayCallback()
{
    // Moved out and cleared before the call, so the callback may set a new one or reset the
    // action, and a second consume finds nothing to run.
    PlayerActionCallback callback = std::move(m_EndOfPlayCallback);
    m_EndOfPlayCallback = nullptr;
    if (callback) callback();
}

bool PlayerAction::AskUserForInput(PlayerActionCallback /*callback*/)
{
    Log::Error("Users need to override this if the player action require inputs from player.", s_LogTag());
    return false;
}

bool PlayerAction::ShouldSkipAnimation() const
{
    if (!m_Service || !m_Service->HasRunningGame()) return true;
    if (m_Service->IsReloadingGame()) return true;
    return m_Service->SettingsSkipAnimation(m_OwnerPlayerID);
}

void PlayerAction::OnPlayerActionAddedToActionBank()
{
    // Paired with OnPlayerActionRemovedFromActionBank: both walk the whole tree, so a child added
    // or removed in between could leave the modifiers uneven.
    AddDyamicValuesModifiers();
    for (PlayerAction* child : m_ChildActions) child->OnPlayerActionAddedToActionBank();
}

void PlayerAction::OnPlayerActionRemovedFromActionBank()
{
    RemoveDyamicValuesModifiers();
    for (PlayerAction* child : m_ChildActions) child->OnPlayerActionRemovedFromActionBank();
}

// --- Path ids ---

namespace {

// Reads the id that starts at `start` in a dotted path and moves `start` past it and its dot; false when the part is
// not a whole number (its value is then 0). `last` tells whether it was the path's last part.
bool ReadPathPart(const std::string& path, std::size_t& start, int& value, bool& last)
{
    const std::size_t dot = path.find('.', start);
    const char* first = path.data() + start;
    const char* end = dot == std::string::npos ? path.data() + path.size() : path.data() + dot;
    value = 0;
    // On failure from_chars leaves the value alone, so it stays 0; a number too large for an int
    // fails the same way.
    const auto result = std::from_chars(first, end, value);
    last = dot == std::string::npos;
    start = last ? path.size() : dot + 1;
    // The number has to fill the whole part: "12a" stops at the letter and fails, and so does an
    // empty part.
    return first != end && result.ec == std::errc() && result.ptr == end;
}

// The child of the action with that id, or none.
PlayerAction* ChildWithActionID(const PlayerAction& action, int id)
{
    for (PlayerAction* child : action.ChildActions())
        if (child->GetActionID() == id) return child;
    return nullptr;
}

}  // namespace

std::vector<int> PlayerAction::ParsePathId(const std::string& path, bool* valid)
{
    std::vector<int> ids;
    bool ok = true;
    std::size_t start = 0;
    for (bool last = false; !last;) {
        int value = 0;
        // The read comes before && so that it runs even after a bad part; otherwise start and last
        // would stand still and the loop would not end. "2..1" gives 2, 0, 1 and valid false.
        ok = ReadPathPart(path, start, value, last) && ok;
        ids.push_back(value);
    }
    if (valid) *valid = ok;
    return ids;
}

// Every event handled looks its action up: the path is read in place, without a list of its ids.
PlayerAction* PlayerAction::GetPlayerActionByPathID(const std::string& pathID, int playerID, QV_GameData* data)
{
    if (!data) return nullptr;
    QV_PlayerBoardData* board = data->GetPlayerBoardData(playerID);
    auto* bank = board ? CastByType<PlayerActionBank>(board->PlayerActionBank.get()) : nullptr;
    if (!bank) return nullptr;
    bool valid = true;
    std::size_t start = 0;
    // The whole path is checked before the bank is searched, so a malformed one changes nothing on
    // the player's board.
    for (bool last = false; !last;) {
        int value = 0;
        valid = ReadPathPart(pathID, start, value, last) && valid;
    }
    // A path from a received log that is not ours to read names no action.
    if (!valid) {
        Log::Error("Malformed action path id \"" + pathID + "\"", s_LogTag());
        return nullptr;
    }
    start = 0;
    bool last = false;
    int first = 0;
    ReadPathPart(pathID, start, first, last);
    PlayerAction* action = bank->GetPlayerActionByID(first);
    // The lookup has a side effect: when the path starts at one of the bank's forced actions, that
    // action also leaves the board's list of forced corporation actions.
    if (action &&
        std::find(bank->ForcedActions.begin(), bank->ForcedActions.end(), action) != bank->ForcedActions.end()) {
        auto& forced = board->ForcedCorporationActions;
        auto it = std::find(forced.begin(), forced.end(), action);
        if (it != forced.end()) forced.erase(it);
    }
    // Down the path, one child a part: a long path cannot deepen the stack.
    while (!last) {
        int id = 0;
        ReadPathPart(pathID, start, id, last);
        if (!action) return nullptr;
        action = ChildWithActionID(*action, id);
    }
    return action;
}

// The ids start below the given action, whose own id is not among them; an empty list gives the
// action back, and an id without a child gives null.
PlayerAction* PlayerAction::GetPlayerActionByPathID(PlayerAction* action, std::vector<int> remainingIds)
{
    // Iterates down the path: a long path cannot deepen the stack.
    for (const int id : remainingIds) {
        if (!action) return nullptr;
        action = ChildWithActionID(*action, id);
    }
    return action;
}

// --- Text ---

std::string PlayerAction::PlayerActionName() const
{
    return Format("({0}) {1}", CreateGameActionIDString(), ClassName());
}

std::string PlayerAction::GetChildActionsString(int level) const
{
    std::string text;
    for (const PlayerAction* child : m_ChildActions) {
        // One bar per level: ToString starts at 1, so a child gets one and a grandchild two.
        for (int i = 0; i < level; ++i) text += "|   ";
        text += child->PlayerActionName() + "\n" + child->GetChildActionsString(level + 1);
    }
    return text;
}

std::string PlayerAction::ToString() const { return PlayerActionName() + "\n" + GetChildActionsString(1); }

std::string PlayerAction::GetPlayerLogString(const GameActionEvent& /*event*/) const { return ""; }

void PlayerAction::LogInfoAction(const std::string& message) const { Log::Info(message, s_LogTag()); }

bool PlayerAction::IsActionLogOn() { return Log::IsEnabled(Log::Verbosity::INFO, &s_LogTag()); }

bool PlayerAction::IsOndrelForced(const std::vector<PlayerAction*>& forcedActions, const PlayerAction* headAction,
                                  const QV_PlayerBoardData& board)
{
    if (!headAction || !board.AvailableOndrelCards) return false;
    const bool forced = std::any_of(forcedActions.begin(), forcedActions.end(), [](const PlayerAction* action) {
        return dynamic_cast<const SelectAndPlayOndrelCardPlayerAction*>(action) != nullptr;
    });
    // Two conditions have to meet: an Ondrel selection is among the forced actions, and the head
    // action's id is in the offered list, which means the id is compared as a card id. With no
    // offer list the answer is false.
    const std::vector<int>& offered = *board.AvailableOndrelCards;
    return forced && std::find(offered.begin(), offered.end(), headAction->GetActionID()) != offered.end();
}

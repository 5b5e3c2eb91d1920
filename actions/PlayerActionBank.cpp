/*
 * Keeps one player's moves: it numbers each action, files it under a category and finds it again
 * by number or by card. An action filed here enters a list that records everything ever filed, and
 * available, passive and forced ones also enter a list of their own. Taking an action out of play
 * removes it from the available list only, so lookups by number still reach it until the bank is
 * emptied. Initialize files the built-in actions and then closes their number range; card plays
 * come later through AddCardPlayAction. ReleaseAllActions ends the cycle by giving the actions
 * back to the pool.
 */
#include "actions/PlayerActionBank.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

#include "actions/ActionContext.h"
#include "actions/ActionModelContext.h"
#include "actions/BlueCardPlayerAction.h"
#include "actions/CardPlayerAction.h"
#include "actions/PlayerAction.h"
#include "actions/PlayerActionFactories.h"
#include "actions/PlayerActionFactory.h"
#include "foundation/CastByType.h"
#include "model/IGameModelContext.h"
#include "model/QV_GameData.h"
#include "foundation/Format.h"
#include "foundation/Log.h"

using Orvo::Format;
using Orvo::Log;

namespace {
// Used for log text only. AddAction logs before it checks the category, so a value outside the
// enumerators must still give a printable name here.
const char* CategoryName(PlayerActionBank::EPlayerActionCategory category)
{
    switch (category) {
    case PlayerActionBank::EPlayerActionCategory::AvailableActions: return "AvailableActions";
    case PlayerActionBank::EPlayerActionCategory::PassiveEffectActions: return "PassiveEffectActions";
    case PlayerActionBank::EPlayerActionCategory::ForcedActions: return "ForcedActions";
    case PlayerActionBank::EPlayerActionCategory::SubActions: return "SubActions";
    }
    return "Unknown";
}
}  // namespace

PlayerActionBank::PlayerActionBank(int playerID) : m_PlayerID(playerID) {}

// The lists hold plain pointers, so the copy refers to the very same action objects, not to
// clones. The number counter goes along too, so an action filed in the copy continues the
// numbering from the same point.
std::unique_ptr<BaseData> PlayerActionBank::Copy() const
{
    auto copy = std::make_unique<PlayerActionBank>(m_PlayerID);
    copy->m_Service = m_Service;
    copy->m_DiscardOndrelAction = m_DiscardOndrelAction;
    copy->OnAddAction = OnAddAction;
    copy->NextAvailableActionID = NextAvailableActionID;
    copy->PassiveEffectActions = PassiveEffectActions;
    copy->AvailableActions = AvailableActions;
    copy->ForcedActions = ForcedActions;
    copy->RemovedActions = RemovedActions;
    copy->AllActions = AllActions;
    copy->m_HestrelActions = m_HestrelActions;
    return copy;
}

// Returns false for a null action, which uses up no number, and for an unknown category, which
// does. The number is set before the hook and OnAddAction run, so listeners can already look the
// action up by it.
bool PlayerActionBank::AddAction(PlayerAction* action, EPlayerActionCategory category)
{
    if (!action) return false;
    action->SetActionID(NextAvailableActionID++);
    Log::InfoLazy(
        [&] {
            return Format("Adding action {0} to player {1} bank in {2}", action->ToString(), m_PlayerID,
                          CategoryName(category));
        },
        PlayerAction::s_LogTag());
    switch (category) {
    case EPlayerActionCategory::AvailableActions: AvailableActions.push_back(action); break;
    case EPlayerActionCategory::PassiveEffectActions: PassiveEffectActions.push_back(action); break;
    case EPlayerActionCategory::ForcedActions: ForcedActions.push_back(action); break;
    // A sub-action gets a number and can be found by it, but enters no category list, so
    // RemoveAction returns false for it.
    case EPlayerActionCategory::SubActions: break;
    default:
        Log::Error(Format("{0} is not handled in {1}.{2}", static_cast<int>(category), "PlayerActionBank", "AddAction"),
                   PlayerAction::s_LogTag());
        return false;
    }
    // ReleaseAllActions walks this list, so an action left out of it would never go back to the
    // pool from here.
    AllActions.push_back(action);
    action->SetHeldByBank();
    action->OnPlayerActionAddedToActionBank();
    OnAddAction.Raise(action);
    return true;
}

void PlayerActionBank::AddActions(const std::vector<PlayerAction*>& actions, EPlayerActionCategory category)
{
    for (PlayerAction* action : actions) AddAction(action, category);
}

// True only if the action was in AvailableActions. It stays in AllActions and is not released, so
// its pointer and number remain usable for lookups. The removal hook runs before the search, hence
// also for an action that turns out not to be available.
bool PlayerActionBank::RemoveAction(PlayerAction* action)
{
    if (!action) return false;
    action->OnPlayerActionRemovedFromActionBank();
    auto it = std::find(AvailableActions.begin(), AvailableActions.end(), action);
    if (it == AvailableActions.end()) return false;
    AvailableActions.erase(it);
    RemovedActions.insert(action);
    return true;
}

void PlayerActionBank::RemoveActions(const std::vector<PlayerAction*>& actions)
{
    for (PlayerAction* action : actions) RemoveAction(action);
}

// Moves the counter up to FirstLaterActionID, so later actions get the same numbers however many
// built-ins a game has. If the limit were 100, a game with 30 built-ins and one with 45 would both
// number their first card play 100. With asserts disabled, a counter at or past the limit is
// logged and left as it is, since setting it back would hand out numbers twice.
void PlayerActionBank::CloseBuiltInActions()
{
    // Identical logs resolve to identical actions only while the built-ins stay below the later numbers.
    assert(NextAvailableActionID < FirstLaterActionID);
    if (NextAvailableActionID >= FirstLaterActionID) {
        Log::Error(Format("Player {0} has {1} built-in actions, more than {2}", m_PlayerID, NextAvailableActionID,
                          FirstLaterActionID),
                   PlayerAction::s_LogTag());
        return;
    }
    NextAvailableActionID = FirstLaterActionID;
}

// Forgets the actions without releasing them; the passive and forced lists and the number counter
// are kept. Pooled actions must be released before this call, as ReleaseAllActions does, because
// AllActions is the list used to reach them.
void PlayerActionBank::ResetActionBank()
{
    AvailableActions.clear();
    RemovedActions.clear();
    AllActions.clear();
}

// Forced, removed and sub-actions are released as well, since they are all in AllActions. The loop
// needs both AllActions and PassiveEffectActions intact, so clearing comes after it.
void PlayerActionBank::ReleaseAllActions()
{
    // The actions of passive effects belong to their effects, which release them.
    for (PlayerAction* action : AllActions)
        if (std::find(PassiveEffectActions.begin(), PassiveEffectActions.end(), action) == PassiveEffectActions.end())
            Orvo::PoolManager::ReleaseAbstract(action);
    ResetActionBank();
    PassiveEffectActions.clear();
    ForcedActions.clear();
    m_HestrelActions.clear();
    // The action behind this pointer has just gone back to the pool, so keeping it would let
    // RemoveDiscardOndrelAction touch an object that may be in use elsewhere.
    m_DiscardOndrelAction = nullptr;
}

// Covers removed actions and sub-actions too, and passes the reset on to the children.
void PlayerActionBank::ResetAllActionCachedValues()
{
    for (PlayerAction* action : AllActions) action->ResetAllCachedValues(true);
}

// A linear search over everything filed, including actions no longer available. A miss is logged
// as an error and gives null, so callers must check the result.
PlayerAction* PlayerActionBank::GetPlayerActionByID(int id) const
{
    for (PlayerAction* action : AllActions)
        if (action->GetActionID() == id) return action;
    Log::Error("There are no player actions with ID " + std::to_string(id) + " in player action bank of player " +
                   std::to_string(m_PlayerID),
               PlayerAction::s_LogTag());
    return nullptr;
}

std::vector<PlayerAction*> PlayerActionBank::GetDovidoruZadirActions() const
{
    std::vector<PlayerAction*> list;
    for (PlayerAction* action : AvailableActions)
        if (action->IsOwnedByDovidoruZadir) list.push_back(action);
    return list;
}

// The order of these calls decides the numbers of the built-in actions, so changing it changes
// which action a recorded number resolves to. With a null service the settings are null as well,
// and the extension actions and the rating rule are skipped.
void PlayerActionBank::Initialize(IActionContext* service)
{
    // A game's banks are initialised at its start: the layer's card-component factories are registered by then.
    EnsurePlayerActionFactoriesRegistered();
    m_Service = service;
    // The zero is the card number: built-in actions belong to no card.
    const PlayerActionCreationArgs args{m_PlayerID, 0, service};
    const auto available = EPlayerActionCategory::AvailableActions;
    AddActions(PlayerActionFactory::CreateAllStandardProjectPlayerAction(args), available);
    AddActions(PlayerActionFactory::CreateAllAchievementPlayerAction(args), available);
    AddActions(PlayerActionFactory::CreateAllConversionPlayerAction(args), available);
    AddAction(PlayerActionFactory::CreateBuiltInPlayerAction(args, PlayerActionFactory::EBuiltInAction::EndTurn),
              available);
    const IQV_GameSettings* settings = service ? service->GetGameSettings() : nullptr;
    if (settings && settings->IsExtensionUsed(EGameExtension::Hestrels)) {
        AddAction(
            PlayerActionFactory::CreateBuiltInPlayerAction(args, PlayerActionFactory::EBuiltInAction::TradeWithHestrel),
            available);
        // Filed as a sub-action, so it can be found by number without being listed among the
        // available moves.
        AddAction(PlayerActionFactory::CreateBuiltInPlayerAction(
                      args, PlayerActionFactory::EBuiltInAction::HandleHestrelBonus),
                  EPlayerActionCategory::SubActions);
        QV_GameData* data = service->GetGameData();
        const auto& registration = PlayerActionFactory::HestrelsRegistrationHook();
        // The hook may be unset and the tiles may be absent or empty; in each case nothing is
        // registered.
        if (data && data->HestrelsTiles && data->HestrelsTiles->Count() > 0 && registration) {
            std::vector<int> types;
            for (const auto& tile : *data->HestrelsTiles) types.push_back(static_cast<int>(tile->HestrelTileType()));
            registration(types, *service, m_PlayerID);
        }
    }
    if (settings && settings->IsExtensionUsed(EGameExtension::Ondrel)) {
        PlayerAction* discard = PlayerActionFactory::CreateBuiltInPlayerAction(
            args, PlayerActionFactory::EBuiltInAction::DiscardUnplayableOndrelCard);
        // The pointer is remembered only if the bank accepted the action, so
        // RemoveDiscardOndrelAction never acts on one that was not filed.
        if (AddAction(discard, available)) m_DiscardOndrelAction = discard;
    }
    // Runs before the range is closed, so any action the rule files in this bank is numbered among
    // the built-ins.
    if (const auto& rule = PlayerActionFactory::RatingRule(); rule && service) rule(*this, *service);
    CloseBuiltInActions();
}

// Falls back on the context's own service when the bank has none yet. Without either, the error is
// logged and no action is taken from the pool.
void PlayerActionBank::AddCardPlayAction(int cardId, bool isOndrelCard, IGameModelContext& context)
{
    IActionContext* service = m_Service;
    if (!service)
        if (auto* model = dynamic_cast<ActionModelContext*>(&context)) service = model->Service();
    if (!service) {
        Log::Error(
            Format("Player {0}: no card play action can be filed for card {1} without a game", m_PlayerID, cardId),
            PlayerAction::s_LogTag());
        return;
    }
    auto* action = Orvo::PoolManager::Acquire<CardPlayerAction>();
    // Init must come before AddAction, whose log text, hook and listeners read the action.
    action->Init(PlayerActionCreationArgs{m_PlayerID, cardId, service}, isOndrelCard);
    AddAction(action, EPlayerActionCategory::AvailableActions);
}

// False when no play action is found for the card or when it is no longer available.
bool PlayerActionBank::RemoveCardPlayAction(int cardId)
{
    CardPlayerAction* action = GetCardPlayerAction(cardId);
    return action && RemoveAction(action);
}

void PlayerActionBank::RemoveDiscardOndrelAction()
{
    if (!m_DiscardOndrelAction) return;
    RemoveAction(m_DiscardOndrelAction);
    // Cleared so that a second call does nothing.
    m_DiscardOndrelAction = nullptr;
}

// Returns the first match in filing order; card actions without card data are passed over.
CardPlayerAction* PlayerActionBank::FindCardPlayerAction(int cardID, const std::vector<PlayerAction*>& actions)
{
    for (PlayerAction* action : actions)
        if (auto* card = CastByType<CardPlayerAction>(action); card && card->CardData() && card->CardID() == cardID)
            return card;
    return nullptr;
}

// A set of removed actions can hold several plays of one card, because each filing acquires a new
// action. With matches numbered 120 and 87, the one numbered 87 is returned.
CardPlayerAction* PlayerActionBank::FindCardPlayerAction(int cardID, const std::set<PlayerAction*>& actions)
{
    // The set orders by address: the lowest-numbered match is the answer, whatever the layout.
    CardPlayerAction* found = nullptr;
    for (PlayerAction* action : actions)
        if (auto* card = CastByType<CardPlayerAction>(action); card && card->CardData() && card->CardID() == cardID)
            if (!found || card->GetActionID() < found->GetActionID()) found = card;
    return found;
}

// The output is set to null first, so it is never left stale on a miss. A miss is not logged,
// which suits callers for whom absence is normal.
bool PlayerActionBank::TryGetBlueCardPlayerAction(int cardID, BlueCardPlayerAction*& action) const
{
    action = nullptr;
    for (PlayerAction* candidate : AllActions) {
        if (auto* blue = CastByType<BlueCardPlayerAction>(candidate); blue && blue->CardID() == cardID) {
            action = blue;
            return true;
        }
    }
    return false;
}

// For callers that expect the action to exist: a miss is logged as an error and still returns
// null.
BlueCardPlayerAction* PlayerActionBank::GetBlueCardPlayerAction(int cardID) const
{
    BlueCardPlayerAction* action = nullptr;
    if (!TryGetBlueCardPlayerAction(cardID, action))
        Log::Error("Player " + std::to_string(m_PlayerID) +
                       " was unable to find blue card player action with card ID: " + std::to_string(cardID),
                   PlayerAction::s_LogTag());
    return action;
}

void PlayerActionBank::AddForcedAction(PlayerAction* action)
{
    AddAction(action, EPlayerActionCategory::ForcedActions);
}

void PlayerActionBank::LogMissing(const char* typeName) const
{
    // The class's own name, not the compiler's encoded form of it.
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer must free it with std::free
    // rather than delete. If it fails, the raw type name is logged instead.
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(typeName, nullptr, nullptr, &status),
                                                         &std::free);
    Log::Error(Format("Player {0} was unable to find {1} in {2}.", m_PlayerID,
                      status == 0 && readable ? readable.get() : typeName, "AllActions"),
               PlayerAction::s_LogTag());
}

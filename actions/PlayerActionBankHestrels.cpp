// The Hestrel tile registry of a player's action bank.
#include "actions/PlayerAction.h"
#include "actions/PlayerActionBank.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/QV_EnumNames.h"

using Orvo::Format;
using Orvo::Log;

// Files the actions first and records the tile last. Each list goes through AddActions as
// SubActions, so the bank finds these actions by number like the others, while m_HestrelActions
// only groups the same pointers by tile.
void PlayerActionBank::AddNewHestrelActions(EHestrelType tile, HestrelPlayerActions actions)
{
    // Checked before anything is filed, so a refused second registration leaves both the bank and
    // the tile's first entry unchanged; the actions passed in are then not filed here.
    if (FindHestrelActions(tile)) {
        Log::Error(Format("Hestrel {0} has been already found in {1} for player {2}", EnumName(tile),
                          "m_HestrelsTilesActions", m_PlayerID),
                   PlayerAction::s_LogTag());
        return;
    }
    Log::InfoLazy([&] { return Format("Added {0} actions to {1}", EnumName(tile), m_PlayerID); },
                  PlayerAction::s_LogTag());
    // The loop points into the by-value parameter, so it has to finish before the move below
    // empties those lists.
    for (const std::vector<PlayerAction*>* list :
         {&actions.TradeActions, &actions.BuildActions, &actions.BonusesActions})
        AddActions(*list, EPlayerActionCategory::SubActions);
    m_HestrelActions.emplace_back(tile, std::move(actions));
}

// Returns a pointer into the vector, good only until a tile is added or removed. A miss is silent
// because callers also use this to ask whether a tile is registered.
const HestrelPlayerActions* PlayerActionBank::FindHestrelActions(EHestrelType tile) const
{
    for (const auto& [type, actions] : m_HestrelActions)
        if (type == tile) return &actions;
    return nullptr;
}

// The logging form of the lookup, for getters that expect the tile to be there; what is the
// getter's name, used only in the message.
const HestrelPlayerActions* PlayerActionBank::GetHestrelActions(EHestrelType tile, const char* what) const
{
    const HestrelPlayerActions* actions = FindHestrelActions(tile);
    if (!actions)
        Log::Error(Format("Hestrel {0} has not been found in {1} for player {2} to get {3}", EnumName(tile),
                          "m_HestrelsTilesActions", m_PlayerID, what),
                   PlayerAction::s_LogTag());
    return actions;
}

// The level is a zero-based index: with three trade actions, levels 0 to 2 return one and 3
// returns null. An unregistered tile is logged, a level out of range is not.
PlayerAction* PlayerActionBank::GetTradeIncomeAction(EHestrelType tile, int level) const
{
    const HestrelPlayerActions* actions = GetHestrelActions(tile, "GetTradeIncomeAction");
    if (!actions || level < 0 || level >= static_cast<int>(actions->TradeActions.size())) return nullptr;
    return actions->TradeActions[static_cast<std::size_t>(level)];
}

// Null means the tile is not registered; a registered tile without bonuses gives an empty list
// instead. The pointer refers to the registry entry, so don't keep it across a registration or
// removal.
const std::vector<PlayerAction*>* PlayerActionBank::GetBonuses(EHestrelType tile) const
{
    const HestrelPlayerActions* actions = GetHestrelActions(tile, "GetBonuses");
    return actions ? &actions->BonusesActions : nullptr;
}

const std::vector<PlayerAction*>* PlayerActionBank::GetBuildActions(EHestrelType tile) const
{
    const HestrelPlayerActions* actions = GetHestrelActions(tile, "GetBuildActions");
    return actions ? &actions->BuildActions : nullptr;
}

// The bound is the list's real size, so a tile registered with fewer build rewards gives null for
// the missing positions.
PlayerAction* PlayerActionBank::GetBuildRewardAction(EHestrelType tile, int index) const
{
    const HestrelPlayerActions* actions = GetHestrelActions(tile, "GetBuildRewardAction");
    if (!actions || index < 0 || index >= static_cast<int>(actions->BuildActions.size())) return nullptr;
    return actions->BuildActions[static_cast<std::size_t>(index)];
}

// Erases only the grouping entry, after which the same tile can be registered again. For a tile
// that isn't registered nothing is erased.
void PlayerActionBank::RemoveHestrelActions(EHestrelType tile)
{
    Log::InfoLazy([&] {
        return Format("Actions of Hestrel tile {0} has been removed from player bank with ID : {1}", EnumName(tile),
                      m_PlayerID);
    });
    // The actions stay filed: recorded events still find them by number.
    std::erase_if(m_HestrelActions, [tile](const auto& entry) { return entry.first == tile; });
}

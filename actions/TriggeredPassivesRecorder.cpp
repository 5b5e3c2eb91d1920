/*
 * Once an event has been played, each player's passive effect bank is asked which effects were
 * triggered. If the event's reactions are already recorded, the triggers are just cleared.
 * Otherwise a player's triggered effects are gathered together with the actions they offer, the
 * offers are sorted, and each one is traced back to its effect by action id. That effect then
 * appends its reactions to the event, and its trigger is reset only afterwards, because the
 * reactions are built from the pending triggers.
 */
#include "actions/TriggeredPassivesRecorder.h"

#include <algorithm>
#include <vector>

#include "actions/ActionContext.h"
#include "actions/BoardPassiveEffects.h"
#include "actions/PlayerAction.h"
#include "actions/PlayerPassiveEffectBank.h"
#include "foundation/CastByType.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/QV_GameData.h"

using Orvo::Format;
using Orvo::Log;

namespace {
// Null when the player has no board; both callers then skip that player.
PlayerPassiveEffectBank* BankOf(QV_GameData& data, int playerId)
{
    QV_PlayerBoardData* board = data.GetPlayerBoardData(playerId);
    return board ? CastByType<PlayerPassiveEffectBank>(board->PassiveEffectBank.get()) : nullptr;
}

// Highest priority first. The sort is stable, so priorities 1, 3, 3 become 3, 3, 1 with the two 3s
// in the order they were offered.
void SortByPriority(std::vector<PlayerAction*>& actions)
{
    std::stable_sort(actions.begin(), actions.end(), [](const PlayerAction* a, const PlayerAction* b) {
        return a->ActionPriority > b->ActionPriority;
    });
}
}  // namespace

void TriggeredPassivesRecorder::HandleAllPlayersTriggeredPassives(GameActionEvent& event, bool wasAlreadyHandled)
{
    QV_GameData* data = m_Game ? m_Game->GetGameData() : nullptr;
    if (!data) return;
    if (wasAlreadyHandled) {
        for (const auto& [playerId, board] : data->PlayerBoardData) {
            PlayerPassiveEffectBank* bank = BankOf(*data, playerId);
            if (!bank) continue;
            // A structured binding cannot be captured portably by a lambda, so playerId is copied
            // into a plain variable that the nested log lambda can refer to.
            bank->ForEachTriggeredEffects([playerId = playerId](PlayerPassiveEffect& effect) {
                Log::InfoLazy(
                    [&] {
                        return Format("Resetting triggered passive for player {0} ! {1}", playerId, effect.ClassName());
                    },
                    PlayerAction::s_LogTag());
                effect.ResetTrigger();
            });
        }
        return;
    }
    for (int playerId : m_Game->GetGenerationPlayerOrder()) {
        PlayerPassiveEffectBank* bank = BankOf(*data, playerId);
        if (!bank) continue;
        // Effects are collected before any is handled, so the priority order spans all of this
        // player's effects and no trigger is reset while the bank is still being walked.
        std::vector<PlayerPassiveEffect*> triggered;
        std::vector<PlayerAction*> offered;
        bank->ForEachTriggeredEffects([&](PlayerPassiveEffect& effect) {
            triggered.push_back(&effect);
            const std::vector<PlayerAction*> actions = effect.GetActivatedPlayerActions();
            offered.insert(offered.end(), actions.begin(), actions.end());
        });
        if (triggered.empty()) continue;
        SortByPriority(offered);
        for (PlayerAction* action : offered) {
            if (!action) continue;
            for (PlayerPassiveEffect* effect : triggered) {
                // Asked anew for each offered action, since an earlier pass may already have reset
                // this effect.
                const std::vector<PlayerAction*> actions = effect->GetActivatedPlayerActions();
                const bool matches = std::any_of(actions.begin(), actions.end(), [action](const PlayerAction* own) {
                    return own && own->GetActionID() == action->GetActionID();
                });
                if (!matches) continue;
                Log::InfoLazy(
                    [&] {
                        return Format("Handling a triggered passive for player {0} ! {1}", playerId,
                                      effect->ClassName());
                    },
                    PlayerAction::s_LogTag());
                HandleTriggeredPassives(event, *effect);
                effect->ResetTrigger();
            }
        }
        // Effects that offered nothing for one trigger still give up their count.
        for (PlayerPassiveEffect* effect : triggered) effect->ResetTrigger();
    }
}

void TriggeredPassivesRecorder::HandleTriggeredPassives(GameActionEvent& event, PlayerPassiveEffect& effect)
{
    // Such an effect answers only events whose own type is IncreaseGlobalParameter. For other
    // events it leaves before FiredCount changes, and the caller still resets its trigger.
    if (CastByType<OnGlobalParameterIncreasePassiveEffect>(&effect) &&
        event.ActionType != static_cast<int>(EActionType::IncreaseGlobalParameter))
        return;
    std::vector<PlayerAction*> actions = effect.GetActivatedPlayerActionsForMultipleTriggers();
    // Counts calls that yielded actions, not the actions: three returned actions still add 1.
    if (!actions.empty()) ++effect.FiredCount;
    SortByPriority(actions);
    for (PlayerAction* action : actions) {
        if (!action) continue;
        GameActionEventPtr reaction = action->GetActionEvent();
        if (!reaction) continue;
        // A reaction that asks for a choice is answered when it is played, by an AI seat as by a person's page: the
        // triggering action's own parts (the cards it draws, say) have been played by then.
        if (!event.PassiveEffectsTriggered) event.PassiveEffectsTriggered.emplace();
        // The optional stays unset until a first reaction exists, and it is emplaced only once
        // because a second emplace would drop the reactions already appended.
        event.PassiveEffectsTriggered->push_back(std::make_shared<GameActionEvent>(*reaction));
    }
}

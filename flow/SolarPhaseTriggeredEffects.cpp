/*
 * Goes through the player boards and plays the actions of those triggered effects that answer to
 * the raised parameter, passing over boards without a PlayerPassiveEffectBank.
 */
#include "flow/SolarPhaseTriggeredEffects.h"

#include "actions/BoardPassiveEffects.h"
#include "actions/PlayerAction.h"
#include "actions/PlayerPassiveEffect.h"
#include "actions/PlayerPassiveEffectBank.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerBoardData.h"

namespace {

bool Qualifies(PlayerPassiveEffect& effect, EGlobalParameter parameter)
{
    if (auto* raise = dynamic_cast<OnGlobalParameterIncreasePassiveEffect*>(&effect))
        return raise->GetGlobalParameterType() == static_cast<int>(parameter);
    // Raising OceanLevel therefore matches two kinds of effect, those on the parameter itself and
    // those on ocean tiles; another parameter matches the first kind alone.
    if (auto* tile = dynamic_cast<OnTilePlacedPassiveEffect*>(&effect))
        return parameter == EGlobalParameter::OceanLevel && tile->GetTileType() == EGridTileType::Ocean;
    return false;
}

}  // namespace

void SolarPhaseTriggeredEffects::Play(QV_GameData& data, EGlobalParameter parameter)
{
    for (auto& [id, board] : data.PlayerBoardData) {
        auto* bank = board ? dynamic_cast<PlayerPassiveEffectBank*>(board->PassiveEffectBank.get()) : nullptr;
        if (!bank) continue;
        bank->ForEachTriggeredEffects([parameter](PlayerPassiveEffect& effect) {
            if (!Qualifies(effect, parameter)) return;
            const std::vector<PlayerAction*> actions = effect.GetActivatedPlayerActions();
            // Counted once per effect, however many actions it has: three actions still add 1. The
            // trigger is reset after they have been handled.
            if (!actions.empty()) ++effect.FiredCount;
            for (PlayerAction* action : actions)
                if (action) action->HandleGameActionEvent(action->GetActionEvent(), [] {});
            effect.ResetTrigger();
        });
    }
}

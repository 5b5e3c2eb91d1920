/*
 * Sums passive grants, holds the shared touch event and plays placement animations with or without
 * a board view.
 */
#include "actions/TilePlacementServices.h"

#include "actions/PlayerPassiveEffect.h"
#include "actions/PlayerPassiveEffectBank.h"

ResourceMap TilePlacementServices::PassiveGrantsForAction(const QV_PlayerBoardData& board, PlayerAction* action,
                                                          bool onOrdaluneMarker)
{
    ResourceMap grants;
    const auto* bank = dynamic_cast<const PlayerPassiveEffectBank*>(board.PassiveEffectBank.get());
    if (!bank) return grants;
    for (const auto& effect : bank->PassiveEffects())
        if (effect) AddResourceModifiers(grants, effect->GetResourcesForAction(action, onOrdaluneMarker));
    return grants;
}

engine::Event<const TileTouchData&>& TilePlacementServices::OnTouchUpTrigger()
{
    // Created on the first call and shared by all later callers.
    static engine::Event<const TileTouchData&> event;
    return event;
}

void TilePlacementServices::Play(ITileBoardView* view, TileAnimationSequence sequence)
{
    if (view) {
        view->PlaySequence(std::move(sequence));
        return;
    }
    // Durations are ignored here and a pure interval has no action: a step, a 0.5 second wait and
    // a second step run back to back.
    for (TileSequenceStep& step : sequence.Steps)
        if (step.Action) step.Action();
}

#include "actions/TilePlacementServices.h"

namespace {

ITileBoardView* s_View = nullptr;
ITilePlacementGame* s_Game = nullptr;

TilePlacementServices::PassiveGrants& Grants()
{
    static TilePlacementServices::PassiveGrants grants;
    return grants;
}

}  // namespace

ITileBoardView* TilePlacementServices::View() { return s_View; }
void TilePlacementServices::SetView(ITileBoardView* view) { s_View = view; }
ITilePlacementGame* TilePlacementServices::Game() { return s_Game; }
void TilePlacementServices::SetGame(ITilePlacementGame* game) { s_Game = game; }
void TilePlacementServices::SetPassiveGrants(PassiveGrants grants) { Grants() = std::move(grants); }

ResourceMap TilePlacementServices::PassiveGrantsForAction(const QV_PlayerBoardData& board, PlayerAction* action,
                                                          bool onOrdaluneMarker)
{
    return Grants() ? Grants()(board, action, onOrdaluneMarker) : ResourceMap{};
}

engine::Event<const TileTouchData&>& TilePlacementServices::OnTouchUpTrigger()
{
    static engine::Event<const TileTouchData&> event;
    return event;
}

void TilePlacementServices::Play(TileAnimationSequence sequence)
{
    if (s_View) {
        s_View->PlaySequence(std::move(sequence));
        return;
    }
    for (TileSequenceStep& step : sequence.Steps)
        if (step.Action) step.Action();
}

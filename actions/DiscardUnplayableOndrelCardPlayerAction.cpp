/*
 * Runs the board's Ondrel removal when the owner has a board, and calls the callback either way.
 */
#include "actions/DiscardUnplayableOndrelCardPlayerAction.h"

#include "model/QV_PlayerBoardData.h"

void DiscardUnplayableOndrelCardPlayerAction::HandleGameActionEvent(const GameActionEventPtr& /*event*/,
                                                                    PlayerActionCallback callback)
{
    if (QV_PlayerBoardData* board = PlayerBoardData()) board->RemoveAllOndrelCardsFromHand(-1);
    callback();
}

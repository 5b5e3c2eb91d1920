/*
 * Updates the board before raising the event, so listeners already find the card's new resources
 * there.
 */
#include "actions/ActionEvents.h"

#include "actions/ActionContext.h"
#include "model/QV_PlayerBoardData.h"

void AddCardResource(IActionContext* context, QV_PlayerBoardData& board, int cardId, EResourceType type, int amount)
{
    const std::optional<EResourceType> kept = board.AddResourceToCard(cardId, type, amount);
    // The event names the type the board reports back, not the one requested.
    if (kept && context) context->Events().OnCardResourceChanged.Raise(board.PlayerLocalID, cardId, *kept, amount);
}

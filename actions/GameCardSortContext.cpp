/*
 * Answers card-sorting questions by walking the game's boards in order and stopping at the first
 * one that knows the card.
 */
#include "actions/GameCardSortContext.h"

#include "actions/CardPlayerAction.h"
#include "actions/PlayerActionBank.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerBoardData.h"

std::optional<bool> GameCardSortContext::GetCardActionPlayability(int cardId) const
{
    for (const auto& [id, board] : m_Game.PlayerBoardData) {
        const auto* bank = board ? dynamic_cast<const PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
        CardPlayerAction* play = bank ? bank->GetCardPlayerAction(cardId) : nullptr;
        // Not forced: a playability already weighed since the last change stands.
        if (play) return play->CanPlayAction(false);
    }
    // No value, unlike false, means that no bank holds a play for this card.
    return std::nullopt;
}

int GameCardSortContext::GetCardOrder(int cardId) const
{
    for (const auto& [id, board] : m_Game.PlayerBoardData) {
        // A missing board gives -1, the same as one without the card, so the search moves on.
        const int order = board ? board->GetCardOrder(cardId) : -1;
        if (order != -1) return order;
    }
    return -1;
}

// What the playability and chronological card orders read of one game: its boards in board order, the card plays
// available in their action banks and their cards' order numbers.
#pragma once

#include "model/BaseCardComparer.h"

class QV_GameData;

class GameCardSortContext : public ICardSortContext {
public:
    explicit GameCardSortContext(const QV_GameData& game) : m_Game(game) {}
    std::optional<bool> GetCardActionPlayability(int cardId) const override;
    int GetCardOrder(int cardId) const override;

private:
    const QV_GameData& m_Game;
};

/*
 * Keeps one player's card actions for the current generation in two places: a list of used card
 * ids and a single slot for a replayed card, where 0 means free. First uses go to the list and
 * replays to the slot, and a rise in generation empties both.
 */
#include "model/QV_BlueActionsTracker.h"

#include <algorithm>

#include "foundation/Format.h"
#include "foundation/Log.h"

using Orvo::GameLogTags;

bool QV_BlueActionsTracker::CanPlayBlueCardAction(int cardId) const
{
    return std::find(m_BlueCardActionsPlayedThisGen.begin(), m_BlueCardActionsPlayedThisGen.end(), cardId) ==
           m_BlueCardActionsPlayedThisGen.end();
}

void QV_BlueActionsTracker::PlayedBlueAction(int playerLocalId, int cardId, bool isReuse)
{
    if (playerLocalId != m_PlayerID) {
        return;
    }
    // A replay passes even when the card is already listed; a second ordinary use is logged and
    // dropped.
    if (!CanPlayBlueCardAction(cardId) && !isReuse) {
        Orvo::Log::Error(Orvo::Format("Card {0} blue action have already been played this gen.", cardId),
                         GameLogTags::BlueActions);
        return;
    }
    if (isReuse) {
        m_BlueCardActionReplayedByRuzoz = cardId;
        return;
    }
    m_BlueCardActionsPlayedThisGen.push_back(cardId);
}

bool QV_BlueActionsTracker::SetCardPlayedByRuzoz(int cardId)
{
    // Once 12 is stored, a call with 15 returns false and the slot keeps 12.
    if (m_BlueCardActionReplayedByRuzoz != 0) {
        Orvo::Log::Error("Ruzoz have already played a card this gen.", GameLogTags::BlueActions);
        return false;
    }
    m_BlueCardActionReplayedByRuzoz = cardId;
    return true;
}

void QV_BlueActionsTracker::OnGenerationIncrease(int newGeneration)
{
    // The number must strictly rise: at 3, another 3 clears nothing, while 5 is accepted.
    if (m_CurrentGen >= newGeneration) {
        Orvo::Log::Error(Orvo::Format("New gen is {0} but should be higher than {1}", newGeneration, m_CurrentGen),
                         GameLogTags::BlueActions);
        return;
    }
    m_BlueCardActionReplayedByRuzoz = 0;
    m_BlueCardActionsPlayedThisGen.clear();
    m_CurrentGen = newGeneration;
}

std::unique_ptr<BaseData> QV_BlueActionsTracker::Copy() const
{
    auto copy = std::make_unique<QV_BlueActionsTracker>(m_PlayerID);
    copy->m_BlueCardActionReplayedByRuzoz = m_BlueCardActionReplayedByRuzoz;
    copy->m_BlueCardActionsPlayedThisGen = m_BlueCardActionsPlayedThisGen;
    return copy;
}

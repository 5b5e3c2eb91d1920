// The card actions a player has used in the current generation, and the one card action replayed this generation.
#pragma once

#include <memory>
#include <vector>

#include "model/BaseData.h"

class QV_BlueActionsTracker : public BaseData {
public:
    explicit QV_BlueActionsTracker(int playerId) : m_PlayerID(playerId) {}

    int BlueCardActionReplayedByRuzoz() const { return m_BlueCardActionReplayedByRuzoz; }
    const std::vector<int>& BlueCardActionsPlayedThisGen() const { return m_BlueCardActionsPlayedThisGen; }
    void SetBlueCardActionsPlayedThisGen(std::vector<int> cards) { m_BlueCardActionsPlayedThisGen = std::move(cards); }
    int CurrentGen() const { return m_CurrentGen; }
    int PlayerID() const { return m_PlayerID; }

    bool CanPlayBlueCardAction(int cardId) const;
    void PlayedBlueAction(int playerLocalId, int cardId, bool isReuse);
    bool SetCardPlayedByRuzoz(int cardId);
    void OnGenerationIncrease(int newGeneration);

    // The generation of a copy starts at 0.
    std::unique_ptr<BaseData> Copy() const override;

private:
    int m_CurrentGen = 0;
    int m_PlayerID = 0;
    int m_BlueCardActionReplayedByRuzoz = 0;
    std::vector<int> m_BlueCardActionsPlayedThisGen;
};

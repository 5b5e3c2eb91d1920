// The victory-point rules a player owns, by card id, and the points they give on the current board. The total is
// never stored: it is recomputed from the game each time it is asked for.
#pragma once

#include <map>
#include <memory>

#include "engine/core/Event.h"
#include "model/IPlayerBanks.h"
#include "model/QV_CardTypes.h"

class IActionContext;
class IncreaseVictoryPointEffect;
class QV_GameData;
class QV_GameDataSet;

class VictoryPointCalculator {
public:
    // The points of one rule of the player's card (corporations have negative ids) on the given game.
    static int CalculateVictoryPoints(const QV_GameData& data, int playerId, int cardId,
                                      const IncreaseVictoryPointEffect& rule, const QV_GameDataSet& dataSet);
    // Hestrels built for the target: every one for Self and Everyone, those of the others for Opponents.
    static int CalculateQuantityByHestrelsOnBoard(const QV_GameData& data, ECardTarget target, int playerId);
};

class VictoryPointBank : public IVictoryPointBank {
public:
    using RuleMap = std::map<int, std::shared_ptr<const IncreaseVictoryPointEffect>>;
    // The points to show when the bank's player is the current player and when not.
    using ChangedEvent = engine::Event<int, int>;

    explicit VictoryPointBank(int playerId)
        : m_PlayerID(playerId), m_OnVictoryPointsChanged(std::make_shared<ChangedEvent>())
    {}

    // Shared with every copy of the bank.
    ChangedEvent& OnVictoryPointsChanged() const { return *m_OnVictoryPointsChanged; }
    int PlayerID() const { return m_PlayerID; }
    // Counted by the printed-points action; not part of the total.
    int VictoryPointsGained = 0;
    const RuleMap& VictoryPointEffects() const { return m_VictoryPointEffects; }
    const RuleMap& RedVictoryPointEffects() const { return m_RedVictoryPointEffects; }

    // Stores (or replaces) the card's rule; event cards are kept apart. A Hard AI owner's weights learn the rule.
    void AddVictoryPointEffect(IActionContext& service, std::shared_ptr<const IncreaseVictoryPointEffect> rule,
                               int cardId);
    int CalculateVictoryPoints(const QV_GameData& data, const QV_GameDataSet& dataSet) const;
    // Raises the change event with the total on the given game, when the counter changes and someone listens.
    void SetVictoryPoints(int value, const QV_GameData* data, const QV_GameDataSet* dataSet);
    void IncreaseVictoryPoints(int amount, const QV_GameData* data, const QV_GameDataSet* dataSet)
    {
        SetVictoryPoints(VictoryPointsGained + amount, data, dataSet);
    }

    std::unique_ptr<BaseData> Copy() const override;

private:
    int m_PlayerID = 0;
    std::shared_ptr<ChangedEvent> m_OnVictoryPointsChanged;
    RuleMap m_VictoryPointEffects;
    RuleMap m_RedVictoryPointEffects;
};

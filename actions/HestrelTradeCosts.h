// What one trade with a Hestrel tile costs a player: each base trade cost of the data set, lowered by one for
// every trade discount of the player, never below 0. The base costs are alternatives: one of them is paid. The
// rules' trade check, the board's fleet tile and the trade payment page all read the costs from here.
#pragma once

#include <vector>

#include "model/QV_ResourceConfig.h"

class QV_GameDataSet;
class QV_PlayerBoardData;

class HestrelTradeCosts {
public:
    // The player's discounted costs, one per base cost in data-set order; the base costs without a player.
    static std::vector<QV_ResourceConfig> For(const QV_GameDataSet& dataSet,
                                              const QV_PlayerBoardData* discountedPlayer);
    static int TradeDiscountCount(const QV_PlayerBoardData* player);
    // Whether the payer holds the cost; heatForMoney lets heat stand in for money.
    static bool CanAfford(const QV_PlayerBoardData& payer, const QV_ResourceConfig& cost, bool heatForMoney);
};

/*
 * Prices a trade by counting discounts and subtracting that count from a copy of the base costs,
 * then tests one cost against a payer's stock. The discounted player and the payer are separate
 * arguments and may differ.
 */
#include "actions/HestrelTradeCosts.h"

#include <algorithm>

#include "model/QV_GameDataSet.h"
#include "model/QV_PassiveValues.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"

int HestrelTradeCosts::TradeDiscountCount(const QV_PlayerBoardData* player)
{
    int discounts = 0;
    // A null player or missing passive values count as no discounts.
    if (player && player->PassiveValues)
        for (const auto& discount : player->PassiveValues->GenericDiscountValues)
            if (dynamic_cast<const QV_TradeDiscountValue*>(discount.get())) ++discounts;
    return discounts;
}

std::vector<QV_ResourceConfig> HestrelTradeCosts::For(const QV_GameDataSet& dataSet,
                                                      const QV_PlayerBoardData* discountedPlayer)
{
    const int discounts = TradeDiscountCount(discountedPlayer);
    std::vector<QV_ResourceConfig> costs = dataSet.BaseTradeCosts();
    // With two discounts a cost of 3 becomes 1, and a cost of 1 becomes 0.
    for (QV_ResourceConfig& cost : costs) cost.Quantity = std::max(0, cost.Quantity - discounts);
    return costs;
}

bool HestrelTradeCosts::CanAfford(const QV_PlayerBoardData& payer, const QV_ResourceConfig& cost, bool heatForMoney)
{
    if (!payer.ResourceBank) return cost.Quantity <= 0;
    const auto* record = payer.ResourceBank->GetResourceByType(cost.ResourceType);
    // A resource without a record counts as 0; production costs are compared with production, not
    // stock.
    int stock = record ? (cost.IsProduction ? record->ProductionQuantity : record->Quantity()) : 0;
    if (heatForMoney && cost.ResourceType == EResourceType::MegaCredit && !cost.IsProduction)
        if (const auto* heat = payer.ResourceBank->GetResourceByType(EResourceType::Heat)) stock += heat->Quantity();
    return stock >= cost.Quantity;
}

/*
 * Works out whether recorded amounts can be paid and, as a separate step, takes them.
 * PriceWithHeat splits a price into heat and credits, and Take applies that split once its Refusal
 * has been found empty. Unheld checks a list of entries without changing the board, and
 * RecordedHeat extracts the heat figure from such a list. Refuse reports the reason text the
 * checks produce.
 */
#include "actions/RecordedPayment.h"

#include <algorithm>
#include <map>
#include <utility>

#include "actions/ActionContext.h"
#include "actions/IScoreActionView.h"
#include "actions/PlayerAction.h"
#include "foundation/EnumInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PassiveValues.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"

using Orvo::Format;

namespace RecordedPayment {

namespace {
std::string ResourceName(int type) { return Orvo::EnumInfo<EResourceType>::GetName(static_cast<EResourceType>(type)); }
}  // namespace

// Checks run in a fixed order and the first failure gives the reason. The heat refusals leave both
// amounts at zero, but the credit refusal comes with both filled in, so callers must test Refusal
// and not the amounts.
HeatAndMoney PriceWithHeat(const QV_PlayerBoardData& board, const QV_GameDataSet* dataSet, int price, int recordedHeat)
{
    HeatAndMoney payment;
    price = std::max(0, price);
    const auto* heat = board.ResourceBank ? board.ResourceBank->Heat() : nullptr;
    const auto* money = board.ResourceBank ? board.ResourceBank->MegaCredits() : nullptr;
    // A missing bank or record counts as a stock of zero.
    const int heatStock = heat ? heat->Quantity() : 0;
    const int moneyStock = money ? money->Quantity() : 0;
    if (recordedHeat < 0) {
        payment.Refusal = Format("it records {0} heat", recordedHeat);
        return payment;
    }
    if (recordedHeat > 0 && !(board.PassiveValues && board.PassiveValues->CanPayWithHeat)) {
        payment.Refusal = Format("it pays {0} heat but the seat may not pay with heat", recordedHeat);
        return payment;
    }
    // The full recorded amount must be in stock, even when the price needs less: 8 recorded
    // against a stock of 6 is refused for a price of 5.
    if (recordedHeat > heatStock) {
        payment.Refusal = Format("it pays {0} heat but the seat holds {1}", recordedHeat, heatStock);
        return payment;
    }
    // The floor of 1 keeps the division below from dividing by zero; without a data set one heat
    // is worth one credit.
    const int rate = std::max(1, dataSet ? dataSet->ConversionDataSet.HeatToMegaCredit : 1);
    // Heat beyond what the price needs is not taken: the last unit may cover less than its worth, never more.
    payment.Heat = std::min(recordedHeat, (price + rate - 1) / rate);
    // With price 7 and rate 2 the cap is (7 + 1) / 2 = 4 heat. Recording 5 takes 4 and no credits,
    // since 7 - 8 is raised to 0; recording 3 takes 3 and leaves 1 credit.
    payment.MegaCredits = std::max(0, price - payment.Heat * rate);
    if (payment.MegaCredits > moneyStock)
        payment.Refusal = Format("it owes {0} credits but the seat holds {1}", payment.MegaCredits, moneyStock);
    return payment;
}

void Take(QV_PlayerBoardData& board, const HeatAndMoney& payment, int player, HudActionSequence& sequence)
{
    // The bank and its records are used unchecked from here on, so the board must have them.
    if (payment.Heat > 0) {
        board.ResourceBank->GetResourceByType(EResourceType::Heat)->IncrementQuantityValue(-payment.Heat);
        sequence.AppendResourceChange(player, EResourceType::Heat, -payment.Heat);
    }
    board.ResourceBank->GetResourceByType(EResourceType::MegaCredit)->IncrementQuantityValue(-payment.MegaCredits);
    sequence.AppendResourceChange(player, EResourceType::MegaCredit, -payment.MegaCredits);
}

std::string Unheld(const QV_PlayerBoardData& board, const std::vector<ResourceInformation>& entries)
{
    // Keyed by type and production flag, so stock and production are never mixed. Two entries of 3
    // against a stock of 5 add up to 6 and are refused, though each alone would pass.
    std::map<std::pair<int, bool>, int> totals;
    for (const ResourceInformation& entry : entries) {
        // Refused before adding, or entries of 8 and -5 would pass as 3.
        if (entry.Quantity < 0) return Format("it records {0} {1}", entry.Quantity, ResourceName(entry.ResourceType));
        totals[{entry.ResourceType, entry.IsProdResource}] += entry.Quantity;
    }
    for (const auto& [key, amount] : totals) {
        // A zero total passes even for a resource the seat has no record of.
        if (amount == 0) continue;
        const auto* record =
            board.ResourceBank ? board.ResourceBank->GetResourceByType(static_cast<EResourceType>(key.first)) : nullptr;
        if (!record) return Format("it pays {0} {1}, which the seat has no record of", amount, ResourceName(key.first));
        // Production is judged by the record's own rule, stock by a plain comparison.
        if (key.second) {
            if (!record->CanChangeProductionQuantityByAmount(-amount))
                return Format("it pays {0} {1} production but the seat has {2}", amount, ResourceName(key.first),
                              record->ProductionQuantity);
        } else if (record->Quantity() < amount) {
            return Format("it pays {0} {1} but the seat holds {2}", amount, ResourceName(key.first),
                          record->Quantity());
        }
    }
    return {};
}

int RecordedHeat(const std::vector<ResourceInformation>& entries)
{
    int heat = 0;
    for (const ResourceInformation& entry : entries)
        if (static_cast<EResourceType>(entry.ResourceType) == EResourceType::Heat && !entry.IsProdResource)
            heat += entry.Quantity;
    return heat;
}

void Refuse(IActionContext* context, bool liveData, int player, const std::string& eventName, const std::string& reason)
{
    // Evaluation copies stop here, so trying out a payment neither logs nor raises anything.
    if (!liveData) return;
    const std::string line = Format("Refused {0} of player {1}: {2}", eventName, player, reason);
    Orvo::Log::Error(line, PlayerAction::s_LogTag());
    if (context) context->Events().OnPaymentRefused.Raise(player, line);
}

}  // namespace RecordedPayment

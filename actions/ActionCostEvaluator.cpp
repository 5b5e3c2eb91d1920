/*
 * Prices a card in two stages: the player's discounts come off the printed cost, then each
 * resource put towards the card takes off its amount times a conversion rate. The shorter
 * overloads forward to the fuller ones with robot resources counted. Each stage is floored at 0,
 * and the amounts offered are taken as given, without comparing them with the player's stock.
 */
#include "actions/ActionCostEvaluator.h"

#include <algorithm>

#include "actions/ActionContext.h"
#include "foundation/CastByType.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"

namespace {

QV_PlayerBoardData* BoardOf(IServicePlayerAction& service, int playerId)
{
    // A service that is not an IActionContext has no board to offer, so the result is null, just
    // as it is without game data.
    auto* context = CastByType<IActionContext>(&service);
    QV_GameData* data = context ? context->GetGameData() : nullptr;
    return data ? data->GetPlayerBoardData(playerId) : nullptr;
}

const QV_ProjectCardData* ProjectOrOndrelCard(const QV_GameDataSet& dataSet, int cardId)
{
    // The main card set is searched first, so an id present in both sets resolves to the main
    // card.
    if (const QV_ProjectCardData* card = dataSet.Cards.GetCardById(cardId)) return card;
    return dataSet.OndrelPhaseCardDataSet ? dataSet.OndrelPhaseCardDataSet->GetCardById(cardId) : nullptr;
}

// What the corporation's printed card-price discounts take off the card, once per matching tag.
int CorporationDiscount(const QV_GameDataSet& dataSet, const QV_PlayerBoardData& board, const QV_ProjectCardData& card)
{
    const QV_CorporationData* corporation =
        dataSet.CorporationDataSet ? dataSet.CorporationDataSet->GetCardByType(board.Corporation) : nullptr;
    if (!corporation) return 0;
    int discount = 0;
    for (const auto& effect : corporation->Effects) {
        auto* printed = CastByType<const DiscountEffect>(effect.get());
        if (!printed || printed->EffectType != ECardEffect::Discount ||
            printed->DiscountType != EDiscountType::CardPrice || printed->TagDiscounted == ETagType::None)
            continue;
        // Repeated tags each count: a discount of 2 on a tag the card bears twice takes off 4.
        const auto tags = static_cast<int>(std::count(card.Tags.begin(), card.Tags.end(), printed->TagDiscounted));
        discount += printed->DiscountAmount * tags;
    }
    return discount;
}

}  // namespace

int ActionCostEvaluator::GetCardBaseCost(IServicePlayerAction& service, int cardId)
{
    const QV_GameDataSet* dataSet = service.GetGameDataSet();
    auto* card = dataSet ? CastByType<const QV_ProjectCardData>(dataSet->GetCardById(cardId)) : nullptr;
    return card && !card->IsCorporationCard() ? card->Cost : 0;
}

int ActionCostEvaluator::GetCardCost(IServicePlayerAction& service, int playerId, int cardId)
{
    return GetCardCost(service, playerId, cardId, true);
}

int ActionCostEvaluator::GetCardCost(IServicePlayerAction& service, int playerId, int cardId, bool countRobotResources)
{
    const QV_GameDataSet* dataSet = service.GetGameDataSet();
    QV_PlayerBoardData* board = BoardOf(service, playerId);
    const QV_ProjectCardData* card = dataSet ? ProjectOrOndrelCard(*dataSet, cardId) : nullptr;
    // A card or player that does not exist has no price.
    if (!card || !board) return 0;
    int price = card->Cost;
    if (const QV_PassiveValues* passive = board->PassiveValues.get()) {
        for (const auto& discount : passive->CardCostDiscountValues) {
            // Trade discounts share this list but are left out of a card's price.
            if (!discount || dynamic_cast<const QV_TradeDiscountValue*>(discount.get())) continue;
            const QV_DiscountArgs args{cardId, dataSet};
            // A discount whose condition holds is scaled by its multiplier, so a value of 2 with a
            // multiplier of 3 takes off 6.
            if (discount->CheckCondition(args)) price -= discount->Value() * discount->GetMultiplier(args);
        }
        // This is the allowance AddTemporaryDiscountPlayerAction sets. Pricing only reads it, so
        // asking for a price does not use it up.
        price -= passive->TemporaryCardDiscount;
    }
    if (countRobotResources && board->SelfReplicatingRobotContainCard(cardId))
        price -= board->CountResourceOnCard(cardId, EResourceType::SRR);
    // The printed corporation discount is read only if the price still equals the printed cost: a
    // card of 20 already down to 17 stays at 17, while an untouched 20 with a corporation discount
    // of 2 becomes 18.
    if (price == card->Cost) price -= CorporationDiscount(*dataSet, *board, *card);
    return std::max(price, 0);
}

int ActionCostEvaluator::GetCardCost(IServicePlayerAction& service, int playerId, int cardId, int steel, int titanium,
                                     int heat, int microbes, int floaters, int robotResources)
{
    return GetCardCost(service, playerId, cardId, true, steel, titanium, heat, microbes, floaters, robotResources);
}

int ActionCostEvaluator::GetCardCost(IServicePlayerAction& service, int playerId, int cardId, bool countRobotResources,
                                     int steel, int titanium, int heat, int microbes, int floaters, int robotResources)
{
    int price = GetCardCost(service, playerId, cardId, countRobotResources);
    const QV_GameDataSet* dataSet = service.GetGameDataSet();
    if (!dataSet) return price;
    const QV_ConversionDataSet& rates = dataSet->ConversionDataSet;
    QV_PlayerBoardData* board = BoardOf(service, playerId);
    const QV_PassiveValues* passive = board ? board->PassiveValues.get() : nullptr;
    // Only steel and titanium add this bonus to their rate; the other resources convert at the
    // plain rate. Without passive values the bonus is 0.
    const auto bonus = [passive](EResourceType type) { return passive ? passive->GetResourceBonusValue(type) : 0; };
    // With a rate of 2 and a bonus of 1, 3 steel take 9 off, so a discounted price of 18 leaves 9
    // to pay.
    if (steel > 0) price -= steel * (rates.SteelToMegaCredit + bonus(EResourceType::Steel));
    if (titanium > 0) price -= titanium * (rates.TitaniumToMegaCredit + bonus(EResourceType::Titanium));
    if (heat > 0) price -= heat * rates.HeatToMegaCredit;
    if (microbes > 0) price -= microbes * rates.MicrobeToMegaCredit;
    if (floaters > 0) price -= floaters * rates.FloaterToMegaCredit;
    if (robotResources > 0) price -= robotResources * rates.SRRResourceToMegaCredit;
    // Paying more than the price gives 0, not a credit.
    return std::max(price, 0);
}

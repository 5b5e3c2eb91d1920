/*
 * Works out what passive effects take off a price. A discount is asked first whether it applies
 * and then for a multiplier. Card discounts unpack the optional card id and pass it to the
 * overloads taking an id, which subclasses refine by requirement or tag. QV_PassiveValues holds
 * the discount lists and modifier maps and adds up what applies to a card.
 */
#include "model/QV_PassiveValues.h"

#include "model/QV_GameDataSet.h"

bool QV_CardDiscountValue::CheckCondition(const QV_DiscountArgs& args) const
{
    // Without a card id a card discount does not apply, yet its multiplier is 1, so
    // GetTotalDiscountOfType, which asks with no argument, still counts the plain value.
    return args.CardId ? CheckCondition(*args.CardId, args.DataSet) : false;
}

int QV_CardDiscountValue::GetMultiplier(const QV_DiscountArgs& args) const
{
    return args.CardId ? GetMultiplier(*args.CardId, args.DataSet) : 1;
}

const QV_CardData* QV_CardDiscountValue::FindCard(int cardId, const QV_GameDataSet* dataSet)
{
    if (!dataSet) return nullptr;
    if (const QV_CardData* card = dataSet->Cards.GetCardById(cardId)) return card;
    return dataSet->OndrelPhaseCardDataSet ? dataSet->OndrelPhaseCardDataSet->GetCardById(cardId) : nullptr;
}

bool QV_CardRequirementDiscountValue::CheckCondition(int cardId, const QV_GameDataSet* dataSet) const
{
    const auto* card = dynamic_cast<const QV_ProjectCardData*>(FindCard(cardId, dataSet));
    const bool hasRequirement = card && card->HasRequirements();
    // A card that is not found, or is no project card, counts as having no requirement.
    return MustHaveRequirement ? hasRequirement : !hasRequirement;
}

namespace {
bool TagWithin(ETagType tag, ETagType concerned)
{
    const auto t = static_cast<std::uint32_t>(tag);
    // True when the bits of tag all lie within concerned: with concerned 6, tag 4 passes (4 & 6 =
    // 4) and tag 8 fails (8 & 6 = 0).
    return (t & static_cast<std::uint32_t>(concerned)) == t;
}
}  // namespace

bool QV_CardTagDiscountValue::CheckCondition(int cardId, const QV_GameDataSet* dataSet) const
{
    // None means no tag restriction, so the card is not even looked up.
    if (m_concernedTag == ETagType::None) return true;
    const QV_CardData* card = FindCard(cardId, dataSet);
    if (!card) return false;
    for (ETagType tag : card->Tags) {
        if (TagWithin(tag, m_concernedTag)) return true;
    }
    return false;
}

int QV_CardTagDiscountValue::GetMultiplier(int cardId, const QV_GameDataSet* dataSet) const
{
    if (!m_discountIsPerTag) return 1;
    const QV_CardData* card = FindCard(cardId, dataSet);
    if (!card) return 0;
    // A value of 2 on a card with three matching tags gives 2 * 3 = 6.
    int count = 0;
    for (ETagType tag : card->Tags) {
        if (TagWithin(tag, m_concernedTag)) ++count;
    }
    return count;
}

QV_PassiveValues::QV_PassiveValues()
{
    for (EStandardProject project : Orvo::EnumInfo<EStandardProject>::Values()) {
        StandardProjectDiscounts[project] = 0;
    }
    ConversionDiscounts = {{EResourceType::Heat, 0}, {EResourceType::Plant, 0}};
    SpecificGlobalParameterRequirementsModifier = {{EGlobalParameter::OceanLevel, 0},
                                                   {EGlobalParameter::OxygenLevel, 0},
                                                   {EGlobalParameter::TemperatureLevel, 0},
                                                   {EGlobalParameter::DroviaScale, 0}};
    ConversionRateModifiers = {{EResourceType::Titanium, 0}, {EResourceType::Steel, 0}};
}

int QV_PassiveValues::GetResourceBonusValue(EResourceType type) const
{
    // Uses find because operator[] would insert an entry and cannot be called in a const method.
    auto it = ConversionRateModifiers.find(type);
    return it == ConversionRateModifiers.end() ? 0 : it->second;
}

int QV_PassiveValues::GetConversionDiscount(EResourceType type) const
{
    auto it = ConversionDiscounts.find(type);
    return it == ConversionDiscounts.end() ? 0 : it->second;
}

int QV_PassiveValues::GetCardCostDiscount(int cardId, const QV_GameDataSet* dataSet) const
{
    int discount = 0;
    const QV_DiscountArgs args{cardId, dataSet};
    for (const auto& value : CardCostDiscountValues) {
        // Trade discounts accept whatever they are asked about, so without this skip they would
        // lower card costs too.
        if (!value || dynamic_cast<const QV_TradeDiscountValue*>(value.get())) continue;
        if (value->CheckCondition(args)) discount += value->Value() * value->GetMultiplier(args);
    }
    return discount;
}

std::unique_ptr<BaseData> QV_PassiveValues::Copy() const { return std::make_unique<QV_PassiveValues>(*this); }

std::string QV_PassiveValues::ToString() const
{
    return "QV_PassiveValues(card discounts " + std::to_string(CardCostDiscountValues.size()) + ", generic discounts " +
           std::to_string(GenericDiscountValues.size()) + ", temporary card discount " +
           std::to_string(TemporaryCardDiscount) + ", buyout " + std::to_string(NewProjectBuyoutPrice) + ")";
}

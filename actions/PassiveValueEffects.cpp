/*
 * Turns effect definitions into changes of the owner's QV_PassiveValues and gives the AI a figure
 * for what some of those changes are worth. ActivatePassiveEffect finds the values through the
 * owner's board, does nothing when they or a needed definition are absent, and then adds to a
 * number, appends to a list or sets a flag. The sums and lists have no guard against repetition,
 * so activating the same effect twice would count it twice. GetPassiveEffectCustomValue reads the
 * AI weights, and for some effects the board and the game data set, and writes nothing to them.
 */
#include "actions/PassiveValueEffects.h"

#include <typeinfo>

#include "actions/ActionContext.h"
#include "foundation/Format.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/QV_CardEffect.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PassiveValues.h"
#include "model/QV_PlayerResourceDataBank.h"

using Orvo::Format;
using Orvo::Log;

void ChangeCardRequirementPassiveEffect::ActivatePassiveEffect()
{
    QV_PassiveValues* values = OwnerPassiveValues();
    // The valuation below repeats this requirement test, so an effect that would change nothing
    // here is also worth 0 to the AI.
    if (!m_EffectData || !values || m_EffectData->RequirementToChange != ECardRequirement::GlobalParameterValue) return;
    if (m_EffectData->IsAnyGlobalParameter) {
        values->GlobalRequirementsModifier += m_EffectData->ValueModifier;
    } else {
        // Effects on the same parameter add up: modifiers of 2 and 1 raise its entry by 3.
        values->SpecificGlobalParameterRequirementsModifier[m_EffectData->GlobalParameterRequirementToChange] +=
            m_EffectData->ValueModifier;
    }
}

float ChangeCardRequirementPassiveEffect::GetPassiveEffectCustomValue()
{
    AIPlayerDynamicValues* weights = PlayerDynamicValues();
    if (!m_EffectData || !weights || m_EffectData->RequirementToChange != ECardRequirement::GlobalParameterValue)
        return 0.0f;
    // A flat weight: neither the size of ValueModifier nor the choice between one parameter and
    // any parameter enters the result.
    return weights->DiscountGlobalParameter;
}

void ChangeConversionRatePassiveEffect::ActivatePassiveEffect()
{
    QV_PassiveValues* values = OwnerPassiveValues();
    if (!m_EffectData || !values) return;
    const EResourceType type = m_EffectData->ResourceType;
    // For these two types Value is an addition to the rate. For Plant and Heat below it is the new
    // quantity a conversion needs.
    if (type == EResourceType::Steel || type == EResourceType::Titanium) {
        values->ConversionRateModifiers[type] += m_EffectData->Value;
    } else if (type == EResourceType::Plant || type == EResourceType::Heat) {
        const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
        if (!dataSet) return;
        // Stored as the saving against the data set's quantity: with a quantity of 8 and a Value
        // of 7 the discount grows by 1. Without a data set the saving can't be worked out, so
        // nothing is written.
        values->ConversionDiscounts[type] +=
            dataSet->ConversionDataSet.GetConversionQuantityByResourceType(type) - m_EffectData->Value;
    }
}

float ChangeConversionRatePassiveEffect::GetPassiveEffectCustomValue()
{
    AIPlayerDynamicValues* weights = PlayerDynamicValues();
    QV_PlayerBoardData* board = PlayerBoardData();
    if (!m_EffectData || !weights || !board) return 0.0f;
    const EResourceType type = m_EffectData->ResourceType;
    if (type != EResourceType::Steel && type != EResourceType::Titanium) return 0.0f;
    const QV_PlayerProductionResourceData* record = board->ResourceBank->GetResourceByType(type);
    // A missing record counts as no production, and without production the changed rate is valued
    // at 0.
    const int production = record ? record->ProductionQuantity : 0;
    if (production == 0) return 0.0f;
    const ETagType tag = type == EResourceType::Steel ? ETagType::Building : ETagType::Space;
    // With a tag weight of 0.5, a production of 3 and a multiplier of 2 the value is 3. The size
    // of the rate change plays no part.
    return weights->GetDiscountValueByTagType(tag) * static_cast<float>(production) * GenLeftMultiplier();
}

void DiscountPassiveEffect::ActivatePassiveEffect()
{
    QV_PassiveValues* values = OwnerPassiveValues();
    if (!m_EffectData || !values) return;
    const int amount = m_EffectData->DiscountAmount;
    switch (m_EffectData->DiscountType) {
    case EDiscountType::CardPrice:
        // The tag is tested first, so an effect that has both a tag and DiscountIfRequirement is
        // stored as a tag discount alone.
        if (m_EffectData->TagDiscounted != ETagType::None) {
            values->CardCostDiscountValues.push_back(std::make_shared<QV_CardTagDiscountValue>(
                amount, m_EffectData->TagDiscounted, m_EffectData->DiscountIsPerTag));
        } else if (m_EffectData->DiscountIfRequirement) {
            values->CardCostDiscountValues.push_back(std::make_shared<QV_CardRequirementDiscountValue>(amount, true));
        } else {
            values->CardCostDiscountValues.push_back(std::make_shared<QV_CardDiscountValue>(amount));
        }
        break;
    case EDiscountType::StandardProject:
        values->IncrementStandardProjectDiscount(m_EffectData->StandardProjectType, amount);
        break;
    // This assigns where the other discounts accumulate: amount is the price itself, and the
    // effect activated last decides it.
    case EDiscountType::ProjectBuyoutPrice: values->NewProjectBuyoutPrice = amount; break;
    case EDiscountType::TradeCost:
        values->GenericDiscountValues.push_back(std::make_shared<QV_TradeDiscountValue>(amount));
        break;
    default: break;
    }
}

// ProjectBuyoutPrice falls to the default here and is worth 0, although activating it does change
// the price.
float DiscountPassiveEffect::GetPassiveEffectCustomValue()
{
    AIPlayerDynamicValues* weights = PlayerDynamicValues();
    if (!m_EffectData || !weights) return 0.0f;
    const float amount = static_cast<float>(m_EffectData->DiscountAmount);
    switch (m_EffectData->DiscountType) {
    case EDiscountType::CardPrice:
        return weights->GetDiscountValueByTagType(m_EffectData->TagDiscounted) * amount * GenLeftMultiplier();
    case EDiscountType::StandardProject: return weights->DiscountStandardProject * amount * GenLeftMultiplier();
    case EDiscountType::TradeCost: {
        const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
        QV_PlayerBoardData* board = PlayerBoardData();
        if (!dataSet || !board) return 0.0f;
        const auto& costs = dataSet->BaseTradeCosts();
        float sum = 0.0f;
        for (const QV_ResourceConfig& cost : costs)
            sum += weights->GetResourceValueByType(cost.ResourceType, false) * amount;
        // The average over the alternative trade costs: resource weights of 1, 2 and 3 with an
        // amount of 1 sum to 6 and give 2. An empty list gives 0 and avoids a division by zero.
        const float perCost = costs.empty() ? 0.0f : sum / static_cast<float>(costs.size());
        // Fleets beyond the base number: 3 available with a base of 1 give 2. Their term is added
        // after the multipliers, so it isn't scaled by them.
        const int extraFleets =
            static_cast<int>(board->m_TradeFleetsAvailable.size()) - dataSet->m_BaseTradeFleetsAmount;
        return perCost * GenLeftMultiplier() * weights->TradeMultiplierPerHestrelOwned +
               weights->TradeFleetValue * static_cast<float>(extraFleets);
    }
    default: return 0.0f;
    }
}

void ProtectFromStealingPassiveEffect::Reset()
{
    // The pointer is borrowed from the owner's board, so a reset effect must not go on holding it.
    m_PassiveValues = nullptr;
    PassiveValueEffect::Reset();
}

void ProtectFromStealingPassiveEffect::ActivatePassiveEffect()
{
    m_PassiveValues = OwnerPassiveValues();
    if (!m_EffectData || !m_PassiveValues) return;
    const auto& resources = m_EffectData->Resources;
    if (!m_EffectData->ProtectOnCard) {
        m_PassiveValues->ProtectedResources.insert(m_PassiveValues->ProtectedResources.end(), resources.begin(),
                                                   resources.end());
        return;
    }
    // Protection on a card is filed under the carrying card's id. Resources already listed are
    // appended again, not merged.
    auto& list = m_PassiveValues->ProtectedFromEveryoneCards[CardID];
    list.insert(list.end(), resources.begin(), resources.end());
}

void VivovIdidaPassiveEffect::Init(const PlayerActionCreationArgs& args, QV_CardEffect* definition)
{
    PassiveValueEffect::Init(args, definition);
    // The base Init leaves m_EffectData null both for a null definition and for one of another
    // class, so the message has to tell the two apart before it asks for a class name.
    if (!m_EffectData)
        Log::Error(Format("Initialized {0} with wrong effect datas ({1})", "VivovIdidaPassiveEffect",
                          definition ? std::string(definition->ClassName()) : std::string("null")),
                   PlayerAction::s_LogTag());
}

void VivovIdidaPassiveEffect::ActivatePassiveEffect()
{
    // The definition isn't read here, so the flag is set even when Init logged a wrong one.
    if (QV_PassiveValues* values = OwnerPassiveValues()) values->CanTransformFloatersInHeat = true;
}

float VivovIdidaPassiveEffect::GetPassiveEffectCustomValue()
{
    Log::Error("VivovIdidaPassiveEffect.GetPassiveEffectCustomValue is not supported", Orvo::LogTags::Code);
    return 0.0f;
}

void PayWithHeatPassiveEffect::ActivatePassiveEffect()
{
    QV_PlayerBoardData* board = PlayerBoardData();
    // This class holds no definition and so has no OwnerPassiveValues helper; the board and its
    // values are tested by hand.
    if (board && board->PassiveValues) board->PassiveValues->CanPayWithHeat = true;
}

void IncreaseLevelBeforeTradePassiveEffect::ActivatePassiveEffect()
{
    QV_PassiveValues* values = OwnerPassiveValues();
    if (m_EffectData && values) values->IncreasedLevelBeforeTrade += m_EffectData->IncreasedAmount();
}

// AI tuning weights: the authored sets per AI level and each player's adjustable copy.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/BaseData.h"
#include "model/ContentObject.h"
#include "model/IServicePlayerAction.h"
#include "model/QV_EnumArray.h"

class ContentRegistry;

// One type serves two roles: an authored set inside an AIValuesDataSet, and the player's own copy
// made from it. The getters read the weights, while the Increment and Increase methods are
// non-const and change the object they are called on, so they belong on a copy.
class AIPlayerDynamicValues : public BaseData {
public:
    static constexpr const char* ContentRecordName = "AIPlayerDynamicValues";

    // The multiplier cache, not a weight. As a pair it is neither a float nor an enum-indexed
    // array, so it stays out of what GetFields lists.
    std::pair<int, float> m_GenLeft{-1, 0.f};
    float VictoryPointValue = 7.f;
    float NonNegativeVictoryPointsIcon = 0.f;
    float NonNegativeVictoryPointIconGainInMC = 0.f;
    float StandardProjectDiscount = 0.f;
    // The enum-indexed arrays have no initializer here, unlike the float weights; their starting
    // values come from QV_EnumArray itself.
    QV_EnumArray<EStandardProject, float> StandardProjectValues;
    float PowerPlantDecrementValue = 3.f;
    QV_EnumArray<EGlobalParameter, float> GlobalParametersValues;
    QV_EnumArray<EGridTileType, float> GridTileValues;
    QV_EnumArray<EResourceType, float> ResourcesValues;
    QV_EnumArray<EResourceType, float> ResourcesProdValues;
    float StealingResourceProductionValue = 1.f;
    float StealingResourceValue = 1.f;
    float FreeCardValue = 2.f;
    float CardDrawn = 5.f;
    float AwardsPurchasedUrgency = 5.f;
    float AwardMinimumGlobalParametersRequirement = 24.f;
    float MilestonesPurchasedUrgency = 7.f;
    float MilestoneCompetition = 5.f;
    float GenEarlyMultiplier = 1.5f;
    float GenMiddleMultiplier = 1.f;
    float GenLateMultiplier = 0.5f;
    float GenEarlyPercentage = 0.28f;
    float GenMiddlePercentage = 0.6427f;
    float FloaterConversion = 0.f;
    float AsteroidConversion = 0.f;
    float HeatConvertionBaseValue = 12.f;
    float PlantConvertionBaseValue = 19.f;
    float CardMinimumValue = 0.f;
    float DiscountAllCards = 6.f;
    QV_EnumArray<ETagType, float> DiscountTagValues;
    float DiscountSpaceAndEventTag = 1.1f;
    float DiscountGlobalParameter = 1.f;
    float DiscountStandardProject = 1.f;
    float ConditionalDiscountAllCards = 1.f;
    float ConditionalDiscountRequirements = 1.f;
    float BonusOnStandardProject = 1.f;
    float AdditionalActionValue = 1.f;
    float ReUseAction = 1.f;
    float EndTurnBaseValue = 0.5f;
    float EndTurnEconomyThreshold = 25.f;
    QV_EnumArray<ETagType, float> TagBonuses;
    float TradeMultiplierPerHestrelOwned = 0.6f;
    float TradeRawMultiplier = 0.6f;
    float BuildGenMultiplier = 2.3f;
    float TradeFleetValue = 10.f;
    float CostForOneTradeHestrelValue = 3.f;
    float AverageHestrelsPerPlayer = 3.f;

    AIPlayerDynamicValues() = default;
    // Copies every weight; the multiplier cache starts fresh.
    AIPlayerDynamicValues(const AIPlayerDynamicValues& other);
    // Both copy operations are user-provided, so a new member is not copied until their
    // definitions cover it. Declaring them also suppresses the implicit move operations, so moving
    // one of these objects copies it.
    AIPlayerDynamicValues& operator=(const AIPlayerDynamicValues& other);
    // The using-declaration after this override keeps other Copy overloads of BaseData visible,
    // which the override would otherwise hide.
    std::unique_ptr<BaseData> Copy() const override { return std::make_unique<AIPlayerDynamicValues>(*this); }
    using BaseData::Copy;
    // Gives the same result as Copy but keeps the concrete type, so the caller needs no cast to
    // reach the weights.
    static std::unique_ptr<AIPlayerDynamicValues> CreateCopy(const AIPlayerDynamicValues& source)
    {
        return std::make_unique<AIPlayerDynamicValues>(source);
    }
    // The copied fields: every float weight and every enum-indexed weight array, in declaration order.
    static const std::vector<std::string>& GetFields();
    static bool IsGoodField(const std::string& fieldName);

    // This getter and the next are non-const, unlike the ones after them. They cannot be called
    // through the const set that AIDataSet hands out, only on an object the caller may change.
    float GetGenLeftMultiplier(IServicePlayerAction& service);
    float GetVovavedavuroRatingValue(IServicePlayerAction& service);
    float GetTilePlacementBonusByTileType(EGridTileType tileType, IServicePlayerAction& service) const;
    float GetStealResourceValue(bool isProduction) const;
    float GetResourceValueByType(EResourceType resourceType, bool isProduction) const;
    float GetDiscountValueByTagType(ETagType tag) const;
    float GetStandardProjectValue(EStandardProject project, IServicePlayerAction& service) const;
    float GetGlobalParameterBonus(EGlobalParameter parameter, IServicePlayerAction& service) const;
    float GetBonusValueByType(EBonusType bonusType, int cost) const;
    float GetBonusValuesByType(const std::vector<EBonusType>& bonusTypes, int cost) const;
    float GetBonusByTagType(ETagType tag) const;
    float GetMaxBonusByTagType() const;

    void IncrementTilePlacementBonusByTileType(EGridTileType tileType, float amount);
    void IncrementResourceValue(EResourceType resourceType, bool isProduction, float amount);
    void IncreaseGlobalParameterBonus(EGlobalParameter parameter, int value);
    void IncrementBonusValue(EBonusType bonusType, float amount);
    void IncrementDiscountByTagValue(ETagType tag, float amount);
    void IncrementTagBonusValue(ETagType tag, float amount);

    // Declares the record's content fields.
    static void DescribeContent(ContentRegistry& registry);
};

// Wraps one set of weights as a content object, so that entries can refer to it by pointer instead
// of holding the weights themselves.
class AIValuesDataSet : public ContentObject {
    SOLWEND_CONTENT_CLASS(AIValuesDataSet)
    AIPlayerDynamicValues Values;
};

// Links a level to its weights. The pointer is shared, so two levels may use the same set; an
// entry left at its defaults has level None and no set.
struct AIDataSetKeyValue {
    static constexpr const char* ContentRecordName = "AIDataSetKeyValue";
    EAILevel AILevel = EAILevel::None;
    std::shared_ptr<AIValuesDataSet> ValuesDataSet;
};

// The entries form a plain vector, so nothing in the type stops a level from appearing twice or
// being absent. The lookup returns a borrowed const pointer: the caller must not delete it, and
// takes a copy of its Values before tuning them for a player.
class AIDataSet : public ContentObject {
    SOLWEND_CONTENT_CLASS(AIDataSet)
    std::vector<AIDataSetKeyValue> ValuesDataSet;

    // The level's weight set; a running tutorial step's set, when given, stands in for every level.
    const AIValuesDataSet* GetAIValuesDataSetByAIType(EAILevel level,
                                                      const AIValuesDataSet* tutorialStep = nullptr) const;
};

/*
 * Holds the weights by which an AI player values resources, tiles, tags, discounts and projects,
 * and turns them into scores on request. The getters combine weights with the live state, where a
 * maxed global parameter can bring a value to 0, and the Increment methods shift the weights.
 * Enum-indexed weights are read and written through SlotOf and SetSlot, so a key without a slot is
 * harmless. The Fields table drives copying and name lookup, while DescribeContent registers the
 * same weights for loading. AIDataSet, at the end, picks the set of values for an AI level.
 */
#include "model/AIPlayerDynamicValues.h"

#include <limits>

#include "foundation/Log.h"
#include "model/ContentRegistry.h"

namespace {

// A value without a slot reads 0 and is never written.
template <typename E>
float SlotOf(const QV_EnumArray<E, float>& array, E key)
{
    return array.HasSlot(key) ? array[key] : 0.f;
}
template <typename E>
void SetSlot(QV_EnumArray<E, float>& array, E key, float value)
{
    if (array.HasSlot(key)) array[key] = value;
}

using FloatField = float AIPlayerDynamicValues::*;

// One entry of the copy table. Either Float points to a plain weight, or Float is null and
// CopyArray copies a whole array; operator= tells the two apart by testing Float.
struct WeightField {
    const char* Name;
    FloatField Float = nullptr;
    std::function<void(AIPlayerDynamicValues&, const AIPlayerDynamicValues&)> CopyArray;
};

// The name text is made from the member's own spelling, so renaming a member also changes what
// GetFields and IsGoodField answer.
#define QV_FLOAT(n)                       \
    WeightField                           \
    {                                     \
#n, &AIPlayerDynamicValues::n, {} \
    }
// The arrays are indexed by different enums and so have different types. No single
// pointer-to-member type fits them all, hence a small copying function for each.
#define QV_ARRAY(n)                                                                               \
    WeightField                                                                                   \
    {                                                                                             \
#n, nullptr, [](AIPlayerDynamicValues & d, const AIPlayerDynamicValues& s) { d.n = s.n; } \
    }

// The list of weights that copying and GetFields work from, built once on first use. A weight
// added to the class needs an entry here too: without one, copies silently keep the default or
// former value and IsGoodField rejects the name.
const std::vector<WeightField>& Fields()
{
    static const std::vector<WeightField> s_Fields{QV_FLOAT(VictoryPointValue),
                                                   QV_FLOAT(NonNegativeVictoryPointsIcon),
                                                   QV_FLOAT(NonNegativeVictoryPointIconGainInMC),
                                                   QV_FLOAT(StandardProjectDiscount),
                                                   QV_ARRAY(StandardProjectValues),
                                                   QV_FLOAT(PowerPlantDecrementValue),
                                                   QV_ARRAY(GlobalParametersValues),
                                                   QV_ARRAY(GridTileValues),
                                                   QV_ARRAY(ResourcesValues),
                                                   QV_ARRAY(ResourcesProdValues),
                                                   QV_FLOAT(StealingResourceProductionValue),
                                                   QV_FLOAT(StealingResourceValue),
                                                   QV_FLOAT(FreeCardValue),
                                                   QV_FLOAT(CardDrawn),
                                                   QV_FLOAT(AwardsPurchasedUrgency),
                                                   QV_FLOAT(AwardMinimumGlobalParametersRequirement),
                                                   QV_FLOAT(MilestonesPurchasedUrgency),
                                                   QV_FLOAT(MilestoneCompetition),
                                                   QV_FLOAT(GenEarlyMultiplier),
                                                   QV_FLOAT(GenMiddleMultiplier),
                                                   QV_FLOAT(GenLateMultiplier),
                                                   QV_FLOAT(GenEarlyPercentage),
                                                   QV_FLOAT(GenMiddlePercentage),
                                                   QV_FLOAT(FloaterConversion),
                                                   QV_FLOAT(AsteroidConversion),
                                                   QV_FLOAT(HeatConvertionBaseValue),
                                                   QV_FLOAT(PlantConvertionBaseValue),
                                                   QV_FLOAT(CardMinimumValue),
                                                   QV_FLOAT(DiscountAllCards),
                                                   QV_ARRAY(DiscountTagValues),
                                                   QV_FLOAT(DiscountSpaceAndEventTag),
                                                   QV_FLOAT(DiscountGlobalParameter),
                                                   QV_FLOAT(DiscountStandardProject),
                                                   QV_FLOAT(ConditionalDiscountAllCards),
                                                   QV_FLOAT(ConditionalDiscountRequirements),
                                                   QV_FLOAT(BonusOnStandardProject),
                                                   QV_FLOAT(AdditionalActionValue),
                                                   QV_FLOAT(ReUseAction),
                                                   QV_FLOAT(EndTurnBaseValue),
                                                   QV_FLOAT(EndTurnEconomyThreshold),
                                                   QV_ARRAY(TagBonuses),
                                                   QV_FLOAT(TradeMultiplierPerHestrelOwned),
                                                   QV_FLOAT(TradeRawMultiplier),
                                                   QV_FLOAT(BuildGenMultiplier),
                                                   QV_FLOAT(TradeFleetValue),
                                                   QV_FLOAT(CostForOneTradeHestrelValue),
                                                   QV_FLOAT(AverageHestrelsPerPlayer)};
    return s_Fields;
}

}  // namespace

// The base part is freshly made, not copied from other. The assignment then brings over the
// weights in Fields and leaves the multiplier cache empty.
AIPlayerDynamicValues::AIPlayerDynamicValues(const AIPlayerDynamicValues& other) : BaseData() { *this = other; }

AIPlayerDynamicValues& AIPlayerDynamicValues::operator=(const AIPlayerDynamicValues& other)
{
    // More than a shortcut: without it, assigning an object to itself would throw away its cached
    // multiplier.
    if (this == &other) return *this;
    // The cache is reset rather than copied, as it belongs to the game that other was following.
    // With -1 as the stored index, the first live event index from 0 up forces a new computation.
    m_GenLeft = {-1, 0.f};
    for (const WeightField& field : Fields()) {
        if (field.Float) this->*field.Float = other.*field.Float;
        else field.CopyArray(*this, other);
    }
    return *this;
}

// Names come in the order of Fields. The list is built once and shared, so callers may keep the
// reference.
const std::vector<std::string>& AIPlayerDynamicValues::GetFields()
{
    static const std::vector<std::string> s_Names = [] {
        std::vector<std::string> names;
        for (const WeightField& field : Fields()) names.emplace_back(field.Name);
        return names;
    }();
    return s_Names;
}

// The comparison is exact and case-sensitive: "CardDrawn" is a field, "cardDrawn" is not.
bool AIPlayerDynamicValues::IsGoodField(const std::string& fieldName)
{
    for (const std::string& name : GetFields())
        if (name == fieldName) return true;
    return false;
}

// Gives the multiplier for the current stage of the game, judged by how complete the global
// parameters are. The answer is cached in m_GenLeft as a pair of event index and multiplier, which
// is why this method and its callers that need it cannot be const.
float AIPlayerDynamicValues::GetGenLeftMultiplier(IServicePlayerAction& service)
{
    IPlayerLiveState* state = service.GetLiveState();
    // Without a live state the last multiplier is returned, which is 0 on a copy that has not
    // computed one yet.
    if (!state) return m_GenLeft.second;
    int eventIndex = state->GetCurrentEventIndex();
    // Recomputes only when the event index has grown. After a computation at index 12, further
    // calls at 12 reuse the result and a call at 13 computes again. An index lower than the stored
    // one also gets the cached value, so one object should not be carried over to a game that
    // starts counting afresh.
    if (m_GenLeft.first < eventIndex) {
        float completion = state->GetGlobalParameterCompletionPercentage();
        // Both limits are inclusive and tested in ascending order, so GenEarlyPercentage must not
        // exceed GenMiddlePercentage or the middle stage is never reached. With limits of 30 and
        // 60, a completion of 30 is early, 31 to 60 is middle and 61 is late.
        float multiplier = completion <= GenEarlyPercentage    ? GenEarlyMultiplier
                           : completion <= GenMiddlePercentage ? GenMiddleMultiplier
                                                               : GenLateMultiplier;
        m_GenLeft.second = multiplier;
        m_GenLeft.first = eventIndex;
    }
    return m_GenLeft.second;
}

// Adds to the victory point weight the worth of one step of MegaCredit production, scaled by the
// stage of the game. With weights 5 and 4 and a multiplier of 1.5 the result is 5 + 4 * 1.5 = 11.
// The call may refresh the cached multiplier.
float AIPlayerDynamicValues::GetVovavedavuroRatingValue(IServicePlayerAction& service)
{
    return VictoryPointValue + SlotOf(ResourcesProdValues, EResourceType::MegaCredit) * GetGenLeftMultiplier(service);
}

namespace {
// A missing live state counts as not at maximum, so the callers then go on to use their weights
// instead of returning 0.
bool IsAtMax(IServicePlayerAction& service, EGlobalParameter parameter)
{
    IPlayerLiveState* state = service.GetLiveState();
    return state && state->IsGlobalParameterAtMax(parameter);
}
}  // namespace

// Ocean and Flooding tiles are both tied to the ocean level and lose all value once it is full.
// Other tile types keep their weight whatever the state of the board.
float AIPlayerDynamicValues::GetTilePlacementBonusByTileType(EGridTileType tileType,
                                                             IServicePlayerAction& service) const
{
    if ((tileType == EGridTileType::Ocean || tileType == EGridTileType::Flooding) &&
        IsAtMax(service, EGlobalParameter::OceanLevel))
        return 0.f;
    return SlotOf(GridTileValues, tileType);
}

// One flat weight for each kind of theft; the type of the stolen resource plays no part.
float AIPlayerDynamicValues::GetStealResourceValue(bool isProduction) const
{
    return isProduction ? StealingResourceProductionValue : StealingResourceValue;
}

// Stock and production are weighted in two separate arrays over the same enum, so a change to one
// does not move the other.
float AIPlayerDynamicValues::GetResourceValueByType(EResourceType resourceType, bool isProduction) const
{
    return isProduction ? SlotOf(ResourcesProdValues, resourceType) : SlotOf(ResourcesValues, resourceType);
}

// None stands for a discount that applies whatever the tag, so it reads the general weight and not
// a slot of the tag array.
float AIPlayerDynamicValues::GetDiscountValueByTagType(ETagType tag) const
{
    return tag == ETagType::None ? DiscountAllCards : SlotOf(DiscountTagValues, tag);
}

// Adds the worth of what the project yields to the project's own weight, for the projects that
// have such a yield here. An Aquifer with an Ocean weight of 6 and a project weight of -2 scores
// 4.
float AIPlayerDynamicValues::GetStandardProjectValue(EStandardProject project, IServicePlayerAction& service) const
{
    switch (project) {
    case EStandardProject::Aquifer:
        // At a full ocean level the whole score is 0, the project's own weight included.
        if (IsAtMax(service, EGlobalParameter::OceanLevel)) return 0.f;
        return SlotOf(GridTileValues, EGridTileType::Ocean) + SlotOf(StandardProjectValues, EStandardProject::Aquifer);
    case EStandardProject::Asteroid:
        // This test is needed although GetGlobalParameterBonus makes it too: that method would
        // only zero its own part, and the project weight would still be added.
        if (IsAtMax(service, EGlobalParameter::TemperatureLevel)) return 0.f;
        return GetGlobalParameterBonus(EGlobalParameter::TemperatureLevel, service) +
               SlotOf(StandardProjectValues, EStandardProject::Asteroid);
    // The yield is energy production, which has no maximum to check.
    case EStandardProject::PowerPlant:
        return SlotOf(ResourcesProdValues, EResourceType::Energy) +
               SlotOf(StandardProjectValues, EStandardProject::PowerPlant);
    // Other projects are worth just their own weight, or 0 if they have no slot.
    default: return SlotOf(StandardProjectValues, project);
    }
}

// Once the parameter is at its maximum, raising it is worth nothing, whatever weight is stored.
float AIPlayerDynamicValues::GetGlobalParameterBonus(EGlobalParameter parameter, IServicePlayerAction& service) const
{
    if (IsAtMax(service, parameter)) return 0.f;
    return SlotOf(GlobalParametersValues, parameter);
}

// Maps a bonus to the weight of what it gives. There is no service to ask for the live state, so
// Temperature and WaterTile return their stored weights even when the parameter is full. Callers
// that care must check that themselves.
float AIPlayerDynamicValues::GetBonusValueByType(EBonusType bonusType, int cost) const
{
    switch (bonusType) {
    case EBonusType::Card: return FreeCardValue;
    case EBonusType::Steel: return SlotOf(ResourcesValues, EResourceType::Steel);
    case EBonusType::Titanium: return SlotOf(ResourcesValues, EResourceType::Titanium);
    case EBonusType::Plant: return SlotOf(ResourcesValues, EResourceType::Plant);
    case EBonusType::Heat: return SlotOf(ResourcesValues, EResourceType::Heat);
    case EBonusType::Temperature: return SlotOf(GlobalParametersValues, EGlobalParameter::TemperatureLevel);
    case EBonusType::WaterTile: return SlotOf(GridTileValues, EGridTileType::Ocean);
    // The only case that uses cost: a MegaCredit weight of 1.5 and a cost of 6 give 9.
    case EBonusType::Cost: return SlotOf(ResourcesValues, EResourceType::MegaCredit) * static_cast<float>(cost);
    default:
        // An unsupported type is logged and counts as 0, so a sum over several bonuses still goes
        // through.
        Orvo::Log::Error("Bonus of type " + EnumName(bonusType) + " is not supported in AIPlayerDynamicValues",
                         Orvo::LogTags::AI);
        return 0.f;
    }
}

// A repeated type counts each time and every Cost entry is multiplied by the same cost: two Cost
// entries with cost 3 and a MegaCredit weight of 1 give 6. An empty list gives 0.
float AIPlayerDynamicValues::GetBonusValuesByType(const std::vector<EBonusType>& bonusTypes, int cost) const
{
    float total = 0.f;
    for (EBonusType type : bonusTypes) total += GetBonusValueByType(type, cost);
    return total;
}

// A Wild tag is valued as the best tag it could stand for, so its worth follows the other tag
// weights.
float AIPlayerDynamicValues::GetBonusByTagType(ETagType tag) const
{
    return tag == ETagType::Wild ? GetMaxBonusByTagType() : SlotOf(TagBonuses, tag);
}

float AIPlayerDynamicValues::GetMaxBonusByTagType() const
{
    // Starting from the lowest float rather than 0 lets negative weights compete properly: of -2
    // and -0.5 the answer is -0.5. A tag without a slot takes part as 0, though, and then the
    // result cannot fall below 0.
    float best = std::numeric_limits<float>::lowest();
    for (ETagType tag : Orvo::EnumInfo<ETagType>::Values()) best = std::max(best, SlotOf(TagBonuses, tag));
    return best;
}

// The amount is added to the stored weight, and a negative one lowers it. A tile type without a
// slot stays at 0. Raising Ocean also raises the Aquifer project and the WaterTile bonus, which
// read the same slot.
void AIPlayerDynamicValues::IncrementTilePlacementBonusByTileType(EGridTileType tileType, float amount)
{
    SetSlot(GridTileValues, tileType, SlotOf(GridTileValues, tileType) + amount);
}

void AIPlayerDynamicValues::IncrementResourceValue(EResourceType resourceType, bool isProduction, float amount)
{
    // Must be a reference: a copy would take the change and be lost at the end of the method.
    QV_EnumArray<EResourceType, float>& values = isProduction ? ResourcesProdValues : ResourcesValues;
    SetSlot(values, resourceType, SlotOf(values, resourceType) + amount);
    // A card resource also moves the WildCard weight by the same amount, so a resource of free
    // choice keeps pace with the kinds it can become. Adding 2 to such a resource's stock weight
    // adds 2 to WildCard as well.
    if (IsCardResource(resourceType))
        SetSlot(ResourcesValues, EResourceType::WildCard, SlotOf(ResourcesValues, EResourceType::WildCard) + amount);
}

// Changes only the stored weight. GetGlobalParameterBonus still answers 0 once the parameter is
// full, however high the weight has been raised.
void AIPlayerDynamicValues::IncreaseGlobalParameterBonus(EGlobalParameter parameter, int value)
{
    SetSlot(GlobalParametersValues, parameter, SlotOf(GlobalParametersValues, parameter) + static_cast<float>(value));
}

// The counterpart of GetBonusValueByType: each supported case changes the very weight that method
// reads for the same type, so the two switches must be kept in step. The weights are shared with
// other getters, so raising Plant by 1 also raises GetResourceValueByType for plants in stock by
// 1.
void AIPlayerDynamicValues::IncrementBonusValue(EBonusType bonusType, float amount)
{
    auto addResource = [&](EResourceType type) {
        SetSlot(ResourcesValues, type, SlotOf(ResourcesValues, type) + amount);
    };
    switch (bonusType) {
    case EBonusType::Card: FreeCardValue += amount; break;
    case EBonusType::Steel: addResource(EResourceType::Steel); break;
    case EBonusType::Titanium: addResource(EResourceType::Titanium); break;
    case EBonusType::Plant: addResource(EResourceType::Plant); break;
    case EBonusType::Heat: addResource(EResourceType::Heat); break;
    case EBonusType::Temperature:
        SetSlot(GlobalParametersValues, EGlobalParameter::TemperatureLevel,
                SlotOf(GlobalParametersValues, EGlobalParameter::TemperatureLevel) + amount);
        break;
    case EBonusType::WaterTile: IncrementTilePlacementBonusByTileType(EGridTileType::Ocean, amount); break;
    default:
        // An unsupported type is logged and leaves all weights as they were.
        Orvo::Log::Error(
            "Increment Bonus of type " + EnumName(bonusType) + " is not supported in AIPlayerDynamicValues",
            Orvo::LogTags::AI);
        break;
    }
}

// Feeds the per-tag weights that GetDiscountValueByTagType reads for tags other than None; the
// general DiscountAllCards weight is not touched.
void AIPlayerDynamicValues::IncrementDiscountByTagValue(ETagType tag, float amount)
{
    SetSlot(DiscountTagValues, tag, SlotOf(DiscountTagValues, tag) + amount);
}

// Can change the worth of Wild too, through the maximum over all tags. If the best tag weighs 3
// and another goes from 2 to 4, Wild rises from 3 to 4.
void AIPlayerDynamicValues::IncrementTagBonusValue(ETagType tag, float amount)
{
    SetSlot(TagBonuses, tag, SlotOf(TagBonuses, tag) + amount);
}

// A tutorial step's own values take precedence over the level. Otherwise the first entry for the
// level wins, so a second entry for the same level has no effect. The returned pointer does not
// pass ownership to the caller.
const AIValuesDataSet* AIDataSet::GetAIValuesDataSetByAIType(EAILevel level, const AIValuesDataSet* tutorialStep) const
{
    if (tutorialStep) return tutorialStep;
    for (const AIDataSetKeyValue& entry : ValuesDataSet)
        if (entry.AILevel == level) return entry.ValuesDataSet.get();
    // The caller must be ready for null. It comes with this message when no entry matches, and
    // without it when the matching entry holds no data set.
    Orvo::Log::Error("Unable to find Values Data Set for AI level " + EnumName(level), Orvo::LogTags::AI);
    return nullptr;
}

// Ties each key in the content data to a member. This list is separate from Fields, so a new
// weight has to be entered in both: here to be loaded, there to survive a copy. The keys are
// written out by hand, so renaming a member does not change the data format. The cached multiplier
// m_GenLeft is left out because it is worked out during play.
void AIPlayerDynamicValues::DescribeContent(ContentRegistry& registry)
{
    registry.Record<AIPlayerDynamicValues>("AIPlayerDynamicValues")
        .Describe(
            "The AI weights; every field left out keeps the code default. Enum-indexed weights are objects keyed by "
            "member names.")
        .Field("VictoryPointValue", &AIPlayerDynamicValues::VictoryPointValue)
        .Field("NonNegativeVictoryPointsIcon", &AIPlayerDynamicValues::NonNegativeVictoryPointsIcon)
        .Field("NonNegativeVictoryPointIconGainInMC", &AIPlayerDynamicValues::NonNegativeVictoryPointIconGainInMC)
        .Field("StandardProjectDiscount", &AIPlayerDynamicValues::StandardProjectDiscount)
        .Field("StandardProjectValues", &AIPlayerDynamicValues::StandardProjectValues)
        .Field("PowerPlantDecrementValue", &AIPlayerDynamicValues::PowerPlantDecrementValue)
        .Field("GlobalParametersValues", &AIPlayerDynamicValues::GlobalParametersValues)
        .Field("GridTileValues", &AIPlayerDynamicValues::GridTileValues)
        .Field("ResourcesValues", &AIPlayerDynamicValues::ResourcesValues)
        .Field("ResourcesProdValues", &AIPlayerDynamicValues::ResourcesProdValues)
        .Field("StealingResourceProductionValue", &AIPlayerDynamicValues::StealingResourceProductionValue)
        .Field("StealingResourceValue", &AIPlayerDynamicValues::StealingResourceValue)
        .Field("FreeCardValue", &AIPlayerDynamicValues::FreeCardValue)
        .Field("CardDrawn", &AIPlayerDynamicValues::CardDrawn)
        .Field("AwardsPurchasedUrgency", &AIPlayerDynamicValues::AwardsPurchasedUrgency)
        .Field("AwardMinimumGlobalParametersRequirement",
               &AIPlayerDynamicValues::AwardMinimumGlobalParametersRequirement)
        .Field("MilestonesPurchasedUrgency", &AIPlayerDynamicValues::MilestonesPurchasedUrgency)
        .Field("MilestoneCompetition", &AIPlayerDynamicValues::MilestoneCompetition)
        .Field("GenEarlyMultiplier", &AIPlayerDynamicValues::GenEarlyMultiplier)
        .Field("GenMiddleMultiplier", &AIPlayerDynamicValues::GenMiddleMultiplier)
        .Field("GenLateMultiplier", &AIPlayerDynamicValues::GenLateMultiplier)
        .Field("GenEarlyPercentage", &AIPlayerDynamicValues::GenEarlyPercentage)
        .Field("GenMiddlePercentage", &AIPlayerDynamicValues::GenMiddlePercentage)
        .Field("FloaterConversion", &AIPlayerDynamicValues::FloaterConversion)
        .Field("AsteroidConversion", &AIPlayerDynamicValues::AsteroidConversion)
        .Field("HeatConvertionBaseValue", &AIPlayerDynamicValues::HeatConvertionBaseValue)
        .Field("PlantConvertionBaseValue", &AIPlayerDynamicValues::PlantConvertionBaseValue)
        .Field("CardMinimumValue", &AIPlayerDynamicValues::CardMinimumValue)
        .Field("DiscountAllCards", &AIPlayerDynamicValues::DiscountAllCards)
        .Field("DiscountTagValues", &AIPlayerDynamicValues::DiscountTagValues)
        .Field("DiscountSpaceAndEventTag", &AIPlayerDynamicValues::DiscountSpaceAndEventTag)
        .Field("DiscountGlobalParameter", &AIPlayerDynamicValues::DiscountGlobalParameter)
        .Field("DiscountStandardProject", &AIPlayerDynamicValues::DiscountStandardProject)
        .Field("ConditionalDiscountAllCards", &AIPlayerDynamicValues::ConditionalDiscountAllCards)
        .Field("ConditionalDiscountRequirements", &AIPlayerDynamicValues::ConditionalDiscountRequirements)
        .Field("BonusOnStandardProject", &AIPlayerDynamicValues::BonusOnStandardProject)
        .Field("AdditionalActionValue", &AIPlayerDynamicValues::AdditionalActionValue)
        .Field("ReUseAction", &AIPlayerDynamicValues::ReUseAction)
        .Field("EndTurnBaseValue", &AIPlayerDynamicValues::EndTurnBaseValue)
        .Field("EndTurnEconomyThreshold", &AIPlayerDynamicValues::EndTurnEconomyThreshold)
        .Field("TagBonuses", &AIPlayerDynamicValues::TagBonuses)
        .Field("TradeMultiplierPerHestrelOwned", &AIPlayerDynamicValues::TradeMultiplierPerHestrelOwned)
        .Field("TradeRawMultiplier", &AIPlayerDynamicValues::TradeRawMultiplier)
        .Field("BuildGenMultiplier", &AIPlayerDynamicValues::BuildGenMultiplier)
        .Field("TradeFleetValue", &AIPlayerDynamicValues::TradeFleetValue)
        .Field("CostForOneTradeHestrelValue", &AIPlayerDynamicValues::CostForOneTradeHestrelValue)
        .Field("AverageHestrelsPerPlayer", &AIPlayerDynamicValues::AverageHestrelsPerPlayer);
}

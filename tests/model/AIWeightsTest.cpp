/*
 * Pins down the weights the AI scores moves with: their code defaults, the authored set per level,
 * the lookups that combine several weights, and the increments that shift them during a game. Most
 * tests set a few weights on a default-constructed AIPlayerDynamicValues, then ask a getter that
 * also takes a FakeLiveState for completion, event index and parameter levels. The generation
 * multiplier is cached inside the values object, so the order of calls on one object matters. The
 * authored sets hang off the static fixture that several tests read, so they must be copied before
 * being changed.
 */
#include <gtest/gtest.h>

#include "foundation/LogLines.h"
#include "tests/model/LiveStateTestUtil.h"
#include "tests/model/StaticDataTestUtil.h"

TEST(AIWeights, CodeDefaults)
{
    AIPlayerDynamicValues values;
    EXPECT_FLOAT_EQ(values.VictoryPointValue, 7.f);
    EXPECT_FLOAT_EQ(values.PowerPlantDecrementValue, 3.f);
    EXPECT_FLOAT_EQ(values.CardDrawn, 5.f);
    EXPECT_FLOAT_EQ(values.AwardMinimumGlobalParametersRequirement, 24.f);
    EXPECT_FLOAT_EQ(values.GenEarlyMultiplier, 1.5f);
    EXPECT_FLOAT_EQ(values.GenMiddlePercentage, 0.6427f);
    EXPECT_FLOAT_EQ(values.DiscountSpaceAndEventTag, 1.1f);
    EXPECT_FLOAT_EQ(values.BuildGenMultiplier, 2.3f);
    EXPECT_FLOAT_EQ(values.AverageHestrelsPerPlayer, 3.f);
    // The cached event index starts at -1, below the first real index 0, so the first request at
    // cursor 0 computes a multiplier and doesn't return an unset one.
    EXPECT_EQ(values.m_GenLeft.first, -1);
    EXPECT_FLOAT_EQ(values.ResourcesValues[EResourceType::WildCard], 0.f);
    // The count covers the listed weights, so adding or removing one means changing this number
    // too. The cache member is not a listed field, as the refusal of its name below shows.
    EXPECT_EQ(AIPlayerDynamicValues::GetFields().size(), 47u);
    EXPECT_TRUE(AIPlayerDynamicValues::IsGoodField("TagBonuses"));
    EXPECT_FALSE(AIPlayerDynamicValues::IsGoodField("m_GenLeft"));
}

TEST(AIWeights, AuthoredSetsByLevel)
{
    const auto& root = *StaticFixture::Get().Root;
    const AIValuesDataSet* hard = root.AIDataSet->GetAIValuesDataSetByAIType(EAILevel::Hard);
    ASSERT_TRUE(hard);
    EXPECT_FLOAT_EQ(hard->Values.VictoryPointValue, 8.f);
    EXPECT_FLOAT_EQ(hard->Values.CardDrawn, 5.f);  // left out: the code default
    EXPECT_FLOAT_EQ(hard->Values.TagBonuses[ETagType::Science], 2.5f);
    // Created before the lookup whose message it counts.
    LogLines log;
    // A level without an authored set gives null and one log line; it does not fall back to
    // another level's set, so a caller has to handle the null.
    EXPECT_EQ(root.AIDataSet->GetAIValuesDataSetByAIType(EAILevel::Medium), nullptr);
    EXPECT_EQ(log.Count("Unable to find Values Data Set for AI level Medium"), 1);
}

TEST(AIWeights, ATutorialStepsWeightsReplaceEveryLevelsInItsGame)
{
    const auto& root = *StaticFixture::Get().Root;
    AIValuesDataSet tutorialSet;
    tutorialSet.Values.VictoryPointValue = 1.f;
    // The override wins even though Hard has an authored set of its own, and the very same address
    // comes back, so nothing is copied at this point. The next line shows that the override lasts
    // for one call and is not remembered by the data set.
    EXPECT_EQ(root.AIDataSet->GetAIValuesDataSetByAIType(EAILevel::Hard, &tutorialSet), &tutorialSet);
    EXPECT_NE(root.AIDataSet->GetAIValuesDataSetByAIType(EAILevel::Hard), &tutorialSet);

    // The seats of a game whose settings carry the step's weights take them; another game keeps its own.
    LogLines log;
    TestSettings tutorial;
    // The settings hold a pointer to the local set. It is declared before both games and so is
    // destroyed after them.
    tutorial.TutorialAIValues = &tutorialSet;
    const QV_GameData tutorialGame(root, tutorial);
    TestSettings plain;
    const QV_GameData plainGame(root, plain);
    for (int seat : {1, 2}) {
        EXPECT_FLOAT_EQ(tutorialGame.GetPlayerBoardData(seat)->PlayerDynamicValues->VictoryPointValue, 1.f);
        // 7 is the code default, not the 8 authored for Hard, so a plain game shows that neither
        // the tutorial's 1 nor the Hard set reached its seats.
        EXPECT_FLOAT_EQ(plainGame.GetPlayerBoardData(seat)->PlayerDynamicValues->VictoryPointValue, 7.f);
    }
}

TEST(AIWeights, GameTimeMultiplierIsCachedPerEvent)
{
    FakeLiveState state;
    AIPlayerDynamicValues values;
    struct Case {
        float completion;
        float multiplier;
    };
    // The rows sit on both sides of each threshold, and both upper bounds are inclusive: 0.28
    // still gives the early 1.5 and 0.281 the middle 1, while 0.6427, the default
    // GenMiddlePercentage, is still middle and 0.65 is late with 0.5.
    for (Case c : {Case{0.f, 1.5f}, Case{0.28f, 1.5f}, Case{0.281f, 1.f}, Case{0.6427f, 1.f}, Case{0.65f, 0.5f}}) {
        // A new object for each row, because the event index does not move in this loop: a shared
        // one would keep answering with the first row's multiplier.
        AIPlayerDynamicValues fresh;
        state.Completion = c.completion;
        EXPECT_FLOAT_EQ(fresh.GetGenLeftMultiplier(state), c.multiplier) << c.completion;
    }
    state.EventIndex = 0;
    state.Completion = 0.1f;
    EXPECT_FLOAT_EQ(values.GetGenLeftMultiplier(state), 1.5f);  // first call computes at cursor 0
    state.Completion = 0.9f;
    EXPECT_FLOAT_EQ(values.GetGenLeftMultiplier(state), 1.5f);  // same cursor: cached
    state.EventIndex = 1;
    EXPECT_FLOAT_EQ(values.GetGenLeftMultiplier(state), 0.5f);  // cursor advanced
    // Going back to index 0 with a completion of 0.1 would give 1.5 if it were computed, but 0 is
    // not above the cached index 1, so the late 0.5 stays.
    state.EventIndex = 0;
    state.Completion = 0.1f;
    EXPECT_FLOAT_EQ(values.GetGenLeftMultiplier(state), 0.5f);  // not again at or below the cached index
    values.ResourcesProdValues[EResourceType::MegaCredit] = 4.f;
    // The rating is worth a victory point plus its income over the rest of the game: 7 + 4 * 0.5 =
    // 9, using the multiplier still cached from the steps above.
    EXPECT_FLOAT_EQ(values.GetVovavedavuroRatingValue(state), 7.f + 4.f * 0.5f);
}

TEST(AIWeights, Lookups)
{
    FakeLiveState state;
    AIPlayerDynamicValues values;
    values.GridTileValues[EGridTileType::Ocean] = 12.f;
    values.GridTileValues[EGridTileType::City] = 9.f;
    values.StandardProjectValues[EStandardProject::Aquifer] = 4.f;
    values.StandardProjectValues[EStandardProject::Asteroid] = 2.f;
    values.StandardProjectValues[EStandardProject::PowerPlant] = 1.f;
    values.StandardProjectValues[EStandardProject::City] = 6.f;
    values.GlobalParametersValues[EGlobalParameter::TemperatureLevel] = 5.f;
    values.ResourcesProdValues[EResourceType::Energy] = 3.f;
    values.ResourcesValues[EResourceType::MegaCredit] = 1.f;
    values.ResourcesValues[EResourceType::Steel] = 2.f;
    values.DiscountTagValues[ETagType::Space] = 0.7f;
    values.TagBonuses[ETagType::Science] = 2.f;

    // A standard project is worth its own weight plus that of what it brings: Aquifer 4 + 12 for
    // the ocean tile, Asteroid 2 + 5 for temperature, PowerPlant 1 + 3 for energy production. City
    // stays at its own 6, although a city tile is weighted 9.
    EXPECT_FLOAT_EQ(values.GetStandardProjectValue(EStandardProject::Aquifer, state), 16.f);
    EXPECT_FLOAT_EQ(values.GetStandardProjectValue(EStandardProject::Asteroid, state), 7.f);
    EXPECT_FLOAT_EQ(values.GetStandardProjectValue(EStandardProject::PowerPlant, state), 4.f);
    EXPECT_FLOAT_EQ(values.GetStandardProjectValue(EStandardProject::City, state), 6.f);
    EXPECT_FLOAT_EQ(values.GetTilePlacementBonusByTileType(EGridTileType::Flooding, state), 0.f);
    EXPECT_FLOAT_EQ(values.GetTilePlacementBonusByTileType(EGridTileType::Ocean, state), 12.f);
    // Once a parameter stands at its maximum, whatever raises it is worth nothing. Aquifer drops
    // from 16 to 0, so its own 4 goes as well as the tile's 12, while a city tile raises no
    // parameter and keeps its 9.
    state.Maxima[EGlobalParameter::OceanLevel] = 9;
    state.Parameters[EGlobalParameter::OceanLevel] = 9;
    state.Maxima[EGlobalParameter::TemperatureLevel] = 8;
    state.Parameters[EGlobalParameter::TemperatureLevel] = 8;
    EXPECT_FLOAT_EQ(values.GetStandardProjectValue(EStandardProject::Aquifer, state), 0.f);
    EXPECT_FLOAT_EQ(values.GetStandardProjectValue(EStandardProject::Asteroid, state), 0.f);
    EXPECT_FLOAT_EQ(values.GetTilePlacementBonusByTileType(EGridTileType::Ocean, state), 0.f);
    EXPECT_FLOAT_EQ(values.GetTilePlacementBonusByTileType(EGridTileType::City, state), 9.f);
    EXPECT_FLOAT_EQ(values.GetGlobalParameterBonus(EGlobalParameter::TemperatureLevel, state), 0.f);
    EXPECT_FLOAT_EQ(values.GetBonusValueByType(EBonusType::Temperature, 0), 5.f);  // no maximum check

    EXPECT_FLOAT_EQ(values.GetStealResourceValue(true), 1.f);
    // The flag selects the production weight; the 3 was set in ResourcesProdValues.
    EXPECT_FLOAT_EQ(values.GetResourceValueByType(EResourceType::Energy, true), 3.f);
    EXPECT_FLOAT_EQ(values.GetDiscountValueByTagType(ETagType::None), 6.f);
    EXPECT_FLOAT_EQ(values.GetDiscountValueByTagType(ETagType::Space), 0.7f);
    EXPECT_FLOAT_EQ(values.GetBonusValueByType(EBonusType::Card, 0), 2.f);
    EXPECT_FLOAT_EQ(values.GetBonusValueByType(EBonusType::WaterTile, 0), 12.f);
    // Bonuses are summed with repeats: Steel counts twice, 2 + 2, and Cost takes its size from the
    // second argument, 6, which makes 10.
    EXPECT_FLOAT_EQ(values.GetBonusValuesByType({EBonusType::Steel, EBonusType::Steel, EBonusType::Cost}, 6), 10.f);
    LogLines log;
    EXPECT_FLOAT_EQ(values.GetBonusValueByType(EBonusType::VovavedavuroRate, 0), 0.f);
    EXPECT_EQ(log.Count("Bonus of type VovavedavuroRate is not supported in AIPlayerDynamicValues"), 1);

    EXPECT_FLOAT_EQ(values.GetBonusByTagType(ETagType::Science), 2.f);
    // A wild tag is worth the largest bonus among the tags, here the 2 of Science.
    EXPECT_FLOAT_EQ(values.GetBonusByTagType(ETagType::Wild), 2.f);
    values.TagBonuses[ETagType::Wild] = 3.f;
    EXPECT_FLOAT_EQ(values.GetBonusByTagType(ETagType::Wild), 3.f);  // the wild tag's own slot may be the largest
    AIPlayerDynamicValues negative;
    // With every tag at -2 the maximum must be -2. A search that started from 0 would wrongly
    // answer 0.
    for (ETagType tag : Orvo::EnumInfo<ETagType>::Values()) negative.TagBonuses[tag] = -2.f;
    EXPECT_FLOAT_EQ(negative.GetMaxBonusByTagType(), -2.f);
}

TEST(AIWeights, IncrementsAndIndependentCopies)
{
    AIPlayerDynamicValues values;
    values.IncrementResourceValue(EResourceType::Animal, false, 2.f);
    EXPECT_FLOAT_EQ(values.ResourcesValues[EResourceType::Animal], 2.f);
    // Raising the stock weight of Animal raises WildCard by the same amount. Steel, just below,
    // leaves WildCard at 2, so this coupling does not hold for each resource.
    EXPECT_FLOAT_EQ(values.ResourcesValues[EResourceType::WildCard], 2.f);
    values.IncrementResourceValue(EResourceType::Steel, false, 1.f);
    EXPECT_FLOAT_EQ(values.ResourcesValues[EResourceType::WildCard], 2.f);
    values.IncrementResourceValue(EResourceType::Heat, true, 0.5f);
    EXPECT_FLOAT_EQ(values.ResourcesProdValues[EResourceType::Heat], 0.5f);
    values.IncrementTilePlacementBonusByTileType(EGridTileType::Greenery, -1.5f);
    EXPECT_FLOAT_EQ(values.GridTileValues[EGridTileType::Greenery], -1.5f);
    values.IncreaseGlobalParameterBonus(EGlobalParameter::OxygenLevel, 2);
    EXPECT_FLOAT_EQ(values.GlobalParametersValues[EGlobalParameter::OxygenLevel], 2.f);
    // One entry point feeds four different stores: Card goes to FreeCardValue (2 + 1 = 3),
    // Temperature to the global parameters, WaterTile to the Ocean tile and Titanium to the stock
    // weights.
    values.IncrementBonusValue(EBonusType::Card, 1.f);
    values.IncrementBonusValue(EBonusType::Temperature, 1.f);
    values.IncrementBonusValue(EBonusType::WaterTile, 1.f);
    values.IncrementBonusValue(EBonusType::Titanium, 1.f);
    EXPECT_FLOAT_EQ(values.FreeCardValue, 3.f);
    EXPECT_FLOAT_EQ(values.GlobalParametersValues[EGlobalParameter::TemperatureLevel], 1.f);
    EXPECT_FLOAT_EQ(values.GridTileValues[EGridTileType::Ocean], 1.f);
    EXPECT_FLOAT_EQ(values.ResourcesValues[EResourceType::Titanium], 1.f);
    LogLines log;
    // Cost can be read as a bonus but has no weight to raise, so the call is logged.
    values.IncrementBonusValue(EBonusType::Cost, 1.f);
    EXPECT_EQ(log.Count("Increment Bonus of type Cost is not supported in AIPlayerDynamicValues"), 1);
    values.IncrementDiscountByTagValue(ETagType::Earth, 0.25f);
    values.IncrementTagBonusValue(ETagType::Earth, 0.75f);
    EXPECT_FLOAT_EQ(values.DiscountTagValues[ETagType::Earth], 0.25f);
    EXPECT_FLOAT_EQ(values.TagBonuses[ETagType::Earth], 0.75f);

    FakeLiveState state;
    // Fills the source's cache first, so that the -1 found in the copy means something.
    values.GetGenLeftMultiplier(state);
    auto copy = values.Copy<AIPlayerDynamicValues>();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_GenLeft.first, -1);  // the cache is not copied
    EXPECT_FLOAT_EQ(copy->TagBonuses[ETagType::Earth], 0.75f);
    // Changes a map entry and a plain member in the copy; the source must keep 0.75 and 7.
    copy->IncrementTagBonusValue(ETagType::Earth, 1.f);
    copy->VictoryPointValue = 1.f;
    EXPECT_FLOAT_EQ(values.TagBonuses[ETagType::Earth], 0.75f);
    EXPECT_FLOAT_EQ(values.VictoryPointValue, 7.f);

    const AIValuesDataSet* authored = StaticFixture::Get().Root->AIDataSet->GetAIValuesDataSetByAIType(EAILevel::Hard);
    // The authored set belongs to the shared fixture, and AuthoredSetsByLevel expects its Science
    // bonus to be 2.5, so a write that leaked through the copy would upset other tests too.
    auto perPlayer = AIPlayerDynamicValues::CreateCopy(authored->Values);
    perPlayer->IncrementTagBonusValue(ETagType::Science, 1.f);
    EXPECT_FLOAT_EQ(authored->Values.TagBonuses[ETagType::Science], 2.5f);
    EXPECT_FLOAT_EQ(perPlayer->TagBonuses[ETagType::Science], 3.5f);
}

TEST(AIWeights, VictoryPointRulesAdjustTheWeightTheyReward)
{
    FakeLiveState state;
    IncreaseVictoryPointEffect byTag;
    byTag.VPEffect = ECardVPEffect::ByTag;
    byTag.TagType = ETagType::Jovian;
    byTag.DynamicBonusMultiplier = 1.5f;
    byTag.HandleDynamicValueModifier(2, state);
    EXPECT_FLOAT_EQ(state.Weights[2].TagBonuses[ETagType::Jovian], 1.5f);
    IncreaseVictoryPointEffect byResource;
    byResource.VPEffect = ECardVPEffect::MustHaveAtLeastXResourcesOnCard;
    byResource.ResourceType = EResourceType::Animal;
    byResource.DynamicBonusMultiplier = 1.f;
    byResource.HandleDynamicValueModifier(2, state);
    EXPECT_FLOAT_EQ(state.Weights[2].ResourcesValues[EResourceType::Animal], 1.f);
    // The animal weight brings WildCard along, the same coupling as in IncrementResourceValue.
    EXPECT_FLOAT_EQ(state.Weights[2].ResourcesValues[EResourceType::WildCard], 1.f);
    // With VPEffect left at its default there is no tag or resource to favour, so the multiplier
    // of 4 changes nothing here and the victory point weight stays 7.
    IncreaseVictoryPointEffect fixed;
    fixed.DynamicBonusMultiplier = 4.f;
    fixed.HandleDynamicValueModifier(2, state);
    EXPECT_FLOAT_EQ(state.Weights[2].VictoryPointValue, 7.f);

    struct Case {
        int count, amount, points;
    };
    // Points are whole amounts, rounded down: 5 at 2 each gives 2. A negative amount makes the
    // points negative, and an amount of 0 gives 0 rather than dividing by it.
    for (Case c : {Case{5, 2, 2}, Case{5, -1, -5}, Case{5, 0, 0}, Case{6, 3, 2}})
        EXPECT_EQ(IncreaseVictoryPointEffect::CountPerAmount(c.count, c.amount), c.points);
}

// Milestone and award progress per map, the lists a map offers, and the live records' copies.
#include <gtest/gtest.h>

#include "model/AchievementHandler.h"
#include "model/CopyOf.h"
#include "tests/model/LiveStateTestUtil.h"

namespace {

// Members are built in this order and destroyed in reverse: the fake banks exist before the data
// set is made, and the game goes before the settings and data set it was built from. The context
// holds plain pointers into this fixture, so a change to `settings` or `data` is seen by the next
// query without another Build().
struct Progress : ::testing::Test {
    ScopedFakeBanks banks;
    std::shared_ptr<QV_GameDataSet> data = MakeLiveDataSet();
    TestSettings settings;
    std::unique_ptr<QV_GameData> game;
    TestContext context;
    QV_PlayerBoardData* player = nullptr;

    void SetUp() override { Build(); }
    void Build()
    {
        game = std::make_unique<QV_GameData>(*data, settings);
        context.DataSet = data.get();
        context.Data = game.get();
        context.Settings = &settings;
        // This points into the game just made, so it has to be fetched again whenever `game` is
        // replaced.
        player = game->GetPlayerBoardData(1);
    }
    void Place(int id, EGridTileType type, int owner)
    {
        // The tile goes straight onto the slot without asking the placement rules, and the id must
        // exist because the lookup result is used unchecked.
        game->BoardData->GetGridElementByID(id)->PlaceTile(std::make_unique<QV_GridTileData>(type, owner));
    }
    int Milestone(EMilestoneType type) { return AchievementHandler::GetPlayerMilestoneProgressValue(type, 1, context); }
    int Award(EAwardType type) { return AchievementHandler::GetPlayerAwardProgressValue(type, 1, context); }
};

TEST_F(Progress, OskarelMilestonesAndAwards)
{
    player->VovavedavuroRating = 24;
    Place(10, EGridTileType::City, 1);
    Place(11, EGridTileType::Capital, 1);
    Place(12, EGridTileType::City, 2);
    Place(13, EGridTileType::Greenery, 1);
    Place(3, EGridTileType::ReservedForPlayer, 1);
    player->TagBank->SetTagQuantity(ETagType::Building, 2);
    player->TagBank->SetTagQuantity(ETagType::Wild, 1);
    player->TagBank->SetTagQuantity(ETagType::Science, 3);
    player->HandCards = {1, 2};
    player->ResourceBank->Steel()->SetQuantityValue(2, false);
    player->ResourceBank->Titanium()->SetQuantityValue(3, false);
    player->ResourceBank->MegaCredits()->SetProductionQuantityValue(4, false);

    EXPECT_EQ(Milestone(EMilestoneType::Terraformer | EMilestoneType::Mayor), 24);  // the lowest bit decides
    EXPECT_EQ(Milestone(EMilestoneType::Mayor), 2);
    EXPECT_EQ(Milestone(EMilestoneType::Gardener), 1);
    // Two building tags and one wild tag make 3; the Scientist award below stays at the 3 science
    // tags and leaves the wild one out.
    EXPECT_EQ(Milestone(EMilestoneType::Builder), 3);
    EXPECT_EQ(Milestone(EMilestoneType::Planner), 2);
    // -1 keeps "no such achievement" apart from a real progress of 0.
    EXPECT_EQ(Milestone(EMilestoneType::None), -1);
    EXPECT_EQ(Award(EAwardType::Landlord), 4);  // the reserved slot counts as the player's
    EXPECT_EQ(Award(EAwardType::Banker), 4);
    EXPECT_EQ(Award(EAwardType::Scientist), 3);
    EXPECT_EQ(Award(EAwardType::Miner), 5);

    EXPECT_FALSE(AchievementHandler::HasMilestoneRequirement(EMilestoneType::Mayor, 1, context));
    // The third city lifts Mayor from 2 to 3, which meets the requirement.
    Place(14, EGridTileType::City, 1);
    EXPECT_TRUE(AchievementHandler::HasMilestoneRequirement(EMilestoneType::Mayor, 1, context));
    EXPECT_TRUE(AchievementHandler::HasRequirement(AchievementHandler::ActionTypeAward, 1, 1, context));
    // Action type 4 matches no achievement kind, so progress is -1 and the requirement fails
    // instead of falling back to awards.
    EXPECT_EQ(AchievementHandler::GetProgressValue(4, 1, 1, context), -1);
    EXPECT_FALSE(AchievementHandler::HasRequirement(4, 1, 1, context));
}

TEST_F(Progress, TolvaneMilestonesAndAwards)
{
    player->UsedCards = {1, 2, 3, 4, 6};
    for (int id : player->UsedCards) player->TagBank->AddTagsBasedOnCard(id, *data);
    // Building, Event, a tagless card and Wild once science is gone: one kind besides Event, Wild and None, plus
    // one wild tag.
    player->TagBank->SetTagQuantity(ETagType::Science, 0);
    EXPECT_EQ(Milestone(EMilestoneType::Diversifier), 2);
    EXPECT_EQ(Milestone(EMilestoneType::Tactician), 1);  // card 1; event card 3 left out
    EXPECT_EQ(Award(EAwardType::Magnate), 3);            // cards 2, 4 and 6 are Instant

    Place(4, EGridTileType::City, 1);      // z = 2
    Place(1, EGridTileType::Greenery, 1);  // z = 2... an ocean slot takes the greenery kind
    Place(8, EGridTileType::Greenery, 1);  // z = 2
    // At z = -1 this city adds to neither of the next two checks: PolarExplorer stays at 0, and
    // DesertSettler counts just the three tiles at z = 2.
    Place(18, EGridTileType::City, 1);     // z = -1
    EXPECT_EQ(Milestone(EMilestoneType::PolarExplorer), 0);
    EXPECT_EQ(Award(EAwardType::DesertSettler), 3);
    EXPECT_EQ(Award(EAwardType::Cultivator), 2);

    player->AddResourceToCard(5, EResourceType::Animal, 3);
    player->AddResourceToCard(5, EResourceType::Floater, 2);
    // This resource on card 7 adds nothing to Excentric, which comes to 3 + 2 = 5 from card 5.
    player->AddSRRResourceToCard(7);
    EXPECT_EQ(Award(EAwardType::Excentric), 5);
    EXPECT_EQ(Milestone(EMilestoneType::Duvarudav), 2);
}

TEST_F(Progress, VantisMilestonesAndAwards)
{
    for (const auto& entry : player->ResourceBank->Resources()) entry.second->SetProductionQuantityValue(1, false);
    EXPECT_EQ(Milestone(EMilestoneType::Generalist), 0);
    // Nothing but the variant changes here: the same productions of 1 give 0 before it and 6 after
    // it.
    settings.Variant = EGameVariant::CorporateEra;
    EXPECT_EQ(Milestone(EMilestoneType::Generalist), 6);
    player->ResourceBank->Heat()->SetProductionQuantityValue(4, false);
    // The highest single production decides: heat's 4, not 4 plus the 1 of each other resource.
    EXPECT_EQ(Milestone(EMilestoneType::Specialist), 4);

    player->UsedCards = {2, 4, 3, 5};
    EXPECT_EQ(Award(EAwardType::Celebrity), 2);  // 2 (Instant, 20) and 5 (Action, 25); 4 costs 19; 3 is an event
    EXPECT_EQ(Milestone(EMilestoneType::Tycoon), 3);
    EXPECT_EQ(Milestone(EMilestoneType::Legend), 1);

    player->TagBank->SetTagQuantity(ETagType::Plant, 1);
    player->TagBank->SetTagQuantity(ETagType::Microbe, 2);
    player->TagBank->SetTagQuantity(ETagType::Wild, 1);
    EXPECT_EQ(Milestone(EMilestoneType::Ecologist), 4);

    // A city between two oceans counts once; the ocean slot itself is in range.
    Place(5, EGridTileType::Ocean, -1);
    Place(14, EGridTileType::Ocean, -1);
    Place(10, EGridTileType::City, 1);
    // Slot 3 touches neither ocean and leaves the count at 1; slot 4 lies beside the ocean on 5
    // and raises it to 2.
    Place(3, EGridTileType::Greenery, 1);
    EXPECT_EQ(Award(EAwardType::EstateDealer), 1);
    Place(4, EGridTileType::Greenery, 1);
    EXPECT_EQ(Award(EAwardType::EstateDealer), 2);
    player->VovavedavuroRating = 31;
    EXPECT_EQ(Award(EAwardType::Benefactor), 31);

    // Progress reads the game data of the context: an evaluation copy answers from its own state.
    std::unique_ptr<QV_GameData> copy = CopyOf(game.get());
    copy->GetPlayerBoardData(1)->VovavedavuroRating = 40;
    // Copying the context copies its pointers, so the data set and settings stay shared and just
    // Data is redirected; `copy` must outlive these queries.
    TestContext evaluation = context;
    evaluation.Data = copy.get();
    EXPECT_EQ(AchievementHandler::GetPlayerAwardProgressValue(EAwardType::Benefactor, 1, evaluation), 40);
    EXPECT_EQ(Award(EAwardType::Benefactor), 31);
}

TEST_F(Progress, ListsAndNamesPerMap)
{
    EXPECT_EQ(
        AchievementUtility::MilestoneTypesByBoardType(EBoardType::Vantis),
        (std::vector<EMilestoneType>{EMilestoneType::Generalist, EMilestoneType::Specialist, EMilestoneType::Ecologist,
                                     EMilestoneType::Tycoon, EMilestoneType::Legend, EMilestoneType::Duvarudav}));
    // A board type made from a bare number still has to give a non-empty list, or front() would
    // have nothing to return.
    EXPECT_EQ(AchievementUtility::AwardTypesByBoardType(static_cast<EBoardType>(7)).front(), EAwardType::Landlord);
    EXPECT_EQ(AchievementUtility::AllMilestoneTypes().size(), 17u);
    EXPECT_EQ(AchievementUtility::GetAwardLocalizationKey(EAwardType::Droviaphile, &context),
              "Board/award_droviaphile_title");
    EXPECT_EQ(AchievementUtility::GetMilestoneLocalizationKey(EMilestoneType::Terraformer, &context),
              "Board/ms_terraformer_title");

    // The list is replaced after the game was built and is still picked up, because the query
    // reads the data set through the context. Five entries need no extension; the sixth is counted
    // once Drovia is on.
    data->m_MilestoneDataSet.m_Achievements = {
        {EMilestoneType::Terraformer, EGameExtension::None}, {EMilestoneType::Mayor, EGameExtension::None},
        {EMilestoneType::Gardener, EGameExtension::None},    {EMilestoneType::Builder, EGameExtension::None},
        {EMilestoneType::Planner, EGameExtension::None},     {EMilestoneType::Duvarudav, EGameExtension::Drovia}};
    EXPECT_EQ(AchievementUtility::GetEnabledMilestoneType(context, EBoardType::Oskarel).size(), 5u);
    settings.Drovia = true;
    EXPECT_EQ(AchievementUtility::GetEnabledMilestoneType(context, EBoardType::Oskarel).size(), 6u);
}

TEST(LiveAchievementRecords, CopiesKeepClaimsAndFreeEntries)
{
    QV_MilestonesData milestones(3, 5, {{EMilestoneType::Mayor, 3}});
    ASSERT_TRUE(milestones.PurchaseAchievement(EMilestoneType::Mayor, 1));
    // Builder has no requirement value in this record, yet the purchase succeeds: the record books
    // claims and does not check progress.
    ASSERT_TRUE(milestones.PurchaseAchievement(EMilestoneType::Builder, 2));
    std::unique_ptr<QV_MilestonesData> copy = CopyOf(&milestones);
    EXPECT_EQ(copy->AvailableNumberOfAchievements(), 1);
    EXPECT_TRUE(copy->IsAchievementPurchased(EMilestoneType::Builder));
    // Two of three entries are taken and entry 0 is the free one, so free entries are not
    // necessarily at the end.
    EXPECT_FALSE(copy->Achievements[0].has_value());
    EXPECT_EQ(copy->GetRequirementValue(EMilestoneType::Mayor), 3);
    // This takes the copy's last free entry; the source must still have its own.
    copy->PurchaseAchievement(EMilestoneType::Planner, 1);
    EXPECT_EQ(milestones.AvailableNumberOfAchievements(), 1);

    QV_AwardsData awards(2, 5, 2);
    awards.PurchaseAchievement(EAwardType::Miner, 1);
    std::unique_ptr<QV_AwardsData> awardsCopy = CopyOf(&awards);
    EXPECT_EQ(awardsCopy->FirstScoreValue, 5);
    EXPECT_EQ(awardsCopy->SecondScoreValue, 2);
    EXPECT_TRUE(awardsCopy->IsAchievementPurchased(EAwardType::Miner));
}

}  // namespace

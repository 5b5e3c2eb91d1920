// Reading buddy lists and building the final results of an online game.
#include <gtest/gtest.h>

#include "online/protocol/BuddyList.h"
#include "online/protocol/FinalScores.h"
#include "online/protocol/MessageContract.h"

namespace {

namespace proto = online::protocol;
namespace qa = com::quillory::async;
namespace q = com::quillory;

qa::AsyncBuddy Buddy(int accountId, q::Activity::Code activity)
{
    qa::AsyncBuddy buddy;
    buddy.set_player_id(accountId);
    buddy.mutable_activity()->set_activity(activity);
    return buddy;
}

TEST(BuddyList, OneEntryPerPlayerRecord)
{
    qa::AsyncBuddyList list;
    list.add_player()->set_w_w_w_id(5);
    list.add_player()->set_w_w_w_id(6);
    *list.add_buddy() = Buddy(6, q::Activity::LOBBY);
    *list.add_buddy() = Buddy(8, q::Activity::IDLE);
    list.add_present(5);
    list.add_present(8);

    const auto entries = proto::DescribeBuddies(list);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Player.w_w_w_id(), 5);
    EXPECT_TRUE(entries[0].Present);
    EXPECT_FALSE(entries[0].Activity);
    EXPECT_EQ(entries[1].Player.w_w_w_id(), 6);
    EXPECT_FALSE(entries[1].Present);
    ASSERT_TRUE(entries[1].Activity);
    EXPECT_EQ(entries[1].Activity->activity(), q::Activity::LOBBY);
}

TEST(BuddyList, LastMatchingEntryWinsAndEmptyListsDescribeNothing)
{
    qa::AsyncBuddyList list;
    list.add_player()->set_w_w_w_id(3);
    *list.add_buddy() = Buddy(3, q::Activity::LOBBY);
    *list.add_buddy() = Buddy(3, q::Activity::PLAYING_ONLINE);
    const auto entries = proto::DescribeBuddies(list);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Activity->activity(), q::Activity::PLAYING_ONLINE);

    EXPECT_TRUE(proto::DescribeBuddies(qa::AsyncBuddyList()).empty());
    EXPECT_EQ(proto::Encode(qa::AsyncIgnoreList()), "");
}

TEST(FinalScores, PlacesShareTiesOnPointsAndCreditsPositionsDoNot)
{
    struct Case {
        std::vector<proto::SeatResult> Results;
        std::vector<float> Places;
    };
    const std::vector<Case> cases = {
        {{{1, 60, 10}, {2, 60, 10}, {3, 52, 4}}, {1, 1, 2}},
        {{{1, 60, 10}, {2, 60, 9}, {3, 52, 4}}, {1, 2, 3}},
        {{{4, 50, 0}, {2, 50, 0}, {3, 50, 0}, {1, 40, 0}}, {1, 1, 1, 2}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        const auto scores = proto::BuildFinalScores(c.Results);
        ASSERT_EQ(scores.size(), c.Results.size());
        for (std::size_t i = 0; i < scores.size(); ++i) {
            EXPECT_EQ(scores[i].player_id(), c.Results[i].PlayerId);
            EXPECT_EQ(scores[i].game_rank(), int(i + 1));
            EXPECT_EQ(scores[i].game_score(), c.Places[i]);
            EXPECT_EQ(proto::Encode(scores[i]).find(char(24)), std::string::npos);  // winner never set
        }
    }
}

}  // namespace

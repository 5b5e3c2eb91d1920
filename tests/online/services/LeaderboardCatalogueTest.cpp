/*
 * Runs the leaderboard, rank and showcase endpoints against a test web service and compares both
 * ends of the exchange. A test plants data or a faulty reply in the service, runs an endpoint,
 * then checks the request target or body and the record or error that came back. Execute takes an
 * endpoint that is already built, while Run builds one from its arguments. The record test needs
 * no service and covers validation, equality and hashing on their own.
 */
#include "online/services/LeaderboardCatalogue.h"
#include "online/services/ShowcaseCatalogue.h"
#include "CatalogueFixture.h"

using namespace CorvaneNet::Network;
using namespace CorvaneNet::Network::RestApi;

// Seeds 25 leaderboard players and 25 ranks, a number that neither page size used here, 20 or 10,
// divides evenly, so the last page is always a short one.
class LeaderboardTest : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        service.With([](auto& s) {
            for (int i = 1; i <= 25; ++i) {
                nlohmann::json p = {{"rank", i},
                                    {"id", 1000 + i},
                                    {"score", 2000 - i},
                                    {"context", "c"},
                                    {"name", "P" + std::to_string(i)},
                                    {"avatar", ""}};
                // Player 2 is sent without a date, so that the test can see a missing "when" stay
                // an empty optional. That player is at index 1 of the first page.
                if (i != 2) p["when"] = "2026-12-01T10:00:00Z";
                s.LeaderboardPlayers.push_back(p);
                // Rank scores start from 1500 where leaderboard scores start from 2000, so a
                // mix-up of the two lists shows: the first entry has 1499 here and 1999 there.
                s.Ranks.push_back({{"id", 1000 + i},
                                   {"name", "P" + std::to_string(i)},
                                   {"nbgames", i},
                                   {"karma", 50},
                                   {"score", 1500 - i},
                                   {"rank", i}});
            }
            // The key joins user id, game, leaderboard and period, and has to match the arguments
            // of the score request made for user 1002.
            s.Scores["1002/Solwend/score/week"] = {
                {"score", 900}, {"context", "x"}, {"rank", 17}, {"when", "2026-12-20T08:00:00Z"}};
        });
    }
};

TEST_F(LeaderboardTest, TheLeaderboardOfAPeriodWalksItsPages)
{
    auto first = std::make_shared<GameLeaderboardGetLeaderboardForGameEndpoint>("Solwend", "score", Period::week, 0, 20,
                                                                                gate.get());
    auto [page, error] = Execute(first);
    ASSERT_EQ(error, nullptr);
    EXPECT_EQ(LastRequest().Target, "/main/v1/game/Solwend/leaderboards/score/week?offset=0&limit=20");
    auto board = GameLeaderboardGetLeaderboardForGameEndpoint::AsLeaderboard(page);
    // The page is handed over in its general form and the conversion can give null, so this must
    // hold before the board is read.
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->TotalElement, 25);
    EXPECT_EQ(board->GameLeaderboard.Period, Period::week);
    // The total counts the whole leaderboard, 25, while the player list holds only the 20 of this
    // page.
    EXPECT_EQ(board->GameLeaderboard.Players.size(), 20u);
    EXPECT_FALSE(board->Elements[1].When.has_value());
    int pages = 0;
    auto all = AllPages<GameLeaderboardGetLeaderboardForGameData::Player>(
        std::make_shared<GameLeaderboardGetLeaderboardForGameEndpoint>("Solwend", "score", Period::ever, 0, 10,
                                                                       gate.get()),
        &pages);
    // Pages of 10 over 25 players come as 10, 10 and 5, so the walk takes three requests and ends
    // on rank 25.
    EXPECT_EQ(pages, 3);
    ASSERT_EQ(all.size(), 25u);
    EXPECT_EQ(all.back().Rank, 25);

    auto [none, unknown] = Run<GameLeaderboardGetLeaderboardForGameEndpoint>("Solwend", "nosuch", Period::day, 0, 20);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->error, "leaderboard_not_found");
    // The service answers with status 200, but a leaderboard that has only the period "month" and
    // no players cannot be turned into a record. Success at the transport level must still end in
    // an error for the caller.
    service.Fault("GET", ".*/leaderboards/.*", 200,
                  SolwendTest::WebServicePeer::Envelope(
                      {{"leaderboard", {{"period", "month"}, {"players", nlohmann::json::array()}}}}));
    auto [bad, unreadable] = Run<GameLeaderboardGetLeaderboardForGameEndpoint>("Solwend", "score", Period::day, 0, 20);
    ASSERT_NE(unreadable, nullptr);
    EXPECT_EQ(unreadable->error, "invalid_reply");
}

TEST_F(LeaderboardTest, RanksScoresAndPublishing)
{
    auto [ranks, e1] = Run<GameRanksFetchEndpoint>("standard", RankingType::provisional, 20, 20);
    ASSERT_EQ(e1, nullptr);
    EXPECT_EQ(LastRequest().Target, "/main/v1/game/standard/rank/provisional?offset=20&limit=20");
    // Offset 20 out of 25 leaves ranks 21 to 25: five elements, a link to the previous page and
    // none to the next.
    ASSERT_EQ(ranks->Elements.size(), 5u);
    EXPECT_EQ(ranks->Elements[0].Rank, 21);
    EXPECT_TRUE(ranks->Prev);
    EXPECT_FALSE(ranks->Next);

    auto [score, e2] = Run<UserLeaderboardGetRankScoreEndpoint>(1002, "Solwend", "score", Period::week);
    ASSERT_EQ(e2, nullptr);
    EXPECT_EQ(score->Score, 900);
    EXPECT_EQ(score->Rank, 17);
    // The stored score has no member saying whether it is new, and the optional stays empty
    // instead of becoming false.
    EXPECT_FALSE(score->IsNew.has_value());
    EXPECT_TRUE(LastRequest().Body.empty());

    auto mine = UserLeaderboardData::Builder().Score(1200).Context(std::string("")).Build(false).Value();
    auto [one, e3] = Run<UserLeaderboardPublicScoreForOnePeriodEndpoint>("Solwend", "score", Period::day, *mine);
    ASSERT_EQ(e3, nullptr);
    // An empty context is left out of the body, not sent as an empty string. Comparing parsed JSON
    // keeps the order of members out of the check.
    EXPECT_EQ(nlohmann::json::parse(LastRequest().Body), (nlohmann::json{{"score", 1200}}));
    EXPECT_EQ(one->Score, 1200);
    auto withContext = UserLeaderboardData::Builder().Score(1300).Context(std::string("3 seats")).Build(false).Value();
    auto [all, e4] = Run<UserLeaderboardPublishScoreInAllPeriodEndpoint>("Solwend", "score", *withContext);
    ASSERT_EQ(e4, nullptr);
    EXPECT_EQ(LastRequest().Target, "/main/v1/user/me/scores/Solwend/score");
    EXPECT_EQ(nlohmann::json::parse(LastRequest().Body), (nlohmann::json{{"score", 1300}, {"context", "3 seats"}}));
    // The flag is held per period: one publication can be new for the day and not for the week.
    EXPECT_EQ(all->DailyLeaderboard.IsNew, true);
    EXPECT_EQ(all->WeeklyLeaderboard.IsNew, false);
    EXPECT_EQ(all->ForeverLeaderboard.Score, 1300);

    auto unscored = UserLeaderboardData::Builder().Build(false).Value();
    // The endpoint is built but not run. Build(false) lets a record without a score through, so it
    // is the endpoint's own argument check that reports it.
    EXPECT_EQ(UserLeaderboardPublishScoreInAllPeriodEndpoint("Solwend", "score", *unscored, gate.get()).ArgumentError(),
              "A score must be specified to call this endpoint");

    auto [rank, e5] = Run<UserRankFetchEndpoint>(1003, "standard");
    ASSERT_EQ(e5, nullptr);
    // The rank row seeded for id 1003 is named "P3", so this name does not come from that list.
    EXPECT_EQ(rank->Name, "CyRidge");
    EXPECT_EQ(rank->Ranking, "standard");
    auto [noRank, e6] = Run<UserRankFetchEndpoint>(5555, "standard");
    ASSERT_NE(e6, nullptr);
    EXPECT_EQ(e6->status, 404);
}

TEST(LeaderboardRecords, BuilderContextLimitAndSetEqualityWithAgreeingHashes)
{
    // The limit is inclusive: 200 characters give no error list and 201 give one. No score is set
    // either, yet only the context is reported.
    EXPECT_FALSE(UserLeaderboardData::Builder().Context(std::string(200, 'c')).Validate());
    auto errors = UserLeaderboardData::Builder().Context(std::string(201, 'c')).Validate();
    ASSERT_TRUE(errors);
    ASSERT_EQ(errors->size(), 1u);
    EXPECT_EQ((*errors)[0].badField, "Context");
    EXPECT_EQ((*errors)[0].reason, "\"context\" length must not exceed 200 characters");

    using Player = GameLeaderboardGetLeaderboardForGameData::Player;
    GameLeaderboardGetLeaderboardForGameData a, b;
    a.Id = b.Id = std::string("score");
    auto player = [](int rank, int id, int score) {
        Player p;
        p.Rank = rank;
        p.Id = id;
        p.Score = score;
        return p;
    };
    a.Players = {player(1, 10, 5), player(2, 11, 4)};
    // The same players in another order and with one repeated still compare equal, since the
    // players are treated as a set. The hashes have to agree too, so they cannot depend on order
    // or repetition.
    b.Players = {player(2, 11, 4), player(1, 10, 5), player(1, 10, 5)};
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    // Both copies of player 1 have to go; removing just one would leave the set, and so the
    // equality, unchanged.
    b.Players.pop_back();
    b.Players.pop_back();
    EXPECT_FALSE(a == b);

    User::OnlineGame game{std::string("Solwend"), 12, 80, 1520.9f, 3, std::nullopt, std::string("standard")};
    UserRankGetUserRankData fromSearch(7, std::string("Ada"), game);
    // The fraction is cut off, not rounded: 1520.9 becomes 1520. The game lists its values as 12,
    // 80, 1520.9, 3, while the record's constructor below takes them as 12, 3, 80, 1520.
    EXPECT_EQ(fromSearch.Score, 1520);
    EXPECT_EQ(fromSearch, UserRankGetUserRankData(7, std::string("Ada"), 12, 3, 80, 1520, std::string("standard")));
}

TEST_F(CatalogueTest, ShowcaseProductsAndTheLastChange)
{
    service.With([](auto& s) {
        // One complete product, one with no status and a partial tile, and one with a status in
        // the wrong case.
        s.Products = {{{"id", 1},
                       {"name", "Drift"},
                       {"description", "d"},
                       {"status", "soon"},
                       {"icon_url", "https://img/i"},
                       {"banner_url", "https://img/b"},
                       {"shop_digital_url", ""},
                       {"shop_physical_url", ""},
                       {"tile", {{"width", 300}, {"height", 200}, {"image_url", "https://img/t"}}},
                       {"images", {{{"image_url", "https://img/1"}, {"thumb_url", "https://img/1t"}}}},
                       {"videos", nlohmann::json::array()},
                       {"awards", {{{"name", "Best"}, {"image_url", "https://img/a"}}}},
                       {"tag", "family"}},
                      {{"id", 2}, {"name", "Quiet"}, {"tile", {{"width", 1}}}, {"tag", "board"}},
                      {{"id", 3}, {"name", "Broken"}, {"status", "Published"}, {"tag", "family"}}};
    });
    auto [banner, e1] = Run<ShowcaseProductGetBannerEndpoint>(Channel::googleplay, "en");
    ASSERT_EQ(e1, nullptr);
    EXPECT_EQ(LastRequest().Target, "/main/v3/showcase/banner/googleplay/en");
    EXPECT_EQ(banner->Status, ProductStatus::soon);
    EXPECT_EQ(banner->Tile.Width, 300);
    ShowcaseProduct renamed = *banner;
    renamed.Name = "Changed";
    // ToJson still gives the old name, so it returns what the record was read from and does not
    // reflect fields changed later.
    EXPECT_EQ(nlohmann::json::parse(renamed.ToJson())["name"], "Drift");

    auto [games, e2] = Run<ShowcaseProductGetGameEndpoint>(Channel::steam, "fr", GameProductTag::family);
    ASSERT_EQ(e2, nullptr);
    EXPECT_EQ(LastRequest().Target, "/main/v3/showcase/games/steam/fr?tag=family");
    ASSERT_EQ(games->size(), 1u);  // "Published" names no status: that product is skipped
    auto [all, e3] = Run<ShowcaseProductGetInterstitialEndpoint>(Channel::steam, "fr");
    // Without a tag, products 1 and 2 remain, so index 1 is the one that has no status.
    ASSERT_EQ(all->size(), 2u);
    EXPECT_EQ((*all)[1].Status, ProductStatus::published);  // no status member

    auto [change, e4] = Run<ShowcaseShowcaseGetLastChangeEndpoint>();
    ASSERT_EQ(e4, nullptr);
    EXPECT_EQ(change->DateTime.time_since_epoch(), std::chrono::seconds(86400));
    EXPECT_EQ(ShowcaseProductGetBannerEndpoint::GetEndpointVersion(), 3);
    EXPECT_EQ(ShowcaseProductGetGameEndpoint::GetEndpointVersion(), 3);
    // The version is read from the path, 3 for "/main/v3/showcase"; a path without such a part
    // gives -1.
    EXPECT_EQ(ShowcaseProductEndpoint::VersionOf("/main/showcase"), -1);
    EXPECT_EQ(ShowcaseProductGetBannerEndpoint(Channel::steam, "", gate.get()).ArgumentError(),
              "'lang' argument cannot be null or empty");

    ShowcaseProduct other = *banner;
    other.Images.push_back({});
    EXPECT_FALSE(other == *banner);
    other.Images.back() = banner->Images[0];
    other.Images.pop_back();
    other.Tile.Width = 1;  // tiles are not compared
    // The added image has been removed again, so the tile is the only difference left. As equality
    // ignores it, the hash must ignore it as well.
    EXPECT_TRUE(other == *banner);
    EXPECT_EQ(other.GetHashCode(), banner->GetHashCode());

    // A negative time is refused as unreadable, even though the reply has status 200 and the
    // expected member.
    service.Fault("GET", "/main/v1/showcase/lastchange", 200,
                  SolwendTest::WebServicePeer::Envelope({{"lastchange", -5}}));
    auto [bad, e5] = Run<ShowcaseShowcaseGetLastChangeEndpoint>();
    ASSERT_NE(e5, nullptr);
    EXPECT_EQ(e5->error, "invalid_reply");
}

/*
 * Drives the buddy, ignore, avatar and game endpoints through the shared catalogue fixture,
 * checking the request that went out as well as the reply. What one call leaves in the service is
 * used by the next, so the order of calls within a test matters.
 */
#include "online/services/AvatarCatalogue.h"
#include "online/services/BuddyCatalogue.h"
#include "CatalogueFixture.h"

using namespace CorvaneNet::Network;
using namespace CorvaneNet::Network::RestApi;

TEST_F(CatalogueTest, BuddiesAndIgnoredUsersAreAddedListedAndRemoved)
{
    EXPECT_EQ(RunPlain<UserBuddiesAddEndpoint>(1002), nullptr);
    // Copied, since the next call replaces the last request. The id travels in both the path and
    // the body.
    auto add = LastRequest();
    EXPECT_EQ(add.Method, "POST");
    EXPECT_EQ(add.Target, "/main/v1/user/me/buddies/1002");
    EXPECT_EQ(nlohmann::json::parse(add.Body), (nlohmann::json{{"buddyId", 1002}}));
    EXPECT_EQ(RunPlain<UserBuddiesAddEndpoint>(1003), nullptr);
    EXPECT_EQ(RunPlain<UserIgnoreAddEndpoint>(1003), nullptr);
    EXPECT_EQ(nlohmann::json::parse(LastRequest().Body), (nlohmann::json{{"ignoredId", 1003}}));

    // An offset of 0 is left out of the query, and -1 leaves out the limit too; ListQuery(20, 20)
    // further down sends both.
    auto [buddies, e1] = Run<UserBuddiesGetListEndpoint>(0, 20);
    ASSERT_EQ(e1, nullptr);
    EXPECT_EQ(LastRequest().Target, "/main/v1/user/me/buddies?limit=20");
    EXPECT_EQ(buddies->Elements,
              (std::vector<BuddyOrIgnoredData>{{1002, std::string("BoTide")}, {1003, std::string("CyRidge")}}));
    // User 1003 is in both lists at once: ignoring a buddy does not remove them from the buddies.
    auto [ignored, e2] = Run<UserIgnoreGetListEndpoint>(-1, -1);
    EXPECT_EQ(LastRequest().Target, "/main/v1/user/me/ignore");
    ASSERT_EQ(ignored->Elements.size(), 1u);
    EXPECT_EQ(ignored->Elements[0].Name, "CyRidge");
    EXPECT_EQ(ignored->Elements[0].ToString(), "this : Id : \"1003\",  Name : \"CyRidge\"");

    auto [collection, e3] = Run<UserBuddiesGetCollectionEndpoint>();
    ASSERT_EQ(e3, nullptr);
    ASSERT_EQ(collection->Count(), 1);
    EXPECT_EQ((*collection)[0].Count, 2);
    EXPECT_EQ((*collection)[0].Games->size(), 2u);

    EXPECT_EQ(RunPlain<UserBuddiesRemoveEndpoint>(1002), nullptr);
    EXPECT_EQ(LastRequest().Method, "DELETE");
    // Removing the same buddy twice is an error, not a quiet success.
    auto again = RunPlain<UserBuddiesRemoveEndpoint>(1002);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->error, "not_a_buddy");
    auto unknown = RunPlain<UserIgnoreAddEndpoint>(777);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->status, 404);
    EXPECT_EQ(UserListGetEndpoint::ListQuery(20, 20), "?offset=20&limit=20");
    service.With([](auto& s) { EXPECT_EQ(s.Buddies, std::vector<int>{1003}); });
}

TEST_F(CatalogueTest, ListCallsWithoutASignedInUserFailWithTheTokenError)
{
    // The sign-in handler aborts at once, so no token is obtained and the call ends before a
    // request goes out.
    gate->SetSSOHandler([](SSOAuthenticate, OnSSOSucceeded, AbortSSO abort, const std::string&) { abort(); });
    auto [page, error] = Run<UserBuddiesGetListEndpoint>(-1, -1);
    EXPECT_EQ(page, nullptr);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->error, "aborted_by_user");
    EXPECT_EQ(peer.CountRequests("/main/v1/user/me/buddies"), 0u);
}

TEST_F(CatalogueTest, AvatarFiltersAvatarsAndGames)
{
    service.With([](auto& s) {
        s.Avatars = {{{"id", 1}, {"img", "a.png"}, {"name", "A"}, {"game", "Solwend"}, {"tag", "robots"}},
                     {{"id", 2}, {"img", "b.png"}, {"name", "B"}, {"game", "Solwend"}, {"tag", "planets"}}};
    });
    auto [filters, e1] = Run<GameAvatarGetFiltersListEndpoint>("fr");
    ASSERT_EQ(e1, nullptr);
    EXPECT_EQ(LastRequest().Target, "/main/v1/avatar/filters/fr");
    ASSERT_EQ(filters->Filters.size(), 2u);
    EXPECT_FALSE(filters->Filters[0] == filters->Filters[1]) << "the number 3 and the text 3 differ";
    // A language made of blanks counts as missing.
    EXPECT_EQ(GameAvatarGetFiltersListEndpoint("  ", gate.get()).ArgumentError(), "missing argument: lang");

    // No tag lists both avatars; a tag becomes a further path segment and narrows the list.
    auto [avatars, e2] = Run<GameAvatarGetListEndpoint>(std::nullopt);
    EXPECT_EQ(LastRequest().Target, "/main/v1/avatars");
    ASSERT_EQ(avatars->Avatars.size(), 2u);
    auto [robots, e3] = Run<GameAvatarGetListEndpoint>(std::string("robots"));
    EXPECT_EQ(LastRequest().Target, "/main/v1/avatars/robots");
    ASSERT_EQ(robots->Avatars.size(), 1u);
    EXPECT_TRUE(avatars->Contains(robots->Avatars[0]));
    // The same avatars in the opposite order: equality ignores the order, so the hash has to as
    // well.
    GameAvatarGetListData reversed{{avatars->Avatars[1], avatars->Avatars[0]}};
    EXPECT_TRUE(reversed == *avatars);
    EXPECT_EQ(reversed.GetHashCode(), avatars->GetHashCode());

    auto [games, e4] = Run<GameGameGetListEndpoint>();
    ASSERT_EQ(e4, nullptr);
    ASSERT_EQ(games->Avatars.size(), 2u);
    EXPECT_TRUE(
        games->Contains({std::string("drift"), std::string("Drift"), std::string("d.png"), GameStatus::scheduled}));
    // The reply has status 200 and a proper envelope, but its content is not the expected list of
    // games, so the call still ends in an error.
    service.Fault("GET", "/main/v1/games", 200, SolwendTest::WebServicePeer::Envelope({{"nogames", 1}}));
    auto [none, e5] = Run<GameGameGetListEndpoint>();
    ASSERT_NE(e5, nullptr);
    EXPECT_EQ(e5->error, "invalid_reply");
}

/*
 * Sends account requests to a test service and checks three things: the request that went out, the
 * reply as parsed, and the service's own state, which service.With reads or changes directly. Run
 * yields a result and an error, RunPlain an error alone, and a null error means success.
 * LastRequest shows the latest request, so a check on it has to come before the next run.
 * ArgumentError is asked of endpoints built by hand, which tests a refusal without running the
 * request.
 */
#include "online/services/AccountSettingsCatalogue.h"
#include "online/services/GameHistoryCatalogue.h"
#include "online/services/UserGameDataCatalogue.h"
#include "CatalogueFixture.h"

using namespace CorvaneNet::Network;
using namespace CorvaneNet::Network::RestApi;

TEST_F(CatalogueTest, UserGameDataIsWrittenReadAndDeleted)
{
    auto [written, e1] =
        Run<UserGameDataSetEndpoint>("Solwend", std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}});
    ASSERT_EQ(e1, nullptr);
    EXPECT_EQ(LastRequest().Method, "POST");
    EXPECT_EQ(written->at("a"), "1");
    // Puts a number straight into the stored entry, which the set endpoint could not do as it
    // takes strings. The read then reports three keys: a and b with values, n present but without
    // one.
    service.With([](auto& s) { s.GameData["1001/Solwend"]["n"] = 5; });
    auto [read, e2] = Run<UserGameDataGetEndpoint>("Solwend", std::nullopt);
    ASSERT_EQ(e2, nullptr);
    EXPECT_EQ(LastRequest().Target, "/main/v1/user/me/data/Solwend");
    EXPECT_EQ(read->size(), 3u);
    EXPECT_FALSE(read->at("n").has_value());  // a number reads as absent
    // An explicit user id takes the place of "me" in the path, and the lower-case name must not
    // find the data stored under "Solwend".
    auto [other, e3] = Run<UserGameDataGetEndpoint>("solwend", 1001);
    EXPECT_EQ(LastRequest().Target, "/main/v1/user/1001/data/solwend");
    EXPECT_TRUE(other->empty()) << "the entry's name is matched exactly";

    EXPECT_EQ(RunPlain<UserGameDataRemoveEndpoint>("Solwend", std::vector<std::string>{"a", "b"}), nullptr);
    EXPECT_EQ(LastRequest().Body, "[\"a\",\"b\"]");
    // Removing a and b must leave n alone, so the entry shrinks to that one key and does not
    // vanish.
    service.With([](auto& s) { EXPECT_EQ(s.GameData["1001/Solwend"], (nlohmann::json{{"n", 5}})); });

    // Each é takes two bytes in UTF-8, so this value has 2048 characters in 4096 bytes and is
    // still accepted, which rules out a limit of 2048 bytes. One more letter is refused. For keys
    // the line runs between 32 and 33 characters.
    std::string multiByte;
    for (int i = 0; i < 2048; ++i) multiByte += "é";
    struct Case {
        std::map<std::string, std::string> pairs;
        bool refused;
    } cases[] = {{{{std::string(32, 'k'), "v"}}, false},
                 {{{std::string(33, 'k'), "v"}}, true},
                 {{{"k", multiByte}}, false},
                 {{{"k", multiByte + "e"}}, true}};
    for (const auto& c : cases)
        EXPECT_EQ(UserGameDataSetEndpoint("Solwend", c.pairs, gate.get()).ArgumentError().has_value(), c.refused);
    EXPECT_EQ(UserGameDataSetEndpoint("Solwend", std::map<std::string, std::string>{}, gate.get()).ArgumentError(),
              "'keyAndValue' argument cannot be null or empty");
    EXPECT_EQ(UserGameDataRemoveEndpoint("", std::vector<std::string>{"a"}, gate.get()).ArgumentError(),
              "'game' argument cannot be null or empty");
    // The reply has status 200 but holds an array where an object of keys belongs, so the error
    // has to come from reading the body, not from the status.
    service.Fault("GET", "/main/v1/user/me/data/Solwend", 200, "{\"data\":{\"Solwend\":[1,2]}}");
    auto [bad, e4] = Run<UserGameDataGetEndpoint>("Solwend", std::nullopt);
    ASSERT_NE(e4, nullptr);
    EXPECT_EQ(e4->error, "invalid_reply");
}

TEST_F(CatalogueTest, GameHistorySummariesArchiveAndRecentGames)
{
    service.With([](auto& s) {
        // Of the 23 games two are special: the first has an empty part between its options and the
        // second an empty status. The checks on index 0 and 1 below depend on this order.
        for (int i = 0; i < 23; ++i)
            s.Games.push_back(
                {{"table_id", "T" + std::to_string(i)},
                 {"date", "2026-12-01"},
                 {"game", "Solwend"},
                 {"options", i == 0 ? "a,,b" : ""},
                 {"status", i == 1 ? "" : "ended"},
                 {"variant", "standard"},
                 {"score", 70 + i},
                 {"other_players", {{{"id", 1002}, {"login_name", "BoTide"}, {"avatar", ""}, {"score", 60}}}}});
    });
    auto [summaries, e1] = Run<UserOnlineGameHistorySummariesEndpoint>(std::nullopt, "Solwend", 2002);
    ASSERT_EQ(e1, nullptr);
    EXPECT_EQ(LastRequest().Target, "/main/v1/user/me/games/summary/Solwend?y=2002");
    ASSERT_EQ(summaries->Summaries.size(), 1u);
    EXPECT_EQ(summaries->Summaries[0].SummaryPerYear.size(), 2u);
    EXPECT_EQ(summaries->Summaries[0].SummaryPerYear.at(2025).CountFinished, 28);
    EXPECT_TRUE(summaries->Contains("Solwend", summaries->Summaries[0].SummaryPerYear));
    EXPECT_TRUE(UserOnlineGameHistorySummariesEndpoint(1002, "", 2001, gate.get()).ArgumentError().has_value());
    EXPECT_EQ(UserOnlineGameHistorySummariesEndpoint(-1, "", -1, gate.get()).ArgumentError(),
              "'userID' parameter cannot be inf to 0");

    // At 10 games a page, 23 games take three pages of 10, 10 and 3.
    int pages = 0;
    auto all = AllPages<UserOnlineGameGameData>(
        std::make_shared<UserOnlineGameGetUserGameArchivesEndpoint>(std::nullopt, "Solwend", 0, 10, gate.get()),
        &pages);
    EXPECT_EQ(pages, 3);
    ASSERT_EQ(all.size(), 23u);
    // Splitting "a,,b" drops the empty part, giving two options and not three.
    EXPECT_EQ(all[0].Options, (std::vector<std::string>{"a", "b"}));
    // An empty status reads as 0 in the archive, whereas the recent opponents further down give no
    // value at all for it.
    EXPECT_EQ(all[1].Status, 0);
    EXPECT_EQ(all[2].Status, static_cast<int>(GameStatus::ended));
    EXPECT_EQ(UserOnlineGameGetUserGameArchivesEndpoint(std::nullopt, "G", 0, 10, gate.get()).ArgumentError(),
              std::nullopt);
    // The status flags are combined as bits and written out as a comma-separated list in an order
    // of their own, not the order given here. The empty game name adds no path segment, and the 20
    // becomes the offset.
    Run<UserOnlineGameGetUserGameArchivesEndpoint>(1002, "",
                                                   static_cast<std::int32_t>(GameStatus::ended) |
                                                       static_cast<std::int32_t>(GameStatus::reserved) |
                                                       static_cast<std::int32_t>(GameStatus::disconnected),
                                                   2019, false, 20, 0);
    EXPECT_EQ(LastRequest().Target, "/main/v1/user/1002/games?status=disconnected,ended,reserved&y=2019&offset=20");

    auto [recent, e2] = Run<UserOnlineGameGetRecentGamesEndpoint>(std::string("Solwend"), GameStatus::ended);
    ASSERT_EQ(e2, nullptr);
    EXPECT_EQ(LastRequest().Target, "/main/v1/user/me/lastgames/Solwend?status=ended");
    EXPECT_EQ(recent->size(), 23u);
    auto [opponents, e3] = Run<UserOnlineGameGetRecentOpponentsEndpoint>(std::nullopt, std::nullopt);
    ASSERT_EQ(e3, nullptr);
    ASSERT_EQ(opponents->size(), 2u);
    EXPECT_EQ((*opponents)[0].Games->at(0).Status, GameStatus::ended);
    EXPECT_FALSE((*opponents)[1].Games->at(0).Status.has_value());  // empty status: none
    EXPECT_EQ(UserOnlineGameGetRecentGamesEndpoint(std::string(""), std::nullopt, gate.get()).ArgumentError(),
              "'game' parameter cannot be null or empty");
}

TEST_F(CatalogueTest, EmailSubscriptionsPasswordAndPartnerLinks)
{
    // Changing the subscription sends the newsletter flag by itself, so the body must not mention
    // an e-mail address.
    EXPECT_EQ(RunPlain<UserEmailNewsletterUpdateSubscriptionEndpoint>(true), nullptr);
    EXPECT_EQ(nlohmann::json::parse(LastRequest().Body), (nlohmann::json{{"newsletter", true}}));
    EXPECT_EQ(RunPlain<UserEmailNewsletterUpdateEndpoint>(std::string("ada.new@example.org"), false), nullptr);
    service.With([](auto& s) { EXPECT_EQ(s.Accounts[1001].Email, "ada.new@example.org"); });
    // A malformed address comes back as an error of the run, while an absent one is already caught
    // by ArgumentError.
    auto refused = RunPlain<UserEmailNewsletterUpdateEmailEndpoint>(std::string("nope"));
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->error, "invalid_email");
    EXPECT_EQ(UserEmailNewsletterUpdateEmailEndpoint(std::nullopt, gate.get()).ArgumentError(),
              "\"email\" parameter cannot be null");
    // Comes after the address has been sent, so it shows that the request left no trace of it in
    // the logs.
    EXPECT_FALSE(LogsContain("ada.new@example.org"));

    service.With([](auto& s) {
        s.Subscriptions = {{{"id", 1}, {"name", "News"}, {"description", "Monthly"}},
                           {{"id", 2}, {"name", "Tips"}, {"description", "Weekly"}}};
    });
    EXPECT_EQ(RunPlain<UserSubscriptionsEditSubscriptionsEndpoint>(std::vector<int>{1, 2}, "fr"), nullptr);
    EXPECT_EQ(LastRequest().Target, "/main/v1/user/me/subscriptions/fr");
    // A blank language counts as none, so the path ends at "subscriptions", whereas "fr" above
    // became a segment of its own.
    auto [subs, e1] = Run<UserSubscriptionsGetListEndpoint>(" ");
    ASSERT_EQ(e1, nullptr);
    EXPECT_EQ(LastRequest().Target, "/main/v1/user/me/subscriptions");
    EXPECT_TRUE(subs->Contains(2));
    // Unsubscribing sends an empty list, which replaces the ids 1 and 2 set above; the next read
    // confirms that 1 is gone.
    EXPECT_EQ(RunPlain<UserSubscriptionsUnsubscribeEndpoint>("fr"), nullptr);
    EXPECT_EQ(nlohmann::json::parse(LastRequest().Body), (nlohmann::json{{"subscriptions", nlohmann::json::array()}}));
    auto [none, e2] = Run<UserSubscriptionsGetListEndpoint>("fr");
    EXPECT_FALSE(none->Contains(1));

    // Without a user id the request still carries an empty JSON object as its body; with an id,
    // the id goes into the path.
    EXPECT_EQ(RunPlain<UserPasswordResetPasswordEndpoint>(std::nullopt), nullptr);
    EXPECT_EQ(LastRequest().Method, "DELETE");
    EXPECT_EQ(LastRequest().Body, "{}");
    EXPECT_EQ(RunPlain<UserPasswordResetPasswordEndpoint>(1003), nullptr);
    EXPECT_EQ(LastRequest().Target, "/main/v1/user/1003/password");

    std::vector<UserPartnerPartnerData> mine = {{UserPartnerPartnerData::kSteamPartner, std::string("steam-1001")}};
    EXPECT_EQ(RunPlain<UserPartnerLinkUnlinkPartnersEndpoint>(mine, std::nullopt), nullptr);
    auto link = LastRequest();
    EXPECT_EQ(link.Header("content-type"), "application/prs.vyq-online-features-patch+json");
    // The partner constant goes out as the number 12, and the absent removal list is sent as an
    // empty array, not left out.
    EXPECT_EQ(nlohmann::json::parse(link.Body),
              (nlohmann::json{{"add", {{{"partner", 12}, {"partner_user", "steam-1001"}}}},
                              {"remove", nlohmann::json::array()}}));
    std::vector<UserPartnerPartnerData> taken = {{12, std::string("steam-1002")}};
    auto conflict = RunPlain<UserPartnerLinkUnlinkPartnersEndpoint>(taken, std::nullopt);
    ASSERT_NE(conflict, nullptr);
    // The general error is turned into its more specific form to reach the details: one entry for
    // the refused addition, naming the login it conflicts with.
    auto details = conflict->ToChildError<ApiResponseLinkUnlinkMultipleError>();
    ASSERT_NE(details, nullptr);
    ASSERT_EQ(details->add.size(), 1u);
    EXPECT_EQ(details->add[0].conflict_login, "BoTide");
    EXPECT_EQ(UserPartnerLinkUnlinkPartnersEndpoint(std::vector<UserPartnerPartnerData>{}, std::nullopt, gate.get())
                  .ArgumentError(),
              "'add' and 'remove' arrays cannot both be null or empty");
}

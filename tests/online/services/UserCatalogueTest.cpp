/*
 * Drives the user calls of the REST catalogue against a fake web service and checks the request
 * that leaves, the typed result or error that comes back, and what reaches the log. The fixture
 * provides the shared state: the service with its accounts, the peer that records requests and the
 * gate that signs in. Most tests run an endpoint and then read LastRequest straight away, since a
 * following call would replace it. Refused arguments are checked on the endpoint object itself,
 * before anything is sent.
 */
#include "online/services/UserCatalogue.h"
#include "CatalogueFixture.h"

using namespace CorvaneNet::Network;
using namespace CorvaneNet::Network::RestApi;

TEST_F(CatalogueTest, UserDetailsOfTheSignedInUserAndOfAnotherAccount)
{
    // Without an id the path says "me", the signed-in user; with one, the id takes that place.
    auto [me, error] = Run<UserUserGetUserDetailsEndpoint>(std::nullopt, Extras::Onlinegames | Extras::Partners);
    ASSERT_EQ(error, nullptr);
    ASSERT_NE(me, nullptr);
    // The flags were joined with Onlinegames first, yet partners leads: combining flags keeps no
    // order, so the endpoint decides it.
    EXPECT_EQ(LastRequest().Target, "/main/v1/user/me?extras=partners,onlinegames");
    EXPECT_EQ(me->UserId(), 1001);
    EXPECT_EQ(me->LoginName(), "AdaLove");
    EXPECT_EQ(me->Email(), "ada@example.org");
    EXPECT_EQ(me->Gender(), UserGender::FEMALE);
    EXPECT_EQ(me->Language(), LocalizationManager::Language::fr_FR);
    EXPECT_TRUE(me->Birthday().has_value());
    EXPECT_FALSE(me->LastVisit().has_value());  // empty text
    ASSERT_TRUE(me->Onlinegames().has_value());
    EXPECT_EQ(me->Onlinegames()->at(0).rank, 3);
    EXPECT_FALSE(me->Boardgames().has_value());  // not asked for: absent, not empty
    // Partners was asked for, so its list is present though empty, unlike the Boardgames list
    // above.
    EXPECT_EQ(me->Partners()->size(), 0u);

    auto [other, error2] = Run<UserUserGetUserDetailsEndpoint>(1002, Extras::None);
    ASSERT_EQ(error2, nullptr);
    // Extras::None leaves out the whole extras parameter rather than sending an empty one.
    EXPECT_EQ(LastRequest().Target, "/main/v1/user/1002");
    EXPECT_EQ(other->LoginName(), "BoTide");
    EXPECT_FALSE(other->Avatar().has_value());  // "" reads as absent
    EXPECT_FALSE(other->Birthday().has_value());

    // For an unknown id the result is null, and the error carries the name and the status of the
    // reply.
    auto [none, missing] = Run<UserUserGetUserDetailsEndpoint>(4242, Extras::None);
    EXPECT_EQ(none, nullptr);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->error, "user_not_found");
    EXPECT_EQ(missing->status, 404);
}

TEST_F(CatalogueTest, TheGateKeepsTheFetchedUserDetails)
{
    // Must be installed before the token is requested, because signing in is what starts the
    // details fetch.
    UserUserGetUserDetailsEndpoint::InstallAsUserDetailsFetcher(*gate);
    std::shared_ptr<const User> seen;
    gate->OnUserDetailsUpdated.Subscribe([&](std::shared_ptr<const User> u) { seen = u; });
    bool done = false;
    gate->GetPrivateAccessToken(false, [&](std::shared_ptr<const OAuthError>) { done = true; });
    // Waits for both the token callback and the details event, without relying on which of them
    // comes first.
    ASSERT_TRUE(Pump([&] { return done && seen; }));
    EXPECT_EQ(seen->UserId(), 1001);
    EXPECT_EQ(gate->LatestLoginName(), "AdaLove");
}

// A grant whose reply names no scope, or a lifetime of none, still signs in: the details fetch that ends the
// sign-in does not wait behind the sign-in itself, and the next private call is answered too.
TEST_F(CatalogueTest, ASignInWhoseTokenNamesNoPrivateScopeOrNoLifetimeStillEnds)
{
    struct Case {
        const char* name;
        nlohmann::json reply;
    };
    // Each reply departs from an ordinary grant in one point only, a missing scope or a lifetime
    // of 0, so a failure names its cause.
    const Case cases[] = {
        {"no scope", {{"access_token", "access-private-1"}, {"refresh_token", "refresh-1"}, {"expires_in", 3600}}},
        {"no lifetime",
         {{"access_token", "access-private-2"},
          {"refresh_token", "refresh-2"},
          {"expires_in", 0},
          {"scope", "public private"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        peer.Route("POST", "/main/v2/oauth/token", SolwendTest::HttpReply{200, c.reply.dump()});
        // A new gate for each case, so that no token or user from the previous round is left over.
        auto signingIn = std::make_unique<OAuthGate>(params);
        // Plays the user at the sign-in form: it hands over the credentials and then reports
        // success or abort, depending on the error. ok and abort are copied into the inner
        // callback because it may run after the handler has returned.
        signingIn->SetSSOHandler(
            [](SSOAuthenticate authenticate, OnSSOSucceeded ok, AbortSSO abort, const std::string&) {
                authenticate("ada@example.org", "correct horse", [ok, abort](std::shared_ptr<const OAuthError> e) {
                    if (e) abort();
                    else ok();
                });
            });
        UserUserGetUserDetailsEndpoint::InstallAsUserDetailsFetcher(*signingIn);
        bool done = false;
        std::shared_ptr<const OAuthError> outcome;
        signingIn->GetPrivateAccessToken(false, [&](std::shared_ptr<const OAuthError> e) {
            done = true;
            outcome = e;
        });
        ASSERT_TRUE(Pump([&] { return done; }));
        EXPECT_EQ(outcome, nullptr);
        ASSERT_NE(signingIn->UserDetails(), nullptr);
        EXPECT_EQ(signingIn->UserDetails()->UserId(), 1001);
        // Exactly one request shows that the sign-in neither skipped the details fetch nor
        // repeated it.
        EXPECT_EQ(peer.CountRequests("/main/v1/user/me"), 1u);

        // A later call of the user's own goes through a new grant rather than waiting for ever.
        auto later = std::make_shared<UserUserGetUserDetailsEndpoint>(std::nullopt, Extras::None, signingIn.get());
        auto [me, error] = Execute(later);
        EXPECT_EQ(error, nullptr);
        EXPECT_NE(me, nullptr);
        // Resets the count, as the next case again expects exactly one details request.
        peer.ClearRequests();
    }
}

TEST_F(CatalogueTest, SignUpAndProfileUpdateBodies)
{
    auto [signed_up, error] = Run<UserUserSignUpEndpoint>(std::string("NewPlayer"), std::string("s3cret-pass"),
                                                          std::string("new@example.org"), true);
    ASSERT_EQ(error, nullptr);
    EXPECT_EQ(signed_up->login_name, "NewPlayer");
    // Only a lower bound is checked, since ids up to 1003 belong to accounts the service already
    // has; the exact number is left to it.
    EXPECT_GT(signed_up->user_id, 1003);
    auto body = nlohmann::json::parse(LastRequest().Body);
    EXPECT_EQ(body["newsletter"], true);
    EXPECT_EQ(body["login_name"], "NewPlayer");
    EXPECT_FALSE(LogsContain("s3cret-pass"));
    EXPECT_FALSE(LogsContain("new@example.org"));

    // Repeats the address registered just above, so the refusal comes from the service and a
    // request body still exists to look at.
    auto [again, taken] =
        Run<UserUserSignUpEndpoint>(std::string(""), std::string("x"), std::string("new@example.org"), false);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->error, "email_taken");
    // An empty login name is left out of the body instead of being sent as "".
    EXPECT_FALSE(nlohmann::json::parse(LastRequest().Body).contains("login_name"));

    // Build(false) skips validation. Only the fields that were set reach the body, so the others
    // are absent rather than sent as null.
    auto update = User::Builder().Newsletter(true).Build(false).Value();
    EXPECT_EQ(RunPlain<UserUserUpdateDetailsEndpoint>(update), nullptr);
    EXPECT_EQ(LastRequest().Method, "PUT");
    EXPECT_EQ(nlohmann::json::parse(LastRequest().Body), (nlohmann::json{{"newsletter", true}}));
    auto renamed = User::Builder().Name(std::string("Ada King")).Gender(UserGender::FEMALE).Build(false).Value();
    EXPECT_EQ(RunPlain<UserUserUpdateDetailsEndpoint>(renamed), nullptr);
    EXPECT_EQ(nlohmann::json::parse(LastRequest().Body), (nlohmann::json{{"name", "Ada King"}, {"gender", "FEMALE"}}));
    // Reads the account inside the service, to show that the update was stored and not merely
    // answered.
    service.With([](auto& s) { EXPECT_EQ(s.Accounts[1001].Name, "Ada King"); });
}

TEST_F(CatalogueTest, AccountArgumentsAreRefusedBeforeSending)
{
    // The calls are held through their common base so that one loop can check all kinds of
    // endpoint. "ab#" has three of the four characters SearchByLoginEndpoint wants, so its message
    // is about length. "a#" just meets the minimum of two in UserSearchByLoginNameEndpoint and
    // therefore fails on the character. One empty entry is enough to refuse a whole list of
    // logins.
    struct Case {
        std::shared_ptr<BaseEndpoint> call;
        std::string message;
    } cases[] = {
        {std::make_shared<UserUserSignUpEndpoint>(std::string("a"), std::string(""), std::string(""), false,
                                                  gate.get()),
         "'email' must not be null or empty"},
        {std::make_shared<UserUserSignUpEndpoint>(std::string("a"), std::nullopt, std::string("a@b.cd"), false,
                                                  gate.get()),
         "'password' must not be null or empty"},
        {std::make_shared<UserUserUpdateDetailsEndpoint>(nullptr, gate.get()),
         "'userDetails' parameter cannot be null."},
        {std::make_shared<UserSearchByEmailEndpoint>(std::string("not-an-address"), Extras::None, gate.get()),
         "'email' parameter cannot be null or empty, and it must have a valid email format"},
        {std::make_shared<UserSearchByIdEndpoint>(std::vector<int>{}, Extras::None, 0, 20, gate.get()),
         "'ids' parameter cannot be null or empty"},
        {std::make_shared<SearchByLoginEndpoint>(std::string("abc"), Extras::None, 0, 20, gate.get()),
         "A login must be 4 characters long minimum."},
        {std::make_shared<SearchByLoginEndpoint>(std::string("ab#"), Extras::None, 0, 20, gate.get()),
         "A login must be 4 characters long minimum."},
        {std::make_shared<SearchByLoginEndpoint>(std::vector<OptionalText>{std::string("AdaLove"), std::string("")},
                                                 Extras::None, 0, 20, gate.get()),
         "A login cannot be null or empty."},
        {std::make_shared<UserSearchByLoginNameEndpoint>(std::string("a"), Extras::None, 0, 20, gate.get()),
         "A login must be 2 characters long minimum."},
        {std::make_shared<UserSearchByLoginNameEndpoint>(std::string("a#"), Extras::None, 0, 20, gate.get()),
         "A login cannot contain item from the following set : ()#|@^*%§!?:;,$~"},
        {std::make_shared<UserSearchByPartnerEndpoint>(12, std::string(""), Extras::None, gate.get()),
         "'partnerUser' cannot be null or empty"},
    };
    for (const auto& c : cases) {
        // Stops the test here if there is no message, because the next line dereferences it.
        ASSERT_TRUE(c.call->ArgumentError().has_value()) << c.message;
        EXPECT_EQ(*c.call->ArgumentError(), c.message);
    }
    // A dot is accepted when searching, although the builder refuses it in a login name, and a
    // limit of 0 is accepted as well.
    EXPECT_FALSE(SearchByLoginEndpoint(std::string("ada.love"), Extras::None, 0, 0, gate.get()).ArgumentError());
    // Running a refused call anyway delivers the problem as an invalid_argument error, and the
    // count of 0 proves that no request was sent.
    auto call = std::make_shared<UserSearchByIdEndpoint>(std::vector<int>{}, Extras::None, 0, 20, gate.get());
    auto [page, error] = Execute(call);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->error, "invalid_argument");
    EXPECT_EQ(peer.CountRequests("/main/v1/users"), 0u);
}

TEST_F(CatalogueTest, BuilderValidation)
{
    // reasons holds one word to look for in each expected error, in order, and an empty list means
    // a valid login. Lengths 5 and 50 pass while 4 and 51 fail. "a#b" breaks both rules and
    // reports the length first.
    struct Case {
        std::string login;
        std::vector<std::string> reasons;
    } cases[] = {
        {"Abcde", {}},
        {std::string(50, 'a'), {}},
        {"Abcd", {"length"}},
        {std::string(51, 'a'), {"length"}},
        {"Ada.Love", {"character"}},
        {"A§bcde", {"character"}},
        {"a#b", {"length", "character"}},
    };
    for (const auto& c : cases) {
        auto errors = User::Builder().LoginName(c.login).Validate();
        ASSERT_EQ(errors.has_value(), !c.reasons.empty()) << c.login;
        // The assertion above has already matched the absence of errors, and errors must not be
        // dereferenced when it is empty.
        if (!errors) continue;
        ASSERT_EQ(errors->size(), c.reasons.size()) << c.login;
        for (std::size_t i = 0; i < c.reasons.size(); ++i) {
            EXPECT_EQ((*errors)[i].badField, "LoginName");
            EXPECT_NE((*errors)[i].reason.find(c.reasons[i]), std::string::npos) << c.login;
        }
    }
    auto name = User::Builder().Name(std::string("Bo")).Validate();
    ASSERT_TRUE(name);
    // The whole sentence is compared, so any rewording in the builder has to be repeated here.
    EXPECT_EQ((*name)[0].reason, "User Name length must be not be less than 5 characters and more than 80 characters");
    // Build(true) runs the same validation and returns the errors in place of a user.
    EXPECT_TRUE(User::Builder().Name(std::string("Bo")).Build(true).HasError());
}

TEST_F(CatalogueTest, SearchesEscapeTheirValuesAndWalkEveryPage)
{
    auto byEmail = Run<UserSearchByEmailEndpoint>(std::string("bo@example.org"), Extras::Partners);
    ASSERT_EQ(byEmail.second, nullptr);
    // The @ is escaped as %40. The search targets checked in this test ask for avatar even with
    // Extras::None, while the Partners flag given here is not passed on.
    EXPECT_EQ(LastRequest().Target, "/main/v1/users?email=bo%40example.org&extras=avatar");
    ASSERT_EQ(byEmail.first->Elements.size(), 1u);
    EXPECT_EQ(byEmail.first->Elements[0].UserId, 1002);

    auto byId = Run<UserSearchByIdEndpoint>(std::vector<int>{1003, 1001}, Extras::None, 0, 20);
    // The ids keep the caller's order, the limit of 20 is sent and the 0 in front of it is left
    // out. A limit of 0 is left out too, as the next search shows.
    EXPECT_EQ(LastRequest().Target, "/main/v1/users?ids=1003,1001&extras=avatar&limit=20");
    EXPECT_EQ(byId.first->TotalElement, 2);

    auto start = Run<UserSearchByLoginNameEndpoint>(std::string("Bo"), Extras::Features, 0, 0);
    // This endpoint puts a % after the login, escaped as %25, which makes "Bo" match BoTide.
    EXPECT_EQ(LastRequest().Target, "/main/v1/users?login=Bo%25&extras=avatar,features");
    ASSERT_EQ(start.first->Elements.size(), 1u);
    EXPECT_EQ(start.first->Elements[0].LoginName, "BoTide");
    EXPECT_FALSE(start.first->Elements[0].Boardgames.has_value());

    // A value holding the query's separators cannot add a parameter.
    Run<SearchByLoginEndpoint>(std::string("Bo&ids=1001"), Extras::None, 0, 0);
    // & and = become %26 and %3D, so the whole text stays one login value. Unlike the search
    // above, this endpoint adds no % of its own.
    EXPECT_EQ(LastRequest().Target, "/main/v1/users?login=Bo%26ids%3D1001&extras=avatar");

    auto partner = Run<UserSearchByPartnerEndpoint>(UserPartnerPartnerData::kSteamPartner, std::string("steam-1003"),
                                                    Extras::None);
    ASSERT_EQ(partner.first->Elements.size(), 1u);
    EXPECT_EQ(partner.first->Elements[0].LoginName, "CyRidge");

    // Adds 25 accounts, ids 2000 to 2024, whose logins share a prefix that no other search here
    // uses.
    service.With([](auto& s) {
        for (int id = 2000; id < 2025; ++id) {
            SolwendTest::WebServicePeer::Account a;
            a.Id = id;
            a.Login = "Walker" + std::to_string(id);
            s.Accounts[id] = a;
        }
    });
    int pages = 0;
    auto all = AllPages<UserSearchResult>(
        std::make_shared<UserSearchByLoginNameEndpoint>(std::string("Walker"), Extras::None, 0, 10, gate.get()),
        &pages);
    // With 10 per page, 25 matches come as 10, 10 and 5. The size and the first and last logins
    // together show that the walk covers both ends.
    EXPECT_EQ(pages, 3);
    ASSERT_EQ(all.size(), 25u);
    EXPECT_EQ(all.front().LoginName, "Walker2000");
    EXPECT_EQ(all.back().LoginName, "Walker2024");
}

TEST_F(CatalogueTest, UnreadableUserRepliesReportAnError)
{
    // The bodies are JSON cut short, an array in place of an object, data without a user, and
    // nothing at all. They arrive with status 200, so the failure has to be found while reading
    // the body.
    for (std::string body : {"{\"error\":false,\"status\":200,\"data\":", "[1,2]", "{\"data\":{\"nouser\":1}}", ""}) {
        // Drops the fault of the previous round so that each body is met alone.
        service.ClearFaults();
        service.Fault("GET", "/main/v1/user/1002", 200, body);
        auto [user, error] = Run<UserUserGetUserDetailsEndpoint>(1002, Extras::None);
        EXPECT_EQ(user, nullptr) << body;
        ASSERT_NE(error, nullptr) << body;
        EXPECT_EQ(error->error, "invalid_reply") << body;
    }
    // A search reads a list instead of a single user, so a reply cut off inside that list is tried
    // separately.
    service.Fault("GET", "/main/v1/users", 200, "{\"error\":false,\"data\":{\"users\":");
    auto [page, error] = Run<UserSearchByIdEndpoint>(std::vector<int>{1}, Extras::None, 0, 0);
    EXPECT_EQ(page, nullptr);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->error, "invalid_reply");
}

TEST_F(CatalogueTest, PersonalDataAndTokensStayOutOfTheLog)
{
    Run<UserUserGetUserDetailsEndpoint>(std::nullopt, Extras::None);
    Run<UserSearchByEmailEndpoint>(std::string("bo@example.org"), Extras::None);
    // An empty log would let every check below pass without proving anything.
    ASSERT_FALSE(LogLines().empty());
    // The address is searched with a closing quote, as it would stand in JSON text.
    for (const char* secret : {"NW1 6XE", "1990-12-10", "Ada Lovelace", "bo@example.org\"", "correct horse"})
        EXPECT_FALSE(LogsContain(secret)) << secret;
    // Tokens are made during the run, so they are taken from the endpoint that issued them instead
    // of being listed here.
    peer.WithTokenEndpoint([this](auto& t) {
        for (const auto& token : t.IssuedTokens) EXPECT_FALSE(LogsContain(token)) << token;
    });
}

/*
 * Drives OAuthGate through its public calls against the fixture's test peer, and checks both what
 * the callers are told and what was requested. A test asks for a token with a callback, pumps
 * until the callback has run, then looks at the error, the peer's requests and KeyValueStore. An
 * ask that needs the network returns an id, while one that can be settled at once runs its
 * callback inside the call and returns nullopt. Restarts are played by dropping one gate, calling
 * Restart and building another, so the stored refresh token is what links the two.
 */
#include <sys/stat.h>

#include "online/services/OAuthGate.h"
#include "online/services/StringCipher.h"
#include "online/services/UserAgent.h"
#include "WebTestFixture.h"

using namespace CorvaneNet::Network;
using CorvaneNet::Foundation::KeyValueStore;

namespace {

// Records how one ask ended; a null error means success. Its callback keeps a raw this, so the
// Outcome must stay where it is, neither moved nor destroyed, for as long as the gate may still
// call it.
struct Outcome {
    bool called = false;
    std::shared_ptr<const OAuthError> error;
    int calls = 0;
    OAuthCallback Callback()
    {
        return [this](std::shared_ptr<const OAuthError> e) {
            called = true;
            ++calls;
            error = std::move(e);
        };
    }
};

// Stands in for the sign-in pages: tries the given credentials and ends as the pages would.
struct SignInPages {
    std::string login = "ada@example.org";
    std::string password = "correct horse";
    int opened = 0;
    std::shared_ptr<const OAuthError> lastAttempt;
    // The handler captures this, so the pages must live as long as the gate may open them.
    void Install(OAuthGate& gate)
    {
        gate.SetSSOHandler(
            [this](SSOAuthenticate authenticate, OnSSOSucceeded succeeded, AbortSSO abort, const std::string&) {
                ++opened;
                // A null error from authenticate means the credentials were accepted. Either way
                // exactly one of succeeded and abort is called, and that ends the sign-in from the
                // gate's side.
                authenticate(login, password, [this, succeeded, abort](std::shared_ptr<const OAuthError> e) {
                    lastAttempt = e;
                    if (e) abort();
                    else succeeded();
                });
            });
    }
};

}  // namespace

class OAuthGateTest : public WebTest {
protected:
    // The pages live just for this call, so a test that needs them again on the same gate must
    // install its own. A failing ASSERT in here leaves this helper, not the test that called it.
    void SignIn(OAuthGate& gate)
    {
        SignInPages pages;
        pages.Install(gate);
        Outcome o;
        gate.GetPrivateAccessToken(false, o.Callback());
        ASSERT_TRUE(Pump([&] { return o.called; }));
        ASSERT_EQ(o.error, nullptr);
    }
};

TEST_F(OAuthGateTest, PublicTokenSharedByConcurrentAskers)
{
    OAuthGate gate(params);
    Outcome a, b;
    std::optional<int> idA = gate.GetPublicAccessToken(a.Callback());
    // Asked before anything is pumped, so this ask joins the request already under way. It still
    // gets an id of its own, which lets each waiter be cancelled separately.
    std::optional<int> idB = gate.GetPublicAccessToken(b.Callback());
    ASSERT_TRUE(idA && idB);
    EXPECT_NE(*idA, *idB);
    EXPECT_TRUE(gate.IsRetrievingPublicToken());
    ASSERT_TRUE(Pump([&] { return a.called && b.called; }));
    EXPECT_EQ(a.error, nullptr);
    EXPECT_EQ(b.error, nullptr);
    EXPECT_EQ(TokenRequests("client_credentials"), 1u);
    EXPECT_TRUE(gate.HasPublicToken());
    EXPECT_FALSE(gate.HasPrivateToken());
    EXPECT_EQ(gate.TokenScope(), "public");
    // rfind with position 0 can match at the start and nowhere else, so this is a prefix test.
    EXPECT_EQ(gate.AccessToken()->rfind("access-public-", 0), 0u);

    Outcome c;
    // The token is already held, so the callback runs inside the call. No waiter is left behind,
    // hence no id and no pumping before the next check.
    EXPECT_EQ(gate.GetPublicAccessToken(c.Callback()), std::nullopt);
    EXPECT_TRUE(c.called);
    EXPECT_FALSE(gate.CancelAccessTokenRequest(12345));

    auto req = peer.Requests().front();
    EXPECT_EQ(req.Header("cache-control"), "no-cache");
    EXPECT_EQ(req.Header("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(req.Header("user-agent"), UserAgent::GetUserAgent());
}

TEST_F(OAuthGateTest, CancelledWaiterIsNotCalledAndTheOthersAre)
{
    OAuthGate gate(params);
    Outcome a, b;
    auto idA = gate.GetPublicAccessToken(a.Callback());
    gate.GetPublicAccessToken(b.Callback());
    // Cancelling removes one waiter and leaves the shared request running; b still gets its answer
    // from it.
    EXPECT_TRUE(gate.CancelAccessTokenRequest(*idA));
    ASSERT_TRUE(Pump([&] { return b.called; }));
    EXPECT_FALSE(a.called);
}

TEST_F(OAuthGateTest, PasswordSignInStoresTheRefreshTokenEnciphered)
{
    OAuthGate gate(params);
    SignIn(gate);
    EXPECT_TRUE(gate.HasPrivateToken());
    EXPECT_FALSE(gate.IsRetrievingPrivateToken());
    auto signInRequest = peer.Requests().back();
    auto fields = signInRequest.FormFields();
    EXPECT_EQ(fields["grant_type"], "password");
    EXPECT_EQ(fields["username"], "ada@example.org");
    EXPECT_EQ(fields["password"], "correct horse");

    std::string refresh = *gate.RefreshToken();
    ASSERT_TRUE(KeyValueStore::HasKey("RefreshTokens"));
    std::string stored = KeyValueStore::GetString("RefreshTokens", "");
    EXPECT_EQ(stored.find(refresh), std::string::npos);
    // Decrypting with the installation's id gives back the exact token, so the stored text is a
    // reversible cipher text and not a hash.
    EXPECT_EQ(CorvaneNet::Utils::StringCipher::Decrypt(stored, CorvaneNet::Utils::UniqueId::GetUniqueId()), refresh);
    // The pass-phrase material is kept apart, in a file only the user can read.
    EXPECT_FALSE(KeyValueStore::HasKey("key"));
    struct stat st {};
    ASSERT_EQ(::stat((folder / "InstallationKey").c_str(), &st), 0);
    // The mask drops the file-type bits that st_mode also carries. What remains must be read and
    // write for the owner and nothing for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(OAuthGateTest, WrongPasswordEndsAsAbortedSignIn)
{
    OAuthGate gate(params);
    SignInPages pages;
    pages.password = "wrong";
    pages.Install(gate);
    Outcome o;
    gate.GetPrivateAccessToken(false, o.Callback());
    ASSERT_TRUE(Pump([&] { return o.called; }));
    ASSERT_NE(pages.lastAttempt, nullptr);
    // The two errors differ on purpose: the pages see the server's 400 for the bad password, while
    // the asker learns merely that the sign-in was given up.
    EXPECT_EQ(pages.lastAttempt->status, 400);
    ASSERT_NE(o.error, nullptr);
    EXPECT_EQ(o.error->error, "aborted_by_user");
    EXPECT_EQ(o.error->error_description, "User didn't complete the SSO");
    EXPECT_FALSE(gate.HasPrivateToken());
}

TEST_F(OAuthGateTest, RefreshTokenSurvivesARestartAndRefreshesOnlyWhenExpired)
{
    {
        OAuthGate first(params);
        SignIn(first);
    }
    Restart();
    OAuthGate gate(params);
    // The new gate has no access token yet; it starts with the refresh token in the store and has
    // to trade that in first.
    EXPECT_FALSE(gate.HasPrivateToken());
    Outcome a, b;
    gate.GetPrivateAccessToken(true, a.Callback());
    gate.GetPrivateAccessToken(true, b.Callback());  // shares the one refresh
    ASSERT_TRUE(Pump([&] { return a.called && b.called; }));
    EXPECT_EQ(a.error, nullptr);
    EXPECT_EQ(b.error, nullptr);
    EXPECT_EQ(TokenRequests("refresh_token"), 1u);
    EXPECT_TRUE(gate.HasPrivateToken());

    // Before expiry: answered at once, nothing sent.
    Outcome c;
    EXPECT_EQ(gate.GetPrivateAccessToken(true, c.Callback()), std::nullopt);
    EXPECT_TRUE(c.called);
    EXPECT_EQ(TokenRequests("refresh_token"), 1u);

    // After expiry: refreshed with the rotated token.
    auto later = AuthenticationTokens::Clock::now() + std::chrono::hours(2);
    // The clock is frozen two hours ahead, which is enough to make the token count as expired. The
    // token fetched next is dated from this same moment, so it is valid again at the end.
    AuthenticationTokens::SetClockSource([later] { return later; });
    EXPECT_FALSE(gate.HasPrivateToken());
    Outcome d;
    // An id comes back this time, unlike for c, because the answer now depends on a request.
    EXPECT_TRUE(gate.GetPrivateAccessToken(true, d.Callback()).has_value());
    ASSERT_TRUE(Pump([&] { return d.called; }));
    EXPECT_EQ(d.error, nullptr);
    EXPECT_EQ(TokenRequests("refresh_token"), 2u);
    EXPECT_TRUE(gate.HasPrivateToken());
}

TEST_F(OAuthGateTest, RefreshRefusedDeletesTheStoredTokenAndFailsSilently)
{
    {
        OAuthGate first(params);
        SignIn(first);
    }
    Restart();
    peer.WithTokenEndpoint([](auto& t) { t.RefreshFailureStatus = 400; });
    OAuthGate gate(params);
    Outcome o;
    // The true asks for silence: no sign-in pages are opened, and the peer's 400 reaches the
    // caller as no_private_token with status -1. The refused token is removed from the store, so
    // it is not tried again.
    gate.GetPrivateAccessToken(true, o.Callback());
    ASSERT_TRUE(Pump([&] { return o.called; }));
    ASSERT_NE(o.error, nullptr);
    EXPECT_EQ(o.error->error, "no_private_token");
    EXPECT_EQ(o.error->status, -1);
    EXPECT_FALSE(KeyValueStore::HasKey("RefreshTokens"));
    EXPECT_FALSE(gate.IsRetrievingPrivateToken());
    EXPECT_TRUE(LogsContain("Private access token failure"));
}

TEST_F(OAuthGateTest, RefreshRefusedWithoutSilenceOpensTheSignInPages)
{
    {
        OAuthGate first(params);
        SignIn(first);
    }
    Restart();
    // Affects refresh requests alone; the password sign-in that follows still succeeds. The caller
    // passes false, so the refusal leads to the pages and ends without an error.
    peer.WithTokenEndpoint([](auto& t) { t.RefreshFailureStatus = 401; });
    OAuthGate gate(params);
    SignInPages pages;
    pages.Install(gate);
    Outcome o;
    gate.GetPrivateAccessToken(false, o.Callback());
    ASSERT_TRUE(Pump([&] { return o.called; }));
    EXPECT_EQ(pages.opened, 1);
    EXPECT_EQ(o.error, nullptr);
    EXPECT_TRUE(gate.HasPrivateToken());
}

TEST_F(OAuthGateTest, DamagedStoredTokenReadsAsNoToken)
{
    KeyValueStore::SetString("RefreshTokens", "bm90IGEgY2lwaGVyIHRleHQgYXQgYWxs");
    OAuthGate gate(params);
    EXPECT_EQ(gate.RefreshToken(), std::nullopt);
    Outcome o;
    // With no readable token and silence asked for, there is nothing to send. The failure is
    // reported inside the call, which is why no Pump is needed.
    EXPECT_EQ(gate.GetPrivateAccessToken(true, o.Callback()), std::nullopt);
    ASSERT_TRUE(o.called);
    ASSERT_NE(o.error, nullptr);
    EXPECT_EQ(o.error->error, "no_private_token");
    EXPECT_EQ(o.error->error_description, "The OAuthGate required a private token but silently failed.");
    EXPECT_EQ(TokenRequests("refresh_token"), 0u);

    KeyValueStore::SetString("RefreshTokens", "%%% not base64 %%%");
    EXPECT_EQ(gate.RefreshToken(), std::nullopt);
}

TEST_F(OAuthGateTest, StuckPublicRequestDoesNotHoldBackPrivateRequests)
{
    {
        OAuthGate first(params);
        SignIn(first);
    }
    Restart();
    // The delay of 3.0 outlasts the 2.5 that Pump is given below. If the private ask had to queue
    // behind the public one, Pump would run out and the test would fail.
    peer.WithTokenEndpoint([](auto& t) { t.Delays["client_credentials"] = 3.0; });
    OAuthGate gate(params);
    Outcome pub, priv;
    gate.GetPublicAccessToken(pub.Callback());
    gate.GetPrivateAccessToken(true, priv.Callback());
    ASSERT_TRUE(Pump([&] { return priv.called; }, 2.5));
    EXPECT_FALSE(pub.called);
    EXPECT_EQ(priv.error, nullptr);
    EXPECT_TRUE(gate.IsRetrievingPublicToken());
}

TEST_F(OAuthGateTest, LogOutKeepsThePublicToken)
{
    OAuthGate gate(params);
    Outcome pub;
    gate.GetPublicAccessToken(pub.Callback());
    ASSERT_TRUE(Pump([&] { return pub.called; }));
    std::string publicToken = *gate.AccessToken();
    SignIn(gate);
    // While the user is signed in, AccessToken returns the private token in preference to the
    // public one, which is kept underneath and comes back after LogOut.
    EXPECT_NE(*gate.AccessToken(), publicToken);
    int raised = 0;
    bool gotNull = false;
    // Subscribed after the sign-in, so the count covers LogOut alone. A null user is how listeners
    // learn that nobody is signed in.
    gate.OnUserDetailsUpdated.Subscribe([&](std::shared_ptr<const RestApi::User> user) {
        ++raised;
        gotNull = user == nullptr;
    });
    gate.LogOut();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(gotNull);
    EXPECT_EQ(gate.AccessToken(), publicToken);
    EXPECT_FALSE(gate.HasPrivateToken());
    EXPECT_FALSE(KeyValueStore::HasKey("RefreshTokens"));
    EXPECT_EQ(gate.RefreshToken(), std::nullopt);
}

TEST_F(OAuthGateTest, TokenReplyNamingAnErrorAndPinnedKeyMismatch)
{
    peer.Route(
        "POST", "/main/v2/oauth/token",
        SolwendTest::HttpReply{200, R"({"error":"temporarily_unavailable","status":503,"error_description":"later"})"});
    OAuthGate gate(params);
    Outcome o;
    gate.GetPublicAccessToken(o.Callback());
    ASSERT_TRUE(Pump([&] { return o.called; }));
    ASSERT_NE(o.error, nullptr);
    EXPECT_EQ(o.error->error, "temporarily_unavailable");
    EXPECT_EQ(o.error->status, 503);

    auto wrongPin = MakeParameters();
    std::string key = peer.PublicKeyHex();
    // Changes one hex digit so that it surely differs while the key keeps its length: an 'A'
    // becomes 'B', and anything else, say '7', becomes 'A'.
    key[key.size() - 3] = key[key.size() - 3] == 'A' ? 'B' : 'A';
    wrongPin->RestAPIPinPublicKeys = {key};
    OAuthGate pinned(wrongPin);
    Outcome refused;
    // The first half of the test left a request in the list, which would spoil the check for an
    // empty one.
    peer.ClearRequests();
    pinned.GetPublicAccessToken(refused.Callback());
    ASSERT_TRUE(Pump([&] { return refused.called; }));
    ASSERT_NE(refused.error, nullptr);
    EXPECT_EQ(refused.error->error, "error");
    EXPECT_EQ(refused.error->status, 0);
    EXPECT_TRUE(peer.Requests().empty());  // nothing was sent over the refused connection
}

TEST_F(OAuthGateTest, WaiterAskingAgainDuringTheFlushIsServed)
{
    OAuthGate gate(params);
    Outcome second;
    Outcome first;
    // No token is stored, so the first ask fails at once and this callback asks again while the
    // gate is still calling its waiters. The second ask must be answered too, neither lost nor
    // left waiting, and all of it happens before the outer call returns.
    gate.GetPrivateAccessToken(true, [&](std::shared_ptr<const OAuthError> e) {
        first.called = true;
        first.error = e;
        gate.GetPrivateAccessToken(true, second.Callback());
    });
    ASSERT_TRUE(first.called);
    EXPECT_TRUE(second.called);
    ASSERT_NE(second.error, nullptr);
    EXPECT_EQ(second.error->error, "no_private_token");
}

TEST_F(OAuthGateTest, UserDetailsAndTheWeeklyEmailPopUp)
{
    OAuthGate gate(params);
    int fetches = 0;
    // Answers inside the call with an e-mail marked invalid, which is what makes the gate want the
    // pop-up.
    gate.SetUserDetailsFetcher([&](std::function<void(const UserDetailsFetch&)> done) {
        ++fetches;
        UserDetailsFetch fetch;
        fetch.LoginName = "AdaL";
        fetch.EmailValid = false;
        done(fetch);
    });
    int opened = 0;
    std::function<void(bool)> closePopUp;
    gate.SetUpdateEmailPopUpOpener([&](std::function<void(bool)> done) {
        ++opened;
        // Keeps the closing callback, so the test decides when the pop-up ends and can look at the
        // gate while it is open.
        closePopUp = std::move(done);
    });
    int raised = 0;
    gate.OnUserDetailsUpdated.Subscribe([&](std::shared_ptr<const RestApi::User>) { ++raised; });
    SignInPages pages;
    pages.Install(gate);
    Outcome o;
    gate.GetPrivateAccessToken(false, o.Callback());
    ASSERT_TRUE(Pump([&] { return opened == 1; }));
    // Gives an answer sent too early the time to arrive; without it the next check could pass by
    // luck.
    PumpFor(0.05);
    EXPECT_FALSE(o.called);  // waiters wait for the pop-up
    EXPECT_EQ(gate.LatestLoginName(), "AdaL");
    EXPECT_TRUE(KeyValueStore::HasKey("UpdateEmailPopUpDisplayDate"));
    closePopUp(true);  // e-mail updated: the details are fetched again
    EXPECT_TRUE(o.called);
    EXPECT_EQ(o.error, nullptr);
    // One fetch follows the sign-in and one follows closePopUp(true), and each raises the event
    // once, which makes two of both.
    EXPECT_EQ(fetches, 2);
    EXPECT_EQ(raised, 2);

    // Within a week the pop-up stays closed.
    gate.LogOut();
    Outcome again;
    gate.GetPrivateAccessToken(false, again.Callback());
    ASSERT_TRUE(Pump([&] { return again.called; }));
    EXPECT_EQ(opened, 1);

    // A week later it opens again.
    auto later = AuthenticationTokens::Clock::now() + std::chrono::hours(24 * 8);
    AuthenticationTokens::SetClockSource([later] { return later; });
    gate.LogOut();
    Outcome third;
    gate.GetPrivateAccessToken(false, third.Callback());
    ASSERT_TRUE(Pump([&] { return opened == 2; }));
    // Closing without an update has to release the waiter as well.
    closePopUp(false);
    EXPECT_TRUE(third.called);
}

TEST_F(OAuthGateTest, StoredSignInSurvivesAnUpdateAndATransportFailure)
{
    {
        OAuthGate first(params);
        SignIn(first);
    }
    // An update changes the user-agent text; the pass phrase, and with it the stored token, stays readable.
    UserAgent::SetApplication("Solwend", "99.1.0");
    Restart();
    {
        OAuthGate updated(params);
        EXPECT_TRUE(updated.RefreshToken().has_value());
    }
    // The application name is static state, so it is set back here before other tests run.
    UserAgent::SetApplication("", "");

    // A refresh that gets no reply keeps the stored token for the next try.
    auto unreachable = MakeParameters();
    // Nothing is expected to listen on this port, so the connection fails without any HTTP reply.
    // The server has not refused the token in that case, and so it is kept, whereas a 400 deletes
    // it.
    unreachable->RestAPIHostName = "https://127.0.0.1:1";
    OAuthGate gate(unreachable);
    Outcome o;
    gate.GetPrivateAccessToken(true, o.Callback());
    ASSERT_TRUE(Pump([&] { return o.called; }));
    ASSERT_NE(o.error, nullptr);
    EXPECT_EQ(o.error->error, "no_private_token");
    EXPECT_TRUE(KeyValueStore::HasKey("RefreshTokens"));
}

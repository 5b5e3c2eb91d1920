// The community hub against the loopback peers: the launcher, the hub's polled state and its pages, and the
// online-status gates, each request answered once on its own, up to a signed-in game-server session.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "online/server/AuthenticationWorkflow.h"
#include "ui/hub/CommunityHubLayout.h"

namespace hubtest {
namespace {

// Exercises the hub through the fixture's launcher and account gate, with loopback web and game
// peers answering the traffic. A counting page records the lifecycle calls it receives, and a
// small outcome record hands out a success and a failure action and counts how often each ran.
// Time moves when a test calls Step, Pump or PumpFor, so a result asserted before the next of
// these calls must have arrived synchronously. Later tests build on earlier behaviour: first the
// gates alone, then the shared sign-in and server link, and last the online manager that signs in
// through those gates.
class CountingContent : public CommunityHubContent {
public:
    Layout DisplayedLayout() const override { return Layout::Tab; }
    void Start() override { ++started; }
    void Stop() override { ++stopped; }
    void LoadDisplayedContent(DisplayMode) override
    {
        // The root is the guard: a repeated call while the page exists builds nothing, so the
        // counter tells pages built, not calls made.
        if (_root) return;
        ++loaded;
        // The name ends in the object's address modulo 1000, which helps tell two pages apart but
        // promises no uniqueness. The page is created without a parent; the hub is expected to put
        // it under its layout's container.
        _root = engine::UiFactory::CreateRect("Page" + std::to_string(reinterpret_cast<std::uintptr_t>(this) % 1000),
                                              nullptr)
                    ->GetGameObject();
    }
    void DisposeDisplayedContent() override
    {
        // Counted before the root is checked, so disposing of a page that was never loaded counts
        // too.
        ++disposed;
        if (_root) engine::Object::Destroy(_root.Get());
        // Clearing the handle lets a later load build a new page, since the load tests this same
        // handle.
        _root.Reset();
    }
    int started = 0, stopped = 0, loaded = 0, disposed = 0;
};

// Both actions capture the record's own address, so it must neither move nor go out of scope while
// an answer can still arrive. Counters rather than flags make a double answer show up as 2.
struct Outcome {
    int success = 0, failure = 0;
    RequiredOnlineStatus::Action Ok()
    {
        return [this] { ++success; };
    }
    RequiredOnlineStatus::Action Ko()
    {
        return [this] { ++failure; };
    }
    // Turns true at the first answer and cannot tell one from two, so tests use it to wait and
    // then compare the exact counts.
    bool Answered() const { return success + failure > 0; }
};

TEST_F(HubTest, LaunchStopAndThePolledStateFollowTheAccountAndTheNetwork)
{
    int started = 0, stopped = 0;
    launcher->communityHubDidStart.Subscribe([&] { ++started; });
    launcher->communityHubDidStop.Subscribe([&] { ++stopped; });
    // Signing in before the launch makes the hub start with a private token, so that the sign-out
    // below is a change it has to report.
    SignInSilently();
    CommunityHub* hub = Launch();
    ASSERT_NE(hub, nullptr);
    launcher->LaunchCommunityHub();
    EXPECT_EQ(started, 1) << "a second launch does nothing";
    EXPECT_EQ(LogCount("Community Hub Skin not provided -> Fall back to default"), 1);
    // One status that needs no connection plus six that do, the same types the no-network test
    // below requests one by one.
    EXPECT_EQ(hub->RequiredOnlineStatusesCount(), 7u);
    ASSERT_NE(hub->GetCommunityHubLayout(), nullptr);
    // The public token is compared with the gate's own answer instead of a fixed value, so the
    // check holds whether or not the gate has one by now.
    EXPECT_TRUE(hub->IsNetworkReachable() && hub->HasPublicScopeToken() == gate->HasPublicToken());
    EXPECT_TRUE(hub->HasPrivateScopeToken());

    // Three events write to one list, which checks their order as well as their number.
    std::vector<std::string> seen;
    hub->networkReachabilityDidChange.Subscribe(
        [&](bool v) { seen.push_back(std::string("net ") + (v ? "on" : "off")); });
    hub->privateScopeTokenDidChange.Subscribe(
        [&](bool v) { seen.push_back(std::string("private ") + (v ? "on" : "off")); });
    hub->UserDetailsDidChange.Subscribe([&](CommunityHub::User u) { seen.push_back(u ? "user" : "no user"); });
    gate->LogOut();
    Step();
    // The whole list is compared: subscribing replayed no current value, the unchanged network
    // raised nothing, and the token event came before the user event.
    EXPECT_EQ(seen, (std::vector<std::string>{"private off", "no user"}));
    s_Reachable = false;
    // The second step polls the same unreachable network again. It sees no difference from the
    // state the first step stored, so it must stay silent.
    Step();
    Step();
    EXPECT_EQ(seen.back(), "net off") << "raised once";
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "net off"), 1);

    launcher->StopCommunityHub();
    EXPECT_FALSE(launcher->IsCommunityHubLaunched());
    EXPECT_EQ(launcher->GetCommunityHub(), nullptr);
    EXPECT_EQ(stopped, 1);
    // With no hub left, another stop must not raise the stop event again.
    launcher->StopCommunityHub();
    EXPECT_EQ(stopped, 1);
}

TEST_F(HubTest, PagesStartOnceStopOnRemovalAndAreDisposedByTheNextPass)
{
    CommunityHub* hub = Launch();
    // The hub is given the addresses of these locals, so the test has to remove them and step
    // through their disposal before they go out of scope.
    CountingContent a, b;
    hub->AddContent(&a);
    // The duplicate is refused with a log line: it neither starts the page again nor adds a second
    // entry, hence one start and a list of two.
    hub->AddContent(&a);
    hub->AddContent(&b);
    EXPECT_EQ(a.started, 1);
    EXPECT_EQ(LogCount("Content already displayed: "), 1);
    auto copy = hub->CommunityHubContents();
    copy.push_back(&a);
    EXPECT_EQ(hub->CommunityHubContents().size(), 2u) << "the list handed out is a copy";
    Step();
    Step();
    ASSERT_NE(a.DisplayedContent(), nullptr);
    EXPECT_EQ(a.DisplayedContent()->GetParent(), hub->GetCommunityHubLayout()->container.Get());
    // Removal stops the pages at once but leaves their objects alone; those go in a later pass, so
    // the counters are read before and after the steps.
    hub->RemoveAllContent();
    EXPECT_EQ(a.stopped, 1);
    EXPECT_EQ(b.stopped, 1);
    EXPECT_EQ(a.disposed, 0) << "disposal waits for the pass";
    Step();
    Step();
    EXPECT_EQ(a.disposed, 1);
    EXPECT_EQ(b.disposed, 1);
    // The page has already left the list, so this call has nothing to remove and only its log line
    // is checked.
    hub->RemoveContent(&a);
    EXPECT_EQ(LogCount("Can't remove displayed content: "), 1);
}

TEST_F(HubTest, WithoutNetworkEveryGateButTheFirstFailsAtOnceAndSendsNothing)
{
    CommunityHub* hub = Launch();
    s_Reachable = false;
    // The step carries the lost network into the hub's polled state. Requests are cleared after
    // it, so that those of the launch do not count against the gates.
    Step();
    web.ClearRequests();
    Outcome none;
    hub->RequireOnlineStatus<NoOnlineConnectionStatus>(none.Ok(), none.Ko());
    EXPECT_EQ(none.success, 1) << "before RequireOnlineStatus returns";
    // In this mode with a valid target, a gate that went past its reachability check would leave a
    // request for /probe in the peer's list.
    hub->RequiredOnlineStatusForType<InternetConnectionStatus>()->method =
        InternetConnectionStatus::Method::HttpRequestToURL;
    hub->RequiredOnlineStatusForType<InternetConnectionStatus>()->targetURL = web.BaseUrl() + "/probe";
    Outcome outcomes[6];
    hub->RequireOnlineStatus<InternetConnectionStatus>(outcomes[0].Ok(), outcomes[0].Ko());
    hub->RequireOnlineStatus<InternetConnectionWithPublicScopeTokenStatus>(outcomes[1].Ok(), outcomes[1].Ko());
    hub->RequireOnlineStatus<InternetConnectionWithPrivateScopeTokenOptionalStatus>(outcomes[2].Ok(), outcomes[2].Ko());
    hub->RequireOnlineStatus<InternetConnectionWithPrivateScopeTokenRequiredStatus>(outcomes[3].Ok(), outcomes[3].Ko());
    hub->RequireOnlineStatus<InternetConnectionWithScalableServerConnectionOptionalStatus>(outcomes[4].Ok(),
                                                                                           outcomes[4].Ko());
    hub->RequireOnlineStatus<InternetConnectionWithScalableServerConnectionRequiredStatus>(outcomes[5].Ok(),
                                                                                           outcomes[5].Ko());
    // Nothing has been pumped since the requests were made, so these failures were raised inside
    // the calls themselves.
    for (const Outcome& o : outcomes) EXPECT_EQ(o.failure, 1);
    // A short wait gives a request sent late the chance to appear; without it the empty list would
    // prove little.
    PumpFor(0.1);
    EXPECT_TRUE(web.Requests().empty());
    EXPECT_EQ(game.ConnectionCount(), 0);
    EXPECT_EQ(SSO::SSOManager::Current(), nullptr);
}

TEST_F(HubTest, TheProbeGateFailsOnAnErrorStatusAndTheTokenGatesAskTheGate)
{
    SolwendTest::HttpsPeer plain(false);
    plain.Route("GET", "/missing", SolwendTest::HttpReply{404, "no"});
    plain.Route("GET", "/here", SolwendTest::HttpReply{200, "ok"});
    CommunityHub* hub = Launch();
    auto* probe = hub->RequiredOnlineStatusForType<InternetConnectionStatus>();
    probe->method = InternetConnectionStatus::Method::HttpRequestToURL;
    Outcome missing, here;
    // One gate object serves both requests, and its target changes before the first is answered.
    // Each request must therefore take the address at the time it is made: /missing gives 404 and
    // a failure, /here gives 200 and a success.
    probe->targetURL = plain.BaseUrl() + "/missing";
    hub->RequireOnlineStatus<InternetConnectionStatus>(missing.Ok(), missing.Ko());
    probe->targetURL = plain.BaseUrl() + "/here";
    hub->RequireOnlineStatus<InternetConnectionStatus>(here.Ok(), here.Ko());
    ASSERT_TRUE(Pump([&] { return missing.Answered() && here.Answered(); }));
    EXPECT_EQ(missing.failure, 1) << "each request keeps its own actions";
    EXPECT_EQ(missing.success, 0);
    EXPECT_EQ(here.success, 1);
    EXPECT_EQ(here.failure, 0);

    Outcome publicToken, optional;
    hub->RequireOnlineStatus<InternetConnectionWithPublicScopeTokenStatus>(publicToken.Ok(), publicToken.Ko());
    hub->RequireOnlineStatus<InternetConnectionWithPrivateScopeTokenOptionalStatus>(optional.Ok(), optional.Ko());
    EXPECT_EQ(optional.failure, 1) << "no stored refresh token: fails at once";
    ASSERT_TRUE(Pump([&] { return publicToken.Answered(); }));
    EXPECT_EQ(publicToken.success, 1);
    EXPECT_EQ(SSO::SSOManager::Current(), nullptr) << "the optional gate shows no sign-in page";
    Outcome required;
    hub->RequireOnlineStatus<InternetConnectionWithPrivateScopeTokenRequiredStatus>(required.Ok(), required.Ko());
    // The required gate opens the sign-in page and stays unanswered while it is up; aborting the
    // page is what turns into the failure.
    ASSERT_TRUE(Pump([&] { return SSO::SSOManager::Current() != nullptr; }));
    EXPECT_FALSE(required.Answered());
    SSO::SSOManager::Current()->Abort();
    ASSERT_TRUE(Pump([&] { return required.Answered(); }));
    EXPECT_EQ(required.failure, 1);
}

TEST_F(HubTest, ATokenGateStoppedWithTheHubDropsTheAnswerThatComesAfter)
{
    CommunityHub* hub = Launch();
    Outcome publicToken, required;
    hub->RequireOnlineStatus<InternetConnectionWithPublicScopeTokenStatus>(publicToken.Ok(), publicToken.Ko());
    hub->RequireOnlineStatus<InternetConnectionWithPrivateScopeTokenRequiredStatus>(required.Ok(), required.Ko());
    // The hub stops before anything is pumped, so both requests are still open at this point.
    launcher->StopCommunityHub();
    // The account gate carries on without the hub: its token arrives and the sign-in page opens.
    // Waiting for both shows that there were answers to drop, without which the last two checks
    // would pass for no reason.
    ASSERT_TRUE(Pump([&] { return gate->HasPublicToken() && SSO::SSOManager::Current() != nullptr; }));
    SSO::SSOManager::Current()->Abort();
    ASSERT_TRUE(Pump([&] { return gate->HasPublicToken() && SSO::SSOManager::Current() == nullptr; }));
    PumpFor(0.05);
    EXPECT_FALSE(publicToken.Answered()) << "the gates went with the hub";
    EXPECT_FALSE(required.Answered());
}

TEST_F(HubTest, AGameServerGateSignsInConnectsAndAuthenticatesThenSucceedsAtOnceWhileAuthenticated)
{
    CommunityHub* hub = Launch();
    // The handler takes the place of the sign-in page. It captures both callbacks by value because
    // the answer may come after the handler has returned; an error aborts, no error completes the
    // sign-in.
    gate->SetSSOHandler([](CorvaneNet::Network::SSOAuthenticate authenticate, CorvaneNet::Network::OnSSOSucceeded ok,
                           CorvaneNet::Network::AbortSSO abort, const std::string&) {
        authenticate("AdaLove", "correct horse", [ok, abort](auto e) {
            if (e) abort();
            else ok();
        });
    });
    Outcome first, second;
    // Both requests are made before any pumping, so the second joins a sign-in already under way.
    // One password token request and one game connection must serve the two.
    hub->RequireOnlineStatus<InternetConnectionWithScalableServerConnectionRequiredStatus>(first.Ok(), first.Ko());
    hub->RequireOnlineStatus<InternetConnectionWithScalableServerConnectionRequiredStatus>(second.Ok(), second.Ko());
    ASSERT_TRUE(Pump([&] { return first.Answered() && second.Answered(); }));
    // Pumping on after both answers would bring out a second answer to either request.
    PumpFor(0.05);
    EXPECT_EQ(first.success, 1);
    EXPECT_EQ(second.success, 1) << "each request answered once, on its own actions";
    EXPECT_EQ(TokenRequests("password"), 1u);
    EXPECT_EQ(game.ConnectionCount(), 1);
    EXPECT_TRUE(hub->IsConnectedToScalableServer());
    Outcome again;
    // No pump follows this request: with the session authenticated, the answer has to come within
    // the call.
    hub->RequireOnlineStatus<InternetConnectionWithScalableServerConnectionOptionalStatus>(again.Ok(), again.Ko());
    EXPECT_EQ(again.success, 1) << "already authenticated";
}

TEST_F(HubTest, AGameServerGateFailsOnARefusedLoginATimeOutAndASignOutInsteadOfWaiting)
{
    SignInSilently();
    CommunityHub* hub = Launch();
    auto* gateObject = hub->RequiredOnlineStatusForType<InternetConnectionWithScalableServerConnectionRequiredStatus>();
    SolwendTest::GameServerPeer refusing;
    refusing.RefuseLogins(1);
    // The port and the pinned key change together because the refusing peer has a key of its own.
    // The internal key list is emptied as well, so that no key of the previous peer stays in it.
    parameters->_scalableServerCredentials[0].HostPort = refusing.Port();
    parameters->_scalableServerCredentials[0]._pinPublicKeys = {refusing.PublicKeyHex()};
    parameters->_scalableServerCredentials[0]._pinPublicKeysInternal.clear();
    Outcome refused;
    hub->RequireOnlineStatus<InternetConnectionWithScalableServerConnectionRequiredStatus>(refused.Ok(), refused.Ko());
    ASSERT_TRUE(Pump([&] { return refused.Answered(); }));
    EXPECT_EQ(refused.failure, 1);
    EXPECT_EQ(gateObject->PendingCount(), 0u) << "no waiting request is left behind";

    refusing.SetSilent(true);
    // A silent peer never answers the login, so the 400 ms limit has to end the wait, well inside
    // the 5 seconds the pump allows.
    hub->Sources().ScalableServerTimeout = std::chrono::milliseconds(400);
    Outcome timedOut;
    hub->RequireOnlineStatus<InternetConnectionWithScalableServerConnectionRequiredStatus>(timedOut.Ok(),
                                                                                           timedOut.Ko());
    ASSERT_TRUE(Pump([&] { return timedOut.Answered(); }, 5));
    EXPECT_EQ(timedOut.failure, 1);

    // Thirty seconds lies far beyond the 2-second pump below, so the failure there can come from
    // the sign-out but not from the time limit.
    hub->Sources().ScalableServerTimeout = std::chrono::seconds(30);
    Outcome signedOut;
    hub->RequireOnlineStatus<InternetConnectionWithScalableServerConnectionOptionalStatus>(signedOut.Ok(),
                                                                                           signedOut.Ko());
    PumpFor(0.05);
    // Confirms that the request is still waiting, which ties the later failure to the sign-out.
    EXPECT_FALSE(signedOut.Answered());
    gate->LogOut();
    ASSERT_TRUE(Pump([&] { return signedOut.Answered(); }, 2));
    EXPECT_EQ(signedOut.failure, 1);
}

TEST_F(HubTest, TheOnlineManagerSignsInThroughTheHubsGameServerGatesOnly)
{
    using State = Fennick::CorvaneModule::CorvaneManager::AuthenticationState;
    auto& manager = services->Manager();
    CommunityHub* hub = Launch();
    Step();
    hub->LinkOnlineManager(manager);
    // Signed out, the quiet sign-in of the hub's start ends at once: no page, no link, and no error either.
    EXPECT_EQ(SSO::SSOManager::Current(), nullptr);
    PumpFor(0.1);
    EXPECT_EQ(game.ConnectionCount(), 0);
    EXPECT_EQ(manager.State(), State::NotAuthenticated);

    // A required sign-in is the required gate's: it asks for the account with the sign-in pop-up.
    Outcome givenUp;
    // The first argument tells a quiet sign-in from one the user asked for: false may show the
    // sign-in page, while true, used further down, must not turn a failure into the error state.
    manager.Login(false, givenUp.Ok(), givenUp.Ko());
    ASSERT_TRUE(Pump([&] { return SSO::SSOManager::Current() != nullptr; }));
    SSO::SSOManager::Current()->Abort();
    ASSERT_TRUE(Pump([&] { return givenUp.Answered(); }));
    EXPECT_EQ(givenUp.failure, 1);
    EXPECT_EQ(manager.State(), State::NotAuthenticated) << "a sign-in given up is no refusal";

    // With the account's password the gate signs in, opens the TLS link and waits for the server's sign-in.
    gate->SetSSOHandler([](CorvaneNet::Network::SSOAuthenticate authenticate, CorvaneNet::Network::OnSSOSucceeded ok,
                           CorvaneNet::Network::AbortSSO abort, const std::string&) {
        authenticate("AdaLove", "correct horse", [ok, abort](auto e) {
            if (e) abort();
            else ok();
        });
    });
    Outcome signedIn;
    manager.Login(false, signedIn.Ok(), signedIn.Ko());
    ASSERT_TRUE(Pump([&] { return signedIn.Answered(); }));
    EXPECT_EQ(signedIn.success, 1);
    EXPECT_EQ(manager.State(), State::Authenticated);
    EXPECT_EQ(game.ConnectionCount(), 1);

    // A refused server sign-in with an account held is an error until a later sign-in succeeds.
    services->Server().GetServerConnection()->Disconnect(false);
    // Waits until the manager has noticed the closed link; before that it would still count as
    // authenticated and the next login would not reach the refusing peer.
    ASSERT_TRUE(Pump([&] { return !manager.IsAuthenticated(); }));
    SolwendTest::GameServerPeer refusing;
    refusing.RefuseLogins(1);
    // A copy by value, so the three edits that follow can be undone in one assignment later.
    const auto kept = parameters->_scalableServerCredentials[0];
    parameters->_scalableServerCredentials[0].HostPort = refusing.Port();
    parameters->_scalableServerCredentials[0]._pinPublicKeys = {refusing.PublicKeyHex()};
    parameters->_scalableServerCredentials[0]._pinPublicKeysInternal.clear();
    Outcome quiet;
    manager.Login(true, quiet.Ok(), quiet.Ko());
    ASSERT_TRUE(Pump([&] { return quiet.Answered(); }));
    EXPECT_EQ(quiet.failure, 1);
    EXPECT_NE(manager.State(), State::Error) << "a quiet sign-in's failure leaves the sign-in to the user";
    Outcome refused;
    manager.Login(false, refused.Ok(), refused.Ko());
    ASSERT_TRUE(Pump([&] { return refused.Answered(); }));
    EXPECT_EQ(refused.failure, 1);
    EXPECT_EQ(manager.State(), State::Error);
    // The fixture's server is put back before the disconnect, so that the next connection attempt
    // reads the restored port and keys.
    parameters->_scalableServerCredentials[0] = kept;
    services->Server().GetServerConnection()->Disconnect(false);
    if (!gate->HasPrivateToken()) SignInSilently();  // a refusal may have signed the account out
    // The link's own retry joins the server again; the state stays an error until a sign-in succeeds.
    using CorvaneNet::Network::ScalableServer::AuthenticationState;
    // This waits on the server workflow and not on the manager, because the two are meant to
    // differ here: the link is authenticated while the manager still reports the earlier refusal.
    ASSERT_TRUE(Pump([&] {
        return services->Server().GetAuthenticationWorkflow()->GetAuthenticationState() ==
               AuthenticationState::Authenticated;
    }));
    EXPECT_EQ(manager.State(), State::Error);

    // The hub stops: nothing is left to sign in through; a new hub's start signs in quietly with the session.
    launcher->StopCommunityHub();
    Outcome noHub;
    manager.Login(false, noHub.Ok(), noHub.Ko());
    EXPECT_EQ(noHub.failure, 1) << "fails at once";
    EXPECT_EQ(manager.State(), State::Error);
    // The earlier pointer belongs to the stopped hub, so it is replaced here before it is used
    // again.
    hub = Launch();
    Step();
    hub->LinkOnlineManager(manager);
    EXPECT_EQ(manager.State(), State::Authenticated) << "the new hub's quiet sign-in found the session open";
}

}  // namespace
}  // namespace hubtest

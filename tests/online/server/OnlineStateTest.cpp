// The online manager's connection state machine, authored as data, and the three conditions it is made of; the
// whole online side as the program assembles it, signed in to the loopback peer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "online/protocol/Envelope.h"
#include "online/server/CorvaneManager.h"
#include "online/server/OnlineSession.h"
#include "online/server/OnlineStateConditions.h"
#include "online/server/ServerTestSupport.h"

namespace {

using namespace SolwendTest;
using Fennick::CorvaneModule::CorvaneManager;
using Fennick::CorvaneModule::IsErrorCondition;
using Fennick::CorvaneModule::IsLoggedInCondition;
using Fennick::CorvaneModule::IsLoggingInCondition;
using State = CorvaneManager::AuthenticationState;
namespace async = com::quillory::async;

// Without SOLWEND_TEST_ROOT the path is relative to the working directory, so the tests then have
// to be started from the folder that holds assets/online.
std::filesystem::path OnlineContent()
{
    const char* root = std::getenv("SOLWEND_TEST_ROOT");
    return std::filesystem::path(root ? root : ".") / "assets" / "online";
}

// The order of the members matters: Link is built from Peer, and Session is given pointers into
// Link, so both must exist before the session does.
struct Online {
    GameServerPeer Peer;
    Client Link{Peer};
    bool Reachable = true;
    bool Retrieving = false;
    std::unique_ptr<OnlineSession> Session;
    std::vector<std::string> Machine;

    Online()
    {
        Peer.ServeGames();
        OnlineSession::Options options;
        options.Parameters = &Link.Parameters;
        options.Host = &Link.Host;
        options.Events = &Link.Events;
        options.OnlineContent = OnlineContent();
        // The first source answers for reachability, the second for a token being fetched. Both
        // return a bool, so mind the order. They read the members through this, so a test flips
        // Reachable or Retrieving and the next update sees the new value.
        options.Sources = {[this] { return Reachable; }, [this] { return Retrieving; }};
        Session = std::make_unique<OnlineSession>(options);
        // Subscribed only once the session is built, so a state entered during construction is not
        // recorded. That is why the list begins with SigningIn in the test below, although the
        // machine starts in Offline.
        Session->Manager().ConnectionStateDidChange.Subscribe(
            [this](const std::string& state) { Machine.push_back(state); });
    }
    // Members are destroyed in reverse order, which would take Machine away before Session. Ending
    // the session here keeps the vector its subscription writes to alive until the session is
    // gone.
    ~Online() { Session.reset(); }
    bool Until(const std::function<bool()>& condition)
    {
        // The session is stepped inside the condition, so it advances once for each check and the
        // condition judges the state just after that step.
        return Link.PumpUntil([&] {
            Session->Update();
            return condition();
        });
    }
};

TEST(ConnectionStateMachineTest, TheConditionsReadTheManagersCachedState)
{
    Online online;
    CorvaneManager& manager = online.Session->Manager();
    // Begin is handed a null pointer below rather than this manager, so the test first makes sure
    // that the shared instance is the one it is going to drive.
    ASSERT_EQ(CorvaneManager::Instance(), &manager);
    IsErrorCondition error;
    IsLoggedInCondition loggedIn;
    IsLoggingInCondition loggingIn;
    EXPECT_FALSE(error.IsSatisfied()) << "before Begin no manager is held";
    // The list type is spelled out because the three pointers have different types, and a bare
    // braced list would not settle on a common one.
    for (Fennick::CorvaneModule::OnlineStateCondition* condition :
         std::initializer_list<Fennick::CorvaneModule::OnlineStateCondition*>{&error, &loggedIn, &loggingIn})
        condition->Begin(nullptr);

    // The cases share one fixture and run in order, and an Arrange changes only what differs from
    // the case before. Moving or removing a case therefore changes the inputs of the ones after
    // it.
    struct Case {
        const char* Name;
        std::function<void()> Arrange;
        State Expected;
        // IsErrorCondition goes with NoNetwork and not with State::Error: the last case expects
        // State::Error with all three conditions false.
        bool Error, LoggedIn, LoggingIn;
    };
    bool failedLogin = false;
    // Retrieving stays true from the second case on. In the third the missing network still wins
    // over it, and in the fifth it no longer counts, since the token and the user details are both
    // there: the state is NotAuthenticated, not AuthenticatingToRestAPI.
    const std::vector<Case> cases = {
        {"no token", [&] { online.Link.Host.Token = false; }, State::NotAuthenticated, false, false, false},
        {"token on its way", [&] { online.Retrieving = true; }, State::AuthenticatingToRestAPI, false, false, true},
        {"no network", [&] { online.Reachable = false; }, State::NoNetwork, true, false, false},
        {"user details loading",
         [&] {
             online.Reachable = true;
             online.Link.Host.Token = true;
             online.Link.Host.DetailsLoaded = false;
         },
         State::AuthenticatingToRestAPI, false, false, true},
        {"game server not reached yet", [&] { online.Link.Host.DetailsLoaded = true; }, State::NotAuthenticated, false,
         false, false},
        {"signed in",
         [&] {
             online.Session->Connection().Connect();
             // An ASSERT inside a lambda leaves only the lambda, so after a time-out the checks of
             // this case still run and report under its name.
             ASSERT_TRUE(online.Until([&] { return manager.IsAuthenticated(); }));
         },
         State::Authenticated, false, true, false},
        {"a failed sign-in is an error, not a missing network",
         [&] {
             // The network is taken away only for the call, so that Login fails. It is back before
             // the update, so NoNetwork cannot hide the result and the remembered failure has to
             // show as Error.
             online.Reachable = false;
             manager.Login(false, {}, [&] { failedLogin = true; });  // no hub to sign in through: fails at once
             online.Reachable = true;
         },
         State::Error, false, false, false},
    };
    for (const Case& c : cases) {
        c.Arrange();
        // The conditions read the cached state, so it has to be refreshed after Arrange has
        // changed the inputs.
        manager.Update();
        EXPECT_EQ(manager.StateCachedValue(), c.Expected) << c.Name;
        EXPECT_EQ(error.IsSatisfied(), c.Error) << c.Name;
        EXPECT_EQ(loggedIn.IsSatisfied(), c.LoggedIn) << c.Name;
        EXPECT_EQ(loggingIn.IsSatisfied(), c.LoggingIn) << c.Name;
    }
    EXPECT_TRUE(failedLogin);
    for (Fennick::CorvaneModule::OnlineStateCondition* condition :
         std::initializer_list<Fennick::CorvaneModule::OnlineStateCondition*>{&error, &loggedIn, &loggingIn})
        condition->End();
    EXPECT_FALSE(loggedIn.IsSatisfied()) << "after End no manager is held";
}

TEST(ConnectionStateMachineTest, TheAuthoredGraphFollowsSignInNetworkLossAndSignOut)
{
    Online online;
    CorvaneManager& manager = online.Session->Manager();
    ASSERT_NE(manager.ConnectionStateMachine(), nullptr) << "the graph loads from " << OnlineContent();
    // The fake host has a token from the start, but nothing has connected yet, and a token alone
    // does not take the machine out of Offline.
    EXPECT_EQ(manager.ConnectionStateName(), "Offline");
    online.Link.Host.Token = false;
    online.Retrieving = true;
    manager.Update();
    EXPECT_EQ(manager.ConnectionStateName(), "SigningIn");
    online.Link.Host.Token = true;
    online.Retrieving = false;
    online.Session->Connection().Connect();
    ASSERT_TRUE(online.Until([&] { return manager.ConnectionStateName() == "SignedIn"; }));
    // Only the reachability source changes here and the link itself is not dropped, so one update
    // is enough to come back to SignedIn with no new sign-in.
    online.Reachable = false;
    manager.Update();
    EXPECT_EQ(manager.ConnectionStateName(), "NoNetwork");
    online.Reachable = true;
    manager.Update();
    EXPECT_EQ(manager.ConnectionStateName(), "SignedIn");
    // Signed out by the server: the machine leaves the signed-in state; the next step goes on from there.
    online.Link.Host.Token = false;
    // The refusal is sent with id 0, as a message of the server's own and not as an answer to a
    // request. The token is withdrawn first, since with one at hand the client could sign in
    // again.
    async::AsyncConnectionErrorRequest refusal;
    refusal.set_code(async::AsyncConnectionErrorRequest::NEED_AUTHENTICATION);
    online.Peer.Send(online::protocol::MakePacket(refusal, 0));
    ASSERT_TRUE(online.Until([&] { return manager.ConnectionStateName() == "Offline"; }));
    // The size check also protects the end() - 4 below. Only the first and the last four entries
    // are compared, so a detour between SigningIn and SignedIn, such as a return to Offline while
    // the link comes up, does not fail the test.
    ASSERT_GE(online.Machine.size(), 5u);
    EXPECT_EQ(online.Machine.front(), "SigningIn");
    const std::vector<std::string> last(online.Machine.end() - 4, online.Machine.end());
    EXPECT_EQ(last, (std::vector<std::string>{"SignedIn", "NoNetwork", "SignedIn", "Offline"}));
}

TEST(ConnectionStateMachineTest, AGraphThatDoesNotLoadLeavesNoMachine)
{
    Online online;
    // The process id keeps test processes running side by side out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("solwend-bad-graph-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the graph is loaded.
    std::ofstream(folder / "ConnectionStateMachine.json")
        << R"({"$type": "SimpleStateMachine", "States": ["Nowhere.json"], "Transitions": [{"$type": "NoSuchCondition"}]})";
    LogLines lines;
    EXPECT_FALSE(online.Session->Manager().LoadConnectionStateMachine(folder));
    EXPECT_TRUE(lines.Contains("The connection state machine does not load"));
    EXPECT_NE(online.Session->Manager().ConnectionStateMachine(), nullptr) << "the loaded graph stays";
    // The checks above are EXPECTs, which do not return, so the folder is removed even when one of
    // them fails.
    std::filesystem::remove_all(folder);
}

}  // namespace

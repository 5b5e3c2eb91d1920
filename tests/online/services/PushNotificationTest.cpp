/*
 * Tests the path of a push message from a fake messaging client through PushNotificationManager to
 * the observers of a NotificationCenter, and the local notifications shown by an outside program.
 * Each push test starts with an initialised manager that believes notification 7 was tapped. A
 * message with that id is decoded and posted after a delay as a ScalableServerNotification, while
 * other messages with data are posted at once as a PushNotification. The observers collect both
 * kinds in separate lists, which the tests compare.
 */
#include <filesystem>
#include <fstream>

#include "app/NotificationCenter.h"
#include "online/protocol/PushPayload.h"
#include "online/services/LocalNotifications.h"
#include "online/services/PushNotificationManager.h"
#include "WebTestFixture.h"

using namespace CorvaneNet::Network;
namespace fs = std::filesystem;

namespace {

// A messaging client as a push service would be: a token at once, messages when the test sends them.
class FakeMessagingClient : public IPushMessagingClient {
public:
    bool Available = true;
    void CheckDependencies(std::function<void(bool, const std::string&)> done) override
    {
        // The answer arrives on another thread, yet the join means it has been handled when this
        // returns. The callback must therefore not wait for the calling thread, or both would
        // hang.
        std::thread([this, done] { done(Available, Available ? "Available" : "UnavailableMissing"); }).join();
    }
    std::string ProjectId() const override { return "solwend-test"; }
    void Subscribe(std::function<void(const std::string&)> onToken,
                   std::function<void(const PushMessage&)> onMessage) override
    {
        // Stored before the token is handed out, so messages can be sent as soon as the token is
        // known. Until Subscribe is called OnMessage stays empty, which one test uses as evidence.
        OnMessage = std::move(onMessage);
        onToken("device-token-7f3a9c");
    }
    std::string RequestPermission() override { return "Granted"; }
    std::function<void(const PushMessage&)> OnMessage;
};

std::string Payload(std::int64_t gameId)
{
    com::quillory::async::GameNotification n;
    n.set_game_id(gameId);
    return online::protocol::EncodeGameNotification(n);
}

}  // namespace

class PushNotificationTest : public WebTest {
protected:
    void SetUp() override
    {
        WebTest::SetUp();
        center.AddObserver(
            this, ScalableServerNotification::Identifier, [this](const CorvaneNet::Foundation::Notification& n) {
                // The cast is unchecked and relies on the identifier being used for this type
                // alone.
                serverPosts.push_back(static_cast<const ScalableServerNotification&>(n).GameNotification);
            });
        center.AddObserver(this, PushNotification::Identifier, [this](const CorvaneNet::Foundation::Notification& n) {
            plainPosts.push_back(static_cast<const PushNotification&>(n).MessageData);
        });
        manager = std::make_unique<PushNotificationManager>(center, client);
        // These hooks are set before Init, which reads the tapped id and delivers the device
        // token.
        manager->NotificationIdClickedSource = [] { return 7; };
        manager->PushTokenSink = [this](const std::string& token) { sentToken = token; };
        manager->Init();
    }
    void TearDown() override
    {
        // The manager holds a reference to center and is destroyed first, while the rest of the
        // fixture is still up.
        manager.reset();
        WebTest::TearDown();
    }
    // Goes straight to the stored handler, so it works only after Init has subscribed.
    void Send(std::map<std::string, std::string> data) { client->OnMessage(PushMessage{"sender-1", std::move(data)}); }

    CorvaneNet::Foundation::NotificationCenter center;
    std::shared_ptr<FakeMessagingClient> client = std::make_shared<FakeMessagingClient>();
    std::unique_ptr<PushNotificationManager> manager;
    std::vector<com::quillory::async::GameNotification> serverPosts;
    std::vector<std::map<std::string, std::string>> plainPosts;
    std::string sentToken;
};

TEST_F(PushNotificationTest, TheTappedNotificationIsPostedOnceAfterTheDelay)
{
    EXPECT_EQ(sentToken, "device-token-7f3a9c");
    // The token reaches the sink but must not show up in the log.
    EXPECT_FALSE(LogsContain("device-token-7f3a9c"));
    Send({{"NotificationID", "7"}, {"data", Payload(4242)}});
    EXPECT_TRUE(serverPosts.empty()) << "not before 0.3 s";
    ASSERT_TRUE(Pump([&] { return !serverPosts.empty(); }, 3));
    EXPECT_EQ(serverPosts[0].game_id(), 4242);
    // Posting uses up the tapped id and resets it to -1, so the next message numbered 7 no longer
    // counts as the tapped one.
    EXPECT_EQ(manager->NotificationIdClicked(), -1);
    Send({{"NotificationID", "7"}, {"data", Payload(4243)}});
    PumpFor(0.5);
    EXPECT_EQ(serverPosts.size(), 1u) << "a second one is dropped";
}

TEST_F(PushNotificationTest, AnotherNotificationLeavesThePendingRepostOfTheTappedOne)
{
    Send({{"NotificationID", "7"}, {"data", Payload(1)}});
    Send({{"NotificationID", "8"}, {"data", Payload(2)}});
    // Starts with digits that a lenient parser would read as 7. It must not count as the tapped
    // id, nor replace the waiting payload of game 1.
    Send({{"NotificationID", "07x"}, {"data", Payload(3)}});
    ASSERT_TRUE(Pump([&] { return !serverPosts.empty(); }, 3));
    PumpFor(0.4);
    ASSERT_EQ(serverPosts.size(), 1u);
    EXPECT_EQ(serverPosts[0].game_id(), 1);
}

TEST_F(PushNotificationTest, OtherMessagesArePostedWithTheirDataAndBadPayloadsPostNothing)
{
    Send({{"NotificationID", "3"}});
    // No pumping comes before this check: messages that were not tapped are posted inside the
    // call, without the delay.
    ASSERT_EQ(plainPosts.size(), 1u);
    EXPECT_EQ(plainPosts[0], (std::map<std::string, std::string>{{"NotificationID", "3"}}));
    Send({});
    EXPECT_EQ(plainPosts.size(), 1u) << "a message without data is ignored";
    manager->SendNotificationFromScalableServer("%%% not base64");
    EXPECT_TRUE(serverPosts.empty());
    EXPECT_TRUE(LogsContain("not a base64 GameNotification"));
}

TEST_F(PushNotificationTest, WithoutAPushServiceInitSaysSo)
{
    PushNotificationManager desktop(center);
    desktop.Init();
    EXPECT_TRUE(LogsContain("No push-messaging service"));
    auto missing = std::make_shared<FakeMessagingClient>();
    missing->Available = false;
    PushNotificationManager broken(center, missing);
    broken.Init();
    EXPECT_TRUE(LogsContain("UnavailableMissing"));
    // The failed dependency check stopped Init before it subscribed.
    EXPECT_FALSE(missing->OnMessage);
}

TEST_F(PushNotificationTest, LocalNotificationsAreShownThroughTheDesktopNotifierOrCancelled)
{
    // A notifier that records its arguments, one per line; no shell reads them.
    fs::path record = folder / "shown.txt";
    fs::path notifier = folder / "notifier.sh";
    {
        std::ofstream script(notifier);
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << record.string() << "'; done\n";
    }
    // The owner's execute bit is needed for the script to be started as a program.
    fs::permissions(notifier, fs::perms::owner_all);
    ::setenv("SOLWEND_NOTIFIER", notifier.c_str(), 1);
    LocalNotifications local;
    // The body holds shell syntax on purpose. It must come out letter for letter in the record,
    // and no file named pwned may appear, which shows that the text is passed as a plain argument.
    local.Schedule(1, "Your turn", "$(touch pwned) in game 12", 0.05);
    local.Schedule(2, "Cancelled", "never shown", 0.2);
    EXPECT_TRUE(local.Cancel(2));
    // The first Cancel already removed it, so there is nothing left to cancel.
    EXPECT_FALSE(local.Cancel(2));
    ASSERT_TRUE(Pump([&] { return fs::exists(record) && !local.IsPending(1); }, 3));
    // Waits past the 0.2 delay of the cancelled notification, so it would be in the record if it
    // had fired after all.
    PumpFor(0.3);
    std::ifstream in(record);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all, "--app-name=Solwend\nYour turn\n$(touch pwned) in game 12\n");
    EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
    ::setenv("SOLWEND_NOTIFIER", (folder / "absent").c_str(), 1);
    // The notifier path now leads to no file, so Present returns false and writes the title to the
    // log instead.
    EXPECT_FALSE(LocalNotifications::Present("Logged", "only"));
    EXPECT_TRUE(LogsContain("Notification (no desktop notifier): Logged"));
    ::unsetenv("SOLWEND_NOTIFIER");
}

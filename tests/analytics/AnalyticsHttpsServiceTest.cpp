// The program's sink against the loopback HTTPS peer: consent, address, order, pinning, and the heartbeat that
// reaches the analytics state on the main thread.
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "analytics/AnalyticsEvents.h"
#include "analytics/AnalyticsHttpsService.h"
#include "analytics/AnalyticsRoot.h"
#include "app/EventManager.h"
#include "app/VersionConfig.h"
#include "support/HttpsPeer.h"
#include "support/PumpUntil.h"
#include "tests/analytics/AnalyticsFixture.h"

using namespace CorvaneNet::Analytics;

namespace {

// The application's version for the scope.
struct ScopedVersion {
    // The initializer list reads the current version before the body replaces it. The pointer is
    // not owned, so the given version must outlive this object; declaring the version first in the
    // same scope is enough.
    explicit ScopedVersion(const Fennick::VersionModule::VersionConfig* version)
        : previous(Fennick::VersionModule::VersionManager::ApplicationVersionNumber())
    {
        Fennick::VersionModule::VersionManager::SetApplicationVersionNumber(version);
    }
    ~ScopedVersion() { Fennick::VersionModule::VersionManager::SetApplicationVersionNumber(previous); }
    const Fennick::VersionModule::VersionConfig* previous;
};

class AnalyticsPeerTest : public AnalyticsTest {
protected:
    void SetUp() override
    {
        AnalyticsTest::SetUp();
        peer.Route("POST", "/collect", [this](const SolwendTest::HttpRequest& request) {
            // The lock covers both lists, as the test reads them while the peer may still be
            // taking requests.
            std::lock_guard<std::mutex> lock(received);
            bodies.push_back(nlohmann::json::parse(request.Body));
            // The raw text is kept beside the parsed body because nlohmann::json sorts object
            // keys, so the order on the wire can be checked only here.
            raw.push_back(request.Body);
            return SolwendTest::HttpReply{200, "{}"};
        });
    }
    AnalyticsHttpsService::Settings Settings() const { return {peer.BaseUrl() + "/collect", peer.PublicKeyHex()}; }
    // Bodies with user properties or a user id carry no event_type and are skipped. The method
    // takes the lock itself, so it must not be called by a test that already holds it.
    std::vector<std::string> EventTypes()
    {
        std::lock_guard<std::mutex> lock(received);
        std::vector<std::string> types;
        for (const auto& b : bodies)
            if (b.contains("event_type")) types.push_back(b["event_type"]);
        return types;
    }

    SolwendTest::HttpsPeer peer;
    std::mutex received;
    std::vector<nlohmann::json> bodies;
    std::vector<std::string> raw;
    // Atomic because the services ask for it through a callback while the test changes it.
    std::atomic<bool> consent{true};
};

TEST_F(AnalyticsPeerTest, WithConsentEventsReachThePeerInOrderEachOnceWithTheirPropertiesInOrder)
{
    auto service = std::make_shared<AnalyticsHttpsService>(Settings(), [this] { return consent.load(); });
    manager->SetAnalyticsService(service);
    AnalyticsEvents::LogAppBootEvent(APP_BOOT::launch_method::boot);
    for (int i = 0; i < 5; ++i) AnalyticsEvents::LogScreenDisplayEvent("screen" + std::to_string(i));
    manager->SetUserId(std::string("42"));
    // Sending is queued, so the test waits for the queue to empty before it looks at what the peer
    // received.
    ASSERT_TRUE(service->Flush(20));
    EXPECT_EQ(EventTypes(), (std::vector<std::string>{"APP_BOOT", "SCREEN_DISPLAY", "SCREEN_DISPLAY", "SCREEN_DISPLAY",
                                                      "SCREEN_DISPLAY", "SCREEN_DISPLAY"}));
    // Taken only after EventTypes() has returned: the mutex is not recursive, and locking it twice
    // on one thread would be undefined.
    std::lock_guard<std::mutex> lock(received);
    ASSERT_EQ(bodies.size(), 8u);  // the boot's user properties, six events, the user id
    EXPECT_TRUE(bodies[0].contains("user_properties"));
    EXPECT_EQ(bodies[2]["event_properties"]["name"], "screen0");
    // Body 0 holds the user properties and body 1 the boot, so screen i is found at index i + 2
    // and the last one, screen4, at 6.
    EXPECT_EQ(bodies[6]["event_properties"]["name"], "screen4");
    EXPECT_EQ(bodies[7]["user_id"], "42");
    // The properties keep the envelope's order on the wire: the event's own, then the common ones.
    const auto& boot = bodies[1]["event_properties"];
    // The positions of the quoted keys are compared in the raw text of the boot event: the event's
    // own key first, then two of the common ones in their order.
    EXPECT_LT(raw[1].find("\"launch_method\""), raw[1].find("\"screen_resolution\""));
    EXPECT_LT(raw[1].find("\"screen_resolution\""), raw[1].find("\"elo_rating\""));
    EXPECT_EQ(boot["launch_method"], "boot");
    EXPECT_EQ(boot["app_boot_session_id"].get<std::string>().size(), 36u);
    EXPECT_EQ(service->SentCount(), 8);
}

// Two separate reasons keep events at home: first consent is missing, then it is given but the
// address cannot be used. In both cases the events must still reach the debug log.
TEST_F(AnalyticsPeerTest, WithoutConsentOrWithoutAnAddressNothingLeavesTheProgram)
{
    consent = false;
    AnalyticsManager::DebugToolsParameters() = Fennick::RuntimeConfig::DebugToolsParameters{};
    AnalyticsManager::DebugToolsParameters()->enableAnalytics = true;
    // Builds a manager under the new parameters, so that it has the debug log the services write
    // to.
    MakeManager();
    auto withoutConsent = std::make_shared<AnalyticsHttpsService>(
        Settings(), [this] { return consent.load(); }, [this] { return manager->GetAnalyticsLog(); });
    // The log is fetched through a callback, so the service asks the manager for it instead of
    // holding a pointer from the start.
    manager->SetAnalyticsService(withoutConsent);
    AnalyticsEvents::LogAppBootEvent(APP_BOOT::launch_method::boot);
    AnalyticsEvents::LogHeartbeatEvent();
    ASSERT_TRUE(withoutConsent->Flush(5));

    // Consent is given from here on, which leaves the address as the only thing that can stop the
    // sending.
    consent = true;
    for (const auto& address :
         {std::string(), std::string("http://127.0.0.1:") + std::to_string(peer.Port()) + "/collect"}) {
        auto local = std::make_shared<AnalyticsHttpsService>(
            AnalyticsHttpsService::Settings{address, ""}, [this] { return consent.load(); },
            [this] { return manager->GetAnalyticsLog(); });
        EXPECT_FALSE(local->Sends());
        manager->SetAnalyticsService(local);
        AnalyticsEvents::LogFindMeEvent();
        ASSERT_TRUE(local->Flush(5));
    }
    EXPECT_EQ(peer.Requests().size(), 0u);
    // Everything went to the debug log only: the boot's user properties, APP_BOOT, HEARTBEAT, two FIND_ME.
    ASSERT_EQ(manager->GetAnalyticsLog()->Size(), 5);
    // The log puts its newest item first, so index 0 is the last FIND_ME and the boot's items are
    // at the far end.
    EXPECT_EQ(manager->GetAnalyticsLog()->ItemAtIndex(0)->EventType, "FIND_ME");
    EXPECT_EQ(CountLogs("the address must be an https address"), 1);
}

TEST_F(AnalyticsPeerTest, AWithdrawnConsentStopsWhatWasQueuedAndAWrongPinSendsNothing)
{
    // The address is right and consent is given; only the expected key differs from the peer's.
    // The send is counted as failed, and the handler never sees a body.
    auto wrongPin = std::make_shared<AnalyticsHttpsService>(
        AnalyticsHttpsService::Settings{peer.BaseUrl() + "/collect", std::string(64, 'A')}, [] { return true; });
    manager->SetAnalyticsService(wrongPin);
    AnalyticsEvents::LogFindMeEvent();
    ASSERT_TRUE(wrongPin->Flush(20));
    EXPECT_EQ(wrongPin->FailedCount(), 1);
    EXPECT_TRUE(EventTypes().empty());

    // The peer answers slowly; consent is withdrawn while items wait.
    peer.Route("POST", "/collect", SolwendTest::HttpReply{200, "{}", "application/json", 0.3});
    auto service = std::make_shared<AnalyticsHttpsService>(Settings(), [this] { return consent.load(); });
    manager->SetAnalyticsService(service);
    for (int i = 0; i < 5; ++i) AnalyticsEvents::LogFindMeEvent();
    // Consent goes once the first item is on its way, so the others are still queued behind it.
    ASSERT_TRUE(PumpUntil([&] { return peer.CountRequests("/collect") >= 1; }, [] {}, std::chrono::seconds(20)));
    consent = false;
    // Called after the flag has changed, so that the service asks again and sees the refusal.
    service->RefreshConsent();
    ASSERT_TRUE(service->Flush(20));
    // The bounds are loose on purpose: one request is already out, and a second may leave before
    // the flag turns false. The remaining three items must not be sent.
    EXPECT_LE(service->SentCount(), 2);
    EXPECT_GE(peer.CountRequests("/collect"), 1u);
    EXPECT_LE(peer.CountRequests("/collect"), 2u);
}

TEST_F(AnalyticsPeerTest, TheHeartbeatIsRaisedOnTheMainThreadFromItsTimer)
{
    // AnalyticsRoot brings its own manager, so the fixture's is destroyed first. The pointer is
    // cleared so that nothing touches the destroyed object before the new manager is stored.
    engine::Object::DestroyImmediate(manager->GetGameObject());
    manager = nullptr;
    engine::HeadlessDriver driver;
    Fennick::VersionModule::VersionConfig version;
    version.SetMinorVersion(7);
    ScopedVersion scoped(&version);
    AnalyticsRoot* root = AnalyticsRoot::Create(
        Settings(), [] { return true; }, std::chrono::milliseconds(20));
    manager = root->Manager();
    driver.Step();  // Start: APP_BOOT and the timer
    struct ThreadSink : KeepingSink {
        std::vector<std::thread::id> Threads;
        void LogEvent(const std::string& type, const AnalyticsProperties& p) override
        {
            // Notes the calling thread for each event before the base class stores it, so Threads
            // and Events stay in step and can be compared by index.
            Threads.push_back(std::this_thread::get_id());
            KeepingSink::LogEvent(type, p);
        }
    };
    auto threads = std::make_shared<ThreadSink>();
    // The boot event has to reach the peer before the sink is swapped. Heartbeats wait in the
    // queue until the next step, so they go to the new sink and the peer ends up with APP_BOOT
    // alone.
    ASSERT_TRUE(root->Service()->Flush(20));
    manager->SetAnalyticsService(threads);
    // The timer fires a few times on its own thread; each firing only queues the heartbeat for the main thread.
    auto* queue = CorvaneNet::Foundation::EventManager::Instance();
    const std::size_t before = queue->PendingCount();
    // The empty pump leaves the queue unprocessed, so the count can only build up. Two more
    // entries than before show that the timer keeps firing.
    ASSERT_TRUE(PumpUntil([&] { return queue->PendingCount() >= before + 2; }, [] {}, std::chrono::seconds(10)));
    EXPECT_TRUE(threads->Events.empty());  // queued, not run on the timer thread
    // The queued heartbeats run inside this step, on the test's own thread, which is what the loop
    // below compares against.
    driver.Step();
    ASSERT_GE(threads->Events.size(), 1u);
    for (std::size_t i = 0; i < threads->Events.size(); ++i) {
        EXPECT_EQ(threads->Events[i].Type, "HEARTBEAT");
        EXPECT_EQ(threads->Threads[i], std::this_thread::get_id());
    }
    const AnalyticsProperties& common = threads->Events.back().Properties;
    // Checked first, because the following lines dereference both results.
    ASSERT_TRUE(common.Find("version_build_number") && common.Find("first_party"));
    // The 7 set as the minor version above comes out under this property, as text.
    EXPECT_EQ(ToText(*common.Find("version_build_number")), "7");
    EXPECT_EQ(ToText(*common.Find("first_party")), "Standalone");
    EXPECT_EQ(EventTypes(), (std::vector<std::string>{"APP_BOOT"}));
    manager = nullptr;  // the test's own driver ends the root and its manager
}

}  // namespace

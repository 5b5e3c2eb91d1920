// A scripted game with the program's analytics root and sink against the loopback HTTPS peer: the boot, the
// match's start and stop with their contexts and durations reach the peer in order, each once, with a pause and
// focus changes in between; with consent off nothing leaves the program.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include <nlohmann/json.hpp>

#include "analytics/AnalyticsContext.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/AnalyticsRoot.h"
#include "analytics/ApplicationAnalyticsContext.h"
#include "app/KeyValueStore.h"
#include "engine/core/Engine.h"
#include "flow/QV_GameInfo.h"
#include "support/HttpsPeer.h"
#include "tests/extras/CustomGame.h"

using namespace CorvaneNet::Analytics;

namespace {

class GameAnalytics : public ::testing::Test {
protected:
    void SetUp() override
    {
        CorvaneNet::Foundation::KeyValueStore::SetInstance(
            std::make_unique<CorvaneNet::Foundation::NonPersistentKeyValueStore>());
        AnalyticsContext::SetClockSource([this] { return clock; });
        peer.Route("POST", "/collect", [this](const SolwendTest::HttpRequest& request) {
            std::lock_guard<std::mutex> lock(m_Lock);
            auto body = nlohmann::json::parse(request.Body);
            if (body.contains("event_type")) events.push_back(body);
            return SolwendTest::HttpReply{200, "{}"};
        });
        AnalyticsManager::DebugToolsParameters() = Fennick::RuntimeConfig::DebugToolsParameters{};
        AnalyticsManager::DebugToolsParameters()->enableAnalytics = true;
        root = AnalyticsRoot::Create({peer.BaseUrl() + "/collect", peer.PublicKeyHex()},
                                     [this] { return consent.load(); });
        driver.Step();  // the root starts: APP_BOOT
    }
    void TearDown() override
    {
        engine::Object::DestroyImmediate(root->GetGameObject());
        AnalyticsContext::SetClockSource({});
        AnalyticsManager::DebugToolsParameters().reset();
        CorvaneNet::Foundation::KeyValueStore::ResetInstance();
    }
    // A two-seat game decided by the seats' AI, played for the given frames while the clock runs.
    void PlayAndQuit(CustomGame& fixture, int frames)
    {
        CustomGame::TwoSeats(4, EAILevel::Medium).CustomPlayers[0].AgentType = EAgentType::Human;
        ASSERT_TRUE(fixture.Start());
        for (int i = 0; i < frames; ++i) {
            clock += 0.5f;
            driver.Step();          // the game and the analytics, one frame as the program runs them
            if (i == frames / 3) {  // the window loses focus, the application pauses, then both come back
                engine::Engine::SetApplicationFocus(false);
                engine::Engine::SetApplicationPause(true);
                clock += 600.f;
                engine::Engine::SetApplicationFocus(true);
                engine::Engine::SetApplicationPause(false);
                engine::Engine::SetApplicationFocus(true);
            }
        }
        bool left = false;
        fixture.Game()->QuitGame(false, -1, [&] { left = true; });
        for (int i = 0; i < 200 && !left; ++i) driver.Step();
        ASSERT_TRUE(left);
    }
    std::vector<nlohmann::json> Events()
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        return events;
    }

    SolwendTest::HttpsPeer peer;
    engine::HeadlessDriver driver;
    AnalyticsRoot* root = nullptr;
    std::atomic<bool> consent{true};
    float clock = 0;
    std::mutex m_Lock;
    std::vector<nlohmann::json> events;
};

TEST_F(GameAnalytics, AScriptedGameSendsItsEventsInOrderEachOnceWithPauseFreeDurations)
{
    {
        CustomGame fixture;
        PlayAndQuit(fixture, 120);
    }
    driver.Step();
    ASSERT_TRUE(root->Service()->Flush(20));
    const auto sent = Events();
    std::vector<std::string> types;
    for (const auto& e : sent) types.push_back(e["event_type"]);
    ASSERT_EQ(types, (std::vector<std::string>{"APP_BOOT", "MATCH_START", "MATCH_STOP"}));
    const auto& start = sent[1]["event_properties"];
    const auto& stop = sent[2]["event_properties"];
    EXPECT_EQ(start["match_session_id"], stop["match_session_id"]);
    EXPECT_EQ(start["app_boot_session_id"], sent[0]["event_properties"]["app_boot_session_id"]);
    EXPECT_EQ(start["player_count_human"], 1);
    EXPECT_EQ(start["player_count_ai"], 1);
    EXPECT_EQ(start["map_id"], "Oskarel");
    EXPECT_EQ(start["difficulty"], "medium");
    EXPECT_EQ(stop["end_reason"], "quit");
    // 120 frames of half a second; the 600 s away are left out, whatever the order of focus and pause calls.
    EXPECT_GE(stop["time_active_sec"].get<int>(), 59);
    EXPECT_LE(stop["time_active_sec"].get<int>(), 60);
    EXPECT_TRUE(stop["turn_count"].is_number_integer());
    auto* application = root->Manager()->GetContext<ApplicationAnalyticsContext>();
    ASSERT_NE(application, nullptr);
    EXPECT_EQ(application->TimeSessionGamePlay(), stop["time_active_sec"].get<int>());

    consent = false;
    root->Service()->RefreshConsent();
    {
        CustomGame fixture;
        PlayAndQuit(fixture, 20);
    }
    driver.Step();
    ASSERT_TRUE(root->Service()->Flush(20));
    EXPECT_EQ(Events().size(), 3u);
    EXPECT_EQ(peer.CountRequests("/collect"), 4u);  // the three events and the boot's user properties
    // The second match did happen: the debug log holds both matches, newest first.
    const AnalyticsLog& log = *root->Manager()->GetAnalyticsLog();
    std::vector<std::string> logged;
    for (int i = log.Size() - 1; i >= 0; --i) logged.push_back(log.ItemAtIndex(i)->EventType);
    EXPECT_EQ(logged, (std::vector<std::string>{"Update User Properties", "APP_BOOT", "MATCH_START", "MATCH_STOP",
                                                "MATCH_START", "MATCH_STOP"}));
}

}  // namespace

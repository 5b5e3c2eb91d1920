// The envelope (merge, stamps, order), the context store's messages and the pause, focus and resume of contexts.
#include <chrono>

#include "analytics/ActivityAnalyticsContexts.h"
#include "analytics/AnalyticsEvents.h"
#include "analytics/ApplicationAnalyticsContext.h"
#include "analytics/ScreenDisplayAnalyticsContext.h"
#include "app/CoreApplication.h"
#include "tests/analytics/AnalyticsFixture.h"

using namespace CorvaneNet::Analytics;

namespace {

// Sends events through the analytics manager into the fixture's sink and checks what arrives, then
// drives the contexts on a clock the tests set by hand. An event starts from its own properties,
// takes the missing ones from the common dictionary and gets its time and session at the end. The
// session comes from the application context, so a boot event has to precede any event that needs
// a real id. The contexts turn clock readings into whole seconds, leaving paused spans out. The
// list here is the exact key order of an event sent with no properties of its own.
const std::vector<std::string> kCommonOrder = {"screen_resolution",
                                               "connection_type",
                                               "tarvel_sdk_version",
                                               "version_build_number",
                                               "app_boot_session_id",
                                               "client_local_time",
                                               "backend_platform",
                                               "backend_user_id",
                                               "ua_platform",
                                               "ua_user_id",
                                               "ua_channel",
                                               "push_platform",
                                               "push_user_id",
                                               "first_party",
                                               "user_id_first_party",
                                               "ab_test_group",
                                               "karma",
                                               "elo_rating"};

// The first event is sent before the boot event. With no application context the send still goes
// through: one line is logged, and the session key is present with an empty value.
TEST_F(AnalyticsTest, TheEnvelopeMergesOwnOverCommonAndStampsTimeAndSessionLast)
{
    manager->SetKarma(12);
    manager->LogEvent("X", AnalyticsProperties{});
    EXPECT_EQ(CountLogs("Ask for ApplicationAnalyticsContext but it doesn't exist"), 1);
    EXPECT_EQ(*Last().Properties.Find("app_boot_session_id"), AnalyticsValue(std::monostate{}));
    // The online layer's version, whatever the game's own version is.
    EXPECT_EQ(*Last().Properties.Find("tarvel_sdk_version"),
              AnalyticsValue(std::string(CorvaneNet::Foundation::CoreApplication::SdkVersion())));

    // The boot event creates the application context, which the next line reads without a null
    // check.
    AnalyticsEvents::LogAppBootEvent(APP_BOOT::launch_method::boot);
    const std::string session = manager->GetContext<ApplicationAnalyticsContext>()->AppBootSessionId;
    // The text form of a version 4 UUID: 32 hex digits and 4 hyphens make 36 characters, and the
    // version digit sits at index 14, after 8 digits, a hyphen, 4 digits and a hyphen.
    EXPECT_EQ(session.size(), 36u);
    EXPECT_EQ(session[14], '4');
    // Read before the send and cut to whole seconds, so the stamp cannot be lower. The upper check
    // leaves 5 seconds for a slow run.
    const auto before =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // Karma differs from the common 12 to show that the event's own value wins. The two "mine"
    // strings show the opposite for time and session, which are overwritten even when the caller
    // sets them.
    manager->LogEvent("X", AnalyticsProperties{{"karma", 99},
                                               {"client_local_time", std::string("mine")},
                                               {"app_boot_session_id", std::string("mine")},
                                               {"own", true}});
    const auto& sent = Last().Properties;
    EXPECT_EQ(*sent.Find("karma"), AnalyticsValue(99));
    EXPECT_EQ(*sent.Find("app_boot_session_id"), AnalyticsValue(session));
    // Throws unless the value holds an integer, so the test also fails here if the caller's string
    // survived.
    const auto stamped = std::get<std::int64_t>(*sent.Find("client_local_time"));
    EXPECT_GE(stamped, before);
    EXPECT_LE(stamped, before + 5);
    // Own keys come first, in the order they were written: karma at index 0, own at index 3.
    EXPECT_EQ(sent.Keys().front(), "karma");
    EXPECT_EQ(sent.Keys()[3], "own");
    // With 18 common keys this is 4 + 18 - 3 = 19.
    EXPECT_EQ(sent.Size(), 4 + kCommonOrder.size() - 3);  // karma, time and session are not repeated
    // The common dictionary is never changed by sending.
    EXPECT_EQ(*manager->CommonProperties().Find("karma"), AnalyticsValue(12));
    EXPECT_EQ(*manager->CommonProperties().Find("client_local_time"), AnalyticsValue(std::monostate{}));

    manager->LogEvent("Y", std::nullopt);
    EXPECT_EQ(Last().Properties.Keys(), kCommonOrder);
    EXPECT_EQ(*Last().Properties.Find("app_boot_session_id"), AnalyticsValue(session));
    EXPECT_EQ(*manager->CommonProperties().Find("app_boot_session_id"), AnalyticsValue(std::monostate{}));

    // Clearing the karma empties the value but keeps the key, so later events have the same set of
    // keys.
    manager->SetKarma(std::nullopt);
    ASSERT_TRUE(manager->CommonProperties().Has("karma"));
    EXPECT_EQ(*manager->CommonProperties().Find("karma"), AnalyticsValue(std::monostate{}));
}

TEST_F(AnalyticsTest, StoppedAnalyticsSendNothingAndDropTheSink)
{
    manager->SetStopAnalytics(true);
    // Counted after the stop, so a line logged by the stop itself would not matter. The two calls
    // below must add none, not even the one about the missing application context.
    const auto logged = logLines.size();
    manager->LogEvent("X", AnalyticsProperties{});
    manager->SetUserId(std::string("7"));
    EXPECT_TRUE(sink->Events.empty());
    EXPECT_TRUE(sink->UserIds.empty());
    EXPECT_EQ(logLines.size(), logged);
    EXPECT_EQ(manager->AnalyticsService(), nullptr);
    // The catalogue's context work goes on.
    AnalyticsEvents::LogLobbyStartEvent({});
    EXPECT_TRUE(manager->HasContext<LobbyAnalyticsContext>());
    AnalyticsEvents::LogLobbyStopEvent({}, "left");
    EXPECT_FALSE(manager->HasContext<LobbyAnalyticsContext>());
}

TEST_F(AnalyticsTest, TheContextStoreReportsReplacedMissingEmptyAndUnknownContexts)
{
    manager->AddContext(std::make_shared<LobbyAnalyticsContext>());
    // Kept in a variable so that its address can be compared with what the store returns: the
    // later context of a type wins.
    auto second = std::make_shared<LobbyAnalyticsContext>();
    manager->AddContext(second);
    EXPECT_EQ(CountLogs("Context CorvaneNet.Analytics.LobbyAnalyticsContext already exist, override the old one\n"
                        "CorvaneNet.Analytics.LobbyAnalyticsContext"),
              1);
    EXPECT_EQ(manager->GetContext<LobbyAnalyticsContext>(), second.get());

    const auto logged = logLines.size();
    // Asking whether a context exists is silent, while removing or getting a missing one logs a
    // line.
    EXPECT_FALSE(manager->HasContext<ShopAnalyticsContext>());
    EXPECT_EQ(logLines.size(), logged);
    manager->RemoveContext<ShopAnalyticsContext>();
    EXPECT_EQ(CountLogs("Try to remove unknown context CorvaneNet.Analytics.ShopAnalyticsContext"), 1);

    // The type is spelled out because it cannot be deduced from a null pointer. A null context
    // ends up as no entry at all.
    manager->AddContext<TableAnalyticsContext>(nullptr);
    EXPECT_FALSE(manager->HasContext<TableAnalyticsContext>());
    EXPECT_EQ(CountLogs("The context TableAnalyticsContext was found to be null and has been removed from the "
                        "dictionary."),
              1);
    EXPECT_EQ(manager->GetContext<TableAnalyticsContext>(), nullptr);
    EXPECT_EQ(CountLogs("The required context CorvaneNet.Analytics.TableAnalyticsContext does not exist"), 1);
}

// Pause, focus loss and resume in any order: no paused span counted twice, no duration below zero.
TEST_F(AnalyticsTest, DurationsLeaveOutPausesWhateverTheOrderOfPauseFocusAndResume)
{
    struct Step {
        float At;
        char What;  // p: pause, f: focus lost, r: resume, g: focus gained
    };
    // The expected seconds follow one rule: the first pause or focus loss opens a paused span and
    // the first resume or focus gain closes it. In the second case the span runs from 20 to 50, so
    // 100 - 30 = 70, and the resume at 60 changes nothing. In the last case the span opened at 60
    // is still open at 100, so the count stops there: 60 - 10 = 50.
    struct Case {
        const char* Name;
        std::vector<Step> Steps;
        int Expected;  // seconds active at clock 100
    };
    const std::vector<Case> cases = {
        {"pause then resume", {{20, 'p'}, {50, 'r'}}, 70},
        {"pause, focus lost, focus gained, resume", {{20, 'p'}, {30, 'f'}, {50, 'g'}, {60, 'r'}}, 70},
        {"focus lost, pause, resume, focus gained", {{20, 'f'}, {25, 'p'}, {40, 'r'}, {45, 'g'}}, 80},
        {"resume without a pause", {{30, 'r'}, {40, 'g'}}, 100},
        {"resume twice", {{10, 'p'}, {20, 'r'}, {90, 'r'}}, 90},
        {"paused at the end", {{10, 'p'}, {20, 'r'}, {60, 'p'}}, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new manager for each case, so no context or open pause is carried over from the one
        // before.
        MakeManager();
        // Set before the context is added, because its active time is counted from its creation.
        clock = 0;
        manager->AddContext(std::make_shared<LobbyAnalyticsContext>());
        for (const auto& step : c.Steps) {
            clock = step.At;
            // Pause and focus loss take the same call, as do resume and focus gain, so the
            // contexts cannot tell which of the two happened.
            step.What == 'p' || step.What == 'f' ? manager->PauseContexts() : manager->ResumeContexts();
        }
        clock = 100;
        const auto* lobby = manager->GetContext<LobbyAnalyticsContext>();
        EXPECT_EQ(lobby->TimeActiveSec(), c.Expected);
        EXPECT_GE(lobby->LifeTime(), 0.f);
    }
}

TEST_F(AnalyticsTest, TheApplicationContextKeepsTheSessionTotalsAndGameplayTime)
{
    using CorvaneNet::Foundation::KeyValueStore;
    KeyValueStore::SetInt("TimePreviousSession", 100);
    KeyValueStore::SetInt("CumulatedTimeFinishedSession", 1000);
    clock = 5.0f;
    // Construction adds the stored previous session to the finished total, 1000 + 100 = 1100, and
    // starts this session at clock 5.
    ApplicationAnalyticsContext app;
    EXPECT_EQ(KeyValueStore::GetInt("CumulatedTimeFinishedSession"), 1100);
    EXPECT_EQ(KeyValueStore::GetInt("TimePreviousSession"), 100);
    clock = 65.5f;
    // 65.5 - 5 = 60.5, cut to 60. The life-to-date figure adds this to the finished total: 1100 +
    // 60 = 1160.
    EXPECT_EQ(app.TimeSession(), 60);
    EXPECT_EQ(app.TimeLifeToDate(), 1160);

    // Gameplay: a paused span inside it is not counted.
    clock = 70.f;
    app.StartGameplay();
    clock = 80.f;
    // Pausing also stores the session time so far, 80 - 5 = 75, so the figure is kept before any
    // call to Quit.
    app.Pause();
    EXPECT_EQ(KeyValueStore::GetInt("TimePreviousSession"), 75);
    clock = 140.f;
    app.Resume();
    clock = 150.f;
    // 10 seconds from 70 to 80 and 10 from 140 to 150; the 60 paused seconds between them are left
    // out.
    EXPECT_EQ(app.TimeSessionGamePlay(), 20);
    app.StopGameplay();
    app.StopGameplay();  // nothing running: adds nothing
    clock = 200.f;
    app.StartGameplay();
    clock = 202.9f;
    // The earlier 20 seconds plus 2.9 from the new span, cut to 22.
    EXPECT_EQ(app.TimeSessionGamePlay(), 22);
    app.StartGameplay();  // a restarted span drops its time so far
    EXPECT_EQ(app.TimeSessionGamePlay(), 20);
    app.Quit();
    EXPECT_EQ(KeyValueStore::GetInt("TimeGameplayPreviousSession"), 20);
}

TEST_F(AnalyticsTest, TheScreenContextCountsScreensAndTheirTimes)
{
    clock = 1.0f;
    ScreenDisplayAnalyticsContext screen("a");
    EXPECT_EQ(screen.ScreenCount, 1);
    EXPECT_FALSE(screen.ScreenPrevious);
    EXPECT_FALSE(screen.ScreenPreviousTime);
    clock = 13.9f;
    // 13.9 - 1 = 12.9 seconds on the first screen, cut to 12.
    screen.SetScreenCurrent("b");
    EXPECT_EQ(screen.ScreenCount, 2);
    EXPECT_EQ(screen.ScreenPrevious, "a");
    EXPECT_EQ(screen.ScreenPreviousTime, 12);
    clock = 15.0f;
    // Showing the same screen again counts as a new display: the count rises, and the previous
    // screen is "b" itself with 15 - 13.9 = 1.1 seconds, cut to 1.
    screen.SetScreenCurrent("b");
    EXPECT_EQ(screen.ScreenCount, 3);
    EXPECT_EQ(screen.ScreenPrevious, "b");
    EXPECT_EQ(screen.ScreenPreviousTime, 1);
}

}  // namespace

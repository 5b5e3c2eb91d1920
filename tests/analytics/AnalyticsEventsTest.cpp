// The catalogue: properties in order, custom properties over own ones, context work and the failure guard.
#include "analytics/ActivityAnalyticsContexts.h"
#include "analytics/AnalyticsEvents.h"
#include "analytics/ApplicationAnalyticsContext.h"
#include "analytics/CrossPromoAnalyticsContext.h"
#include "analytics/ScreenDisplayAnalyticsContext.h"
#include "online/services/ShowcaseCatalogue.h"
#include "tests/analytics/AnalyticsFixture.h"

using namespace CorvaneNet::Analytics;

namespace {

// Cuts the list to the smaller of n and its real size. Resizing to n alone would pad a short list
// with empty keys and blur the comparison.
std::vector<std::string> FirstKeys(const AnalyticsProperties& p, std::size_t n)
{
    auto keys = p.Keys();
    keys.resize(std::min(n, keys.size()));
    return keys;
}

// The properties are laid down in the order custom, event, common, and a key that is already there
// is kept. The custom "setting" therefore beats the event's "language" and appears once, followed
// directly by value_old.
TEST_F(AnalyticsTest, CustomPropertiesComeFirstAndWinOverTheEventsOwn)
{
    AnalyticsEvents::LogSettingChangeEvent("language", "en", "fr",
                                           AnalyticsProperties{{"setting", std::string("options")}});
    EXPECT_EQ(Last().Type, "SETTING_CHANGE");
    EXPECT_EQ(FirstKeys(Last().Properties, 4),
              (std::vector<std::string>{"setting", "value_old", "value_new", "screen_resolution"}));
    EXPECT_EQ(*Last().Properties.Find("setting"), AnalyticsValue(std::string("options")));

    AnalyticsEvents::LogFriendManagementEvent("add", 42, 3);
    // The user id is sent as text, while the friend count stays a number, so the two need
    // different value types in the comparison.
    EXPECT_EQ(*Last().Properties.Find("friend_user_id"), AnalyticsValue(std::string("42")));
    EXPECT_EQ(*Last().Properties.Find("friend_count"), AnalyticsValue(3));

    AnalyticsEvents::LogShopItemPurchaseEvent("gem", 2.5f, "EUR", 3, "b", "f");
    // The event carries the price of the whole purchase: 2.5 for one item times 3 items is 7.5.
    EXPECT_EQ(*Last().Properties.Find("transaction_price"), AnalyticsValue(7.5f));
    EXPECT_EQ(*Last().Properties.Find("transaction_currency"), AnalyticsValue(std::string("EUR")));
    // No shop was started, so the session id is present with an empty value. The key itself is not
    // left out.
    EXPECT_EQ(*Last().Properties.Find("shop_session_id"), AnalyticsValue(std::monostate{}));

    AnalyticsEvents::LogHeartbeatEvent();
    EXPECT_EQ(Last().Type, "HEARTBEAT");
    // A heartbeat has no properties of its own here, so the common block starts at the first key.
    EXPECT_EQ(Last().Properties.Keys().front(), "screen_resolution");
}

TEST_F(AnalyticsTest, AMatchCarriesItsContextToItsStopWithGameplayTimeAndDuration)
{
    AnalyticsEvents::LogAppBootEvent(APP_BOOT::launch_method::boot);
    EXPECT_EQ(sink->UserProperties.size(), 1u);
    MatchStartArgs args;
    args.matchSessionId = "m1";
    args.mode = "solo";
    args.activatedDlc = std::vector<std::string>{"a", "b"};
    clock = 10;
    AnalyticsEvents::LogMatchStartEvent(args);
    // The list is joined into one comma-separated text. When the optional is reset, the property
    // stays but its value is empty.
    EXPECT_EQ(*Last().Properties.Find("activated_dlc"), AnalyticsValue(std::string("a,b")));
    EXPECT_EQ(FirstKeys(Last().Properties, 3),
              (std::vector<std::string>{"match_session_id", "lobby_session_id", "mode"}));
    args.activatedDlc.reset();
    // Starting again while a match is open replaces its context instead of failing. Both starts
    // happen at clock 10, so the durations checked later are the same for either.
    AnalyticsEvents::LogMatchStartEvent(args);  // replaces the match, logged once
    EXPECT_EQ(*Last().Properties.Find("activated_dlc"), AnalyticsValue(std::monostate{}));
    EXPECT_EQ(CountLogs("Context CorvaneNet.Analytics.MatchAnalyticsContext already exist"), 1);

    clock = 20;
    manager->PauseContexts();
    clock = 80;
    manager->ResumeContexts();
    clock = 95.5;
    AnalyticsEvents::LogMatchStopEvent(1, 2, "completed", MATCH_STOP::player_result::victory, 30);
    EXPECT_EQ(Last().Type, "MATCH_STOP");
    EXPECT_EQ(*Last().Properties.Find("time_active_sec"), AnalyticsValue(25));
    EXPECT_EQ(*Last().Properties.Find("player_result"), AnalyticsValue(AnalyticsEnum{"victory"}));
    EXPECT_EQ(*Last().Properties.Find("turn_count"), AnalyticsValue(30));
    // The stop event ends the match context. The application context lives on and keeps the
    // gameplay time, which the next line reads.
    EXPECT_FALSE(manager->HasContext<MatchAnalyticsContext>());
    EXPECT_EQ(manager->GetContext<ApplicationAnalyticsContext>()->TimeSessionGamePlay(), 25);
}

TEST_F(AnalyticsTest, AStopWithoutItsContextFailsQuietlyTowardTheCallerAndIsRecorded)
{
    // The parameters must be in place before MakeManager, since it is the manager built under them
    // that has the debug log checked below.
    AnalyticsManager::DebugToolsParameters() = Fennick::RuntimeConfig::DebugToolsParameters{};
    AnalyticsManager::DebugToolsParameters()->enableAnalytics = true;
    MakeManager();
    ASSERT_NE(manager->GetAnalyticsLog(), nullptr);
    AnalyticsEvents::LogAppBootEvent(APP_BOOT::launch_method::boot);
    // Gameplay is started by hand because no match does it here. That lets the test see that the
    // failing stop still ends it.
    manager->GetContext<ApplicationAnalyticsContext>()->StartGameplay();
    const auto sent = sink->Events.size();

    // No match context exists, so the event is not sent and nothing is thrown to the caller. The
    // failure shows up as a context error, one error item in the debug log and one fatal log line.
    AnalyticsEvents::LogMatchStopEvent(1, 0, "quit", std::nullopt, std::nullopt);
    EXPECT_EQ(sink->Events.size(), sent);
    EXPECT_EQ(CountLogs("The required context CorvaneNet.Analytics.MatchAnalyticsContext does not exist"), 1);
    EXPECT_FALSE(manager->GetContext<ApplicationAnalyticsContext>()->IsGameplayRunning());
    // The boot event is not in this log, because the test's sink only keeps what it receives. The
    // single item is the failure.
    ASSERT_EQ(manager->GetAnalyticsLog()->Size(), 1);
    const auto& item = *manager->GetAnalyticsLog()->ItemAtIndex(0);
    EXPECT_EQ(item.EventType, "MATCH_STOP");
    EXPECT_EQ(item.Severity, Orvo::Log::Verbosity::ERROR);
    EXPECT_EQ(CountLogs("[FATAL"), 1);

    // SHOP_STOP without a shop is a silent stop: the context error only.
    AnalyticsEvents::LogShopStopEvent();
    EXPECT_EQ(sink->Events.size(), sent);
    EXPECT_EQ(manager->GetAnalyticsLog()->Size(), 1);
    EXPECT_EQ(CountLogs("[FATAL"), 1);
}

// The lobby is opened first to show that replacing the promotion context leaves the other contexts
// alone.
TEST_F(AnalyticsTest, CrossPromotionAndScreenContextsAreReplacedOrCounted)
{
    AnalyticsEvents::LogLobbyStartEvent({});
    AnalyticsEvents::LogCrossPromoOpenedEvent(CROSSPROMO_OPENED::crosspromo_type::more_games);
    // Copied as a string, because the second opening replaces the context this id belongs to. The
    // context pointer is fetched after that opening for the same reason.
    const std::string first = manager->GetContext<CrossPromoAnalyticsContext>()->CrossPromoSessionId;
    EXPECT_EQ(*Last().Properties.Find("is_automatic"), AnalyticsValue(false));
    EXPECT_EQ(*Last().Properties.Find("api_version"), AnalyticsValue(std::string("3")));
    AnalyticsEvents::LogCrossPromoOpenedEvent(CROSSPROMO_OPENED::crosspromo_type::banner);
    auto* context = manager->GetContext<CrossPromoAnalyticsContext>();
    EXPECT_NE(context->CrossPromoSessionId, first);
    EXPECT_TRUE(context->CrossPromoOpenedEventLogged);
    // Unlike a second match start, a second promotion opening is an expected replacement and logs
    // no complaint.
    EXPECT_EQ(CountLogs("already exist"), 0);
    EXPECT_TRUE(manager->HasContext<LobbyAnalyticsContext>());

    CorvaneNet::Network::RestApi::ShowcaseProduct product;
    product.Id = 17;
    product.Name = std::string("Far Harbour");
    // The category is not passed to the redirect event. It is set on the open context, and the
    // event picks it up from there.
    context->MoreGameCategory = "family";
    AnalyticsEvents::LogCrossPromoRedirectedEvent(product, CROSSPROMO_REDIRECTED::product_type::boardgame);
    EXPECT_EQ(*Last().Properties.Find("product_id"), AnalyticsValue(std::string("17")));
    EXPECT_EQ(*Last().Properties.Find("more_game_category"), AnalyticsValue(std::string("family")));
    EXPECT_EQ(*Last().Properties.Find("product_type"), AnalyticsValue(AnalyticsEnum{"boardgame"}));

    AnalyticsEvents::LogScreenDisplayEvent("options");
    AnalyticsEvents::LogScreenDisplayEvent("options");
    EXPECT_EQ(*Last().Properties.Find("name"), AnalyticsValue(std::string("options")));
    // Showing the same screen twice counts twice: a repeated name is not skipped, and the counter
    // survives from one display to the next.
    EXPECT_EQ(manager->GetContext<ScreenDisplayAnalyticsContext>()->ScreenCount, 2);
    AnalyticsEvents::LogDebugEvent(true, "t", "E1", "c");
    // Later events take the current screen from the last display, although the debug call does not
    // name it.
    EXPECT_EQ(*Last().Properties.Find("screen_current"), AnalyticsValue(std::string("options")));
}

}  // namespace

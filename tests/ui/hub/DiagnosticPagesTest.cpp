// The developer tabs of the hub (Development builds only): the console, analytics and game-server log pages with
// their filters, summaries, details and exports, the key-value viewer's redaction, the set of pages the switches
// ask for, and the online command room against the loopback game server.
#ifdef SOLWEND_HUB_DEBUG_PAGES

#include <gtest/gtest.h>

#include <optional>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "HubFixture.h"
#include "app/CoreApplication.h"
#include "app/LocalizationInterface.h"
#include "engine/render/Display.h"
#include "ui/common/kit/UIDataSets.h"
#include "app/KeyValueStore.h"
#include "engine/ui/InputField.h"
#include "tests/support/ScopedHook.h"
#include "foundation/Log.h"
#include "ui/hub/CommunityHubLayout.h"
#include "ui/hub/debug/DiagnosticPages.h"
#include "ui/hub/debug/OnlineCommandRoom.h"
#include "ui/common/kit/OnOffToggler.h"
#include "ui/hub/kit/TableView.h"

namespace hubtest {
namespace {

namespace SS = CorvaneNet::Network::ScalableServer;
using CorvaneNet::Foundation::Console;
using Verbosity = Orvo::Log::Verbosity;

// Adds row counting and hand-made console items to the hub fixture. The log pages share static
// state with these tests, which is why the teardown has work of its own.
class DiagnosticPagesTest : public HubTest {
protected:
    void TearDown() override
    {
        // RevealInFinder is static and the export test stores a lambda in it that captures a local
        // by reference. Left in place, a later export would write into a stack frame that no
        // longer exists.
        DiagnosticPages::RevealInFinder = nullptr;
        HubTest::TearDown();
    }
    // A template because the console, server-log and analytics controllers are separate types that
    // share the _tableView member. MaxIndex is the index of the last row, so an empty table has to
    // report -1 for this to give 0.
    template <typename Controller>
    static int Rows(Controller* c)
    {
        return c->_tableView->MaxIndex() + 1;
    }
    // Builds an item directly, without the logger, so a case can fix the module and message parts
    // separately from the complete line. Leaving both out stands for a line that carries no
    // module.
    static Console::Item Item(const std::string& text, Verbosity v, std::optional<std::string> module = std::nullopt,
                              std::optional<std::string> message = std::nullopt)
    {
        Console::Item item;
        item.CompleteLogString = text;
        item.CompleteStackTrace = "at Somewhere()";
        item.CorvLoggerModule = std::move(module);
        item.CorvLoggerMessage = std::move(message);
        item.Verbosity = v;
        return item;
    }
};

TEST_F(DiagnosticPagesTest, AConsoleRowShowsTheWholeLineOrTheModuleAndAShortForm)
{
    // At 120 characters this shows that length alone does not shorten a row: the case below keeps
    // the 120 characters and ends at the brace.
    const std::string longLine(120, 'x');
    struct Case {
        Console::Item item;
        std::string shown;
    } cases[] = {
        {Item("plain <b>line</b>", Verbosity::INFO), "plain <b>line</b>"},
        {Item("[..][Lobby] Entered\nmore", Verbosity::INFO, "Lobby", "Entered {id}\nmore"), "[Lobby] Entered {id}"},
        {Item("one line", Verbosity::INFO, "Lobby", "Joined {42} now"), "[Lobby] Joined "},
        {Item("long", Verbosity::INFO, "Net", longLine + " {payload}\nsecond"), "[Net] " + longLine + " "},
        {Item("no brace", Verbosity::INFO, "Net", "single line"), "[Net] single line"},
    };
    // Without a module the complete line is shown; with one, the bracketed module and a short form
    // of the message. A line break ends the short form, so "Entered {id}\nmore" keeps its brace,
    // while the one-line "Joined {42} now" stops before it. The first case keeps its typed <b>
    // tags through StripRichText, so RowText must not let the text of a log line act as markup.
    for (const auto& c : cases)
        EXPECT_EQ(engine::StripRichText(ConsoleTableViewCell::RowText(c.item)), c.shown) << c.item.CompleteLogString;
    EXPECT_NE(ConsoleTableViewCell::RowText(cases[1].item).find("<b>[Lobby]</b>"), std::string::npos)
        << "the module in bold";
}

TEST_F(DiagnosticPagesTest, TheConsolePageCountsEveryLineAndListsThoseAtTheThreshold)
{
    Console console(1000);
    console.StartListening();
    ConsoleContent page(&console);
    page.LoadDisplayedContent(DisplayPreferences::DisplayMode::Regular);
    ASSERT_NE(page.GetController(), nullptr);
    page.DisplayedContent()->SetParent(canvas->GetTransform(), false);
    ConsoleContentController* c = page.GetController();
    Step();
    Orvo::Log::Info("first information");
    Orvo::Log::Warning("a warning");
    // Logged lines are handed over by this call, so it comes after each batch of logging and
    // before the counts or rows are read.
    console.HandleThreadedLogMessages();
    Step();
    // At the threshold the page starts with, nothing is filtered out: one row for each item in the
    // console.
    EXPECT_EQ(Rows(c), static_cast<int>(console.Size()));
    const int infos = c->InfosCount();
    // The console has been listening since before the page was loaded and may hold lines other
    // than the two above. The expected counts are therefore recounted from its items instead of
    // being written as fixed numbers.
    int tally[3] = {0, 0, 0};
    for (std::size_t i = 0; i < console.Size(); ++i) {
        const Verbosity v = console.ItemAtIndex(i).Verbosity;
        // Buckets are info and below, warning, and the rest. The first comparison relies on the
        // enum ordering the quieter levels before INFO.
        ++tally[v <= Verbosity::INFO ? 0 : v == Verbosity::WARNING ? 1 : 2];
    }
    EXPECT_GE(infos, 1);
    EXPECT_GE(tally[1], 1);
    EXPECT_EQ(infos, tally[0]);
    EXPECT_EQ(engine::StripRichText(c->SummaryText()), "Info: " + std::to_string(tally[0]) +
                                                           "  Warning: " + std::to_string(tally[1]) +
                                                           "  Error: " + std::to_string(tally[2]));

    // A position between two whole steps still has to land on one level: 2.6 selects WARNING, and
    // the label names that same level.
    c->_severitySlider->SetValue(2.6f);
    EXPECT_EQ(c->Threshold(), Verbosity::WARNING);
    EXPECT_EQ(c->_severityLabel->GetText(), "Verbose: WARNING");
    const int warnings = Rows(c);
    // The threshold is a lower bound, so errors stay listed along with the warnings.
    EXPECT_EQ(warnings, tally[1] + tally[2]);
    Orvo::Log::Info("an ignored information");
    console.HandleThreadedLogMessages();
    EXPECT_EQ(c->InfosCount(), infos + 1) << "the counts cover the whole console";
    EXPECT_EQ(Rows(c), warnings) << "below the threshold: no row";
    // Taken as a baseline just before the error is logged, so the check below measures that one
    // line whatever was counted earlier.
    const int errors = c->ErrorsCount();
    Orvo::Log::Error("it broke");
    console.HandleThreadedLogMessages();
    Step();
    ASSERT_EQ(Rows(c), warnings + 1);
    EXPECT_EQ(c->ErrorsCount(), errors + 1);
    // Asks the controller for the cell as the table would. The cast also checks that the row is
    // built from the console's own cell type.
    auto* newest = dynamic_cast<ConsoleTableViewCell*>(c->GetCellForIndexInTableView(*c->_tableView, 0));
    ASSERT_NE(newest, nullptr);
    EXPECT_NE(newest->Item->CompleteLogString.find("it broke"), std::string::npos) << "the newest row is row 0";

    // Raising the event stands in for a click on row 0, the error just logged. The details take
    // the place of the list, which is why _logContent must be inactive until they are closed.
    c->_tableView->OnCellSelected.Raise(0);
    EXPECT_EQ(c->DisplayedContent(), LogContentController::ContentType::Details);
    EXPECT_NE(c->DetailsText().find("it broke"), std::string::npos);
    EXPECT_FALSE(c->_logContent->GetActiveSelf());
    c->OnCloseDetailsButtonClicked();
    EXPECT_EQ(c->DisplayedContent(), LogContentController::ContentType::Log);
    EXPECT_EQ(c->DetailsText(), "");

    // The summary counts the whole console, not the filtered rows, so zeros here mean that the
    // console itself was emptied and not just the table.
    c->OnClearButtonClicked();
    EXPECT_EQ(Rows(c), 0);
    EXPECT_EQ(engine::StripRichText(c->SummaryText()), "Info: 0  Warning: 0  Error: 0");
    page.DisposeDisplayedContent();
    // The console outlives the page's view. A subscription left behind by the disposal would call
    // into a destroyed controller on this line; the console was emptied above, so a size of at
    // least 1 shows that it still collects.
    Orvo::Log::Error("after the page went");
    console.HandleThreadedLogMessages();
    EXPECT_GE(console.Size(), 1u) << "a disposed page is unbound and the console goes on";
    console.StopListening();
}

TEST_F(DiagnosticPagesTest, TheKeyValueViewerHidesTheStoredRefreshTokens)
{
    // Usage tracking is switched on and a new store installed before the sign-in writes anything,
    // so the keys written below are all set under tracking.
    ScopedSetter<std::function<bool()>> trackUsage(CorvaneNet::Foundation::KeyValueStore::SetTrackUsageSource,
                                                   [] { return true; });
    CorvaneNet::Foundation::KeyValueStore::SetInstance(
        std::make_unique<CorvaneNet::Foundation::PlayerPrefsKeyValueStore>());
    SignInSilently();
    CorvaneNet::Foundation::KeyValueStore::SetString("FavouriteColour", "teal");
    const std::string stored =
        CorvaneNet::Foundation::KeyValueStore::GetString(CorvaneNet::Network::OAuthGate::kRefreshTokensKey);
    // An empty value has to stop the test here: searching for an empty string finds it at position
    // 0, and the last search for the token would then fail for an unrelated reason.
    ASSERT_FALSE(stored.empty()) << "the sign-in stored its refresh token";
    const std::string text = ConsoleContentController::KeyValueStoreText();
    EXPECT_NE(text.find("FavouriteColour</b> = teal <i>(string)</i>"), std::string::npos) << text;
    // The key stays listed and its value gives way to a marker, so a maintainer can still see that
    // a token exists. The next check looks for the raw value anywhere in the text, in case it
    // appeared under another entry.
    EXPECT_NE(text.find("RefreshTokens</b> = <i>(hidden)</i>"), std::string::npos) << text;
    EXPECT_EQ(text.find(stored), std::string::npos) << "the token's stored form is not shown";
    // The decision rests on the key's name alone, so the list mixes plurals, prefixes and snake
    // case. DisplayMode is the counterexample that keeps the rule from hiding ordinary settings.
    for (const char* key : {"RefreshTokens", "PushToken", "client_secret", "UserPassword", "InstallationKey"})
        EXPECT_TRUE(DiagnosticPages::IsSecretKey(key)) << key;
    EXPECT_FALSE(DiagnosticPages::IsSecretKey("DisplayMode"));
}

TEST_F(DiagnosticPagesTest, TheServerLogPageFiltersBySeverityAndFollowsTheBoundedLog)
{
    SS::ScalableServerLog log(10);
    for (int i = 0; i < 10; ++i)
        log.PushMessage("line " + std::to_string(i), i % 3 == 0 && i > 0 ? Verbosity::WARNING : Verbosity::INFO);
    ScalableServerLogContentController* c = ScalableServerLogContentController::Build(canvas->GetTransform());
    // The log is already full when it is attached, so the page has to list what is there and not
    // just what arrives later.
    c->SetScalableServerLog(&log);
    Step();
    EXPECT_EQ(c->Threshold(), Verbosity::INFO);
    EXPECT_EQ(c->SummaryText(), "10 / 10 messages");
    c->OnServeritySliderValueChanged(2.f);
    EXPECT_EQ(c->SummaryText(), "3 / 10 messages");
    EXPECT_EQ(Rows(c), 3);
    log.PushMessage("one more information", Verbosity::INFO);  // drops "line 0", which was filtered out
    EXPECT_EQ(Rows(c), 3) << "dropping a hidden item removes no row";
    log.PushMessage("a warning", Verbosity::WARNING);
    EXPECT_EQ(Rows(c), 4);
    EXPECT_EQ(c->SummaryText(), "4 / 10 messages");
    c->_tableView->OnCellSelected.Raise(0);
    EXPECT_NE(c->DetailsText().find("#"), std::string::npos);

    // One request is relabelled through its four stages. The text comes from the packet id, 42;
    // the request number, 7, does not appear in it.
    SS::ScalableServerLog::Item request;
    request.RequestName = "LobbyEnter";
    request.RequestNumber = 7;
    request.PacketId = 42;
    const std::pair<SS::ScalableServerLog::ItemType, std::string> labels[] = {
        {SS::ScalableServerLog::ItemType::RequestToBeSent, "(->) #42"},
        {SS::ScalableServerLog::ItemType::RequestBeingSent, "(...) #42"},
        {SS::ScalableServerLog::ItemType::RequestSent, "#42"},
        {SS::ScalableServerLog::ItemType::RequestReceived, "#42"},
    };
    for (const auto& [type, text] : labels) {
        request.Type = type;
        EXPECT_EQ(ScalableServerLogTableViewCell::PacketIdText(request), text);
    }

    bool revealed = false;
    // Replaces the step that would show the exported file on the desktop, and records that the
    // export reached it.
    DiagnosticPages::RevealInFinder = [&](const std::string&) { revealed = true; };
    auto path = c->OnExportToFileButtonClicked();
    ASSERT_TRUE(path.has_value());
    EXPECT_TRUE(revealed);
    std::ifstream in(*path);
    std::stringstream all;
    all << in.rdbuf();
    // rfind with position 0 is a starts-with test: the file has to open with the product line.
    EXPECT_EQ(all.str().rfind("Product: ", 0), 0u);
    // The line breaks on both sides make this match a whole header line and not part of a longer
    // one.
    EXPECT_NE(
        all.str().find(std::string("\nOnline layer: ") + CorvaneNet::Foundation::CoreApplication::SdkVersion() + "\n"),
        std::string::npos);
    EXPECT_NE(all.str().find("a warning"), std::string::npos);
    EXPECT_EQ(all.str().find("one more information"), std::string::npos) << "the export takes the filtered list";
    // "0 / 0" and not "0 / 10": clearing empties the log itself, whatever the filter is.
    c->OnClearButtonClicked();
    EXPECT_EQ(c->SummaryText(), "0 / 0 messages");
    // The view hangs on the fixture's canvas and would outlive the local log it points to, so it
    // is destroyed while the log still exists.
    engine::Object::DestroyImmediate(c->GetGameObject());
}

TEST_F(DiagnosticPagesTest, TheServerLogPageLetsGoOfTheLogWhenItsServicesGoFirst)
{
    HubOnlineServices::Options options;
    options.DebugTools.enableScalableServerLog = true;
    // A second set of services beside the fixture's own, so that either one can end without the
    // other.
    auto owner = std::make_unique<HubOnlineServices>(parameters, gate, events, options);
    SS::ScalableServerLog* log = owner->Server().GetScalableServerLog();
    ASSERT_NE(log, nullptr);
    log->PushMessage("before the end", Verbosity::INFO);
    ScalableServerLogContentController* c = ScalableServerLogContentController::Build(canvas->GetTransform());
    // The owner is passed along with the log so that the page can tell whose end concerns it. The
    // log pointer alone would not say which services are about to free it.
    c->SetScalableServerLog(log, owner.get());
    Step();
    EXPECT_EQ(c->SummaryText(), "1 / 1 messages");
    // Other services ending change nothing; its own services ending take the log away before it is freed.
    HubOnlineServices::Destroying().Raise(services.get());
    EXPECT_EQ(c->GetScalableServerLog(), log);
    // After this the local log pointer dangles. The check compares the controller's pointer with
    // null and does not go through the old one.
    owner.reset();
    EXPECT_EQ(c->GetScalableServerLog(), nullptr);
    engine::Object::DestroyImmediate(c->GetGameObject());
}

TEST_F(DiagnosticPagesTest, TheAnalyticsPageShowsEventsWithTheirPropertiesAndExportsOldestFirst)
{
    CorvaneNet::Analytics::AnalyticsLog log(100);
    AnalyticsLogContentController* c = AnalyticsLogContentController::Build(canvas->GetTransform());
    c->SetAnalyticsLog(&log);
    Step();
    // An export with no events must still succeed and write its header, so the path is set even
    // here.
    auto empty = c->OnExportToFileButtonClicked();
    ASSERT_TRUE(empty.has_value());
    std::ifstream first(*empty);
    std::stringstream header;
    header << first.rdbuf();
    int lines = 0;
    for (char ch : header.str()) lines += ch == '\n';
    EXPECT_EQ(lines, 6) << "an empty log exports its five header lines and an empty line";
    EXPECT_EQ(header.str().substr(header.str().size() - 2), "\n\n");

    CorvaneNet::Analytics::AnalyticsProperties properties;
    // The value looks like a tag on purpose. It has to survive StripRichText below, which it does
    // just when the details keep property values from being read as markup.
    properties.Set("screen_name", std::string("<main>"));
    log.LogEvent("SCREEN_DISPLAY", properties);
    log.LogEvent("FIND_ME", {});
    EXPECT_EQ(c->SummaryText(), "2 events");
    EXPECT_EQ(Rows(c), 2);
    // Of two events the newer is row 0, so row 1 is SCREEN_DISPLAY, the one with a property.
    c->_tableView->OnCellSelected.Raise(1);
    const std::string details = c->DetailsText();
    EXPECT_EQ(details.rfind("<b>SCREEN_DISPLAY</b>\n", 0), 0u) << details;
    EXPECT_NE(engine::StripRichText(details).find("[ screen_name = <main> ]"), std::string::npos) << details;
    // The id of a clicked link is what lands on the clipboard, so a link in the details must carry
    // the value to be copied.
    c->OnHyperlinkClicked("value to copy");
    EXPECT_EQ(engine::Clipboard::Get(), "value to copy");
    auto path = c->OnExportToFileButtonClicked();
    std::ifstream in(*path);
    std::stringstream all;
    all << in.rdbuf();
    // The file runs opposite to the table, which puts the newest event on top.
    EXPECT_LT(all.str().find("SCREEN_DISPLAY"), all.str().find("FIND_ME")) << "oldest first";
    engine::Object::DestroyImmediate(c->GetGameObject());
}

TEST_F(DiagnosticPagesTest, TheSwitchesMakeThePagesInOrderAndAnIncompleteTemplateIsRefused)
{
    Fennick::RuntimeConfig::DebugToolsParameters switches;
    switches.enableConsole = switches.enableOnlineCommandRoom = switches.enableScalableServerLog =
        switches.enableAnalytics = true;
    HubDebugPages pages(switches);
    std::vector<std::string> names;
    for (CommunityHubContent* p : pages.Pages()) names.push_back(p->ToString());
    // The order is part of the contract, since it is the order in which the pages are handed to
    // the hub.
    EXPECT_EQ(names, (std::vector<std::string>{"ConsoleContent", "OnlineCommandRoomContent", "ScalableServerLogContent",
                                               "AnalyticsLogContent"}));
    CommunityHub* hub = Launch();
    pages.AddTo(*hub);
    EXPECT_EQ(hub->CommunityHubContents().size(), 4u);
    // The pages belong to the local object and not to the hub, so they are taken out again before
    // the console page below is tried.
    pages.RemoveFrom(*hub);
    EXPECT_TRUE(hub->CommunityHubContents().empty());
    Fennick::RuntimeConfig::DebugToolsParameters none;
    // Default parameters give no page, so a developer tab appears just when its switch is set.
    EXPECT_TRUE(HubDebugPages(none).Pages().empty());

    auto skin = CommunityHubSkin::LoadDefault();
    // Emptying the console prefabs in an otherwise default skin makes this page's template
    // incomplete. Loading must then leave neither a controller nor content, and report it once.
    skin->consoleContentPrefabs = {};
    hub->SetSkin(skin);
    ConsoleContent page(pages.GetConsole());
    page.LoadDisplayedContent(DisplayPreferences::DisplayMode::Regular);
    EXPECT_EQ(page.GetController(), nullptr);
    EXPECT_EQ(page.DisplayedContent(), nullptr);
    EXPECT_EQ(LogCount("Incomplete ConsoleContentContent Prefab"), 1);
}

TEST_F(DiagnosticPagesTest, TheCommandRoomShowsTheLinksAndChangesTheGameServerHost)
{
    SignInSilently();
    CommunityHub* hub = Launch();
    bool online = false;
    hub->RequireOnlineStatus<InternetConnectionWithScalableServerConnectionRequiredStatus>([&] { online = true; }, {});
    // The connection comes up over several frames. The room is built after that, so its labels can
    // be checked in the connected state.
    ASSERT_TRUE(Pump([&] { return online; }));
    OnlineCommandRoomContent room;
    room.LoadDisplayedContent(DisplayPreferences::DisplayMode::Regular);
    OnlineCommandRoomContentController* c = room.GetController();
    ASSERT_NE(c, nullptr);
    room.DisplayedContent()->SetParent(canvas->GetTransform(), false);
    Step();
    Step();
    auto& link = *services->Server().GetServerConnection();
    const std::string remote = link.RemoteIP().value_or("");
    // The address is both the link's id and its visible text; the id is what the click further
    // down copies.
    EXPECT_EQ(c->_serverConnectionStatusLabel->GetText(),
              "Connected - <link=" + remote + "><u>" + remote + "</u></link>");
    EXPECT_EQ(c->_serverConnectionIndicator->color, c->_availableColor);
    // A click on the address in the label copies it.
    engine::Clipboard::Set("");
    engine::Text* label = c->_serverConnectionStatusLabel.Get();
    const auto rect = RectOf(label)->GetScreenRect();
    std::optional<engine::Vector2> at;
    // Walks the middle of the label in steps of 2 units until a link is hit, because the address
    // begins after "Connected - " and its position depends on the font. The click goes 1 unit
    // further in, off the link's edge.
    for (float x = rect.x; x < rect.x + rect.width && !at; x += 2.f)
        if (!label->FindLinkAt({x, rect.center().y}).empty()) at = engine::Vector2{x + 1.f, rect.center().y};
    ASSERT_TRUE(at.has_value()) << "the address is a link";
    Click(*at);
    EXPECT_EQ(engine::Clipboard::Get(), remote);
    const auto& me = *services->Server().GetAuthenticationWorkflow()->AuthenticatedPlayer();
    EXPECT_EQ(c->_serverAuthenticationStatusLabel->GetText(),
              "Authenticated as " + me.name() + " (" + std::to_string(me.w_w_w_id()) + ")")
        << "no push token, nothing after";
    EXPECT_EQ(c->_networkStatusLabel->GetText(), "Internet reachable via local area network");
    EXPECT_NE(c->_oauthStatusLabel->GetText().find("expiration: "), std::string::npos);
    EXPECT_TRUE(c->_sendRequestButtons[0]->GetInteractable());
    EXPECT_EQ(c->_scalableServerEnvironmentStandardHostLabel->GetText(), "127.0.0.1:" + std::to_string(game.Port()));
    EXPECT_EQ(c->_scalableServerEnvironments, std::vector<CorvaneNet::Network::ScalableServerEnvironment>{
                                                  CorvaneNet::Network::ScalableServerEnvironment::Staging});

    // Runs the change handler with the selection untouched. Reconnecting here would cut a working
    // link for nothing.
    c->OnScalableServerEnvironmentChanged();
    Step();
    EXPECT_EQ(link.GetConnectionState(), SS::ConnectionState::Connected) << "the environment in effect changes nothing";

    // Clicking the host swaps the plain label for an input field, filled with the host in effect
    // so that it can be edited instead of retyped.
    c->OnScalableServerEnvironmentHostClicked();
    EXPECT_FALSE(c->_scalableServerEnvironmentStandardContainer->GetActiveSelf());
    EXPECT_EQ(c->_scalableServerEnvironmentCustomHostInputField->GetText(), "127.0.0.1:" + std::to_string(game.Port()));
    // In order: no port, a port that is not a number, two colons, and digits with a trailing
    // letter. The last would pass as port 12 in a parser that stops at the first non-digit.
    for (const char* refused : {"127.0.0.1", "127.0.0.1:port", "a:1:2", "127.0.0.1:12x"}) {
        // Set without notification so that the handler runs once, through the direct call on the
        // next line. After a refusal the editor stays open and the parameters keep the old port.
        c->_scalableServerEnvironmentCustomHostInputField->SetTextWithoutNotify(refused);
        c->OnScalableServerCustomHostChanged();
        EXPECT_TRUE(c->_scalableServerEnvironmentCustomContainer->GetActiveSelf()) << refused;
        EXPECT_EQ(parameters->HostPort(), game.Port()) << refused;
    }
    EXPECT_EQ(link.GetConnectionState(), SS::ConnectionState::Connected);
    const int otherPort = game.Port() + 1;
    // Name and port both differ from the current ones, so the checks below show that each of the
    // two parts was taken over.
    c->_scalableServerEnvironmentCustomHostInputField->SetTextWithoutNotify("localhost:" + std::to_string(otherPort));
    c->OnScalableServerCustomHostChanged();
    EXPECT_EQ(parameters->HostName(), "localhost");
    EXPECT_EQ(parameters->HostPort(), otherPort);
    EXPECT_TRUE(c->_scalableServerEnvironmentStandardContainer->GetActiveSelf());
    EXPECT_EQ(c->_scalableServerEnvironmentStandardHostLabel->GetText(), "localhost:" + std::to_string(otherPort));
    ASSERT_TRUE(Pump([&] { return link.GetConnectionState() != SS::ConnectionState::Connected; }))
        << "a new host drops the connected server";
    Step();
    EXPECT_NE(c->_serverConnectionStatusLabel->GetText().rfind("Connected", 0), 0u);
    // The state may have changed during the step above, so the button is checked just while the
    // link is still down.
    if (link.GetConnectionState() != SS::ConnectionState::Connected) {
        EXPECT_FALSE(c->_sendRequestButtons[0]->GetInteractable());
    }

    // The toggle button has to mirror the simulated pause in both directions; the second call also
    // leaves the application unpaused.
    c->OnApplicationPauseToggled();
    EXPECT_TRUE(c->ApplicationPaused());
    EXPECT_TRUE(c->_onApplicationPauseToggleButton->GetIsOn());
    c->OnApplicationPauseToggled();
    EXPECT_FALSE(c->_onApplicationPauseToggleButton->GetIsOn());
    room.DisposeDisplayedContent();
}

// Pictures of the console and the command room for the review, drawn offscreen into $SOLWEND_SHOTS_DIR (else the
// test folder).
TEST_F(DiagnosticPagesTest, PicturesOfTheDeveloperTabsAreDrawnOffscreen)
{
    const std::filesystem::path shots = SolwendTest::PicturesFolder("hub-shots");
    ASSERT_TRUE(OpenPicturesDisplay());
    LocalizationInterface::Init(std::make_shared<LocalizationSettings>());
    auto shoot = [&](const std::string& name) {
        // Runs 0.6 s of frames before the capture, so that the picture shows the page after its
        // content has been updated.
        driver->StepSeconds(0.6);
        SolwendTest::SaveFramePicture(shots / name);
    };
    Console console(1000);
    console.StartListening();
    ConsoleContent page(&console);
    page.LoadDisplayedContent(DisplayPreferences::DisplayMode::Regular);
    page.DisplayedContent()->SetParent(canvas->GetTransform(), false);
    Orvo::Log::Info("Entered the lobby with 12 players");
    Orvo::Log::Warning("The heartbeat took 1.4 s");
    Orvo::Log::Error("Could not read the game's record {id: 77}");
    Orvo::Log::Info("Chat history: 20 lines");
    console.HandleThreadedLogMessages();
    shoot("hub-console.png");
    // The console page goes before the command room is built on the same canvas, otherwise both
    // would be in the second picture.
    page.DisposeDisplayedContent();

    SignInSilently();
    CommunityHub* hub = Launch();
    bool online = false;
    hub->RequireOnlineStatus<InternetConnectionWithScalableServerConnectionRequiredStatus>([&] { online = true; }, {});
    ASSERT_TRUE(Pump([&] { return online; }));
    OnlineCommandRoomContent room;
    room.LoadDisplayedContent(DisplayPreferences::DisplayMode::Regular);
    room.DisplayedContent()->SetParent(canvas->GetTransform(), false);
    shoot("hub-command-room.png");
    room.DisposeDisplayedContent();
    console.StopListening();
    // Closes the display opened at the start of this test, so that it does not stay open for the
    // tests that follow.
    engine::Display::Close();
}

}  // namespace
}  // namespace hubtest

#endif  // SOLWEND_HUB_DEBUG_PAGES

/*
 * Tests the version, settings, game-option, wait and event code, some of it as plain tests and
 * some on a fixture with a running engine. The fixture replaces the version checker's static
 * download hook with one that only queues replies, so a test starts a check, looks at the state in
 * between, then delivers the replies and steps the engine. The fetch hook, the application version
 * and the key-value store are shared by the whole process, so tests install their own before use.
 * Callbacks capture locals by reference, so the order in which objects are destroyed matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/BaseSetting.h"
#include "saves/DesignerVariables.h"
#include "app/GameEvents.h"
#include "saves/OnlineGameParameters.h"
#include "app/TaskWaits.h"
#include "saves/UserGameData.h"
#include "app/VersionConfig.h"
#include "engine/core/EngineFixture.h"
#include "engine/ui/Graphics.h"
#include "foundation/LogLines.h"
#include "tests/support/ScopedHook.h"

using namespace Fennick;
using namespace Fennick::SaveModule;
using VersionModule::OnlineVersionChecker;
using VersionModule::VersionConfig;
using VersionModule::VersionManager;

namespace {
RuntimeConfig::Configuration Cfg(RuntimeConfig::ConfigurationType type, std::string name = {})
{
    RuntimeConfig::Configuration c;
    c.configurationType = type;
    c.displayedName = std::move(name);
    return c;
}
// The numbers matter: the stage test compares stages by order and prints the number after each
// callback's name, as in "game3".
enum class EStage : std::int32_t { Boot = 0, Load = 1, Menu = 2, Game = 3 };
ORVO_ENUM(EStage, Boot, Load, Menu, Game)
}  // namespace

TEST(VersionConfig, ParsesPiecesAndBuildsItsTexts)
{
    VersionConfig v;
    int changes = 0;
    v.OnVersionChanged.Subscribe([&](VersionConfig&) { ++changes; });
    v.SetFromString("1.2.3.45");
    EXPECT_EQ(v.CurrentVersion(), (VersionConfig::Version{1, 2, 3, 45}));
    v.SetFromString("2.1");
    EXPECT_EQ(v.CurrentVersion(), (VersionConfig::Version{2, 1, 3, 45}));
    // A newline separates pieces as a dot does, and a piece that is not wholly a number becomes 0:
    // "3b" gives 0, then 4 and 7, while the fourth piece stays 45.
    v.SetFromString("3b.4\n7");
    EXPECT_EQ(v.CurrentVersion(), (VersionConfig::Version{0, 4, 7, 45}));
    // Reading from text raises no change event; the setters below do.
    EXPECT_EQ(changes, 0);
    v.SetMajorVersion(1);
    // Setting the number it already has raises nothing, so the two major calls and the patch step
    // from 7 to 8 make two changes, not three.
    v.SetMajorVersion(1);
    v.IncrementPatchVersion();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(v.GetVersionStr(), "1.4.8");
    EXPECT_EQ(v.GetVersionShortStr(), "1.4");

    RuntimeConfig runtime;
    EXPECT_EQ(v.GetVersionStrWithConfiguration(runtime), "1.4.8");
    // The first entry of the running build's type wins, so "rc" is shown and "second" is not. The
    // Beta entry in front is passed over, which holds as long as the running build is not itself
    // Beta.
    runtime.configurations = {Cfg(RuntimeConfig::ConfigurationType::Beta, "beta"),
                              Cfg(RuntimeConfig::configurationType, "rc"),
                              Cfg(RuntimeConfig::configurationType, "second")};
    EXPECT_EQ(v.GetVersionStrWithConfiguration(runtime), "1.4.8.45-rc");
    EXPECT_EQ(v.GetVersionStrWithNetwork(RuntimeConfig::ScalableServerEnvironment::Beta), "1.4.8.45-Beta*");
    // With no entry for the running build's type, a fallback configuration comes back instead of
    // the nearest listed one.
    RuntimeConfig noProduction;
    noProduction.configurations = {Cfg(RuntimeConfig::ConfigurationType::Beta, "beta")};
    auto empty = noProduction.CurrentConfiguration();
    EXPECT_EQ(empty.scalableServerEnvironment, RuntimeConfig::ScalableServerEnvironment::Staging);
    EXPECT_EQ(empty.logLevel, Orvo::Log::Verbosity::DEBUG);
    EXPECT_FALSE(empty.hasDebugTools);

    // CheckVersion compares with the installed application version, so v takes that place before
    // the checks below.
    ScopedSetter<const VersionConfig*> current(VersionManager::ApplicationVersionNumber,
                                               VersionManager::SetApplicationVersionNumber, &v);
    EXPECT_TRUE(VersionManager::CheckVersion(std::nullopt));
    EXPECT_TRUE(VersionManager::CheckVersion("1.4"));
    // The comparison is with the short text "1.4", so even the exact full version "1.4.8" is
    // refused. No version at all is accepted.
    EXPECT_FALSE(VersionManager::CheckVersion("1.4.8"));
    EXPECT_FALSE(VersionManager::CheckVersion("1.3"));
    LogLines log;
    auto message = VersionManager::DisplayPopupVersionMismatch("1.3", nullptr);
    EXPECT_TRUE(log.Count("1.3 doesn't match current 1.4") == 1);
    // The expected text holds the message keys themselves, with each version number placed
    // directly after its key.
    EXPECT_EQ(message, "ErrorMsg/IncompatibleGame\n\nErrorMsg/CurrentVersion1.4\nErrorMsg/GameVersion1.3");
}

namespace {
struct VersionCheckTest : enginetest::EngineTest {
    std::filesystem::path file;
    OnlineVersionChecker* checker = nullptr;
    std::vector<OnlineVersionChecker::FetchDone> pending;  // replies not yet delivered
    void SetUp() override
    {
        enginetest::EngineTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        file = std::filesystem::temp_directory_path() / ("solwend-version-" + std::to_string(::getpid()));
        std::filesystem::create_directories(file);
        // The version file comes from disk; replies arrive when the test delivers them.
        OnlineVersionChecker::FetchFile = [this](const std::string& url, OnlineVersionChecker::FetchDone done) {
            // The file is opened on delivery, not on request, so what counts is its content when
            // Deliver runs. The queued function has the type of a reply callback only to fit the
            // vector; it ignores its own arguments and passes the file's outcome to the real one.
            pending.push_back([url, done](bool, const std::string&, const std::string&) {
                std::ifstream in(url);
                if (!in) return done(false, "", "HTTP/1.1 404 Not Found: " + url);
                std::ostringstream ss;
                ss << in.rdbuf();
                done(true, ss.str(), "");
            });
        };
        auto* go = engine::GameObject::Create("Checker");
        checker = go->AddComponent<OnlineVersionChecker>();
        // The "URL" is a folder on disk, so the address that reaches the hook can be opened as a
        // file.
        checker->_BucketURL = file.string() + "/";
        checker->OnlineApplicationVersion = 12;
        checker->Runtime.configurations = {Cfg(RuntimeConfig::configurationType)};
    }
    void TearDown() override
    {
        // The hook holds this fixture's pointer, so it must go before the fixture does; a later
        // fetch would otherwise write into a destroyed object.
        OnlineVersionChecker::FetchFile = nullptr;
        std::filesystem::remove_all(file);
        enginetest::EngineTest::TearDown();
    }
    // The files below are written for a release build; the key becomes the running build's kind.
    void WriteVersionFile(std::string json)
    {
        const std::string kind = RuntimeConfig::ToString(RuntimeConfig::configurationType);
        // The search resumes behind the inserted text. If the running kind is "Production" itself,
        // searching again from the same place would find it forever.
        for (std::size_t at = json.find("Production"); at != std::string::npos;
             at = json.find("Production", at + kind.size()))
            json.replace(at, 10, kind);
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before any reply reads it. Each write replaces the former content.
        std::ofstream(file / "OnlineVersion.json") << json;
    }
    // Runs the queued replies, then two frames, after which the tests expect the check's callbacks
    // to have run. The queue is moved out first, so a fetch started from within a reply joins an
    // empty queue instead of growing the vector being looped over.
    void Deliver()
    {
        auto replies = std::move(pending);
        pending.clear();
        for (auto& r : replies) r(true, "", "");
        Step();
        Step();
    }
};
}  // namespace

TEST_F(VersionCheckTest, CurrentWhenTheFileIsNotNewerAndFailedChecksReportFailure)
{
    // success says that a usable number was found under the running build's key; latest says that
    // this number is not above the application's 12.
    struct Case {
        const char* json;
        bool success;
        bool latest;
    };
    // A number may be written as text or with an empty fraction, so "13" and 13.0 both read as 13,
    // which is newer than 12. Fractions, values too large for an int such as 1e10, words, a
    // missing key and a document that is not an object all fail. A failed check also reports
    // latest as false.
    const std::vector<Case> cases{
        {R"({"Production":12,"Beta":99})", true, true},
        {R"({"Production":"13"})", true, false},
        {R"({"Production":"12.5"})", false, false},
        {R"({"Production":12.5})", false, false},
        {R"({"Production":1e10})", false, false},
        {R"({"Production":-1e300})", false, false},
        {R"({"Production":18446744073709551615})", false, false},
        {R"({"Production":13.0})", true, false},
        {R"({"Production":"twelve"})", false, false},
        {R"({"Beta":11})", false, false},
        {R"([12])", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // Each case needs its own component, because a checker keeps the first number it reads and
        // would answer the following cases from it.
        auto* fresh = checker->GetGameObject()->AddComponent<OnlineVersionChecker>();
        fresh->_BucketURL = checker->_BucketURL;
        fresh->OnlineApplicationVersion = 12;
        fresh->Runtime = checker->Runtime;
        WriteVersionFile(c.json);
        int calls = 0;
        // Both start as true, so a false seen below must have come from the callback.
        bool success = true, latest = true;
        fresh->HasLatestVersion([&](bool s, bool l) {
            ++calls;
            success = s;
            latest = l;
        });
        EXPECT_TRUE(fresh->IsCheckingOnlineVersion());
        Deliver();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(success, c.success);
        EXPECT_EQ(latest, c.latest);
        if (!c.success) {
            // Starts at 0 so that -1, the number reported on failure, can only come from the
            // callback.
            int version = 0;
            fresh->GetOnlineVersion([&](bool, int v) { version = v; });
            Deliver();
            EXPECT_EQ(version, -1);
        }
        engine::Object::Destroy(fresh);
    }

    // A download error fails; the first number read is then kept without fetching again.
    std::filesystem::remove(file / "OnlineVersion.json");
    bool success = true;
    checker->HasLatestVersion([&](bool s, bool) { success = s; });
    Deliver();
    EXPECT_FALSE(success);
    // This counts the whole test so far: the unusable contents above and the missing file together
    // leave one entry.
    EXPECT_EQ(m_Errors.size(), 1u);
    WriteVersionFile(R"({"Production":12})");
    checker->HasLatestVersion([&](bool s, bool) { success = s; });
    Deliver();
    EXPECT_TRUE(success);
    WriteVersionFile(R"({"Production":40})");
    int version = 0;
    // There is no Deliver here: the kept 12 is handed over inside the call, although the file now
    // says 40, and no fetch is queued.
    checker->GetOnlineVersion([&](bool, int v) { version = v; });
    EXPECT_EQ(version, 12);
    EXPECT_TRUE(pending.empty());
}

TEST_F(VersionCheckTest, AVersionPageShowsItsRecordAndFollowsItsChangesUntilGivenAnother)
{
    auto* go = engine::GameObject::Create("Version");
    auto* text = go->AddComponent<engine::Text>();
    auto* page = go->AddComponent<VersionModule::VersionPage>();
    page->VersionText = text;
    VersionConfig first, second;
    first.SetFromString("1.2.3");
    second.SetFromString("4.5.6");
    page->SetVersion(&first);
    EXPECT_EQ(text->GetText(), "1.2.3");
    first.SetPatchVersion(4);
    EXPECT_EQ(text->GetText(), "1.2.4");
    // Giving the page another record also ends its subscription to the old one, so the change to
    // first below leaves the text alone.
    page->SetVersion(&second);
    first.IncrementMajorVersion();
    EXPECT_EQ(text->GetText(), "4.5.6");
    second.IncrementMinorVersion();
    EXPECT_EQ(text->GetText(), "4.6.6");
    // This replaces only the shown text; the page's record stays second.
    page->SetVersionText("4.6-0-Beta*");
    EXPECT_EQ(text->GetText(), "4.6-0-Beta*");
    // A null record is ignored and the page keeps the one it has.
    page->SetVersion(nullptr);
    EXPECT_EQ(page->Version(), &second);
    // The page goes while its record lives on. The change after it has no expectation of its own:
    // it passes if nothing calls into the destroyed page.
    engine::Object::DestroyImmediate(go);
    second.IncrementPatchVersion();
}

TEST_F(VersionCheckTest, ASecondCheckReplacesTheFirstAndOnlyItsCallbackRuns)
{
    WriteVersionFile(R"({"Production":10})");
    int first = 0, second = 0;
    checker->GetOnlineVersion([&](bool, int) { ++first; });
    // Started while the first check is still waiting for its reply. Deliver then runs whatever is
    // queued, yet the first callback must stay silent.
    checker->GetOnlineVersion([&](bool, int) { ++second; });
    Deliver();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    checker->AbordOnlineVersionCheck();
    EXPECT_FALSE(checker->IsCheckingOnlineVersion());
}

TEST(OnlineGameParameters, ResetForCreationFillsOpenOptions)
{
    OnlineGameParameters fresh;
    fresh.ResetForGameCreation();
    // A position in the list of times, not a duration: 7200 is found at index 3 further down.
    EXPECT_EQ(fresh.GameTime, 3);
    EXPECT_EQ(fresh.GameVariant, EGameVariant::BaseGame);
    EXPECT_FALSE(fresh.BoardType);
    for (int v : {fresh.IsRankedGame, fresh.UseBotSwap, fresh.UseOndrelPhase, fresh.UseDrovia,
                  fresh.UseDroviaSolarPhase, fresh.UseTR63, fresh.UseExtendedStart, fresh.UseBrennic,
                  fresh.UseTrevanPromoPack, fresh.UseHestrels, fresh.UseCorporationHighlightDraw, fresh.IsDraftUsed})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(fresh.MinimumKarma, 1);
    EXPECT_EQ(fresh.NbPlayers, 1);

    struct Case {
        EGameVariant variant;
        int tr63, drovia, solar;
        int expectTr63, expectSolar;
    };
    // TR63 survives the reset only in solo mode. The solar phase is cleared in solo mode when
    // Drovia is off, but the base game keeps it even without Drovia.
    for (const Case& c : {Case{EGameVariant::BaseGame, 1, 0, 1, 0, 1}, Case{EGameVariant::SoloMode, 1, 0, 1, 1, 0},
                          Case{EGameVariant::SoloMode, 1, 1, 1, 1, 1}}) {
        OnlineGameParameters p;
        p.GameVariant = c.variant;
        p.UseTR63 = c.tr63;
        p.UseDrovia = c.drovia;
        p.UseDroviaSolarPhase = c.solar;
        p.ResetForGameCreation();
        EXPECT_EQ(p.UseTR63, c.expectTr63);
        EXPECT_EQ(p.UseDroviaSolarPhase, c.expectSolar);
    }

    OnlineGameParameters decks;
    // -1 marks a deck nobody has decided on. The reset turns it into 0 and leaves a chosen 1 as it
    // is.
    decks.SetActionCardsInUse(ECardDeckId::Drovia, -1);
    decks.SetActionCardsInUse(ECardDeckId::Base, 1);
    decks.ResetForGameCreation();
    EXPECT_EQ(decks.UseActionCards(ECardDeckId::Drovia), 0);
    EXPECT_EQ(decks.UseActionCards(ECardDeckId::Base), 1);
    decks.ToggleActionCardsInUse(ECardDeckId::Hestrels);
    EXPECT_EQ(decks.UseActionCards(ECardDeckId::Hestrels), 1);
    decks.ToggleActionCardsInUse(ECardDeckId::Hestrels);
    EXPECT_EQ(decks.UseActionCards(ECardDeckId::Hestrels), 0);
    // Only decks at 1 are listed: Drovia was reset to 0 and Hestrels was toggled on and off again.
    EXPECT_EQ(decks.ActionCardsInUse(), (std::vector<ECardDeckId>{ECardDeckId::Base}));
    // This deck still reads -1 after the reset, so the reset does not give every deck a value.
    EXPECT_EQ(decks.UseActionCards(ECardDeckId::Cheats), -1);

    EXPECT_EQ(OnlineGameParameters::GetTimeIndexFromValue(7200), 3);
    // A value outside the list gives index 0 but an empty text, so the index alone does not show
    // that the value was unknown.
    EXPECT_EQ(OnlineGameParameters::GetTimeIndexFromValue(100), 0);
    EXPECT_EQ(OnlineGameParameters::GetTimeStringFromValue(100), "");
    // The finished name holds at most 16 characters, and the player's name is what gets cut. The
    // template's fixed text takes 11 of them, leaving 5 for "Aldebaran": "Al" and three dots,
    // followed by the template's own dots.
    EXPECT_EQ(OnlineGameParameters::GetSafeGameName("", "Game of %...", "Aldebaran"), "Game of Al......");
    EXPECT_EQ(OnlineGameParameters::GetSafeGameName("Mine", "x%", "y"), "Mine");
    // Lengths are counted in characters: accented names and texts are cut between characters, never inside one.
    EXPECT_EQ(OnlineGameParameters::GetSafeGameName("", "Partie de %", "\u00c9lodie"), "Partie de \u00c9lodie");
    // One letter more than the name above, which filled the 16 exactly: 10 for the fixed text
    // leave 6, so three letters and three dots remain.
    EXPECT_EQ(OnlineGameParameters::GetSafeGameName("", "Partie de %", "\u00c9lodies"), "Partie de \u00c9lo...");
    EXPECT_EQ(OnlineGameParameters::GetSafeGameName(
                  "", "Spi\u00e9l %", "a\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5"),
              "Spi\u00e9l a\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5...");

    // A stored time outside the list reads as unspecified.
    for (int stored : {10, 57, -4}) {
        Json j = {{"GameTime", stored}};
        JsonIn in(j);
        OnlineGameParameters p;
        p.ReadJson(in);
        // An unknown time is not a read error, unlike the unknown deck name below, which makes the
        // whole read fail.
        EXPECT_TRUE(in.Ok());
        EXPECT_EQ(p.GameTime, -1) << stored;
        p.ResetForGameCreation();
        EXPECT_EQ(p.GameTime, 3);
    }
    Json wrong = {{"useActionCards", {{"NoSuchDeck", 1}}}};
    JsonIn in(wrong);
    OnlineGameParameters p;
    p.ReadJson(in);
    EXPECT_FALSE(in.Ok());
}

TEST(UserGameData, ColoursAndChatTimes)
{
    using C = EPlayerColor;
    using O = std::vector<C>;
    // Red takes the second seat, and the other seats are filled in pool order (blue, green, grey,
    // red, yellow) without it. With no preference the pool order is used as it stands.
    EXPECT_EQ(PlayerColorPreference::GetPlayerColorOrder(4, 2, C::Red), (O{C::Blue, C::Red, C::Green, C::Grey}));
    EXPECT_EQ(PlayerColorPreference::GetPlayerColorOrder(5, 1, C::None),
              (O{C::Blue, C::Green, C::Grey, C::Red, C::Yellow}));
    // No human seat and the last colour preferred: the fifth seat is dealt nothing from past the pool.
    EXPECT_EQ(PlayerColorPreference::GetPlayerColorOrder(5, 0, C::Yellow),
              (O{C::Blue, C::Green, C::Grey, C::Red, C::None}));

    UserGameData data;
    data.ColorOrderPreference = O{C::Red};
    // While RandomColor is on, as it is by default, the stored order is not consulted.
    EXPECT_EQ(data.GetPreferredColor(), C::None);  // random
    data.RandomColor = false;
    EXPECT_EQ(data.GetPreferredColor(), C::Red);
    // An order that is present but empty must give None instead of reading its first element.
    data.ColorOrderPreference = O{};
    EXPECT_EQ(data.GetPreferredColor(), C::None);

    std::tm late{};
    late.tm_year = 2025 - 1900;
    late.tm_mon = 11;
    late.tm_mday = 31;
    late.tm_hour = 23;
    // Lets mktime work out daylight saving for this local time; tm_mon counts from 0, so 11 is
    // December.
    late.tm_isdst = -1;
    auto lateTime = Clock::from_time_t(std::mktime(&late));
    // -2 means that no time is stored for this game, which sets it apart from a stored time that
    // is merely older.
    EXPECT_EQ(data.CompareTo(9, lateTime), -2);
    data.AddGameDateTime(9, lateTime);
    // A second add for the same game updates its entry, so the list still holds one.
    data.AddGameDateTime(9, lateTime);
    ASSERT_EQ(data.lastMessagesReceived->size(), 1u);
    EXPECT_EQ(data.lastMessagesReceived->front().dateTime, "12/31/2025 23:00:00");
    // Eleven hours later is 01/01/2026, whose text sorts before "12/31/2025". The result is
    // negative only if real times are compared, not the stored texts; negative means the stored
    // time is the older one.
    EXPECT_LT(data.CompareTo(9, lateTime + std::chrono::hours(11)), 0);
    EXPECT_EQ(data.CompareTo(9, lateTime), 0);
    EXPECT_GT(data.CompareTo(9, lateTime - std::chrono::seconds(1)), 0);
    data.RemoveGameDateTime(9);
    EXPECT_FALSE(data.FindGameDateTime(9));
}

TEST(OnlineSettings, TypedSettingsLiveInTheKeyValueStore)
{
    // An in-memory store keeps the test away from saved settings and starts without keys. It is
    // reset at the end because the instance is static.
    CorvaneNet::Foundation::KeyValueStore::SetInstance(
        std::make_unique<CorvaneNet::Foundation::NonPersistentKeyValueStore>());
    CorvaneNet::Foundation::ApplicationSettings settings;
    // Called by hand, as no engine runs here; the six settings are expected once it returns.
    settings.OnEnable();
    ASSERT_EQ(settings._baseSettings.size(), 6u);
    auto& full = settings.FullScreen();
    std::vector<std::pair<bool, bool>> changes;
    full.OnValueChanged.Subscribe([&](bool o, bool n) { changes.emplace_back(o, n); });
    EXPECT_FALSE(full.Value());
    full.SetValue(true);
    EXPECT_EQ(CorvaneNet::Foundation::KeyValueStore::GetInt("Settings.Core.FullScreen", -1), 1);
    // Writing the same value raises no event, so one change from false to true is recorded.
    full.SetValue(true);
    EXPECT_EQ(changes, (std::vector<std::pair<bool, bool>>{{false, true}}));
    // Clearing deletes the key, and the value falls back from true to its default, which counts as
    // the second change. Clearing again changes nothing and stays silent.
    full.Clear();
    EXPECT_FALSE(CorvaneNet::Foundation::KeyValueStore::HasKey("Settings.Core.FullScreen"));
    EXPECT_EQ(changes.size(), 2u);
    full.Clear();
    EXPECT_EQ(changes.size(), 2u);
    settings.AnimationLevel().SetValue(2);
    EXPECT_EQ(settings.AnimationLevel().ToString(), "Core.AnimationLevel=2 (default:0)");
    // A result of 0 means that the text starts with this setting.
    EXPECT_EQ(settings.ToString().find("[Core.Music="), 0u);
    CorvaneNet::Foundation::PushNotificationManagerData push;
    EXPECT_EQ(push.KeyToTransfer.size(), 10u);
    EXPECT_EQ(push.KeyToTransfer.front(), "YOUR_TURN_ACTION");
    CorvaneNet::Foundation::KeyValueStore::ResetInstance();
}

TEST_F(VersionCheckTest, WaitsAndStageTracker)
{
    // Conditions are asked in order and stop at the first false one.
    int asked = 0;
    Orvo::WaitUntilAll all({[&] {
                                ++asked;
                                return true;
                            },
                            [&] {
                                ++asked;
                                return false;
                            },
                            [&] {
                                ++asked;
                                return true;
                            }});
    EXPECT_TRUE(all.KeepWaiting());
    // The second condition is false, so the third is never asked. An empty list has nothing to
    // wait for.
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(Orvo::WaitUntilAll({}).KeepWaiting());
    Orvo::WaitUntilParam<int> param(3, [](const int& v) { return v == 3; });
    EXPECT_FALSE(param.KeepWaiting());

    // A parallel wait starts its tasks at once and ends when the last one does.
    std::vector<std::string> log;
    // The coroutine reaches log through this lambda's captures, so the lambda must outlive the
    // tasks; it is declared before them and so destroyed after them. Name and frame count are
    // taken by value and live in the coroutine itself.
    auto job = [&](std::string name, int frames) -> engine::Task {
        log.push_back(name + ":start");
        for (int i = 0; i < frames; ++i) co_await engine::WaitForFrame();
        log.push_back(name + ":end");
    };
    std::vector<engine::Task> tasks;
    tasks.push_back(job("a", 1));
    tasks.push_back(job("b", 3));
    Orvo::WaitParallel parallel(checker, std::move(tasks));
    EXPECT_EQ(log, (std::vector<std::string>{"a:start", "b:start"}));
    EXPECT_TRUE(parallel.KeepWaiting());
    // The longer job waits three frames; the limit of six turns a wait that never ends into a
    // failed expectation instead of a hang.
    for (int i = 0; i < 6 && parallel.KeepWaiting(); ++i) Step();
    EXPECT_FALSE(parallel.KeepWaiting());
    EXPECT_EQ(log.back(), "b:end");
    EXPECT_FALSE(Orvo::WaitParallel(checker, {}).KeepWaiting());

    Orvo::StateEventManager<EStage> stages(EStage::Load);
    std::vector<std::string> calls;
    // Makes a callback that records its name and the stage number. The name is captured by value
    // because the callback outlives this call, and the shared pointer is what a later removal
    // passes to name its callback.
    auto at = [&](const char* name) {
        return std::make_shared<std::function<void(EStage)>>(
            [&calls, name](EStage s) { calls.push_back(std::string(name) + std::to_string(static_cast<int>(s))); });
    };
    // Boot lies before the starting stage Load, so the callback runs at once with 0 and false says
    // that nothing was left registered.
    EXPECT_FALSE(stages.RegisterOnStateEvent(EStage::Boot, at("now"), true));
    auto menu = at("menu"), menu2 = at("menu2"), game = at("game"), removed = at("removed");
    EXPECT_TRUE(stages.RegisterOnStateEvent(EStage::Menu, menu, true));
    EXPECT_TRUE(stages.RegisterOnStateEvent(EStage::Game, game, true));
    EXPECT_TRUE(stages.RegisterOnStateEvent(EStage::Game, removed, true));
    EXPECT_TRUE(stages.RegisterOnStateEvent(EStage::Menu, menu2, true));
    // With false as the last argument the call removes the callback, so "removed" never appears
    // below.
    stages.RegisterOnStateEvent(EStage::Game, removed, false);
    stages.SetCurrentEvent(EStage::Game);
    // Jumping from Load to Game calls only Game's callbacks; those of the skipped Menu stay
    // registered.
    EXPECT_EQ(calls, (std::vector<std::string>{"now0", "game3"}));
    stages.SetCurrentEvent(EStage::Menu);
    // Menu's callbacks run in the order they were registered. "menu2" is the callback "menu" with
    // stage 2, and "menu22" is "menu2" with stage 2.
    EXPECT_EQ(calls, (std::vector<std::string>{"now0", "game3", "menu2", "menu22"}));

    // A missing or empty callback for a stage to come is never called when the stage comes.
    Orvo::StateEventManager<EStage> later(EStage::Boot);
    EXPECT_TRUE(later.RegisterOnStateEvent(EStage::Game, nullptr, true));
    EXPECT_TRUE(later.RegisterOnStateEvent(EStage::Game, std::make_shared<std::function<void(EStage)>>(), true));
    EXPECT_TRUE(later.RegisterOnStateEvent(EStage::Game, at("late"), true));
    later.SetCurrentEvent(EStage::Game);
    EXPECT_EQ(calls.back(), "late3");
}

TEST_F(VersionCheckTest, GameEventsCallListenersFromLastToFirst)
{
    Fennick::Events::GameEvent event;
    std::vector<std::string> heard;
    auto* go = engine::GameObject::Create("Listeners");
    // The object stays inactive while its listeners get their event and response, so they register
    // when it is activated, with both already set.
    go->SetActive(false);
    auto* first = go->AddComponent<Fennick::Events::GameEventListener>();
    auto* second = go->AddComponent<Fennick::Events::GameEventListener>();
    first->Event = &event;
    second->Event = &event;
    first->Response = [&] { heard.push_back("first"); };
    second->Response = [&, second] {
        heard.push_back("second");
        // A listener may remove itself while the event is being raised. As the calls go from last
        // to first, the one still to be called is not skipped.
        event.UnregisterListener(second);
    };
    go->SetActive(true);
    // Activation has already registered this listener; registering it again adds no second entry,
    // so the count stays 2.
    event.RegisterListener(first);
    EXPECT_EQ(event.ListenerCount(), 2);
    event.Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"second", "first"}));
    // Disabling takes a plain listener off the event, and the second one removed itself above, so
    // nobody is left to hear the next raise.
    first->SetEnabled(false);
    heard.clear();
    event.Raise();
    EXPECT_TRUE(heard.empty());
    // The listeners go before the event they point at.
    engine::Object::DestroyImmediate(go);

    // A persistent listener built in code: given its event after it woke, it hears it, disabled too, and moves
    // with its event.
    Fennick::Events::GameEvent other;
    auto* holder = engine::GameObject::Create("Persistent");
    auto* persistent = holder->AddComponent<Fennick::Events::PersistentGameEventListener>();
    int persistentHeard = 0;
    persistent->Response = [&] { ++persistentHeard; };
    persistent->SetEvent(&event);
    event.Raise();
    EXPECT_EQ(persistentHeard, 1);
    persistent->SetEnabled(false);
    event.Raise();
    EXPECT_EQ(persistentHeard, 2);
    persistent->SetEvent(&other);
    event.Raise();
    other.Raise();
    // One call while enabled, one while disabled and one from the new event; the old event's last
    // raise is not heard.
    EXPECT_EQ(persistentHeard, 3);
    EXPECT_EQ(event.ListenerCount(), 0);
    engine::Object::DestroyImmediate(holder);
    // Destroying the object also takes its persistent listener off the event, which disabling did
    // not do.
    EXPECT_EQ(other.ListenerCount(), 0);
    // A plain listener given its event while enabled hears it at once.
    auto* plainHolder = engine::GameObject::Create("Plain");
    auto* plain = plainHolder->AddComponent<Fennick::Events::GameEventListener>();
    int plainHeard = 0;
    plain->Response = [&] { ++plainHeard; };
    plain->SetEvent(&other);
    other.Raise();
    plain->SetEnabled(false);
    other.Raise();
    EXPECT_EQ(plainHeard, 1);
    engine::Object::DestroyImmediate(plainHolder);

    Fennick::Variables::AnimationSpeedConfig slow{0.5f, Fennick::Variables::EAnimationSkipType::All};
    Fennick::Variables::AnimationSpeedConfig fast{2.f, Fennick::Variables::EAnimationSkipType::None};
    EXPECT_LT(slow.CompareTo(fast), 0);
    // Only the speed is compared: equal speeds with different skip types count as equal.
    EXPECT_EQ(slow.CompareTo({0.5f, Fennick::Variables::EAnimationSkipType::Mine}), 0);
}

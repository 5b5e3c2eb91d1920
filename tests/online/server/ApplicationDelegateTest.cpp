// The online layer's application delegate: the runtime configuration applied at start, the language mapping, and
// the road from a push notification to the notified game joined through the bridge, over the loopback peer.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/render/Display.h"
#include "foundation/LogFile.h"
#include "online/services/User.h"
#include "flow/QV_GameInfo.h"
#include "online/server/OnlinePages.h"
#include "online/server/OnlineSession.h"
#include "online/server/ServerTestSupport.h"
#include "online/server/SolwendApplicationDelegate.h"
#include "online/services/PushNotificationManager.h"
#include "support/ScopedHook.h"

namespace {

using namespace SolwendTest;
using Fennick::RuntimeConfig;
using Language = SolwendApplicationDelegate::Language;
namespace async = com::quillory::async;

// A code shorter than a name picks the first name that starts with it, so the order of the names
// decides between candidates. The comparison minds upper and lower case.
TEST(ApplicationDelegateTest, ALanguageCodeMapsToTheFirstNameItBeginsOrExactlyTheNameItIs)
{
    // The code zh begins both zh_CN and zh_CHT and must give zh_CN, while the full zh_CHT still
    // reaches its own entry. FR fits no name, because the names begin in lower case.
    const std::vector<std::pair<std::string, Language>> cases = {
        {"fr", Language::fr_FR},   {"zh", Language::zh_CN}, {"zh_CHT", Language::zh_CHT}, {"en_US", Language::en_US},
        {"xx", Language::unknown}, {"", Language::unknown}, {"FR", Language::unknown}};
    // The code is printed on failure, as all cases share this one check.
    for (const auto& [code, language] : cases)
        EXPECT_EQ(SolwendApplicationDelegate::LanguageOfCode(code), language) << code;
}

// A client and the online session built on it. The session is handed pointers into Link, so Link
// is declared first and outlives it. The unique_ptr and the declared destructor leave the type
// neither copyable nor movable, which keeps those addresses valid.
struct Signed {
    Client Link;
    std::unique_ptr<OnlineSession> Session;
    Signed(GameServerPeer& peer, const std::string& login) : Link(peer)
    {
        // Set before the session exists, so that the session finds the right login on its host
        // from the outset.
        Link.Host.Login = login;
        OnlineSession::Options options;
        options.Parameters = &Link.Parameters;
        options.Host = &Link.Host;
        options.Events = &Link.Events;
        Session = std::make_unique<OnlineSession>(options);
    }
    // The session goes first, while the parameters, host and events it points to are still alive.
    // Keep this order if members are added or moved.
    ~Signed() { Session.reset(); }
    bool Authenticated() const
    {
        return Session->Server().GetAuthenticationWorkflow()->GetAuthenticationState() ==
               AuthenticationState::Authenticated;
    }
};

// Start picks the record whose kind equals RuntimeConfig::configurationType. The test runs it
// first with a record of another kind alone, then with a matching one added behind it.
TEST(ApplicationDelegateTest, TheStartAppliesTheConfigurationOfThisBuildsKindOnce)
{
    GameServerPeer peer;
    Signed ada(peer, "ada");
    CorvaneNet::Foundation::NotificationCenter notifications;
    RuntimeConfig config;
    RuntimeConfig::Configuration other;
    // Chosen to differ from the kind of the running build, whichever that is: a Beta build gets a
    // Production record, and any other build gets a Beta one.
    other.configurationType = RuntimeConfig::configurationType == RuntimeConfig::ConfigurationType::Beta
                                  ? RuntimeConfig::ConfigurationType::Production
                                  : RuntimeConfig::ConfigurationType::Beta;
    other.logLevel = Orvo::Log::Verbosity::FATAL;
    config.configurations.push_back(other);
    {
        // With only the other kind on offer, its FATAL level must not be taken over: the level
        // reads DEBUG and no debug tools are recorded. The block ends this delegate before the
        // second one is made.
        SolwendApplicationDelegate none(config, *ada.Session, notifications);
        none.Start(ada.Link.Parameters);
        EXPECT_EQ(Orvo::Log::Preferences::Verbosity.Value(), Orvo::Log::Verbosity::DEBUG) << "no record of this kind";
        EXPECT_FALSE(none.AppliedDebugTools());
    }
    // Added after the record of the other kind, so a Start that simply took the first entry would
    // fail the checks below.
    RuntimeConfig::Configuration mine;
    mine.configurationType = RuntimeConfig::configurationType;
    mine.logLevel = Orvo::Log::Verbosity::WARNING;
    mine.scalableServerEnvironment = RuntimeConfig::ScalableServerEnvironment::Beta;
    mine.hasDebugTools = true;
    mine.debugToolsParameters.enableScalableServerLog = true;
    mine.debugToolsParameters.scalableServerLogSize = 12;
    config.configurations.push_back(mine);
    SolwendApplicationDelegate delegate(config, *ada.Session, notifications);
    // The log tag and the screen flag are shared by the whole process. Both are put back to a
    // known state here, so that what is seen later comes from this delegate and not from the
    // earlier one or another test.
    Orvo::LogTags::Multiplayer.ResetRuntimeValue();
    engine::Display::SetScreenNeverDims(false);
    delegate.Start(ada.Link.Parameters);
    EXPECT_EQ(Orvo::Log::Preferences::Verbosity.Value(), Orvo::Log::Verbosity::WARNING);
    {
        // The bridge's lines, off by default, are written once the online layer runs.
        LogLines log;
        // A warning passes the WARNING level just applied, so whether the line appears depends on
        // its tag alone.
        Orvo::Log::Warning("Forfeit of game 12 failed: UNKNOWN_GAME", Orvo::LogTags::Multiplayer);
        EXPECT_TRUE(log.Contains("[Multiplayer] Forfeit of game 12 failed"));
    }
    EXPECT_FALSE(engine::Display::ScreenNeverDims()) << "the start alone leaves the screen to the system";
    delegate.Enable();
    EXPECT_TRUE(engine::Display::ScreenNeverDims()) << "enabled, the online layer keeps the screen lit";
    delegate.Disable();
    // The flag is static and would otherwise carry over into later tests.
    engine::Display::SetScreenNeverDims(false);

    // The signed-in account is named in the record of a crash.
    const auto folder = std::filesystem::temp_directory_path() / ("delegate-crash-" + std::to_string(::getpid()));
    // The process id in the name keeps test runs that go on at the same time out of each other's
    // folder.
    std::filesystem::create_directories(folder);
    {
        Orvo::LogFile file(folder.string(), "Player.log", "Player-prev.log");
        file.Append("[INFO] signed in", "", engine::LogType::Log);
        // A null user must be accepted. The real one follows, and its id 77 is the one expected in
        // the crash record.
        delegate.OnUserDetailUpdated(nullptr);
        delegate.OnUserDetailUpdated(
            CorvaneNet::Network::RestApi::User::Builder().UserId(77).Build(false).Value().get());
        file.WriteCrashRecord(4);
        // Read while the log object is still alive, so the record has to be in the file already
        // and cannot wait for the destructor to write it.
        std::ifstream in(folder / "Player.log");
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("[FATAL] the program stopped on signal 4 (CorvaneID 77)\n"), std::string::npos) << text;
    }
    // The metadata is set by a static call and outlives the log above, so it is overwritten before
    // other tests run.
    Orvo::LogFile::SetCrashMetadata("CorvaneID", "");
    std::filesystem::remove_all(folder);
    Orvo::LogTags::Multiplayer.ResetRuntimeValue();
    // The Beta of the configuration's own enum must have arrived as the matching value of the
    // network library's enum, on the very parameters given to Start.
    EXPECT_EQ(ada.Link.Parameters.GetScalableServerEnvironment(), CorvaneNet::Network::ScalableServerEnvironment::Beta);
    // Asserted rather than expected, because the next two lines dereference the result.
    ASSERT_TRUE(delegate.AppliedDebugTools());
    EXPECT_TRUE(delegate.AppliedDebugTools()->enableScalableServerLog);
    EXPECT_EQ(delegate.AppliedDebugTools()->scalableServerLogSize, 12);
    // The level is process-wide too, and a leftover WARNING would hide lines that other tests look
    // for.
    Orvo::Log::Preferences::Verbosity.ResetRuntimeValue();
}

// The menus have been shown: the road may go on to the game.
struct ShownMenus : IOnlinePages {
    void ShowPopup(OnlinePopupButtons, const std::string&, std::function<void()>) override {}
    bool IsPopupShown(const std::string&) const override { return false; }
    bool IsAccountValidationPopupShown() const override { return false; }
    bool IsOnStack(OnlinePage) const override { return false; }
    // The one query here that answers yes. The others report no popup, page, game creation or
    // invitation, so nothing in the menus holds the join back.
    bool HasMainMenuBeenShown() const override { return true; }
    bool IsCreatingGame() const override { return false; }
    void ShowInvitation(const Fennick::CorvaneModule::StatusReport&) override {}
    std::optional<std::int64_t> ShownInvitation() const override { return std::nullopt; }
    void CancelShownInvitation(std::int64_t) override {}
    void OpenPrivateLobby(const Fennick::CorvaneModule::StatusReport&) override {}
    void ReturnToMainMenu() override {}
};

// Three notifications follow one another: a finished game, a turn for somebody else, and a turn
// invitation for bob. Only the last may start the game.
TEST(ApplicationDelegateTest, AYourTurnNotificationForTheUserSignsInAndJoinsTheGameOthersEndTheRoad)
{
    GameServerPeer peer;
    peer.ServeGames();
    // Ada invites bob to a game of two; bob's answer starts it.
    Client ada(peer);
    ada.Start();
    // Ada needs no full session: a workflow on her bare connection is enough to send the
    // invitation.
    GeneralWorkflow adaGeneral(ada.Connection(), ada.Authentication());
    ada.Connection().Connect();
    ASSERT_TRUE(ada.PumpUntil([&] { return ada.Authenticated(); }));
    Signed bob(peer, "bob");
    ShownMenus menus;
    // The menus are declared before this setter and before the delegate, so they outlive both.
    ScopedSetter<IOnlinePages*> pages(&IOnlinePages::Instance, &IOnlinePages::SetInstance, &menus);
    CorvaneNet::Foundation::NotificationCenter notifications;
    SolwendApplicationDelegate delegate(RuntimeConfig{}, *bob.Session, notifications);
    delegate.Enable();
    std::vector<std::int64_t> started;
    bob.Session->Handler().Lifecycle().GameStartEvent.Subscribe(
        [&](std::int64_t id, const Fennick::CorvaneModule::GameConfigurationData&) { started.push_back(id); });
    // Each round drives ada's events, bob's session and the delegate on the test's own thread.
    // Leaving one out would stall the wait, for ada's reply, bob's session or the pending
    // notification.
    auto pump = [&](const std::function<bool()>& done) {
        return bob.Link.PumpUntil([&] {
            ada.Events.Update();
            bob.Session->Update();
            delegate.Update();
            return done();
        });
    };
    bob.Session->Connection().Connect();
    ASSERT_TRUE(pump([&] { return bob.Authenticated(); }));
    // Bob's hub (the hub's own gates are tested above this layer): its game-server gate finds the session open.
    bob.Session->Manager().LinkCommunityHub([&bob](bool, std::function<void()> ok, std::function<void()> ko) {
        if (bob.Authenticated()) ok();
        else ko();
    });
    // There is a player to ask only after the sign-in awaited above.
    const std::int32_t bobId = bob.Session->Server().GetAuthenticationWorkflow()->AuthenticatedPlayer()->w_w_w_id();
    QV_GameInfo settings(nullptr);
    // The record seats two players, 1 and 2, with player 1 to begin, in line with the maximum of 2
    // set on the configuration.
    Fennick::CorvaneModule::GameConfigurationData record;
    record.FirstPlayer = 1;
    record.PlayerOrder = {1, 2};
    record.GameInfoData = settings.GetGameInfoByteData().value_or("");
    async::GameConfiguration configuration;
    configuration.set_max_players(2);
    configuration.set_data(ServerConnectionHandler::EncodeGameConfigurationData(record));
    std::optional<std::int64_t> gameId;
    adaGeneral.EngageGameWithFriends(
        [&](GeneralWorkflow::Error, const async::GameDetails* d) { gameId = d->game_id(); }, configuration, {bobId});
    ASSERT_TRUE(pump([&] { return gameId.has_value(); }));
    // Set on success only, so a failed answer makes the wait below fail instead of passing for a
    // reply.
    bool answered = false;
    bob.Session->General().AnswerInvitation([&](GeneralWorkflow::Error e) { answered = !e; }, *gameId, true);
    ASSERT_TRUE(pump([&] { return answered; }));

    // Posts to the same centre the delegate was built with, so the notification takes the
    // delegate's own way in and no method of it is called directly.
    auto notify = [&](async::GameNotification::Event event, std::int32_t recipient) {
        async::GameNotification notification;
        notification.set_game_id(*gameId);
        notification.set_event(event);
        notification.set_recipientvyqid(recipient);
        notifications.PostNotification(CorvaneNet::Network::ScalableServerNotification(notification));
    };
    // Opened after the set-up, just ahead of the notifications whose log lines matter.
    LogLines lines;
    // Addressed to the right user, so it is the event that ends the road here; the next one has
    // the right event but the wrong recipient.
    notify(async::GameNotification::GAME_OVER, bobId);
    ASSERT_TRUE(pump([&] { return !delegate.PendingGame(); }));
    notify(async::GameNotification::YOUR_TURN, bobId + 1);
    ASSERT_TRUE(pump([&] { return !delegate.PendingGame(); }));
    EXPECT_TRUE(lines.Contains("Receive a notification not for the current user (" + std::to_string(bobId + 1) + ")"));
    EXPECT_TRUE(started.empty());

    notify(async::GameNotification::YOUR_TURN_INVITE, bobId);
    ASSERT_TRUE(pump([&] { return !started.empty(); }));
    // Comparing the whole list also proves that the game was started once and not twice.
    EXPECT_EQ(started, std::vector<std::int64_t>{*gameId});
    EXPECT_FALSE(delegate.PendingGame());
    delegate.Disable();
    notify(async::GameNotification::YOUR_TURN, bobId);
    EXPECT_FALSE(delegate.PendingGame()) << "a disabled delegate hears no notification";
}

}  // namespace

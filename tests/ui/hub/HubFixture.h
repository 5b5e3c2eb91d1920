// The community hub against the loopback peers: an account service behind the HTTPS peer, a game server peer
// serving games, the hub's online services on them with the account gate and the sign-in pop-up as its sign-in
// pages, a headless engine at 1280x720 and a pump that steps frames and drains the main-thread queue.
#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "KitFixture.h"
#include "app/EventManager.h"
#include "app/KeyValueStore.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/render/Display.h"
#include <mutex>
#include <vector>
#include "online/hub/HubOnlineServices.h"
#include "online/server/OnlineSession.h"
#include "online/services/AuthenticationTokens.h"
#include "online/services/UniqueId.h"
#include "online/services/UserCatalogue.h"
#include "online/services/WebChecker.h"
#include "online/services/WebRequest.h"
#include "support/GameServerPeer.h"
#include "support/HttpsPeer.h"
#include "support/OffscreenPictures.h"
#include "support/PumpUntil.h"
#include "support/WebServicePeer.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/hub/CommunityHub.h"
#include "ui/hub/SSOManager.h"
#include "ui/hub/UpdateEmailPopUp.h"
#include "ui/hub/ValidatedAccountPopUp.h"

namespace hubtest {

using namespace CorvaneNet::UserInterface;
using CorvaneNet::Utils::WebChecker;

// Sets up a complete hub for one test and takes it down again. SetUp works from the bottom up: a
// private data folder and key stores, the two peers, the parameters that point at them, the gate,
// the services and last the launcher; TearDown clears the process-wide hooks so that the next test
// starts fresh. Tests then call Launch and move time on with Pump, which runs Step until a
// condition holds. This flag is what the reachability source reads, so a test can go offline by
// changing it.
inline bool s_Reachable = true;

class HubTest : public kittest::KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        // Read once per process, because SetUp overwrites the variable further down. Reading it
        // again would nest the folders: with /data, the second test would land in
        // /data/hub-A-x/hub-A-y instead of /data/hub-A-y.
        static const std::string original = std::getenv("SOLWEND_DATA_DIR") ? std::getenv("SOLWEND_DATA_DIR") : "";
        std::filesystem::path base =
            !original.empty() ? std::filesystem::path(original) : std::filesystem::temp_directory_path();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = base / (std::string("hub-") + info->test_suite_name() + "-" + info->name());
        // The folder name is the same on every run of a test, so what an earlier run left behind
        // has to go first.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        ::setenv("SOLWEND_DATA_DIR", folder.c_str(), 1);
        // Comes after the variable names the new folder and before the key-value store is put in
        // place.
        engine::PlayerPrefs::Unload();
        CorvaneNet::Foundation::KeyValueStore::SetInstance(
            std::make_unique<CorvaneNet::Foundation::PlayerPrefsKeyValueStore>());
        // The key file lies inside the test's folder, so it goes when the folder is wiped and a
        // test does not start with another test's key.
        CorvaneNet::Utils::UniqueId::SetKeyMaterialStore(
            std::make_unique<CorvaneNet::Utils::KeyFileKeyMaterialStore>((folder / "InstallationKey").string()));
        // The flag is global and may still be false from a test that went offline.
        s_Reachable = true;
        // The source looks at the flag on each call, so a change in mid-test needs no new source.
        WebChecker::SetReachabilitySource([] {
            return s_Reachable ? WebChecker::NetworkReachability::ReachableViaLocalAreaNetwork
                               : WebChecker::NetworkReachability::NotReachable;
        });
        web.WithTokenEndpoint([](SolwendTest::HttpsPeer::TokenEndpoint& t) {
            t.Users["AdaLove"] = "correct horse";
            t.Users["NewPilot"] = "first flight";
        });
        game.ServeGames();
        parameters = std::make_shared<CorvaneNet::Network::NetworkParameters>();
        // Address, port and public keys are taken from the peers themselves, so the tests depend
        // on no fixed port or stored key.
        parameters->RestAPIHostName = web.BaseUrl();
        parameters->RestAPIPinPublicKeys = {web.PublicKeyHex()};
        parameters->_restAPIClientId = "solwend-client";
        parameters->_restAPIClientSecret = "client-secret-value";
        parameters->GameType = "solwend";
        parameters->ConnectionCheckDelay = 0.05f;
        parameters->PingDelay = 0.2f;
        parameters->UnstablePing = 0.6f;
        parameters->ServerTimeout = 30.f;
        CorvaneNet::Network::ScalableServerCredentials credentials;
        credentials.scalableServerEnvironment = CorvaneNet::Network::ScalableServerEnvironment::Staging;
        credentials.HostName = "127.0.0.1";
        credentials.HostPort = game.Port();
        credentials._pinPublicKeys = {game.PublicKeyHex()};
        parameters->_scalableServerCredentials = {credentials};
        // Names the same environment as the one entry in the credentials list above.
        parameters->SetScalableServerEnvironment(CorvaneNet::Network::ScalableServerEnvironment::Staging);
        gate = std::make_shared<CorvaneNet::Network::OAuthGate>(parameters);
        // Supplies the user details that SignInSilently waits for after the token has arrived.
        CorvaneNet::Network::RestApi::UserUserGetUserDetailsEndpoint::InstallAsUserDetailsFetcher(*gate);
        SSO::SSOManager::InstallAsSignInHandler(*gate);
        HubOnlineServices::Options options;
        options.HeartbeatTick = std::chrono::milliseconds(20);
        services = std::make_unique<HubOnlineServices>(parameters, gate, events, options);
        // Only a plain pointer is handed over; the unique pointer in the fixture stays the owner,
        // so TearDown must clear this before it resets services.
        HubOnlineServices::SetCurrent(services.get());
        // The callback can arrive on other threads, hence the lock, which LogCount takes as well.
        // It captures the fixture, so the token is kept for unsubscribing.
        logToken = engine::Debug::LogMessageReceivedThreaded().Subscribe(
            [this](const std::string& text, const std::string&, engine::LogType) {
                std::lock_guard<std::mutex> lock(logLock);
                logLines.push_back(text);
            });
        launcherObject = engine::GameObject::Create("OnlineRoot");
        launcher = launcherObject->AddComponent<CommunityHubLauncher>();
    }
    void TearDown() override
    {
        // Goes first, so that log lines written during the shutdown no longer reach the fixture.
        engine::Debug::LogMessageReceivedThreaded().Unsubscribe(logToken);
        // The launcher is a component of launcherObject, so the hub is stopped before that object
        // is destroyed. The null checks cover a SetUp that ended early.
        if (launcher) launcher->StopCommunityHub();
        if (launcherObject) engine::Object::DestroyImmediate(launcherObject);
        // A few frames let queued callbacks and deferred destruction run while the services are
        // still there.
        for (int i = 0; i < 3; ++i) Step();
        HubOnlineServices::SetCurrent(nullptr);
        services.reset();
        web.Stop();
        // Waits for requests still under way; the update that follows runs what they may have
        // queued for the main thread.
        CorvaneNet::Network::WebRequest::WaitForPending(3);
        events.Update();
        WebChecker::SetReachabilitySource({});
        // SetUp installs no clock; this undoes one that a test may have set.
        CorvaneNet::Network::AuthenticationTokens::SetClockSource({});
        CorvaneNet::Foundation::KeyValueStore::ResetInstance();
        CorvaneNet::Utils::UniqueId::SetKeyMaterialStore(nullptr);
        KitTest::TearDown();
    }

    // The queue is drained before the frame, so a frame already sees what the callbacks changed.
    void Step()
    {
        events.Update();
        driver->Step();
    }
    // Steps frames until the condition holds; false after the time-out.
    bool Pump(const std::function<bool()>& done, double seconds = 10)
    {
        return PumpUntil(
            done,
            [this] {
                Step();
                if (alsoPump) alsoPump();
            },
            std::chrono::duration<double>(seconds));
    }
    // The condition never holds, so Pump runs until its time-out; the false it returns is expected
    // and dropped.
    void PumpFor(double seconds)
    {
        Pump([] { return false; }, seconds);
    }
    // The offscreen display of the review's pictures, 1280x720, with the interface's data sets.
    bool OpenPicturesDisplay()
    {
        if (!engine::Display::OpenOffscreen(1280, 720)) return false;
        engine::Display::Install();
        UI::UIDataSets::Initialize();
        return true;
    }
    CommunityHub* Launch()
    {
        launcher->LaunchCommunityHub();
        return launcher->GetCommunityHub();
    }
    // Both method and path must match exactly; a match adds one to the count.
    std::size_t Requests(const std::string& method, const std::string& path) const
    {
        std::size_t n = 0;
        for (const auto& r : web.Requests()) n += r.Method == method && r.Path == path;
        return n;
    }
    // Tells sign-ins from token refreshes, which share one path and differ in the grant_type form
    // field.
    std::size_t TokenRequests(const std::string& grant) const
    {
        std::size_t n = 0;
        for (const auto& r : web.Requests())
            if (r.Path == "/main/v2/oauth/token" && r.FormFields()["grant_type"] == grant) ++n;
        return n;
    }
    // Signs the peer's user in without the pop-up (a stored refresh token of an earlier run).
    void SignInSilently()
    {
        // Replaces the pop-up with a handler that answers at once with a user the peer knows. A
        // null error means success; otherwise the sign-in is aborted. Both callbacks are copied,
        // as the answer may come after the handler has returned.
        gate->SetSSOHandler([](CorvaneNet::Network::SSOAuthenticate authenticate,
                               CorvaneNet::Network::OnSSOSucceeded ok, CorvaneNet::Network::AbortSSO abort,
                               const std::string&) {
            authenticate("AdaLove", "correct horse",
                         [ok, abort](std::shared_ptr<const CorvaneNet::Network::OAuthError> e) {
                             if (e) abort();
                             else ok();
                         });
        });
        bool done = false;
        gate->GetPrivateAccessToken(false, [&](auto) { done = true; });
        // The token alone is not enough: the user details come through their own fetcher, so the
        // wait covers both.
        EXPECT_TRUE(Pump([&] { return done && gate->UserDetails() != nullptr; }));
        // Puts the pop-up back, so a later sign-in in the same test goes through it again.
        SSO::SSOManager::InstallAsSignInHandler(*gate);
    }
    // Counts lines, not occurrences: a line that holds the text twice adds one.
    int LogCount(const std::string& part)
    {
        std::lock_guard<std::mutex> lock(logLock);
        int n = 0;
        for (const auto& l : logLines) n += l.find(part) != std::string::npos;
        return n;
    }
    // Searches depth first, starting with the root itself, and returns the first match. A null
    // root gives null, so searches can be nested without checks in between.
    static engine::GameObject* Find(engine::GameObject* root, const std::string& name)
    {
        if (!root) return nullptr;
        if (root->GetName() == name) return root;
        for (std::size_t i = 0; i < root->GetChildCount(); ++i)
            if (engine::GameObject* o = Find(root->GetChild(i), name)) return o;
        return nullptr;
    }
    // A missing object or text component gives a marker string, so a comparison fails readably
    // instead of crashing.
    static std::string TextOf(engine::GameObject* o)
    {
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->GetText() : std::string("<none>");
    }

    SolwendTest::HttpsPeer web;
    // Built on web, so it must be declared after it; members are constructed in the order of
    // declaration and destroyed in reverse.
    SolwendTest::WebServicePeer service{web};
    SolwendTest::GameServerPeer game;
    CorvaneNet::Foundation::EventManager events;
    std::filesystem::path folder;
    std::shared_ptr<CorvaneNet::Network::NetworkParameters> parameters;
    std::shared_ptr<CorvaneNet::Network::OAuthGate> gate;
    std::unique_ptr<HubOnlineServices> services;
    // Runs with every pumped frame (another client's queue).
    std::function<void()> alsoPump;
    std::mutex logLock;
    std::vector<std::string> logLines;
    engine::EventToken logToken = 0;
    engine::GameObject* launcherObject = nullptr;
    CommunityHubLauncher* launcher = nullptr;
};

}  // namespace hubtest

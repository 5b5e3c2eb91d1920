// The game's delegate of the online layer: applies the runtime configuration once at start (log level, game-server
// environment, debug tools), keeps the online layer's language in step with the game's, and opens the online game
// that a push notification names: signed in, the game's report fetched, the menus waited for, a running game of
// another id quit, then the game joined through the bridge. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/NotificationCenter.h"
#include "app/RuntimeConfig.h"
#include "async.pb.h"
#include "online/server/LobbyWorkflow.h"
#include "online/server/ScalableServerManager.h"
#include "online/services/LocalizationDataModel.h"

namespace CorvaneNet::Network {
class NetworkParameters;
class OAuthGate;
namespace RestApi {
class User;
}
}  // namespace CorvaneNet::Network
namespace CorvaneNet::Foundation::Localization {
class LocalizationManager;
}

namespace CorvaneNet::Network::ScalableServer {

class OnlineSession;

class SolwendApplicationDelegate {
public:
    using Language = CorvaneNet::Foundation::Localization::Language;

    // The online layer's localization, when there is one, follows the game's language.
    SolwendApplicationDelegate(Fennick::RuntimeConfig runtimeConfig, OnlineSession& session,
                               CorvaneNet::Foundation::NotificationCenter& notifications,
                               CorvaneNet::Foundation::Localization::LocalizationManager* localization = nullptr);
    ~SolwendApplicationDelegate();
    SolwendApplicationDelegate(const SolwendApplicationDelegate&) = delete;
    SolwendApplicationDelegate& operator=(const SolwendApplicationDelegate&) = delete;

    // The configuration of this build's kind, read afresh each time.
    Fennick::RuntimeConfig::Configuration Configuration() const { return m_RuntimeConfig.CurrentConfiguration(); }
    // The debug tools the start applied (none before, or when the configuration has none).
    const std::optional<DebugToolsParameters>& AppliedDebugTools() const { return m_DebugTools; }

    // Once: the log level, the game-server environment and the debug tools of the configuration; with the
    // account gate, each account's details then name the account in a crash record.
    void Start(NetworkParameters& parameters, OAuthGate* gate = nullptr);
    void OnUserDetailUpdated(const RestApi::User* user);
    // Listens to the game's language and to push notifications of the game server; Disable stops both.
    void Enable();
    void Disable();
    // Resumes the road of a notified game by one step; each frame.
    void Update();

    // The online layer's language for a language code: the first value whose name starts with the code, replaced
    // by the value of exactly that name; unknown when neither.
    static Language LanguageOfCode(const std::string& code);
    void UpdateCurrentLanguage();
    void HandleRemoteGameNotification(const com::quillory::async::GameNotification& notification);

    // The game id the notification road is on; none when idle.
    std::optional<std::int64_t> PendingGame() const { return m_Pending; }

private:
    enum class Step { Idle, SigningIn, Fetching, WaitingForMenus, WaitingForGame };
    void GoOnline(const com::quillory::async::GameNotification& notification);
    // One step a frame: the menus shown, a running game of another id quit, then the notified game joined once
    // the bridge can enter it.
    void WaitForMainPageThenDisplayGame();
    // The bridge's game start and join denial are heard only while a notified game is being joined.
    void AttachListeners();
    void DetachListeners();
    // A refused join shows its cause's number and leaves for the lobby.
    void ServerConnectionHandlerOnJoinGameDenied(LobbyWorkflow::JoinError error);

    Fennick::RuntimeConfig m_RuntimeConfig;
    OnlineSession& m_Session;
    CorvaneNet::Foundation::NotificationCenter& m_Notifications;
    CorvaneNet::Foundation::Localization::LocalizationManager* m_Localization;
    std::optional<DebugToolsParameters> m_DebugTools;
    OAuthGate* m_Gate = nullptr;
    std::uint64_t m_UserDetailsToken = 0;
    bool m_Enabled = false;
    std::uint64_t m_LanguageToken = 0;
    Step m_Step = Step::Idle;
    std::optional<std::int64_t> m_Pending;
    int m_Road = 0;  // which notification the callbacks belong to
    std::uint64_t m_StartedToken = 0;
    std::uint64_t m_DeniedToken = 0;
};

}  // namespace CorvaneNet::Network::ScalableServer

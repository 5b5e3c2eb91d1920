// The online services the community hub reads and drives: the account gate and the game-server session signed in
// with its account (the client with its workflows, the lobby presence manager, the game's bridge and the online game
// creation). The program makes one from its settings and its menus use the same session; tests point one at the
// loopback peers. Main thread only, except what the game-server client reads of the host.
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "app/EventManager.h"
#include "engine/core/Event.h"
#include "app/NotificationCenter.h"
#include "online/server/ScalableServerHost.h"
#include "online/server/ServerClientSettings.h"
#include "online/services/AvatarManager.h"
#include "online/services/LocalizationManager.h"
#include "saves/UserGameData.h"
#include "online/services/NetworkParameters.h"
#include "online/services/OAuthGate.h"

class QV_GameDataSet;

namespace CorvaneNet::Network::ScalableServer {
class ChatWorkflow;
class GameWorkflow;
class GeneralWorkflow;
class LobbyPresenceManager;
class LobbyWorkflow;
class OnlineGameCreation;
class OnlineSession;
class ScalableServerManager;
class ServerConnectionHandler;
}  // namespace CorvaneNet::Network::ScalableServer

namespace Fennick::CorvaneModule {
class CorvaneManager;
}

namespace CorvaneNet::UserInterface {

// The game-server client's view of the account gate. The client reads it from pool threads, so the gate's state is
// copied on the main thread (Refresh) and read from the copies.
class OAuthGateServerHost : public Network::ScalableServer::IScalableServerHost {
public:
    explicit OAuthGateServerHost(Network::OAuthGate& gate) : m_Gate(gate) { Refresh(); }
    void Refresh();

    bool HasPrivateToken() const override { return m_HasPrivateToken.load(); }
    std::optional<std::string> AccessToken() const override;
    std::optional<std::string> UserLoginName() const override;
    void LogOut() override;
    bool IsQuitting() const override;
    std::string UserAgent() const override;
    void ShowAuthenticationFailure(const std::string& key) override;
    // Shows the one-button pop-up of a failed sign-in with the localized text of this key; the program sets it.
    std::function<void(const std::string& key)> FailurePopup;

private:
    Network::OAuthGate& m_Gate;
    std::atomic<bool> m_HasPrivateToken{false};
    mutable std::mutex m_Lock;
    std::optional<std::string> m_AccessToken, m_LoginName;
};

class HubOnlineServices {
public:
    struct Options {
        std::chrono::milliseconds HeartbeatTick = CorvaneNet::Network::ScalableServer::kHeartbeatTickPeriod;
        int PresenceUnregisterMs = 10000;
        // The rule data the online game creation builds its tables from; none: the creation reads no settings.
        const QV_GameDataSet* DataSet = nullptr;
        // The online layer's content folder (the connection state machine); empty: no machine.
        std::filesystem::path OnlineContent;
        Network::ScalableServer::DebugToolsParameters DebugTools;
        // The online root's texts, which the root reads at its first frame; none: the services make and read their own.
        std::shared_ptr<Foundation::Localization::LocalizationManager> Localization;
    };

    HubOnlineServices(std::shared_ptr<Network::NetworkParameters> parameters, std::shared_ptr<Network::OAuthGate> gate,
                      Foundation::EventManager& events, Options options);
    HubOnlineServices(std::shared_ptr<Network::NetworkParameters> parameters, std::shared_ptr<Network::OAuthGate> gate,
                      Foundation::EventManager& events)
        : HubOnlineServices(std::move(parameters), std::move(gate), events, Options{})
    {}
    ~HubOnlineServices();
    HubOnlineServices(const HubOnlineServices&) = delete;
    HubOnlineServices& operator=(const HubOnlineServices&) = delete;

    // The services the hub's pages use; none until the program or a test sets them.
    static HubOnlineServices* Current() { return s_Current; }
    // Raised as services begin to be destroyed, while their session is still whole: what holds parts of it lets go.
    static engine::Event<HubOnlineServices*>& Destroying();
    static void SetCurrent(HubOnlineServices* services) { s_Current = services; }

    Network::NetworkParameters& Parameters() { return *m_Parameters; }
    Network::OAuthGate& Gate() { return *m_Gate; }
    OAuthGateServerHost& Host() { return m_Host; }
    // The one game-server session of these services.
    Network::ScalableServer::OnlineSession& Session() { return *m_Session; }
    // The session's parts; a caller includes the header of the part it uses.
    Network::ScalableServer::ScalableServerManager& Server();
    Network::ScalableServer::GameWorkflow& Games();
    Network::ScalableServer::GeneralWorkflow& General();
    Network::ScalableServer::LobbyWorkflow& Lobby();
    Network::ScalableServer::ChatWorkflow& Chats();
    Network::ScalableServer::LobbyPresenceManager& Presences();
    Fennick::CorvaneModule::CorvaneManager& Manager();
    Network::ScalableServer::ServerConnectionHandler& Handler();
    Network::ScalableServer::OnlineGameCreation& Creation();
    Foundation::EventManager& Events() { return m_Events; }
    // Where the chats post their entries.
    Foundation::NotificationCenter& Notifications() { return m_Notifications; }
    // The avatar pictures of the players the pages show: the host of the settings, cached in the data folder, the
    // neutral picture while none is known.
    Utils::AvatarManager& Avatars() { return *m_Avatars; }
    // The online layer's own texts (the XLIFF documents of the content folder's "Localization"), which every
    // LocalizedText component reads while these services live; the game's language is given to it.
    Foundation::Localization::LocalizationManager& Localization() { return *m_Localization; }
    // When the user last read each chat channel (0: the lobby), kept in the local "GameData" save.
    Fennick::SaveModule::UserGameData& ChatReadTimes() { return m_ChatReadTimes; }

    // The per-frame step: the host's copy of the gate, the workflows' pending calls, the manager and the bridge.
    void Update();

    // Runs the service-status check (true: its result is shown even when every service is up); the program sets it
    // to its status monitor's. None: there is nothing to check.
    std::function<void(bool forceDisplay)> CheckServiceStatus;

private:
    static HubOnlineServices* s_Current;
    std::shared_ptr<Network::NetworkParameters> m_Parameters;
    std::shared_ptr<Network::OAuthGate> m_Gate;
    Foundation::EventManager& m_Events;
    Foundation::NotificationCenter m_Notifications;
    OAuthGateServerHost m_Host;
    std::unique_ptr<Network::ScalableServer::OnlineSession> m_Session;
    engine::EventToken m_DetailsToken = 0;
    std::unique_ptr<Utils::AvatarManager> m_Avatars;
    std::shared_ptr<Foundation::Localization::LocalizationManager> m_Localization;
    Fennick::SaveModule::UserGameData m_ChatReadTimes;
};

}  // namespace CorvaneNet::UserInterface

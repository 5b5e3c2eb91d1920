// The online services the community hub reads and drives: the account gate, the game-server client with its
// workflows, the lobby presence manager and the game's bridge. The program makes one from its settings; tests point
// one at the loopback peers. Main thread only, except what the game-server client reads of the host.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "app/EventManager.h"
#include "app/NotificationCenter.h"
#include "online/server/ChatWorkflow.h"
#include "online/server/CorvaneManager.h"
#include "online/server/GameWorkflow.h"
#include "online/server/GeneralWorkflow.h"
#include "online/server/LobbyPresenceManager.h"
#include "online/server/LobbyWorkflow.h"
#include "online/server/ScalableServerManager.h"
#include "saves/UserGameData.h"
#include "online/services/AvatarManager.h"
#include "online/services/NetworkParameters.h"
#include "online/services/OAuthGate.h"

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
    std::string UserAgent() const override { return "Solwend"; }

private:
    Network::OAuthGate& m_Gate;
    std::atomic<bool> m_HasPrivateToken{false};
    mutable std::mutex m_Lock;
    std::optional<std::string> m_AccessToken, m_LoginName;
};

class HubOnlineServices {
public:
    struct Options {
        std::chrono::milliseconds HeartbeatTick{1000};
        int PresenceUnregisterMs = 10000;
    };

    HubOnlineServices(std::shared_ptr<Network::NetworkParameters> parameters, std::shared_ptr<Network::OAuthGate> gate,
                      Foundation::EventManager& events, Options options);
    HubOnlineServices(std::shared_ptr<Network::NetworkParameters> parameters, std::shared_ptr<Network::OAuthGate> gate,
                      Foundation::EventManager& events)
        : HubOnlineServices(std::move(parameters), std::move(gate), events, Options{}) {}
    ~HubOnlineServices();
    HubOnlineServices(const HubOnlineServices&) = delete;
    HubOnlineServices& operator=(const HubOnlineServices&) = delete;

    // The services the hub's pages use; none until the program or a test sets them.
    static HubOnlineServices* Current() { return s_Current; }
    static void SetCurrent(HubOnlineServices* services) { s_Current = services; }

    Network::NetworkParameters& Parameters() { return *m_Parameters; }
    Network::OAuthGate& Gate() { return *m_Gate; }
    Network::ScalableServer::ScalableServerManager& Server() { return m_Server; }
    Network::ScalableServer::GameWorkflow& Games() { return *m_Games; }
    Network::ScalableServer::GeneralWorkflow& General() { return *m_General; }
    Network::ScalableServer::LobbyWorkflow& Lobby() { return *m_Lobby; }
    Network::ScalableServer::ChatWorkflow& Chats() { return *m_Chats; }
    Network::ScalableServer::LobbyPresenceManager& Presences() { return *m_Presences; }
    Fennick::CorvaneModule::CorvaneManager& Manager() { return *m_Manager; }
    Network::ScalableServer::ServerConnectionHandler& Handler() { return m_Manager->GetServerConnectionHandler(); }
    Foundation::EventManager& Events() { return m_Events; }
    // Where the chats post their entries.
    Foundation::NotificationCenter& Notifications() { return m_Notifications; }
    // The avatar pictures of the players the pages show: the host of the settings, cached in the data folder, the
    // neutral picture while none is known.
    Utils::AvatarManager& Avatars() { return *m_Avatars; }
    // When the user last read each chat channel (0: the lobby), kept in the local "GameData" save.
    Fennick::SaveModule::UserGameData& ChatReadTimes() { return m_ChatReadTimes; }

    // The per-frame step: the host's copy of the gate, the workflows' pending calls, the manager and the bridge.
    void Update();

private:
    static HubOnlineServices* s_Current;
    std::shared_ptr<Network::NetworkParameters> m_Parameters;
    std::shared_ptr<Network::OAuthGate> m_Gate;
    Foundation::EventManager& m_Events;
    Foundation::NotificationCenter m_Notifications;
    OAuthGateServerHost m_Host;
    Network::ScalableServer::ScalableServerManager m_Server;
    std::unique_ptr<Network::ScalableServer::GameWorkflow> m_Games;
    std::unique_ptr<Network::ScalableServer::GeneralWorkflow> m_General;
    std::unique_ptr<Network::ScalableServer::LobbyWorkflow> m_Lobby;
    std::unique_ptr<Network::ScalableServer::ChatWorkflow> m_Chats;
    std::unique_ptr<Network::ScalableServer::LobbyPresenceManager> m_Presences;
    std::unique_ptr<Fennick::CorvaneModule::CorvaneManager> m_Manager;
    engine::EventToken m_DetailsToken = 0;
    std::unique_ptr<Utils::AvatarManager> m_Avatars;
    Fennick::SaveModule::UserGameData m_ChatReadTimes;
};

}  // namespace CorvaneNet::UserInterface

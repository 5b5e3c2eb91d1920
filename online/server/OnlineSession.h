// The game's online side as the program runs it: the game-server client with its workflows, the online manager
// with its bridge and connection state machine, the lobby presence manager, the online game creation and the
// traffic log's lobby entries. Built once at start-up, stepped every frame, taken down at quit. Main thread only.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/EventManager.h"
#include "flow/QV_GameInfo.h"
#include "online/server/ChatWorkflow.h"
#include "online/server/CorvaneManager.h"
#include "online/server/GameWorkflow.h"
#include "online/server/GeneralWorkflow.h"
#include "online/server/LobbyPresenceManager.h"
#include "online/server/LobbyWorkflow.h"
#include "online/server/OnlineGameCreation.h"
#include "online/server/ScalableServerManager.h"

class QV_GameDataSet;

namespace CorvaneNet::Network::ScalableServer {

class OnlineSession {
public:
    struct Options {
        NetworkParameters* Parameters = nullptr;
        IScalableServerHost* Host = nullptr;
        CorvaneNet::Foundation::EventManager* Events = nullptr;
        const QV_GameDataSet* DataSet = nullptr;
        DebugToolsParameters DebugTools;
        // The online layer's content folder (the connection state machine); empty: no machine.
        std::filesystem::path OnlineContent;
        // The localized text of a key (the key itself when untranslated).
        std::function<std::string(const std::string&)> Localize;
        Fennick::CorvaneModule::CorvaneManager::Sources Sources;
        // The heartbeat's tick and the presence's unregister delay; tests shorten them.
        std::chrono::milliseconds HeartbeatTick = HeartbeatWorkflow::kTickPeriod;
        int PresenceUnregisterMs = 10000;
    };

    explicit OnlineSession(const Options& options);
    ~OnlineSession();
    OnlineSession(const OnlineSession&) = delete;
    OnlineSession& operator=(const OnlineSession&) = delete;

    // Runs the calls' time-outs and the manager's frame (state, bridge, connection state machine).
    void Update();

    ScalableServerManager& Server() { return m_Server; }
    ServerConnection& Connection() { return *m_Server.GetServerConnection(); }
    GameWorkflow& Games() { return *m_Games; }
    LobbyWorkflow& Lobby() { return *m_Lobby; }
    GeneralWorkflow& General() { return *m_General; }
    ChatWorkflow& Chat() { return *m_Chat; }
    LobbyPresenceManager& Presences() { return *m_Presences; }
    Fennick::CorvaneModule::CorvaneManager& Manager() { return *m_Manager; }
    ServerConnectionHandler& Handler() { return m_Manager->GetServerConnectionHandler(); }
    OnlineGameCreation& Creation() { return *m_Creation; }

private:
    ScalableServerManager m_Server;
    std::unique_ptr<GameWorkflow> m_Games;
    std::unique_ptr<LobbyWorkflow> m_Lobby;
    std::unique_ptr<GeneralWorkflow> m_General;
    std::unique_ptr<ChatWorkflow> m_Chat;
    std::unique_ptr<LobbyPresenceManager> m_Presences;
    std::unique_ptr<Fennick::CorvaneModule::CorvaneManager> m_Manager;
    std::unique_ptr<OnlineGameCreation> m_Creation;
    CorvaneNet::Foundation::EventManager* m_Events = nullptr;
};

}  // namespace CorvaneNet::Network::ScalableServer

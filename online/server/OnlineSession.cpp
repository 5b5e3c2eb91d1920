/*
 * Assembles the online layer from its parts, steps it each frame and takes it apart again. The
 * workflows share the server's connection and authentication, the manager and its handler are
 * built over them, and the game creation comes last because it needs the lobby, the games and the
 * handler. Destruction runs the other way.
 */
#include "online/server/OnlineSession.h"

#include "app/LocalizationInterface.h"

namespace CorvaneNet::Network::ScalableServer {

OnlineSession::OnlineSession(const Options& options) : m_Events(options.Events)
{
    // Must come first: the connection and the authentication workflow dereferenced below are taken
    // from the initialized server.
    m_Server.Initialize(*options.Parameters, *options.Host, *options.Events, &options.DebugTools,
                        options.HeartbeatTick);
    ServerConnection& connection = *m_Server.GetServerConnection();
    AuthenticationWorkflow& authentication = *m_Server.GetAuthenticationWorkflow();
    m_Games = std::make_unique<GameWorkflow>(connection, authentication);
    m_Lobby = std::make_unique<LobbyWorkflow>(connection, authentication);
    m_General = std::make_unique<GeneralWorkflow>(connection, authentication);
    m_Chat = std::make_unique<ChatWorkflow>(connection, authentication);
    m_Presences = std::make_unique<LobbyPresenceManager>(authentication, *m_General, *m_Lobby, *options.Events,
                                                         options.PresenceUnregisterMs);
    m_Manager =
        std::make_unique<Fennick::CorvaneModule::CorvaneManager>(m_Server, *options.Host, *m_Games, options.Sources);
    ServerConnectionHandler& handler = m_Manager->GetServerConnectionHandler();
    auto localize = options.Localize;
    // Falls back to the program's own localization when the options bring no function, so the
    // handler is always given a callable one.
    if (!localize) localize = [](const std::string& key) { return LocalizationInterface::GetLocalizedText(key); };
    handler.AttachSocial(*m_General, *m_Lobby, *m_Chat, localize);
    m_Creation = std::make_unique<OnlineGameCreation>(*m_Lobby, *m_Games, handler, options.DataSet);
    handler.Lifecycle().SetGameCreation(m_Creation.get());
    if (ScalableServerLog* log = m_Server.GetScalableServerLog()) log->ListenToLobby(*m_Lobby);
    if (!options.OnlineContent.empty()) m_Manager->LoadConnectionStateMachine(options.OnlineContent);
}

OnlineSession::~OnlineSession()
{
    if (ScalableServerLog* log = m_Server.GetScalableServerLog()) log->StopListeningToLobby();
    // The lifecycle holds a plain pointer, cleared before the object behind it goes. The creation
    // is then destroyed ahead of the manager and the games, because its destructor unsubscribes
    // from both.
    m_Manager->GetServerConnectionHandler().Lifecycle().SetGameCreation(nullptr);
    m_Creation.reset();
    m_Manager.reset();
    m_Presences.reset();
    m_Chat.reset();
    m_General.reset();
    m_Lobby.reset();
    m_Games.reset();
    // Called once the workflows built on the connection are gone.
    m_Server.OnApplicationQuit();
    if (m_Events) m_Events->Update();
}

void OnlineSession::Update()
{
    m_Server.GetAuthenticationWorkflow()->Update();
    m_Games->Update();
    m_Manager->Update();
}

}  // namespace CorvaneNet::Network::ScalableServer

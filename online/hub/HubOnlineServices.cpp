#include "online/hub/HubOnlineServices.h"

#include "app/LocalizationInterface.h"
#include "online/services/User.h"

namespace CorvaneNet::UserInterface {

using namespace Network::ScalableServer;

HubOnlineServices* HubOnlineServices::s_Current = nullptr;

void OAuthGateServerHost::Refresh() {
    std::optional<std::string> login;
    if (const auto& user = m_Gate.UserDetails()) login = user->LoginName();
    const bool hasToken = m_Gate.HasPrivateToken();
    std::optional<std::string> token = hasToken ? m_Gate.AccessToken() : std::nullopt;
    std::lock_guard<std::mutex> lock(m_Lock);
    m_AccessToken = std::move(token);
    m_LoginName = std::move(login);
    m_HasPrivateToken = hasToken;
}

std::optional<std::string> OAuthGateServerHost::AccessToken() const {
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_AccessToken;
}

std::optional<std::string> OAuthGateServerHost::UserLoginName() const {
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_LoginName;
}

void OAuthGateServerHost::LogOut() {
    m_Gate.LogOut();
    Refresh();
}

HubOnlineServices::HubOnlineServices(std::shared_ptr<Network::NetworkParameters> parameters,
                                     std::shared_ptr<Network::OAuthGate> gate, Foundation::EventManager& events,
                                     Options options)
    : m_Parameters(std::move(parameters)), m_Gate(std::move(gate)), m_Events(events), m_Host(*m_Gate) {
    m_Server.Initialize(*m_Parameters, m_Host, m_Events, nullptr, options.HeartbeatTick);
    ServerConnection& link = *m_Server.GetServerConnection();
    AuthenticationWorkflow& authentication = *m_Server.GetAuthenticationWorkflow();
    m_Games = std::make_unique<GameWorkflow>(link, authentication);
    m_General = std::make_unique<GeneralWorkflow>(link, authentication);
    m_Lobby = std::make_unique<LobbyWorkflow>(link, authentication);
    m_Chats = std::make_unique<ChatWorkflow>(link, authentication);
    m_Presences = std::make_unique<LobbyPresenceManager>(authentication, *m_General, *m_Lobby, m_Events,
                                                         options.PresenceUnregisterMs);
    Fennick::CorvaneModule::CorvaneManager::Sources sources;
    sources.IsRetrievingPrivateToken = [gate = m_Gate.get()] { return gate->IsRetrievingPrivateToken(); };
    m_Manager = std::make_unique<Fennick::CorvaneModule::CorvaneManager>(m_Server, m_Host, *m_Games, sources);
    m_Manager->GetServerConnectionHandler().AttachSocial(*m_General, *m_Lobby, *m_Chats, [](const std::string& key) {
        return LocalizationInterface::GetLocalizedText(key);
    });
    m_DetailsToken = m_Gate->OnUserDetailsUpdated.Subscribe([this](auto) { m_Host.Refresh(); });
    m_Avatars = std::make_unique<Utils::AvatarManager>(m_Gate.get());
    // No picture of its own: the pages draw a neutral disc where the avatar would be.
    if (auto stored = Fennick::SaveModule::UserGameData::LoadLocal()) m_ChatReadTimes = std::move(*stored);
}

HubOnlineServices::~HubOnlineServices() {
    if (s_Current == this) s_Current = nullptr;
    m_Gate->OnUserDetailsUpdated.Unsubscribe(m_DetailsToken);
    // The bridge and the workflows hold on to the client's link and authentication: they go first.
    m_Avatars.reset();
    m_Manager.reset();
    m_Presences.reset();
    m_Chats.reset();
    m_Lobby.reset();
    m_General.reset();
    m_Games.reset();
    m_Server.OnApplicationQuit();
    m_Events.Update();
}

void HubOnlineServices::Update() {
    m_Host.Refresh();
    m_Games->Update();
    m_General->Update();
    m_Lobby->Update();
    m_Manager->Update();
}

}  // namespace CorvaneNet::UserInterface

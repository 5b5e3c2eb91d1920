/*
 * Builds a game-server session on top of the account gate and tears it down again. The host hands
 * the client copies of the gate's token and login name, which Refresh renews at construction, on a
 * user details event, after a log-out and at each Update. The constructor wires parameters, host,
 * events and options into the session, then adds the avatar and text managers. The destructor
 * announces itself through Destroying, undoes the registrations and drops the session, to which
 * the accessors forward.
 */
#include "online/hub/HubOnlineServices.h"

#include "online/server/OnlineSession.h"

#include "app/CoreApplication.h"
#include "foundation/Log.h"
#include "online/services/LeaderboardCatalogue.h"
#include "online/services/LocalizedText.h"
#include "online/services/User.h"
#include "online/services/UserAgent.h"

namespace CorvaneNet::UserInterface {

using namespace Network::ScalableServer;

HubOnlineServices* HubOnlineServices::s_Current = nullptr;

void OAuthGateServerHost::Refresh()
{
    // The gate is read before the lock is taken, so a reader on another thread waits only for the
    // assignments below.
    std::optional<std::string> login;
    if (const auto& user = m_Gate.UserDetails()) login = user->LoginName();
    const bool hasToken = m_Gate.HasPrivateToken();
    std::optional<std::string> token = hasToken ? m_Gate.AccessToken() : std::nullopt;
    std::lock_guard<std::mutex> lock(m_Lock);
    m_AccessToken = std::move(token);
    m_LoginName = std::move(login);
    m_HasPrivateToken = hasToken;
}

std::optional<std::string> OAuthGateServerHost::AccessToken() const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    // Returned by value, so the caller's string stays valid when Refresh replaces the member after
    // the lock is released.
    return m_AccessToken;
}

std::optional<std::string> OAuthGateServerHost::UserLoginName() const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_LoginName;
}

void OAuthGateServerHost::LogOut()
{
    m_Gate.LogOut();
    // Without this, readers could get the old token and name until the next Update.
    Refresh();
}

bool OAuthGateServerHost::IsQuitting() const { return Foundation::CoreApplication::IsQuitting(); }

std::string OAuthGateServerHost::UserAgent() const { return Network::UserAgent::GetUserAgent(); }

void OAuthGateServerHost::ShowAuthenticationFailure(const std::string& key)
{
    if (FailurePopup) FailurePopup(key);
    else Orvo::Log::Error("The game server sign-in failed: " + key, Orvo::GameLogTags::ScalableServer);
}

// m_Host takes the gate from the member, since the parameter has been moved from by then; this
// relies on m_Gate being declared before m_Host.
HubOnlineServices::HubOnlineServices(std::shared_ptr<Network::NetworkParameters> parameters,
                                     std::shared_ptr<Network::OAuthGate> gate, Foundation::EventManager& events,
                                     Options options)
    : m_Parameters(std::move(parameters)), m_Gate(std::move(gate)), m_Events(events), m_Host(*m_Gate)
{
    OnlineSession::Options session;
    session.Parameters = m_Parameters.get();
    session.Host = &m_Host;
    session.Events = &m_Events;
    session.DataSet = options.DataSet;
    session.DebugTools = options.DebugTools;
    session.OnlineContent = options.OnlineContent;
    session.HeartbeatTick = options.HeartbeatTick;
    session.PresenceUnregisterMs = options.PresenceUnregisterMs;
    // The raw pointer is enough, as the destructor resets the session while m_Gate is still held.
    session.Sources.IsRetrievingPrivateToken = [gate = m_Gate.get()] { return gate->IsRetrievingPrivateToken(); };
    m_Session = std::make_unique<OnlineSession>(session);
    // A player the server holds unranked although past the ranking's count of games: the web API's rank is taken.
    m_Session->Server().GetAuthenticationWorkflow()->SetRankFetcher(
        [gate = m_Gate](std::int32_t user, const std::string& gameType, auto done) {
            auto call = std::make_shared<Network::RestApi::UserRankFetchEndpoint>(user, gameType, gate.get());
            // The callback holds call itself, which keeps the endpoint alive until the answer has
            // come.
            call->Execute([call, done](std::shared_ptr<const Network::RestApi::UserRankGetUserRankData> rank,
                                       Network::WebErrorPtr error) {
                // An error passes its status, and a missing rank without an error passes 0; a rank
                // of 12 becomes done(12, 0).
                if (error || !rank) done(std::nullopt, error ? error->status : 0);
                else done(rank->Rank, 0);
            });
        });
    m_DetailsToken = m_Gate->OnUserDetailsUpdated.Subscribe([this](auto) { m_Host.Refresh(); });
    m_Avatars = std::make_unique<Utils::AvatarManager>(m_Gate.get());
    m_Localization = options.Localization;
    if (!m_Localization) {
        m_Localization = std::make_shared<Foundation::Localization::LocalizationManager>();
        if (!options.OnlineContent.empty()) m_Localization->SetResourceFolder(options.OnlineContent / "Localization");
        m_Localization->Init();
    }
    Foundation::Localization::LocalizedText::SetManager(m_Localization.get());
    // No picture of its own: the pages draw a neutral disc where the avatar would be.
    if (auto stored = Fennick::SaveModule::UserGameData::LoadLocal()) m_ChatReadTimes = std::move(*stored);
}

engine::Event<HubOnlineServices*>& HubOnlineServices::Destroying()
{
    static engine::Event<HubOnlineServices*> event;
    return event;
}

HubOnlineServices::~HubOnlineServices()
{
    Destroying().Raise(this);
    if (s_Current == this) s_Current = nullptr;
    // The handler captures this, so it has to be removed here: the gate is shared and may outlive
    // these services.
    m_Gate->OnUserDetailsUpdated.Unsubscribe(m_DetailsToken);
    m_Avatars.reset();
    // Cleared only if it is still this object's manager, so one set later by other services stays.
    // It has to happen before m_Localization is released, or LocalizedText could keep a dangling
    // pointer.
    if (Foundation::Localization::LocalizedText::GetManager() == m_Localization.get())
        Foundation::Localization::LocalizedText::SetManager(nullptr);
    m_Session.reset();
}

void HubOnlineServices::Update()
{
    // Refreshed before the session's step, so that the workflows it runs see the gate's state of
    // this frame.
    m_Host.Refresh();
    m_Session->Update();
}

Network::ScalableServer::ScalableServerManager& HubOnlineServices::Server() { return m_Session->Server(); }
Network::ScalableServer::GameWorkflow& HubOnlineServices::Games() { return m_Session->Games(); }
Network::ScalableServer::GeneralWorkflow& HubOnlineServices::General() { return m_Session->General(); }
Network::ScalableServer::LobbyWorkflow& HubOnlineServices::Lobby() { return m_Session->Lobby(); }
Network::ScalableServer::ChatWorkflow& HubOnlineServices::Chats() { return m_Session->Chat(); }
Network::ScalableServer::LobbyPresenceManager& HubOnlineServices::Presences() { return m_Session->Presences(); }
Fennick::CorvaneModule::CorvaneManager& HubOnlineServices::Manager() { return m_Session->Manager(); }
Network::ScalableServer::ServerConnectionHandler& HubOnlineServices::Handler() { return m_Session->Handler(); }
Network::ScalableServer::OnlineGameCreation& HubOnlineServices::Creation() { return m_Session->Creation(); }

}  // namespace CorvaneNet::UserInterface

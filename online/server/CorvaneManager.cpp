/*
 * Derives one authentication state from the network, the account token and the game-server
 * session, and runs the sign-ins, the game bridge and the connection state machine around it.
 * Update drives it: it follows the running game, recomputes the state, ends overdue sign-ins, then
 * steps the bridge and last the machine. A sign-in stays in m_Logins until EndLogin takes it out,
 * so it ends once, whether the answer, the deadline or the hub's stop comes first.
 */
#include "online/server/CorvaneManager.h"

#include <openssl/rand.h>

#include <algorithm>
#include <string_view>

#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/RequestInputState.h"
#include "model/ContentDatabase.h"
#include "online/server/OnlineStateConditions.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/GameActionEvent.h"
#include "model/GameEvents.h"

namespace Fennick::CorvaneModule {

using namespace CorvaneNet::Network::ScalableServer;
using State = CorvaneManager::AuthenticationState;

const char* ToString(State state)
{
    switch (state) {
    case State::NoNetwork: return "NoNetwork";
    case State::Error: return "Error";
    case State::NotAuthenticated: return "NotAuthenticated";
    case State::AuthenticatingToRestAPI: return "AuthenticatingToRestAPI";
    case State::AuthenticatingToScalableServer: return "AuthenticatingToScalableServer";
    case State::Authenticated: return "Authenticated";
    // Unknown, the value m_State starts with, is named here.
    default: return "Unknown";
    }
}

CorvaneManager::CorvaneManager(ScalableServerManager& server, IScalableServerHost& host, GameWorkflow& games,
                               Sources sources)
    : m_Server(server), m_Host(host), m_Sources(std::move(sources))
{
    s_Instance = this;
    // Both pointers are dereferenced, so the server manager must already hold its connection and
    // authentication workflow. The handler is made before any game is listened to because the
    // input callbacks use it.
    m_ServerConnectionHandler = std::make_unique<ServerConnectionHandler>(*m_Server.GetServerConnection(),
                                                                          *m_Server.GetAuthenticationWorkflow(), games);
    ListenToRunningGame();
}

void CorvaneManager::ListenToRunningGame()
{
    GameManager* games = GameManager::Instance();
    // Between games the last one's events stay (they go with their game).
    if (QV_Game* game = games ? games->Game() : nullptr) ListenToGame(game->FlowEventsHandle());
}

void CorvaneManager::ListenToGame(const std::shared_ptr<FlowEvents>& events)
{
    // Makes the call from each update cheap: the same game is not subscribed twice. The weak
    // pointer keeps no finished game alive, and an expired one cannot be mistaken for a new game
    // at the same address.
    if (m_ListenedGame.lock() == events) return;
    for (const auto& stop : m_StopInputs) stop();
    m_StopInputs.clear();
    m_ListenedGame = events;
    m_StopInputs.push_back(SubscribeToFlowEvent(
        events, [](FlowEvents & of) -> auto& { return of.PlayerInputSent<GameActionEvent>(); },
        [this](const std::shared_ptr<GameActionEvent>& event) {
            if (event) OnActionInputSent(event->TurnEndType);
        }));
    // A seat's research pick and its final plant conversion are announced to the other clients of the game.
    m_StopInputs.push_back(SubscribeToFlowEvent(
        events, [](FlowEvents & of) -> auto& { return of.PlayerInputSent<SelectResearchCardsEvent>(); },
        [this](const std::shared_ptr<SelectResearchCardsEvent>& event) {
            if (event) OnResearchInputSent(event->PlayerLocalID);
        }));
    m_StopInputs.push_back(SubscribeToFlowEvent(
        events, [](FlowEvents & of) -> auto& { return of.PlayerInputSent<FinalPlantConversionEvent>(); },
        [this](const std::shared_ptr<FinalPlantConversionEvent>& event) {
            if (event) OnFinalPlantConversion(event->PlayerLocalID);
        }));
}

bool CorvaneManager::LinkConnected() const
{
    ServerConnection* connection = m_Server.GetServerConnection();
    return connection && connection->GetConnectionState() == ConnectionState::Connected;
}

CorvaneManager::~CorvaneManager()
{
    // Unsubscribing before End keeps the machine's last change from raising
    // ConnectionStateDidChange on a manager being destroyed.
    if (m_ConnectionStateMachine) {
        m_ConnectionStateMachine->m_CurrentStateChangedEvent.Unsubscribe(m_MachineChanged);
        m_ConnectionStateMachine->End();
    }
    // A manager made later may have taken the slot; it must keep it.
    if (s_Instance == this) s_Instance = nullptr;
    for (const auto& stop : m_StopInputs) stop();
    m_StopInputs.clear();
    // Answers still to come from the hub find no sign-in to end.
    m_Logins.clear();
}

// Recomputes first, so a mere read can raise AuthenticationStateDidChange. StateCachedValue is the
// read without that effect.
CorvaneManager::AuthenticationState CorvaneManager::State()
{
    ComputeAuthenticationState();
    return m_State;
}

// The tests run in order of precedence. With m_FailedToAuthenticate set and the network down the
// state is NoNetwork; once the network is back, the kept flag makes it Error. A private token
// without a login name counts as still authenticating to the REST API.
void CorvaneManager::ComputeAuthenticationState()
{
    AuthenticationState state;
    AuthenticationWorkflow* authentication = m_Server.GetAuthenticationWorkflow();
    if (!authentication) {
        state = State::NotAuthenticated;
    } else if (m_Sources.IsNetworkReachable && !m_Sources.IsNetworkReachable()) {
        state = State::NoNetwork;
    } else if (m_FailedToAuthenticate) {
        state = State::Error;
    } else if (m_Host.HasPrivateToken()) {
        if (!m_Host.UserLoginName()) {
            state = State::AuthenticatingToRestAPI;
        } else {
            switch (authentication->GetAuthenticationState()) {
            case CorvaneNet::Network::ScalableServer::AuthenticationState::Authenticated:
                state = State::Authenticated;
                break;
            case CorvaneNet::Network::ScalableServer::AuthenticationState::Authenticating:
                state = State::AuthenticatingToScalableServer;
                break;
            default: state = State::NotAuthenticated; break;
            }
        }
    } else {
        const bool retrieving = m_Sources.IsRetrievingPrivateToken && m_Sources.IsRetrievingPrivateToken();
        state = retrieving ? State::AuthenticatingToRestAPI : State::NotAuthenticated;
    }
    // No branch above yields Unknown, so the first computation always passes this test and
    // announces a state.
    if (state == m_State) return;
    // Stored before the event is raised, so a subscriber that reads the state gets the new one and
    // does not set off the same change again.
    m_State = state;
    if (state == State::NotAuthenticated || state == State::NoNetwork || state == State::Error) {
        Orvo::Log::Warning(Orvo::Format("Corvane AuthenticationState: {0}", ToString(state)));
    } else {
        Orvo::Log::Info(Orvo::Format("AuthenticationState: {0}", ToString(state)));
    }
    if (!AuthenticationStateDidChange.Empty()) AuthenticationStateDidChange.Raise(state);
}

void CorvaneManager::LinkCommunityHub(GameServerGate gate)
{
    m_GameServerGate = std::move(gate);
    if (m_GameServerGate) Login(true);
}

void CorvaneManager::UnlinkCommunityHub()
{
    // Cleared first, so a failure callback that calls Login again fails at once instead of
    // reaching the stopping hub. The loop below walks a copy because EndLogin erases from
    // m_Logins.
    m_GameServerGate = nullptr;
    // The gates stop with their hub and drop the answers they still owed.
    const auto pending = m_Logins;
    for (const auto& login : pending) EndLogin(login, false);
}

void CorvaneManager::Login(bool optional, std::function<void()> onSuccess, std::function<void()> onFailure)
{
    auto login = std::make_shared<PendingLogin>();
    login->OnSuccess = std::move(onSuccess);
    login->OnFailure = std::move(onFailure);
    login->Deadline = std::chrono::steady_clock::now() + kLoginTimeout;
    login->Optional = optional;
    // Noted now because the token may be gone by the time the sign-in fails, and EndLogin still
    // has to know that there was one.
    login->HadSession = m_Host.HasPrivateToken();
    // Listed before the gate is called: a gate that answers within the call must find the sign-in
    // here, or EndLogin would ignore its answer.
    m_Logins.push_back(login);
    if (!m_GameServerGate) {
        Orvo::Log::Warning("Login: no community hub runs to sign in through");
        EndLogin(login, false);
        return;
    }
    // The manager may go before the hub answers: the answer then finds nothing to end.
    std::weak_ptr<PendingLogin> weak = login;
    m_GameServerGate(
        optional,
        [this, weak] {
            if (auto pending = weak.lock()) EndLogin(pending, true);
        },
        [this, weak] {
            if (auto pending = weak.lock()) EndLogin(pending, false);
        });
}

void CorvaneManager::EndLogin(const std::shared_ptr<PendingLogin>& login, bool success)
{
    auto it = std::find(m_Logins.begin(), m_Logins.end(), login);
    // Already ended, for instance by the deadline: the late answer changes no state and runs no
    // callback.
    if (it == m_Logins.end()) return;
    m_Logins.erase(it);
    // Without any account to offer the game server (signed out, or the sign-in given up) nothing was refused; a
    // quiet sign-in the user did not ask for never takes the online button away.
    m_FailedToAuthenticate = !success && !login->Optional && (login->HadSession || m_Host.HasPrivateToken());
    // The state is brought up to date before the callbacks run, so they see the outcome of their
    // own sign-in. They may also start another Login, since this one has left the list.
    ComputeAuthenticationState();
    if (success && login->OnSuccess) login->OnSuccess();
    if (!success && login->OnFailure) login->OnFailure();
}

void CorvaneManager::Update()
{
    ListenToRunningGame();
    // Also holds back the deadlines, which are next tested on the first update after the flag is
    // cleared. The running game is followed either way.
    if (StopNetworkUpdate) return;
    ComputeAuthenticationState();
    const auto now = std::chrono::steady_clock::now();
    // A copy, because EndLogin erases from m_Logins and its callbacks may add to it during the
    // loop.
    const auto pending = m_Logins;
    for (const auto& login : pending)
        if (now >= login->Deadline) {
            Orvo::Log::Warning("Login got no answer in time");
            EndLogin(login, false);
        }
    m_ServerConnectionHandler->Update();
    if (m_ConnectionStateMachine) m_ConnectionStateMachine->Update();
}

bool CorvaneManager::LoadConnectionStateMachine(const std::filesystem::path& onlineContentFolder)
{
    RegisterOnlineContent();
    auto content = std::make_shared<ContentDatabase>();
    content->LoadDirectory(onlineContentFolder);
    auto machine = content->Find<SimpleStateMachine>("ConnectionStateMachine.json");
    // An error anywhere in the folder's content refuses the load, even when the machine itself was
    // found. Returning here leaves a machine loaded earlier running.
    if (!machine || content->HasErrors()) {
        Orvo::Log::Error("The connection state machine does not load from " + onlineContentFolder.generic_string());
        return false;
    }
    if (m_ConnectionStateMachine) {
        m_ConnectionStateMachine->m_CurrentStateChangedEvent.Unsubscribe(m_MachineChanged);
        m_ConnectionStateMachine->End();
    }
    m_ConnectionContent = std::move(content);
    m_ConnectionStateMachine = std::move(machine);
    // Subscribed before Begin, so a state change raised while the machine starts is passed on too.
    m_MachineChanged = m_ConnectionStateMachine->m_CurrentStateChangedEvent.Subscribe([this](SimpleStateMachine*) {
        if (!ConnectionStateDidChange.Empty()) ConnectionStateDidChange.Raise(ConnectionStateName());
    });
    m_ConnectionStateMachine->Begin(nullptr);
    return true;
}

std::string CorvaneManager::ConnectionStateName() const
{
    if (!m_ConnectionStateMachine || !m_ConnectionStateMachine->GetCurrentState()) return {};
    return StateName(m_ConnectionStateMachine->GetCurrentState());
}

void CorvaneManager::OnActionInputSent(std::int32_t turnEndType)
{
    const auto gameId = m_ServerConnectionHandler->CurrentGameId();
    ServerConnection* connection = m_Server.GetServerConnection();
    // With no current game id or no connected link the request is dropped, not kept for later.
    if (!gameId || !connection || connection->GetConnectionState() != ConnectionState::Connected) return;
    if (turnEndType == 1) return;
    connection->Requests().SendGetClocksRequest(*gameId);
}

void CorvaneManager::OnResearchInputSent(std::int32_t playerLocalId)
{
    if (LinkConnected()) m_ServerConnectionHandler->SendPlayerReadyMessage(Pavlune::PlayerReadyMessage(playerLocalId));
}

void CorvaneManager::OnFinalPlantConversion(std::int32_t playerLocalId)
{
    if (LinkConnected())
        m_ServerConnectionHandler->SendPlayerFinalPlantConversion(Pavlune::FinalPlantConversionMessage(playerLocalId));
}

// Returns 20 letters and digits, or an empty string when the random source fails, which the caller
// must test for.
std::string CorvaneManager::NewPrivateLobbySecret()
{
    static constexpr std::string_view kAlphabet = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    // Bytes past the last whole multiple of the alphabet are drawn again, so every letter is as likely.
    const unsigned kLimit = 256 - 256 % kAlphabet.size();
    std::string secret;
    // Skipped bytes can leave a batch of 32 short of 20 characters; another batch is then drawn.
    while (secret.size() < 20) {
        unsigned char bytes[32];
        if (RAND_bytes(bytes, sizeof(bytes)) != 1) return {};
        for (unsigned char b : bytes)
            if (b < kLimit && secret.size() < 20) secret += kAlphabet[b % kAlphabet.size()];
    }
    return secret;
}

}  // namespace Fennick::CorvaneModule

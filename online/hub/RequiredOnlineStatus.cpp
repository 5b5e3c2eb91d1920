/*
 * Checks whether an online requirement is met and answers through one of two callbacks, at once or
 * later. Each MeetRequirements wraps its callbacks in a Request, tests the conditions it can read
 * directly, and starts a web request, token fetch or connection only when those do not decide. For
 * the server status, Connect queues the request in m_Pending, and connection events,
 * authentication events or Update settle it through Finish. Its event handlers stay subscribed
 * only while something is pending.
 */
#include "online/hub/RequiredOnlineStatus.h"

#include "foundation/Log.h"
#include "online/server/AuthenticationWorkflow.h"
#include "online/server/ScalableServerManager.h"
#include "online/server/ServerConnection.h"
#include "online/services/OAuthGate.h"
#include "online/services/WebChecker.h"

namespace CorvaneNet::UserInterface {

using Network::ScalableServer::AuthenticationState;
using Orvo::Log;

void RequiredOnlineStatus::SetCallbacks(Action onSuccess, Action onFailure)
{
    _onSuccess = std::move(onSuccess);
    _onFailure = std::move(onFailure);
}

RequiredOnlineStatus::RequestPtr RequiredOnlineStatus::NewRequest(Action onSuccess, Action onFailure)
{
    // SetCallbacks takes copies here, before the originals are moved into the request. Each
    // request keeps its own pair, so a second call to MeetRequirements does not change whom the
    // first one answers.
    SetCallbacks(onSuccess, onFailure);
    auto request = std::make_shared<Request>();
    request->OnSuccess = std::move(onSuccess);
    request->OnFailure = std::move(onFailure);
    return request;
}

void RequiredOnlineStatus::CallOnSuccess(const RequestPtr& request)
{
    if (request->Answered) return;
    // Set before the callback runs, so a callback that leads back here cannot answer the same
    // request twice; a failure after a success is dropped too.
    request->Answered = true;
    Log::Debug(std::string(TypeName()) + " success.");
    if (request->OnSuccess) request->OnSuccess();
}

void RequiredOnlineStatus::CallOnFailure(const RequestPtr& request)
{
    if (request->Answered) return;
    request->Answered = true;
    Log::Info(std::string(TypeName()) + " fail.");
    if (request->OnFailure) request->OnFailure();
}

bool RequiredOnlineStatus::Reachable() const
{
    return m_Sources && m_Sources->IsNetworkReachable && m_Sources->IsNetworkReachable();
}

void NoOnlineConnectionStatus::MeetRequirements(Action onSuccess, Action onFailure)
{
    CallOnSuccess(NewRequest(std::move(onSuccess), std::move(onFailure)));
}

void InternetConnectionStatus::MeetRequirements(Action onSuccess, Action onFailure)
{
    RequestPtr request = NewRequest(std::move(onSuccess), std::move(onFailure));
    if (!Reachable()) return CallOnFailure(request);
    // With this method the reachability check above is the whole test; otherwise the request to
    // targetURL has to succeed too.
    if (method == Method::ApplicationInternetReachability) return CallOnSuccess(request);
    // The answer may arrive after this status is destroyed; the weak pointer has then expired and
    // neither callback is called. The lambdas must test it before they use this.
    std::weak_ptr<bool> alive = m_Alive;
    Utils::WebChecker::WebRequest(
        [this, alive, request] {
            if (alive.lock()) CallOnSuccess(request);
        },
        [this, alive, request] {
            if (alive.lock()) CallOnFailure(request);
        },
        targetURL);
}

void InternetConnectionWithPublicScopeTokenStatus::MeetRequirements(Action onSuccess, Action onFailure)
{
    RequestPtr request = NewRequest(std::move(onSuccess), std::move(onFailure));
    Network::OAuthGate* gate = Gate();
    if (!Reachable() || !gate) return CallOnFailure(request);
    if (gate->HasPublicToken()) return CallOnSuccess(request);
    std::weak_ptr<bool> alive = m_Alive;
    gate->GetPublicAccessToken([this, alive, request](std::shared_ptr<const Network::OAuthError> error) {
        if (!alive.lock()) return;
        if (error) CallOnFailure(request);
        else CallOnSuccess(request);
    });
}

void PrivateScopeTokenStatus::MeetRequirements(Action onSuccess, Action onFailure)
{
    RequestPtr request = NewRequest(std::move(onSuccess), std::move(onFailure));
    Network::OAuthGate* gate = Gate();
    if (!Reachable() || !gate) return CallOnFailure(request);
    if (gate->HasPrivateToken()) return CallOnSuccess(request);
    std::weak_ptr<bool> alive = m_Alive;
    gate->GetPrivateAccessToken(m_SilentFailure,
                                [this, alive, request](std::shared_ptr<const Network::OAuthError> error) {
                                    if (!alive.lock()) return;
                                    if (error) CallOnFailure(request);
                                    else CallOnSuccess(request);
                                });
}

// The handlers capture this, so they must be gone before the object is; requests still pending get
// no answer.
ScalableServerConnectionStatus::~ScalableServerConnectionStatus() { Unsubscribe(); }

void ScalableServerConnectionStatus::MeetRequirements(Action onSuccess, Action onFailure)
{
    RequestPtr request = NewRequest(std::move(onSuccess), std::move(onFailure));
    Network::OAuthGate* gate = Gate();
    auto* server = m_Sources ? m_Sources->ScalableServer : nullptr;
    if (!Reachable() || !gate || !server || !server->GetServerConnection()) return CallOnFailure(request);
    if (server->GetAuthenticationWorkflow()->GetAuthenticationState() == AuthenticationState::Authenticated) {
        server->GetServerConnection()->PreventFromDelayedDisconnection();
        return CallOnSuccess(request);
    }
    // With a token the connection starts at once; without one it waits for the fetch, and a failed
    // fetch ends the request before it reaches m_Pending.
    if (gate->HasPrivateToken()) return Connect(request);
    std::weak_ptr<bool> alive = m_Alive;
    gate->GetPrivateAccessToken(m_SilentFailure,
                                [this, alive, request](std::shared_ptr<const Network::OAuthError> error) {
                                    if (!alive.lock()) return;
                                    if (error) CallOnFailure(request);
                                    else Connect(request);
                                });
}

void ScalableServerConnectionStatus::Connect(const RequestPtr& request)
{
    auto* server = m_Sources->ScalableServer;
    Pending pending;
    pending.Request = request;
    // The time starts here, so fetching a token does not count. With a timeout of 10 seconds, a
    // request queued at second 5 fails at the first Update from second 15 on.
    pending.Deadline =
        std::chrono::steady_clock::now() +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(m_Sources->ScalableServerTimeout);
    pending.Connecting = true;
    // Queued and subscribed before the link's Connect, so an event raised during that call already
    // finds the request.
    m_Pending.push_back(pending);
    Subscribe();
    auto* link = server->GetServerConnection();
    const auto state = server->GetAuthenticationWorkflow()->GetAuthenticationState();
    // Authentication may have completed while the token was fetched, so its event has already
    // passed; Finish answers the other waiting requests as well.
    if (state == AuthenticationState::Authenticated) return Finish([](const Pending&) { return true; }, true);
    if (link->GetConnectionState() == Network::ScalableServer::ConnectionState::Connected) {
        // The connected event has already passed, so the flag is cleared by hand; left true,
        // FailedToAuthenticate would skip this request and it could wait until its deadline.
        m_Pending.back().Connecting = false;
        return;  // the authentication under way answers
    }
    link->Connect();
}

void ScalableServerConnectionStatus::Subscribe()
{
    if (m_Subscribed) return;
    m_Subscribed = true;
    auto* server = m_Sources->ScalableServer;
    auto* link = server->GetServerConnection();
    auto* authentication = server->GetAuthenticationWorkflow();
    m_Connected = link->ConnectedToServer.Subscribe([this] {
        // From here on the requests wait for authentication, so FailedToConnectToServer no longer
        // ends them and FailedToAuthenticate does.
        for (Pending& p : m_Pending) p.Connecting = false;
    });
    m_ConnectFailed = link->FailedToConnectToServer.Subscribe(
        [this] { Finish([](const Pending& p) { return p.Connecting; }, false); });
    m_Disconnected =
        link->DisconnectedFromServer.Subscribe([this] { Finish([](const Pending&) { return true; }, false); });
    m_Authenticated =
        authentication->Authenticated.Subscribe([this] { Finish([](const Pending&) { return true; }, true); });
    m_AuthenticationFailed = authentication->FailedToAuthenticate.Subscribe(
        [this] { Finish([](const Pending& p) { return !p.Connecting; }, false); });
}

void ScalableServerConnectionStatus::Unsubscribe()
{
    if (!m_Subscribed || !m_Sources || !m_Sources->ScalableServer) return;
    m_Subscribed = false;
    auto* server = m_Sources->ScalableServer;
    if (auto* link = server->GetServerConnection()) {
        link->ConnectedToServer.Unsubscribe(m_Connected);
        link->FailedToConnectToServer.Unsubscribe(m_ConnectFailed);
        link->DisconnectedFromServer.Unsubscribe(m_Disconnected);
    }
    if (auto* authentication = server->GetAuthenticationWorkflow()) {
        authentication->Authenticated.Unsubscribe(m_Authenticated);
        authentication->FailedToAuthenticate.Unsubscribe(m_AuthenticationFailed);
    }
}

void ScalableServerConnectionStatus::Finish(const std::function<bool(const Pending&)>& which, bool success)
{
    // The requests leave m_Pending before their callbacks run, since a callback may call
    // MeetRequirements and add to the list, which could invalidate the iterator.
    std::vector<RequestPtr> answered;
    for (auto it = m_Pending.begin(); it != m_Pending.end();) {
        if (which(*it)) {
            answered.push_back(it->Request);
            it = m_Pending.erase(it);
        } else {
            ++it;
        }
    }
    // Done before the callbacks, so that a request queued by one of them subscribes afresh.
    if (m_Pending.empty()) Unsubscribe();
    for (const RequestPtr& request : answered) {
        if (success) CallOnSuccess(request);
        else CallOnFailure(request);
    }
}

void ScalableServerConnectionStatus::Update()
{
    if (m_Pending.empty()) return;
    const auto now = std::chrono::steady_clock::now();
    Network::OAuthGate* gate = Gate();
    // Losing the private token ends every pending request, whatever its deadline.
    const bool signedOut = !gate || !gate->HasPrivateToken();
    Finish([&](const Pending& p) { return signedOut || now >= p.Deadline; }, false);
}

}  // namespace CorvaneNet::UserInterface

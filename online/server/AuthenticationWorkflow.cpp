/*
 * Drives the sign-in as a three-state machine fed by link events, server answers and the per-frame
 * Update. A new link sends the request and moves to Authenticating; the server's confirmation
 * stores session and player and moves to Authenticated, while a refusal, a time-out or a lost link
 * leads back to NotAuthenticated. State changes go through SetAuthenticationState, which raises
 * the public events. Refusals and time-outs share one failure counter, which lengthens both the
 * retry pause and the wait for an answer until a sign-in succeeds.
 */
#include "online/server/AuthenticationWorkflow.h"

#include <algorithm>
#include <cctype>

#include "foundation/Format.h"

namespace CorvaneNet::Network::ScalableServer {

namespace {
const Orvo::LogTag& kTag = Orvo::GameLogTags::ScalableServer;
namespace async = com::quillory::async;
}  // namespace

const char* ToString(AuthenticationState state)
{
    switch (state) {
    case AuthenticationState::NotAuthenticated: return "NotAuthenticated";
    case AuthenticationState::Authenticating: return "Authenticating";
    case AuthenticationState::Authenticated: return "Authenticated";
    }
    return "?";
}

// The handlers capture this, so their tokens are kept for Dispose to unsubscribe. The connection
// and the host are held by reference and must outlive the workflow.
AuthenticationWorkflow::AuthenticationWorkflow(ServerConnection& serverConnection, IScalableServerHost& host)
    : _serverConnection(serverConnection), _host(host)
{
    _connected = _serverConnection.ConnectedToServer.Subscribe([this] { AuthenticateUser(); });
    _disconnected = _serverConnection.DisconnectedFromServer.Subscribe(
        [this] { SetAuthenticationState(AuthenticationState::NotAuthenticated); });
    _failed = _serverConnection.FailedToConnectToServer.Subscribe(
        [this] { SetAuthenticationState(AuthenticationState::NotAuthenticated); });
    _confirmed = _serverConnection.Subscribe<async::AsyncConnectedRequest>(
        [this](const async::AsyncConnectedRequest& r, std::int64_t id) { DidReceiveAsyncConnectedRequest(r, id); });
    _refused = _serverConnection.Subscribe<async::AsyncConnectionErrorRequest>(
        [this](const async::AsyncConnectionErrorRequest& r, std::int64_t id) {
            DidReceiveAsyncConnectionErrorRequest(r, id);
        });
}

AuthenticationWorkflow::~AuthenticationWorkflow() { Dispose(); }

void AuthenticationWorkflow::Dispose()
{
    // Makes a second call harmless: an owner may dispose early and the destructor still calls
    // this.
    if (_disposed) return;
    _disposed = true;
    _serverConnection.ConnectedToServer.Unsubscribe(_connected);
    _serverConnection.DisconnectedFromServer.Unsubscribe(_disconnected);
    _serverConnection.FailedToConnectToServer.Unsubscribe(_failed);
    _serverConnection.Unsubscribe<async::AsyncConnectedRequest>(_confirmed);
    _serverConnection.Unsubscribe<async::AsyncConnectionErrorRequest>(_refused);
}

// Reached from two sides: the ConnectedToServer event and a retry that Update finds due. Without a
// token or a login name nothing is sent; the failure is shown and the user is logged out.
void AuthenticationWorkflow::AuthenticateUser()
{
    const bool hasToken = _host.HasPrivateToken();
    const std::optional<std::string> loginName = _host.UserLoginName();
    if (!hasToken || !loginName) {
        if (!hasToken) Orvo::Log::Error("Trying to AuthenticateUser without having a private scope token", kTag);
        if (!loginName) Orvo::Log::Error("Unable to retreive the UserDetails", kTag);
        _host.ShowAuthenticationFailure("authentificationfail/SERVER_ERROR");
        _host.LogOut();
        return;
    }
    SetAuthenticationState(AuthenticationState::Authenticating);
    // Update measures the wait for an answer from here. A retry still pending is dropped, or it
    // could send a further sign-in after this one fails.
    _signInSentAt = _clock();
    _retryAt.reset();
    async::PartnerToken partnerToken;
    partnerToken.set_sessiontoken(_host.AccessToken().value_or(""));
    Orvo::Log::Info("Partner Token initialized", kTag);
    async::AsyncAuthRequest::UserAgent userAgent;
    userAgent.set_full_user_agent(_host.UserAgent());
    Orvo::Log::Info("User Agent initialized", kTag);
    const RuntimePlatform platform = _host.Platform();
    Orvo::Log::Info(std::string("Runtime platform set: ") + (platform == RuntimePlatform::Android  ? "Android"
                                                             : platform == RuntimePlatform::IPhone ? "IPhonePlayer"
                                                                                                   : "Other"),
                    kTag);
    // Stays empty on other platforms, and the request then carries no device. On Android and
    // iPhone the device type goes out even when the push token is missing or blank; only the token
    // field is left unset.
    std::optional<com::quillory::game::push::DeviceType> device;
    if (platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhone) {
        device.emplace();
        device->set_type(platform == RuntimePlatform::Android ? com::quillory::game::push::Devices::FCM
                                                              : com::quillory::game::push::Devices::IOS);
        const std::string token = _pushNotificationToken.value_or("");
        const bool blank = std::all_of(token.begin(), token.end(), [](unsigned char c) { return std::isspace(c); });
        if (!blank) device->set_token(token);
    }
    Orvo::Log::Info(std::string("Device set: ") +
                        (device ? com::quillory::game::push::Devices::Type_Name(device->type()) : std::string()),
                    kTag);
    // The session of the last confirmed sign-in goes along, and null before the first one. It
    // outlives a lost link, since SetAuthenticationState drops the player but not the session.
    _serverConnection.Requests().SendAsyncAuthRequest(
        *loginName, partnerToken, userAgent, _previousSession ? &*_previousSession : nullptr,
        _serverConnection.GetNetworkParameters().GameType, device ? &*device : nullptr);
}

void AuthenticationWorkflow::DidReceiveAsyncConnectedRequest(const async::AsyncConnectedRequest& request, std::int64_t)
{
    // Session, player and counter are stored before the state changes, because handlers of
    // Authenticated run inside that call and may read the player.
    _previousSession = request.session();
    _authenticatedPlayer = request.player();
    _failedSignIns = 0;
    _retryAt.reset();
    // A rank of 0 is taken as missing only from 20 games on; with 19 games it is left alone.
    if (request.player().nb_games() > 19 && request.player().rank() == 0) TryCorrectScalableServerMissingRank();
    SetAuthenticationState(AuthenticationState::Authenticated);
}

void AuthenticationWorkflow::TryCorrectScalableServerMissingRank()
{
    if (!_rankFetcher || !_authenticatedPlayer) return;
    // The fetch may complete after this object is gone. The weak pointer expires together with
    // _life, so the completion tests it before touching any member.
    std::weak_ptr<int> life = _life;
    _rankFetcher(_authenticatedPlayer->w_w_w_id(), _serverConnection.GetNetworkParameters().GameType,
                 [this, life](std::optional<std::int32_t> rank, int webStatus) {
                     if (!life.lock()) return;
                     if (rank) {
                         // The link may have dropped during the fetch, which clears the player;
                         // the rank is then discarded.
                         if (_authenticatedPlayer) _authenticatedPlayer->set_rank(*rank);
                     } else {
                         Orvo::Log::Info("RankingError " + std::to_string(webStatus), kTag);
                     }
                 });
}

// The link stays open here, unlike after a time-out; only the retry time is set, for Update to act
// on.
void AuthenticationWorkflow::DidReceiveAsyncConnectionErrorRequest(const async::AsyncConnectionErrorRequest&,
                                                                   std::int64_t)
{
    SetAuthenticationState(AuthenticationState::NotAuthenticated);
    // Tried again on the same link after a pause that grows with each refusal in a row.
    ++_failedSignIns;
    const std::chrono::seconds delay = RetryDelay(_failedSignIns);
    _retryAt = _clock() + delay;
    Orvo::Log::Warning(Orvo::Format("The game server refused the sign-in; it is tried again in {0} s",
                                    static_cast<int>(delay.count())),
                       kTag);
}

// Doubles from 1 s: failures 1 to 5 give 1, 2, 4, 8 and 16 s, and the sixth reaches 32, cut to 30.
// The loop ends once 30 is reached, so a large count cannot overflow.
std::chrono::seconds AuthenticationWorkflow::RetryDelay(int failures)
{
    long long seconds = 1;
    for (int i = 1; i < failures && seconds < 30; ++i) seconds *= 2;
    return std::chrono::seconds(std::min(seconds, 30LL));
}

void AuthenticationWorkflow::Update()
{
    if (_disposed || _host.IsQuitting()) return;
    const auto now = _clock();
    const bool connected = _serverConnection.GetConnectionState() == ConnectionState::Connected;
    if (_authenticationState == AuthenticationState::Authenticating) {
        auto wait = SignInAnswerWait;
        // With no failures the wait is 15 s, then 30, 60 and 120 s after one, two and three.
        // Refusals count too, so a sign-in sent after two refusals is given 60 s.
        for (int i = 0; i < _failedSignIns && wait < SignInWaitLimit; ++i) wait *= 2;
        wait = std::min(wait, SignInWaitLimit);
        if (now - _signInSentAt < wait) return;
        ++_failedSignIns;
        Orvo::Log::Warning(Orvo::Format("The sign-in to the game server was not answered within {0} s: the link is "
                                        "closed and made again",
                                        static_cast<int>(wait.count())),
                           kTag);
        // Done before the link is closed: the disconnect event then finds the state already
        // NotAuthenticated and FailedToAuthenticate is not raised twice.
        SetAuthenticationState(AuthenticationState::NotAuthenticated);
        // The new link signs in by itself once connected.
        _serverConnection.Disconnect(true);
        return;
    }
    if (_authenticationState == AuthenticationState::NotAuthenticated && _retryAt && now >= *_retryAt) {
        // Used up even when the link is down, since the next ConnectedToServer starts a sign-in
        // without it.
        _retryAt.reset();
        if (connected && _host.HasPrivateToken()) AuthenticateUser();
    }
}

void AuthenticationWorkflow::SetAuthenticationState(AuthenticationState state)
{
    // Repeated reports of the same state raise nothing, for instance a failed connection attempt
    // while already NotAuthenticated.
    if (state == _authenticationState) return;
    const AuthenticationState previous = _authenticationState;
    // The new state is stored, and the player cleared on a loss, before any event is raised, so
    // handlers that query the workflow see the finished change.
    _authenticationState = state;
    Orvo::Log::Info(Orvo::Format("AuthenticationState: {0}", ToString(state)), kTag);
    if (state == AuthenticationState::NotAuthenticated) {
        _authenticatedPlayer.reset();
        // The state left behind picks the event: losing an established sign-in raises
        // DeAuthenticated, losing one still under way raises FailedToAuthenticate.
        if (previous == AuthenticationState::Authenticated) DeAuthenticated.Raise();
        else if (previous == AuthenticationState::Authenticating) FailedToAuthenticate.Raise();
    } else if (state == AuthenticationState::Authenticated) {
        Authenticated.Raise();
    }
}

}  // namespace CorvaneNet::Network::ScalableServer

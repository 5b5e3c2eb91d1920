// Logs the signed-in user into the game server on every new link and tracks whether the server session holds.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "game.pb.h"
#include "online/server/ServerConnection.h"

namespace CorvaneNet::Network::ScalableServer {

enum class AuthenticationState : std::int32_t { NotAuthenticated = 0, Authenticating = 1, Authenticated = 2 };
const char* ToString(AuthenticationState state);

class AuthenticationWorkflow {
public:
    // Fetches a player's rank from the web API: (web id, game type, completion with the rank or a web status).
    using RankFetcher = std::function<void(std::int32_t, const std::string&,
                                           std::function<void(std::optional<std::int32_t> rank, int webStatus)>)>;

    AuthenticationWorkflow(ServerConnection& serverConnection, IScalableServerHost& host);
    ~AuthenticationWorkflow();
    AuthenticationWorkflow(const AuthenticationWorkflow&) = delete;
    AuthenticationWorkflow& operator=(const AuthenticationWorkflow&) = delete;
    void Dispose();

    engine::Event<> Authenticated;
    engine::Event<> DeAuthenticated;
    engine::Event<> FailedToAuthenticate;

    AuthenticationState GetAuthenticationState() const { return _authenticationState; }
    // Whether a sign-in is to come: one is under way, or the user holds a token, so that every new link signs in.
    bool SignInToCome() const
    {
        return _authenticationState == AuthenticationState::Authenticating ||
               (_authenticationState == AuthenticationState::NotAuthenticated && _host.HasPrivateToken() &&
                !_host.IsQuitting() && !_disposed);
    }
    const std::optional<ProtocolPlayer>& AuthenticatedPlayer() const { return _authenticatedPlayer; }
    void SetAuthenticatedPlayer(std::optional<ProtocolPlayer> player) { _authenticatedPlayer = std::move(player); }
    const std::optional<std::string>& PushNotificationToken() const { return _pushNotificationToken; }
    void SetPushNotificationToken(std::optional<std::string> token) { _pushNotificationToken = std::move(token); }
    void SetRankFetcher(RankFetcher fetcher) { _rankFetcher = std::move(fetcher); }

    // A sign-in left unanswered this long (doubled after each failure in a row, up to SignInWaitLimit) is given up:
    // the link is closed and rebuilt, and the new link signs in again. A refused sign-in is sent again after
    // RetryDelay(failures): 1 s, then doubled, up to 30 s. A success starts the count again.
    static constexpr std::chrono::seconds SignInAnswerWait{15};
    static constexpr std::chrono::seconds SignInWaitLimit{120};
    static std::chrono::seconds RetryDelay(int failures);
    // The time-outs and retries of the sign-in; the owner calls it every frame, on the main thread.
    void Update();
    // The clock the sign-in's waits are measured on: the steady clock unless one is given.
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    void SetClock(Clock clock) { _clock = std::move(clock); }
    int FailedSignIns() const { return _failedSignIns; }

private:
    void AuthenticateUser();
    void DidReceiveAsyncConnectedRequest(const com::quillory::async::AsyncConnectedRequest& request, std::int64_t id);
    void DidReceiveAsyncConnectionErrorRequest(const com::quillory::async::AsyncConnectionErrorRequest& request,
                                               std::int64_t id);
    void TryCorrectScalableServerMissingRank();
    void SetAuthenticationState(AuthenticationState state);

    ServerConnection& _serverConnection;
    IScalableServerHost& _host;
    std::optional<com::quillory::async::Session> _previousSession;
    AuthenticationState _authenticationState = AuthenticationState::NotAuthenticated;
    std::optional<ProtocolPlayer> _authenticatedPlayer;
    std::optional<std::string> _pushNotificationToken;
    RankFetcher _rankFetcher;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
    engine::EventToken _connected = 0, _disconnected = 0, _failed = 0, _confirmed = 0, _refused = 0;
    bool _disposed = false;
    std::chrono::steady_clock::time_point _signInSentAt{};
    int _failedSignIns = 0;
    std::optional<std::chrono::steady_clock::time_point> _retryAt;
    Clock _clock = [] { return std::chrono::steady_clock::now(); };
};

}  // namespace CorvaneNet::Network::ScalableServer

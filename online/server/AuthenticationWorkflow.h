// Logs the signed-in user into the game server on every new link and tracks whether the server session holds.
#pragma once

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
    const std::optional<ProtocolPlayer>& AuthenticatedPlayer() const { return _authenticatedPlayer; }
    void SetAuthenticatedPlayer(std::optional<ProtocolPlayer> player) { _authenticatedPlayer = std::move(player); }
    const std::optional<std::string>& PushNotificationToken() const { return _pushNotificationToken; }
    void SetPushNotificationToken(std::optional<std::string> token) { _pushNotificationToken = std::move(token); }
    void SetRankFetcher(RankFetcher fetcher) { _rankFetcher = std::move(fetcher); }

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
};

}  // namespace CorvaneNet::Network::ScalableServer

// One client signed in over the game-server link and entered in the lobby: the game and lobby workflows, the
// connection handler and the online game creation, without the social workflows.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "online/server/GameWorkflow.h"
#include "online/server/LobbyWorkflow.h"
#include "online/server/OnlineGameCreation.h"
#include "online/server/ServerConnectionHandler.h"
#include "online/server/ServerTestSupport.h"

namespace SolwendTest {

struct LobbyClient {
    Client Link;
    std::unique_ptr<CorvaneNet::Network::ScalableServer::GameWorkflow> Games;
    std::unique_ptr<CorvaneNet::Network::ScalableServer::LobbyWorkflow> Lobby;
    std::unique_ptr<CorvaneNet::Network::ScalableServer::ServerConnectionHandler> Handler;
    std::unique_ptr<CorvaneNet::Network::ScalableServer::OnlineGameCreation> Creation;

    // Connects as login and waits for the sign-in and the lobby (a test failure when either does not come).
    LobbyClient(GameServerPeer& peer, const std::string& login) : Link(peer)
    {
        using namespace CorvaneNet::Network::ScalableServer;
        Link.Host.Login = login;
        Link.Start();
        Games = std::make_unique<GameWorkflow>(Link.Connection(), Link.Authentication());
        Lobby = std::make_unique<LobbyWorkflow>(Link.Connection(), Link.Authentication());
        Handler = std::make_unique<ServerConnectionHandler>(Link.Connection(), Link.Authentication(), *Games);
        Creation = std::make_unique<OnlineGameCreation>(*Lobby, *Games, *Handler, nullptr);
        Link.Connection().Connect();
        EXPECT_TRUE(Link.PumpUntil([&] { return Link.Authenticated(); }));
        bool entered = false;
        Lobby->EnterLobby([&](LobbyWorkflow::Error) { entered = true; });
        EXPECT_TRUE(Link.PumpUntil([&] { return entered; }));
    }
    ~LobbyClient()
    {
        Creation.reset();
        Handler.reset();
        Lobby.reset();
        Games.reset();
    }
    LobbyClient(const LobbyClient&) = delete;
    LobbyClient& operator=(const LobbyClient&) = delete;

    // This client's games and the others' main-thread queues, until the condition holds.
    bool Until(const std::function<bool()>& condition, std::vector<LobbyClient*> others = {},
               std::chrono::milliseconds timeout = std::chrono::seconds(5))
    {
        return Link.PumpUntil(
            [&] {
                Games->Update();
                for (LobbyClient* other : others) other->Link.Events.Update();
                return condition();
            },
            timeout);
    }
};

}  // namespace SolwendTest

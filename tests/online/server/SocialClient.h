// One client as the program's online session holds it: the link, the game, general, lobby and chat workflows, the
// connection handler they are attached to, and the online game creation the handler knows of.
#pragma once

#include <memory>
#include <string>

#include "online/server/ChatWorkflow.h"
#include "online/server/GameWorkflow.h"
#include "online/server/GeneralWorkflow.h"
#include "online/server/LobbyWorkflow.h"
#include "online/server/OnlineGameCreation.h"
#include "online/server/ServerConnectionHandler.h"
#include "online/server/ServerTestSupport.h"

namespace SolwendTest {

struct SocialClient {
    Client Link;
    std::unique_ptr<CorvaneNet::Network::ScalableServer::GameWorkflow> Games;
    std::unique_ptr<CorvaneNet::Network::ScalableServer::GeneralWorkflow> General;
    std::unique_ptr<CorvaneNet::Network::ScalableServer::LobbyWorkflow> Lobby;
    std::unique_ptr<CorvaneNet::Network::ScalableServer::ChatWorkflow> Chats;
    std::unique_ptr<CorvaneNet::Network::ScalableServer::ServerConnectionHandler> Handler;
    std::unique_ptr<CorvaneNet::Network::ScalableServer::OnlineGameCreation> Creation;

    // Connects as login; the sign-in goes on while the caller pumps.
    SocialClient(GameServerPeer& peer, const std::string& login) : Link(peer)
    {
        using namespace CorvaneNet::Network::ScalableServer;
        Link.Host.Login = login;
        Link.Start();
        Games = std::make_unique<GameWorkflow>(Link.Connection(), Link.Authentication());
        General = std::make_unique<GeneralWorkflow>(Link.Connection(), Link.Authentication());
        Lobby = std::make_unique<LobbyWorkflow>(Link.Connection(), Link.Authentication());
        Chats = std::make_unique<ChatWorkflow>(Link.Connection(), Link.Authentication());
        Handler = std::make_unique<ServerConnectionHandler>(Link.Connection(), Link.Authentication(), *Games);
        Handler->AttachSocial(*General, *Lobby, *Chats, [](const std::string& key) { return key; });
        Creation = std::make_unique<OnlineGameCreation>(*Lobby, *Games, *Handler, nullptr);
        Handler->Lifecycle().SetGameCreation(Creation.get());
        Link.Connection().Connect();
    }
    ~SocialClient()
    {
        Handler->Lifecycle().SetGameCreation(nullptr);
        Creation.reset();
        Handler.reset();
        Chats.reset();
        Lobby.reset();
        General.reset();
        Games.reset();
    }
    SocialClient(const SocialClient&) = delete;
    SocialClient& operator=(const SocialClient&) = delete;

    // Waits for the sign-in, then enters the lobby; false when either does not come.
    bool SignInAndEnterLobby()
    {
        if (!Link.PumpUntil([&] { return Link.Authenticated(); })) return false;
        bool entered = false;
        Lobby->EnterLobby([&](CorvaneNet::Network::ScalableServer::LobbyWorkflow::Error) { entered = true; });
        return Link.PumpUntil([&] { return entered; });
    }
    std::int32_t Id() const { return Link.Manager.GetAuthenticationWorkflow()->AuthenticatedPlayer()->w_w_w_id(); }
};

}  // namespace SolwendTest

// One client of the game server signed in by its login, with the workflows a test asks for. Each set sends the
// traffic of its own workflows only, which the tests count:
// - General: the general workflow alone (an account among the players around the one under test);
// - Chat: the chat and lobby workflows alone;
// - Lobby: the game and lobby workflows, the connection handler and the online game creation;
// - Social: the program's online session: the game, general, lobby and chat workflows attached to the handler,
//   whose lifecycle knows the game creation.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flow/QV_GameInfo.h"
#include "online/server/ChatWorkflow.h"
#include "online/server/GameWorkflow.h"
#include "online/server/GeneralWorkflow.h"
#include "online/server/LobbyWorkflow.h"
#include "online/server/OnlineGameCreation.h"
#include "online/server/ServerConnectionHandler.h"
#include "online/server/ServerTestSupport.h"

namespace SolwendTest {

enum class ClientWorkflows { General, Chat, Lobby, Social };

struct SignedInClient {
    Client Link;
    std::unique_ptr<CorvaneNet::Network::ScalableServer::GameWorkflow> Games;
    std::unique_ptr<CorvaneNet::Network::ScalableServer::GeneralWorkflow> General;
    std::unique_ptr<CorvaneNet::Network::ScalableServer::LobbyWorkflow> Lobby;
    std::unique_ptr<CorvaneNet::Network::ScalableServer::ChatWorkflow> Chats;
    std::unique_ptr<CorvaneNet::Network::ScalableServer::ServerConnectionHandler> Handler;
    std::unique_ptr<CorvaneNet::Network::ScalableServer::OnlineGameCreation> Creation;

    // Connects as login; the sign-in goes on while the caller pumps (SignIn waits for it).
    SignedInClient(GameServerPeer& peer, const std::string& login, ClientWorkflows workflows = ClientWorkflows::Social)
        : Link(peer), m_Social(workflows == ClientWorkflows::Social)
    {
        using namespace CorvaneNet::Network::ScalableServer;
        Link.Host.Login = login;
        Link.Start();
        const bool games = workflows == ClientWorkflows::Lobby || m_Social;
        const bool general = workflows == ClientWorkflows::General || m_Social;
        const bool lobby = workflows != ClientWorkflows::General;
        const bool chats = workflows == ClientWorkflows::Chat || m_Social;
        if (games) Games = std::make_unique<GameWorkflow>(Link.Connection(), Link.Authentication());
        if (general) General = std::make_unique<GeneralWorkflow>(Link.Connection(), Link.Authentication());
        if (lobby) Lobby = std::make_unique<LobbyWorkflow>(Link.Connection(), Link.Authentication());
        if (chats) Chats = std::make_unique<ChatWorkflow>(Link.Connection(), Link.Authentication());
        if (Games) {
            Handler = std::make_unique<ServerConnectionHandler>(Link.Connection(), Link.Authentication(), *Games);
            if (m_Social) Handler->AttachSocial(*General, *Lobby, *Chats, [](const std::string& key) { return key; });
            Creation = std::make_unique<OnlineGameCreation>(*Lobby, *Games, *Handler, nullptr);
            if (m_Social) Handler->Lifecycle().SetGameCreation(Creation.get());
        }
        Link.Connection().Connect();
    }
    ~SignedInClient()
    {
        if (m_Social) Handler->Lifecycle().SetGameCreation(nullptr);
        Creation.reset();
        Handler.reset();
        Chats.reset();
        Lobby.reset();
        General.reset();
        Games.reset();
    }
    SignedInClient(const SignedInClient&) = delete;
    SignedInClient& operator=(const SignedInClient&) = delete;

    // Waits for the sign-in; false when it does not come.
    bool SignIn()
    {
        return Link.PumpUntil([&] { return Link.Authenticated(); });
    }
    // Waits for the sign-in, then enters the lobby; false when either does not come.
    bool SignInAndEnterLobby()
    {
        if (!SignIn()) return false;
        bool entered = false;
        Lobby->EnterLobby([&](CorvaneNet::Network::ScalableServer::LobbyWorkflow::Error) { entered = true; });
        return Link.PumpUntil([&] { return entered; });
    }
    // This client's games and the others' main-thread queues, until the condition holds.
    bool Until(const std::function<bool()>& condition, std::vector<SignedInClient*> others = {},
               std::chrono::milliseconds timeout = std::chrono::seconds(5))
    {
        return Link.PumpUntil(
            [&] {
                if (Games) Games->Update();
                for (SignedInClient* other : others) other->Link.Events.Update();
                return condition();
            },
            timeout);
    }
    std::int32_t Id() const
    {
        const auto& player = Link.Manager.GetAuthenticationWorkflow()->AuthenticatedPlayer();
        return player ? player->w_w_w_id() : 0;
    }

private:
    bool m_Social;
};

}  // namespace SolwendTest

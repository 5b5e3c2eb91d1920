// Another player on the loopback game server: a plain client with the lobby and chat workflows, keeping the chat
// lines it heard.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "online/server/ChatWorkflow.h"
#include "online/server/LobbyWorkflow.h"
#include "online/server/ServerTestSupport.h"
#include "support/GameServerPeer.h"

namespace hubtest {

namespace SS = CorvaneNet::Network::ScalableServer;

struct Other {
    SolwendTest::Client Link;
    std::unique_ptr<SS::LobbyWorkflow> Lobby;
    std::unique_ptr<SS::ChatWorkflow> Chats;
    std::vector<SS::ChatEntryRaw> Heard;
    Other(SolwendTest::GameServerPeer& peer, const std::string& login) : Link(peer)
    {
        Link.Host.Login = login;
        Link.Start();
        Lobby = std::make_unique<SS::LobbyWorkflow>(Link.Connection(), Link.Authentication());
        Chats = std::make_unique<SS::ChatWorkflow>(Link.Connection(), Link.Authentication());
        Chats->ChatReceived.Subscribe([this](const SS::ChatEntryRaw& e) { Heard.push_back(e); });
        Link.Connection().Connect();
        EXPECT_TRUE(Link.PumpUntil([&] { return Link.Authenticated(); }));
    }
    ~Other()
    {
        Chats.reset();
        Lobby.reset();
    }
    const SS::ChatEntryRaw* HeardLine(const std::string& text) const
    {
        for (const auto& e : Heard)
            if (e.Text == text) return &e;
        return nullptr;
    }
    std::int32_t Id() const { return Link.Manager.GetAuthenticationWorkflow()->AuthenticatedPlayer()->w_w_w_id(); }
};

}  // namespace hubtest

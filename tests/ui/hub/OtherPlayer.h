// Another player on the loopback game server: a plain client with the lobby and chat workflows, keeping the chat
// lines it heard.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "online/server/SignedInClient.h"
#include "support/GameServerPeer.h"

namespace hubtest {

namespace SS = CorvaneNet::Network::ScalableServer;

struct Other : SolwendTest::SignedInClient {
    std::vector<SS::ChatEntryRaw> Heard;
    Other(SolwendTest::GameServerPeer& peer, const std::string& login)
        : SignedInClient(peer, login, SolwendTest::ClientWorkflows::Chat)
    {
        Chats->ChatReceived.Subscribe([this](const SS::ChatEntryRaw& e) { Heard.push_back(e); });
        EXPECT_TRUE(SignIn());
    }
    const SS::ChatEntryRaw* HeardLine(const std::string& text) const
    {
        for (const auto& e : Heard)
            if (e.Text == text) return &e;
        return nullptr;
    }
};

}  // namespace hubtest

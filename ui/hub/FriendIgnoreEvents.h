// What a players' page follows on the game server's handler: the friend and ignore lists arriving, a player added
// to or removed from either list, and the lobby's player list arriving. One set of subscriptions, dropped together.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "online/server/ServerConnectionHandler.h"

namespace CorvaneNet::UserInterface {

class FriendIgnoreEvents {
public:
    using Handler = Network::ScalableServer::ServerConnectionHandler;
    using SeatPlayer = Handler::SeatPlayer;
    struct Listeners {
        std::function<void()> listsReceived;
        std::function<void(const SeatPlayer&)> added, removed;
        std::function<void()> lobbyListReceived;
    };

    void Subscribe(Handler& handler, Listeners listeners);
    // Drops the subscriptions from the handler they were made on (which must still exist).
    void Unsubscribe(Handler& handler);
    // Forgets the subscriptions without touching a handler (one that has gone).
    void Forget() { m_Tokens.clear(); }

private:
    std::vector<engine::EventToken> m_Tokens;
};

}  // namespace CorvaneNet::UserInterface

#include "ui/hub/FriendIgnoreEvents.h"

namespace CorvaneNet::UserInterface {

void FriendIgnoreEvents::Subscribe(Handler& handler, Listeners l)
{
    m_Tokens = {handler.FriendListReceived.Subscribe(l.listsReceived),
                handler.IgnoreListReceived.Subscribe(l.listsReceived),
                handler.FriendAdded.Subscribe(l.added),
                handler.IgnoreAdded.Subscribe(l.added),
                handler.FriendRemoved.Subscribe(l.removed),
                handler.IgnoreRemoved.Subscribe(l.removed),
                handler.PlayerInLobbyListReceived.Subscribe(l.lobbyListReceived)};
}

void FriendIgnoreEvents::Unsubscribe(Handler& h)
{
    if (m_Tokens.size() == 7) {
        h.FriendListReceived.Unsubscribe(m_Tokens[0]);
        h.IgnoreListReceived.Unsubscribe(m_Tokens[1]);
        h.FriendAdded.Unsubscribe(m_Tokens[2]);
        h.IgnoreAdded.Unsubscribe(m_Tokens[3]);
        h.FriendRemoved.Unsubscribe(m_Tokens[4]);
        h.IgnoreRemoved.Unsubscribe(m_Tokens[5]);
        h.PlayerInLobbyListReceived.Unsubscribe(m_Tokens[6]);
    }
    m_Tokens.clear();
}

}  // namespace CorvaneNet::UserInterface

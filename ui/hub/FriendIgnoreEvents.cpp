/*
 * Attaches one set of listeners to seven social events of the handler and keeps the tokens by
 * position, so the whole set can be detached together.
 */
#include "ui/hub/FriendIgnoreEvents.h"

namespace CorvaneNet::UserInterface {

void FriendIgnoreEvents::Subscribe(Handler& handler, Listeners l)
{
    // The order is a contract with Unsubscribe, which picks tokens by index: IgnoreRemoved is
    // sixth here and m_Tokens[5] there.
    m_Tokens = {handler.Social().FriendListReceived.Subscribe(l.listsReceived),
                handler.Social().IgnoreListReceived.Subscribe(l.listsReceived),
                handler.Social().FriendAdded.Subscribe(l.added),
                handler.Social().IgnoreAdded.Subscribe(l.added),
                handler.Social().FriendRemoved.Subscribe(l.removed),
                handler.Social().IgnoreRemoved.Subscribe(l.removed),
                handler.Social().PlayerInLobbyListReceived.Subscribe(l.lobbyListReceived)};
}

void FriendIgnoreEvents::Unsubscribe(Handler& h)
{
    // Before Subscribe or after Forget the list is empty, so no event is touched and a repeated
    // call does nothing.
    if (m_Tokens.size() == 7) {
        h.Social().FriendListReceived.Unsubscribe(m_Tokens[0]);
        h.Social().IgnoreListReceived.Unsubscribe(m_Tokens[1]);
        h.Social().FriendAdded.Unsubscribe(m_Tokens[2]);
        h.Social().IgnoreAdded.Unsubscribe(m_Tokens[3]);
        h.Social().FriendRemoved.Unsubscribe(m_Tokens[4]);
        h.Social().IgnoreRemoved.Unsubscribe(m_Tokens[5]);
        h.Social().PlayerInLobbyListReceived.Unsubscribe(m_Tokens[6]);
    }
    m_Tokens.clear();
}

}  // namespace CorvaneNet::UserInterface

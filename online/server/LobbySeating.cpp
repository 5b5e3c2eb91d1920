/*
 * Keeps the seats of the lobby game the user is in, turning the lobby's join and leave pushes, and
 * the user's own creating, joining and leaving, into joining and leaving steps on one table.
 * Pushes arrive only after Attach, which takes effect once. m_LobbyGame holds the latest known
 * details of that game, and its player list decides who is unseated when the user leaves.
 */
#include "online/server/LobbySeating.h"

#include "online/server/AuthenticationWorkflow.h"
#include "online/server/ServerConnectionHandler.h"

namespace CorvaneNet::Network::ScalableServer {

namespace async = com::quillory::async;

LobbySeating::LobbySeating(AuthenticationWorkflow& authentication, ServerConnectionHandler& owner)
    : m_Authentication(authentication), m_Owner(owner)
{}

LobbySeating::~LobbySeating()
{
    if (m_Unsubscribe) m_Unsubscribe();
}

void LobbySeating::Attach(LobbyWorkflow& lobby)
{
    if (m_Lobby) return;
    m_Lobby = &lobby;
    const auto joined =
        lobby.NewPlayer.Subscribe([this](const async::LobbyNewPlayerRequest& push) { OnNewPlayer(push); });
    const auto left = lobby.PlayerLeftGame.Subscribe(
        [this](const async::LobbyPlayerLeftGameRequest& push) { OnPlayerLeftGame(push); });
    // The lobby is captured by reference and used again from the destructor, so it must outlive
    // this object.
    m_Unsubscribe = [&lobby, joined, left] {
        lobby.NewPlayer.Unsubscribe(joined);
        lobby.PlayerLeftGame.Unsubscribe(left);
    };
}

std::int32_t LobbySeating::AuthenticatedWwwId() const
{
    const auto& player = m_Authentication.AuthenticatedPlayer();
    return player ? player->w_w_w_id() : 0;
}

void LobbySeating::OnNewPlayer(const async::LobbyNewPlayerRequest& joined)
{
    // The stored copy follows the server's latest details because LeftLobbyGame walks its player
    // list; details of a game with another id never replace it.
    if (m_LobbyGame && joined.game().game_id() == m_LobbyGame->game_id()) m_LobbyGame = joined.game();
    const std::int32_t me = AuthenticatedWwwId();
    if (joined.joining_player() == me) {
        m_HasJoinedLobby = true;
        return;
    }
    for (const auto& player : joined.game().players())
        if (player.w_w_w_id() == joined.joining_player()) {
            TriggerPlayerJoinedEvent(player);
            return;
        }
}

void LobbySeating::OnPlayerLeftGame(const async::LobbyPlayerLeftGameRequest& left)
{
    if (left.leaving_player().w_w_w_id() == AuthenticatedWwwId()) {
        // The game as the user sat in it stays until the leave's answer frees its seats.
        m_HasJoinedLobby = false;
        return;
    }
    if (m_LobbyGame && left.game().game_id() == m_LobbyGame->game_id()) m_LobbyGame = left.game();
    TriggerPlayerLeavedEvent(left.leaving_player());
}

void LobbySeating::TriggerPlayerJoinedEvent(const com::quillory::Player& player)
{
    // A player already seated keeps the seat (a join pushed after the join's own answer listed it).
    if (!m_LobbyTable->GetPlayerWithWwwId(player.w_w_w_id()))
        m_LobbyTable->OnPlayerOnlineJoin(ServerConnectionHandler::ToRecord(player));
    if (!PlayerJoined.Empty()) PlayerJoined.Raise(player);
}

void LobbySeating::TriggerPlayerLeavedEvent(const com::quillory::Player& player)
{
    m_LobbyTable->OnPlayerOnlineLeave(ServerConnectionHandler::ToRecord(player));
    if (!PlayerLeaved.Empty()) PlayerLeaved.Raise(player);
}

void LobbySeating::SeatCreatedLobbyGame(const async::GameDetails& details)
{
    DropLobbyGame();
    m_LobbyGame = details;
    if (const auto& me = m_Authentication.AuthenticatedPlayer()) TriggerPlayerJoinedEvent(*me);
}

void LobbySeating::SeatJoinedLobbyGame(const async::GameDetails& details)
{
    DropLobbyGame();
    m_LobbyGame = details;
    // The smaller of the two counts wins: with 4 seats and 6 listed players the first 4 are
    // seated, with 4 seats and 2 players both are.
    const int seats = details.configuration().max_players();
    for (int i = 0; i < seats && i < details.players_size(); ++i) TriggerPlayerJoinedEvent(details.players(i));
}

void LobbySeating::LeftLobbyGame()
{
    if (!m_LobbyGame) return;
    // A copy is walked because PlayerLeaved handlers run inside the loop, and one that reaches
    // DropLobbyGame would destroy the list being read.
    const async::GameDetails game = *m_LobbyGame;
    for (const auto& player : game.players()) TriggerPlayerLeavedEvent(player);
    DropLobbyGame();
}

void LobbySeating::DropLobbyGame()
{
    m_LobbyGame.reset();
    m_LobbyTable->Reset();
}

void LobbySeating::EnterLobby()
{
    if (!m_Lobby) return;
    m_Owner.Social().GetFriendList();
    m_Owner.Social().GetIgnoreList();
    // Forced only while an exit is under way, since an unforced entry would then fail with
    // WRONG_STATE.
    m_Lobby->EnterLobby({}, m_Lobby->GetLobbyState() == LobbyState::ExitingLobby);
}

void LobbySeating::ExitLobby()
{
    if (m_Lobby && m_Owner.IsAuthenticated()) m_Lobby->ExitLobby();
}

}  // namespace CorvaneNet::Network::ScalableServer

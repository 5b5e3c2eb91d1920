// The analytics of the user's time on the game server: LOBBY_START when the lobby is entered, LOBBY_STOP when it
// is left ("exit" when asked, "connection_lost" with the sign-in, "application_quit" when the online services go);
// TABLE_START when the user sits at a lobby game he created or joined, TABLE_STOP when he leaves it ("left"), the
// server starts it ("started") or the lobby is left ("lobby_exit"). It follows the hub's current online services
// and lives on the hub launcher's object, one per program.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsEvents.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "online/server/LobbyWorkflow.h"

namespace CorvaneNet::UserInterface {

class HubOnlineServices;

class OnlineActivityAnalytics : public engine::MonoBehaviour {
public:
    bool IsInLobby() const { return m_InLobby; }
    // The lobby game whose table is open (its TABLE_START sent).
    std::optional<std::int64_t> Table() const { return m_TableStarted ? m_Table : std::nullopt; }
    // The counts the lobby events carry, as far as the lobby and the server statistics have told them.
    Analytics::LobbyCounts Counts() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Attach(HubOnlineServices* services);
    void Detach(const char* lobbyEndReason);
    void OnLobbyState(Network::ScalableServer::LobbyState state);
    void FollowTable();
    void StartTable(const com::quillory::async::GameDetails* details);
    // The details the stop reports, when known; else those of the lobby's list or of the table's start.
    void StopTable(const std::string& reason, const com::quillory::async::GameDetails* details = nullptr);
    const com::quillory::async::GameDetails* Listed(std::int64_t gameId) const;

    HubOnlineServices* m_Services = nullptr;
    engine::EventToken m_Destroying = 0, m_State = 0, m_Players = 0, m_Games = 0, m_Created = 0;
    Network::ScalableServer::LobbyState m_Previous = Network::ScalableServer::LobbyState::NotInLobby;
    bool m_InLobby = false;
    // Last known while in the lobby: its players and its open games with their seated players.
    std::optional<int> m_LobbyPlayers, m_OpenTables, m_SeatedPlayers;
    // The lobby game the user sits at; its start waits for the game's details in the lobby's list.
    std::optional<std::int64_t> m_Table;
    bool m_TableStarted = false;
    // The lobby games whose tables have closed: a started game stays among the joined ones until the lobby goes.
    std::vector<std::int64_t> m_Closed;
    // The games the server started during this lobby visit: one may reach the joined list after its start.
    std::map<std::int64_t, com::quillory::async::GameDetails> m_Begun;
    int m_TableSlots = 0, m_TableHumans = 0;
};

}  // namespace CorvaneNet::UserInterface

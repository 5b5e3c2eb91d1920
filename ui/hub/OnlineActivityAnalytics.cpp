/*
 * Turns lobby events and a per-frame look at the joined games into start and stop events for
 * analytics. Update binds to the current online services and then lets FollowTable open or close
 * the table, one at a time, while OnLobbyState opens and closes the lobby visit. Where a visit
 * ends with a table still open, the table is stopped first, so the events nest. The game-created
 * handler can also close a table; StopTable therefore notes the id in m_Closed, which keeps
 * FollowTable from opening it again.
 */
#include "ui/hub/OnlineActivityAnalytics.h"

#include <algorithm>

#include "analytics/ActivityAnalyticsContexts.h"
#include "analytics/AnalyticsContext.h"
#include "analytics/AnalyticsManager.h"
#include "online/hub/HubOnlineServices.h"
#include "online/server/OnlineSession.h"

namespace CorvaneNet::UserInterface {

namespace SS = Network::ScalableServer;
namespace async = com::quillory::async;
using Analytics::AnalyticsEvents;

void OnlineActivityAnalytics::Awake()
{
    m_Destroying = HubOnlineServices::Destroying().Subscribe([this](HubOnlineServices* going) {
        // The notice may concern services this object is not attached to, hence the comparison.
        // Detach still reads the lobby and unsubscribes from it, so it has to run while those
        // services exist.
        if (going == m_Services) Detach("application_quit");
    });
}

void OnlineActivityAnalytics::OnDestroy()
{
    Detach("application_quit");
    HubOnlineServices::Destroying().Unsubscribe(m_Destroying);
}

void OnlineActivityAnalytics::Update()
{
    if (HubOnlineServices::Current() != m_Services) {
        // Does nothing when the notice of destruction has already detached. Attaching to null is
        // fine too: nothing is followed until a later frame finds services.
        Detach("application_quit");
        Attach(HubOnlineServices::Current());
    }
    if (m_Services) FollowTable();
}

void OnlineActivityAnalytics::Attach(HubOnlineServices* services)
{
    m_Services = services;
    if (!services) return;
    SS::LobbyWorkflow& lobby = services->Lobby();
    m_State = lobby.LobbyStateDidChange.Subscribe([this](SS::LobbyState state) { OnLobbyState(state); });
    // The lists the lobby empties at a state change are not news about the lobby.
    m_Players = lobby.LobbyPlayersUpdated.Subscribe([this](const std::vector<com::quillory::Player>& players) {
        if (m_Services && m_Services->Lobby().GetLobbyState() == SS::LobbyState::InLobby)
            m_LobbyPlayers = static_cast<int>(players.size());
    });
    m_Games = lobby.GameListUpdated.Subscribe([this] {
        if (!m_Services || m_Services->Lobby().GetLobbyState() != SS::LobbyState::InLobby) return;
        const auto& games = m_Services->Lobby().Games();
        m_OpenTables = static_cast<int>(games.size());
        int seated = 0;
        for (const auto& game : games) seated += game.players_size();
        // Two listed games with 1 and 3 players give 2 open tables and 4 seated players.
        m_SeatedPlayers = seated;
    });
    m_Created = services->Games().GameCreated.Subscribe([this](const async::GameCreatedRequest& created) {
        m_Begun[created.details().game_id()] = created.details();
        if (m_Table && created.details().game_id() == *m_Table) {
            // A game can start before its details were seen in the lobby's list; its start event
            // is then sent from these details, right before the stop.
            if (!m_TableStarted) StartTable(&created.details());
            StopTable("started", &created.details());
        }
    });
    m_Previous = lobby.GetLobbyState();
    // The lobby may have been entered before the subscription, so the visit is opened by hand
    // here.
    if (m_Previous == SS::LobbyState::InLobby) OnLobbyState(SS::LobbyState::InLobby);
}

void OnlineActivityAnalytics::Detach(const char* lobbyEndReason)
{
    if (!m_Services) return;
    // The table stops first and m_Services is cleared last, because the details lookup, a late
    // table start and the counts read the services.
    if (m_Table) StopTable("lobby_exit");
    if (m_InLobby) {
        m_InLobby = false;
        AnalyticsEvents::LogLobbyStopEvent(Counts(), lobbyEndReason);
    }
    SS::LobbyWorkflow& lobby = m_Services->Lobby();
    lobby.LobbyStateDidChange.Unsubscribe(m_State);
    lobby.LobbyPlayersUpdated.Unsubscribe(m_Players);
    lobby.GameListUpdated.Unsubscribe(m_Games);
    m_Services->Games().GameCreated.Unsubscribe(m_Created);
    m_State = m_Players = m_Games = m_Created = 0;
    m_Services = nullptr;
}

Analytics::LobbyCounts OnlineActivityAnalytics::Counts() const
{
    Analytics::LobbyCounts counts;
    counts.onlinePlayerCountLobbyOrTable = m_LobbyPlayers;
    counts.onlinePlayerCountTable = m_SeatedPlayers;
    counts.onlineOpenTableCount = m_OpenTables;
    if (m_Services)
        if (const auto& statistics = m_Services->General().LatestServerStatistics()) {
            counts.onlinePlayerCountConnected = statistics->connectedPlayers;
            counts.onlineOngoingMatchCount = statistics->hostedGames;
        }
    return counts;
}

// Opens a visit on entering and closes it on NotInLobby; m_InLobby keeps either from happening
// twice. ExitingLobby does neither but is remembered as the previous state, which decides the
// reason: InLobby, ExitingLobby, NotInLobby ends with "exit", while InLobby straight to NotInLobby
// ends with "connection_lost".
void OnlineActivityAnalytics::OnLobbyState(SS::LobbyState state)
{
    const SS::LobbyState previous = m_Previous;
    m_Previous = state;
    // Forgetting the closed tables while leaving reopens none, since FollowTable takes the joined
    // list as empty outside InLobby.
    m_Closed.clear();
    if (state == SS::LobbyState::InLobby && !m_InLobby) {
        m_InLobby = true;
        m_Begun.clear();
        // Counts of an earlier visit must not reach this start event; they stay empty until the
        // lobby reports new ones.
        m_LobbyPlayers = m_OpenTables = m_SeatedPlayers = std::nullopt;
        AnalyticsEvents::LogLobbyStartEvent(Counts());
    } else if (state == SS::LobbyState::NotInLobby && m_InLobby) {
        if (m_Table) StopTable("lobby_exit");
        m_InLobby = false;
        AnalyticsEvents::LogLobbyStopEvent(Counts(),
                                           previous == SS::LobbyState::ExitingLobby ? "exit" : "connection_lost");
    }
}

// The result points into the lobby's own list, so it is to be used at once and not kept. Needs
// m_Services to be set.
const async::GameDetails* OnlineActivityAnalytics::Listed(std::int64_t gameId) const
{
    if (m_Services->Lobby().GetLobbyState() != SS::LobbyState::InLobby) return nullptr;
    const auto& games = m_Services->Lobby().Games();
    auto it = std::find_if(games.begin(), games.end(),
                           [gameId](const async::GameDetails& g) { return g.game_id() == gameId; });
    return it == games.end() ? nullptr : &*it;
}

void OnlineActivityAnalytics::FollowTable()
{
    // Outside the lobby no table is joined.
    static const std::vector<std::int64_t> none;
    const bool inLobby = m_Services->Lobby().GetLobbyState() == SS::LobbyState::InLobby;
    const auto& joined = inLobby ? m_Services->Lobby().LobbyJoinedGameIds() : none;
    // Closing comes before the search for a new table, so a change of table within one frame gives
    // both events in order: with table 7 open and only 9 joined, 7 stops as "left" and then 9 is
    // taken.
    if (m_Table && std::find(joined.begin(), joined.end(), *m_Table) == joined.end())
        StopTable(inLobby ? "left" : "lobby_exit");
    // The search ends at the first table that stays open. A game that has already begun is opened
    // and closed inside the loop, which empties m_Table and lets the search go on to the next id.
    for (std::size_t i = 0; !m_Table && i < joined.size(); ++i) {
        const std::int64_t id = joined[i];
        if (std::find(m_Closed.begin(), m_Closed.end(), id) != m_Closed.end()) continue;
        m_Table = id;
        m_TableStarted = false;
        // Joined and started at once: the table opens and closes with the started game's details.
        if (auto begun = m_Begun.find(id); begun != m_Begun.end()) {
            const async::GameDetails details = begun->second;
            StartTable(&details);
            StopTable("started", &details);
        }
    }
    // Tried again each frame until the lobby's list shows the game.
    if (m_Table && !m_TableStarted)
        if (const async::GameDetails* details = Listed(*m_Table)) StartTable(details);
}

void OnlineActivityAnalytics::StartTable(const async::GameDetails* details)
{
    m_TableStarted = true;
    Analytics::TableStartArgs args;
    args.matchSessionId = Analytics::AnalyticsContext::NewSessionId();
    if (auto* manager = Analytics::AnalyticsManager::Instance();
        manager && manager->HasContext<Analytics::LobbyAnalyticsContext>())
        args.lobbySessionId = manager->GetContext<Analytics::LobbyAnalyticsContext>()->LobbySessionId;
    // The first seat of a lobby game is its creator's.
    const auto& me = m_Services->Server().GetAuthenticationWorkflow()->AuthenticatedPlayer();
    // Without details or seats the table counts as created; with seats but no signed-in player it
    // counts as joined.
    const bool created =
        !details || details->players_size() == 0 || (me && details->players(0).w_w_w_id() == me->w_w_w_id());
    args.launchMethod = created ? "create" : "join";
    if (details) {
        const async::GameConfiguration& c = details->configuration();
        args.playerCountSlots = c.max_players();
        args.playerCountHuman = details->players_size();
        if (c.timeout() > 0) args.playerClockSec = c.timeout();
        args.isAsynchronous = c.game_mode() == async::GameConfiguration::ASYNCHRONOUS;
        args.isPrivate = c.private_();
        args.isRanked = c.rated();
        args.isObservable = c.lurkable();
        if (c.observable_by() == async::GameConfiguration::ALL)
            args.obsAccess = Analytics::TABLE_START::obs_access::everyone;
        else if (c.observable_by() == async::GameConfiguration::BUDDIES)
            args.obsAccess = Analytics::TABLE_START::obs_access::friends_only;
    }
    // Kept for a stop that finds no details of its own.
    m_TableSlots = args.playerCountSlots;
    m_TableHumans = args.playerCountHuman;
    AnalyticsEvents::LogTableStartEvent(args);
}

void OnlineActivityAnalytics::StopTable(const std::string& reason, const async::GameDetails* details)
{
    if (!m_Table) return;
    if (!details && m_Services) details = Listed(*m_Table);
    // A table left before its details came is still opened, so that its stop has a start.
    if (!m_TableStarted) StartTable(details);
    // Newer details win over those of the start: a table opened with 1 of 4 seats taken and
    // started with 4 reports 4 humans.
    if (details) {
        m_TableSlots = details->configuration().max_players();
        m_TableHumans = details->players_size();
    }
    m_Closed.push_back(*m_Table);
    m_Table.reset();
    m_TableStarted = false;
    AnalyticsEvents::LogTableStopEvent(reason, m_TableSlots, m_TableHumans, 0);
}

}  // namespace CorvaneNet::UserInterface

/*
 * Tells subscribers the status of the players they follow, combining the presence table with the
 * lobby's player list. The first follower of a player registers that player and starts listening
 * to both sources; each change there leads to UpdatePresence, which recomputes the followed
 * players and calls subscribers only where the status differs. The last follower's leaving puts
 * the id in a waiting set, which a timer started at sign-in empties through Tick. The tables have
 * no lock, so the timer only queues its work to the event manager.
 */
#include "online/server/LobbyPresenceManager.h"

namespace CorvaneNet::Network::ScalableServer {

LobbyPresenceManager::LobbyPresenceManager(AuthenticationWorkflow& authentication, GeneralWorkflow& general,
                                           LobbyWorkflow& lobby, CorvaneNet::Foundation::EventManager& eventManager,
                                           int unregisterPeriodMs)
    : _authenticationWorkflow(authentication),
      m_General(general),
      m_Lobby(lobby),
      m_EventManager(eventManager),
      m_PeriodMs(unregisterPeriodMs)
{
    m_Authenticated =
        _authenticationWorkflow.Authenticated.Subscribe([this] { AuthenticationWorkflowDidAuthenticate(); });
    m_DeAuthenticated =
        _authenticationWorkflow.DeAuthenticated.Subscribe([this] { AuthenticationWorkflowDidDeAuthenticate(); });
    // A sign-in from before construction raises no event for this object, so the timer has to be
    // started here.
    if (_authenticationWorkflow.GetAuthenticationState() == AuthenticationState::Authenticated)
        AuthenticationWorkflowDidAuthenticate();
}

LobbyPresenceManager::~LobbyPresenceManager()
{
    Dispose();
    // Dispose leaves the timer running, so it is stopped here; a tick already queued is dropped
    // through m_Life.
    if (_unsubscribeTimer) _unsubscribeTimer->Stop();
}

void LobbyPresenceManager::Dispose()
{
    if (m_Disposed) return;
    m_Disposed = true;
    StopListening();
    _authenticationWorkflow.Authenticated.Unsubscribe(m_Authenticated);
    _authenticationWorkflow.DeAuthenticated.Unsubscribe(m_DeAuthenticated);
}

std::set<std::int32_t> LobbyPresenceManager::LobbyIds() const
{
    std::set<std::int32_t> ids;
    // Outside a lobby the set is empty, so players who are online count as Away.
    if (m_Lobby.GetLobbyState() != LobbyState::InLobby) return ids;
    for (const auto& player : m_Lobby.LobbyPlayers()) ids.insert(player.w_w_w_id());
    return ids;
}

PresenceStatus LobbyPresenceManager::ComputeCurrentPresenceStatus(std::int32_t playerWWWId,
                                                                  const std::set<std::int32_t>& lobby) const
{
    // The presence table decides first, the lobby only refines `present`. With player 7 present, a
    // lobby of {7, 9} gives Present and one of {9} gives Away; with 7 absent the result is Absent
    // even if the lobby still lists 7.
    switch (m_General.PlayerPresence(playerWWWId)) {
    case GeneralWorkflow::Presence::absent: return PresenceStatus::Absent;
    case GeneralWorkflow::Presence::present:
        return lobby.contains(playerWWWId) ? PresenceStatus::Present : PresenceStatus::Away;
    default: return PresenceStatus::Unknown;
    }
}

void LobbyPresenceManager::Subscribe(std::int32_t playerWWWId, IPresenceSubscriber* subscriber)
{
    auto it = _playerToSubscriptionItems.find(playerWWWId);
    if (it == _playerToSubscriptionItems.end()) {
        SubscriptionItem item;
        // The starting status is stored without calling the subscriber, which hears only of later
        // changes; GetPresenceStatus gives the value to begin with.
        item.LastStatus = ComputeCurrentPresenceStatus(playerWWWId, LobbyIds());
        it = _playerToSubscriptionItems.emplace(playerWWWId, std::move(item)).first;
        AddNewPlayerSubscription({playerWWWId});
    }
    it->second.Subscribers.insert(subscriber);
}

void LobbyPresenceManager::Subscribe(const std::vector<std::int32_t>& playerWWWIds, IPresenceSubscriber* subscriber)
{
    std::vector<std::int32_t> added;
    // Taken once for the whole batch rather than rebuilt for each player.
    const std::set<std::int32_t> lobby = LobbyIds();
    for (std::int32_t id : playerWWWIds) {
        auto it = _playerToSubscriptionItems.find(id);
        if (it == _playerToSubscriptionItems.end()) {
            SubscriptionItem item;
            item.LastStatus = ComputeCurrentPresenceStatus(id, lobby);
            it = _playerToSubscriptionItems.emplace(id, std::move(item)).first;
            // Only players without an entry are collected, so an id given twice, or one already
            // followed, is not registered again.
            added.push_back(id);
        }
        it->second.Subscribers.insert(subscriber);
    }
    AddNewPlayerSubscription(added);
}

void LobbyPresenceManager::Unsubscribe(std::int32_t playerWWWId, IPresenceSubscriber* subscriber)
{
    Unsubscribe(std::vector<std::int32_t>{playerWWWId}, subscriber);
}

void LobbyPresenceManager::Unsubscribe(const std::vector<std::int32_t>& playerWWWIds, IPresenceSubscriber* subscriber)
{
    std::vector<std::int32_t> removed;
    for (std::int32_t id : playerWWWIds) {
        auto it = _playerToSubscriptionItems.find(id);
        // Unknown players and subscribers that were not following are skipped, so a repeated call
        // cannot queue an id. With two followers, the first to leave ends at the next check and
        // only the second one's leaving queues the player.
        if (it == _playerToSubscriptionItems.end() || !it->second.Subscribers.erase(subscriber)) continue;
        if (!it->second.Subscribers.empty()) continue;
        _playerToSubscriptionItems.erase(it);
        removed.push_back(id);
    }
    // Unregistering waits for the next Tick, so closing one view and opening another on the same
    // player causes no unregistration in between.
    _playerWWWIdsToUnregisterAfterDelay.insert(removed.begin(), removed.end());
}

PresenceStatus LobbyPresenceManager::GetPresenceStatus(std::int32_t playerWWWId) const
{
    auto it = _playerToSubscriptionItems.find(playerWWWId);
    return it == _playerToSubscriptionItems.end() ? PresenceStatus::Unknown : it->second.LastStatus;
}

void LobbyPresenceManager::AddNewPlayerSubscription(const std::vector<std::int32_t>& playerWWWIds)
{
    // A player followed again before the tick must leave the waiting set, or Tick would unregister
    // someone who has a follower.
    for (std::int32_t id : playerWWWIds) _playerWWWIdsToUnregisterAfterDelay.erase(id);
    m_General.RegisterPresence(playerWWWIds);
    StartListening();
}

void LobbyPresenceManager::StartListening()
{
    if (_isListeningToWorkflows) return;
    _isListeningToWorkflows = true;
    // Both handlers ignore what the event carries and recompute from the two sources, since a
    // status depends on both: joining the lobby turns Away into Present with no change in the
    // presence table.
    m_LobbyPlayers =
        m_Lobby.LobbyPlayersUpdated.Subscribe([this](const std::vector<com::quillory::Player>&) { UpdatePresence(); });
    m_Presences = m_General.PresenceDidChange.Subscribe(
        [this](const std::map<std::int32_t, GeneralWorkflow::Presence>&) { UpdatePresence(); });
}

void LobbyPresenceManager::StopListening()
{
    if (!_isListeningToWorkflows) return;
    _isListeningToWorkflows = false;
    m_Lobby.LobbyPlayersUpdated.Unsubscribe(m_LobbyPlayers);
    m_General.PresenceDidChange.Unsubscribe(m_Presences);
}

void LobbyPresenceManager::UpdatePresence()
{
    const std::set<std::int32_t> lobby = LobbyIds();
    for (auto& [id, item] : _playerToSubscriptionItems) {
        const PresenceStatus status = ComputeCurrentPresenceStatus(id, lobby);
        if (status == item.LastStatus) continue;
        // Stored before the calls, so a subscriber asking GetPresenceStatus from its callback gets
        // the new status.
        item.LastStatus = status;
        const std::set<IPresenceSubscriber*> subscribers = item.Subscribers;
        for (IPresenceSubscriber* subscriber : subscribers) subscriber->UpdatePresence(id, status);
    }
}

void LobbyPresenceManager::Tick()
{
    // Every waiting id has no follower at this point, because following again takes it out of the
    // set.
    const std::vector<std::int32_t> waiting(_playerWWWIdsToUnregisterAfterDelay.begin(),
                                            _playerWWWIdsToUnregisterAfterDelay.end());
    m_General.UnregisterPresence(waiting);
    _playerWWWIdsToUnregisterAfterDelay.clear();
    // Presence keeps being followed while anyone follows a player; with nobody left the manager stops listening.
    if (_playerToSubscriptionItems.empty()) StopListening();
}

void LobbyPresenceManager::AuthenticationWorkflowDidAuthenticate()
{
    // A second sign-in event without a sign-out between them keeps the running timer and its
    // rhythm.
    if (_unsubscribeTimer) return;
    std::weak_ptr<int> life = m_Life;
    _unsubscribeTimer = std::make_unique<Utils::PoolTimer>(std::chrono::milliseconds(m_PeriodMs), [this, life] {
        // The timer fires on a pool thread, so Tick is queued instead of called. The weak pointer
        // expires with this object, and a tick that is still queued then does nothing.
        m_EventManager.QueueEvent([this, life] {
            if (life.lock()) Tick();
        });
    });
    _unsubscribeTimer->Start();
}

void LobbyPresenceManager::AuthenticationWorkflowDidDeAuthenticate()
{
    // Ids waiting at sign-out are forgotten without an UnregisterPresence call, while followed
    // players keep their entries and subscribers. A later sign-in creates a new timer.
    _playerWWWIdsToUnregisterAfterDelay.clear();
    if (!_unsubscribeTimer) return;
    _unsubscribeTimer->Stop();
    _unsubscribeTimer.reset();
}

}  // namespace CorvaneNet::Network::ScalableServer

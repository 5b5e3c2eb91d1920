// Tells interface elements whether a player is offline, online elsewhere or online in the lobby, and again at
// every change. Followers are counted per player: the first registers the player with the presence service, and
// the player is unregistered at the next tick of a 10-second timer after the last one left. Statuses come from
// the general workflow's presence table and the lobby's player list. Main thread, but for the timer's tick.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "app/EventManager.h"
#include "online/server/GeneralWorkflow.h"
#include "online/server/LobbyWorkflow.h"
#include "online/services/PoolTimer.h"

namespace CorvaneNet::Network::ScalableServer {

enum class PresenceStatus : std::int32_t { Unknown = 0, Absent = 1, Away = 2, Present = 3 };

class IPresenceSubscriber {
public:
    virtual ~IPresenceSubscriber() = default;
    virtual void UpdatePresence(std::int32_t playerWWWId, PresenceStatus newStatus) = 0;
};

class LobbyPresenceManager {
public:
    static constexpr int kUnregisterPeriodMs = 10000;

    LobbyPresenceManager(AuthenticationWorkflow& authentication, GeneralWorkflow& general, LobbyWorkflow& lobby,
                         CorvaneNet::Foundation::EventManager& eventManager,
                         int unregisterPeriodMs = kUnregisterPeriodMs);
    ~LobbyPresenceManager();
    LobbyPresenceManager(const LobbyPresenceManager&) = delete;
    LobbyPresenceManager& operator=(const LobbyPresenceManager&) = delete;
    void Dispose();

    void Subscribe(std::int32_t playerWWWId, IPresenceSubscriber* subscriber);
    void Subscribe(const std::vector<std::int32_t>& playerWWWIds, IPresenceSubscriber* subscriber);
    void Unsubscribe(std::int32_t playerWWWId, IPresenceSubscriber* subscriber);
    void Unsubscribe(const std::vector<std::int32_t>& playerWWWIds, IPresenceSubscriber* subscriber);
    PresenceStatus GetPresenceStatus(std::int32_t playerWWWId) const;

    bool IsListening() const { return _isListeningToWorkflows; }
    std::size_t WaitingForUnregistration() const { return _playerWWWIdsToUnregisterAfterDelay.size(); }

private:
    struct SubscriptionItem {
        std::set<IPresenceSubscriber*> Subscribers;
        PresenceStatus LastStatus = PresenceStatus::Unknown;
    };

    PresenceStatus ComputeCurrentPresenceStatus(std::int32_t playerWWWId, const std::set<std::int32_t>& lobby) const;
    std::set<std::int32_t> LobbyIds() const;
    void AddNewPlayerSubscription(const std::vector<std::int32_t>& playerWWWIds);
    void StartListening();
    void StopListening();
    void UpdatePresence();
    void Tick();
    void AuthenticationWorkflowDidAuthenticate();
    void AuthenticationWorkflowDidDeAuthenticate();

    AuthenticationWorkflow& _authenticationWorkflow;
    GeneralWorkflow& m_General;
    LobbyWorkflow& m_Lobby;
    CorvaneNet::Foundation::EventManager& m_EventManager;
    int m_PeriodMs;
    std::map<std::int32_t, SubscriptionItem> _playerToSubscriptionItems;
    std::set<std::int32_t> _playerWWWIdsToUnregisterAfterDelay;
    std::unique_ptr<Utils::PoolTimer> _unsubscribeTimer;
    std::shared_ptr<int> m_Life = std::make_shared<int>(0);
    bool _isListeningToWorkflows = false;
    engine::EventToken m_Authenticated = 0, m_DeAuthenticated = 0, m_LobbyPlayers = 0, m_Presences = 0;
    bool m_Disposed = false;
};

}  // namespace CorvaneNet::Network::ScalableServer

// Two self-updating widgets of the game server's state: one player's presence in the lobby (one target object per
// state), and a statistic of the server as a localized line (the number of players in the lobby).
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Graphics.h"
#include "online/server/GameWorkflow.h"
#include "online/server/LobbyPresenceManager.h"

namespace CorvaneNet::UserInterface {

class HubOnlineServices;

class PresenceUI : public engine::MonoBehaviour, public Network::ScalableServer::IPresenceSubscriber {
public:
    using Status = Network::ScalableServer::PresenceStatus;
    struct Item {
        Status PresenceStatus = Status::Unknown;
        engine::WeakRef<engine::GameObject> Target;
    };
    std::vector<Item> _items;

    // Follows the player's presence in the lobby; a second call moves the subscription to the new player.
    void InitWithPlayerGlobalId(std::int32_t globalId);
    // Follows the presence of a seat of the current online game, the seat of this local id (counted from 0).
    void InitWithPlayerLocalId(std::int32_t localId);
    void UpdatePresence(std::int32_t playerId, Status status) override;
    std::optional<Status> Shown() const { return m_Shown; }
    // A round mark per state: grey unknown, red absent, amber away, green present.
    static PresenceUI* Build(engine::Transform* parent);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartListening();
    void StopListening();
    void Show(Status status);
    void ShowInGame(const std::map<std::int32_t, Network::ScalableServer::GameWorkflow::Presence>& changes);
    std::optional<std::int32_t> _localId;  // the seat key: local id + 1
    std::optional<std::int32_t> _globalId;
    engine::EventToken m_GameToken = 0;
    std::optional<Status> m_Shown;
    HubOnlineServices* m_Services = nullptr;
    bool m_Listening = false;
};

class ServerStatisticsDisplay : public engine::MonoBehaviour {
public:
    enum class ServerStatisticsType { PlayersInLobby = 0 };
    ServerStatisticsType _displayedServerStatistics = ServerStatisticsType::PlayersInLobby;
    engine::WeakRef<engine::Text> _text;
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    HubOnlineServices* m_Services = nullptr;
    engine::EventToken m_Entered = 0, m_Exited = 0, m_Updated = 0;
};

}  // namespace CorvaneNet::UserInterface

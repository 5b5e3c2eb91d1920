// The program's game-server session and how the menus follow it. `ProgramOnline` (a component of the application
// manager) owns the one session: the account gate and its sign-in, the hub's online services with the game-server
// client signed in with the account's token, and the online pages. The community hub, the online menus and the
// game's bridge all use that session, and a started online game is loaded into the game scene and played through
// it. Attaching a session points the main menu's online button, the online menu, the creation page's lobby, the
// server browser and the invitation pop-up at it; detaching puts the menus back to having no online side. Main
// thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

class IGameCreation;
class OnlineSeatPlay;
class QV_Game;
class QV_GameInfo;

namespace com::quillory::async {
class StatusReport;
}
namespace quillory {
struct Player;
}
namespace Fennick::CorvaneModule {
class CorvaneManager;
struct GameConfigurationData;
}  // namespace Fennick::CorvaneModule
namespace CorvaneNet::Network::ScalableServer {
class HeartbeatWorkflow;
class LobbyWorkflow;
class OnlineSession;
class ServerConnection;
class SolwendApplicationDelegate;
}  // namespace CorvaneNet::Network::ScalableServer
namespace CorvaneNet::UserInterface {
class HubOnlineServices;
class InfrastructureStatusToast;
}  // namespace CorvaneNet::UserInterface
namespace CorvaneNet::Foundation {
class EventManager;
}
namespace UI {
class OnlinePages;
}  // namespace UI
namespace Fennick::SaveModule {
class RestAPIHandler;
}
namespace CorvaneNet::Network {
class InfrastructureStatusMonitor;
}

namespace AppStartup {

struct OnlineSide {
    CorvaneNet::Network::ScalableServer::ServerConnection* Connection = nullptr;
    CorvaneNet::Network::ScalableServer::LobbyWorkflow* Lobby = nullptr;
    Fennick::CorvaneModule::CorvaneManager* Manager = nullptr;
    IGameCreation* Creation = nullptr;
};

// Every part must be given; a side with a part missing is refused (logged) and nothing changes.
bool AttachOnlineSide(const OnlineSide& side);
void DetachOnlineSide();
OnlineSide SideOf(CorvaneNet::Network::ScalableServer::OnlineSession& session);

// Command-line values that replace the settings' and the environment's web API and game server.
struct OnlineAddress {
    std::optional<std::string> WebApi, WebApiKey;
    std::optional<std::string> GameServerHost, GameServerKey;
    std::optional<int> GameServerPort;
};
void SetOnlineAddress(const OnlineAddress& address);

class ProgramOnline : public engine::MonoBehaviour {
public:
    static ProgramOnline* Instance() { return s_Instance; }
    // None until the rule data and the event queue exist (the first frames).
    CorvaneNet::UserInterface::HubOnlineServices* Services() const { return m_Services.get(); }
    // The online layer's delegate: the runtime configuration applied at start, the online layer's language, and
    // the game a push notification names opened. None before the services.
    CorvaneNet::Network::ScalableServer::SolwendApplicationDelegate* OnlineDelegate() const { return m_Delegate.get(); }

    // Builds the table of a started online game (the lobby game just started, else the started game of the user's
    // list), makes it the bridge's current game and loads the game scene; the game then plays through the session.
    bool PlayOnlineGame(std::int64_t gameId, const Fennick::CorvaneModule::GameConfigurationData& record);
    // Loads a game of others that the server lets this user observe, from its report: every seat's moves come
    // from the server, and nothing is sent back.
    bool ObserveOnlineGame(const com::quillory::async::StatusReport& report);
    bool IsObserving() const { return m_Observing; }
    // The online game loaded or being played, and this user's seat in it (0 when observing).
    std::optional<std::int64_t> PlayingGame() const { return m_GameId; }
    int PlayingSeat() const { return m_Seat; }
    // The game ended and the server was told.
    bool IsGameOverSent() const { return m_GameOverSent; }
    // The user's seat of the game played last ran out of time, or the server aborted that game; the game was
    // quit to the menus.
    bool SeatTimedOut() const { return m_TimedOut; }
    bool GameWasAborted() const { return m_Aborted; }
    // The server took the forfeit of the game given up last (its answer came).
    bool ForfeitTaken() const { return m_ForfeitTaken; }
    // Why the online play stopped short; empty while it runs or after a normal end.
    std::string PlayFailure() const;
    // The server refused a commit of the game played for good: the player is told the game desynced.
    bool PlayDesynced() const;
    // Moves of this client in the game played are not on the server yet (while the server would take them).
    bool PlayHoldsUncommittedMoves() const;
    // The events of the game's log when the game played last was left (-1 before one was).
    int EventsWhenLeft() const { return m_EventsWhenLeft; }

    ~ProgramOnline() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    // The game-server client hears of the application going to the background and back.
    void OnApplicationPause(bool paused) override;

private:
    bool Build();
    bool LoadGame(std::int64_t gameId, const Fennick::CorvaneModule::GameConfigurationData& record,
                  const std::vector<quillory::Player>& players, int seat, const std::string& log, bool observing);
    void BeginPlay();
    // Once a running hub reads this session, the online manager signs in through its gates: first the optional
    // game-server sign-in, which joins the game server only with a session kept from an earlier run and otherwise
    // ends at once, without a page and without a connection. The game-server link hears the hub's watch of the
    // network from then on.
    void LinkTheHubWhenItStarts();
    void UnlinkTheHub();
    // Back to the lobby when the game scene was left; not when the program quits.
    void EndPlay(bool backToLobby);

    static inline ProgramOnline* s_Instance = nullptr;
    // The session's own call queue: it lives as long as the session, whatever is taken down first at quit.
    std::unique_ptr<CorvaneNet::Foundation::EventManager> m_Events;
    std::unique_ptr<CorvaneNet::UserInterface::HubOnlineServices> m_Services;
    std::unique_ptr<CorvaneNet::Network::ScalableServer::SolwendApplicationDelegate> m_Delegate;
    std::unique_ptr<UI::OnlinePages> m_Pages;
    // The account's game data (the colour preferences) from the web API, kept in the local save.
    std::unique_ptr<Fennick::SaveModule::RestAPIHandler> m_RestApi;
    // The hosted service-status page, checked when an address is set; its toast when the service is not well.
    std::unique_ptr<CorvaneNet::Network::InfrastructureStatusMonitor> m_Status;
    std::unique_ptr<CorvaneNet::UserInterface::InfrastructureStatusToast> m_StatusToaster;
    engine::EventToken m_UserDetailsToken = 0;
    CorvaneNet::Network::ScalableServer::HeartbeatWorkflow* m_Heartbeat = nullptr;
    engine::EventToken m_HeartbeatToken = 0;
    // The hub the online manager was linked to; a hub started anew is linked again.
    engine::WeakRef<engine::Object> m_LinkedHub;
    engine::EventToken m_ReachabilityToken = 0;
    std::unique_ptr<QV_GameInfo> m_Table;
    std::unique_ptr<OnlineSeatPlay> m_Play;
    QV_Game* m_Game = nullptr;
    std::optional<std::int64_t> m_GameId;
    int m_Seat = 0;
    bool m_GameOverSent = false;
    bool m_TimedOut = false;
    bool m_Aborted = false;
    bool m_Observing = false;
    // The user left the game by a forfeit (the in-game menu's), which the server is told when the play ends.
    bool m_Forfeited = false;
    bool m_ForfeitTaken = false;
    int m_EventsWhenLeft = -1;
    engine::EventToken m_LeftToken = 0;
    engine::EventToken m_MergedToken = 0, m_TakenToken = 0, m_ReplacedToken = 0, m_AbortedToken = 0, m_LeavingToken = 0;
    // Stops the play and quits the game scene to the menus.
    void QuitPlay(const std::string& why);
};

// Adds the program's online side under the parent (once).
void BuildProgramOnline(engine::Transform* parent);

}  // namespace AppStartup

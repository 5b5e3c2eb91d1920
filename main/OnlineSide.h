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

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

class IGameCreation;
class OnlineSeatPlay;
class QV_Game;
class QV_GameInfo;

namespace Fennick::CorvaneModule {
class CorvaneManager;
struct GameConfigurationData;
}  // namespace Fennick::CorvaneModule
namespace CorvaneNet::Network::ScalableServer {
class LobbyWorkflow;
class OnlineSession;
class ServerConnection;
}  // namespace CorvaneNet::Network::ScalableServer
namespace CorvaneNet::UserInterface {
class HubOnlineServices;
}
namespace CorvaneNet::Foundation {
class EventManager;
}
namespace UI {
class OnlinePages;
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

    // Builds the table of a started online game (the lobby game just started, else the started game of the user's
    // list), makes it the bridge's current game and loads the game scene; the game then plays through the session.
    bool PlayOnlineGame(std::int64_t gameId, const Fennick::CorvaneModule::GameConfigurationData& record);
    // The online game loaded or being played, and this user's seat in it.
    std::optional<std::int64_t> PlayingGame() const { return m_GameId; }
    int PlayingSeat() const { return m_Seat; }
    // The game ended and the server was told.
    bool IsGameOverSent() const { return m_GameOverSent; }
    // Why the online play stopped short; empty while it runs or after a normal end.
    std::string PlayFailure() const;

    ~ProgramOnline() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool Build();
    void BeginPlay();
    void EndPlay();

    static inline ProgramOnline* s_Instance = nullptr;
    // The session's own call queue: it lives as long as the session, whatever is taken down first at quit.
    std::unique_ptr<CorvaneNet::Foundation::EventManager> m_Events;
    std::unique_ptr<CorvaneNet::UserInterface::HubOnlineServices> m_Services;
    std::unique_ptr<UI::OnlinePages> m_Pages;
    std::unique_ptr<QV_GameInfo> m_Table;
    std::unique_ptr<OnlineSeatPlay> m_Play;
    QV_Game* m_Game = nullptr;
    std::optional<std::int64_t> m_GameId;
    int m_Seat = 0;
    bool m_GameOverSent = false;
    engine::EventToken m_MergedToken = 0;
};

// Adds the program's online side under the parent (once).
void BuildProgramOnline(engine::Transform* parent);

}  // namespace AppStartup

// What the front end needs of the running program to take the user into a game: the program sets these at start.
// Without them (page pictures, tests of a page alone) a page that would start a game logs and stays.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class IGameCreation;
class QV_GameInfo;

namespace quillory {
struct Player;
}

namespace Fennick::SaveModule {
class LocalGameSave;
}
namespace Fennick::CorvaneModule {
class CorvaneManager;
class IServerConnectionHandler;
struct GameConfigurationData;
struct StatusReport;
}  // namespace Fennick::CorvaneModule
namespace CorvaneNet::Network::ScalableServer {
class LobbyWorkflow;
class ServerConnection;
class ServerConnectionHandler;
}  // namespace CorvaneNet::Network::ScalableServer

namespace UI {

struct GameLauncher {
    // Plays a table made by the offline game creation: it becomes the game's table and the game scene loads.
    static inline std::function<bool(std::unique_ptr<QV_GameInfo>)> PlayOfflineTable;
    // Loads the game scene with a saved local game.
    static inline std::function<bool(std::shared_ptr<Fennick::SaveModule::LocalGameSave>)> ResumeLocalGame;
    // Loads the game scene with an online game the server started (its id and record) and plays it through the
    // program's game-server session; false when it cannot be loaded.
    static inline std::function<bool(std::int64_t, const Fennick::CorvaneModule::GameConfigurationData&)>
        PlayOnlineGame;
    // The online branch of game creation; none while no game server is reachable.
    static inline IGameCreation* OnlineCreation = nullptr;
    // The program's game-server session the online pages follow (its lobby, the game's bridge, the link and the
    // online manager); none without an online side.
    static inline CorvaneNet::Network::ScalableServer::LobbyWorkflow* OnlineLobby = nullptr;
    static inline CorvaneNet::Network::ScalableServer::ServerConnectionHandler* OnlineHandler = nullptr;
    static inline CorvaneNet::Network::ScalableServer::ServerConnection* OnlineConnection = nullptr;
    static inline Fennick::CorvaneModule::CorvaneManager* OnlineManager = nullptr;
    // The seed of the games the creation pages make; none: a random one each time.
    static inline std::optional<int> SeedOverride;

    // The game server's record of the signed-in player: the program's session's, else (pages shown without the
    // program) the current game's handler's; none while not signed in to the game server.
    static const quillory::Player* ConnectedPlayer();
    // The handler the menus ask about the session (sign-in, started games, forfeits) and listen to: the program's
    // session's, else (pages shown without the program) the current game's; the current game's handler is none or
    // the local table's at the menus.
    static Fennick::CorvaneModule::IServerConnectionHandler* SessionHandler();
    // The user's online games they can still play (seated, neither forfeited nor out of time): the session's
    // list, else (pages shown without the program) every started game the handler holds.
    static std::vector<Fennick::CorvaneModule::StatusReport> GamesToResume();
    // Takes the user back into one of their games on the game server: it is joined and, once the server has handed
    // it over, played through PlayOnlineGame. A refusal, or a game that cannot be loaded, shows why in a pop-up;
    // `failed` runs after it.
    static void ResumeOnlineGame(std::int64_t gameId, std::function<void()> failed = nullptr);
    // Quits the running game (no forfeit, through the loading page) and then resumes the chosen game: the local
    // save when one is given, else the online game of that id. False, with nothing done, when no game runs.
    static bool QuitThenResume(std::shared_ptr<Fennick::SaveModule::LocalGameSave> save,
                               std::optional<std::int64_t> onlineGameId);
    // Whether the handler is still the session's or the current game's (a listener taken on it can be removed).
    static bool IsReachable(const Fennick::CorvaneModule::IServerConnectionHandler* handler);
};

}  // namespace UI

// The program's game-server session as the menus follow it. Whoever builds the session (the game-server client,
// its workflows, the online manager and the online game creation) attaches it once at start-up: the main menu's
// online button, the online menu, the creation page's lobby, the server browser and the invitation pop-up then
// work through it. Detaching puts the menus back to having no online side. Main thread only.
#pragma once

class IGameCreation;

namespace Fennick::CorvaneModule {
class CorvaneManager;
}
namespace CorvaneNet::Network::ScalableServer {
class LobbyWorkflow;
class ServerConnection;
}  // namespace CorvaneNet::Network::ScalableServer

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

}  // namespace AppStartup

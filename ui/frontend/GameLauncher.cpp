#include "ui/frontend/GameLauncher.h"

#include "flow/OnlineRecords.h"
#include "online/server/ServerConnectionHandler.h"

namespace UI {

const quillory::Player* GameLauncher::ConnectedPlayer()
{
    // The current game's handler is the local table's while the program is at the menus after a local game.
    const Fennick::CorvaneModule::IServerConnectionHandler* handler = OnlineHandler;
    if (!handler) handler = Fennick::CorvaneModule::IServerConnectionHandler::Instance();
    return handler && handler->ConnectedPlayer() ? &*handler->ConnectedPlayer() : nullptr;
}

}  // namespace UI

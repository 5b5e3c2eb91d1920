#include "ui/frontend/GameLauncher.h"

#include "flow/OnlineRecords.h"
#include "online/server/ServerConnectionHandler.h"

namespace UI {

Fennick::CorvaneModule::IServerConnectionHandler* GameLauncher::SessionHandler()
{
    if (OnlineHandler) return OnlineHandler;
    return Fennick::CorvaneModule::IServerConnectionHandler::Instance();
}

bool GameLauncher::IsReachable(const Fennick::CorvaneModule::IServerConnectionHandler* handler)
{
    if (!handler) return false;
    const Fennick::CorvaneModule::IServerConnectionHandler* session = OnlineHandler;
    return handler == session || handler == Fennick::CorvaneModule::IServerConnectionHandler::Instance();
}

const quillory::Player* GameLauncher::ConnectedPlayer()
{
    const Fennick::CorvaneModule::IServerConnectionHandler* handler = SessionHandler();
    return handler && handler->ConnectedPlayer() ? &*handler->ConnectedPlayer() : nullptr;
}

}  // namespace UI

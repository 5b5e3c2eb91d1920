#include "main/OnlineSide.h"

#include "foundation/Log.h"
#include "online/server/CorvaneManager.h"
#include "online/server/LobbyWorkflow.h"
#include "online/server/ServerConnection.h"
#include "online/server/ServerConnectionHandler.h"
#include "ui/frontend/GameLauncher.h"
#include "ui/frontend/InvitePopupPage.h"
#include "ui/frontend/ServerBrowserPage.h"

namespace AppStartup {

bool AttachOnlineSide(const OnlineSide& side)
{
    if (!side.Connection || !side.Lobby || !side.Manager || !side.Creation) {
        Orvo::Log::Error("Online side: a part is missing, the menus stay offline", Orvo::GameLogTags::CoreApplication);
        return false;
    }
    auto* handler = &side.Manager->GetServerConnectionHandler();
    UI::GameLauncher::OnlineCreation = side.Creation;
    UI::GameLauncher::OnlineLobby = side.Lobby;
    UI::GameLauncher::OnlineHandler = handler;
    UI::GameLauncher::OnlineConnection = side.Connection;
    UI::GameLauncher::OnlineManager = side.Manager;
    UI::ServerBrowserPage::Lobby = side.Lobby;
    UI::InvitePopupPage::AnswerInvite = [handler](std::int64_t gameId, bool accept) { handler->AnswerInvite(gameId, accept); };
    UI::InvitePopupPage::RequeueInvitation = [handler](const Fennick::CorvaneModule::StatusReport& game) {
        handler->InviteGameList().push_back(game);
    };
    return true;
}

void DetachOnlineSide()
{
    UI::GameLauncher::OnlineCreation = nullptr;
    UI::GameLauncher::OnlineLobby = nullptr;
    UI::GameLauncher::OnlineHandler = nullptr;
    UI::GameLauncher::OnlineConnection = nullptr;
    UI::GameLauncher::OnlineManager = nullptr;
    UI::ServerBrowserPage::Lobby = nullptr;
    UI::InvitePopupPage::AnswerInvite = nullptr;
    UI::InvitePopupPage::RequeueInvitation = nullptr;
}

}  // namespace AppStartup

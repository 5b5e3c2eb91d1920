/*
 * Finds the handler of the user's session and leads them back into a saved or online game through
 * the hooks declared in the header. Queries prefer OnlineHandler and fall back to the current
 * handler instance. Resuming online is asynchronous: the join result arrives in a callback, which
 * either starts the game, waits for the server or reports a failure.
 */
#include "ui/frontend/GameLauncher.h"

#include "app/LocalizationInterface.h"
#include "flow/GameCreation.h"
#include "flow/GameManager.h"
#include "flow/OnlineRecords.h"
#include "flow/QV_GameInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "online/server/ServerConnectionHandler.h"
#include "ui/common/EPage.h"
#include "ui/common/GenericPopup.h"

namespace UI {

Fennick::CorvaneModule::IServerConnectionHandler* GameLauncher::SessionHandler()
{
    if (OnlineHandler) return OnlineHandler;
    return Fennick::CorvaneModule::IServerConnectionHandler::Instance();
}

bool GameLauncher::IsReachable(const Fennick::CorvaneModule::IServerConnectionHandler* handler)
{
    if (!handler) return false;
    // Converted to the interface type first so that the addresses can be compared. The given
    // handler is never dereferenced, so a listener may ask about one that no longer exists.
    const Fennick::CorvaneModule::IServerConnectionHandler* session = OnlineHandler;
    return handler == session || handler == Fennick::CorvaneModule::IServerConnectionHandler::Instance();
}

std::vector<Fennick::CorvaneModule::StatusReport> GameLauncher::GamesToResume()
{
    if (OnlineHandler) return OnlineHandler->Started().GetStartedGamesList();
    const Fennick::CorvaneModule::IServerConnectionHandler* handler = SessionHandler();
    return handler ? handler->StartedGamesList() : std::vector<Fennick::CorvaneModule::StatusReport>{};
}

void GameLauncher::ResumeOnlineGame(std::int64_t gameId, std::function<void()> failed)
{
    // Captures the callback by value because it also runs from the join result, after this
    // function has returned.
    const auto fail = [failed](const std::string& text) {
        GenericPopupInfo info;
        info.MessageIsText = true;
        GenericPopup::Show(EGenericPopupPreset::YesOnly, "", text, info);
        if (failed) failed();
    };
    if (!OnlineCreation) {
        fail(LocalizationInterface::GetLocalizedText("ErrorMsg/ConnectionRequired"));
        return;
    }
    OnlineCreation->JoinGame(gameId, "", [gameId, fail](const GameCreationResult& result) {
        if (!result.Ok) {
            Orvo::Log::Warning(Orvo::Format("Join Game Denied {0}: {1}", gameId, result.Error), Orvo::LogTags::UI);
            // A refusal of the server names its cause's text; anything else is told as it came.
            const bool cause = result.Error.rfind("ErrorMsg/JoinDenied_", 0) == 0;
            fail(cause ? LocalizationInterface::GetLocalizedText(result.Error)
                       : LocalizationInterface::GetLocalizedText("ErrorMsg/JoinDenied") + " " + result.Error);
            return;
        }
        // A game still in its lobby starts later, with the server's start event.
        if (!result.Configuration || !OnlineHandler || !OnlineHandler->FindStartedGame(gameId)) return;
        // An unset hook is treated like a failed load, so the user still gets a message.
        if (!PlayOnlineGame || !PlayOnlineGame(gameId, *result.Configuration)) {
            Orvo::Log::Error(Orvo::Format("Online game {0} could not be loaded", gameId), Orvo::LogTags::UI);
            fail(LocalizationInterface::GetLocalizedText("ErrorMsg/GameNotLoaded"));
        }
    });
}

bool GameLauncher::QuitThenResume(std::shared_ptr<Fennick::SaveModule::LocalGameSave> save,
                                  std::optional<std::int64_t> onlineGameId)
{
    GameManager* games = GameManager::Instance();
    if (!games || !games->Game()) return false;
    // The closure holds the save by shared pointer, keeping it alive until the running game has
    // ended. A given save takes precedence: the online id is not tried even if ResumeLocalGame is
    // unset.
    games->EndCurrentGame(static_cast<int>(EPage::LoadingPage), [save, onlineGameId] {
        if (save && ResumeLocalGame) ResumeLocalGame(save);
        else if (!save && onlineGameId) ResumeOnlineGame(*onlineGameId);
    });
    return true;
}

// Points at the handler's own record, so ask again instead of storing the pointer.
const quillory::Player* GameLauncher::ConnectedPlayer()
{
    const Fennick::CorvaneModule::IServerConnectionHandler* handler = SessionHandler();
    return handler && handler->ConnectedPlayer() ? &*handler->ConnectedPlayer() : nullptr;
}

}  // namespace UI

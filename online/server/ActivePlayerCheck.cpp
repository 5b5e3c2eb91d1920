/*
 * Compares the reported active seat with this device's seat and sets the commit flags of the
 * running game's synchronization service accordingly.
 */
#include "online/server/ActivePlayerCheck.h"

#include "async.pb.h"
#include "flow/GameManager.h"
#include "flow/OnlineRecords.h"
#include "flow/QV_Game.h"
#include "model/OnlineSynchronizationService.h"

namespace CorvaneNet::Network::ScalableServer {

void ApplyReportedActivePlayer(const com::quillory::async::StatusReport& report)
{
    GameManager* games = GameManager::IsInstanced() ? GameManager::Instance() : nullptr;
    QV_Game* game = games ? games->Game() : nullptr;
    OnlineSynchronizationService* sync = game ? game->GetOnlineSynchronization() : nullptr;
    if (!sync) return;
    // This device's seat: the one the server gave the user, else the game's own idea of it.
    const auto* handler = Fennick::CorvaneModule::IServerConnectionHandler::Instance();
    // A local id of 0 or less counts as not given.
    const int me = handler && handler->MyLocalId() > 0 ? handler->MyLocalId() : game->GetMyPlayerLocalId();
    // With seat 2 here: active 3 clears both flags; active 2 on turn 2 raises needCommit; active 2
    // on turn 3 raises needCommitForOpponent. Raising one leaves the other as it was.
    if (report.active_player() != me) {
        sync->needCommit = false;
        sync->needCommitForOpponent = false;
    } else if (report.active_player() == report.turn_id()) {
        sync->needCommit = true;
    } else {
        sync->needCommitForOpponent = true;
    }
}

}  // namespace CorvaneNet::Network::ScalableServer

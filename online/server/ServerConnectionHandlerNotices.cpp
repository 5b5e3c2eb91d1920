// The bridge's reactions that reach the interface: the sign-out pop-up and the end of a session, and the server's
// errors.
#include <algorithm>

#include "app/ApplicationManager.h"
#include "flow/GameCreation.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "online/server/ChatEntry.h"
#include "online/server/OnlinePages.h"
#include "online/server/ServerConnectionHandler.h"

namespace CorvaneNet::Network::ScalableServer {

namespace async = com::quillory::async;
using FlowReport = Fennick::CorvaneModule::StatusReport;

namespace {

const Orvo::LogTag& kTag = Orvo::LogTags::Multiplayer;
// Not owned: whoever calls SetInstance keeps the object alive and passes null before destroying
// it.
IOnlinePages* s_Pages = nullptr;

// Warns once per process and then stays quiet, so a client without pages does not fill the log.
// The result can be null on each call and has to be tested.
IOnlinePages* Pages()
{
    static bool s_Warned = false;
    if (!s_Pages && !s_Warned) {
        s_Warned = true;
        Orvo::Log::Warning("No online pages: the online layer's pop-ups are not shown", kTag);
    }
    return s_Pages;
}

// Null both when there is no game manager and when the manager holds no game.
QV_Game* RunningGame() { return GameManager::IsInstanced() ? GameManager::Instance()->Game() : nullptr; }

}  // namespace

IOnlinePages* IOnlinePages::Instance() { return s_Pages; }
void IOnlinePages::SetInstance(IOnlinePages* pages) { s_Pages = pages; }

// Falls back to the key itself when no localizer is attached or it gives an empty text, so a
// pop-up is never blank because of a missing translation.
std::string ServerConnectionHandler::Localized(const std::string& key) const
{
    const std::string text = m_Localize ? m_Localize(key) : std::string();
    return text.empty() ? key : text;
}

void ServerConnectionHandler::OnDeAuthenticated()
{
    // Set on each sign-out, including those that show no pop-up.
    m_Invitations._initialGameStartedFetch = true;
    // A disconnect made on pause or a running game suppresses only the pop-up; the event at the
    // end is raised regardless.
    if (!m_Connection.DisconnectedOnPause() && !RunningGame()) {
        const std::string text = Localized("ErrorMsg/loginOut");
        // No notice over the account-validation pop-up: the user is in the middle of answering it.
        if (IOnlinePages* pages = Pages();
            pages && !pages->IsPopupShown(text) && !pages->IsAccountValidationPopupShown())
            pages->ShowPopup(OnlinePopupButtons::YesOnly, text);
    }
    if (!DisconnectedFromServer.Empty()) DisconnectedFromServer.Raise();
}

void ServerConnectionHandler::OnError(const async::ErrorRequest& error)
{
    Orvo::Log::Error(Orvo::Format("ServerConnection.ErrorEvent: {0} - {1}", ErrorName(error.code()), error.msg()),
                     kTag);
    if (error.code() == async::NOT_YOUR_TURN) {
        std::string info = "Not Your Turn Debug Info:\n" + Orvo::Format("Turn index: {0}\n", error.turn_index()) +
                           Orvo::Format("Request PlayerID = {0}\n", error.player_id());
        if (m_Table) info += Orvo::Format("Current Player = {0}", m_Table->CurrentPlayerLocalId());
        if (m_Table && m_Table->GameState) {
            std::string order;
            // Base and NextPlayers can each be null, which leaves the order empty. Seats 2, 0 and
            // 1 give "2, 0, 1".
            if (const auto& base = m_Table->GameState->Base(); base && base->NextPlayers)
                for (std::int32_t seat : *base->NextPlayers)
                    order += (order.empty() ? "" : ", ") + std::to_string(seat);
            info += Orvo::Format("\nPlayer Order = {0}", order);
        }
        Orvo::Log::Info(info, kTag);
    } else if (error.code() == async::INVITATION_DENIED) {
        // Besides the log entry above, this is the one error code that the user gets to see here.
        if (IOnlinePages* pages = Pages())
            pages->ShowPopup(OnlinePopupButtons::YesOnly, Localized("ErrorMsg/InvitationRefused_GameCancelled"));
    }
}

}  // namespace CorvaneNet::Network::ScalableServer

// An online game's life as the bridge to the game server drives it: a game created (the user's private game, an
// invitation), a started game joined through the game creation, a real-time game resumed, the game left or
// forfeited, the server's forfeits and aborts, and the game over with each seat's place. Main thread only.
#include "online/server/GameLifecycle.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <typeinfo>

#include "app/ApplicationManager.h"
#include "flow/GameCreation.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_Player.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/ByteConverter.h"
#include "model/CorvaneNetSerializer.h"
#include "model/GameActionEvent.h"
#include "model/GameState.h"
#include "model/OnlineSynchronizationService.h"
#include "online/server/ChatEntry.h"
#include "online/server/OnlinePages.h"
#include "online/server/ScalableServerHelper.h"
#include "online/server/ServerConnectionHandler.h"

namespace CorvaneNet::Network::ScalableServer {

namespace async = com::quillory::async;
using Fennick::CorvaneModule::EGameMode;
using FlowReport = Fennick::CorvaneModule::StatusReport;

namespace {

const Orvo::LogTag& kTag = Orvo::LogTags::Multiplayer;

QV_Game* RunningGame() { return GameManager::IsInstanced() ? GameManager::Instance()->Game() : nullptr; }

}  // namespace

GameLifecycle::GameLifecycle(ServerConnection& connection, AuthenticationWorkflow& authentication, GameWorkflow& games,
                             ServerConnectionHandler& owner)
    : m_Connection(connection), m_Authentication(authentication), m_Games(games), m_Owner(owner)
{}

void GameLifecycle::GameOver(const std::vector<online::protocol::SeatResult>& ordered, std::function<void()> done)
{
    if (!m_Owner.m_CurrentGame) return;
    const std::vector<com::quillory::FinalScore> scores = online::protocol::BuildFinalScores(ordered);
    std::string order, places;
    for (const auto& seat : ordered) order += Orvo::Format("Player {0} is {1}", seat.PlayerId, seat.Points);
    for (const auto& score : scores)
        places += Orvo::Format("Player {0}, GameRank:{1}, GameScore:{2}", score.player_id(), score.game_rank(),
                               static_cast<int>(score.game_score()));
    Orvo::Log::Info("Game over. Ended with players order : " + order + " \nand Final Scores : " + places, kTag);
    const std::int64_t gameId = *m_Owner.m_CurrentGame;
    const std::int32_t seat = m_Owner.m_MySeat;
    m_Games.GameOver(gameId, scores, [this, gameId, seat, done](GameWorkflow::Error) {
        m_Games.GameOutcomeConfirmation(gameId, seat);
        if (done) done();
    });
}

void GameLifecycle::OnPlayerForfeit(const async::GameForfeitedRequest& forfeited)
{
    Orvo::Log::Info(Orvo::Format("Player {0} forfeited: {1} (aborted: {2})", forfeited.player_id(), forfeited.game_id(),
                                 forfeited.aborted()),
                    kTag);
    const bool current = m_Owner.m_CurrentGame && *m_Owner.m_CurrentGame == forfeited.game_id();
    // The answer to this client's own forfeit, or the news of it on another link of the account.
    const FlowReport* report = m_Owner.m_StartedGames.FindStartedGame(forfeited.game_id());
    const std::int32_t mine =
        current ? m_Owner.m_MySeat : (report ? report->LocalIdOf(m_Owner.AuthenticatedWwwId()) : -1);
    if (forfeited.player_id() == mine) return;
    if (!PlayerForfeited.Empty())
        PlayerForfeited.Raise(forfeited.game_id(), forfeited.player_id(), forfeited.aborted());
    if (current) {
        if (m_Owner.m_Table) m_Owner.m_Table->ReplacePlayerByAI(forfeited.player_id());
    } else {
        m_Owner.m_Invitations.CancelInviteGame(forfeited.game_id());
    }
}

void GameLifecycle::OnGameAborted(const async::GameAbortedRequest& aborted)
{
    Orvo::Log::Info(Orvo::Format("Aborting game: {0}", aborted.game_id()), kTag);
    // The abort is confirmed for the user's seat only in a game of the list the user can join.
    if (const async::StatusReport* report = m_Owner.m_StartedGames.GetStartedGameStatusReport(aborted.game_id())) {
        const std::int32_t me = m_Owner.AuthenticatedWwwId();
        const std::int32_t seat = me ? ScalableServerHelper::PlayerLocalId(*report, me) : -1;
        if (seat > 0) m_Games.GameAbortedConfirmation(aborted.game_id(), seat);
    }
    if (!m_Owner.m_CurrentGame || *m_Owner.m_CurrentGame != aborted.game_id()) return;
    if (m_Owner.m_Table) m_Owner.m_Table->Reset();
    m_Games.LeaveGame(aborted.game_id());
    m_Owner.SetCurrentGame(nullptr, std::nullopt);
    if (!GameAborted.Empty()) GameAborted.Raise(aborted.game_id());
    m_Owner.m_Seating.EnterLobby();
    m_Owner.m_StartedGames.GetStartedGameList();
}

void GameLifecycle::ForfeitGame(std::int64_t gameId)
{
    if (gameId == -1 && m_Owner.m_CurrentGame) gameId = *m_Owner.m_CurrentGame;
    m_Games.GameForfeit(gameId, [this, gameId](GameWorkflow::Error error) {
        // Whatever the server answered, the user is done with the game: it is left, the table's settings are
        // reset and the lobby is entered again; the list then says what the server holds.
        if (error) Orvo::Log::Warning(Orvo::Format("Forfeit of game {0} failed: {1}", gameId, ErrorName(*error)), kTag);
        if (m_Owner.m_Table) m_Owner.m_Table->Reset();
        if (m_Owner.m_CurrentGame) m_Games.LeaveGame(*m_Owner.m_CurrentGame);
        m_Owner.SetCurrentGame(nullptr, std::nullopt);
        m_Owner.m_Seating.EnterLobby();
        m_Owner.m_StartedGames.GetStartedGameList();
    });
}

void GameLifecycle::ResumeSynchronousGame(std::int64_t gameId)
{
    if (m_Owner.IsAuthenticated()) m_Connection.Requests().SendResumeSyncGameRequest(gameId);
}

void GameLifecycle::LeaveGame(bool enterLobby)
{
    if (m_Owner.m_CurrentGame && m_Owner.IsAuthenticated()) {
        // A real-time game is told that the seat left; then the user looks at no game.
        const auto configuration = m_Owner.CurrentGameConfiguration();
        if (configuration && configuration->gameMode == EGameMode::Synchronous)
            m_Connection.Requests().SendLeaveSyncGameRequest(*m_Owner.m_CurrentGame);
        m_Games.LeaveGame(*m_Owner.m_CurrentGame);
    }
    m_Owner.SetCurrentGame(nullptr, std::nullopt);
    if (enterLobby) m_Owner.m_Seating.EnterLobby();
    m_Owner.m_StartedGames.GetStartedGameList();
}

void GameLifecycle::OnGameCreated(const async::GameCreatedRequest& created)
{
    if (created.invited_by() != 0 && created.invited_by() == created.local_player_id()) {
        if (!PrivateGameCreated.Empty()) PrivateGameCreated.Raise(created.details());
        return;
    }
    if (created.invited_by() != 0) {
        Orvo::Log::Info(Orvo::Format("Create game invitation: {0}", created.details().game_id()), kTag);
        async::StatusReport report;
        report.set_game_id(created.details().game_id());
        report.set_status(async::WAITING_INVITATION);
        *report.mutable_players() = created.details().players();
        *report.mutable_configuration() = created.details().configuration();
        m_Owner.m_Invitations.m_InviteGameList.push_back(ServerConnectionHandler::ToRecord(report));
    }
    m_Owner.m_StartedGames.GetStartedGameList();
}

bool GameLifecycle::IsAllowedToJoinLobby() const
{
    if (RunningGame()) return false;
    IOnlinePages* pages = IOnlinePages::Instance();
    return !pages || !(pages->IsOnStack(OnlinePage::OnlineCreation) || pages->IsOnStack(OnlinePage::LoadingPage) ||
                       pages->IsOnStack(OnlinePage::GenericPopup));
}

bool GameLifecycle::JoinStartedGame(std::int64_t gameId)
{
    if (!m_Creation) {
        Orvo::Log::Warning(Orvo::Format("No game creation to join game {0}", gameId), kTag);
        return false;
    }
    // The answer comes at once for a started game, later for one still in the lobby: what it tells is kept where
    // the answer can still reach it after this call has returned.
    auto outcome = std::make_shared<std::optional<bool>>();
    m_Creation->JoinGame(gameId, "", [this, gameId, outcome](const GameCreationResult& result) {
        if (!result.Ok || !result.Configuration) {
            *outcome = false;
            Orvo::Log::Warning(Orvo::Format("Joining game {0} failed: {1}", gameId, result.Error), kTag);
            return;
        }
        *outcome = true;
        Orvo::Log::Info("Join existing game", kTag);
        if (!GameStartEvent.Empty()) GameStartEvent.Raise(gameId, *result.Configuration);
    });
    // No answer yet: the lobby took the join and its answer starts the game.
    return outcome->value_or(true);
}

}  // namespace CorvaneNet::Network::ScalableServer

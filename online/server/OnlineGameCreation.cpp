/*
 * Takes a user's request to create, join, leave or forfeit an online game to the lobby and game
 * workflows and turns their answers into a GameCreationResult. Two pieces of state tie the calls
 * together: the current game in m_Persistence and m_InLobbyGame, which is true while the user sits
 * in a lobby game that has not started. A successful lobby create or join sets both; the server's
 * start push clears the flag but keeps the game current, while an abort, a leave or a forfeit
 * drops both. LeaveGame relies on this to tell a waiting game from a running one.
 */
#include "online/server/OnlineGameCreation.h"

#include <algorithm>

#include "app/ApplicationManager.h"
#include "flow/QV_GameInfo.h"
#include "foundation/ListExtension.h"
#include "online/server/GeneralWorkflow.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "online/server/CorvaneManager.h"
#include "online/server/ScalableServerHelper.h"

namespace CorvaneNet::Network::ScalableServer {

namespace async = com::quillory::async;
using Fennick::CorvaneModule::GameConfigurationData;

namespace {
const Orvo::LogTag& kTag = Orvo::LogTags::Multiplayer;
}

OnlineGameCreation::OnlineGameCreation(LobbyWorkflow& lobby, GameWorkflow& games, ServerConnectionHandler& handler,
                                       const QV_GameDataSet* dataSet)
    : m_Lobby(lobby), m_Games(games), m_Handler(handler), m_DataSet(dataSet)
{
    // The tokens are kept because both subscriptions capture this and the destructor has to remove
    // them.
    m_CreatedToken =
        m_Games.GameCreated.Subscribe([this](const async::GameCreatedRequest& push) { OnGameCreated(push); });
    // An aborted game is over for its players: back to the lobby.
    m_AbortedToken = m_Handler.Lifecycle().GameAborted.Subscribe([this](std::int64_t gameId) {
        // Abort events for other games of the user pass through here too; only the current one may
        // reset the seating and the lobby.
        if (!m_Persistence.IsCurrentGame(gameId)) return;
        m_Persistence.SetCurrentGameDetails(nullptr);
        m_InLobbyGame = false;
        m_Handler.Seating().SetJoinedLobby(false);
        m_Handler.Seating().DropLobbyGame();
        EnterLobbyAgain();
    });
}

// The workflow and the handler are held by reference and used here, so both must outlive this
// object. Once the subscriptions are gone, no push can reach a destroyed instance.
OnlineGameCreation::~OnlineGameCreation()
{
    m_Games.GameCreated.Unsubscribe(m_CreatedToken);
    m_Handler.Lifecycle().GameAborted.Unsubscribe(m_AbortedToken);
}

void OnlineGameCreation::OnGameCreated(const async::GameCreatedRequest& created)
{
    // Invitations and private games reach the handler; this is the start of a lobby game.
    if (created.invited_by() != 0 || !m_InLobbyGame) return;
    const std::int64_t gameId = created.details().game_id();
    // The flag alone is not enough: a push for another game must not pull the user out of the
    // lobby game they are waiting in.
    if (!m_Persistence.IsCurrentGame(gameId)) return;
    // Cleared before anything else is told of the start, so that a LeaveGame made from a
    // GameStartEvent listener takes the branch for started games instead of asking the lobby to
    // leave.
    m_InLobbyGame = false;
    m_Handler.Seating().SetJoinedLobby(false);
    m_Handler.Seating().DropLobbyGame();
    m_Lobby.ExitLobby();
    m_Persistence.SetCurrentGameDetails(&created.details());
    const auto record = m_Handler.DecodeGameConfigurationData(created.details().configuration().data());
    if (!record) {
        Orvo::Log::Warning(Orvo::Format("Started game {0} is unreadable", gameId), kTag);
        return;
    }
    // Stored before the event is raised, so listeners can already read the seat and details
    // through LastStarted. A game whose record cannot be decoded never gets here, and the previous
    // value stays.
    m_Started = StartedLobbyGame{created.details(), created.local_player_id()};
    Orvo::Log::Info(Orvo::Format("Lobby game {0} started, seat {1}", gameId, created.local_player_id()), kTag);
    if (!m_Handler.Lifecycle().GameStartEvent.Empty()) m_Handler.Lifecycle().GameStartEvent.Raise(gameId, *record);
}

// Shared way back for an aborted, a put-aside and a forfeited game. The second argument is true
// only while an earlier exit is pending; in the other states it is false.
void OnlineGameCreation::EnterLobbyAgain()
{
    // The exit at the game's start may still wait for the server's word: entering goes out all the same.
    m_Lobby.EnterLobby({}, m_Lobby.GetLobbyState() == LobbyState::ExitingLobby);
}

GameCreationResult OnlineGameCreation::Failure(std::string error)
{
    // Logged before the text is moved into the result, since the string may be empty afterwards.
    // Ok and GameId keep their defaults.
    Orvo::Log::Warning(error, kTag);
    GameCreationResult result;
    result.Error = std::move(error);
    return result;
}

// Ok depends only on whether the configuration's data decodes. GameId is filled in either way, so
// a caller can still tell which game was unreadable.
GameCreationResult OnlineGameCreation::Result(const async::GameDetails& details) const
{
    GameCreationResult result;
    result.GameId = details.game_id();
    result.Configuration = m_Handler.DecodeGameConfigurationData(details.configuration().data());
    result.Ok = result.Configuration.has_value();
    if (!result.Ok) result.Error = "unreadable game";
    return result;
}

// Builds the set-up twice over: as the game's own record, encoded into the data field, and as the
// plain fields the server reads. Values present in both, such as the first player and the rules
// version, are taken from the same variable or from the record so that they cannot differ.
async::GameConfiguration OnlineGameCreation::ConfigurationFor(const GameSetup& setup) const
{
    QV_GameInfo settings(m_DataSet);
    GameTables::ApplySetup(settings, setup);
    std::vector<std::int32_t> order;
    // Seats count from 1. With three players the order is 1, 2, 3; if the shuffle makes it 2, 3,
    // 1, the first player becomes 2 in the record and in the configuration alike.
    for (int seat = 1; seat <= setup.Players; ++seat) order.push_back(seat);
    // Every client replays this shuffle from the same seed, and the server starts with the first of the order.
    if (setup.ShufflePlayers) QVD::ListExtension::Shuffle(order, settings.GameSeed);
    // Read here because order is moved into the record just below. With no players the order is
    // empty and seat 1 is used.
    const std::int32_t first = order.empty() ? 1 : order.front();
    GameConfigurationData record = GameConfigurationData::ForCreation(
        first, settings, false, !setup.Invitees.empty(), std::move(order), ApplicationManager::LocalOnlineVersion());
    record.hasBotSwawp = setup.RealTime;
    // No game here is made by quick matchmaking.
    record.Priority = 0;
    async::GameConfiguration configuration;
    configuration.set_name(setup.Name);
    // Minimum and maximum are the same number, so a set-up for four players asks for exactly four
    // and leaves no range.
    configuration.set_min_players(setup.Players);
    configuration.set_max_players(setup.Players);
    configuration.set_first_player(first);
    configuration.set_min_rankscore(setup.MinRank);
    configuration.set_min_karma(setup.MinKarma);
    configuration.set_private_(setup.Private);
    configuration.set_rated(setup.Ranked);
    configuration.set_lurkable(false);
    configuration.set_rules_engine_version(record.OnlineGameVersion);
    configuration.set_timeout(setup.TurnTimeout);
    configuration.set_game_mode(setup.RealTime ? async::GameConfiguration::SYNCHRONOUS
                                               : async::GameConfiguration::ASYNCHRONOUS);
    configuration.set_data(ServerConnectionHandler::EncodeGameConfigurationData(record));
    return configuration;
}

// Checks the local state first, then takes one of two routes: invitees go through the general
// workflow, everything else through the lobby. The refusals before either call answer at once;
// otherwise done runs from the server's reply.
void OnlineGameCreation::CreateGame(const GameSetup& setup, GameCreationDone done)
{
    if (m_Persistence.CurrentGameDetails) {
        if (done) done(Failure("already in an online game"));
        return;
    }
    if (m_Lobby.GetLobbyState() != LobbyState::InLobby) {
        if (done) done(Failure("not in the lobby"));
        return;
    }
    if (!setup.Invitees.empty()) {
        // The game is engaged with its invitees: the server seats them and lets no one else in, so the game
        // needs no secret. The handler raises PrivateGameCreated with the server's answer.
        if (std::all_of(setup.Invitees.begin(), setup.Invitees.end(), [](std::int32_t id) { return id == 0; })) {
            if (done) done(Failure("Game creation aborted : You can't create online game with Ai only"));
            return;
        }
        GeneralWorkflow* general = m_Handler.General();
        if (!general) {
            if (done) done(Failure("no general workflow to invite players"));
            return;
        }
        async::GameConfiguration configuration = ConfigurationFor(setup);
        // Set whatever setup.Private says, because an invited game is closed to other players.
        configuration.set_private_(true);
        // On success this route touches neither m_Persistence nor m_InLobbyGame: the user is not
        // seated in a lobby game and may go on to create or join another.
        general->EngageGameWithFriends(
            [this, done](GeneralWorkflow::Error error, const async::GameDetails* details) {
                // A reply can lack both an error and details; WRONG_STATE then stands in so the
                // message still names a cause.
                if (error || !details) {
                    if (done)
                        done(Failure(std::string("EngageGameWithFriends failed: ") +
                                     ErrorName(error.value_or(ErrorCode::WRONG_STATE))));
                    return;
                }
                // The creator's started-games list now holds the game waiting for its invitations.
                m_Handler.GetStartedGameList();
                if (done) done(Result(*details));
            },
            configuration, setup.Invitees);
        return;
    }
    // Only a private game gets a secret. An empty one is refused below, before the lobby is asked,
    // so a private game is never sent without it.
    const std::string password = setup.Private ? Fennick::CorvaneModule::CorvaneManager::NewPrivateLobbySecret() : "";
    if (setup.Private && password.empty()) {
        if (done) done(Failure("no secret for a private game"));
        return;
    }
    m_Lobby.CreateGame(ConfigurationFor(setup), password,
                       [this, done, password](LobbyWorkflow::Error error, const async::GameDetails* details) {
                           if (error || !details) {
                               if (done)
                                   done(Failure(std::string("CreateGame failed: ") +
                                                ErrorName(error.value_or(ErrorCode::WRONG_STATE))));
                               return;
                           }
                           // The current game and the flag are both needed by OnGameCreated, which
                           // ignores the start push if either is not in place. They are set before
                           // done runs, so the caller sees a finished state.
                           m_Persistence.SetCurrentGameDetails(details);
                           m_InLobbyGame = true;
                           m_Handler.Seating().SetJoinedLobby(true);
                           m_Handler.Seating().SeatCreatedLobbyGame(*details);
                           GameCreationResult result = Result(*details);
                           // The caller receives the generated secret only here; for a public game
                           // it is empty.
                           result.Password = password;
                           if (done) done(result);
                       });
}

void OnlineGameCreation::JoinGame(std::int64_t gameId, const std::string& password, GameCreationDone done)
{
    // A game under way that the user can still enter is taken up as the server reports it, and so is a finished
    // game whose outcome the user's seat has not seen yet (the outcome is then confirmed); any other goes through
    // the lobby, which says why it cannot be joined.
    const async::StatusReport* started = m_Handler.Started().GetStartedGameStatusReport(gameId);
    // Stays at -1 unless the game is taken up from a finished report; the value decides further
    // down whether an outcome is confirmed.
    std::int32_t outcomeSeat = -1;
    if (!started && m_Handler.ConnectedPlayer()) {
        // An id of 0 means no usable account, and the test on me below then rejects every report.
        const std::int32_t me = m_Handler.ConnectedPlayer()->w_w_w_id;
        for (const auto& report : m_Handler.Started().StartedReports())
            if (report.game_id() == gameId && report.status() == async::OUTCOME && me &&
                ScalableServerHelper::CanBeResumed(report, me)) {
                started = &report;
                outcomeSeat = ScalableServerHelper::PlayerLocalId(report, me);
            }
    }
    if (started) {
        Orvo::Log::Info("GameStarted", kTag);
        // A started game is played outside the lobby.
        if (m_Lobby.GetLobbyState() == LobbyState::InLobby || m_Lobby.GetLobbyState() == LobbyState::EnteringLobby)
            m_Lobby.ExitLobby({}, true);
        // Worked on as a copy, because the status may be changed below while the reports held by
        // the handler must stay as the server sent them.
        async::StatusReport report = *started;
        // A game some seats forfeited is on its way out, whatever the report still says.
        if (report.forfeiters_size() > 0 && report.status() == async::IN_PROGRESS) report.set_status(async::ABORTING);
        GameCreationResult result;
        result.GameId = gameId;
        result.Configuration = m_Handler.DecodeGameConfigurationData(report.configuration().data());
        result.Ok = result.Configuration.has_value();
        if (result.Ok) {
            // A real-time game is resumed on the server before the user looks at it.
            if (report.configuration().game_mode() == async::GameConfiguration::SYNCHRONOUS)
                m_Handler.Lifecycle().ResumeSynchronousGame(gameId);
            // Reached only with a readable record, so a game that cannot be decoded never becomes
            // the current report.
            m_Persistence.SetCurrentStatusReport(&report);
            m_Handler.TakingUpStartedGame(gameId);
        } else {
            result.Error = "unreadable game";
        }
        if (done) done(result);
        // Done has already run, so the caller has the game before its outcome is confirmed. For a
        // game in progress outcomeSeat is still -1 and nothing is confirmed; seat 2 of a finished
        // game confirms for seat 2.
        if (result.Ok && outcomeSeat > 0) m_Games.GameOutcomeConfirmation(gameId, outcomeSeat);
        if (result.Ok) m_Handler.GetStartedGameList();
        return;
    }
    Orvo::Log::Info("Will send lobby join because game is not started", kTag);
    // Only a user fully in the lobby can send the join; one still entering or exiting is refused
    // here, although a started game above can be taken up in those states.
    if (m_Lobby.GetLobbyState() != LobbyState::InLobby) {
        if (done) done(Failure("not in the lobby"));
        return;
    }
    m_Lobby.JoinGame(
        gameId, password,
        [this, done](LobbyWorkflow::Error error, std::optional<LobbyWorkflow::JoinError> denied,
                     const async::GameDetails* details) {
            // A denial is tested before the general error because it has its own event and its own
            // text key: a denial of value 3 gives ErrorMsg/JoinDenied_3.
            if (denied) {
                if (!m_Handler.Seating().JoinGameDenied.Empty()) m_Handler.Seating().JoinGameDenied.Raise(*denied);
                if (done) done(Failure(Orvo::Format("ErrorMsg/JoinDenied_{0}", static_cast<int>(*denied))));
                return;
            }
            if (error || !details) {
                if (done)
                    done(Failure(std::string("JoinGame failed: ") + ErrorName(error.value_or(ErrorCode::WRONG_STATE))));
                return;
            }
            m_Persistence.SetCurrentGameDetails(details);
            m_InLobbyGame = true;
            m_Handler.Seating().SetJoinedLobby(true);
            m_Handler.Seating().SeatJoinedLobbyGame(*details);
            if (done) done(Result(*details));
        });
}

void OnlineGameCreation::LeaveGame(GameCreationDone done)
{
    if (!m_Persistence.CurrentGameDetails) {
        if (done) done(Failure("no online game to leave"));
        return;
    }
    // Copied now, since clearing the current game below would take the id away before the result
    // is filled.
    const std::int64_t gameId = m_Persistence.CurrentGameDetails->GameId;
    if (!m_InLobbyGame) {
        // A started game goes on on the server; the user is back in the lobby.
        m_Persistence.SetCurrentGameDetails(nullptr);
        m_Handler.LeaveGame(true);
        EnterLobbyAgain();
        GameCreationResult result;
        result.Ok = true;
        result.GameId = gameId;
        if (done) done(result);
        return;
    }
    // Nothing is cleared until the server agrees. After an error the game is still current and the
    // flag still set, so the user keeps the seat and can try again.
    m_Lobby.LeaveGame(gameId, [this, done, gameId](LobbyWorkflow::Error error) {
        if (error) {
            if (done) done(Failure(std::string("LeaveGame failed: ") + ErrorName(*error)));
            return;
        }
        m_Persistence.SetCurrentGameDetails(nullptr);
        m_InLobbyGame = false;
        m_Handler.Seating().SetJoinedLobby(false);
        m_Handler.Seating().LeftLobbyGame();
        GameCreationResult result;
        result.Ok = true;
        result.GameId = gameId;
        if (done) done(result);
    });
}

void OnlineGameCreation::ForfeitGame(std::int64_t gameId, GameCreationDone done)
{
    // An id of -1 stands for the current game. The resolved id is captured by the callback, which
    // needs it after the current game has been cleared.
    if (gameId == -1 && m_Persistence.CurrentGameDetails) gameId = m_Persistence.CurrentGameDetails->GameId;
    m_Games.GameForfeit(gameId, [this, done, gameId](GameWorkflow::Error error) {
        // Whatever the answer, the user is out of the game and back in the lobby; the caller hears the answer.
        m_Persistence.SetCurrentGameDetails(nullptr);
        m_Persistence.SetCurrentStatusReport(nullptr);
        m_InLobbyGame = false;
        m_Handler.Seating().SetJoinedLobby(false);
        m_Handler.Seating().DropLobbyGame();
        // The handler may have no table at this point, so the pointer is tested before the reset.
        if (QV_GameInfo* table = m_Handler.GameInfo()) table->Reset();
        m_Handler.LeaveGame(true);
        EnterLobbyAgain();
        // The clean-up above has run by now, so an error changes only the result the caller gets.
        if (error) {
            if (done) done(Failure(Orvo::Format("Forfeit of game {0} failed: {1}", gameId, ErrorName(*error))));
            return;
        }
        GameCreationResult result;
        result.Ok = true;
        result.GameId = gameId;
        if (done) done(result);
    });
}

}  // namespace CorvaneNet::Network::ScalableServer

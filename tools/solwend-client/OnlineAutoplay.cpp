/*
 * Plays one seat of an online game from sign-in to the final result without a user interface. It
 * loads the game content, connects, then takes up a running game or creates or joins one through
 * the lobby, and seats a local table from the configuration the server sent. From there one loop
 * steps the network session, the game manager and the seat's play until the game is over, quits or
 * stalls. Waiting goes through Session::Until, which keeps stepping the session until a callback
 * has changed the state its condition reads. Failures end up as text in the result, and the
 * globals and subscriptions that refer to locals are undone before those locals go.
 */
#include "tools/solwend-client/OnlineAutoplay.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <functional>
#include <memory>
#include <thread>

#include "app/EventManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "flow/FlowContent.h"
#include "flow/GameCreation.h"
#include "flow/GameFlow.h"
#include "flow/GameManager.h"
#include "flow/OnlineSeatPlay.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_StateMachine.h"
#include "foundation/Log.h"
#include "model/ContentDatabase.h"
#include "model/CorvaneNetSerializer.h"
#include "model/GameState.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "engine/ui/TextLayout.h"
#include "online/server/Chat.h"
#include "online/server/ChatDisplayInterpreters.h"
#include "online/server/CodeInterpreter.h"
#include "online/server/OnlineSession.h"
#include "online/server/SmileyInterpreter.h"
#include "online/server/WhisperInterpreter.h"
#include "tools/solwend-sim/SimRunner.h"

using namespace CorvaneNet::Network::ScalableServer;
using Fennick::CorvaneModule::GameConfigurationData;
using Fennick::CorvaneModule::IServerConnectionHandler;
namespace async = com::quillory::async;

namespace {

// The signed-in account of this client: the login name given, with a token held for the whole session.
class AutoplayHost : public IScalableServerHost {
public:
    // Answers the session's account questions with constants apart from the login name. Logging
    // out does nothing, so the token is still reported afterwards.
    explicit AutoplayHost(std::string login) : m_Login(std::move(login)) {}
    bool HasPrivateToken() const override { return true; }
    std::optional<std::string> AccessToken() const override { return std::string("autoplay"); }
    std::optional<std::string> UserLoginName() const override { return m_Login; }
    void LogOut() override {}
    std::string UserAgent() const override { return "Solwend/0.1 (Autoplay)"; }

private:
    std::string m_Login;
};

// Online is given pointers to Events, Parameters and Host, so these are declared before it and
// outlive it. Games, Lobby and Handler point into Online and are valid as long as it is. A Session
// therefore has to stay where it was built.
struct Session {
    CorvaneNet::Foundation::EventManager Events;
    CorvaneNet::Network::NetworkParameters Parameters;
    AutoplayHost Host;
    std::unique_ptr<OnlineSession> Online;
    GameWorkflow* Games = nullptr;
    LobbyWorkflow* Lobby = nullptr;
    ServerConnectionHandler* Handler = nullptr;

    explicit Session(const OnlineAutoplayOptions& options) : Host(options.Login)
    {
        CorvaneNet::Network::ScalableServerCredentials credentials;
        credentials.scalableServerEnvironment = CorvaneNet::Network::ScalableServerEnvironment::Staging;
        credentials.HostName = options.Host;
        credentials.HostPort = options.Port;
        credentials._pinPublicKeys = options.PinnedKeys;
        // The list holds one entry, for the same environment that is selected next, so the
        // selection has these credentials to find.
        Parameters._scalableServerCredentials = {credentials};
        Parameters.SetScalableServerEnvironment(CorvaneNet::Network::ScalableServerEnvironment::Staging);
        Parameters.GameType = "solwend";
        Parameters.ConnectionCheckDelay = 0.1f;
        // Short timeouts pull the ping settings down with them so that several pings fit in before
        // the server counts as lost. A timeout of 2 seconds gives a ping delay of 0.5 and an
        // unstable limit of at most 1; from 4 seconds up the delay stays at 1.
        Parameters.PingDelay = std::min(1.f, static_cast<float>(options.ServerTimeout) / 4.f);
        Parameters.UnstablePing = std::min(Parameters.UnstablePing, static_cast<float>(options.ServerTimeout) / 2.f);
        Parameters.ServerTimeout = static_cast<float>(options.ServerTimeout);
        OnlineSession::Options online;
        online.Parameters = &Parameters;
        online.Host = &Host;
        online.Events = &Events;
        online.OnlineContent = options.Assets / "online";
        // Texts stay as their keys, since no localization is loaded here.
        online.Localize = [](const std::string& key) { return key; };
        Online = std::make_unique<OnlineSession>(online);
        Games = &Online->Games();
        Lobby = &Online->Lobby();
        Handler = &Online->Handler();
    }
    // Online goes first, while the members it points to still exist.
    ~Session() { Online.reset(); }
    bool Authenticated()
    {
        return Online->Server().GetAuthenticationWorkflow()->GetAuthenticationState() ==
               AuthenticationState::Authenticated;
    }
    // One turn of the client's loop. The events and the session advance nowhere else in this code,
    // so a wait that does not step would never see an answer.
    void Step()
    {
        Events.Update();
        Online->Update();
    }
    // Steps until the condition holds; false after the time without it.
    bool Until(const std::function<bool()>& condition, double seconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is tested before the clock, so one that already holds costs no step, and
        // one met by the last step counts even if the time has just run out. It is called again on
        // each pass, which lets callers put retries into it.
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
};

// The chats of a client that talks: the lobby's and the game's, each with the panel's interpreters, printing every
// line another player wrote as a label draws it ("chat lobby NAME: TEXT").
class Talk {
public:
    // The workflow is kept by reference, so a Talk must be destroyed before the session that owns
    // it.
    Talk(ChatWorkflow& workflow, std::string line) : m_Workflow(workflow), m_Line(std::move(line)) {}
    void Open(const char* where, std::optional<std::int64_t> gameId)
    {
        auto chat = std::make_unique<Chat::Chat>(m_Workflow, gameId, m_Notifications);
        // The interpreters are registered before the history is requested and the line is sent, so
        // that entries find them in place.
        for (Chat::Interpreter* interpreter : m_Interpreters.All) chat->RegisterInterpreter(interpreter);
        chat->RefreshHistory();
        chat->SendMessage(m_Line, 0, 0);
        // Nothing counts as printed yet, so lines of others from the history are printed too.
        m_Chats.push_back({where, std::move(chat), 0});
    }
    // Prints the new lines of others; the number of lines of others seen in each chat so far.
    std::vector<int> Print()
    {
        std::vector<int> seen;
        for (auto& open : m_Chats) {
            std::vector<std::string> lines;
            // Own lines and entries with a system code are left out, so the counts returned below
            // stand for what other players wrote.
            for (const Chat::ChatEntry& entry : open.Model->Entries())
                if (!entry.IsFromMe && entry.CodeSystem == 0)
                    lines.push_back(Shown(entry.PlayerNameInterpreted) + ": " + Shown(entry.TextInterpreted));
            // Entries are newest first.
            for (std::size_t i = open.Printed; i < lines.size(); ++i)
                std::cout << "chat " << open.Where << " " << lines[lines.size() - 1 - i] << std::endl;
            // The count is also the place to resume from. With 3 lines printed and 5 present, i
            // runs over 3 and 4 and reads lines[1], then lines[0], so the older one comes out
            // first.
            open.Printed = lines.size();
            seen.push_back(static_cast<int>(lines.size()));
        }
        return seen;
    }

private:
    // Strips the markup by parsing it and joining the text of the runs. The colour and size passed
    // in do not show up in the output.
    static std::string Shown(const std::string& richText)
    {
        std::string shown;
        for (const auto& run : engine::ParseRichText(richText, engine::Color::White(), 14.f)) shown += run.text;
        return shown;
    }
    // All holds pointers to the members before it, so it must stay last and the struct must not be
    // copied or moved. Its order is the order of registration.
    struct Interpreters {
        static std::string Key(const std::string& key) { return key; }
        Chat::CodeInterpreter Code{Key};
        Chat::WhisperInterpreter Whisper{Key};
        Chat::SmileyInterpreter Smiley{Chat::SmileyData{}};
        Chat::PseudoInterpreter Pseudo{Key};
        Chat::DateInterpreter Date;
        Chat::StyleInterpreter Style;
        std::vector<Chat::Interpreter*> All{&Code, &Whisper, &Smiley, &Pseudo, &Date, &Style};
    };
    struct OpenChat {
        // Not owned; the callers pass string literals, which live as long as the program.
        const char* Where;
        std::unique_ptr<Chat::Chat> Model;
        std::size_t Printed;
    };
    ChatWorkflow& m_Workflow;
    std::string m_Line;
    CorvaneNet::Foundation::NotificationCenter m_Notifications;
    Interpreters m_Interpreters;
    // Declared last so that the chats are destroyed first, while the notification centre and the
    // interpreters they were given still exist.
    std::vector<OpenChat> m_Chats;
};

// Gives the players of a protobuf message the same record type that a status report carries, so
// both ways into a game end in the same list.
std::vector<quillory::Player> PlayersOf(const google::protobuf::RepeatedPtrField<com::quillory::Player>& players)
{
    std::vector<quillory::Player> list;
    for (const auto& player : players) list.push_back(ServerConnectionHandler::ToRecord(player));
    return list;
}

}  // namespace

OnlineAutoplayResult RunOnlineAutoplay(const OnlineAutoplayOptions& options)
{
    OnlineAutoplayResult result;
    engine::Debug::SetMainThread();
    // The model and flow types are registered before the data set is loaded, as the loading may
    // need them.
    RegisterModelContent();
    RegisterFlowContent();
    std::shared_ptr<ContentDatabase> database;
    std::shared_ptr<QV_GameDataSet> dataSet =
        QV_GameDataSet::LoadFromDirectory(options.Assets, &database, "GameDataSet.json");
    // The database is looked into only if the data set loaded, so the one test of root below
    // covers a failed load as well as a missing flow.
    std::shared_ptr<QV_StateMachine> root = dataSet ? database->Find<QV_StateMachine>("flow/GameFlow.json") : nullptr;
    if (!root) {
        result.Failure = "no game content under " + options.Assets.string();
        return result;
    }

    Session session(options);
    IServerConnectionHandler::SetInstance(session.Handler);
    // Clears the global handler on every return path. It is declared after the session and so runs
    // before the session is destroyed, which keeps the global from pointing at a dead handler.
    struct Reset {
        ~Reset() { IServerConnectionHandler::SetInstance(nullptr); }
    } reset;
    // Subscribed before connecting so that the first sign-in is counted; a later one after a lost
    // link adds to the same number.
    session.Online->Server().GetAuthenticationWorkflow()->Authenticated.Subscribe([&result] { ++result.SignIns; });
    std::unique_ptr<Talk> talk;
    if (!options.Chat.empty()) talk = std::make_unique<Talk>(session.Online->Chat(), options.Chat);
    session.Online->Connection().Connect();
    if (!session.Until([&] { return session.Authenticated(); }, 60)) {
        result.Failure = "not signed in";
        return result;
    }
    // A game this account already plays is taken up where the server has it.
    bool listed = false;
    // The error is not looked at: any answer ends the wait, and a failed request goes on with
    // whatever the handler has listed.
    session.Games->GetStartedGames(std::nullopt, [&](GameWorkflow::Error) { listed = true; });
    if (!session.Until([&] { return listed; }, 60)) {
        result.Failure = "no list of started games";
        return result;
    }

    std::optional<async::GameCreatedRequest> created;
    // Subscribed before anything can start a game, so a push that comes early is kept in created
    // until the wait further down.
    const engine::EventToken createdToken =
        session.Games->GameCreated.Subscribe([&](const async::GameCreatedRequest& push) { created = push; });
    const Fennick::CorvaneModule::StatusReport* running = nullptr;
    // The loop does not stop at the first match, so with several games in progress the last one
    // listed is taken up.
    for (const auto& report : session.Handler->StartedGamesList())
        if (report.status == async::IN_PROGRESS) running = &report;

    auto table = std::make_unique<QV_GameInfo>(dataSet.get());
    std::vector<quillory::Player> players;
    std::string configurationBytes;
    if (running) {
        result.Resumed = true;
        result.GameId = running->gameId;
        players = running->players;
        configurationBytes = running->configuration ? running->configuration->data : std::string();
        // The seat is found by comparing account ids; with no connected player the id compared is
        // 0.
        const int me = session.Handler->ConnectedPlayer() ? session.Handler->ConnectedPlayer()->w_w_w_id : 0;
        for (const auto& player : players)
            if (player.w_w_w_id == me) result.Seat = player.id;
    } else {
        // The bridge enters the lobby at sign-in while no game is current.
        if (!session.Until(
                [&] {
                    // Runs on each pass of the wait, so the lobby is asked for again if the client
                    // is found outside it.
                    if (session.Lobby->GetLobbyState() == LobbyState::NotInLobby) session.Lobby->EnterLobby();
                    return session.Lobby->GetLobbyState() == LobbyState::InLobby;
                },
                60)) {
            result.Failure = "not in the lobby";
            return result;
        }
        if (talk) talk->Open("lobby", std::nullopt);
        if (options.Create > 0) {
            GameSetup setup;
            setup.Players = options.Create;
            setup.Seed = options.Seed;
            setup.Name = options.Login + "'s game";
            setup.RealTime = options.RealTime;
            // A scratch table that serves to turn the setup into bytes. The real table is seated
            // later from the configuration in the server's push, the same way for the creator and
            // for those who join.
            QV_GameInfo settings(dataSet.get());
            GameTables::ApplySetup(settings, setup);
            GameConfigurationData record;
            record.FirstPlayer = 1;
            // Seats are numbered from 1, so three players give the order 1, 2, 3.
            for (int seat = 1; seat <= options.Create; ++seat) record.PlayerOrder.push_back(seat);
            record.GameInfoData = settings.GetGameInfoByteData().value_or("");
            record.hasBotSwawp = options.RealTime;
            async::GameConfiguration configuration;
            configuration.set_name(setup.Name);
            // Minimum and maximum are the same, so the game is meant for exactly this many
            // players.
            configuration.set_min_players(options.Create);
            configuration.set_max_players(options.Create);
            configuration.set_first_player(1);
            configuration.set_game_mode(options.RealTime ? async::GameConfiguration::SYNCHRONOUS
                                                         : async::GameConfiguration::ASYNCHRONOUS);
            configuration.set_data(ServerConnectionHandler::EncodeGameConfigurationData(record));
            std::optional<std::int64_t> gameId;
            // The creator already sits at the game, so the count starts at 1. It is replaced by
            // the size given in each push rather than counted up, so a repeated push does no harm.
            int seated = 1;
            const engine::EventToken joined = session.Lobby->NewPlayer.Subscribe(
                [&](const async::LobbyNewPlayerRequest& push) { seated = push.game().players_size(); });
            session.Lobby->CreateGame(configuration, "",
                                      [&](LobbyWorkflow::Error error, const async::GameDetails* details) {
                                          if (!error && details) gameId = details->game_id();
                                      });
            if (!session.Until([&] { return gameId.has_value(); }, 60) ||
                !session.Until([&] { return seated >= options.Create; }, 300)) {
                result.Failure = "no full game to start";
                return result;
            }
            // The callback writes to seated, which ends with this block.
            session.Lobby->NewPlayer.Unsubscribe(joined);
            // The reply is ignored because the start is recognised by the GameCreated push, which
            // the joining side waits for as well.
            session.Lobby->StartGame(*gameId, [](LobbyWorkflow::Error) {});
        } else {
            std::optional<std::int64_t> joined;
            // Holds the game whose join request is still unanswered, so that one request is out at
            // a time. A refusal or an error clears it, and the next pass goes through the list
            // again from the top.
            std::optional<std::int64_t> tried;
            const bool ok = session.Until(
                [&] {
                    if (joined) return true;
                    if (!tried) {
                        for (const auto& game : session.Lobby->Games()) {
                            if (game.players_size() >= game.configuration().max_players()) continue;
                            tried = game.game_id();
                            // The id is copied into the callback because the loop's reference into
                            // the lobby list may be gone when the answer comes.
                            session.Lobby->JoinGame(
                                game.game_id(), "",
                                [&, id = game.game_id()](LobbyWorkflow::Error error, auto denied, const auto*) {
                                    if (!error && !denied) joined = id;
                                    else tried.reset();
                                });
                            break;
                        }
                    }
                    return false;
                },
                300);
            if (!ok) {
                result.Failure = "no game to join";
                return result;
            }
        }
        if (!session.Until([&] { return created.has_value(); }, 300)) {
            result.Failure = "the game did not start";
            return result;
        }
        session.Lobby->ExitLobby();
        result.GameId = created->details().game_id();
        result.Seat = created->local_player_id();
        players = PlayersOf(created->details().players());
        configurationBytes = created->details().configuration().data();
    }
    session.Games->GameCreated.Unsubscribe(createdToken);

    // From here on a resumed game and a new one go the same way: the configuration bytes are
    // decoded and the table seated from them.
    const auto record = session.Handler->DecodeGameConfigurationData(configurationBytes);
    if (!record || !GameTables::SeatOnlineTable(*table, *record, players, result.Seat, options.Level, true)) {
        result.Failure = "unreadable game";
        return result;
    }
    table->GameID = result.GameId;
    // A resumed game starts from the log the server holds. With a new game or an empty log the
    // state made by the seating is kept.
    if (running && !running->data.empty()) {
        std::string error;
        auto base = CorvaneNetSerializer::DeserializeGameStateBase(running->data, &error);
        if (!base) {
            result.Failure = "the server's log does not decode: " + error;
            return result;
        }
        table->GameState->SetBase(base);
    }
    // The handler knows the seat and the table before the session switches to the game, so what
    // arrives for the game has a table to go to.
    session.Handler->SetMySeat(result.Seat);
    session.Handler->SetCurrentGame(table.get(), result.GameId);
    session.Games->SwitchToGame(result.GameId);
    if (talk) talk->Open("game", result.GameId);
    bool reported = false;
    const engine::EventToken listToken = session.Handler->StartedGameListReceived.Subscribe([&] { reported = true; });
    session.Handler->GetStartedGameList();
    // The outcome of this wait is not checked: without a report in 60 seconds the client goes on.
    // The subscription ends either way, as it writes to a local.
    session.Until([&] { return reported; }, 60);
    session.Handler->StartedGameListReceived.Unsubscribe(listToken);

    engine::GameObject* holder = engine::GameObject::Create("GameManager");
    GameManager* manager = holder->AddComponent<GameManager>();
    manager->DataSet = dataSet;
    manager->StateMachine = root;
    manager->LoadGamescene(nullptr);
    QV_Game* game = manager->Game();
    if (!game) {
        result.Failure = "no game started";
        // The holder is destroyed by hand on this path too, since the engine object is not owned
        // by a local.
        engine::Object::DestroyImmediate(holder);
        return result;
    }
    OnlineSeatPlay play(*game, *session.Handler, result.GameId, result.Seat);
    const engine::EventToken mergedToken =
        session.Handler->ServerLogMerged.Subscribe([&](int events) { play.NoteServerLog(events); });
    // A seat whose player ran out of time or forfeited may be handed to this client.
    const engine::EventToken takenToken =
        session.Handler->SeatTakenOver.Subscribe([&](std::int32_t seat) { play.TakeOverSeat(seat); });
    bool outcome = false;
    play.OnGameOver = [&](const OnlineSeatPlay::Winners& winners) {
        // The results are passed on in the order the play gives them, and outcome turns true when
        // the handler reports back.
        std::vector<online::protocol::SeatResult> ordered;
        for (const auto& seat : winners) ordered.push_back({seat.Seat, seat.Points, seat.Credits});
        session.Handler->Lifecycle().GameOver(ordered, [&] { outcome = true; });
    };
    int shownCommits = 0;
    auto lastProgress = std::chrono::steady_clock::now();
    // No event count equals -1, so the first pass counts as progress and starts the stall clock
    // anew.
    int lastEvents = -1;
    while (!play.IsOver()) {
        session.Step();
        manager->Update();
        // The manager may have ended or replaced the game during its update. This is tested before
        // play.Update, because play was built on the old one.
        if (manager->Game() != game) {
            result.Failure = "the game quit";
            break;
        }
        play.Update();
        if (talk) talk->Print();
        if (options.Progress && play.Commits() != shownCommits) {
            shownCommits = play.Commits();
            std::cout << "commit " << shownCommits << std::endl;
        }
        // While the other seat plays, the client waits for the link rather than spinning.
        if (play.IsWaiting()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // Progress is measured in events in the log, whichever seat caused them, so a long wait
        // for the other player ends as a stall if nothing arrives in StallSeconds.
        const int events = table->GameState ? table->GameState->EventsCount() : 0;
        if (events != lastEvents) {
            lastEvents = events;
            lastProgress = std::chrono::steady_clock::now();
        } else if (std::chrono::duration<double>(std::chrono::steady_clock::now() - lastProgress).count() >
                   options.StallSeconds) {
            result.Failure = "stalled after " + std::to_string(events) + " events";
            break;
        }
    }
    // A failure found by the loop is kept in preference to one reported by the play.
    if (result.Failure.empty() && !play.Failure().empty()) result.Failure = play.Failure();
    if (result.Failure.empty()) {
        // Keeps the session running so that the result can reach the server; running out of the 30
        // seconds is not counted as a failure.
        session.Until([&] { return outcome; }, 30);
        // The other player's lines, in every chat this client opened.
        if (talk && !session.Until(
                        [&] {
                            const std::vector<int> seen = talk->Print();
                            // Each open chat needs at least one line from someone else. A resumed
                            // client has opened the game's chat alone, a new one the lobby's too.
                            return std::all_of(seen.begin(), seen.end(), [](int n) { return n > 0; });
                        },
                        30))
            result.Failure = "no chat line of the other player";
        result.Finished = result.Failure.empty();
        // Taken from the text form of the final game data, so clients that end in the same text
        // get the same digest. It is filled even if the chat wait failed.
        result.Digest = SimDigest(game->GetGameData()->ToString(dataSet.get()));
    }
    result.Events = table->GameState ? table->GameState->EventsCount() : 0;
    result.Commits = play.Commits();
    // Both callbacks refer to play, which ends with this function while the handler lives on a
    // little longer.
    session.Handler->ServerLogMerged.Unsubscribe(mergedToken);
    session.Handler->SeatTakenOver.Unsubscribe(takenToken);
    // If the manager has moved on, the old pointer is not touched. Otherwise the flow is stopped
    // before the game is ended.
    if (manager->Game() == game) {
        if (game->GetGameFlow()) game->GetGameFlow()->Stop();
        manager->EndCurrentGame(-1, nullptr);
    }
    engine::Object::DestroyImmediate(holder);
    // The table is destroyed before the session on return, so the handler has to let go of it
    // here.
    session.Handler->SetCurrentGame(nullptr, std::nullopt);
    return result;
}

/*
 * Plays whole games between AI seats without a screen and checks them by replaying their event
 * logs. Load must succeed first, because each game uses the data set and flow graph it stores. One
 * shared routine sets up a game from the options and seed, drives the game manager frame by frame
 * until the game ends or a limit trips, collects results and tears everything down; given a stored
 * log, it reloads that log instead of playing on. Play runs it once for each mode and compares the
 * digests. The rest turns results into text and records, and moves settings to and from JSON.
 */
#include "tools/solwend-sim/SimRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string_view>

#include <time.h>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "foundation/EnumInfo.h"
#include "engine/core/GameObject.h"
#include "flow/FlowContent.h"
#include "flow/GameCreation.h"
#include "flow/GameFlow.h"
#include "flow/GameManager.h"
#include "flow/OfflineConnection.h"
#include "flow/OnlineRecords.h"
#include "flow/QV_AIAgent.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_Player.h"
#include "flow/QV_StateMachine.h"
#include "flow/ScoreManager.h"
#include "model/ContentDatabase.h"
#include "model/CorvaneNetSerializer.h"
#include "model/EventHistory.h"
#include "model/GameDataDigest.h"
#include "saves/EventLogRecord.h"
#include "model/GameActionEvent.h"
#include "model/GameEvents.h"
#include "model/GameState.h"
#include "model/QV_GameData.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"
#include "tools/solwend-sim/CorporationPowerWatch.h"
#include "tools/solwend-sim/SeatOrderWatch.h"

using namespace Fennick::CorvaneModule;

namespace {

// Counts FATAL lines while it lives.
class FatalLineCounter {
public:
    FatalLineCounter()
    {
        // The callback captures this object, so the destructor has to unsubscribe before the
        // members go.
        m_Token = engine::Debug::LogMessageReceived().Subscribe(
            [this](const std::string& text, const std::string&, engine::LogType) {
                // The marker may stand anywhere in the line. Count takes every match, but First
                // keeps the earliest text, which the runner puts in its failure message.
                if (text.find("[FATAL") != std::string::npos) {
                    ++Count;
                    if (First.empty()) First = text;
                }
            });
    }
    ~FatalLineCounter() { engine::Debug::LogMessageReceived().Unsubscribe(m_Token); }
    int Count = 0;
    std::string First;

private:
    engine::EventToken m_Token{};
};

int EventCount(const QV_GameInfo& info)
{
    // Each link of the chain may still be null, for example before the game state exists; all of
    // those count as zero events.
    if (!info.GameState || !info.GameState->Base() || !info.GameState->Base()->Events) return 0;
    return static_cast<int>(info.GameState->Base()->Events->size());
}

}  // namespace

// Owned by the caller of RunGame, so the game info lives on until after the teardown. Log is
// filled only by a played game.
struct SimRunner::Run {
    std::unique_ptr<QV_GameInfo> Info;
    std::string Log;
};

double SimThreadCpuSeconds()
{
    // Measures the calling thread alone, so time spent waiting or used by other threads is left
    // out. 2 s and 500000000 ns give 2.5; an unreadable clock gives 0.
    timespec now{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0) return 0;
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

SimRunner::SimRunner(SimOptions options) : m_Options(std::move(options)) {}
SimRunner::~SimRunner() = default;

bool SimRunner::Load(std::string& error)
{
    // Content types are registered before anything is loaded. The data set load also receives the
    // database pointer, and the graph lookup below depends on that database, so this order
    // matters.
    RegisterModelContent();
    RegisterFlowContent();
    m_DataSet = QV_GameDataSet::LoadFromDirectory(m_Options.Assets, &m_Database, "GameDataSet.json");
    if (!m_DataSet) {
        error = "no game data set under " + m_Options.Assets.string();
        return false;
    }
    m_Root = m_Database->Find<QV_StateMachine>(m_Options.GraphPath);
    if (!m_Root) {
        error = "no game-flow state machine at " + m_Options.GraphPath;
        // Adds the database's diagnostics to the message, one per line, since a missing graph may
        // come from a content problem reported there.
        for (const auto& problem : m_Database->Diagnostics()) error += "\n  " + problem.ToString();
        return false;
    }
    return true;
}

// A null storedLog plays a new game, otherwise the log is reloaded. Both modes share the same
// setup, so a replay must use the seed and options of the played game. In a played game each false
// return comes with a text in result.Failure, but true does not mean an empty Failure: a missing
// or idle corporation power sets it without stopping the run.
bool SimRunner::RunGame(int seed, const std::string* storedLog, Run& run, SimGameResult& result)
{
    const auto started = std::chrono::steady_clock::now();
    const double startedCpu = SimThreadCpuSeconds();
    run.Info = std::make_unique<QV_GameInfo>(m_DataSet.get());
    QV_GameInfo& info = *run.Info;
    GameSetup setup;
    setup.Players = m_Options.Players;
    setup.Map = m_Options.Map;
    setup.Variant = m_Options.Variant;
    setup.Ondrel = m_Options.Ondrel;
    setup.Drovia = m_Options.Drovia;
    setup.Hestrel = m_Options.Hestrel;
    setup.Draft = m_Options.Draft;
    setup.Seed = seed;
    setup.ShufflePlayers = m_Options.ShuffleSeats;
    GameTables::ApplySetup(info, setup);
    const std::vector<EAILevel> levels = SeatLevels(seed);
    for (int position = 1; position <= m_Options.Players; ++position) {
        // Local ids count from 1 while the level list counts from 0, hence the minus one.
        info.CreateAIPlayer(std::nullopt, position, levels[static_cast<std::size_t>(position - 1)], EPresence::inGame,
                            "AI " + std::to_string(position));
        const bool person = std::find(m_Options.PersonSeats.begin(), m_Options.PersonSeats.end(), position) !=
                            m_Options.PersonSeats.end();
        if (QV_Player* seat = info.GetPlayerWithLocalId(position); seat && seat->AIAgent())
            seat->AIAgent()->PlaysAsPerson = person;
    }
    // Drawn from the seed stored in the game info. The same list is used again after the game to
    // work out each seat's Position.
    const std::vector<int> startingOrder =
        GameTables::StartingOrder(m_Options.Players, info.GameSeed, setup.ShufflePlayers);
    info.SetNextPlayers(startingOrder);
    // Gives 0 for a new game, the number of stored events for a replay, and -1 when the log cannot
    // be read.
    const int storedEvents = [&] {
        if (!storedLog) return 0;
        std::string error;
        auto base = CorvaneNetSerializer::DeserializeGameStateBase(*storedLog, &error);
        if (!base) {
            result.Failure = "stored log unreadable: " + error;
            return -1;
        }
        // As a saved game opens: the stored log replaces the new game's empty one.
        if (!info.GameState) info.GameState = info.CreateGameState();
        info.GameState->SetBase(base);
        return base->Events ? static_cast<int>(base->Events->size()) : 0;
    }();
    // Leaves before the connection and the manager exist, so there is nothing to tear down yet.
    if (storedEvents < 0) return false;

    OfflineConnection connection(&info);
    // The connection is a local object registered globally; the instance is reset to null at the
    // end, before this object goes out of scope.
    IServerConnectionHandler::SetInstance(&connection);
    engine::GameObject* holder = engine::GameObject::Create("GameManager");
    GameManager* manager = holder->AddComponent<GameManager>();
    manager->DataSet = m_DataSet;
    manager->StateMachine = m_Root;

    // Created before the scene loads so that fatal lines logged during loading count too.
    FatalLineCounter fatal;
    manager->LoadGamescene(nullptr);
    QV_Game* game = manager->Game();
    bool ok = game != nullptr;
    if (!ok) result.Failure = "no game started";
    // Runs before the watches and the digest listener subscribe, so the callback sees the game
    // before any of them.
    if (ok && m_Options.OnGameStarted) m_Options.OnGameStarted(*game);
    // Each seat's corporation powers, as the live game plays them.
    std::unique_ptr<CorporationPowerWatch> powers =
        game && !storedLog ? std::make_unique<CorporationPowerWatch>(*game, *m_DataSet) : nullptr;
    // What the order of play gives each seat.
    std::unique_ptr<SeatOrderWatch> order = game && !storedLog ? std::make_unique<SeatOrderWatch>(*game) : nullptr;
    EventHistory* history = game ? game->GetEventHistory() : nullptr;
    // Takes a digest of the whole game data after each handled event, in played and replayed games
    // alike, so that the two lists can be compared entry by entry.
    const engine::EventToken digestToken =
        history && m_Options.EventDigests ? history->OnEventHandled.Subscribe([&result, game](const IEvent& event) {
            if (!game->GetGameData()) return;
            result.EventDigests.push_back(
                {event.TypeName(), event.GetPlayerLocalID(), GameDataDigest::Of(*game->GetGameData())});
        })
                                          : engine::EventToken{};

    const engine::EventToken refusalToken =
        game ? game->ActionEventsOfGame().OnPaymentRefused.Subscribe(
                   [&result](int, const std::string& line) { result.RefusedPayments.push_back(line); })
             : engine::EventToken{};

    int lastEvents = EventCount(info);
    EPhase lastPhase = EPhase::None;
    // Frames in a row with neither a new event nor a change of phase.
    long long idle = 0;
    long long frames = 0;
    bool reloaded = false;
    bool sawEndGame = false;
    double longestFrame = 0;
    while (ok) {
        if (storedLog) {
            // A replay's frames are not decisions: only played games time them.
            manager->Update();
        } else {
            const auto frameStart = std::chrono::steady_clock::now();
            manager->Update();
            // Keeps the slowest frame since the last recorded decision. Frames of 2, 40 and 3 ms
            // with the decision recorded in the third give one sample of 40 ms.
            longestFrame = std::max(
                longestFrame, std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count());
        }
        ++frames;
        // Must run before lastEvents is updated further down, because it still needs the old count
        // to tell which events are new.
        if (!storedLog && EventCount(info) > lastEvents) {
            // A seat's choice was recorded: the longest frame since the previous choice is the one it was made in.
            const auto& recorded = *info.GameState->Base()->Events;
            // Going from 10 to 13 events looks at indices 10, 11 and 12. Several decisions in one
            // frame give one sample, and a frame whose new events contain no action event leaves
            // the running maximum as it is.
            for (std::size_t i = static_cast<std::size_t>(std::max(lastEvents, 0)); i < recorded.size(); ++i)
                if (std::dynamic_pointer_cast<GameActionEvent>(recorded[i])) {
                    result.DecisionFrameSeconds.push_back(longestFrame);
                    longestFrame = 0;
                    break;
                }
        }
        // Has to come before the code below follows the game pointer; clearing it also keeps the
        // final-state and quit steps from touching a game that is gone.
        if (manager->Game() != game) {
            // A load error quits the game (to the main menu) during a reload.
            game = nullptr;
            result.Failure = "the game quit after " + std::to_string(EventCount(info)) + " events";
            ok = false;
            break;
        }
        if (fatal.Count > 0) {
            result.Failure = "FATAL: " + fatal.First;
            ok = false;
            break;
        }
        const EPhase phase = game->GetGameFlow() ? game->GetGameFlow()->CurrentPhase() : EPhase::None;
        const int events = EventCount(info);
        // Either a new event or a new phase counts as progress. With StallFrames at 500, the 500th
        // unchanged frame in a row fails the run.
        if (events != lastEvents || phase != lastPhase) {
            lastEvents = events;
            lastPhase = phase;
            idle = 0;
        } else if (++idle >= m_Options.StallFrames) {
            result.Failure = "stall in phase " + std::string(Orvo::EnumInfo<EPhase>::GetName(phase)) + " after " +
                             std::to_string(events) + " events";
            ok = false;
            break;
        }
        // Catches a game that keeps making progress without ending, which the stall check cannot
        // see. It limits replays as well.
        if (frames >= m_Options.MaxFrames) {
            result.Failure = "no end after " + std::to_string(frames) + " frames";
            ok = false;
            break;
        }
        if (storedLog) {
            // A replay ends with the reload: every stored event has been handled.
            if (game->InitializationComplete() && game->GetGameFlow() && !game->GetGameFlow()->IsReloadingGame()) {
                reloaded = true;
                // Counted from the start of RunGame, so it includes setting up the game and
                // reading the log.
                result.ReloadSeconds =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
                result.ReloadCpuSeconds = SimThreadCpuSeconds() - startedCpu;
                break;
            }
        } else if (phase == EPhase::EndGame) {
            // Only marks the phase; the loop goes on until the flow has left it. The flag also
            // keeps other phases earlier in the game from being taken for the end.
            sawEndGame = true;
        } else if (sawEndGame && game->GetScoreManager()) {
            // The end-game phase has handed over to the game-over state: final scoring is done.
            break;
        }
    }
    result.Frames += frames;
    result.FatalLines += fatal.Count;
    if (ok && game && game->GetGameData()) {
        // Built from the text form of the final game data in both modes; Play compares the two
        // values.
        result.Digest = SimDigest(game->GetGameData()->ToString(m_DataSet.get()));
        if (!storedLog) {
            result.Finished = true;
            result.Generations = game->GetGameData()->GenerationLevel;
            result.Events = EventCount(info);
            for (const auto& event : *info.GameState->Base()->Events)
                if (std::dynamic_pointer_cast<GameActionEvent>(event)) ++result.Decisions;
            // The score manager is not null here, because a played game leaves the loop with ok
            // still true only once it exists.
            const auto& scores = game->GetScoreManager()->GetPlayerScores();
            for (const auto& score : scores) result.Scores.push_back(score.FinalScore);
            result.WinnerSeats = SimWinnerSeats(scores);
            for (const auto& score : scores) {
                SimSeatRecord seat;
                seat.Seat = score.PlayerLocalId();
                // A seat id outside the level list keeps the record's default level.
                if (seat.Seat >= 1 && seat.Seat <= static_cast<int>(levels.size()))
                    seat.Level = levels[static_cast<std::size_t>(seat.Seat - 1)];
                if (const QV_PlayerBoardData* board = game->GetGameData()->GetPlayerBoardData(seat.Seat))
                    seat.Corporation = board->Corporation;
                seat.Score = score.FinalScore;
                const CorporationPowerWatch::Seat report = powers->Report(seat.Seat);
                seat.Powers = report.Powers;
                seat.PowerFirings = report.Firings;
                // The first problem found is kept and later seats do not overwrite it. The loop
                // still goes on so that every seat gets its record, and ok stays true.
                if (!report.Missing.empty() && result.Failure.empty())
                    result.Failure = "seat " + std::to_string(seat.Seat) + " lacks its corporation's " + report.Missing;
                if (!report.Idle.empty() && result.Failure.empty())
                    result.Failure = "seat " + std::to_string(seat.Seat) + "'s corporation never fired: " + report.Idle;
                const SeatOrderWatch::Seat played = order->Report(seat.Seat);
                seat.Opened = played.Opened;
                seat.FirstPlacement = played.FirstPlacement;
                seat.Milestones = played.Milestones;
                seat.Awards = played.Awards;
                const auto place = std::find(startingOrder.begin(), startingOrder.end(), seat.Seat);
                // Place in the starting order, counted from 1: with the order 3, 1, 2 seat 1 gets
                // 2. Zero means the seat is not in the order.
                seat.Position = place == startingOrder.end() ? 0 : static_cast<int>(place - startingOrder.begin()) + 1;
                seat.Winner = std::find(result.WinnerSeats.begin(), result.WinnerSeats.end(), seat.Seat) !=
                              result.WinnerSeats.end();
                result.Seats.push_back(seat);
            }
            std::string error;
            // This text is what ReplayLog later reads back, so failing to write it fails the run.
            if (!CorvaneNetSerializer::Serialize(run.Log, *info.GameState->Base(), &error)) {
                result.Failure = "log not written: " + error;
                ok = false;
            }
        } else if (!reloaded) {
            ok = false;
        }
    }
    // Called while the game and its data still exist, before any teardown.
    if (ok && game && m_Options.OnFinalState) m_Options.OnFinalState(*game);
    // The listeners capture the local result by reference, so they are removed before the game is
    // driven any further.
    if (history) history->OnEventHandled.Unsubscribe(digestToken);
    if (game) game->ActionEventsOfGame().OnPaymentRefused.Unsubscribe(refusalToken);
    // Both watches go before the quit, because their destructors still reach into the game's
    // history.
    powers.reset();
    order.reset();
    // Leave the game as a player would (a plain quit), so the flow's machines end and can serve the next game.
    if (game && manager->Game() == game) {
        game->QuitGame(false, -1, nullptr);
        // Quitting takes several updates to finish. After at most 1000 of them, a game that is
        // still there has its flow stopped and is ended directly.
        for (int frame = 0; frame < 1000 && manager->Game(); ++frame) manager->Update();
        if (manager->Game()) {
            if (game->GetGameFlow()) game->GetGameFlow()->Stop();
            manager->EndCurrentGame(-1, nullptr);
        }
    }
    engine::Object::DestroyImmediate(holder);
    IServerConnectionHandler::SetInstance(nullptr);
    return ok;
}

std::vector<EAILevel> SimRunner::SeatLevels(int seed) const
{
    const int players = m_Options.Players;
    // An empty list means Medium for all. A short list repeats its last level and a long one is
    // cut: levels A, B for three players become A, B, B.
    std::vector<EAILevel> given = m_Options.Levels.empty() ? std::vector<EAILevel>{EAILevel::Medium} : m_Options.Levels;
    while (static_cast<int>(given.size()) < players) given.push_back(given.back());
    given.resize(static_cast<std::size_t>(players));
    if (!m_Options.RotateLevels || players < 2) return given;
    // Adding the player count before the second remainder keeps the shift in range for negative
    // seeds: seed -1 with 3 players gives 2.
    const int shift = ((seed % players) + players) % players;
    std::vector<EAILevel> levels(given.size());
    // Moves the levels round the table by seed. A, B, B with seed 4 has shift 1 and becomes B, B,
    // A, so consecutive seeds give each level different seats.
    for (int seat = 0; seat < players; ++seat)
        levels[static_cast<std::size_t>(seat)] = given[static_cast<std::size_t>((seat + shift) % players)];
    return levels;
}

SimGameResult SimRunner::PlayOnly(int seed, std::string& log)
{
    SimGameResult result;
    result.Seed = seed;
    Run played;
    const auto start = std::chrono::steady_clock::now();
    const double startCpu = SimThreadCpuSeconds();
    // The return value is not needed, since a played game that fails leaves its reason in
    // result.Failure; callers must check that text. The log is then empty.
    RunGame(seed, nullptr, played, result);
    result.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.CpuSeconds = SimThreadCpuSeconds() - startCpu;
    log = std::move(played.Log);
    return result;
}

SimGameResult SimRunner::ReplayLog(int seed, const std::string& log)
{
    SimGameResult result;
    result.Seed = seed;
    Run replayed;
    const auto start = std::chrono::steady_clock::now();
    // The general text is used only when the run gave no reason of its own.
    if (!RunGame(seed, &log, replayed, result) && result.Failure.empty()) result.Failure = "reload did not end";
    result.ReplaySeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

// Plays a game, saves its log if a directory is set, then replays the log and compares. Each step
// that fails returns early, so fields filled by later steps keep their defaults.
SimGameResult SimRunner::Play(int seed)
{
    std::string log;
    SimGameResult result = PlayOnly(seed, log);
    // An idle or missing corporation power also sets Failure, so such a game is neither saved nor
    // replayed.
    if (!result.Failure.empty()) return result;
    if (!m_Options.LogDir.empty()) {
        std::filesystem::create_directories(m_Options.LogDir);
        // Binary mode writes the bytes unchanged, so the file holds the same text the digest below
        // is taken from. Seed 12 gives game-12.log, with game-12.settings beside it to set up the
        // same game again.
        std::ofstream(m_Options.LogDir / ("game-" + std::to_string(seed) + ".log"), std::ios::binary) << log;
        result.LogDigest = Fennick::SaveModule::EventLogDigest(log);
        std::ofstream(m_Options.LogDir / ("game-" + std::to_string(seed) + ".settings"))
            << SimSettingsJson(m_Options, seed) << "\n";
    }
    if (!m_Options.Replay) {
        // Nothing was compared here; the flag is set so that a run without a replay does not show
        // as differing.
        result.ReplayMatched = true;
        return result;
    }
    const SimGameResult replay = ReplayLog(seed, log);
    result.ReplaySeconds = replay.ReplaySeconds;
    result.FatalLines += replay.FatalLines;
    if (!replay.Failure.empty()) {
        result.Failure = "replay failed: " + replay.Failure;
        return result;
    }
    // With event digests switched off both lists are empty and no divergence is found, so the
    // final digest alone decides.
    const std::string divergence = FirstDivergence(result.EventDigests, replay.EventDigests);
    result.ReplayMatched = divergence.empty() && replay.Digest == result.Digest;
    if (!divergence.empty()) {
        result.Failure = "replay diverged at " + divergence;
    } else if (!result.ReplayMatched) {
        // Reached when each event matched but the final state did not, so the difference arose
        // after the last handled event.
        result.Failure = "replay diverged after the last event: " + result.Digest + " != " + replay.Digest;
    }
    return result;
}

std::vector<int> SimWinnerSeats(const std::vector<PlayerScoreData>& scores)
{
    std::vector<int> winners;
    // Starts at the lowest int so that negative scores can still be the best.
    int best = std::numeric_limits<int>::min();
    for (const auto& score : scores) {
        if (score.IsWinner) winners.push_back(score.PlayerLocalId());
        best = std::max(best, score.FinalScore);
    }
    // Seats flagged as winners are taken as they are; the scores decide only when no seat carries
    // the flag.
    if (!winners.empty()) return winners;
    // Without the results page's ranking the winners follow the game's rule: the best score, and among equal scores
    // the most credits; seats equal in both share the win.
    int bestCredits = std::numeric_limits<int>::min();
    // Credits count only among the seats with the best score. Scores 80, 80, 75 with credits 12,
    // 20, 40 give bestCredits 20 and the second seat as sole winner.
    for (const auto& score : scores)
        if (score.FinalScore == best) bestCredits = std::max(bestCredits, score.Credits);
    for (const auto& score : scores)
        if (score.FinalScore == best && score.Credits == bestCredits) winners.push_back(score.PlayerLocalId());
    return winners;
}

std::string SimResultLine(const SimGameResult& r)
{
    std::ostringstream line;
    line << "seed " << r.Seed << ": ";
    // A failed game prints only its reason, because the other figures may not have been filled in.
    if (!r.Failure.empty()) {
        line << "FAILED (" << r.Failure << ")";
    } else {
        line << "generations " << r.Generations << ", scores";
        // Scores are joined with a slash and shared wins with a plus, as in "scores 71/80/80,
        // winner 2+3".
        for (std::size_t i = 0; i < r.Scores.size(); ++i) line << (i ? "/" : " ") << r.Scores[i];
        line << ", winner";
        for (std::size_t i = 0; i < r.WinnerSeats.size(); ++i) line << (i ? "+" : " ") << r.WinnerSeats[i];
        line << ", decisions " << r.Decisions;
        char time[64];
        std::snprintf(time, sizeof time, ", %.2f s (replay %.2f s)", r.Seconds, r.ReplaySeconds);
        line << time << ", replay " << (r.ReplayMatched ? "matches" : "differs") << ", digest " << r.Digest;
    }
    return line.str();
}

SimGameRecord SimRecordOf(const SimGameResult& result)
{
    SimGameRecord record;
    record.Seed = result.Seed;
    // Passed depends on the failure text alone, which is why mismatches and power problems are all
    // written there.
    record.Passed = result.Failure.empty();
    record.Failure = result.Failure;
    record.Generations = result.Generations;
    record.Decisions = result.Decisions;
    record.Seconds = result.Seconds;
    record.Seats = result.Seats;
    record.LogDigest = result.LogDigest;
    record.FinalDigest = result.Digest;
    return record;
}

// Writes the levels as given, not as rotated, along with the rotate flag and the seed, from which
// SeatLevels works out the same seating again. An empty level list stays empty and still means
// Medium when read back.
std::string SimSettingsJson(const SimOptions& options, int seed)
{
    nlohmann::json levels = nlohmann::json::array();
    for (EAILevel level : options.Levels) levels.push_back(Orvo::EnumInfo<EAILevel>::GetName(level));
    const nlohmann::json settings = {{"seed", seed},
                                     {"players", options.Players},
                                     {"map", Orvo::EnumInfo<EBoardType>::GetName(options.Map)},
                                     {"levels", levels},
                                     {"rotateLevels", options.RotateLevels},
                                     {"variant", Orvo::EnumInfo<EGameVariant>::GetName(options.Variant)},
                                     {"ondrel", options.Ondrel},
                                     {"drovia", options.Drovia},
                                     {"hestrel", options.Hestrel},
                                     {"draft", options.Draft},
                                     {"shuffleSeats", options.ShuffleSeats}};
    return settings.dump();
}

// All or nothing: options and seed change only after every field has passed, so a failed read
// leaves the caller's values untouched.
bool SimSettingsFromJson(const std::string& text, SimOptions& options, int& seed, std::string& error)
{
    // With exceptions turned off, bad text gives a discarded value, which the next line tests.
    const nlohmann::json settings = nlohmann::json::parse(text, nullptr, false);
    if (settings.is_discarded() || !settings.is_object()) {
        error = "not a JSON object";
        return false;
    }
    // The readers below only clear this flag and carry on; a single check after the last field
    // decides.
    bool valid = true;
    auto integer = [&](const char* name, int& value) {
        // Accepts integer JSON numbers only; 4.0 and "4" are both refused.
        auto it = settings.find(name);
        if (it == settings.end() || !it->is_number_integer()) valid = false;
        else value = it->get<int>();
    };
    auto flag = [&](const char* name, bool& value) {
        auto it = settings.find(name);
        if (it == settings.end() || !it->is_boolean()) valid = false;
        else value = it->get<bool>();
    };
    auto name = [&](const char* field) {
        auto it = settings.find(field);
        if (it == settings.end() || !it->is_string()) {
            // The field is already marked as wrong, so what the caller makes of the returned text
            // no longer affects the outcome.
            valid = false;
            return std::string();
        }
        return it->get<std::string>();
    };
    // Starts from the caller's options, so settings that the JSON does not carry, such as the
    // asset path and frame limits, keep their values.
    SimOptions parsed = options;
    int parsedSeed = 0;
    integer("seed", parsedSeed);
    integer("players", parsed.Players);
    flag("rotateLevels", parsed.RotateLevels);
    flag("ondrel", parsed.Ondrel);
    flag("drovia", parsed.Drovia);
    flag("hestrel", parsed.Hestrel);
    flag("draft", parsed.Draft);
    // Settings written before the order of play could be drawn played in seat order.
    parsed.ShuffleSeats = false;
    // Only a missing field falls back to seat order; one that is present with the wrong type still
    // fails the read.
    if (settings.contains("shuffleSeats")) flag("shuffleSeats", parsed.ShuffleSeats);
    const auto map = Orvo::EnumInfo<EBoardType>::Parse(name("map"));
    const auto variant = Orvo::EnumInfo<EGameVariant>::Parse(name("variant"));
    // Clears the levels copied from the caller, which would otherwise stand in front of the ones
    // read.
    parsed.Levels.clear();
    auto levels = settings.find("levels");
    if (levels == settings.end() || !levels->is_array()) valid = false;
    else
        for (const auto& entry : *levels) {
            // An entry that is not a string becomes an empty optional and is rejected like an
            // unknown level name.
            const auto level =
                entry.is_string() ? Orvo::EnumInfo<EAILevel>::Parse(entry.get<std::string>()) : std::nullopt;
            if (!level) valid = false;
            else parsed.Levels.push_back(*level);
        }
    // Map and variant are empty when their names were not recognised; the dereferences below rely
    // on this check.
    if (!valid || !map || !variant || parsed.Players < 1 || parsed.Players > 5) {
        error = "missing or wrong settings field";
        return false;
    }
    parsed.Map = *map;
    parsed.Variant = *variant;
    options = std::move(parsed);
    seed = parsedSeed;
    return true;
}

// Returns an empty text when both lists agree in length, event types and digests; otherwise it
// describes the first difference, counting events from 1.
std::string FirstDivergence(const std::vector<SimEventDigest>& played, const std::vector<SimEventDigest>& replayed)
{
    const std::size_t common = std::min(played.size(), replayed.size());
    for (std::size_t i = 0; i < common; ++i) {
        const SimEventDigest& a = played[i];
        const SimEventDigest& b = replayed[i];
        // The seat is not compared; it only appears in the message, taken from the played side.
        if (a.Digest == b.Digest && a.Type == b.Type) continue;
        return "event " + std::to_string(i + 1) + " (" + a.Type + " of seat " + std::to_string(a.Player) +
               "): played " + GameDataDigest::ToHex(a.Digest) + ", replayed " + b.Type + " " +
               GameDataDigest::ToHex(b.Digest);
    }
    if (played.size() == replayed.size()) return {};
    // One list is a prefix of the other. With 10 events played and 8 replayed, all 8 matching, the
    // text is "event 9: played 10 events, replayed 8".
    return "event " + std::to_string(common + 1) + ": played " + std::to_string(played.size()) + " events, replayed " +
           std::to_string(replayed.size());
}

std::string SimDigest(const std::string& text) { return GameDataDigest::OfText(text); }

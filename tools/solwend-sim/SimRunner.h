// Plays AI-only games headless through the real game flow, saves each game's event log, replays it on a fresh
// game and compares the final model.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/QV_RulesTypes.h"
#include "tools/solwend-sim/SimStats.h"

class ContentDatabase;
namespace Fennick::SaveModule {
class PlayerScoreData;
}
class QV_GameDataSet;
class QV_Game;
class QV_StateMachine;

struct SimOptions {
    int Players = 4;
    EBoardType Map = EBoardType::Oskarel;
    // One level for every seat, or one per seat in seat order.
    std::vector<EAILevel> Levels{EAILevel::Medium};
    // Shifts the levels by the seed across the seats, so every level sits in every seat as often.
    bool RotateLevels = false;
    int Seed = 1;
    int Games = 1;
    EGameVariant Variant = EGameVariant::BaseGame;
    // Seats whose AI plays as a person plays through the interface (a human seat's stand-in): in a tutorial game
    // within the tutorial's limits, in a solo game without milestones and awards.
    std::vector<int> PersonSeats;
    bool Ondrel = false;
    bool Drovia = false;
    bool Hestrel = false;
    bool Draft = false;
    // The order of play is drawn with the seed, as the creation pages draw a local or online game's; off, seat 1
    // plays first and the others follow in seat order.
    bool ShuffleSeats = false;
    std::filesystem::path Assets;
    // Where the event logs go; none when empty.
    std::filesystem::path LogDir;
    // The state graph's root machine asset, relative to the assets.
    std::string GraphPath = "flow/GameFlow.json";
    // Frames without a new event that count as a stall.
    int StallFrames = 10000;
    // Frames after which a game counts as a stall whatever happens.
    long long MaxFrames = 5'000'000;
    bool Replay = true;
    // The model's digest after every handled event (what tells where a replay first went apart from its game);
    // off, the replay does only the game's own work.
    bool EventDigests = true;
    // Called with the game as soon as it is made, before its first frame: a caller subscribes to its events here.
    std::function<void(QV_Game&)> OnGameStarted;
    // Called with the game at its end (or, in a replay, once the reload is over), before it is left.
    std::function<void(QV_Game&)> OnFinalState;
};

// The model's digest after one handled event.
struct SimEventDigest {
    std::string Type;
    int Player = 0;
    std::uint64_t Digest = 0;
};

struct SimGameResult {
    int Seed = 0;
    bool Finished = false;
    bool ReplayMatched = false;
    int Generations = 0;
    std::vector<int> Scores;           // by seat order
    std::vector<int> WinnerSeats;      // local ids of the winners (ties share)
    std::vector<SimSeatRecord> Seats;  // by seat order
    int Decisions = 0;                 // events the seats chose
    int Events = 0;
    double Seconds = 0;
    double ReplaySeconds = 0;
    // Of a replay: from the log's decoding to the end of the reload, the game left out of it.
    double ReloadSeconds = 0;
    // The same spans in the processor time of the thread that ran them: what a loaded machine leaves comparable.
    double CpuSeconds = 0;
    double ReloadCpuSeconds = 0;
    // For each action a seat chose in the live game, in the order played: the longest frame since the previous
    // choice, the frame the choice was made in.
    std::vector<double> DecisionFrameSeconds;
    long long Frames = 0;
    int FatalLines = 0;
    // The lines of the events whose recorded payment the seat did not hold, in the order they were refused.
    std::vector<std::string> RefusedPayments;
    std::string Failure;  // empty when the game passed
    std::string Digest;
    // The digest of the event log's bytes, when the log was written (the record beside it carries it).
    std::string LogDigest;
    // One entry per handled event, in order.
    std::vector<SimEventDigest> EventDigests;
};

class SimRunner {
public:
    explicit SimRunner(SimOptions options);
    ~SimRunner();

    // Loads the content and the state graph; false with the reason when it cannot.
    bool Load(std::string& error);
    // Plays, saves the log when a log folder is set, and replays it.
    SimGameResult Play(int seed);
    // Plays one game only; the event log's bytes go to the log.
    SimGameResult PlayOnly(int seed, std::string& log);
    // Replays a log on a fresh game until the reload is over.
    SimGameResult ReplayLog(int seed, const std::string& log);
    void SetEventDigests(bool on) { m_Options.EventDigests = on; }

    // The AI level of each seat, in seat order, for a game of this seed.
    std::vector<EAILevel> SeatLevels(int seed) const;

    const SimOptions& Options() const { return m_Options; }
    const QV_GameDataSet* DataSet() const { return m_DataSet.get(); }

private:
    struct Run;
    bool RunGame(int seed, const std::string* storedLog, Run& run, SimGameResult& result);

    SimOptions m_Options;
    std::shared_ptr<ContentDatabase> m_Database;
    std::shared_ptr<QV_GameDataSet> m_DataSet;
    std::shared_ptr<QV_StateMachine> m_Root;
};

// The winners of a game's final scores: the seats the ranking marked, else the best score with the most credits
// among equal scores (seats equal in both share the win).
std::vector<int> SimWinnerSeats(const std::vector<Fennick::SaveModule::PlayerScoreData>& scores);
// The text form of one result line.
std::string SimResultLine(const SimGameResult& result);
// The statistics record of one result.
SimGameRecord SimRecordOf(const SimGameResult& result);
// The settings of one game (everything but the assets, the log folder and the limits) as one JSON object, and back;
// false with the reason on a malformed text. The simulator writes them next to each log.
std::string SimSettingsJson(const SimOptions& options, int seed);
bool SimSettingsFromJson(const std::string& text, SimOptions& options, int& seed, std::string& error);

// Empty when the two digest streams agree; otherwise names the first handled event whose digest differs.
std::string FirstDivergence(const std::vector<SimEventDigest>& played, const std::vector<SimEventDigest>& replayed);
// A 64-bit FNV-1a digest in hexadecimal.
std::string SimDigest(const std::string& text);
// The processor time the calling thread has used, in seconds.
double SimThreadCpuSeconds();

// Statistics over many AI-only games: per corporation, per AI level and per seat, the winning scores and the
// failures; each game is also a one-line JSON record, so runs in separate processes can be aggregated later.
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "model/QV_CardTypes.h"
#include "model/QV_RulesTypes.h"

struct SimSeatRecord {
    int Seat = 0;  // local id
    EAILevel Level = EAILevel::None;
    ECorporationType Corporation = ECorporationType::None;
    int Score = 0;
    bool Winner = false;
    // The corporation's powers that can fire (reacting effects and repeatable actions), and how often they did.
    int Powers = 0;
    int PowerFirings = 0;
    // What the order of play gave the seat: the generations whose turns it opened, whether it made the game's
    // first tile placement, the milestones it claimed and the awards it funded.
    int Opened = 0;
    bool FirstPlacement = false;
    int Milestones = 0;
    int Awards = 0;
    // Its place in the first generation's order of play (1 plays first; 0 when not known).
    int Position = 0;
};

struct SimGameRecord {
    int Seed = 0;
    bool Passed = false;
    std::string Failure;  // empty when the game passed
    int Generations = 0;
    int Decisions = 0;
    double Seconds = 0;
    std::vector<SimSeatRecord> Seats;
    // The digests of the event log's bytes and of the final state ("log_digest", "final_digest"): a log given to
    // the game or the log tool is checked against them.
    std::string LogDigest;
    std::string FinalDigest;
};

// The kind of a failure text, for counting: "stall", "no end", "fatal", "replay" or "other".
std::string SimFailureKind(const std::string& failure);

class SimStats {
public:
    struct Tally {
        int Games = 0;
        // Tied winners share the win, so the win rates of one game add up to 1.
        double Wins = 0;
        // The wins an even share would give: one over the seats of each game played, so tallies over games of
        // different seat counts are judged against their own mix.
        double FairWins = 0;
        long long ScoreSum = 0;
        // Corporation power firings, and the games in which a corporation with powers fired none.
        long long Firings = 0;
        int IdleGames = 0;
        double WinRate() const { return Games > 0 ? Wins / Games : 0.0; }
        double FairShare() const { return Games > 0 ? FairWins / Games : 0.0; }
        // The win rate over the fair share (0 without games).
        double FairRatio() const { return FairWins > 0 ? Wins / FairWins : 0.0; }
        double MeanScore() const { return Games > 0 ? static_cast<double>(ScoreSum) / Games : 0.0; }
        // The 95% Wilson score interval of the win rate: sound for small counts and rates near 0 or 1.
        double WinRateLow() const;
        double WinRateHigh() const;
        // True when the whole interval lies below or above the fair band (defined below).
        bool IntervalOutsideBand() const;
    };

    // A corporation whose win rate lies outside this band around the fair share is flagged.
    static constexpr double kFairBandLow = 0.67;
    static constexpr double kFairBandHigh = 1.5;

    void Add(const SimGameRecord& game);
    // True when the passed games do not all have the same number of seats.
    bool MixedSeatCounts() const { return m_MinSeats != m_MaxSeats; }

    int Passed() const { return m_Passed; }
    int Failed() const { return m_Failed; }
    const std::map<std::string, int>& FailuresByKind() const { return m_FailuresByKind; }
    const std::map<ECorporationType, Tally>& ByCorporation() const { return m_ByCorporation; }
    const std::map<EAILevel, Tally>& ByLevel() const { return m_ByLevel; }
    const std::map<int, Tally>& BySeat() const { return m_BySeat; }
    // Per place in the first generation's order of play, of the games that know it.
    const std::map<int, Tally>& ByPosition() const { return m_ByPosition; }
    // Mean seats per passed game; the fair win rate of a corporation is its inverse.
    double MeanSeats() const { return m_Passed > 0 ? static_cast<double>(m_SeatGames) / m_Passed : 0.0; }
    double MeanWinningScore() const { return m_Passed > 0 ? static_cast<double>(m_WinningScoreSum) / m_Passed : 0.0; }
    int MinWinningScore() const { return m_MinWinningScore; }
    int MaxWinningScore() const { return m_MaxWinningScore; }
    double MeanGenerations() const { return m_Passed > 0 ? static_cast<double>(m_GenerationSum) / m_Passed : 0.0; }
    // The highest seat win rate less the lowest (0 with fewer than two seats).
    double SeatSpread() const;
    // The same for the places in the first generation's order of play.
    double PlaceSpread() const;
    // How likely seats that win alike would spread their wins at least as far as the games show: the chi-square
    // test of the seats' wins against equal shares (1 with fewer than two seats). Below 0.05 the seat decides.
    double SeatEvennessP() const;

    // Per seat, what the order of play gave it, summed over the passed games.
    struct SeatOrder {
        long long Opened = 0;
        int FirstPlacements = 0;
        long long Milestones = 0;
        long long Awards = 0;
    };
    const std::map<int, SeatOrder>& OrderBySeat() const { return m_OrderBySeat; }

    // The statistics lines: corporations, levels (when more than one took part), seats, winning scores, failures.
    void Print(std::ostream& out) const;

private:
    static double Spread(const std::map<int, Tally>& tallies);

    int m_Passed = 0;
    int m_Failed = 0;
    long long m_SeatGames = 0;
    long long m_WinningScoreSum = 0;
    long long m_GenerationSum = 0;
    int m_MinWinningScore = 0;
    int m_MaxWinningScore = 0;
    std::size_t m_MinSeats = 0;
    std::size_t m_MaxSeats = 0;
    std::map<std::string, int> m_FailuresByKind;
    std::map<ECorporationType, Tally> m_ByCorporation;
    std::map<EAILevel, Tally> m_ByLevel;
    std::map<int, Tally> m_BySeat;
    std::map<int, Tally> m_ByPosition;
    std::map<int, SeatOrder> m_OrderBySeat;
};

// One game as a single JSON line, and back; false with the reason on a malformed line.
std::string SimRecordJson(const SimGameRecord& game);
bool SimRecordFromJson(const std::string& line, SimGameRecord& game, std::string& error);

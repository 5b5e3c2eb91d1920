/*
 * Gathers game records into running tallies and turns these into rates, intervals and a printed
 * table. Add is the single entry for data: a failed game only raises the failure counts, while a
 * passed one feeds the tallies per corporation, level, seat and place. Rates are not stored but
 * worked out from the sums when asked for, so games can be added between two prints. The two JSON
 * functions carry a record to a text line and back, which lets another process do the adding.
 */
#include "tools/solwend-sim/SimStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/DocumentLimits.h"
#include "foundation/EnumInfo.h"

namespace {

// The first argument is the word printed before the count, since a tally counts seats rather than
// games when several seats share its key.
std::string TallyText(const char* games, const SimStats::Tally& tally)
{
    // snprintf cuts the text to this size, so a longer format needs a larger buffer to print in
    // full.
    char text[160];
    std::snprintf(text, sizeof text, "%s %d, wins %g, win rate %.3f [%.3f, %.3f], mean score %.1f", games, tally.Games,
                  tally.Wins, tally.WinRate(), tally.WinRateLow(), tally.WinRateHigh(), tally.MeanScore());
    return text;
}

// Wilson's interval at 95%: centre and half-width for a rate p over n trials.
void WilsonInterval(double p, int n, double& low, double& high)
{
    // No trials would divide by zero below; both ends become 0 instead.
    if (n <= 0) {
        low = high = 0.0;
        return;
    }
    constexpr double z = 1.959964;
    // Example: 2 wins in 4 games give p = 0.5 and z2n of about 0.96, so the centre stays 0.5, the
    // half-width is about 0.35 and the interval is 0.15 to 0.85.
    const double z2n = z * z / n;
    const double centre = (p + z2n / 2) / (1 + z2n);
    // The second term under the root keeps the width above zero when p is 0 or 1: no win in 10
    // games still gives an upper end of about 0.28.
    const double half = z * std::sqrt(p * (1 - p) / n + z2n / (4.0 * n)) / (1 + z2n);
    low = std::max(0.0, centre - half);
    high = std::min(1.0, centre + half);
}

// The chance that a chi-square variable of k degrees of freedom is at least x: the regularized upper incomplete
// gamma function Q(k/2, x/2), by its series below a + 1 and its continued fraction above.
double ChiSquareTail(double x, int k)
{
    // A statistic of 0 is reached with certainty, and leaving here also keeps the logarithm below
    // away from zero.
    if (k <= 0 || x <= 0) return 1.0;
    const double a = k / 2.0;
    const double z = x / 2.0;
    // This is e^-z * z^a / Gamma(a), the factor both branches share. It is summed as logarithms
    // because the power and the gamma function could overflow on their own.
    const double front = std::exp(-z + a * std::log(z) - std::lgamma(a));
    // The series gives the lower part, hence the subtraction from 1 at its end. Example: x = 2 and
    // k = 2 give a = 1 and z = 1, the sum tends to e - 1, and the result is 1 - (e - 1) / e, about
    // 0.368.
    if (z < a + 1) {
        double term = 1.0 / a, sum = term;
        // Stops once a term no longer changes the sum noticeably; the count is a backstop.
        for (int n = 1; n < 500 && term > sum * 1e-15; ++n) {
            term *= z / (a + n);
            sum += term;
        }
        return std::clamp(1.0 - front * sum, 0.0, 1.0);
    }
    // Lentz's method for the continued fraction.
    const double tiny = 1e-300;
    // Here z is at least a + 1, so b starts at 2 or more and can be divided by. Example: x = 6 and
    // k = 2 give a = 1, z = 3 and h = 1/3; the first an is 0, the step is 1, and the result is
    // 3e^-3 / 3, about 0.050.
    double b = z + 1 - a, c = 1 / tiny, d = 1 / b, h = d;
    for (int i = 1; i < 500; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        if (std::fabs(d) < tiny) d = tiny;
        c = b + an / c;
        if (std::fabs(c) < tiny) c = tiny;
        d = 1 / d;
        const double step = d * c;
        h *= step;
        // A factor of practically 1 means that further steps would leave h as it is.
        if (std::fabs(step - 1) < 1e-15) break;
    }
    return std::clamp(front * h, 0.0, 1.0);
}

}  // namespace

// Passes the rate rather than a count of wins, because shared wins make Wins fractional. Without
// games both ends are 0.
double SimStats::Tally::WinRateLow() const
{
    double low = 0, high = 0;
    WilsonInterval(WinRate(), Games, low, high);
    return low;
}

double SimStats::Tally::WinRateHigh() const
{
    double low = 0, high = 0;
    WilsonInterval(WinRate(), Games, low, high);
    return high;
}

bool SimStats::Tally::IntervalOutsideBand() const
{
    if (Games <= 0) return false;
    // With four seats the band is 0.1675 to 0.375. A win rate of 0.5 over 40 games has a lower end
    // of about 0.352 and does not count as outside; over 80 games the lower end is about 0.393 and
    // it does.
    return WinRateHigh() < kFairBandLow * FairShare() || WinRateLow() > kFairBandHigh * FairShare();
}

double SimStats::SeatSpread() const { return Spread(m_BySeat); }

double SimStats::PlaceSpread() const { return Spread(m_ByPosition); }

double SimStats::Spread(const std::map<int, Tally>& tallies)
{
    if (tallies.size() < 2) return 0.0;
    // The extremes start the wrong way round, at the far ends of the range of a rate, so the first
    // tally can set both.
    double lowest = 1.0, highest = 0.0;
    for (const auto& [key, tally] : tallies) {
        lowest = std::min(lowest, tally.WinRate());
        highest = std::max(highest, tally.WinRate());
    }
    return highest - lowest;
}

double SimStats::SeatEvennessP() const
{
    if (m_BySeat.size() < 2) return 1.0;
    // A seat's expected wins are its fair share of the games it sat in: the games over the seats when every game
    // has the same seats, and the first seats' larger share when games of fewer seats are among them.
    double chi = 0;
    for (const auto& [seat, tally] : m_BySeat) {
        // Guards the division by the expected wins.
        if (tally.FairWins <= 0) continue;
        chi += (tally.Wins - tally.FairWins) * (tally.Wins - tally.FairWins) / tally.FairWins;
    }
    // One degree of freedom is lost because the seats' wins and fair wins add up to the same total
    // when the games have winners. Example: 60 and 40 wins in 100 two-seat games give 100/50 +
    // 100/50 = 4 with one degree, a chance of about 0.046.
    return ChiSquareTail(chi, static_cast<int>(m_BySeat.size()) - 1);
}

// Searching backwards from position 0 can match only at the start, so this is a prefix test, and
// it respects case. A word further inside the text does not count, and an empty text is "other".
std::string SimFailureKind(const std::string& failure)
{
    if (failure.rfind("replay", 0) == 0) return "replay";
    if (failure.rfind("stall", 0) == 0) return "stall";
    if (failure.rfind("no end", 0) == 0) return "no end";
    if (failure.rfind("FATAL", 0) == 0) return "fatal";
    return "other";
}

void SimStats::Add(const SimGameRecord& game)
{
    // A failed game leaves before the tallies, so its seats and scores do not enter the rates or
    // means.
    if (!game.Passed) {
        ++m_Failed;
        ++m_FailuresByKind[SimFailureKind(game.Failure)];
        return;
    }
    int winners = 0;
    int best = 0;
    // The winners are counted in a pass of their own, since the share of a win must be known
    // before the seats are tallied.
    for (const SimSeatRecord& seat : game.Seats) {
        if (!seat.Winner) continue;
        // The first winner sets the value outright, so the starting 0 does not compete with a
        // negative score.
        best = winners == 0 ? seat.Score : std::max(best, seat.Score);
        ++winners;
    }
    // Two tied winners get 0.5 each, so the wins still add up to one game.
    const double share = winners > 0 ? 1.0 / winners : 0.0;
    const double fair = game.Seats.empty() ? 0.0 : 1.0 / static_cast<double>(game.Seats.size());
    for (const SimSeatRecord& seat : game.Seats) {
        const double win = seat.Winner ? share : 0.0;
        // Indexing creates a zeroed tally on first use. Seats of the same level in one game go to
        // the same tally, so there Games counts seats.
        for (Tally* tally : {&m_ByCorporation[seat.Corporation], &m_ByLevel[seat.Level], &m_BySeat[seat.Seat]}) {
            ++tally->Games;
            tally->Wins += win;
            tally->FairWins += fair;
            tally->ScoreSum += seat.Score;
        }
        // A seat without a known place is left out, so the place tallies can cover fewer games
        // than the seat tallies.
        if (seat.Position > 0) {
            Tally& place = m_ByPosition[seat.Position];
            ++place.Games;
            place.Wins += win;
            place.FairWins += fair;
            place.ScoreSum += seat.Score;
        }
        SeatOrder& order = m_OrderBySeat[seat.Seat];
        order.Opened += seat.Opened;
        order.FirstPlacements += seat.FirstPlacement ? 1 : 0;
        order.Milestones += seat.Milestones;
        order.Awards += seat.Awards;
        Tally& corporation = m_ByCorporation[seat.Corporation];
        corporation.Firings += seat.PowerFirings;
        // A corporation that has no powers to fire is not counted as idle.
        if (seat.Powers > 0 && seat.PowerFirings == 0) ++corporation.IdleGames;
    }
    m_WinningScoreSum += best;
    // The first passed game sets the limits directly; otherwise the initial 0 would stay as the
    // minimum.
    m_MinWinningScore = m_Passed == 0 ? best : std::min(m_MinWinningScore, best);
    m_MaxWinningScore = m_Passed == 0 ? best : std::max(m_MaxWinningScore, best);
    m_MinSeats = m_Passed == 0 ? game.Seats.size() : std::min(m_MinSeats, game.Seats.size());
    m_MaxSeats = m_Passed == 0 ? game.Seats.size() : std::max(m_MaxSeats, game.Seats.size());
    m_SeatGames += static_cast<long long>(game.Seats.size());
    m_GenerationSum += game.Generations;
    // Must come after the limits above, which use the old count to recognise the first passed
    // game.
    ++m_Passed;
}

void SimStats::Print(std::ostream& out) const
{
    if (m_Passed > 0) {
        char line[200];
        if (MixedSeatCounts()) {
            std::snprintf(line, sizeof line,
                          "corporations (games of %zu to %zu seats: fair win rate by each game's seats, flagged "
                          "outside %.2f-%.2fx of it):",
                          m_MinSeats, m_MaxSeats, kFairBandLow, kFairBandHigh);
        } else {
            // All games have the same number of seats in this branch, so the mean is that number
            // and one fair rate holds for the whole table.
            const double fair = MeanSeats() > 0 ? 1.0 / MeanSeats() : 0.0;
            std::snprintf(line, sizeof line, "corporations (fair win rate %.3f, flagged outside %.3f-%.3f):", fair,
                          kFairBandLow * fair, kFairBandHigh * fair);
        }
        out << line << "\n";
        int flagged = 0;
        int certain = 0;
        for (const auto& [corporation, tally] : m_ByCorporation) {
            // The buffer is free again once the heading is out; from here it holds the tail of a
            // row.
            std::snprintf(line, sizeof line, ", %.2fx fair, powers fired %.1f per game, idle in %d", tally.FairRatio(),
                          tally.Games > 0 ? static_cast<double>(tally.Firings) / tally.Games : 0.0, tally.IdleGames);
            const char* flag = "";
            // The band is taken around the tally's own fair share, so corporations from games of
            // different sizes are judged by the games they played. A rate exactly on a limit is
            // not flagged.
            if (tally.WinRate() > kFairBandHigh * tally.FairShare()) flag = "  OVER";
            if (tally.WinRate() < kFairBandLow * tally.FairShare()) flag = "  UNDER";
            if (*flag) ++flagged;
            // A rate outside the band can be chance in a small table; a whole interval outside it hardly is.
            const bool outside = tally.IntervalOutsideBand();
            if (outside) ++certain;
            out << "  " << Orvo::EnumInfo<ECorporationType>::GetName(corporation) << ": " << TallyText("games", tally)
                << line << flag << (outside ? ", interval outside the band" : "") << "\n";
        }
        out << "  flagged: " << flagged << " of " << m_ByCorporation.size()
            << ", interval wholly outside the band: " << certain << "\n";
        if (m_ByLevel.size() > 1) {
            out << "levels:\n";
            for (const auto& [level, tally] : m_ByLevel)
                out << "  " << Orvo::EnumInfo<EAILevel>::GetName(level) << ": " << TallyText("seats", tally) << "\n";
        }
        out << "seats:\n";
        long long opened = 0;
        // Openings are summed over the seats first, because a seat's share is measured against the
        // generations opened, not against its games.
        for (const auto& [seat, order] : m_OrderBySeat) opened += order.Opened;
        for (const auto& [seat, tally] : m_BySeat) {
            // Add enters a seat in both maps together, so this lookup finds it.
            const SeatOrder& order = m_OrderBySeat.at(seat);
            std::snprintf(line, sizeof line,
                          "; opened %.3f of the generations, first placement in %.3f of the games, per game %.2f "
                          "milestones and %.2f awards",
                          opened > 0 ? static_cast<double>(order.Opened) / opened : 0.0,
                          tally.Games > 0 ? static_cast<double>(order.FirstPlacements) / tally.Games : 0.0,
                          tally.Games > 0 ? static_cast<double>(order.Milestones) / tally.Games : 0.0,
                          tally.Games > 0 ? static_cast<double>(order.Awards) / tally.Games : 0.0);
            out << "  " << seat << ": " << TallyText("games", tally) << line << "\n";
        }
        std::snprintf(line, sizeof line,
                      "  seat spread: %.3f (chance of a spread this uneven between even seats %.3f%s)", SeatSpread(),
                      SeatEvennessP(), SeatEvennessP() < 0.05 ? "  UNEVEN" : "");
        out << line << "\n";
        if (!m_ByPosition.empty()) {
            out << "order of play (place in the first generation):\n";
            for (const auto& [place, tally] : m_ByPosition)
                out << "  " << place << ": " << TallyText("games", tally) << "\n";
            std::snprintf(line, sizeof line, "  place spread: %.3f", PlaceSpread());
            out << line << "\n";
        }
        std::snprintf(line, sizeof line, "winning score: mean %.1f, range %d-%d; mean generations %.1f",
                      MeanWinningScore(), m_MinWinningScore, m_MaxWinningScore, MeanGenerations());
        out << line << "\n";
    }
    // Stands outside the block for passed games, so a run in which everything failed still reports
    // why.
    if (m_Failed > 0) {
        out << "failures:";
        // Only the first kind follows a plain space; later ones follow a comma, as in "failures:
        // other 1, stall 2".
        const char* separator = " ";
        for (const auto& [kind, count] : m_FailuresByKind) {
            out << separator << kind << " " << count;
            separator = ", ";
        }
        out << "\n";
    }
}

std::string SimRecordJson(const SimGameRecord& game)
{
    nlohmann::json seats = nlohmann::json::array();
    for (const SimSeatRecord& seat : game.Seats) {
        // Level and corporation are written by name, the form that SimRecordFromJson parses.
        seats.push_back({{"seat", seat.Seat},
                         {"level", Orvo::EnumInfo<EAILevel>::GetName(seat.Level)},
                         {"corporation", Orvo::EnumInfo<ECorporationType>::GetName(seat.Corporation)},
                         {"score", seat.Score},
                         {"winner", seat.Winner},
                         {"powers", seat.Powers},
                         {"fired", seat.PowerFirings},
                         {"opened", seat.Opened},
                         {"first_placement", seat.FirstPlacement},
                         {"milestones", seat.Milestones},
                         {"awards", seat.Awards},
                         {"position", seat.Position}});
    }
    nlohmann::json record = {{"seed", game.Seed},
                             {"passed", game.Passed},
                             {"failure", game.Failure},
                             {"generations", game.Generations},
                             {"decisions", game.Decisions},
                             {"seconds", game.Seconds},
                             {"seats", seats}};
    // A digest is written only when there is one, so a missing key means that none was recorded.
    if (!game.LogDigest.empty()) record["log_digest"] = game.LogDigest;
    if (!game.FinalDigest.empty()) record["final_digest"] = game.FinalDigest;
    // Without an indent argument dump writes no line breaks and escapes those inside strings,
    // which keeps a record on one line.
    return record.dump();
}

bool SimRecordFromJson(const std::string& line, SimGameRecord& game, std::string& error)
{
    const nlohmann::json record = engine::ParseJson(line);
    if (record.is_discarded() || !record.is_object()) {
        error = "not a JSON object";
        return false;
    }
    using Check = bool (nlohmann::json::*)() const noexcept;
    // Finds a field and tests its type before any get, and sets the error text itself, so callers
    // just return false. The pointer it hands out refers into the parsed document and lasts as
    // long as that does.
    auto field = [&](const nlohmann::json& object, const char* name, Check check, const nlohmann::json*& value) {
        auto it = object.find(name);
        if (it == object.end() || !((*it).*check)()) {
            error = std::string("missing or wrong field \"") + name + "\"";
            return false;
        }
        value = &*it;
        return true;
    };
    const Check integer = &nlohmann::json::is_number_integer;
    const Check number = &nlohmann::json::is_number;
    const Check boolean = &nlohmann::json::is_boolean;
    const Check string = &nlohmann::json::is_string;
    const nlohmann::json* value = nullptr;
    // Filled apart from the caller's record, which is replaced only once the whole line has been
    // accepted.
    SimGameRecord parsed;
    if (!field(record, "seed", integer, value)) return false;
    parsed.Seed = value->get<int>();
    if (!field(record, "passed", boolean, value)) return false;
    parsed.Passed = value->get<bool>();
    if (!field(record, "failure", string, value)) return false;
    parsed.Failure = value->get<std::string>();
    if (!field(record, "generations", integer, value)) return false;
    parsed.Generations = value->get<int>();
    if (!field(record, "decisions", integer, value)) return false;
    parsed.Decisions = value->get<int>();
    // Takes whole numbers as well as fractions, unlike the integer fields.
    if (!field(record, "seconds", number, value)) return false;
    parsed.Seconds = value->get<double>();
    if (!field(record, "seats", &nlohmann::json::is_array, value)) return false;
    for (const nlohmann::json& entry : *value) {
        if (!entry.is_object()) {
            error = "a seat is not an object";
            return false;
        }
        SimSeatRecord seat;
        const nlohmann::json* item = nullptr;
        if (!field(entry, "seat", integer, item)) return false;
        seat.Seat = item->get<int>();
        if (!field(entry, "score", integer, item)) return false;
        seat.Score = item->get<int>();
        if (!field(entry, "winner", boolean, item)) return false;
        seat.Winner = item->get<bool>();
        if (!field(entry, "level", string, item)) return false;
        auto level = Orvo::EnumInfo<EAILevel>::Parse(item->get<std::string>());
        if (!field(entry, "corporation", string, item)) return false;
        auto corporation = Orvo::EnumInfo<ECorporationType>::Parse(item->get<std::string>());
        // An unknown name rejects the whole record rather than falling back to a default.
        if (!level || !corporation) {
            error = "unknown level or corporation in a seat";
            return false;
        }
        seat.Level = *level;
        seat.Corporation = *corporation;
        // Records written before the power counts have none.
        if (entry.contains("powers")) {
            // The first key decides for the group: once it is present, the other must be there
            // too, and without it both counts stay 0.
            if (!field(entry, "powers", integer, item)) return false;
            seat.Powers = item->get<int>();
            if (!field(entry, "fired", integer, item)) return false;
            seat.PowerFirings = item->get<int>();
        }
        // Records written before the order-of-play counts have none.
        if (entry.contains("opened")) {
            // These four also stand or fall together; a record with only some of them is refused.
            if (!field(entry, "opened", integer, item)) return false;
            seat.Opened = item->get<int>();
            if (!field(entry, "first_placement", boolean, item)) return false;
            seat.FirstPlacement = item->get<bool>();
            if (!field(entry, "milestones", integer, item)) return false;
            seat.Milestones = item->get<int>();
            if (!field(entry, "awards", integer, item)) return false;
            seat.Awards = item->get<int>();
        }
        // Records written before the order of play was drawn have no place.
        if (entry.contains("position")) {
            if (!field(entry, "position", integer, item)) return false;
            seat.Position = item->get<int>();
        }
        parsed.Seats.push_back(seat);
    }
    game = std::move(parsed);
    return true;
}

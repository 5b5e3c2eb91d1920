/*
 * Turns switch texts into a TableOptions, and a TableOptions into a QV_GameInfo ready to be
 * played. The parsers each judge one value by itself and hand any problem back as text, while
 * Normalize checks the values against each other. It must therefore run once variant, players and
 * humans are all set, and before MakeTable or Describe reads them. MakeTable copies the options
 * into a GameSetup and leaves the building to GameTables.
 */
#include "main/autoplay/AutoplayTable.h"

#include <algorithm>
#include <limits>

#include "app/VersionConfig.h"
#include "flow/GameCreation.h"
#include "flow/GameInfo.h"
#include "flow/QV_GameInfo.h"
#include "flow/TableNames.h"
#include "foundation/ArgumentParser.h"
#include "foundation/EnumInfo.h"

namespace Autoplay {

using Orvo::ArgumentParser;

// Drops repeated seats and sorts the rest, so "3,1,3" becomes {1, 3}. The result is gathered in a
// local list, so humans keeps its old content whenever a problem is returned.
std::string ParseHumans(const std::string& text, std::vector<int>& humans)
{
    std::vector<int> seats;
    for (const std::string& item : ArgumentParser::SplitList(text)) {
        long long seat = 0;
        // The range covers the largest table, not the chosen one. Whether the seat exists in this
        // game is left to Normalize, since the player count may not be known yet.
        if (std::string problem = ArgumentParser::ParseInteger(item, 1, 5, seat); !problem.empty()) return problem;
        if (std::find(seats.begin(), seats.end(), static_cast<int>(seat)) == seats.end())
            seats.push_back(static_cast<int>(seat));
    }
    if (seats.empty()) return "needs at least one seat";
    std::sort(seats.begin(), seats.end());
    humans = std::move(seats);
    return {};
}

std::string ParseVariant(const std::string& text, EGameVariant& variant)
{
    return TableNames::Match(text, TableNames::Variants(), variant);
}

std::string ParseExpansions(const std::string& text, TableOptions& options)
{
    // The list replaces the four flags rather than adding to them, so they are cleared first.
    // Working on a copy leaves options untouched if a later name is refused. None sets nothing and
    // cancels nothing: "None,Draft" turns the draft on.
    TableOptions parsed = options;
    parsed.Ondrel = parsed.Drovia = parsed.Hestrel = parsed.Draft = false;
    for (const std::string& item : ArgumentParser::SplitList(text)) {
        if (ArgumentParser::SameName(item, "Ondrel")) parsed.Ondrel = true;
        else if (ArgumentParser::SameName(item, "Drovia")) parsed.Drovia = true;
        else if (ArgumentParser::SameName(item, "Hestrel")) parsed.Hestrel = true;
        else if (ArgumentParser::SameName(item, "Draft")) parsed.Draft = true;
        else if (!ArgumentParser::SameName(item, "None"))
            return "'" + item + "' is not one of Ondrel, Drovia, Hestrel, Draft, None";
    }
    options = parsed;
    return {};
}

std::string ReadSharedSwitches(const std::vector<std::string>& arguments, TableOptions& options)
{
    // Starts past the program name and stops one short of the end, so that the value at i + 1
    // always exists. With {"solwend", "-Players", "3"} only i = 1 is tried. Names not known here
    // are passed over without a problem.
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        const std::string& value = arguments[i + 1];
        if (name == "-Players" || name == "--players") {
            long long players = 0;
            if (std::string problem = ArgumentParser::ParseInteger(value, 1, 5, players); !problem.empty())
                return "-Players: " + problem;
            options.Players = static_cast<int>(players);
        } else if (name == "-Map" || name == "--map") {
            if (std::string problem = TableNames::Match(value, TableNames::Maps(), options.Map); !problem.empty())
                return "-Map: " + problem;
        } else if (name == "-AILevel" || name == "--ai-level") {
            if (std::string problem = TableNames::MatchList(value, TableNames::Levels(), options.Levels);
                !problem.empty())
                return "-AILevel: " + problem;
        }
    }
    return {};
}

std::string Normalize(TableOptions& options)
{
    // The solo seat count must be set before the seats are checked: a solo game with human seat 2
    // is then refused, even if options.Players was 4.
    if (options.Variant == EGameVariant::SoloMode) options.Players = 1;
    for (int seat : options.Humans)
        if (seat > options.Players)
            return "-Humans names seat " + std::to_string(seat) + " of a game of " + std::to_string(options.Players) +
                   " seats";
    // Guarantees at least one level for the setup, whatever the caller left in the list.
    if (options.Levels.empty()) options.Levels.push_back(EAILevel::Medium);
    return {};
}

std::unique_ptr<QV_GameInfo> MakeTable(const QV_GameDataSet* dataSet, const TableOptions& options)
{
    auto info = std::make_unique<QV_GameInfo>(dataSet);
    GameSetup setup;
    // Its save records the version that made it, as the menus' games do.
    const auto* version = Fennick::VersionModule::VersionManager::ApplicationVersionNumber();
    // Without version information the setup gets an empty version text instead of reading through
    // a null pointer.
    setup.Version = version ? version->GetVersionShortStr() : std::string();
    setup.Players = options.Players;
    setup.Map = options.Map;
    setup.Variant = options.Variant;
    setup.Ondrel = options.Ondrel;
    setup.Drovia = options.Drovia;
    setup.Hestrel = options.Hestrel;
    setup.Draft = options.Draft;
    setup.Seed = options.Seed;
    setup.Levels = options.Levels;
    setup.HumanSeats = options.Humans;
    GameTables::ApplySetup(*info, setup);
    GameTables::SeatPlayers(*info, setup);
    // The local IDs are read back from the info, so this follows the two calls that apply the
    // setup and seat the players.
    info->SetNextPlayers(info->GetPlayersLocalIDs());
    return info;
}

std::string Describe(const TableOptions& options)
{
    std::string humans;
    for (int seat : options.Humans) humans += (humans.empty() ? "" : ",") + std::to_string(seat);
    std::string extras;
    for (auto [on, name] : {std::pair{options.Ondrel, "Ondrel"}, std::pair{options.Drovia, "Drovia"},
                            std::pair{options.Hestrel, "Hestrel"}, std::pair{options.Draft, "Draft"}})
        if (on) extras += (extras.empty() ? "" : "+") + std::string(name);
    return std::to_string(options.Players) + " seats (humans " + humans + ") on " +
           std::string(Orvo::EnumInfo<EBoardType>::GetName(options.Map)) + ", " +
           std::string(Orvo::EnumInfo<EGameVariant>::GetName(options.Variant)) + ", expansions " +
           (extras.empty() ? std::string("none") : extras) + ", seed " + std::to_string(options.Seed);
}

}  // namespace Autoplay

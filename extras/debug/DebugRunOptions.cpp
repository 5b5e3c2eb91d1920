/*
 * Turns the process's arguments into the options of an unattended run in one pass, checking each
 * argument as a possible switch name and falling back to usable values instead of reporting
 * errors.
 */
#include "extras/debug/DebugRunOptions.h"

#include <algorithm>
#include <charconv>

namespace Fennick::DebugModule {

namespace {
int ParseLenient(const std::string& text)
{
    // The whole text must be a number that fits an int: "12x", " 5", "+5" and an overflowing value
    // all give 0, while "-5" gives -5.
    int value = 0;
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && last == end ? value : 0;
}
}  // namespace

DebugRunOptions DebugRunOptions::Read(const std::vector<std::string>& arguments)
{
    DebugRunOptions options;
    const std::size_t count = arguments.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& name = arguments[i];
        // The value is only looked at, not consumed, so it is tested as a name on the next pass:
        // in "-Map -checksaves" the map reads as 0 and the save check is still switched on.
        const bool hasValue = i + 1 < count;
        const std::string value = hasValue ? arguments[i + 1] : std::string();
        if (name == "-TestAIvsAI") {
            options.AIvsAIOn = true;
        } else if (name == "-checksaves") {
            // Without a folder the data folder's own saves are checked.
            options.CheckSaves = true;
            // A next argument that begins with "-" is taken for another switch and not for a
            // folder.
            options.savesToCheckPath = hasValue && value.rfind("-", 0) != 0 ? value : std::string();
        } else if (!hasValue) {
            continue;
        } else if (name == "-AILevel") {
            const int level = ParseLenient(value);
            options.AILevel_Enum = level >= 0 && level <= 2 ? static_cast<EAILevel>(level) : EAILevel::Easy;
        } else if (name == "-LoopGame") {
            // Text, 0 and negative numbers all become 1, which still means two games.
            options.NumberOfGames = std::max(1, ParseLenient(value));
        } else if (name == "-Players") {
            const int players = ParseLenient(value);
            options.NumberOfPlayers = players >= 2 && players <= 5 ? players : 2;
        } else if (name == "-Map") {
            const int map = ParseLenient(value);
            options.Map_Enum = map >= 0 && map <= 2 ? static_cast<EBoardType>(map) : EBoardType::Oskarel;
        } else if (name == "-MaxGen") {
            options.MaxGeneration = std::max(0, ParseLenient(value));
        }
    }
    return options;
}

}  // namespace Fennick::DebugModule

// The names the developer programs (solwend-sim, the autoplay) give the maps, AI levels and game variants on their
// command lines, and the matcher of a value against them: a name in any letter case, or its position from 0.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/ArgumentParser.h"
#include "model/QV_RulesTypes.h"

namespace TableNames {

template <typename T>
using Table = std::vector<std::pair<std::string, T>>;

const Table<EBoardType>& Maps();
const Table<EAILevel>& Levels();
const Table<EGameVariant>& Variants();

// "Oskarel, Tolvane, Vantis", followed by "; default Tolvane" when a default is given.
template <typename T>
std::string Names(const Table<T>& choices, const std::type_identity_t<std::optional<T>>& byDefault = std::nullopt)
{
    std::string names;
    std::string defaultName;
    for (const auto& [name, value] : choices) {
        names += (names.empty() ? "" : ", ") + name;
        if (byDefault && value == *byDefault && defaultName.empty()) defaultName = name;
    }
    return defaultName.empty() ? names : names + "; default " + defaultName;
}

// Sets target to the entry named by text, or at the position text gives; the problem otherwise, target unchanged.
template <typename T>
std::string Match(const std::string& text, const Table<T>& choices, T& target)
{
    for (const auto& [name, value] : choices)
        if (Orvo::ArgumentParser::SameName(name, text)) {
            target = value;
            return {};
        }
    long long number = 0;
    if (!choices.empty() &&
        Orvo::ArgumentParser::ParseInteger(text, 0, static_cast<long long>(choices.size()) - 1, number).empty()) {
        target = choices[static_cast<std::size_t>(number)].second;
        return {};
    }
    return "'" + text + "' is not one of " + Names(choices);
}

// A comma-separated list of entries, each matched as Match does; at least one. Target unchanged on a problem.
template <typename T>
std::string MatchList(const std::string& text, const Table<T>& choices, std::vector<T>& target)
{
    std::vector<T> list;
    for (const std::string& item : Orvo::ArgumentParser::SplitList(text)) {
        T value{};
        if (std::string problem = Match(item, choices, value); !problem.empty()) return problem;
        list.push_back(value);
    }
    if (list.empty()) return "needs at least one name";
    target = std::move(list);
    return {};
}

}  // namespace TableNames

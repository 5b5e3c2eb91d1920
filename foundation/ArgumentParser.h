// The command-line parser of solwend and its tools: declared options, checked values, generated help.
#pragma once

#include <concepts>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Orvo {

// Each option is declared once, with its spellings ("--players|-Players"), the names of its values and a help
// line; Parse refuses an unknown option, a missing value or a bad value by name with exit status 2. Long options
// also take their value as "--name=value". Names given as values are matched case-insensitively.
class ArgumentParser {
public:
    // Checks and stores the option's values; returns the problem, or an empty text when they are accepted.
    using Handler = std::function<std::string(const std::vector<std::string>& values)>;

    ArgumentParser(std::string program, std::string usage);

    // An option with a fixed number of values (none for a switch).
    ArgumentParser& Option(const std::string& spellings, std::vector<std::string> valueNames, std::string help,
                           Handler handler);
    ArgumentParser& Flag(const std::string& spellings, bool& target, std::string help);
    ArgumentParser& Text(const std::string& spellings, std::string& target, std::string valueName, std::string help);

    // A whole number from min to max; the help shows the range and the value target holds now as the default.
    template <std::integral T>
    ArgumentParser& Int(const std::string& spellings, T& target, T min, T max, std::string valueName, std::string help)
    {
        help += " (" + std::to_string(min) + " to " + std::to_string(max) + ", default " + std::to_string(target) + ")";
        return Option(spellings, {std::move(valueName)}, std::move(help), [&target, min, max](const auto& values) {
            long long number = 0;
            std::string problem =
                ParseInteger(values[0], static_cast<long long>(min), static_cast<long long>(max), number);
            if (problem.empty()) target = static_cast<T>(number);
            return problem;
        });
    }

    // One of the named values; the help lists them and the default (the one target holds now).
    template <typename T>
    ArgumentParser& Choice(const std::string& spellings, T& target, std::vector<std::pair<std::string, T>> choices,
                           std::string help)
    {
        help += " (" + NamesOf<T>(choices, target) + ")";
        return Option(spellings, {"NAME"}, std::move(help),
                      [&target, choices = std::move(choices)](const auto& values) {
                          return MatchChoice(values[0], choices, target);
                      });
    }

    // A comma-separated list of named values, replacing what target holds.
    template <typename T>
    ArgumentParser& ChoiceList(const std::string& spellings, std::vector<T>& target,
                               std::vector<std::pair<std::string, T>> choices, std::string help)
    {
        help += " (" + NamesOf<T>(choices, std::nullopt) + ")";
        return Option(spellings, {"NAME[,NAME...]"}, std::move(help),
                      [&target, choices = std::move(choices)](const auto& values) {
                          std::vector<T> list;
                          for (const std::string& item : SplitList(values[0])) {
                              T value{};
                              if (std::string problem = MatchChoice(item, choices, value); !problem.empty())
                                  return problem;
                              list.push_back(value);
                          }
                          if (list.empty()) return std::string("needs at least one name");
                          target = std::move(list);
                          return std::string();
                      });
    }

    // A switch read elsewhere from the raw arguments, exactly as spelled there (so with its own lenient rules):
    // accepted here without checks, its value (when it has one) taken as is and ignored when it is missing.
    ArgumentParser& Passthrough(const std::string& spelling, std::string valueName, std::string help);

    // An argument that is not an option, in the order declared.
    ArgumentParser& Positional(std::string name, std::string& target, bool required, std::string help);

    // Adds "--version", printing "<program> <version>".
    ArgumentParser& Version(std::string version);
    // Lines printed at the end of the help.
    ArgumentParser& Notes(std::string text);

    // Reads the arguments (argv[0] is the program). Returns the exit status when the program should stop at
    // once: 0 after --help or --version, 2 after a refused argument (its message already on err).
    std::optional<int> Parse(int argc, const char* const* argv);
    std::optional<int> Parse(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

    std::string Help() const;

    // Shared checks, also for hand-written handlers.
    static std::string ParseInteger(const std::string& text, long long min, long long max, long long& number);
    static bool SameName(const std::string& a, const std::string& b);
    static std::vector<std::string> SplitList(const std::string& text);

private:
    struct Entry {
        std::vector<std::string> Spellings;
        std::vector<std::string> ValueNames;
        std::string Help;
        Handler Handle;
        bool Lenient = false;
    };
    struct Slot {
        std::string Name;
        std::string* Target = nullptr;
        bool Required = false;
        std::string Help;
    };

    const Entry* Find(const std::string& argument) const;

    template <typename T>
    static std::string MatchChoice(const std::string& text, const std::vector<std::pair<std::string, T>>& choices,
                                   T& target)
    {
        for (const auto& [name, value] : choices)
            if (SameName(name, text)) {
                target = value;
                return {};
            }
        std::string names;
        for (const auto& choice : choices) names += (names.empty() ? "" : ", ") + choice.first;
        return "'" + text + "' is not one of " + names;
    }
    template <typename T>
    static std::string NamesOf(const std::vector<std::pair<std::string, T>>& choices, const std::optional<T>& current)
    {
        std::string names;
        std::string byDefault;
        for (const auto& [name, value] : choices) {
            names += (names.empty() ? "" : ", ") + name;
            if (current && value == *current && byDefault.empty()) byDefault = name;
        }
        return byDefault.empty() ? names : names + "; default " + byDefault;
    }

    std::string m_Program;
    std::string m_Usage;
    std::string m_Version;
    std::string m_Notes;
    std::vector<Entry> m_Options;
    std::vector<Slot> m_Positionals;
};

}  // namespace Orvo

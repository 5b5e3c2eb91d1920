/*
 * Declares command-line options and positionals, then parses arguments against them and prints the
 * help text from the same entries. The declaring methods fill the tables and return the parser for
 * chaining, so they must run before Parse. Parse returns an exit code when the program should
 * stop, 0 after help or version and 2 after a refusal, and nullopt when it should go on. Values
 * are written to the callers' variables as they are read, so those must outlive the parsing, and a
 * refusal leaves earlier ones set.
 */
#include "foundation/ArgumentParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iostream>
#include <sstream>

namespace Orvo {

namespace {

std::vector<std::string> SplitSpellings(const std::string& spellings)
{
    std::vector<std::string> list;
    std::stringstream stream(spellings);
    for (std::string item; std::getline(stream, item, '|');)
        if (!item.empty()) list.push_back(item);
    return list;
}

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    // The end position is inclusive, hence the + 1: in "  a b " the text runs from 2 to 4, which
    // makes 3 characters.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

ArgumentParser::ArgumentParser(std::string program, std::string usage)
    : m_Program(std::move(program)), m_Usage(std::move(usage))
{
    // The handler does nothing because Parse answers help itself before it would call one. Being
    // first in the table, this entry also wins over a later one with the same spelling.
    Option("--help|-h", {}, "show this text and exit", [](const auto&) { return std::string(); });
}

ArgumentParser& ArgumentParser::Option(const std::string& spellings, std::vector<std::string> valueNames,
                                       std::string help, Handler handler)
{
    m_Options.push_back({SplitSpellings(spellings), std::move(valueNames), std::move(help), std::move(handler)});
    return *this;
}

ArgumentParser& ArgumentParser::Flag(const std::string& spellings, bool& target, std::string help)
{
    return Option(spellings, {}, std::move(help), [&target](const auto&) {
        target = true;
        return std::string();
    });
}

ArgumentParser& ArgumentParser::Text(const std::string& spellings, std::string& target, std::string valueName,
                                     std::string help)
{
    return Option(spellings, {std::move(valueName)}, std::move(help), [&target](const auto& values) {
        // An empty value can still arrive, for instance from "--name=". The returned text is the
        // problem Parse reports, and an empty string means success.
        if (values[0].empty()) return std::string("needs a non-empty value");
        target = values[0];
        return std::string();
    });
}

ArgumentParser& ArgumentParser::Passthrough(const std::string& spelling, std::string valueName, std::string help)
{
    // The null handler is never called, since Parse skips lenient entries before that point. The
    // spelling is taken whole, not split at '|'.
    Entry entry{{spelling}, {}, std::move(help), nullptr, true};
    if (!valueName.empty()) entry.ValueNames.push_back(std::move(valueName));
    m_Options.push_back(std::move(entry));
    return *this;
}

ArgumentParser& ArgumentParser::Positional(std::string name, std::string& target, bool required, std::string help)
{
    m_Positionals.push_back({std::move(name), &target, required, std::move(help)});
    return *this;
}

ArgumentParser& ArgumentParser::Version(std::string version)
{
    m_Version = std::move(version);
    return Option("--version", {}, "show the version and exit", [](const auto&) { return std::string(); });
}

ArgumentParser& ArgumentParser::Notes(std::string text)
{
    m_Notes = std::move(text);
    return *this;
}

const ArgumentParser::Entry* ArgumentParser::Find(const std::string& argument) const
{
    for (const Entry& entry : m_Options)
        if (std::find(entry.Spellings.begin(), entry.Spellings.end(), argument) != entry.Spellings.end()) return &entry;
    return nullptr;
}

std::optional<int> ArgumentParser::Parse(int argc, const char* const* argv)
{
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) arguments.emplace_back(argv[i] ? argv[i] : "");
    return Parse(arguments, std::cout, std::cerr);
}

std::optional<int> ArgumentParser::Parse(const std::vector<std::string>& arguments, std::ostream& out,
                                         std::ostream& err)
{
    const std::string hint = " (" + m_Program + " --help lists the options)";
    auto refuse = [&](const std::string& message) {
        err << m_Program << ": " << message << "\n";
        return std::optional<int>(2);
    };
    std::size_t positional = 0;
    bool optionsEnded = false;
    // Starts at 1 because the first argument is the program's own name.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" is too short to be an option and counts as a positional, as does everything
        // after "--".
        const bool looksLikeOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
        if (!looksLikeOption) {
            if (positional >= m_Positionals.size()) return refuse("unexpected argument '" + argument + "'" + hint);
            *m_Positionals[positional++].Target = argument;
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        std::string name = argument;
        std::optional<std::string> inlineValue;
        // Only arguments starting with "--" are split, and at the first '=': "--map=a=b" gives the
        // name "--map" and the value "a=b".
        if (const auto equals = argument.find('='); argument.rfind("--", 0) == 0 && equals != std::string::npos) {
            name = argument.substr(0, equals);
            inlineValue = argument.substr(equals + 1);
        }
        const Entry* entry = Find(name);
        if (!entry) return refuse("unknown option '" + name + "'" + hint);
        // Known but not interpreted here: the switch is stepped over, along with the argument
        // after it when it declares a value.
        if (entry->Lenient) {
            if (!entry->ValueNames.empty() && i + 1 < arguments.size()) ++i;
            continue;
        }
        if (name == "--help" || name == "-h") {
            out << Help();
            return 0;
        }
        if (name == "--version") {
            out << m_Program << " " << m_Version << "\n";
            return 0;
        }
        std::vector<std::string> values;
        if (inlineValue) {
            // The '=' form carries exactly one value, so flags and options with several values
            // refuse it.
            if (entry->ValueNames.size() != 1) return refuse(name + " takes no value after '='");
            values.push_back(*inlineValue);
        }
        // An inline value already fills the list, so it skips the check below and may even equal
        // an option's spelling.
        while (values.size() < entry->ValueNames.size()) {
            // A declared option where a value should be means the value was left out.
            if (i + 1 >= arguments.size() || Find(arguments[i + 1])) {
                std::string names;
                for (const std::string& valueName : entry->ValueNames) names += " " + valueName;
                return refuse(name + " needs a value:" + " " + name + names);
            }
            values.push_back(arguments[++i]);
        }
        if (std::string problem = entry->Handle(values); !problem.empty()) return refuse(name + ": " + problem);
    }
    // Positionals fill in the order they were declared, so the ones from this index on received
    // nothing.
    for (std::size_t k = positional; k < m_Positionals.size(); ++k)
        if (m_Positionals[k].Required) return refuse("missing " + m_Positionals[k].Name + hint);
    return std::nullopt;
}

std::string ArgumentParser::Help() const
{
    std::ostringstream text;
    text << "Usage: " << m_Program << " " << m_Usage << "\n";
    // Help texts wrap at word boundaries to stay within 100 columns, indented under their column.
    constexpr std::size_t column = 30;
    constexpr std::size_t width = 100;
    auto line = [&](std::string left, const std::string& help) {
        left = "  " + left;
        // Counts the two-space indent and leaves a gap of at least two before the help: "--help,
        // -h" takes 12 and is padded to 30. A longer left side puts its help on the next line.
        if (left.size() + 2 <= column) left.resize(column, ' ');
        else left += "\n" + std::string(column, ' ');
        text << left;
        std::size_t used = column;
        std::istringstream words(help);
        bool first = true;
        for (std::string word; words >> word; first = false) {
            // The 1 is the space before the word. At 95 used columns a word of 4 ends exactly at
            // 100 and stays, while one of 5 wraps. The first word never wraps, so an overlong one
            // leaves no blank line.
            if (!first && used + 1 + word.size() > width) {
                text << "\n" << std::string(column, ' ');
                used = column;
            } else if (!first) {
                text << ' ';
                ++used;
            }
            text << word;
            used += word.size();
        }
        text << "\n";
    };
    if (!m_Positionals.empty()) {
        text << "\nArguments:\n";
        for (const Slot& slot : m_Positionals) line(slot.Name, slot.Help + (slot.Required ? "" : " (optional)"));
    }
    auto options = [&](bool lenient) {
        for (const Entry& entry : m_Options) {
            if (entry.Lenient != lenient) continue;
            std::string left;
            for (const std::string& spelling : entry.Spellings) {
                left += (left.empty() ? "" : ", ") + spelling;
                for (const std::string& valueName : entry.ValueNames) left += " " + valueName;
            }
            line(left, entry.Help);
        }
    };
    text << "\nOptions:\n";
    options(false);
    if (std::any_of(m_Options.begin(), m_Options.end(), [](const Entry& e) { return e.Lenient; })) {
        text << "\nDeveloper switches (spelled exactly so; their values are read as the switch's own rules say):\n";
        options(true);
    }
    if (!m_Notes.empty()) text << "\n" << m_Notes << (m_Notes.back() == '\n' ? "" : "\n");
    return text.str();
}

// Returns an empty string on success and a message otherwise; number changes only on success.
// Blanks around the digits are allowed, as in " 12 ".
std::string ArgumentParser::ParseInteger(const std::string& text, long long min, long long max, long long& number)
{
    const std::string trimmed = Trim(text);
    const char* first = trimmed.data();
    const char* last = trimmed.data() + trimmed.size();
    // from_chars does not accept a leading plus sign. A "+" alone leaves nothing to read and is
    // reported as no whole number.
    if (first != last && *first == '+') ++first;
    long long parsed = 0;
    const auto [end, error] = std::from_chars(first, last, parsed);
    const std::string range = " (" + std::to_string(min) + " to " + std::to_string(max) + ")";
    if (trimmed.empty() || end != last || error == std::errc::invalid_argument)
        return "'" + text + "' is not a whole number" + range;
    // Digits too many for a long long are still consumed to the end, so they pass the check above
    // and are reported here as out of range.
    if (error == std::errc::result_out_of_range || parsed < min || parsed > max)
        return trimmed + " is out of range" + range;
    number = parsed;
    return {};
}

bool ArgumentParser::SameName(const std::string& a, const std::string& b)
{
    // The size test comes first because std::equal reads as many characters from b as a has. The
    // casts matter because tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::vector<std::string> ArgumentParser::SplitList(const std::string& text)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    // Blank parts are dropped: "a, ,b" gives a and b.
    for (std::string part; std::getline(stream, part, ',');)
        if (const std::string item = Trim(part); !item.empty()) parts.push_back(item);
    return parts;
}

}  // namespace Orvo

/*
 * Reads a script into a list of commands and plays them through a UiDriver. Parse checks the
 * names, arguments and numbers of the whole text first, so a malformed line is reported before
 * anything is clicked. It stores a command's text argument before its numbers, and RunOne relies
 * on that order when it indexes the arguments. Run stops at the first command that fails or after
 * the one that makes the program quit, and RunScriptFile turns the outcome into an exit code.
 */
#include "engine/render/UiScript.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/FileRead.h"
#include "engine/render/TextAudit.h"
#include "engine/render/UiDriver.h"

namespace engine {
namespace {

// The whole word must be used up: "12px" fails because reading stops at the p. An empty word needs
// its own test, since there the end pointer already stands on the closing zero.
bool Number(const std::string& s, float& out)
{
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return !s.empty() && end && *end == '\0';
}

std::string Unquoted(const std::string& s)
{
    return s.size() >= 2 && s.front() == '"' && s.back() == '"' ? s.substr(1, s.size() - 2) : s;
}

std::string Trim(const std::string& s)
{
    std::size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// Commands and how many numbers end their line; what comes before the numbers is one argument, so names
// with spaces need no quotes ("drag List Panel/Scroll View 0 -200").
const std::map<std::string, int>& Numbers()
{
    static const std::map<std::string, int> n = {
        {"click", 0},      {"click-at", 2},  {"hover", 0},      {"drag", 2},     {"scroll", 1},
        {"type", 0},       {"key", 0},       {"wait", 1},       {"wait-for", 0}, {"expect", 0},
        {"screenshot", 0}, {"dump-tree", 0}, {"check-text", 0},
    };
    return n;
}

}  // namespace

bool UiScript::Parse(const std::string& text)
{
    m_Commands.clear();
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Reading by line leaves the carriage return of a Windows line ending, which would
        // otherwise become part of typed text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        auto fail = [&](const std::string& message) {
            m_Error = "line " + std::to_string(number) + ": " + message;
            return false;
        };
        Command c;
        c.line = number;
        std::size_t nameEnd = trimmed.find_first_of(" \t");
        c.name = trimmed.substr(0, nameEnd);
        // Typed text keeps its spaces, even at the end of the line.
        std::string rest =
            nameEnd == std::string::npos ? std::string() : line.substr(line.find(c.name) + c.name.size());
        // Typed text loses only the blanks before it. To begin with a space it must be quoted,
        // with the closing quote as the last character of the line, and RunOne then takes the
        // quotes off.
        if (c.name != "type") rest = Trim(rest);
        else if (std::size_t a = rest.find_first_not_of(" \t"); a != std::string::npos) rest = rest.substr(a);
        else rest.clear();
        auto it = Numbers().find(c.name);
        if (it == Numbers().end()) return fail("unknown command '" + c.name + "'");
        std::vector<std::string> numbers;
        // Numbers are taken from the end of the line and put in front of those already read. "drag
        // List Panel/Scroll View 0 -200" takes -200, then 0, which leaves "List Panel/Scroll View"
        // as the target and 0, -200 in their written order.
        for (int k = 0; k < it->second; ++k) {
            std::size_t space = rest.find_last_of(" \t");
            // These two commands have no target, so their final number must be all that remains:
            // "wait 5 6" fails because "5 6" is not a number. For the others, a word with no blank
            // before it means that the target is missing, as in "scroll -3".
            bool last = k == it->second - 1 && (c.name == "wait" || c.name == "click-at");
            std::string word = last || space == std::string::npos ? rest : rest.substr(space + 1);
            float value = 0.f;
            if (word.empty() || (!last && space == std::string::npos)) {
                std::string what = it->second == 1 ? "a number" : std::to_string(it->second) + " numbers";
                return fail("'" + c.name + "' needs " + (c.name == "wait" ? "" : "a target and ") + what);
            }
            if (!Number(word, value)) return fail("'" + word + "' is not a number");
            numbers.insert(numbers.begin(), word);
            rest = last ? std::string() : Trim(rest.substr(0, space));
        }
        if (c.name == "click-at" && !rest.empty()) return fail("'click-at' takes only two numbers");
        if (c.name != "wait" && c.name != "click-at") {
            if (rest.empty())
                return fail("'" + c.name + "' needs " +
                            (c.name == "type"                                  ? "a text"
                             : c.name == "key"                                 ? "a key name"
                             : c.name == "screenshot" || c.name == "dump-tree" ? "a file name"
                             : c.name == "check-text"                          ? "a name for what it checks"
                                                                               : "a target"));
            // Typed text is exempt because it may rightly begin with a quote that is never closed.
            if (rest.front() == '"' && (rest.size() < 2 || rest.back() != '"') && c.name != "type")
                return fail("a quote is not closed");
            c.args.push_back(rest);
        }
        // The numbers follow the text argument, so drag finds them at 1 and 2, while click-at,
        // which has no text, finds them at 0 and 1.
        c.args.insert(c.args.end(), numbers.begin(), numbers.end());
        m_Commands.push_back(std::move(c));
    }
    return true;
}

bool UiScript::Load(const std::string& path)
{
    // A script is a few hundred lines: a larger file is not one.
    constexpr std::size_t maxScriptBytes = std::size_t{1} << 20;
    std::string text;
    if (!ReadRegularFile(path, text, m_Error, maxScriptBytes)) return false;
    return Parse(text);
}

bool UiScript::RunOne(UiDriver& d, const Command& c)
{
    // Needs no check of its own: Parse has already accepted these words as numbers and made sure
    // of their count.
    auto num = [&](std::size_t i) { return std::strtof(c.args[i].c_str(), nullptr); };
    if (c.name == "click") return d.Click(c.args[0]);
    if (c.name == "click-at") return d.ClickAt({num(0), num(1)});
    if (c.name == "hover") return d.Hover(c.args[0]);
    if (c.name == "drag") return d.Drag(c.args[0], num(1), num(2));
    if (c.name == "scroll") return d.Scroll(c.args[0], num(1));
    if (c.name == "type") return d.Type(Unquoted(c.args[0]));
    if (c.name == "key") return d.Key(c.args[0]);
    if (c.name == "wait") {
        // The fraction is cut off, so "wait 2.9" runs two frames.
        d.Wait(static_cast<int>(num(0)));
        return true;
    }
    if (c.name == "wait-for") return d.WaitFor(c.args[0]);
    if (c.name == "expect") return d.Expect(c.args[0]);
    if (c.name == "screenshot") return d.Screenshot(Unquoted(c.args[0]));
    if (c.name == "dump-tree") return d.WriteTree(Unquoted(c.args[0]));
    if (c.name == "check-text") {
        // Gives the interface a frame to take in what the previous command changed before its
        // texts are examined.
        d.Wait(1);
        const std::vector<TextFinding> findings = TextAudit::Run();
        if (findings.empty()) return true;
        // The driver knows nothing of this failure, so the report goes to m_CommandError, which
        // Run prefers to the driver's last error. The argument serves only to name the checked
        // page in the message.
        m_CommandError = std::to_string(findings.size()) + " texts on " + Unquoted(c.args[0]) + " (" +
                         std::to_string(Screen::Width()) + "x" + std::to_string(Screen::Height()) + ") cannot be read:";
        for (const TextFinding& finding : findings) m_CommandError += "\n  " + finding.Describe();
        return false;
    }
    // Parse refuses names that are not in Numbers(), so a new command needs both an entry there
    // and a branch here.
    return false;
}

bool UiScript::Run(UiDriver& driver)
{
    for (const Command& c : m_Commands) {
        m_CommandError.clear();
        if (!RunOne(driver, c)) {
            m_Error = "line " + std::to_string(c.line) + ": " +
                      (m_CommandError.empty() ? driver.LastError() : m_CommandError);
            return false;
        }
        // The program asked to quit: the script ends there, as the program does.
        if (Application::IsQuitRequested()) {
            m_QuitAtLine = c.line;
            return true;
        }
    }
    return true;
}

// Returns 2 when the script cannot be read or parsed, before any frame is run, 1 when a command
// fails, and 0 when the script ends well, a quit included.
int RunScriptFile(const std::string& path, void (*stepFrame)())
{
    UiScript script;
    if (!script.Load(path)) {
        std::fprintf(stderr, "solwend: script %s: %s\n", path.c_str(), script.Error().c_str());
        return 2;
    }
    UiDriver driver(stepFrame);
    driver.Wait(2);  // the first frames build and lay out the start page
    if (!script.Run(driver)) {
        std::fprintf(stderr, "solwend: script %s: %s\n", path.c_str(), script.Error().c_str());
        return 1;
    }
    // Script lines count from 1, so a value above 0 means that the program quit during the script;
    // this is reported but still returns 0.
    if (script.QuitAtLine() > 0)
        std::fprintf(stderr, "solwend: script %s: the program quit at line %d\n", path.c_str(), script.QuitAtLine());
    return 0;
}

}  // namespace engine

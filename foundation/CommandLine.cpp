/*
 * Supplies the process's argument list and writes service messages for a build server. One list
 * lives in Stored(), filled from the process itself on first access; reading and replacing the
 * arguments both go through it. The message functions pass their text through FormatMessage, wrap
 * it in a service line and send that through Info to the engine's log.
 */
#include "foundation/CommandLine.h"

#include <fstream>
#include <iterator>

#include "engine/core/Debug.h"

namespace Orvo {

namespace {
// Each argument in this file ends in a NUL, so "game\0-x\0" gives "game" and "-x", and two NULs in
// a row give an empty argument. If the file can't be read the list is empty.
std::vector<std::string> ReadProcessArguments()
{
    std::vector<std::string> args;
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t start = 0;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == '\0') {
            args.push_back(all.substr(start, i - start));
            start = i + 1;
        }
    // Keeps a last argument that has no closing NUL.
    if (start < all.size()) args.push_back(all.substr(start));
    return args;
}

// Being a local static, the list is ready even for callers that run during static initialisation.
// Replacing it invalidates references to its strings.
std::vector<std::string>& Stored()
{
    static std::vector<std::string> args = ReadProcessArguments();
    return args;
}

// The search goes on after the inserted text; otherwise "[" turned into "|[" would be found again
// without end. For the same reason `from` must not be empty.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to)
{
    std::size_t pos = 0;
    while ((pos = s.find(from, pos)) != std::string::npos) {
        s.replace(pos, from.size(), to);
        pos += to.size();
    }
}
}  // namespace

ConsoleVariable<bool> Assertion::Preferences::HardAssert = PreferencesContainer::CreateVarForType(
    false, "Orvo.Assertion", "HardAssert", "Makes the debugger stop on the engine's assertion failure");

const std::vector<std::string>& CommandLine::Arguments() { return Stored(); }
void CommandLine::SetArguments(std::vector<std::string> arguments) { Stored() = std::move(arguments); }
void CommandLine::SetArguments(int argc, const char* const* argv)
{
    std::vector<std::string> args;
    // A null entry becomes an empty string, so the positions still match argv.
    for (int i = 0; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    SetArguments(std::move(args));
}

void CommandLine::DebugPromptCommandLines()
{
    std::string text = "Command Lines Arguments: ";
    for (const std::string& a : Arguments()) text += ", " + a;
    Log::Info(text, LogTags::Default);
}

std::string TeamCityUtilities::FormatMessage(std::string_view message)
{
    std::string s(message);
    ReplaceAll(s, "[", "|[");
    ReplaceAll(s, "]", "|]");
    ReplaceAll(s, "'", "|'");
    // Must come before the single hyphen: "a - b" becomes "a b" and "a-b" becomes "a_b", whereas
    // the other order would give "a _ b".
    ReplaceAll(s, " - ", " ");
    ReplaceAll(s, "-", "_");
    ReplaceAll(s, "\n", "|n");
    ReplaceAll(s, "\r", "|r");
    return s;
}

void TeamCityUtilities::Info(const std::string& line) { engine::Debug::Log(line); }

void TeamCityUtilities::LogMessage(std::string_view m) { Info("##teamcity[message text='" + FormatMessage(m) + "']"); }
void TeamCityUtilities::LogProgressStart(std::string_view m)
{
    Info("##teamcity[progressStart '" + FormatMessage(m) + "']");
}
void TeamCityUtilities::LogProgressFinish(std::string_view m)
{
    Info("##teamcity[progressFinish '" + FormatMessage(m) + "']");
}
void TeamCityUtilities::LogBuildStatus(std::string_view m)
{
    Info("##teamcity[buildStatus text='" + FormatMessage(m) + "']");
}
void TeamCityUtilities::LogTestStarted(std::string_view n)
{
    Info("##teamcity[testStarted name='" + FormatMessage(n) + "']");
}
void TeamCityUtilities::LogTestFinished(std::string_view name, int duration)
{
    // -1 stands for a duration not given, and the attribute is then left out.
    if (duration == -1) Info("##teamcity[testFinished name='" + FormatMessage(name) + "']");
    else Info(Format("##teamcity[testFinished name='{0}' duration='{1}']", FormatMessage(name), duration));
}
void TeamCityUtilities::LogTestFailed(std::string_view name, std::string_view message)
{
    Info("##teamcity[testFailed name='" + FormatMessage(name) + "' message='" + FormatMessage(message) + "']");
}
void TeamCityUtilities::LogTestSuiteStarted(std::string_view n)
{
    Info("##teamcity[testSuiteStarted name='" + FormatMessage(n) + "']");
}
void TeamCityUtilities::LogTestSuiteFinished(std::string_view n)
{
    Info("##teamcity[testSuiteFinished name='" + FormatMessage(n) + "']");
}

}  // namespace Orvo

// Typed reading of switches ("-name value") from the process's arguments.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/Log.h"
#include "foundation/TextConversion.h"

namespace Orvo {

// The lookups all rest on FindValue, which compares whole arguments exactly, letter case included.
// Callers name a switch without its dash.
class CommandLine {
public:
    static constexpr int INVALID_INDEX = -1;

    struct Param {
        // Written without the dash, which FindValue puts in front.
        static constexpr const char* LAUNCH_LEVEL = "launchlevel";
        static constexpr const char* CONSOLE = "console";
        static constexpr const char* AUTO_PLAY = "autoplay";
        static constexpr const char* AUTO_PLAY_CONFIG = "autoplayconfig";
        static constexpr const char* AUTO_PLAY_CONFIG_VAR = "autoplayConfigVar";
    };

    // The arguments, the program's own path first. Until set they are the process's own.
    static const std::vector<std::string>& Arguments();
    // Replaces the whole list. Lookups start at index 0, so the first entry is compared like the
    // others.
    static void SetArguments(std::vector<std::string> arguments);
    static void SetArguments(int argc, const char* const* argv);

    // Looks the switch up with a string as the target; a switch that ends the line is read with
    // empty text as its value.
    static bool HasParameter(std::string_view param)
    {
        std::string ignored;
        return GetValue(ignored, param);
    }
    // The value is reset to T{} before the search, so a default placed in it beforehand doesn't
    // survive a failed lookup. Apply defaults after a false return.
    template <typename T>
    static bool GetValue(T& value, std::string_view param)
    {
        return FindValue(value, param, 0, Arguments()) != INVALID_INDEX;
    }
    // Gathers the values of a repeated switch: "-map a -map b" gives a and b. It ends at the first
    // occurrence whose value doesn't convert, so later ones are not read. A given buffer is
    // cleared and filled, and the return value is then a copy of it.
    template <typename T>
    static std::vector<T> GetValues(std::string_view param, std::vector<T>* buffer = nullptr)
    {
        std::vector<T> local;
        std::vector<T>& out = buffer ? *buffer : local;
        out.clear();
        const auto& args = Arguments();
        int index = 0;
        for (;;) {
            T value{};
            int found = FindValue(value, param, index, args);
            if (found == INVALID_INDEX) break;
            out.push_back(std::move(value));
            // Goes on right after the switch, not after its value, so a value that spells the same
            // switch is taken as a switch in its turn: "-x -x 5" read as text gives "-x" and "5".
            index = found + 1;
        }
        return buffer ? *buffer : local;
    }
    static void DebugPromptCommandLines();

private:
    // Returns the position of the switch, not of its value, so that GetValues can continue from
    // there.
    template <typename T>
    static int FindValue(T& value, std::string_view param, int startIndex, const std::vector<std::string>& args)
    {
        value = T{};
        if (startIndex >= static_cast<int>(args.size())) return INVALID_INDEX;
        const std::string flag = "-" + std::string(param);
        for (int i = startIndex; i < static_cast<int>(args.size()); ++i) {
            if (args[static_cast<std::size_t>(i)] != flag) continue;
            // The next argument is taken as it stands, even when it begins with a dash.
            const std::string text = i + 1 < static_cast<int>(args.size()) ? args[static_cast<std::size_t>(i) + 1] : "";
            Log::Info(std::string(param) + ": " + text, LogTags::Default);
            // Parsed aside, so a failed conversion leaves the value at T{} and not half written.
            T parsed{};
            if (TextConversion::TryParse(text, parsed)) {
                value = std::move(parsed);
                return i;
            }
            Log::Error("Error: invalid parameter (" + std::string(param) + ")");
            // The first match decides: a bad value ends the search even if the switch comes again
            // later.
            return INVALID_INDEX;
        }
        return INVALID_INDEX;
    }
};

// Development-time checks; compiled in no build of this system, so they have no effect.
class Assertion {
public:
    static constexpr const char* ASSERT_STRING = "ASSERTION!";
    static constexpr const char* ASSERT_PREFIX = "ASSERTION! ";
    using StringDelegate = std::string (*)();

    class Preferences : public PreferencesContainer {
    public:
        static ConsoleVariable<bool> HardAssert;
        static void TeamCity_ActivateHardAssert() { HardAssert.SetRuntimeValue(true); }
    };

    static void Check(bool, const engine::Object* = nullptr) {}
    // The message method is called just for a failed condition, which spares passing checks the
    // cost of building text.
    static void Check(bool condition, StringDelegate infoMethod, const engine::Object* context = nullptr)
    {
        if (!condition && infoMethod) ProceedAssertion(std::string(ASSERT_PREFIX) + infoMethod(), context, nullptr);
    }
    // The prefixed text is built only on failure, but the caller's arguments are evaluated either
    // way.
    static void Check(bool condition, std::string_view info, const engine::Object* context = nullptr,
                      const LogTag* tag = nullptr)
    {
        if (!condition) ProceedAssertion(std::string(ASSERT_PREFIX) + std::string(info), context, tag);
    }
    static void CheckSlow(bool, const engine::Object* = nullptr) {}
    static void CheckSlow(bool, StringDelegate, const engine::Object* = nullptr) {}
    static void CheckSlow(bool, std::string_view, const engine::Object* = nullptr) {}
    // Returns normally, so the code after the call still runs and the caller needs a sensible way
    // out.
    static void UnreachableCode(const engine::Object* context = nullptr)
    {
        ProceedAssertion(std::string(ASSERT_PREFIX) + "unreachable code", context, nullptr);
    }
    static void IsTrue(bool) {}
    static void IsTrue(bool, std::string_view) {}

private:
    // The failing checks end in this empty body: nothing is logged or stopped here.
    static void ProceedAssertion(const std::string&, const engine::Object*, const LogTag*) {}
};

// Service messages for the build server, written to the engine's log as plain lines.
class TeamCityUtilities {
public:
    // The change loses hyphens, but a test's start and finish lines go through the same one, so
    // their names still match.
    static std::string FormatMessage(std::string_view message);
    static void LogMessage(std::string_view message);
    template <typename V>
    static void LogStat(std::string_view statKey, const V& statValue)
    {
        Info(Format("##teamcity[buildStatisticValue key='{0}' value='{1}']", statKey, statValue));
    }
    static void LogProgressStart(std::string_view message);
    static void LogProgressFinish(std::string_view message);
    static void LogBuildStatus(std::string_view message);
    static void LogTestStarted(std::string_view name);
    static void LogTestFinished(std::string_view name, int duration = -1);
    static void LogTestFailed(std::string_view name, std::string_view message);
    static void LogTestSuiteStarted(std::string_view name);
    static void LogTestSuiteFinished(std::string_view name);

private:
    static void Info(const std::string& line);
};

}  // namespace Orvo

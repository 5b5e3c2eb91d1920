// The one logging facility: level, tag, team and keyword filters, a bracketed prefix, then the engine's log.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/ConsoleVariable.h"
#include "foundation/Singleton.h"

namespace engine {
enum class LogType;
}  // namespace engine

namespace Orvo {

enum class LogTeam : std::int32_t {
    None = 0,
    ANYONE = 1,
    ANALYTICS = 2,
    ANIM = 4,
    CODE = 8,
    DESIGN = 16,
    TECH_ART = 32,
    LOCALIZATION = 128,
    GRAPH = 256,
    SOUND = 4096,
    UI = 16384,
    All = -1,
};
inline LogTeam operator|(LogTeam a, LogTeam b) { return LogTeam(std::int32_t(a) | std::int32_t(b)); }
inline LogTeam operator&(LogTeam a, LogTeam b) { return LogTeam(std::int32_t(a) & std::int32_t(b)); }
inline LogTeam operator~(LogTeam a) { return LogTeam(~std::int32_t(a)); }
std::string ToString(LogTeam team);

// A log category: its value is the tag's on/off switch.
class LogTag : public ConsoleVariable<bool> {
public:
    LogTag(bool defaultValue, std::string tagName, std::string varName, LogTeam who, std::string desc = {});
    const std::string& TagName() const { return m_TagName; }
    LogTeam Who() const { return m_Who; }
    const std::string& WhoString() const { return m_WhoString; }

private:
    std::string m_TagName;
    LogTeam m_Who;
    std::string m_WhoString;
};

class LogTags : public PreferencesContainer {
public:
    // Variable name "LogTags.<team>.<tag>".
    static std::string VariableName(LogTeam team, std::string_view tagName);

    static LogTag Default, Achievement, AI, Analytics, Animation, AnimEvent, AutoPlay, Camera, Code, Config, FX,
        GameState, Graph, Inputs, LevelDesign, Localization, Multiplayer, NetworkEvent, ResourceCoroutine, Save, Sound,
        HSM, TeamCity, UI, Navigation, Performances;
};

class GameLogTags : public PreferencesContainer {
public:
    static LogTag EpicGames, GogGalaxy, Steam, Cards, BlueActions, Analytics, Localization, HandlingEvent,
        AvatarManager, CoreApplication, GeneralWorkflow, GameWorkflow, CustomSetup, InitializationPhase, PlayerAction,
        CorvaneModules, FKModules, BoardDatas, Events, HUD, SceneLoading, PlayerResources, GameState, StateMachine,
        Authentication, RestAPI, ScalableServer, Matchmaking, Tutorial, Serialization, Firebase;
};

// Static logging calls, and the log component: while enabled it echoes every engine line to the standard
// output and, on enable, loads the ignore keywords and logs the system information.
class Log : public Singleton<Log> {
public:
    enum class Verbosity : std::int32_t { DEBUG = 0, INFO = 1, WARNING = 2, ERROR = 3, FATAL = 4 };

    static constexpr const char* KEYWORD_SEPARATOR = ";";
    static constexpr const char* ANDROID_LOG_FILENAME = "Player.log";
    static constexpr const char* ANDROID_PREVIOUS_LOG_FILENAME = "Player-prev.log";

    // The log file in the persistent data folder and the previous run's file. The first use of the log
    // (a logging call or one of these) rotates the files and starts writing every main-thread engine line.
    static const std::string& AndroidLogFilePath();
    static const std::string& AndroidPreviousLogFilePath();

    class Preferences : public PreferencesContainer {
    public:
        static ConsoleVariable<Log::Verbosity> Verbosity;
        static ConsoleVariable<bool> Timestamp;
        static ConsoleVariable<std::string> IgnoreKeywords;
        static ConsoleVariable<LogTeam> EnabledLogTeams;
    };

    static void Debug(std::string_view message, const engine::Object* context = nullptr);
    static void Info(std::string_view message, const engine::Object* context = nullptr);
    static void Info(std::string_view message, const LogTag& tag, const engine::Object* context = nullptr);
    static void Warning(std::string_view message, const engine::Object* context = nullptr);
    static void Warning(std::string_view message, const LogTag& tag, const engine::Object* context = nullptr);
    static void WarningPerf(std::string_view message, const engine::Object* context = nullptr);
    static void Error(std::string_view message, const engine::Object* context = nullptr);
    static void Error(std::string_view message, const LogTag& tag, const engine::Object* context = nullptr);
    static void Fatal(std::string_view message, const engine::Object* context = nullptr);
    static void Fatal(std::string_view message, const LogTag& tag, const engine::Object* context = nullptr);

    // A failure turned into one record. Source is the raising component's name.
    struct ExceptionInfo {
        std::string Source;
        std::string Type;
        std::string Message;
        std::string InnerType;
        std::string InnerMessage;
        std::string StackTrace;
    };
    static void LogException(const ExceptionInfo& exception, const engine::Object* context = nullptr);
    static void LogException(const ExceptionInfo& exception, const LogTag& tag, const engine::Object* context,
                             Verbosity verbosity = Verbosity::FATAL);

    // tag may be null: then no tag filter applies and the line carries no tag and no team.
    static void Message(Verbosity verbosity, std::string_view message, const LogTag* tag,
                        const engine::Object* context);
    static std::string FormatMessage(Verbosity verbosity, std::string_view message, const LogTag* tag,
                                     const engine::Object* context);
    // Whether a line starts as the log's lines do ("[time][LEVEL…]"); a line without it gets it, at its type's
    // level (a line the engine logged itself).
    static bool HasLogPrefix(std::string_view line);
    static std::string WithLogPrefix(const std::string& line, engine::LogType type);
    // Whether a line of this level and tag passes the level, tag and team filters (a null tag: no tag filter).
    static bool IsEnabled(Verbosity verbosity, const LogTag* tag);

    // The lazy forms: makeText (a callable giving the text) runs only when the line is on, so a line whose level
    // or tag is off builds no text. Hot paths log through these.
    template <typename MakeText>
    static void Lazy(Verbosity verbosity, const LogTag* tag, MakeText&& makeText,
                     const engine::Object* context = nullptr)
    {
        if (IsEnabled(verbosity, tag)) Message(verbosity, makeText(), tag, context);
    }
    template <typename MakeText>
    static void DebugLazy(MakeText&& makeText, const engine::Object* context = nullptr)
    {
        Lazy(Verbosity::DEBUG, &LogTags::Default, makeText, context);
    }
    template <typename MakeText>
    static void InfoLazy(MakeText&& makeText, const engine::Object* context = nullptr)
    {
        Lazy(Verbosity::INFO, &LogTags::Default, makeText, context);
    }
    template <typename MakeText>
    static void InfoLazy(MakeText&& makeText, const LogTag& tag, const engine::Object* context = nullptr)
    {
        Lazy(Verbosity::INFO, &tag, makeText, context);
    }

    static bool IsDisabled(Verbosity verbosity);
    static void SetDisabled(Verbosity verbosity, bool value);
    static void SetupIgnoreKeywords();
    static const std::vector<std::string>& IgnoreKeywordList() { return s_ignoreKeywords; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void EnsureLogFile();

    engine::EventToken m_echoToken = 0;
    bool m_echoing = false;

    static bool s_disabled[5];
    static std::string s_buffer;
    static std::recursive_mutex s_lock;
    static std::vector<std::string> s_ignoreKeywords;
};

std::string ToString(Log::Verbosity verbosity);

}  // namespace Orvo

/*
 * Turns log calls into prefixed lines, hands them to the engine's debug output and sets up the log
 * file and its crash record. Calls meet in Message: IsEnabled opens the file on first use and
 * filters by level, tag and team, FormatMessage builds the line, the ignore keywords may drop it,
 * and engine::Debug takes what is left. The echo to standard output listens to the engine's
 * message event, between OnEnable and OnDisable. The preferences and tags that steer the filters
 * are static objects defined here, in an order that matters.
 */
#include "foundation/Log.h"
#include "foundation/LogEcho.h"

#include <atomic>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "foundation/Format.h"
#include "foundation/LogFile.h"
#include "foundation/SystemInfo.h"
#include "foundation/ThreadManager.h"

namespace Orvo {
namespace {
// Atomic because the echo callback reads it on whichever thread delivers a message, while another
// thread may be setting it.
std::atomic<bool> s_EchoToStandardOutput{true};
}  // namespace
void SetLogEchoToStandardOutput(bool echo) { s_EchoToStandardOutput = echo; }
bool IsLogEchoedToStandardOutput() { return s_EchoToStandardOutput; }
}  // namespace Orvo

namespace Orvo {

// A flag set reads as its member names joined by ", " (lowest bit first); a set with bits that no member
// names reads as its number.
std::string ToString(LogTeam team)
{
    // The order of this table is the order of the names in the result. A team missing here makes a
    // set that contains it read as a number.
    static const std::pair<LogTeam, const char*> members[] = {
        {LogTeam::ANYONE, "ANYONE"},
        {LogTeam::ANALYTICS, "ANALYTICS"},
        {LogTeam::ANIM, "ANIM"},
        {LogTeam::CODE, "CODE"},
        {LogTeam::DESIGN, "DESIGN"},
        {LogTeam::TECH_ART, "TECH_ART"},
        {LogTeam::LOCALIZATION, "LOCALIZATION"},
        {LogTeam::GRAPH, "GRAPH"},
        {LogTeam::SOUND, "SOUND"},
        {LogTeam::UI, "UI"},
    };
    auto bits = static_cast<std::uint32_t>(team);
    if (bits == 0) return "None";
    std::string out;
    std::uint32_t named = 0;
    for (const auto& [member, name] : members) {
        auto bit = static_cast<std::uint32_t>(member);
        if ((bits & bit) == 0) continue;
        named |= bit;
        if (!out.empty()) out += ", ";
        out += name;
    }
    // One unnamed bit turns the whole set into a number, so a partial list of names is not
    // mistaken for the full set.
    if (named != bits) return std::to_string(static_cast<std::int32_t>(team));
    return out;
}

std::string ToString(Log::Verbosity verbosity)
{
    switch (verbosity) {
    case Log::Verbosity::DEBUG: return "DEBUG";
    case Log::Verbosity::INFO: return "INFO";
    case Log::Verbosity::WARNING: return "WARNING";
    case Log::Verbosity::ERROR: return "ERROR";
    case Log::Verbosity::FATAL: return "FATAL";
    }
    // Reached only by a value cast from outside the named levels; it reads as its number.
    return std::to_string(static_cast<std::int32_t>(verbosity));
}

// Preferences first: tags and every other variable may log through them.
ConsoleVariable<Log::Verbosity> Log::Preferences::Verbosity =
    PreferencesContainer::CreateVarForType(Log::Verbosity::DEBUG, "Orvo.Log", "Verbosity", "Change the verbosity");
ConsoleVariable<bool> Log::Preferences::Timestamp =
    PreferencesContainer::CreateVarForType(true, "Orvo.Log", "Timestamp", "Enable timestamp");
ConsoleVariable<std::string> Log::Preferences::IgnoreKeywords = PreferencesContainer::CreateVarForType(
    std::string(), "Orvo.Log", "IgnoreKeywords",
    "A list of keywords used to exclude log entries. Any log containing at least one of these keywords (separated by "
    "';') will be ignored.");
ConsoleVariable<LogTeam> Log::Preferences::EnabledLogTeams(LogTeam::All, "Log.EnabledLogTeams", "", {}, true);

// One flag per level, indexed by the level's number; IsDisabled and SetDisabled check for 0 to 4
// before they index it.
bool Log::s_disabled[5] = {false, false, false, false, false};
// Scratch space of FormatMessage, shared by all threads and therefore used only under s_lock.
std::string Log::s_buffer;
// Recursive because Message holds it while the engine runs its listeners: one that logs again on
// the same thread would deadlock on a plain mutex.
std::recursive_mutex Log::s_lock;
std::vector<std::string> Log::s_ignoreKeywords;

// The team's text is built once here, so FormatMessage need not assemble it for each warning.
LogTag::LogTag(bool defaultValue, std::string tagName, std::string varName, LogTeam who, std::string desc)
    : ConsoleVariable<bool>(defaultValue, std::move(varName), std::move(desc)),
      m_TagName(std::move(tagName)),
      m_Who(who),
      m_WhoString(ToString(who))
{}

// The AI tag of team CODE gets "LogTags.CODE.AI". The team is part of the name, so changing a
// tag's team also renames its variable.
std::string LogTags::VariableName(LogTeam team, std::string_view tagName)
{
    return Format("{0}.{1}.{2}", "LogTags", ToString(team), tagName);
}

// The member's name is turned into text with #name, so renaming a tag changes both the label in
// the log lines and the name of its console variable.
#define SW_TAG(table, name, team, on) \
    LogTag table::name(on, #name, LogTags::VariableName(LogTeam::team, #name), LogTeam::team)
SW_TAG(LogTags, Default, ANYONE, true);
SW_TAG(LogTags, Achievement, DESIGN, true);
SW_TAG(LogTags, AI, CODE, true);
SW_TAG(LogTags, Analytics, ANALYTICS, true);
SW_TAG(LogTags, Animation, ANIM, true);
// A tag that starts with false drops messages up to WARNING until its variable is switched on;
// ERROR and FATAL still come through.
SW_TAG(LogTags, AnimEvent, ANIM, false);
SW_TAG(LogTags, AutoPlay, CODE, true);
SW_TAG(LogTags, Camera, CODE, true);
SW_TAG(LogTags, Code, CODE, true);
SW_TAG(LogTags, Config, DESIGN, true);
SW_TAG(LogTags, FX, TECH_ART, true);
SW_TAG(LogTags, GameState, CODE, true);
SW_TAG(LogTags, Graph, GRAPH, true);
SW_TAG(LogTags, Inputs, CODE, true);
SW_TAG(LogTags, LevelDesign, DESIGN, true);
SW_TAG(LogTags, Localization, LOCALIZATION, true);
SW_TAG(LogTags, Multiplayer, CODE, false);
SW_TAG(LogTags, NetworkEvent, CODE, false);
SW_TAG(LogTags, ResourceCoroutine, CODE, false);
SW_TAG(LogTags, Save, CODE, true);
SW_TAG(LogTags, Sound, SOUND, true);
SW_TAG(LogTags, HSM, CODE, true);
SW_TAG(LogTags, TeamCity, ANYONE, true);
SW_TAG(LogTags, UI, UI, true);
SW_TAG(LogTags, Navigation, UI, true);
SW_TAG(LogTags, Performances, ANYONE, true);

// These tags share the "LogTags" prefix with the table above. The team tells the two Analytics
// tags apart: "LogTags.ANALYTICS.Analytics" and "LogTags.CODE.Analytics".
SW_TAG(GameLogTags, EpicGames, CODE, true);
SW_TAG(GameLogTags, GogGalaxy, CODE, true);
SW_TAG(GameLogTags, Steam, CODE, true);
SW_TAG(GameLogTags, Cards, CODE, true);
SW_TAG(GameLogTags, BlueActions, CODE, true);
SW_TAG(GameLogTags, Analytics, CODE, true);
SW_TAG(GameLogTags, Localization, CODE, true);
SW_TAG(GameLogTags, HandlingEvent, CODE, true);
SW_TAG(GameLogTags, AvatarManager, CODE, true);
SW_TAG(GameLogTags, CoreApplication, CODE, true);
SW_TAG(GameLogTags, GeneralWorkflow, CODE, true);
SW_TAG(GameLogTags, GameWorkflow, CODE, true);
SW_TAG(GameLogTags, CustomSetup, CODE, true);
SW_TAG(GameLogTags, InitializationPhase, CODE, true);
SW_TAG(GameLogTags, PlayerAction, CODE, true);
SW_TAG(GameLogTags, CorvaneModules, CODE, true);
SW_TAG(GameLogTags, FKModules, CODE, true);
SW_TAG(GameLogTags, BoardDatas, CODE, true);
SW_TAG(GameLogTags, Events, CODE, true);
SW_TAG(GameLogTags, HUD, CODE, true);
SW_TAG(GameLogTags, SceneLoading, CODE, true);
SW_TAG(GameLogTags, PlayerResources, DESIGN, true);
SW_TAG(GameLogTags, GameState, CODE, true);
SW_TAG(GameLogTags, StateMachine, CODE, true);
SW_TAG(GameLogTags, Authentication, CODE, true);
SW_TAG(GameLogTags, RestAPI, CODE, true);
SW_TAG(GameLogTags, ScalableServer, CODE, true);
SW_TAG(GameLogTags, Matchmaking, CODE, true);
SW_TAG(GameLogTags, Tutorial, CODE, true);
SW_TAG(GameLogTags, Serialization, CODE, true);
SW_TAG(GameLogTags, Firebase, CODE, true);
#undef SW_TAG

namespace detail {
std::vector<IConsoleVariable*>& ConsoleVariableRegistry()
{
    // Built on the first call, so code that runs during static initialization in another source
    // file finds a constructed vector.
    static std::vector<IConsoleVariable*> registry;
    return registry;
}
void LogValueChange(const std::string& name, const std::string& valueText)
{
    // The report passes the ordinary filters, so with the Code tag switched off no change is
    // reported.
    Log::Info(Format("{0} set to {1}", name, valueText), LogTags::Code);
}
}  // namespace detail

// The forms without a tag use LogTags::Default. Its name is left out of the prefix, but switching
// it off still silences their messages up to WARNING.
void Log::Debug(std::string_view m, const engine::Object* c) { Message(Verbosity::DEBUG, m, &LogTags::Default, c); }
void Log::Info(std::string_view m, const engine::Object* c) { Message(Verbosity::INFO, m, &LogTags::Default, c); }
void Log::Info(std::string_view m, const LogTag& t, const engine::Object* c) { Message(Verbosity::INFO, m, &t, c); }
void Log::Warning(std::string_view m, const engine::Object* c) { Message(Verbosity::WARNING, m, &LogTags::Default, c); }
void Log::Warning(std::string_view m, const LogTag& t, const engine::Object* c)
{
    Message(Verbosity::WARNING, m, &t, c);
}
void Log::WarningPerf(std::string_view m, const engine::Object* c)
{
    Message(Verbosity::WARNING, m, &LogTags::Performances, c);
}
void Log::Error(std::string_view m, const engine::Object* c) { Message(Verbosity::ERROR, m, &LogTags::Default, c); }
void Log::Error(std::string_view m, const LogTag& t, const engine::Object* c) { Message(Verbosity::ERROR, m, &t, c); }
void Log::Fatal(std::string_view m, const engine::Object* c) { Message(Verbosity::FATAL, m, &LogTags::Default, c); }
void Log::Fatal(std::string_view m, const LogTag& t, const engine::Object* c) { Message(Verbosity::FATAL, m, &t, c); }

void Log::LogException(const ExceptionInfo& e, const engine::Object* context)
{
    // FATAL keeps the exception clear of the tag and team filters, which stop at WARNING.
    LogException(e, LogTags::Default, context, Verbosity::FATAL);
}

void Log::LogException(const ExceptionInfo& e, const LogTag& tag, const engine::Object* context, Verbosity verbosity)
{
    // The record spans several lines but is one message: it gets a single prefix, and the filters
    // keep or drop it as a whole.
    std::string record = Format(
        "Inner Exception : \n{{\n\t{{ \"Source\", {0}}},\n\t{{ \"type\", {1}}},\n\t{{ \"message\", {2} }},\n\t{{ "
        "\"inner_type\", {3} }},\n\t{{ \"inner_message\", {4} }},\n\t{{ \"stack\", {5} }}\n}}",
        e.Source, e.Type, e.Message, e.InnerType, e.InnerMessage, e.StackTrace);
    Message(verbosity, record, &tag, context);
}

bool Log::IsDisabled(Verbosity verbosity)
{
    int level = static_cast<int>(verbosity);
    if (level < 0 || level > 4) return true;
    // Two independent switches: clearing a level's flag does not bring it back while it lies below
    // the Verbosity preference.
    return s_disabled[level] || level < static_cast<int>(Preferences::Verbosity.Value());
}

void Log::SetDisabled(Verbosity verbosity, bool value)
{
    int level = static_cast<int>(verbosity);
    if (level >= 0 && level <= 4) s_disabled[level] = value;
}

void Log::SetupIgnoreKeywords()
{
    // Message reads this list, not the preference, so a changed preference takes effect only when
    // this method runs again.
    s_ignoreKeywords.clear();
    const std::string& all = Preferences::IgnoreKeywords.Value();
    // Without this return the loop would store an empty keyword; find matches that in any line,
    // and Message would drop everything.
    if (all.empty()) return;
    std::size_t start = 0;
    while (true) {
        auto pos = all.find(';', start);
        if (pos == std::string::npos) {
            s_ignoreKeywords.push_back(all.substr(start));
            break;
        }
        s_ignoreKeywords.push_back(all.substr(start, pos - start));
        start = pos + 1;
    }
}

namespace {
// A component's name is its object's name.
const std::string& ContextName(const engine::Object& context)
{
    // A component without a game object falls through to its own name.
    if (auto* component = dynamic_cast<const engine::Component*>(&context); component && component->GetGameObject())
        return component->GetGameObject()->GetName();
    return context.GetName();
}
}  // namespace

std::string Log::FormatMessage(Verbosity verbosity, std::string_view message, const LogTag* tag,
                               const engine::Object* context)
{
    // The lock covers the whole build, since the pieces are appended to the shared buffer.
    std::lock_guard<std::recursive_mutex> lock(s_lock);
    s_buffer.clear();
    // The time stamp and the object's name are read on the main thread only; lines from other
    // threads lack both. A full main-thread prefix looks like "[12.345][WARNING@CODE][AI][Door]".
    bool mainThread = ThreadManager::IsInMainThread();
    if (mainThread && Preferences::Timestamp.Value())
        s_buffer += Format("[{0:n3}]", engine::Time::GetRealtimeSinceStartup());
    s_buffer += Format("[{0}", ToString(verbosity));
    if (verbosity >= Verbosity::WARNING && tag && tag->Who() != LogTeam::ANYONE)
        s_buffer += Format("@{0}", tag->WhoString());
    s_buffer += "]";
    // Default is recognized by its address, not by its name.
    if (tag && tag != &LogTags::Default) s_buffer += Format("[{0}]", tag->TagName());
    if (mainThread && engine::IsLive(context)) s_buffer += Format("[{0}]", ContextName(*context));
    // A message with a bracketed start joins the prefix directly: "[Net] up" gives "[INFO][Net]
    // up", while "up" gives "[INFO] up".
    if (!message.empty() && message.front() != '[') s_buffer += ' ';
    s_buffer += message;
    // The caller gets a copy, made before the lock is released, so another thread cannot change
    // the text in between.
    return s_buffer;
}

namespace {
std::once_flag g_LogFileOnce;
LogFile* g_LogFile = nullptr;  // lives for the rest of the process; its writer is never unsubscribed

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// Indexed by signal number; InstallCrashRecord fills it and the handler restores from it.
struct sigaction g_PreviousActions[NSIG];

// The log's record of a crash, then the handler that was there before (a sanitizer's report, or the default end).
void OnCrashSignal(int signal, siginfo_t* info, void*)
{
    // The record is written first because the previous handler may end the process without
    // returning here.
    if (g_LogFile) g_LogFile->WriteCrashRecord(signal);
    ::sigaction(signal, &g_PreviousActions[signal], nullptr);
    // A signal that was sent goes again to that handler; after a fault, returning runs the faulting instruction
    // again under it.
    if (!info || info->si_code <= 0) ::raise(signal);
}

void InstallCrashRecord()
{
    for (int signal : kCrashSignals) {
        struct sigaction action {};
        action.sa_sigaction = OnCrashSignal;
        // SA_SIGINFO supplies the info whose si_code the handler tests. SA_NODEFER keeps the
        // signal unblocked inside the handler, so its raise reaches the restored handler at once.
        action.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, &g_PreviousActions[signal]);
    }
}

Log::Verbosity VerbosityOf(engine::LogType type)
{
    switch (type) {
    case engine::LogType::Log: return Log::Verbosity::INFO;
    case engine::LogType::Warning: return Log::Verbosity::WARNING;
    // Whatever is neither Log nor Warning counts as ERROR, so an unfamiliar engine type is not
    // understated.
    default: return Log::Verbosity::ERROR;
    }
}

}  // namespace

bool Log::HasLogPrefix(std::string_view line)
{
    // An optional "[12.345]" time stamp, then the level.
    if (line.size() > 2 && line[0] == '[' && std::isdigit(static_cast<unsigned char>(line[1]))) {
        const auto close = line.find(']');
        if (close == std::string_view::npos) return false;
        line.remove_prefix(close + 1);
    }
    // The heads leave out the closing bracket because a team may follow the level. "[INFO] x" and
    // "[ERROR@CODE] x" match; "[INFORMATION] x" does not.
    for (const char* level : {"[DEBUG", "[INFO", "[WARNING", "[ERROR", "[FATAL"}) {
        const std::string_view head(level);
        // The strict size comparison guarantees that the character after the head exists before it
        // is read.
        if (line.size() > head.size() && line.substr(0, head.size()) == head &&
            (line[head.size()] == ']' || line[head.size()] == '@'))
            return true;
    }
    return false;
}

std::string Log::WithLogPrefix(const std::string& line, engine::LogType type)
{
    // Lines that came through Message already have a prefix and must not get a second one.
    if (HasLogPrefix(line)) return line;
    return FormatMessage(VerbosityOf(type), line, nullptr, nullptr);
}

void Log::EnsureLogFile()
{
    // The first caller, on whichever thread, does the setup while others wait. Nothing inside may
    // log through Log: IsEnabled would enter the same call_once again and hang. FormatMessage,
    // which the prefixer uses, does not call EnsureLogFile.
    std::call_once(g_LogFileOnce, [] {
        g_LogFile = new LogFile(engine::Application::GetPersistentDataPath(), ANDROID_LOG_FILENAME,
                                ANDROID_PREVIOUS_LOG_FILENAME);
        // The engine's own lines (the window, the renderer) get the prefix the log's lines carry.
        g_LogFile->SetLinePrefixer(&Log::WithLogPrefix);
        // Subscribed only after the prefixer is set, so the first line received is already treated
        // like the rest.
        g_LogFile->Subscribe();
        // The repeats of the last line are counted in memory: written within a second, before a crash record, and
        // when the process ends normally.
        g_LogFile->FlushRepeatsWithin(std::chrono::seconds(1));
        // Installed once g_LogFile is set, since the handler writes through that pointer.
        InstallCrashRecord();
        // atexit takes a plain function, so the lambda captures nothing and uses the global
        // pointer; the object is not deleted, so it is still there at exit.
        std::atexit([] { g_LogFile->FlushRepeats(); });
    });
}

bool LogFileTookTheLastLine()
{
    // The returned path is not used; the call ensures that g_LogFile is set before the next line
    // follows it.
    Log::AndroidLogFilePath();  // the log file, opened on first use
    return g_LogFile->LastRecordWritten();
}

const std::string& Log::AndroidLogFilePath()
{
    EnsureLogFile();
    return g_LogFile->LogFilePath();
}

const std::string& Log::AndroidPreviousLogFilePath()
{
    EnsureLogFile();
    return g_LogFile->PreviousLogFilePath();
}

bool Log::IsEnabled(Verbosity verbosity, const LogTag* tag)
{
    // Placed before the filters so that the file and the crash handlers exist even when the first
    // message is dropped.
    EnsureLogFile();
    if (static_cast<int>(verbosity) < 0 || static_cast<int>(verbosity) > 4) return false;
    if (IsDisabled(verbosity)) return false;
    // Tags and teams filter only up to WARNING; above that the level alone decides. A null tag
    // skips both tests.
    if (verbosity <= Verbosity::WARNING && tag) {
        if (!tag->Value()) return false;
        // One shared bit is enough: a tag that belongs to several teams passes while at least one
        // of them is enabled.
        if ((Preferences::EnabledLogTeams.Value() & tag->Who()) == LogTeam::None) return false;
    }
    return true;
}

void Log::Message(Verbosity verbosity, std::string_view message, const LogTag* tag, const engine::Object* context)
{
    if (!IsEnabled(verbosity, tag)) return;
    std::string line = FormatMessage(verbosity, message, tag, context);
    // Keywords are looked for in the finished line, prefix included, and at every level: the
    // keyword "[AI]" also hides errors that carry that tag.
    for (const auto& keyword : s_ignoreKeywords)
        if (line.find(keyword) != std::string::npos) return;
    // An object that is no longer live is passed on as null; its message is still logged.
    const engine::Object* ctx = engine::IsLive(context) ? context : nullptr;
    // FormatMessage has released the lock by now. Taking it again lets one thread at a time hand
    // its line to the engine and its listeners.
    std::lock_guard<std::recursive_mutex> lock(s_lock);
    switch (verbosity) {
    case Verbosity::DEBUG:
    case Verbosity::INFO: engine::Debug::Log(line, ctx); break;
    case Verbosity::WARNING: engine::Debug::LogWarning(line, ctx); break;
    // FATAL goes out as an engine error as well; only the prefix tells the two apart.
    default: engine::Debug::LogError(line, ctx); break;
    }
}

void Log::OnEnable()
{
    EnsureLogFile();
    // A second call without OnDisable must not subscribe again, or lines would be echoed twice and
    // the first token would be lost.
    if (!m_echoing) {
        m_echoToken = engine::Debug::LogMessageReceivedThreaded().Subscribe(
            [](const std::string& text, const std::string& stack, engine::LogType) {
                if (!IsLogEchoedToStandardOutput()) return;
                // Text and stack are joined first so that one fwrite puts them out together, not
                // mixed with another thread's output.
                std::string out = text;
                out += '\n';
                if (!stack.empty()) {
                    out += stack;
                    if (stack.back() != '\n') out += '\n';
                }
                std::fwrite(out.data(), 1, out.size(), stdout);
                // Flushed for each message, so the output is not left in the buffer if the process
                // dies next.
                std::fflush(stdout);
            });
        m_echoing = true;
    }
    // Done before the system lines below, so the ignore keywords already apply to them.
    SetupIgnoreKeywords();
    const SystemInfo& info = SystemInfo::Current();
    Info(Format("Operating System: {0}", info.OperatingSystem));
    Info(Format("\tSystem specs: {0} - #{1} ({2})", info.ProcessorType, info.ProcessorCount, info.SystemMemoryMB));
    Info(Format("\tDevice specs: {0} {1} [{2}]", info.DeviceName, info.DeviceModel, info.DeviceUniqueIdentifier));
    Info(Format("\tGraphic specs: {0}:{1} - {2}:{3} ({4}MB, Shader Level {5})", info.GraphicsDeviceID,
                info.GraphicsDeviceName, info.GraphicsDeviceVendorID, info.GraphicsDeviceVendor, info.GraphicsMemoryMB,
                info.GraphicsShaderLevel));
}

void Log::OnDisable()
{
    // The token is valid only while m_echoing is set, which makes a repeated call harmless. Only
    // the echo ends here; the log file keeps its own subscription.
    if (!m_echoing) return;
    engine::Debug::LogMessageReceivedThreaded().Unsubscribe(m_echoToken);
    m_echoing = false;
}

// Naming rule: the text after the first '+' (further '+' become '.'), else after the last '.', else empty.
std::string PreferencesContainer::GetVarNameForType(std::string_view qualified, std::string_view fieldName)
{
    std::string group;
    auto plus = qualified.find(CLASS_SEPARATOR_TOKEN);
    if (plus != std::string_view::npos) {
        // "A.B+C+D" gives the group "C.D". A '+' at the very end leaves the group empty, and the
        // rule for the last '.' is not tried.
        if (plus + 1 < qualified.size()) {
            group = std::string(qualified.substr(plus + 1));
            for (auto& ch : group)
                if (ch == CLASS_SEPARATOR_TOKEN) ch = GROUP_SEPARATOR_TOKEN;
        }
    } else {
        auto dot = qualified.rfind(NAMESPACE_SEPARATOR_TOKEN);
        // "Orvo.Log" gives the group "Log", so its field Verbosity becomes "Log.Verbosity".
        if (dot != std::string_view::npos && dot + 1 < qualified.size()) group = std::string(qualified.substr(dot + 1));
    }
    return GetVarName(group, fieldName);
}

std::string PreferencesContainer::GetVarName(std::string_view group, std::string_view fieldName)
{
    // Without a group the bare field name is used, so no name starts with a separator.
    if (group.empty()) return std::string(fieldName);
    return std::string(group) + GROUP_SEPARATOR_TOKEN + std::string(fieldName);
}

}  // namespace Orvo

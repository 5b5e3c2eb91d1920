// The engine's log: every line the system or the engine writes passes here and reaches the log events.
#pragma once

#include <string>

#include "engine/core/Event.h"

namespace engine {

class Object;

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class Debug {
public:
    static void Log(const std::string& message, const Object* context = nullptr);
    static void LogWarning(const std::string& message, const Object* context = nullptr);
    static void LogError(const std::string& message, const Object* context = nullptr);
    static void Write(LogType type, const std::string& message, const Object* context = nullptr);

    // (text, stack trace, kind). Main-thread lines reach LogMessageReceived at once; lines from
    // other threads are queued and delivered by FlushPending on the main thread.
    static SyncEvent<const std::string&, const std::string&, LogType>& LogMessageReceived();
    // Raised on the logging thread for every line; safe to subscribe to from any thread.
    static SyncEvent<const std::string&, const std::string&, LogType>& LogMessageReceivedThreaded();

    // Delivers lines logged from other threads to LogMessageReceived; the frame loop calls it.
    static void FlushPending();

    // Marks the calling thread as the engine's main thread.
    static void SetMainThread();
    static bool IsMainThread();

    static std::string CaptureStackTrace(int skip = 1);
};

}  // namespace engine

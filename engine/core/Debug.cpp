/*
 * Sends each log line to two events: the threaded one at once on the logging thread, the other
 * only on the main thread. Lines from other threads wait in a mutex-guarded queue until
 * FlushPending, so they can arrive after main-thread lines that were logged later.
 */
#include "engine/core/Debug.h"

#include <execinfo.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <tuple>
#include <vector>

namespace engine {
namespace {

struct PendingLine {
    std::string Text;
    std::string Stack;
    LogType Type;
};

std::mutex& PendingMutex()
{
    static std::mutex m;
    return m;
}
std::vector<PendingLine>& Pending()
{
    static std::vector<PendingLine> v;
    return v;
}
std::atomic<std::thread::id>& MainThreadId()
{
    // Until SetMainThread is called, the first thread to ask counts as the main one.
    static std::atomic<std::thread::id> id{std::this_thread::get_id()};
    return id;
}

}  // namespace

SyncEvent<const std::string&, const std::string&, LogType>& Debug::LogMessageReceived()
{
    static SyncEvent<const std::string&, const std::string&, LogType> e;
    return e;
}

SyncEvent<const std::string&, const std::string&, LogType>& Debug::LogMessageReceivedThreaded()
{
    static SyncEvent<const std::string&, const std::string&, LogType> e;
    return e;
}

void Debug::SetMainThread() { MainThreadId().store(std::this_thread::get_id()); }
bool Debug::IsMainThread() { return MainThreadId().load() == std::this_thread::get_id(); }

std::string Debug::CaptureStackTrace(int skip)
{
    void* frames[32];
    int n = backtrace(frames, 32);
    char** symbols = backtrace_symbols(frames, n);
    std::string out;
    // Frame 0 is this function. From LogError, Write passes 2, so frames 0 to 2 (this, Write,
    // LogError) are left out and the trace starts at LogError's caller, provided nothing was
    // inlined. Without symbols the result is empty.
    for (int i = skip + 1; i < n && symbols; ++i) {
        out += symbols[i];
        out += '\n';
    }
    // The symbols share one allocation, so a single free releases them all.
    free(symbols);
    return out;
}

void Debug::Log(const std::string& message, const Object* context) { Write(LogType::Log, message, context); }
void Debug::LogWarning(const std::string& message, const Object* context) { Write(LogType::Warning, message, context); }
void Debug::LogError(const std::string& message, const Object* context) { Write(LogType::Error, message, context); }

void Debug::Write(LogType type, const std::string& message, const Object*)
{
    std::string stack;
    if (type == LogType::Error || type == LogType::Exception) stack = CaptureStackTrace(2);
    LogMessageReceivedThreaded().Raise(message, stack, type);
    if (IsMainThread()) {
        LogMessageReceived().Raise(message, stack, type);
    } else {
        std::lock_guard<std::mutex> lock(PendingMutex());
        Pending().push_back({message, stack, type});
    }
}

void Debug::FlushPending()
{
    std::vector<PendingLine> lines;
    {
        std::lock_guard<std::mutex> lock(PendingMutex());
        // Swapping keeps the lock short: handlers run without it, and lines queued meanwhile wait
        // for the next flush.
        lines.swap(Pending());
    }
    for (auto& l : lines) LogMessageReceived().Raise(l.Text, l.Stack, l.Type);
}

}  // namespace engine

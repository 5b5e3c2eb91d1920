// The log file: every line of the engine's main-thread log event, appended to a file in a folder.
// Opening it keeps the previous run's file under the previous-log name. A line repeated without a break is written
// once and followed by "… repeated N times"; a run whose log passes its size cap keeps only the last part of it.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Debug.h"

namespace Orvo {

class LogFile {
public:
    // A run writes at most MaxBytes to its file: past that, the file is cut to its last KeptBytes (from a line
    // start) under a line saying how much was dropped, and the run goes on appending.
    static constexpr std::size_t MaxBytes = std::size_t{32} * 1024 * 1024;
    static constexpr std::size_t KeptBytes = std::size_t{8} * 1024 * 1024;

    // Sets the two paths and rotates: an existing log file replaces the previous one.
    LogFile(const std::string& folder, const std::string& fileName, const std::string& previousFileName,
            std::size_t maxBytes = MaxBytes, std::size_t keptBytes = KeptBytes);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    const std::string& LogFilePath() const { return m_LogFilePath; }
    const std::string& PreviousLogFilePath() const { return m_PreviousLogFilePath; }

    // Starts receiving the engine's main-thread log lines (until destruction).
    void Subscribe();
    // Errors and exceptions are followed by their stack trace; each append opens and closes the file. A line the
    // same as the one before (its time stamp aside, and for an error its stack trace too) is counted, not written.
    void Append(const std::string& text, const std::string& stackTrace, engine::LogType type);
    // Writes the count of the repeats not yet written; also done by the next different line and on destruction.
    void FlushRepeats();
    // From now on a count not yet written reaches the file at most `delay` after the repeat that began it, even
    // when no other line comes: a kill after a burst of repeats leaves the count in the file.
    void FlushRepeatsWithin(std::chrono::milliseconds delay);
    // Lines the engine logs itself come without the log's prefix: this gives each line that lacks one its prefix.
    void SetLinePrefixer(std::function<std::string(const std::string&, engine::LogType)> prefixer);
    // Writes the count not yet written and a record of the crash; safe inside a signal handler (no allocation, no
    // lock), and written even when another thread holds the log.
    void WriteCrashRecord(int signal) noexcept;
    // A key and its value the crash record names after the signal, so that a report of the crash says whose run
    // it was; a value set again replaces the earlier one, an empty value removes the key. Main thread.
    static void SetCrashMetadata(const std::string& key, const std::string& value);
    // Whether the last record reached the file (false on a full disk, or with no file to write).
    bool LastRecordWritten() const { return m_LastRecordWritten; }

private:
    void AppendLocked(const std::string& text, const std::string& stackTrace, engine::LogType type);
    void FlushRepeatsLocked();
    void Write(const std::string& record);
    void KeepLastPart(std::size_t size);
    void FlushLoop(std::chrono::milliseconds delay);

    std::string m_LogFilePath;
    std::string m_PreviousLogFilePath;
    std::size_t m_MaxBytes;
    std::size_t m_KeptBytes;
    std::string m_LastLine;  // the last line written, without its time stamp
    std::string m_LastStack;
    engine::LogType m_LastType = engine::LogType::Log;
    std::atomic<long long> m_Repeats{0};  // read by the crash record without the lock
    std::chrono::steady_clock::time_point m_FirstUnwrittenRepeat;
    std::function<std::string(const std::string&, engine::LogType)> m_Prefixer;
    std::recursive_mutex m_Lock;
    std::condition_variable_any m_Wake;
    std::thread m_Flusher;
    bool m_Stopping = false;
    std::atomic<bool> m_LastRecordWritten{true};
    engine::EventToken m_Token = 0;
    bool m_Subscribed = false;
};

// Whether the last line of the program's log reached its file: when not, what must be told goes to standard error.
bool LogFileTookTheLastLine();

}  // namespace Orvo

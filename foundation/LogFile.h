// The log file: every line of the engine's main-thread log event, appended to a file in a folder.
// Opening it keeps the previous run's file under the previous-log name. A line repeated without a break is written
// once and followed by "… repeated N times"; a run whose log passes its size cap keeps only the last part of it.
#pragma once

#include <cstddef>
#include <string>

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
    // same as the one before (its time stamp aside) is counted, not written.
    void Append(const std::string& text, const std::string& stackTrace, engine::LogType type);
    // Writes the count of the repeats not yet written; also done by the next different line and on destruction.
    void FlushRepeats();

private:
    void Write(const std::string& record);
    void KeepLastPart(std::size_t size);

    std::string m_LogFilePath;
    std::string m_PreviousLogFilePath;
    std::size_t m_MaxBytes;
    std::size_t m_KeptBytes;
    std::string m_LastLine;  // the last line written, without its time stamp
    engine::LogType m_LastType = engine::LogType::Log;
    long long m_Repeats = 0;
    engine::EventToken m_Token = 0;
    bool m_Subscribed = false;
};

}  // namespace Orvo

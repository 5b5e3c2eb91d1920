// The log file: every line of the engine's main-thread log event, appended to a file in a folder.
// Opening it keeps the previous run's file under the previous-log name.
#pragma once

#include <string>

#include "engine/core/Debug.h"

namespace Orvo {

class LogFile {
public:
    // Sets the two paths and rotates: an existing log file replaces the previous one.
    LogFile(const std::string& folder, const std::string& fileName, const std::string& previousFileName);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    const std::string& LogFilePath() const { return m_LogFilePath; }
    const std::string& PreviousLogFilePath() const { return m_PreviousLogFilePath; }

    // Starts receiving the engine's main-thread log lines (until destruction).
    void Subscribe();
    // Errors and exceptions are followed by their stack trace; each append opens and closes the file.
    void Append(const std::string& text, const std::string& stackTrace, engine::LogType type) const;

private:
    std::string m_LogFilePath;
    std::string m_PreviousLogFilePath;
    engine::EventToken m_Token = 0;
    bool m_Subscribed = false;
};

}  // namespace Orvo

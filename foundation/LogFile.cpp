#include "foundation/LogFile.h"

#include <cstdio>
#include <filesystem>

namespace Orvo {

LogFile::LogFile(const std::string& folder, const std::string& fileName, const std::string& previousFileName)
    : m_LogFilePath(folder + "/" + fileName), m_PreviousLogFilePath(folder + "/" + previousFileName) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (fs::exists(m_LogFilePath, ec)) {
        fs::remove(m_PreviousLogFilePath, ec);
        fs::rename(m_LogFilePath, m_PreviousLogFilePath, ec);
    }
}

LogFile::~LogFile() {
    if (m_Subscribed) engine::Debug::LogMessageReceived().Unsubscribe(m_Token);
}

void LogFile::Subscribe() {
    if (m_Subscribed) return;
    m_Token = engine::Debug::LogMessageReceived().Subscribe(
        [this](const std::string& text, const std::string& stack, engine::LogType type) { Append(text, stack, type); });
    m_Subscribed = true;
}

void LogFile::Append(const std::string& text, const std::string& stackTrace, engine::LogType type) const {
    std::FILE* file = std::fopen(m_LogFilePath.c_str(), "ab");
    if (!file) return;  // nowhere to report it: the log is the report
    std::string record = text;
    record += '\n';
    if (type == engine::LogType::Error || type == engine::LogType::Exception) {
        record += stackTrace;
        record += '\n';
    }
    std::fwrite(record.data(), 1, record.size(), file);
    std::fclose(file);
}

}  // namespace Orvo

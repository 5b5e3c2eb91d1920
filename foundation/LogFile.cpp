#include "foundation/LogFile.h"

#include <cerrno>
#include <cstddef>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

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
    // Opened for each record, so a log moved or removed meanwhile starts again; written unbuffered in one call.
    const int file = ::open(m_LogFilePath.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0) return;  // nowhere to report it: the log is the report
    std::string record = text;
    record += '\n';
    if (type == engine::LogType::Error || type == engine::LogType::Exception) {
        record += stackTrace;
        record += '\n';
    }
    const char* data = record.data();
    std::size_t left = record.size();
    while (left > 0) {
        const ssize_t written = ::write(file, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    ::close(file);
}

}  // namespace Orvo

#include "foundation/LogFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <array>
#include <atomic>
#include <filesystem>
#include <map>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/FileWrite.h"

namespace Orvo {
namespace {

// A line without the "[12.345]" time stamp the log may put first, so that repeats compare equal.
std::string_view WithoutTimeStamp(std::string_view text)
{
    if (text.size() < 3 || text[0] != '[') return text;
    std::size_t end = 1;
    while (end < text.size() &&
           (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.' || text[end] == ','))
        ++end;
    if (end == 1 || end >= text.size() || text[end] != ']') return text;
    return text.substr(end + 1);
}

bool WriteAll(int file, const std::string& bytes)
{
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(file, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// The crash record's metadata, written whole into the buffer not in use and then published, so that a signal
// handler reads either the old text or the new one, never half of each.
constexpr std::size_t kCrashMetadataBytes = 240;
std::array<std::array<char, kCrashMetadataBytes>, 2> g_CrashMetadata{};
std::atomic<int> g_CrashMetadataShown{0};
std::map<std::string, std::string>& CrashMetadataValues()
{
    static std::map<std::string, std::string> values;
    return values;
}
}  // namespace

LogFile::LogFile(const std::string& folder, const std::string& fileName, const std::string& previousFileName,
                 std::size_t maxBytes, std::size_t keptBytes)
    : m_LogFilePath(folder + "/" + fileName),
      m_PreviousLogFilePath(folder + "/" + previousFileName),
      m_MaxBytes(maxBytes),
      m_KeptBytes(std::min(keptBytes, maxBytes))
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (fs::exists(m_LogFilePath, ec)) {
        fs::remove(m_PreviousLogFilePath, ec);
        fs::rename(m_LogFilePath, m_PreviousLogFilePath, ec);
    }
}

LogFile::~LogFile()
{
    if (m_Subscribed) engine::Debug::LogMessageReceived().Unsubscribe(m_Token);
    {
        std::lock_guard<std::recursive_mutex> lock(m_Lock);
        m_Stopping = true;
    }
    m_Wake.notify_all();
    if (m_Flusher.joinable()) m_Flusher.join();
    FlushRepeats();
}

void LogFile::FlushRepeatsWithin(std::chrono::milliseconds delay)
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    if (m_Flusher.joinable()) return;
    m_Flusher = std::thread([this, delay] { FlushLoop(delay); });
}

void LogFile::FlushLoop(std::chrono::milliseconds delay)
{
    std::unique_lock<std::recursive_mutex> lock(m_Lock);
    while (!m_Stopping) {
        if (m_Repeats == 0) {
            m_Wake.wait(lock);
            continue;
        }
        const auto due = m_FirstUnwrittenRepeat + delay;
        if (std::chrono::steady_clock::now() < due) {
            m_Wake.wait_until(lock, due);
            continue;
        }
        FlushRepeatsLocked();
    }
}

void LogFile::SetLinePrefixer(std::function<std::string(const std::string&, engine::LogType)> prefixer)
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    m_Prefixer = std::move(prefixer);
}

void LogFile::Subscribe()
{
    if (m_Subscribed) return;
    m_Token = engine::Debug::LogMessageReceived().Subscribe(
        [this](const std::string& text, const std::string& stack, engine::LogType type) { Append(text, stack, type); });
    m_Subscribed = true;
}

void LogFile::Append(const std::string& text, const std::string& stackTrace, engine::LogType type)
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    if (m_Prefixer) AppendLocked(m_Prefixer(text, type), stackTrace, type);
    else AppendLocked(text, stackTrace, type);
}

void LogFile::AppendLocked(const std::string& text, const std::string& stackTrace, engine::LogType type)
{
    const bool withStack = type == engine::LogType::Error || type == engine::LogType::Exception;
    const std::string_view line = WithoutTimeStamp(text);
    // An error whose stack differs is another error: its stack is written, never folded into a count.
    if (type == m_LastType && line == m_LastLine && !line.empty() && (!withStack || stackTrace == m_LastStack)) {
        if (m_Repeats++ == 0) {
            m_FirstUnwrittenRepeat = std::chrono::steady_clock::now();
            m_Wake.notify_all();
        }
        return;
    }
    FlushRepeatsLocked();
    m_LastLine.assign(line);
    m_LastStack = withStack ? stackTrace : std::string();
    m_LastType = type;
    std::string record = text;
    record += '\n';
    if (withStack) {
        record += stackTrace;
        record += '\n';
    }
    Write(record);
}

void LogFile::FlushRepeats()
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    FlushRepeatsLocked();
}

void LogFile::FlushRepeatsLocked()
{
    const long long repeats = m_Repeats.exchange(0);
    if (repeats == 0) return;
    Write("\u2026 repeated " + std::to_string(repeats) + (repeats == 1 ? " time\n" : " times\n"));
}

void LogFile::WriteCrashRecord(int signal) noexcept
{
    // Built in fixed buffers with no allocation: this runs inside a signal handler.
    char record[160 + kCrashMetadataBytes];
    std::size_t used = 0;
    const auto add = [&](const char* text) {
        while (*text && used < sizeof(record)) record[used++] = *text++;
    };
    const auto addNumber = [&](long long n) {
        char digits[24];
        int count = 0;
        do {
            digits[count++] = static_cast<char>('0' + n % 10);
            n /= 10;
        } while (n > 0 && count < 24);
        while (count > 0 && used < sizeof(record)) record[used++] = digits[--count];
    };
    const long long repeats = m_Repeats.exchange(0);
    if (repeats > 0) {
        add("\u2026 repeated ");
        addNumber(repeats);
        add(repeats == 1 ? " time\n" : " times\n");
    }
    add("[FATAL] the program stopped on signal ");
    addNumber(signal);
    add(g_CrashMetadata[g_CrashMetadataShown.load()].data());
    add("\n");
    const int file = ::open(m_LogFilePath.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0) return;
    struct stat st {};
    if (::fstat(file, &st) == 0 && S_ISREG(st.st_mode)) {
        const ssize_t written = ::write(file, record, used);
        (void)written;  // nothing more can be done from here
    }
    ::close(file);
}

void LogFile::SetCrashMetadata(const std::string& key, const std::string& value)
{
    auto& values = CrashMetadataValues();
    if (value.empty()) values.erase(key);
    else values[key] = value;
    std::string text;
    for (const auto& [k, v] : values) text += (text.empty() ? " (" : ", ") + k + " " + v;
    if (!text.empty()) text += ")";
    // Cut to the buffer: the record stays one line however much is set.
    if (text.size() >= kCrashMetadataBytes) text = text.substr(0, kCrashMetadataBytes - 2) + ")";
    const int next = 1 - g_CrashMetadataShown.load();
    std::fill(g_CrashMetadata[next].begin(), g_CrashMetadata[next].end(), '\0');
    std::copy(text.begin(), text.end(), g_CrashMetadata[next].begin());
    g_CrashMetadataShown.store(next);
}

void LogFile::Write(const std::string& record)
{
    // Opened for each record, so a log moved or removed meanwhile starts again; written unbuffered in one call.
    // The log may quote logins and server answers: its owner alone reads it. Only a regular file is written, never
    // through a link: a FIFO put at its name would hold the program until someone read it.
    const auto open = [this] {
        const int file =
            ::open(m_LogFilePath.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0600);
        struct stat st {};
        if (file >= 0 && (::fstat(file, &st) != 0 || !S_ISREG(st.st_mode))) {
            ::close(file);
            return -1;
        }
        return file;
    };
    const auto full = [this, &record](int file) {
        struct stat st {};
        return ::fstat(file, &st) == 0 && S_ISREG(st.st_mode) &&
               static_cast<std::size_t>(st.st_size) + record.size() > m_MaxBytes;
    };
    m_LastRecordWritten = false;
    int file = open();
    if (file < 0) return;  // nowhere to report it: the log is the report (its callers may say so elsewhere)
    if (full(file)) {
        struct stat st {};
        ::fstat(file, &st);
        ::close(file);
        KeepLastPart(static_cast<std::size_t>(st.st_size));
        file = open();
        if (file < 0) return;
        // When even the cut failed, the line is dropped rather than the disk filled.
        if (full(file) && record.size() <= m_MaxBytes) {
            ::close(file);
            return;
        }
    }
    m_LastRecordWritten = WriteAll(file, record);
    ::close(file);
}

// Replaces the file by its last part, from the first line start within the kept bytes, under a note of what was
// dropped; through a temporary file, so a crash meanwhile leaves the whole old file.
void LogFile::KeepLastPart(std::size_t size)
{
    const int in = ::open(m_LogFilePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) return;
    const std::size_t keep = std::min(size, m_KeptBytes);
    std::string tail(keep, '\0');
    std::size_t done = 0;
    while (done < keep) {
        const ssize_t n = ::pread(in, tail.data() + done, keep - done, static_cast<off_t>(size - keep + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(in);
    tail.resize(done);
    if (keep < size) {
        const auto lineStart = tail.find('\n');
        tail.erase(0, lineStart == std::string::npos ? tail.size() : lineStart + 1);
    }
    const std::size_t dropped = size - tail.size();
    const std::string note = "\u2026 this run's log reached " + std::to_string(m_MaxBytes) + " bytes: its first " +
                             std::to_string(dropped) + " bytes were dropped and the last part kept\n";
    std::string error;  // nowhere to report it: the log is the report
    engine::ReplaceFile(m_LogFilePath, note + tail, error);
}

}  // namespace Orvo

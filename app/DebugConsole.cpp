/*
 * Log messages are parsed into items on the thread that logs them and parked in a shared buffer
 * under a lock. A main-thread call each frame swaps that buffer out and pushes its items to the
 * front of a list capped at the given size, telling the bound callbacks of insertions and
 * removals. An error asks for the console page last, once the list is up to date.
 */
#include "app/DebugConsole.h"

#include <algorithm>
#include <cctype>

namespace CorvaneNet::Foundation {
namespace {

std::vector<std::string> SplitDropEmpty(const std::string& text, const std::string& separators)
{
    std::vector<std::string> parts;
    std::string current;
    for (char c : text) {
        if (separators.find(c) != std::string::npos) {
            if (!current.empty()) parts.push_back(std::move(current));
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) parts.push_back(std::move(current));
    return parts;
}

// For text that is all blank, first is the end and last the beginning, so the comparison gives an
// empty string.
std::string Trim(const std::string& text)
{
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto first = std::find_if_not(text.begin(), text.end(), blank);
    auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

Orvo::Log::Verbosity LevelOf(engine::LogType type)
{
    switch (type) {
    case engine::LogType::Error:
    case engine::LogType::Assert:
    case engine::LogType::Exception: return Orvo::Log::Verbosity::ERROR;
    case engine::LogType::Warning: return Orvo::Log::Verbosity::WARNING;
    case engine::LogType::Log: break;
    }
    return Orvo::Log::Verbosity::DEBUG;
}

}  // namespace

// A negative size becomes 0 here, because the cast in Push would turn -1 into a huge limit. At 0
// each item is inserted and removed at once.
Console::Console(int maximumSize) : m_maximumSize(std::max(0, maximumSize)) {}

Console::~Console() { StopListening(); }

void Console::StartListening()
{
    if (m_token != 0) return;
    // The handler holds the capture state, not the console: a raise that is under way when the console
    // goes still finds its state alive.
    std::weak_ptr<Threaded> weak = m_threaded;
    m_token = engine::Debug::LogMessageReceivedThreaded().Subscribe(
        [weak](const std::string& text, const std::string& stack, engine::LogType type) {
            auto threaded = weak.lock();
            if (!threaded) return;
            Item item = MakeItem(text, stack, type);
            std::lock_guard<std::recursive_mutex> lock(threaded->Lock);
            if (threaded->CanAdd) threaded->Items.push_back(std::move(item));
        });
}

void Console::StopListening()
{
    if (m_token == 0) return;
    engine::Debug::LogMessageReceivedThreaded().Unsubscribe(m_token);
    m_token = 0;
}

void Console::HandleThreadedLogMessages()
{
    // The mutex is recursive because a message logged during the move comes back into the handler
    // on this thread, where CanAdd drops it. Other threads wait at the lock and find CanAdd on
    // again, so their messages are kept.
    std::lock_guard<std::recursive_mutex> lock(m_threaded->Lock);
    m_threaded->CanAdd = false;
    // Items is not grown while CanAdd is off, so the moving may log (and open the console page) freely.
    std::vector<Item> moving;
    moving.swap(m_threaded->Items);
    for (auto& item : moving) Push(std::move(item));
    m_threaded->CanAdd = true;
}

void Console::Push(Item item)
{
    const bool error = item.Verbosity >= Orvo::Log::Verbosity::ERROR;
    m_items.push_front(std::move(item));
    if (m_didInsert) m_didInsert(0, m_items.front());
    while (m_items.size() > static_cast<std::size_t>(m_maximumSize)) {
        Item removed = std::move(m_items.back());
        m_items.pop_back();
        // With a limit of 3, the fourth item is taken off and reported at index 3, the place it
        // had before removal.
        if (m_didRemove) m_didRemove(m_items.size(), removed);
    }
    if (error && ShowConsolePage) ShowConsolePage();
}

void Console::Bind(DidReload didReload, DidChangeAtIndex didInsertAtIndex, DidChangeAtIndex didRemoveAtIndex)
{
    m_didReload = std::move(didReload);
    m_didInsert = std::move(didInsertAtIndex);
    m_didRemove = std::move(didRemoveAtIndex);
}

void Console::UnBind()
{
    m_didReload = nullptr;
    m_didInsert = nullptr;
    m_didRemove = nullptr;
}

void Console::Clear()
{
    // Messages captured but not yet moved are untouched and enter the list at the next
    // HandleThreadedLogMessages.
    m_items.clear();
    if (m_didReload) m_didReload();
}

Console::Item Console::MakeItem(const std::string& text, const std::string& stackTrace, engine::LogType type)
{
    Item item;
    item.CompleteLogString = text;
    item.CompleteStackTrace = stackTrace;
    auto parts = SplitDropEmpty(text, "[]");
    // "[10:00][INFO][Events] ready" splits into four parts, giving the module "Events" and the
    // message "ready". With three parts or fewer both stay unset.
    if (parts.size() > 3) {
        item.CorvLoggerModule = parts[2];
        std::string message;
        for (std::size_t i = 3; i < parts.size(); ++i) message += Trim(parts[i]);
        item.CorvLoggerMessage = message;
    }
    item.Verbosity = LevelOf(type);
    for (const auto& line : SplitDropEmpty(stackTrace, "\r\n")) {
        bool logging = false;
        // The layers are looked for by plain and by mangled name. When every line matches one,
        // TopOfStackTrace stays unset.
        for (const char* layer : {"CorvLogger", "Orvo::Log", "4Orvo3Log", "engine::Debug", "6engine5Debug"})
            logging = logging || line.find(layer) != std::string::npos;
        if (logging) continue;
        item.TopOfStackTrace = line;
        break;
    }
    return item;
}

}  // namespace CorvaneNet::Foundation

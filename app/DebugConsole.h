// The model behind the in-app log console of the developer tools: the latest log messages, newest first,
// captured on any thread and moved into the list on the main thread once per frame. Views bind three
// callbacks to follow the list.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "foundation/Log.h"

namespace CorvaneNet::Foundation {

class Console {
public:
    struct Item {
        std::string CompleteLogString;
        std::string CompleteStackTrace;
        // Set for a framework log line (time stamp, level and tag in brackets before the message).
        std::optional<std::string> CorvLoggerModule;
        std::optional<std::string> CorvLoggerMessage;
        // The first stack-trace line outside the logging layers.
        std::optional<std::string> TopOfStackTrace;
        Orvo::Log::Verbosity Verbosity = Orvo::Log::Verbosity::DEBUG;
    };

    using DidReload = std::function<void()>;
    using DidChangeAtIndex = std::function<void(std::size_t index, const Item& item)>;

    static constexpr const char* kModuleName = "CorvaneModules";

    explicit Console(int maximumSize);
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // Subscribes to the engine's log event raised on the logging thread; StopListening removes it.
    void StartListening();
    void StopListening();
    bool IsListening() const { return m_token != 0; }

    // Main thread, each frame: moves the captured messages into the list. Messages the moving itself logs
    // on this thread are dropped.
    void HandleThreadedLogMessages();

    void Bind(DidReload didReload, DidChangeAtIndex didInsertAtIndex, DidChangeAtIndex didRemoveAtIndex);
    void UnBind();

    std::size_t Size() const { return m_items.size(); }
    // 0 is the newest.
    const Item& ItemAtIndex(std::size_t index) const { return m_items.at(index); }
    void Clear();

    // Called when an ERROR or FATAL message enters the list; the owner sets it only when the debug tools
    // ask for the console page on errors.
    std::function<void()> ShowConsolePage;

    static Item MakeItem(const std::string& text, const std::string& stackTrace, engine::LogType type);

private:
    struct Threaded {
        std::recursive_mutex Lock;
        bool CanAdd = true;
        std::vector<Item> Items;
    };

    void Push(Item item);

    int m_maximumSize;
    std::shared_ptr<Threaded> m_threaded = std::make_shared<Threaded>();
    std::deque<Item> m_items;
    DidReload m_didReload;
    DidChangeAtIndex m_didInsert;
    DidChangeAtIndex m_didRemove;
    engine::EventToken m_token = 0;
};

}  // namespace CorvaneNet::Foundation

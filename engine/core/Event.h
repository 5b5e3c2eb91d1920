// Multicast event: subscribers are called in subscription order; safe against changes while raising.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

using EventToken = std::uint64_t;

// For use from one thread: nothing here locks. Entries are shared pointers, so a Raise under way
// and the list can hold the same entry, and Alive tells the Raise that it has been removed.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Subscribe(Handler handler)
    {
        // Tokens count up from 1 and go on counting after Clear, so an old token doesn't match a
        // later handler.
        EventToken token = ++m_NextToken;
        m_Entries.push_back(std::make_shared<Entry>(Entry{token, std::move(handler), true}));
        return token;
    }

    void Unsubscribe(EventToken token)
    {
        for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it) {
            if ((*it)->Token == token) {
                (*it)->Alive = false;
                m_Entries.erase(it);
                return;
            }
        }
    }

    void Clear()
    {
        // Marked before they are dropped, so a Raise under way skips those it has not reached yet.
        for (auto& e : m_Entries) e->Alive = false;
        m_Entries.clear();
    }

    // Handlers added while raising are not called this time; handlers removed while raising are skipped.
    void Raise(Args... args) const
    {
        // Copies the pointers, not the handlers. With A, B and C subscribed and A removing B, A
        // and C are called; the copy also keeps a handler that removes itself alive until it
        // returns.
        auto snapshot = m_Entries;
        for (auto& e : snapshot) {
            // The arguments are passed on without a move, as the next handler needs them too.
            if (e->Alive) e->Fn(args...);
        }
    }

    void operator()(Args... args) const { Raise(args...); }

    std::size_t Count() const { return m_Entries.size(); }
    bool Empty() const { return m_Entries.empty(); }

private:
    struct Entry {
        EventToken Token;
        Handler Fn;
        bool Alive;
    };
    std::vector<std::shared_ptr<Entry>> m_Entries;
    EventToken m_NextToken = 0;
};

// The same, for events raised and subscribed from several threads. Handlers run on the raising thread,
// outside the lock; a handler removed while another thread raises may still get that one call.
template <typename... Args>
class SyncEvent {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Subscribe(Handler handler)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        EventToken token = ++m_NextToken;
        // Built in place through Entry's constructor, because the atomic flag makes an Entry
        // neither copyable nor movable.
        m_Entries.push_back(std::make_shared<Entry>(token, std::move(handler)));
        return token;
    }

    void Unsubscribe(EventToken token)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it) {
            if ((*it)->Token == token) {
                (*it)->Alive = false;
                m_Entries.erase(it);
                return;
            }
        }
    }

    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        for (auto& e : m_Entries) e->Alive = false;
        m_Entries.clear();
    }

    void Raise(Args... args) const
    {
        std::vector<std::shared_ptr<Entry>> snapshot;
        {
            // Held for the copy alone, so a handler may subscribe, unsubscribe or raise this event
            // again without locking the mutex twice.
            std::lock_guard<std::mutex> lock(m_Mutex);
            snapshot = m_Entries;
        }
        for (auto& e : snapshot) {
            if (e->Alive) e->Fn(args...);
        }
    }

    void operator()(Args... args) const { Raise(args...); }

    // With other threads at work the number may be out of date as soon as it is returned.
    std::size_t Count() const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Entries.size();
    }
    bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        Entry(EventToken token, Handler fn) : Token(token), Fn(std::move(fn)) {}
        EventToken Token;
        Handler Fn;
        // Atomic because Raise reads it outside the lock while Unsubscribe or Clear may be writing
        // it.
        std::atomic<bool> Alive{true};
    };
    // Mutable so that the const Raise and Count can lock it.
    mutable std::mutex m_Mutex;
    std::vector<std::shared_ptr<Entry>> m_Entries;
    EventToken m_NextToken = 0;
};

}  // namespace engine

// Multicast event: subscribers are called in subscription order; safe against changes while raising.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using EventToken = std::uint64_t;

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Subscribe(Handler handler) {
        EventToken token = ++m_NextToken;
        m_Entries.push_back(std::make_shared<Entry>(Entry{token, std::move(handler), true}));
        return token;
    }

    void Unsubscribe(EventToken token) {
        for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it) {
            if ((*it)->Token == token) {
                (*it)->Alive = false;
                m_Entries.erase(it);
                return;
            }
        }
    }

    void Clear() {
        for (auto& e : m_Entries) e->Alive = false;
        m_Entries.clear();
    }

    // Handlers added while raising are not called this time; handlers removed while raising are skipped.
    void Raise(Args... args) const {
        auto snapshot = m_Entries;
        for (auto& e : snapshot) {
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

}  // namespace engine

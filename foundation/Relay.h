// Event channels whose listeners may be added or removed while they are dispatched, without allocating.
// Persistent listeners stay until removed; one-time listeners leave the list as they are called.
// The most recently added listener of a list runs first.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/Delegate.h"

namespace Orvo::Relays {

// Lets code subscribe callbacks and calls them in turn, while tolerating changes to the lists from
// inside a callback. A relay keeps two arrays, persistent and one-time, each with a count and a
// stack of dispatch positions, one per nested dispatch. Adding appends at the end, and removing
// shifts later entries down and corrects the positions, so the shift makes no running dispatch
// skip or repeat an entry. A binding remembers one persistent listener and switches it on and off
// through the link interface. Nothing here locks, so use from several threads needs outside
// synchronization.
class IRelayBinding {
public:
    virtual ~IRelayBinding() = default;
    virtual bool Enabled() const = 0;
    virtual bool AllowDuplicates() const = 0;
    virtual void SetAllowDuplicates(bool value) = 0;
    virtual int ListenerCount() const = 0;
    virtual bool Enable(bool enable) = 0;
};

// The listening side of a relay: owners hand it out so others can listen but not dispatch.
template <typename TDelegate>
class IBaseRelayLink {
public:
    virtual ~IBaseRelayLink() = default;
    virtual int ListenerCount() const = 0;
    virtual int OneTimeListenerCount() const = 0;
    virtual bool Contains(const TDelegate& listener) const = 0;
    virtual bool AddListener(const TDelegate& listener, bool allowDuplicates = false) = 0;
    virtual std::unique_ptr<IRelayBinding> BindListener(const TDelegate& listener, bool allowDuplicates = false) = 0;
    virtual bool AddOnce(const TDelegate& listener, bool allowDuplicates = false) = 0;
    virtual bool RegisterListener(const TDelegate& listener, bool doRegister, bool allowDuplicates = false) = 0;
    virtual bool RemoveListener(const TDelegate& listener) = 0;
    virtual bool RemoveOnce(const TDelegate& listener) = 0;
};

// Keeps a plain pointer to the relay, which must outlive the binding's use. Destroying the binding
// does not remove the listener; call Enable(false) for that.
template <typename TDelegate>
class RelayBinding final : public IRelayBinding {
public:
    // Starts enabled because BindListener creates it only after the listener was added.
    RelayBinding(IBaseRelayLink<TDelegate>& relay, TDelegate listener, bool allowDuplicates)
        : m_relay(&relay), m_listener(std::move(listener)), m_allowDuplicates(allowDuplicates), m_enabled(true)
    {}

    bool Enabled() const override { return m_enabled; }
    bool AllowDuplicates() const override { return m_allowDuplicates; }
    // Affects only a later Enable(true); an entry already in the list stays.
    void SetAllowDuplicates(bool value) override { m_allowDuplicates = value; }
    int ListenerCount() const override { return m_relay->ListenerCount(); }

    // Returns true only when the state changed. Asking for the current state gives false, and so
    // does a refusal by the relay, which leaves m_enabled as it was.
    bool Enable(bool enable) override
    {
        if (enable && !m_enabled) {
            if (!m_relay->AddListener(m_listener, m_allowDuplicates)) return false;
            m_enabled = true;
            return true;
        }
        if (!enable && m_enabled) {
            if (!m_relay->RemoveListener(m_listener)) return false;
            m_enabled = false;
            return true;
        }
        return false;
    }

private:
    IBaseRelayLink<TDelegate>* m_relay;
    TDelegate m_listener;
    bool m_allowDuplicates;
    bool m_enabled;
};

template <typename TDelegate>
class BaseRelay : public IBaseRelayLink<TDelegate> {
public:
    static constexpr int INDALID_INDEX = -1;

    struct DispatchContext {
        // Depth of the running dispatch: -1 when idle, 0 in a dispatch, 1 when a listener
        // dispatches the same list again.
        int Level = INDALID_INDEX;
        // Current position of each level; entries above Level are leftovers kept to avoid
        // allocating again.
        std::vector<int> Indexes;
    };

    struct DelegateData {
        std::vector<TDelegate> Listeners;  // size is the capacity; slots from Count on are empty
        int Count = 0;
        DispatchContext Dispatch;
    };

    BaseRelay(int listenersCapacity, int oneTimeListenersCapacity)
    {
        m_persistent.Listeners.resize(static_cast<std::size_t>(listenersCapacity > 0 ? listenersCapacity : 0));
        m_once.Listeners.resize(static_cast<std::size_t>(oneTimeListenersCapacity > 0 ? oneTimeListenersCapacity : 0));
    }
    BaseRelay(const BaseRelay&) = delete;
    BaseRelay& operator=(const BaseRelay&) = delete;

    int ListenerCount() const override { return m_persistent.Count; }
    int OneTimeListenerCount() const override { return m_once.Count; }
    int ListenerCapacity() const { return static_cast<int>(m_persistent.Listeners.size()); }
    int OneTimeListenerCapacity() const { return static_cast<int>(m_once.Listeners.size()); }
    bool IsDispatching() const { return m_persistent.Dispatch.Level >= 0 || m_once.Dispatch.Level >= 0; }

    void ReserveListeners(int capacity) { Reserve(m_persistent, capacity); }
    void ReserveOneTimeListeners(int capacity) { Reserve(m_once, capacity); }

    // Looks at persistent listeners only; one present only through AddOnce is not found.
    bool Contains(const TDelegate& listener) const override { return IndexOf(m_persistent, listener) >= 0; }

    bool AddListener(const TDelegate& listener, bool allowDuplicates = false) override
    {
        return Add(m_persistent, listener, allowDuplicates);
    }
    bool AddOnce(const TDelegate& listener, bool allowDuplicates = false) override
    {
        return Add(m_once, listener, allowDuplicates);
    }
    // A null result means the listener was already present and duplicates were not allowed.
    std::unique_ptr<IRelayBinding> BindListener(const TDelegate& listener, bool allowDuplicates = false) override
    {
        if (!AddListener(listener, allowDuplicates)) return nullptr;
        return std::make_unique<RelayBinding<TDelegate>>(*this, listener, allowDuplicates);
    }
    bool RegisterListener(const TDelegate& listener, bool doRegister, bool allowDuplicates = false) override
    {
        return doRegister ? AddListener(listener, allowDuplicates) : RemoveListener(listener);
    }
    bool RemoveListener(const TDelegate& listener) override { return Remove(m_persistent, listener); }
    bool RemoveOnce(const TDelegate& listener) override { return Remove(m_once, listener); }

    // Clearing a list that is being dispatched ends that list's dispatch.
    void RemoveAll(bool removePersistentListeners = true, bool removeOneTimeListeners = true)
    {
        if (removePersistentListeners) Clear(m_persistent);
        if (removeOneTimeListeners) Clear(m_once);
    }

    void CopyFrom(const BaseRelay& other)
    {
        RemoveAll(true, true);
        ReserveListeners(other.m_persistent.Count);
        ReserveOneTimeListeners(other.m_once.Count);
        // Duplicates are allowed because the source list may hold them, and copying in index order
        // keeps the call order.
        for (int i = 0; i < other.m_persistent.Count; ++i) Add(m_persistent, other.m_persistent.Listeners[i], true);
        for (int i = 0; i < other.m_once.Count; ++i) Add(m_once, other.m_once.Listeners[i], true);
    }

protected:
    // Calls every listener, newest first: persistent ones, then one-time ones (each removed before its call).
    // Each listener is invoked through call(listener). A listener that throws ends the dispatch and the
    // failure reaches the caller; the dispatch levels are unwound either way.
    template <typename Call>
    void DispatchWith(Call&& call)
    {
        if (m_persistent.Count > 0) {
            LevelScope scope(m_persistent.Dispatch);
            // The start is fixed here: with 3 listeners the position runs 2, 1, 0. One added
            // meanwhile is appended behind the entries still to come, so this pass does not call
            // it.
            scope.Index() = m_persistent.Count - 1;
            while (scope.Index() >= 0) {
                // A copy: the listener may remove itself or grow the storage while it runs.
                TDelegate listener = m_persistent.Listeners[static_cast<std::size_t>(scope.Index())];
                call(listener);
                --scope.Index();
            }
        }
        // Count is read after the persistent pass, so a one-time listener added by a persistent
        // one still runs in this dispatch.
        if (m_once.Count > 0) {
            LevelScope scope(m_once.Dispatch);
            scope.Index() = m_once.Count - 1;
            while (scope.Index() >= 0) {
                TDelegate listener = m_once.Listeners[static_cast<std::size_t>(scope.Index())];
                // Removed before the call, so a nested dispatch cannot run it again and a throw
                // does not leave it in the list. One-time listeners not yet reached stay for the
                // next dispatch.
                RemoveAt(m_once, scope.Index());
                call(listener);
                --scope.Index();
            }
        }
    }

private:
    // One nesting level of a list's dispatch; popped on every way out.
    class LevelScope {
    public:
        // From idle, Level goes from -1 to 0 and Indexes gets its first slot; a nested dispatch
        // takes level 1 and adds a second.
        explicit LevelScope(DispatchContext& ctx) : m_ctx(ctx)
        {
            ++m_ctx.Level;
            if (static_cast<int>(m_ctx.Indexes.size()) < m_ctx.Level + 1)
                m_ctx.Indexes.resize(static_cast<std::size_t>(m_ctx.Level + 1));
            m_level = m_ctx.Level;
        }
        ~LevelScope() { m_ctx.Level = m_level - 1; }
        // Read anew each time: removals during a call move it, and nested levels may grow the storage.
        int& Index() { return m_ctx.Indexes[static_cast<std::size_t>(m_level)]; }
        LevelScope(const LevelScope&) = delete;
        LevelScope& operator=(const LevelScope&) = delete;

    private:
        DispatchContext& m_ctx;
        int m_level;
    };

    static void Reserve(DelegateData& data, int capacity)
    {
        if (capacity > static_cast<int>(data.Listeners.size()))
            data.Listeners.resize(static_cast<std::size_t>(capacity));
    }

    // Finds the oldest match, so with duplicates Remove takes out the one that would run last.
    static int IndexOf(const DelegateData& data, const TDelegate& listener)
    {
        for (int i = 0; i < data.Count; ++i)
            if (data.Listeners[static_cast<std::size_t>(i)] == listener) return i;
        return -1;
    }

    static bool Add(DelegateData& data, const TDelegate& listener, bool allowDuplicates)
    {
        if (!allowDuplicates && IndexOf(data, listener) >= 0) return false;
        // A full array doubles, as in 1, 2, 4, 8. Size 0 is handled apart, since doubling it would
        // stay 0.
        if (data.Count == static_cast<int>(data.Listeners.size()))
            data.Listeners.resize(data.Listeners.empty() ? 1 : data.Listeners.size() * 2);
        data.Listeners[static_cast<std::size_t>(data.Count)] = listener;
        ++data.Count;
        return true;
    }

    static bool Remove(DelegateData& data, const TDelegate& listener)
    {
        int i = IndexOf(data, listener);
        if (i < 0) return false;
        RemoveAt(data, i);
        return true;
    }

    // Closes the gap in order and moves each active position above i down by one. With A, B, C, D
    // and a dispatch at 2 (C), removing B gives A, C, D and position 1, still C; the dispatch then
    // goes on to A.
    static void RemoveAt(DelegateData& data, int i)
    {
        --data.Count;
        for (int k = i; k < data.Count; ++k)
            data.Listeners[static_cast<std::size_t>(k)] = std::move(data.Listeners[static_cast<std::size_t>(k + 1)]);
        data.Listeners[static_cast<std::size_t>(data.Count)] = TDelegate();
        for (int level = 0; level <= data.Dispatch.Level; ++level) {
            int& current = data.Dispatch.Indexes[static_cast<std::size_t>(level)];
            // Strictly less: when the running listener removes itself its position stays, and the
            // loop's own decrement then reaches the next older one.
            if (i < current) --current;
        }
    }

    static void Clear(DelegateData& data)
    {
        for (int k = 0; k < data.Count; ++k) data.Listeners[static_cast<std::size_t>(k)] = TDelegate();
        data.Count = 0;
        // Every level's position falls below the first listener: the dispatch in progress ends.
        for (int level = 0; level <= data.Dispatch.Level; ++level)
            data.Dispatch.Indexes[static_cast<std::size_t>(level)] = -1;
    }

    DelegateData m_persistent;
    DelegateData m_once;
};

template <typename... Args>
using IRelayLink = IBaseRelayLink<Delegate<Args...>>;

template <typename... Args>
class Relay : public BaseRelay<Delegate<Args...>> {
public:
    using Listener = Delegate<Args...>;

    explicit Relay(int listenersCapacity = 1, int oneTimeListenersCapacity = 1)
        : BaseRelay<Listener>(listenersCapacity, oneTimeListenersCapacity)
    {}

    void Dispatch(Args... args)
    {
        // The arguments are passed as lvalues, not moved, because the listeners after the first
        // need them too.
        this->DispatchWith([&](const Listener& l) { l(args...); });
    }

    // As Dispatch, but a listener that throws is handed to onFailure(std::exception_ptr) and the
    // remaining listeners still run.
    template <typename OnFailure>
    void DispatchGuarded(OnFailure&& onFailure, Args... args)
    {
        // The catch sits inside the call for one listener, so the loop still steps on to the next.
        // If onFailure itself throws, the dispatch ends as in Dispatch.
        this->DispatchWith([&](const Listener& l) {
            try {
                l(args...);
            } catch (...) {
                onFailure(std::current_exception());
            }
        });
    }

    // Returns this same object seen through the interface, so the link is valid only as long as
    // the relay.
    IRelayLink<Args...>& Link() { return *this; }
};

}  // namespace Orvo::Relays

// The events one game's live data raises as it changes: kept on the live game data (an evaluation copy has none
// and raises to no one), so that the listeners of one game never hear another game of the same process.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Event.h"

class QV_GlobalParameterGameData;
class QV_PlayerBoardData;
class QV_PlayerResourceData;

struct ModelEvents {
    // The new generation.
    engine::Event<int> OnGenerationLevelChanged;
    // A seat's stock of a resource, or its production, changed: the board, the record.
    engine::Event<QV_PlayerBoardData*, QV_PlayerResourceData*> OnResourceChanged;
    engine::Event<QV_PlayerBoardData*, QV_PlayerResourceData*> OnResourceProductionChanged;
    // A global parameter moved: the new value minus the old, the parameter.
    engine::Event<int, QV_GlobalParameterGameData*> OnGlobalParameterChanged;
};

// Subscribes a handler to one event of a game's set; the call returned unsubscribes it, and does nothing once the
// game (and its set) is gone. Nothing is subscribed without a set.
template <typename Set, typename... Args, typename F>
std::function<void()> SubscribeToGameEvent(const std::shared_ptr<Set>& events, engine::Event<Args...> Set::*member,
                                           F handler)
{
    if (!events) return [] {};
    const engine::EventToken token = ((*events).*member).Subscribe(std::move(handler));
    const std::weak_ptr<Set> weak = events;
    return [weak, member, token] {
        if (const std::shared_ptr<Set> held = weak.lock()) ((*held).*member).Unsubscribe(token);
    };
}

// A handle that stays with the object holding it: a copy starts without one, and assigning another object's
// state over the holder keeps the holder's own.
template <typename T>
class KeptHandle {
public:
    KeptHandle() = default;
    KeptHandle(const KeptHandle&) {}
    KeptHandle(KeptHandle&&) noexcept {}
    KeptHandle& operator=(const KeptHandle&) { return *this; }
    KeptHandle& operator=(KeptHandle&&) noexcept { return *this; }
    ~KeptHandle() = default;

    const T& Get() const { return m_Value; }
    void Set(T value) { m_Value = std::move(value); }

private:
    T m_Value{};
};

// The event being worked on and what still has to happen to it.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/EnumInfo.h"
#include "model/IEvent.h"

// Pairs one event with a bit set of the steps still due for it. SetCurrentProvidedEvent shares the
// caller's event, while copying a provider clones it through CreateCopy, so later changes to one
// provider's event do not reach the other. Event and status are set and reset together.
class EventProvider {
public:
    enum class EStatus : std::int32_t { None = 0, ToInput = 1, ToSave = 2, ToHandle = 4 };

    EventProvider() = default;
    // The source's status and a deep copy of its event.
    EventProvider(const EventProvider& source) { Copy(source); }
    EventProvider& operator=(const EventProvider& source)
    {
        Copy(source);
        return *this;
    }

    std::shared_ptr<IEvent> CurrentEvent;
    EStatus CurrentStatus = EStatus::None;

    void SetCurrentProvidedEvent(std::shared_ptr<IEvent> event, EStatus status)
    {
        CurrentEvent = std::move(event);
        CurrentStatus = status;
    }
    void Reset()
    {
        CurrentEvent = nullptr;
        CurrentStatus = EStatus::None;
    }
    void Copy(const EventProvider& source)
    {
        // Without this check, self-assignment would swap the event for a clone and cut the tie to
        // others holding the old one.
        if (this == &source) {
            return;
        }
        CurrentStatus = source.CurrentStatus;
        CurrentEvent = source.CurrentEvent ? source.CurrentEvent->CreateCopy() : nullptr;
    }
};

inline EventProvider::EStatus operator|(EventProvider::EStatus a, EventProvider::EStatus b)
{
    return static_cast<EventProvider::EStatus>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
inline EventProvider::EStatus operator&(EventProvider::EStatus a, EventProvider::EStatus b)
{
    return static_cast<EventProvider::EStatus>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
// Used with & to clear a flag: (ToInput | ToSave) is 3, and 3 & ~ToInput leaves 2, ToSave.
inline EventProvider::EStatus operator~(EventProvider::EStatus a)
{
    return static_cast<EventProvider::EStatus>(~static_cast<std::int32_t>(a));
}
ORVO_FLAGS_ENUM(EventProvider::EStatus, None, ToInput, ToSave, ToHandle)

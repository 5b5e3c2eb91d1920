// The interface every event record of the log implements, and the copy of the three identity values.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

// One recorded decision. Two records denote the same event when Time, PlayerLocalID and ProxyPlayerLocalID match.
class IEvent {
public:
    virtual ~IEvent() = default;

    virtual std::int32_t GetPlayerLocalID() const = 0;
    virtual void SetPlayerLocalID(std::int32_t value) = 0;
    virtual std::int64_t GetTime() const = 0;
    virtual void SetTime(std::int64_t value) = 0;
    virtual std::int32_t GetProxyPlayerLocalID() const = 0;
    virtual void SetProxyPlayerLocalID(std::int32_t value) = 0;

    // A new record of the same type holding a deep copy.
    virtual std::shared_ptr<IEvent> CreateCopy() const = 0;
    // Overwrites this record from the source (same type, or a type this record converts from).
    virtual void Copy(const IEvent& source) = 0;

    // The multi-line text written to the log file.
    virtual std::string ToString() const = 0;
    // The record's type name, e.g. "GameActionEvent".
    virtual const char* TypeName() const = 0;
};

// Same Time, PlayerLocalID and ProxyPlayerLocalID.
bool IsSameEvent(const IEvent& a, const IEvent& b);

namespace EventExtension {
// Copies PlayerLocalID, then Time, then ProxyPlayerLocalID from one event to another.
void CopyCommon(const IEvent& from, IEvent& to);
}  // namespace EventExtension

namespace EventTime {
// The local wall-clock time in 100 ns ticks counted from 0001-01-01 00:00 (local time).
std::int64_t Now();
}  // namespace EventTime

/*
 * Compares events by their three identity values, copies those values between records, and reads
 * the clock that supplies local time in ticks.
 */
#include "model/IEvent.h"

#include <chrono>
#include <ctime>

bool IsSameEvent(const IEvent& a, const IEvent& b)
{
    return a.GetTime() == b.GetTime() && a.GetPlayerLocalID() == b.GetPlayerLocalID() &&
           a.GetProxyPlayerLocalID() == b.GetProxyPlayerLocalID();
}

namespace EventExtension {
void CopyCommon(const IEvent& from, IEvent& to)
{
    to.SetPlayerLocalID(from.GetPlayerLocalID());
    to.SetTime(from.GetTime());
    to.SetProxyPlayerLocalID(from.GetProxyPlayerLocalID());
}
}  // namespace EventExtension

namespace EventTime {
std::int64_t Now()
{
    // Ticks between 0001-01-01 and 1970-01-01.
    constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;
    const auto now = std::chrono::system_clock::now();
    // Nanoseconds are taken first so that the division by 100 below yields whole ticks.
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is in seconds east of UTC, daylight saving included: at UTC+2, 7200 s adds
    // 72,000,000,000 ticks.
    const std::int64_t offsetTicks = static_cast<std::int64_t>(local.tm_gmtoff) * 10000000LL;
    return kUnixEpochTicks + sinceEpoch / 100 + offsetTicks;
}
}  // namespace EventTime

/*
 * Keeps send and answer times in two maps keyed by packet id and derives ages and round trips from
 * them when asked. AddSent and AddAnswered write the times, and the getters subtract them from
 * each other or from Now. Public methods take the recursive lock themselves or through Count,
 * while Now and the Locked helpers rely on the caller holding it. GetAverageRoundtripTime also
 * moves a mark that lets later calls skip old ids.
 */
#include "online/server/TimestampedRequestList.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace CorvaneNet::Network::ScalableServer {

TimestampedRequestList::TimestampedRequestList()
    : TimestampedRequestList([] {
          using namespace std::chrono;
          // The steady clock keeps ages from jumping when the system time is changed.
          return duration<double>(steady_clock::now().time_since_epoch()).count();
      })
{}

// A clock passed in replaces the real one; it is called with the list's lock held.
TimestampedRequestList::TimestampedRequestList(Clock clock) : m_Clock(std::move(clock)) {}

// The first reading becomes zero, even from a const getter: readings of 500 and then 503.5 give 0
// and 3.5.
double TimestampedRequestList::Now() const
{
    const double reading = m_Clock();
    if (!m_Start) m_Start = reading;
    return reading - *m_Start;
}

void TimestampedRequestList::AddSent(std::int64_t id)
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    _sent[id] = Now();
    _lastSent = id;
}

void TimestampedRequestList::AddAnswered(std::int64_t id)
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    const double now = Now();
    _lastReceivedTime = now;
    // Id 0 counts as news without answering a packet: it refreshes only the last received time.
    if (id != 0) {
        _answered[id] = now;
        _lastAnswered = id;
    }
}

bool TimestampedRequestList::IsAnswered(std::int64_t id) const
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    return IsAnsweredLocked(id);
}

bool TimestampedRequestList::IsSent(std::int64_t id) const
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    return _sent.count(id) != 0;
}

// An id that was not sent gives 0, the same as one sent just now; IsSent tells them apart.
double TimestampedRequestList::GetAge(std::int64_t id) const
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    auto it = _sent.find(id);
    return it == _sent.end() ? 0.0 : Now() - it->second;
}

double TimestampedRequestList::GetAnswerAge(std::int64_t id) const
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    auto it = _answered.find(id);
    return it == _answered.end() ? 0.0 : Now() - it->second;
}

double TimestampedRequestList::RoundtripLocked(std::int64_t id) const
{
    auto sent = _sent.find(id);
    if (sent == _sent.end()) return 0.0;
    auto answered = _answered.find(id);
    // An unanswered packet's round trip grows until its answer: sent at 2.0 and read at 5.0 it is
    // 3.0.
    const double end = answered == _answered.end() ? Now() : answered->second;
    return end - sent->second;
}

double TimestampedRequestList::GetRoundtripTime(std::int64_t id) const
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    return RoundtripLocked(id);
}

std::size_t TimestampedRequestList::Count() const
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    return _sent.size();
}

bool TimestampedRequestList::IsEmpty() const { return Count() == 0; }

std::int64_t TimestampedRequestList::LastSent() const
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    return _lastSent.value_or(0);
}

std::int64_t TimestampedRequestList::LastAnswered() const
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    return _lastAnswered.value_or(0);
}

double TimestampedRequestList::LastReceivedAge() const
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    return _lastReceivedTime ? Now() - *_lastReceivedTime : 0.0;
}

// Averages the answers of the last _averageSpan seconds, weighting later ids more. The result is
// NaN when nothing qualifies, so callers must test for it before comparing.
double TimestampedRequestList::GetAverageRoundtripTime()
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    if (_sent.empty()) return 0.0;
    const std::int64_t start = _latestNotInSpan.value_or(0);
    _latestNotInSpan = start;
    const std::int64_t last = _lastSent.value_or(0);
    if (start > last) return std::numeric_limits<double>::quiet_NaN();
    const std::int64_t lastAnswered = _lastAnswered.value_or(0);
    double count = 0, sum = 0, total = 0;
    for (auto it = _sent.lower_bound(start); it != _sent.end() && it->first <= last; ++it) {
        const std::int64_t id = it->first;
        const bool answered = IsAnsweredLocked(id);
        const bool inSpan = answered && (Now() - _answered.at(id)) <= _averageSpan;
        // The last answered packet counts even after its answer has left the span, so a quiet
        // connection keeps a value.
        if (inSpan || id == lastAnswered) {
            const double rtt = RoundtripLocked(id);
            if (answered || total * rtt >= sum) {
                count += 1;
                // The n-th counted packet weighs n: round trips of 0.1, 0.2 and 0.3 give 1.4 / 6,
                // about 0.23.
                sum += rtt * count;
                total += count;
            }
        }
        // The next call starts at this id, itself included.
        if (answered && !inSpan) _latestNotInSpan = id;
    }
    if (total == 0) return std::numeric_limits<double>::quiet_NaN();
    return sum / total;
}

double TimestampedRequestList::GetLatestRoundTripTime() const
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    if (_sent.empty()) return 0.0;
    // Sent ids exist here, so _lastSent is set and equality means both hold a value.
    if (_lastSent == _lastAnswered) return RoundtripLocked(*_lastSent);
    const std::int64_t lastAnswered = _lastAnswered.value_or(0);
    const std::int64_t lastSent = _lastSent.value_or(0);
    double pending = 0.0;
    auto it = _sent.upper_bound(lastAnswered);
    if (it != _sent.end() && it->first <= lastSent) pending = RoundtripLocked(it->first);
    const double answered = _lastAnswered ? RoundtripLocked(*_lastAnswered) : 0.0;
    // A waiting packet raises the result only once it exceeds the last answered trip: with 0.1
    // answered, a wait of 0.02 gives 0.1 and one of 0.5 gives 0.5.
    return std::max(pending, answered);
}

void TimestampedRequestList::Reset()
{
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    _sent.clear();
    _answered.clear();
    _lastSent.reset();
    _lastAnswered.reset();
    _lastReceivedTime.reset();
    _latestNotInSpan.reset();
    // Stored times are relative to this start, so it is cleared only together with them.
    m_Start.reset();
}

}  // namespace CorvaneNet::Network::ScalableServer

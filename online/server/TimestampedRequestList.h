// Send and answer times of requests by packet id: average and latest round trips, age of the last news.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

namespace CorvaneNet::Network::ScalableServer {

class TimestampedRequestList {
public:
    // The clock reads monotonic seconds; the list's time starts at its first reading.
    using Clock = std::function<double()>;
    TimestampedRequestList();
    explicit TimestampedRequestList(Clock clock);

    void AddSent(std::int64_t id);
    void AddAnswered(std::int64_t id);
    bool IsAnswered(std::int64_t id) const;
    bool IsSent(std::int64_t id) const;
    double GetAge(std::int64_t id) const;
    double GetAnswerAge(std::int64_t id) const;
    double GetRoundtripTime(std::int64_t id) const;
    std::size_t Count() const;
    bool IsEmpty() const;
    std::int64_t LastSent() const;
    std::int64_t LastAnswered() const;
    double LastReceivedAge() const;
    double GetAverageRoundtripTime();
    double GetLatestRoundTripTime() const;
    void Reset();

private:
    double Now() const;
    double RoundtripLocked(std::int64_t id) const;
    bool IsAnsweredLocked(std::int64_t id) const { return _answered.count(id) != 0; }

    mutable std::recursive_mutex m_Lock;
    Clock m_Clock;
    mutable std::optional<double> m_Start;
    std::map<std::int64_t, double> _sent;
    std::map<std::int64_t, double> _answered;
    std::optional<std::int64_t> _lastSent;
    std::optional<std::int64_t> _lastAnswered;
    std::optional<double> _lastReceivedTime;
    float _averageSpan = 20.f;
    std::optional<std::int64_t> _latestNotInSpan;
};

}  // namespace CorvaneNet::Network::ScalableServer

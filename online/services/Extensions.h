// The online layer's small list, colour, date and time-span operations.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace CorvaneNet::Utils::Extensions {

struct IEnumerableExtension {
    template <typename Seq>
    static auto First(const Seq& seq) -> std::decay_t<decltype(*std::begin(seq))>
    {
        auto it = std::begin(seq);
        if (it == std::end(seq)) return {};
        return *it;
    }
};

struct ListExtension {
    template <typename T>
    static T First(const std::vector<T>* list)
    {
        return list && !list->empty() ? list->front() : T{};
    }
    template <typename T>
    static T Last(const std::vector<T>* list)
    {
        return list && !list->empty() ? list->back() : T{};
    }
    template <typename T>
    static T RemoveFirst(std::vector<T>* list)
    {
        if (!list || list->empty()) return T{};
        T v = list->front();
        list->erase(list->begin());
        return v;
    }
    template <typename T>
    static T RemoveLast(std::vector<T>* list)
    {
        if (!list || list->empty()) return T{};
        T v = list->back();
        list->pop_back();
        return v;
    }
    static std::optional<std::int32_t> Max(const std::vector<std::optional<std::int32_t>>* list);
    // Never below -1; -1 for none or empty.
    static std::int32_t Max(const std::vector<std::int32_t>* list);
    // 32-bit wrap-around.
    static std::int32_t Sum(const std::vector<std::int32_t>* list);
};

struct Color32 {
    std::uint8_t r, g, b, a;
};
struct Color {
    float r, g, b, a;
};

struct ColorExtension {
    static std::string ToHex(Color32 color, bool includeAlpha = false);
    // Channels clamped to [0, 1], times 255, rounded half to even.
    static std::string ToHex(Color color, bool includeAlpha = false);
};

struct DateTimeExtension {
    // Milliseconds since the Unix epoch as a point in time (shown in local time by the callers' formatters).
    static std::chrono::system_clock::time_point UnixTimeStampToDateTime(double unixTimeStamp);
    // The local calendar time of a point.
    static std::tm ToLocal(std::chrono::system_clock::time_point point);
};

struct TimeSpanExtension {
    // The smallest non-zero unit of the span alone ("3 days", "1 second"); empty under one second.
    static std::string ToStringExtended(std::chrono::duration<double> span, const std::string& format = {});
};

}  // namespace CorvaneNet::Utils::Extensions

namespace CorvaneNet::Utils {

struct Format {
    static std::string HexStringFromUInt64(std::uint64_t value);
    // Parses an unsigned 64-bit decimal; std::invalid_argument or std::out_of_range when it does not parse.
    static std::string HexStringFromString(const std::string& decimal);
};

}  // namespace CorvaneNet::Utils

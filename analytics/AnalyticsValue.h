// The values of analytics properties and the insertion-ordered dictionary that holds them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace CorvaneNet::Analytics {

// A value of one of the event enumerations, kept as its member's name.
struct AnalyticsEnum {
    std::string Name;
    bool operator==(const AnalyticsEnum&) const = default;
};

// None (std::monostate), text, 32- or 64-bit integer, float, flag or enumeration member.
using AnalyticsValue =
    std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, bool, AnalyticsEnum>;

// The one text form of a value (none gives an empty text).
std::string ToText(const AnalyticsValue& value);
nlohmann::json ToJson(const AnalyticsValue& value);

// Keys in insertion order; a key set again keeps its place. A key whose value is none is present all the same.
class AnalyticsProperties {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsProperties() = default;
    AnalyticsProperties(std::initializer_list<Entry> entries);

    void Set(const std::string& key, AnalyticsValue value);
    bool Has(const std::string& key) const { return Find(key) != nullptr; }
    const AnalyticsValue* Find(const std::string& key) const;
    void Remove(const std::string& key);
    std::size_t Size() const { return m_Entries.size(); }
    bool Empty() const { return m_Entries.empty(); }
    std::vector<std::string> Keys() const;
    const std::vector<Entry>& Entries() const { return m_Entries; }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

    // A new dictionary: every entry of first, then every entry of second whose key first lacks.
    static AnalyticsProperties Merge(const AnalyticsProperties& first, const AnalyticsProperties& second);

    // A JSON object with the keys in order.
    std::string ToJsonText() const;

    bool operator==(const AnalyticsProperties&) const = default;

private:
    std::vector<Entry> m_Entries;
};

// Helpers for optional arguments: none when absent.
template <typename T>
AnalyticsValue OrNone(const std::optional<T>& value)
{
    if (!value) return std::monostate{};
    return AnalyticsValue(*value);
}

}  // namespace CorvaneNet::Analytics

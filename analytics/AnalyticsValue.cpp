/*
 * Converts property values to text and JSON, and implements the ordered dictionary that carries
 * them. Both conversions visit the variant with one overload per alternative, so a new alternative
 * fails to compile until each visitor handles it. The dictionary is a plain vector searched from
 * the front, and Set keeps its keys unique, which Merge and ToJsonText rely on.
 */
#include "analytics/AnalyticsValue.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace CorvaneNet::Analytics {

std::string ToText(const AnalyticsValue& value)
{
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(std::int32_t v) const { return std::to_string(v); }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(float v) const
        {
            char buffer[32];
            // Gives the shortest text that reads back as the same float, independent of the
            // locale: 0.1f becomes 0.1.
            auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
            return std::string(buffer, result.ptr);
        }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(const AnalyticsEnum& e) const { return e.Name; }
    };
    return std::visit(Visitor{}, value);
}

nlohmann::json ToJson(const AnalyticsValue& value)
{
    struct Visitor {
        nlohmann::json operator()(std::monostate) const { return nullptr; }
        nlohmann::json operator()(const std::string& s) const { return s; }
        nlohmann::json operator()(std::int32_t v) const { return v; }
        nlohmann::json operator()(std::int64_t v) const { return v; }
        // Widening exposes the float's exact value, so 0.1f is written as 0.10000000149011612 in
        // JSON, unlike in ToText.
        nlohmann::json operator()(float v) const { return static_cast<double>(v); }
        nlohmann::json operator()(bool v) const { return v; }
        nlohmann::json operator()(const AnalyticsEnum& e) const { return e.Name; }
    };
    return std::visit(Visitor{}, value);
}

AnalyticsProperties::AnalyticsProperties(std::initializer_list<Entry> entries)
{
    // Going through Set means that a key listed twice keeps its first place and takes its last
    // value.
    for (const auto& e : entries) Set(e.first, e.second);
}

void AnalyticsProperties::Set(const std::string& key, AnalyticsValue value)
{
    for (auto& e : m_Entries)
        if (e.first == key) {
            e.second = std::move(value);
            return;
        }
    m_Entries.emplace_back(key, std::move(value));
}

// The pointer leads into the vector, so a Set that adds a key or a Remove can invalidate it.
const AnalyticsValue* AnalyticsProperties::Find(const std::string& key) const
{
    for (const auto& e : m_Entries)
        if (e.first == key) return &e.second;
    return nullptr;
}

void AnalyticsProperties::Remove(const std::string& key)
{
    for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it)
        if (it->first == key) {
            m_Entries.erase(it);
            return;
        }
}

std::vector<std::string> AnalyticsProperties::Keys() const
{
    std::vector<std::string> keys;
    keys.reserve(m_Entries.size());
    for (const auto& e : m_Entries) keys.push_back(e.first);
    return keys;
}

AnalyticsProperties AnalyticsProperties::Merge(const AnalyticsProperties& first, const AnalyticsProperties& second)
{
    AnalyticsProperties merged = first;
    // Testing against first is enough, as the keys of second are already unique. For example, a=1,
    // b=2 merged with b=3, c=4 gives a=1, b=2, c=4.
    for (const auto& e : second)
        if (!first.Has(e.first)) merged.m_Entries.push_back(e);
    return merged;
}

std::string AnalyticsProperties::ToJsonText() const
{
    // nlohmann's object sorts its keys; the order is part of what is sent, so the text is written by hand.
    std::string out = "{";
    bool first = true;
    for (const auto& e : m_Entries) {
        if (!first) out += ",";
        first = false;
        // Dumping the key as a JSON string adds the quotes and escapes.
        out += nlohmann::json(e.first).dump();
        out += ":";
        out += ToJson(e.second).dump();
    }
    return out + "}";
}

}  // namespace CorvaneNet::Analytics

/*
 * Turns a reply body into JSON and picks typed members out of it, giving none or the caller's
 * fallback when the shape is wrong. Data runs Parse and hands over the envelope's object, which
 * callers then pass to the member readers; Texts builds on Array, TextOr on Text, and ReadLinks on
 * Object and Text. The hash functions at the end work apart from the JSON, and nothing here keeps
 * state between calls.
 */
#include "online/services/RestJson.h"

#include <cmath>
#include <cstring>

#include "engine/core/DocumentLimits.h"
#include "saves/SaveJson.h"

namespace CorvaneNet::Network::RestApi {

nlohmann::json RestJson::Parse(const std::string& body) { return engine::ParseJson(body); }

std::optional<nlohmann::json> RestJson::Data(const std::string& body)
{
    // A discarded value is not an object, so a body that does not parse leaves by the same test.
    nlohmann::json doc = Parse(body);
    if (!doc.is_object()) return std::nullopt;
    auto it = doc.find("data");
    if (it == doc.end() || !it->is_object()) return std::nullopt;
    // doc is local, so its member can be moved out instead of copied deeply.
    return std::move(*it);
}

// The result points into parent, so it is valid only while parent lives and is not changed.
const nlohmann::json* RestJson::Object(const nlohmann::json& parent, const char* key)
{
    if (!parent.is_object()) return nullptr;
    auto it = parent.find(key);
    return it != parent.end() && it->is_object() ? &*it : nullptr;
}

const nlohmann::json* RestJson::Array(const nlohmann::json& parent, const char* key)
{
    if (!parent.is_object()) return nullptr;
    auto it = parent.find(key);
    return it != parent.end() && it->is_array() ? &*it : nullptr;
}

OptionalText RestJson::Text(const nlohmann::json& o, const char* key)
{
    if (!o.is_object()) return std::nullopt;
    auto it = o.find(key);
    if (it == o.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::string RestJson::TextOr(const nlohmann::json& o, const char* key, const std::string& fallback)
{
    return Text(o, key).value_or(fallback);
}

int RestJson::Int(const nlohmann::json& o, const char* key, int fallback)
{
    if (!o.is_object()) return fallback;
    auto it = o.find(key);
    if (it == o.end()) return fallback;
    return engine::JsonToInt32(*it).value_or(fallback);
}

std::int64_t RestJson::Int64(const nlohmann::json& o, const char* key, std::int64_t fallback)
{
    if (!o.is_object()) return fallback;
    auto it = o.find(key);
    if (it == o.end()) return fallback;
    return engine::JsonToInt64(*it).value_or(fallback);
}

float RestJson::Float(const nlohmann::json& o, const char* key, float fallback)
{
    if (!o.is_object()) return fallback;
    auto it = o.find(key);
    if (it == o.end() || !it->is_number()) return fallback;
    double v = it->get<double>();
    // The limit lies just under the largest float, about 3.4028e38; a double such as 1e39 would
    // not fit the cast below.
    if (!std::isfinite(v) || std::fabs(v) > 3.4e38) return fallback;
    return static_cast<float>(v);
}

bool RestJson::Bool(const nlohmann::json& o, const char* key, bool fallback)
{
    if (!o.is_object()) return fallback;
    auto it = o.find(key);
    return it != o.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

std::optional<std::vector<std::string>> RestJson::Texts(const nlohmann::json& o, const char* key)
{
    const nlohmann::json* list = Array(o, key);
    if (!list) return std::nullopt;
    std::vector<std::string> out;
    // Elements of other types are dropped: ["a", 1, "b"] gives two texts. An empty array gives an
    // empty list, not none.
    for (const auto& e : *list)
        if (e.is_string()) out.push_back(e.get<std::string>());
    return out;
}

std::optional<DateTime> RestJson::ParseDate(const OptionalText& text)
{
    if (!text || text->empty()) return std::nullopt;
    std::string t = *text;
    // Index 10 is the place right after "yyyy-MM-dd"; the size test keeps it in range.
    if (t.size() > 10 && t[10] == ' ') t[10] = 'T';
    if (t.size() == 10) t += "T00:00:00";
    DateTime time;
    if (!Fennick::SaveModule::ParseIsoDate(t, time)) return std::nullopt;
    return time;
}

std::string RestJson::FormatDay(DateTime time) { return Fennick::SaveModule::FormatLocalDay(time); }

std::size_t RestJson::Utf16Length(const std::string& text)
{
    // One character each of one, two and four bytes makes 7 bytes and counts 1 + 1 + 2 = 4.
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) == 0x80) continue;  // continuation byte
        n += c >= 0xF0 ? 2 : 1;            // four-byte sequences are surrogate pairs
    }
    return n;
}

Links RestJson::ReadLinks(const nlohmann::json& data)
{
    Links links;
    if (const nlohmann::json* l = Object(data, "_links")) {
        links.first = Text(*l, "first");
        links.last = Text(*l, "last");
        links.next = Text(*l, "next");
        links.prev = Text(*l, "prev");
    }
    return links;
}

std::int32_t RecordHash::Of(const std::string& text)
{
    // FNV-1a: stable across runs and libraries.
    std::uint32_t h = 2166136261u;
    // The unsigned char keeps bytes above 0x7F from being sign-extended. An empty text hashes to
    // the start value, unlike an absent one, which gives 0.
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return static_cast<std::int32_t>(h);
}

std::int32_t RecordHash::Of(const std::optional<DateTime>& time)
{
    if (!time) return 0;
    auto ticks = static_cast<std::uint64_t>(time->time_since_epoch().count());
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32));
}

std::int32_t RecordHash::Of(double value)
{
    std::uint64_t bits = 0;
    // For 1.0 the bits are 0x3FF0000000000000, which fold to 0x3FF00000.
    if (value != 0) std::memcpy(&bits, &value, sizeof bits);  // +0 and -0 compare equal
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32));
}

}  // namespace CorvaneNet::Network::RestApi

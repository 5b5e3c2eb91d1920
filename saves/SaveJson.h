// Reading and writing save records as JSON: members checked by kind, base64 byte blocks, local ISO dates.
// A member of the wrong kind fails the whole record; a missing member keeps the record's value.
#pragma once

#include <chrono>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace Fennick::SaveModule {

using Json = nlohmann::json;
using Clock = std::chrono::system_clock;

std::string Base64Encode(std::string_view bytes);
// False on anything but canonical base64.
bool Base64Decode(std::string_view text, std::string& bytes);

// The text of a save object with a digest of its content stored in it (member "ContentDigest").
std::string SealedJsonText(Json object);
// Checks and removes the stored digest of a save object read back. Every record this program writes has one: a
// record without a digest, or with one that does not match its content, fails with the reason in error.
// A text from elsewhere than a save (required false) may come without a digest.
bool CheckJsonSeal(Json& object, std::string& error, bool required = true);

// "2026-12-27T16:48:03.1234567+01:00" in local time; seven fractional digits at most, trailing zeros dropped.
std::string FormatIsoDate(Clock::time_point time);
// Accepts the form above, with or without fraction and offset ("Z" is UTC, no offset is local time).
bool ParseIsoDate(std::string_view text, Clock::time_point& time);
// Seconds of a calendar date and wall-clock time read as UTC; false for a field out of its range
// (month 13, 31 April, hour 24, ...) instead of rolling it over into the next unit.
bool CivilSeconds(int year, int month, int day, int hour, int minute, int second, long long& seconds);
// "yyyy-MM-dd" of the local date.
std::string FormatLocalDay(Clock::time_point time);

// Reads typed members from one JSON object; the first mismatch is kept in Error and later reads do nothing.
class JsonIn {
public:
    explicit JsonIn(const Json& object, std::string context = {});

    bool Ok() const { return m_Error.empty(); }
    const std::string& Error() const { return m_Error; }
    bool Fail(const std::string& message);

    const Json* Find(const char* name) const;

    template <typename T>
    void Get(const char* name, T& value)
    {
        if (!Ok()) return;
        const Json* j = Find(name);
        if (!j) return;
        if (!Read(*j, value)) Fail(std::string("member ") + name + " has the wrong kind");
    }
    void GetBytes(const char* name, std::string& bytes);
    void GetDate(const char* name, Clock::time_point& time);

    // Reads one value of a supported kind; false on a mismatch.
    static bool Read(const Json& j, bool& v);
    static bool Read(const Json& j, std::string& v);
    static bool Read(const Json& j, float& v);
    static bool Read(const Json& j, double& v);
    template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) static bool Read(const Json& j, T& v)
    {
        if (j.is_number_integer() || j.is_number_unsigned()) {
            if (j.is_number_unsigned()) {
                auto u = j.get<std::uint64_t>();
                if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
                v = static_cast<T>(u);
                return true;
            }
            auto s = j.get<std::int64_t>();
            if (s < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                (s > 0 && static_cast<std::uint64_t>(s) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
                return false;
            v = static_cast<T>(s);
            return true;
        }
        return false;
    }
    template <typename E>
    requires std::is_enum_v<E>
    static bool Read(const Json& j, E& v)
    {
        std::underlying_type_t<E> raw{};
        if (!Read(j, raw)) return false;
        v = static_cast<E>(raw);
        return true;
    }
    template <typename T>
    static bool Read(const Json& j, std::vector<T>& v)
    {
        if (j.is_null()) {
            v.clear();
            return true;
        }
        if (!j.is_array()) return false;
        std::vector<T> out;
        out.reserve(j.size());
        for (const auto& e : j) {
            T item{};
            if (!Read(e, item)) return false;
            out.push_back(std::move(item));
        }
        v = std::move(out);
        return true;
    }
    template <typename T>
    static bool Read(const Json& j, std::optional<T>& v)
    {
        if (j.is_null()) {
            v.reset();
            return true;
        }
        T item{};
        if (!Read(j, item)) return false;
        v = std::move(item);
        return true;
    }
    // An enumeration key written as its number (a value without a name).
    template <typename K>
    static bool NumericKey(const std::string& text, K& key)
    {
        if (text.empty() || text.size() > 11) return false;
        std::size_t i = text[0] == '-' ? 1 : 0;
        if (i == text.size()) return false;
        long long v = 0;
        for (; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            v = v * 10 + (text[i] - '0');
        }
        key = static_cast<K>(text[0] == '-' ? -v : v);
        return true;
    }

private:
    const Json& m_Object;
    std::string m_Context;
    std::string m_Error;
};

template <typename E>
requires std::is_enum_v<E> Json EnumJson(E value) { return static_cast<std::underlying_type_t<E>>(value); }

template <typename E>
Json EnumListJson(const std::vector<E>& values)
{
    Json out = Json::array();
    for (E e : values) out.push_back(EnumJson(e));
    return out;
}

}  // namespace Fennick::SaveModule

// Reading the web API's reply bodies: the envelope's "data" object, typed members that tolerate absence, dates in
// the service's text forms, and the hashes the catalogue records combine.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "online/services/Endpoint.h"
#include "online/services/LinqExtensions.h"

namespace CorvaneNet::Network::RestApi {

using DateTime = std::chrono::system_clock::time_point;
using OptionalText = std::optional<std::string>;

struct RestJson {
    // The error a call reports when a successful reply cannot be read as its record.
    static WebErrorPtr InvalidReply(int status)
    {
        return std::make_shared<WebError>(BaseEndpoint::kInvalidReplyError, status);
    }

    // The whole body as JSON (depth-limited); a discarded value when it does not parse.
    static nlohmann::json Parse(const std::string& body);
    // The envelope's "data" object; none when the body is not an object holding one.
    static std::optional<nlohmann::json> Data(const std::string& body);
    // The member when it is an object (or array); none otherwise.
    static const nlohmann::json* Object(const nlohmann::json& parent, const char* key);
    static const nlohmann::json* Array(const nlohmann::json& parent, const char* key);

    // Typed members: the fallback (or none) when the member is absent, null or of another type.
    static OptionalText Text(const nlohmann::json& o, const char* key);
    static std::string TextOr(const nlohmann::json& o, const char* key, const std::string& fallback = {});
    static int Int(const nlohmann::json& o, const char* key, int fallback = 0);
    static std::int64_t Int64(const nlohmann::json& o, const char* key, std::int64_t fallback = 0);
    static float Float(const nlohmann::json& o, const char* key, float fallback = 0.f);
    static bool Bool(const nlohmann::json& o, const char* key, bool fallback = false);
    static std::optional<std::vector<std::string>> Texts(const nlohmann::json& o, const char* key);

    // "2026-12-28T10:15:00Z", "2026-12-28T10:15:00+01:00", "2026-12-28 10:15:00" or "2026-12-28"; none when
    // the text is absent, empty or no such form.
    static std::optional<DateTime> ParseDate(const OptionalText& text);
    // "yyyy-MM-dd" of a date in local time.
    static std::string FormatDay(DateTime time);

    // Length in UTF-16 code units (characters as the service counts them) of UTF-8 text.
    static std::size_t Utf16Length(const std::string& text);

    // The paging links of a paged reply's "data".
    static Links ReadLinks(const nlohmann::json& data);
};

// Stable 32-bit hashes for the records' hash codes (0 for absent values), combined as the records say.
struct RecordHash {
    static std::int32_t Of(const std::string& text);
    static std::int32_t Of(const OptionalText& text) { return text ? Of(*text) : 0; }
    static std::int32_t Of(const std::optional<DateTime>& time);
    static std::int32_t Of(double value);
    // h * 397 ^ value, with wrapping arithmetic.
    static std::int32_t Mix(std::int32_t h, std::int32_t value)
    {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(h) * 397u) ^ value;
    }
    // A hash that ignores order and repetition, for lists compared as sets: the sum of the distinct
    // elements' hashes.
    template <typename T>
    static std::int32_t OfSet(const std::vector<T>& items)
    {
        std::uint32_t sum = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            bool seen = false;
            for (std::size_t j = 0; j < i && !seen; ++j) seen = items[j] == items[i];
            if (!seen) sum += static_cast<std::uint32_t>(items[i].GetHashCode());
        }
        return static_cast<std::int32_t>(sum);
    }
};

// A call whose record is read from the envelope's "data"; a reply that cannot be read reports "invalid_reply".
template <typename T>
class RecordEndpoint : public Endpoint<T> {
public:
    using Callback = typename Endpoint<T>::Callback;
    using Endpoint<T>::Endpoint;

protected:
    // The record, or none when "data" does not hold it.
    virtual std::shared_ptr<const T> Read(const nlohmann::json& data) const = 0;

    void ProcessResponse(const Callback& onCompletion) override
    {
        if (!onCompletion) return;
        std::shared_ptr<const T> record;
        if (auto data = RestJson::Data(this->_HTTPResponse.DataAsText())) record = Read(*data);
        if (!record) onCompletion(nullptr, RestJson::InvalidReply(this->_HTTPResponse.StatusCode));
        else onCompletion(record, nullptr);
    }
};

// Two lists holding the same elements, order and repetition aside.
template <typename T>
bool SameSet(const std::vector<T>& a, const std::vector<T>& b)
{
    return Utils::LinqExtensions::Diff(a, b).empty();
}

}  // namespace CorvaneNet::Network::RestApi

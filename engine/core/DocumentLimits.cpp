#include "engine/core/DocumentLimits.h"

#include <cmath>
#include <limits>

namespace engine {

std::string DocumentTooDeepError()
{
    return "the document is nested deeper than " + std::to_string(MaxDocumentDepth) + " levels";
}

nlohmann::json ParseJson(std::string_view text, std::string* error)
{
    bool tooDeep = false;
    // The parser itself keeps its stack on the heap; the limit protects every recursive walk after it
    // (dump, copy, comparison). Values past the limit are discarded as they are met.
    auto limit = [&tooDeep](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        if (tooDeep) return false;
        if ((event == nlohmann::json::parse_event_t::object_start ||
             event == nlohmann::json::parse_event_t::array_start) &&
            depth >= MaxDocumentDepth) {
            tooDeep = true;
            return false;
        }
        return true;
    };
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), limit, false);
    if (tooDeep) {
        if (error) *error = DocumentTooDeepError();
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    if (doc.is_discarded() && error) {
        // Parsing again with exceptions on only names the fault; a malformed document is rare.
        try {
            const nlohmann::json strict = nlohmann::json::parse(text.begin(), text.end());
            (void)strict;
            *error = "malformed JSON";
        } catch (const nlohmann::json::exception& e) {
            // A number past the double's range is an out_of_range error, not a parse_error.
            *error = e.what();
        }
    }
    return doc;
}

namespace {
template <typename Int>
std::optional<Int> ToWhole(const nlohmann::json& value)
{
    constexpr auto lo = std::numeric_limits<Int>::min();
    constexpr auto hi = std::numeric_limits<Int>::max();
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(hi)) return std::nullopt;
        return static_cast<Int>(v);
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v < lo || v > hi) return std::nullopt;
        return static_cast<Int>(v);
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // Both bounds as doubles: hi may round up, so the upper test is strict against 2^bits.
        const double upper = std::ldexp(1.0, std::numeric_limits<Int>::digits);
        if (!std::isfinite(d) || d != std::floor(d) || d < static_cast<double>(lo) || d >= upper) return std::nullopt;
        return static_cast<Int>(d);
    }
    return std::nullopt;
}
}  // namespace

std::optional<std::int32_t> JsonToInt32(const nlohmann::json& value) { return ToWhole<std::int32_t>(value); }

std::optional<std::int64_t> JsonToInt64(const nlohmann::json& value) { return ToWhole<std::int64_t>(value); }

}  // namespace engine

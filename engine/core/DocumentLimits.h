// Limits on documents read from files, assets and peers: nesting depth and whole-number conversion.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// The deepest nesting of objects and arrays (or XML elements) accepted in any document.
inline constexpr int MaxDocumentDepth = 256;

// The error text for a document nested deeper than MaxDocumentDepth.
std::string DocumentTooDeepError();

// Parses JSON, refusing (while parsing) any document nested deeper than MaxDocumentDepth.
// Returns a discarded value on failure and, when error is given, says why.
nlohmann::json ParseJson(std::string_view text, std::string* error = nullptr);

// A JSON number as a whole number, range-checked before any conversion: a float must be finite,
// whole and in range. Anything else is empty.
std::optional<std::int32_t> JsonToInt32(const nlohmann::json& value);
std::optional<std::int64_t> JsonToInt64(const nlohmann::json& value);

}  // namespace engine

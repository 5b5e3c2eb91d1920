// A 128-bit identifier with the standard text forms ("D": 8-4-4-4-12 hexadecimal digits, "N": 32 digits).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orvo {

struct Guid {
    // The 16 bytes in the order their digits are written.
    std::array<std::uint8_t, 16> Bytes{};

    bool operator==(const Guid&) const = default;
    bool IsEmpty() const { return *this == Guid{}; }
    // "D" (with hyphens, the default) or "N" (32 digits); lower case.
    std::string ToString(std::string_view format = "D") const;
    // The "D" or "N" form, upper- or lower-case digits.
    static std::optional<Guid> Parse(std::string_view text);
    static std::optional<Guid> ParseExact(std::string_view text, std::string_view format);
    static Guid NewGuid();
};

}  // namespace Orvo

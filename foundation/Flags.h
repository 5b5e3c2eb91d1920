// Bit operations on 32-bit, 16-bit and 8-bit integers.
#pragma once

#include <cstdint>

namespace Orvo {

class Flags {
public:
#define ORVO_FLAGS_FOR(T)                                                       \
    static T Set(T source, T flags) { return T(source | flags); }               \
    static T Unset(T source, T flags) { return T(source & ~flags); }            \
    static T Toggle(T source, T flags) { return T(source ^ flags); }            \
    static bool IsSet(T source, T flags) { return T(source & flags) == flags; } \
    static bool HasAny(T source, T flags) { return T(source & flags) != 0; }
    ORVO_FLAGS_FOR(std::int32_t)
    ORVO_FLAGS_FOR(std::int16_t)
    ORVO_FLAGS_FOR(std::uint8_t)
#undef ORVO_FLAGS_FOR
};

}  // namespace Orvo

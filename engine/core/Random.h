// The engine's process-wide generator (xorshift128), the same sequence for a seed on every machine.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    // Reseeds; every later draw anywhere in the process follows from the seed.
    static void InitState(std::int32_t seed);
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float Value();
    static std::uint32_t NextUInt();
};

}  // namespace engine

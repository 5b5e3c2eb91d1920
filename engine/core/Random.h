// The process-wide pseudo-random generator (xorshift128): an integer draw in [min, max) and a reseed.
// For presentation and the framework only: shared game state draws from the game's seeded generators.
#pragma once

#include <cstdint>

namespace engine {

class RandomGenerator {
public:
    RandomGenerator();  // seeded from the clock and the process
    explicit RandomGenerator(std::int32_t seed) { InitState(seed); }
    void InitState(std::int32_t seed);
    std::uint32_t NextUInt();
    // An integer in [min, max); min when max <= min.
    std::int32_t Range(std::int32_t min, std::int32_t max);

private:
    std::uint32_t m_s[4];
};

class Random {
public:
    static std::int32_t Range(std::int32_t min, std::int32_t max) { return Generator().Range(min, max); }
    static void InitState(std::int32_t seed) { Generator().InitState(seed); }
    // An unpredictable 32-bit seed.
    static std::int32_t UnpredictableSeed();
    static RandomGenerator& Generator();
};

}  // namespace engine

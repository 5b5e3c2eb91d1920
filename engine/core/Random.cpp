/*
 * Steps a four-word xorshift state filled from a seed; generators without a given seed take one
 * from the clock and a counter.
 */
#include "engine/core/Random.h"

#include <atomic>
#include <chrono>

namespace engine {

RandomGenerator::RandomGenerator() { InitState(Random::UnpredictableSeed()); }

void RandomGenerator::InitState(std::int32_t seed)
{
    // Expand the seed with a linear congruence so that nearby seeds give unrelated states.
    std::uint32_t x = static_cast<std::uint32_t>(seed);
    for (std::uint32_t& s : m_s) {
        x = 1812433253u * (x ^ (x >> 30)) + 1u;
        s = x;
    }
    // An all-zero state would make NextUInt return 0 forever, as it only shifts and xors these
    // words.
    if ((m_s[0] | m_s[1] | m_s[2] | m_s[3]) == 0) m_s[0] = 1;
}

std::uint32_t RandomGenerator::NextUInt()
{
    std::uint32_t t = m_s[0] ^ (m_s[0] << 11);
    m_s[0] = m_s[1];
    m_s[1] = m_s[2];
    m_s[2] = m_s[3];
    m_s[3] = m_s[3] ^ (m_s[3] >> 19) ^ t ^ (t >> 8);
    return m_s[3];
}

std::int32_t RandomGenerator::Range(std::int32_t min, std::int32_t max)
{
    if (max <= min) return min;
    // The difference can overflow 32 signed bits, so it is taken in 64. Range(-3, 4) has span 7: a
    // draw of 12 leaves 5 and gives 2.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<std::int32_t>(min + static_cast<std::int64_t>(NextUInt() % span));
}

std::int32_t Random::UnpredictableSeed()
{
    static std::atomic<std::uint32_t> counter{0x9E3779B9u};
    const auto now = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    // The counter moves at each call, so two calls reading the same clock value still get
    // different seeds.
    const std::uint32_t mixed = static_cast<std::uint32_t>(now ^ (now >> 32)) ^ counter.fetch_add(0x6D2B79F5u);
    return static_cast<std::int32_t>(mixed);
}

RandomGenerator& Random::Generator()
{
    static RandomGenerator generator;
    return generator;
}

}  // namespace engine

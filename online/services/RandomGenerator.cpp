#include "online/services/RandomGenerator.h"

#include <openssl/rand.h>

#include <ctime>

namespace CorvaneNet::Utils {

LCGRandomGenerator::LCGRandomGenerator() { _seed = static_cast<std::uint32_t>(std::time(nullptr)); }

std::uint32_t LCGRandomGenerator::Rand()
{
    _seed = _seed * 1664525u + 1013904223u;
    return _seed;
}

std::uint32_t LCGRandomGenerator::Range(std::uint32_t min, std::uint32_t max)
{
    std::uint32_t r = Rand();
    std::uint32_t span = max - min;
    return span == 0 ? min : min + r % span;
}

namespace {
constexpr std::uint64_t kModulus = 2147483647u;  // 2^31 - 1
std::uint64_t StateFromSeed(std::int64_t seed)
{
    std::uint64_t s = static_cast<std::uint64_t>(seed < 0 ? -seed : seed) % kModulus;
    return s == 0 ? 1 : s;
}
}  // namespace

SystemRandomGenerator::SystemRandomGenerator()
{
    std::uint32_t entropy = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&entropy), sizeof entropy) != 1)
        entropy = static_cast<std::uint32_t>(std::time(nullptr));
    _random = StateFromSeed(entropy);
}

SystemRandomGenerator::SystemRandomGenerator(std::uint32_t seed)
{
    _seed = seed;
    SeedUpdated();
}

void SystemRandomGenerator::SeedUpdated() { _random = StateFromSeed(static_cast<std::int32_t>(_seed)); }

std::uint32_t SystemRandomGenerator::Next31()
{
    _random = (_random * 48271u) % kModulus;
    return static_cast<std::uint32_t>(_random);
}

std::uint32_t SystemRandomGenerator::Rand()
{
    std::uint32_t v = Next31();
    _seed = v;
    return v;
}

std::uint32_t SystemRandomGenerator::Range(std::uint32_t min, std::uint32_t max)
{
    std::int64_t lo = static_cast<std::int32_t>(min), hi = static_cast<std::int32_t>(max);
    if (hi < lo) throw std::out_of_range("'minValue' cannot be greater than maxValue.");
    std::uint32_t v = lo == hi ? min : static_cast<std::uint32_t>(lo + static_cast<std::int64_t>(Next31() % (hi - lo)));
    _seed = v;
    return v;
}

}  // namespace CorvaneNet::Utils

// Seedable random generators behind one abstract class, with index, element and shuffle operations.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace CorvaneNet::Utils {

class RandomGenerator {
public:
    virtual ~RandomGenerator() = default;

    std::uint32_t Seed() const { return _seed; }
    void SetSeed(std::uint32_t seed)
    {
        _seed = seed;
        SeedUpdated();
    }

    virtual std::uint32_t Rand() = 0;
    virtual std::uint32_t Range(std::uint32_t min, std::uint32_t max) = 0;
    virtual void SeedUpdated() {}

    // An empty list has no index: std::out_of_range naming "Empty list".
    template <typename T>
    std::size_t RandomIndex(const std::vector<T>& list)
    {
        if (list.empty()) throw std::out_of_range("Empty list");
        return Rand() % list.size();
    }
    // The element type's default value for an empty list.
    template <typename T>
    T ObjectAtRandomIndex(const std::vector<T>& list)
    {
        if (list.empty()) return T{};
        return list[RandomIndex(list)];
    }
    // Fisher-Yates from the end; a list of count c takes c - 1 draws.
    template <typename T>
    void Shuffle(std::vector<T>& list)
    {
        for (std::size_t n = list.size(); n >= 2; --n) {
            std::uint32_t j = Rand() % static_cast<std::uint32_t>(n);
            std::swap(list[n - 1], list[j]);
        }
    }

protected:
    std::uint32_t _seed = 0;
};

// seed = seed * 1664525 + 1013904223 (mod 2^32): a fixed, portable sequence.
class LCGRandomGenerator : public RandomGenerator {
public:
    LCGRandomGenerator();  // seeded with the Unix time in seconds
    explicit LCGRandomGenerator(std::uint32_t seed) { _seed = seed; }
    std::uint32_t Rand() override;
    std::uint32_t Range(std::uint32_t min, std::uint32_t max) override;
};

// A seedable general-purpose generator (Park-Miller minimal standard, 31-bit values).
class SystemRandomGenerator : public RandomGenerator {
public:
    SystemRandomGenerator();  // seeded from the system's entropy; Seed stays 0
    explicit SystemRandomGenerator(std::uint32_t seed);
    std::uint32_t Rand() override;
    // From min (included) to max (excluded) as signed values; min when equal; std::out_of_range when max < min.
    std::uint32_t Range(std::uint32_t min, std::uint32_t max) override;
    void SeedUpdated() override;

private:
    std::uint32_t Next31();
    std::uint64_t _random = 1;
};

}  // namespace CorvaneNet::Utils

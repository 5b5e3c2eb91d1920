// The seeded subtractive generator that keeps shuffles identical on every client; fixed bit for bit.
#pragma once

#include <array>
#include <cstdint>

namespace QVD {

class SeededRandom {
public:
    static constexpr std::int32_t MBIG = 2147483647;
    static constexpr std::int32_t MSEED = 161803398;

    // Seeded from an unpredictable process-wide source.
    SeededRandom();
    explicit SeededRandom(std::int32_t seed);

    // The next raw value, 0 .. 2147483646.
    std::int32_t Next();
    // An integer in [0, maxValue); a negative maxValue is a caller error (logged, 0).
    std::int32_t Next(std::int32_t maxValue);
    // An integer in [minValue, maxValue); minValue above maxValue is a caller error (logged, minValue).
    std::int32_t Next(std::int32_t minValue, std::int32_t maxValue);
    // The next sample in [0, 1).
    double NextDouble();

    // The generator's state, for an exact copy.
    const std::array<std::int32_t, 56>& SeedArray() const { return _seedArray; }
    std::int32_t INext() const { return _inext; }
    std::int32_t INextP() const { return _inextp; }
    void SetState(const std::array<std::int32_t, 56>& seedArray, std::int32_t inext, std::int32_t inextp)
    {
        _seedArray = seedArray;
        _inext = inext;
        _inextp = inextp;
    }

private:
    void Seed(std::int32_t seed);
    std::int32_t InternalSample();
    double Sample() { return InternalSample() * (1.0 / MBIG); }

    std::array<std::int32_t, 56> _seedArray{};
    std::int32_t _inext = 0;
    std::int32_t _inextp = 21;
};

}  // namespace QVD

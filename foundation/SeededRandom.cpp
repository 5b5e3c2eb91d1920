/*
 * Generates a repeatable number sequence with a subtractive generator. Seed fills a table of 55
 * values, and InternalSample moves two cursors through it, storing each difference back as it
 * returns it. Every draw therefore changes the state, and the same seed gives the same results
 * only for the same sequence of calls.
 */
#include "foundation/SeededRandom.h"

#include "foundation/Format.h"
#include "foundation/GlobalRandom.h"
#include "foundation/Log.h"

namespace QVD {

namespace {
// Signed 32-bit arithmetic that wraps like two's complement.
inline std::int32_t Sub(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
}  // namespace

SeededRandom::SeededRandom() { Seed(Orvo::GlobalRandom::UnpredictableSeed()); }

SeededRandom::SeededRandom(std::int32_t seed) { Seed(seed); }

void SeededRandom::Seed(std::int32_t seed)
{
    // INT32_MIN has no positive counterpart in 32 bits, so it is replaced before negating. Seeds 5
    // and -5 give the same sequence.
    const std::int32_t t = seed == INT32_MIN ? INT32_MAX : (seed < 0 ? -seed : seed);
    std::int32_t mj = Sub(MSEED, t);
    _seedArray[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the steps 21, 42, 8 and so on visit slots 1 to 54 once
        // each; slot 55 is already set and slot 0 stays unused.
        const int ii = (21 * i) % 55;
        _seedArray[ii] = mk;
        mk = Sub(mj, mk);
        if (mk < 0) mk = static_cast<std::int32_t>(static_cast<std::uint32_t>(mk) + static_cast<std::uint32_t>(MBIG));
        mj = _seedArray[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            // The partner lies 31 slots ahead and wraps within 1 to 55: i = 1 reads slot 32, i =
            // 25 reads slot 1.
            std::int32_t v = Sub(_seedArray[i], _seedArray[1 + (i + 30) % 55]);
            if (v < 0) v = static_cast<std::int32_t>(static_cast<std::uint32_t>(v) + static_cast<std::uint32_t>(MBIG));
            _seedArray[i] = v;
        }
    }
    _inext = 0;
    _inextp = 21;
}

std::int32_t SeededRandom::InternalSample()
{
    std::int32_t locINext = _inext + 1;
    if (locINext >= 56) locINext = 1;
    std::int32_t locINextp = _inextp + 1;
    if (locINextp >= 56) locINextp = 1;
    std::int32_t retVal = Sub(_seedArray[locINext], _seedArray[locINextp]);
    // Keeps the result below MBIG; the addition below brings negative differences into the same
    // range.
    if (retVal == MBIG) retVal--;
    if (retVal < 0)
        retVal = static_cast<std::int32_t>(static_cast<std::uint32_t>(retVal) + static_cast<std::uint32_t>(MBIG));
    _seedArray[locINext] = retVal;
    _inext = locINext;
    _inextp = locINextp;
    return retVal;
}

std::int32_t SeededRandom::Next() { return InternalSample(); }

std::int32_t SeededRandom::Next(std::int32_t maxValue)
{
    if (maxValue < 0) {
        Orvo::Log::Error(Orvo::Format("SeededRandom.Next: maxValue {0} must not be negative", maxValue));
        return 0;
    }
    return static_cast<std::int32_t>(Sample() * maxValue);
}

std::int32_t SeededRandom::Next(std::int32_t minValue, std::int32_t maxValue)
{
    if (minValue > maxValue) {
        Orvo::Log::Error(Orvo::Format("SeededRandom.Next: minValue {0} exceeds maxValue {1}", minValue, maxValue));
        return minValue;
    }
    // Taken in 64 bits because a span such as -2000000000 to 2000000000 doesn't fit in 32.
    const std::int64_t range = static_cast<std::int64_t>(maxValue) - minValue;
    if (range <= MBIG) {
        return static_cast<std::int32_t>(static_cast<std::int64_t>(Sample() * static_cast<double>(range)) + minValue);
    }
    // A wider range takes a wide sample made of two raw values: the second one's parity gives the sign.
    std::int32_t r = InternalSample();
    if (InternalSample() % 2 == 0) {
        r = -r;
    }
    // Shifts r into a fraction: -2147483646 gives 0, and 2147483646 gives 4294967292 / 4294967293,
    // just under 1, so maxValue stays excluded.
    const double wide = (static_cast<double>(r) + 2147483646.0) / 4294967293.0;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(wide * static_cast<double>(range)) + minValue);
}

double SeededRandom::NextDouble() { return Sample(); }

}  // namespace QVD

// Operations on the seeded generator: a uniform draw in a range and an exact copy of its state.
#pragma once

#include "foundation/SeededRandom.h"

namespace QVD {

class RandomExtension {
public:
    static double NextInRange(SeededRandom& generator, double minimum, double maximum) {
        return (maximum - minimum) * generator.NextDouble() + minimum;
    }
    static float NextInRange(SeededRandom& generator, float minimum, float maximum) {
        return (maximum - minimum) * static_cast<float>(generator.NextDouble()) + minimum;
    }
    // A new generator with the same table and cursors; both then draw the same numbers independently.
    static SeededRandom Clone(const SeededRandom& generator) {
        SeededRandom copy(0);
        copy.SetState(generator.SeedArray(), generator.INext(), generator.INextP());
        return copy;
    }
};

}  // namespace QVD

// Operations on the seeded generator: a uniform draw in a range and an exact copy of its state.
#pragma once

#include "foundation/SeededRandom.h"

namespace QVD {

class RandomExtension {
public:
    static double NextInRange(SeededRandom& generator, double minimum, double maximum)
    {
        return (maximum - minimum) * generator.NextDouble() + minimum;
    }
    static float NextInRange(SeededRandom& generator, float minimum, float maximum)
    {
        return (maximum - minimum) * static_cast<float>(generator.NextDouble()) + minimum;
    }
    // A new generator with the same table and cursors; both then draw the same numbers independently.
    // The generator's whole state is its table and two indexes: a plain copy, without seeding one first.
    static SeededRandom Clone(const SeededRandom& generator) { return generator; }
};

}  // namespace QVD

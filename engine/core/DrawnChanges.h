// Counts the changes to what the interface draws that are made through setters: placements, scales and turns,
// texts, tints, pictures and canvas scales (a running tween's step is seen through the setter or the fields it
// writes). A frame compares the count (beside the hierarchy's structure revision and what its graphics' public fields
// hold) with the frame it last drew, and draws nothing when none of them moved.
#pragma once

#include <cstdint>

namespace engine {

class DrawnChanges {
public:
    static void Bump() { ++s_Count; }
    static std::uint64_t Count() { return s_Count; }

private:
    static inline std::uint64_t s_Count = 1;
};

}  // namespace engine

// The game's two seeded generators and the stack that lets AI evaluation draw without changing them.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/SeededRandom.h"

class RandomGeneratorService {
public:
    // Both generators start from the same seed, so with the same sequence.
    explicit RandomGeneratorService(std::int32_t seed);
    // Each generator becomes an exact copy of the source's.
    RandomGeneratorService(const RandomGeneratorService& source);
    RandomGeneratorService& operator=(const RandomGeneratorService& source);

    // Every draw that changes state shared by all clients.
    QVD::SeededRandom SynchronizedRandom;
    // AI and presentation draws that no other client replays.
    QVD::SeededRandom LocalRandom;

    void DeepCopy(const RandomGeneratorService& source);

    // Pushes a copy of both generators; PopStash restores the latest pushed copy (nothing when none).
    void PushStash();
    void PopStash();
    std::size_t StashDepth() const { return m_StashedRng.size(); }

private:
    // The copies pushed on this game's generators (each holds an empty stack of its own).
    std::vector<RandomGeneratorService> m_StashedRng;
};

/*
 * Clones the two generators on every copy but leaves the stash stack with its own object, so
 * neither a copy nor a restore carries stashed states along.
 */
#include "model/RandomGeneratorService.h"

#include "foundation/RandomExtension.h"

RandomGeneratorService::RandomGeneratorService(std::int32_t seed) : SynchronizedRandom(seed), LocalRandom(seed) {}

RandomGeneratorService::RandomGeneratorService(const RandomGeneratorService& source)
    : SynchronizedRandom(QVD::RandomExtension::Clone(source.SynchronizedRandom)),
      LocalRandom(QVD::RandomExtension::Clone(source.LocalRandom))
{}

RandomGeneratorService& RandomGeneratorService::operator=(const RandomGeneratorService& source)
{
    DeepCopy(source);
    return *this;
}

void RandomGeneratorService::DeepCopy(const RandomGeneratorService& source)
{
    if (this == &source) {
        return;
    }
    SynchronizedRandom = QVD::RandomExtension::Clone(source.SynchronizedRandom);
    LocalRandom = QVD::RandomExtension::Clone(source.LocalRandom);
}

void RandomGeneratorService::PushStash() { m_StashedRng.push_back(*this); }

void RandomGeneratorService::PopStash()
{
    if (m_StashedRng.empty()) {
        return;
    }
    // DeepCopy does not touch m_StashedRng, so back() stays valid until pop_back drops it; after
    // two pushes, one pop restores the second state and leaves the first.
    DeepCopy(m_StashedRng.back());
    m_StashedRng.pop_back();
}

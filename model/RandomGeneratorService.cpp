#include "model/RandomGeneratorService.h"

#include "foundation/RandomExtension.h"

std::vector<RandomGeneratorService> RandomGeneratorService::s_stashedRng;

RandomGeneratorService::RandomGeneratorService(std::int32_t seed) : SynchronizedRandom(seed), LocalRandom(seed) {}

RandomGeneratorService::RandomGeneratorService(const RandomGeneratorService& source)
    : SynchronizedRandom(QVD::RandomExtension::Clone(source.SynchronizedRandom)),
      LocalRandom(QVD::RandomExtension::Clone(source.LocalRandom))
{
}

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

void RandomGeneratorService::PushStash() { s_stashedRng.push_back(*this); }

void RandomGeneratorService::PopStash()
{
    if (s_stashedRng.empty()) {
        return;
    }
    DeepCopy(s_stashedRng.back());
    s_stashedRng.pop_back();
}

#include "model/RandomGeneratorService.h"

#include "foundation/Format.h"
#include "foundation/Log.h"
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

std::int32_t RandomGeneratorService::Next(QVD::SeededRandom& generator, std::int32_t minValue, std::int32_t maxValue)
{
    if (minValue > maxValue) {
        Orvo::Log::Error(Orvo::Format("RandomGeneratorService.Next: minValue {0} exceeds maxValue {1}", minValue,
                                      maxValue));
        return minValue;
    }
    const std::int64_t range = static_cast<std::int64_t>(maxValue) - minValue;
    if (range <= 2147483647LL) {
        return generator.Next(minValue, maxValue);
    }
    std::int32_t r = generator.Next();
    if (generator.Next() % 2 == 0) {
        r = -r;
    }
    const double wide = (static_cast<double>(r) + 2147483646.0) / 4294967293.0;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(wide * static_cast<double>(range)) + minValue);
}

#include "foundation/Ease.h"

#include <cmath>

namespace Orvo {

namespace {
constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;

float QuadInF(float t) { return t * t; }
float QuadOutF(float t) { return 1.f - QuadInF(1.f - t); }
float CubeInF(float t) { return t * t * t; }
float CubeOutF(float t) { return 1.f - CubeInF(1.f - t); }
float BackInF(float t) { return t * t * (2.70158f * t - 1.70158f); }
float BackOutF(float t) { return 1.f - BackInF(1.f - t); }
float ExpoInF(float t) { return std::pow(2.f, 10.f * (t - 1.f)); }
float ExpoOutF(float t) { return 1.f - ExpoInF(1.f - t); }
float ElasticOutF(float t) { return std::pow(2.f, -10.f * t) * std::sin((t - 0.075f) * kTwoPi / 0.3f) + 1.f; }
float ElasticInF(float t) { return 1.f - ElasticOutF(1.f - t); }

template <float (*In)(float), float (*Out)(float)>
float InOut(float t)
{
    return t <= 0.5f ? In(2.f * t) * 0.5f : Out(2.f * t - 1.f) * 0.5f + 0.5f;
}
}  // namespace

const Easer Ease::Linear = [](float t) { return t; };
const Easer Ease::QuadIn = QuadInF;
const Easer Ease::QuadOut = QuadOutF;
const Easer Ease::QuadInOut = InOut<QuadInF, QuadOutF>;
const Easer Ease::CubeIn = CubeInF;
const Easer Ease::CubeOut = CubeOutF;
const Easer Ease::CubeInOut = InOut<CubeInF, CubeOutF>;
const Easer Ease::BackIn = BackInF;
const Easer Ease::BackOut = BackOutF;
const Easer Ease::BackInOut = InOut<BackInF, BackOutF>;
const Easer Ease::ExpoIn = ExpoInF;
const Easer Ease::ExpoOut = ExpoOutF;
const Easer Ease::ExpoInOut = [](float t) {
    return t < 0.5f ? ExpoInF(2.f * t) * 0.5f : ExpoOutF(2.f * t - 1.f) * 0.5f + 0.5f;
};
const Easer Ease::SineIn = [](float t) { return 1.f - std::cos(t * kHalfPi); };
const Easer Ease::SineOut = [](float t) { return std::sin(t * kHalfPi); };
const Easer Ease::SineInOut = [](float t) { return 0.5f - std::cos(t * kPi) * 0.5f; };
const Easer Ease::ElasticIn = ElasticInF;
const Easer Ease::ElasticOut = ElasticOutF;
const Easer Ease::ElasticInOut = InOut<ElasticInF, ElasticOutF>;

const Easer& Ease::FromType(EaseType type)
{
    static const Easer* table[] = {&Linear,  &QuadIn,    &QuadOut,   &QuadInOut,  &CubeIn,      &CubeOut,   &CubeInOut,
                                   &BackIn,  &BackOut,   &BackInOut, &ExpoIn,     &ExpoOut,     &ExpoInOut, &SineIn,
                                   &SineOut, &SineInOut, &ElasticIn, &ElasticOut, &ElasticInOut};
    const int i = static_cast<int>(type);
    return (i < 0 || i > 18) ? Linear : *table[i];
}

}  // namespace Orvo

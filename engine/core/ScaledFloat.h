// A number kept as a base value and read through a scaling function (durations and speeds that follow
// the user's animation-speed setting).
#pragma once

#include <functional>

namespace engine {

struct ScaledFloat {
    using ScalerFunction = std::function<float(float)>;

    float BaseValue = 0.f;
    ScalerFunction Scaler;

    ScaledFloat() = default;
    explicit ScaledFloat(ScalerFunction scaler) : Scaler(std::move(scaler)) {}
    ScaledFloat(float value, ScalerFunction scaler) : BaseValue(value), Scaler(std::move(scaler)) {}

    float Value() const { return Scaler ? Scaler(BaseValue) : BaseValue; }
    operator float() const { return Value(); }  // NOLINT: implicit on purpose
    void ChangeBaseValue(float value) { BaseValue = value; }

    // The operation on the base values; the left operand's scaler is kept.
    friend ScaledFloat operator+(const ScaledFloat& a, const ScaledFloat& b)
    {
        return {a.BaseValue + b.BaseValue, a.Scaler};
    }
    friend ScaledFloat operator-(const ScaledFloat& a, const ScaledFloat& b)
    {
        return {a.BaseValue - b.BaseValue, a.Scaler};
    }
    friend ScaledFloat operator*(const ScaledFloat& a, const ScaledFloat& b)
    {
        return {a.BaseValue * b.BaseValue, a.Scaler};
    }
    friend ScaledFloat operator/(const ScaledFloat& a, const ScaledFloat& b)
    {
        return {a.BaseValue / b.BaseValue, a.Scaler};
    }
};

}  // namespace engine

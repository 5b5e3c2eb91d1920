#include "app/MouseWheelInput.h"

#include <algorithm>
#include <cmath>

namespace Orvo {

void MouseWheelInputDigital::Update(float value, float)
{
    if (std::fabs(value) <= DeadZone) value = 0.f;
    m_axis = value > 0.f ? 1.f : value < 0.f ? -1.f : 0.f;
    m_up = value > 0.f;
    m_down = value < 0.f;
}

void MouseWheelInputAnalog::Update(float value, float)
{
    if (std::fabs(value) <= DeadZone) value = 0.f;
    m_axis = ClampLimit > 0.f ? std::clamp(value, -ClampLimit, ClampLimit) : value;
    m_up = value > ButtonThreshold;
    m_down = value < -ButtonThreshold;
}

}  // namespace Orvo

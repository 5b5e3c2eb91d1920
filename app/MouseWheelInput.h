// Readers that turn a mouse-wheel axis into an axis value and up and down buttons.
#pragma once

namespace Orvo {

class IMouseWheelInput {
public:
    virtual ~IMouseWheelInput() = default;
    virtual float AxisValue() const = 0;
    virtual bool UpButton() const = 0;
    virtual bool DownButton() const = 0;
    virtual void Update(float value, float deltaTime) = 0;
};

// The axis and button state both readers keep.
class MouseWheelInputBase : public IMouseWheelInput {
public:
    float DeadZone = 0.06f;
    float AxisValue() const override { return m_axis; }
    bool UpButton() const override { return m_up; }
    bool DownButton() const override { return m_down; }

protected:
    float m_axis = 0.f;
    bool m_up = false, m_down = false;
};

// Any turn beyond the dead zone is a full step: axis -1, 0 or 1.
class MouseWheelInputDigital final : public MouseWheelInputBase {
public:
    void Update(float value, float deltaTime) override;
};

// The axis follows the wheel (clamped when ClampLimit is positive); buttons past ButtonThreshold.
class MouseWheelInputAnalog final : public MouseWheelInputBase {
public:
    float ButtonThreshold = 1.f;
    float ClampLimit = 0.f;
    void Update(float value, float deltaTime) override;
};

}  // namespace Orvo

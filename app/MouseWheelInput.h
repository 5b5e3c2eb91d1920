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

// Any turn beyond the dead zone is a full step: axis -1, 0 or 1.
class MouseWheelInputDigital final : public IMouseWheelInput {
public:
    float DeadZone = 0.06f;
    float AxisValue() const override { return m_axis; }
    bool UpButton() const override { return m_up; }
    bool DownButton() const override { return m_down; }
    void Update(float value, float deltaTime) override;

private:
    float m_axis = 0.f;
    bool m_up = false, m_down = false;
};

// The axis follows the wheel (clamped when ClampLimit is positive); buttons past ButtonThreshold.
class MouseWheelInputAnalog final : public IMouseWheelInput {
public:
    float DeadZone = 0.06f;
    float ButtonThreshold = 1.f;
    float ClampLimit = 0.f;
    float AxisValue() const override { return m_axis; }
    bool UpButton() const override { return m_up; }
    bool DownButton() const override { return m_down; }
    void Update(float value, float deltaTime) override;

private:
    float m_axis = 0.f;
    bool m_up = false, m_down = false;
};

}  // namespace Orvo

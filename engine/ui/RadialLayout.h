// Layout groups that place their children on a circle (RadialLayout) or an ellipse (EllipsisLayout),
// stepping the angle from StartAngle by (MaxAngle - MinAngle) / count.
#pragma once

#include <functional>

#include "engine/ui/Layout.h"

namespace engine {

class RadialLayout : public LayoutGroup {
public:
    float m_Distance = 0.f;
    float MinAngle = 0.f;
    float MaxAngle = 0.f;
    float StartAngle = 0.f;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

    virtual Vector3 GetPositionForItem(int index, int count) const;
    bool Deserialize(const nlohmann::json& fields) override;

protected:
    void OnEnable() override;
    float AngleOf(int index, int count) const;

private:
    void CalculateRadial();
};

class EllipsisLayout : public RadialLayout {
public:
    float m_HorizontalRatio = 1.f;
    float m_VerticalRatio = 1.f;

    // The aspect ratio of the main camera; the screen's when no board camera layer supplies one.
    static inline std::function<float()> MainCameraAspectProvider;

    Vector3 GetPositionForItem(int index, int count) const override;
    bool Deserialize(const nlohmann::json& fields) override;
};

}  // namespace engine

/*
 * Places child rectangles around the centre of their group, on a circle or an ellipse-like curve.
 * Enabling the component and both layout input passes run the same full calculation, which
 * collects the children, gets an offset for each from its index and the count, and scales it by
 * m_Distance.
 */
#include "engine/ui/RadialLayout.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/SettingsFields.h"
#include "engine/ui/UiTypes.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;

float MainCameraAspect()
{
    if (EllipsisLayout::MainCameraAspectProvider) return EllipsisLayout::MainCameraAspectProvider();
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}
}  // namespace

void RadialLayout::OnEnable() { CalculateRadial(); }
void RadialLayout::CalculateLayoutInputHorizontal() { CalculateRadial(); }
void RadialLayout::CalculateLayoutInputVertical() { CalculateRadial(); }

void RadialLayout::CalculateRadial()
{
    std::vector<RectTransform*> children;
    GameObject* self = GetGameObject();
    for (std::size_t i = 0; i < self->GetChildCount(); ++i) {
        GameObject* child = self->GetChild(i);
        auto* rect = dynamic_cast<RectTransform*>(child->GetTransform());
        if (!rect) continue;
        // Ignored children are dropped before counting, so they leave no gap in the ring.
        if (auto* element = child->GetComponent<LayoutElement>(); element && element->ignoreLayout) continue;
        children.push_back(rect);
    }
    const int n = static_cast<int>(children.size());
    for (int i = 0; i < n; ++i) {
        RectTransform* child = children[static_cast<std::size_t>(i)];
        Vector3 p = GetPositionForItem(i, n);
        // Centred anchors and pivot: the anchored position is the offset from the group's centre.
        child->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        child->SetPivot({0.5f, 0.5f});
        child->SetAnchoredPosition({p.x * m_Distance, p.y * m_Distance});
    }
}

float RadialLayout::AngleOf(int index, int count) const
{
    // Dividing by count, not count - 1, keeps the first and last items apart on a full circle: a
    // range of 360 with 4 items and StartAngle 90 gives 90, 180, 270 and 360 degrees.
    // CalculateRadial never gets here with a count of 0.
    return (StartAngle + (MaxAngle - MinAngle) / static_cast<float>(count) * static_cast<float>(index)) * kDegToRad;
}

Vector3 RadialLayout::GetPositionForItem(int index, int count) const
{
    float t = AngleOf(index, count);
    return {std::cos(t), std::sin(t), 0.f};
}

Vector3 EllipsisLayout::GetPositionForItem(int index, int count) const
{
    float t = AngleOf(index, count);
    Vector2 size = GetRectTransform() ? GetRectTransform()->GetSize() : Vector2{};
    float a = m_HorizontalRatio * size.x / 2.f;
    float b = m_VerticalRatio * size.y / 2.f;
    float c = std::cos(t), s = std::sin(t);
    if (MainCameraAspect() <= 1.5f) return {a * c, b * s, 0.f};
    // Even counts bend only y: with a = 200, b = 100 and s = 0.5 it is 75, not the ellipse's 50,
    // yet still b at s = 1.
    if (count % 2 == 0) return {a * c, a * s - std::fabs(s) * (a - b) * s, 0.f};
    // Odd counts bend x instead: the same a and b with c = 0.5 give 75, not 100, and a at c = 1.
    return {b * c + std::fabs(c) * (a - b) * c, b * s, 0.f};
}

bool RadialLayout::Deserialize(const nlohmann::json& f)
{
    using settings::Read;
    return Read(f, "m_Distance", m_Distance) && Read(f, "MinAngle", MinAngle) && Read(f, "MaxAngle", MaxAngle) &&
           Read(f, "StartAngle", StartAngle);
}

bool EllipsisLayout::Deserialize(const nlohmann::json& f)
{
    using settings::Read;
    return RadialLayout::Deserialize(f) && Read(f, "m_HorizontalRatio", m_HorizontalRatio) &&
           Read(f, "m_VerticalRatio", m_VerticalRatio);
}

}  // namespace engine

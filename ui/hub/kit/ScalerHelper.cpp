/*
 * Compares the rectangle's size with the last one seen in LateUpdate and rescales the targets on a
 * difference.
 */
#include "ui/hub/kit/ScalerHelper.h"

#include <algorithm>

namespace CorvaneNet::UserInterface {

void ScalerHelper::LateUpdate()
{
    auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (!rect) return;
    engine::Vector2 size = rect->GetSize();
    if (size.x == m_LastSize.x && size.y == m_LastSize.y) return;
    m_LastSize = size;
    OnRectTransformDimensionsChange();
}

// Call it directly after changing the reference size or the targets, since LateUpdate reacts to
// the rectangle alone.
void ScalerHelper::OnRectTransformDimensionsChange()
{
    auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (!rect || _referenceSize.x <= 0.f || _referenceSize.y <= 0.f) return;
    engine::Vector2 size = rect->GetSize();
    // The tighter side decides: 960 by 810 against 1920 by 1080 gives min(0.5, 0.75), so 0.5.
    float s = std::min(size.x / _referenceSize.x, size.y / _referenceSize.y);
    for (const auto& t : _targets)
        if (t) t->SetLocalScale({s, s, s});
}

}  // namespace CorvaneNet::UserInterface

/*
 * Update polls the strip's rectangle and does its work only after something has given it a height
 * offset; since the offset is put back to zero, the following updates return early.
 */
#include "ui/common/crosspromo/UpdateScrollView.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"

namespace CorvaneNet::CrossPromo {

void UpdateScrollView::Awake() { rt = dynamic_cast<engine::RectTransform*>(GetTransform()); }

void UpdateScrollView::Update()
{
    engine::RectTransform* rect = rt.Get();
    if (!rect || std::fabs(rect->GetSizeDelta().y) <= std::numeric_limits<float>::epsilon()) return;
    rect->SetSizeDelta({0.f, 0.f});
    // Read after the reset, so the height no longer contains the offset.
    const float side = rect->GetRect().height;
    for (std::size_t i = 0; i < rect->GetChildCount(); ++i)
        if (auto* layout = rect->GetChild(i)->GetGameObject()->GetComponent<engine::LayoutElement>()) {
            layout->preferredWidth = side;
            layout->preferredHeight = side;
        }
}

}  // namespace CorvaneNet::CrossPromo

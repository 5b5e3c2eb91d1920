/*
 * Computes the banner's size from its parent's size and applies it to the rect, again whenever the
 * position or the parent's size changes.
 */
#include "ui/common/crosspromo/BannerImageFitter.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace CorvaneNet::CrossPromo {

BannerImageFitter::Placement BannerImageFitter::Fit(engine::Vector2 parentSize)
{
    // A parent of 1920 by 1080 gives a height of 240, a width of 1200 and an inset of 120.
    const float larger = std::max(parentSize.x, parentSize.y);
    Placement p;
    p.Height = larger * 0.125f;
    p.Width = p.Height * 5.f;
    p.Inset = p.Height * 0.5f;
    return p;
}

void BannerImageFitter::SetPosition(BannerPosition position)
{
    if (position == _position) return;
    _position = position;
    _RefreshUI();
}

void BannerImageFitter::_RefreshUI()
{
    auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (!rect) return;
    const engine::Rect parent = rect->GetParentRect();
    m_LastParent = {parent.width, parent.height};
    const Placement p = Fit(m_LastParent);
    const bool top = _position == BannerPosition::Top;
    // Both anchors are the same point, so the size delta below is the full size. With the pivot in
    // the centre, an inset of half the height puts the banner's outer edge exactly on the parent's
    // edge.
    rect->SetAnchors({0.5f, top ? 1.f : 0.f}, {0.5f, top ? 1.f : 0.f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({p.Width, p.Height});
    rect->SetAnchoredPosition({0.f, top ? -p.Inset : p.Inset});
}

void BannerImageFitter::LateUpdate()
{
    auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (!rect) return;
    const engine::Rect parent = rect->GetParentRect();
    if (parent.width != m_LastParent.x || parent.height != m_LastParent.y) _RefreshUI();
}

}  // namespace CorvaneNet::CrossPromo

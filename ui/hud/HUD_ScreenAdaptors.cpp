/*
 * Fits the HUD to the screen by comparing width over height with 16:9 at start, and moves elements
 * away from a covered screen edge. The bezel part measures its shift and resting place once in
 * Start; Update then rewrites the position when the orientation changes. A zero shift switches
 * that work off.
 */
#include "ui/hud/HUD_ScreenAdaptors.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiTypes.h"

namespace UI {
namespace {
float ScreenRatio()
{
    return static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
}

// Wider than 16:9. The limit is 16:9 written to three decimals, so 16:9 itself (1.7778) is let through as not
// wider.
bool WiderThanSixteenByNine(float limit) { return ScreenRatio() > limit + 0.001f; }
}  // namespace

void MobileScreenAdaptor::Start()
{
    if (!HUDCanvasScaler) HUDCanvasScaler = GetGameObject()->GetComponent<engine::CanvasScaler>();
    const float ratio = ScreenRatio();
    // A 2400 by 1080 screen has the ratio 2.222, so the reference becomes 2000 by 900; at 1920 by
    // 1080 it is left as it was.
    if (HUDCanvasScaler && WiderThanSixteenByNine(MAX_MOBILE_SCREEN_RATIO))
        HUDCanvasScaler->referenceResolution = {DefaultHeight * ratio, DefaultHeight};
}

void MobileScreenNotchAdaptator::Start()
{
    if (ObjectToActivate) ObjectToActivate->SetActive(WiderThanSixteenByNine(MAX_MOBILE_SCREEN_RATIO));
}

void BezelAdaptator::Start()
{
    m_shiftValue = (static_cast<float>(engine::Screen::Width()) - engine::ScreenSafeArea::Width()) * 0.5f;
    if (m_shiftValue == 0.f) return;
    m_rectTransform = GetGameObject()->GetComponent<engine::RectTransform>();
    if (!m_rectTransform) {
        m_shiftValue = 0.f;
        return;
    }
    // The left edge as an inset from the parent's left edge, whatever the anchors.
    auto* parent = dynamic_cast<engine::RectTransform*>(m_rectTransform->GetParent());
    const float parentWidth = parent ? parent->GetRect().width : 0.f;
    // An anchor at 1 in a parent 2000 wide with an offset of -300 gives 1700.
    m_baseLeftValue = m_rectTransform->GetAnchorMin().x * parentWidth + m_rectTransform->GetOffsetMin().x;
    m_widthValue = m_rectTransform->GetRect().width;
    // Unknown differs from a real orientation, so the first Update that reads one places the
    // element.
    m_screenOrientation = engine::ScreenOrientation::Unknown;
}

void BezelAdaptator::Update()
{
    if (m_shiftValue == 0.f || !m_rectTransform) return;
    const engine::ScreenOrientation orientation = engine::ScreenSafeArea::Orientation();
    if (orientation == m_screenOrientation) return;
    m_screenOrientation = orientation;
    // Starting from the resting inset keeps turns from adding up. With base 1700, shift 100 and
    // extra 20, a right element goes to 1580 in LandscapeRight and 1680 in LandscapeLeft; a left
    // one moves in LandscapeLeft only.
    float x = m_baseLeftValue;
    if (orientation == engine::ScreenOrientation::LandscapeRight) {
        if (rightHUDPosition) x -= m_shiftValue + specificRightShiftValue;
    } else if (orientation == engine::ScreenOrientation::LandscapeLeft) {
        if (rightHUDPosition) x -= specificRightShiftValue;
        else x += m_shiftValue;
    }
    m_rectTransform->SetInsetAndSizeFromParentEdge(engine::RectEdge::Left, x, m_widthValue);
}

}  // namespace UI

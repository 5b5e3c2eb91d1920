/*
 * Marks itself as needing an update when a preference event or the reference rectangle's ratio
 * changes, and does the writing later in Update. From there control goes to one of two strategies:
 * a direct lookup by display mode, or a blend between the two aspect steps around the current
 * aspect. Both end in Write, which touches just the groups of values switched on in the parameters
 * mask. The aspect strategy relies on Start having sorted the steps. Where a needed setting is
 * absent, the rectangle stays as it was.
 */
#include "ui/hub/kit/RectTransformModifier.h"

#include <algorithm>

#include "ui/hub/kit/DisplayModeSettings.h"

namespace CorvaneNet::UserInterface {

using Preferences = DisplayPreferences;

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
engine::Vector2 Lerp(engine::Vector2 a, engine::Vector2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t)
{
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}

}  // namespace

void RectTransformModifier::Start()
{
    // The aspect strategy reads front() and back() as the smallest and largest step and searches
    // in ascending order, so steps added after Start must keep that order. The stable sort leaves
    // steps of equal aspect in their configured order.
    std::stable_sort(aspectSettings.begin(), aspectSettings.end(),
                     [](const AspectSetting& a, const AspectSetting& b) { return a.aspect < b.aspect; });
}

void RectTransformModifier::OnEnable()
{
    // The callbacks hold a weak reference, so an event raised after this component is gone does
    // nothing.
    engine::WeakRef<RectTransformModifier> self(this);
    auto mark = [self] {
        if (self) self->_SetNeedsUpdate();
    };
    m_AspectToken = Preferences::Current().AspectDidChange.Subscribe(mark);
    m_ModeToken = Preferences::Current().InterfaceDisplayModeDidChange.Subscribe(mark);
    // No events arrive while the component is disabled, so enabling it forces one fresh
    // application.
    _needsUpdate = true;
}

void RectTransformModifier::OnDisable()
{
    if (Preferences::IsQuitting()) return;
    Preferences::Current().AspectDidChange.Unsubscribe(m_AspectToken);
    Preferences::Current().InterfaceDisplayModeDidChange.Unsubscribe(m_ModeToken);
}

void RectTransformModifier::Update()
{
    if (strategy == Strategy::PerAspect && reference) {
        // The lower-left corner relative to the pivot: width / height for a centred pivot.
        engine::Rect r = reference->GetRect();
        // A zero y would make the division meaningless; the last measured ratio then stays in use.
        // For example, a 400 by 200 reference with a centred pivot has its corner at (-200, -100),
        // which gives 2.
        if (!KitApproximately(r.y, 0.f)) {
            float a = r.x / r.y;
            if (!KitApproximately(a, _referenceAspect)) {
                _referenceAspect = a;
                _needsUpdate = true;
            }
        }
    }
    if (!_needsUpdate) return;
    // Cleared before the strategy runs, so a mark set during the writing is kept for the next
    // frame.
    _needsUpdate = false;
    if (strategy == Strategy::PerAspect) _ApplyPerAspectStrategy();
    else _ApplyPerDisplayModeStrategy();
}

const RectTransformModifier::RectTransformSetting* RectTransformModifier::_FindRectTransformSettingForDisplayMode(
    const std::vector<DisplayModeSetting>& list, Preferences::DisplayMode displayMode)
{
    // The result points into the list passed in, so it is valid only until that vector changes.
    const DisplayModeSetting* entry = FindForDisplayMode(list, displayMode);
    return entry ? &entry->setting : nullptr;
}

void RectTransformModifier::_ApplyPerDisplayModeStrategy()
{
    if (const RectTransformSetting* s = _FindRectTransformSettingForDisplayMode(
            displayModeSettings, Preferences::Current().GetInterfaceDisplayMode()))
        Write(*s);
}

void RectTransformModifier::_ApplyPerAspectStrategy()
{
    if (aspectSettings.empty()) return;
    float aspect = reference ? _referenceAspect : Preferences::Current().GetAspect();
    Preferences::DisplayMode mode = Preferences::Current().GetInterfaceDisplayMode();
    const AspectSetting& first = aspectSettings.front();
    const AspectSetting& last = aspectSettings.back();
    auto settingOf = [&](const AspectSetting& a) {
        return _FindRectTransformSettingForDisplayMode(a.displayModeSettings, mode);
    };
    // Outside the range of steps the nearest end is used as it is, without extrapolation. This
    // also covers a list with a single step.
    if (aspect <= first.aspect) {
        if (auto* s = settingOf(first)) Write(*s);
        return;
    }
    if (aspect >= last.aspect) {
        if (auto* s = settingOf(last)) Write(*s);
        return;
    }
    const AspectSetting* lo = &first;
    const AspectSetting* hi = &last;
    // Picks the last step strictly below the aspect and then the first at or above it. The two
    // therefore differ in aspect, and the division for t has a positive divisor.
    for (const auto& s : aspectSettings)
        if (s.aspect < aspect) lo = &s;
    for (const auto& s : aspectSettings)
        if (s.aspect >= aspect) {
            hi = &s;
            break;
        }
    const RectTransformSetting* a = settingOf(*lo);
    const RectTransformSetting* b = settingOf(*hi);
    // Blending needs a setting for the current mode on both sides; one alone is not applied.
    if (!a || !b) return;
    // With steps at 1.5 and 2.0 and an aspect of 1.75, t is 0.5, so widths of 100 and 200 become
    // 150.
    float t = std::clamp((aspect - lo->aspect) / (hi->aspect - lo->aspect), 0.f, 1.f);
    RectTransformSetting m;
    m.anchoredPosition = Lerp(a->anchoredPosition, b->anchoredPosition, t);
    m.sizeDelta = Lerp(a->sizeDelta, b->sizeDelta, t);
    m.zPosition = Lerp(a->zPosition, b->zPosition, t);
    m.anchorMin = Lerp(a->anchorMin, b->anchorMin, t);
    m.anchorMax = Lerp(a->anchorMax, b->anchorMax, t);
    m.pivot = Lerp(a->pivot, b->pivot, t);
    m.rotation = Lerp(a->rotation, b->rotation, t);
    m.scale = Lerp(a->scale, b->scale, t);
    Write(m);
}

void RectTransformModifier::Write(const RectTransformSetting& s)
{
    auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (!rect) return;
    if (HasFrameAndAnchors()) {
        rect->SetAnchorMin(s.anchorMin);
        rect->SetAnchorMax(s.anchorMax);
        rect->SetSizeDelta(s.sizeDelta);
        // This call carries the depth and zeroes x and y, so the anchored position has to be
        // written after it.
        rect->SetLocalPosition({0.f, 0.f, s.zPosition});
        rect->SetAnchoredPosition(s.anchoredPosition);
    }
    if (HasPivot()) rect->SetPivot(s.pivot);
    // The rotation is blended as a three-part vector, but just its z part reaches the rectangle.
    if (HasRotation()) rect->SetLocalRotation(s.rotation.z);
    if (HasScale()) rect->SetLocalScale(s.scale);
}

}  // namespace CorvaneNet::UserInterface

/*
 * Switches a list of objects on or off from tables chosen by display mode or by aspect ratio.
 * Events and a new shape of the reference rectangle only set a mark; Update clears it and applies
 * the tables once, however many changes came before. The aspect lookup needs aspectSettings in
 * ascending order, which Start arranges, so entries added later must keep that order.
 */
#include "ui/hub/kit/GameObjectModifier.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/core/GameObject.h"
#include "ui/hub/kit/DisplayModeSettings.h"

namespace CorvaneNet::UserInterface {

using Preferences = DisplayPreferences;

bool KitApproximately(float a, float b)
{
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), FLT_MIN * 8.f);
}

void GameObjectModifier::Start()
{
    std::stable_sort(aspectSettings.begin(), aspectSettings.end(),
                     [](const AspectSetting& a, const AspectSetting& b) { return a.aspect < b.aspect; });
}

void GameObjectModifier::OnEnable()
{
    engine::WeakRef<GameObjectModifier> self(this);
    auto mark = [self] {
        if (self) self->_needsUpdate = true;
    };
    m_AspectToken = Preferences::Current().AspectDidChange.Subscribe(mark);
    m_ModeToken = Preferences::Current().InterfaceDisplayModeDidChange.Subscribe(mark);
    _needsUpdate = true;
}

void GameObjectModifier::OnDisable()
{
    if (Preferences::IsQuitting()) return;
    Preferences::Current().AspectDidChange.Unsubscribe(m_AspectToken);
    Preferences::Current().InterfaceDisplayModeDidChange.Unsubscribe(m_ModeToken);
}

void GameObjectModifier::Update()
{
    if (strategy == Strategy::PerAspect && reference) {
        engine::Vector2 size = reference->GetSize();
        // A rectangle without height has no ratio, so the last one measured is kept.
        if (!KitApproximately(size.y, 0.f)) {
            float aspect = size.x / size.y;
            if (!KitApproximately(aspect, _referenceAspect)) {
                _referenceAspect = aspect;
                _needsUpdate = true;
            }
        }
    }
    if (!_needsUpdate) return;
    _needsUpdate = false;
    Apply();
}

void GameObjectModifier::ApplyList(const std::vector<DisplayModeSetting>& list)
{
    const DisplayModeSetting* entry = FindForDisplayMode(list, Preferences::Current().GetInterfaceDisplayMode());
    if (!entry) return;
    // Objects and settings pair up by index; objects beyond the end of the settings keep their
    // state.
    for (std::size_t i = 0; i < _gameObjects.size() && i < entry->settings.size(); ++i)
        if (engine::GameObject* o = _gameObjects[i].Get()) o->SetActive(entry->settings[i].active);
}

void GameObjectModifier::Apply()
{
    if (strategy == Strategy::PerDisplayMode) {
        ApplyList(displayModeSettings);
        return;
    }
    if (aspectSettings.empty()) return;
    // With a reference this is the ratio Update last measured; a direct call to Apply does not
    // measure it again.
    float a = reference ? _referenceAspect : Preferences::Current().GetAspect();
    const auto& first = aspectSettings.front();
    const auto& last = aspectSettings.back();
    if (a <= first.aspect) return ApplyList(first.displayModeSettings);
    if (a >= last.aspect) return ApplyList(last.displayModeSettings);
    const AspectSetting* lower = &first;
    const AspectSetting* upper = &last;
    // Ends on the last entry below the ratio, and the next loop on the first at or above it. The
    // early returns ensure that both exist and differ, so the division below never has a zero
    // divisor.
    for (const auto& s : aspectSettings)
        if (s.aspect < a) lower = &s;
    for (const auto& s : aspectSettings)
        if (s.aspect >= a) {
            upper = &s;
            break;
        }
    // Between entries at 1.33 and 1.78, a ratio of 1.5 gives about 0.38 and takes the lower table;
    // 1.6 gives 0.6 and takes the upper.
    float r = (a - lower->aspect) / (upper->aspect - lower->aspect);
    ApplyList(r < 0.5f ? lower->displayModeSettings : upper->displayModeSettings);
}

}  // namespace CorvaneNet::UserInterface

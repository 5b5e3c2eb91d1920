/*
 * Polls the content and resizes the rectangle to it. Both UpdateSize versions note the time before
 * testing their references, so a missing one also waits out the interval instead of being retried
 * every frame.
 */
#include "app/AutoSizeLayouts.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/RectTransform.h"

namespace QVD {

void AutoSizeBase::NoteCheckTime() { _lastCheckTime = engine::Time::GetTime(); }

void AutoSizeBase::Update()
{
    if (engine::Time::GetTime() - _lastCheckTime > kCheckInterval) UpdateSize();
}

void HUD_ResizeToTextHeight::UpdateSize()
{
    NoteCheckTime();
    if (!_text || !_rectTransform) return;
    _rectTransform->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, _text->GetPreferredHeight());
}

void HUD_ResizeFromRectTransforms::UpdateSize()
{
    NoteCheckTime();
    if (!_transformList || !_rectTransform) return;
    float height = 0.f;
    // Null and destroyed entries add nothing: heights 20, null and 30 give 50.
    for (engine::RectTransform* rect : *_transformList)
        if (rect && engine::IsLive(rect)) height += rect->GetRect().height;
    _rectTransform->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, std::max(0.f, height));
}

}  // namespace QVD

/*
 * Shows and hides a part of a result row through a CanvasGroup that is looked up, or added, on
 * first use and then kept, so Show and Alpha need no setup call before them.
 */
#include "ui/board/results/BasePlayerResult.h"

#include "app/ApplicationManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Tween.h"

namespace UI {

engine::CanvasGroup* BasePlayerResult::Group()
{
    if (!m_CanvasGroup) {
        m_CanvasGroup = GetGameObject()->GetComponent<engine::CanvasGroup>();
        if (!m_CanvasGroup) m_CanvasGroup = GetGameObject()->AddComponent<engine::CanvasGroup>();
    }
    return m_CanvasGroup;
}

float BasePlayerResult::Alpha() { return Group()->alpha; }

void BasePlayerResult::Show(bool show, bool instant)
{
    engine::CanvasGroup* group = Group();
    // Switched before the fade, so a part that is fading out stops catching clicks at once.
    group->blocksRaycasts = show;
    if (instant) {
        group->alpha = show ? 1.f : 0.f;
        return;
    }
    const float duration = ApplicationManager::FeedbackDurationScaler(FadeDuration);
    if (show && group->alpha < 1.f) engine::Tweens::Fade(group, 1.f, duration);
    else if (!show && group->alpha > 0.f) engine::Tweens::Fade(group, 0.f, duration);
}

}  // namespace UI

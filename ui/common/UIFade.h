// The fade screen: a page whose appearing and disappearing are animations, its transitions lasting exactly as
// long as they do. It can also hold a scene loader until the screen is fully covered, and uncover it when
// the loading screen or the game is ready.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/SceneLoaderEvent.h"
#include "engine/ui/Animator.h"
#include "ui/common/UIPageBase.h"

namespace engine {
class Transform;
}

namespace Orvo {

class UIFade : public UIPageBase {
public:
    // A full-screen black cover under parent with its animator playing DefaultController; hidden.
    static UIFade* Build(engine::Transform* parent, float fadeSeconds = 0.3f);
    // Hidden, covering (alpha 0 to 1), covered, uncovering (1 to 0); the two fades end with the call of
    // OnFadeAnimFinished, on the triggers "Fade Out" and "Fade In".
    static std::shared_ptr<engine::AnimatorController> DefaultController(float fadeSeconds);

    bool IsAnimFinished() const { return m_isAnimFinished; }
    // Uncovers the screen.
    void FadeIn();
    // Covers the screen.
    void FadeOut();
    void OnFadeAnimFinished() { m_isAnimFinished = true; }
    bool UpdateTransition(PageTransition transition) override;
    // Visible at once, without the animation's end.
    void SetVisible();
    // True lets the loader go on, false makes it wait. willKeepLoadingScreen: the loader keeps its loading
    // screen up.
    bool LoadingController(SceneLoaderEvent event, bool willKeepLoadingScreen = false);

    engine::Animator* m_animator = nullptr;
    std::string m_fadeInTrigger = "Fade In";
    std::string m_fadeOutTrigger = "Fade Out";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPageStateChange(UIPageBase* page);

    bool m_isAnimFinished = true;
    engine::EventToken m_listener = 0;
    engine::EventToken m_animEvent = 0;
};

}  // namespace Orvo

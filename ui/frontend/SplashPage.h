// The first page: the game's name over the dark sky, then its tagline. Once the tagline, the intro's last part,
// has begun a click anywhere on the page (its skip area) or a key skips the rest; when the intro ends or is skipped it
// gives way to the background page, whose opening brings the main menu. A test scenario skips the intro at once.
// The page shows while the application still starts (the menus' pages load behind it): its sounds wait until the
// stored volumes are applied, and its end, played out or skipped, until the start-up has handed over to the
// application manager.
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/RaycastTargets.h"
#include "ui/common/PageBase.h"

namespace UI {

class SplashPage : public PageBase {
public:
    static SplashPage* Build(engine::Transform* parent);
    // Pops the splash and pushes the background page, once; while the application still starts, as soon as it has.
    void CompleteIntro();
    // The intro's last part begins: from now on a skip ends the intro.
    void LastAnimation();
    bool IsSkippable() const { return m_Skippable; }
    bool IsIntroCompleted() const { return m_Completed; }

    float m_IntroSeconds = 1.6f;
    float m_LastAnimationSeconds = 0.9f;
    engine::CanvasGroup* m_TitleGroup = nullptr;
    engine::CanvasGroup* m_TaglineGroup = nullptr;
    // Covers the page: a click on it skips once the last part has begun.
    engine::RaycastTrigger* m_SkipArea = nullptr;

protected:
    void InitializePage() override;
    void Update() override;

private:
    // Whether the start-up has handed over (the configuration is loaded, the volumes set, the menus' pages loaded);
    // true where no application manager runs.
    static bool IsApplicationStarted();
    void PlayIntroSounds(double elapsed);
    void EndIntro();

    double m_Shown = 0.0;
    bool m_Completed = false;
    bool m_EndAsked = false;
    bool m_PadStarted = false;
    bool m_TitleSounded = false;
    bool m_WhooshSounded = false;
    bool m_Skippable = false;
};

}  // namespace UI

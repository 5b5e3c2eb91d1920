/*
 * Runs the splash intro as a small state machine driven by the unscaled time since InitializePage.
 * Update fades the title and tagline in, opens the skippable part and asks for the end when the
 * time is up; a key or a click asks for it earlier. All these ways meet in CompleteIntro, which
 * either ends the intro or leaves m_EndAsked for Update to act on once the application has
 * started. EndIntro then swaps the music and the pages.
 */
#include "ui/frontend/SplashPage.h"

#include <algorithm>

#include "app/ApplicationManager.h"
#include "app/AudioInterface.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RaycastTargets.h"
#include "ui/common/PageView.h"
#include "ui/common/TestParameters.h"
#include "ui/common/UIManager.h"

namespace UI {

SplashPage* SplashPage::Build(engine::Transform* parent)
{
    using namespace engine;
    auto* page = PageView::CreatePage<SplashPage>(parent, "SplashPage");
    PageView::Backdrop(page->GetTransform(), "Sky");
    RectTransform* titleBox = UiFactory::CreateRect("TitleBox", page->GetTransform());
    titleBox->Stretch();
    page->m_TitleGroup = titleBox->GetGameObject()->AddComponent<CanvasGroup>();
    Image* disc = UiFactory::CreatePanel(titleBox, "Planet", Color::FromBytes(168, 86, 54), 0.f);
    disc->shape = Image::Shape::Circle;
    disc->GetRectTransform()->SetAnchoredPosition({0.f, 90.f});
    disc->GetRectTransform()->SetSizeDelta({120.f, 120.f});
    Text* title = PageView::Label(titleBox, "Menus/GameTitle", 64, TextAnchor::MiddleCenter);
    title->fontStyle = Text::FontStyle::Bold;
    title->GetRectTransform()->SetSizeDelta({900.f, 90.f});
    title->GetRectTransform()->SetAnchoredPosition({0.f, -30.f});
    RectTransform* taglineBox = UiFactory::CreateRect("TaglineBox", titleBox);
    taglineBox->Stretch();
    page->m_TaglineGroup = taglineBox->GetGameObject()->AddComponent<CanvasGroup>();
    Text* tagline = PageView::Label(taglineBox, "Menus/GameTagline", PageView::TitleSize, TextAnchor::MiddleCenter);
    tagline->color = UiFactory::GetTheme().muted;
    tagline->GetRectTransform()->SetSizeDelta({900.f, 40.f});
    tagline->GetRectTransform()->SetAnchoredPosition({0.f, -90.f});
    // The whole page takes the click that skips the intro; nothing under it hears it.
    page->m_SkipArea = UiFactory::CreateRaycastTrigger(page->GetTransform(), "SkipArea");
    // The handler holds a weak reference and tests it, so a click does not rely on the page still
    // existing. Clicks before the last part has begun are ignored.
    page->m_SkipArea->OnClick().Subscribe([w = engine::WeakRef<SplashPage>(page)] {
        if (SplashPage* splash = w.Get(); splash && splash->m_Skippable) splash->CompleteIntro();
    });
    return page;
}

bool SplashPage::IsApplicationStarted()
{
    const ApplicationManager* app = ApplicationManager::Instance();
    // A manager without a configuration is the one case that counts as still starting.
    return !app || app->Configuration();
}

void SplashPage::InitializePage()
{
    PageBase::InitializePage();
    // All intro state is set again here, so a page initialized a second time plays from the start.
    m_Shown = engine::Time::GetUnscaledTime();
    m_Completed = false;
    m_EndAsked = false;
    m_PadStarted = false;
    m_TitleSounded = false;
    m_WhooshSounded = false;
    m_Skippable = false;
    if (m_TitleGroup) m_TitleGroup->alpha = 0.f;
    if (m_TaglineGroup) m_TaglineGroup->alpha = 0.f;
    // If the application is still starting, this merely records the request and Update finishes it
    // later. The early return keeps the intro sounds silent.
    if (TestParameters::HaveScenario()) {
        CompleteIntro();
        return;
    }
    PlayIntroSounds(0.0);
}

// Each sound at its moment of the intro, or as soon as the volumes the player chose are set when that is later.
void SplashPage::PlayIntroSounds(double elapsed)
{
    if (!IsApplicationStarted()) return;
    // The flags make repeated calls harmless: each sound starts once per showing. If the
    // application is ready only at 0.7 s, the pad and the title sounds start in the same call.
    if (!m_PadStarted) {
        m_PadStarted = true;
        AudioInterface::PlayMusic("SFX_INTRO_PAD_01");
        AudioInterface::PlaySound("SFX_INTRO_PLANET_PAN");
    }
    if (!m_TitleSounded && elapsed >= 0.3) {
        m_TitleSounded = true;
        AudioInterface::PlaySound("SFX_INTRO_SPLASH_TITLE");
        AudioInterface::PlaySound("SFX_INTRO_SPLASH_TEXT", 1.f, 0.3f);
    }
    if (!m_WhooshSounded && m_Skippable) {
        m_WhooshSounded = true;
        AudioInterface::PlaySound("SFX_INTRO_SPLASH_PLANET_WHOOSH");
    }
}

void SplashPage::Update()
{
    PageBase::Update();
    if (GetPageState() != PageState::VISIBLE || m_Completed) return;
    const double elapsed = engine::Time::GetUnscaledTime() - m_Shown;
    // The title is half visible at 0.25 s and full at 0.5 s. With the default times the tagline
    // stays at 0 until 0.9 s, when its quotient stops being negative, and is full at 1.3 s.
    if (m_TitleGroup) m_TitleGroup->alpha = std::clamp(static_cast<float>(elapsed / 0.5), 0.f, 1.f);
    if (m_TaglineGroup)
        m_TaglineGroup->alpha = std::clamp(static_cast<float>((elapsed - m_LastAnimationSeconds) / 0.4), 0.f, 1.f);
    // Waiting for the start-up: the fades above go on, but no further sound or skip is handled.
    if (m_EndAsked) {
        if (IsApplicationStarted()) EndIntro();
        return;
    }
    // Comes before the key test, so a key pressed in this very frame already skips.
    if (!m_Skippable && elapsed >= m_LastAnimationSeconds) LastAnimation();
    PlayIntroSounds(elapsed);
    // A key skips here; a click, through the skip area.
    bool mouse = false;
    for (int button = 0; button < 3; ++button) mouse = mouse || engine::Input::GetMouseButtonDown(button);
    // A frame with a mouse press does not count as a key press, even if a key went down too.
    const bool key = engine::Input::AnyKeyDown() && !mouse;
    if ((m_Skippable && key) || elapsed >= m_IntroSeconds) CompleteIntro();
}

void SplashPage::LastAnimation()
{
    m_Skippable = true;
    PlayIntroSounds(engine::Time::GetUnscaledTime() - m_Shown);
}

void SplashPage::CompleteIntro()
{
    if (m_Completed) return;
    // Closes the skip area's handler while the end is pending.
    m_Skippable = false;
    // The intro holds its last picture until the menus it gives way to are there.
    m_EndAsked = true;
    if (IsApplicationStarted()) EndIntro();
}

void SplashPage::EndIntro()
{
    // Set first, so that Update and CompleteIntro do nothing more from here on, even when no UI
    // manager exists to change the pages.
    m_Completed = true;
    // The intro's music gives way to the menu's.
    AudioInterface::StopSound("SFX_INTRO_PLANET_PAN", -1.f);
    // Menu music that is already playing is not restarted.
    if (!AudioInterface::IsMusicPlaying("Music_Menu")) AudioInterface::PlayMusic("Music_Menu");
    UIManager* manager = UIManager::Instance();
    if (!manager) return;
    manager->Pop(EPage::SplashPage);
    manager->Push(EPage::BackgroundPage, false, nullptr);
}

}  // namespace UI

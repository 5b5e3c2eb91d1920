/*
 * Draws the backdrop behind the menus, with its planet, window frame and HUD bar, and runs the
 * timed moves on it. The start leads through the intro, or straight past it in a test scenario, to
 * OnIntroComplete, which brings up the main menu. Leaving for the game runs Exit, which enlarges
 * the planet, pushes the loading page, puts the discs back and then calls the continuation. Window
 * resizes run in a coroutine of their own, where a new request replaces the running one. The
 * overlay at the end is a dim, clickable layer that pops the top page of the stack.
 */
#include "ui/common/BackgroundPage.h"

#include <algorithm>
#include <cmath>

#include "app/AudioInterface.h"
#include "engine/core/Time.h"
#include "engine/core/YieldInstruction.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"

namespace UI {

BackgroundPage* BackgroundPage::Build(engine::Transform* parent)
{
    using namespace engine;
    auto* page = PageView::CreatePage<BackgroundPage>(parent, "BackgroundPage");
    PageView::Backdrop(page->GetTransform(), "Sky");
    Image* glow = UiFactory::CreatePanel(page->GetTransform(), "PlanetGlow", Color::FromBytes(70, 54, 40, 90), 0.f);
    glow->shape = Image::Shape::Circle;
    Image* planet = UiFactory::CreatePanel(page->GetTransform(), "Planet", Color::FromBytes(168, 86, 54), 0.f);
    planet->shape = Image::Shape::Circle;
    planet->outlineColor = Color::FromBytes(230, 150, 100, 160);
    planet->outlineWidth = 3.f;
    // Both discs share one centre, 120 units left of and 60 above the bottom right corner. With a
    // radius of 260 the planet therefore runs off the page on two sides. Exit computes its target
    // from these same anchors.
    for (Image* disc : {glow, planet}) {
        RectTransform* r = disc->GetRectTransform();
        r->SetAnchors({1.f, 0.f}, {1.f, 0.f});
        r->SetPivot({0.5f, 0.5f});
        r->SetAnchoredPosition({-120.f, 60.f});
    }
    glow->GetRectTransform()->SetSizeDelta({620.f, 620.f});
    planet->GetRectTransform()->SetSizeDelta({520.f, 520.f});
    page->Planet = planet->GetRectTransform();
    page->PlanetGlow = glow->GetRectTransform();

    RectTransform* frame = UiFactory::CreateRect("WindowFrame", page->GetTransform());
    frame->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The frame starts with no size, and so does the preferred width below, so the first animated
    // resize grows it from nothing.
    frame->SetSizeDelta({0.f, 0.f});
    page->m_WindowTransform = frame;
    page->m_WindowLayoutElement = frame->GetGameObject()->AddComponent<LayoutElement>();
    page->m_WindowLayoutElement->preferredWidth = 0.f;

    RectTransform* hud = UiFactory::CreateRect("HUDBackground", page->GetTransform());
    hud->Stretch();
    Image* bar = UiFactory::CreatePanel(hud, "TopBar", Color::FromBytes(20, 26, 38, 220), 0.f);
    UiFactory::Place(bar->GetRectTransform(), 0.f, 0.f, 1280.f, 56.f);
    // The anchors now span the full width, replacing the fixed 1280 of Place; the offsets then
    // keep the bar 56 units high along the top edge.
    bar->GetRectTransform()->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    bar->GetRectTransform()->SetOffsetMin({0.f, -56.f});
    bar->GetRectTransform()->SetOffsetMax({0.f, 0.f});
    page->HUDsBackground.push_back(hud->GetGameObject()->AddComponent<HUDBackgroundPage>());
    hud->GetGameObject()->SetActive(false);
    page->LagFeedback = LagFeedbackController::Build(page->GetTransform());
    return page;
}

void BackgroundPage::Start()
{
    PageBase::Start();
    // A scenario gets its menu at once, with neither the server registration nor the intro.
    if (::TestParameters::HaveScenario()) {
        OnIntroComplete();
        return;
    }
    if (RegisterWithServerConnection) {
        RegisterWithServerConnection(this);
        // Remembered so that OnDestroy clears the registration only if this page made it.
        m_Registered = true;
    }
    StartCoroutine(Intro());
}

void BackgroundPage::OnDestroy()
{
    if (m_Registered && RegisterWithServerConnection) RegisterWithServerConnection(nullptr);
    PageBase::OnDestroy();
}

engine::Task BackgroundPage::Intro()
{
    PlayMenuReveal();
    const double start = engine::Time::GetTime();
    // The resting place set in Build is the end point, and the planet rises to it from 80 units
    // below.
    const engine::Vector2 target = Planet ? Planet->GetAnchoredPosition() : engine::Vector2{};
    while (engine::Time::GetTime() - start < m_IntroSeconds) {
        const float f = static_cast<float>((engine::Time::GetTime() - start) / m_IntroSeconds);
        // The squared remainder slows the rise towards the end: 80 units below at f = 0, 20 at f =
        // 0.5 and 0 at f = 1.
        if (Planet) Planet->SetAnchoredPosition({target.x, target.y - 80.f * (1.f - f) * (1.f - f)});
        co_await engine::WaitForFrame();
    }
    // The loop ends without a step at exactly f = 1, so the final position is set here.
    if (Planet) Planet->SetAnchoredPosition(target);
    OnIntroComplete();
}

void BackgroundPage::OnIntroComplete()
{
    // Later calls do nothing, so the menu is pushed at most once from here. It is also left out
    // when the main menu or the tutorial selection is already in the stack.
    if (IsIntroCompleted) return;
    UIManager* manager = UIManager::Instance();
    if (manager && !manager->IsPageInStack(EPage::MainMenuPage) &&
        !manager->IsPageInStack(EPage::TutorialSelectionPage))
        manager->Push(EPage::MainMenuPage, false, nullptr);
    IsIntroCompleted = true;
}

void BackgroundPage::PlayMenuReveal() { AudioInterface::PlaySound("SFX_INTRO_SPLASH_PLANET_MENU_REVEAL"); }

void BackgroundPage::StartTransitionToGamescene(std::function<void()> continuation)
{
    // In a scenario or on an inactive page the continuation runs before this function returns;
    // otherwise it runs frames later, at the end of Exit. Callers must cope with both.
    if (::TestParameters::HaveScenario() || !GetGameObject()->IsActiveInHierarchy()) {
        if (continuation) continuation();
        return;
    }
    StartCoroutine(Exit(std::move(continuation)));
}

// The continuation is taken by value so that it lives in the coroutine's frame across the waits; a
// reference could dangle by the time it is called.
engine::Task BackgroundPage::Exit(std::function<void()> continuation)
{
    // The planet is captured: its disc glides to the middle of the window and swells until it fills it, the glow
    // fading, and the loading page takes that last frame as its picture.
    const double start = engine::Time::GetTime();
    auto* self = dynamic_cast<engine::RectTransform*>(GetTransform());
    const engine::Vector2 page = self ? self->GetSize() : engine::Vector2{1280.f, 720.f};
    // The starting positions, sizes and glow alpha serve twice: as the origin of the interpolation
    // and as the values restored at the end.
    const engine::Vector2 from = Planet ? Planet->GetAnchoredPosition() : engine::Vector2{};
    const engine::Vector2 fromSize = Planet ? Planet->GetSizeDelta() : engine::Vector2{};
    const engine::Vector2 glowFrom = PlanetGlow ? PlanetGlow->GetAnchoredPosition() : engine::Vector2{};
    const engine::Vector2 glowSize = PlanetGlow ? PlanetGlow->GetSizeDelta() : engine::Vector2{};
    auto* glowImage = PlanetGlow ? PlanetGlow->GetGameObject()->GetComponent<engine::Image>() : nullptr;
    const float glowAlpha = glowImage ? glowImage->color.a : 0.f;
    // The discs hang from the bottom right corner: the middle of the window lies half the page up and to the left.
    const engine::Vector2 middle{-page.x / 2.f, page.y / 2.f};
    const float cover = CapturedPlanetDiameter(page);
    const auto at = [&](float f) {
        // Slow at both ends: f = 0.25 gives about 0.16, f = 0.5 gives 0.5 and f = 1 gives 1.
        const float e = f * f * (3.f - 2.f * f);  // eased in and out
        if (Planet) {
            Planet->SetAnchoredPosition({from.x + (middle.x - from.x) * e, from.y + (middle.y - from.y) * e});
            Planet->SetSizeDelta({fromSize.x + (cover - fromSize.x) * e, fromSize.y + (cover - fromSize.y) * e});
        }
        if (PlanetGlow) {
            PlanetGlow->SetAnchoredPosition(
                {glowFrom.x + (middle.x - glowFrom.x) * e, glowFrom.y + (middle.y - glowFrom.y) * e});
            PlanetGlow->SetSizeDelta({glowSize.x + (cover - glowSize.x) * e, glowSize.y + (cover - glowSize.y) * e});
        }
        if (glowImage) glowImage->color.a = glowAlpha * (1.f - e);
    };
    // With a duration of zero the loop body never runs, so the division by it is not reached.
    while (engine::Time::GetTime() - start < m_ExitSeconds) {
        at(std::clamp(static_cast<float>((engine::Time::GetTime() - start) / m_ExitSeconds), 0.f, 1.f));
        co_await engine::WaitForFrame();
    }
    // Sets the exact end state, which the loop stops short of.
    at(1.f);
    // The captured frame is drawn with the disc filling the window.
    co_await engine::WaitForFrame();
    // Pushed before the discs are put back; the other way round the loading page would take a
    // picture of the planet in its corner.
    if (UIManager* manager = UIManager::Instance(); manager && manager->IsLoaded(EPage::LoadingPage))
        manager->Push(EPage::LoadingPage, false, nullptr);
    // Back to the corner, so the page looks as before when it is shown again and a second exit
    // starts from the right values.
    if (Planet) {
        Planet->SetAnchoredPosition(from);
        Planet->SetSizeDelta(fromSize);
    }
    if (PlanetGlow) {
        PlanetGlow->SetAnchoredPosition(glowFrom);
        PlanetGlow->SetSizeDelta(glowSize);
    }
    if (glowImage) glowImage->color.a = glowAlpha;
    if (continuation) continuation();
}

float BackgroundPage::CapturedPlanetDiameter(engine::Vector2 page)
{
    // A circle covers a rectangle's corners only if its diameter reaches the diagonal, and 5
    // percent is added as margin. For 1280 by 720 the diagonal is about 1469 and the result about
    // 1542.
    return std::sqrt(page.x * page.x + page.y * page.y) * 1.05f;
}

void BackgroundPage::DoResizeAsync(float width, float height)
{
    // An inactive page takes the final size at once instead of starting the coroutine.
    if (!GetGameObject()->IsActiveInHierarchy()) {
        Resize(width, height);
        return;
    }
    // Two running resizes would write different sizes in the same frame. The new one starts from
    // the size reached so far, so the window does not jump.
    if (_resizeBackgroundCoroutine.IsValid()) StopCoroutine(_resizeBackgroundCoroutine);
    _resizeBackgroundCoroutine = StartCoroutine(ResizeAsync(width, height));
}

engine::Task BackgroundPage::ResizeAsync(float width, float height)
{
    const float startWidth = m_WindowLayoutElement ? m_WindowLayoutElement->preferredWidth : 0.f;
    const float startHeight = m_WindowTransform ? m_WindowTransform->GetSize().y : 0.f;
    const float duration = 0.15f;
    float elapsed = 0.f;
    while (elapsed <= duration) {
        const float f = std::clamp(elapsed / duration, 0.f, 1.f);
        // A linear blend from the size at the start: growing from 0 to 600 wide, the width is 200
        // after 0.05 of the 0.15 seconds.
        Resize(startWidth + (width - startWidth) * f, startHeight + (height - startHeight) * f);
        co_await engine::WaitForFrame();
        elapsed += engine::Time::GetDeltaTime();
    }
    // The last step of the loop may fall short of the target, so the exact size is written once
    // more.
    Resize(width, height);
}

void BackgroundPage::Resize(float width, float height)
{
    // The width goes in as the layout element's preferred width, while the height is set on the
    // rectangle directly. ResizeAsync reads its start values from the same two places.
    if (m_WindowLayoutElement) m_WindowLayoutElement->preferredWidth = width;
    if (m_WindowTransform) m_WindowTransform->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, height);
}

void BackgroundPage::EnableHUD()
{
    for (HUDBackgroundPage* panel : HUDsBackground)
        if (panel) panel->EnableHUD();
}

void BackgroundPage::DisableHUD()
{
    for (HUDBackgroundPage* panel : HUDsBackground)
        if (panel) panel->DisableHUD();
}

BlackOverlayPage* BlackOverlayPage::Build(engine::Transform* parent)
{
    using namespace engine;
    auto* page = PageView::CreatePage<BlackOverlayPage>(parent, "BlackOverlay");
    Image* dim = UiFactory::CreatePanel(page->GetTransform(), "Dim", Color::FromBytes(0, 0, 0, 160), 0.f);
    dim->GetRectTransform()->Stretch();
    // The button sits on the stretched panel itself, so a press anywhere on the dimmed area
    // counts.
    Button* press = dim->GetGameObject()->AddComponent<Button>();
    press->OnClick().Subscribe([page] { page->PopLastPage(); });
    return page;
}

void BlackOverlayPage::PopLastPage()
{
    UIManager* manager = UIManager::Instance();
    // Checked before the top page is asked for, since an empty stack has none.
    if (!manager || manager->GetStack().empty()) return;
    const EPage top = manager->GetLastPageInStack();
    auto* page = dynamic_cast<PageBase*>(manager->GetPage(top));
    // A page can refuse to be closed this way through the flag it shares with the back button. If
    // the cast yields null there is no flag to ask, and the top entry is popped.
    if (page && page->PreventBackButtonTransition) return;
    manager->Pop(top);
}

}  // namespace UI

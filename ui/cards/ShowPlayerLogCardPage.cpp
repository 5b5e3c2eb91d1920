/*
 * Shows a log element's card by sliding it in with a tween and holding it until Close is called.
 * It keeps the base page's layout, queue and card view, but Animate gives the exposed phase an
 * endless length, so the base Update never ends it. Close slides the card out and pops the page
 * itself. BeforeExitStack stops whatever slide is running before the base class reports to the
 * opener.
 */
#include "ui/cards/ShowPlayerLogCardPage.h"

#include <limits>

#include "app/AudioInterface.h"
#include "engine/ui/Tween.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"

namespace UI {
namespace {
constexpr float SlideIn = 100.f, SlideInSeconds = 0.6f, SlideOut = 25.f, SlideOutSeconds = 0.25f;
// Left of the log window (x 760 to 1272 on the reference canvas).
constexpr float CardLeft = 400.f, CardTop = 60.f;
}  // namespace

ShowPlayerLogCardPage* ShowPlayerLogCardPage::Build(engine::Transform* parent)
{
    auto* page = PageView::CreatePage<ShowPlayerLogCardPage>(parent, "ShowPlayerLogCardPage");
    page->PageEnumValue = EPage::ShowPlayerLogCardPage;
    Lay(page);
    page->DisplayState = Cards::ECardState::PlayerLog;
    page->m_SoundIn.clear();
    page->m_SoundClose.clear();
    page->m_SoundOut = "SFX_INGAME_CARDCLOSE";
    // The log below stays clickable: no full-screen click area, no shade.
    page->m_ClickArea->SetActive(false);
    // The container is 336 wide, so it ends at 400 + 336 = 736, 24 units short of the log window.
    // The home position must be stored again after this move, as Lay recorded the centred one.
    page->m_CardContainer->SetAnchoredPosition({CardLeft, -CardTop});
    page->m_ContainerHome = page->m_CardContainer->GetAnchoredPosition();
    return page;
}

bool ShowPlayerLogCardPage::IsSliding() const { return m_Slide && m_Slide->IsPlaying(); }

void ShowPlayerLogCardPage::StopSlide(bool complete)
{
    // Moved out of the member before the kill, because completing the tween can run its callback,
    // which touches m_Slide as well.
    std::shared_ptr<engine::Tween> slide = std::move(m_Slide);
    m_Slide = nullptr;
    if (slide && slide->IsActive()) slide->Kill(complete);
}

void ShowPlayerLogCardPage::Animate()
{
    // The page is reused, so a close from the last showing must not block the next.
    m_LogClosing = false;
    m_CanClose = true;
    StopSlide(false);
    m_CardContainer->GetGameObject()->SetActive(true);
    m_CardContainer->SetAnchoredPosition({m_ContainerHome.x - SlideIn, m_ContainerHome.y});
    // Stays until the log closes it.
    m_Phase = EShowPhase::Exposed;
    m_PhaseTime = 0.f;
    // No elapsed time reaches infinity, so the phase ends only through Close or the page's exit.
    m_PhaseLength = std::numeric_limits<float>::infinity();
    if (ShouldSkip()) {
        m_CardContainer->SetAnchoredPosition(m_ContainerHome);
        return;
    }
    auto& tween = engine::Tweens::AnchorPos(m_CardContainer, m_ContainerHome, SlideInSeconds);
    tween.SetEase(engine::Ease::OutQuint);
    m_Slide = engine::TweenManager::Find(tween);
}

void ShowPlayerLogCardPage::Close()
{
    if (m_LogClosing) return;
    m_LogClosing = true;
    // Finishes a slide-in that is still running, so the slide-out starts from the home position.
    StopSlide(true);
    if (!m_SoundOut.empty()) AudioInterface::PlaySound(m_SoundOut);
    // Clears m_Slide first, so that StopSlide finds no tween to kill when the pop leads to
    // BeforeExitStack.
    auto pop = [this] {
        m_Slide = nullptr;
        m_CardContainer->SetAnchoredPosition(m_ContainerHome);
        if (UIManager* pages = UIManager::Instance(); pages && pages->IsPageInStack(PageEnumValue))
            pages->Pop(PageEnumValue);
    };
    if (ShouldSkip()) {
        pop();
        return;
    }
    const engine::Vector2 from = m_CardContainer->GetAnchoredPosition();
    // From home at x = 400 the card moves to 375.
    auto& tween = engine::Tweens::AnchorPos(m_CardContainer, {from.x - SlideOut, from.y}, SlideOutSeconds);
    tween.SetEase(engine::Ease::InQuint).OnComplete(pop);
    m_Slide = engine::TweenManager::Find(tween);
}

void ShowPlayerLogCardPage::BeforeExitStack()
{
    // Killed without completing: completion would run the pop callback while the page is already
    // leaving.
    StopSlide(false);
    m_CardContainer->SetAnchoredPosition(m_ContainerHome);
    ShowOpponentCardPage::BeforeExitStack();
}

}  // namespace UI

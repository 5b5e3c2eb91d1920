/*
 * Shows a spinner and a percentage over a dimmed still of the last frame while a game loads, then
 * fades away and runs a callback. InitializePage resets the page and takes the still; Update then
 * refreshes the percentage from the loaded pages and replayed events. FadePageOut switches Update
 * to lowering the group's alpha, and once the time is up OnFadeComplete pops the page before
 * calling back. The captured picture is held in m_Rt and handed to ReleaseFrame when it is
 * replaced or the page is destroyed.
 */
#include "ui/frontend/LoadingPage.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/YieldInstruction.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "foundation/EnumInfo.h"
#include "model/GameState.h"
#include "model/GameStateBase.h"
#include "ui/common/EPage.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"

namespace UI {

LoadingPage* LoadingPage::Build(engine::Transform* parent)
{
    using namespace engine;
    auto* page = PageView::CreatePage<LoadingPage>(parent, "LoadingPage");
    page->m_Group = page->GetGameObject()->AddComponent<CanvasGroup>();
    PageView::Backdrop(page->GetTransform(), "Sky");
    // The still of the last frame, dimmed under the progress.
    Image* still = UiFactory::CreatePanel(page->GetTransform(), "RawImage", Color::White(), 0.f);
    still->GetRectTransform()->Stretch();
    // The still covers the whole page, so it is kept from catching pointer input.
    still->raycastTarget = false;
    page->m_RawImage = still;
    Image* dim = UiFactory::CreatePanel(page->GetTransform(), "LoadingCalloutLine", Color{0.f, 0.f, 0.f, 0.55f}, 0.f);
    dim->GetRectTransform()->Stretch();
    page->m_LoadingCalloutLine = dim->GetGameObject();
    // Still and dim stay hidden until RenderPageToRawImage has a picture; without one the backdrop
    // shows.
    still->GetGameObject()->SetActive(false);
    page->m_LoadingCalloutLine->SetActive(false);

    Image* spinner = UiFactory::CreatePanel(page->GetTransform(), "Spinner", UiFactory::GetTheme().accent, 0.f);
    spinner->shape = Image::Shape::Hexagon;
    spinner->GetRectTransform()->SetSizeDelta({56.f, 56.f});
    spinner->GetRectTransform()->SetAnchoredPosition({0.f, 40.f});
    page->m_Spinner = spinner->GetRectTransform();
    Text* label = PageView::Label(page->GetTransform(), "Menus/Loading", PageView::TitleSize, TextAnchor::MiddleCenter);
    label->GetRectTransform()->SetSizeDelta({600.f, 40.f});
    label->GetRectTransform()->SetAnchoredPosition({0.f, -30.f});
    page->m_percentageText = UiFactory::CreateText(page->GetTransform(), "", PageView::TitleSize,
                                                   UiFactory::GetTheme().text, TextAnchor::MiddleCenter);
    page->m_percentageText->GetGameObject()->SetName("Percentage");
    page->m_percentageText->fontStyle = Text::FontStyle::Bold;
    page->m_percentageText->GetRectTransform()->SetSizeDelta({200.f, 40.f});
    page->m_percentageText->GetRectTransform()->SetAnchoredPosition({0.f, -72.f});
    return page;
}

// Pages and events weigh the same, one unit each. With 68 pages, 40 of them loaded, and 60 of 132
// events replayed, that is 100 of 200, so 50; fractions are cut off. The result stays within 0 to
// 100 as long as neither done count exceeds its total. With nothing to count it returns -1, which
// Update takes as no text to set.
int LoadingPage::Percentage(int pageCount, int instancesLoaded, int eventCount, int eventsReplayed)
{
    const long total = static_cast<long>(pageCount) + eventCount;
    if (total <= 0) return -1;
    const long done = static_cast<long>(instancesLoaded) + eventsReplayed;
    return static_cast<int>(done * 100 / total);
}

void LoadingPage::ShowSample()
{
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    if (pages->IsLoaded(EPage::MainMenuPage)) pages->Push(EPage::MainMenuPage, false, nullptr);
    // The lambda captures nothing and takes the manager as a parameter, which the coroutine frame
    // keeps. A capture would live in the local closure, which is gone once ShowSample returns and
    // before the ten frames have passed.
    auto sample = [](UIManager* manager) -> engine::Task {
        for (int frame = 0; frame < 10; ++frame) co_await engine::WaitForFrame();
        manager->Push(EPage::LoadingPage, false, nullptr);
        // A game of 132 events, 60 of them replayed, with 40 of the pages loaded.
        if (auto* page = dynamic_cast<LoadingPage*>(manager->GetPage(EPage::LoadingPage)))
            page->m_percentageText->SetText(std::to_string(Percentage(Orvo::EnumInfo<EPage>::Count(), 40, 132, 60)) +
                                            "%");
    };
    pages->StartCoroutine(sample(pages));
}

// Makes the page ready for another showing: a fade still running is cancelled, and its callback is
// dropped without being called.
void LoadingPage::InitializePage()
{
    PageBase::InitializePage();
    m_FadeStart = -1.0;
    m_Callback = nullptr;
    if (m_Group) m_Group->alpha = 1.f;
    if (m_percentageText) m_percentageText->SetText("");
    RenderPageToRawImage();
}

void LoadingPage::RenderPageToRawImage()
{
    if (!m_RawImage) return;
    // Still and dim are hidden before the capture and come back only if it yields a picture.
    m_RawImage->GetGameObject()->SetActive(false);
    if (m_LoadingCalloutLine) m_LoadingCalloutLine->SetActive(false);
    // The new picture is drawn before the previous one goes: the last frame may show it.
    std::shared_ptr<engine::Sprite> previous = std::move(m_Rt);
    m_Rt = CaptureFrame ? CaptureFrame() : nullptr;
    // The capture may hand back the same id as before; releasing it then would free the picture
    // about to be shown. If the capture gave nothing, the previous picture is still released.
    if (previous && ReleaseFrame && (!m_Rt || m_Rt->id != previous->id)) ReleaseFrame(previous->id);
    if (!m_Rt) return;
    m_RawImage->sprite = m_Rt;
    m_RawImage->GetGameObject()->SetActive(true);
    if (m_LoadingCalloutLine) m_LoadingCalloutLine->SetActive(true);
}

void LoadingPage::Update()
{
    PageBase::Update();
    // Unscaled time keeps the spinner turning, and the fade below running, even when the game's
    // time scale is zero.
    if (m_Spinner) m_Spinner->SetLocalRotation(static_cast<float>(engine::Time::GetUnscaledTime() * 120.0));
    if (IsFadingOut()) {
        const double elapsed = engine::Time::GetUnscaledTime() - m_FadeStart;
        if (m_Group) m_Group->alpha = std::clamp(1.f - static_cast<float>(elapsed / kFadeSeconds), 0.f, 1.f);
        if (elapsed >= kFadeSeconds) OnFadeComplete();
        // During a fade the percentage stays at its last value.
        return;
    }
    QV_Game* game = GameManager::IsInstanced() ? GameManager::Instance()->Game() : nullptr;
    const ::GameState* state = game && game->GameInfo ? game->GameInfo->GameState.get() : nullptr;
    // Until a game state exists the text is left as it is.
    if (!state) return;
    const auto& base = state->Base();
    // Without an event list the total is the page count alone.
    const int events = base && base->Events ? static_cast<int>(base->Events->size()) : 0;
    UIManager* pages = UIManager::Instance();
    const int percent = Percentage(Orvo::EnumInfo<EPage>::Count(), pages ? pages->InstancesCount() : 0, events,
                                   state->CurrentEventIndex);
    if (percent >= 0 && m_percentageText) m_percentageText->SetText(std::to_string(percent) + "%");
}

// A second call during a fade replaces the pending callback, so the first one never runs, but the
// fade keeps its original start time.
void LoadingPage::FadePageOut(std::function<void()> action)
{
    m_Callback = std::move(action);
    if (!IsFadingOut()) m_FadeStart = engine::Time::GetUnscaledTime();
}

void LoadingPage::OnFadeComplete()
{
    m_FadeStart = -1.0;
    // The callback is moved out and the fade state cleared first, so that the callback can itself
    // start a new fade without having it wiped here.
    auto callback = std::move(m_Callback);
    m_Callback = nullptr;
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsPageInStack(EPage::LoadingPage))
        pages->Pop(EPage::LoadingPage);
    // Opacity returns only after the pop, ready for the next showing; restoring it earlier would
    // make the faded page opaque while still on the stack.
    if (m_Group) m_Group->alpha = 1.f;
    if (callback) callback();
}

void LoadingPage::OnDestroy()
{
    // The id is read from m_Rt, so the release has to come before the reset. A callback still
    // waiting for a fade is not run here.
    if (m_Rt && ReleaseFrame) ReleaseFrame(m_Rt->id);
    m_Rt.reset();
    PageBase::OnDestroy();
}

}  // namespace UI

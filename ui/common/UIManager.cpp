/*
 * Takes pages through their life: Load makes an instance with the registered builder, Push and Pop
 * move it on and off the stack of the base class, and Unload destroys it. ShowPageWithParameters
 * shows a page outside the stack and notes it in m_NotStackedPages. The history keeps popped pages
 * with a copy of their parameters, which it owns until a page takes them back or they are released
 * to the pool. Pages are looked up anew after an await or an event, since other code may have
 * changed the instances or the stack meanwhile.
 */
#include "ui/common/UIManager.h"

#include <algorithm>

#include "app/ProgramShortcuts.h"
#include "engine/core/Time.h"
#include "engine/core/YieldInstruction.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/Singleton.h"
#include "ui/common/BackgroundPage.h"
#include "ui/common/PageRegistry.h"

namespace UI {

// Fills both maps with the same builder, because Load wants an entry in each of them and then
// builds from the mobile one.
void UIManager::UseRegisteredPages()
{
    for (const PageRegistry::Entry& entry : PageRegistry::Entries()) {
        Orvo::UIPageResource builder = entry.Builder;
        m_noAdressableResources[entry.Page] = builder;
        m_noAdressableMobileResources[entry.Page] = builder;
    }
}

// A page shown outside the stack, as by ShowPageWithParameters, does not count as visible here.
bool UIManager::IsPageVisible(EPage page) const
{
    const Orvo::UIPageBase* instance = GetPage(page);
    return IsPageInStack(page) && instance && instance->GetPageState() != Orvo::UIPageBase::PageState::HIDDEN;
}

void UIManager::LogMissingPage(EPage page, const std::string& typeName) const
{
    Orvo::Log::Error(GetResourceName(page) +
                         " page is not found, it's either not referenced, not loaded or the script " + typeName +
                         " is not attached to the root of the Prefab.",
                     this);
}

// A page that is already loaded is left as it is; a new one is hidden at the end. whenDone also
// runs when loading failed, so a caller that needs the page has to check IsLoaded in it.
engine::Task UIManager::Load(EPage page, std::function<void()> whenDone)
{
    Orvo::Log::Info(Orvo::Format("Loading {0} (/{1})", GetResourceName(page), Count()), Orvo::LogTags::UI);
    bool made = false;
    if (!GetPage(page)) {
        auto fallback = m_noAdressableResources.find(page);
        auto mobile = m_noAdressableMobileResources.find(page);
        if (fallback != m_noAdressableResources.end() && fallback->second &&
            mobile != m_noAdressableMobileResources.end() && mobile->second) {
            if (Orvo::UIPageBase* instance = InstantiatePage(mobile->second)) {
                SetInstance(page, instance);
                made = true;
            }
        }
    }
    if (made) {
        if (Orvo::UIPageBase* instance = GetPage(page)) {
            co_await instance->OnLoad();
        }
        // Looked up again because the page may have been unloaded while OnLoad was awaited.
        if (Orvo::UIPageBase* instance = GetPage(page)) {
            if (auto* gamePage = dynamic_cast<PageBase*>(instance)) gamePage->PageEnumValue = page;
            instance->Show(false);
        }
    }
    if (!GetPage(page))
        Orvo::Log::Error(
            Orvo::Format("{0}({1}): invalid resource (missing page ?)", "UIManager", GetResourceName(page)));
    if (whenDone) whenDone();
}

// For a loaded page whenDone runs inside this call, before it returns, so the caller's state must
// be ready by then.
void UIManager::LoadAsync(EPage page, std::function<void()> whenDone)
{
    if (GetPage(page)) {
        if (whenDone) whenDone();
        return;
    }
    StartCoroutine(Load(page, std::move(whenDone)));
}

// The page leaves the stack first, so that the stack does not name a destroyed page. The instance
// is switched off before OnUnload, and whenDone runs even when nothing was loaded.
void UIManager::Unload(EPage page, std::function<void()> whenDone)
{
    RemoveFromStack(page);
    Orvo::Log::Info(Orvo::Format("Unloading {0} ", GetResourceName(page)), Orvo::LogTags::UI);
    if (Orvo::UIPageBase* instance = GetPage(page)) {
        instance->GetGameObject()->SetActive(false);
        instance->OnUnload();
        engine::Object::Destroy(instance->GetGameObject());
        SetInstance(page, nullptr);
    }
    m_NotStackedPages.erase(page);
    Orvo::Log::Info(Orvo::Format("{0} unloaded", GetResourceName(page)), Orvo::LogTags::UI);
    if (whenDone) whenDone();
}

void UIManager::Push(EPage page, bool keepPreviousPagesVisible, Orvo::UIPageBase::PageParameters* initParam)
{
    Orvo::Log::Info(Orvo::Format("Showing {0}", GetResourceName(page)), Orvo::LogTags::UI);
    // A refused push ends here: no event is raised, and focus, overlay and background stay as they
    // are.
    if (!PushCore(page, keepPreviousPagesVisible, initParam)) return;
    // The keyboard focus leaves the page below: Enter then answers the new page, not a button under it.
    if (engine::EventSystem* events = engine::EventSystem::GetCurrent()) events->SetSelectedGameObject(nullptr);
    RefreshHudOverlay();
    OnPagePushed.Raise(page);
    // Fetched after the event, whose handlers may have unloaded the page. The reset puts the page
    // at its parent's origin, unrotated and at full scale.
    if (Orvo::UIPageBase* instance = GetPage(page)) {
        engine::Transform* t = instance->GetTransform();
        t->SetLocalPosition({});
        t->SetLocalRotation(0.f);
        t->SetLocalScale(engine::Vector3::One());
    }
    ResizeBackgroundTo(page);
}

void UIManager::Pop(EPage page)
{
    Orvo::Log::Info(Orvo::Format("Hiding {0}", GetResourceName(page)), Orvo::LogTags::UI);
    PopCore(page);
    OnPagePoped.Raise(page);
    if (!GetStack().empty()) ResizeBackgroundTo(GetStack().back());
}

void UIManager::Pop(EPage page, bool aAddToHistory)
{
    if (aAddToHistory) PopAndAddToHistory(page);
    else Pop(page);
    RefreshHudOverlay();
}

void UIManager::ResizeBackgroundTo(EPage page)
{
    auto* background = dynamic_cast<BackgroundPage*>(GetPage(EPage::BackgroundPage));
    auto* top = dynamic_cast<PageBase*>(GetPage(page));
    // A page with a side of 1 or less gives no usable size, so the background keeps its own.
    if (background && top && top->Width() > 1.f && top->Height() > 1.f)
        background->DoResizeAsync(top->Width(), top->Height());
}

void UIManager::RefreshHudOverlay()
{
    if (!IsPageInStack(EPage::HUDPage)) return;
    if (auto* hud = dynamic_cast<IHUDPageOverlay*>(GetPage(EPage::HUDPage))) hud->HandleBlackOverlay();
}

// Does the work of a pop by itself instead of calling Pop, so OnPagePoped is not raised. The
// parameters are copied before the page leaves the stack, and the copy belongs to the history from
// then on.
void UIManager::PopAndAddToHistory(EPage page)
{
    auto* instance = dynamic_cast<PageBase*>(GetPage(page));
    m_History.emplace_back(page, instance ? instance->GetParametersCopy() : nullptr);
    if (GetStack().empty()) return;
    if (!instance) {
        Orvo::Log::Error(Orvo::Format("Page {0} is not instanced. Please load !", GetResourceName(page)),
                         Orvo::LogTags::UI);
        return;
    }
    instance->BeforeExitStack();
    // Read before the removal, after which the answer would be false in any case.
    const bool wasStacked = IsPageInStack(page);
    RemoveFromStack(page);
    if (wasStacked) Show(page, false);
    UpdateVisibility();
    UpdateInteractibility();
}

UIManager::~UIManager() { ClearHistory(); }

void UIManager::ClearHistory()
{
    for (auto& [page, parameters] : m_History)
        if (parameters) Orvo::PoolManager::ReleaseAbstract(parameters);
    m_History.clear();
}

// Takes the latest entry first and hands its parameters over to the page, or releases them when
// the page is not loaded. It writes to the stack directly, so PushCore and OnPagePushed are left
// out.
void UIManager::ShowLastPageAddedToHistory()
{
    if (m_History.empty()) return;
    auto [page, parameters] = m_History.back();
    m_History.pop_back();
    // Removed before it is added, so the page is not on the stack twice.
    RemoveFromStack(page);
    m_stack.push_back(page);
    if (Orvo::UIPageBase* instance = GetPage(page)) {
        instance->SetParameters(parameters);
        instance->Show(true);
    } else {
        if (parameters) Orvo::PoolManager::ReleaseAbstract(parameters);
        Orvo::Log::Error(Orvo::Format("Page {0} is not instanced. Please load !", GetResourceName(page)),
                         Orvo::LogTags::UI);
    }
}

// The given page itself stays. If it is not on the stack, everything is popped. PopCore is used
// directly, so OnPagePoped is not raised for these pages.
void UIManager::PopUntil(EPage page)
{
    while (!GetStack().empty() && GetStack().back() != page) PopCore(GetStack().back());
}

void UIManager::PopAllPages(const std::vector<EPage>& exceptions)
{
    // Goes from the top down and compares the index with the current size each time, because
    // handlers of OnPagePoped may shrink the stack. If popping index 3 of four pages makes a
    // handler remove two more, indexes 2 and 1 are skipped and 0 is still handled.
    for (int i = static_cast<int>(GetStack().size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(GetStack().size())) continue;
        const EPage page = GetStack()[std::size_t(i)];
        if (std::find(exceptions.begin(), exceptions.end(), page) == exceptions.end()) Pop(page);
    }
}

void UIManager::PushPageNextFrame(EPage page, bool keepPreviousPagesVisible,
                                  Orvo::UIPageBase::PageParameters* initParam)
{
    // The values are passed as arguments, not captured: a coroutine keeps its arguments in its own
    // frame, while captures would be gone with this lambda when the function returns. The manager
    // is looked up again after the wait because it may no longer exist.
    auto task = [](EPage p, bool keep, Orvo::UIPageBase::PageParameters* parameters) -> engine::Task {
        co_await engine::WaitForFrame();
        UIManager* manager = UIManager::Instance();
        if (!manager) co_return;
        manager->m_PendingPushes.erase(p);
        manager->Push(p, keep, parameters);
    };
    m_PendingPushes[page] = engine::Time::GetFrameCount();
    StartCoroutine(task(page, keepPreviousPagesVisible, initParam));
}

bool UIManager::IsPushPending(EPage page) const
{
    auto pending = m_PendingPushes.find(page);
    // A push asked for in frame 100 counts as pending in frames 100 and 101; from 102 on it does
    // not, even if its entry is still there.
    return pending != m_PendingPushes.end() && engine::Time::GetFrameCount() <= pending->second + 1;
}

// A page on the stack is refilled in place: reset, then given the parameters, then initialized, so
// that InitializePage works with the new values. Otherwise it is pushed with the pages below kept
// visible. The result is null when the page is not loaded or is not a PageBase.
PageBase* UIManager::PushOrUpdateParameters(EPage page, PageBase::PageParameters* parameters)
{
    auto* instance = dynamic_cast<PageBase*>(GetPage(page));
    if (IsPageInStack(page) && instance) {
        instance->ResetPage();
        instance->SetParameters(parameters);
        instance->InitializePage();
        instance->OnParametersUpdated();
        return instance;
    }
    Push(page, true, parameters);
    return dynamic_cast<PageBase*>(GetPage(page));
}

void UIManager::ShowPageWithParameters(EPage page, Orvo::UIPageBase::PageParameters* initParam)
{
    Orvo::UIPageBase* instance = GetPage(page);
    if (!instance) {
        Orvo::Log::Error(Orvo::Format("Page {0} is not instanced. Please load BEFORE Show.", GetResourceName(page)),
                         Orvo::LogTags::UI);
        // The caller gives the parameters away in either case, so they go back to the pool when no
        // page can take them.
        if (initParam) Orvo::PoolManager::ReleaseAbstract(initParam);
        return;
    }
    instance->SetSortingOrder(m_startSortingOrder);
    instance->SetParameters(initParam);
    m_NotStackedPages.insert(page);
    instance->Show(true);
}

void UIManager::HidePage(EPage page)
{
    m_NotStackedPages.erase(page);
    Show(page, false);
}

// Shows the page outside the stack at sorting order -1 and returns whether it was on the stack
// before. UpdateVisibility uses it for the background page.
bool UIManager::ForceShow(EPage page)
{
    if (Orvo::UIPageBase* instance = GetPage(page)) {
        if (instance->GetPageState() == Orvo::UIPageBase::PageState::HIDDEN) instance->Show(true);
        instance->SetSortingOrder(-1);
    }
    const bool wasStacked = IsPageInStack(page);
    RemoveFromStack(page);
    return wasStacked;
}

void UIManager::UpdateVisibility()
{
    UpdateVisibilityCore();
    bool anyNeeds = false;
    for (int i = static_cast<int>(GetStack().size()) - 1; i >= 0; --i) {
        // ForceShow takes the background page off the stack during this loop, so the index is
        // checked against the current size.
        if (i >= static_cast<int>(GetStack().size())) continue;
        const EPage page = GetStack()[std::size_t(i)];
        if (page == EPage::BackgroundPage) continue;
        auto* instance = dynamic_cast<PageBase*>(GetPage(page));
        if (instance && instance->NeedBackground()) {
            anyNeeds = true;
            ForceShow(EPage::BackgroundPage);
        }
    }
    // The background is hidden when no stacked page needs it, unless it was pushed onto the stack
    // in its own right.
    if (!anyNeeds && !IsPageInStack(EPage::BackgroundPage)) Show(EPage::BackgroundPage, false);
}

void UIManager::Awake()
{
    Orvo::UIManagerBase<EPage, UIManager>::Awake();
    ProgramShortcuts::Bind(*GetGameObject(), ProgramShortcuts::Back(), nullptr, [this] { OnBackShortcut(); });
}

// The key is offered in a fixed order: TakeBackKey, then a running tutorial, then the top page. A
// running tutorial uses the key up even when its page is not on the stack or a generic popup is
// open, so the pages below do not react.
void UIManager::OnBackShortcut()
{
    if (TakeBackKey && TakeBackKey()) return;
    if (IsTutorialActive && IsTutorialActive()) {
        // During a tutorial the back key goes to the tutorial's overlay, which asks whether to leave it.
        if (IsPageInStack(EPage::TutorialPage) && !IsPageInStack(EPage::GenericPopup))
            if (auto* overlay = dynamic_cast<PageBase*>(GetPage(EPage::TutorialPage))) overlay->OnBackButtonClick();
        return;
    }
    if (GetStack().empty()) return;
    if (auto* top = dynamic_cast<PageBase*>(GetPage(GetStack().back()))) top->OnBackButtonClick();
}

}  // namespace UI

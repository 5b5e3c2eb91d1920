// The game's page manager: loads pages from their templates, logs every push, pop, load and unload, keeps the
// history of popped pages, keeps the background page behind the pages that need it, refreshes the in-game
// overlay, resizes the background frame to the top page and routes the back key to the top page.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "ui/common/EPage.h"
#include "ui/common/PageBase.h"
#include "ui/common/UIManagerBase.h"

namespace UI {

// What the in-game page does when the stack changes: its black overlay follows the stacked pages.
class IHUDPageOverlay {
public:
    virtual ~IHUDPageOverlay() = default;
    virtual void HandleBlackOverlay() = 0;
};

class UIManager : public Orvo::UIManagerBase<EPage, UIManager> {
public:
    static constexpr int MAX_SORTING_ORDER = 1500;
    // Whether a tutorial runs (the back key then goes to the tutorial page alone); none: no tutorial.
    static inline std::function<bool()> IsTutorialActive;
    // A notice shown over the pages (the service-status toast) answers the back key before any page; true when it
    // took the key. None: the pages alone answer it.
    static inline std::function<bool()> TakeBackKey;

    static UIManager* Instance() { return Orvo::Singleton<UIManager>::Instance(); }
    ~UIManager() override;

    engine::Event<EPage> OnPagePushed;
    engine::Event<EPage> OnPagePoped;
    std::map<EPage, Orvo::UIPageResource> m_noAdressableResources;
    std::map<EPage, Orvo::UIPageResource> m_noAdressableMobileResources;

    // Takes the templates of every page in the page registry.
    void UseRegisteredPages();

    int InstancesCount() const { return Count(); }
    bool IsLoaded(EPage page) const { return GetPage(page) != nullptr; }
    bool IsPageVisible(EPage page) const;
    EPage GetLastPageInStack() const { return GetStack().back(); }
    template <typename T>
    T* GetPage(EPage page) const;
    using Orvo::UIManagerBase<EPage, UIManager>::GetPage;

    // A task that loads the page when it is not loaded, then calls whenDone.
    engine::Task Load(EPage page, std::function<void()> whenDone);
    void LoadAsync(EPage page, std::function<void()> whenDone);
    void Unload(EPage page, std::function<void()> whenDone);

    void Push(EPage page, bool keepPreviousPagesVisible = false,
              Orvo::UIPageBase::PageParameters* initParam = nullptr) override;
    void Pop(EPage page) override;
    void Pop(EPage page, bool aAddToHistory);
    void PopAndAddToHistory(EPage page);
    void ShowLastPageAddedToHistory();
    // Forgets the pages kept in the history and releases their parameters.
    void ClearHistory();
    std::size_t HistorySize() const { return m_History.size(); }
    void PopUntil(EPage page);
    void PopAllPages(const std::vector<EPage>& exceptions = {});
    void PushPageNextFrame(EPage page, bool keepPreviousPagesVisible, Orvo::UIPageBase::PageParameters* initParam);
    // Whether a PushPageNextFrame of the page waits for its frame.
    bool IsPushPending(EPage page) const;
    template <typename T>
    T* PushAndGet(EPage page, bool keepPreviousPagesVisible, Orvo::UIPageBase::PageParameters* initParam)
    {
        Push(page, keepPreviousPagesVisible, initParam);
        return GetPage<T>(page);
    }
    PageBase* PushOrUpdateParameters(EPage page, PageBase::PageParameters* parameters);
    void ShowPageWithParameters(EPage page, Orvo::UIPageBase::PageParameters* initParam);
    void HidePage(EPage page);
    bool ForceShow(EPage page);
    const std::set<EPage>& NotStackedPages() const { return m_NotStackedPages; }

    void UpdateVisibility() override;

protected:
    // Binds the back key to the top page.
    void Awake() override;

private:
    // Esc: the top page's back (during a tutorial, the tutorial page's).
    void OnBackShortcut();
    void RefreshHudOverlay();
    void ResizeBackgroundTo(EPage page);
    void LogMissingPage(EPage page, const std::string& typeName) const;

    std::set<EPage> m_NotStackedPages;
    // The frame each page's next-frame push was asked in (a push left unrun stops counting a frame later).
    std::map<EPage, long> m_PendingPushes;
    std::vector<std::pair<EPage, PageBase::PageParameters*>> m_History;
};

template <typename T>
T* UIManager::GetPage(EPage page) const
{
    T* typed = dynamic_cast<T*>(GetPage(page));
    if (!typed) LogMissingPage(page, Orvo::detail::SimpleTypeName(typeid(T)));
    return typed;
}

}  // namespace UI

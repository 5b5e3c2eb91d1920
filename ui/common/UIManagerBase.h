// The framework's generic page manager over a page enumeration: one loaded instance per page, the page stack
// (bottom first, a page at most once), the keep-visible flags, and the push, pop, visibility and input rules.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/EnumArray.h"
#include "foundation/EnumInfo.h"
#include "foundation/Log.h"
#include "foundation/Singleton.h"
#include "ui/common/UIPageBase.h"

namespace Orvo {

// How a page is made: builds the page's object tree under the given (inactive) parent and returns its page.
using UIPageResource = std::function<UIPageBase*(engine::Transform* parent)>;

// The public virtual methods are thin wrappers around the Core methods, which hold the stack
// rules. The Core methods in turn call the virtual UpdateVisibility, UpdateInteractibility and
// Show, so an override of one of those also runs during each successful push or pop.
template <typename ENUM, typename SELF>
class UIManagerBase : public Singleton<SELF> {
public:
    using Page = ENUM;

    int Count() const { return EnumInfo<ENUM>::Count(); }
    UIPageBase* GetPage(ENUM page) const
    {
        auto it = m_instances.find(page);
        // Instances are held through weak references, so a caller must be ready for null even for
        // a page that was registered once.
        return it == m_instances.end() ? nullptr : it->second.Get();
    }
    const std::vector<ENUM>& GetStack() const { return m_stack; }
    bool IsPageInStack(ENUM page) const { return std::find(m_stack.begin(), m_stack.end(), page) != m_stack.end(); }

    virtual void Push(ENUM page, bool keepPreviousPagesVisible, UIPageBase::PageParameters* initParam)
    {
        PushCore(page, keepPreviousPagesVisible, initParam);
    }
    virtual void Pop(ENUM page) { PopCore(page); }

    // Searches from the top down and finds stacked pages only. On failure page becomes the
    // enumeration's zero value, which can also be a real page, so rely on the returned bool.
    bool GetPageId(const UIPageBase* instance, ENUM& page) const
    {
        for (auto it = m_stack.rbegin(); it != m_stack.rend(); ++it) {
            if (GetPage(*it) == instance) {
                page = *it;
                return true;
            }
        }
        page = ENUM{};
        return false;
    }

    virtual void UpdateVisibility() { UpdateVisibilityCore(); }

    virtual void UpdateInteractibility()
    {
        if (!m_handleInteractibility || m_stack.empty()) return;
        // Writing i + 1 < size avoids the unsigned wrap of size - 1. With three pages, 0 and 1
        // lose their inputs here and page 2 gets them below.
        for (std::size_t i = 0; i + 1 < m_stack.size(); ++i)
            if (UIPageBase* p = GetPage(m_stack[i])) p->EnableInputs(false, this);
        if (UIPageBase* top = GetPage(m_stack.back())) top->EnableInputs(true, this);
    }

    virtual void Show(ENUM page, bool state)
    {
        UIPageBase* instance = GetPage(page);
        // Hiding a page without an instance is silent, because PopCore may ask for it after the
        // instance has gone; only a request to show it is worth a warning.
        if (!instance) {
            if (state) Log::Warning(Format("UI: unable to show {0}", GetResourceName(page)));
            return;
        }
        instance->Show(state);
    }

    std::string GetResourceName(ENUM page) const { return EnumInfo<ENUM>::GetName(page); }

    int m_startSortingOrder = 0;
    bool m_handleInteractibility = true;

protected:
    // Returns false (logged) when the page has no instance.
    bool PushCore(ENUM page, bool keepPreviousPagesVisible, UIPageBase::PageParameters* initParam)
    {
        // Checked before anything is changed, so a failed push leaves the stack and the flags as
        // they were.
        UIPageBase* instance = GetPage(page);
        if (!instance) {
            Log::Error(Format("Page {0} is not instanced. Please load BEFORE Push.", GetResourceName(page)),
                       LogTags::UI);
            // The parameters were handed to the page: with no page to keep them they go back to their pool.
            if (initParam) PoolManager::ReleaseAbstract(initParam);
            return false;
        }
        // The flag is stored under the pushed page and decides about the pages beneath it. Pushing
        // the page again overwrites it.
        m_keepPreviousPagesVisible[page] = keepPreviousPagesVisible;
        auto it = std::find(m_stack.begin(), m_stack.end(), page);
        // Remembered now because erase invalidates the iterator. Pushing A onto [A, B, C] gives
        // [B, C, A], and AfterEnterStack is not called a second time.
        const bool wasStacked = it != m_stack.end();
        if (wasStacked) m_stack.erase(it);
        m_stack.push_back(page);
        // Set before AfterEnterStack and before the page is shown, so both can already read the
        // new parameters.
        instance->SetParameters(initParam);
        if (!wasStacked) instance->AfterEnterStack();
        UpdateVisibility();
        UpdateInteractibility();
        return true;
    }

    void PopCore(ENUM page)
    {
        auto it = std::find(m_stack.begin(), m_stack.end(), page);
        if (it == m_stack.end()) return;
        UIPageBase* instance = GetPage(page);
        // Runs while the page is still in the stack and before it is told to hide.
        if (instance) instance->BeforeExitStack();
        // The hook may have changed the stack, which would invalidate the first iterator, so the
        // page is looked up again.
        it = std::find(m_stack.begin(), m_stack.end(), page);
        if (it != m_stack.end()) m_stack.erase(it);
        // UpdateVisibility visits stacked pages only, so the page just removed has to be hidden
        // explicitly.
        Show(page, false);
        UpdateVisibility();
        UpdateInteractibility();
    }

    void UpdateVisibilityCore()
    {
        // The top page is shown, and each shown page's flag decides about the next one down. Once
        // one is hidden, everything lower is hidden too: in [A, B, C], with the flag set for C but
        // not for B, C and B show and A does not.
        bool visible = true;
        for (int i = static_cast<int>(m_stack.size()) - 1; i >= 0; --i) {
            // Show runs page hooks and listeners that may shorten the stack, so an index now past
            // its end is skipped.
            if (i >= static_cast<int>(m_stack.size())) continue;
            const ENUM page = m_stack[std::size_t(i)];
            Log::Info(Format("{0} visibility updated to {1}", GetResourceName(page), visible ? "True" : "False"),
                      LogTags::UI);
            Show(page, visible);
            if (visible) {
                auto flag = m_keepPreviousPagesVisible.find(page);
                visible = flag != m_keepPreviousPagesVisible.end() && flag->second;
            }
            if (UIPageBase* instance = GetPage(page)) {
                instance->SetSortingOrder(i + m_startSortingOrder);
            } else {
                // The indices still to visit lie below i, so removing this entry does not shift
                // them.
                m_stack.erase(m_stack.begin() + i);
                Log::Error("Trying to show a window but it's instance is null.");
            }
        }
    }

    void SetInstance(ENUM page, UIPageBase* instance)
    {
        if (instance) m_instances[page] = engine::WeakRef<UIPageBase>(instance);
        else m_instances.erase(page);
    }
    // Removes the entry only: unlike PopCore it calls no hook, hides nothing and refreshes neither
    // visibility nor inputs.
    void RemoveFromStack(ENUM page)
    {
        auto it = std::find(m_stack.begin(), m_stack.end(), page);
        if (it != m_stack.end()) m_stack.erase(it);
    }

    // Builds the page under a temporary inactive object so that none of its creation callbacks run, then
    // moves the inactive copy under the manager.
    UIPageBase* InstantiatePage(const UIPageResource& resource)
    {
        engine::GameObject* dummy = engine::GameObject::Create("LoadingDummy", this->GetTransform());
        dummy->SetActive(false);
        UIPageBase* page = resource ? resource(dummy->GetTransform()) : nullptr;
        if (page) {
            // The page must be inactive in its own right before it leaves the inactive dummy, or
            // it could wake as soon as it sits under an active manager.
            page->GetGameObject()->SetActive(false);
            page->GetTransform()->SetParent(this->GetTransform(), false);
        }
        engine::Object::DestroyImmediate(dummy);
        return page;
    }

    std::map<ENUM, engine::WeakRef<UIPageBase>> m_instances;
    std::vector<ENUM> m_stack;
    std::map<ENUM, bool> m_keepPreviousPagesVisible;
};

}  // namespace Orvo

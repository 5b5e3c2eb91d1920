// The framework's page: a visibility state machine (hidden, appearing, visible, disappearing) with optional
// animated transitions, pooled parameters and the hooks the page manager calls around the page stack.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "foundation/AMonoBehaviour.h"
#include "foundation/Delegate.h"
#include "foundation/PoolManager.h"

namespace Orvo {

class UIPageBase : public AMonoBehaviour, public IAUpdate {
public:
    enum class PageState : std::int32_t { HIDDEN = 0, APPEAR = 1, VISIBLE = 2, DISAPPEAR = 3 };
    enum class PageTransition : std::int32_t { APPEAR = 1, DISAPPEAR = 3 };
    enum class EPageActivationMode : std::int32_t { GAMEOBJECT = 0, CANVAS_ACTIVATION = 1, CUSTOM = 2 };

    // Base of every page's parameters: a pooled object.
    class PageParameters : public IObject {
    public:
        void Reset() override {}
    };
    using StateDelegate = std::function<void(UIPageBase*)>;

    ~UIPageBase() override;

    // Releases the current parameters (when another object) and keeps the new ones (may be none).
    virtual void SetParameters(PageParameters* parameters);
    virtual void AfterEnterStack() {}
    virtual void BeforeExitStack() {}
    virtual void PushToFront();
    virtual void SetSortingOrder(int order);
    virtual void EnableInputs(bool enable, engine::Object* owner) { (void)enable, (void)owner; }
    virtual void Show(bool show);
    // Runs once after the page is made; the base waits one frame.
    virtual engine::Task OnLoad();
    virtual void OnUnload();
    void AUpdate() override { UpdatePageState(); }
    // True while the transition still runs.
    virtual bool UpdateTransition(PageTransition transition)
    {
        (void)transition;
        return false;
    }
    virtual void OnPageStateChanged(PageState state) { (void)state; }

    bool IsActive() const { return m_pageState != PageState::HIDDEN; }
    PageParameters* Parameters() const { return m_parameters; }
    PageState GetPageState() const { return m_pageState; }
    void SetPageState(PageState state, bool force = false);
    void UpdatePageState();
    using StateListener = Orvo::Delegate<UIPageBase*>;
    // Adds the listener, or removes that listener (the same method of the same object, or a copy of the same
    // delegate) and no other.
    void RegisterStateListener(const StateListener& listener, bool doRegister);
    // Listeners by token, so that one can be removed again.
    engine::EventToken AddStateListener(StateDelegate listener)
    {
        return m_stateListener.Subscribe(std::move(listener));
    }
    void RemoveStateListener(engine::EventToken token) { m_stateListener.Unsubscribe(token); }

    EPageActivationMode m_pageActivationMode = EPageActivationMode::GAMEOBJECT;

protected:
    void OnDestroy() override;
    UIPageBase& operator=(const UIPageBase& other);
    UIPageBase() = default;

private:
    void ReleaseParameters();

    PageState m_pageState = PageState::HIDDEN;
    engine::Event<UIPageBase*> m_stateListener;
    std::vector<std::pair<StateListener, engine::EventToken>> m_registeredListeners;
    PageParameters* m_parameters = nullptr;
    bool m_InUpdate = false;
};

}  // namespace Orvo

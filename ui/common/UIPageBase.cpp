/*
 * Moves a page through its visibility states and returns its pooled parameters. Show picks the
 * next state; SetPageState stores it, switches the object or canvas, informs the page and its
 * listeners, then calls UpdatePageState, which asks UpdateTransition whether an animation still
 * runs. A page without animation therefore reaches VISIBLE or HIDDEN inside the same Show call,
 * while an animated one is polled from AUpdate until it finishes.
 */
#include "ui/common/UIPageBase.h"

#include <algorithm>

#include "engine/core/FrameBudget.h"
#include "engine/core/GameObject.h"
#include "engine/core/YieldInstruction.h"
#include "engine/ui/Canvas.h"
#include "ui/common/PageLoadPacing.h"

namespace Orvo {

UIPageBase::~UIPageBase() { ReleaseParameters(); }

UIPageBase& UIPageBase::operator=(const UIPageBase& other)
{
    AMonoBehaviour::operator=(other);
    m_pageActivationMode = other.m_pageActivationMode;
    return *this;  // state, parameters and listeners belong to each instance
}

void UIPageBase::ReleaseParameters()
{
    // Clearing the pointer afterwards lets OnUnload, OnDestroy and the destructor each call this
    // without returning the same object twice.
    if (m_parameters) PoolManager::ReleaseAbstract(m_parameters);
    m_parameters = nullptr;
}

void UIPageBase::SetParameters(PageParameters* parameters)
{
    // Setting the same object again must not release it, or it would return to the pool while the
    // page still holds it.
    if (m_parameters != parameters) ReleaseParameters();
    m_parameters = parameters;
}

void UIPageBase::PushToFront()
{
    if (GetTransform()) GetTransform()->SetAsLastSibling();
}

void UIPageBase::SetSortingOrder(int order)
{
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->sortingOrder = order;
}

void UIPageBase::Show(bool show)
{
    if (show) {
        if (m_pageState == PageState::HIDDEN || m_pageState == PageState::DISAPPEAR) SetPageState(PageState::APPEAR);
        return;
    }
    // A page that is already hidden is forced to HIDDEN again, so that its object or canvas is
    // really switched off even though the state does not change, as with a newly made page.
    if (m_pageState == PageState::APPEAR || m_pageState == PageState::VISIBLE) SetPageState(PageState::DISAPPEAR);
    else if (m_pageState == PageState::HIDDEN) SetPageState(PageState::HIDDEN, true);
}

bool PageLoadPacing::SeveralAFrame = false;

engine::Task PageLoadPacing::NextStep()
{
    if (SeveralAFrame) co_await engine::WithinFrameBudget();
    else co_await engine::WaitForFrame();
}

engine::Task UIPageBase::OnLoad() { co_await PageLoadPacing::NextStep(); }

void UIPageBase::OnUnload() { ReleaseParameters(); }

void UIPageBase::OnDestroy()
{
    ReleaseParameters();
    AMonoBehaviour::OnDestroy();
}

void UIPageBase::SetPageState(PageState state, bool force)
{
    if (state == m_pageState && !force) return;
    const PageState before = m_pageState;
    // Stored before the hook and the listeners run, so they read the new state.
    m_pageState = state;
    switch (m_pageActivationMode) {
    case EPageActivationMode::GAMEOBJECT:
        if (GetGameObject()) GetGameObject()->SetActive(state != PageState::HIDDEN);
        break;
    case EPageActivationMode::CANVAS_ACTIVATION:
        if (GetGameObject()) GetGameObject()->SetActive(true);
        if (auto* canvas = GetComponent<engine::Canvas>()) canvas->SetEnabled(state != PageState::HIDDEN);
        break;
    case EPageActivationMode::CUSTOM: break;
    }
    OnPageStateChanged(state);
    // A forced repeat of the same state reaches OnPageStateChanged but not the listeners.
    if (state != before) m_stateListener.Raise(this);
    UpdatePageState();
}

void UIPageBase::UpdatePageState()
{
    if (m_pageState == PageState::APPEAR) {
        if (!UpdateTransition(PageTransition::APPEAR)) SetPageState(PageState::VISIBLE);
    } else if (m_pageState == PageState::DISAPPEAR) {
        if (!UpdateTransition(PageTransition::DISAPPEAR)) SetPageState(PageState::HIDDEN);
    }
}

void UIPageBase::RegisterStateListener(const StateListener& listener, bool doRegister)
{
    if (doRegister) {
        if (!listener) return;
        // The event unsubscribes by token, so the token is kept beside the delegate, which can
        // later be found by comparison.
        const engine::EventToken token = m_stateListener.Subscribe([listener](UIPageBase* page) { listener(page); });
        m_registeredListeners.emplace_back(listener, token);
        return;
    }
    // The first registration of that listener goes, every other stays.
    auto it = std::find_if(m_registeredListeners.begin(), m_registeredListeners.end(),
                           [&](const auto& entry) { return entry.first == listener; });
    if (it == m_registeredListeners.end()) return;
    m_stateListener.Unsubscribe(it->second);
    m_registeredListeners.erase(it);
}

}  // namespace Orvo

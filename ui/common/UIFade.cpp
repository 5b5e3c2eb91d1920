/*
 * Covers and uncovers the screen by animating the alpha of a page, with the page state in control.
 * A change to APPEAR or DISAPPEAR reaches OnPageStateChange, which clears m_isAnimFinished and
 * sets an animator trigger; the event at the end of the animation sets the flag again, and
 * UpdateTransition returns true in between. LoadingController sits on top of this: it turns scene
 * loader events into Show calls and the page state into an answer to go on or wait.
 */
#include "ui/common/UIFade.h"

#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "ui/common/PageView.h"

namespace Orvo {
namespace {

// The event in the fade states, the listener added in Build and its removal in OnDestroy have to
// share this name; with a mismatch the end of a fade would not reach m_isAnimFinished.
const char* const kFinished = "OnFadeAnimFinished";

}  // namespace

std::shared_ptr<engine::AnimatorController> UIFade::DefaultController(float fadeSeconds)
{
    using namespace engine;
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Fade";
    for (const char* trigger : {"Fade In", "Fade Out"}) {
        AnimatorControllerParameter parameter;
        parameter.name = trigger;
        parameter.type = AnimatorControllerParameter::Type::Trigger;
        controller->parameters.push_back(parameter);
    }
    auto state = [](const char* name, float length, bool loop, float from, float to, bool finishes) {
        AnimatorStateDef def;
        def.name = name;
        def.length = length;
        def.loop = loop;
        AnimationCurve alpha;
        alpha.property = "alpha";
        alpha.keys = {{0.f, from}, {length, to}};
        def.curves.push_back(alpha);
        if (finishes) {
            AnimationEvent end;
            // The event shares its time with the last alpha key, so a fade of 0.3 seconds reports
            // its end at 0.3, when the alpha has reached its final value.
            end.time = length;
            end.functionName = kFinished;
            def.events.push_back(end);
        }
        return def;
    };
    controller->states = {
        state("Hidden", 1.f, true, 0.f, 0.f, false), state("Covering", fadeSeconds, false, 0.f, 1.f, true),
        state("Covered", 1.f, true, 1.f, 1.f, false), state("Uncovering", fadeSeconds, false, 1.f, 0.f, true)};
    controller->defaultState = "Hidden";
    // With a trigger, the transition may also restart the state it leads to. Without one it waits
    // for the exit time, which takes Covering on to Covered and Uncovering on to Hidden.
    auto transition = [](const char* from, const char* to, const char* trigger) {
        AnimatorTransition t;
        t.from = from;
        t.to = to;
        if (trigger) {
            AnimatorCondition condition;
            condition.mode = AnimatorCondition::Mode::If;
            condition.parameter = trigger;
            t.conditions.push_back(condition);
            t.canTransitionToSelf = true;
        } else {
            t.hasExitTime = true;
        }
        return t;
    };
    controller->transitions = {transition("", "Covering", "Fade Out"), transition("", "Uncovering", "Fade In"),
                               transition("Covering", "Covered", nullptr), transition("Uncovering", "Hidden", nullptr)};
    return controller;
}

UIFade* UIFade::Build(engine::Transform* parent, float fadeSeconds)
{
    using namespace engine;
    GameObject* root = UI::PageView::CreateRoot(parent, "UIFade");
    root->GetComponent<CanvasGroup>()->alpha = 0.f;
    Image* cover = UiFactory::CreatePanel(root->GetTransform(), "Cover", Color::FromBytes(0, 0, 0), 0.f);
    cover->GetRectTransform()->Stretch();
    Animator* animator = root->AddComponent<Animator>();
    animator->SetController(DefaultController(fadeSeconds));
    auto* fade = root->AddComponent<UIFade>();
    fade->m_animator = animator;
    // The animator holds the listener, so the listener keeps a weak reference: an event that comes
    // after the fade is gone does nothing.
    WeakRef<UIFade> weak(fade);
    fade->m_animEvent = animator->AddEventListener(kFinished, [weak](const AnimationEvent&) {
        if (UIFade* live = weak.Get()) live->OnFadeAnimFinished();
    });
    fade->SetPageState(PageState::HIDDEN, true);
    return fade;
}

void UIFade::Awake()
{
    UIPageBase::Awake();
    m_listener = AddStateListener([this](UIPageBase* page) { OnPageStateChange(page); });
}

void UIFade::OnDestroy()
{
    RemoveStateListener(m_listener);
    if (engine::IsLive(m_animator)) m_animator->RemoveEventListener(kFinished, m_animEvent);
    UIPageBase::OnDestroy();
}

void UIFade::FadeIn()
{
    // The flag may still be true from the last fade; left so, UpdateTransition would report the
    // new transition as over at once.
    m_isAnimFinished = false;
    if (engine::IsLive(m_animator)) m_animator->SetTrigger(m_fadeInTrigger);
}

void UIFade::FadeOut()
{
    m_isAnimFinished = false;
    if (engine::IsLive(m_animator)) m_animator->SetTrigger(m_fadeOutTrigger);
}

bool UIFade::UpdateTransition(PageTransition transition)
{
    (void)transition;
    return !m_isAnimFinished;
}

void UIFade::SetVisible() { SetPageState(PageState::VISIBLE); }

// The directions cross over: when this page disappears the scene behind it fades in, and when it
// appears the scene fades out. VISIBLE and HIDDEN set no trigger, so SetVisible starts no
// animation.
void UIFade::OnPageStateChange(UIPageBase* page)
{
    switch (page->GetPageState()) {
    case PageState::DISAPPEAR: FadeIn(); break;
    case PageState::APPEAR: FadeOut(); break;
    default: break;
    }
}

// On STARTED a hidden fade begins to cover and answers false; asked again it answers false during
// APPEAR and true once VISIBLE. GAME_LOADED takes the same path, but ignores
// willKeepLoadingScreen.
bool UIFade::LoadingController(SceneLoaderEvent event, bool willKeepLoadingScreen)
{
    switch (event) {
    case SceneLoaderEvent::STARTED:
        if (willKeepLoadingScreen) return true;
        [[fallthrough]];
    case SceneLoaderEvent::GAME_LOADED:
        switch (GetPageState()) {
        case PageState::HIDDEN:
        case PageState::DISAPPEAR: Show(true); return false;
        case PageState::APPEAR: return false;
        case PageState::VISIBLE: return true;
        }
        return true;
    case SceneLoaderEvent::LOADING_SCREEN_READY:
    // Uncovering does not hold the loader: the answer is true at once, while the fade has yet to
    // play.
    case SceneLoaderEvent::GAME_STARTED: Show(false); return true;
    default: return true;
    }
}

}  // namespace Orvo

/*
 * Moves a focus among the controls of a stack of layers and keeps the event system's selection in
 * step with it. Layers stack in order of registration, the last one on top. Each frame collects
 * the reachable controls from the top down to the first modal layer, drops a focus that is no
 * longer among them, follows a selected text field, lets the input handler act and writes the
 * focus back as the selection. Focus changes pass through one method, because leaving or entering
 * a text field must also end or begin its editing. A separate request count switches the event
 * systems off, for instance during scene transitions.
 */
#include "ui/hub/kit/UINavigationManager.h"

#include <algorithm>
#include <cmath>

#include "app/CoreApplication.h"
#include "app/SceneTransitionManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiFactory.h"
#include "engine/input/Input.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "online/services/InterfaceUtilities.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/hub/kit/DefaultUINavigationInput.h"

namespace CorvaneNet::UserInterface {
namespace {

engine::WeakRef<UINavigationManager> s_Current;
const Orvo::LogTag& Tag() { return Orvo::LogTags::Navigation; }

}  // namespace

UINavigationManager* UINavigationManager::Current() { return s_Current.Get(); }

// Reuses a manager or layer already on the root, so a second call adds nothing.
UINavigationManager* UINavigationManager::Install(engine::GameObject& root)
{
    auto* manager = root.GetComponent<UINavigationManager>();
    if (!manager) manager = root.AddComponent<UINavigationManager>();
    if (!root.GetComponent<FocusableLayer>()) root.AddComponent<FocusableLayer>();
    return manager;
}

// Walks up through the parents and puts each name in front: a Button in a Panel in a Canvas gives
// "Canvas/Panel/Button". Null gives an empty string.
std::string UINavigationManager::HierarchyPath(const engine::GameObject* object)
{
    std::string path;
    for (const engine::GameObject* o = object; o; o = o->GetParent())
        path = path.empty() ? o->GetName() : o->GetName() + "/" + path;
    return path;
}

void UINavigationManager::Awake()
{
    // The manager that awakes last becomes the current one; OnDestroy clears the reference only if
    // it still names the manager that goes.
    s_Current = this;
    m_NavigationInput = std::make_unique<DefaultUINavigationInput>();
    engine::WeakRef<UINavigationManager> self(this);
    m_OnHighlightFocusable.Subscribe([self](Focusable* f) {
        if (self) self->OnHighlightFocusable(f);
    });
}

void UINavigationManager::Start()
{
    // Transitions set earlier through FollowSceneTransitions are kept; without an application
    // instance none are followed.
    if (m_SceneTransitions || !Foundation::CoreApplication::HasInstance()) return;
    if (auto* root = Foundation::CoreApplication::Instance())
        FollowSceneTransitions(root->Service<Foundation::SceneTransitionManager>());
}

// Replaces whatever was followed before; null just stops following.
void UINavigationManager::FollowSceneTransitions(Foundation::SceneTransitionManager* transitions)
{
    StopFollowingSceneTransitions();
    if (!transitions) return;
    m_SceneTransitions = transitions;
    engine::WeakRef<UINavigationManager> self(this);
    m_SceneTransitionToken = transitions->TransitioningChanged.Subscribe([self](bool transitioning) {
        if (self) self->OnSceneTransitioningChanged(transitioning);
    });
    // The event that announced a running transition is already past, so its state is taken over by
    // hand.
    if (transitions->IsTransitioning()) OnSceneTransitioningChanged(true);
}

void UINavigationManager::StopFollowingSceneTransitions()
{
    if (Foundation::SceneTransitionManager* transitions = m_SceneTransitions.Get())
        transitions->TransitioningChanged.Unsubscribe(m_SceneTransitionToken);
    m_SceneTransitions.Reset();
    m_SceneTransitionToken = 0;
    // A transition followed no more lets interaction back: its end would never come here.
    if (m_IgnoringForSceneTransition) OnSceneTransitioningChanged(false);
}

void UINavigationManager::OnSceneTransitioningChanged(bool transitioning)
{
    // Keeps this manager's share of the request count at 0 or 1. Reports of true, true, false give
    // one begin and one end; without the test the second true would leave a request open and
    // interaction blocked.
    if (transitioning == m_IgnoringForSceneTransition) return;
    m_IgnoringForSceneTransition = transitioning;
    if (transitioning) BeginIgnoringInteractionEvents("SceneTransitionManager");
    else EndIgnoringInteractionEvents("SceneTransitionManager");
}

void UINavigationManager::OnDestroy()
{
    // With the flag cleared, the call below does not end the request, so no event systems are
    // searched for and enabled while the application quits. Otherwise a manager destroyed during a
    // transition gives interaction back.
    if (Foundation::CoreApplication::IsQuitting()) m_IgnoringForSceneTransition = false;
    StopFollowingSceneTransitions();
    if (s_Current.Get() == this) s_Current.Reset();
    // The frame image is a child of its own canvas object, so the root must go; destroying the
    // image alone would leave the canvas behind, which survives scene loads.
    if (m_FocusFrame) engine::Object::Destroy(m_FocusFrame->GetRectTransform()->GetRoot()->GetGameObject());
}

void UINavigationManager::RegisterFocusableLayer(FocusableLayer* aFocusableLayer)
{
    if (!aFocusableLayer) return;
    m_FocusableLayers.push_back(aFocusableLayer);
    Orvo::Log::Info("RegisterFocusableLayer " + aFocusableLayer->GetGameObject()->GetName(), Tag(), this);
}

// Sweeps out destroyed layers as well; with null it does only that.
void UINavigationManager::UnRegisterFocusableLayer(FocusableLayer* aFocusableLayer)
{
    std::erase_if(m_FocusableLayers, [&](const auto& l) { return !l || l.Get() == aFocusableLayer; });
    if (aFocusableLayer)
        Orvo::Log::Info("UnRegisterFocusableLayer " + aFocusableLayer->GetGameObject()->GetName(), Tag(), this);
}

// Position counted from the bottom of the stack, or -1 for a layer that is not registered.
int UINavigationManager::FocusableLayerIndex(const FocusableLayer* aFocusableLayer) const
{
    for (std::size_t i = 0; i < m_FocusableLayers.size(); ++i)
        if (m_FocusableLayers[i].Get() == aFocusableLayer) return static_cast<int>(i);
    return -1;
}

std::vector<FocusableLayer*> UINavigationManager::FocusableLayers() const
{
    std::vector<FocusableLayer*> out;
    for (const auto& l : m_FocusableLayers)
        if (l) out.push_back(l.Get());
    return out;
}

// Moves a registered layer to the top: raising A in [A, B, C] gives [B, C, A]. A layer that is
// unknown or already on top is left alone, without a log line.
void UINavigationManager::RaiseFocusableLayer(FocusableLayer* aFocusableLayer)
{
    const int index = FocusableLayerIndex(aFocusableLayer);
    if (index < 0 || index + 1 == static_cast<int>(m_FocusableLayers.size())) return;
    m_FocusableLayers.erase(m_FocusableLayers.begin() + index);
    m_FocusableLayers.push_back(aFocusableLayer);
    Orvo::Log::Info("RaiseFocusableLayer " + aFocusableLayer->GetGameObject()->GetName(), Tag(), this);
}

bool UINavigationManager::PointerIsOverTheEditedField() const
{
    Focusable* focused = m_CurrentFocusable.Get();
    if (!focused || !focused->IsInputField()) return false;
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::RaycastAll(engine::Input::MousePosition(), hits);
    // Only the first hit counts, so something lying over the field makes the answer false. The
    // walk up the parents is needed because the hit may be a child of the field.
    for (const engine::GameObject* o = hits.empty() ? nullptr : hits.front().gameObject; o; o = o->GetParent())
        if (o == focused->GetGameObject()) return true;
    return false;
}

// The lowest layer at the first call is remembered as root and stays so when layers are raised
// later. Only when it has been destroyed is the lowest remaining one chosen; with no layer left
// the result is null.
FocusableLayer* UINavigationManager::RootFocusableLayer()
{
    if (!m_RootFocusableLayer) {
        std::erase_if(m_FocusableLayers, [](const auto& l) { return !l; });
        if (m_FocusableLayers.empty()) {
            Orvo::Log::Error("Missing RootFocusableLayer", Tag(), this);
            return nullptr;
        }
        m_RootFocusableLayer = m_FocusableLayers.front();
    }
    Orvo::Log::Info("Set Root Focus on " + HierarchyPath(m_RootFocusableLayer->GetGameObject()), Tag(), this);
    return m_RootFocusableLayer.Get();
}

void UINavigationManager::Update()
{
    engine::EventSystem* eventSystem = engine::EventSystem::GetCurrent();
    if (!eventSystem) return;
    // Switches off the event system's own navigation, which would otherwise move the selection
    // alongside MoveFocus. Set in each frame, so it also reaches an event system that became
    // current later.
    eventSystem->sendNavigationEvents = false;
    // Must come first: the reachability test below and the input handler both work on this list.
    UpdateCachedFocusables();
    if (Focusable* focused = m_CurrentFocusable.Get()) {
        bool reachable =
            std::any_of(m_Focusables.begin(), m_Focusables.end(), [&](const auto& f) { return f.Get() == focused; });
        // A text field the pointer chose keeps the focus while it holds the selection, on a layer out of the keys'
        // reach too (an overlay beside the pages).
        const bool chosenByThePointer =
            focused->IsInputField() && eventSystem->GetCurrentSelectedGameObject() == focused->GetGameObject();
        if (!reachable && !chosenByThePointer) LoseFocus();
    }
    // The focus stays as it is unless a text field is selected. Such a field takes the focus, and
    // one without a Focusable gets it added here.
    Focusable* candidate = m_CurrentFocusable.Get();
    if (engine::GameObject* selected = eventSystem->GetCurrentSelectedGameObject())
        if (selected->GetComponent<engine::InputField>()) {
            candidate = selected->GetComponent<Focusable>();
            if (!candidate) candidate = selected->AddComponent<Focusable>();
        }
    // Has to be worked out before UpdateFocus, after which candidate and focus would be equal.
    m_FocusFollowedSelection = candidate != m_CurrentFocusable.Get();
    UpdateFocus(candidate);
    // Runs after the focus is settled and before the selection is written, so a move made by the
    // handler is selected in the same frame.
    if (m_NavigationInput) m_NavigationInput->ProcessInput(*this);
    // Without a focus the selection is left alone, so a control that the pointer selected keeps
    // it.
    if (Focusable* focused = m_CurrentFocusable.Get())
        if (eventSystem->GetCurrentSelectedGameObject() != focused->GetGameObject())
            eventSystem->SetSelectedGameObject(focused->GetGameObject());
}

void UINavigationManager::LateUpdate() { UpdateFocusFrame(); }

// Runs from the top layer down. With a page, a modal dialog and a plain layer above it, the list
// holds the plain layer's controls, then the dialog's, and none of the page's. The order matters
// to callers that take the first match.
void UINavigationManager::UpdateCachedFocusables()
{
    m_Focusables.clear();
    std::erase_if(m_FocusableLayers, [](const auto& l) { return !l; });
    for (auto it = m_FocusableLayers.rbegin(); it != m_FocusableLayers.rend(); ++it) {
        FocusableLayer* layer = it->Get();
        for (Focusable* f : layer->Focusables()) m_Focusables.push_back(f);
        if (layer->modal) break;
    }
}

std::vector<Focusable*> UINavigationManager::ReachableFocusables() const
{
    std::vector<Focusable*> out;
    for (const auto& f : m_Focusables)
        if (f) out.push_back(f.Get());
    return out;
}

void UINavigationManager::UpdateFocus(Focusable* aFocusable)
{
    if (aFocusable == m_CurrentFocusable.Get()) return;
    // The old field must be deactivated before m_CurrentFocusable changes, because
    // DeactivateInputField acts on the current focus. Clearing the selection keeps Update from
    // finding the old field still selected and giving the focus back to it.
    if (IsEditingInputField()) {
        DeactivateInputField();
        if (engine::EventSystem* es = engine::EventSystem::GetCurrent()) es->SetSelectedGameObject(nullptr);
    }
    m_CurrentFocusable = aFocusable;
    if (IsInputField(aFocusable)) ActivateInputField();
}

void UINavigationManager::LoseFocus()
{
    Focusable* focused = m_CurrentFocusable.Get();
    if (focused) Orvo::Log::Info("LoseFocus", Tag(), this);
    engine::EventSystem* es = engine::EventSystem::GetCurrent();
    // A click may already have selected another control: that selection is the pointer's and stays.
    const bool selectionIsTheFocus = es && (!focused || es->GetCurrentSelectedGameObject() == focused->GetGameObject());
    UpdateFocus(nullptr);
    if (es && selectionIsTheFocus) es->SetSelectedGameObject(nullptr);
}

// Without a focus the direction is ignored: the first control marked firstFocusable is taken, else
// the first in the list. With a focus, Next and Previous try the explicit links before the search
// by position.
void UINavigationManager::MoveFocus(Direction aDirection)
{
    if (m_Focusables.empty()) return;
    Focusable* focused = m_CurrentFocusable.Get();
    Focusable* target = nullptr;
    if (!focused) {
        for (const auto& f : m_Focusables)
            if (f && f->firstFocusable) {
                target = f.Get();
                break;
            }
        if (!target) target = m_Focusables.front().Get();
    } else {
        if (aDirection == Direction::Next) target = FindNextFocusableOf(focused);
        else if (aDirection == Direction::Previous) target = FindPreviousFocusableOf(focused);
        // A text field is left only through its links, so the arrow directions do not move the
        // focus out of it. Elsewhere a search without result falls back to the control itself.
        if (!target && !focused->IsInputField()) {
            target = _FindClosestFocusable(focused, aDirection);
            if (!target) target = focused;
        }
    }
    if (!target) return;
    // A target equal to the focus means there was nowhere to go; the highlight answers the key
    // press without changing the focus.
    if (target != focused) UpdateFocus(target);
    else m_OnHighlightFocusable.Raise(target);
}

// Skips unreachable links and stops on coming back to the start. In a ring A, B, C with B
// unreachable, A leads to C; with C unreachable too, it leads to A itself, which MoveFocus answers
// with a highlight. A chain that ends gives null.
Focusable* UINavigationManager::FindNextFocusableOf(Focusable* aCurrentFocusable) const
{
    Focusable* f = aCurrentFocusable ? aCurrentFocusable->next.Get() : nullptr;
    while (f && f != aCurrentFocusable && !f->IsReachable()) f = f->next.Get();
    return f;
}

Focusable* UINavigationManager::FindPreviousFocusableOf(Focusable* aCurrentFocusable) const
{
    Focusable* f = aCurrentFocusable ? aCurrentFocusable->previous.Get() : nullptr;
    while (f && f != aCurrentFocusable && !f->IsReachable()) f = f->previous.Get();
    return f;
}

Focusable* UINavigationManager::_FindClosestFocusable(Focusable* origin, Direction direction) const
{
    std::vector<FocusablePosition> sorted = _TrimAndSortPositions(_ComputeFocusablePositions(origin), direction);
    return sorted.empty() ? nullptr : sorted.front().focusable;
}

// Offsets are measured from the origin in viewport space, where a positive y counts as up. The
// distance stays squared, which is enough for comparing.
std::vector<UINavigationManager::FocusablePosition> UINavigationManager::_ComputeFocusablePositions(
    Focusable* origin) const
{
    std::vector<FocusablePosition> out;
    if (!origin) return out;
    engine::Vector2 p0 = origin->ViewportPosition();
    for (const auto& weak : m_Focusables) {
        Focusable* f = weak.Get();
        if (!f || f == origin || !f->IsReachable()) continue;
        engine::Vector2 p = f->ViewportPosition();
        FocusablePosition position{f, {p.x - p0.x, p.y - p0.y}, 0.f};
        position.squaredDistance =
            position.deltaPosition.x * position.deltaPosition.x + position.deltaPosition.y * position.deltaPosition.y;
        out.push_back(position);
    }
    return out;
}

std::vector<UINavigationManager::FocusablePosition> UINavigationManager::_TrimAndSortPositions(
    std::vector<FocusablePosition> positions, Direction direction) const
{
    // Next counts as Down and Previous as Up here. The margin of 0.001 drops controls level with
    // the origin and also keeps the divisor in the slope below away from zero.
    auto onSide = [direction](const FocusablePosition& p) {
        switch (direction) {
        case Direction::Left: return p.deltaPosition.x < -0.001f;
        case Direction::Right: return p.deltaPosition.x > 0.001f;
        case Direction::Up:
        case Direction::Previous: return p.deltaPosition.y > 0.001f;
        case Direction::Down:
        case Direction::Next: return p.deltaPosition.y < -0.001f;
        }
        return false;
    };
    std::erase_if(positions, [&](const FocusablePosition& p) { return !onSide(p); });
    const float w = m_DirectionalWeight;
    bool horizontal = direction == Direction::Left || direction == Direction::Right;
    // The penalty for lying off the axis grows with the slope. With a weight of 2 and direction
    // Right, an offset of (0.3, 0.1) keeps its squared distance of 0.10, while (0.1, 0.2) has
    // slope 2 and gets 0.05 * 4 = 0.20, so the farther but straighter control wins.
    auto key = [&](const FocusablePosition& p) {
        float slope = horizontal ? p.deltaPosition.y / p.deltaPosition.x : p.deltaPosition.x / p.deltaPosition.y;
        return p.squaredDistance * std::max(1.f, std::fabs(w * slope));
    };
    // Stable, so controls with equal keys keep the list's order and the one on the higher layer
    // comes first.
    std::stable_sort(positions.begin(), positions.end(),
                     [&](const FocusablePosition& a, const FocusablePosition& b) { return key(a) < key(b); });
    return positions;
}

// A field already being edited is activated again; otherwise the first text field in the list gets
// the focus, and UpdateFocus activates it. Without a text field nothing changes.
void UINavigationManager::FindFocusableInputFieldAndEnterEditMode()
{
    if (IsEditingInputField()) {
        ActivateInputField();
        return;
    }
    for (const auto& f : m_Focusables)
        if (f && f->IsInputField()) {
            UpdateFocus(f.Get());
            return;
        }
}

void UINavigationManager::ValidateFocusable()
{
    Focusable* focused = m_CurrentFocusable.Get();
    if (!focused) {
        FindFocusableInputFieldAndEnterEditMode();
        return;
    }
    if (focused->IsInputField()) {
        ActivateInputField();
        return;
    }
    DeactivateInputField();
    // Sends the submit event straight to the focused object, so its handler runs as it would for
    // the event system's own submit.
    engine::BaseEventData data;
    engine::ExecuteEvents::Execute<engine::ISubmitHandler>(focused->GetGameObject(), data,
                                                           &engine::ISubmitHandler::OnSubmit);
}

// Handles one level per call. A focused text field is deactivated and any other focus dropped, and
// the call ends there; the back actions are reached only when nothing has the focus.
void UINavigationManager::CancelCurrentContext()
{
    if (Focusable* focused = m_CurrentFocusable.Get()) {
        if (focused->IsInputField()) DeactivateInputField();
        else LoseFocus();
        return;
    }
    // The topmost layer with a back action takes it. A modal layer without one ends the search, so
    // the layers beneath it are not asked.
    for (auto it = m_FocusableLayers.rbegin(); it != m_FocusableLayers.rend(); ++it) {
        FocusableLayer* layer = it->Get();
        if (!layer) continue;
        if (layer->HasBackAction()) {
            layer->OnBackAction.Raise();
            break;
        }
        if (layer->modal) break;
    }
    // Raised whether or not a layer took the action above.
    if (!m_OnBackAction.Empty()) m_OnBackAction.Raise();
}

// The text itself is not used; typing only makes sure that the field being edited is active.
void UINavigationManager::HandleInputString(const std::string&)
{
    if (IsEditingInputField()) ActivateInputField();
}

void UINavigationManager::ActivateInputField()
{
    if (Focusable* f = m_CurrentFocusable.Get())
        if (f->TryActivateInputField()) Orvo::Log::Info("ActivateInputField", Tag(), this);
}

void UINavigationManager::DeactivateInputField()
{
    if (Focusable* f = m_CurrentFocusable.Get())
        if (f->TryDeactivateInputField()) Orvo::Log::Info("DeactivateInputField", Tag(), this);
}

void UINavigationManager::OnHighlightFocusable(Focusable* aFocusable)
{
    if (!aFocusable) return;
    // The coroutine belongs to the manager, not to the control being bounced.
    StartCoroutine(Utils::Extensions::TransformExtension::Bounce(aFocusable->GetTransform(), 1.1f, 0.3f));
}

// Requests are counted, so each needs its own end: after two begins, one end leaves the count at 1
// and interaction still off. The requester's name goes only into the log and is not matched
// between begin and end.
void UINavigationManager::BeginIgnoringInteractionEvents(const std::string& requester)
{
    ++m_IgnoringInteractionEventsRequestCount;
    Orvo::Log::Info(Orvo::Format("Request to IGNORE interaction events {{\"requester\":\"{0}\",\"request count\":{1}}}",
                                 requester, m_IgnoringInteractionEventsRequestCount),
                    Tag(), this);
    _AllowOrIgnoreInteractionEvents();
}

void UINavigationManager::EndIgnoringInteractionEvents(const std::string& requester)
{
    --m_IgnoringInteractionEventsRequestCount;
    Orvo::Log::Info(Orvo::Format("Request to ALLOW interaction events {{\"requester\":\"{0}\",\"request count\":{1}}}",
                                 requester, m_IgnoringInteractionEventsRequestCount),
                    Tag(), this);
    _AllowOrIgnoreInteractionEvents();
}

void UINavigationManager::_AllowOrIgnoreInteractionEvents()
{
    std::vector<engine::EventSystem*> systems;
    engine::FindObjectsOfType(systems, true);
    // Event systems on inactive objects are left out, so their enabled state is not touched.
    std::erase_if(systems, [](engine::EventSystem* s) { return !s->GetGameObject()->IsActiveInHierarchy(); });
    if (m_IgnoringInteractionEventsRequestCount != 0)
        Orvo::Log::Debug(Orvo::Format("Ignore Interaction Events, request count:{0} ({1} eventSystems)",
                                      m_IgnoringInteractionEventsRequestCount, systems.size()),
                         this);
    else Orvo::Log::Debug(Orvo::Format("Allow Interaction Events ({0} eventSystems)", systems.size()), this);
    // Enabled only at a count of exactly 0.
    for (engine::EventSystem* s : systems) s->SetEnabled(m_IgnoringInteractionEventsRequestCount == 0);
}

// Lists the layers from the bottom up with their controls. "# " marks a control reachable as of
// the last UpdateCachedFocusables() and "<==" the focused one.
std::string UINavigationManager::PrettyPrint() const
{
    Focusable* focused = m_CurrentFocusable.Get();
    std::string out = Orvo::Format("UINavigationManager  {0} layers  _currentFocusable:{1}", m_FocusableLayers.size(),
                                   focused ? focused->GetGameObject()->GetName() : std::string());
    for (const auto& weak : m_FocusableLayers) {
        FocusableLayer* layer = weak.Get();
        if (!layer) continue;
        out += "\n- " + layer->GetGameObject()->GetName();
        if (layer == m_RootFocusableLayer.Get()) out += "  (root)";
        if (layer->modal) out += "  modal";
        if (layer->HasBackAction()) out += "  OnBackAction";
        for (Focusable* f : layer->Focusables()) {
            bool reachable =
                std::any_of(m_Focusables.begin(), m_Focusables.end(), [&](const auto& r) { return r.Get() == f; });
            out += "\n    '-- ";
            if (reachable) out += "# ";
            out += f->GetGameObject()->GetName();
            if (f->firstFocusable) out += "  firstFocusable";
            if (f == focused) out += "  <==";
        }
    }
    return out;
}

// Called from LateUpdate, so it follows the focus and the position that this frame's Update calls
// have produced. Without a visible target the frame is hidden and kept for later use.
void UINavigationManager::UpdateFocusFrame()
{
    Focusable* focused = m_CurrentFocusable.Get();
    auto* target = focused ? dynamic_cast<engine::RectTransform*>(focused->GetTransform()) : nullptr;
    if (!target || !focused->IsActiveAndEnabled()) {
        if (m_FocusFrame) m_FocusFrame->GetGameObject()->SetActive(false);
        return;
    }
    if (!m_FocusFrame) {
        // An overlay canvas of its own, in pixels, above every page.
        engine::GameObject* o = engine::GameObject::Create("FocusFrame");
        engine::Object::DontDestroyOnLoad(o);
        o->AddComponent<engine::RectTransform>();
        auto* canvas = o->AddComponent<engine::Canvas>();
        canvas->sortingOrder = 6000;
        auto* scaler = o->AddComponent<engine::CanvasScaler>();
        // One canvas unit is one pixel, so the target's screen rect can be used below without
        // conversion.
        scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
        scaler->scaleFactor = 1.f;
        engine::Image* frame =
            engine::UiFactory::CreatePanel(o->GetTransform(), "Outline", engine::Color::Clear(), 8.f);
        frame->outlineColor = UI::UIDataSets::Color("Highlight");
        frame->outlineWidth = 2.f;
        // The frame lies over the control and would otherwise catch the clicks meant for it.
        frame->raycastTarget = false;
        m_FocusFrame = frame;
    }
    engine::GameObject* frameObject = m_FocusFrame->GetGameObject();
    frameObject->SetActive(true);
    engine::Rect r = target->GetScreenRect();
    // Leaves a margin of 3 pixels on each side: a control of 100 by 40 at (10, 20) gets a frame of
    // 106 by 46 at (7, 17).
    engine::UiFactory::Place(m_FocusFrame->GetRectTransform(), r.x - 3.f, r.y - 3.f, r.width + 6.f, r.height + 6.f);
}

}  // namespace CorvaneNet::UserInterface

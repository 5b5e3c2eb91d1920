/*
 * Turns each frame's mouse, touch, keyboard and controller input into handler calls on game
 * objects. Process serves the selected object first (update, move, submit or cancel), then each
 * touch, then the mouse. For each pointer, ProcessPointer raycasts once, and the press, hover,
 * drag and scroll steps share that hit through pointerCurrentRaycast. Pointer state stays in
 * m_Pointers between frames, because a click or drag spans several of them. Objects are kept there
 * as weak references and looked up again between calls, since a handler may destroy them.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Enabled systems in the order they were enabled; the last one is current. Disabling it hands
// input back to the one enabled before it.
std::vector<EventSystem*>& Systems()
{
    static std::vector<EventSystem*> s;
    return s;
}

// Nearest object that is an ancestor of both, counting the objects themselves: for a parent and
// its child it is the parent. Null when either is null or they share no root.
GameObject* FindCommonRoot(GameObject* a, GameObject* b)
{
    for (GameObject* x = a; x; x = x->GetParent())
        for (GameObject* y = b; y; y = y->GetParent())
            if (x == y) return x;
    return nullptr;
}

}  // namespace

GameObject* BaseEventData::GetSelectedObject() const
{
    EventSystem* es = EventSystem::GetCurrent();
    return es ? es->GetCurrentSelectedGameObject() : nullptr;
}

EventSystem* EventSystem::GetCurrent()
{
    auto& s = Systems();
    return s.empty() ? nullptr : s.back();
}

void EventSystem::OnEnable() { Systems().push_back(this); }
void EventSystem::OnDisable() { std::erase(Systems(), this); }

void EventSystem::Update()
{
    if (GetCurrent() == this) Process();
}

// The old object hears OnDeselect while it is still the selected one; the new one hears OnSelect
// after it has been stored. A call made from inside either handler is ignored, which keeps the two
// notifications from nesting.
void EventSystem::SetSelectedGameObject(GameObject* selected)
{
    if (m_Selecting) return;
    if (selected == m_Selected.Get()) return;
    m_Selecting = true;
    BaseEventData data;
    if (GameObject* old = m_Selected.Get())
        ExecuteEvents::Execute<IDeselectHandler>(old, data, &IDeselectHandler::OnDeselect);
    m_Selected = selected;
    if (selected) ExecuteEvents::Execute<ISelectHandler>(selected, data, &ISelectHandler::OnSelect);
    m_Selecting = false;
}

void EventSystem::RaycastAll(Vector2 p, std::vector<RaycastResult>& results)
{
    results.clear();
    std::vector<UiDrawItem> items;
    UiSystem::CollectGraphics(items);
    // Items come in painting order, so walking backwards puts the topmost hit first;
    // ProcessPointer relies on this when it takes hits.front().
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
        const UiDrawItem& it = items[i];
        if (!it.raycastable || !it.blocksRaycasts || !it.graphic->raycastTarget) continue;
        if (it.clipped && !it.clip.Contains(p)) continue;
        if (!it.screenRect.Contains(p) || !it.graphic->IsRaycastLocationValid(p)) continue;
        results.push_back({it.graphic->GetGameObject(), it.graphic, it.canvas ? it.canvas->sortingOrder : 0, i, p});
    }
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    for (const Pointer& p : m_Pointers)
        if (p.data.pointerId == pointerId) return p.data.pointerCurrentRaycast.IsValid() && p.data.pointerEnter;
    return false;
}

// The pointer leads into m_Pointers, so it must not be kept: adding or erasing a pointer can
// invalidate it.
const PointerEventData* EventSystem::GetPointerData(int id) const
{
    for (const Pointer& p : m_Pointers)
        if (p.data.pointerId == id) return &p.data;
    return nullptr;
}

// Creates the state on first sight of an id. The returned reference holds only until the next
// pointer is added or erased, so Process fetches one at a time.
EventSystem::Pointer& EventSystem::GetPointer(int id)
{
    for (Pointer& p : m_Pointers)
        if (p.data.pointerId == id) return p;
    m_Pointers.push_back({});
    m_Pointers.back().data.pointerId = id;
    return m_Pointers.back();
}

void EventSystem::Process()
{
    // A selected object that uses the update event blocks navigation and submit for this frame; a
    // used move likewise blocks submit.
    bool used = SendUpdateEventToSelectedObject();
    if (sendNavigationEvents && !used) {
        used = SendMoveEventToSelectedObject();
        if (!used) SendSubmitEventToSelectedObject();
    }
    for (int i = 0; i < Input::TouchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        Pointer& p = GetPointer(t.fingerId);
        ProcessPointer(p, t.position, t.phase == TouchPhase::Began,
                       t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled, {});
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            // A lifted finger no longer hovers over anything, so the exits are sent before its
            // state is erased. A later touch with the same id starts fresh.
            HandlePointerExitAndEnter(p.data, nullptr);
            std::erase_if(m_Pointers, [&](const Pointer& q) { return q.data.pointerId == t.fingerId; });
        }
    }
    if (Input::MousePresent()) {
        Pointer& p = GetPointer(-1);
        ProcessPointer(p, Input::MousePosition(), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0),
                       Input::MouseScrollDelta());
    }
}

void EventSystem::ProcessPointer(Pointer& p, Vector2 position, bool pressed, bool released, Vector2 scroll)
{
    PointerEventData& d = p.data;
    d.used = false;
    d.delta = position - d.position;
    d.position = position;
    d.scrollDelta = scroll;
    std::vector<RaycastResult> hits;
    RaycastAll(position, hits);
    d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    if (pressed && released) {
        ProcessPress(d, true, false);
        ProcessPress(d, false, true);
    } else {
        ProcessPress(d, pressed, released);
    }
    // A pointer that comes over another object with no press held is hovering, not clicking.
    if (!pressed && !d.eligibleForClick && !d.dragging && d.pointerCurrentRaycast.gameObject != d.pointerEnter.Get())
        d.clickCount = 0;
    HandlePointerExitAndEnter(d, d.pointerCurrentRaycast.gameObject);
    ProcessDrag(d);
    if (d.IsScrolling())
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(d.pointerCurrentRaycast.gameObject, d,
                                                        &IScrollHandler::OnScroll);
}

// The press half records what the release half needs: the pressed object, the drag target and the
// eligibility for a click. The release half clears them again, so the next press starts clean.
void EventSystem::ProcessPress(PointerEventData& d, bool pressed, bool released)
{
    GameObject* over = d.pointerCurrentRaycast.gameObject;
    if (pressed) {
        d.eligibleForClick = true;
        d.delta = {};
        d.dragging = false;
        d.useDragThreshold = true;
        d.pressPosition = d.position;
        d.pointerPressRaycast = d.pointerCurrentRaycast;
        // Pressing elsewhere than the selection deselects it.
        GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
        if (selectHandler != m_Selected.Get()) SetSelectedGameObject(nullptr);

        GameObject* newPressed =
            ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, d, &IPointerDownHandler::OnPointerDown);
        // An object that handles only clicks has no down handler, so it is looked up separately;
        // without this it would never become pointerPress and never be clicked.
        if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        float now = static_cast<float>(Time::GetUnscaledTime());
        // Counts repeated presses on one object less than 0.3 s apart, measured from press to
        // press. Presses at 1.0, 1.2 and 1.6 s give counts of 1, 2 and 1.
        if (newPressed && newPressed == d.lastPress.Get() && now - d.clickTime < 0.3f) ++d.clickCount;
        else d.clickCount = 1;
        d.clickTime = now;
        d.pointerPress = newPressed;
        d.rawPointerPress = over;
        d.lastPress = newPressed;
        // The nearest ancestor that can be dragged is chosen at press time, so a drag begun on a
        // child moves its container, wherever the pointer goes afterwards.
        d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        if (GameObject* drag = d.pointerDrag.Get())
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, d, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
    if (released) {
        // Goes to the object that was pressed, even if the pointer has since left it.
        ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.Get(), d, &IPointerUpHandler::OnPointerUp);
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        // A click needs press and release to resolve to the same handler. The graphics under the
        // pointer may differ, such as a button's label and its background.
        if (d.pointerPress.Get() && d.pointerPress.Get() == clickHandler && d.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(d.pointerPress.Get(), d,
                                                         &IPointerClickHandler::OnPointerClick);
        } else if (d.pointerDrag.Get() && d.dragging) {
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, d, &IDropHandler::OnDrop);
        }
        d.eligibleForClick = false;
        d.pointerPress.Reset();
        d.rawPointerPress.Reset();
        // Comes after OnDrop, so the drop target is told while the drag is still in progress.
        if (d.pointerDrag.Get() && d.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.Get(), d, &IEndDragHandler::OnEndDrag);
        d.dragging = false;
        d.pointerDrag.Reset();
    }
}

void EventSystem::ProcessDrag(PointerEventData& d)
{
    GameObject* drag = d.pointerDrag.Get();
    if (!drag || !d.IsPointerMoving()) return;
    if (!d.dragging) {
        Vector2 m = d.position - d.pressPosition;
        float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squares to avoid a root. With the threshold at 10, a move of (6, 8) gives 100
        // and starts the drag, while (6, 7) gives 85 and doesn't.
        if (!d.useDragThreshold || m.x * m.x + m.y * m.y >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, d, &IBeginDragHandler::OnBeginDrag);
            d.dragging = true;
        }
    }
    // Read again because OnBeginDrag may have destroyed the dragged object.
    if (d.dragging && d.pointerDrag.Get()) {
        // When the drag belongs to another object than the press, the pressed one gets its up
        // event early and loses the click, so dragging a container by a button doesn't press the
        // button.
        if (d.pointerPress.Get() && d.pointerPress.Get() != d.pointerDrag.Get()) {
            ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.Get(), d, &IPointerUpHandler::OnPointerUp);
            d.eligibleForClick = false;
            d.pointerPress.Reset();
            d.rawPointerPress.Reset();
        }
        ExecuteEvents::Execute<IDragHandler>(d.pointerDrag.Get(), d, &IDragHandler::OnDrag);
    }
}

// Sends exits and enters only for the part of the hierarchy that changed. Moving from A to its
// sibling B under P exits A and enters B, while P hears nothing.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& d, GameObject* newEnter)
{
    GameObject* old = d.pointerEnter.Get();
    // Also covers a hovered object that has been destroyed: its surviving ancestors are exited
    // through the hovered list, then the whole new chain is entered.
    if (!newEnter || !old) {
        for (auto it = d.hovered.rbegin(); it != d.hovered.rend(); ++it)
            if (GameObject* h = it->Get())
                ExecuteEvents::Execute<IPointerExitHandler>(h, d, &IPointerExitHandler::OnPointerExit);
        d.hovered.clear();
        d.pointerEnter.Reset();
        if (!newEnter) return;
        old = nullptr;
    }
    if (old == newEnter) return;
    GameObject* common = FindCommonRoot(old, newEnter);
    if (old) {
        for (GameObject* o = old; o && o != common; o = o->GetParent()) {
            ExecuteEvents::Execute<IPointerExitHandler>(o, d, &IPointerExitHandler::OnPointerExit);
            std::erase_if(d.hovered, [&](const WeakRef<GameObject>& h) { return h.Raw() == o; });
        }
    }
    d.pointerEnter = newEnter;
    std::vector<GameObject*> entered;
    // The chain is collected before any handler runs, so a handler that changes parents can't
    // alter the walk. Enters go from the innermost object outwards.
    for (GameObject* o = newEnter; o && o != common; o = o->GetParent()) entered.push_back(o);
    for (GameObject* o : entered) {
        ExecuteEvents::Execute<IPointerEnterHandler>(o, d, &IPointerEnterHandler::OnPointerEnter);
        d.hovered.emplace_back(o);
    }
}

bool EventSystem::SendUpdateEventToSelectedObject()
{
    GameObject* s = m_Selected.Get();
    if (!s) return false;
    BaseEventData data;
    ExecuteEvents::Execute<IUpdateSelectedHandler>(s, data, &IUpdateSelectedHandler::OnUpdateSelected);
    return data.used;
}

// Reduces arrows, d-pad, stick and Tab to one direction per step, and times the repeats while it
// is held. Returns true when the step was consumed, which holds back submit and cancel for the
// frame.
bool EventSystem::SendMoveEventToSelectedObject()
{
    Vector2 move;
    if (Input::GetKey(KeyCode::LeftArrow) || Input::GetButton(ControllerButton::DpadLeft)) move.x -= 1.f;
    if (Input::GetKey(KeyCode::RightArrow) || Input::GetButton(ControllerButton::DpadRight)) move.x += 1.f;
    if (Input::GetKey(KeyCode::UpArrow) || Input::GetButton(ControllerButton::DpadUp)) move.y += 1.f;
    if (Input::GetKey(KeyCode::DownArrow) || Input::GetButton(ControllerButton::DpadDown)) move.y -= 1.f;
    // LeftY is negated so that up is positive, as with the arrow keys. Deflection up to 0.5 is
    // ignored, and beyond that the stick counts as a full step.
    float ax = Input::GetAxis(ControllerAxis::LeftX), ay = -Input::GetAxis(ControllerAxis::LeftY);
    if (std::abs(ax) > 0.5f) move.x += ax > 0 ? 1.f : -1.f;
    if (std::abs(ay) > 0.5f) move.y += ay > 0 ? 1.f : -1.f;
    bool tab = Input::GetKeyDown(KeyCode::Tab);
    // Letting go clears the history, so the next press acts at once instead of waiting for a
    // repeat.
    if (move.x == 0.f && move.y == 0.f && !tab) {
        m_ConsecutiveMoves = 0;
        m_LastMove = MoveDirection::None;
        return false;
    }
    MoveDirection dir;
    if (tab) dir = Input::Shift() ? MoveDirection::Up : MoveDirection::Down;
    else if (std::abs(move.x) > std::abs(move.y)) dir = move.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    else dir = move.y > 0 ? MoveDirection::Up : MoveDirection::Down;
    float now = static_cast<float>(Time::GetUnscaledTime());
    bool fresh = dir != m_LastMove || tab;
    if (!fresh && now < m_NextMoveTime) return false;
    // With the defaults, a direction held from 0 s moves at 0, then at 0.5, and from there about
    // every 0.1 s. A new direction or Tab starts the long delay over.
    m_NextMoveTime = now + (m_ConsecutiveMoves == 0 || fresh ? repeatDelay : 1.f / inputActionsPerSecond);
    m_ConsecutiveMoves = fresh ? 1 : m_ConsecutiveMoves + 1;
    // Tab is not remembered as a direction, so an arrow pressed after it counts as new.
    m_LastMove = tab ? MoveDirection::None : dir;
    GameObject* selected = m_Selected.Get();
    // With nothing selected, the first move only picks a starting object: the configured one, or
    // else the first usable selectable.
    if (!selected) {
        GameObject* first = firstSelectedGameObject.Get();
        if (!first) {
            for (Selectable* s : Selectable::AllSelectables())
                if (s->IsInteractable() && s->IsActiveAndEnabled()) {
                    first = s->GetGameObject();
                    break;
                }
        }
        if (first) SetSelectedGameObject(first);
        return first != nullptr;
    }
    AxisEventData data;
    data.moveDir = dir;
    data.moveVector = move;
    ExecuteEvents::Execute<IMoveHandler>(selected, data, &IMoveHandler::OnMove);
    return data.used;
}

bool EventSystem::SendSubmitEventToSelectedObject()
{
    GameObject* s = m_Selected.Get();
    if (!s) return false;
    BaseEventData data;
    // Submit and cancel share one event object and are tested independently, so both can reach the
    // object in the same frame.
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter) ||
        Input::GetKeyDown(KeyCode::Space) || Input::GetButtonDown(ControllerButton::A))
        ExecuteEvents::Execute<ISubmitHandler>(s, data, &ISubmitHandler::OnSubmit);
    if (Input::GetKeyDown(KeyCode::Escape) || Input::GetButtonDown(ControllerButton::B))
        ExecuteEvents::Execute<ICancelHandler>(s, data, &ICancelHandler::OnCancel);
    return data.used;
}

}  // namespace engine

/*
 * Pointer, selection and move events set flags in the base class, which reduces them to one state
 * and fades the target graphic to that state's colour. Enabled widgets sit in one shared list,
 * which the directional search scans when a move event asks for a neighbour. Sliders and scroll
 * bars consume moves along their own axis, pass the rest to the base, and show their value by
 * setting anchors inside a parent rectangle. Toggles change through a single setter, which has
 * their group switch the others off.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Built on first use, so it does not depend on the order in which static objects are initialised.
// The pointers are raw: OnEnable adds an entry and OnDisable must remove it.
std::vector<Selectable*>& Registry()
{
    static std::vector<Selectable*> r;
    return r;
}

float AxisOf(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

// The container a handle or fill moves in: the parent of the given rectangle.
RectTransform* Container(RectTransform* r) { return r ? r->GetParentRectTransform() : nullptr; }

}  // namespace

// This is the live list, not a copy. Enabling or disabling a widget while looping over it changes
// the vector and invalidates the iterators.
const std::vector<Selectable*>& Selectable::AllSelectables() { return Registry(); }

void Selectable::Awake()
{
    // A graphic that was assigned beforehand is kept; only an empty reference falls back to the
    // one on this object.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable()
{
    Registry().push_back(this);
    // OnDisable cleared the flag, so a widget enabled while its object is already the selected one
    // has to read that back from the event system.
    if (EventSystem* es = EventSystem::GetCurrent(); es && es->GetCurrentSelectedGameObject() == GetGameObject())
        m_HasSelection = true;
    UpdateState(true);
}

void Selectable::OnDisable()
{
    std::erase(Registry(), this);
    // The flags go before the update, so the graphic jumps at once to the normal colour, or to the
    // disabled one if interaction is off.
    m_PointerInside = m_PointerDown = m_HasSelection = false;
    UpdateState(true);
}

void Selectable::SetInteractable(bool on)
{
    if (m_Interactable == on) return;
    // Written before the deselection, so a state worked out while the selection changes is already
    // Disabled.
    m_Interactable = on;
    if (!on) {
        if (EventSystem* es = EventSystem::GetCurrent(); es && es->GetCurrentSelectedGameObject() == GetGameObject())
            es->SetSelectedGameObject(nullptr);
    }
    UpdateState();
}

bool Selectable::IsInteractable() const { return m_Interactable && CanvasGroup::IsInteractable(*GetGameObject()); }

// The order of the tests is the priority: a selected widget under the pointer reports Selected,
// not Highlighted, and a pressed one reports Pressed even though the press also selected it.
Selectable::SelectionState Selectable::GetCurrentSelectionState() const
{
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_PointerDown) return SelectionState::Pressed;
    if (m_HasSelection) return SelectionState::Selected;
    if (m_PointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

// Recomputes the state from the flags on each call, so callers change a flag first and then call
// this. With a transition other than ColorTint the graphic is left alone.
void Selectable::UpdateState(bool instant)
{
    if (transition != Transition::ColorTint) return;
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    Color c;
    switch (GetCurrentSelectionState()) {
    case SelectionState::Normal: c = colors.normalColor; break;
    case SelectionState::Highlighted: c = colors.highlightedColor; break;
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Selected: c = colors.selectedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    // The multiplier is applied to alpha as well as to the three colour channels.
    Color m = c * Color{colors.colorMultiplier, colors.colorMultiplier, colors.colorMultiplier, colors.colorMultiplier};
    g->CrossFadeColor(m, instant ? 0.f : colors.fadeDuration, true);
}

void Selectable::Select()
{
    EventSystem* es = EventSystem::GetCurrent();
    // A call made while the event system is in the middle of changing the selection is dropped,
    // which keeps selection changes from nesting.
    if (!es || es->IsAlreadySelecting()) return;
    es->SetSelectedGameObject(GetGameObject());
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    m_PointerInside = true;
    UpdateState();
}
void Selectable::OnPointerExit(PointerEventData&)
{
    m_PointerInside = false;
    UpdateState();
}
void Selectable::OnPointerDown(PointerEventData& data)
{
    if (data.button != PointerEventData::InputButton::Left) return;
    // With navigation mode None a click does not select the widget either, though it still counts
    // as pressed.
    if (IsInteractable() && navigation.mode != Navigation::Mode::None) Select();
    // Recorded even when not interactable; GetCurrentSelectionState tests Disabled first, so the
    // pressed colour does not show then.
    m_PointerDown = true;
    UpdateState();
}
void Selectable::OnPointerUp(PointerEventData& data)
{
    if (data.button != PointerEventData::InputButton::Left) return;
    m_PointerDown = false;
    UpdateState();
}
void Selectable::OnSelect(BaseEventData&)
{
    m_HasSelection = true;
    UpdateState();
}
void Selectable::OnDeselect(BaseEventData&)
{
    m_HasSelection = false;
    UpdateState();
}

// Scores each candidate by dot / distance squared, which is the cosine of its angle off the
// direction divided by its distance, so near and well aligned widgets win. Searching right, a
// centre at offset (100, 0) scores 100 / 10000 = 0.01, while one at (50, 100) scores 50 / 12500 =
// 0.004 and loses. On a tie the one enabled earlier stays.
Selectable* Selectable::FindSelectable(Vector2 dir) const
{
    RectTransform* rt = GetRect();
    if (!rt) return nullptr;
    float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    if (len == 0.f) return nullptr;
    // Unit length is needed for the edge point below: a longer vector would put the origin outside
    // the rectangle.
    dir = {dir.x / len, dir.y / len};
    Rect mine = rt->GetWorldRect();
    Vector2 c = mine.center();
    // The point of our edge in that direction.
    Vector2 origin{c.x + dir.x * mine.width * 0.5f, c.y + dir.y * mine.height * 0.5f};
    float best = 0.f;
    Selectable* bestPick = nullptr;
    for (Selectable* s : Registry()) {
        if (s == this || !s->IsInteractable() || s->navigation.mode == Navigation::Mode::None) continue;
        RectTransform* r = s->GetRect();
        if (!r) continue;
        Vector2 v = r->GetWorldRect().center() - origin;
        float dot = dir.x * v.x + dir.y * v.y;
        // Drops whatever lies behind or exactly sideways. It also drops a centre that coincides
        // with the origin, which would make the division below 0 / 0.
        if (dot <= 0.f) continue;
        float score = dot / (v.x * v.x + v.y * v.y);
        if (score > best) {
            best = score;
            bestPick = s;
        }
    }
    return bestPick;
}

// Explicit mode returns the assigned link as it is, possibly null, and never searches. Vertical
// and None give null for this direction. The three methods below follow the same pattern, with up
// as positive y.
Selectable* Selectable::FindSelectableOnLeft() const
{
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnLeft.Get();
    if (navigation.mode == Navigation::Mode::Horizontal || navigation.mode == Navigation::Mode::Automatic)
        return FindSelectable({-1.f, 0.f});
    return nullptr;
}
Selectable* Selectable::FindSelectableOnRight() const
{
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnRight.Get();
    if (navigation.mode == Navigation::Mode::Horizontal || navigation.mode == Navigation::Mode::Automatic)
        return FindSelectable({1.f, 0.f});
    return nullptr;
}
Selectable* Selectable::FindSelectableOnUp() const
{
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnUp.Get();
    if (navigation.mode == Navigation::Mode::Vertical || navigation.mode == Navigation::Mode::Automatic)
        return FindSelectable({0.f, 1.f});
    return nullptr;
}
Selectable* Selectable::FindSelectableOnDown() const
{
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnDown.Get();
    if (navigation.mode == Navigation::Mode::Vertical || navigation.mode == Navigation::Mode::Automatic)
        return FindSelectable({0.f, -1.f});
    return nullptr;
}

// Uses the event only when there is an active target to select; otherwise the event stays unused
// and the selection stays put.
void Selectable::Navigate(AxisEventData& data, Selectable* target)
{
    if (target && target->IsActiveAndEnabled()) {
        data.Use();
        target->Select();
    }
}

void Selectable::OnMove(AxisEventData& data)
{
    switch (data.moveDir) {
    case MoveDirection::Right: Navigate(data, FindSelectableOnRight()); break;
    case MoveDirection::Up: Navigate(data, FindSelectableOnUp()); break;
    case MoveDirection::Left: Navigate(data, FindSelectableOnLeft()); break;
    case MoveDirection::Down: Navigate(data, FindSelectableOnDown()); break;
    case MoveDirection::None: break;
    }
}

// A missing field keeps the current value, and a field that is not a boolean makes the load fail.
// The flag is written directly, without the deselection and colour update of SetInteractable.
bool Selectable::Deserialize(const nlohmann::json& f)
{
    if (auto it = f.find("interactable"); it != f.end()) {
        if (!it->is_boolean()) return false;
        m_Interactable = it->get<bool>();
    }
    return true;
}

namespace {
// Redirects one reference through the clone map; an unset reference is skipped.
template <typename T>
void Remap(WeakRef<T>& ref, const CloneMap& map)
{
    if (T* raw = ref.Raw()) ref = map.Remap(raw);
}
}  // namespace

void Selectable::OnCloned(const Component&, const CloneMap& map)
{
    Remap(targetGraphic, map);
    Remap(navigation.selectOnUp, map);
    Remap(navigation.selectOnDown, map);
    Remap(navigation.selectOnLeft, map);
    Remap(navigation.selectOnRight, map);
}

void Toggle::OnCloned(const Component& original, const CloneMap& map)
{
    Selectable::OnCloned(original, map);
    Remap(graphic, map);
    Remap(m_Group, map);
    // A fresh event, so that listeners attached to the original are not run by changes of the
    // copy. The slider and the scroll bar do the same.
    onValueChanged = Event<bool>{};
}

void Slider::OnCloned(const Component& original, const CloneMap& map)
{
    Selectable::OnCloned(original, map);
    Remap(fillRect, map);
    Remap(handleRect, map);
    onValueChanged = Event<float>{};
}

void Scrollbar::OnCloned(const Component& original, const CloneMap& map)
{
    Selectable::OnCloned(original, map);
    Remap(handleRect, map);
    onValueChanged = Event<float>{};
}

// ---- Button

void Button::Press()
{
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // Holding a second owner keeps the event alive during Raise, even if a listener swaps the
    // button's event through SetOnClick.
    auto keep = m_OnClick;
    keep->Raise();
}

void Button::OnPointerClick(PointerEventData& data)
{
    if (data.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData& data)
{
    Press();
    // The submit is consumed even when Press did nothing because the button is not interactable.
    data.Use();
}

// ---- Toggle group

void ToggleGroup::RegisterToggle(Toggle* t)
{
    // Registering twice has no effect, which matters because both SetGroup and OnEnable register.
    for (auto& w : m_Toggles)
        if (w.Get() == t) return;
    m_Toggles.emplace_back(t);
}
void ToggleGroup::UnregisterToggle(Toggle* t)
{
    // Also sweeps out references whose toggle no longer exists.
    std::erase_if(m_Toggles, [&](const WeakRef<Toggle>& w) { return !w || w.Get() == t; });
}
// The toggle passed in must already be registered and on. In a group that forbids switching off,
// each other toggle refuses to go off unless it finds another one on in the group.
void ToggleGroup::NotifyToggleOn(Toggle* t, bool sendCallback)
{
    for (auto& w : m_Toggles) {
        Toggle* o = w.Get();
        if (!o || o == t) continue;
        if (sendCallback) o->SetIsOn(false);
        else o->SetIsOnWithoutNotify(false);
    }
}
bool ToggleGroup::AnyTogglesOn() const
{
    for (auto& w : m_Toggles)
        if (w && w->GetIsOn()) return true;
    return false;
}
// Active here means on, not enabled. The result is a new vector in registration order.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> out;
    for (auto& w : m_Toggles)
        if (w && w->GetIsOn()) out.push_back(w.Get());
    return out;
}
void ToggleGroup::SetAllTogglesOff(bool sendCallback)
{
    bool old = allowSwitchOff;
    // Lifted for the loop, because otherwise the last toggle still on would refuse to go off.
    allowSwitchOff = true;
    for (auto& w : m_Toggles)
        if (Toggle* t = w.Get()) sendCallback ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    allowSwitchOff = old;
}
void ToggleGroup::EnsureValidState()
{
    if (allowSwitchOff || AnyTogglesOn()) return;
    for (auto& w : m_Toggles)
        if (Toggle* t = w.Get(); t && t->IsActiveAndEnabled()) {
            // Goes through the notifying setter, so listeners hear of the automatic choice.
            t->SetIsOn(true);
            return;
        }
}

// ---- Toggle

void Toggle::SetGroup(ToggleGroup* group)
{
    if (ToggleGroup* old = m_Group.Get()) old->UnregisterToggle(this);
    m_Group = group;
    if (group && IsActiveAndEnabled()) {
        // Registration comes before the notification, since the others look for this toggle in the
        // group's list before they agree to go off. A disabled toggle only stores the group and
        // registers in OnEnable.
        group->RegisterToggle(this);
        if (m_IsOn) group->NotifyToggleOn(this);
    }
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    if (ToggleGroup* g = m_Group.Get()) g->RegisterToggle(this);
    PlayEffect();
}
void Toggle::OnDisable()
{
    if (ToggleGroup* g = m_Group.Get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

// Suppose A is on and B is clicked in a group that forbids switching off. B turns on and notifies
// the group, A is told to go off, finds B on and complies, and A's listeners receive false before
// B's receive true. The recursion ends there, because going off does not notify the group.
void Toggle::Set(bool on, bool notify)
{
    if (m_IsOn == on) return;
    ToggleGroup* g = m_Group.Get();
    // In a group that must keep one toggle on, the last one on cannot be switched off.
    if (!on && g && !g->allowSwitchOff && IsActiveAndEnabled()) {
        bool othersOn = false;
        for (Toggle* t : g->ActiveToggles())
            if (t != this) othersOn = true;
        if (!othersOn) return;
    }
    // Must be set before the group is notified, or the toggle that was on would see no other one
    // on and stay on.
    m_IsOn = on;
    if (on && g && IsActiveAndEnabled()) g->NotifyToggleOn(this, notify);
    PlayEffect();
    if (notify) onValueChanged.Raise(m_IsOn);
}

void Toggle::PlayEffect()
{
    // A fade time of zero shows or hides the mark at once.
    if (Graphic* g = graphic.Get()) g->CrossFadeAlpha(m_IsOn ? 1.f : 0.f, 0.f, true);
}

void Toggle::InternalToggle()
{
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!m_IsOn);
}

void Toggle::OnPointerClick(PointerEventData& data)
{
    if (data.button != PointerEventData::InputButton::Left) return;
    InternalToggle();
}
void Toggle::OnSubmit(BaseEventData& data)
{
    InternalToggle();
    data.Use();
}

// ---- Slider

float Slider::GetNormalizedValue() const
{
    // An empty range would divide by zero. A range with minValue above maxValue still works: from
    // 10 to 0, the value 2.5 gives -7.5 / -10 = 0.75.
    if (maxValue == minValue) return 0.f;
    return std::clamp((m_Value - minValue) / (maxValue - minValue), 0.f, 1.f);
}
void Slider::SetNormalizedValue(float v) { SetValue(minValue + (maxValue - minValue) * std::clamp(v, 0.f, 1.f)); }

// Clamps, rounds if asked, and stops when nothing changes, so listeners hear only of real changes.
// With whole numbers and a range of 10 to 20, a normalised 0.25 arrives as 12.5 and is stored as
// 13.
void Slider::Set(float v, bool notify)
{
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    if (v == m_Value) return;
    m_Value = v;
    UpdateVisuals();
    if (notify) onValueChanged.Raise(m_Value);
}

void Slider::OnEnable()
{
    Selectable::OnEnable();
    Set(m_Value, false);
    // Needed even after Set, which returns before drawing when the value was already in range.
    UpdateVisuals();
}

void Slider::UpdateVisuals()
{
    int axis = Axis();
    float n = GetNormalizedValue();
    if (RectTransform* f = fillRect.Get()) {
        Vector2 amin{0.f, 0.f}, amax{1.f, 1.f};
        // At 0.3 the fill spans anchors 0 to 0.3, or 0.7 to 1 when reversed. Across the axis it
        // keeps the full 0 to 1.
        if (Reversed()) (axis == 0 ? amin.x : amin.y) = 1.f - n;
        else (axis == 0 ? amax.x : amax.y) = n;
        f->SetAnchors(amin, amax);
    }
    if (RectTransform* h = handleRect.Get()) {
        Vector2 amin{0.f, 0.f}, amax{1.f, 1.f};
        // Both anchors get the same coordinate along the axis, which pins the handle to a point
        // instead of stretching it.
        float p = Reversed() ? 1.f - n : n;
        (axis == 0 ? amin.x : amin.y) = p;
        (axis == 0 ? amax.x : amax.y) = p;
        h->SetAnchors(amin, amax);
    }
}

void Slider::UpdateDrag(const PointerEventData& data)
{
    // The pointer is measured in the rectangle the handle moves in, then the fill's, then the
    // slider's own, whichever exists first.
    RectTransform* container = Container(handleRect.Get());
    if (!container) container = Container(fillRect.Get());
    if (!container) container = GetRect();
    if (!container) return;
    Rect r = container->GetRect();
    Vector2 local = container->ScreenToLocal(data.position);
    int axis = Axis();
    float size = AxisOf(r.size(), axis);
    if (size <= 0.f) return;
    // In a container with x = -50 and width 100, a pointer at local 25 gives (25 + 50) / 100 =
    // 0.75.
    float t = std::clamp((AxisOf(local, axis) - (axis == 0 ? r.x : r.y)) / size, 0.f, 1.f);
    SetNormalizedValue(Reversed() ? 1.f - t : t);
}

void Slider::OnPointerDown(PointerEventData& data)
{
    Selectable::OnPointerDown(data);
    if (!IsActiveAndEnabled() || !IsInteractable() || data.button != PointerEventData::InputButton::Left) return;
    UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data)
{
    if (!IsActiveAndEnabled() || !IsInteractable() || data.button != PointerEventData::InputButton::Left) return;
    UpdateDrag(data);
}

void Slider::OnMove(AxisEventData& data)
{
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        Selectable::OnMove(data);
        return;
    }
    int axis = Axis();
    float step = wholeNumbers ? 1.f : (maxValue - minValue) * 0.1f;
    // On a reversed slider the sign flips, so that the handle still moves the way the key points:
    // right lowers the value of a RightToLeft slider.
    float sign = Reversed() ? -1.f : 1.f;
    bool along = (axis == 0 && (data.moveDir == MoveDirection::Left || data.moveDir == MoveDirection::Right)) ||
                 (axis == 1 && (data.moveDir == MoveDirection::Up || data.moveDir == MoveDirection::Down));
    if (!along) {
        Selectable::OnMove(data);
        return;
    }
    bool increase = data.moveDir == MoveDirection::Right || data.moveDir == MoveDirection::Up;
    SetValue(m_Value + (increase ? step : -step) * sign);
    // Used even at the end of the range, so holding the key does not jump to a neighbouring
    // widget.
    data.Use();
}

// ---- Scrollbar

float Scrollbar::GetValue() const
{
    // With 5 steps a stored 0.3 becomes round(1.2) / 4 = 0.25. Step counts of 0 and 1 mean a
    // continuous bar and would not divide properly here.
    if (numberOfSteps > 1) return std::round(m_Value * (numberOfSteps - 1)) / (numberOfSteps - 1);
    return m_Value;
}

void Scrollbar::Set(float v, bool notify)
{
    v = std::clamp(v, 0.f, 1.f);
    float old = GetValue();
    m_Value = v;
    UpdateVisuals();
    // Compares the stepped values: with 5 steps, going from 0.3 to 0.35 stores the new number but
    // both read as 0.25, so no event is raised.
    if (notify && old != GetValue()) onValueChanged.Raise(GetValue());
}

void Scrollbar::SetSize(float s)
{
    m_Size = std::clamp(s, 0.f, 1.f);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals()
{
    RectTransform* h = handleRect.Get();
    if (!h) return;
    int axis = Axis();
    float v = GetValue();
    // The handle travels only over the part it does not cover: value 0.5 with size 0.2 starts at
    // 0.5 * 0.8 = 0.4 and ends at 0.6.
    float start = (Reversed() ? 1.f - v : v) * (1.f - m_Size);
    Vector2 amin{0.f, 0.f}, amax{1.f, 1.f};
    (axis == 0 ? amin.x : amin.y) = start;
    (axis == 0 ? amax.x : amax.y) = start + m_Size;
    h->SetAnchors(amin, amax);
}

void Scrollbar::UpdateDrag(const PointerEventData& data)
{
    RectTransform* container = Container(handleRect.Get());
    if (!container) return;
    Rect r = container->GetRect();
    int axis = Axis();
    Vector2 local = container->ScreenToLocal(data.position) - m_Offset;
    float size = AxisOf(r.size(), axis);
    float free = size * (1.f - m_Size);
    // A handle that fills the track has nowhere to go, and dividing by the free length would fail.
    if (free <= 0.f) return;
    float handleSize = size * m_Size;
    // On a track of 200 with size 0.2 the handle is 40 long and 160 is free. A pointer 100 from
    // the start puts the handle's edge at 80, so the value is 80 / 160 = 0.5.
    float pos = AxisOf(local, axis) - (axis == 0 ? r.x : r.y) - handleSize * 0.5f;
    float t = std::clamp(pos / free, 0.f, 1.f);
    SetValue(Reversed() ? 1.f - t : t);
}

void Scrollbar::OnPointerDown(PointerEventData& data)
{
    Selectable::OnPointerDown(data);
    if (!IsActiveAndEnabled() || !IsInteractable() || data.button != PointerEventData::InputButton::Left) return;
    RectTransform* h = handleRect.Get();
    // A press on the handle itself leaves the value alone, since it may begin a drag.
    if (!h || h->ContainsScreenPoint(data.position)) return;
    // A press on the track outside the handle pages towards the press.
    RectTransform* container = Container(h);
    if (!container) return;
    Vector2 local = container->ScreenToLocal(data.position);
    Vector2 handleCentre = container->ScreenToLocal({h->GetScreenRect().center().x, h->GetScreenRect().center().y});
    int axis = Axis();
    float towards = AxisOf(local, axis) > AxisOf(handleCentre, axis) ? 1.f : -1.f;
    if (Reversed()) towards = -towards;
    // Moves by one handle length, but at least 0.1, so a tiny handle still pages noticeably.
    SetValue(m_Value + towards * std::max(m_Size, 0.1f));
}

// Remembers how far from the handle's centre it was gripped, so that it does not jump under the
// pointer. If the press position is off the handle the offset stays zero and the handle centres on
// the pointer.
void Scrollbar::OnBeginDrag(PointerEventData& data)
{
    m_Offset = {};
    RectTransform* h = handleRect.Get();
    if (h && h->ContainsScreenPoint(data.pressPosition)) {
        RectTransform* container = Container(h);
        Vector2 p = container->ScreenToLocal(data.pressPosition);
        Vector2 c = container->ScreenToLocal(h->GetScreenRect().center());
        m_Offset = p - c;
    }
}

void Scrollbar::OnDrag(PointerEventData& data)
{
    if (!IsActiveAndEnabled() || !IsInteractable() || data.button != PointerEventData::InputButton::Left) return;
    UpdateDrag(data);
}

void Scrollbar::OnMove(AxisEventData& data)
{
    int axis = Axis();
    bool along = (axis == 0 && (data.moveDir == MoveDirection::Left || data.moveDir == MoveDirection::Right)) ||
                 (axis == 1 && (data.moveDir == MoveDirection::Up || data.moveDir == MoveDirection::Down));
    if (!along || !IsInteractable()) {
        Selectable::OnMove(data);
        return;
    }
    // One step of a stepped bar, such as 0.25 with 5 steps, or a tenth of the track on a
    // continuous one.
    float step = numberOfSteps > 1 ? 1.f / (numberOfSteps - 1) : 0.1f;
    bool increase = data.moveDir == MoveDirection::Right || data.moveDir == MoveDirection::Up;
    SetValue(m_Value + (increase != Reversed() ? step : -step));
    data.Use();
}

}  // namespace engine

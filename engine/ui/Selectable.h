// Interactive widgets: the selectable base (states, colour transitions, navigation), buttons, toggles and
// toggle groups, sliders and scroll bars.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Selectable;

// Colours per state. They multiply together with colorMultiplier before being sent to the graphic,
// so white at multiplier 1 leaves a tint of plain white.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor = Color::FromBytes(235, 235, 235);
    Color pressedColor = Color::FromBytes(190, 190, 190);
    Color selectedColor = Color::FromBytes(225, 232, 255);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);
    float colorMultiplier = 1.f;
    // Seconds of an ordinary state change; enabling and disabling a widget skip the fade.
    float fadeDuration = 0.1f;
};

// Says where a move event goes from a widget. Horizontal and Vertical search along their own axis
// only, Automatic along both, and Explicit follows the four links below without searching.
struct Navigation {
    enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };
    // None also hides the widget from the searches of others and stops a left click from selecting
    // it.
    Mode mode = Mode::Automatic;
    WeakRef<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;
};

// Derived widgets that override the pointer, move, enable or clone methods call the base version
// as well, because the flags, the shared list and the colour depend on it.
class Selectable : public MonoBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    enum class Transition { None = 0, ColorTint = 1 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Navigation navigation;
    // Filled in Awake with a graphic on the same object when left empty. Without one, states still
    // change but no colour is shown.
    WeakRef<Graphic> targetGraphic;

    // The widget's own switch alone; input handling asks IsInteractable, which also takes the
    // canvas groups into account.
    bool GetInteractable() const { return m_Interactable; }
    void SetInteractable(bool on);
    // Interactable, and every canvas group above allows interaction.
    bool IsInteractable() const;
    SelectionState GetCurrentSelectionState() const;
    bool IsPointerInside() const { return m_PointerInside; }
    bool IsPressed() const { return m_PointerDown; }

    void Select();
    // Takes a direction of any length and returns null for a zero vector or when nothing suitable
    // lies that way.
    Selectable* FindSelectable(Vector2 direction) const;
    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;

    // Every enabled selectable, in the order they were enabled.
    static const std::vector<Selectable*>& AllSelectables();

    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnSelect(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;
    void OnMove(AxisEventData& data) override;

    bool Deserialize(const nlohmann::json& fields) override;
    // Parts inside the copied tree point at their copies.
    void OnCloned(const Component& original, const CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateState(bool instant = false);
    // Null when the object's transform is not a RectTransform, so callers must check it.
    RectTransform* GetRect() const { return dynamic_cast<RectTransform*>(GetTransform()); }

private:
    void Navigate(AxisEventData& data, Selectable* target);
    bool m_Interactable = true;
    bool m_PointerInside = false;
    bool m_PointerDown = false;
    // A local copy of whether the event system has this object selected, kept by OnSelect and
    // OnDeselect and read back in OnEnable.
    bool m_HasSelection = false;
};

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Button() : m_OnClick(std::make_shared<Event<>>()) {}
    Event<>& OnClick() { return *m_OnClick; }
    // The click event object itself, which another component may swap in.
    const std::shared_ptr<Event<>>& GetOnClickShared() const { return m_OnClick; }
    // A null argument installs a new empty event instead, since OnClick and Press dereference the
    // pointer without a check.
    void SetOnClick(std::shared_ptr<Event<>> e) { m_OnClick = e ? std::move(e) : std::make_shared<Event<>>(); }
    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;
    // Runs the click listeners when the button is active and interactable.
    void Press();
    // A copy gets a click event of its own.
    void OnCloned(const Component& original, const CloneMap& map) override
    {
        Selectable::OnCloned(original, map);
        m_OnClick = std::make_shared<Event<>>();
    }

private:
    // Never null: the constructor, SetOnClick and OnCloned each put an event here. Shared
    // ownership lets another component hold the same event.
    std::shared_ptr<Event<>> m_OnClick;
};

class Toggle;

class ToggleGroup : public MonoBehaviour {
public:
    // When false, a toggle that is enabled and the only one on in the group refuses to go off;
    // SetAllTogglesOff overrides this for its own duration.
    bool allowSwitchOff = false;
    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* t, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Ensures one toggle is on when switching off is not allowed.
    void EnsureValidState();

protected:
    // Left to Start rather than done at registration, so toggles enabled before then have had the
    // chance to join the group.
    void Start() override { EnsureValidState(); }

private:
    // Weak references, so the group does not keep toggles alive. Toggles join when enabled and
    // leave when disabled; the loops skip entries that have expired.
    std::vector<WeakRef<Toggle>> m_Toggles;
};

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    // The check mark, shown when on.
    WeakRef<Graphic> graphic;
    // Raised after the state, the group and the check mark have been updated, with the new state
    // as argument.
    Event<bool> onValueChanged;

    bool GetIsOn() const { return m_IsOn; }
    void SetIsOn(bool on) { Set(on, true); }
    // Keeps listeners silent for the whole change, including those of the other toggles the group
    // switches off.
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* GetGroup() const { return m_Group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;
    void OnCloned(const Component& original, const CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    // The one place that changes m_IsOn. It may refuse to switch off, so read GetIsOn afterwards
    // instead of assuming the request took effect.
    void Set(bool on, bool notify);
    void InternalToggle();
    void PlayEffect();
    bool m_IsOn = false;
    WeakRef<ToggleGroup> m_Group;
};

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    WeakRef<RectTransform> fillRect, handleRect;
    Direction direction = Direction::LeftToRight;
    // Plain fields: changing them does not clamp the stored value, which happens at the next Set
    // or when the slider is enabled. The normalised value is clamped meanwhile, so the handle
    // stays inside its track.
    float minValue = 0.f, maxValue = 1.f;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float GetValue() const { return m_Value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float GetNormalizedValue() const;
    void SetNormalizedValue(float v);
    void UpdateVisuals();

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    // Turns off the drag threshold, so that the handle follows small pointer movements from the
    // start.
    void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }
    void OnMove(AxisEventData& data) override;
    void OnCloned(const Component& original, const CloneMap& map) override;

protected:
    void OnEnable() override;
    // Redrawn every frame, so edits to the public range, direction and rectangles show without a
    // call to SetValue.
    void LateUpdate() override { UpdateVisuals(); }

private:
    void Set(float v, bool notify);
    void UpdateDrag(const PointerEventData& data);
    // 0 is x and 1 is y, the same numbering AxisOf uses.
    int Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    // True where the value grows against the axis, from right to left or from top to bottom;
    // positions are then mirrored as 1 - n.
    bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    float m_Value = 0.f;
};

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    WeakRef<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    // Above 1 the bar reads as that many evenly spaced values including both ends, so 5 gives 0,
    // 0.25, 0.5, 0.75 and 1. Other counts leave it continuous.
    int numberOfSteps = 0;
    Event<float> onValueChanged;

    // The value snapped to the steps, which can differ from the stored one.
    float GetValue() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float GetSize() const { return m_Size; }
    // Share of the track the handle covers, clamped to 0 to 1. It redraws the handle but raises no
    // event.
    void SetSize(float s);
    void UpdateVisuals();

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }
    void OnMove(AxisEventData& data) override;
    void OnCloned(const Component& original, const CloneMap& map) override;

protected:
    void LateUpdate() override { UpdateVisuals(); }

private:
    void Set(float v, bool notify);
    void UpdateDrag(const PointerEventData& data);
    int Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    // Kept unsnapped between 0 and 1; GetValue applies the steps on reading, so a change of
    // numberOfSteps loses nothing.
    float m_Value = 0.f;
    float m_Size = 0.2f;
    // Grip point relative to the handle's centre, in the container's local units. OnBeginDrag sets
    // it and UpdateDrag subtracts it from the pointer.
    Vector2 m_Offset;
};

}  // namespace engine

// The event system: raycasts from screen points into the widget tree, pointer events (enter, exit, down,
// up, click, drag, drop, scroll), the selected object, and keyboard/controller navigation with submit and
// cancel. Handlers are interfaces a component implements; events bubble to the nearest ancestor that
// handles them.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class EventSystem;
class Graphic;

enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    bool used = false;
    void Use() { used = true; }
    GameObject* GetSelectedObject() const;
};

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    int sortingOrder = 0;
    int depth = 0;  // painting index: higher is on top
    Vector2 screenPosition;
    bool IsValid() const { return gameObject != nullptr; }
};

class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };
    int pointerId = -1;  // -1 the mouse, finger ids for touches
    InputButton button = InputButton::Left;
    Vector2 position, delta, pressPosition, scrollDelta;
    WeakRef<GameObject> pointerEnter, pointerPress, rawPointerPress, lastPress, pointerDrag;
    RaycastResult pointerCurrentRaycast, pointerPressRaycast;
    std::vector<WeakRef<GameObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.f;
    bool IsPointerMoving() const { return delta.x != 0.f || delta.y != 0.f; }
    bool IsScrolling() const { return scrollDelta.x != 0.f || scrollDelta.y != 0.f; }
};

class AxisEventData : public BaseEventData {
public:
    MoveDirection moveDir = MoveDirection::None;
    Vector2 moveVector;
};

struct IEventSystemHandler {
    virtual ~IEventSystemHandler() = default;
};
struct IPointerEnterHandler : virtual IEventSystemHandler {
    virtual void OnPointerEnter(PointerEventData&) = 0;
};
struct IPointerExitHandler : virtual IEventSystemHandler {
    virtual void OnPointerExit(PointerEventData&) = 0;
};
struct IPointerDownHandler : virtual IEventSystemHandler {
    virtual void OnPointerDown(PointerEventData&) = 0;
};
struct IPointerUpHandler : virtual IEventSystemHandler {
    virtual void OnPointerUp(PointerEventData&) = 0;
};
struct IPointerClickHandler : virtual IEventSystemHandler {
    virtual void OnPointerClick(PointerEventData&) = 0;
};
struct IInitializePotentialDragHandler : virtual IEventSystemHandler {
    virtual void OnInitializePotentialDrag(PointerEventData&) = 0;
};
struct IBeginDragHandler : virtual IEventSystemHandler {
    virtual void OnBeginDrag(PointerEventData&) = 0;
};
struct IDragHandler : virtual IEventSystemHandler {
    virtual void OnDrag(PointerEventData&) = 0;
};
struct IEndDragHandler : virtual IEventSystemHandler {
    virtual void OnEndDrag(PointerEventData&) = 0;
};
struct IDropHandler : virtual IEventSystemHandler {
    virtual void OnDrop(PointerEventData&) = 0;
};
struct IScrollHandler : virtual IEventSystemHandler {
    virtual void OnScroll(PointerEventData&) = 0;
};
struct ISelectHandler : virtual IEventSystemHandler {
    virtual void OnSelect(BaseEventData&) = 0;
};
struct IDeselectHandler : virtual IEventSystemHandler {
    virtual void OnDeselect(BaseEventData&) = 0;
};
struct IUpdateSelectedHandler : virtual IEventSystemHandler {
    virtual void OnUpdateSelected(BaseEventData&) = 0;
};
struct IMoveHandler : virtual IEventSystemHandler {
    virtual void OnMove(AxisEventData&) = 0;
};
struct ISubmitHandler : virtual IEventSystemHandler {
    virtual void OnSubmit(BaseEventData&) = 0;
};
struct ICancelHandler : virtual IEventSystemHandler {
    virtual void OnCancel(BaseEventData&) = 0;
};

class ExecuteEvents {
public:
    // Calls the handler on every active, enabled component of target that implements H; true when any did.
    template <typename H, typename D>
    static bool Execute(GameObject* target, D& data, void (H::*fn)(D&))
    {
        if (!IsLive(target)) return false;
        std::vector<H*> handlers;
        for (std::size_t i = 0; i < target->GetComponentCount(); ++i) {
            Component* c = target->GetComponentAt(i);
            if (!c || !c->IsAlive()) continue;
            H* h = dynamic_cast<H*>(c);
            if (!h) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->IsActiveAndEnabled()) continue;
            handlers.push_back(h);
        }
        std::vector<WeakRef<Component>> alive;
        for (H* h : handlers) alive.emplace_back(dynamic_cast<Component*>(h));
        for (std::size_t i = 0; i < handlers.size(); ++i)
            if (alive[i]) (handlers[i]->*fn)(data);
        return !handlers.empty();
    }
    template <typename H>
    static bool CanHandle(GameObject* target)
    {
        if (!IsLive(target)) return false;
        for (std::size_t i = 0; i < target->GetComponentCount(); ++i) {
            Component* c = target->GetComponentAt(i);
            if (!c || !c->IsAlive() || !dynamic_cast<H*>(c)) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->IsActiveAndEnabled()) continue;
            return true;
        }
        return false;
    }
    // The object or its nearest ancestor that handles H.
    template <typename H>
    static GameObject* GetEventHandler(GameObject* root)
    {
        for (GameObject* o = root; o; o = o->GetParent())
            if (CanHandle<H>(o)) return o;
        return nullptr;
    }
    // Sends to the nearest handler up the hierarchy; returns the object that handled it.
    template <typename H, typename D>
    static GameObject* ExecuteHierarchy(GameObject* root, D& data, void (H::*fn)(D&))
    {
        GameObject* h = GetEventHandler<H>(root);
        if (h) Execute<H>(h, data, fn);
        return h;
    }
};

// Makes the graphics of a canvas hittable by pointer raycasts.
class GraphicRaycaster : public MonoBehaviour {
public:
    bool ignoreReversedGraphics = true;
};

class EventSystem : public MonoBehaviour {
public:
    static EventSystem* GetCurrent();

    WeakRef<GameObject> firstSelectedGameObject;
    bool sendNavigationEvents = true;
    int pixelDragThreshold = 10;
    // Seconds before a held direction repeats, and between repeats.
    float repeatDelay = 0.5f;
    float inputActionsPerSecond = 10.f;

    GameObject* GetCurrentSelectedGameObject() const { return m_Selected.Get(); }
    void SetSelectedGameObject(GameObject* selected);
    bool IsAlreadySelecting() const { return m_Selecting; }
    // Whether the mouse (or a pointer id) is over an interface object that a raycast hits.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // Every graphic under the point, topmost first.
    static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);

    // Runs one step of input processing (the component does it every Update).
    void Process();

    const PointerEventData* GetPointerData(int pointerId) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Pointer {
        PointerEventData data;
        bool wasDown = false;
    };
    Pointer& GetPointer(int id);
    void ProcessPointer(Pointer& p, Vector2 position, bool pressed, bool released, Vector2 scroll);
    void ProcessPress(PointerEventData& data, bool pressed, bool released);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    bool SendUpdateEventToSelectedObject();
    bool SendMoveEventToSelectedObject();
    bool SendSubmitEventToSelectedObject();

    WeakRef<GameObject> m_Selected;
    bool m_Selecting = false;
    std::vector<Pointer> m_Pointers;
    float m_NextMoveTime = 0.f;
    int m_ConsecutiveMoves = 0;
    MoveDirection m_LastMove = MoveDirection::None;
};

}  // namespace engine

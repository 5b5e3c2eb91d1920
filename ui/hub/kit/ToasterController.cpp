/*
 * Keeps the one controller that shows toasts, creating it when first needed and destroying it
 * after the last fade. A new toast is parented, filled and then pushed to its anchor, which places
 * it one toast size outside its final spot and flags that anchor for layout. In every frame the
 * flagged anchors get new target positions, and the held toasts then move part of the way to
 * theirs. Dismissing takes a toast out of the held list at once, so the others close up while it
 * still fades.
 */
#include "ui/hub/kit/ToasterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiFactory.h"
#include "ui/hub/kit/InterfaceSkin.h"
#include "ui/hub/kit/DisplayPreferences.h"

namespace CorvaneNet::UserInterface {
namespace {

engine::WeakRef<ToasterController> s_Instance;

bool IsTop(ToasterController::Anchor a)
{
    return a == ToasterController::Anchor::TopLeft || a == ToasterController::Anchor::TopCenter ||
           a == ToasterController::Anchor::TopRight;
}
bool IsBottom(ToasterController::Anchor a)
{
    return a == ToasterController::Anchor::BottomLeft || a == ToasterController::Anchor::BottomCenter ||
           a == ToasterController::Anchor::BottomRight;
}
engine::RectTransform* RectOf(engine::Component* c) { return dynamic_cast<engine::RectTransform*>(c->GetTransform()); }

constexpr ToasterController::Anchor kAnchors[] = {
    ToasterController::Anchor::TopLeft,      ToasterController::Anchor::TopCenter,
    ToasterController::Anchor::TopRight,     ToasterController::Anchor::MiddleLeft,
    ToasterController::Anchor::MiddleRight,  ToasterController::Anchor::BottomLeft,
    ToasterController::Anchor::BottomCenter, ToasterController::Anchor::BottomRight};

}  // namespace

// The same value serves as anchor and pivot: for TopRight, {1, 1} pins the toast's top right
// corner to the container's top right corner, so a size change grows the toast away from the edge.
engine::Vector2 ToasterController::AnchorPoint(Anchor anchor)
{
    switch (anchor) {
    case Anchor::TopLeft: return {0.f, 1.f};
    case Anchor::TopCenter: return {0.5f, 1.f};
    case Anchor::TopRight: return {1.f, 1.f};
    case Anchor::MiddleLeft: return {0.f, 0.5f};
    case Anchor::MiddleRight: return {1.f, 0.5f};
    case Anchor::BottomLeft: return {0.f, 0.f};
    case Anchor::BottomCenter: return {0.5f, 0.f};
    case Anchor::BottomRight: return {1.f, 0.f};
    }
    return {0.5f, 1.f};
}

ToasterController* ToasterController::_Instance()
{
    if (s_Instance) return s_Instance.Get();
    // The test comes after the lookup: an instance that already exists is still returned during
    // quitting, only the making of a new one is refused.
    if (DisplayPreferences::IsQuitting()) return nullptr;
    static std::shared_ptr<engine::Template> controllerTemplate =
        engine::Template::Create("ToasterController", &ToasterController::BuildTemplate);
    engine::GameObject* o = controllerTemplate->Instantiate(nullptr);
    if (!o) return nullptr;
    o->SetName("ToasterController");
    engine::Object::DontDestroyOnLoad(o);
    s_Instance = o->GetComponent<ToasterController>();
    return s_Instance.Get();
}

bool ToasterController::HasInstance() { return static_cast<bool>(s_Instance); }

// The reference is dropped here and not left to OnDestroy, so the next _Instance() call builds a
// new controller even if the old object is still on its way out.
void ToasterController::DestroyInstance()
{
    if (ToasterController* c = s_Instance.Get()) engine::Object::Destroy(c->GetGameObject());
    s_Instance.Reset();
}

// Returns null when there is no controller or the skin has no toast prefab. Init runs before the
// push because the push measures the toast, and the size can depend on the content.
Toaster* ToasterController::InstantiateToaster(const std::string& title, const std::string& message,
                                               bool showCloseButton, bool adaptSizeToContent, Anchor anchor)
{
    ToasterController* controller = _Instance();
    const auto& prefab = InterfaceSkin::Current().toasterPrefab;
    if (!controller || !prefab) return nullptr;
    engine::GameObject* o = prefab->Instantiate(controller->ContainerOf(anchor));
    Toaster* toaster = o ? o->GetComponent<Toaster>() : nullptr;
    if (!toaster) return nullptr;
    toaster->Init(title, message, showCloseButton, adaptSizeToContent);
    controller->_PushToasterToAnchor(toaster, anchor);
    return toaster;
}

Toaster* ToasterController::InstantiateToaster(engine::RectTransform* customContent, bool showCloseButton,
                                               Anchor anchor)
{
    ToasterController* controller = _Instance();
    const auto& prefab = InterfaceSkin::Current().toasterPrefab;
    if (!controller || !prefab) return nullptr;
    engine::GameObject* o = prefab->Instantiate(controller->ContainerOf(anchor));
    Toaster* toaster = o ? o->GetComponent<Toaster>() : nullptr;
    if (!toaster) return nullptr;
    toaster->Init(customContent, showCloseButton);
    controller->_PushToasterToAnchor(toaster, anchor);
    return toaster;
}

void ToasterController::DismissToaster(Toaster* toaster)
{
    if (ToasterController* controller = _Instance()) controller->_DismissToaster(toaster);
}

void ToasterController::DismissAllToasters()
{
    ToasterController* controller = _Instance();
    if (!controller) return;
    // AllToasters() returns a copy, which the loop needs because _DismissToaster erases from
    // _held.
    for (Toaster* t : controller->AllToasters()) controller->_DismissToaster(t);
    // Nothing held and nothing fading: the controller made for this call goes again.
    if (controller->_held.empty() && controller->_toastersToBeDestroyed.empty()) DestroyInstance();
}

void ToasterController::Awake()
{
    for (const AnchorContainer& c : _containers) _anchorToContainer[c.anchor] = c.container;
    _containers.clear();
    for (Anchor a : kAnchors) {
        _toastersOfAnchor[a].clear();
        _anchorNeedsLayout[a] = false;
    }
}

void ToasterController::OnCloned(const engine::Component& original, const engine::CloneMap& map)
{
    engine::MonoBehaviour::OnCloned(original, map);
    // Points the entries at the clone's own containers in place of those of the original, so
    // toasts are parented under this controller.
    for (AnchorContainer& c : _containers) c.container = map.Remap(c.container.Raw());
}

void ToasterController::OnDestroy()
{
    // A replacement may already be registered when an old controller goes, so only its own
    // reference is cleared.
    if (s_Instance.Get() == this) s_Instance.Reset();
}

// An anchor without a living container falls back to the controller's own rect, which lacks the
// containers' inset of 16.
engine::RectTransform* ToasterController::ContainerOf(Anchor anchor) const
{
    auto it = _anchorToContainer.find(anchor);
    return it != _anchorToContainer.end() && it->second ? it->second.Get()
                                                        : RectOf(const_cast<ToasterController*>(this));
}

// The pointer leads into _held and is valid only until the next push or erase there.
ToasterController::Held* ToasterController::Find(const Toaster* toaster)
{
    for (Held& h : _held)
        if (h.toaster.Get() == toaster) return &h;
    return nullptr;
}

const ToasterController::Held* ToasterController::Find(const Toaster* toaster) const
{
    return const_cast<ToasterController*>(this)->Find(toaster);
}

std::vector<Toaster*> ToasterController::AllToasters() const
{
    std::vector<Toaster*> out;
    for (const Held& h : _held)
        if (h.toaster) out.push_back(h.toaster.Get());
    return out;
}

std::vector<Toaster*> ToasterController::ToastersAt(Anchor anchor) const
{
    std::vector<Toaster*> out;
    auto it = _toastersOfAnchor.find(anchor);
    if (it == _toastersOfAnchor.end()) return out;
    for (const auto& t : it->second)
        if (t) out.push_back(t.Get());
    return out;
}

engine::Vector2 ToasterController::TargetPositionOf(Toaster* toaster) const
{
    const Held* h = Find(toaster);
    return h ? h->target : engine::Vector2{};
}

void ToasterController::_PushToasterToAnchor(Toaster* toaster, Anchor anchor)
{
    _toastersOfAnchor[anchor].push_back(toaster);
    Held held{toaster, anchor, {}, 0};
    engine::WeakRef<ToasterController> self(this);
    held.dimensionToken = toaster->OnToasterRequiresDimensionUpdate.Subscribe([self](Toaster* t) {
        if (self) self->_OnToasterRequiresDimensionUpdate(t);
    });
    engine::RectTransform* rect = RectOf(toaster);
    rect->SetParent(ContainerOf(anchor), false);
    engine::Vector2 point = AnchorPoint(anchor);
    rect->SetAnchors(point, point);
    rect->SetPivot(point);
    rect->SetLocalScale(engine::Vector3::One());
    engine::Vector2 size = toaster->ComputePreferredSize();
    rect->SetSizeDelta(size);
    // The start lies one toast size beyond the anchor point: a 400 by 96 toast starts at y = 96
    // for a top anchor, y = -96 for a bottom one and x = -400 for MiddleLeft.
    engine::Vector2 start;
    if (IsTop(anchor)) start = {0.f, size.y};
    else if (anchor == Anchor::MiddleLeft) start = {-size.x, 0.f};
    else if (anchor == Anchor::MiddleRight) start = {size.x, 0.f};
    else start = {0.f, -size.y};
    rect->SetAnchoredPosition(start);
    held.target = start;
    _held.push_back(held);
    _anchorNeedsLayout[anchor] = true;
}

// A second call for a toast that is already fading finds no Held entry and does nothing, so one
// toast gets one fade.
void ToasterController::_DismissToaster(Toaster* toaster)
{
    if (!toaster) return;
    Held* held = Find(toaster);
    if (!held) return;
    // Copied out now, because the erase below invalidates what held points to.
    Anchor anchor = held->anchor;
    // Counts the toast as still fading, which stops other completions from destroying the
    // controller before this one has run.
    _toastersToBeDestroyed.push_back(toaster);
    toaster->OnToasterRequiresDimensionUpdate.Unsubscribe(held->dimensionToken);
    auto& list = _toastersOfAnchor[anchor];
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& t) { return t.Get() == toaster; }), list.end());
    _held.erase(_held.begin() + (held - _held.data()));
    _anchorNeedsLayout[anchor] = true;
    // Both references are weak because the controller or the toast may be destroyed during the
    // fade.
    engine::WeakRef<ToasterController> self(this);
    engine::WeakRef<Toaster> weak(toaster);
    toaster->FadeOut([self, weak] {
        if (!self) return;
        auto& waiting = self->_toastersToBeDestroyed;
        waiting.erase(
            std::remove_if(waiting.begin(), waiting.end(), [&](const auto& t) { return !t || t.Get() == weak.Get(); }),
            waiting.end());
        if (weak) engine::Object::Destroy(weak->GetGameObject());
        if (self->_held.empty() && waiting.empty()) DestroyInstance();
    });
}

void ToasterController::_OnToasterRequiresDimensionUpdate(Toaster* toaster)
{
    // Only flags the anchor: several size changes before the next Layout() cost a single pass.
    if (Held* h = Find(toaster)) _anchorNeedsLayout[h->anchor] = true;
}

void ToasterController::Update()
{
    Layout();
    Slide(engine::Time::GetDeltaTime());
}

void ToasterController::Layout()
{
    for (Anchor anchor : kAnchors) {
        if (!_anchorNeedsLayout[anchor]) continue;
        // Cleared before measuring, so a request raised while the toasts are measured is kept for
        // the next frame.
        _anchorNeedsLayout[anchor] = false;
        engine::Vector2 offset;
        const auto& list = _toastersOfAnchor[anchor];
        // Runs backwards from the newest, which gets offset 0. With two toasts 96 high at a top
        // anchor, the newest targets y = 0 and the older one y = -96; at a bottom anchor the older
        // one gets y = 96.
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            Toaster* t = it->Get();
            if (!t) continue;
            if (Held* h = Find(t)) h->target = offset;
            engine::Vector2 size = t->ComputePreferredSize();
            RectOf(t)->SetSizeDelta(size);
            if (IsTop(anchor)) offset.y -= size.y;
            else if (IsBottom(anchor)) offset.y += size.y;
            else if (anchor == Anchor::MiddleLeft) offset.x += size.x;
            else offset.x -= size.x;
        }
    }
}

void ToasterController::Slide(float deltaTime)
{
    // Moves a fixed share of the remaining distance. At speed 12 and a frame of 1/60 s the share
    // is 0.2, so a toast 96 away moves 19.2 and the next frame starts from 76.8. The cap at 1
    // makes a long frame land on the target instead of beyond it.
    float t = std::min(1.f, std::fabs(animationSpeed) * deltaTime);
    for (Held& h : _held) {
        Toaster* toaster = h.toaster.Get();
        if (!toaster) continue;
        engine::RectTransform* rect = RectOf(toaster);
        engine::Vector2 p = rect->GetAnchoredPosition();
        rect->SetAnchoredPosition({p.x + t * (h.target.x - p.x), p.y + t * (h.target.y - p.y)});
    }
}

void ToasterController::BuildTemplate(engine::GameObject& root)
{
    root.AddComponent<engine::RectTransform>();
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->sortingOrder = 5000;
    auto* scaler = root.AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {1280.f, 720.f};
    scaler->matchWidthOrHeight = 1.f;
    root.AddComponent<engine::GraphicRaycaster>();
    auto* controller = root.AddComponent<ToasterController>();
    controller->animationSpeed = 12.f;
    // Indexed by the enum's numeric value, so the names must keep the order of Anchor.
    static const char* names[] = {"TopLeft",     "TopCenter",  "TopRight",     "MiddleLeft",
                                  "MiddleRight", "BottomLeft", "BottomCenter", "BottomRight"};
    for (Anchor a : kAnchors) {
        engine::RectTransform* c = engine::UiFactory::CreateRect(names[static_cast<int>(a)], root.GetTransform());
        c->Stretch();
        c->SetOffsetMin({16.f, 16.f});
        c->SetOffsetMax({-16.f, -16.f});
        controller->_containers.push_back({a, c});
    }
}

}  // namespace CorvaneNet::UserInterface

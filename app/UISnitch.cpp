/*
 * Reports which UI objects lie under a released click or touch, canvas by canvas. UISnitchManager
 * puts a UISnitch on each canvas it finds and looks again every half second for canvases without
 * one. On a release, each snitch raycasts, keeps the hits of its own canvas and raises OnRaycast,
 * from which the manager gathers the first hit of each snitch into lastHitResultItems. OnHit and
 * the log follow only if something was hit.
 */
#include "app/UISnitch.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/YieldInstruction.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace Fennick::Edition {

std::string AssetExtensions::GetScenePath(const engine::GameObject* object)
{
    if (!engine::IsLive(object)) return {};
    std::string path = object->GetName();
    // Parents are put in front while climbing, so the path reads from the root down, as in
    // "Root/Panel/Button".
    for (const engine::GameObject* up = object->GetParent(); up; up = up->GetParent())
        path = up->GetName() + "/" + path;
    return path;
}

namespace UI {
namespace {

// Whether the object's nearest canvas is the one on root (a nested canvas reports its own hits).
bool OfCanvas(const engine::GameObject* object, const engine::GameObject* root)
{
    // The first canvas met on the way up decides. A button under a nested canvas is therefore
    // refused for the outer one.
    for (const engine::GameObject* up = object; up; up = up->GetParent())
        if (up->GetComponent<engine::Canvas>()) return up == root;
    return false;
}

// Where the mouse's left button or, without it, the first ended touch was released this frame.
bool ReleasePosition(engine::Vector2& position)
{
    if (engine::Input::GetMouseButtonUp(0)) {
        position = engine::Input::MousePosition();
        return true;
    }
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
        engine::Touch touch = engine::Input::GetTouch(i);
        if (touch.phase == engine::TouchPhase::Ended) {
            position = touch.position;
            return true;
        }
    }
    return false;
}

}  // namespace

void UISnitch::Start()
{
    m_Canvas = GetComponent<engine::Canvas>();
    if (!m_Canvas) {
        engine::Debug::LogError("This component should added next to a Canvas component");
        engine::Object::Destroy(this);
        return;
    }
    m_Raycaster = GetComponent<engine::GraphicRaycaster>();
    if (!m_Raycaster) {
        // Disabled, not destroyed: the manager still finds a snitch on this canvas and does not
        // rebuild them all at each check.
        SetEnabled(false);
        return;
    }
    m_EventSystem = GetComponent<engine::EventSystem>();
}

void UISnitch::Update()
{
    if (!m_Canvas || !m_Raycaster) return;
    engine::Vector2 position;
    if (!ReleasePosition(position)) return;
    m_pointerPosition = position;
    m_LogResult = "Canvas " + GetGameObject()->GetName() + " hits: ";
    m_PointerEventData = engine::PointerEventData{};
    m_PointerEventData.position = position;
    results.clear();
    std::vector<engine::RaycastResult> all;
    engine::EventSystem::RaycastAll(position, all);
    // RaycastAll is not limited to this canvas, so hits belonging to others are dropped here.
    for (const auto& hit : all)
        if (OfCanvas(hit.gameObject, GetGameObject())) results.push_back(hit);
    for (const auto& hit : results) {
        m_LogResult += hit.gameObject->GetName() + " ";
        // Shortens the log text only; results keeps every hit.
        if (firstHitOnly) break;
    }
    // Raised even without hits, because the manager relies on the lead snitch's report to clear
    // the previous release's items.
    OnRaycast.Raise(this);
    if (results.empty()) return;
    engine::Debug::LogWarning(m_LogResult);
    OnHit.Raise(this);
}

void UISnitchManager::Awake()
{
    // A second manager destroys its whole object and returns before it starts the periodic check.
    if (s_Instance && s_Instance.Get() != this) {
        engine::Debug::LogError("Already instanciated UISnitchManager");
        engine::Object::Destroy(GetGameObject());
        return;
    }
    s_Instance = this;
    StartCoroutine(ScrollVelocityCheck());
}

void UISnitchManager::OnEnable() { EnableSnitches(); }

void UISnitchManager::OnDisable() { DisableSnitches(); }

void UISnitchManager::OnDestroy()
{
    // Only the registered manager clears the pointer, so the end of a duplicate leaves the first
    // in place.
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

void UISnitchManager::EnableSnitches()
{
    // Starting from none keeps a canvas from getting a second snitch when this runs again.
    DisableSnitches();
    std::vector<engine::Canvas*> found;
    engine::FindObjectsOfType(found);
    canvases.assign(found.begin(), found.end());
    for (engine::Canvas* canvas : found) AddSnitch(canvas);
}

void UISnitchManager::AddSnitch(engine::Canvas* canvas)
{
    auto* snitch = canvas->GetGameObject()->AddComponent<UISnitch>();
    snitch->OnRaycast.Subscribe([this](UISnitch* s) { OnSnitchRaycast(s); });
    snitches.emplace_back(snitch);
}

void UISnitchManager::DisableSnitches()
{
    for (auto& ref : snitches)
        if (UISnitch* snitch = ref.Get()) {
            // The OnRaycast subscription captures this manager, so the events are cleared before
            // the snitch is destroyed.
            snitch->OnHit.Clear();
            snitch->OnRaycast.Clear();
            engine::Object::Destroy(snitch);
        }
    snitches.clear();
    leadSnitch = nullptr;
    lastHitResultItems.clear();
}

void UISnitchManager::OnSnitchRaycast(UISnitch* snitch)
{
    if (!leadSnitch) leadSnitch = snitch;
    // The first snitch to report becomes the lead, and each report of its own starts a new list.
    // If A leads and B follows, A clears and adds its hit, then B appends.
    if (leadSnitch.Get() == snitch) lastHitResultItems.clear();
    if (!snitch->results.empty()) lastHitResultItems.emplace_back(snitch->results.front().gameObject);
}

engine::Task UISnitchManager::ScrollVelocityCheck()
{
    while (true) {
        co_await engine::WaitForSeconds(0.5f);
        // The loop goes on while the manager is disabled but creates no snitches.
        if (!GetEnabled()) continue;
        std::vector<engine::Canvas*> found;
        engine::FindObjectsOfType(found);
        bool missing = false;
        for (engine::Canvas* canvas : found) {
            bool has = false;
            for (auto& ref : snitches)
                if (UISnitch* s = ref.Get(); s && s->GetGameObject() == canvas->GetGameObject()) has = true;
            missing = missing || !has;
        }
        // One canvas without a snitch rebuilds the whole set, which also resets the lead and the
        // last hits.
        if (missing) EnableSnitches();
    }
}

}  // namespace UI
}  // namespace Fennick::Edition

// Interface hit diagnostics: one snitch per canvas reports, at every click or tap release, which of the
// canvas's interface elements lie under the pointer; the manager keeps a snitch on every canvas and the
// first hit of each. GetScenePath names an object by its place in the scene tree.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Task.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace Fennick::Edition {

namespace AssetExtensions {
// Root/Panel/Button for a button under a panel under a root; empty for none.
std::string GetScenePath(const engine::GameObject* object);
}  // namespace AssetExtensions

namespace UI {

class UISnitch : public engine::MonoBehaviour {
public:
    // After a release whose raycast hit something.
    engine::Event<UISnitch*> OnHit;
    // After every release.
    engine::Event<UISnitch*> OnRaycast;
    bool firstHitOnly = false;
    // The hits of the last release, nearest first.
    std::vector<engine::RaycastResult> results;

    const std::string& LogResult() const { return m_LogResult; }
    engine::Canvas* GetCanvas() const { return m_Canvas; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Canvas* m_Canvas = nullptr;
    engine::GraphicRaycaster* m_Raycaster = nullptr;
    engine::EventSystem* m_EventSystem = nullptr;
    engine::PointerEventData m_PointerEventData;
    std::string m_LogResult;
    engine::Vector2 m_pointerPosition;
};

class UISnitchManager : public engine::MonoBehaviour {
public:
    static UISnitchManager* Instance() { return s_Instance.Get(); }

    std::vector<engine::WeakRef<UISnitch>> snitches;
    // The first hit of each canvas's snitch since the lead canvas last reported.
    std::vector<engine::WeakRef<engine::GameObject>> lastHitResultItems;
    engine::WeakRef<UISnitch> leadSnitch;
    std::vector<engine::WeakRef<engine::Canvas>> canvases;

    void EnableSnitches();
    void DisableSnitches();
    void AddSnitch(engine::Canvas* canvas);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnSnitchRaycast(UISnitch* snitch);
    engine::Task ScrollVelocityCheck();

    static inline engine::WeakRef<UISnitchManager> s_Instance;
};

}  // namespace UI
}  // namespace Fennick::Edition

/*
 * Switches scenes through two activities that run side by side. DisplayScene records the
 * transition, starts LoadRoutine or picks up a load already held, and begins the fade. LateUpdate
 * then moves the cover's alpha each frame and, once the cover is full, lets the held load
 * activate. LoadRoutine wakes up, makes the new scene active and unloads the old one; LateUpdate
 * sees that only the new scene is left and fades back in. They meet through _loadingOperations and
 * the scene manager's state.
 */
#include "app/SceneTransitionManager.h"

#include <algorithm>
#include <cmath>

#include "app/CoreApplication.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/YieldInstruction.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "foundation/Format.h"
#include "foundation/Log.h"

namespace CorvaneNet::Foundation {

namespace {
bool Approximately(float a, float b)
{
    // The tolerance is a millionth of the larger value, but at least about 9.4e-38. Compared with
    // 0, a difference can't pass the relative part, so only values below that tiny floor count as
    // zero.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.17549435e-38f * 8.f);
}
}  // namespace

bool SceneTransitionManager::IsInstantTransition() const
{
    // Type None counts as instant just while a transition is running, so the answer can change
    // when the flag does. DisplayScene relies on this.
    if (_isTransitioning && _transitionType == TransitionType::None) return true;
    return Approximately(_transitionSpeed, 0.f);
}

bool SceneTransitionManager::IsCurrentScene(const std::string& sceneName) const
{
    return engine::SceneManager::GetActiveScene().GetName() == sceneName;
}

void SceneTransitionManager::SetTransitioning(bool value)
{
    if (value == _isTransitioning) return;
    // Set before the event, so a listener that asks IsTransitioning sees the new value. Setting
    // the same value again raises nothing.
    _isTransitioning = value;
    TransitioningChanged.Raise(value);
}

void SceneTransitionManager::DisplayScene(const std::string& sceneName, TransitionType transitionType,
                                          float transitionDuration, bool forceReload)
{
    if (_isTransitioning) {
        Orvo::Log::Warning("Displaying a scene during a transition is not supported");
        return;
    }
    _nextSceneName = sceneName;
    _transitionType = transitionType;
    const float duration = std::max(0.f, transitionDuration);
    // Alpha change per second. FadeOutIn covers the range twice, so it runs at double speed: a
    // duration of 2 gives 1 per second, one second each way, while a plain FadeOut of 2 gives 0.5.
    _transitionSpeed = (transitionType == TransitionType::FadeOutIn ? 2.f : 1.f) / duration;
    // Needs the type and speed set above. The flag is still down here, so only the speed decides:
    // None with a duration of 0.5 has speed 2 and still raises the flag.
    SetTransitioning(!IsInstantTransition());
    // Asked again now that the flag may be up: in the same example the answer turns to true, and
    // the scene is switched without a fade-out.
    const bool instant = IsInstantTransition();

    engine::Scene scene = engine::SceneManager::GetSceneByName(sceneName);
    // Checked apart from the scene lookup, so that a preloaded scene is neither loaded twice nor
    // taken for a finished one.
    const bool held = IsHeld(sceneName);
    if ((!scene.IsValid() && !held) || forceReload) {
        Orvo::Log::Debug("DisplayScene: " + sceneName + " [Not Loaded]");
        CoreApplication::ExecuteCoroutine(LoadRoutine(sceneName, instant), false);
    } else if (!held) {
        Orvo::Log::Debug("DisplayScene: " + sceneName + " [Already Loaded]");
        if (instant) SetSceneActive(scene);
    } else {
        Orvo::Log::Debug("DisplayScene: " + sceneName + " [Loading]");
        if (instant) FinishLoading(sceneName);
    }
    if (!instant) StartFadeOut();
}

void SceneTransitionManager::PreLoadScene(const std::string& sceneName)
{
    if (_isTransitioning) {
        Orvo::Log::Warning("Pre loading a scene during a transition is not supported");
        return;
    }
    // Loads without starting a transition. The scene waits in _loadingOperations until
    // DisplayScene is called with the same name.
    CoreApplication::ExecuteCoroutine(LoadRoutine(sceneName, false), false);
}

void SceneTransitionManager::StartFadeOut()
{
    _fadingDirection = 1;
    // FadeIn starts with a full cover, so the next step passes 1 and the held scene is released
    // almost at once.
    _fadingAlpha =
        _transitionType == TransitionType::FadeOut || _transitionType == TransitionType::FadeOutIn ? 0.f : 1.f;
}

void SceneTransitionManager::StartFadeIn()
{
    _fadingDirection = -1;
    // FadeOut starts at 0, so the next step goes below 0 and the transition ends without a visible
    // fade-in.
    _fadingAlpha =
        _transitionType == TransitionType::FadeIn || _transitionType == TransitionType::FadeOutIn ? 1.f : 0.f;
}

void SceneTransitionManager::PauseFade()
{
    // A full cover with no direction is also the state in which LateUpdate waits for the new
    // scene.
    _fadingAlpha = 1.f;
    _fadingDirection = 0;
}

void SceneTransitionManager::StopFade()
{
    _fadingAlpha = 0.f;
    _fadingDirection = 0;
}

void SceneTransitionManager::LateUpdate()
{
    if (!_isTransitioning) return;
    _fadingAlpha += _transitionSpeed * static_cast<float>(_fadingDirection) * engine::Time::GetDeltaTime();
    // Clearing the direction makes this happen once per fade-out and keeps alpha at 1 while the
    // scene activates.
    if (_fadingDirection > 0 && _fadingAlpha > 1.f) {
        _fadingAlpha = 1.f;
        _fadingDirection = 0;
        FinishLoading(_nextSceneName);
    }
    // The count must be 1 so that the old scene is gone before the cover opens. A None transition
    // passes here too, with alpha 0, and ends on a later frame.
    if (_fadingDirection == 0 && IsCurrentScene(_nextSceneName) && engine::SceneManager::GetSceneCount() == 1)
        StartFadeIn();
    bool ended = false;
    if (_fadingDirection < 0 && _fadingAlpha < 0.f) {
        _fadingAlpha = 0.f;
        _fadingDirection = 0;
        ended = true;
    }
    // Drawn before the end is handled, so the last frame shows the cover at alpha 0 before it is
    // dropped.
    DrawCover(std::clamp(_fadingAlpha, 0.f, 1.f));
    if (ended) {
        SetTransitioning(false);
        DropCover();
    }
}

void SceneTransitionManager::DrawCover(float alpha)
{
    if (!m_canvas) {
        m_canvas = engine::UiFactory::CreateCanvas("SceneTransitionCover");
        m_canvas->sortingOrder = kCoverSortingOrder;
        m_canvas->GetTransform()->SetParent(GetGameObject()->GetTransform(), false);
        m_cover = engine::UiFactory::CreatePanel(m_canvas->GetTransform(), "Cover", fadingColor, 0.f);
        m_cover->GetRectTransform()->Stretch();
        // The cover doesn't catch pointer input; ignoring input meanwhile is left to listeners of
        // TransitioningChanged.
        m_cover->raycastTarget = false;
    }
    engine::Color color = fadingColor;
    // Scales the colour's own alpha: 0.8 at half fade gives 0.4.
    color.a = fadingColor.a * alpha;
    m_cover->color = color;
}

void SceneTransitionManager::DropCover()
{
    if (m_canvas) engine::Object::Destroy(m_canvas->GetGameObject());
    // Both pointers are cleared, as the cover lies under the destroyed canvas. The next DrawCover
    // then builds a new pair.
    m_canvas = nullptr;
    m_cover = nullptr;
}

void SceneTransitionManager::OnDestroy()
{
    // The canvas is a child of this object and goes with it, so only the pointers are cleared.
    m_canvas = nullptr;
    m_cover = nullptr;
}

// The name is taken by value because the coroutine goes on after its caller has returned.
engine::Task SceneTransitionManager::LoadRoutine(std::string sceneName, bool allowSceneActivation)
{
    Orvo::Log::Debug("Will load scene: " + sceneName);
    SceneWillLoad.Raise(sceneName);
    auto load = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    if (!load) co_return;
    if (!allowSceneActivation) {
        load->SetAllowSceneActivation(false);
        // Kept under the scene's name so that FinishLoading can release it later; until then the
        // loop below keeps waiting.
        _loadingOperations[sceneName] = load;
    }
    // Below any real progress, so that a first reading of 0 is logged too.
    float progress = -1.f;
    while (!load->IsDone()) {
        if (load->GetProgress() > progress) {
            progress = load->GetProgress();
            Orvo::Log::Debug(Orvo::Format("Loading scene: {0} [{1}%]", sceneName, progress * 100.f));
        }
        co_await engine::WaitForFrame();
    }
    engine::Scene loaded;
    for (int i = 0; i < engine::SceneManager::GetSceneCount(); ++i) {
        engine::Scene candidate = engine::SceneManager::GetSceneAt(i);
        // The active scene is skipped because on a forced reload it can have the same name as the
        // new copy.
        if (candidate.GetName() == sceneName && !(candidate == engine::SceneManager::GetActiveScene()))
            loaded = candidate;
    }
    if (!loaded.IsValid()) {
        Orvo::Log::Error("Scene not found during loading");
        co_return;
    }
    Orvo::Log::Debug("Did load scene: " + sceneName);
    SceneDidLoad.Raise(loaded);
    SetSceneActive(loaded);
}

void SceneTransitionManager::SetSceneActive(engine::Scene scene)
{
    Orvo::Log::Debug("Set scene active: " + scene.GetName());
    engine::Scene previous = engine::SceneManager::GetActiveScene();
    engine::SceneManager::SetActiveScene(scene);
    // With no other scene to replace, nothing is unloaded and no unload event is raised.
    if (!previous.IsValid() || previous == scene) return;
    Orvo::Log::Debug("Will unload scene: " + previous.GetName());
    SceneWillUnload.Raise(previous);
    engine::SceneManager::UnloadSceneAsync(previous);
    engine::Assets::UnloadUnusedAssets();
    Orvo::Log::Debug("Did unload scene: " + previous.GetName());
    SceneDidUnload.Raise(previous);
}

void SceneTransitionManager::FinishLoading(const std::string& sceneName)
{
    auto it = _loadingOperations.find(sceneName);
    // A scene that isn't held, such as one already loaded, needs no release.
    if (it == _loadingOperations.end()) return;
    Orvo::Log::Debug("Finish loading scene: " + sceneName);
    it->second->SetAllowSceneActivation(true);
    // Ends the held state. LoadRoutine has its own reference to the operation and carries on to
    // activate the scene.
    _loadingOperations.erase(it);
}

}  // namespace CorvaneNet::Foundation

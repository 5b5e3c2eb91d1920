// The online layer's own scene switch, on its root: loads the next scene beside the current one (or preloads
// it and holds it before activation), makes it active, unloads the old one and covers the switch with a
// full-screen fade drawn in front of everything.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/Task.h"
#include "engine/ui/UiTypes.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

namespace CorvaneNet::Foundation {

class SceneTransitionManager : public engine::MonoBehaviour {
public:
    enum class TransitionType : int { None = 0, FadeOut = 1, FadeIn = 2, FadeOutIn = 3 };
    // The drawing order of the cover: in front of every canvas.
    static constexpr int kCoverSortingOrder = 1000;

    engine::Event<const std::string&> SceneWillLoad;
    engine::Event<engine::Scene> SceneDidLoad;
    engine::Event<engine::Scene> SceneWillUnload;
    engine::Event<engine::Scene> SceneDidUnload;
    // Raised true when a transition starts and false when it ends: interaction is to be ignored meanwhile.
    engine::Event<bool> TransitioningChanged;

    engine::Color fadingColor{0.f, 0.f, 0.f, 1.f};

    void DisplayScene(const std::string& sceneName, TransitionType transitionType, float transitionDuration,
                      bool forceReload = false);
    void PreLoadScene(const std::string& sceneName);
    bool IsCurrentScene(const std::string& sceneName) const;
    bool IsTransitioning() const { return _isTransitioning; }
    bool IsInstantTransition() const;

    void StartFadeOut();
    void StartFadeIn();
    void PauseFade();
    void StopFade();

    float FadingAlpha() const { return _fadingAlpha; }
    int FadingDirection() const { return _fadingDirection; }
    // The cover drawn this frame; none when no transition draws.
    engine::Image* Cover() const { return m_cover; }
    bool IsHeld(const std::string& sceneName) const { return _loadingOperations.count(sceneName) > 0; }

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void SetTransitioning(bool value);
    engine::Task LoadRoutine(std::string sceneName, bool allowSceneActivation);
    void SetSceneActive(engine::Scene scene);
    void FinishLoading(const std::string& sceneName);
    void DrawCover(float alpha);
    void DropCover();

    std::map<std::string, std::shared_ptr<engine::AsyncOperation>> _loadingOperations;
    bool _isTransitioning = false;
    TransitionType _transitionType = TransitionType::None;
    float _transitionSpeed = 0.f;
    std::string _nextSceneName;
    float _fadingAlpha = 0.f;
    int _fadingDirection = 0;
    engine::Canvas* m_canvas = nullptr;
    engine::Image* m_cover = nullptr;
};

}  // namespace CorvaneNet::Foundation

// The backdrop of the menus: the planet, the HUD background panels, a window frame that follows the top page,
// the opening that pushes the main menu and the exit into a game; and the dimming overlay whose press closes
// the top page.
#pragma once

#include <functional>
#include <vector>

#include "ui/common/LagFeedbackController.h"
#include "ui/common/PageBase.h"
#include "ui/common/TestParameters.h"

namespace UI {

class HUDBackgroundPage : public engine::MonoBehaviour {
public:
    void EnableHUD() { GetGameObject()->SetActive(true); }
    void DisableHUD() { GetGameObject()->SetActive(false); }
};

class BackgroundPage : public PageBase {
public:
    static BackgroundPage* Build(engine::Transform* parent);

    // Called when the opening ends: pushes the main menu once, unless a menu is already stacked.
    void OnIntroComplete();
    void PlayMenuReveal();
    // The exit into a game: the planet is captured (it fills the window), the loading page shows that frame, then
    // the continuation runs once.
    void StartTransitionToGamescene(std::function<void()> continuation);
    // The diameter of the disc that covers a page of this size from its middle.
    static float CapturedPlanetDiameter(engine::Vector2 page);
    void DoResizeAsync(float width, float height);
    void Resize(float width, float height);
    void EnableHUD();
    void DisableHUD();
    bool OnBackButtonClick() override { return false; }

    std::vector<HUDBackgroundPage*> HUDsBackground;
    engine::RectTransform* Planet = nullptr;
    engine::RectTransform* PlanetGlow = nullptr;
    // The network-quality indicator the game-server connection drives while the page is registered.
    LagFeedbackController* LagFeedback = nullptr;
    bool IsIntroCompleted = false;
    float m_IntroSeconds = 0.6f;
    float m_ExitSeconds = 0.4f;
    // Registers the page with the network-quality display of the game-server link, and clears it.
    static inline std::function<void(BackgroundPage*)> RegisterWithServerConnection;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task Intro();
    engine::Task ResizeAsync(float width, float height);
    engine::Task Exit(std::function<void()> continuation);

    engine::Coroutine _resizeBackgroundCoroutine;
    bool m_Registered = false;
};

class BlackOverlayPage : public PageBase {
public:
    static BlackOverlayPage* Build(engine::Transform* parent);
    // Closes the top page unless it prevents back transitions.
    void PopLastPage();
};

}  // namespace UI

// A developer page: a camera object that flies through the scene while game time is frozen, with speed
// changes. It moves on real (unscaled) frame time, so it moves while time is frozen. The engine draws the scene
// flat, so the camera turns only about its view axis, and there is no physics to cast rays with.
#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "ui/common/PageBase.h"

namespace UI {

class FreeCamPage : public PageBase {
public:
    static FreeCamPage* Build(engine::Transform* parent);
    // The scene's main camera object, when there is one: the free camera starts from it and goes back to it.
    static inline std::function<engine::Transform*()> MainCamera;

    engine::Transform* m_FreeCam = nullptr;
    float m_MoveCamSpeed = 5.f;
    float m_RotCamSpeed = 45.f;
    bool ControlsEnabled = false;

    void MoveForward() { Move({0.f, 0.f, 1.f}, 1.f); }
    void MoveBack() { Move({0.f, 0.f, 1.f}, -1.f); }
    void MoveRight() { Move(Right(), 1.f); }
    void MoveLeft() { Move(Right(), -1.f); }
    void MoveUp() { Move(Up(), 1.f); }
    void MoveDown() { Move(Up(), -1.f); }
    void RotateSideRight() { Turn(1.f); }
    void RotateSideLeft() { Turn(-1.f); }
    void MoveSpeedUp() { m_MoveCamSpeed *= 2.f; }
    void MoveSpeedDown() { m_MoveCamSpeed *= 0.5f; }
    static void FreezeTime();
    static void UnfreezeTime();
    static void ToggleFreezeTime();
    static engine::Vector2 GetLeftJoyStickInput();
    static engine::Vector2 GetRightJoyStickInput();

    // The first time the page shows: the free camera starts from the main camera and time freezes.
    void InitializePage() override;

protected:
    void OnDestroy() override;

private:
    engine::Vector3 Right() const;
    engine::Vector3 Up() const;
    void Move(engine::Vector3 axis, float sign);
    void Turn(float sign);
    void TakeMainCamera();
    bool m_Shown = false;
};

}  // namespace UI

// A developer page: a camera object that flies through the scene while game time is frozen, with speed
// changes. It moves on real (unscaled) frame time, so it moves while time is frozen. The engine draws the scene
// flat: the camera's turn about its view axis is its object's rotation, its turns about its up and right axes
// are held as yaw and pitch, and all three reach whoever draws the scene (the board's view turns with them);
// there is no physics to cast rays with.
//
// Controls while the page shows: W/S forward and back, D/A right and left, E/Q up and down, the arrows turn
// (left and right about the up axis, up and down about the right axis), C/Z about the view axis, PageUp/PageDown
// double and halve the speed, F freezes or unfreezes time; a pad's left stick moves, its right stick turns.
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
    // Told the free camera's place after every frame it moved (position, roll, pitch, yaw in degrees): the scene's
    // view follows it.
    static inline std::function<void(engine::Vector3, float, float, float)> CameraMoved;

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
    void RotateRight() { m_Yaw += m_RotCamSpeed * Frame(); }
    void RotateLeft() { m_Yaw -= m_RotCamSpeed * Frame(); }
    void RotateForward() { m_Pitch += m_RotCamSpeed * Frame(); }
    void RotateBack() { m_Pitch -= m_RotCamSpeed * Frame(); }
    float Yaw() const { return m_Yaw; }
    float Pitch() const { return m_Pitch; }
    void MoveSpeedUp() { m_MoveCamSpeed *= 2.f; }
    void MoveSpeedDown() { m_MoveCamSpeed *= 0.5f; }
    static void FreezeTime();
    static void UnfreezeTime();
    static void ToggleFreezeTime();
    static engine::Vector2 GetLeftJoyStickInput();
    static engine::Vector2 GetRightJoyStickInput();

    // The first time the page shows: the free camera starts from the main camera and time freezes. Shown again,
    // the scene's view follows the free camera from where it was left.
    void InitializePage() override;
    // Hidden, the free camera no longer shows the scene: the view is the main camera's again (time stays frozen).
    void ResetPage() override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::Vector3 Right() const;
    engine::Vector3 Up() const;
    void Move(engine::Vector3 axis, float sign);
    void Turn(float sign);
    void TakeMainCamera();
    // Tells the scene's view the free camera's place and turns.
    void ShowFromFreeCamera();
    static float Frame();
    bool m_Shown = false;
    // Where the main camera was when the free camera took its place.
    engine::Vector3 m_MainCameraAt;
    float m_Yaw = 0.f;
    float m_Pitch = 0.f;
};

}  // namespace UI

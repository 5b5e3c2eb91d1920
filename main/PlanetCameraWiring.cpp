/*
 * Gives presenters control of the board camera's zoom through the presenter bridge. The registered
 * view stores no board or camera: each call looks up the current board anew, so one view serves
 * for the whole run. Without a board or a camera, a call does nothing or answers false.
 */
#include "main/PlanetCameraWiring.h"

#include <utility>

#include "ui/board/HexagonalBoard.h"
#include "ui/board/PerspectiveCameraController.h"
#include "ui/common/GameSceneViews.h"
#include "ui/common/PresenterBridge.h"

namespace AppStartup {
namespace {

UI::PerspectiveCameraController* Camera()
{
    UI::HexagonalBoard* board = UI::HexagonalBoard::Current();
    return board ? board->CameraController() : nullptr;
}

class PlanetCameraView : public UI::IPlanetCameraView {
public:
    bool CompleteZoomOut(float seconds, std::function<void()> done) override
    {
        UI::PerspectiveCameraController* camera = Camera();
        // The caller's done is dropped uncalled here; false is the only sign that no zoom will
        // run.
        if (!camera) return false;
        camera->CompleteZoomOut(seconds, std::move(done));
        return true;
    }
    void LockZoom(bool locked) override
    {
        if (UI::PerspectiveCameraController* camera = Camera()) camera->LockZoom(locked);
    }
    bool IsZoomLocked() const override
    {
        const UI::PerspectiveCameraController* camera = Camera();
        return camera && camera->IsZoomLocked();
    }
};

}  // namespace

void WirePlanetCamera()
{
    // Static, because the bridge is given this object's address and the view must live on after
    // the call.
    static PlanetCameraView s_View;
    UI::PresenterBridge::RegisterView<UI::IPlanetCameraView>(&s_View);
}

}  // namespace AppStartup

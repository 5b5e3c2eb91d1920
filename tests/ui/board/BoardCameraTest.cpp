// The board camera driven by real SDL mouse, wheel and finger events through the input manager, offscreen: the
// wheel zooms about the pointer, a drag pans, two fingers pinch, and the target never leaves its bounds.
#include <gtest/gtest.h>

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/InputManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Startup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiFactory.h"
#include "ui/board/HexagonalBoard.h"
#include "ui/board/PerspectiveCameraController.h"
#include "tests/support/MouseEvents.h"

namespace {
using namespace engine;
using Fennick::InputModule::MouseAndTouchInputManager;
using UI::PerspectiveCameraController;

// Drives a PerspectiveCameraController in a 1280 by 720 offscreen window with SDL events that the
// tests push themselves. An event takes effect when the driver next steps a frame, so the tests
// push, step and then read the camera. They read its target, which input moves and the limits
// hold, and the view, position or planet rotation, which may still be easing towards it. The plain
// tests lower down call static helpers for angles, tilt and tile positions without the fixture.
// The last test fits a board of known size into a room on the screen.
class BoardCameraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Input state is shared by the whole process, so it is cleared here and again in TearDown
        // to keep one test's buttons and pointer out of the next.
        Input::Reset();
        driver = std::make_unique<HeadlessDriver>(1.0 / 60.0);
        ASSERT_TRUE(StartOffscreenPresentation(1280, 720));
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // Events already waiting in SDL's queue, such as those from opening the window, would
        // otherwise reach the first frame as input.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        UiFactory::CreateEventSystem();
        GameObject::Create("InputManager")->AddComponent<MouseAndTouchInputManager>();
        // A button of the interface at the top left: input over it never moves the camera.
        Canvas* canvas = UiFactory::CreateCanvas("Interface");
        Image* button = UiFactory::CreatePanel(canvas->GetTransform(), "Button", Color{0.8f, 0.8f, 0.8f, 1.f});
        UiFactory::Place(dynamic_cast<RectTransform*>(button->GetTransform()), 0.f, 0.f, 100.f, 100.f);
        camera = GameObject::Create("Camera")->AddComponent<PerspectiveCameraController>();
        camera->SetViewport({110.f, 48.f, 965.f, 542.f}, 6.f);
        driver->Step(2);
    }
    void TearDown() override
    {
        // Callbacks given to the camera capture locals of the test body, which are gone by now. So
        // the tweens are stopped first, and no frame may be stepped in here.
        TweenManager::KillAll();
        Display::Close();
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        driver.reset();
        Input::Reset();
    }
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
    static void Mouse(Uint32 type, engine::Vector2 p) { PushMouse(type, p); }
    // Moves the pointer to the spot first, because the zoom works about the pointer's position,
    // then sends the notches and steps one frame. A positive count zooms in. Thirty calls
    // therefore take thirty frames, half a second.
    void Wheel(Vector2 at, int notches)
    {
        Mouse(SDL_MOUSEMOTION, at);
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = notches;
        e.wheel.preciseY = static_cast<float>(notches);
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        Push(e);
        driver->Step();
    }
    // SDL gives touch positions as fractions of the window, so pixels are divided by its size: x
    // 560 becomes 0.4375. No frame is stepped, which lets a test move two fingers within the same
    // frame.
    static void Finger(Uint32 type, int finger, Vector2 p)
    {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.x = p.x / 1280.f;
        e.tfinger.y = p.y / 720.f;
        Push(e);
    }
    // Two seconds of frames, enough for the eased view to catch up with its target.
    void Settle() { driver->Step(120); }

    std::unique_ptr<HeadlessDriver> driver;
    PerspectiveCameraController* camera = nullptr;
};

TEST_F(BoardCameraTest, ZoomOutStaysBelowZoomInAndAnInvertedPairIsRefused)
{
    // A greater z is a closer view, so the zoomed-out limit is the smaller number: 200 against
    // 400.
    EXPECT_LT(camera->MaxZoomOutDistance, camera->MaxZoomInDistance);
    // Both a reversed pair and an equal pair are refused, and a refusal leaves the two old limits
    // as they were.
    EXPECT_FALSE(camera->SetZoomDistances(400.f, 200.f));
    EXPECT_FALSE(camera->SetZoomDistances(300.f, 300.f));
    EXPECT_FLOAT_EQ(camera->MaxZoomOutDistance, 200.f);
    EXPECT_FLOAT_EQ(camera->MaxZoomInDistance, 400.f);
    EXPECT_TRUE(camera->SetZoomDistances(150.f, 450.f));
    // An accepted pair also moves the zoomed-out resting position to the new limit.
    EXPECT_FLOAT_EQ(camera->ZoomOutPosition.z, 150.f);
}

TEST_F(BoardCameraTest, TheWheelZoomsInAboutThePointerAndBackOutWithinTheLimits)
{
    const float fullOut = camera->View().zoom;
    const Vector2 pointer{800.f, 300.f};
    const Vector2 underBefore = camera->View().ScreenToWorld(pointer);
    // More notches than the range needs, so the target has to be stopped by its limit and not by
    // the end of the input.
    for (int i = 0; i < 30; ++i) Wheel(pointer, 1);
    Settle();
    EXPECT_FLOAT_EQ(camera->Target().z, camera->MaxZoomInDistance) << "zoom-in stops at its limit";
    // The limits 200 and 400 differ by a factor of two, so the scale should about double; 1.9
    // leaves some slack.
    EXPECT_GT(camera->View().zoom, fullOut * 1.9f);
    const Vector2 underAfter = camera->View().ScreenToWorld(pointer);
    EXPECT_NEAR(underAfter.x, underBefore.x, 4.f) << "the board point under the pointer stays under it";
    EXPECT_NEAR(underAfter.y, underBefore.y, 4.f);
    for (int i = 0; i < 60; ++i) Wheel(pointer, -1);
    Settle();
    EXPECT_FLOAT_EQ(camera->Target().z, camera->MaxZoomOutDistance);
    EXPECT_NEAR(camera->View().zoom, fullOut, 1e-3f);
}

TEST_F(BoardCameraTest, TheWheelOverTheInterfaceDoesNotZoom)
{
    for (int i = 0; i < 10; ++i) Wheel({50.f, 50.f}, 1);
    Settle();
    EXPECT_FLOAT_EQ(camera->Target().z, camera->MaxZoomOutDistance);
}

TEST_F(BoardCameraTest, AMouseDragPansAndThePanNeverLeavesItsBounds)
{
    for (int i = 0; i < 10; ++i) Wheel({640.f, 360.f}, 1);
    // Read after the zoom, since zooming about a pointer away from the viewport's centre can shift
    // the target sideways too.
    const float x = camera->Target().x;
    // The pointer arrives in a frame of its own before the press, so the jump to this spot is not
    // part of the drag.
    Mouse(SDL_MOUSEMOTION, {600.f, 300.f});
    driver->Step();
    Mouse(SDL_MOUSEBUTTONDOWN, {600.f, 300.f});
    driver->Step();
    for (int i = 1; i <= 10; ++i) {
        Mouse(SDL_MOUSEMOTION, {600.f + 10.f * i, 300.f});
        driver->Step();
    }
    EXPECT_LT(camera->Target().x, x - 5.f) << "dragging right shows what lies left";
    // A long drag ends at the bound.
    for (int i = 1; i <= 60; ++i) {
        // The pointer runs 2400 pixels down, far below the window, while x flips between 740 and
        // 700. That drives y into its bound and leaves x merely somewhere inside its own.
        Mouse(SDL_MOUSEMOTION, {700.f + 40.f * (i % 2 ? 1 : 0), 300.f + 40.f * i});
        driver->Step();
    }
    Mouse(SDL_MOUSEBUTTONUP, {700.f, 900.f});
    Settle();
    EXPECT_GE(camera->Target().x, -camera->MaxMovementX);
    EXPECT_LE(camera->Target().x, camera->MaxMovementX);
    // Dragging down moves the target towards negative y, so the lower bound is the one reached.
    EXPECT_FLOAT_EQ(camera->Target().y, -static_cast<float>(camera->MaxMovementY));
}

TEST_F(BoardCameraTest, ADragBegunOverTheInterfaceDoesNotPan)
{
    // The press lands on the button, but the pointer then travels to (350, 250), off the button.
    // Where the drag began decides, not where it goes.
    const HexVector3 before = camera->Target();
    Mouse(SDL_MOUSEMOTION, {50.f, 50.f});
    driver->Step();
    Mouse(SDL_MOUSEBUTTONDOWN, {50.f, 50.f});
    driver->Step();
    for (int i = 1; i <= 10; ++i) {
        Mouse(SDL_MOUSEMOTION, {50.f + 30.f * i, 50.f + 20.f * i});
        driver->Step();
    }
    Mouse(SDL_MOUSEBUTTONUP, {350.f, 250.f});
    Settle();
    EXPECT_FLOAT_EQ(camera->Target().x, before.x);
    EXPECT_FLOAT_EQ(camera->Target().y, before.y);
}

TEST_F(BoardCameraTest, TwoFingersSpreadingZoomInAndAFastCloseZoomsOut)
{
    // The fingers start 160 pixels apart and move outwards by 8 pixels each a frame, ending at x
    // 400 and 880, which is 480 apart. Their midpoint stays at 640.
    const Vector2 a{560.f, 360.f}, b{720.f, 360.f};
    Finger(SDL_FINGERDOWN, 0, a);
    Finger(SDL_FINGERDOWN, 1, b);
    driver->Step();
    for (int i = 1; i <= 20; ++i) {
        Finger(SDL_FINGERMOTION, 0, a - Vector2{8.f * i, 0.f});
        Finger(SDL_FINGERMOTION, 1, b + Vector2{8.f * i, 0.f});
        driver->Step();
    }
    const float spread = camera->Target().z;
    EXPECT_GT(spread, camera->MaxZoomOutDistance + 20.f) << "spreading fingers zoom in";
    EXPECT_LE(spread, camera->MaxZoomInDistance);
    // The fingers close by 300 pixels in one frame: a speed far below -5, which zooms out.
    Finger(SDL_FINGERMOTION, 0, {620.f, 360.f});
    // Both motions are pushed before the step, so the gap falls from 480 pixels to 40 within a
    // single frame and gives one large negative speed.
    Finger(SDL_FINGERMOTION, 1, {660.f, 360.f});
    driver->Step();
    EXPECT_LT(camera->MobileZoomingSpeed(), -PerspectiveCameraController::MAX_ZOOM_SPEED);
    // The speed is read after the frame that took the motion; the target is compared one frame
    // later.
    driver->Step();
    EXPECT_LT(camera->Target().z, spread) << "a fast pinch-close zooms out";
    EXPECT_GE(camera->Target().z, camera->MaxZoomOutDistance);
    Finger(SDL_FINGERUP, 0, {620.f, 360.f});
    Finger(SDL_FINGERUP, 1, {660.f, 360.f});
    driver->Step(2);
    EXPECT_FALSE(camera->IsZooming());
}

TEST_F(BoardCameraTest, ATweenedMoveKeepsItsTargetWithinTheBounds)
{
    bool done = false;
    // Each coordinate asked for lies beyond a limit: 80, -40 and 1000 must end as 50, -30 and 400.
    camera->MoveToSequence({80.f, -40.f, 1000.f}, 0.5f, [&] { done = true; });
    EXPECT_TRUE(camera->IsMoveRunning());
    // 45 frames are 0.75 seconds, past the half second of the move, so the callback must have run.
    driver->Step(45);
    EXPECT_TRUE(done);
    EXPECT_FALSE(camera->IsMoveRunning());
    EXPECT_FLOAT_EQ(camera->Target().x, 50.f);
    EXPECT_FLOAT_EQ(camera->Target().y, -30.f);
    EXPECT_FLOAT_EQ(camera->Target().z, camera->MaxZoomInDistance);
    bool out = false;
    camera->CompleteZoomOut(0.3f, [&] { out = true; });
    driver->Step(30);
    EXPECT_TRUE(out);
    // The camera's own position is checked here, not its target, so the zoom-out must really have
    // arrived and returned to the middle.
    EXPECT_FLOAT_EQ(camera->CameraPosition().z, camera->MaxZoomOutDistance);
    EXPECT_FLOAT_EQ(camera->CameraPosition().x, 0.f);
}

TEST_F(BoardCameraTest, TheMouseLeansThePlanetWithinItsLimitsAndPlanetShiftOffStandsItStraight)
{
    bool shift = true;
    // The camera asks this function for the setting, so changing the local further down switches
    // the lean off without another call.
    camera->PlanetShiftEnabled = [&] { return shift; };
    Mouse(SDL_MOUSEMOTION, {500.f, 400.f});
    driver->Step();
    camera->OnDisablePlanetShift(true);
    EXPECT_FLOAT_EQ(camera->TargetRotation().x, 0.f);
    // The mouse moves right over the board, 300 pixels: a yaw of 30 axis degrees, kept at 5.
    for (int i = 1; i <= 10; ++i) {
        // Ten pixels are worth one degree, so each move adds 3 and the second already passes the
        // limit of 5.
        Mouse(SDL_MOUSEMOTION, {500.f + 30.f * i, 400.f});
        driver->Step();
    }
    EXPECT_FLOAT_EQ(camera->TargetRotation().y, camera->YAngleMax);
    EXPECT_FLOAT_EQ(camera->TargetRotation().x, 0.f);
    const float early = camera->PlanetRotation().y;
    EXPECT_GT(early, 0.f);
    EXPECT_LT(early, camera->YAngleMax) << "the planet turns towards the lean, not at once";
    // Then up by 20 pixels: a pitch of 2.
    Mouse(SDL_MOUSEMOTION, {800.f, 380.f});
    driver->Step();
    EXPECT_NEAR(camera->TargetRotation().x, 2.f, 1e-4f);
    // Ten seconds of frames, because the planet eases towards its lean and closes the last
    // hundredths slowly.
    driver->Step(600);
    EXPECT_NEAR(camera->PlanetRotation().y, camera->YAngleMax, 0.01f);
    EXPECT_NEAR(camera->PlanetRotation().x, 2.f, 0.01f);
    // Down by 200 pixels: the pitch ends at its lower limit after the one frame the rule lets reach -10.
    Mouse(SDL_MOUSEMOTION, {800.f, 580.f});
    driver->Step();
    Mouse(SDL_MOUSEMOTION, {800.f, 590.f});
    driver->Step();
    EXPECT_FLOAT_EQ(camera->TargetRotation().x, camera->XAngleMin);
    // Planet shift off: the planet stands straight and the mouse no longer leans it.
    shift = false;
    // One frame is enough and the result is exactly zero: switching off sets the planet straight
    // without easing.
    driver->Step();
    EXPECT_FLOAT_EQ(camera->PlanetRotation().x, 0.f);
    EXPECT_FLOAT_EQ(camera->PlanetRotation().y, 0.f);
    Mouse(SDL_MOUSEMOTION, {400.f, 300.f});
    driver->Step(30);
    EXPECT_FLOAT_EQ(camera->TargetRotation().y, 0.f);
    EXPECT_FLOAT_EQ(camera->PlanetRotation().y, 0.f);
}

// Angles run from 0 to 360, where those above 180 stand for a lean the other way. With limits of
// -5 and 5, 190 becomes 355, which is -5, while 358 is -2 and stays. A negative input follows
// another rule, -15 giving -10, and 365 passes through without being wrapped.
TEST(BoardCameraAngles, ClampAngleKeepsASmallLeanAboutZero)
{
    const struct {
        float Angle, Expected;
    } cases[] = {{190.f, 355.f}, {20.f, 5.f}, {-15.f, -10.f}, {3.f, 3.f}, {358.f, 358.f}, {365.f, 365.f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(PerspectiveCameraController::ClampAngle(c.Angle, -5.f, 5.f), c.Expected) << c.Angle;
}

TEST(BoardTilt, ACellMovesAsAPointOfThePlanetsSphere)
{
    using UI::HexagonalBoard;
    // The cell is treated as a point on the front of a sphere of radius 53. At 5 degrees the
    // middle moves by 53 times sin 5, about 4.62, and a rim point closes in to 53 times cos 5,
    // about 52.80. Screen y grows downwards, so rising is negative.
    const float radius = 53.f, sin5 = std::sin(5.f * 3.14159265f / 180.f), cos5 = std::cos(5.f * 3.14159265f / 180.f);
    // Upright, nothing moves.
    const Vector2 still = HexagonalBoard::TiltedPoint({12.f, -7.f}, {0.f, 0.f});
    EXPECT_FLOAT_EQ(still.x, 12.f);
    EXPECT_FLOAT_EQ(still.y, -7.f);
    // Leaning back, the middle rises most; a point on the rim only closes in.
    const Vector2 middle = HexagonalBoard::TiltedPoint({0.f, 0.f}, {5.f, 0.f});
    EXPECT_NEAR(middle.y, -radius * sin5, 1e-3f);
    EXPECT_NEAR(middle.x, 0.f, 1e-4f);
    const Vector2 rim = HexagonalBoard::TiltedPoint({0.f, radius}, {5.f, 0.f});
    EXPECT_NEAR(rim.y, radius * cos5, 1e-3f);
    // Turning right carries the middle right.
    EXPECT_NEAR(HexagonalBoard::TiltedPoint({0.f, 0.f}, {0.f, 5.f}).x, radius * sin5, 1e-3f);
}

TEST(BoardTilePosition, FollowsTheCubePositionWithTheRowFactor)
{
    // The results fit half of 2 minus 1, widened by a tenth to 0.55, and row 3 shortened by a
    // tenth and negated to -2.7. The height stays 0.
    const HexVector3 p = UI::HexagonalBoard::CalculateBoardTilePosition({2.f, 1.f, 3.f}, 1.f, 0.1f);
    EXPECT_FLOAT_EQ(p.x, 0.55f);
    EXPECT_FLOAT_EQ(p.y, 0.f);
    EXPECT_FLOAT_EQ(p.z, -2.7f);
}

}  // namespace

// Told the board's size, the view keeps the whole board inside its room while it fits there (no row under the
// bars around the room, however far the target is pushed) and the room covered by board once it overflows.
TEST_F(BoardCameraTest, TheBoardStaysInsideItsRoomWhileItFitsAndCoversTheRoomOnceItOverflows)
{
    const Rect room{110.f, 82.f, 965.f, 508.f};
    const Vector2 board{108.f, 86.f};
    // The scale is the smaller of 965/108, about 8.94, and 508/86, about 5.91. Zoomed out, the
    // board thus fills the room's height and leaves space at the sides.
    camera->SetViewport(room, std::min(room.width / board.x, room.height / board.y), board);
    for (const bool zoomedIn : {false, true}) {
        for (const Vector2 push : {Vector2{-1.f, -1.f}, Vector2{1.f, 1.f}, Vector2{1.f, -1.f}, Vector2{-1.f, 1.f}}) {
            // Ten times the larger movement limit, so each push goes far past what the camera may
            // allow.
            const float far = static_cast<float>(std::max(camera->MaxMovementX, camera->MaxMovementY)) * 10.f;
            camera->SetTarget(
                {push.x * far, push.y * far, zoomedIn ? camera->MaxZoomInDistance : camera->MaxZoomOutDistance});
            // Skips the easing, so the view can be read at once without stepping frames.
            camera->SnapToTarget();
            const BoardCamera& view = camera->View();
            const Vector2 a = view.WorldToScreen({-board.x / 2.f, -board.y / 2.f}),
                          b = view.WorldToScreen({board.x / 2.f, board.y / 2.f});
            // Sorting the two projected corners gives the edges whichever way the view's axes run.
            const float left = std::min(a.x, b.x), right = std::max(a.x, b.x), top = std::min(a.y, b.y),
                        bottom = std::max(a.y, b.y);
            SCOPED_TRACE(testing::Message()
                         << (zoomedIn ? "zoomed in" : "zoomed out") << ", pushed " << push.x << "," << push.y);
            if (!zoomedIn) {
                EXPECT_GE(top, room.y - 0.5f) << "the top row slid above the room";
                EXPECT_LE(bottom, room.yMax() + 0.5f);
                EXPECT_GE(left, room.x - 0.5f);
                EXPECT_LE(right, room.xMax() + 0.5f);
            } else {
                EXPECT_LE(top, room.y + 0.5f) << "the board left a gap at the room's top";
                EXPECT_GE(bottom, room.yMax() - 0.5f);
                EXPECT_LE(left, room.x + 0.5f);
                EXPECT_GE(right, room.xMax() - 0.5f);
            }
        }
    }
}

// The board camera under pointer input: drags pan, the wheel and pinches zoom about the pointer, and the
// camera never leaves its bounds or zoom limits.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/BoardCameraController.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

using namespace engine;
using namespace engine::UiFactory;

namespace {

// Runs the controller inside a headless engine with real input and UI systems. The gesture helpers
// queue raw input and step frames, so events travel the same path through the UI to the camera.
class CameraInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        Screen::SetSize(1280, 720);
        Input::Reset();
        engine = std::make_unique<HeadlessDriver>();
        InputSystem::Install();
        UiSystem::Install();
        CreateEventSystem();
        Canvas* canvas = CreateCanvas("Canvas");
        Image* board = CreatePanel(canvas->GetTransform(), "Board", Color::Black(), 0.f);
        // The board is centred on the 1280 by 720 screen: (1280 - 1000) / 2 = 140 and (720 - 600)
        // / 2 = 60. Gesture positions in the tests are screen positions and must start inside this
        // area to reach it.
        Place(board->GetRectTransform(), 140.f, 60.f, 1000.f, 600.f);
        controller = board->GetGameObject()->AddComponent<BoardCameraController>();
        BoardCamera& c = controller->camera;
        c.bounds = {0.f, 0.f, 1000.f, 800.f};
        c.position = {500.f, 400.f};
        c.minZoom = 0.5f;
        c.maxZoom = 3.f;
        // These frames let the UI settle, so that the controller is ready before the first
        // gesture.
        engine->Step(2);
    }
    void TearDown() override
    {
        // Tweens are stopped while the objects they may act on still exist, before the engine is
        // destroyed.
        TweenManager::KillAll();
        engine.reset();
        Input::Reset();
    }
    void Drag(Vector2 from, Vector2 by)
    {
        // The pointer is moved and a frame run before the press, so the press lands on whatever is
        // under the new position.
        Input::SimulateMouseMove(from);
        engine->Step();
        Input::SimulateMouseDown(from);
        engine->Step();
        // The path is split into ten moves with a frame each, so the controller sees a continuous
        // drag and not one jump.
        for (int i = 1; i <= 10; ++i) {
            Input::SimulateMouseMove({from.x + by.x * i / 10.f, from.y + by.y * i / 10.f});
            engine->Step();
        }
        Input::SimulateMouseUp({from.x + by.x, from.y + by.y});
        engine->Step();
    }
    void Wheel(Vector2 at, float notches)
    {
        Input::SimulateMouseMove(at);
        engine->Step();
        Input::SimulateScroll({0.f, notches});
        engine->Step();
    }
    void Touch(InputEvent::Kind kind, int finger, Vector2 p)
    {
        InputEvent e;
        e.kind = kind;
        e.button = finger;
        e.position = p;
        Input::QueueEvent(e);
    }
    // Two fingers from a centre, spread from one distance to another.
    void Pinch(Vector2 centre, float from, float to)
    {
        // Both fingers go down before the step, so the pinch starts with the full distance between
        // them.
        Touch(InputEvent::Kind::TouchDown, 1, {centre.x - from / 2, centre.y});
        Touch(InputEvent::Kind::TouchDown, 2, {centre.x + from / 2, centre.y});
        engine->Step();
        for (int i = 1; i <= 10; ++i) {
            float d = from + (to - from) * i / 10.f;
            Touch(InputEvent::Kind::TouchMove, 1, {centre.x - d / 2, centre.y});
            Touch(InputEvent::Kind::TouchMove, 2, {centre.x + d / 2, centre.y});
            engine->Step();
        }
        Touch(InputEvent::Kind::TouchUp, 1, {centre.x - to / 2, centre.y});
        Touch(InputEvent::Kind::TouchUp, 2, {centre.x + to / 2, centre.y});
        engine->Step(2);
    }
    std::unique_ptr<HeadlessDriver> engine;
    BoardCameraController* controller = nullptr;
};

TEST_F(CameraInput, WheelAndPinchZoomAboutThePointer)
{
    BoardCamera& c = controller->camera;
    Vector2 at{400.f, 300.f};
    Vector2 under = c.ScreenToWorld(at);
    Wheel(at, 2.f);
    // Each wheel notch multiplies the zoom by 1.15, so two give 1.3225. The world point under the
    // pointer must stay where it was.
    EXPECT_NEAR(c.zoom, 1.15f * 1.15f, 1e-4f);
    Vector2 still = c.ScreenToWorld(at);
    EXPECT_NEAR(still.x, under.x, 0.01f);
    EXPECT_NEAR(still.y, under.y, 0.01f);

    float zoom = c.zoom;
    Pinch({640.f, 360.f}, 100.f, 150.f);
    // Spreading the fingers from 100 to 150 multiplies the zoom by 150 / 100 = 1.5, on top of the
    // wheel's zoom.
    EXPECT_NEAR(c.zoom, zoom * 1.5f, 0.02f);
    EXPECT_FALSE(controller->IsPinching());

    Vector2 before = c.position;
    Drag({640.f, 360.f}, {-100.f, 0.f});
    EXPECT_GT(c.position.x, before.x);  // dragging left shows what lies to the right
}

TEST_F(CameraInput, NoGestureTakesTheCameraOutOfItsBounds)
{
    // The gestures overshoot on purpose: long drags both ways, 40 notches in, 60 out, and pinches
    // by factors of 15 and 1/20.
    const std::function<void()> gestures[] = {
        [&] { Drag({200.f, 100.f}, {900.f, 500.f}); }, [&] { Drag({1100.f, 600.f}, {-950.f, -520.f}); },
        [&] { Wheel({150.f, 70.f}, 40.f); },           [&] { Drag({600.f, 300.f}, {500.f, 0.f}); },
        [&] { Wheel({1130.f, 650.f}, -60.f); },        [&] { Pinch({300.f, 200.f}, 40.f, 600.f); },
        [&] { Pinch({900.f, 500.f}, 600.f, 30.f); },   [&] { Drag({640.f, 360.f}, {-600.f, -300.f}); },
    };
    const BoardCamera& c = controller->camera;
    // The camera is not reset between gestures, so each starts from where the last one ended. The
    // second round begins from the state left by the whole first round.
    for (int round = 0; round < 2; ++round)
        for (const auto& gesture : gestures) {
            gesture();
            EXPECT_GE(c.position.x, c.bounds.x);
            EXPECT_LE(c.position.x, c.bounds.xMax());
            EXPECT_GE(c.position.y, c.bounds.y);
            EXPECT_LE(c.position.y, c.bounds.yMax());
            EXPECT_GE(c.zoom, c.minZoom);
            EXPECT_LE(c.zoom, c.maxZoom);
        }
    // The camera's viewport must still match the rectangle the board was placed in.
    EXPECT_EQ(c.viewport, Rect(140.f, 60.f, 1000.f, 600.f));
}

}  // namespace

// The board camera's mapping both ways, panning and zooming about a point; particles over time.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

TEST(BoardCameraTest, MapsBothWaysPansAndZoomsAboutAPoint)
{
    BoardCamera cam;
    cam.viewport = {0.f, 0.f, 1000.f, 600.f};
    cam.position = {50.f, 50.f};
    cam.zoom = 2.f;
    // The camera's position maps to the centre of the viewport.
    EXPECT_EQ(cam.WorldToScreen({50.f, 50.f}), Vector2(500.f, 300.f));
    // Offsets from the centre are scaled by the zoom: 500 + 10 * 2 = 520 and 300 - 10 * 2 = 280.
    EXPECT_EQ(cam.WorldToScreen({60.f, 40.f}), Vector2(520.f, 280.f));
    for (float tilt : {0.f, 35.f}) {
        cam.SetTilt(tilt);
        for (Vector2 w : {Vector2{0.f, 0.f}, Vector2{120.f, -30.f}, Vector2{-70.f, 90.f}}) {
            // Going to the screen and back must return the same point, with and without tilt.
            Vector2 back = cam.ScreenToWorld(cam.WorldToScreen(w));
            EXPECT_NEAR(back.x, w.x, 1e-2f);
            EXPECT_NEAR(back.y, w.y, 1e-2f);
        }
    }
    // Tilted: rows further up the screen are drawn smaller.
    EXPECT_LT(cam.ScaleAt({50.f, 0.f}), cam.ScaleAt({50.f, 100.f}));
    cam.SetTilt(0.f);

    Vector2 anchor{800.f, 150.f};
    Vector2 under = cam.ScreenToWorld(anchor);
    cam.ZoomAt(anchor, 1.5f);
    // ZoomAt takes a factor, not a target: 2 * 1.5 = 3. The factor of 100 below is cut off at
    // maxZoom.
    EXPECT_FLOAT_EQ(cam.zoom, 3.f);
    Vector2 still = cam.ScreenToWorld(anchor);
    EXPECT_NEAR(still.x, under.x, 1e-3f);
    EXPECT_NEAR(still.y, under.y, 1e-3f);
    cam.ZoomAt(anchor, 100.f);
    EXPECT_FLOAT_EQ(cam.zoom, cam.maxZoom);

    cam.zoom = 2.f;
    cam.position = {50.f, 50.f};
    cam.Pan({100.f, 0.f});  // dragging right moves the view left
    // Pan takes screen pixels, so 100 pixels at zoom 2 move the camera 50 units: 50 - 50 = 0.
    EXPECT_FLOAT_EQ(cam.position.x, 0.f);
    cam.bounds = {0.f, 0.f, 100.f, 100.f};
    cam.Pan({1000.f, 0.f});
    // Without bounds this pan would put the camera at -500; it stops at the left edge instead.
    EXPECT_FLOAT_EQ(cam.position.x, 0.f);

    DrawList world, screen;
    world.FillPolygon(DrawList::Hexagon({10.f, 10.f}, 5.f), Color::White());
    world.Text("A", {10.f, 10.f}, 10, Color::White());
    cam.Project(world, screen);
    ASSERT_EQ(screen.Size(), 2u);
    // Font sizes are scaled as well: 10 at zoom 2 becomes 20.
    EXPECT_EQ(screen.Commands()[1].fontSize, 20);
}

TEST(ParticleSystemTest, EmitsAtItsRateFadesAndEnds)
{
    HeadlessDriver driver;
    engine::Random::InitState(3);
    GameObject* o = GameObject::Create("Sparks");
    o->AddComponent<RectTransform>();
    ParticleSystem* p = o->AddComponent<ParticleSystem>();
    p->loop = false;
    p->duration = 0.5f;
    p->emissionRate = 40.f;
    p->startLifetime = 0.4f;
    p->Simulate(0.25f);
    // 0.25 s at 40 a second gives 10, and none has yet reached its lifetime of 0.4 s.
    EXPECT_EQ(p->ParticleCount(), 10);
    p->Emit(500);
    // A burst is cut off at maxParticles.
    EXPECT_EQ(p->ParticleCount(), p->maxParticles);
    p->Clear();
    // Clear removes the particles but not the elapsed time: 0.25 + 0.25 reaches the duration of
    // 0.5.
    p->Simulate(0.25f);
    EXPECT_FALSE(p->IsPlaying());  // its half second of emission is over
    // A further second outlasts the 0.4 s lifetime, so the remaining particles die out and the
    // system stops running.
    for (int i = 0; i < 10; ++i) p->Simulate(0.1f);
    EXPECT_EQ(p->ParticleCount(), 0);
    EXPECT_FALSE(p->IsRunning());
}

}  // namespace

/*
 * Drives tweens over engine transforms with hand-fed time steps and compares position, rotation
 * and scale with values worked out beforehand. Where Step is called directly, a false result marks
 * the end of the tween, and the transform must then sit exactly on its target. One test runs a
 * tween as an engine task fed by the frame clock instead, and the last evaluates the periodic
 * functions against the current engine time. Within a test one transform often passes through
 * several tweens, so the end state of one is the start of the next and their order matters.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "online/services/Easing.h"

using namespace CorvaneNet::Utils;
using engine::Vector3;

namespace {
engine::Transform* NewTransform(const char* name) { return engine::GameObject::Create(name)->GetTransform(); }
}  // namespace

TEST(EasingTransforms, MoveToOvershootsWithBackOutAndEndsOnTarget)
{
    engine::Transform* t = NewTransform("mover");
    t->SetLocalPosition({0, 0, 0});
    int after = 0;
    auto task = Easing::MoveTo(t, Vector3{10, 0, 0}, 1.f, EaseType::BackOut, [&] { ++after; });
    // BackOut runs past the target before settling, so some sample must exceed 10 although the
    // last one is exactly 10.
    float maxX = 0;
    while (task->Step(0.05f)) maxX = std::max(maxX, t->GetLocalPosition().x);
    EXPECT_GT(maxX, 10.f);
    EXPECT_EQ(t->GetLocalPosition(), (Vector3{10, 0, 0}));
    EXPECT_EQ(after, 1);

    // Parameters reach the after-action; a destroyed transform is left alone and the action still runs.
    engine::Transform* gone = NewTransform("gone");
    std::vector<float> got;
    auto second = Easing::MoveTo(gone, Vector3{1, 1, 0}, 0.2f, Ease::Linear(),
                                 [&](const Easing::Parameters& p) { got = p; }, {4.f, 2.f});
    // Half of the 0.2 s tween, so the transform is destroyed while the tween is under way.
    second->Step(0.1f);
    engine::Object::DestroyImmediate(gone->GetGameObject());
    while (second->Step(0.1f)) {}
    EXPECT_EQ(got, (std::vector<float>{4.f, 2.f}));
}

TEST(EasingTransforms, RotationCurveAndShake)
{
    engine::Transform* t = NewTransform("spinner");
    t->SetLocalRotation(0.f);
    // This elastic curve must approach 90 from below; the 1e-4 in the loop only allows for float
    // rounding.
    auto rotate = Easing::RotateTo(t, 90.f, 1.f, Ease::FromType(EaseType::ElasticOut));
    while (rotate->Step(0.02f)) EXPECT_LE(t->GetLocalRotation(), 90.f + 1e-4f);
    EXPECT_FLOAT_EQ(t->GetLocalRotation(), 90.f);

    t->SetLocalPosition({0, 0, 0});
    // The control point equals the start, so the quadratic curve reduces to x = 8t². With even
    // time the samples are 0.5, 2 and 4.5, and the gaps grow from 1.5 to 2.5.
    auto curve = Easing::CurveTo(t, Vector3{0, 0, 0}, Vector3{8, 0, 0}, 1.f);
    std::vector<float> xs;
    while (curve->Step(0.25f)) xs.push_back(t->GetLocalPosition().x);
    // Four quarter-second steps must all yield a sample, so Step still returns true on the step
    // that reaches the end. The check also guards the indexing below.
    ASSERT_GE(xs.size(), 4u);
    EXPECT_EQ(t->GetLocalPosition().y, 0.f);
    EXPECT_LT(xs[1] - xs[0], xs[2] - xs[1]);  // accelerating along the straight line
    EXPECT_EQ(t->GetLocalPosition(), (Vector3{8, 0, 0}));

    // A start away from the origin shows whether a shake returns to where it began rather than to
    // zero.
    t->SetLocalPosition({3, 4, 0});
    auto still = Easing::Shake(t, 0.f, 0.3f);
    while (still->Step(0.1f)) EXPECT_EQ(t->GetLocalPosition(), (Vector3{3, 4, 0}));
    auto shake = Easing::Shake(t, Vector3{1, 1, 0}, 0.3f);
    bool moved = false;
    while (shake->Step(0.1f)) {
        Vector3 p = t->GetLocalPosition();
        // One displaced sample is enough, as a single offset might happen to be close to nothing.
        moved = moved || !(p == Vector3{3, 4, 0});
        EXPECT_LE(std::abs(p.x - 3.f), 1.f);
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(t->GetLocalPosition(), (Vector3{3, 4, 0}));

    // The scale has not been touched yet, so it is 1. ScaleFrom takes that as its target and jumps
    // to 2 at once, before any Step.
    auto scale = Easing::ScaleFrom(t, Vector3{2, 2, 2}, 0.2f);
    EXPECT_EQ(t->GetLocalScale(), (Vector3{2, 2, 2}));
    while (scale->Step(0.1f)) {}
    EXPECT_EQ(t->GetLocalScale(), (Vector3{1, 1, 1}));
}

TEST(EasingTransforms, RunsAsAnEngineTask)
{
    float value = -1;
    engine::Task task = Easing::Run(Easing::EaseFromTo(0.f, 1.f, 0.2f, Ease::Linear(), [&](float v) { value = v; }));
    int frames = 0;
    // The frame limit keeps a task that never finishes from hanging the test.
    while (!task.IsDone() && frames < 20) {
        // Step takes no time here, so the frame has to begin first for the clock to move on by 0.1
        // s.
        engine::Time::BeginFrame(0.1);
        task.Step();
        ++frames;
    }
    EXPECT_TRUE(task.IsDone());
    EXPECT_FLOAT_EQ(value, 1.f);
    // Two frames of 0.1 s cover the 0.2 s, and the third finds the tween finished.
    EXPECT_EQ(frames, 3);
}

// The curve-by-name forms take the curve the table names, and the ...From forms start at the target and tween back.
TEST(EasingTransforms, NamedCurveFormsAndTheWayBack)
{
    engine::Transform* t = NewTransform("named");
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    t->SetLocalRotation(10.f);

    std::vector<float> got;
    auto move = Easing::MoveTo(t, Vector3{4, 0, 0}, 0.4f, EaseType::QuadIn,
                               [&](const Easing::Parameters& p) { got = p; }, {7.f});
    move->Step(0.2f);
    EXPECT_NEAR(t->GetLocalPosition().x, 1.f, 1e-4f);  // 4 * 0.5^2
    while (move->Step(0.2f)) {}
    EXPECT_EQ(got, (std::vector<float>{7.f}));

    // The tween's target is the position found at the call, (4, 0, 0), so x rises from 0 while y
    // falls from 8.
    auto moveBack = Easing::MoveFrom(t, Vector3{0, 8, 0}, 0.4f, EaseType::CubeIn);
    EXPECT_EQ(t->GetLocalPosition(), (Vector3{0, 8, 0}));
    moveBack->Step(0.2f);
    EXPECT_NEAR(t->GetLocalPosition().x, 0.5f, 1e-4f);  // 0 + 4 * 0.5^3
    while (moveBack->Step(0.2f)) {}
    EXPECT_EQ(t->GetLocalPosition(), (Vector3{4, 0, 0}));

    int after = 0;
    auto scale = Easing::ScaleTo(t, Vector3{3, 3, 3}, 0.2f, EaseType::BackOut, [&] { ++after; });
    while (scale->Step(0.1f)) {}
    EXPECT_EQ(t->GetLocalScale(), (Vector3{3, 3, 3}));
    EXPECT_EQ(after, 1);
    auto scaleBack = Easing::ScaleFrom(t, Vector3{1, 1, 1}, 0.2f, EaseType::Linear);
    EXPECT_EQ(t->GetLocalScale(), (Vector3{1, 1, 1}));
    while (scaleBack->Step(0.1f)) {}
    EXPECT_EQ(t->GetLocalScale(), (Vector3{3, 3, 3}));

    auto spin = Easing::RotateTo(t, 90.f, 0.4f, EaseType::ElasticOut);
    while (spin->Step(0.05f)) EXPECT_LE(t->GetLocalRotation(), 90.f + 1e-4f);
    EXPECT_FLOAT_EQ(t->GetLocalRotation(), 90.f);
    auto spinBack = Easing::RotateFrom(t, 0.f, 0.2f, EaseType::SineOut);
    EXPECT_FLOAT_EQ(t->GetLocalRotation(), 0.f);
    while (spinBack->Step(0.1f)) {}
    EXPECT_FLOAT_EQ(t->GetLocalRotation(), 90.f);

    t->SetLocalPosition({0, 0, 0});
    auto curve = Easing::CurveTo(t, Vector3{0, 4, 0}, Vector3{4, 0, 0}, 0.4f, EaseType::Linear);
    curve->Step(0.2f);
    EXPECT_NEAR(t->GetLocalPosition().y, 2.f, 1e-4f);  // 2 * control * 0.5 * 0.5
    while (curve->Step(0.2f)) {}
    // The third argument is the starting point here; the end is the position the previous curve
    // left, (4, 0, 0).
    auto curveBack = Easing::CurveFrom(t, Vector3{0, 4, 0}, Vector3{0, 0, 0}, 0.4f, EaseType::QuadOut);
    EXPECT_EQ(t->GetLocalPosition(), (Vector3{0, 0, 0}));
    while (curveBack->Step(0.2f)) {}
    EXPECT_EQ(t->GetLocalPosition(), (Vector3{4, 0, 0}));
}

// The rotation forms of the periodic values blend along the shorter arc: from 350 to 10 degrees passes 0, not 180.
TEST(EasingTransforms, PeriodicRotationsTakeTheShorterArc)
{
    double t0 = engine::Time::GetTime();
    float offset = static_cast<float>(-t0 / 2.0);  // as if the clock were at 0
    // The arc from 350 to 10 is +20 degrees, so the wave swings between 350 and 370: it starts in
    // the middle at 360, peaks a quarter period later and is lowest at three quarters. Results are
    // not wrapped to below 360.
    EXPECT_NEAR(Easing::Wave(2.f, Rotation{350.f}, Rotation{10.f}, offset).Degrees, 360.f, 1e-3f);
    EXPECT_NEAR(Easing::Wave(2.f, Rotation{350.f}, Rotation{10.f}, offset + 0.25f).Degrees, 370.f, 1e-3f);
    EXPECT_NEAR(Easing::Wave(2.f, Rotation{350.f}, Rotation{10.f}, offset + 0.75f).Degrees, 350.f, 1e-3f);
    // A loop runs evenly from start to end: 350 + 0.25 * 20 = 355.
    EXPECT_NEAR(Easing::Loop(2.f, Rotation{350.f}, Rotation{10.f}, offset + 0.25f).Degrees, 355.f, 1e-3f);
}

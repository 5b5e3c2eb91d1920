/*
 * Runs the interface helpers frame by frame under a headless driver with a fixed step of 0.1, so
 * that delays, tweens and removals fall on countable frames. Each test builds its own driver
 * before it creates any game object, then steps it and looks at what the helper has done by then.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "online/services/InterfaceUtilities.h"

using namespace CorvaneNet::Utils;
using namespace CorvaneNet::Utils::Extensions;

TEST(InterfaceUtilities, DebouncedInputFiresOnceWithTheLatestText)
{
    engine::HeadlessDriver driver(0.1);
    auto* field = engine::GameObject::Create("Field")->AddComponent<DelayedInputFieldEvent>();
    std::vector<std::string> fired;
    field->_onValueChanged.Subscribe([&](const std::string& t) { fired.push_back(t); });
    driver.Step();
    field->NewInput("a");
    driver.Step();
    field->NewInput("ab");
    driver.Step();
    field->NewInput("abc");
    // Two frames after "abc", and four after "a", nothing has fired, so a newer input discards the
    // one waiting. The three frames that follow are enough to let the last text through.
    driver.Step(2);
    EXPECT_TRUE(fired.empty());
    driver.Step(3);
    EXPECT_EQ(fired, std::vector<std::string>{"abc"});
    driver.Step(5);
    EXPECT_EQ(fired.size(), 1u);
}

TEST(InterfaceUtilities, BounceRotateAndRunner)
{
    engine::HeadlessDriver driver(0.1);
    auto* go = engine::GameObject::Create("Button");
    auto* runner = go->AddComponent<CoroutineHelp>();
    std::vector<float> scales;
    bool after = false;
    engine::Transform* t = go->GetTransform();
    driver.Step();
    engine::Engine::AddHook(engine::LoopPhase::LateUpdate, [&] { scales.push_back(t->GetLocalScale().x); });
    runner->Init(TransformExtension::Bounce(t), [&] { after = true; });
    float first = t->GetLocalScale().x;
    EXPECT_FLOAT_EQ(first, 1.1f);
    driver.Step(5);
    EXPECT_TRUE(after);
    ASSERT_GE(scales.size(), 3u);
    // The hook records the scale once a frame. From 1.1 it drops by a third of 0.1 each time,
    // giving about 1.0667 and then 1.0333.
    EXPECT_NEAR(scales[0], 1.1f - 0.1f / 3.f, 1e-4f);
    EXPECT_NEAR(scales[1], 1.1f - 0.2f / 3.f, 1e-4f);
    EXPECT_NEAR(scales.back(), scales[scales.size() - 2], 1e-6f);  // no write after the task ended

    auto* spinner = engine::GameObject::Create("Spinner")->AddComponent<AutoRotate>();
    spinner->Speed = 2.f;
    driver.Step(3);
    EXPECT_GT(spinner->GetTransform()->GetLocalRotation(), 0.f);
    EXPECT_EQ(std::fmod(spinner->GetTransform()->GetLocalRotation(), 2.f), 0.f);
}

TEST(InterfaceUtilities, DiagonalAndRemoveAllChildren)
{
    // The diagonal is about 2202.9 pixels, and 2202.9 / 440 is 5.007. For 10 and 2000 the result
    // is 2202.9 / 150, so values far out at either end are replaced, not divided by.
    EXPECT_NEAR(PageExtension::DiagonalLengthInch(1080, 1920, 440), 5.0f, 0.02f);
    EXPECT_NEAR(PageExtension::DiagonalLengthInch(1080, 1920, 10), 14.69f, 0.02f);
    EXPECT_NEAR(PageExtension::DiagonalLengthInch(1080, 1920, 2000), 14.69f, 0.02f);

    engine::HeadlessDriver driver(0.1);
    auto* list = engine::GameObject::Create("List");
    auto* row = engine::GameObject::Create("Row", list->GetTransform());
    engine::GameObject::Create("Row2", list->GetTransform());
    engine::WeakRef<engine::GameObject> rowRef(row);
    TransformExtension::RemoveAllChildren(list->GetTransform());
    EXPECT_EQ(list->GetTransform()->GetChildCount(), 0u);
    driver.Step();
    EXPECT_FALSE(rowRef);
}

// The online layer's scene transitions on real scenes and the frame loop: the cover's fades, held loads and
// the old scene's unload.
#include <gtest/gtest.h>

#include "tests/app/OnlineRoot.h"
#include "app/CoreApplication.h"
#include "app/SceneTransitionManager.h"
#include "engine/core/EngineFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphics.h"
#include "foundation/LogLines.h"

using CorvaneNet::Foundation::CoreApplication;
using CorvaneNet::Foundation::SceneTransitionManager;
using Type = SceneTransitionManager::TransitionType;

namespace {
// Runs the transition manager against two small registered scenes, starting with Menu active.
// `transitions` is still used after Menu has been unloaded, so the object carrying it has to
// outlive that scene.
class TransitionTest : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The builder runs later, when the scene is loaded, so it captures its own string copy of
        // the name. Loading Menu creates an object called MenuRoot.
        for (const char* name : {"Menu", "Game"})
            engine::SceneManager::RegisterScene(
                name, [n = std::string(name)](engine::Scene) { engine::GameObject::Create(n + "Root"); });
        engine::SceneManager::LoadScene("Menu");
        auto* root = engine::GameObject::Create("CorvaneManager");
        testsupport::MakeOnlineRoot(root);
        transitions = root->AddComponent<SceneTransitionManager>();
        transitions->SceneDidUnload.Subscribe([this](engine::Scene) { ++unloaded; });
        // Frames last 0.05 seconds, which all the frame counts below depend on: 5 frames are 0.25
        // seconds and 200 frames are 10 seconds.
        m_Driver->SetFrameSeconds(0.05);
        Step();
    }
    // Steps until the transition ends; the times at which the cover became opaque and the transition ended.
    std::pair<double, double> RunTransition(int maxFrames = 200)
    {
        // Times are measured from this call and not from DisplayScene, so a test that stepped
        // frames in between has to subtract them.
        const double start = engine::Time::GetRealtimeSinceStartup();
        // A negative value means the cover has not been opaque yet. It also makes the loop keep
        // the first opaque frame only.
        double opaqueAt = -1;
        for (int i = 0; i < maxFrames && transitions->IsTransitioning(); ++i) {
            Step();
            if (opaqueAt < 0 && transitions->FadingAlpha() >= 1.f)
                opaqueAt = engine::Time::GetRealtimeSinceStartup() - start;
        }
        return {opaqueAt, engine::Time::GetRealtimeSinceStartup() - start};
    }
    SceneTransitionManager* transitions = nullptr;
    int unloaded = 0;
    LogLines log;
};
}  // namespace

TEST_F(TransitionTest, FadeOutInSpendsHalfItsDurationOnEachFadeAndSwitchesTheSceneInTheMiddle)
{
    transitions->DisplayScene("Game", Type::FadeOutIn, 2.f);
    EXPECT_TRUE(transitions->IsTransitioning());
    // The refused call must leave the running transition alone, which the checks on the final
    // scene confirm.
    transitions->DisplayScene("Menu", Type::FadeOut, 1.f);
    EXPECT_EQ(log.Count("Displaying a scene during a transition is not supported"), 1);
    // With no such line logged so far, the count of 1 below must come from the PreLoadScene call.
    EXPECT_EQ(log.Count("Pre loading"), 0);
    transitions->PreLoadScene("Menu");
    EXPECT_EQ(log.Count("Pre loading a scene during a transition is not supported"), 1);

    // A quarter of a second into a one-second fade leaves the cover partly transparent, so both
    // bounds on its alpha are strict.
    Step(5);
    ASSERT_NE(transitions->Cover(), nullptr);
    EXPECT_GT(transitions->Cover()->color.a, 0.f);
    EXPECT_LT(transitions->Cover()->color.a, 1.f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), "Menu");

    auto [opaqueAt, endAt] = RunTransition();
    EXPECT_NEAR(opaqueAt, 1.0 - 0.25, 0.15);  // five frames were stepped before
    // The whole transition takes 2 seconds, of which 0.25 are gone, so about 1.75 remain. The
    // tolerance of 0.25 allows five frames either way.
    EXPECT_NEAR(endAt, 2.0 - 0.25, 0.25);
    EXPECT_FALSE(transitions->IsTransitioning());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), "Game");
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Menu").IsValid());
    EXPECT_EQ(unloaded, 1);
    EXPECT_EQ(transitions->Cover(), nullptr);
}

TEST_F(TransitionTest, APreloadedSceneWaitsForTheOpaqueCoverThenTheCoverGoesAtOnce)
{
    transitions->PreLoadScene("Game");
    // Ten frames give the load time to reach the point where it is held. The scene must not be
    // valid before something displays it.
    Step(10);
    EXPECT_TRUE(transitions->IsHeld("Game"));
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Game").IsValid());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), "Menu");

    transitions->DisplayScene("Game", Type::FadeOut, 1.f);
    EXPECT_GE(log.Count("DisplayScene: Game [Loading]"), 1);
    // Half of the one-second fade has passed, so the cover is not opaque and the load must still
    // be held.
    Step(10);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), "Menu");
    EXPECT_TRUE(transitions->IsHeld("Game"));
    // The limit of 100 frames keeps a cover that never turns opaque from hanging the test.
    int frames = 0;
    while (transitions->FadingAlpha() < 1.f && frames++ < 100) Step();
    // Opaque: the held load goes on, the scene becomes active, the old one leaves, then the cover drops.
    EXPECT_FALSE(transitions->IsHeld("Game"));
    for (int i = 0; i < 10 && transitions->IsTransitioning(); ++i) Step();
    EXPECT_FALSE(transitions->IsTransitioning());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), "Game");
    // A single remaining scene shows that Menu has been unloaded, not just made inactive.
    EXPECT_EQ(engine::SceneManager::GetSceneCount(), 1);
    EXPECT_EQ(transitions->FadingAlpha(), 0.f);
}

TEST_F(TransitionTest, ANegativeDurationCountsAsNoDuration)
{
    transitions->DisplayScene("Game", Type::FadeIn, -3.f);
    // Twenty frames are one second, so a transition that hangs ends the loop by the limit and
    // fails the next check. The opaque time is not checked here.
    auto [opaqueAt, endAt] = RunTransition(20);
    EXPECT_FALSE(transitions->IsTransitioning());
    EXPECT_LE(endAt, 0.5);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), "Game");
    (void)opaqueAt;
}

/*
 * Pins down when the engine calls a component's callbacks: on activation, in each frame, on
 * destruction, on application messages and at quit. Most tests build objects, set hooks on a
 * Recorder, advance the fake clock with Step and compare the whole journal, so an extra, lost or
 * reordered call fails. Others count fixed steps, loop hooks or weak references. The last test
 * starts and stops the engine itself and goes through the real Run loop.
 */
#include <stdexcept>

#include "EngineFixture.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/WeakRef.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::Recorder;
using V = std::vector<std::string>;

TEST_F(EngineTest, ActivateDeactivateDestroyOrder)
{
    GameObject* parent = GameObject::Create("P");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("C", parent->GetTransform());
    parent->AddComponent<Recorder>();
    child->AddComponent<Recorder>();
    EXPECT_TRUE(TakeJournal().empty());  // nothing runs while inactive
    EXPECT_FALSE(child->IsActiveInHierarchy());
    EXPECT_TRUE(child->GetActiveSelf());

    parent->SetActive(true);
    // Activation goes parent first, with Awake and OnEnable of one object together before the next
    // object begins.
    EXPECT_EQ(TakeJournal(), (V{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}));
    Step();
    // A frame runs by phase, not by object: every Start, then every Update, then every LateUpdate.
    EXPECT_EQ(TakeJournal(), (V{"P.Start", "C.Start", "P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate"}));

    parent->SetActive(false);
    EXPECT_EQ(TakeJournal(), (V{"P.OnDisable", "C.OnDisable"}));
    Step();
    EXPECT_TRUE(TakeJournal().empty());
    parent->SetActive(true);  // Awake and Start run once only
    EXPECT_EQ(TakeJournal(), (V{"P.OnEnable", "C.OnEnable"}));

    WeakRef<GameObject> weakChild(child);
    Object::Destroy(parent);
    // The whole tree is disabled before any OnDestroy runs, so a parent's OnDestroy comes after
    // its child's OnDisable.
    EXPECT_EQ(TakeJournal(), (V{"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}));
    EXPECT_FALSE(parent->IsAlive());  // at once
    EXPECT_FALSE(weakChild);
    // Reading through the raw pointer is valid only before the next Step, which ends the frame.
    EXPECT_EQ(child->GetName(), "C");  // memory stays until the end of the frame
    Step();
    EXPECT_FALSE(weakChild);
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(SceneManager::GetActiveScene().GetRootCount(), 0u);
}

TEST_F(EngineTest, DisabledComponentAwakesButDoesNotRun)
{
    GameObject* go = GameObject::Create("A");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    r->SetEnabled(false);
    go->SetActive(true);
    // Awake depends on the object being active, while OnEnable and Start also need the component
    // to be enabled.
    EXPECT_EQ(TakeJournal(), (V{"A.Awake"}));
    Step(2);
    EXPECT_TRUE(TakeJournal().empty());
    r->SetEnabled(true);
    EXPECT_EQ(TakeJournal(), (V{"A.OnEnable"}));
    Step();
    // Start did not run in the two frames spent disabled; it waits for the first frame after the
    // component is enabled.
    EXPECT_EQ(TakeJournal(), (V{"A.Start", "A.Update", "A.LateUpdate"}));
    Object::Destroy(r);  // a component alone: its object stays
    EXPECT_EQ(TakeJournal(), (V{"A.OnDisable", "A.OnDestroy"}));
    EXPECT_TRUE(go->IsAlive());
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
}

TEST_F(EngineTest, DestroyAndCreateDuringUpdatePass)
{
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    auto* ra = a->AddComponent<Recorder>();
    b->AddComponent<Recorder>();
    GameObject* c = GameObject::Create("C");
    c->AddComponent<Recorder>();
    Step();
    TakeJournal();

    ra->OnUpdate = [&] {
        Object::Destroy(b);  // later in this pass: must not run
        Object::Destroy(a);  // the running one: its own Update goes on safely
        GameObject* d = GameObject::Create("D");
        d->AddComponent<Recorder>();  // joins now, first Update next frame
        ra->OnUpdate = nullptr;
    };
    Step();
    // B's and A's teardown and D's Awake all happen inside A's Update, before C gets its turn. A,
    // B and D have no LateUpdate in this frame, and C is not skipped although two objects ahead of
    // it went away.
    EXPECT_EQ(TakeJournal(), (V{"A.Update", "B.OnDisable", "B.OnDestroy", "A.OnDisable", "A.OnDestroy", "D.Awake",
                                "D.OnEnable", "C.Update", "C.LateUpdate"}));
    Step();
    // D's Start runs before any Update of the frame, and D then updates after C, which joined
    // earlier.
    EXPECT_EQ(TakeJournal(), (V{"D.Start", "C.Update", "D.Update", "C.LateUpdate", "D.LateUpdate"}));
}

TEST_F(EngineTest, FailingCallbackIsLoggedAndThePassGoesOn)
{
    GameObject* a = GameObject::Create("A");
    auto* ra = a->AddComponent<Recorder>();
    GameObject::Create("B")->AddComponent<Recorder>();
    // The hook throws in both frames, giving two errors. A's LateUpdate and second Update still
    // run, so a failure neither disables the component nor ends the frame.
    ra->OnUpdate = [] { throw std::runtime_error("boom"); };
    Step(2);
    EXPECT_EQ(TakeJournal(),
              (V{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start", "A.Update", "B.Update",
                 "A.LateUpdate", "B.LateUpdate", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
    ASSERT_EQ(m_Errors.size(), 2u);
    EXPECT_NE(m_Errors[0].find("Update on 'A' failed: boom"), std::string::npos);
}

TEST_F(EngineTest, AddComponentDuringAwakeAndDestroyDuringOnEnable)
{
    GameObject* go = GameObject::Create("A");
    // While the object is inactive, Awake is held back, which leaves time to set the hook before
    // activation.
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    r->OnAwakeHook = [&] { Object::Destroy(go); };
    go->SetActive(true);
    // OnDisable is missing because it pairs with OnEnable, which never ran; OnDestroy still
    // follows the Awake that did.
    EXPECT_EQ(TakeJournal(), (V{"A.Awake", "A.OnDestroy"}));  // never enabled
    EXPECT_FALSE(go->IsAlive());
    Step();
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(EngineTest, ApplicationMessagesAndQuit)
{
    GameObject::Create("A")->AddComponent<Recorder>();
    GameObject* off = GameObject::Create("Off");
    off->AddComponent<Recorder>();
    off->SetActive(false);
    TakeJournal();
    Engine::SetApplicationFocus(false);
    Engine::SetApplicationPause(true);
    // The inactive object hears neither message, although its component has already been awake.
    EXPECT_EQ(TakeJournal(), (V{"A.Focus(false)", "A.Pause(true)"}));

    int quitting = 0;
    Application::Quitting().Subscribe([&] { ++quitting; });
    EXPECT_TRUE(Application::IsPlaying());
    Application::Quit(3);
    Step();
    // Quit does not cut the frame short: Start, Update and LateUpdate run first and
    // OnApplicationQuit comes last.
    EXPECT_EQ(TakeJournal(), (V{"A.Start", "A.Update", "A.LateUpdate", "A.OnApplicationQuit"}));
    EXPECT_EQ(quitting, 1);
    EXPECT_FALSE(Application::IsPlaying());
    EXPECT_EQ(Application::GetExitCode(), 3);
    Step();  // the loop has stopped
    EXPECT_TRUE(TakeJournal().empty());
    // The subscriber holds a reference to a local counter, so it must not outlive this test.
    Application::Quitting().Clear();
}

TEST_F(EngineTest, FixedStepsFollowScaledTime)
{
    struct Fixed : MonoBehaviour {
        int Count = 0;
        float Delta = 0.f;
        void FixedUpdate() override
        {
            ++Count;
            // Inside FixedUpdate the delta time is the fixed step of 0.02; outside it is the
            // frame's own, 1/60.
            Delta = Time::GetDeltaTime();
        }
    };
    auto* f = GameObject::Create("F")->AddComponent<Fixed>();
    m_Driver->StepSeconds(1.0);
    EXPECT_EQ(Time::GetFrameCount(), 60);
    // One second is 60 frames, but 1.0 / 0.02 = 50 fixed steps, so some frames run no fixed step.
    EXPECT_EQ(f->Count, 50);
    EXPECT_FLOAT_EQ(f->Delta, 0.02f);
    EXPECT_NEAR(Time::GetDeltaTime(), 1.0 / 60, 1e-6);
    Time::SetTimeScale(0.5f);
    m_Driver->StepSeconds(1.0);
    // At half speed, one more real second adds 0.5 scaled seconds: 0.5 / 0.02 = 25 steps, and 50 +
    // 25 = 75. Unscaled time still reaches 2.0.
    EXPECT_EQ(f->Count, 75);
    EXPECT_NEAR(Time::GetUnscaledTime(), 2.0, 1e-6);
    EXPECT_NEAR(Time::GetTime(), 1.5, 1e-6);
    Time::SetTimeScale(0.f);
    Step(10);
    // With a time scale of 0, frames go on but no scaled time builds up, so no fixed step comes
    // due.
    EXPECT_EQ(f->Count, 75);
    EXPECT_FLOAT_EQ(Time::GetDeltaTime(), 0.f);
}

TEST_F(EngineTest, HooksRunInFrameOrder)
{
    std::vector<std::string> order;
    auto* r = GameObject::Create("A")->AddComponent<Recorder>();
    r->OnUpdate = [&] { order.push_back("Update"); };
    // The hooks are added out of order on purpose: the phase decides when each runs, not the order
    // of the AddHook calls.
    Engine::AddHook(LoopPhase::Render, [&] { order.push_back("Render"); });
    Engine::AddHook(LoopPhase::Poll, [&] { order.push_back("Poll"); });
    // A throwing hook is logged as one error, and the later Render and EndOfFrame hooks still run.
    Engine::AddHook(LoopPhase::Layout, [&] { throw std::runtime_error("layout"); });
    Engine::AddHook(LoopPhase::EndOfFrame, [&] { order.push_back("End"); });
    Step();
    EXPECT_EQ(order, (V{"Poll", "Update", "Render", "End"}));
    EXPECT_EQ(m_Errors.size(), 1u);
}

TEST_F(EngineTest, DestroyImmediateFreesNowAndDetachedChildrenSurvive)
{
    struct Grid : MonoBehaviour {
        ~Grid() override { ++Freed(); }
        // A local class cannot have a static data member, so the count lives in a static function.
        static int& Freed()
        {
            static int n = 0;
            return n;
        }
    };
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Grid>();
    Object::DestroyImmediate(go->GetComponent<Grid>());
    EXPECT_EQ(Grid::Freed(), 1);  // gone before the end of the frame
    EXPECT_NE(go->AddComponent<Grid>(), nullptr);

    GameObject* parent = GameObject::Create("P");
    parent->GetTransform()->SetLocalPosition({5, 0});
    GameObject* child = GameObject::Create("C", parent->GetTransform());
    child->GetTransform()->SetLocalPosition({1, 0});
    child->AddComponent<Recorder>();
    TakeJournal();
    // The detached child keeps its world position: 5 from the parent plus its own 1 gives 6. It is
    // also out of reach of the parent's destruction, so the journal stays empty.
    parent->GetTransform()->DetachChildren();
    Object::Destroy(parent);
    EXPECT_EQ(parent->GetTransform()->GetChildCount(), 0u);
    EXPECT_TRUE(child->IsAlive());
    EXPECT_EQ(child->GetTransform()->GetPosition(), (Vector3{6, 0}));
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(EngineTest, WeakRefTracksDestruction)
{
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>();
    WeakRef<Recorder> weak(r);
    // The base-typed reference follows the same component, so both turn false together when its
    // object is destroyed.
    WeakRef<MonoBehaviour> base = weak;
    EXPECT_EQ(weak.Get(), r);
    EXPECT_TRUE(base);
    Object::Destroy(go);
    EXPECT_FALSE(weak);
    EXPECT_FALSE(base);
    EXPECT_EQ(weak.Get(), nullptr);
    // Raw still returns the stored address after destruction; use it to compare identity, not to
    // reach the object.
    EXPECT_EQ(weak.Raw(), r);
    WeakRef<Recorder> empty;
    EXPECT_FALSE(empty);
}

// Works without the fixture, so it must pair Initialize with Shutdown itself. A target of 500
// frames per second makes a frame about 2 ms, which keeps the paced run short.
TEST(EngineRun, RunsPacedFramesUntilQuit)
{
    Engine::Initialize();
    int frames = 0;
    Engine::AddHook(LoopPhase::Poll, [&] {
        if (++frames == 3) Application::Quit(5);
    });
    Application::SetTargetFrameRate(500);
    // Run returns the code given to Quit. The Poll hook quits in its third call, and a count of
    // exactly 3 shows that no further frame began.
    EXPECT_EQ(Engine::Run(), 5);
    EXPECT_EQ(frames, 3);
    EXPECT_FALSE(Application::IsPlaying());
    Application::SetTargetFrameRate(-1);
    Engine::Shutdown();
}

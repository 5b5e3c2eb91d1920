/*
 * Checks which update callbacks AMonoBehaviour components receive through an UpdateManager, and in
 * what order. The test components append their object's name and the pass to one shared list;
 * Frame empties that list, runs one engine step and returns what was recorded. SetUp creates the
 * manager before any component, because a component enabled without one only logs an error. The
 * tests then change enabling, priority, registration or failure and compare the list of the next
 * frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "LogLines.h"
#include "engine/core/EngineFixture.h"
#include "engine/core/Time.h"
#include "foundation/AMonoBehaviour.h"

using namespace Orvo;
using V = std::vector<std::string>;

namespace {

std::vector<std::string>& Calls()
{
    // One list lives for the whole run of the program, so SetUp and Frame both clear it before
    // anything new is recorded.
    static std::vector<std::string> c;
    return c;
}

class Ticker : public AMonoBehaviour, public IAUpdate {
public:
    int priority = 0;
    bool fail = false;
    int UpdatePriority() const override { return priority; }
    void AUpdate() override
    {
        // The call is recorded before the throw, so a failing component still shows up in the
        // frame's list.
        Calls().push_back(GetGameObject()->GetName() + ".AUpdate");
        if (fail) throw std::runtime_error("tick failed");
    }
};

// AUpdate comes from Ticker, so one component of this type takes part in all three passes.
class AllPasses : public Ticker, public IALateUpdate, public IAFixedUpdate {
public:
    void ALateUpdate() override { Calls().push_back(GetGameObject()->GetName() + ".ALateUpdate"); }
    void AFixedUpdate() override { Calls().push_back(GetGameObject()->GetName() + ".AFixedUpdate"); }
};

class Idle : public AMonoBehaviour {};

class Manual : public Ticker {
public:
    bool AutoUpdateRegistration() const override { return false; }
    void Register(bool on) { RegisterUpdate(on); }
};

struct AMonoBehaviourTest : enginetest::EngineTest {
    LogLines log;
    UpdateManager* manager = nullptr;
    void SetUp() override
    {
        EngineTest::SetUp();
        Calls().clear();
        // The first test expects exactly one AFixedUpdate in its frame, so this step length is
        // part of what it checks.
        engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
        manager = engine::GameObject::Create("Managers")->AddComponent<UpdateManager>();
    }
    V Frame()
    {
        Calls().clear();
        Step();
        return Calls();
    }
};

}  // namespace

TEST_F(AMonoBehaviourTest, FrameLoopDrivesThePassesByPriority)
{
    auto* low = engine::GameObject::Create("Low")->AddComponent<Ticker>();
    (void)low;
    auto* all = engine::GameObject::Create("All")->AddComponent<AllPasses>();
    (void)all;
    auto* high = engine::GameObject::Create("High")->AddComponent<Ticker>();
    // The priority is changed while the component is disabled, so that enabling it registers it
    // anew with 5.
    high->SetEnabled(false);
    high->priority = 5;
    high->SetEnabled(true);
    // High goes first with 5. All and Low share priority 0, and there the one registered later,
    // All, runs before Low.
    V frame = Frame();
    // Fixed steps come before the default pass, the late pass after it.
    EXPECT_EQ(frame, (V{"All.AFixedUpdate", "High.AUpdate", "All.AUpdate", "Low.AUpdate", "All.ALateUpdate"}));
}

TEST_F(AMonoBehaviourTest, EnableDisableKeepsOneRegistration)
{
    auto* t = engine::GameObject::Create("T")->AddComponent<Ticker>();
    // A registration left behind or added twice in these rounds would make T.AUpdate appear more
    // than once in the frame.
    for (int i = 0; i < 3; ++i) {
        t->SetEnabled(false);
        t->SetEnabled(true);
    }
    EXPECT_EQ(Frame(), (V{"T.AUpdate"}));
    t->GetGameObject()->SetActive(false);
    EXPECT_TRUE(Frame().empty());
    t->GetGameObject()->SetActive(true);
    engine::Object::Destroy(t);  // disabled before it is destroyed, so it leaves the manager
    EXPECT_TRUE(Frame().empty());
}

TEST_F(AMonoBehaviourTest, PriorityChangedWhileEnabledIsNotRemoved)
{
    auto* t = engine::GameObject::Create("T")->AddComponent<Ticker>();
    // The component registered with priority 0 but reports 3 when it is disabled. It is then not
    // taken out and still gets its AUpdate, so a priority has to be changed between a disable and
    // an enable.
    t->priority = 3;
    t->SetEnabled(false);
    EXPECT_EQ(Frame(), (V{"T.AUpdate"}));
}

TEST_F(AMonoBehaviourTest, ManualRegistration)
{
    auto* m = engine::GameObject::Create("M")->AddComponent<Manual>();
    EXPECT_TRUE(Frame().empty());
    m->Register(true);
    EXPECT_EQ(Frame(), (V{"M.AUpdate"}));
    m->SetEnabled(false);  // disabling unregisters whatever AutoUpdateRegistration says
    m->SetEnabled(true);
    EXPECT_TRUE(Frame().empty());
}

TEST_F(AMonoBehaviourTest, FailingUpdateDoesNotSkipTheRest)
{
    auto* a = engine::GameObject::Create("A")->AddComponent<Ticker>();
    engine::GameObject::Create("B")->AddComponent<Ticker>()->fail = true;
    (void)a;
    EXPECT_EQ(Frame(), (V{"B.AUpdate", "A.AUpdate"}));
    EXPECT_FALSE(manager->State().IsRunning);
    EXPECT_EQ(log.Count("tick failed"), 1);
    // The second frame shows that the throw did not leave the manager marked as running: both
    // components are called again and no "already processing" line is logged.
    EXPECT_EQ(Frame(), (V{"B.AUpdate", "A.AUpdate"}));
    EXPECT_EQ(log.Count("already processing"), 0);
}

TEST_F(AMonoBehaviourTest, WithoutManagerLogsOnceAndNeverRetries)
{
    engine::Object::Destroy(manager->GetGameObject());
    Step();
    log.lines.clear();
    // Idle has no update interface, so it needs no manager and logs nothing.
    engine::GameObject::Create("Quiet")->AddComponent<Idle>();
    EXPECT_TRUE(log.lines.empty());
    // AllPasses has three passes, yet the missing manager is reported in a single line.
    auto* t = engine::GameObject::Create("Lonely")->AddComponent<AllPasses>();
    EXPECT_EQ(log.lines, (V{"[ERROR][Lonely] : UpdateManager not instanced, AUpdate will not work"}));
    log.lines.clear();
    t->SetEnabled(false);
    EXPECT_TRUE(log.lines.empty());
    engine::GameObject::Create("Managers")->AddComponent<UpdateManager>();
    EXPECT_TRUE(Frame().empty());
}

/*
 * Checks the time component through real frames: the fixture hangs a TimeManager on a game object,
 * tests file requests under an owner's address or register countdown actions, and Step advances
 * the frame loop that moves blends and countdowns along. Results are read from engine::Time, which
 * is global, or from Counter objects that note when they fired. Because that global outlives a
 * test, the fixture sets scale and fixed step to known values both before and after each one.
 */
#include <gtest/gtest.h>

#include "LogLines.h"
#include "engine/core/EngineFixture.h"
#include "engine/core/Time.h"
#include "foundation/TimeManager.h"

using namespace Orvo;

namespace {

// Target for countdown actions. Action() binds this object's address, so a Counter must stay in
// place while its action is registered; calling Action() again gives an equal action, which is how
// the tests look up and remove a countdown. Counters handed the same vector record their firing
// order relative to one another.
struct Counter {
    Counter() = default;
    Counter(std::vector<std::string>* o, std::string n) : order(o), name(std::move(n)) {}
    std::vector<std::string>* order = nullptr;
    std::string name;
    int fired = 0;
    std::function<void()> onFire;
    void Fire()
    {
        ++fired;
        if (order) order->push_back(name);
        // Runs after the count and the name are stored, so whatever the hook triggers is recorded
        // behind this firing.
        if (onFire) onFire();
    }
    TimeManager::Action Action() { return {this, &Counter::Fire}; }
};

struct TimeManagerTest : enginetest::EngineTest {
    TimeManager* manager = nullptr;
    // Only the addresses matter, as identities of two requesters; the values are never read.
    int ownerA = 0, ownerB = 0;
    void SetUp() override
    {
        enginetest::EngineTest::SetUp();
        // Set before the component is created, so the manager starts from scale 1 and step 0.02,
        // the defaults the first test expects it to report.
        engine::Time::SetTimeScale(1.f);
        engine::Time::SetFixedDeltaTime(0.02f);
        manager = engine::GameObject::Create("Time")->AddComponent<TimeManager>();
    }
    void TearDown() override
    {
        engine::Time::SetTimeScale(1.f);
        engine::Time::SetFixedDeltaTime(0.02f);
        enginetest::EngineTest::TearDown();
    }
};

}  // namespace

TEST_F(TimeManagerTest, TheLastRequestApplies)
{
    EXPECT_FLOAT_EQ(manager->DefaultTimeScale(), 1.f);
    EXPECT_FLOAT_EQ(manager->DefaultFixedDeltaTime(), 0.02f);
    manager->SetTimeScale(&ownerA, 0.5f, false, 0.f);
    manager->SetTimeScale(&ownerB, 2.f, false, 0.f);
    EXPECT_FLOAT_EQ(engine::Time::GetTimeScale(), 2.f);
    // Owner A already has a request, so this changes its value but not its place: B's 2 stays in
    // force, and 0.25 shows only once B is restored.
    manager->SetTimeScale(&ownerA, 0.25f, false, 0.f);
    EXPECT_FLOAT_EQ(engine::Time::GetTimeScale(), 2.f);
    manager->RestoreTimeScale(&ownerB, 0.f);
    EXPECT_FLOAT_EQ(engine::Time::GetTimeScale(), 0.25f);

    manager->SetTimeScale(&ownerB, 2.f, true, 0.f);
    // The true flag scales the fixed step along with the time scale: 0.02 * 2 = 0.04. The pause
    // below brings the step back to 0.02.
    EXPECT_FLOAT_EQ(engine::Time::GetFixedDeltaTime(), 0.04f);
    manager->PauseGame(&ownerB, true);
    EXPECT_TRUE(TimeManager::IsPaused());
    EXPECT_FLOAT_EQ(engine::Time::GetFixedDeltaTime(), 0.02f);
    manager->PauseGame(&ownerB, false);
    // B's earlier request of 2 does not come back after B's own pause and resume; A's 0.25
    // applies.
    EXPECT_FLOAT_EQ(engine::Time::GetTimeScale(), 0.25f);

    manager->SetTimeScale(&ownerB, 3.f, false, 0.f);
    manager->Reset(0.f);
    EXPECT_FLOAT_EQ(engine::Time::GetTimeScale(), 1.f);
    // The request list is not empty after a reset: one entry remains while the scale is back at
    // the default.
    EXPECT_EQ(manager->Requests().size(), 1u);
}

TEST_F(TimeManagerTest, ChangesAreLoggedAndDispatched)
{
    struct Listener {
        std::vector<std::pair<float, float>> seen;
        std::vector<float> defaults;
        void OnChange(float s, float f) { seen.emplace_back(s, f); }
        void OnDefault(float s) { defaults.push_back(s); }
    } listener;
    EXPECT_TRUE(manager->RegisterListener({&listener, &Listener::OnChange}, true));
    // An equal callback is refused, so the single change below reaches the listener once.
    EXPECT_FALSE(manager->RegisterListener({&listener, &Listener::OnChange}, true));
    manager->RegisterDefaultTimeScaleListener({&listener, &Listener::OnDefault}, true);
    LogLines log;
    manager->SetTimeScale(&ownerA, 0.5f, true, 0.f);
    EXPECT_EQ(log.Count("[Code] TimeScale: 0.5; FixedDeltaTime: 0.01"), 1);
    manager->SetDefaultTimeScale(1.5f, false);
    // Changing the default while A's 0.5 is in force leaves the effective scale alone: only the
    // default listener hears 1.5, and this list stays at one entry.
    ASSERT_EQ(listener.seen.size(), 1u);
    EXPECT_FLOAT_EQ(listener.seen[0].first, 0.5f);
    EXPECT_FLOAT_EQ(listener.seen[0].second, 0.01f);
    EXPECT_EQ(listener.defaults, (std::vector<float>{1.5f}));
    manager->RestoreTimeScale(&ownerA, 0.f);
    EXPECT_FLOAT_EQ(engine::Time::GetTimeScale(), 1.5f);
}

TEST_F(TimeManagerTest, BlendsLinearlyAndLockersFreezeIt)
{
    m_Driver->SetFrameSeconds(0.1);
    Step();
    manager->SetTimeScale(&ownerA, 0.f, false, 0.5f);  // 2 units per unscaled second
    // A blended request changes nothing at the call itself. The next frame takes the first step: 2
    // units per second * 0.1 s = 0.2, so 1 becomes 0.8.
    EXPECT_FLOAT_EQ(engine::Time::GetTimeScale(), 1.f);
    Step();
    EXPECT_NEAR(engine::Time::GetTimeScale(), 0.8f, 1e-5f);
    manager->DisableUpdate(&ownerB);
    Step(3);
    EXPECT_NEAR(engine::Time::GetTimeScale(), 0.8f, 1e-5f);
    manager->EnableUpdate(&ownerB);
    Step(3);
    // The three locked frames are not caught up later: three running frames take 3 * 0.2 from 0.8
    // and leave 0.2.
    EXPECT_NEAR(engine::Time::GetTimeScale(), 0.2f, 1e-5f);
    Step(3);
    // Three more steps would reach -0.4; the blend stops exactly on its target, hence the exact
    // comparison.
    EXPECT_EQ(engine::Time::GetTimeScale(), 0.f);
}

TEST_F(TimeManagerTest, CountdownsFireNewestFirst)
{
    std::vector<std::string> order;
    Counter a{&order, "a"}, b{&order, "b"}, zero{&order, "zero"};
    manager->AddTimeDelegate(a.Action(), 0.05f, false, false);
    manager->AddTimeDelegate(b.Action(), 0.05f, false, false);
    manager->AddTimeDelegate(zero.Action(), 0.f, true, false);
    // With the last flag true, an action that already has a countdown is refused.
    EXPECT_FALSE(manager->AddTimeDelegate(zero.Action(), 1.f, true, true));
    Step();
    // A countdown of zero still waits for the frame's update instead of firing inside the add.
    EXPECT_EQ(order, (std::vector<std::string>{"zero"}));
    Step(3);
    EXPECT_EQ(order, (std::vector<std::string>{"zero", "b", "a"}));
    EXPECT_EQ(manager->TimeDelegateCount(), 0);
}

TEST_F(TimeManagerTest, ACountdownRemovedWhileCountdownsRunStillCountsThatFrame)
{
    // Countdowns run newest first: "late" fires first and removes the two older ones, which the pass has not
    // reached yet. The one whose time is up still fires in that frame, the other is still decremented; both are
    // gone once the frame's update ends.
    std::vector<std::string> order;
    Counter due{&order, "due"}, pending{&order, "pending"}, late{&order, "late"};
    late.onFire = [&] {
        EXPECT_TRUE(manager->RemoveTimeDelegates(due.Action()));
        EXPECT_TRUE(manager->RemoveTimeDelegates(pending.Action()));
        EXPECT_FALSE(manager->HasTimeDelegate(due.Action()));
        // Removal during the pass hides a countdown from HasTimeDelegate at once, but the entries,
        // including the one now firing, are counted until the update ends.
        EXPECT_EQ(manager->TimeDelegateCount(), 3);
    };
    manager->AddTimeDelegate(pending.Action(), 1.f, true, false);
    manager->AddTimeDelegate(due.Action(), 0.f, true, false);
    manager->AddTimeDelegate(late.Action(), 0.f, true, false);
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"late", "due"}));
    EXPECT_EQ(manager->TimeDelegateCount(), 0);
    Step(100);
    EXPECT_EQ(due.fired, 1);
    EXPECT_EQ(pending.fired, 0);
}

TEST_F(TimeManagerTest, CountdownsAddedWhileFiringWaitForTheNextFrame)
{
    Counter chained, first;
    // Its length is zero, so only having been added during the pass holds it back until the next
    // frame.
    first.onFire = [&] { manager->AddTimeDelegate(chained.Action(), 0.f, true, false); };
    manager->AddTimeDelegate(first.Action(), 0.f, true, false);
    Step();
    EXPECT_EQ(first.fired, 1);
    EXPECT_EQ(chained.fired, 0);
    EXPECT_EQ(manager->TimeDelegateCount(), 1);
    Step();
    EXPECT_EQ(chained.fired, 1);
}

TEST_F(TimeManagerTest, RemovalCheckAndFrozenCountdowns)
{
    Counter twice, spare;
    manager->AddTimeDelegate(twice.Action(), 1.f, true, false);
    manager->AddTimeDelegate(twice.Action(), 2.f, true, false);
    EXPECT_TRUE(manager->HasTimeDelegate(twice.Action()));
    // One call removes both countdowns of this action, so the second call finds nothing and
    // returns false.
    EXPECT_TRUE(manager->RemoveTimeDelegates(twice.Action()));
    EXPECT_FALSE(manager->HasTimeDelegate(twice.Action()));
    EXPECT_FALSE(manager->RemoveTimeDelegates(twice.Action()));

    manager->AddTimeDelegate(spare.Action(), 0.f, true, false, "Counter.Fire");
    manager->DisableUpdate(&ownerA);
    Step(2);
    // An update lock freezes countdowns as well as blends, even one whose time is already up.
    EXPECT_EQ(spare.fired, 0);
    {
        LogLines log;
        // False only reports what is still registered, using the name given at the add; true also
        // empties the list.
        manager->CheckIsClear(false);
        EXPECT_EQ(log.Count("TimerDelegate registered when it shouldn't. Counter.Fire"), 1);
        manager->CheckIsClear(true);
        EXPECT_EQ(manager->TimeDelegateCount(), 0);
    }
    manager->EnableUpdate(&ownerA);
    Step();
    EXPECT_EQ(spare.fired, 0);
}

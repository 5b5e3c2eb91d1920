/*
 * Exercises the manager's instance pools: acquiring, releasing, detaching, shrinking and growing
 * them over several frames. Each test works on a template built in code and checks three things
 * together: where the instance sits in the hierarchy, the pool's used and free counts, and the
 * destruction delay that counts down once per manager update. Time comes from a fake clock in the
 * headless driver, so a slow copy can be simulated without waiting. The frame budget and the copy
 * cost are static, and the setup puts them back before each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "LogLines.h"
#include "engine/core/Assets.h"
#include "engine/core/EngineFixture.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/ResourceManager.h"

using namespace Orvo;
namespace fs = std::filesystem;

namespace {

// Counts resets, so a test can tell that releasing resets an instance once and acquiring doesn't
// reset it at all.
struct Resettable : engine::MonoBehaviour, IResetInstance {
    int Resets = 0;
    void ResetInstance() override { ++Resets; }
};
// Never added to the card, which makes it the component that can't be found.
struct Marker : engine::MonoBehaviour {};
// Gives an instance whose component is gone although the prefab still has it, so the lookup on the
// copy fails after the prefab passed.
struct SelfRemoving : engine::MonoBehaviour {
    void Awake() override { engine::Object::Destroy(this); }
};

// Copying it (making an instance) takes slowSeconds of the fake clock.
engine::HeadlessDriver* s_driver = nullptr;
// Zero except in the growth test, so that copies cost no time elsewhere.
double s_slowSeconds = 0.0;
struct SlowToCopy : engine::MonoBehaviour {
    SlowToCopy() = default;
    SlowToCopy& operator=(const SlowToCopy&)
    {
        // The driver pointer is set only between SetUp and TearDown, hence the check.
        if (s_driver) s_driver->Advance(s_slowSeconds);
        return *this;
    }
};

struct Runner : engine::MonoBehaviour {};

// Every test starts with one manager, one coroutine host and the card template, from which no pool
// has been made yet.
class ResourceManagerTest : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        s_driver = m_Driver.get();
        s_slowSeconds = 0.0;
        // Some tests lower this static budget, so it is restored here rather than trusted to be at
        // its default.
        ResourceManager::s_maxGameDeltaTime = ResourceManager::DEFAULT_MAX_DELTA_TIME;
        managerObject = engine::GameObject::Create("Managers");
        manager = managerObject->AddComponent<ResourceManager>();
        runner = engine::GameObject::Create("Runner")->AddComponent<Runner>();
        card = engine::Template::Create("Card", [](engine::GameObject& root) {
            root.AddComponent<Resettable>();
            // Position, scale and rotation all differ from a plain transform, so the comparison
            // with an instance shows that they were really carried over.
            root.GetTransform()->SetLocalPosition({1, 2, 0});
            root.GetTransform()->SetLocalScale({2, 2, 1});
            root.GetTransform()->SetLocalRotation(30.f);
        });
        prefab = card->GetRoot();
        log.lines.clear();
    }
    void TearDown() override
    {
        // Cleared before the base teardown, so that no later copy can reach the driver through a
        // stale pointer.
        s_driver = nullptr;
        card.reset();
        EngineTest::TearDown();
    }
    engine::Transform* ResourcesRoot() { return manager->Root()->GetTransform(); }

    LogLines log;
    engine::GameObject* managerObject = nullptr;
    ResourceManager* manager = nullptr;
    Runner* runner = nullptr;
    std::shared_ptr<engine::Template> card;
    // Points into the card template and is usable only while that template lives.
    engine::GameObject* prefab = nullptr;
};

}  // namespace

// An instance acquired without a parent goes active under the Resources root, not under the
// inactive Pool object that holds the free ones.
TEST_F(ResourceManagerTest, HierarchyAndAcquireWithoutParent)
{
    ASSERT_EQ(manager->Root()->GetName(), "Resources");
    EXPECT_EQ(manager->Containers()->GetName(), "Pool");
    EXPECT_FALSE(manager->Containers()->GetActiveSelf());
    EXPECT_EQ(manager->Containers()->GetParent(), manager->Root());

    engine::GameObject* a = manager->AcquireInstance(prefab);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(manager->FindPool(prefab)->UsedCount(), 1);
    EXPECT_EQ(manager->FindPool(prefab)->FreeCount(), 0);
    EXPECT_EQ(a->GetParent(), manager->Root());
    EXPECT_TRUE(a->IsActiveInHierarchy());
    EXPECT_EQ(a->GetTransform()->GetLocalPosition(), prefab->GetTransform()->GetLocalPosition());
    EXPECT_EQ(a->GetTransform()->GetLocalScale(), prefab->GetTransform()->GetLocalScale());
    EXPECT_FLOAT_EQ(a->GetTransform()->GetLocalRotation(), 30.f);

    // With a parent and activate false.
    engine::GameObject* holder = engine::GameObject::Create("Page");
    // The arguments after the prefab are parent, create and activate. Creation is allowed here but
    // the instance is left switched off.
    engine::GameObject* b = manager->AcquireInstance(prefab, holder->GetTransform(), true, false);
    EXPECT_EQ(b->GetParent(), holder);
    EXPECT_FALSE(b->GetActiveSelf());
    EXPECT_NE(a, b);
}

// The default release keeps the instance: it is reset, switched off and moved into a container
// named after its prefab, ready for the next acquire.
TEST_F(ResourceManagerTest, KeepReleaseResetsOnceAndReuses)
{
    engine::GameObject* a = manager->AcquireInstance(prefab);
    auto* r = a->GetComponent<Resettable>();
    manager->ReleaseInstance(a);
    EXPECT_EQ(r->Resets, 1);
    EXPECT_FALSE(a->GetActiveSelf());
    ASSERT_NE(a->GetParent(), nullptr);
    EXPECT_EQ(a->GetParent()->GetName(), "Card");
    EXPECT_EQ(a->GetParent()->GetParent(), manager->Containers());
    EXPECT_FALSE(a->GetParent()->GetActiveSelf());
    // Keeping destroys nothing, so no delay starts.
    EXPECT_EQ(manager->ObjectsBeingDestroyedDelay(), 0);

    engine::GameObject* again = manager->AcquireInstance(prefab);
    EXPECT_EQ(again, a);
    EXPECT_EQ(r->Resets, 1);  // acquiring calls nothing

    // Three free instances: acquiring creates none.
    engine::GameObject* b = manager->AcquireInstance(prefab);
    engine::GameObject* c = manager->AcquireInstance(prefab);
    manager->ReleaseInstance(a);
    manager->ReleaseInstance(b);
    manager->ReleaseInstance(c);
    EXPECT_EQ(manager->FindPool(prefab)->FreeCount(), 3);
    engine::GameObject* d = manager->AcquireInstance(prefab);
    // Any of the three will do; the test doesn't depend on the order in which the pool hands them
    // out.
    EXPECT_TRUE(d == a || d == b || d == c);
    EXPECT_EQ(manager->FindPool(prefab)->FreeCount(), 2);

    // DESTROY destroys and starts the destruction delay.
    manager->ReleaseInstance(d, ReleaseOption::DESTROY);
    // Read before the next Step, while the destroyed object can still be asked whether it is
    // alive.
    EXPECT_FALSE(d->IsAlive());
    // The delay starts at 2 and drops by one with each frame: 2, 1, 0.
    EXPECT_EQ(manager->ObjectsBeingDestroyedDelay(), 2);
    Step();
    EXPECT_EQ(manager->ObjectsBeingDestroyedDelay(), 1);
    Step();
    EXPECT_EQ(manager->ObjectsBeingDestroyedDelay(), 0);
}

// With create false the manager may only hand out a free instance. A prefab without a pool gives
// null silently, while an existing but empty pool gives null with a warning.
TEST_F(ResourceManagerTest, CreateFalseOnEmptyPoolWarnsAndGivesNone)
{
    EXPECT_EQ(manager->AcquireInstance(prefab, nullptr, false), nullptr);
    EXPECT_TRUE(log.lines.empty());  // no pool: no message
    // Acquiring and destroying one instance leaves a pool behind with nothing in it, which is the
    // second case.
    manager->ReleaseInstance(manager->AcquireInstance(prefab), ReleaseOption::DESTROY);
    log.lines.clear();
    EXPECT_EQ(manager->AcquireInstance(prefab, nullptr, false), nullptr);
    EXPECT_EQ(log.Count("ResourceManager: instance not found for 'Card'"), 1);
}

TEST_F(ResourceManagerTest, ReleasingUnknownNoneAndTwice)
{
    // The cast gives the null a type, which selects the GameObject overload. Releasing null is
    // ignored without a message.
    manager->ReleaseInstance(static_cast<engine::GameObject*>(nullptr));
    EXPECT_TRUE(log.lines.empty());

    engine::GameObject* stranger = engine::GameObject::Create("Stranger");
    manager->ReleaseInstance(stranger);
    EXPECT_EQ(log.Count("Attempting to release an instance that has already been released or is not managed by "
                        "the pool."),
              1);
    // An object the pool doesn't know is destroyed as well as reported, so releasing a foreign
    // object ends its life.
    EXPECT_FALSE(stranger->IsAlive());

    // Twice: the second release is reported, and the free instance stays usable.
    engine::GameObject* a = manager->AcquireInstance(prefab);
    manager->ReleaseInstance(a);
    log.lines.clear();
    manager->ReleaseInstance(a);
    EXPECT_EQ(log.Count("has already been released"), 1);
    EXPECT_TRUE(a->IsAlive());
    // A frame passes so that a destroy wrongly queued by the second release would have taken
    // effect before the instance is used again.
    Step();
    engine::GameObject* again = manager->AcquireInstance(prefab);
    EXPECT_EQ(again, a);
    EXPECT_TRUE(again->IsAlive());
    EXPECT_TRUE(again->IsActiveInHierarchy());
    EXPECT_EQ(manager->FindPool(prefab)->FreeCount(), 0);
}

// Detaching forgets the pool while one instance is still out. Free instances are destroyed at
// once, and the one outside is destroyed when it comes back.
TEST_F(ResourceManagerTest, DetachedPoolDestroysInstancesComingBack)
{
    engine::GameObject* out = manager->AcquireInstance(prefab);
    engine::GameObject* free = manager->AcquireInstance(prefab);
    manager->ReleaseInstance(free);
    manager->DetachPool(prefab);
    EXPECT_EQ(manager->FindPool(prefab), nullptr);
    EXPECT_FALSE(free->IsAlive());
    EXPECT_EQ(manager->ObjectsBeingDestroyedDelay(), 2);
    Step(2);
    EXPECT_EQ(manager->ObjectsBeingDestroyedDelay(), 0);

    // KEEP can't be honoured because there is no pool to return to. The manager still recognises
    // the instance, so the "already released" message must not appear.
    manager->ReleaseInstance(out, ReleaseOption::KEEP);
    EXPECT_FALSE(out->IsAlive());
    EXPECT_EQ(manager->ObjectsBeingDestroyedDelay(), 2);
    EXPECT_EQ(log.Count("already been released"), 0);

    // A new pool for the same template starts from scratch.
    engine::GameObject* fresh = manager->AcquireInstance(prefab);
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(manager->FindPool(prefab)->UsedCount(), 1);
}

// Acquiring by component returns the matching component of the new instance, not the prefab's own,
// and releasing by component returns the whole instance.
TEST_F(ResourceManagerTest, ComponentAcquisition)
{
    auto* resettable = prefab->GetComponent<Resettable>();
    Resettable* got = manager->AcquireInstance(resettable);
    ASSERT_NE(got, nullptr);
    EXPECT_NE(got, resettable);
    manager->ReleaseInstance(got);
    // The component can still be read after the release because its instance was kept in the pool.
    EXPECT_EQ(got->Resets, 1);

    // The type is spelled out because a bare nullptr gives nothing to deduce it from.
    EXPECT_EQ(manager->AcquireInstance<Resettable>(nullptr), nullptr);
    EXPECT_EQ(log.Count("ResourceManager: invalid prefab"), 1);

    // Here the prefab itself lacks the component, so the message names the prefab and not a clone.
    EXPECT_EQ(manager->AcquireInstanceOf<Marker>(prefab), nullptr);
    EXPECT_EQ(log.Count("ResourceManager: no component 'Marker' found in prefab 'Card'"), 1);
}

// When the copy turns out to lack the component, what happens to it depends on the create flag:
// with create true it is destroyed, with create false it returns to the pool.
TEST_F(ResourceManagerTest, InstanceWithoutTheComponentIsDestroyedOrKept)
{
    // The component removes itself once its copy wakes, so the instance lacks it.
    auto vanishing =
        engine::Template::Create("Vanishing", [](engine::GameObject& root) { root.AddComponent<SelfRemoving>(); });
    auto* component = vanishing->GetRoot()->GetComponent<SelfRemoving>();

    EXPECT_EQ(manager->AcquireInstance(component, nullptr, true, true), nullptr);
    EXPECT_EQ(log.Count("ResourceManager: no behaviour 'SelfRemoving' found in 'Vanishing(Clone)'"), 1);
    const PoolData* pool = manager->FindPool(vanishing->GetRoot());
    // The failed instance must not be left in either count, or the pool would look in use for
    // good.
    EXPECT_EQ(pool->FreeCount(), 0);
    EXPECT_EQ(pool->UsedCount(), 0);
    EXPECT_EQ(manager->ObjectsBeingDestroyedDelay(), 2);

    // With create false the instance goes back to its pool.
    engine::GameObject* spare = manager->AcquireInstance(vanishing->GetRoot(), nullptr, true, false);
    manager->ReleaseInstance(spare);
    EXPECT_EQ(manager->AcquireInstance(component, nullptr, false, true), nullptr);
    EXPECT_EQ(pool->FreeCount(), 1);
    EXPECT_TRUE(spare->IsAlive());
}

// A pool with instances out must survive shrinking, since they have to come back to it; it loses
// only its free instances. A pool with nothing out is removed entirely.
TEST_F(ResourceManagerTest, ShrinkDropsOnlyUnusedPools)
{
    auto other = engine::Template::Create("Row", [](engine::GameObject&) {});
    engine::GameObject* rowPrefab = other->GetRoot();
    engine::GameObject* a = manager->AcquireInstance(prefab);
    manager->ReleaseInstance(a);
    engine::GameObject* row = manager->AcquireInstance(rowPrefab);
    engine::GameObject* rowFree = manager->AcquireInstance(rowPrefab);
    manager->ReleaseInstance(rowFree);

    manager->Shrink(true);
    EXPECT_EQ(manager->FindPool(prefab), nullptr);
    ASSERT_NE(manager->FindPool(rowPrefab), nullptr);
    EXPECT_EQ(manager->FindPool(rowPrefab)->FreeCount(), 0);
    EXPECT_FALSE(a->IsAlive());
    EXPECT_FALSE(rowFree->IsAlive());
    EXPECT_TRUE(row->IsAlive());
    // Two instances were destroyed but the delay is 2, not 4: a destroy sets the delay instead of
    // adding to it.
    EXPECT_EQ(manager->ObjectsBeingDestroyedDelay(), 2);

    // Groups: only the pools of the group shrink.
    manager->SetGroup(rowPrefab, 3);
    manager->SetGroup(prefab, 0);  // no pool made for group 0
    EXPECT_EQ(manager->FindPool(prefab), nullptr);
    manager->ReleaseInstance(row);
    engine::GameObject* cardFree = manager->AcquireInstance(prefab);
    manager->ReleaseInstance(cardFree);
    manager->ShrinkGroup(3);
    // The row was free in group 3 and is destroyed. The card's pool is outside that group and
    // keeps its free instance until ShrinkPool names it.
    EXPECT_FALSE(row->IsAlive());
    EXPECT_TRUE(cardFree->IsAlive());
    manager->ShrinkPool(prefab);
    EXPECT_FALSE(cardFree->IsAlive());
}

// Growing a pool makes copies until the frame's time budget is spent, then carries on in the next
// frame. Each copy here takes 0.1 seconds and uses up a whole frame, so three copies need three
// frames and the callback comes in a fourth.
TEST_F(ResourceManagerTest, GrowthSpreadsOverFramesWithinTheBudget)
{
    auto slow = engine::Template::Create("Slow", [](engine::GameObject& root) { root.AddComponent<SlowToCopy>(); });
    engine::GameObject* slowPrefab = slow->GetRoot();
    Step();               // the manager has started and updated
    s_slowSeconds = 0.1;  // longer than one fifteenth of a second
    int calls = 0;
    engine::GameObject* calledWith = nullptr;
    runner->StartCoroutine(manager->Load(slowPrefab, 3, [&](engine::GameObject* p) {
        ++calls;
        calledWith = p;
    }));
    // The first copy is made while StartCoroutine runs, before any Step.
    EXPECT_EQ(manager->FindPool(slowPrefab)->FreeCount(), 1);
    EXPECT_TRUE(manager->IsRunning());
    Step();
    EXPECT_EQ(manager->FindPool(slowPrefab)->FreeCount(), 2);
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(manager->FindPool(slowPrefab)->FreeCount(), 3);
    EXPECT_EQ(calls, 0);  // the frame's budget was spent after the third copy
    Step();
    // This frame makes no copy; it only finds the target reached and runs the callback.
    EXPECT_EQ(manager->FindPool(slowPrefab)->FreeCount(), 3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(calledWith, slowPrefab);
    // More frames show that the callback came once.
    Step(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(manager->IsRunning());

    // Already at the target: the callback comes at once.
    runner->StartCoroutine(manager->Load(slowPrefab, 2, [&](engine::GameObject*) { ++calls; }));
    // The count passed to Load is the wanted total, not an addition: 3 are free and 2 are asked
    // for, so no copy is made.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(manager->IsRunning());

    // No budget: growth never waits.
    ResourceManager::s_maxGameDeltaTime = 0.f;
    runner->StartCoroutine(manager->Load(slowPrefab, 6));
    // Three more copies at 0.1 seconds each, all in one step, because a budget of zero switches
    // the limit off.
    EXPECT_EQ(manager->FindPool(slowPrefab)->FreeCount(), 6);
    EXPECT_FALSE(manager->IsRunning());
}

// The budget set on the component reaches the static value when the manager starts. Afterwards the
// static alone decides whether GameNeedsUpdate reports that the frame has run too long.
TEST_F(ResourceManagerTest, StartSetsTheBudgetFromTheSetting)
{
    // Removes the fixture's manager, with a frame for the destruction, before a second one is
    // made.
    engine::Object::Destroy(managerObject);
    Step();
    engine::GameObject* o = engine::GameObject::Create("Managers2");
    // Kept inactive while the component is added, so that the setting is written before the
    // manager starts.
    o->SetActive(false);
    auto* m = o->AddComponent<ResourceManager>();
    m->SetMaxGameDeltaTime(0.f);
    o->SetActive(true);
    Step();
    EXPECT_EQ(ResourceManager::s_maxGameDeltaTime, 0.f);
    EXPECT_FALSE(ResourceManager::GameNeedsUpdate());
    ResourceManager::s_maxGameDeltaTime = 0.05f;
    EXPECT_FALSE(ResourceManager::GameNeedsUpdate());
    // 0.06 seconds exceeds the budget of 0.05. The check before it is false because no time had
    // passed in the frame.
    m_Driver->Advance(0.06);
    EXPECT_TRUE(ResourceManager::GameNeedsUpdate());
}

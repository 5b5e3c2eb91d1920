/*
 * Checks that the first component of a singleton class becomes its instance, that a later one
 * removes itself but not its object, and that the place is free again once the instance is
 * destroyed. Each class has its own instance and its own relay announcing creation and
 * destruction. The instance outlives a test's local variables unless it is destroyed, so the tests
 * destroy what they create.
 */
#include <gtest/gtest.h>

#include "LogLines.h"
#include "engine/core/EngineFixture.h"
#include "engine/core/SceneManager.h"
#include "foundation/Singleton.h"

using namespace Orvo;
using V = std::vector<std::string>;

namespace {

class TestManager : public Singleton<TestManager> {};
class OtherManager : public Singleton<OtherManager> {};

struct Watcher {
    std::vector<std::string> seen;
    void OnTest(bool created)
    {
        // Records whether the instance can be reached at the moment of the call, which tells the
        // order of the event and the change of instance.
        seen.push_back(std::string(created ? "true" : "false") + (TestManager::IsInstanced() ? "+live" : "+none"));
    }
    void OnOther(bool created) { seen.push_back(created ? "other:true" : "other:false"); }
};

struct SingletonTest : enginetest::EngineTest {
    LogLines log;
};

}  // namespace

TEST_F(SingletonTest, FirstBecomesInstanceDuplicateRemovesOnlyItself)
{
    engine::GameObject* first = engine::GameObject::Create("Managers");
    auto* one = first->AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Instance(), one);
    EXPECT_TRUE(log.Has("[INFO][Code][Managers] TestManager: awake"));

    engine::GameObject* second = engine::GameObject::Create("Spare");
    // Drops the lines of the first component, so the comparison below sees only what the duplicate
    // logs.
    log.lines.clear();
    auto* two = second->AddComponent<TestManager>();
    EXPECT_EQ(log.lines, (V{"[ERROR] TestManager: already instanced -> destroying Spare"}));
    // The duplicate counts as dead at once; its absence from the object is checked only after the
    // next step.
    EXPECT_FALSE(two->IsAlive());
    EXPECT_TRUE(second->IsAlive());
    EXPECT_EQ(TestManager::Instance(), one);
    Step();
    EXPECT_EQ(second->GetComponent<TestManager>(), nullptr);
    EXPECT_EQ(TestManager::Instance(), one);
    one->ForceInit();  // a second call on the live instance changes nothing
    EXPECT_TRUE(one->IsAlive());

    log.lines.clear();
    engine::Object::Destroy(one);
    EXPECT_EQ(log.lines, (V{"[INFO][Code][Managers] TestManager: destroy"}));
    EXPECT_FALSE(TestManager::IsInstanced());
    EXPECT_EQ(TestManager::Instance(), nullptr);

    // A later component of the class can become the instance.
    auto* three = second->AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Instance(), three);
    // Destroying the owning object frees the instance just as destroying the component does.
    engine::Object::Destroy(second);
    EXPECT_FALSE(TestManager::IsInstanced());
}

TEST_F(SingletonTest, RelayTellsCreationAndDestructionPerClass)
{
    Watcher w;
    TestManager::InstantiateRelay().AddListener({&w, &Watcher::OnTest});
    OtherManager::InstantiateRelay().AddListener({&w, &Watcher::OnOther});
    engine::GameObject* go = engine::GameObject::Create("Managers");
    go->AddComponent<TestManager>();
    auto* other = go->AddComponent<OtherManager>();
    EXPECT_EQ(OtherManager::Instance(), other);
    EXPECT_NE(static_cast<void*>(TestManager::Instance()), static_cast<void*>(other));
    engine::Object::Destroy(go->GetComponent<TestManager>());
    // "false+live" means listeners hear of the destruction while the instance is still reachable,
    // so they can use it one last time.
    EXPECT_EQ(w.seen, (V{"true+live", "other:true", "false+live"}));
    EXPECT_TRUE(OtherManager::IsInstanced());
    engine::Object::Destroy(go);
    EXPECT_FALSE(OtherManager::IsInstanced());
    // The relays belong to the classes and hold a pointer to the local watcher, so it must be
    // removed before it goes out of scope.
    TestManager::InstantiateRelay().RemoveListener({&w, &Watcher::OnTest});
    OtherManager::InstantiateRelay().RemoveListener({&w, &Watcher::OnOther});
}

TEST_F(SingletonTest, OnlyRootObjectsSurviveSceneLoads)
{
    engine::GameObject* root = engine::GameObject::Create("Root");
    engine::GameObject* child = engine::GameObject::Create("Child", root->GetTransform());
    child->AddComponent<OtherManager>();
    // A singleton on a child does not move its root to the scene that survives loads.
    EXPECT_NE(root->GetScene(), engine::SceneManager::GetDontDestroyOnLoadScene());
    // Must come before the second half: while this instance lives, the component on the top object
    // would be a duplicate.
    engine::Object::Destroy(root);
    EXPECT_FALSE(OtherManager::IsInstanced());

    engine::GameObject* top = engine::GameObject::Create("Top");
    top->AddComponent<OtherManager>();
    EXPECT_EQ(top->GetScene(), engine::SceneManager::GetDontDestroyOnLoadScene());
    engine::Object::Destroy(top);
}

/*
 * Checks the resource manager's coroutine bookkeeping, operation registry, asset cache and
 * between-scene clean against small JSON templates written to a temporary folder. The fixture
 * registers those files under identifier keys, creates one manager and hooks a recorder to its
 * four relays, so a test can compare what the manager reports with what it announced. Time moves
 * only when a test calls Step, which is why many checks come in pairs, one before and one after a
 * frame. Asset root, keys, registered types and log tags are reached through static calls, so
 * whatever a test or the setup changes there has to be undone afterwards.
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
#include "engine/core/WeakRef.h"
#include "foundation/ResourceManager.h"

using namespace Orvo;
namespace fs = std::filesystem;

namespace {

// The setup maps these 32-digit identifiers to the two JSON files. Tests pass them as text, as a
// parsed Guid or inside a reference, and all three forms must lead to the same file.
const std::string kCardGuid = "0123456789abcdef0123456789abcdef";
const std::string kRowGuid = "fedcba9876543210fedcba9876543210";

// An empty host for coroutines that a test starts itself, such as the manager's Load and
// CleanRoutine tasks, so that they run on an object other than the manager.
struct Runner : engine::MonoBehaviour {};
struct Tile : engine::MonoBehaviour {};

// Has no suspension point, so its first step is also its last and it ends inside StartCoroutine.
// The counter is held by reference and must outlive the task.
engine::Task Immediate(int& runs)
{
    ++runs;
    co_return;
}
// Counts before it waits. With frames = 3 the start brings steps to 1, two later frames bring it
// to 3, and the third frame only leaves the loop and ends the routine.
engine::Task Frames(int frames, int& steps)
{
    for (int i = 0; i < frames; ++i) {
        ++steps;
        co_await engine::WaitForFrame();
    }
}

// Records relay calls in order of arrival. Operations are kept by debug name; routines are kept as
// bare pointers that serve for comparison only, since a finished routine goes back to a pool.
struct Seen {
    std::vector<std::string> added, removed;
    std::vector<ResourceCoroutine*> started, stopped;
    void OnAdd(AsyncOperationHandle h) { added.push_back(h.DebugName()); }
    void OnDel(AsyncOperationHandle h) { removed.push_back(h.DebugName()); }
    void OnStart(ResourceCoroutine* c) { started.push_back(c); }
    void OnStop(ResourceCoroutine* c) { stopped.push_back(c); }
};

// Recreates files, keys, types, manager and listeners for each test. The manager is made last of
// the engine pieces, and the log is emptied at the end so that a test counts only its own lines.
class ResourceLoadingTest : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The process id keeps test processes running side by side from writing to, or deleting,
        // each other's files.
        m_Root = fs::temp_directory_path() / ("solwend-rm-" + std::to_string(::getpid()));
        fs::create_directories(m_Root);
        engine::Assets::SetRoot(m_Root.string());
        // The registered names must match the "$type" and component "type" strings in the JSON
        // below.
        engine::TypeRegistry::RegisterAsset<engine::Template>("Template");
        engine::TypeRegistry::RegisterComponent<Tile>("Tile");
        std::ofstream(m_Root / "card.json")
            << R"({"$type": "Template", "root": {"name": "CardView", "position": [4, 5]}})";
        std::ofstream(m_Root / "row.json")
            << R"({"$type": "Template", "root": {"name": "Row", "components": [{"type": "Tile"}]}})";
        engine::Assets::RegisterKey(kCardGuid, "card.json");
        engine::Assets::RegisterKey(kRowGuid, "row.json");
        manager = engine::GameObject::Create("Managers")->AddComponent<ResourceManager>();
        runner = engine::GameObject::Create("Runner")->AddComponent<Runner>();
        // The recorder's listener stays attached for the whole test, so it counts as one in every
        // ListenerCount check.
        manager->AddOperationRelay().AddListener(Delegate<AsyncOperationHandle>(&seen, &Seen::OnAdd));
        manager->DelOperationRelay().AddListener(Delegate<AsyncOperationHandle>(&seen, &Seen::OnDel));
        manager->AddCoroutineRelay().AddListener(Delegate<ResourceCoroutine*>(&seen, &Seen::OnStart));
        manager->DelCoroutineRelay().AddListener(Delegate<ResourceCoroutine*>(&seen, &Seen::OnStop));
        log.lines.clear();
    }
    void TearDown() override
    {
        EngineTest::TearDown();
        // This state is static and would otherwise carry over into the next test.
        engine::Assets::Clear();
        engine::Assets::SetRoot({});
        engine::TypeRegistry::Clear();
        fs::remove_all(m_Root);
    }

    fs::path m_Root;
    LogLines log;
    Seen seen;
    ResourceManager* manager = nullptr;
    Runner* runner = nullptr;
};

}  // namespace

// A routine that ends during its own start is the awkward case: its end is announced before
// StartCoroutine returns. It must be removed exactly once, without disturbing the longer routine
// that was already registered.
TEST_F(ResourceLoadingTest, RoutineFinishingInItsFirstStepLeavesOnceAndStopsNoOther)
{
    int longSteps = 0;
    ResourceCoroutine* longOne = nullptr;
    manager->StartCoroutine(longOne, "Long", Frames(3, longSteps));
    ASSERT_NE(longOne, nullptr);
    EXPECT_TRUE(manager->HasCoroutine(longOne));

    int runs = 0;
    bool finished = false;
    // Starts as a non-null dummy so that the null check below proves StartCoroutine wrote to it.
    // The pointer is never dereferenced.
    ResourceCoroutine* quick = reinterpret_cast<ResourceCoroutine*>(1);
    manager->StartCoroutine(quick, "Quick", Immediate(runs), [&] { finished = true; });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(finished);
    EXPECT_EQ(quick, nullptr);  // already back in its pool
    ASSERT_EQ(seen.started.size(), 2u);
    ASSERT_EQ(seen.stopped.size(), 1u);
    // Long was started first and Quick second, so the single stopped entry must equal started[1].
    EXPECT_EQ(seen.stopped[0], seen.started[1]);
    EXPECT_TRUE(manager->HasCoroutine(longOne));
    EXPECT_TRUE(manager->IsRunning());

    // The start already ran the first of the three steps. Two frames run the others and the third
    // ends the routine, so the manager is idle exactly here.
    Step(3);
    EXPECT_EQ(longSteps, 3);
    EXPECT_EQ(seen.stopped.size(), 2u);
    EXPECT_FALSE(manager->IsRunning());
    // Further frames must not announce the same end again.
    Step(2);
    EXPECT_EQ(seen.stopped.size(), 2u);
}

TEST_F(ResourceLoadingTest, RoutinesLogTheirStartAndEndWithTheirParent)
{
    // The tag's setting is shared by all tests, so it is switched on here and reset on the last
    // line.
    LogTags::ResourceCoroutine.SetRuntimeValue(true);
    log.lines.clear();
    // Read before anything starts, because the next routine takes this number. The unnamed routine
    // is first, OnSceneLoaded is first + 1 and its child is first + 2.
    const int first = ResourceCoroutine::s_globalIndex;
    int runs = 0;
    manager->StartCoroutine("", Immediate(runs));
    // An empty name is printed as two quotes, and a routine started outside any other has nothing
    // between "by " and "#".
    EXPECT_EQ(log.Count(Format("ResourceCoroutine Started: ''#{0} by #", first)), 1);
    EXPECT_EQ(log.Count(Format("ResourceCoroutine Ended: ''#{0} ", first)), 1);

    // A routine started during another's step names that one as its parent.
    auto parent = [](ResourceManager* m, int& r) -> engine::Task {
        // Manager and counter come in as parameters, which the coroutine keeps in its own frame;
        // captures would live in the lambda object instead.
        m->StartCoroutine("Child", Immediate(r));
        co_return;
    };
    manager->StartCoroutine("OnSceneLoaded", parent(manager, runs));
    EXPECT_EQ(log.Count(Format("ResourceCoroutine Started: Child#{0} by OnSceneLoaded#{1}", first + 2, first + 1)), 1);
    LogTags::ResourceCoroutine.ResetRuntimeValue();
}

// A routine can be stopped through the engine handle that StartCoroutine returns or through the
// ResourceCoroutine it hands out. Either way it must leave the registry at once and be announced
// as stopped.
TEST_F(ResourceLoadingTest, StoppingByHandleAndByRoutine)
{
    int steps = 0;
    ResourceCoroutine* a = nullptr;
    engine::Coroutine handle = manager->StartCoroutine(a, "A", Frames(10, steps));
    ResourceCoroutine* b = nullptr;
    manager->StartCoroutine(b, "B", Frames(10, steps));
    manager->StopCoroutine(handle);
    EXPECT_FALSE(manager->HasCoroutine(a));
    EXPECT_TRUE(manager->HasCoroutine(b));
    manager->StopCoroutine(b);
    EXPECT_EQ(seen.stopped.size(), 2u);
    // Each routine ran one step on starting, so this is 2. It must stay 2 over the next frames
    // although both had nine steps left.
    const int before = steps;
    Step(2);
    EXPECT_EQ(steps, before);
    EXPECT_FALSE(manager->IsRunning());
}

// Follows two load contexts, one created before a load and one after it, through announcing,
// freezing, completion, release and reuse. A context gathers the operations announced while it
// listens, so the moment of its creation decides what it holds.
TEST_F(ResourceLoadingTest, RegistryRelaysAndLoadContexts)
{
    ResourceManager::LoadContext* early = ResourceManager::LoadContext::Create();
    AAssetReference<engine::Template> reference(kCardGuid);
    AsyncOperationHandle h = reference.LoadAssetAsync();
    ResourceManager::LoadContext* late = ResourceManager::LoadContext::Create();
    EXPECT_EQ(manager->ActiveOperations().Count(), 1);
    EXPECT_TRUE(manager->IsRunning());
    EXPECT_TRUE(early->IsLoading());
    EXPECT_FALSE(late->IsLoading());  // it never sees what came before it

    manager->NotifyOperation(h);  // twice: registered once, announced twice
    EXPECT_EQ(manager->ActiveOperations().Count(), 1);
    EXPECT_EQ(seen.added.size(), 2u);
    EXPECT_EQ(early->Operations().Count(), 1);
    // The second announcement is how the late context gets to know the operation, while the early
    // one does not list it twice.
    EXPECT_EQ(late->Operations().Count(), 1);

    manager->NotifyOperation(AsyncOperationHandle());
    EXPECT_EQ(log.Count("An invalid operation can't be registered"), 1);

    // Freezes the late context: the row load that follows reaches the early context only, giving 1
    // and 2.
    late->IgnoreNextOperations();
    AAssetReference<engine::Template> other(kRowGuid);
    other.LoadAssetAsync();
    EXPECT_EQ(late->Operations().Count(), 1);
    EXPECT_EQ(early->Operations().Count(), 2);

    Step();
    EXPECT_TRUE(reference.IsLoaded());
    EXPECT_FALSE(early->IsLoading());
    EXPECT_FALSE(late->IsLoading());
    // Both operations are still registered at this point. IsRunning turns false because they have
    // completed, not because they are gone.
    EXPECT_FALSE(manager->IsRunning());
    ASSERT_NE(reference.Asset(), nullptr);
    EXPECT_EQ(reference.Asset()->GetRoot()->GetName(), "CardView");

    // Destroying the operation unregisters it, also from a frozen context.
    reference.ReleaseAsset();
    // Of the two registered operations the card's one goes, so the counts fall from 2 to 1 in the
    // manager and the early context, and from 1 to 0 in the late one.
    EXPECT_FALSE(reference.IsValid());
    EXPECT_EQ(reference.Asset(), nullptr);
    EXPECT_EQ(manager->ActiveOperations().Count(), 1);
    EXPECT_EQ(seen.removed.size(), 1u);
    EXPECT_EQ(late->Operations().Count(), 0);
    EXPECT_EQ(early->Operations().Count(), 1);

    // A released context comes back empty, unfrozen, listening once.
    ResourceManager::LoadContext::Release(late);
    // Release takes the pointer by reference and clears it, so the caller can't go on using a
    // pooled context.
    EXPECT_EQ(late, nullptr);
    ResourceManager::LoadContext* again = ResourceManager::LoadContext::Create();
    EXPECT_EQ(again->Operations().Count(), 0);
    EXPECT_EQ(manager->AddOperationRelay().ListenerCount(), 3);  // seen, early, again
    AAssetReference<engine::Template> third(kCardGuid);
    third.LoadAssetAsync();
    EXPECT_EQ(again->Operations().Count(), 1);
    ResourceManager::LoadContext::Release(again);
    ResourceManager::LoadContext::Release(early);
    // With both contexts released, only the recorder is left listening.
    EXPECT_EQ(manager->AddOperationRelay().ListenerCount(), 1);
    other.ReleaseAsset();
    third.ReleaseAsset();
}

// Assets are cached by reference key, so repeated requests share one operation and one entry,
// whichever form the identifier has. Disposing removes the entry together with its operation.
TEST_F(ResourceLoadingTest, AssetCacheLoadsOnceAndDisposes)
{
    AssetReference reference(kCardGuid);
    engine::Template* a = manager->GetAsset<engine::Template>(reference);
    engine::Template* b = manager->GetAsset<engine::Template>(reference);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(manager->ManagedAssetCount(), 1);
    // Two requests, one announced load: the second was answered from the cache.
    EXPECT_EQ(seen.added.size(), 1u);

    // By identifier text and by identifier value: one entry.
    Guid guid = GuidExtensions::ParseAssetGuid(kRowGuid);
    engine::Template* byText = manager->GetAsset<engine::Template>(kRowGuid);
    engine::Template* byGuid = manager->GetAsset<engine::Template>(guid);
    ASSERT_NE(byText, nullptr);
    EXPECT_EQ(byText, byGuid);
    EXPECT_EQ(manager->ManagedAssetCount(), 2);

    // Sub-object names: an empty name keeps no type, a name makes one key per type.
    AssetReference named(kCardGuid);
    named.SetSubObjectName(std::string("Face"));
    EXPECT_EQ(AssetRefKey(named, typeid(engine::Template)).m_subAssetType, std::type_index(typeid(engine::Template)));
    EXPECT_FALSE(AssetRefKey(reference, typeid(engine::Template)).m_subAssetType.has_value());
    AssetReference emptyName(kCardGuid);
    emptyName.SetSubObjectName(std::string());
    // An empty name and no name at all are different keys, although neither keeps a type.
    EXPECT_FALSE(AssetRefKey(emptyName, typeid(engine::Template)) == AssetRefKey(reference, typeid(engine::Template)));
    EXPECT_FALSE(AssetRefKey(named, typeid(engine::Template)) == AssetRefKey(named, typeid(engine::Asset)));

    bool called = false;
    manager->GetAssetAsync<engine::Template>(
        reference, [&](const AsyncOperationHandle& h) { called = h.Result<engine::Template>() == a; });
    // No Step has run since the request, so for a cached asset the callback comes before
    // GetAssetAsync returns.
    EXPECT_TRUE(called);

    manager->DisposeAsset<engine::Template>(reference);
    EXPECT_EQ(manager->ManagedAssetCount(), 1);
    EXPECT_EQ(seen.removed.size(), 1u);
    manager->DisposeAsset(kCardGuid);  // not cached: nothing
    // Disposing by Guid value removes the row entry that was loaded by text.
    manager->DisposeAsset(guid);
    EXPECT_EQ(manager->ManagedAssetCount(), 0);
    EXPECT_EQ(manager->ActiveOperations().Count(), 0);

    // A malformed identifier text loads and disposes of nothing.
    log.lines.clear();
    EXPECT_EQ(manager->GetAsset<engine::Template>(std::string("not-a-guid")), nullptr);
    manager->DisposeAsset(std::string("0123"));
    EXPECT_EQ(manager->ManagedAssetCount(), 0);
    // Still the card and row loads from above. Neither the cached requests nor the malformed text
    // announced an operation.
    EXPECT_EQ(seen.added.size(), 2u);
    EXPECT_EQ(log.Count("not an asset identifier: not-a-guid"), 1);
    EXPECT_EQ(log.Count("not an asset identifier: 0123"), 1);

    // A failed load gives none and stays cached.
    EXPECT_EQ(manager->GetAsset<engine::Template>(std::string("00000000000000000000000000000001")), nullptr);
    // The identifier requested above is well formed but has no key registered, so it passes
    // parsing and fails in loading. Unlike the malformed text, it takes up a cache entry.
    EXPECT_EQ(manager->ManagedAssetCount(), 1);
}

// CleanRoutine must wait for pending destruction, then drop instances, cached assets and
// operations, and put a new root in place of the old one.
TEST_F(ResourceLoadingTest, AcquireByReferenceAndCleanBetweenScenes)
{
    engine::GameObject* card = manager->AcquireInstance(AssetReference(kCardGuid));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetName(), "CardView(Clone)");
    EXPECT_EQ(card->GetTransform()->GetLocalPosition(), (engine::Vector3{4, 5, 0}));
    engine::GameObject* row = manager->AcquireInstanceByGuid(kRowGuid);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(manager->AcquireInstanceByGuid("not-a-guid"), nullptr);
    EXPECT_EQ(manager->ManagedAssetCount(), 2);

    // An instance out without a parent is reported and destroyed by the clean.
    row->GetTransform()->SetParent(nullptr);
    // This sets the destruction delay, which is what makes the clean below wait instead of
    // finishing in its first step.
    manager->ReleaseInstance(card, ReleaseOption::DESTROY);  // a destroy this frame
    // Weak handles: the destroyed objects are freed, so only a handle can say they are gone.
    engine::WeakRef<engine::GameObject> oldRoot(manager->Root());
    engine::WeakRef<engine::GameObject> rowHandle(row);
    int cleanedAt = -1;
    int frame = 0;
    // Kept in a named variable because the coroutine reads its captures from the lambda object,
    // which has to stay alive until the routine ends.
    auto watch = [&]() -> engine::Task {
        co_await manager->CleanRoutine();
        cleanedAt = frame;
    };
    runner->StartCoroutine(watch());
    EXPECT_TRUE(oldRoot);
    // Writes the shared frame variable that the watcher copies on completion. The limit of four
    // frames ends the loop even if the clean never finishes.
    for (frame = 1; frame <= 4 && cleanedAt < 0; ++frame) Step();
    EXPECT_FALSE(oldRoot);
    EXPECT_FALSE(rowHandle);
    EXPECT_EQ(log.Count("ResourceManager: instance 'Row(Clone)' was not released"), 1);
    EXPECT_EQ(manager->ManagedAssetCount(), 0);
    EXPECT_EQ(manager->ActiveOperations().Count(), 0);
    ASSERT_NE(manager->Root(), nullptr);
    // Raw gives the old address for comparison only; the object behind it is already gone.
    EXPECT_NE(manager->Root(), oldRoot.Raw());
    EXPECT_FALSE(manager->Containers()->GetActiveSelf());
    EXPECT_GE(cleanedAt, 2);

    // With nothing pending it cleans in its first step.
    engine::WeakRef<engine::GameObject> rootBefore(manager->Root());
    runner->StartCoroutine(manager->CleanRoutine());
    // No Step in between: the old root is replaced while StartCoroutine is still running.
    EXPECT_FALSE(rootBefore);
}

// Pins down the exact wait. Releasing with DESTROY sets a delay of two updates, so the old root
// survives the start and the first frame and is gone after the second.
TEST_F(ResourceLoadingTest, CleanWaitsTwoManagerUpdatesAfterADestroy)
{
    engine::GameObject* card = manager->AcquireInstance(AssetReference(kCardGuid));
    manager->ReleaseInstance(card, ReleaseOption::DESTROY);
    engine::WeakRef<engine::GameObject> root(manager->Root());
    runner->StartCoroutine(manager->CleanRoutine());
    EXPECT_TRUE(root);
    Step();
    EXPECT_TRUE(root);
    Step();
    EXPECT_FALSE(root);
}

// The routine's name shows the component type when the prefab is given as a component, and
// GameObject when it is given as an object.
TEST_F(ResourceLoadingTest, LoadNamesItsRoutineAfterTheType)
{
    LogTags::ResourceCoroutine.SetRuntimeValue(true);
    engine::Template* row = manager->GetAsset<engine::Template>(kRowGuid);
    log.lines.clear();
    runner->StartCoroutine(manager->Load(row->GetRoot()->GetComponent<Tile>(), 2));
    EXPECT_EQ(log.Count("Started: IncreasePoolSize(Tile)#"), 1);
    // Checked without a Step, so both copies were made in the routine's first step.
    EXPECT_EQ(manager->FindPool(row->GetRoot())->FreeCount(), 2);
    runner->StartCoroutine(manager->Load(row->GetRoot(), 3));
    EXPECT_EQ(log.Count("Started: IncreasePoolSize(GameObject)#"), 1);
    LogTags::ResourceCoroutine.ResetRuntimeValue();
}

/*
 * Loads one small JSON template through a ResourceManager and checks what asset references,
 * component references and resource instances report before, during and after a load. SetUp writes
 * the file to a temporary folder, ties kGuid to it, registers the types it names and creates the
 * manager, so a reference made with kGuid leads to that file. An asynchronous load ends in an
 * engine step or in WaitForCompletion, so the tests look at the handles on both sides of that
 * point.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "LogLines.h"
#include "engine/core/Assets.h"
#include "engine/core/EngineFixture.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/ResourceManager.h"

using namespace Orvo;
namespace fs = std::filesystem;

namespace {
// The text is both the asset key and a form Guid::Parse accepts, 32 hex digits without dashes, so
// one constant serves text references and Guid values.
const std::string kGuid = "00112233445566778899aabbccddeeff";

struct Badge : engine::MonoBehaviour {};

class AssetReferenceTest : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The process id keeps test programs that run at the same time out of each other's folder.
        m_Root = fs::temp_directory_path() / ("solwend-aref-" + std::to_string(::getpid()));
        fs::create_directories(m_Root);
        engine::Assets::SetRoot(m_Root.string());
        engine::TypeRegistry::RegisterComponent<Badge>("Badge");
        engine::TypeRegistry::RegisterAsset<engine::Template>("Template");
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before anything loads it. The names "Template" and "Badge" in the text must
        // match the two registrations above.
        std::ofstream(m_Root / "badge.json")
            << R"({"$type": "Template", "root": {"name": "Badge", "components": [{"type": "Badge"}]}})";
        engine::Assets::RegisterKey(kGuid, "badge.json");
        manager = engine::GameObject::Create("Managers")->AddComponent<ResourceManager>();
    }
    void TearDown() override
    {
        // The engine is taken down first, while assets, types and folder are still in place; those
        // are cleared afterwards.
        EngineTest::TearDown();
        engine::Assets::Clear();
        engine::Assets::SetRoot({});
        engine::TypeRegistry::Clear();
        fs::remove_all(m_Root);
    }
    fs::path m_Root;
    LogLines log;
    ResourceManager* manager = nullptr;
};
}  // namespace

TEST_F(AssetReferenceTest, ExtensionsOnReferencesAndIdentifiers)
{
    AAssetReference<engine::Template> empty;
    EXPECT_FALSE(AssetReferenceExtensions::IsSet(&empty));
    // A null reference is a permitted argument and counts as not set.
    EXPECT_FALSE(AssetReferenceExtensions::IsSet(static_cast<AssetReference*>(nullptr)));
    EXPECT_FALSE(AssetReferenceExtensions::TryLoadAssetAsync(&empty));
    AAssetReference<engine::Template> never(kGuid);
    // There is nothing to release before a load, so the call answers false and leaves the
    // reference as it was.
    EXPECT_FALSE(AssetReferenceExtensions::TryReleaseAsset(&never));
    EXPECT_FALSE(never.IsLoading());
    EXPECT_FALSE(never.IsLoaded());

    EXPECT_TRUE(AssetReferenceExtensions::TryLoadAssetAsync(&never));
    // Starting a load does not finish it: the reference stays in the loading state until the step
    // below.
    EXPECT_TRUE(never.IsLoading());
    EXPECT_TRUE(AssetReferenceExtensions::IsLoading(never.OperationHandle()));
    Step();
    EXPECT_TRUE(AssetReferenceExtensions::IsLoaded(never.OperationHandle()));
    EXPECT_TRUE(AssetReferenceExtensions::TryReleaseAsset(&never));
    // After the release the reference has no valid operation, though it did load before.
    EXPECT_FALSE(never.IsValid());

    EXPECT_EQ(AssetReferenceExtensions::ToAssetReference(Guid{}).AssetGUID(), "");
    Guid g = *Guid::Parse(kGuid);
    EXPECT_EQ(AssetReferenceExtensions::ToGuid(AssetReferenceExtensions::ToAssetReference(g)), g);
    EXPECT_TRUE(AssetReferenceExtensions::IsEmpty(Guid{}));
    EXPECT_FALSE(AssetReferenceExtensions::IsEmpty(g));
}

TEST_F(AssetReferenceTest, ComponentReferenceHandles)
{
    ComponentReference<Badge> reference(kGuid);
    EXPECT_FALSE(reference.OperationHandle().IsValid());
    EXPECT_EQ(reference.Asset(), nullptr);
    AsyncOperationHandle chained = reference.LoadAssetAsync();
    // The reference keeps the handle of the component step, the one LoadAssetAsync returned, and
    // not that of the template load beneath it.
    EXPECT_EQ(reference.OperationHandle(), chained);
    EXPECT_EQ(manager->ActiveOperations().Count(), 2);  // the template load and the component step
    // Completes both operations at once, without an engine step.
    chained.WaitForCompletion();
    Badge* badge = chained.Result<Badge>();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(reference.Asset(), badge);
    // The plain name shows that the loaded component belongs to the template's own object; a copy
    // is named "Badge(Clone)", as seen further down.
    EXPECT_EQ(badge->GetGameObject()->GetName(), "Badge");
    EXPECT_TRUE(ComponentReference<Badge>::ValidateAsset(badge->GetGameObject()));
    EXPECT_FALSE(ComponentReference<Badge>::ValidateAsset(std::string("badge.json")));

    // One release ends both operations, so the count falls from 2 to 0.
    reference.ReleaseAsset();
    EXPECT_FALSE(reference.OperationHandle().IsValid());
    EXPECT_EQ(reference.Asset(), nullptr);
    EXPECT_EQ(manager->ActiveOperations().Count(), 0);

    // An instantiation is neither reported nor kept.
    AsyncOperationHandle made = reference.InstantiateAsync(nullptr, false);
    EXPECT_EQ(manager->ActiveOperations().Count(), 0);
    // The handle is held only by this test, and the copy is there after one step.
    Step();
    ASSERT_TRUE(made.IsDone());
    Badge* copy = made.Result<Badge>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetGameObject()->GetName(), "Badge(Clone)");
    EXPECT_TRUE(copy->GetGameObject()->IsActiveInHierarchy());
}

TEST_F(AssetReferenceTest, ResourceGuidComparisons)
{
    ResourceGuid none;
    ResourceGuid empty(std::string(""));
    ResourceGuid a(std::string("abc"));
    // Compared with text, a missing guid and an empty one are equal in both directions. Compared
    // as objects, as with &empty, they differ. Letters must match in case as well.
    EXPECT_TRUE(empty.Equals(std::optional<std::string>()));
    EXPECT_TRUE(none.Equals(std::optional<std::string>("")));
    EXPECT_FALSE(none.Equals(&empty));
    EXPECT_TRUE(none.Equals(&none));
    EXPECT_FALSE(a.Equals(static_cast<const ResourceGuid*>(nullptr)));
    EXPECT_TRUE(a.Equals(std::optional<std::string>("abc")));
    EXPECT_FALSE(a.Equals(std::optional<std::string>("ABC")));
    EXPECT_FALSE(empty.IsValid());
    EXPECT_TRUE(a.IsValid());
    EXPECT_EQ(none.Hash(), 0u);
    ResourceGuid copy;
    copy.CopyFrom(a);
    EXPECT_TRUE(copy.Equals(&a));
}

TEST_F(AssetReferenceTest, ResourceInstanceMakesOneCopy)
{
    engine::Template* t = manager->GetAsset<engine::Template>(kGuid);
    ASSERT_NE(t, nullptr);
    ResourceInstance<engine::GameObject> holder(t->GetRoot());
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    holder.Instantiate(parent->GetTransform());
    engine::GameObject* first = holder.Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetParent(), parent);
    // The holder already has an instance, so the second call makes no new copy and the pointer
    // stays the same.
    holder.Instantiate(parent->GetTransform());
    EXPECT_EQ(holder.Instance(), first);
    // Destroy ends the copy at once, without a step, and clears the holder.
    holder.Destroy();
    EXPECT_EQ(holder.Instance(), nullptr);
    EXPECT_FALSE(first->IsAlive());
}

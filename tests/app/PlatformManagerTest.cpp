/*
 * Checks how the platform manager picks a store, looks up credential records and quits. The
 * manager sits on the same object as the online root, and a store component can be attached
 * through m_platform before the object wakes. With none attached the type is NONE. The tests
 * differ mainly in whether the object is active while it is put together, because the manager
 * enables its store on waking.
 */
#include <gtest/gtest.h>

#include "tests/app/OnlineRoot.h"
#include "app/CoreApplication.h"
#include "app/PlatformManager.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace CorvaneNet::Store;
using CorvaneNet::Foundation::CoreApplication;

namespace {

// The driver is a plain member, so the engine runs before a test creates its first object and
// lasts until the fixture is destroyed.
class PlatformManagerTest : public ::testing::Test {
protected:
    // The root with its store manager beside it, as the online module makes it.
    PlatformManager* MakeRoot()
    {
        root = engine::GameObject::Create("CorvaneManager");
        auto* manager = root->AddComponent<PlatformManager>();
        testsupport::MakeOnlineRoot(root);
        return manager;
    }
    engine::HeadlessDriver driver{0.1};
    engine::GameObject* root = nullptr;
};

// Product, deployment and secret are the same in all records, so tests tell them apart by sandbox,
// artifact and client.
EpicCredentialData Record(const char* sandbox, const char* artifact, const char* client)
{
    EpicCredentialData record;
    record.m_ProductId = "prod";
    record.m_SandboxId = sandbox;
    record.m_ArtifactID = artifact;
    record.m_DeploymentId = "deploy";
    record.m_ClientId = client;
    record.m_ClientSecret = "s3cr3t-value";
    return record;
}

TEST_F(PlatformManagerTest, WithoutAStoreComponentTheBuildRunsOnNoStore)
{
    PlatformManager* manager = MakeRoot();
    ASSERT_EQ(PlatformManager::Instance(), manager);
    EXPECT_EQ(manager->PlatformType(), EPlatformType::NONE);
    EXPECT_FALSE(manager->IsSteam());
    EXPECT_FALSE(manager->IsGOG());
    EXPECT_FALSE(manager->IsEpic());
    EXPECT_EQ(EpicManager::Instance(), nullptr);
}

// The object stays inactive until everything is attached. MakeOnlineRoot restores the state it
// finds, so it does not wake the object either.
TEST_F(PlatformManagerTest, TheAttachedStoreComponentNamesTheStoreAndIsEnabledOnWake)
{
    // Made inactive so that the store is picked before the manager wakes.
    root = engine::GameObject::Create("CorvaneManager");
    root->SetActive(false);
    auto* epic = root->AddComponent<EpicManager>();
    // Switched off on purpose, so that the enabled state seen after waking can only be the
    // manager's doing.
    epic->SetEnabled(false);
    auto* manager = root->AddComponent<PlatformManager>();
    manager->m_platform = epic;
    testsupport::MakeOnlineRoot(root);
    // Waking is the moment under test: it turns the component on and makes it the Epic instance.
    root->SetActive(true);
    EXPECT_TRUE(epic->GetEnabled());
    EXPECT_TRUE(manager->IsEpic());
    EXPECT_FALSE(manager->IsSteam());
    EXPECT_EQ(manager->AsEpicManager(), epic);
    EXPECT_EQ(manager->AsSteamManager(), nullptr);
    EXPECT_EQ(EpicManager::Instance(), epic);
    // A store component that goes away leaves no store behind.
    engine::Object::DestroyImmediate(epic);
    // The type is worked out from the component as it is now, not remembered from waking. The epic
    // pointer must not be used any more at this point.
    EXPECT_EQ(manager->PlatformType(), EPlatformType::NONE);
}

TEST_F(PlatformManagerTest, TheCredentialLookupMatchesSandboxAndArtifactExactly)
{
    PlatformManager* manager = MakeRoot();
    // Both records share the sandbox, so a lookup that looked at the sandbox alone would return
    // client-a instead of client-b.
    manager->m_EpicCredentialDatas = {Record("sandbox", "artifact-a", "client-a"),
                                      Record("sandbox", "artifact-b", "client-b")};
    const EpicCredentialData* found = manager->GetEpicCredentialData("sandbox", "artifact-b");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->m_ClientId, "client-b");
    EXPECT_EQ(manager->GetEpicCredentialData("sandbox", "artifact-c"), nullptr);
    // Case counts, and so does the full length: Sandbox does not match sandbox, and artifact does
    // not match artifact-a.
    EXPECT_EQ(manager->GetEpicCredentialData("Sandbox", "artifact-a"), nullptr);
    EXPECT_EQ(manager->GetEpicCredentialData("sandbox", "artifact"), nullptr);
}

TEST_F(PlatformManagerTest, ACredentialRecordPrintsWithoutItsSecret)
{
    // The whole text is compared, so an added line with the secret would fail the test. Artifact
    // comes before sandbox in the output.
    EXPECT_EQ(Record("sandbox", "artifact", "client").ToString(),
              "Solwend (prod)\nartifact\nsandbox\ndeploy\nclient\n");
}

TEST_F(PlatformManagerTest, QuittingEndsWithExitCodeTwo)
{
    MakeRoot();
    // Only requests the end with code 2. The process goes on, which is how the test can still read
    // both values.
    PlatformManager::QuitApplication();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_EQ(engine::Application::GetExitCode(), 2);
}

}  // namespace

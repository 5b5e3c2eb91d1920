/*
 * Loads a template by key, first waiting for it and then asynchronously, from an asset folder
 * written for the test, and checks what becomes of the handle. The asset root and the registered
 * keys outlive the test unless cleared, so both are reset before the folder is deleted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/core/Assets.h"
#include "engine/core/EngineFixture.h"
#include "engine/core/Template.h"
#include "foundation/ConsoleCommandUtility.h"

using namespace Orvo;
namespace fs = std::filesystem;

using ConsoleCommandUtilityTest = enginetest::EngineTest;

TEST_F(ConsoleCommandUtilityTest, LoadsByKeyWaitsAndReleases)
{
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("solwend-ccu-" + std::to_string(::getpid()));
    fs::create_directories(root);
    std::ofstream(root / "page.json") << R"({"root": {"name": "Page"}})";
    engine::Assets::SetRoot(root.string());
    engine::Assets::RegisterKey("ui/page", "page.json");

    AsyncOperationHandle handle;
    ASSERT_TRUE(ConsoleCommandUtility::LoadAsset<engine::Template>(handle, "ui/page"));
    EXPECT_EQ(handle.Result<engine::Template>()->GetRoot()->GetName(), "Page");
    int destroyed = 0;
    handle.OnDestroyed([&](const AsyncOperationHandle&) { ++destroyed; });
    ConsoleCommandUtility::ReleaseAsset<engine::Template>(handle);
    // The callback has run by the time ReleaseAsset returns, and the handle is no longer valid.
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(handle.IsValid());

    AsyncOperationHandle missing;
    EXPECT_FALSE(ConsoleCommandUtility::LoadAsset<engine::Template>(missing, "ui/none"));
    // A failed load still counts as done, so code that waits on IsDone comes to an end.
    EXPECT_TRUE(missing.IsDone());

    AsyncOperationHandle pending = ConsoleCommandUtility::LoadAssetAsync<engine::Template>("ui/page");
    // The asynchronous load isn't finished within the call; one Step completes it.
    EXPECT_FALSE(pending.IsDone());
    Step();
    EXPECT_TRUE(pending.IsDone());

    engine::Assets::Clear();
    engine::Assets::SetRoot({});
    fs::remove_all(root);
}

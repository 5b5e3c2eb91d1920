/*
 * Checks the save layer from its developer preference through requests and responses to the
 * platform managers. A request carries a callback, and SetResult both marks it done and calls that
 * callback with a shared response. The platform tests add a manager to a running headless engine
 * and show that a load there only logs a line. The forced error is a shared preference, so its
 * test puts it back at the end.
 */
#include <gtest/gtest.h>

#include "app/OrvoSaveManager.h"
#include "foundation/ConsoleCommand.h"
#include "engine/core/EngineFixture.h"
#include "foundation/LogLines.h"

using Orvo::SaveManager;
using Code = SaveManager::EReturnCode;

// The save layer's developer preference is listed with every console variable, and a code is read by its name
// through the console's parameter reader.
TEST(OrvoSaveManager, TheForcedSaveErrorIsAListedConsoleVariableSetByTheCodesName)
{
    auto& forced = SaveManager::Preferences::ForceSaveError;
    EXPECT_EQ(forced.Name(), "Save.ForceSaveError");
    EXPECT_EQ(forced.Description(), "Force a specific type of save error");
    EXPECT_EQ(forced.Value(), Code::OK);
    bool listed = false;
    // Listed means that the container holds this very object: addresses are compared, not names.
    for (Orvo::IConsoleVariable* variable : Orvo::PreferencesContainer::GetVariables(false))
        listed |= variable == &forced;
    EXPECT_TRUE(listed);

    // Parameter 0 is set and parameter 1 is disk_full, so index 1 is read. The lower-case text
    // still gives DISK_FULL.
    Orvo::ConsoleCommand::Parameters parameters("set disk_full");
    Code code = Code::OK;
    ASSERT_TRUE(parameters.GetValue(1, code));
    EXPECT_EQ(code, Code::DISK_FULL);
    forced.SetRuntimeValue(code);
    EXPECT_EQ(forced.Value(), Code::DISK_FULL);
    // The preference is shared by the whole process; a forced code left behind would carry over
    // into later tests.
    forced.ResetRuntimeValue();
    EXPECT_EQ(forced.Value(), Code::OK);
}

TEST(OrvoSaveManager, RequestsCompleteThroughTheirResult)
{
    int calls = 0;
    SaveManager::DeleteRequest request("slot", [&](const std::shared_ptr<const SaveManager::BaseResponse>& r) {
        ++calls;
        EXPECT_EQ(r->ReturnCode, Code::FILE_NOT_FOUND);
    });
    // A null result is ignored: the request stays open and the callback is not called.
    request.SetResult(nullptr);
    EXPECT_FALSE(request.IsDone());
    EXPECT_EQ(calls, 0);
    request.SetResult(SaveManager::BaseResponse::Shared(Code::FILE_NOT_FOUND));
    EXPECT_TRUE(request.IsDone());
    // A done request does not refuse another result. The callback runs again, so whoever completes
    // a request has to do it once.
    request.SetResult(SaveManager::BaseResponse::Shared(Code::FILE_NOT_FOUND));
    EXPECT_EQ(calls, 2);
    // Comparing shared pointers compares addresses, so equal codes have to give the same response
    // object, not merely an equal one.
    EXPECT_EQ(SaveManager::BaseResponse::Shared(Code::OK), SaveManager::BaseResponse::Shared(Code::OK));
    EXPECT_FALSE(SaveManager::BaseResponse::Shared(Code::DISK_FULL)->PlatformErrorInfo);

    SaveManager::SaveRequest save("slot", {1, 2, 3}, 3, {});
    save.SourcePath = "/tmp/x";
    save.Blobs.resize(1);
    // The resize before this makes slot 0 exist. Bytes, size and source path all move into the
    // blob and are cleared on the request, so the same data is not held in two places.
    save.MoveDataToBlob(0, "");
    EXPECT_EQ(save.Blobs[0].Name, "Default");
    EXPECT_EQ(save.Blobs[0].Data, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(save.Blobs[0].DataSize, 3);
    EXPECT_EQ(save.Blobs[0].SourcePath, "/tmp/x");
    EXPECT_TRUE(save.Data.empty());
    EXPECT_EQ(save.DataSize, 0);
    EXPECT_TRUE(save.SourcePath.empty());

    // A size of -1 stands for the length of the buffer: 0 for an empty one, 10 for ten bytes. A
    // given size is kept even if the buffer is longer, as the 4 shows.
    EXPECT_EQ(SaveManager::LoadResponse(Code::OK, "f", {}, -1).DataSize, 0);
    EXPECT_EQ(SaveManager::LoadResponse(Code::OK, "f", std::vector<std::uint8_t>(10), -1).DataSize, 10);
    EXPECT_EQ(SaveManager::LoadResponse(Code::OK, "f", std::vector<std::uint8_t>(10), 4).DataSize, 4);
    EXPECT_TRUE(SaveManager::SaveInfoResponse().Filenames.empty());
    std::vector<std::string> names{"b", "a"};
    EXPECT_EQ(SaveManager::SaveInfoResponse(Code::OK, &names).Filenames, names);
}

struct OrvoSaveManagerTest : enginetest::EngineTest {};

TEST_F(OrvoSaveManagerTest, PlatformsCarryTheirSettingsAndLeaveStorageUnbound)
{
    LogLines log;
    auto* go = engine::GameObject::Create("Platform");
    auto* ps4 = go->AddComponent<Orvo::SaveManagerPS4>();
    EXPECT_EQ(ps4->MaxDirNameCount(), 2u);
    EXPECT_EQ(ps4->MaxSaveStorageSize(), 536870912);
    EXPECT_EQ(Orvo::SaveManagerPS4::MountInfo("Main").TitleText, "Main");
    EXPECT_TRUE(Orvo::SaveManagerPS4::MountInfo("Main").CreateIfNotExisting);
    EXPECT_EQ(Orvo::SaveManagerStandalone().MaxSaveStorageSize(), -1);
    EXPECT_EQ(Orvo::SaveManagerStandalone().m_extension, ".sav");
    bool called = false;
    SaveManager::LoadRequest load("slot", [&](const auto&) { called = true; });
    // This call neither throws nor sets a result, so a caller that waits for IsDone or the
    // callback gets no answer from it. The log line is the only sign.
    ps4->Load(load);
    EXPECT_FALSE(load.IsDone());
    EXPECT_FALSE(called);
    EXPECT_EQ(log.Count("Load: not implemented"), 1);
    engine::Object::Destroy(go);
}

/*
 * Checks what the Log component does when it is added: it writes the system lines, loads the
 * ignore keywords and echoes later messages to standard output. LogLines collects the same
 * messages, so each one can be checked in both places.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "LogLines.h"
#include "engine/core/EngineFixture.h"
#include "foundation/SystemInfo.h"

using namespace Orvo;

namespace {
struct LogComponentTest : enginetest::EngineTest {
    LogLines log;
    void TearDown() override
    {
        // The keywords are static and would filter the logs of later tests. The preference is
        // reset first, because the list is then rebuilt from it.
        Log::Preferences::IgnoreKeywords.ResetRuntimeValue();
        Log::SetupIgnoreKeywords();
        EngineTest::TearDown();
    }
};
}  // namespace

TEST_F(LogComponentTest, EnableWritesSystemLinesLoadsKeywordsAndEchoes)
{
    // Set before the component exists, since the keywords are read when it is enabled.
    Log::Preferences::IgnoreKeywords.SetRuntimeValue("dropme");
    EXPECT_TRUE(Log::IgnoreKeywordList().empty());  // only the component loads them
    // Drops earlier messages, so that the awake line is at index 0.
    log.lines.clear();
    testing::internal::CaptureStdout();
    engine::GameObject* go = engine::GameObject::Create("Log");
    Log* component = go->AddComponent<Log>();
    Log::Info("echoed line");
    Log::Info("dropme please");
    std::string out = testing::internal::GetCapturedStdout();

    EXPECT_EQ(Log::Instance(), component);
    EXPECT_EQ(Log::IgnoreKeywordList(), (std::vector<std::string>{"dropme"}));
    ASSERT_GE(log.lines.size(), 6u);
    EXPECT_EQ(log.lines[0], "[INFO][Code][Log] Log: awake");
    const SystemInfo& info = SystemInfo::Current();
    EXPECT_EQ(log.lines[1], "[INFO] Operating System: " + info.OperatingSystem);
    EXPECT_EQ(log.lines[2], "[INFO] \tSystem specs: " + info.ProcessorType + " - #" +
                                std::to_string(info.ProcessorCount) + " (" + std::to_string(info.SystemMemoryMB) + ")");
    EXPECT_EQ(log.lines[3], "[INFO] \tDevice specs: " + info.DeviceName + " " + info.DeviceModel + " [" +
                                info.DeviceUniqueIdentifier + "]");
    EXPECT_EQ(log.lines[4], "[INFO] \tGraphic specs: 0:Null Device - 0:None (0MB, Shader Level 0)");
    EXPECT_EQ(log.lines[5], "[INFO] echoed line");
    // Exactly six: the awake line, four system lines and the echoed one. The message with the
    // keyword is missing from the list as well as from the output.
    EXPECT_EQ(log.lines.size(), 6u);
    std::ifstream id("/etc/machine-id");
    std::string machine;
    // The file can be absent or empty; then there is nothing to look for and the check is skipped.
    if (id >> machine) {
        for (const auto& l : log.lines) EXPECT_EQ(l.find(machine), std::string::npos) << l;
    }
    EXPECT_NE(out.find("[INFO] echoed line\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("dropme"), std::string::npos);

    // Disabling stops the echo, but the instance remains until its object is destroyed.
    component->SetEnabled(false);
    testing::internal::CaptureStdout();
    Log::Info("quiet line");
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("quiet line"), std::string::npos);
    engine::Object::Destroy(go);
    EXPECT_FALSE(Log::IsInstanced());
}

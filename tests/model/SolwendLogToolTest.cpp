// The log dumper run on real files.
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <unistd.h>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "model/CorvaneNetSerializer.h"
#include "model/GameEvents.h"

namespace {

// Runs the log tool as a separate process on files written by the test, and checks its exit code
// and printed text. TempPath names the file, WriteFile fills it, and RunTool collects the output.
// The process id in the name keeps test runs going on at the same time from overwriting each
// other's files.
std::string TempPath(const std::string& name)
{
    const char* dir = std::getenv("SOLWEND_DATA_DIR");
    std::string base = dir ? dir : "/tmp";
    return base + "/" + name + "." + std::to_string(::getpid());
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    // Binary mode keeps the bytes as they are, with no newline conversion.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

int RunTool(const std::string& args, std::string& output)
{
    // Error output is merged into the same stream, so the tests can check messages whichever
    // stream the tool uses.
    const std::string command = std::string(SOLWEND_LOG_TOOL) + " " + args + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    output.clear();
    char buffer[4096];
    std::size_t n;
    // Reads to the end before closing, so the tool can finish writing however long its output is.
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        output.append(buffer, n);
    }
    const int status = ::pclose(pipe);
    // A tool ended by a signal has no exit code and gives -1, which matches none of the codes
    // expected here.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(SolwendLogTool, PrintsEventsAndSummary)
{
    GameStateBase log;
    auto corporation = std::make_shared<StartingCorporationEvent>(2, 2);
    corporation->Corporation = -7;
    auto action = std::make_shared<GameActionEvent>(1, 1, 4);
    // A nested event is printed within its parent's line, so two events give two lines in the
    // final count.
    action->SubActionEvents->push_back(std::make_shared<GameActionEvent>(1, 1, 5));
    log.Events = std::vector<std::shared_ptr<IEvent>>{corporation, action};
    std::string bytes;
    ASSERT_TRUE(CorvaneNetSerializer::Serialize(bytes, log));
    const std::string path = TempPath("log");
    WriteFile(path, bytes);

    std::string output;
    ASSERT_EQ(RunTool(path, output), 0) << output;
    // A log with no simulator record beside it is printed unchecked, and the tool says so first.
    const std::string unchecked = "solwend-log: no record beside ";
    ASSERT_EQ(output.rfind(unchecked, 0), 0u) << output;
    // Drops the notice, so the first line left is the first event.
    output.erase(0, output.find('\n') + 1);
    const auto firstEnd = output.find('\n');
    ASSERT_NE(firstEnd, std::string::npos);
    EXPECT_EQ(output.substr(0, firstEnd), "StartingCorporationEvent StartingCorporationEvent |  | Corporation : -7");
    const std::string second = output.substr(firstEnd + 1);
    EXPECT_EQ(second.find("GameActionEvent | PlayerLocalID : 1 |"), 0u) << second;
    EXPECT_NE(second.find("SubActionEvents(1): GameActionEvent"), std::string::npos) << second;
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 2);

    ASSERT_EQ(RunTool("--summary " + path, output), 0) << output;
    // The event line shows the stored -7, while the summary prints the corporation without its
    // sign.
    EXPECT_NE(output.find("player 2 : corporation 7"), std::string::npos) << output;
    std::remove(path.c_str());
}

TEST(SolwendLogTool, RefusesBytesThatDoNotDecode)
{
    const std::string path = TempPath("bad");
    // The length is passed explicitly, so the string takes exactly these five bytes.
    WriteFile(path, std::string("\x0A\x15\x7A\x13\x08", 5));
    std::string output;
    EXPECT_EQ(RunTool(path, output), 1);
    EXPECT_NE(output.find("is not a valid event log"), std::string::npos) << output;
    // A file that is not there gives the same exit code as a bad one, so only the message tells
    // them apart.
    EXPECT_EQ(RunTool(path + ".missing", output), 1);
    EXPECT_NE(output.find("cannot read"), std::string::npos);
    std::remove(path.c_str());
}

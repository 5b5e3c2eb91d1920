// Whole online games between client processes through the game-server peer program: every move committed and
// pushed over TLS, both clients ending with one state; a client killed mid-game comes back from the server's log.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>

#include "support/PumpUntil.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A program started with its output going to a file; killed when it is still running at the end.
class Process {
public:
    Process(std::vector<std::string> args, const fs::path& output, const fs::path& dataDir) : m_Output(output)
    {
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        std::vector<std::string> env{"SOLWEND_DATA_DIR=" + dataDir.string()};
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("SOLWEND_DATA_DIR=", 0) != 0) env.emplace_back(*e);
        std::vector<char*> envp;
        for (auto& entry : env) envp.push_back(entry.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn(&m_Pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Process()
    {
        if (m_Pid > 0 && !m_Done) {
            kill(m_Pid, SIGKILL);
            Wait(10s);
        }
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // True once the program has ended within the time.
    bool Wait(std::chrono::milliseconds timeout)
    {
        return PumpUntil([this] { return Ended(); }, [] {}, timeout);
    }
    // True once the output holds part; false when the time is up or the program has ended without it.
    bool WaitForOutput(const std::string& part, std::chrono::milliseconds timeout)
    {
        PumpUntil([&] { return Has(part) || Ended(); }, [] {}, timeout);
        return Has(part);
    }
    void Kill(int signal) { kill(m_Pid, signal); }
    bool Has(const std::string& part) const { return Output().find(part) != std::string::npos; }
    int ExitCode() const { return m_Done && WIFEXITED(m_Status) ? WEXITSTATUS(m_Status) : -1; }
    std::string Output() const { return ReadFile(m_Output); }
    // The value after "digest " in the output, empty when there is none.
    std::string Digest() const
    {
        const std::string text = Output();
        const auto at = text.find("digest ");
        return at == std::string::npos ? std::string() : text.substr(at + 7, 16);
    }

private:
    // True once the program has ended; its status is then kept.
    bool Ended()
    {
        int status = 0;
        if (!m_Done && waitpid(m_Pid, &status, WNOHANG) == m_Pid) {
            m_Done = true;
            m_Status = status;
        }
        return m_Done;
    }

    pid_t m_Pid = -1;
    fs::path m_Output;
    bool m_Done = false;
    int m_Status = 0;
};

class OnlinePlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Dir =
            fs::temp_directory_path() /
            ("solwend-online-" + std::to_string(::getpid()) + "-" +
             std::to_string(std::hash<std::string>{}(::testing::UnitTest::GetInstance()->current_test_info()->name())));
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
        std::vector<std::string> peer{SOLWEND_PEER_TOOL, "-Info", (m_Dir / "peer.txt").string()};
        for (const std::string& arg : PeerArgs()) peer.push_back(arg);
        m_Peer = std::make_unique<Process>(peer, m_Dir / "peer.out", m_Dir / "peer");
        PumpUntil([&] { return fs::exists(m_Dir / "peer.txt"); }, [] {}, 30s);
        std::istringstream info(ReadFile(m_Dir / "peer.txt"));
        std::string word;
        info >> word >> m_Port >> word >> m_Key;
        ASSERT_FALSE(m_Key.empty()) << "the peer did not start";
    }
    void TearDown() override
    {
        m_Peer.reset();
        fs::remove_all(m_Dir);
    }
    // Link faults the peer puts into everything it writes.
    virtual std::vector<std::string> PeerArgs() const { return {}; }
    std::unique_ptr<Process> Client(const std::string& login, std::vector<std::string> extra, const std::string& run)
    {
        std::vector<std::string> args{
            SOLWEND_CLIENT_TOOL, "--online", "--login",  login, "--autoplay", "-Port", m_Port, "-Key", m_Key,
            "-StallSeconds",     "180",      "-Progress"};
        args.insert(args.end(), extra.begin(), extra.end());
        std::string file = login;  // a login with markup may hold a slash
        for (char& c : file)
            if (c == '/') c = '_';
        return std::make_unique<Process>(args, m_Dir / (file + "-" + run + ".out"), m_Dir / file);
    }

    fs::path m_Dir;
    std::unique_ptr<Process> m_Peer;
    std::string m_Port;
    std::string m_Key;
};

// Upper bounds only: a game takes about ten seconds in Debug, far longer on a loaded machine.
constexpr auto kGame = std::chrono::seconds(240);

struct GameMode {
    const char* Name;
    std::vector<std::string> Extra;
    std::vector<std::string> Peer;
};

class OnlineGameModeTest : public OnlinePlayTest, public ::testing::WithParamInterface<GameMode> {
protected:
    std::vector<std::string> PeerArgs() const override { return GetParam().Peer; }
};

TEST_P(OnlineGameModeTest, TwoClientsPlayAWholeGameAndEndInOneState)
{
    const GameMode& mode = GetParam();
    std::vector<std::string> creator = mode.Extra;
    creator.insert(creator.end(), {"-Create", "2"});
    auto ada = Client("ada", creator, mode.Name);
    auto bob = Client("bob", mode.Extra, mode.Name);
    ASSERT_TRUE(ada->Wait(kGame)) << ada->Output();
    ASSERT_TRUE(bob->Wait(kGame)) << bob->Output();
    EXPECT_EQ(ada->ExitCode(), 0) << ada->Output();
    EXPECT_EQ(bob->ExitCode(), 0) << bob->Output();
    ASSERT_EQ(ada->Digest().size(), 16u) << ada->Output();
    EXPECT_EQ(ada->Digest(), bob->Digest());
    // Both seats moved: each client committed turns of its own.
    EXPECT_NE(ada->Output().find("commit 10\n"), std::string::npos);
    EXPECT_NE(bob->Output().find("commit 10\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, OnlineGameModeTest,
    ::testing::Values(GameMode{"RealTime", {"-Seed", "3"}, {}}, GameMode{"Asynchronous", {"-Async", "-Seed", "7"}, {}},
                      // Every frame cut into small writes and every answer and push late:
                      // no move is lost or played twice.
                      GameMode{"SplitAndDelayedFrames", {"-Seed", "4"}, {"-SplitBytes", "301", "-DelayMs", "3"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(OnlinePlayTest, AClientKilledMidGameSignsInAgainAndEndsWithTheOthersState)
{
    auto ada = Client("ada", {"-Create", "2", "-Seed", "5"}, "first");
    auto bob = Client("bob", {"-Seed", "5"}, "first");
    ASSERT_TRUE(bob->WaitForOutput("commit 8\n", kGame)) << bob->Output();
    bob->Kill(SIGKILL);
    ASSERT_TRUE(bob->Wait(10s));
    auto again = Client("bob", {"-Seed", "5"}, "again");
    ASSERT_TRUE(ada->Wait(kGame)) << ada->Output();
    ASSERT_TRUE(again->Wait(kGame)) << again->Output();
    EXPECT_EQ(again->ExitCode(), 0) << again->Output();
    EXPECT_NE(again->Output().find("resumed"), std::string::npos) << again->Output();
    ASSERT_EQ(ada->Digest().size(), 16u) << ada->Output();
    EXPECT_EQ(ada->Digest(), again->Digest());
}

// Faults on the links, one after another while the game is under way: a link closed at once, a frame whose length
// word is zero or far too big, and a spell of silence that lasts until the clients give the silent links up, all
// while the peer merges the frames it has waiting into one write. Each link that breaks is rebuilt, the client
// signs in again and goes on from the server's log: both end in one state, no move lost or played twice. The
// clients' time-out is a few seconds, so a loaded machine's slow answers do not break the links over and over.
class LinkFaultTest : public OnlinePlayTest {
protected:
    std::vector<std::string> PeerArgs() const override
    {
        return {"-Merge",     "-Faults", "drop,zero,silence,oversized", "-FaultEveryMs", "800", "-FaultCount", "8",
                "-SilenceMs", "60000"};
    }
};

TEST_F(LinkFaultTest, ClientsRebuildBrokenLinksAndEndInOneState)
{
    const std::vector<std::string> fast{"-ServerTimeout", "4", "-Seed", "6"};
    std::vector<std::string> creator = fast;
    creator.insert(creator.end(), {"-Create", "2"});
    auto ada = Client("ada", creator, "faults");
    auto bob = Client("bob", fast, "faults");
    ASSERT_TRUE(ada->Wait(kGame)) << ada->Output();
    ASSERT_TRUE(bob->Wait(kGame)) << bob->Output();
    EXPECT_EQ(ada->ExitCode(), 0) << ada->Output();
    EXPECT_EQ(bob->ExitCode(), 0) << bob->Output();
    ASSERT_EQ(ada->Digest().size(), 16u) << ada->Output();
    EXPECT_EQ(ada->Digest(), bob->Digest());
    const std::string faults = m_Peer->Output();
    for (const char* kind : {"fault drop", "fault zero", "fault silence", "fault oversized"})
        EXPECT_NE(faults.find(kind), std::string::npos) << kind << " never hit a link:\n" << faults;
    // Every link the peer broke was rebuilt and signed in again. The peer breaks links only mid-game, so how many of
    // its faults land depends on the game's length: count the drops and malformed frames it reports.
    auto signIns = [](const Process& client) {
        const std::string text = client.Output();
        const auto at = text.find("signins ");
        return at == std::string::npos ? 0 : std::atoi(text.c_str() + at + 8);
    };
    int broken = 0;
    for (const char* kind : {"fault drop", "fault zero", "fault oversized"})
        for (auto at = faults.find(kind); at != std::string::npos; at = faults.find(kind, at + 1)) ++broken;
    EXPECT_GE(broken, 3) << faults;
    // The clients gave up every silent link by their time-out.
    EXPECT_NE(faults.find("silence ended: its links were given up"), std::string::npos) << faults;
    EXPECT_EQ(faults.find("silence ended by time"), std::string::npos) << faults;
    EXPECT_GE(signIns(*ada) + signIns(*bob), 2 + broken) << ada->Output() << bob->Output() << faults;
}

// Both clients write a line with markup in the lobby and in their game; each prints the other's lines as a label
// shows them, the name and the text exactly as typed.
TEST_F(OnlinePlayTest, ChatLinesOfTheLobbyAndTheGameReachTheOtherProcessAsTyped)
{
    auto ada = Client("ada <b>1</b>", {"-Create", "2", "-Seed", "8", "-Chat", "<i>hi</i> bob :)"}, "chat");
    auto bob = Client("bob", {"-Seed", "8", "-Chat", "</noparse><color=red>gg"}, "chat");
    ASSERT_TRUE(ada->Wait(kGame)) << ada->Output();
    ASSERT_TRUE(bob->Wait(kGame)) << bob->Output();
    EXPECT_EQ(ada->ExitCode(), 0) << ada->Output();
    EXPECT_EQ(bob->ExitCode(), 0) << bob->Output();
    for (const char* where : {"lobby", "game"}) {
        EXPECT_TRUE(bob->Has(std::string("chat ") + where + " ada <b>1</b>: <i>hi</i> bob :)\n")) << bob->Output();
        EXPECT_TRUE(ada->Has(std::string("chat ") + where + " bob: </noparse><color=red>gg\n")) << ada->Output();
    }
    EXPECT_EQ(ada->Digest(), bob->Digest());
}

}  // namespace

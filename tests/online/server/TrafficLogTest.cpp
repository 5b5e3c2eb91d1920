// The server traffic log: entries of a real session, its bound, and no credential anywhere in it or in the log.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

#include "ServerTestSupport.h"
#include "online/server/LobbyWorkflow.h"

namespace {

using namespace SolwendTest;
namespace async = com::quillory::async;

TEST(ScalableServerLogTest, BoundKeepsTheNewestAndReportsInsertAndRemove)
{
    ScalableServerLog log(3);
    std::vector<std::pair<char, int>> calls;
    log.Bind(
        [&] {
            calls.push_back({'R', 0});
        },
        [&](int i, const ScalableServerLog::Item&) {
            calls.push_back({'I', i});
        },
        [&](int i, const ScalableServerLog::Item&) {
            calls.push_back({'D', i});
        });
    for (int i = 1; i <= 4; ++i) log.PushMessage("entry " + std::to_string(i), Orvo::Log::Verbosity::INFO);
    EXPECT_EQ(3, log.Size());
    EXPECT_EQ("entry 4", log.ItemAtIndex(0).Summary);
    EXPECT_EQ("entry 2", log.ItemAtIndex(2).Summary);
    // Four inserts and one removal make five, so Bind itself must not fire the reset callback. The
    // removal index 3 lies one past the last valid index of a full log, because the insert is
    // reported before the oldest entry goes.
    ASSERT_EQ(5u, calls.size());
    EXPECT_EQ((std::pair<char, int>{'I', 0}), calls[3]) << "the fourth entry goes in at the top";
    EXPECT_EQ((std::pair<char, int>{'D', 3}), calls[4]) << "then the oldest leaves from index 3";
    log.Clear();
    EXPECT_EQ(0, log.Size());
    EXPECT_EQ('R', calls.back().first);

    // With a bound of zero an entry is still pushed and then dropped at once, so a listener hears
    // of its removal though Size stays 0. The first two callbacks are left empty, which a push has
    // to tolerate.
    ScalableServerLog none(0);
    int removed = 0;
    none.Bind({}, {}, [&](int, const ScalableServerLog::Item&) { ++removed; });
    none.PushMessage("gone", Orvo::Log::Verbosity::INFO);
    EXPECT_EQ(0, none.Size());
    EXPECT_EQ(1, removed);
}

TEST(ScalableServerLogTest, EntriesOfARequestAndTheirPrintedForm)
{
    async::GameStatusReportRequest reports;
    // Game ids run from 100 to 111, so the tenth report is 109 and 110 is the first one that must
    // be missing from the summary. The count line still says 12, the full number of reports.
    for (int i = 0; i < 12; ++i) {
        auto* r = reports.add_reports();
        r->set_game_id(100 + i);
        r->set_status(async::WAITING_INVITATION);
    }
    const Packet packet = online::protocol::MakePacket(reports, 12);
    const auto item =
        ScalableServerLog::MakeRequestItem(packet.payload(), 12, ScalableServerLog::ItemType::RequestReceived);
    EXPECT_EQ("GameStatusReportRequest", item.RequestName);
    EXPECT_EQ(0u, item.Summary.find("count:12\ngame_id:100 status:WaitingInvitation"));
    EXPECT_EQ(std::string::npos, item.Summary.find("game_id:110")) << "ten reports at most";
    // The printed form puts the arrow, level, name, message number and request number on one line,
    // then indents each summary line by seven spaces. A change of spacing here also breaks the
    // text expected from the packets tool below.
    EXPECT_EQ(0u, item.PrintedForm().find(
                      "  <- [INFO] GameStatusReportRequest (512) #12\n       count:12\n       game_id:100"));

    async::PlayerInfoRequest info;
    info.mutable_player()->set_name("Bo");
    info.mutable_player()->set_w_w_w_id(31);
    const Packet infoPacket = online::protocol::MakePacket(info, 3);
    const auto infoItem =
        ScalableServerLog::MakeRequestItem(infoPacket.payload(), 3, ScalableServerLog::ItemType::RequestReceived);
    // This kind of message gets neither a name nor details; the player's name and id alone make up
    // its summary.
    EXPECT_FALSE(infoItem.RequestName.has_value());
    EXPECT_TRUE(infoItem.Details.empty());
    EXPECT_EQ("Bo (31)", infoItem.Summary);

    async::ActionRequiredRequest broken;  // no next players: the summary cannot be built
    broken.set_game_id(4);
    const Packet brokenPacket = online::protocol::MakePacket(broken, 5);
    // A summary that cannot be built leaves Summary empty instead of throwing out of
    // MakeRequestItem, so the caller still has an entry to keep.
    EXPECT_TRUE(
        ScalableServerLog::MakeRequestItem(brokenPacket.payload(), 5, ScalableServerLog::ItemType::RequestReceived)
            .Summary.empty());
}

// Sends the same incomplete message as the previous test, but over a live link, to check where the
// failure is reported: as an error in the ordinary log, while the entry stays and the login
// survives.
TEST(ScalableServerLogTest, AReceivedMessageWhoseSummaryFailsIsAnErrorOfTheLink)
{
    async::ActionRequiredRequest noNextPlayer;
    noNextPlayer.set_game_id(4);
    // MakePacket is given 0 as the request number, and the search further down finds the entry
    // again by that number and by its received type.
    const GameServerPeer::Packet packet = online::protocol::MakePacket(noNextPlayer, 0);
    GameServerPeer peer;
    Client client(peer);
    client.Start(true);
    LogLines log;
    client.Connection().Connect();
    ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated(); }));
    peer.Send(packet);
    ASSERT_TRUE(client.PumpUntil([&] { return log.Contains("SummaryException"); }));
    // The flag is overwritten by each matching line, so the last SummaryException line decides the
    // result.
    bool atError = false;
    for (const auto& line : log.Lines())
        if (line.find("SummaryException") != std::string::npos) atError = line.find("[ERROR") != std::string::npos;
    EXPECT_TRUE(atError);
    EXPECT_FALSE(log.Contains("[FATAL"));
    // The entry is still kept, without its summary, and the link goes on.
    const ScalableServerLog& traffic = *client.Manager.GetScalableServerLog();
    // The login leaves entries of its own, hence the filter on type and number. Without this flag
    // the loop would pass unnoticed if no entry matched, as its inner check would not run.
    bool kept = false;
    for (int i = 0; i < traffic.Size(); ++i) {
        const auto& item = traffic.ItemAtIndex(i);
        if (item.Type != ScalableServerLog::ItemType::RequestReceived ||
            item.RequestNumber != packet.payload().request_number())
            continue;
        kept = true;
        EXPECT_TRUE(item.Summary.empty());
    }
    EXPECT_TRUE(kept);
    EXPECT_TRUE(client.Authenticated());
}

// Covers two ways in which a payload's number and body can disagree: a body of another kind, and
// no body at all. Both must end in a protocol violation logged at error level, with no fatal line.
TEST(ScalableServerLogTest, AReceivedNumberThatDoesNotMatchItsMessageBreaksTheLinkWithoutASummary)
{
    struct Case {
        const char* Name;
        GameServerPeer::Packet Packet;
    };
    async::PlayerInfoRequest info;
    info.mutable_player()->set_name("Bo");
    GameServerPeer::Packet mismatched = online::protocol::MakePacket(info, 0);
    mismatched.mutable_payload()->set_request_number(500);  // the number of another message than the one it holds
    GameServerPeer::Packet empty;
    // 512 is the number a GameStatusReportRequest carries, as the printed form above shows, but no
    // body is set beside it.
    empty.mutable_payload()->set_request_number(512);
    const std::vector<Case> cases = {{"a number that does not match the message", mismatched},
                                     {"a number without a message", empty}};
    for (const auto& c : cases) {
        // Peer, client and collected lines are built anew for each case, since the first case
        // breaks its link and its log lines would otherwise satisfy the waits of the second.
        GameServerPeer peer;
        Client client(peer);
        client.Start(true);
        LogLines log;
        client.Connection().Connect();
        ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated(); })) << c.Name;
        peer.Send(c.Packet);
        // Such a packet is refused before anything reads it: an error of the link, never a summary attempted on a
        // body that is not the one its number names.
        ASSERT_TRUE(client.PumpUntil([&] { return log.Contains("carries the body of another message"); })) << c.Name;
        bool atError = false;
        for (const auto& line : log.Lines())
            if (line.find("ProtocolViolationException") != std::string::npos)
                atError = line.find("[ERROR") != std::string::npos;
        EXPECT_TRUE(atError) << c.Name;
        EXPECT_FALSE(log.Contains("SummaryException")) << c.Name;
        EXPECT_FALSE(log.Contains("[FATAL")) << c.Name;
    }
}

// Plants recognisable secrets in a real session, proves that they reached the peer, then searches
// both the ordinary log and the printed traffic entries for them.
TEST(ScalableServerLogTest, NoTokenPasswordSessionIdOrDeviceTokenInTheLogs)
{
    const std::string accessToken = "tok-SECRET-9f3a";
    const std::string pushToken = "push-SECRET-77c1";
    const std::string passwordA = "pw-SECRET-join";
    const std::string passwordB = "pw-SECRET-create";
    // A long, distinctive number keeps the substring search honest: a short id such as 5 would
    // turn up in unrelated text. It also needs more than 32 bits.
    const std::int64_t sessionId = 987654321987;
    const std::vector<std::string> secrets = {accessToken, pushToken, passwordA, passwordB, std::to_string(sessionId)};

    GameServerPeer peer;
    peer.ConfirmLogins(sessionId, "Ada", 77);
    // Collecting begins before the client is started, so lines written during start-up and login
    // are searched too.
    LogLines lines;
    Client client(peer);
    client.Host.Access = accessToken;
    client.Host.Runtime = RuntimePlatform::Android;
    client.Start(/*withLog=*/true);
    // The token has to be set before connecting so that the login request can carry it; the check
    // on the second login's device relies on this.
    client.Authentication().SetPushNotificationToken(pushToken);
    client.Connection().Connect();
    ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated(); }));
    // a second login carries the session of the first
    peer.DropLink();
    // Authenticated alone could still be true from the first login if the client has not yet
    // noticed the drop, so the connection count is awaited as well.
    ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated() && peer.ConnectionCount() == 2; }));
    client.Connection().Requests().SendLobbyJoinGameRequest(5, passwordA);
    client.Connection().Requests().SendLobbyCreateGameRequest(async::GameConfiguration(), passwordB);
    async::LobbyJoinGameRequest echoed;  // a received message holding a password
    echoed.set_game_id(5);
    echoed.set_password(passwordA);
    peer.Send(online::protocol::MakePacket(echoed, 0));
    // Waits until the peer holds both the create request (607) and the join request (610), so both
    // passwords have truly gone over the link.
    ASSERT_TRUE(client.PumpUntil(
        [&] { return CountOf(peer.ReceivedPackets(), 607) == 1 && CountOf(peer.ReceivedPackets(), 610) == 1; }));
    // The echoed message travels the other way and has no condition to wait on, so a short extra
    // spell of pumping lets it arrive and be logged.
    client.PumpFor(std::chrono::milliseconds(50));

    const auto received = peer.ReceivedPackets();
    // The lambda returns a reference into the received list, which therefore has to outlive
    // secondLogin. The explicit return type avoids a copy, and the throw fails the test if the
    // second connection brought no login.
    const auto& secondLogin = [&]() -> const Packet& {
        for (const auto& r : received)
            if (r.Connection == 2 && r.packet.payload().request_number() == 400) return r.packet;
        throw std::runtime_error("no second login");
    }();
    // These checks give the later search its meaning: finding no secret in the logs proves little
    // unless the secrets were really sent.
    ASSERT_EQ(sessionId, secondLogin.payload().async_auth_request().session().id()) << "the secrets did travel";
    ASSERT_EQ(pushToken, secondLogin.payload().async_auth_request().device().token());

    ScalableServerLog* log = client.Manager.GetScalableServerLog();
    ASSERT_NE(nullptr, log);
    std::vector<std::string> texts = lines.Lines();
    bool sawLogin = false, sawJoin = false, sawConfirmation = false;
    for (int i = 0; i < log->Size(); ++i) {
        const auto item = log->ItemAtIndex(i);
        texts.push_back(item.PrintedForm());
        // 400 is the login request, 406 its confirmation and 610 the join request. Seeing them
        // shows that the entries most likely to hold a secret were among those searched.
        sawLogin |= item.RequestNumber == 400;
        sawJoin |= item.RequestNumber == 610;
        sawConfirmation |= item.RequestNumber == 406;
        // Harmless login fields must still be listed, while the partner token and the device are
        // left out by name as well as by value.
        if (item.RequestNumber == 400) {
            EXPECT_NE(std::string::npos, item.Details.find("#1 name - ada"));
            EXPECT_NE(std::string::npos, item.Details.find("#4 user_agent"));
            EXPECT_NE(std::string::npos, item.Details.find("#6 game_type - solwend"));
            EXPECT_EQ(std::string::npos, item.Details.find("partner_token"));
            EXPECT_EQ(std::string::npos, item.Details.find("device"));
        }
    }
    EXPECT_TRUE(sawLogin && sawJoin && sawConfirmation);
    // Guards against a search that passes because there was hardly any text to look through.
    EXPECT_GT(texts.size(), 20u);
    for (const auto& text : texts) {
        for (const auto& secret : secrets) {
            EXPECT_EQ(std::string::npos, text.find(secret)) << "\"" << secret << "\" in: " << text;
        }
    }
}

// Reads until fread returns 0 and appends by length, so zero bytes in the output are kept.
std::string ReadAll(FILE* pipe)
{
    std::string out;
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof(buffer), pipe)) > 0) out.append(buffer, n);
    return out;
}

// Runs the packets tool on one file and returns its exit code, or -1 if it did not exit normally,
// for instance when ended by a signal. Error output is merged into the same text. The path is put
// in single quotes for the shell, so it must not contain one itself.
int RunTool(const std::string& file, std::string& output)
{
    const std::string command = std::string(SOLWEND_PACKETS_TOOL) + " '" + file + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    // The pipe is drained before pclose, otherwise a tool with much to print could block on a full
    // pipe or lose its reader.
    output = ReadAll(pipe);
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PacketsToolTest, PrintsEveryCapturedFrameAndStopsAtABadOne)
{
    const char* dataDir = std::getenv("SOLWEND_DATA_DIR");
    // The process id in the name keeps test processes running side by side from sharing a capture;
    // a file left by an earlier run under the same id is removed first.
    const std::string capture =
        std::string(dataDir ? dataDir : "/tmp") + "/capture-" + std::to_string(::getpid()) + ".bin";
    std::remove(capture.c_str());
    {
        // The inner scope destroys the client and the peer before the capture is read back below.
        GameServerPeer peer;
        peer.CaptureTo(capture);
        peer.ConfirmLogins(3, "Ada", 77);
        Client client(peer);
        client.Start();
        client.Connection().Connect();
        ASSERT_TRUE(client.PumpUntil([&] { return client.Authenticated(); }));
        // The capture must contain pings, since the tool's output is later searched for one.
        ASSERT_TRUE(client.PumpUntil([&] { return CountOf(peer.ReceivedPackets(), 777) >= 2; }));
        async::ClientChatRequest chat;
        chat.set_game_id(9);
        chat.set_text("gg");
        peer.Send(online::protocol::MakePacket(chat, 0));
        client.PumpFor(std::chrono::milliseconds(30));
    }
    std::ifstream in(capture, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 20u);

    std::string output;
    ASSERT_EQ(0, RunTool(capture, output)) << output;
    EXPECT_NE(std::string::npos, output.find("  <- [INFO] AsyncConnectedRequest (406) #1")) << output;
    EXPECT_NE(std::string::npos, output.find("PingRequest (777)")) << output;
    EXPECT_NE(std::string::npos, output.find("ClientChatRequest (525) #0\n       game_id:9 text:gg")) << output;
    EXPECT_EQ(std::string::npos, output.find("Session:3")) << "session ids stay out of the dump";

    const std::string cut = capture + ".cut";
    // Dropping the last two bytes leaves the final frame incomplete while the earlier ones stay
    // whole. The temporary stream is closed at the end of this statement, so the file is complete
    // on disk before the tool opens it.
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() - 2);
    ASSERT_EQ(1, RunTool(cut, output));
    EXPECT_NE(std::string::npos, output.find("AsyncConnectedRequest (406)")) << "frames before the cut are printed";
    EXPECT_NE(std::string::npos, output.find("is cut short")) << output;

    const std::string corrupt = capture + ".bad";
    // The explicit length 7 is needed because the literal begins with zero bytes and would
    // otherwise yield an empty string. The good frames come first, so they must still be printed
    // before the tool gives up with exit code 1.
    std::ofstream(corrupt, std::ios::binary) << bytes << std::string("\0\0\0\x03\x0B\xFF\xFF", 7);
    ASSERT_EQ(1, RunTool(corrupt, output));
    EXPECT_NE(std::string::npos, output.find("ClientChatRequest (525)"));
    EXPECT_NE(std::string::npos, output.find("does not decode")) << output;
}

TEST(ScalableServerLogTest, LobbyEntryAndExitAreEntriesAndAnErrorOpensThePageWhenAsked)
{
    GameServerPeer peer;
    peer.ServeGames();
    Client link(peer);
    // Initialize is called directly here, in place of Start, so that both debug switches can be
    // passed in: one turns the log on, the other asks for its page to open on an error.
    DebugToolsParameters tools;
    tools.enableScalableServerLog = true;
    tools.showScalableServerLogOnError = true;
    link.Manager.Initialize(link.Parameters, link.Host, link.Events, &tools, std::chrono::milliseconds(20));
    LobbyWorkflow lobby(link.Connection(), link.Authentication());
    ScalableServerLog& log = *link.Manager.GetScalableServerLog();
    log.ListenToLobby(lobby);
    link.Connection().Connect();
    ASSERT_TRUE(link.PumpUntil([&] { return link.Authenticated(); }));
    bool entered = false;
    lobby.EnterLobby([&](LobbyWorkflow::Error) { entered = true; });
    ASSERT_TRUE(link.PumpUntil([&] { return entered; }));
    lobby.ExitLobby();
    // Leaving the lobby completes while the link is pumped, so the exit entry is looked for after
    // the state has changed.
    ASSERT_TRUE(link.PumpUntil([&] { return lobby.GetLobbyState() == LobbyState::NotInLobby; }));
    auto has = [&](const std::string& summary) {
        for (int i = 0; i < log.Size(); ++i)
            if (log.ItemAtIndex(i).Summary == summary) return true;
        return false;
    };
    EXPECT_TRUE(has("Enter Lobby"));
    EXPECT_TRUE(has("Exit Lobby"));
    // Connecting and passing through the lobby must not open the page; the count is checked now so
    // that the later 1 can be put down to the error answer.
    EXPECT_EQ(link.Host.LogPages, 0);
    link.Connection().Requests().SendUpdateUserDataRequest(1, "data", 1, false,
                                                           false);  // not served by the peer: an error answer
    ASSERT_TRUE(link.PumpUntil([&] { return link.Host.LogPages > 0; }));
    EXPECT_EQ(link.Host.LogPages, 1);
    // The lobby is declared after the link and so is destroyed before it, while the log belongs to
    // the link's manager. Detaching here keeps the log from holding on to a lobby that is gone.
    log.StopListeningToLobby();
}

}  // namespace

// Checks that an oversized file, a directory and a missing path each end in exit code 1 with a
// readable refusal.
TEST(PacketsToolTest, ACaptureThatCannotBeReadIsRefusedAsBadInput)
{
    const char* dataDir = std::getenv("SOLWEND_DATA_DIR");
    const std::string base = std::string(dataDir ? dataDir : "/tmp") + "/unreadable-" + std::to_string(::getpid());
    const std::string oversized = base + ".big", folder = base + ".dir", missing = base + ".none";
    {
        std::ofstream out(oversized, std::ios::binary);
        // Seeking to 16777216 and writing one byte gives a file of 16777217 bytes, one over the
        // limit, without writing the content in between.
        out.seekp(16 * 1024 * 1024);
        out.put('\0');
    }
    std::filesystem::create_directories(folder);
    // For the folder and the missing file the expected reason is the path itself, so the message
    // has to name what could not be read.
    const struct {
        std::string file, reason;
    } cases[] = {
        {oversized, "larger than 16777216 bytes"},
        {folder, folder},
        {missing, missing},
    };
    for (const auto& c : cases) {
        std::string output;
        EXPECT_EQ(1, RunTool(c.file, output)) << c.file << ": " << output;
        EXPECT_NE(std::string::npos, output.find("the capture is refused")) << output;
        EXPECT_NE(std::string::npos, output.find(c.reason)) << output;
    }
    std::filesystem::remove(oversized);
    std::filesystem::remove(folder);
}

// The frame cutter, the request-number table, the status-report predicates and the round-trip record.
#include <gtest/gtest.h>

#include "online/server/BufferPacket.h"
#include "online/server/ScalableServerHelper.h"
#include "online/server/TimestampedRequestList.h"

namespace {

using namespace CorvaneNet::Network::ScalableServer;
namespace async = com::quillory::async;

// Three packets of different kinds and sizes, so a stream built from them has cut points inside
// both short and long frames. The boundary test uses packets[0] on its own.
std::vector<Packet> SamplePackets()
{
    std::vector<Packet> packets;
    packets.push_back(online::protocol::MakePingPacket(1700000000, 3));
    async::MulticastChatRequest chat;
    chat.set_text(std::string(700, 'x'));  // a frame longer than one read
    chat.set_game_id(42);
    packets.push_back(online::protocol::MakePacket(chat, 4));
    async::ActionCommitedRequest committed;
    committed.set_game_id(42);
    committed.set_turn_index(9);
    packets.push_back(online::protocol::MakePacket(committed, 0));
    return packets;
}

// The frames follow each other with no separator, so any offset into the result is a possible
// place for a read to end, inside a length word included.
std::string Stream(const std::vector<Packet>& packets)
{
    std::string bytes;
    for (const auto& p : packets) bytes += ScalableServerHelper::BuildFrame(online::protocol::EncodePacket(p));
    return bytes;
}

// Feeds the bytes in pieces whose sizes come from the cut points and collects every packet cut out.
std::vector<Packet> Feed(BufferPacket& buffer, const std::string& bytes, const std::vector<std::size_t>& cuts,
                         BufferPacket::CutResult& last, std::string& error)
{
    std::vector<Packet> out;
    std::size_t at = 0;
    last = BufferPacket::CutResult::NeedMore;
    // Hands over the bytes from at up to end, then drains the buffer. The cuts must ascend and
    // stay within the stream: end - at is unsigned and would wrap to a huge count otherwise.
    auto push = [&](std::size_t end) {
        buffer.Append(reinterpret_cast<const std::uint8_t*>(bytes.data()) + at, end - at);
        at = end;
        // One piece can complete several frames, so Next is asked until it answers something other
        // than Frame. After a push, last is therefore NeedMore or ProtocolError.
        for (;;) {
            Packet packet;
            last = buffer.Next(packet, error);
            if (last != BufferPacket::CutResult::Frame) break;
            out.push_back(packet);
        }
    };
    for (std::size_t cut : cuts) {
        push(cut);
        if (last == BufferPacket::CutResult::ProtocolError) return out;
    }
    // The rest after the last cut. With no cuts the whole stream goes in here as one piece, and an
    // error it raises reaches the caller through last.
    push(bytes.size());
    return out;
}

void ExpectSame(const std::vector<Packet>& expected, const std::vector<Packet>& actual, const std::string& how)
{
    // A failed ASSERT leaves only this helper, not the calling test, and keeps the loop below from
    // indexing past the end of actual.
    ASSERT_EQ(expected.size(), actual.size()) << how;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(online::protocol::Equals(expected[i], actual[i])) << how << " packet " << i;
    }
}

TEST(BufferPacketTest, EveryChunkSizeAndEverySplitPointGiveTheSamePackets)
{
    const auto packets = SamplePackets();
    const std::string bytes = Stream(packets);
    for (std::size_t size = 1; size <= bytes.size(); ++size) {
        std::vector<std::size_t> cuts;
        // The end of the stream is not a cut, since Feed pushes the remainder itself: 10 bytes in
        // chunks of 4 give cuts 4 and 8, then a last piece of 2.
        for (std::size_t at = size; at < bytes.size(); at += size) cuts.push_back(at);
        BufferPacket buffer;
        BufferPacket::CutResult last;
        std::string error;
        ExpectSame(packets, Feed(buffer, bytes, cuts, last, error), "chunks of " + std::to_string(size));
        EXPECT_EQ(0u, buffer.BufferedCount());
    }
    // Two pieces for each inner offset. Splits 1 to 3 fall inside the first length word, which
    // must then be put together from both pieces.
    for (std::size_t split = 1; split < bytes.size(); ++split) {
        BufferPacket buffer;
        BufferPacket::CutResult last;
        std::string error;
        ExpectSame(packets, Feed(buffer, bytes, {split}, last, error), "split at " + std::to_string(split));
    }
}

TEST(BufferPacketTest, ExactBoundaryLeavesNothingBuffered)
{
    const auto packets = SamplePackets();
    const std::string one = Stream({packets[0]});
    BufferPacket buffer;
    buffer.Append(reinterpret_cast<const std::uint8_t*>(one.data()), one.size());
    // Zero means that the whole frame is there and can be cut; an empty optional, as after the cut
    // below, means that no length is known yet.
    EXPECT_EQ(std::optional<std::int32_t>(0), buffer.BytesToRead());
    Packet packet;
    std::string error;
    ASSERT_EQ(BufferPacket::CutResult::Frame, buffer.Next(packet, error));
    EXPECT_EQ(0u, buffer.BufferedCount());
    EXPECT_FALSE(buffer.PacketSize().has_value());
    EXPECT_FALSE(buffer.BytesToRead().has_value());
    EXPECT_EQ(BufferPacket::CutResult::NeedMore, buffer.Next(packet, error));
}

TEST(BufferPacketTest, BadFramesAreProtocolErrorsAfterTheGoodOnes)
{
    const auto packets = SamplePackets();
    const std::string good = Stream(packets);
    struct Case {
        const char* Name;
        std::string Tail;
        // The buffer's frame limit. The oversized case brings its own, so that its length word,
        // 0x00100000 or 1048576, is above 4096.
        std::int32_t Max;
    };
    // Five bytes, just what the last case's length word announces: that frame is complete, so it
    // is refused for its content and not for its length.
    const std::string junk = "\x0A\x0B\xFF\xFF\xFF";  // a tag of an impossible wire type, then a cut varint
    // The length words are built with an explicit count of 4, because a plain literal would end at
    // its first zero byte. 0xFFFFFFF0 read as a signed 32-bit number is -16.
    const std::vector<Case> cases = {
        {"zero length", std::string("\0\0\0\0", 4) + "abc", kDefaultMaxFrameBytes},
        {"oversized length", std::string("\x00\x10\x00\x00", 4), 4096},
        {"negative length", std::string("\xFF\xFF\xFF\xF0", 4), kDefaultMaxFrameBytes},
        {"bytes that do not decode", std::string("\0\0\0\x05", 4) + junk, kDefaultMaxFrameBytes},
    };
    for (const auto& c : cases) {
        BufferPacket buffer(c.Max);
        BufferPacket::CutResult last;
        std::string error;
        // The bad frame arrives alone after the good ones, with only its length word for the length cases:
        // the refusal comes before any body byte is awaited or kept.
        const auto got = Feed(buffer, good + c.Tail, {good.size()}, last, error);
        ExpectSame(packets, got, c.Name);
        EXPECT_EQ(BufferPacket::CutResult::ProtocolError, last) << c.Name;
        EXPECT_FALSE(error.empty()) << c.Name;
    }
}

TEST(BufferPacketTest, DumpsAreBoundedAndGiveTheTotalSize)
{
    BufferPacket buffer;
    const std::vector<std::uint8_t> bytes(1 << 20, 0xAB);  // a megabyte waiting after a length word
    // Announces 0x00200000, or 2097152 bytes, twice what follows, so the frame stays incomplete
    // and all 1048580 bytes remain in the buffer for the dump.
    const std::uint8_t length[4] = {0x00, 0x20, 0x00, 0x00};
    buffer.Append(length, 4);
    buffer.Append(bytes.data(), bytes.size());
    const std::string dump = buffer.LogAllBytes();
    // The bound holds whatever the buffer contains; a full dump at three characters a byte would
    // take over 3 MB.
    EXPECT_LT(dump.size(), 8u * 1024u);
    EXPECT_NE(dump.find("\"size\":" + std::to_string(bytes.size() + 4)), std::string::npos);
    EXPECT_NE(dump.find("00 20 00 00 AB AB"), std::string::npos);
    EXPECT_NE(dump.find("(" + std::to_string(bytes.size() + 4 - BufferPacket::kMaxDumpBytes) + " more bytes)"),
              std::string::npos);
}

TEST(ScalableServerHelperTest, PayloadSizeIsBigEndianAndZeroIsUnknown)
{
    const std::uint8_t bytes[] = {0x00, 0x01, 0x02, 0x03, 0x99};
    // Only the first four bytes count: 00 01 02 03 gives 66051, and the 0x99 after them belongs to
    // the body.
    EXPECT_EQ(std::optional<std::int32_t>(0x010203), ScalableServerHelper::ReadPayloadSize(bytes, 5));
    EXPECT_FALSE(ScalableServerHelper::ReadPayloadSize(bytes, 3).has_value());
    const std::uint8_t zero[] = {0, 0, 0, 0};
    // An empty result covers both too few bytes and a zero word, whereas BufferPacket::Next tells
    // them apart: NeedMore for the first, ProtocolError for the second.
    EXPECT_FALSE(ScalableServerHelper::ReadPayloadSize(zero, 4).has_value());
    const std::string frame = ScalableServerHelper::BuildFrame(std::string(300, 'a'));
    // 300 is 0x012C: the length word counts the payload without its own four bytes.
    EXPECT_EQ(std::string("\x00\x00\x01\x2C", 4), frame.substr(0, 4));
}

TEST(ScalableServerHelperTest, RequestNameTable)
{
    // The exact size makes an added or dropped table entry fail here, even one whose number is not
    // checked below.
    EXPECT_EQ(84u, ScalableServerHelper::RequestMapByTag().size());
    EXPECT_EQ("AsyncAuthRequest", ScalableServerHelper::GetRequestName(400));
    EXPECT_EQ("SubscribePresenceRequest", ScalableServerHelper::GetRequestName(532));
    EXPECT_EQ("UnsubscribePresenceRequest", ScalableServerHelper::GetRequestName(533));
    EXPECT_EQ("UserUpdateDataRequiredRequest", ScalableServerHelper::GetRequestName(565));
    EXPECT_EQ("PingRequest", ScalableServerHelper::GetRequestName(777));
    for (int missing : {509, 543, 545, 570, 573, 630, 631}) {
        EXPECT_FALSE(ScalableServerHelper::GetRequestName(missing).has_value()) << missing;
    }
    async::AskAnyPlayerInfoRequest ask;
    ask.set_player_id(3);
    // A packet can be built from this message, yet the lookup finds no request in it, so callers
    // must handle null.
    EXPECT_EQ(nullptr, ScalableServerHelper::GetRequestByMessage(online::protocol::MakePacket(ask).payload()));
    async::GameForfeitRequest forfeit;
    forfeit.set_game_id(8);
    // Kept in a variable because request is still read after the lookup; a temporary packet would
    // be destroyed at the end of that statement.
    const Packet packet = online::protocol::MakePacket(forfeit);
    const auto* request = ScalableServerHelper::GetRequestByMessage(packet.payload());
    ASSERT_NE(nullptr, request);
    EXPECT_EQ("GameForfeitRequest", request->GetDescriptor()->name());
}

TEST(ScalableServerHelperTest, StatusReportPredicates)
{
    StatusReport report;
    // Each player has two numbers: local ids 0, 1, 2 and w_w_w_id 100, 101, 102. The predicates
    // take the second, while turn_id, the forfeiters and outcome_not_seen hold the first.
    for (int i = 0; i < 3; ++i) {
        auto* p = report.add_players();
        p->set_id(i);
        p->set_w_w_w_id(100 + i);
    }
    report.set_status(async::IN_PROGRESS);
    report.set_turn_id(1);
    EXPECT_EQ(1, ScalableServerHelper::PlayerLocalId(report, 101));
    // Not found is -1, since 0 is a real local id here.
    EXPECT_EQ(-1, ScalableServerHelper::PlayerLocalId(report, 999));
    EXPECT_TRUE(ScalableServerHelper::IsTurnOfPlayer(report, 101));
    EXPECT_FALSE(ScalableServerHelper::IsTurnOfPlayer(report, 100));
    EXPECT_TRUE(ScalableServerHelper::CanBeResumed(report, 100));

    // Local id 0 is player 100. The report is changed step by step and never rebuilt, so this
    // forfeit stays in force for the checks further down.
    report.add_forfeiters(0);
    EXPECT_FALSE(ScalableServerHelper::CanBeResumed(report, 100));
    EXPECT_FALSE(ScalableServerHelper::IsStillValid(report, 100));
    EXPECT_FALSE(ScalableServerHelper::IsForfeitable(report, 100));
    EXPECT_TRUE(ScalableServerHelper::IsPlayerHotSwappedByBot(report, 100));

    report.set_status(async::WAITING_INVITATION);
    EXPECT_TRUE(ScalableServerHelper::IsStillValid(report, 101));
    EXPECT_FALSE(ScalableServerHelper::CanBeResumed(report, 101));

    // In a finished game, resuming depends on the outcome still being unseen: 102 can while local
    // id 2 is listed, and no longer once the list is cleared.
    report.set_status(async::OUTCOME);
    report.add_outcome_not_seen(2);
    EXPECT_TRUE(ScalableServerHelper::CanBeResumed(report, 102));
    report.clear_outcome_not_seen();
    EXPECT_FALSE(ScalableServerHelper::CanBeResumed(report, 102));

    // turn_id is still 1, yet 102 has the turn as well as 101: in this status it does not single
    // out one player.
    report.set_status(async::SIMULTANEOUS);
    report.add_user_data();
    EXPECT_FALSE(ScalableServerHelper::IsTurnOfPlayer(report, 100));
    EXPECT_TRUE(ScalableServerHelper::IsTurnOfPlayer(report, 101));
    EXPECT_TRUE(ScalableServerHelper::IsTurnOfPlayer(report, 102));
}

TEST(TimestampedRequestListTest, WeightedAverageAndLatestRoundTrip)
{
    double now = 100.0;
    // The list reads the time through the lambda, so advancing now moves its clock without any
    // waiting.
    TimestampedRequestList list([&] { return now; });
    EXPECT_EQ(0.0, list.GetAverageRoundtripTime());
    // round trips 1, 2 and 3 seconds, answered in id order within the last 20 seconds
    list.AddSent(1);
    now += 1;
    list.AddAnswered(1);
    list.AddSent(2);
    now += 2;
    list.AddAnswered(2);
    list.AddSent(3);
    now += 3;
    list.AddAnswered(3);
    // The weights grow with the order of the requests: (1*1 + 2*2 + 3*3) / (1 + 2 + 3) = 14/6,
    // about 2.33, where a plain mean would give 2.
    EXPECT_NEAR(14.0 / 6.0, list.GetAverageRoundtripTime(), 1e-9);

    TimestampedRequestList pings([&] { return now; });
    pings.AddSent(1);
    now += 0.2;
    pings.AddAnswered(1);
    pings.AddSent(2);
    now += 16;
    // Request 2 is unanswered, so its age of 16 seconds counts, not the 0.2 seconds of the
    // answered request 1. A link gone silent thus shows up before an answer arrives.
    EXPECT_NEAR(16.0, pings.GetLatestRoundTripTime(), 1e-9);
    EXPECT_NEAR(16.0, pings.LastReceivedAge(), 1e-9);
    // No request has number 0. Such a packet renews the time of the last reception but leaves
    // LastAnswered at 1.
    pings.AddAnswered(0);
    EXPECT_EQ(1, pings.LastAnswered());
    EXPECT_EQ(0.0, pings.LastReceivedAge());
    // Request 2 is still waiting at this point; the reset drops it too, so its age no longer
    // counts as a round trip.
    pings.Reset();
    EXPECT_TRUE(pings.IsEmpty());
    EXPECT_EQ(0.0, pings.GetLatestRoundTripTime());
}

}  // namespace

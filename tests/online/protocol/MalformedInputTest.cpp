// Hostile or damaged bytes are refused cleanly: no crash, no allocation sized by a declared length.
#include <atomic>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "ProtocolTestSupport.h"
#include "online/protocol/Envelope.h"
#include "online/protocol/LenientDecoding.h"
#include "online/protocol/MessageContract.h"
#include "async.pb.h"

namespace {
std::atomic<bool> g_tracking{false};
std::atomic<std::size_t> g_largest{0};
}  // namespace

// Records the largest single allocation while a test asks for it. Every plain form of new and delete is
// replaced so that each pair meets the same allocator.
namespace {
void* TrackedAllocate(std::size_t size) noexcept
{
    if (g_tracking.load(std::memory_order_relaxed)) {
        std::size_t seen = g_largest.load(std::memory_order_relaxed);
        while (size > seen && !g_largest.compare_exchange_weak(seen, size)) {}
    }
    return std::malloc(size == 0 ? 1 : size);
}
}  // namespace

void* operator new(std::size_t size)
{
    if (void* p = TrackedAllocate(size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return TrackedAllocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return TrackedAllocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using namespace protocol_test;
namespace proto = online::protocol;
namespace qa = com::quillory::async;

struct LargestAllocation {
    LargestAllocation()
    {
        g_largest = 0;
        g_tracking = true;
    }
    ~LargestAllocation() { g_tracking = false; }
    std::size_t Bytes() const { return g_largest.load(); }
};

struct BadInput {
    const char* Name;
    std::string Bytes;
};

TEST(MalformedInput, IsRefusedAsMalformed)
{
    const std::vector<BadInput> cases = {
        {"tag without its varint", Dec({8})},
        {"varint cut short", Dec({8, 0x80})},
        {"varint longer than ten bytes", Dec({8, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01})},
        {"fixed64 cut short", Dec({57, 0, 0, 0})},
        {"fixed32 cut short", Dec({21, 0})},
        {"string longer than the input", Dec({26, 5, 'a', 'b'})},
        {"sub-message longer than the input", Dec({0x1A, 10, 8, 1})},
        {"wire type 6", Dec({14, 0})},
        {"wire type 7", Dec({15, 0})},
        {"end of a group never started", Dec({12})},
        {"group never ended", Dec({19, 8, 1})},
        {"field number 0", Dec({2, 0})},
        {"tag 0 inside the input", Dec({8, 1, 0, 8, 2})},
        {"truncated inside a packed run", Dec({42, 3, 1, 2})},
        {"huge declared length of a sub-message", Dec({0x1A, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 8, 1})},
        {"huge declared length of bytes", Dec({26, 0xFE, 0xFF, 0xFF, 0xFF, 0x07, 1, 2, 3})},
        {"huge declared length of a packed run", Dec({42, 0xFF, 0xFF, 0xFF, 0x7F, 1})},
        {"negative declared length", Dec({26, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 1})},
    };
    // Refused input is tried once more leniently; that schema is built on first use, before measuring.
    ASSERT_TRUE(proto::MendInvalidUtf8(com::quillory::mm::Packet::descriptor(), proto::ByteView()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const auto* type : {qa::StatusReport::descriptor(), com::quillory::mm::Packet::descriptor()}) {
            auto message = NewMessage(type);
            LargestAllocation largest;
            EXPECT_EQ(proto::MergeFrom(*message, c.Bytes), proto::DecodeError::Malformed) << type->full_name();
            EXPECT_LT(largest.Bytes(), std::size_t(64) << 10);
        }
        EXPECT_FALSE(proto::ParsePacket(proto::AsBytes(c.Bytes)));
    }
}

TEST(MalformedInput, KnownFieldWithAnotherWireTypeIsKeptAsUnknown)
{
    // Session.id (int64) arriving length-delimited.
    auto session = proto::Parse<qa::Session>(Dec({10, 1, 'x'}));
    ASSERT_TRUE(session);
    EXPECT_EQ(session->id(), 0);
    EXPECT_EQ(proto::Encode(*session), Dec({10, 1, 'x'}));
}

TEST(MalformedInput, DeepNestingFailsWithinTheLimit)
{
    // Groups nest without a schema; a hundred thousand of them would exhaust a recursive reader's stack.
    std::string deep(100000, char(19));
    auto session = NewMessage(qa::Session::descriptor());
    EXPECT_EQ(proto::MergeFrom(*session, deep), proto::DecodeError::Malformed);

    // Just beyond the limit fails, well within it reads.
    std::string beyond;
    for (int i = 0; i < proto::kMaxNestingDepth + 1; ++i) {
        beyond += char(19);
    }
    for (int i = 0; i < proto::kMaxNestingDepth + 1; ++i) {
        beyond += char(20);
    }
    EXPECT_EQ(proto::MergeFrom(*session, beyond), proto::DecodeError::Malformed);
    std::string within = std::string(20, char(19)) + std::string(20, char(20));
    auto kept = NewMessage(qa::Session::descriptor());
    EXPECT_EQ(proto::MergeFrom(*kept, within), proto::DecodeError::None);
    EXPECT_EQ(proto::Encode(*kept), within);

    // A legitimately nested report sits well within the default limit.
    com::quillory::mm::Packet report;
    Fill(*report.mutable_payload()->mutable_game_status_report_request(), 1, 6);
    EXPECT_TRUE(proto::ParsePacket(proto::AsBytes(proto::EncodePacket(report))));
}

TEST(MalformedInput, InputBeyondTheSizeLimitIsNotRead)
{
    qa::ErrorRequest error;
    EXPECT_EQ(proto::MergeFrom(error, Dec({8, 5, 16, 1}), {3}), proto::DecodeError::InputTooLarge);
    EXPECT_EQ(error.game_id(), 0);
}

TEST(MalformedInput, MergeInPlaceKeepsWhatWasReadBeforeTheFault)
{
    const std::string bytes = Dec({8, 5, 26, 9, 'a'});
    qa::ErrorRequest error;
    EXPECT_EQ(proto::MergeFrom(error, bytes), proto::DecodeError::Malformed);
    EXPECT_EQ(error.game_id(), 5);
    EXPECT_FALSE(proto::Parse<qa::ErrorRequest>(bytes));
}

TEST(MalformedInput, RandomDamageNeverCrashes)
{
    com::quillory::mm::Packet packet;
    Fill(*packet.mutable_payload()->mutable_game_status_report_request(), 3, 4);
    packet.mutable_payload()->set_request_number(512);
    const std::string good = proto::EncodePacket(packet);
    // A fixed linear congruential sequence keeps the damage the same on every run.
    std::uint32_t state = 12345;
    auto next = [&] { return state = state * 1103515245u + 12345u; };
    int refused = 0;
    for (int round = 0; round < 400; ++round) {
        std::string damaged = good;
        if (round % 2 == 0) {
            damaged.resize(next() % damaged.size());
        }
        for (int k = 0; k < 3; ++k) {
            damaged[next() % damaged.size()] = static_cast<char>(next() >> 24);
        }
        com::quillory::mm::Packet out;
        if (proto::ParsePacket(proto::AsBytes(damaged), out) != proto::DecodeError::None) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
}

}  // namespace

namespace {

TEST(InvalidUtf8, IsReadWithReplacementCharacters)
{
    struct Case {
        std::string In;
        std::string Out;
    };
    const std::vector<Case> cases = {
        {"plain", "plain"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
        {"cut \xC3", "cut \xEF\xBF\xBD"},
        {"\xE2\x82", "\xEF\xBF\xBD"},  // maximal subpart of a three-byte sequence
        {"a\x80"
         "b",
         "a\xEF\xBF\xBD"
         "b"},                                                     // lone continuation byte
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong form: two replacements
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // beyond U+10FFFF
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToHex(proto::ReplaceInvalidUtf8(c.In)), ToHex(c.Out)) << ToHex(c.In);
    }

    // A server's report whose player name was cut inside a character still reads, with the rest intact.
    qa::GameStatusReportRequest reports;
    auto* report = reports.add_reports();
    report->set_game_id(77);
    report->add_players()->set_name("ok");
    com::quillory::Player* bad = report->add_players();
    bad->set_w_w_w_id(5);
    std::string bytes = proto::Encode(reports);
    auto at = bytes.find("ok");
    ASSERT_NE(at, std::string::npos);
    bytes[at + 1] = '\xC3';
    auto decoded = proto::Parse<qa::GameStatusReportRequest>(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->reports(0).game_id(), 77);
    EXPECT_EQ(decoded->reports(0).players(0).name(), "o\xEF\xBF\xBD");
    EXPECT_EQ(decoded->reports(0).players(1).w_w_w_id(), 5);

    // Merged into a message that already holds fields, the earlier content is kept once, not twice.
    qa::GameStatusReportRequest target;
    target.add_reports()->set_game_id(1);
    ASSERT_EQ(proto::MergeFrom(target, bytes), proto::DecodeError::None);
    ASSERT_EQ(target.reports_size(), 2);
    EXPECT_EQ(target.reports(0).game_id(), 1);
    EXPECT_EQ(target.reports(1).players(0).name(), "o\xEF\xBF\xBD");

    // Bad text inside otherwise malformed input is still malformed.
    EXPECT_FALSE(proto::Parse<qa::GameStatusReportRequest>(bytes.substr(0, bytes.size() - 1)));
}

}  // namespace

// Packets and the envelope: worked bytes, case rules, request numbers and dispatch.
#include <set>

#include <gtest/gtest.h>

#include "ProtocolTestSupport.h"
#include "online/protocol/Envelope.h"
#include "online/protocol/MessageText.h"

namespace {

using namespace protocol_test;
namespace proto = online::protocol;
namespace qa = com::quillory::async;
using com::quillory::mm::Message;
using proto::Packet;

// Pins down the wire form of packets and envelopes and the way a receiver picks a request out of
// them. An envelope names its request twice, by a request number and by the oneof case that holds
// the body, and much of what is tested is what happens when the two disagree. Requests are wrapped
// by MakePacket or SetRequest, encoded, parsed back and then read through SelectedRequest,
// RequestAs or a RequestDispatcher. ReceivedPacketViolation is a separate check on a packet that
// has already parsed.
TEST(Envelope, WorkedBytesOfADisconnectAndAPing)
{
    Packet disconnect = proto::MakePacket(qa::AsyncDisconnectRequest(), 1);
    // 91 03 is the varint 17 + 3 * 128 = 401, the request number. 8A 19 is 10 + 25 * 128 = 3210 =
    // 401 * 8 + 2, the tag of case 401 as a length-delimited field, and 00 is the length of its
    // empty body.
    EXPECT_EQ(ToHex(proto::Encode(disconnect.payload())), "08 91 03 8A 19 00");
    EXPECT_EQ(ToHex(proto::EncodePacket(disconnect)), "08 01 1A 06 08 91 03 8A 19 00");

    Packet ping = proto::MakePingPacket(1700000000, 5);
    EXPECT_EQ(ToHex(proto::Encode(ping.payload().ping_request())), "08 80 E2 CF AA 06");
    EXPECT_EQ(ToHex(proto::Encode(ping.payload())), "08 89 06 CA 30 06 08 80 E2 CF AA 06");
    const std::string bytes = proto::EncodePacket(ping);
    // 08 05 is the packet id, 1A the tag of field 3, the payload, and 0C its length of 12: three
    // bytes of request number, two of tag, one of length and the six bytes of the ping body.
    EXPECT_EQ(ToHex(bytes), "08 05 1A 0C 08 89 06 CA 30 06 08 80 E2 CF AA 06");

    auto parsed = proto::ParsePacket(proto::AsBytes(bytes));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->id(), 5);
    const auto* request = proto::RequestAs<proto::PingRequest>(parsed->payload());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->timestamp(), 1700000000);
}

TEST(Envelope, EmptyEnvelopeAndPacketEncodeToNothing)
{
    // Fields at their default are not written, so an untouched message has no bytes. The reverse
    // holds as well: empty input is a valid packet, only one without a payload.
    EXPECT_EQ(proto::Encode(Message()), "");
    EXPECT_EQ(proto::EncodePacket(Packet()), "");
    auto packet = proto::ParsePacket(proto::ByteView());
    ASSERT_TRUE(packet);
    EXPECT_FALSE(packet->has_payload());
}

TEST(Envelope, EveryCaseHasItsNumberATwoByteTagAndRoundTrips)
{
    const auto& numbers = proto::RequestNumbers();
    // The count is fixed on both sides, in the number table and in the schema, so a request added
    // to just one of them fails here.
    ASSERT_EQ(numbers.size(), 93u);
    const auto* oneof = Message::descriptor()->FindOneofByName("request");
    ASSERT_EQ(oneof->field_count(), 93);
    EXPECT_EQ(oneof->field(0)->number(), 777);  // declared first
    for (int number : numbers) {
        SCOPED_TRACE(number);
        const auto* field = Message::descriptor()->FindFieldByNumber(number);
        ASSERT_NE(field, nullptr);
        // The lookup has to work both ways, from type to number and from number to field name; the
        // name is compared with the schema because it cannot be derived from the type in every
        // case.
        EXPECT_EQ(proto::RequestNumberOf(field->message_type()), number);
        EXPECT_EQ(proto::RequestFieldName(number), field->name());

        auto request = NewMessage(field->message_type());
        Fill(*request, number);
        Message envelope;
        ASSERT_TRUE(proto::SetRequest(envelope, *request));
        EXPECT_EQ(envelope.request_number(), number);
        // The generated case constant equals the field number, which is what lets the request
        // number and the case be compared directly.
        EXPECT_EQ(static_cast<int>(envelope.request_case()), number);
        const std::string bytes = proto::Encode(envelope);
        // Request number first, then the case under its two-byte tag.
        const int tag = number * 8 + 2;
        // A tag from 128 to 16383 takes two varint bytes: the low seven bits with the continuation
        // bit set, then the rest.
        const std::string tagBytes = Dec({(tag & 0x7F) | 0x80, tag >> 7});
        // Offset 3 skips the request number: one tag byte and a two-byte varint, which holds for
        // numbers from 128 to 16383.
        EXPECT_EQ(bytes.substr(3, 2), tagBytes);

        Packet packet;
        packet.set_id(number);
        *packet.mutable_payload() = envelope;
        auto decoded = proto::ParsePacket(proto::AsBytes(proto::EncodePacket(packet)));
        ASSERT_TRUE(decoded);
        const auto* selected = proto::SelectedRequest(decoded->payload());
        // SelectedRequest yields a body only if number and case agree, so this also shows that
        // SetRequest wrote both.
        ASSERT_NE(selected, nullptr);
        EXPECT_TRUE(proto::Equals(*selected, *request));
    }
    // 400 * 8 + 2 = 3202 = 25 * 128 + 2, which gives 82 19; 777 * 8 + 2 = 6218 = 48 * 128 + 74,
    // which gives CA 30.
    EXPECT_EQ(ToHex(Dec({((400 * 8 + 2) & 0x7F) | 0x80, (400 * 8 + 2) >> 7})), "82 19");
    EXPECT_EQ(ToHex(Dec({((777 * 8 + 2) & 0x7F) | 0x80, (777 * 8 + 2) >> 7})), "CA 30");
    // The numbers have gaps, so a range check could not replace IsRequestNumber. A message type
    // that is no request answers 0.
    EXPECT_FALSE(proto::IsRequestNumber(402));
    EXPECT_FALSE(proto::IsRequestNumber(510));
    EXPECT_EQ(proto::RequestNumberOf<qa::StatusReport>(), 0);
}

TEST(Envelope, CasesNamedOtherwiseThanTheirTypes)
{
    // For these requests the field name does not follow from the type name, so code that builds
    // one from the other would miss them.
    EXPECT_EQ(proto::RequestFieldName(565), "user_update_data_required_request");
    EXPECT_EQ(proto::RequestNumberOf<qa::UserDataUpdateRequiredRequest>(), 565);
    EXPECT_EQ(proto::RequestFieldName(532), "subscribe_presence_request");
    EXPECT_EQ(proto::RequestNumberOf<qa::SubscribePresenceServiceRequest>(), 532);
    EXPECT_EQ(proto::RequestFieldName(533), "unsubscribe_presence_request");
    EXPECT_EQ(proto::RequestNumberOf<qa::UnsubscribePresenceServiceRequest>(), 533);
    EXPECT_EQ(proto::RequestFieldName(523), "action_commited_request");
    EXPECT_EQ(Message::kUserUpdateDataRequiredRequest, 565);

    // 532 travels as an envelope whose case holds an empty message.
    EXPECT_EQ(ToHex(proto::Encode(proto::MakePacket(qa::SubscribePresenceServiceRequest()).payload())),
              "08 94 04 A2 21 00");
}

TEST(Envelope, SettingOneCaseDropsTheOtherAndClearingKeepsTheNumber)
{
    Message envelope;
    envelope.set_request_number(501);
    // The generated setters touch only the oneof and leave request_number alone, so the number set
    // by hand stays at 501 while the case moves on to 505.
    envelope.mutable_commit_action_request()->set_game_id(3);
    envelope.mutable_error_request()->set_game_id(4);
    EXPECT_EQ(envelope.request_case(), Message::kErrorRequest);
    EXPECT_FALSE(envelope.has_commit_action_request());
    EXPECT_EQ(proto::SelectedRequest(envelope), nullptr);  // number 501, case 505

    envelope.set_allocated_commit_action_request(nullptr);  // no message empties the oneof
    EXPECT_EQ(envelope.request_case(), Message::REQUEST_NOT_SET);
    EXPECT_EQ(envelope.request_number(), 501);

    // The body is put back first, so that clear_request has something to clear; the number lies
    // outside the oneof and survives.
    envelope.mutable_ping_request();
    envelope.clear_request();
    EXPECT_EQ(envelope.request_number(), 501);
    EXPECT_EQ(envelope.request_case(), Message::REQUEST_NOT_SET);
}

TEST(Envelope, ReceiverSelectsByRequestNumberNotByCase)
{
    Message envelope;
    envelope.set_request_number(512);
    envelope.mutable_error_request()->set_code(qa::WRONG_STATE);
    auto decoded = proto::Parse<Message>(proto::Encode(envelope));
    ASSERT_TRUE(decoded);
    // The number asks for a status report but the body is an error, so neither type can be had
    // through RequestAs. The body itself is not lost and can still be read from its field, as
    // below.
    EXPECT_EQ(proto::RequestAs<qa::GameStatusReportRequest>(*decoded), nullptr);
    EXPECT_EQ(proto::RequestAs<qa::ErrorRequest>(*decoded), nullptr);  // 505 is not the number carried
    EXPECT_EQ(decoded->error_request().code(), qa::WRONG_STATE);
}

TEST(Envelope, UnknownFieldsOfEnvelopeAndPacketAreKept)
{
    // Envelope with request number 600 and a field 700 (varint 1) that the schema lacks.
    const std::string envelopeBytes = Dec({8, 0xD8, 4, 0xE0, 0x2B, 1});
    auto envelope = proto::Parse<Message>(envelopeBytes);
    ASSERT_TRUE(envelope);
    EXPECT_EQ(envelope->request_case(), Message::REQUEST_NOT_SET);
    // 0xE0 0x2B is 96 + 43 * 128 = 5600 = 700 * 8, a varint field. Re-encoding must return the
    // same bytes, so a message passed on does not lose fields this schema lacks.
    EXPECT_EQ(proto::Encode(*envelope), envelopeBytes);

    // A field 2 in a packet comes back after the payload.
    const std::string packetBytes = Dec({16, 9, 8, 1, 0x1A, 0});
    auto packet = proto::ParsePacket(proto::AsBytes(packetBytes));
    ASSERT_TRUE(packet);
    // Known fields are written in field order and the unknown one after them, so the bytes are
    // equivalent to the input but not identical.
    EXPECT_EQ(proto::EncodePacket(*packet), Dec({8, 1, 0x1A, 0, 16, 9}));
}

TEST(Envelope, PayloadTwiceMergesIntoOneEnvelope)
{
    Message first;
    first.set_request_number(505);
    first.mutable_error_request()->set_game_id(11);
    Message second;
    second.set_request_number(505);
    second.mutable_error_request()->set_msg("again");
    const std::string a = proto::Encode(first);
    const std::string b = proto::Encode(second);
    // Each length is written as a single byte, which works because both envelopes are shorter than
    // 128 bytes: 8 and 13. The second payload sets only the text, so a game id of 11 afterwards
    // proves a merge and not a replacement.
    std::string bytes = Dec({8, 2, 0x1A, int(a.size())}) + a + Dec({0x1A, int(b.size())}) + b;
    auto packet = proto::ParsePacket(proto::AsBytes(bytes));
    ASSERT_TRUE(packet);
    const auto* error = proto::RequestAs<qa::ErrorRequest>(packet->payload());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->game_id(), 11);
    EXPECT_EQ(error->msg(), "again");
}

// A well-framed packet is still refused when it is no message of the schema; what the server really sends is taken.
TEST(Envelope, ReceivedPacketsThatAreNoMessageOfTheSchemaAreRefused)
{
    qa::GameStatusReportRequest reports;
    auto* report = reports.add_reports();
    report->set_game_id(100);
    for (int i = 0; i < 4; ++i) report->add_next_player_ids(i);
    qa::GameStatusReportRequest huge = reports;
    // The copy already holds 4 ids and gets as many more as the limit allows, so the field ends up
    // 4 over it. The expected text below names that total of 65540 and changes with the limit.
    for (int i = 0; i < proto::kMaxReceivedRepeatedEntries; ++i) huge.mutable_reports(0)->add_next_player_ids(i);
    qa::ClientChatRequest chat;
    chat.set_text("gg");
    qa::ClientChatRequest unknown = chat;
    unknown.GetReflection()->MutableUnknownFields(&unknown)->AddVarint(23456, 7);

    // MakePacket sets number and case together; only overwriting the number afterwards makes them
    // disagree.
    Packet wrongType = proto::MakePacket(chat, 3);
    wrongType.mutable_payload()->set_request_number(proto::RequestNumberOf<qa::GameStatusReportRequest>());
    // A number without any body is reported in the same words as a wrong body, since in both the
    // case does not match the number.
    Packet noBody;
    noBody.mutable_payload()->set_request_number(proto::RequestNumberOf<qa::ClientChatRequest>());
    Packet noNumber;
    noNumber.mutable_payload()->set_request_number(987654);
    const struct {
        const char* name;
        Packet packet;
        const char* says;  // empty: taken
    } cases[] = {
        {"a ping", proto::MakePingPacket(1700000000, 5), ""},
        {"status reports", proto::MakePacket(reports, 2), ""},
        {"a chat line", proto::MakePacket(chat, 1), ""},
        {"no payload", Packet(), ""},
        {"a number that names no message", noNumber, "message id 987654 names no message"},
        {"another message's body", wrongType, "carries the body of another message"},
        {"no body", noBody, "carries the body of another message"},
        {"a field the schema does not know", proto::MakePacket(unknown, 1), "ClientChatRequest holds 1 fields"},
        {"a huge repeated field", proto::MakePacket(huge, 1), "StatusReport.next_player_ids repeats 65540 times"},
    };
    for (const auto& c : cases) {
        // Through the bytes, as the client reads them.
        auto parsed = proto::ParsePacket(proto::AsBytes(proto::EncodePacket(c.packet)));
        // Parsing has to succeed even for the refused packets: they are sound as bytes, and only
        // ReceivedPacketViolation looks at what they mean.
        ASSERT_TRUE(parsed) << c.name;
        const std::string violation = proto::ReceivedPacketViolation(*parsed);
        if (*c.says == '\0') {
            EXPECT_EQ(violation, "") << c.name;
        } else {
            // Only a part of the message is compared, so the wording around it may change.
            EXPECT_NE(violation.find(c.says), std::string::npos) << c.name << ": " << violation;
        }
    }
}

TEST(RequestDispatcher, RoutesByRequestNumberWithThePacketId)
{
    proto::RequestDispatcher dispatcher;
    std::vector<std::string> calls;
    // On reports whether the handler was registered. Handlers take the typed body and the packet
    // id and run inside Dispatch, which is why the order of calls can be compared at the end.
    EXPECT_TRUE(dispatcher.On<qa::ErrorRequest>([&](const qa::ErrorRequest& e, std::int64_t id) {
        calls.push_back("error " + std::to_string(e.code()) + " #" + std::to_string(id));
    }));
    EXPECT_TRUE(dispatcher.On<proto::PingRequest>([&](const proto::PingRequest& p, std::int64_t id) {
        calls.push_back("ping " + std::to_string(p.timestamp()) + " #" + std::to_string(id));
    }));
    // StatusReport is no request and has no number to route by, so it is turned down.
    EXPECT_FALSE(dispatcher.On<qa::StatusReport>([](const qa::StatusReport&, std::int64_t) {}));
    dispatcher.OnUnhandled([&](const Message& m, std::int64_t id) {
        calls.push_back("unhandled " + std::to_string(m.request_number()) + " #" + std::to_string(id));
    });

    qa::ErrorRequest error;
    error.set_code(qa::NOT_YOUR_TURN);
    EXPECT_EQ(dispatcher.Dispatch(proto::MakePacket(error, 7)), proto::DispatchResult::Handled);
    EXPECT_EQ(dispatcher.Dispatch(proto::MakePingPacket(99, 8)), proto::DispatchResult::Handled);
    qa::InterruptActionRequest interrupt;
    // The result is Unhandled even though the fallback runs; the fallback gets the whole envelope,
    // as there is no typed handler to unpack it for.
    EXPECT_EQ(dispatcher.Dispatch(proto::MakePacket(interrupt, 9)), proto::DispatchResult::Unhandled);

    // Both 505 and the ping have handlers, yet neither may run when number and body disagree.
    Packet mismatch;
    mismatch.set_id(10);
    mismatch.mutable_payload()->set_request_number(505);
    mismatch.mutable_payload()->mutable_ping_request();
    EXPECT_EQ(dispatcher.Dispatch(mismatch), proto::DispatchResult::CaseMismatch);
    Packet empty;
    EXPECT_EQ(dispatcher.Dispatch(empty), proto::DispatchResult::NoPayload);

    // Exactly three entries: the mismatch and the empty packet reached no handler and not the
    // fallback either.
    EXPECT_EQ(calls, (std::vector<std::string>{"error 1 #7", "ping 99 #8", "unhandled 570 #9"}));
}

}  // namespace

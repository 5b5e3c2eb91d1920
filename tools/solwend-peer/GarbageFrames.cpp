/*
 * Builds packets whose framing is sound but whose content is wrong, one frame for each call. An
 * envelope carries a request number and, apart from it, a body; each kind spoils the number, the
 * match between the two, the body's fields or a list's length. Bodies are filled through protobuf
 * reflection, so the code follows the schema without naming a message. Random choices are drawn
 * from the caller's generator, whose state moves on from call to call.
 */
#include "GarbageFrames.h"

#include <vector>

#include <google/protobuf/unknown_field_set.h>

#include "online/protocol/Envelope.h"
#include "support/GameServerPeer.h"

namespace SolwendPeer {
namespace {

using google::protobuf::FieldDescriptor;
using online::protocol::Envelope;
using online::protocol::Packet;

// The list must not be empty, since size() - 1 would wrap round.
int AnyRequestNumber(std::mt19937& random)
{
    const std::vector<int>& numbers = online::protocol::RequestNumbers();
    return numbers[std::uniform_int_distribution<std::size_t>(0, numbers.size() - 1)(random)];
}

// The body of the envelope's case `number`, created empty.
google::protobuf::Message* MutableCase(Envelope& envelope, int number)
{
    // The number must be that of a message field in the envelope: the lookup gives null for an
    // unknown one. The envelope owns the body returned.
    const FieldDescriptor* field = Envelope::descriptor()->FindFieldByNumber(number);
    envelope.set_request_number(number);
    return envelope.GetReflection()->MutableMessage(&envelope, field);
}

// Random values in the message's own scalar fields, and fields of numbers the schema leaves free.
void FillAtRandom(google::protobuf::Message& message, std::mt19937& random)
{
    const auto* descriptor = message.GetDescriptor();
    const auto* reflection = message.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* field = descriptor->field(i);
        // The singular setters below can't be used on a repeated field, and setting one member of
        // a oneof would clear another.
        if (field->is_repeated() || field->containing_oneof()) continue;
        switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: reflection->SetInt32(&message, field, static_cast<int>(random())); break;
        case FieldDescriptor::CPPTYPE_INT64:
            // Two 32-bit draws make the high and low halves, so negative values occur too.
            reflection->SetInt64(&message, field, (std::int64_t(random()) << 32) | random());
            break;
        case FieldDescriptor::CPPTYPE_BOOL: reflection->SetBool(&message, field, random() % 2 == 0); break;
        case FieldDescriptor::CPPTYPE_STRING: {
            // 0 to 39 bytes of any value, so the text is seldom valid UTF-8.
            std::string text(random() % 40, '\0');
            for (char& c : text) c = static_cast<char>(random());
            reflection->SetString(&message, field, text);
            break;
        }
        // Other types, nested messages among them, stay unset.
        default: break;
        }
    }
    // One to four extra varints, numbered 20000 to 29999, so even a body without fields gets some
    // content.
    auto* unknown = reflection->MutableUnknownFields(&message);
    for (int i = 0, n = 1 + int(random() % 4); i < n; ++i)
        unknown->AddVarint(20000 + int(random() % 10000), (std::uint64_t(random()) << 32) | random());
}

// The first case whose body has a repeated field, with that field made far longer than any real message's.
void FillHugeRepeated(Envelope& envelope)
{
    for (int number : online::protocol::RequestNumbers()) {
        const FieldDescriptor* field = Envelope::descriptor()->FindFieldByNumber(number);
        const auto* body = field->message_type();
        for (int i = 0; i < body->field_count(); ++i) {
            const FieldDescriptor* repeated = body->field(i);
            if (!repeated->is_repeated()) continue;
            // Created only once a repeated field is found, so bodies passed over leave the
            // envelope untouched.
            google::protobuf::Message* message = MutableCase(envelope, number);
            const auto* reflection = message->GetReflection();
            // Twice the limit on received entries, so the count is past it whatever its value.
            for (int k = 0; k < online::protocol::kMaxReceivedRepeatedEntries * 2; ++k) {
                switch (repeated->cpp_type()) {
                case FieldDescriptor::CPPTYPE_INT32: reflection->AddInt32(message, repeated, k); break;
                case FieldDescriptor::CPPTYPE_INT64: reflection->AddInt64(message, repeated, k); break;
                case FieldDescriptor::CPPTYPE_UINT32: reflection->AddUInt32(message, repeated, k); break;
                case FieldDescriptor::CPPTYPE_UINT64: reflection->AddUInt64(message, repeated, k); break;
                case FieldDescriptor::CPPTYPE_BOOL: reflection->AddBool(message, repeated, true); break;
                case FieldDescriptor::CPPTYPE_ENUM: reflection->AddEnumValue(message, repeated, 0); break;
                case FieldDescriptor::CPPTYPE_STRING: reflection->AddString(message, repeated, "x"); break;
                case FieldDescriptor::CPPTYPE_MESSAGE: reflection->AddMessage(message, repeated); break;
                default: reflection->AddDouble(message, repeated, 1.0); break;
                }
            }
            return;
        }
    }
}

}  // namespace

const char* GarbageKindName(std::size_t kind)
{
    static const char* names[GarbageKinds] = {"unknown-id", "wrong-type", "random-fields", "huge-repeated"};
    // The names must keep the order of the switch in GarbageFrame; kind 6 gives 6 % 4 = 2,
    // "random-fields" in both.
    return names[kind % GarbageKinds];
}

std::string GarbageFrame(std::size_t kind, std::mt19937& random)
{
    Packet packet;
    packet.set_id(0);
    Envelope& envelope = *packet.mutable_payload();
    switch (kind % GarbageKinds) {
    // 900000 to 999999, with no body set: a draw of 123456 gives 923456.
    case 0: envelope.set_request_number(900000 + int(random() % 100000)); break;
    case 1: {
        const int body = AnyRequestNumber(random);
        // Drawn again until it differs from the body's number, which needs at least two different
        // numbers in the list.
        int named = AnyRequestNumber(random);
        while (named == body) named = AnyRequestNumber(random);
        MutableCase(envelope, body);
        // Must come after MutableCase, which sets the number that matches the body.
        envelope.set_request_number(named);
        break;
    }
    case 2: FillAtRandom(*MutableCase(envelope, AnyRequestNumber(random)), random); break;
    default: FillHugeRepeated(envelope); break;
    }
    return SolwendTest::GameServerPeer::Frame(packet);
}

}  // namespace SolwendPeer

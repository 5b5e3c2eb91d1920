/*
 * Builds, selects and checks packets through one table read from the envelope's "request" oneof,
 * where a request number is the field number of its case. Sending sets the number and fills the
 * case together, so the two agree. Receiving starts from the number and then tests that the
 * matching case is the filled one. Dispatch makes that test itself but does not call
 * ReceivedPacketViolation, which walks the whole packet and is a separate step for the caller.
 */
#include "online/protocol/Envelope.h"

#include <unordered_map>
#include <vector>

#include "foundation/Format.h"
#include "foundation/Log.h"

namespace online::protocol {

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;

// Types are keyed by descriptor address, so a descriptor of the same name from another pool is not
// found. FieldByNumber is an ordered map, which is what makes Numbers ascending.
struct CaseTable {
    std::unordered_map<const Descriptor*, int> NumberByType;
    std::map<int, const FieldDescriptor*> FieldByNumber;
    std::vector<int> Numbers;
};

// The table is built on the first call, under the language's once-only initialization of local
// statics, and is read-only afterwards, so threads can share it without a lock. A case added to
// the schema appears here without a code change.
const CaseTable& Cases()
{
    static const CaseTable table = [] {
        CaseTable t;
        const auto* request = Envelope::descriptor()->FindOneofByName("request");
        for (int i = 0; i < request->field_count(); ++i) {
            const FieldDescriptor* field = request->field(i);
            t.NumberByType.emplace(field->message_type(), field->number());
            t.FieldByNumber.emplace(field->number(), field);
        }
        for (const auto& [number, field] : t.FieldByNumber) {
            t.Numbers.push_back(number);
        }
        return t;
    }();
    return table;
}

const FieldDescriptor* CaseField(int requestNumber)
{
    const auto& byNumber = Cases().FieldByNumber;
    auto it = byNumber.find(requestNumber);
    return it == byNumber.end() ? nullptr : it->second;
}

}  // namespace

// 0 can stand for "no case" because protobuf field numbers start at 1.
int RequestNumberOf(const Descriptor* type)
{
    const auto& byType = Cases().NumberByType;
    auto it = byType.find(type);
    return it == byType.end() ? 0 : it->second;
}

bool IsRequestNumber(int requestNumber) { return CaseField(requestNumber) != nullptr; }

std::string_view RequestFieldName(int requestNumber)
{
    const FieldDescriptor* field = CaseField(requestNumber);
    // The view points at the name kept by the descriptor, not at a temporary, so callers may hold
    // on to it.
    return field == nullptr ? std::string_view() : std::string_view(field->name());
}

const std::vector<int>& RequestNumbers() { return Cases().Numbers; }

bool SetRequest(Envelope& envelope, const ProtoMessage& request)
{
    const int number = RequestNumberOf(request.GetDescriptor());
    // Tested before the envelope is touched, which is what leaves it unchanged on failure.
    if (number == 0) {
        return false;
    }
    envelope.set_request_number(number);
    // Making one case of a oneof mutable clears whichever other case was set, and CopyFrom
    // replaces what the same case held before. The types match because the number was looked up
    // from request's own descriptor.
    envelope.GetReflection()->MutableMessage(&envelope, CaseField(number))->CopyFrom(request);
    return true;
}

Packet MakePingPacket(std::int64_t unixSeconds, std::int64_t id)
{
    PingRequest ping;
    ping.set_timestamp(unixSeconds);
    return MakePacket(std::move(ping), id);
}

const ProtoMessage* SelectedRequest(const Envelope& envelope)
{
    const FieldDescriptor* field = CaseField(envelope.request_number());
    if (field == nullptr) {
        return nullptr;
    }
    const auto* reflection = envelope.GetReflection();
    // Without this test GetMessage would return the default instance for an unfilled case, and a
    // missing request would look like an empty one. A case that was sent with an empty body still
    // counts as filled.
    if (!reflection->HasField(envelope, field)) {
        return nullptr;
    }
    return &reflection->GetMessage(envelope, field);
}

DecodeError ParsePacket(ByteView bytes, Packet& packet, const DecodeLimits& limits)
{
    // Decoding merges into the packet, so values left from an earlier frame would otherwise mix
    // with the new ones.
    packet.Clear();
    return MergeFrom(packet, bytes, limits);
}

std::optional<Packet> ParsePacket(ByteView bytes, const DecodeLimits& limits) { return Parse<Packet>(bytes, limits); }

std::string EncodePacket(const Packet& packet) { return Encode(packet); }

DispatchResult RequestDispatcher::Dispatch(const Packet& packet) const
{
    if (!packet.has_payload()) {
        Orvo::Log::Warning(Orvo::Format("Packet {0} carries no message", packet.id()),
                           Orvo::GameLogTags::ScalableServer);
        return DispatchResult::NoPayload;
    }
    const Envelope& envelope = packet.payload();
    const int number = envelope.request_number();
    // The handler is looked up before the body is examined. A number without a handler is
    // therefore Unhandled even when its case is not filled, and the fallback has to check the
    // envelope itself.
    auto it = m_Handlers.find(number);
    if (it == m_Handlers.end()) {
        if (m_Fallback) {
            m_Fallback(envelope, packet.id());
        }
        return DispatchResult::Unhandled;
    }
    const ProtoMessage* request = SelectedRequest(envelope);
    if (request == nullptr) {
        Orvo::Log::Warning(Orvo::Format("Packet {0}: request_number {1} without its message (case {2})", packet.id(),
                                        number, static_cast<int>(envelope.request_case())),
                           Orvo::GameLogTags::ScalableServer);
        return DispatchResult::CaseMismatch;
    }
    // The stored wrapper casts to its request type unchecked, which holds because SelectedRequest
    // returns the case of this very number. A handler must not remove or replace its own entry
    // while it runs, as the call goes through the stored function.
    it->second(*request, packet.id());
    return DispatchResult::Handled;
}

const char* ToString(DispatchResult result)
{
    switch (result) {
    case DispatchResult::Handled: return "Handled";
    case DispatchResult::NoPayload: return "NoPayload";
    case DispatchResult::CaseMismatch: return "CaseMismatch";
    case DispatchResult::Unhandled: return "Unhandled";
    }
    return "Unknown";
}

namespace {

// The first fault of a message and of the messages it holds, empty when there is none.
std::string MessageViolation(const ProtoMessage& message, int depth)
{
    const google::protobuf::Reflection* reflection = message.GetReflection();
    const std::string& name = message.GetDescriptor()->name();
    if (reflection->GetUnknownFields(message).field_count() > 0)
        return name + " holds " + std::to_string(reflection->GetUnknownFields(message).field_count()) +
               " fields the schema does not know";
    // Bounds the recursion. The packet is depth 0, its payload 1 and the request 2.
    if (depth > kMaxNestingDepth) return name + " is nested too deep";
    std::vector<const google::protobuf::FieldDescriptor*> fields;
    // Lists set fields only, so absent submessages are not visited and a type that contains itself
    // ends where the data ends.
    reflection->ListFields(message, &fields);
    for (const auto* field : fields) {
        if (field->is_repeated()) {
            const int size = reflection->FieldSize(message, field);
            // The size is tested before the entries are visited, so an oversized list is refused
            // without walking it.
            if (size > kMaxReceivedRepeatedEntries)
                return name + "." + field->name() + " repeats " + std::to_string(size) + " times, more than " +
                       std::to_string(kMaxReceivedRepeatedEntries);
            if (field->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_MESSAGE)
                for (int i = 0; i < size; ++i)
                    if (auto inner = MessageViolation(reflection->GetRepeatedMessage(message, field, i), depth + 1);
                        !inner.empty())
                        return inner;
        } else if (field->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_MESSAGE) {
            if (auto inner = MessageViolation(reflection->GetMessage(message, field), depth + 1); !inner.empty())
                return inner;
        }
    }
    return {};
}

}  // namespace

// The number is checked first so that the second text can name the expected case. The walk then
// starts at the packet, which covers its own fields as well as the request's.
std::string ReceivedPacketViolation(const Packet& packet)
{
    if (!packet.has_payload()) return {};
    const Envelope& envelope = packet.payload();
    const int number = envelope.request_number();
    if (!IsRequestNumber(number)) return Orvo::Format("message id {0} names no message", number);
    if (!SelectedRequest(envelope))
        return Orvo::Format("message id {0} ({1}) carries the body of another message", number,
                            std::string(RequestFieldName(number)));
    return MessageViolation(packet, 0);
}

}  // namespace online::protocol

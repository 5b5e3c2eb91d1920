// The packet and its envelope: request numbers, building a packet for a request, reading the
// request a received packet carries, and dispatch by request number.
//
// Sending: MakePacket(request), give it its id, EncodePacket. Receiving: ParsePacket on the bytes of one
// frame, then RequestDispatcher::Dispatch (or SelectedRequest / RequestAs) on the packet.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "online/protocol/MessageContract.h"
#include "request.pb.h"

namespace online::protocol {

using Packet = com::quillory::mm::Packet;
using Envelope = com::quillory::mm::Message;
using PingRequest = com::quillory::mm::PingRequest;
using RequestCase = com::quillory::mm::Message::RequestCase;

// The request number of a message type carried by the envelope, or 0 when the type is no case of it.
int RequestNumberOf(const google::protobuf::Descriptor* type);
template <class T>
int RequestNumberOf()
{
    return RequestNumberOf(T::descriptor());
}

// Whether a number names a case of the envelope (93 of them).
bool IsRequestNumber(int requestNumber);
// The schema name of a case ("async_auth_request"), empty when the number names none.
std::string_view RequestFieldName(int requestNumber);
// All request numbers in ascending order.
const std::vector<int>& RequestNumbers();

// Fills the case of request's type, and only it, and sets the envelope's request number to match.
// False (and the envelope unchanged) when the type is no case of the envelope.
bool SetRequest(Envelope& envelope, const ProtoMessage& request);

// A packet whose payload carries request; the id stays 0 until the connection numbers the packet.
template <class T>
Packet MakePacket(T request, std::int64_t id = 0)
{
    static_assert(std::is_base_of_v<ProtoMessage, T>);
    Packet packet;
    packet.set_id(id);
    Envelope* envelope = packet.mutable_payload();
    const int number = RequestNumberOf<T>();
    if (number != 0) {
        envelope->set_request_number(number);
        const auto* field = Envelope::descriptor()->FindFieldByNumber(number);
        envelope->GetReflection()->SetAllocatedMessage(envelope, new T(std::move(request)), field);
    }
    return packet;
}

// A ping made at the given time in whole seconds since the Unix epoch.
Packet MakePingPacket(std::int64_t unixSeconds, std::int64_t id = 0);

// The request the receiver takes from an envelope: the case named by its request number, or none when
// that case is not filled (another case, no case, or a number that names no case).
const ProtoMessage* SelectedRequest(const Envelope& envelope);
template <class T>
const T* RequestAs(const Envelope& envelope)
{
    if (envelope.request_number() != RequestNumberOf<T>()) {
        return nullptr;
    }
    return static_cast<const T*>(SelectedRequest(envelope));
}

// Decodes one packet from the bytes of one frame; packet is cleared first.
DecodeError ParsePacket(ByteView bytes, Packet& packet, const DecodeLimits& limits = {});
std::optional<Packet> ParsePacket(ByteView bytes, const DecodeLimits& limits = {});
std::string EncodePacket(const Packet& packet);

// Entries a repeated field of a received message may hold: what the server sends legitimately stays far below.
inline constexpr int kMaxReceivedRepeatedEntries = 65536;
// Why a well-framed packet from the server is still no message the client can take, empty when it is one: a
// request number that names no message, a body of another message than its number names (or none), fields the
// schema does not know, or a repeated field past kMaxReceivedRepeatedEntries. A packet without a payload is taken.
std::string ReceivedPacketViolation(const Packet& packet);

enum class DispatchResult {
    Handled = 0,
    NoPayload = 1,     // the packet carries no envelope
    CaseMismatch = 2,  // the request number has a handler but its case is not filled
    Unhandled = 3,     // no handler for the request number (the fallback, if any, was called)
};

// Routes received packets by their envelope's request number to one handler per request type. Handlers
// run on the thread that calls Dispatch; registration is not guarded against a concurrent Dispatch.
class RequestDispatcher {
public:
    template <class T>
    using Handler = std::function<void(const T& request, std::int64_t packetId)>;
    using FallbackHandler = std::function<void(const Envelope& envelope, std::int64_t packetId)>;

    // Registers the handler of T's request number, replacing an earlier one. False when T is no case.
    template <class T>
    bool On(Handler<T> handler)
    {
        const int number = RequestNumberOf<T>();
        if (number == 0 || !handler) {
            return false;
        }
        m_Handlers[number] = [h = std::move(handler)](const ProtoMessage& request, std::int64_t id) {
            h(static_cast<const T&>(request), id);
        };
        return true;
    }
    void Remove(int requestNumber) { m_Handlers.erase(requestNumber); }
    bool Handles(int requestNumber) const { return m_Handlers.count(requestNumber) != 0; }

    // Called for request numbers without a handler.
    void OnUnhandled(FallbackHandler handler) { m_Fallback = std::move(handler); }

    DispatchResult Dispatch(const Packet& packet) const;

private:
    std::map<int, std::function<void(const ProtoMessage&, std::int64_t)>> m_Handlers;
    FallbackHandler m_Fallback;
};

const char* ToString(DispatchResult result);

}  // namespace online::protocol

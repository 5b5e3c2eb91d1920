// The operations every game-server message offers beyond its generated class: bounded decoding,
// encoding that leaves negative zeros out, equality by bit pattern, a hash consistent with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <google/protobuf/message.h>

namespace online::protocol {

using ProtoMessage = google::protobuf::Message;
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Nothing the server sends legitimately comes near this; it bounds what hostile input can cost.
inline constexpr std::size_t kDefaultMaxMessageBytes = std::size_t(64) << 20;
// Nesting of messages and groups beyond the runtime's limit (100 levels) is refused. Every declared
// length is checked against the bytes that enclose it before anything is allocated for it.
inline constexpr int kMaxNestingDepth = 100;

struct DecodeLimits {
    std::size_t MaxBytes = kDefaultMaxMessageBytes;
};

enum class DecodeError {
    None = 0,
    InputTooLarge = 1,  // more bytes than the limit; nothing was read
    Malformed = 2,      // truncated, impossible length, bad tag or wire type, nested too deep
};
const char* ToString(DecodeError error);

// Reads a whole encoded message into target, merging into what it holds. On failure target keeps
// what was read before the fault. Text that is not valid UTF-8 is read with each bad sequence replaced
// by U+FFFD, as the server's other clients read it.
DecodeError MergeFrom(ProtoMessage& target, ByteView input, const DecodeLimits& limits = {});
inline DecodeError MergeFrom(ProtoMessage& target, std::string_view input, const DecodeLimits& limits = {})
{
    return MergeFrom(target, AsBytes(input), limits);
}

// A new message decoded from exactly one encoded message, or none when the input is refused.
template <class T>
std::optional<T> Parse(ByteView input, const DecodeLimits& limits = {})
{
    T message;
    if (MergeFrom(message, input, limits) != DecodeError::None) {
        return std::nullopt;
    }
    return message;
}
template <class T>
std::optional<T> Parse(std::string_view input, const DecodeLimits& limits = {})
{
    return Parse<T>(AsBytes(input), limits);
}

// Merges another message of the same class in; no message (or another class) changes nothing.
void MergeFrom(ProtoMessage& target, const ProtoMessage* other);

// The message's encoding: fields in number order, defaults left out (a negative zero counts as
// zero), unknown fields last grouped by number.
std::string Encode(const ProtoMessage& message);
std::size_t CalculateSize(const ProtoMessage& message);

// Value equality over every field and the kept unknown fields; floating-point values compare by
// bit pattern (NaN equals the same NaN, the two zeros differ).
bool Equals(const ProtoMessage& a, const ProtoMessage& b);
bool Equals(const ProtoMessage* a, const ProtoMessage* b);

// In-memory hash, consistent with Equals.
std::int32_t Hash(const ProtoMessage& message);

}  // namespace online::protocol

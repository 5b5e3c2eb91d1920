// Reader of the zlib-packed lists of the lobby (player list, game lists): two header bytes, raw
// deflate data, then one encoded list record.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "online/protocol/MessageContract.h"

namespace online::protocol {

// Inflated lists larger than this are refused, so a small hostile packet cannot exhaust memory.
inline constexpr std::size_t kMaxInflatedListBytes = std::size_t(32) << 20;

// The inflated bytes of a packed list, or none for a short or corrupt array (logged). The header's
// content and the adler-32 trailer are not checked; bytes after the deflate data are ignored.
std::optional<std::string> InflatePackedList(ByteView packed, std::size_t maxInflatedBytes = kMaxInflatedListBytes);

// One T decoded from a zlib-packed byte array, or none (logged) when the bytes or the message are malformed.
template <class T>
std::optional<T> GetObjectFromDeflateData(ByteView packed, std::size_t maxInflatedBytes = kMaxInflatedListBytes);
template <class T>
std::optional<T> GetObjectFromDeflateData(std::string_view packed, std::size_t maxInflatedBytes = kMaxInflatedListBytes)
{
    return GetObjectFromDeflateData<T>(AsBytes(packed), maxInflatedBytes);
}

void LogPackedListFailure(const google::protobuf::Descriptor* type, DecodeError error);

template <class T>
std::optional<T> GetObjectFromDeflateData(ByteView packed, std::size_t maxInflatedBytes)
{
    const std::optional<std::string> inflated = InflatePackedList(packed, maxInflatedBytes);
    if (!inflated) {
        return std::nullopt;
    }
    T message;
    const DecodeError error = MergeFrom(message, std::string_view(*inflated));
    if (error != DecodeError::None) {
        LogPackedListFailure(T::descriptor(), error);
        return std::nullopt;
    }
    return message;
}

}  // namespace online::protocol

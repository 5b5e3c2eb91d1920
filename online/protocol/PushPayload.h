// The push payload: a GameNotification encoded as protobuf, then as standard base64 text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "async.pb.h"

namespace online::protocol {

// Standard base64 (RFC 4648 alphabet, '=' padding).
std::string Base64Encode(std::string_view bytes);
// None when the text is not well-formed base64; whitespace is skipped.
std::optional<std::string> Base64Decode(std::string_view text);

// The notification carried by the push data key "data", or none when the text or the message is malformed.
std::optional<com::quillory::async::GameNotification> DecodeGameNotification(std::string_view base64Text);
std::string EncodeGameNotification(const com::quillory::async::GameNotification& notification);

}  // namespace online::protocol

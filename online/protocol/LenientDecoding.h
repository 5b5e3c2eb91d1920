// Reading input whose only fault is text that is not valid UTF-8. The strict parser refuses such
// strings; the server's peers read them with each bad sequence replaced by U+FFFD, and so do we.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <google/protobuf/descriptor.h>

#include "online/protocol/MessageContract.h"

namespace online::protocol {

// Each ill-formed sequence (its maximal subpart) becomes U+FFFD; valid text comes back unchanged.
std::string ReplaceInvalidUtf8(std::string_view text);

// The input re-encoded with every string field of type (at any depth) made valid UTF-8, or none when the
// input is malformed in some other way or the type's schema cannot be read leniently.
std::optional<std::string> MendInvalidUtf8(const google::protobuf::Descriptor* type, ByteView input);

}  // namespace online::protocol

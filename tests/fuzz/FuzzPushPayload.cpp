// The base64 payload of a push notification.
#include <cstdint>
#include <string>

#include "online/protocol/PushPayload.h"

// Decodes the input as text and, when a notification comes out, encodes it again, so both
// directions run on one message.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto notification = online::protocol::DecodeGameNotification(text))
        (void)online::protocol::EncodeGameNotification(*notification);
    return 0;
}

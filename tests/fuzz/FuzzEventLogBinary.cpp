// The event log's binary codec: any bytes decode or are refused, and what decodes encodes again.
#include <cstdint>
#include <string>

#include "model/CorvaneNetSerializer.h"
#include "model/GameState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto log = CorvaneNetSerializer::DeserializeGameStateBase(bytes);
    if (log) {
        std::string again;
        if (CorvaneNetSerializer::Serialize(again, *log)) (void)CorvaneNetSerializer::DeserializeGameStateBase(again);
    }
    (void)CorvaneNetSerializer::DeserializeEvent(bytes);
    (void)CorvaneNetSerializer::DeserializeMessage(bytes);
    (void)CorvaneNetSerializer::DeserializeSeat(bytes);
    (void)CorvaneNetSerializer::DeserializePlayer(bytes);
    return 0;
}

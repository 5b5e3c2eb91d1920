// The text form of every event a decoded log holds, as the log printer shows it.
#include <cstdint>
#include <string>

#include "model/CorvaneNetSerializer.h"
#include "model/GameEvents.h"
#include "model/GameState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto log = CorvaneNetSerializer::DeserializeGameStateBase(bytes);
    std::size_t length = 0;
    if (log && log->Events)
        for (const auto& event : *log->Events)
            if (event) length += event->ToString().size();
    if (auto event = CorvaneNetSerializer::DeserializeEvent(bytes)) length += event->ToString().size();
    return length == static_cast<std::size_t>(-1) ? 1 : 0;
}

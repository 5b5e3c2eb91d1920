// The game server's frame cutter: bytes arrive in pieces whose sizes come from the input itself.
#include <cstdint>
#include <string>

#include "online/server/BufferPacket.h"

using CorvaneNet::Network::ScalableServer::BufferPacket;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    // The first byte sets the piece size, so every split of the stream is reachable.
    const std::size_t piece = 1 + data[0];
    BufferPacket buffer(1 << 16);
    for (std::size_t at = 1; at < size;) {
        const std::size_t count = std::min(piece, size - at);
        buffer.Append(data + at, count);
        at += count;
        for (;;) {
            online::protocol::Packet packet;
            std::string error;
            const auto result = buffer.Next(packet, error);
            if (result == BufferPacket::CutResult::Frame) continue;
            if (result == BufferPacket::CutResult::ProtocolError) {
                (void)buffer.LogAllBytes();
                (void)buffer.LogPacket();
                return 0;
            }
            break;
        }
    }
    return 0;
}

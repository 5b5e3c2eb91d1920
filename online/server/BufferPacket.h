// The frame cutter of the receive path: bytes in as they arrive, whole packets out. A frame is a 4-byte big-endian
// length N and N bytes of one encoded Packet. The length is checked against the maximum before anything is kept
// for the frame; a zero, negative or oversized length, or packet bytes that do not decode, are protocol errors.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "online/protocol/Envelope.h"

namespace CorvaneNet::Network::ScalableServer {

inline constexpr std::int32_t kDefaultMaxFrameBytes = 16 << 20;

class BufferPacket {
public:
    enum class CutResult { NeedMore = 0, Frame = 1, ProtocolError = 2 };

    explicit BufferPacket(std::int32_t maxPacketBytes = kDefaultMaxFrameBytes) : m_MaxPacketBytes(maxPacketBytes) {}

    // Appends received bytes and recomputes the head state.
    void Append(const std::uint8_t* bytes, std::size_t count);
    // Cuts the frame at the head when it is whole. On ProtocolError, error says why and the buffer is left as it is.
    CutResult Next(online::protocol::Packet& packet, std::string& error);
    // Forgets the buffered bytes (closing a link).
    void Clear();

    // Bytes still missing for the head frame (0: whole); none while its length is not known.
    std::optional<std::int32_t> BytesToRead() const;
    // N of the head frame; none while fewer than 4 bytes are buffered or when the length word is 0.
    std::optional<std::int32_t> PacketSize() const;
    std::size_t BufferedCount() const;
    std::int32_t MaxPacketBytes() const { return m_MaxPacketBytes; }

    // Diagnostic dumps of the buffered bytes and of the packet last cut out: the size, then at most
    // kMaxDumpBytes of the bytes in hex.
    static constexpr std::size_t kMaxDumpBytes = 1024;
    std::string LogAllBytes() const;
    std::string LogPacket() const;

private:
    void ComputeStateReceive();
    static std::string Hex(const std::uint8_t* bytes, std::size_t count);

    mutable std::mutex m_Lock;
    std::int32_t m_MaxPacketBytes;
    std::vector<std::uint8_t> m_Bytes;
    std::size_t m_Head = 0;  // consumed prefix of m_Bytes
    std::optional<std::int32_t> m_BytesToRead;
    std::optional<std::int32_t> m_PacketSize;
    std::vector<std::uint8_t> m_StreamPacket;
    bool m_HasStreamPacket = false;
};

const char* ToString(BufferPacket::CutResult result);

}  // namespace CorvaneNet::Network::ScalableServer

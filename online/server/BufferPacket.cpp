/*
 * Collects received bytes and cuts them into frames of a four-byte length followed by an encoded
 * packet. Append adds bytes in whatever pieces they arrive, and Next takes out one complete frame
 * and decodes it. Consumed bytes are skipped by moving m_Head and removed later; after each append
 * or cut ComputeStateReceive works out the size and missing bytes of the frame now at the head.
 * One mutex guards this state.
 */
#include "online/server/BufferPacket.h"

#include <algorithm>

#include "foundation/Format.h"
#include "online/server/ScalableServerHelper.h"

namespace CorvaneNet::Network::ScalableServer {

const char* ToString(BufferPacket::CutResult result)
{
    switch (result) {
    case BufferPacket::CutResult::NeedMore: return "NeedMore";
    case BufferPacket::CutResult::Frame: return "Frame";
    case BufferPacket::CutResult::ProtocolError: return "ProtocolError";
    }
    return "?";
}

void BufferPacket::Append(const std::uint8_t* bytes, std::size_t count)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    if (m_Head > 0 && m_Head == m_Bytes.size()) {
        m_Bytes.clear();
        m_Head = 0;
    }
    m_Bytes.insert(m_Bytes.end(), bytes, bytes + count);
    ComputeStateReceive();
}

// Runs with m_Lock already held and must not take it again. A payload of 10 makes a frame of 14,
// so with 6 bytes buffered 8 are missing; bytes of a following frame count as 0 missing.
void BufferPacket::ComputeStateReceive()
{
    const std::size_t buffered = m_Bytes.size() - m_Head;
    m_PacketSize = ScalableServerHelper::ReadPayloadSize(m_Bytes.data() + m_Head, buffered);
    if (!m_PacketSize) {
        m_BytesToRead.reset();
        return;
    }
    // Computed in 64 bits, since a length near the 32-bit maximum would overflow when 4 is added.
    const std::int64_t frame = std::int64_t(*m_PacketSize) + 4;
    const std::int64_t missing = frame - std::int64_t(buffered);
    m_BytesToRead = static_cast<std::int32_t>(missing < 0 ? 0 : missing);
}

// Cuts at most one frame per call, while one append may complete several, so the caller repeats it
// until the result is no longer Frame.
BufferPacket::CutResult BufferPacket::Next(online::protocol::Packet& packet, std::string& error)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    const std::size_t buffered = m_Bytes.size() - m_Head;
    if (buffered < 4) return CutResult::NeedMore;
    if (!m_PacketSize) {
        error = "frame length 0";
        return CutResult::ProtocolError;
    }
    // Checked before waiting for the payload: a bad length fails as soon as its four bytes are in,
    // instead of waiting for data that may never come. The bytes stay buffered, so a further call
    // reports the same error.
    if (*m_PacketSize < 0 || *m_PacketSize > m_MaxPacketBytes) {
        error = Orvo::Format("frame length {0} outside 1..{1}", *m_PacketSize, m_MaxPacketBytes);
        return CutResult::ProtocolError;
    }
    if (!m_BytesToRead || *m_BytesToRead != 0) return CutResult::NeedMore;

    const std::size_t size = static_cast<std::size_t>(*m_PacketSize);
    const std::uint8_t* start = m_Bytes.data() + m_Head + 4;
    // Copied out because the clear or erase below invalidates start; LogPacket also prints this
    // copy.
    m_StreamPacket.assign(start, start + size);
    m_HasStreamPacket = true;
    m_Head += size + 4;
    if (m_Head == m_Bytes.size()) {
        m_Bytes.clear();
        // Erasing shifts the remaining bytes, so it waits until over 4096 bytes are consumed and
        // they exceed half the buffer: 5000 of 9000 are erased, 5000 of 12000 are kept.
        m_Head = 0;
    } else if (m_Head > 4096 && m_Head * 2 > m_Bytes.size()) {
        m_Bytes.erase(m_Bytes.begin(), m_Bytes.begin() + static_cast<std::ptrdiff_t>(m_Head));
        m_Head = 0;
    }
    ComputeStateReceive();

    online::protocol::DecodeLimits limits;
    limits.MaxBytes = static_cast<std::size_t>(m_MaxPacketBytes);
    const auto decode =
        online::protocol::ParsePacket(online::protocol::ByteView(m_StreamPacket.data(), size), packet, limits);
    // The frame has already left the buffer by now, unlike after a bad length.
    if (decode != online::protocol::DecodeError::None) {
        error = Orvo::Format("packet of {0} bytes does not decode ({1})", size, online::protocol::ToString(decode));
        return CutResult::ProtocolError;
    }
    return CutResult::Frame;
}

void BufferPacket::Clear()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Bytes.clear();
    m_Head = 0;
}

std::optional<std::int32_t> BufferPacket::BytesToRead() const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_BytesToRead;
}

std::optional<std::int32_t> BufferPacket::PacketSize() const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_PacketSize;
}

std::size_t BufferPacket::BufferedCount() const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Bytes.size() - m_Head;
}

std::string BufferPacket::Hex(const std::uint8_t* bytes, std::size_t count)
{
    static const char* digits = "0123456789ABCDEF";
    const std::size_t shown = std::min(count, kMaxDumpBytes);
    std::string out;
    // Three characters per byte, plus room for the note on bytes left out.
    out.reserve(shown * 3 + 32);
    for (std::size_t i = 0; i < shown; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
        out += ' ';
    }
    if (shown < count) out += "... (" + std::to_string(count - shown) + " more bytes)";
    return out;
}

std::string BufferPacket::LogAllBytes() const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    const std::size_t buffered = m_Bytes.size() - m_Head;
    std::string out = "Log all bytes - Start\nBytes received{\"size\":" + std::to_string(buffered);
    // Reads the member directly: BytesToRead() would lock m_Lock a second time on the same thread,
    // which std::mutex does not allow.
    if (m_BytesToRead) out += ",\"remaining_bytes\":\"" + std::to_string(*m_BytesToRead) + "\"";
    out += "}\n";
    if (buffered > 0) out += Hex(m_Bytes.data() + m_Head, buffered) + "\n";
    out += "Log all bytes - End";
    return out;
}

std::string BufferPacket::LogPacket() const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    std::string out = "Log packet - Start\n";
    if (!(m_BytesToRead && *m_BytesToRead == 0)) {
        out += "Packet not completed\n";
    } else {
        out += "Packet received - size: " + std::to_string(m_PacketSize.value_or(0)) + "\n";
        if (m_HasStreamPacket) out += Hex(m_StreamPacket.data(), m_StreamPacket.size()) + "\n";
    }
    out += "Log packet - End";
    return out;
}

}  // namespace CorvaneNet::Network::ScalableServer

/*
 * Finds the samples in a WAV image held in memory and converts them piece by piece as output is
 * asked for. Open parses the layout, builds the SDL converter and places the cursor; each Read
 * then feeds source bytes only until the converter holds enough for the request. The stream shares
 * ownership of the file's bytes, so the pointers Read takes into them stay valid while it lives.
 * No lock is taken here, so calls on one stream must not overlap.
 */
#include "engine/audio/PcmStream.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Source bytes handed to the converter at a time.
constexpr std::size_t kPieceBytes = 4096;

SDL_AudioStream* Converter(void* p) { return static_cast<SDL_AudioStream*>(p); }

}  // namespace

std::optional<PcmLayout> PcmLayout::Of(const std::vector<std::uint8_t>& b)
{
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return {};
    auto u16 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8;
    };
    // Built from single bytes, so neither alignment nor the machine's byte order matters: 44 AC 00
    // 00 reads as 44100.
    auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
    PcmLayout layout;
    bool format = false, data = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::size_t size = u32(at + 4);
        const std::size_t body = at + 8;
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0) {
            if (size < 16 || body + 16 > b.size() || u16(body) != 1) return {};  // PCM only
            layout.channels = static_cast<int>(u16(body + 2));
            layout.rate = static_cast<int>(u32(body + 4));
            const std::uint32_t bits = u16(body + 14);
            if (bits == 8) layout.format = AUDIO_U8;
            else if (bits == 16) layout.format = AUDIO_S16LSB;
            else return {};
            format = true;
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            layout.dataOffset = body;
            // A declared size beyond the end of the file is cut to the bytes present, so a
            // truncated file still plays.
            layout.dataBytes = std::min(size, b.size() - body);
            data = true;
        }
        // Chunks are padded to an even length that the size leaves out: a 5-byte chunk at 12 has
        // its body at 20, and the next starts at 26.
        at = body + size + (size & 1u);
    }
    if (!format || !data || layout.channels < 1 || layout.channels > 8 || layout.rate < 1000 || layout.rate > 384000)
        return {};
    // Drops a partial last frame: with 4-byte frames, 1003 bytes become 1000.
    layout.dataBytes -= layout.dataBytes % static_cast<std::size_t>(layout.FrameBytes());
    if (layout.dataBytes == 0) return {};
    return layout;
}

std::unique_ptr<PcmStream> PcmStream::Open(std::shared_ptr<const std::vector<std::uint8_t>> wav,
                                           const AudioSpecOut& out, bool loop, std::size_t startFrame)
{
    if (!wav) return nullptr;
    std::optional<PcmLayout> layout = PcmLayout::Of(*wav);
    if (!layout || startFrame >= layout->Frames()) return nullptr;
    SDL_AudioStream* convert = SDL_NewAudioStream(layout->format, static_cast<Uint8>(layout->channels), layout->rate,
                                                  out.format, static_cast<Uint8>(out.channels), out.rate);
    if (!convert) return nullptr;
    std::unique_ptr<PcmStream> s(new PcmStream());
    s->m_Wav = std::move(wav);
    s->m_Layout = *layout;
    s->m_Convert = convert;
    s->m_Loop = loop;
    // Unsigned 8-bit samples rest at 0x80; zeros there would be full negative swing.
    s->m_Silence = out.format == AUDIO_U8 ? 0x80 : 0;
    s->m_Start = s->m_Cursor = startFrame * static_cast<std::size_t>(layout->FrameBytes());
    return s;
}

PcmStream::~PcmStream()
{
    if (m_Convert) SDL_FreeAudioStream(Converter(m_Convert));
}

void PcmStream::Read(std::uint8_t* out, int len)
{
    SDL_AudioStream* convert = Converter(m_Convert);
    const std::uint8_t* samples = m_Wav->data() + m_Layout.dataOffset;
    while (SDL_AudioStreamAvailable(convert) < len && !m_Flushed) {
        const std::size_t piece = std::min(kPieceBytes, m_Layout.dataBytes - m_Cursor);
        if (SDL_AudioStreamPut(convert, samples + m_Cursor, static_cast<int>(piece)) != 0) {
            m_Flushed = true;  // out of memory in the converter: end here
            break;
        }
        m_Cursor += piece;
        if (m_Cursor < m_Layout.dataBytes) continue;
        if (m_Loop) {
            m_Cursor = 0;
        } else {
            // The converter holds back some input while it waits for more; flushing releases that
            // tail. A looping stream is never flushed at its end, so the last frame runs on into
            // the first.
            SDL_AudioStreamFlush(convert);
            m_Flushed = true;
        }
    }
    const int got = std::max(0, SDL_AudioStreamGet(convert, out, len));
    if (got < len) {
        std::memset(out + got, m_Silence, static_cast<std::size_t>(len - got));
        // Being short is normal only after the flush. When the last samples fill the request
        // exactly, m_Ended turns true on the next Read.
        if (m_Flushed) m_Ended = true;
    }
}

float PcmStream::SecondsFromStart() const
{
    const std::size_t bytes = m_Loop ? m_Layout.dataBytes : m_Layout.dataBytes - m_Start;
    return static_cast<float>(bytes / static_cast<std::size_t>(m_Layout.FrameBytes())) /
           static_cast<float>(m_Layout.rate);
}

}  // namespace engine

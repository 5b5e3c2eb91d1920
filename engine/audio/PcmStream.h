// A PCM WAV file read in small pieces and converted to the output's format as it plays: a long looping track
// costs its file's bytes and a converter, not its whole length at the output's rate and width.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

// Where the samples of a PCM WAV file are and what they are; nothing for anything else (compressed files,
// broken headers).
struct PcmLayout {
    std::size_t dataOffset = 0;
    std::size_t dataBytes = 0;
    int rate = 0;
    int channels = 0;
    std::uint16_t format = 0;  // an SDL audio format
    int FrameBytes() const { return channels * static_cast<int>((format & 0xFFu) / 8u); }
    std::size_t Frames() const { return FrameBytes() > 0 ? dataBytes / static_cast<std::size_t>(FrameBytes()) : 0; }
    static std::optional<PcmLayout> Of(const std::vector<std::uint8_t>& wav);
};

struct AudioSpecOut {
    std::uint16_t format = 0x8010;  // signed 16 bits, little-endian
    int channels = 2;
    int rate = 44100;
    int FrameBytes() const { return channels * static_cast<int>((format & 0xFFu) / 8u); }
};

class PcmStream {
public:
    // From startFrame (a frame of the file) on; a looping stream goes back to the first frame at the end.
    // Nothing when the bytes are no PCM WAV, the start lies past the end, or SDL cannot convert.
    static std::unique_ptr<PcmStream> Open(std::shared_ptr<const std::vector<std::uint8_t>> wav,
                                           const AudioSpecOut& out, bool loop, std::size_t startFrame = 0);
    ~PcmStream();
    PcmStream(const PcmStream&) = delete;
    PcmStream& operator=(const PcmStream&) = delete;

    // Fills len bytes in the output's format; silence after the end of a stream that does not loop.
    void Read(std::uint8_t* out, int len);
    // A stream that does not loop has given all its samples.
    bool Ended() const { return m_Ended; }
    // Seconds left from where it starts (the whole pass for a looping stream).
    float SecondsFromStart() const;

private:
    PcmStream() = default;
    std::shared_ptr<const std::vector<std::uint8_t>> m_Wav;
    PcmLayout m_Layout;
    void* m_Convert = nullptr;  // the SDL_AudioStream
    std::size_t m_Cursor = 0;   // bytes into the samples
    std::size_t m_Start = 0;
    bool m_Loop = false;
    std::uint8_t m_Silence = 0;
    bool m_Flushed = false;
    bool m_Ended = false;
};

}  // namespace engine

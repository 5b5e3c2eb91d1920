/*
 * Feeds WAV files held in memory to PcmStream and checks the samples that come out. The files
 * carry a rising count instead of sound, so at an unchanged rate each value must match exactly,
 * through loops and up to the silence after the end. When the rate is converted, only the number
 * of sounding frames is checked. Input that cannot be streamed must give null from Open, or no
 * layout from PcmLayout.
 */
#include "engine/audio/PcmStream.h"

#include <SDL_audio.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/audio/AudioController.h"

namespace engine {
namespace {

// A mono 16-bit file whose samples count up from 1: every output sample tells where it came from.
std::shared_ptr<const std::vector<std::uint8_t>> Ramp(int frames, int rate)
{
    std::vector<std::uint8_t> wav = SoundSynth::Wav(std::vector<float>(static_cast<std::size_t>(frames), 0.f), rate);
    for (int i = 0; i < frames; ++i) {
        // Counting from 1 keeps 0 free to mean silence. The count must not pass 32767, or it would
        // read back as a negative sample.
        const auto v = static_cast<std::uint16_t>(i + 1);
        // Samples follow the 44-byte header, low byte first: frame 299 holds 300 (0x012C), so byte
        // 642 gets 0x2C and byte 643 gets 0x01.
        wav[44 + 2 * i] = static_cast<std::uint8_t>(v);
        wav[45 + 2 * i] = static_cast<std::uint8_t>(v >> 8);
    }
    return std::make_shared<const std::vector<std::uint8_t>>(std::move(wav));
}

std::vector<std::int16_t> Pull(PcmStream& s, int frames)
{
    std::vector<std::int16_t> out(static_cast<std::size_t>(frames) * 2);
    // A stereo frame is two 16-bit samples, so four bytes: left at 2 * f, right at 2 * f + 1.
    s.Read(reinterpret_cast<std::uint8_t*>(out.data()), frames * 4);
    return out;
}

const AudioSpecOut kStereo8k{AUDIO_S16SYS, 2, 8000};

TEST(PcmStream, ReadsTheFileInPiecesAsStereoLoopingOrEndingInSilence)
{
    auto wav = Ramp(3000, 8000);
    auto looping = PcmStream::Open(wav, kStereo8k, true);
    ASSERT_NE(looping, nullptr);
    // These 7000 frames go round the 3000-frame file twice, at frames 3000 and 6000, each time in
    // the middle of a read.
    std::vector<std::int16_t> a = Pull(*looping, 2000), b = Pull(*looping, 2000), c = Pull(*looping, 3000);
    std::vector<std::int16_t> all = a;
    all.insert(all.end(), b.begin(), b.end());
    all.insert(all.end(), c.begin(), c.end());
    for (std::size_t f = 0; f < all.size() / 2; ++f) {
        ASSERT_EQ(all[2 * f], all[2 * f + 1]) << f;                           // both channels
        ASSERT_EQ(all[2 * f], static_cast<std::int16_t>(f % 3000 + 1)) << f;  // in order, round again at the end
    }
    EXPECT_FALSE(looping->Ended());
    // The length counts from the starting frame and does not shrink as frames are read: 7000 have
    // gone by and it is still 0.375 s.
    EXPECT_FLOAT_EQ(looping->SecondsFromStart(), 3000.f / 8000.f);

    auto once = PcmStream::Open(wav, kStereo8k, false, 2500);  // from frame 2500: 500 frames left
    ASSERT_NE(once, nullptr);
    EXPECT_FLOAT_EQ(once->SecondsFromStart(), 500.f / 8000.f);
    std::vector<std::int16_t> tail = Pull(*once, 800);
    EXPECT_EQ(tail[0], 2501);
    EXPECT_EQ(tail[2 * 499], 3000);
    EXPECT_EQ(tail[2 * 500], 0);
    EXPECT_EQ(tail[2 * 799 + 1], 0);
    EXPECT_TRUE(once->Ended());
}

TEST(PcmStream, ConvertsTheRateAndRefusesWhatItCannotStream)
{
    auto wav = Ramp(2205, 22050);  // 0.1 s
    auto up = PcmStream::Open(wav, {AUDIO_S16SYS, 2, 44100}, false);
    ASSERT_NE(up, nullptr);
    // The 400 extra frames run past the end of the sound, so the stream can report that it has
    // ended.
    std::vector<std::int16_t> out = Pull(*up, 4410 + 400);
    int sounding = 0;
    for (std::size_t f = 0; f < out.size() / 2; ++f) sounding += out[2 * f] != 0;
    EXPECT_NEAR(sounding, 4410, 64);  // twice the frames at twice the rate
    EXPECT_TRUE(up->Ended());

    EXPECT_EQ(PcmStream::Open(wav, kStereo8k, true, 2205), nullptr);  // starts past the end
    std::vector<std::uint8_t> ogg(64, 0);
    std::memcpy(ogg.data(), "OggS", 4);
    EXPECT_EQ(PcmStream::Open(std::make_shared<const std::vector<std::uint8_t>>(ogg), kStereo8k, true), nullptr);
    std::vector<std::uint8_t> cut(wav->begin(), wav->begin() + 30);  // the header broken off
    EXPECT_FALSE(PcmLayout::Of(cut).has_value());
    const std::optional<PcmLayout> layout = PcmLayout::Of(*wav);
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ(layout->Frames(), 2205u);
    EXPECT_EQ(layout->rate, 22050);
}

}  // namespace
}  // namespace engine

// Sounds by id and category volumes, on the null device and on SDL_mixer with SDL's dummy output.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioController.h"

using namespace engine;

namespace {

class Audio : public ::testing::Test {
protected:
    void TearDown() override { AudioController::Shutdown(); }
};

TEST_F(Audio, PlaysOurSoundsAtTheirCategoryVolume) {
    auto device = std::make_unique<NullAudioDevice>();
    NullAudioDevice* null = device.get();
    AudioController::Initialize(std::move(device));
    EXPECT_TRUE(AudioController::HasSound("ui_click"));
    AudioController::SetCategoryVolume(AudioController::SFX, 0.5f);
    int channel = AudioController::Play("ui_click", 0.5f);
    ASSERT_GE(channel, 0);
    ASSERT_EQ(null->plays.size(), 1u);
    EXPECT_FLOAT_EQ(null->plays[0].volume, 0.25f);
    EXPECT_EQ(AudioController::Play("no_such_sound"), -1);

    AudioController::SetCategoryVolume(AudioController::Music, 0.8f);
    ASSERT_TRUE(AudioController::PlayMusic("music_menu"));
    EXPECT_EQ(null->music, "music_menu");
    EXPECT_FLOAT_EQ(null->musicVolume, 0.8f);
    AudioController::SetCategoryVolume(AudioController::Music, 0.3f);  // applies to the playing track
    EXPECT_FLOAT_EQ(null->musicVolume, 0.3f);
    AudioController::SetMuted(true);
    EXPECT_FLOAT_EQ(null->musicVolume, 0.f);
    AudioController::Play("ui_toggle");
    EXPECT_FLOAT_EQ(null->plays.back().volume, 0.f);
    AudioController::SetCategoryVolume(AudioController::SFX, 3.f);
    EXPECT_FLOAT_EQ(AudioController::GetCategoryVolume(AudioController::SFX), 1.f);
    AudioController::StopMusic(0.f);
    EXPECT_FALSE(null->IsMusicPlaying());
    EXPECT_FALSE(AudioController::RegisterSound("bad", AudioController::SFX, {1, 2, 3}));
}

TEST_F(Audio, GeneratedWavHeaderDescribesItsSamples) {
    std::vector<float> samples = SoundSynth::Tone(440.f, 440.f, 0.1f, 0.5f, 8000);
    ASSERT_EQ(samples.size(), 800u);
    auto wav = SoundSynth::Wav(samples, 8000);
    ASSERT_EQ(wav.size(), 44u + 1600u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
    EXPECT_EQ(wav[24] | wav[25] << 8, 8000);
    EXPECT_EQ(wav[40] | wav[41] << 8, 1600);
    float peak = 0.f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.2f);
    EXPECT_LE(peak, 0.5f);
}

TEST_F(Audio, MixerPlaysOnSdlsDummyOutput) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioController::Initialize();
    ASSERT_STREQ(AudioController::GetDevice()->Name(), "SDL_mixer");
    int channel = AudioController::Play("music_menu");  // long enough to be playing when asked
    ASSERT_GE(channel, 0);
    EXPECT_TRUE(AudioController::GetDevice()->IsChannelPlaying(channel));
    AudioController::Stop(channel);
    EXPECT_FALSE(AudioController::GetDevice()->IsChannelPlaying(channel));
    EXPECT_TRUE(AudioController::PlayMusic("music_menu", true, 0.f));
    EXPECT_TRUE(AudioController::GetDevice()->IsMusicPlaying());
}

}  // namespace

namespace {

int ZeroCrossings(const std::vector<float>& s) {
    int n = 0;
    for (std::size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0.f) != (s[i] < 0.f);
    return n;
}

TEST(SoundSynthNoise, FilteredNoiseIsRepeatableShapedAndBounded) {
    using engine::SoundSynth::Noise;
    std::vector<float> dull = Noise(300.f, 300.f, 0.5f, 0.4f, 3, 22050);
    std::vector<float> bright = Noise(6000.f, 6000.f, 0.5f, 0.4f, 3, 22050);
    ASSERT_EQ(dull.size(), 11025u);
    EXPECT_EQ(dull, Noise(300.f, 300.f, 0.5f, 0.4f, 3, 22050));
    EXPECT_NE(dull, Noise(300.f, 300.f, 0.5f, 0.4f, 4, 22050));
    float peak = 0.f;
    for (float v : bright) peak = std::max(peak, std::abs(v));
    EXPECT_FLOAT_EQ(peak, 0.4f);
    // A lower cutoff keeps the slow part of the noise: far fewer sign changes.
    EXPECT_LT(ZeroCrossings(dull) * 3, ZeroCrossings(bright));
    // It swells and fades: quiet at both ends, loud in the first half.
    auto level = [&](std::size_t from, std::size_t to) {
        float sum = 0.f;
        for (std::size_t i = from; i < to; ++i) sum += std::abs(bright[i]);
        return sum / static_cast<float>(to - from);
    };
    EXPECT_LT(level(0, 200), level(3000, 4000) * 0.3f);
    EXPECT_LT(level(10800, 11025), level(3000, 4000) * 0.3f);
    EXPECT_GT(engine::SoundSynth::Wav(bright, 22050).size(), bright.size() * 2);
}

}  // namespace

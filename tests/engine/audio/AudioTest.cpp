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

// Sounds by id and category volumes, on the null device and on SDL_mixer with SDL's dummy output.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioController.h"

using namespace engine;

namespace {

class Audio : public ::testing::Test {
protected:
    void TearDown() override { AudioController::Shutdown(); }
};

// A tenth of a second of silence: short enough to finish within a test.
std::vector<std::uint8_t> Blip() { return SoundSynth::Wav(std::vector<float>(4410, 0.f)); }

struct NullAudio : Audio {
    NullAudioDevice* null = nullptr;
    void SetUp() override
    {
        auto device = std::make_unique<NullAudioDevice>();
        null = device.get();
        AudioController::Initialize(std::move(device));
        AudioController::RegisterSound("blip", AudioController::SFX, Blip());
        AudioController::RegisterSound("tune", AudioController::Music, SoundSynth::Wav(std::vector<float>(44100, 0.f)));
        AudioController::RegisterSound("wind", AudioController::SFX, Blip(), true);
    }
};

TEST_F(NullAudio, SoundsPlayAtTheirCategoryGlobalAndOwnVolume)
{
    EXPECT_TRUE(AudioController::HasSound("ui_click"));
    EXPECT_NEAR(AudioController::SoundLength("blip"), 0.1f, 1e-4f);
    AudioController::SetCategoryVolume(AudioController::SFX, 0.5f);
    SoundObject* click = AudioController::PlaySound("ui_click", 0.5f);
    ASSERT_NE(click, nullptr);
    ASSERT_EQ(null->plays.size(), 1u);
    EXPECT_FLOAT_EQ(null->plays[0].volume, 0.25f);
    AudioController::SetGlobalVolume(0.5f);
    EXPECT_FLOAT_EQ(null->ChannelVolume(0), 0.125f);  // applies to what plays
    AudioController::SetMuted(true);
    EXPECT_FLOAT_EQ(null->ChannelVolume(0), 0.f);
    AudioController::SetCategoryVolume(AudioController::SFX, 3.f);
    EXPECT_FLOAT_EQ(AudioController::GetCategoryVolume(AudioController::SFX), 1.f);
    EXPECT_FALSE(AudioController::RegisterSound("bad", AudioController::SFX, {1, 2, 3}));
}

TEST_F(NullAudio, AnUnknownIdPlaysNothingAndIsReportedOnce)
{
    std::vector<std::string> unknown;
    AudioController::OnUnknownId = [&](const std::string& id) { unknown.push_back(id); };
    EXPECT_EQ(AudioController::PlaySound("no_such_sound"), nullptr);
    EXPECT_EQ(AudioController::PlayMusic("no_such_sound"), nullptr);
    EXPECT_EQ(AudioController::PlayAmbience("other"), nullptr);
    AudioController::OnUnknownId = nullptr;
    EXPECT_EQ(unknown, (std::vector<std::string>{"no_such_sound", "other"}));
    EXPECT_TRUE(null->plays.empty());
}

TEST_F(NullAudio, ADelayedSoundStartsLaterAndTellsItsEndOnce)
{
    int ended = 0;
    SoundObject* blip = AudioController::PlaySound("blip", 1.f, 0.2f);
    ASSERT_NE(blip, nullptr);
    blip->onCompletelyPlayed = [&] { ++ended; };
    EXPECT_TRUE(blip->IsWaitingToPlay());
    EXPECT_NEAR(blip->RemainingPlayTime(), 0.3f, 1e-4f);
    EXPECT_TRUE(null->plays.empty());
    AudioController::Update(0.25f);
    EXPECT_FALSE(blip->IsWaitingToPlay());
    EXPECT_EQ(null->plays.size(), 1u);
    AudioController::Update(0.05f);
    EXPECT_EQ(ended, 0);
    AudioController::Update(0.06f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(blip->IsActive());
    EXPECT_TRUE(null->playing.empty());
    AudioController::Update(1.f);
    EXPECT_EQ(ended, 1);

    // The object is reused for the next sound, under a new generation.
    const std::uint64_t before = blip->Generation();
    SoundObject* again = AudioController::PlaySound("ui_click");
    EXPECT_EQ(again, blip);
    EXPECT_NE(again->Generation(), before);
}

TEST_F(NullAudio, MusicIsOneTrackThatFadesPausesAndResumes)
{
    SoundObject* first = AudioController::PlayMusic("tune", 0.5f);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsLooping());
    EXPECT_EQ(AudioController::CurrentMusicId(), "tune");
    AudioController::SetCategoryVolume(AudioController::Music, 0.5f);
    EXPECT_FLOAT_EQ(null->ChannelVolume(0), 0.25f);
    AudioController::SetMuted(true);  // sounds only
    EXPECT_FLOAT_EQ(null->ChannelVolume(0), 0.25f);
    AudioController::Update(5.f);
    EXPECT_TRUE(first->IsPlaying());  // it loops

    EXPECT_TRUE(AudioController::PauseMusic(1.f));
    EXPECT_TRUE(first->IsPaused());  // fading towards the pause
    EXPECT_FALSE(AudioController::PauseMusic());
    AudioController::Update(0.5f);
    EXPECT_NEAR(null->ChannelVolume(0), 0.125f, 1e-4f);
    AudioController::Update(0.6f);
    EXPECT_TRUE(null->IsChannelPaused(0));
    EXPECT_TRUE(AudioController::ResumeMusic());
    EXPECT_FALSE(null->IsChannelPaused(0));
    EXPECT_FALSE(AudioController::ResumeMusic());

    EXPECT_TRUE(AudioController::StopMusic(0.5f));
    EXPECT_EQ(AudioController::CurrentMusic(), nullptr);
    EXPECT_FALSE(AudioController::StopMusic());
    AudioController::Update(0.6f);
    EXPECT_TRUE(null->playing.empty());

    AudioController::SetMusicEnabled(false);
    EXPECT_EQ(AudioController::PlayMusic("tune"), nullptr);
}

TEST_F(NullAudio, StopSoundEndsEveryInstanceAndPauseAllEverything)
{
    AudioController::PlaySound("wind");
    AudioController::PlaySound("wind");
    AudioController::PlaySound("blip");
    EXPECT_EQ(AudioController::PlayingObjects("wind").size(), 2u);
    AudioController::Update(1.f);
    EXPECT_TRUE(AudioController::IsPlaying("wind"));  // looping
    EXPECT_FALSE(AudioController::IsPlaying("blip"));
    AudioController::PauseAll();
    EXPECT_FALSE(AudioController::IsPlaying("wind"));
    AudioController::ResumeAll();
    EXPECT_TRUE(AudioController::IsPlaying("wind"));
    AudioController::StopSound("wind");
    EXPECT_TRUE(AudioController::PlayingObjects("wind").empty());
    EXPECT_TRUE(null->playing.empty());
}

TEST_F(Audio, GeneratedWavHeaderDescribesItsSamples)
{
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

TEST_F(Audio, MixerPlaysOnSdlsDummyOutput)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioController::Initialize();
    ASSERT_STREQ(AudioController::GetDevice()->Name(), "SDL_mixer");
    ASSERT_TRUE(AudioController::RegisterSound("long", AudioController::Music,
                                               SoundSynth::Wav(std::vector<float>(88200, 0.1f))));
    SoundObject* sound = AudioController::PlaySound("long");  // long enough to be playing when asked
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->IsPlaying());
    SoundObject* later = AudioController::PlaySound("long", 1.f, 0.f, 1.5f);  // from 1.5 s in
    ASSERT_NE(later, nullptr);
    EXPECT_NEAR(later->RemainingPlayTime(), 0.5f, 1e-3f);
    EXPECT_EQ(AudioController::PlaySound("long", 1.f, 0.f, 3.f), nullptr);  // past its end
    sound->Pause();
    EXPECT_TRUE(sound->IsPaused());
    sound->Stop();
    EXPECT_FALSE(sound->IsActive());
    ASSERT_NE(AudioController::PlayMusic("long"), nullptr);
    EXPECT_TRUE(AudioController::IsPlaying("long"));
}

// Sounds are decoded when first played and let go past a budget, never while a channel plays them.
TEST_F(Audio, MixerDecodesSoundsWhenPlayedWithinABudget)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioController::Initialize();
    auto* mixer = dynamic_cast<MixerAudioDevice*>(AudioController::GetDevice());
    ASSERT_NE(mixer, nullptr);
    const std::size_t before = mixer->DecodedBytes();
    // Short enough to be decoded, not streamed (under 256 kB decoded); 24 of them pass the budget.
    const std::vector<float> sound(14 * 4410, 0.1f);
    for (int i = 0; i < 24; ++i)
        ASSERT_TRUE(
            AudioController::RegisterSound("long" + std::to_string(i), AudioController::SFX, SoundSynth::Wav(sound)));
    EXPECT_EQ(mixer->DecodedBytes(), before);
    EXPECT_FALSE(AudioController::RegisterSound("noise", AudioController::SFX, std::vector<std::uint8_t>(64, 7)));

    SoundObject* kept = AudioController::PlaySound("long0");
    ASSERT_NE(kept, nullptr);
    const std::size_t one = mixer->DecodedBytes() - before;
    EXPECT_GE(one, 14u * 4410u * 2u);  // at least the samples, as 16 bits
    for (int i = 1; i < 24; ++i) {
        SoundObject* other = AudioController::PlaySound("long" + std::to_string(i));
        ASSERT_NE(other, nullptr);
        other->Stop();
    }
    EXPECT_LE(mixer->DecodedBytes(), std::max<std::size_t>(2u << 20, 2 * one) + before);
    EXPECT_TRUE(kept->IsPlaying());  // its samples stayed while the others came and went
    ASSERT_NE(AudioController::PlaySound("long1", 1.f, 0.f, 1.2f), nullptr);  // decoded again, from 1.2 s in
}

// A sound registered by its maker holds no bytes until it first plays, is made once for that play (its length
// learnt on the way), lets its bytes go once decoded, and plays the samples a sound registered as bytes plays.
TEST_F(Audio, MixerMakesASoundWhenItFirstPlays)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioController::Initialize();
    auto* mixer = dynamic_cast<MixerAudioDevice*>(AudioController::GetDevice());
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(mixer->HeldSoundBytes(), 0u);  // the interface's own sounds are made when played too
    const std::vector<float> samples = SoundSynth::Tone(440.f, 660.f, 0.5f, 0.4f);
    const std::size_t wav = SoundSynth::Wav(samples).size();
    int makes = 0;
    ASSERT_TRUE(AudioController::RegisterSoundSource("made", AudioController::SFX, [&] {
        ++makes;
        return SoundSynth::Wav(samples);
    }));
    ASSERT_TRUE(AudioController::RegisterSound("held", AudioController::SFX, SoundSynth::Wav(samples)));
    EXPECT_EQ(makes, 0);
    EXPECT_EQ(mixer->HeldSoundBytes(), wav);  // the sound given as bytes only

    SoundObject* played = AudioController::PlaySound("made");
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(makes, 1);
    EXPECT_NEAR(played->RemainingPlayTime(), 0.5f, 1e-3f);
    EXPECT_NEAR(AudioController::SoundLength("made"), 0.5f, 1e-3f);
    EXPECT_EQ(mixer->HeldSoundBytes(), wav);  // decoded: its bytes are gone

    const int made = mixer->PlaySound("made", 1.f, 0, 0.f), held = mixer->PlaySound("held", 1.f, 0, 0.f);
    ASSERT_GE(made, 0);
    ASSERT_GE(held, 0);
    const Mix_Chunk* a = Mix_GetChunk(made);
    const Mix_Chunk* b = Mix_GetChunk(held);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->alen, b->alen);
    EXPECT_EQ(std::memcmp(a->abuf, b->abuf, a->alen), 0);
    EXPECT_EQ(makes, 1);  // played again from its decoded samples

    // A made track plays as a stream that holds its bytes while it plays; stopped, they go, and a new play
    // makes them again.
    int trackMakes = 0;
    ASSERT_TRUE(AudioController::RegisterSoundSource(
        "track", AudioController::Music,
        [&] {
            ++trackMakes;
            return SoundSynth::Wav(std::vector<float>(20 * 22050, 0.1f), 22050);
        },
        true));
    const std::size_t decoded = mixer->DecodedBytes();
    SoundObject* music = AudioController::PlayMusic("track");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(trackMakes, 1);
    EXPECT_EQ(mixer->DecodedBytes(), decoded);
    EXPECT_EQ(mixer->HeldSoundBytes(), wav + 44u + 20u * 22050u * 2u);
    music->Stop();
    EXPECT_EQ(mixer->HeldSoundBytes(), wav);
    ASSERT_NE(AudioController::PlayMusic("track"), nullptr);
    EXPECT_EQ(trackMakes, 2);
}

// A long PCM track (the music) plays from its file's bytes: nothing of it is decoded whole.
TEST_F(Audio, MixerStreamsLongTracksWithoutDecodingThem)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioController::Initialize();
    auto* mixer = dynamic_cast<MixerAudioDevice*>(AudioController::GetDevice());
    ASSERT_NE(mixer, nullptr);
    const std::size_t before = mixer->DecodedBytes();
    ASSERT_TRUE(AudioController::RegisterSound("track", AudioController::Music,
                                               SoundSynth::Wav(std::vector<float>(20 * 22050, 0.1f), 22050), true));
    ASSERT_TRUE(AudioController::RegisterSound("speech", AudioController::SFX,
                                               SoundSynth::Wav(std::vector<float>(10 * 44100, 0.1f))));
    SoundObject* music = AudioController::PlayMusic("track");
    ASSERT_NE(music, nullptr);
    SoundObject* speech = AudioController::PlaySound("speech", 1.f, 0.f, 9.f);  // once, from 9 s in
    ASSERT_NE(speech, nullptr);
    EXPECT_NEAR(speech->RemainingPlayTime(), 1.f, 1e-3f);
    EXPECT_EQ(AudioController::PlaySound("speech", 1.f, 0.f, 11.f), nullptr);  // past its end
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(speech->IsPlaying());
    EXPECT_EQ(mixer->DecodedBytes(), before);
    music->Pause();
    EXPECT_TRUE(music->IsPaused());
    music->Resume();
    AudioController::Update(0.05f);
    EXPECT_TRUE(music->IsPlaying());
    speech->Stop();
    EXPECT_FALSE(speech->IsActive());
    // Registered again while it plays: the playing stream keeps the bytes it reads.
    ASSERT_TRUE(AudioController::RegisterSound("track", AudioController::Music,
                                               SoundSynth::Wav(std::vector<float>(20 * 22050, 0.2f), 22050), true));
    ASSERT_NE(AudioController::PlayMusic("track"), nullptr);
}

}  // namespace

namespace {

int ZeroCrossings(const std::vector<float>& s)
{
    int n = 0;
    for (std::size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0.f) != (s[i] < 0.f);
    return n;
}

TEST(SoundSynthNoise, FilteredNoiseIsRepeatableShapedAndBounded)
{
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

// Without a display, a driver asked for, a sound server or a sound card, the mixer device does not probe SDL's
// outputs and says why; any one of them lets it try as before.
TEST_F(Audio, MixerProbesOnlyWhereASoundOutputMayExist)
{
    const char* names[] = {"DISPLAY",  "WAYLAND_DISPLAY", "SDL_AUDIODRIVER",
                           "AUDIODEV", "PULSE_SERVER",    "XDG_RUNTIME_DIR"};
    std::vector<std::pair<std::string, std::optional<std::string>>> kept;
    for (const char* name : names) {
        const char* v = std::getenv(name);
        kept.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
        unsetenv(name);
    }
    const std::filesystem::path runtime = std::filesystem::path(testing::TempDir()) / "audio-runtime";
    std::filesystem::create_directories(runtime / "pulse");
    const bool cardOrSystemServer = std::filesystem::exists("/dev/snd") || std::filesystem::exists("/dev/dsp") ||
                                    std::filesystem::exists("/run/pulse/native");
    if (!cardOrSystemServer) {
        EXPECT_FALSE(SoundOutputMayExist());
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        EXPECT_FALSE(SoundOutputMayExist());  // a runtime folder without a server's socket
        AudioController::Initialize();
        EXPECT_STREQ(AudioController::GetDevice()->Name(), "null");
        EXPECT_EQ(AudioController::FallbackReason(), "no audio output: no display, sound server or sound card");
        std::ofstream(runtime / "pulse" / "native").put('\n');
        EXPECT_TRUE(SoundOutputMayExist());
        unsetenv("XDG_RUNTIME_DIR");
    }
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_AUDIODRIVER", "AUDIODEV", "PULSE_SERVER"}) {
        setenv(name, "x", 1);
        EXPECT_TRUE(SoundOutputMayExist()) << name;
        unsetenv(name);
    }
    std::filesystem::remove_all(runtime);
    for (const auto& [name, value] : kept)
        if (value) setenv(name.c_str(), value->c_str(), 1);
}

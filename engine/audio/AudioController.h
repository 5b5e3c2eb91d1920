// Sounds and music by string id, in the "SFX" and "Music" categories with their volumes. The device is
// SDL2_mixer, or a null device that only records what it was asked (tests, machines without sound).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual const char* Name() const = 0;
    // Takes a sound as the bytes of a WAV file; false when they cannot be decoded.
    virtual bool LoadSound(const std::string& id, const std::vector<std::uint8_t>& wav) = 0;
    // Plays a loaded sound at a volume in [0, 1], repeated loops extra times (-1: forever); the channel, or -1.
    virtual int PlaySound(const std::string& id, float volume, int loops) = 0;
    virtual void StopChannel(int channel) = 0;
    virtual bool IsChannelPlaying(int channel) const = 0;
    virtual bool PlayMusic(const std::string& id, float volume, bool loop, int fadeInMs) = 0;
    virtual void StopMusic(int fadeOutMs) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual bool IsMusicPlaying() const = 0;
};

// Records every request; plays nothing.
class NullAudioDevice final : public AudioDevice {
public:
    struct Play {
        std::string id;
        float volume;
        int loops;
    };
    const char* Name() const override { return "null"; }
    bool LoadSound(const std::string& id, const std::vector<std::uint8_t>& wav) override;
    int PlaySound(const std::string& id, float volume, int loops) override;
    void StopChannel(int channel) override;
    bool IsChannelPlaying(int channel) const override;
    bool PlayMusic(const std::string& id, float volume, bool loop, int fadeInMs) override;
    void StopMusic(int) override { music.clear(); }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    bool IsMusicPlaying() const override { return !music.empty(); }

    std::vector<std::string> loaded;
    std::vector<Play> plays;
    std::vector<int> playing;
    std::string music;
    float musicVolume = 0.f;
};

class MixerAudioDevice final : public AudioDevice {
public:
    ~MixerAudioDevice() override;
    // Opens the audio output; false (logged) when there is none.
    bool Open();
    const char* Name() const override { return "SDL_mixer"; }
    bool LoadSound(const std::string& id, const std::vector<std::uint8_t>& wav) override;
    int PlaySound(const std::string& id, float volume, int loops) override;
    void StopChannel(int channel) override;
    bool IsChannelPlaying(int channel) const override;
    bool PlayMusic(const std::string& id, float volume, bool loop, int fadeInMs) override;
    void StopMusic(int fadeOutMs) override;
    void SetMusicVolume(float volume) override;
    bool IsMusicPlaying() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

class AudioController {
public:
    static constexpr const char* SFX = "SFX";
    static constexpr const char* Music = "Music";

    // Uses the given device, else SDL_mixer when it opens, else the null device. Registers our sounds.
    static void Initialize(std::unique_ptr<AudioDevice> device = nullptr);
    static void Shutdown();
    static AudioDevice* GetDevice();

    // A sound (WAV bytes or a WAV/OGG file) under an id in a category ("SFX" or "Music").
    static bool RegisterSound(const std::string& id, const std::string& category, std::vector<std::uint8_t> wav);
    static bool RegisterSoundFile(const std::string& id, const std::string& category, const std::string& path);
    static bool HasSound(const std::string& id);

    // Plays a sound at its category's volume times volumeScale; the channel, or -1 (unknown ids are logged).
    static int Play(const std::string& id, float volumeScale = 1.f, int loops = 0);
    static void Stop(int channel);
    // Starts a music track (replacing the current one) at the "Music" volume.
    static bool PlayMusic(const std::string& id, bool loop = true, float fadeSeconds = 0.5f);
    static void StopMusic(float fadeSeconds = 0.5f);
    static const std::string& CurrentMusic();

    static void SetCategoryVolume(const std::string& category, float volume);
    static float GetCategoryVolume(const std::string& category);
    static void SetMuted(bool muted);
    static bool IsMuted();
};

// Our own sounds, made in code: 16-bit mono WAV files.
namespace SoundSynth {
std::vector<std::uint8_t> Wav(const std::vector<float>& samples, int sampleRate = 44100);
// A tone sliding from one frequency to another, with a short attack and an exponential decay.
std::vector<float> Tone(float fromHz, float toHz, float seconds, float gain = 0.5f, int sampleRate = 44100);
// Noise through a low-pass filter whose cutoff slides from one frequency to another, rising then fading:
// whooshes, rustles and wind. The same seed gives the same samples.
std::vector<float> Noise(float fromCutoffHz, float toCutoffHz, float seconds, float gain = 0.4f, unsigned seed = 1,
                         int sampleRate = 44100);
// Notes one after another (frequencies in Hz, 0 a rest), for a short looping tune.
std::vector<float> Melody(const std::vector<float>& notes, float noteSeconds, float gain = 0.25f, int sampleRate = 44100);
}  // namespace SoundSynth

}  // namespace engine

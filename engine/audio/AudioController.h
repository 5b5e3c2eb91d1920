// Sounds, music and ambience by string id. Each play takes a pooled sound object (delay, start time, fades,
// pause, volume, a completion callback); one current music track and one current ambience sound; volumes by
// category ("SFX", "Music") and a global volume; switches for music, ambience and muting the sounds. The
// device is SDL2_mixer, or a null device that only records what it was asked (tests, machines without sound).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The bytes of one sound's WAV file, made when first asked for and held only while someone uses them (a
// decoder, a playing stream): a sound made in code costs nothing until it plays, and is made again when its
// bytes were let go. A source made from bytes holds them for good.
class SoundSource {
public:
    using Bytes = std::vector<std::uint8_t>;
    explicit SoundSource(std::function<Bytes()> make);
    static std::shared_ptr<SoundSource> Held(Bytes bytes);
    // The bytes someone holds now, else made now (the caller holds them as long as it needs them).
    std::shared_ptr<const Bytes> Get();
    // Seconds of a PCM WAV sound, 0 for anything else; learnt once (making the bytes if none are held).
    float Seconds();
    // The size of the bytes held now (0 once everyone let them go).
    std::size_t HeldBytes() const;
    // How often the bytes were made.
    int Makes() const { return m_Makes; }

private:
    std::function<Bytes()> m_Make;
    std::shared_ptr<const Bytes> m_Kept;  // a source from bytes
    std::weak_ptr<const Bytes> m_Made;
    float m_Seconds = -1.f;
    int m_Makes = 0;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual const char* Name() const = 0;
    // Takes a sound as the bytes of a WAV (or OGG) file; false when they cannot be decoded.
    virtual bool LoadSound(const std::string& id, const std::vector<std::uint8_t>& bytes) = 0;
    // Takes a sound whose bytes are made when it plays. This one makes them now and loads them.
    virtual bool LoadSoundSource(const std::string& id, std::shared_ptr<SoundSource> source);
    // Plays a loaded sound from startSeconds at a volume in [0, 1], repeated loops extra times (-1: forever);
    // the channel, or -1.
    virtual int PlaySound(const std::string& id, float volume, int loops, float startSeconds) = 0;
    virtual void StopChannel(int channel) = 0;
    virtual void PauseChannel(int channel) = 0;
    virtual void ResumeChannel(int channel) = 0;
    virtual void SetChannelVolume(int channel, float volume) = 0;
    virtual bool IsChannelPlaying(int channel) const = 0;
};

// Records every request; plays nothing. A channel "plays" until it is stopped.
class NullAudioDevice final : public AudioDevice {
public:
    struct Play {
        std::string id;
        float volume;
        int loops;
        float startSeconds;
    };
    const char* Name() const override { return "null"; }
    bool LoadSound(const std::string& id, const std::vector<std::uint8_t>& bytes) override;
    // Records the id; the bytes are never made.
    bool LoadSoundSource(const std::string& id, std::shared_ptr<SoundSource> source) override;
    int PlaySound(const std::string& id, float volume, int loops, float startSeconds) override;
    void StopChannel(int channel) override;
    void PauseChannel(int channel) override;
    void ResumeChannel(int channel) override;
    void SetChannelVolume(int channel, float volume) override;
    bool IsChannelPlaying(int channel) const override;
    // The volume a channel was last given.
    float ChannelVolume(int channel) const;
    bool IsChannelPaused(int channel) const;

    std::vector<std::string> loaded;
    std::vector<Play> plays;
    std::vector<int> playing;
    std::vector<int> paused;
    std::vector<float> volumes;  // per channel
};

// Whether this machine may have a sound output: a display, a driver asked for ($SDL_AUDIODRIVER, $AUDIODEV), a
// sound server's address or socket, or a sound card's device. Without any, SDL's probes of the sound servers and
// of ALSA's configuration find nothing, and MixerAudioDevice::Open does not run them.
bool SoundOutputMayExist();

class MixerAudioDevice final : public AudioDevice {
public:
    MixerAudioDevice();
    ~MixerAudioDevice() override;
    // Opens the audio output; false when there is none (LastError says why).
    bool Open();
    const std::string& LastError() const;
    // The bytes of the sounds decoded to the output's format now (sounds are decoded when first played).
    std::size_t DecodedBytes() const;
    // The bytes of the sounds' files held now: those loaded as bytes, and those made for a sound that is
    // being decoded or streamed.
    std::size_t HeldSoundBytes() const;
    const char* Name() const override { return "SDL_mixer"; }
    bool LoadSound(const std::string& id, const std::vector<std::uint8_t>& bytes) override;
    // Kept as its source: the bytes are made when the sound is first played, decoded, and let go.
    bool LoadSoundSource(const std::string& id, std::shared_ptr<SoundSource> source) override;
    int PlaySound(const std::string& id, float volume, int loops, float startSeconds) override;
    void StopChannel(int channel) override;
    void PauseChannel(int channel) override;
    void ResumeChannel(int channel) override;
    void SetChannelVolume(int channel, float volume) override;
    bool IsChannelPlaying(int channel) const override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

enum class SoundKind { Sound = 0, Music = 1, Ambience = 2 };

// One playing (or waiting, or paused) sound. The controller reuses objects: a handle kept past the end of
// its sound should compare Id() and Generation() with what it saw.
class SoundObject {
public:
    const std::string& Id() const { return m_Id; }
    SoundKind Kind() const { return m_Kind; }
    // Changes each time the object is taken for a new sound.
    std::uint64_t Generation() const { return m_Generation; }
    bool IsActive() const { return m_Active; }

    float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    // Starts (again) after a delay in seconds.
    void Play(float delay);
    // Ends at once, or fades out over fadeOut seconds beginning fadeStartAt seconds from now.
    void Stop(float fadeOut = 0.f, float fadeStartAt = 0.f);
    void Pause(float fadeOut = 0.f);
    void Resume(float fadeIn = 0.f);
    // Paused, or fading out towards a pause.
    bool IsPaused() const { return m_Paused || m_PauseAfterFade; }
    bool IsPlaying() const;
    bool IsWaitingToPlay() const;
    bool IsLooping() const { return m_Loop; }
    // Seconds until the end (after the wait when the start lies ahead); a looping sound: its current pass.
    float RemainingPlayTime() const;
    // Called once when the sound has played to its end (not when it is stopped).
    std::function<void()> onCompletelyPlayed;

private:
    friend class AudioController;
    void Begin();
    void Release();
    float Effective() const;

    std::string m_Id;
    std::string m_Category;
    SoundKind m_Kind = SoundKind::Sound;
    std::uint64_t m_Generation = 0;
    bool m_Active = false;
    bool m_Loop = false;
    float m_Volume = 1.f;
    float m_Length = 0.f;           // seconds; 0: unknown (ends when the device says so)
    float m_StartTime = 0.f;        // seconds into the sound where play begins
    double m_ScheduledStart = 0.0;  // on the controller's clock
    float m_Position = 0.f;         // seconds played since the start time
    bool m_Started = false;
    bool m_Paused = false;
    bool m_PauseAfterFade = false;
    bool m_StopAfterFade = false;
    float m_Fade = 1.f;  // current fade factor
    float m_FadeTarget = 1.f;
    float m_FadeSpeed = 0.f;  // per second; 0: none
    double m_FadeStartsAt = 0.0;
    int m_Channel = -1;
    float m_AppliedVolume = -1.f;
};

class AudioController {
public:
    static constexpr const char* SFX = "SFX";
    static constexpr const char* Music = "Music";

    // Uses the given device, else SDL_mixer when it opens, else the null device (FallbackReason says why).
    // Registers our interface sounds and steps the sound objects every frame.
    static void Initialize(std::unique_ptr<AudioDevice> device = nullptr);
    static const std::string& FallbackReason();
    static void Shutdown();
    static AudioDevice* GetDevice();
    static bool IsInitialized();

    // A sound (WAV bytes or a WAV/OGG file) under an id in a category ("SFX" or "Music"); looping sounds
    // start again at their end until stopped.
    static bool RegisterSound(const std::string& id, const std::string& category, std::vector<std::uint8_t> bytes,
                              bool loop = false);
    static bool RegisterSoundFile(const std::string& id, const std::string& category, const std::string& path,
                                  bool loop = false);
    // A sound whose WAV bytes `make` gives when it first plays (and again whenever they were let go); its
    // length is learnt then too.
    static bool RegisterSoundSource(const std::string& id, const std::string& category,
                                    std::function<std::vector<std::uint8_t>()> make, bool loop = false);
    static bool HasSound(const std::string& id);
    static std::vector<std::string> SoundIds();
    // Seconds of a registered WAV sound (0 when unknown).
    static float SoundLength(const std::string& id);
    // Told every id that was asked for and is not registered (once per id); the controller logs nothing.
    static inline std::function<void(const std::string& id)> OnUnknownId;

    // Plays a sound: nullptr when the id is unknown or nothing can play.
    static SoundObject* PlaySound(const std::string& id, float volume = 1.f, float delay = 0.f, float startTime = 0.f);
    // Replaces the current music track (or ambience sound) with this one.
    static SoundObject* PlayMusic(const std::string& id, float volume = 1.f, float delay = 0.f, float startTime = 0.f);
    static SoundObject* PlayAmbience(const std::string& id, float volume = 1.f, float delay = 0.f,
                                     float startTime = 0.f);
    // Stop, pause and unpause of the current track; false when there was nothing to act on.
    static bool StopMusic(float fadeOut = 0.5f);
    static bool PauseMusic(float fadeOut = 0.f);
    static bool ResumeMusic(float fadeIn = 0.f);
    static bool StopAmbience(float fadeOut = 0.5f);
    static bool PauseAmbience(float fadeOut = 0.f);
    static bool ResumeAmbience(float fadeIn = 0.f);
    static SoundObject* CurrentMusic();
    static SoundObject* CurrentAmbience();
    static const std::string& CurrentMusicId();
    // Every instance of an id; a negative fade uses the default (0.5 s).
    static void StopSound(const std::string& id, float fadeOut = 0.f);
    static std::vector<SoundObject*> PlayingObjects(const std::string& id);
    static bool IsPlaying(const std::string& id);
    static void PauseAll(float fadeOut = 0.f);
    static void ResumeAll(float fadeIn = 0.f);

    static void SetCategoryVolume(const std::string& category, float volume);
    static float GetCategoryVolume(const std::string& category);
    static void SetGlobalVolume(float volume);
    static float GetGlobalVolume();
    static void SetMusicEnabled(bool enabled);
    static bool IsMusicEnabled();
    static void SetAmbienceEnabled(bool enabled);
    static bool IsAmbienceEnabled();
    // Silences the sounds (not music or ambience).
    static void SetMuted(bool muted);
    static bool IsMuted();

    // The controller's clock (unscaled seconds); Update advances it and the objects (every frame).
    static double Clock();
    static void Update(float seconds);

private:
    friend class SoundObject;
    static SoundObject* Take(const std::string& id, SoundKind kind, float volume, float delay, float startTime);
    static float CategoryFactor(const SoundObject& object);
    static void Apply(SoundObject& object);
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
std::vector<float> Melody(const std::vector<float>& notes, float noteSeconds, float gain = 0.25f,
                          int sampleRate = 44100);
// Sums sample lists (the longer one sets the length), and puts one after another.
std::vector<float> Mix(const std::vector<float>& a, const std::vector<float>& b);
std::vector<float> Concat(const std::vector<float>& a, const std::vector<float>& b);
}  // namespace SoundSynth

}  // namespace engine

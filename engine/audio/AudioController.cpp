#include "engine/audio/AudioController.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/core/Debug.h"
#include "engine/core/Concat.h"

namespace engine {

// ---- Null device

bool NullAudioDevice::LoadSound(const std::string& id, const std::vector<std::uint8_t>& wav) {
    if (wav.size() < 44 || !std::equal(wav.begin(), wav.begin() + 4, "RIFF")) return false;
    loaded.push_back(id);
    return true;
}
int NullAudioDevice::PlaySound(const std::string& id, float volume, int loops) {
    if (std::find(loaded.begin(), loaded.end(), id) == loaded.end()) return -1;
    plays.push_back({id, volume, loops});
    int channel = static_cast<int>(plays.size()) - 1;
    playing.push_back(channel);
    return channel;
}
void NullAudioDevice::StopChannel(int channel) { std::erase(playing, channel); }
bool NullAudioDevice::IsChannelPlaying(int channel) const {
    return std::find(playing.begin(), playing.end(), channel) != playing.end();
}
bool NullAudioDevice::PlayMusic(const std::string& id, float volume, bool, int) {
    if (std::find(loaded.begin(), loaded.end(), id) == loaded.end()) return false;
    music = id;
    musicVolume = volume;
    return true;
}

// ---- SDL_mixer

struct MixerAudioDevice::Impl {
    bool open = false;
    bool ownsAudio = false;
    std::map<std::string, Mix_Chunk*> chunks;
    std::map<std::string, std::vector<std::uint8_t>> musicBytes;
    std::map<std::string, Mix_Music*> music;
};

MixerAudioDevice::~MixerAudioDevice() {
    if (!m_Impl) return;
    if (m_Impl->open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [id, c] : m_Impl->chunks) Mix_FreeChunk(c);
        for (auto& [id, m] : m_Impl->music) Mix_FreeMusic(m);
        Mix_CloseAudio();
    }
    if (m_Impl->ownsAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioDevice::Open() {
    m_Impl = std::make_unique<Impl>();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(Concat("Audio: no audio output: ", SDL_GetError()));
        return false;
    }
    m_Impl->ownsAudio = true;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Debug::LogWarning(Concat("Audio: cannot open the mixer: ", Mix_GetError()));
        return false;
    }
    Mix_AllocateChannels(24);
    m_Impl->open = true;
    return true;
}

bool MixerAudioDevice::LoadSound(const std::string& id, const std::vector<std::uint8_t>& wav) {
    if (!m_Impl || !m_Impl->open) return false;
    Mix_Chunk* c = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!c) return false;
    if (auto it = m_Impl->chunks.find(id); it != m_Impl->chunks.end()) Mix_FreeChunk(it->second);
    m_Impl->chunks[id] = c;
    // Kept for music: the mixer streams music from memory that must stay alive.
    m_Impl->musicBytes[id] = wav;
    return true;
}

int MixerAudioDevice::PlaySound(const std::string& id, float volume, int loops) {
    if (!m_Impl || !m_Impl->open) return -1;
    auto it = m_Impl->chunks.find(id);
    if (it == m_Impl->chunks.end()) return -1;
    int channel = Mix_PlayChannel(-1, it->second, loops);
    if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    return channel;
}

void MixerAudioDevice::StopChannel(int channel) {
    if (m_Impl && m_Impl->open && channel >= 0) Mix_HaltChannel(channel);
}
bool MixerAudioDevice::IsChannelPlaying(int channel) const {
    return m_Impl && m_Impl->open && channel >= 0 && Mix_Playing(channel) != 0;
}

bool MixerAudioDevice::PlayMusic(const std::string& id, float volume, bool loop, int fadeInMs) {
    if (!m_Impl || !m_Impl->open) return false;
    Mix_Music*& m = m_Impl->music[id];
    if (!m) {
        auto it = m_Impl->musicBytes.find(id);
        if (it == m_Impl->musicBytes.end()) return false;
        m = Mix_LoadMUS_RW(SDL_RWFromConstMem(it->second.data(), static_cast<int>(it->second.size())), 1);
        if (!m) {
            Debug::LogWarning(Concat("Audio: cannot stream ", id, ": ", Mix_GetError()));
            m_Impl->music.erase(id);
            return false;
        }
    }
    SetMusicVolume(volume);
    return Mix_FadeInMusic(m, loop ? -1 : 1, std::max(0, fadeInMs)) == 0;
}

void MixerAudioDevice::StopMusic(int fadeOutMs) {
    if (!m_Impl || !m_Impl->open) return;
    if (fadeOutMs > 0) Mix_FadeOutMusic(fadeOutMs);
    else Mix_HaltMusic();
}
void MixerAudioDevice::SetMusicVolume(float v) {
    if (m_Impl && m_Impl->open) Mix_VolumeMusic(static_cast<int>(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME));
}
bool MixerAudioDevice::IsMusicPlaying() const { return m_Impl && m_Impl->open && Mix_PlayingMusic() != 0; }

// ---- Controller

namespace {

struct SoundEntry {
    std::string category;
};

struct State {
    std::unique_ptr<AudioDevice> device;
    std::map<std::string, SoundEntry> sounds;
    std::map<std::string, float> volumes{{AudioController::SFX, 1.f}, {AudioController::Music, 1.f}};
    std::string music;
    bool muted = false;
};
State& S() {
    static State s;
    return s;
}

float Effective(const std::string& category) {
    if (S().muted) return 0.f;
    auto it = S().volumes.find(category);
    return it == S().volumes.end() ? 1.f : it->second;
}

void RegisterOurSounds() {
    using namespace SoundSynth;
    AudioController::RegisterSound("ui_click", AudioController::SFX, Wav(Tone(1100.f, 700.f, 0.06f, 0.45f)));
    AudioController::RegisterSound("ui_hover", AudioController::SFX, Wav(Tone(1600.f, 1500.f, 0.03f, 0.2f)));
    AudioController::RegisterSound("ui_toggle", AudioController::SFX, Wav(Tone(600.f, 900.f, 0.08f, 0.4f)));
    AudioController::RegisterSound("ui_confirm", AudioController::SFX, Wav(Melody({660.f, 880.f}, 0.09f, 0.35f)));
    AudioController::RegisterSound("ui_error", AudioController::SFX, Wav(Tone(220.f, 160.f, 0.2f, 0.45f)));
    AudioController::RegisterSound("ui_whoosh", AudioController::SFX, Wav(Noise(400.f, 3200.f, 0.35f, 0.35f, 7)));
    AudioController::RegisterSound("music_menu", AudioController::Music,
                                   Wav(Melody({220.f, 277.f, 330.f, 415.f, 330.f, 277.f, 247.f, 0.f,
                                               196.f, 247.f, 294.f, 370.f, 294.f, 247.f, 220.f, 0.f}, 0.35f, 0.18f)));
}

}  // namespace

void AudioController::Initialize(std::unique_ptr<AudioDevice> device) {
    State& s = S();
    s.sounds.clear();
    s.music.clear();
    s.device.reset();
    if (!device) {
        auto mixer = std::make_unique<MixerAudioDevice>();
        if (mixer->Open()) device = std::move(mixer);
        else device = std::make_unique<NullAudioDevice>();
    }
    s.device = std::move(device);
    RegisterOurSounds();
}

void AudioController::Shutdown() {
    S().device.reset();
    S().sounds.clear();
    S().music.clear();
}

AudioDevice* AudioController::GetDevice() { return S().device.get(); }

bool AudioController::RegisterSound(const std::string& id, const std::string& category, std::vector<std::uint8_t> wav) {
    State& s = S();
    if (!s.device) return false;
    if (!s.device->LoadSound(id, wav)) {
        Debug::LogWarning(Concat("Audio: sound ", id, " could not be decoded"));
        return false;
    }
    s.sounds[id] = {category};
    return true;
}

bool AudioController::RegisterSoundFile(const std::string& id, const std::string& category, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogWarning(Concat("Audio: cannot read ", path));
        return false;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return RegisterSound(id, category, std::move(bytes));
}

bool AudioController::HasSound(const std::string& id) { return S().sounds.count(id) != 0; }

int AudioController::Play(const std::string& id, float scale, int loops) {
    State& s = S();
    auto it = s.sounds.find(id);
    if (!s.device || it == s.sounds.end()) {
        Debug::LogWarning(Concat("Audio: no sound with id ", id));
        return -1;
    }
    return s.device->PlaySound(id, Effective(it->second.category) * std::clamp(scale, 0.f, 1.f), loops);
}

void AudioController::Stop(int channel) {
    if (S().device) S().device->StopChannel(channel);
}

bool AudioController::PlayMusic(const std::string& id, bool loop, float fade) {
    State& s = S();
    if (!s.device || !s.sounds.count(id)) {
        Debug::LogWarning(Concat("Audio: no music with id ", id));
        return false;
    }
    if (s.music == id && s.device->IsMusicPlaying()) return true;
    if (!s.device->PlayMusic(id, Effective(Music), loop, static_cast<int>(fade * 1000.f))) return false;
    s.music = id;
    return true;
}

void AudioController::StopMusic(float fade) {
    if (S().device) S().device->StopMusic(static_cast<int>(fade * 1000.f));
    S().music.clear();
}

const std::string& AudioController::CurrentMusic() { return S().music; }

void AudioController::SetCategoryVolume(const std::string& category, float v) {
    S().volumes[category] = std::clamp(v, 0.f, 1.f);
    if (category == Music && S().device) S().device->SetMusicVolume(Effective(Music));
}

float AudioController::GetCategoryVolume(const std::string& category) {
    auto it = S().volumes.find(category);
    return it == S().volumes.end() ? 1.f : it->second;
}

void AudioController::SetMuted(bool muted) {
    S().muted = muted;
    if (S().device) S().device->SetMusicVolume(Effective(Music));
}
bool AudioController::IsMuted() { return S().muted; }

// ---- Synthesis

namespace SoundSynth {

std::vector<std::uint8_t> Wav(const std::vector<float>& samples, int rate) {
    std::vector<std::uint8_t> out;
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i))); };
    auto u16 = [&](std::uint16_t v) { out.push_back(static_cast<std::uint8_t>(v)); out.push_back(static_cast<std::uint8_t>(v >> 8)); };
    std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    u32(36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * 2));
    u16(2);
    u16(16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    u32(dataBytes);
    for (float s : samples) {
        auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f));
        u16(static_cast<std::uint16_t>(v));
    }
    return out;
}

std::vector<float> Tone(float fromHz, float toHz, float seconds, float gain, int rate) {
    int n = std::max(1, static_cast<int>(seconds * rate));
    std::vector<float> s(n);
    double phase = 0.0;
    for (int i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / n;
        float hz = fromHz + (toHz - fromHz) * t;
        phase += 2.0 * 3.14159265358979 * hz / rate;
        float attack = std::min(1.f, i / (0.004f * rate));
        float decay = std::exp(-4.f * t);
        // A little of the octave above makes it less thin.
        s[i] = gain * attack * decay * static_cast<float>(0.8 * std::sin(phase) + 0.2 * std::sin(2.0 * phase));
    }
    return s;
}

std::vector<float> Noise(float fromCutoffHz, float toCutoffHz, float seconds, float gain, unsigned seed, int rate) {
    int n = std::max(1, static_cast<int>(seconds * rate));
    std::vector<float> s(n);
    std::uint32_t x = seed ? seed : 0x9E3779B9u;  // xorshift32: the same on every machine
    float low = 0.f, peak = 0.f;
    for (int i = 0; i < n; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        float white = static_cast<float>(x) / 2147483648.f - 1.f;
        float t = static_cast<float>(i) / n;
        float cutoff = fromCutoffHz + (toCutoffHz - fromCutoffHz) * t;
        float k = 1.f - std::exp(-2.f * 3.14159265f * std::max(1.f, cutoff) / rate);
        low += k * (white - low);
        // Swells over the first third, fades over the rest.
        float envelope = t < 0.33f ? t / 0.33f : std::exp(-3.f * (t - 0.33f) / 0.67f);
        s[i] = low * envelope;
        peak = std::max(peak, std::abs(s[i]));
    }
    if (peak > 0.f)
        for (float& v : s) v *= gain / peak;
    return s;
}

std::vector<float> Melody(const std::vector<float>& notes, float noteSeconds, float gain, int rate) {
    std::vector<float> out;
    for (float hz : notes) {
        if (hz <= 0.f) {
            out.insert(out.end(), static_cast<std::size_t>(noteSeconds * rate), 0.f);
            continue;
        }
        std::vector<float> note = Tone(hz, hz, noteSeconds, gain, rate);
        out.insert(out.end(), note.begin(), note.end());
    }
    return out;
}

}  // namespace SoundSynth

}  // namespace engine

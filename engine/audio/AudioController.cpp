/*
 * Plays the program's sounds through an output device and steers them from one shared State, the
 * static in S(). A sound is registered under an id, which hands its bytes or a recipe for them to
 * the device; Take then lends a pooled SoundObject to a play, and the object asks the device for a
 * channel. Update, hooked into the engine's late update, moves the clock, begins delayed plays,
 * runs fades and returns finished objects to the pool. The device is SDL_mixer's or, when that
 * can't open, a silent one that only keeps lists. Initialize must come before registering or
 * playing, since both refuse without a device. The synthesis functions at the end build the
 * interface sounds as sample lists and pack them as WAV bytes.
 */
#include "engine/audio/AudioController.h"

#include "engine/audio/MixerLibrary.h"
#include "engine/audio/PcmStream.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "engine/core/Concat.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Seconds of a PCM WAV file from its header chunks; 0 for anything else.
float WavSeconds(const std::vector<std::uint8_t>& b)
{
    // Twelve bytes hold the RIFF tag, a size and the WAVE tag, so a shorter buffer can't be
    // compared and counts as no WAV.
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return 0.f;
    auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
               static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
    };
    std::uint32_t byteRate = 0, dataBytes = 0;
    // Walks chunk by chunk, each an 8-byte header (tag, size) and its body. The loop condition
    // makes sure the header can be read before u32 touches it.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t size = u32(at + 4);
        // The byte rate lies 8 bytes into the fmt body, so 16 from the chunk's start, and reading
        // it needs 20 bytes from there.
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && at + 20 <= b.size()) byteRate = u32(at + 16);
        if (std::memcmp(b.data() + at, "data", 4) == 0) dataBytes = size;
        // Chunk bodies are padded to an even length, and the padding isn't counted in the size: a
        // body of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + static_cast<std::size_t>(size) + (size & 1u);
    }
    // Data bytes over bytes per second: 44100 bytes at a byte rate of 88200 (mono, 16 bits, 44100
    // Hz) give 0.5 s. Without a fmt chunk the rate stays 0 and the answer is 0 rather than a
    // division by zero.
    return byteRate ? static_cast<float>(dataBytes) / static_cast<float>(byteRate) : 0.f;
}

}  // namespace

// ---- Sound sources

SoundSource::SoundSource(std::function<Bytes()> make) : m_Make(std::move(make)) {}

// A source that owns its bytes for good. The length is measured here because Get returns m_Kept
// before it reaches the code that measures made bytes.
std::shared_ptr<SoundSource> SoundSource::Held(Bytes bytes)
{
    auto source = std::make_shared<SoundSource>(nullptr);
    source->m_Kept = std::make_shared<const Bytes>(std::move(bytes));
    source->m_Seconds = WavSeconds(*source->m_Kept);
    return source;
}

// Gives the kept bytes, or the made ones if someone still holds them, or makes them anew. Only a
// weak reference to made bytes stays behind, so they live as long as the caller's pointer; a
// caller that needs them twice must hold on to it to avoid a second making.
std::shared_ptr<const SoundSource::Bytes> SoundSource::Get()
{
    if (m_Kept) return m_Kept;
    if (auto held = m_Made.lock()) return held;
    auto made = std::make_shared<const Bytes>(m_Make ? m_Make() : Bytes{});
    ++m_Makes;
    m_Made = made;
    // Below 0 means not measured yet. Bytes that aren't a WAV measure 0, which counts as measured
    // and isn't tried again.
    if (m_Seconds < 0.f) m_Seconds = WavSeconds(*made);
    return made;
}

// The first call on a recipe runs it in full just to read the length. The result of Get is dropped
// here, so the bytes go at once unless another holder has them.
float SoundSource::Seconds()
{
    if (m_Seconds < 0.f) Get();
    return m_Seconds;
}

// Looks without making anything: a recipe whose bytes nobody holds counts 0.
std::size_t SoundSource::HeldBytes() const
{
    if (m_Kept) return m_Kept->size();
    const auto held = m_Made.lock();
    return held ? held->size() : 0;
}

// The fallback for a device with no use for recipes: it makes the bytes now and loads them as a
// plain sound. The source must not be null. Both devices below override it to put the making off.
bool AudioDevice::LoadSoundSource(const std::string& id, std::shared_ptr<SoundSource> source)
{
    return LoadSound(id, *source->Get());
}

// ---- Null device

bool NullAudioDevice::LoadSound(const std::string& id, const std::vector<std::uint8_t>& bytes)
{
    // 44 bytes is the length of the header Wav writes before its first sample, so an empty sound
    // made by it still passes.
    const bool wav = bytes.size() >= 44 && std::equal(bytes.begin(), bytes.begin() + 4, "RIFF");
    const bool ogg = bytes.size() >= 4 && std::equal(bytes.begin(), bytes.begin() + 4, "OggS");
    if (!wav && !ogg) return false;
    loaded.push_back(id);
    return true;
}

// Accepts the sound unmade, so a run on this device doesn't synthesise anything by registering.
bool NullAudioDevice::LoadSoundSource(const std::string& id, std::shared_ptr<SoundSource>)
{
    loaded.push_back(id);
    return true;
}

// The channel is the index of the play in plays and volumes, which grow together: the first play
// gets 0, the third gets 2. Numbers are never used again, so the volume of a stopped channel can
// still be read.
int NullAudioDevice::PlaySound(const std::string& id, float volume, int loops, float startSeconds)
{
    if (std::find(loaded.begin(), loaded.end(), id) == loaded.end()) return -1;
    plays.push_back({id, volume, loops, startSeconds});
    const int channel = static_cast<int>(plays.size()) - 1;
    playing.push_back(channel);
    volumes.push_back(volume);
    return channel;
}

void NullAudioDevice::StopChannel(int channel)
{
    // The only way a channel leaves the playing list. This device never ends a sound by itself, so
    // a sound that doesn't loop ends through the controller's own count of its length.
    std::erase(playing, channel);
    std::erase(paused, channel);
}
void NullAudioDevice::PauseChannel(int channel)
{
    if (IsChannelPlaying(channel) && !IsChannelPaused(channel)) paused.push_back(channel);
}
void NullAudioDevice::ResumeChannel(int channel) { std::erase(paused, channel); }
void NullAudioDevice::SetChannelVolume(int channel, float volume)
{
    if (channel >= 0 && channel < static_cast<int>(volumes.size())) volumes[channel] = volume;
}
// A paused channel still counts as playing, as it does with SDL_mixer.
bool NullAudioDevice::IsChannelPlaying(int channel) const
{
    return std::find(playing.begin(), playing.end(), channel) != playing.end();
}
float NullAudioDevice::ChannelVolume(int channel) const
{
    return channel >= 0 && channel < static_cast<int>(volumes.size()) ? volumes[channel] : 0.f;
}
bool NullAudioDevice::IsChannelPaused(int channel) const
{
    return std::find(paused.begin(), paused.end(), channel) != paused.end();
}

// ---- SDL_mixer

namespace {

// The mixer's functions; called only once the device is open, which loaded them.
const MixerLibrary::Api& Mix() { return *MixerLibrary::Get(); }

// Whether the output the mixer asks for opens: learnt from SDL itself, so that a machine without one never loads
// the mixer. The same request as Mix_OpenAudio's, which then opens it for good.
bool OutputOpens(int frequency, Uint16 format, int channels, int samples)
{
    // No callback is set, as the device is opened only to see whether it can be. SDL may change
    // the rate and the channel count but not the sample format, which it converts itself if need
    // be.
    SDL_AudioSpec want{};
    want.freq = frequency;
    want.format = format;
    want.channels = static_cast<Uint8>(channels);
    want.samples = static_cast<Uint16>(samples);
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(
        nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device == 0) return false;
    SDL_CloseAudioDevice(device);
    return true;
}

}  // namespace

// A sound is kept as its source: its file's bytes (the synthesised ones are mono at their own rate, made when
// the sound first plays) decoded to the output's format when it is first played: decoded, every registered sound
// at once would be several times their size. Decoded sounds are kept up to a budget; past it, those no channel is
// playing are let go, the oldest first. A made sound's bytes are let go once decoded, and made again if its
// decoded samples were let go. A PCM sound longer than kStreamAbove decoded (the music) is never decoded whole:
// its channel plays a short silence over and over, and an effect on the channel writes the sound's samples over
// it, converted a piece at a time from the file's bytes, which the stream holds while it plays. The mixer still
// applies the channel's volume, pause and halt.
struct MixerAudioDevice::Impl {
    // 2 MiB of decoded samples. Trim may leave more than this when the rest is being played.
    static constexpr std::size_t kDecodedBudget = 2u << 20;
    // 256 KiB, which at 44100 Hz, stereo and 16 bits (176400 bytes a second) is about 1.5 s of
    // sound.
    static constexpr std::size_t kStreamAbove = 256u << 10;
    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;
    bool open = false;
    std::string error;
    bool ownsAudio = false;
    int frameBytes = 4;  // bytes of one sample frame of the opened output
    int rate = 44100;
    AudioSpecOut out;
    struct Sound {
        std::shared_ptr<SoundSource> source;
        // Empty until the first play; Replace empties it again, since new bytes under the same id
        // may need the other way of playing.
        std::optional<bool> streams;  // learnt when the bytes are first at hand
    };
    std::map<std::string, Sound> sounds;
    // The silent chunk points into this buffer without a copy, so it must keep its size and place
    // once that chunk is made, and outlive it.
    std::vector<std::uint8_t> silence = std::vector<std::uint8_t>(4096, 0);
    Mix_Chunk* silent = nullptr;

    // Whether a sound plays as a stream: a PCM file whose decoded samples would pass kStreamAbove.
    bool Streams(const std::vector<std::uint8_t>& bytes) const
    {
        // Judged by the size after conversion, not by the file's. With output at 44100 Hz and 4
        // bytes a frame, one second of mono at 22050 Hz becomes 176400 bytes and is decoded; two
        // seconds become 352800 and are streamed. Anything PcmLayout doesn't recognise is decoded.
        std::optional<PcmLayout> layout = PcmLayout::Of(bytes);
        if (!layout) return false;
        const double decoded = static_cast<double>(layout->Frames()) * out.rate / layout->rate * out.FrameBytes();
        return decoded > static_cast<double>(kStreamAbove);
    }
    // The mixer calls this while it mixes, on the audio thread, with the channel's piece of
    // silence in `stream`; the sound's samples are written over it.
    static void StreamInto(int, void* stream, int len, void* data)
    {
        static_cast<PcmStream*>(data)->Read(static_cast<std::uint8_t*>(stream), len);
    }
    // The mixer calls this when the channel ends or is halted, and so frees the stream that
    // PlayStreamed handed over.
    static void StreamDone(int, void* data) { delete static_cast<PcmStream*>(data); }
    int PlayStreamed(const Bytes& bytes, float volume, int loops, float startSeconds);
    struct Decoded {
        Mix_Chunk* chunk = nullptr;
        // The value of the plays counter at the last request, so the smallest is the one unused
        // for longest.
        std::uint64_t lastPlayed = 0;
    };
    std::map<std::string, Decoded> chunks;
    std::size_t decodedBytes = 0;
    std::uint64_t plays = 0;
    // A play from a later point uses a chunk over the same samples; freed when its channel plays again.
    std::map<int, Mix_Chunk*> offsetChunks;

    // The bytes are only read during the call, and the last argument has the mixer close the SDL
    // reader over them. The decoded chunk has its own samples, so the bytes may go afterwards.
    static Mix_Chunk* Decode(const std::vector<std::uint8_t>& bytes)
    {
        return Mix().LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    }
    // The channel plays the chunk itself or a later part of its samples.
    static bool Plays(int channel, const Mix_Chunk* chunk)
    {
        // A channel that has ended may still name its last chunk, which may be freed by now, so
        // the chunk is looked at only while the channel plays.
        if (!Mix().Playing(channel)) return false;
        const Mix_Chunk* playing = Mix().GetChunk(channel);
        // Compares sample addresses rather than chunk pointers, because a play from a later point
        // has a chunk of its own that points into the middle of these samples.
        return playing && playing->abuf >= chunk->abuf && playing->abuf < chunk->abuf + chunk->alen;
    }
    // AllocateChannels(-1) only reports the number of channels and changes nothing.
    static bool InUse(const Mix_Chunk* chunk)
    {
        for (int channel = 0, channels = Mix().AllocateChannels(-1); channel < channels; ++channel)
            if (Plays(channel, chunk)) return true;
        return false;
    }
    // The caller makes sure that no channel plays these samples. The size is taken off the total
    // before the chunk is freed, as it is read from the chunk.
    void Forget(std::map<std::string, Decoded>::iterator it)
    {
        decodedBytes -= it->second.chunk->alen;
        Mix().FreeChunk(it->second.chunk);
        chunks.erase(it);
    }
    // Lets go of decoded sounds until the total fits the budget. `keep` is the chunk just asked
    // for: it isn't on a channel yet, so InUse wouldn't protect it and it could be freed before it
    // plays.
    void Trim(const Mix_Chunk* keep)
    {
        while (decodedBytes > kDecodedBudget) {
            auto oldest = chunks.end();
            for (auto it = chunks.begin(); it != chunks.end(); ++it)
                if (it->second.chunk != keep && !InUse(it->second.chunk) &&
                    (oldest == chunks.end() || it->second.lastPlayed < oldest->second.lastPlayed))
                    oldest = it;
            // Whatever is left is playing or about to play, so the total stays over the budget
            // until a later call.
            if (oldest == chunks.end()) return;
            Forget(oldest);
        }
    }
    // The decoded samples, decoded from the bytes `made` gives when they are not decoded now.
    template <class Made>
    Mix_Chunk* Chunk(const std::string& id, Made&& made)
    {
        // `made` is called only when there is no decoded chunk, so a sound already decoded doesn't
        // make its bytes again. A failed decoding stores nothing, and the next play tries once
        // more.
        auto it = chunks.find(id);
        if (it == chunks.end()) {
            Mix_Chunk* chunk = Decode(*made());
            if (!chunk) return nullptr;
            it = chunks.emplace(id, Decoded{chunk, 0}).first;
            decodedBytes += chunk->alen;
        }
        it->second.lastPlayed = ++plays;
        Mix_Chunk* chunk = it->second.chunk;
        Trim(chunk);
        return chunk;
    }
    // Puts a sound under an id; a channel still playing the old samples stops before they are freed.
    void Replace(const std::string& id, std::shared_ptr<SoundSource> source)
    {
        // Stopping the channels must come before Forget, or the audio thread would read freed
        // samples. A stream of the old sound isn't matched here, as its channel plays the silent
        // chunk; it goes on with the bytes it holds.
        if (auto it = chunks.find(id); it != chunks.end()) {
            for (int channel = 0, channels = Mix().AllocateChannels(-1); channel < channels; ++channel)
                if (Plays(channel, it->second.chunk)) Mix().HaltChannel(channel);
            Forget(it);
        }
        sounds[id] = Sound{std::move(source), std::nullopt};
    }
};

int MixerAudioDevice::Impl::PlayStreamed(const Bytes& bytes, float volume, int loops, float startSeconds)
{
    // The bytes must be ones Streams has said yes to: the layout is taken without a check.
    const PcmLayout layout = *PcmLayout::Of(*bytes);
    const auto startFrame = static_cast<std::size_t>(std::max(0.f, startSeconds) * static_cast<float>(layout.rate));
    std::unique_ptr<PcmStream> stream = PcmStream::Open(bytes, out, loops != 0, startFrame);
    if (!stream) return -1;
    // Read now because the stream belongs to the channel after the release below. It sets the end
    // of a single play: 2.5 s left gives a timer of 2501 ms, the extra one covering the cut
    // fraction.
    const float seconds = stream->SecondsFromStart();
    // The effect goes on before the audio thread mixes the channel's first piece.
    SDL_LockAudio();
    // Takes the first free channel and repeats the silence with no end and no time limit; the
    // stream alone decides what is heard.
    const int channel = Mix().PlayChannelTimed(-1, silent, -1, -1);
    if (channel >= 0) {
        // The channel was free, so a leftover chunk of an earlier play from a later point isn't
        // heard any more and can go.
        if (auto old = offsetChunks.find(channel); old != offsetChunks.end()) {
            Mix().FreeChunk(old->second);
            offsetChunks.erase(old);
        }
        Mix().Volume(channel, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
        if (Mix().RegisterEffect(channel, StreamInto, StreamDone, stream.get()) != 0) {
            stream.release();  // the channel's effect owns it now and deletes it when the channel ends
            // A stream that plays once ends with its samples (a pause moves the end on).
            if (loops == 0) Mix().ExpireChannel(channel, static_cast<int>(seconds * 1000.f) + 1);
        } else {
            // RegisterEffect gives 0 on failure. The channel would play plain silence for ever, so
            // it is halted, and `stream` still owns the data and frees it on return.
            Mix().HaltChannel(channel);
        }
    }
    SDL_UnlockAudio();
    // An empty pointer means the channel took the stream, which is success; a stream still held
    // here means no channel or no effect.
    return stream ? -1 : channel;
}

MixerAudioDevice::MixerAudioDevice() : m_Impl(std::make_unique<Impl>()) {}

// Halting comes first: it ends the streams through StreamDone and stops the audio thread reading
// the chunks freed next. The chunks in turn must go before the mixer closes. The audio subsystem
// is given back on its own flag, as Open may have started it and failed at a later step.
MixerAudioDevice::~MixerAudioDevice()
{
    if (m_Impl->open) {
        Mix().HaltChannel(-1);
        for (auto& [channel, c] : m_Impl->offsetChunks) Mix().FreeChunk(c);
        for (auto& [id, d] : m_Impl->chunks) Mix().FreeChunk(d.chunk);
        if (m_Impl->silent) Mix().FreeChunk(m_Impl->silent);
        Mix().CloseAudio();
    }
    if (m_Impl->ownsAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A quick look at the environment and the usual device paths before SDL's audio is started. A yes
// is only a hint, as Open still tries the output; a no skips SDL and the mixer.
bool SoundOutputMayExist()
{
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_AUDIODRIVER", "AUDIODEV", "PULSE_SERVER"})
        if (set(name)) return true;
    // With an error code the check doesn't throw, and a path that can't be examined counts as
    // absent.
    std::error_code ec;
    auto exists = [&ec](const std::filesystem::path& path) { return std::filesystem::exists(path, ec); };
    if (exists("/dev/snd") || exists("/dev/dsp") || exists("/run/pulse/native")) return true;
    if (set("XDG_RUNTIME_DIR")) {
        const std::filesystem::path runtime = std::getenv("XDG_RUNTIME_DIR");
        if (exists(runtime / "pulse" / "native") || exists(runtime / "pipewire-0")) return true;
    }
    return false;
}

// Goes from the cheapest test to the dearest and leaves the reason in `error` at the step that
// fails. `open` is set last, and the other methods use it to know that the mixer's functions may
// be called.
bool MixerAudioDevice::Open()
{
    if (!SoundOutputMayExist()) {
        m_Impl->error = "no audio output: no display, sound server or sound card";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        m_Impl->error = Concat("no audio output: ", SDL_GetError());
        return false;
    }
    // Set right after SDL's audio starts, so that the destructor gives it back even when a later
    // step fails.
    m_Impl->ownsAudio = true;
    if (!OutputOpens(44100, MIX_DEFAULT_FORMAT, 2, 1024)) {
        m_Impl->error = Concat("cannot open the mixer: ", SDL_GetError());
        return false;
    }
    // From here on Mix() may be used, since it follows this pointer without a check.
    if (!MixerLibrary::Get()) {
        m_Impl->error = MixerLibrary::Error();
        return false;
    }
    if (Mix().OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        m_Impl->error = Concat("cannot open the mixer: ", SDL_GetError());
        return false;
    }
    int frequency = 44100, channels = 2;
    Uint16 format = MIX_DEFAULT_FORMAT;
    // The output may have opened with another rate or channel count than asked for. Offsets and
    // streams are worked out from the real values: 2 channels of 16 bits make 2 * 16 / 8 = 4 bytes
    // a frame.
    if (Mix().QuerySpec(&frequency, &format, &channels) != 0) {
        m_Impl->rate = frequency;
        m_Impl->frameBytes = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
        m_Impl->out = {format, channels, frequency};
    }
    // Unsigned 8-bit samples rest at 128; zeros would be the lowest level instead of silence.
    if (format == AUDIO_U8) std::fill(m_Impl->silence.begin(), m_Impl->silence.end(), std::uint8_t{0x80});
    // Keeps whole frames only: with 12 bytes a frame, 4096 leaves a rest of 4 and becomes 4092.
    // This must come before the chunk below takes the buffer's address and size.
    m_Impl->silence.resize(m_Impl->silence.size() -
                           m_Impl->silence.size() % static_cast<std::size_t>(m_Impl->out.FrameBytes()));
    m_Impl->silent = Mix().QuickLoad_RAW(m_Impl->silence.data(), static_cast<Uint32>(m_Impl->silence.size()));
    // The limit on sounds heard at once: with 32 channels busy, a further play gets -1.
    Mix().AllocateChannels(32);
    m_Impl->open = true;
    return true;
}

const std::string& MixerAudioDevice::LastError() const { return m_Impl->error; }

std::size_t MixerAudioDevice::DecodedBytes() const { return m_Impl->decodedBytes; }

// Counts the undecoded bytes in memory: those of sounds loaded as bytes, and made ones only while
// a stream or a caller holds them.
std::size_t MixerAudioDevice::HeldSoundBytes() const
{
    std::size_t held = 0;
    for (const auto& [id, sound] : m_Impl->sounds) held += sound.source->HeldBytes();
    return held;
}

bool MixerAudioDevice::LoadSound(const std::string& id, const std::vector<std::uint8_t>& bytes)
{
    // Bytes that can't be decoded are turned down before Replace, so an earlier sound under the
    // same id stays as it was.
    if (!m_Impl->open) return false;
    // Decoded once to know it can be (a PCM file by its header), then kept as the bytes until it plays.
    if (!PcmLayout::Of(bytes)) {
        Mix_Chunk* c = Impl::Decode(bytes);
        if (!c) return false;
        Mix().FreeChunk(c);
    }
    m_Impl->Replace(id, SoundSource::Held(bytes));
    return true;
}

// Nothing is made or tried here, so a recipe that gives undecodable bytes shows only when
// PlaySound returns -1.
bool MixerAudioDevice::LoadSoundSource(const std::string& id, std::shared_ptr<SoundSource> source)
{
    if (!m_Impl->open || !source) return false;
    m_Impl->Replace(id, std::move(source));
    return true;
}

int MixerAudioDevice::PlaySound(const std::string& id, float volume, int loops, float startSeconds)
{
    if (!m_Impl->open) return -1;
    auto sound = m_Impl->sounds.find(id);
    if (sound == m_Impl->sounds.end()) return -1;
    // The bytes are made at most once here, and only when needed: to learn how the sound plays, to stream it,
    // or to decode it.
    Impl::Bytes bytes;
    auto made = [&]() -> const Impl::Bytes& {
        if (!bytes) bytes = sound->second.source->Get();
        return bytes;
    };
    if (!sound->second.streams) sound->second.streams = m_Impl->Streams(*made());
    // Streams play once or for ever; a set number of repeats decodes the sound.
    if (*sound->second.streams && loops <= 0) return m_Impl->PlayStreamed(made(), volume, loops, startSeconds);
    Mix_Chunk* chunk = m_Impl->Chunk(id, made);
    if (!chunk) return -1;
    Mix_Chunk* offset = nullptr;
    if (startSeconds > 0.f) {
        // The time is cut to whole frames before it is turned into bytes, so the offset never
        // falls inside a frame: 0.5 s at 44100 Hz and 4 bytes a frame is 22050 * 4 = 88200.
        const Uint32 skip = static_cast<Uint32>(startSeconds * m_Impl->rate) * static_cast<Uint32>(m_Impl->frameBytes);
        // A start at or past the end leaves nothing to play and counts as a failed play.
        if (skip >= chunk->alen) return -1;
        // Only points into the decoded samples; freeing it leaves them alone. They must stay while
        // it plays, which InUse ensures by comparing addresses.
        offset = Mix().QuickLoad_RAW(chunk->abuf + skip, chunk->alen - skip);
        if (!offset) return -1;
        chunk = offset;
    }
    const int channel = Mix().PlayChannelTimed(-1, chunk, loops, -1);
    if (channel < 0) {
        if (offset) Mix().FreeChunk(offset);
        return -1;
    }
    // The mixer gave out this channel because it was free, so its former offset chunk is done
    // with. It must leave the map before the new one takes its place.
    if (auto old = m_Impl->offsetChunks.find(channel); old != m_Impl->offsetChunks.end()) {
        Mix().FreeChunk(old->second);
        m_Impl->offsetChunks.erase(old);
    }
    if (offset) m_Impl->offsetChunks[channel] = offset;
    // A mixer channel keeps its volume from one play to the next, so it is set for each play.
    SetChannelVolume(channel, volume);
    return channel;
}

void MixerAudioDevice::StopChannel(int channel)
{
    // To the mixer -1 means every channel, so a negative number, which here means no channel, must
    // not reach it. The methods below keep to the same rule.
    if (m_Impl->open && channel >= 0) Mix().HaltChannel(channel);
}
void MixerAudioDevice::PauseChannel(int channel)
{
    if (m_Impl->open && channel >= 0) Mix().Pause(channel);
}
void MixerAudioDevice::ResumeChannel(int channel)
{
    if (m_Impl->open && channel >= 0) Mix().Resume(channel);
}
void MixerAudioDevice::SetChannelVolume(int channel, float volume)
{
    if (m_Impl->open && channel >= 0)
        Mix().Volume(channel, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}
bool MixerAudioDevice::IsChannelPlaying(int channel) const
{
    return m_Impl->open && channel >= 0 && Mix().Playing(channel) != 0;
}

// ---- Controller state

namespace {

constexpr float kDefaultFade = 0.5f;

struct SoundEntry {
    std::string category;
    bool loop = false;
    float length = 0.f;  // below 0: learnt from the source when first needed
    // Null for a sound registered with its bytes, whose length is already known.
    std::shared_ptr<SoundSource> source;
};

// Stores the length at first use, so a recipe is run for it once at most. A length of 0 means
// unknown, and such a sound ends only when the device says so.
float LengthOf(SoundEntry& entry)
{
    if (entry.length < 0.f) entry.length = entry.source ? entry.source->Seconds() : 0.f;
    return entry.length;
}

// Everything the controller and its sound objects share. Shutdown puts most of it back to its
// starting values but lets `generation` run on.
struct State {
    std::unique_ptr<AudioDevice> device;
    std::map<std::string, SoundEntry> sounds;
    std::map<std::string, float> volumes{{AudioController::SFX, 1.f}, {AudioController::Music, 1.f}};
    // A pool: finished objects stay and are lent again by Take. Each is held by pointer, so
    // growing the list doesn't move an object a caller holds, but a kept pointer may later stand
    // for another sound.
    std::vector<std::unique_ptr<SoundObject>> objects;
    // Points into the pool and owns nothing; Release clears it when the object ends.
    SoundObject* music = nullptr;
    SoundObject* ambience = nullptr;
    std::set<std::string> reportedUnknown;
    std::string fallbackReason;
    std::uint64_t generation = 0;
    // Seconds added up by Update. Delayed starts and fades are timed against it, so they stand
    // still while Update isn't called.
    double clock = 0.0;
    float global = 1.f;
    bool muted = false;
    bool musicEnabled = true;
    bool ambienceEnabled = true;
    EventToken hook = 0;
    bool hooked = false;
};

State& S()
{
    static State s;
    return s;
}

// Registers recipes, not samples: each sound is synthesised when it is first played or its length
// is asked for. Needs the device in place, or each registration is refused.
void RegisterOurSounds()
{
    using namespace SoundSynth;
    auto made = [](const char* id, std::function<std::vector<float>()> samples) {
        AudioController::RegisterSoundSource(id, AudioController::SFX, [samples] { return Wav(samples()); });
    };
    made("ui_click", [] { return Tone(1100.f, 700.f, 0.06f, 0.45f); });
    made("ui_hover", [] { return Tone(1600.f, 1500.f, 0.03f, 0.2f); });
    made("ui_toggle", [] { return Tone(600.f, 900.f, 0.08f, 0.4f); });
    made("ui_confirm", [] { return Melody({660.f, 880.f}, 0.09f, 0.35f); });
    made("ui_error", [] { return Tone(220.f, 160.f, 0.2f, 0.45f); });
    made("ui_whoosh", [] { return Noise(400.f, 3200.f, 0.35f, 0.35f, 7); });
}

void Unknown(const std::string& id)
{
    // Reports an id once until Shutdown empties the set, so a sound missing on every frame doesn't
    // call the handler every frame.
    if (!S().reportedUnknown.insert(id).second) return;
    if (AudioController::OnUnknownId) AudioController::OnUnknownId(id);
}

}  // namespace

// ---- Sound objects

void SoundObject::SetVolume(float volume)
{
    m_Volume = std::clamp(volume, 0.f, 1.f);
    AudioController::Apply(*this);
}

// Starts the object from the top, also when it already plays: the old channel is stopped and the
// fade, pause and position are reset first. With no delay it begins within this call; otherwise
// Update begins it once the clock gets there.
void SoundObject::Play(float delay)
{
    if (!m_Active) return;
    if (m_Channel >= 0 && S().device) S().device->StopChannel(m_Channel);
    m_Channel = -1;
    m_Started = false;
    m_Paused = m_PauseAfterFade = m_StopAfterFade = false;
    m_Fade = m_FadeTarget = 1.f;
    m_FadeSpeed = 0.f;
    m_Position = 0.f;
    m_ScheduledStart = S().clock + std::max(0.f, delay);
    if (delay <= 0.f) Begin();
}

void SoundObject::Begin()
{
    AudioDevice* device = S().device.get();
    m_Started = true;
    // The volume is noted as applied because the device gets it with the play, so Apply has
    // nothing to send until it changes.
    m_AppliedVolume = Effective();
    m_Channel = device ? device->PlaySound(m_Id, m_AppliedVolume, m_Loop ? -1 : 0, m_StartTime) : -1;
    // No channel means no play: the object goes back to the pool at once, which Take sees and
    // answers with null.
    if (m_Channel < 0) Release();
}

void SoundObject::Stop(float fadeOut, float fadeStartAt)
{
    if (!m_Active) return;
    if (fadeOut <= 0.f && fadeStartAt <= 0.f) {
        Release();
        return;
    }
    m_StopAfterFade = true;
    m_FadeTarget = 0.f;
    // The speed is taken from the present level, so the fade lasts fadeOut seconds from wherever
    // it is: from 0.5 over 2 s it falls by 0.25 a second. A delayed stop without a fade gets a
    // speed so large that the first step reaches 0.
    m_FadeSpeed = fadeOut > 0.f ? m_Fade / fadeOut : 1e9f;
    m_FadeStartsAt = S().clock + std::max(0.f, fadeStartAt);
}

void SoundObject::Pause(float fadeOut)
{
    if (!m_Active || IsPaused()) return;
    if (fadeOut > 0.f) {
        // The channel keeps playing during the fade; Update pauses it once the level has reached
        // 0.
        m_PauseAfterFade = true;
        m_FadeTarget = 0.f;
        m_FadeSpeed = m_Fade / fadeOut;
        m_FadeStartsAt = S().clock;
        return;
    }
    m_Paused = true;
    if (m_Channel >= 0 && S().device) S().device->PauseChannel(m_Channel);
}

void SoundObject::Resume(float fadeIn)
{
    if (!m_Active || !IsPaused()) return;
    // Tells a finished pause from one still fading out. After a finished one the level rises from
    // 0; during a fade it turns round from where it is, so there is no jump.
    const bool wasPaused = m_Paused;
    m_Paused = m_PauseAfterFade = false;
    if (fadeIn > 0.f) {
        if (wasPaused) m_Fade = 0.f;
        m_FadeTarget = 1.f;
        // Measured over the full range: a fade-in of 2 s rises by 0.5 a second, so from a level of
        // 0.5 it takes 1 s.
        m_FadeSpeed = 1.f / fadeIn;
        m_FadeStartsAt = S().clock;
    } else {
        m_Fade = m_FadeTarget = 1.f;
        m_FadeSpeed = 0.f;
    }
    if (m_Channel >= 0 && S().device) S().device->ResumeChannel(m_Channel);
    AudioController::Apply(*this);
}

bool SoundObject::IsPlaying() const { return m_Active && m_Started && !m_Paused; }

bool SoundObject::IsWaitingToPlay() const { return m_Active && !m_Started && m_ScheduledStart > S().clock; }

float SoundObject::RemainingPlayTime() const
{
    if (!m_Active) return 0.f;
    const float wait = m_Started ? 0.f : static_cast<float>(std::max(0.0, m_ScheduledStart - S().clock));
    // The part played is the length less the starting point: length 10 from 4 gives 6. At position
    // 5 a single play has 1 s left; a looped one at position 8 is 2 s into its second pass and has
    // 4 s left in it. A delay still to run is added.
    const float pass = std::max(0.f, m_Length - m_StartTime);
    float left = pass - m_Position;
    if (m_Loop && pass > 0.f) left = pass - std::fmod(m_Position, pass);
    return wait + std::max(0.f, left);
}

// The object's volume, its fade and its category's share multiply: 0.8 * 0.5 * 0.5 gives 0.2.
float SoundObject::Effective() const { return m_Volume * m_Fade * AudioController::CategoryFactor(*this); }

// Ends the play and returns the object to the pool. The completion callback is dropped without
// being called, so a stopped sound doesn't report itself as played; Update takes the callback out
// beforehand when the sound has run to its end.
void SoundObject::Release()
{
    if (m_Channel >= 0 && S().device) S().device->StopChannel(m_Channel);
    m_Channel = -1;
    m_Active = false;
    m_Started = false;
    onCompletelyPlayed = nullptr;
    if (S().music == this) S().music = nullptr;
    if (S().ambience == this) S().ambience = nullptr;
}

// ---- Controller

void AudioController::Initialize(std::unique_ptr<AudioDevice> device)
{
    // Allows a second Initialize: the old hook, sounds and device go first. It also clears the
    // fallback reason, so it must come before that is set below.
    Shutdown();
    State& s = S();
    if (!device) {
        auto mixer = std::make_unique<MixerAudioDevice>();
        if (mixer->Open()) {
            device = std::move(mixer);
        } else {
            s.fallbackReason = mixer->LastError();
            device = std::make_unique<NullAudioDevice>();
        }
    }
    s.device = std::move(device);
    s.hook = Engine::AddHook(LoopPhase::LateUpdate, [] { Update(Time::GetUnscaledDeltaTime()); });
    s.hooked = true;
    RegisterOurSounds();
}

void AudioController::Shutdown()
{
    State& s = S();
    // The objects are released while the device still exists, so that their channels are stopped
    // on it; after the reset below they could no longer reach it.
    for (auto& o : s.objects) o->Release();
    s.objects.clear();
    s.music = s.ambience = nullptr;
    s.device.reset();
    s.sounds.clear();
    s.reportedUnknown.clear();
    s.fallbackReason.clear();
    s.volumes = {{SFX, 1.f}, {Music, 1.f}};
    s.global = 1.f;
    s.muted = false;
    s.musicEnabled = s.ambienceEnabled = true;
    s.clock = 0.0;
    // The hook is taken off only while the engine is running; the flag is cleared in either case,
    // so a second Shutdown leaves the engine alone.
    if (s.hooked && Engine::IsInitialized()) Engine::RemoveHook(LoopPhase::LateUpdate, s.hook);
    s.hooked = false;
}

AudioDevice* AudioController::GetDevice() { return S().device.get(); }
const std::string& AudioController::FallbackReason() { return S().fallbackReason; }
bool AudioController::IsInitialized() { return S().device != nullptr; }

bool AudioController::RegisterSound(const std::string& id, const std::string& category, std::vector<std::uint8_t> bytes,
                                    bool loop)
{
    State& s = S();
    if (!s.device) return false;
    // The device decides first. If it refuses, the table keeps its earlier entry for the id.
    if (!s.device->LoadSound(id, bytes)) {
        Debug::LogWarning(Concat("Audio: sound ", id, " could not be decoded"));
        return false;
    }
    s.sounds[id] = {category, loop, WavSeconds(bytes), nullptr};
    return true;
}

bool AudioController::RegisterSoundSource(const std::string& id, const std::string& category,
                                          std::function<std::vector<std::uint8_t>()> make, bool loop)
{
    State& s = S();
    if (!s.device) return false;
    auto source = std::make_shared<SoundSource>(std::move(make));
    if (!s.device->LoadSoundSource(id, source)) return false;
    // The device and the entry share one source, so bytes held for the one serve the other too.
    // The length of -1 has LengthOf ask for it later.
    s.sounds[id] = {category, loop, -1.f, std::move(source)};
    return true;
}

bool AudioController::RegisterSoundFile(const std::string& id, const std::string& category, const std::string& path,
                                        bool loop)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogWarning(Concat("Audio: cannot read ", path));
        return false;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return RegisterSound(id, category, std::move(bytes), loop);
}

bool AudioController::HasSound(const std::string& id) { return S().sounds.count(id) != 0; }

std::vector<std::string> AudioController::SoundIds()
{
    std::vector<std::string> ids;
    for (const auto& [id, entry] : S().sounds) ids.push_back(id);
    return ids;
}

// May run a sound's recipe the first time it is asked; an unknown id gives 0 and isn't reported.
float AudioController::SoundLength(const std::string& id)
{
    auto it = S().sounds.find(id);
    return it == S().sounds.end() ? 0.f : LengthOf(it->second);
}

// The one way to a playing object, behind PlaySound, PlayMusic and PlayAmbience: finds the sound,
// borrows an object, fills in every setting and starts it. A missing device is reported like an
// unknown id.
SoundObject* AudioController::Take(const std::string& id, SoundKind kind, float volume, float delay, float startTime)
{
    State& s = S();
    auto it = s.sounds.find(id);
    if (!s.device || it == s.sounds.end()) {
        Unknown(id);
        return nullptr;
    }
    SoundObject* object = nullptr;
    for (auto& o : s.objects)
        if (!o->m_Active) {
            object = o.get();
            break;
        }
    if (!object) {
        s.objects.push_back(std::make_unique<SoundObject>());
        object = s.objects.back().get();
    }
    // A sound made when first played: its bytes are held over the play below, so that learning its length and
    // the device's decoding make them once.
    const std::shared_ptr<const std::vector<std::uint8_t>> made =
        it->second.length < 0.f && it->second.source ? it->second.source->Get() : nullptr;
    object->m_Id = id;
    // Music follows the music volume whatever category it was registered under; ambience keeps its
    // own category.
    object->m_Category = kind == SoundKind::Music ? std::string(Music) : it->second.category;
    object->m_Kind = kind;
    object->m_Generation = ++s.generation;
    object->m_Active = true;
    // Music and ambience loop even when the sound wasn't registered as looping.
    object->m_Loop = it->second.loop || kind != SoundKind::Sound;
    object->m_Length = LengthOf(it->second);
    object->m_StartTime = std::max(0.f, startTime);
    object->m_Volume = std::clamp(volume, 0.f, 1.f);
    object->onCompletelyPlayed = nullptr;
    object->Play(delay);
    // An immediate start can fail, for instance with no free channel, and has then released the
    // object. A delayed one fails later, in Update, after the caller got its pointer.
    return object->m_Active ? object : nullptr;
}

SoundObject* AudioController::PlaySound(const std::string& id, float volume, float delay, float startTime)
{
    return Take(id, SoundKind::Sound, volume, delay, startTime);
}

SoundObject* AudioController::PlayMusic(const std::string& id, float volume, float delay, float startTime)
{
    State& s = S();
    if (!s.musicEnabled) return nullptr;
    // Checked before the present track is touched, so an unknown id leaves the music playing.
    if (!HasSound(id)) {
        Unknown(id);
        return nullptr;
    }
    // The old track fades out over half a second while the new one starts. It stays active until
    // then, so Take can't pick its object, and as it is no longer the current one its release
    // doesn't clear the new track.
    if (s.music) s.music->Stop(kDefaultFade);
    s.music = nullptr;
    s.music = Take(id, SoundKind::Music, volume, delay, startTime);
    return s.music;
}

SoundObject* AudioController::PlayAmbience(const std::string& id, float volume, float delay, float startTime)
{
    State& s = S();
    if (!s.ambienceEnabled) return nullptr;
    if (!HasSound(id)) {
        Unknown(id);
        return nullptr;
    }
    if (s.ambience) s.ambience->Stop(kDefaultFade);
    s.ambience = nullptr;
    s.ambience = Take(id, SoundKind::Ambience, volume, delay, startTime);
    return s.ambience;
}

namespace {
// `current` is the pointer inside the shared state, so clearing it here changes what CurrentMusic
// or CurrentAmbience gives. A negative fade counts as 0 and stops at once.
bool StopCurrent(SoundObject*& current, float fade)
{
    if (!current) return false;
    SoundObject* object = current;
    current = nullptr;  // a fading track is no longer the current one
    object->Stop(std::max(0.f, fade));
    return true;
}
}  // namespace

bool AudioController::StopMusic(float fadeOut) { return StopCurrent(S().music, fadeOut); }
bool AudioController::StopAmbience(float fadeOut) { return StopCurrent(S().ambience, fadeOut); }

bool AudioController::PauseMusic(float fadeOut)
{
    SoundObject* m = S().music;
    if (!m || m->IsPaused()) return false;
    m->Pause(fadeOut);
    return true;
}
bool AudioController::ResumeMusic(float fadeIn)
{
    SoundObject* m = S().music;
    if (!m || !m->IsPaused()) return false;
    m->Resume(fadeIn);
    return true;
}
bool AudioController::PauseAmbience(float fadeOut)
{
    SoundObject* a = S().ambience;
    if (!a || a->IsPaused()) return false;
    a->Pause(fadeOut);
    return true;
}
bool AudioController::ResumeAmbience(float fadeIn)
{
    SoundObject* a = S().ambience;
    if (!a || !a->IsPaused()) return false;
    a->Resume(fadeIn);
    return true;
}

SoundObject* AudioController::CurrentMusic() { return S().music; }
SoundObject* AudioController::CurrentAmbience() { return S().ambience; }
const std::string& AudioController::CurrentMusicId()
{
    static const std::string none;
    return S().music ? S().music->Id() : none;
}

void AudioController::StopSound(const std::string& id, float fadeOut)
{
    // Below 0 asks for the default fade of half a second; 0 stops at once.
    const float fade = fadeOut < 0.f ? kDefaultFade : fadeOut;
    for (SoundObject* o : PlayingObjects(id)) o->Stop(fade);
}

// Includes paused sounds and those still waiting for their delay, so StopSound reaches them as
// well; IsPlaying then looks more narrowly.
std::vector<SoundObject*> AudioController::PlayingObjects(const std::string& id)
{
    std::vector<SoundObject*> found;
    for (auto& o : S().objects)
        if (o->m_Active && o->m_Id == id) found.push_back(o.get());
    return found;
}

bool AudioController::IsPlaying(const std::string& id)
{
    for (SoundObject* o : PlayingObjects(id))
        if (o->IsPlaying()) return true;
    return false;
}

void AudioController::PauseAll(float fadeOut)
{
    for (auto& o : S().objects)
        if (o->m_Active) o->Pause(fadeOut);
}

void AudioController::ResumeAll(float fadeIn)
{
    for (auto& o : S().objects)
        if (o->m_Active) o->Resume(fadeIn);
}

float AudioController::CategoryFactor(const SoundObject& object)
{
    State& s = S();
    // Muting silences plain sounds only; music and ambience go on.
    if (object.m_Kind == SoundKind::Sound && s.muted) return 0.f;
    auto it = s.volumes.find(object.m_Category);
    // A category nobody has set counts as full volume.
    return (it == s.volumes.end() ? 1.f : it->second) * s.global;
}

void AudioController::Apply(SoundObject& object)
{
    if (!object.m_Active || object.m_Channel < 0 || !S().device) return;
    const float v = object.Effective();
    // The device is told only about real changes, so this can be called on each fade step and for
    // each object at little cost.
    if (v == object.m_AppliedVolume) return;
    object.m_AppliedVolume = v;
    S().device->SetChannelVolume(object.m_Channel, v);
}

void AudioController::SetCategoryVolume(const std::string& category, float volume)
{
    S().volumes[category] = std::clamp(volume, 0.f, 1.f);
    for (auto& o : S().objects) Apply(*o);
}

float AudioController::GetCategoryVolume(const std::string& category)
{
    auto it = S().volumes.find(category);
    return it == S().volumes.end() ? 1.f : it->second;
}

void AudioController::SetGlobalVolume(float volume)
{
    S().global = std::clamp(volume, 0.f, 1.f);
    for (auto& o : S().objects) Apply(*o);
}
float AudioController::GetGlobalVolume() { return S().global; }

void AudioController::SetMusicEnabled(bool enabled)
{
    S().musicEnabled = enabled;
    // Stops the track at once and forgets it; enabling again only allows the next PlayMusic and
    // doesn't bring it back.
    if (!enabled) StopMusic(0.f);
}
bool AudioController::IsMusicEnabled() { return S().musicEnabled; }

void AudioController::SetAmbienceEnabled(bool enabled)
{
    S().ambienceEnabled = enabled;
    if (!enabled) StopAmbience(0.f);
}
bool AudioController::IsAmbienceEnabled() { return S().ambienceEnabled; }

void AudioController::SetMuted(bool muted)
{
    // Muted sounds run on at volume 0 and still end and report on time; unmuting makes the rest of
    // them heard.
    S().muted = muted;
    for (auto& o : S().objects) Apply(*o);
}
bool AudioController::IsMuted() { return S().muted; }

double AudioController::Clock() { return S().clock; }

void AudioController::Update(float seconds)
{
    State& s = S();
    s.clock += std::max(0.f, seconds);
    // Completion callbacks may play more sounds: walk by index over the objects that existed.
    const std::size_t count = s.objects.size();
    // A callback may add to the list, which would upset iterators, while the objects themselves
    // stay in place. Ones added beyond `count` wait for the next frame.
    for (std::size_t i = 0; i < count; ++i) {
        SoundObject& o = *s.objects[i];
        if (!o.m_Active) continue;
        if (!o.m_Started) {
            // A sound begun here starts counting its position with the next Update.
            if (s.clock >= o.m_ScheduledStart) o.Begin();
            continue;
        }
        if (o.m_FadeSpeed > 0.f && s.clock >= o.m_FadeStartsAt) {
            // A fade of 0.5 s from full has a speed of 2, so a frame of 0.1 s moves the level by
            // 0.2.
            const float step = o.m_FadeSpeed * seconds;
            o.m_Fade = o.m_FadeTarget < o.m_Fade ? std::max(o.m_FadeTarget, o.m_Fade - step)
                                                 : std::min(o.m_FadeTarget, o.m_Fade + step);
            // The exact comparison holds because the min and max above return the target itself
            // once the step would pass it.
            if (o.m_Fade == o.m_FadeTarget) {
                o.m_FadeSpeed = 0.f;
                if (o.m_StopAfterFade) {
                    o.Release();
                    continue;
                }
                if (o.m_PauseAfterFade) {
                    o.m_PauseAfterFade = false;
                    o.m_Paused = true;
                    if (o.m_Channel >= 0) s.device->PauseChannel(o.m_Channel);
                }
            }
            Apply(o);
        }
        // The position of a paused sound stands still, so it can't run out of time. The fades come
        // before this line, so that one ending in a pause is finished first.
        if (o.m_Paused) continue;
        o.m_Position += seconds;
        const bool deviceEnded = o.m_Channel >= 0 && !s.device->IsChannelPlaying(o.m_Channel);
        const float pass = o.m_Length - o.m_StartTime;
        // A sound of length 3 started at 1 ends at position 2. With an unknown length (0) only the
        // device can end it.
        const bool timeEnded = !o.m_Loop && o.m_Length > 0.f && o.m_Position >= pass;
        // Only a sound that came to its own end reports it. One that ends during a fade to a stop,
        // or a loop whose channel the device has ended, is released below without a callback.
        if ((timeEnded || (deviceEnded && !o.m_Loop)) && !o.m_StopAfterFade) {
            // Taken out first, because Release clears it, and called last, so that the callback
            // finds the object free and may play the next sound with it.
            std::function<void()> done = std::move(o.onCompletelyPlayed);
            o.Release();
            if (done) done();
        } else if (deviceEnded || timeEnded) {
            o.Release();
        }
    }
}

// ---- Synthesis

namespace SoundSynth {

// Packs samples as a mono 16-bit PCM WAV: a 44-byte header, then two bytes a sample, all numbers
// with the low byte first whatever the machine's own order.
std::vector<std::uint8_t> Wav(const std::vector<float>& samples, int rate)
{
    std::vector<std::uint8_t> out;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first 8 bytes: 4 for the WAVE tag, 24 for the fmt chunk and
    // 8 for the data header make 36, then the samples.
    u32(36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(rate));
    // Bytes a second, two for each mono sample; WavSeconds reads this value to get the length.
    u32(static_cast<std::uint32_t>(rate * 2));
    u16(2);
    u16(16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    u32(dataBytes);
    for (float s : samples) {
        // Samples beyond -1 to 1 are cut off here, so sums that are too loud don't wrap round: 1.5
        // gives 32767 and -1 gives -32767.
        auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f));
        u16(static_cast<std::uint16_t>(v));
    }
    return out;
}

std::vector<float> Tone(float fromHz, float toHz, float seconds, float gain, int rate)
{
    // At least one sample, so a length of 0 still gives a sound.
    int n = std::max(1, static_cast<int>(seconds * rate));
    std::vector<float> s(n);
    double phase = 0.0;
    for (int i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / n;
        float hz = fromHz + (toHz - fromHz) * t;
        // The phase is added up step by step, so the wave stays unbroken while the pitch glides.
        phase += 2.0 * 3.14159265358979 * hz / rate;
        // Rises over the first 4 ms, about 176 samples at 44100 Hz, to avoid a click at the start.
        // The decay then falls to about 0.018 of the level by the end.
        float attack = std::min(1.f, i / (0.004f * rate));
        float decay = std::exp(-4.f * t);
        // A little of the octave above makes it less thin.
        s[i] = gain * attack * decay * static_cast<float>(0.8 * std::sin(phase) + 0.2 * std::sin(2.0 * phase));
    }
    return s;
}

std::vector<float> Noise(float fromCutoffHz, float toCutoffHz, float seconds, float gain, unsigned seed, int rate)
{
    int n = std::max(1, static_cast<int>(seconds * rate));
    std::vector<float> s(n);
    // A seed of 0 would stay 0 through every shift and give no noise, so another value takes its
    // place.
    std::uint32_t x = seed ? seed : 0x9E3779B9u;  // xorshift32: the same on every machine
    float low = 0.f, peak = 0.f;
    for (int i = 0; i < n; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        // Brings the 32-bit number to the range from -1 to 1.
        float white = static_cast<float>(x) / 2147483648.f - 1.f;
        float t = static_cast<float>(i) / n;
        float cutoff = fromCutoffHz + (toCutoffHz - fromCutoffHz) * t;
        // The share of the gap to the new sample that the low-pass filter closes in one step: at
        // 400 Hz and a rate of 44100 it is about 0.055, and it grows with the cutoff, letting more
        // treble through. The floor of 1 Hz keeps it above 0.
        float k = 1.f - std::exp(-2.f * 3.14159265f * std::max(1.f, cutoff) / rate);
        low += k * (white - low);
        // Swells over the first third, fades over the rest.
        float envelope = t < 0.33f ? t / 0.33f : std::exp(-3.f * (t - 0.33f) / 0.67f);
        s[i] = low * envelope;
        peak = std::max(peak, std::abs(s[i]));
    }
    // Filtering changes the loudness, so the whole sound is scaled until its highest peak equals
    // `gain`. An all-silent result is left alone, as there is no peak to divide by.
    if (peak > 0.f)
        for (float& v : s) v *= gain / peak;
    return s;
}

// Plays the notes one after another, each with its own attack and decay from Tone. A pitch of 0 or
// less is a rest of the same length.
std::vector<float> Melody(const std::vector<float>& notes, float noteSeconds, float gain, int rate)
{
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

// Adds sample by sample over the longer of the two, the shorter one counting as silence after its
// end. The sum may pass 1; Wav cuts it there.
std::vector<float> Mix(const std::vector<float>& a, const std::vector<float>& b)
{
    std::vector<float> out(std::max(a.size(), b.size()), 0.f);
    for (std::size_t i = 0; i < a.size(); ++i) out[i] += a[i];
    for (std::size_t i = 0; i < b.size(); ++i) out[i] += b[i];
    return out;
}

std::vector<float> Concat(const std::vector<float>& a, const std::vector<float>& b)
{
    std::vector<float> out(a);
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

}  // namespace SoundSynth

}  // namespace engine

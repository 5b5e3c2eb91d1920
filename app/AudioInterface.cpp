/*
 * Forwards the game's audio calls to AudioController, adding handles, log warnings and an event
 * for unknown ids. Start prepares the controller and installs the unknown-id hook, so ids missed
 * before it are not reported through this class. The play calls wrap the controller's sound in an
 * AudioObj, while the music and ambience controls turn a false result into a warning. Apart from
 * the event and the s_IsAudioPaused flag, the state consulted here lives in the controller.
 */
#include "app/AudioInterface.h"

#include "app/AudioObj.h"
#include "engine/audio/AudioController.h"

#include "foundation/Log.h"

using engine::AudioController;

// The function-local static is built on first use, so listeners can subscribe before Start and
// from other static initialisers.
engine::Event<const std::string&>& AudioInterface::UnknownIdReported()
{
    static engine::Event<const std::string&> reported;
    return reported;
}

void AudioInterface::Start()
{
    // A repeated call skips the initialisation and the fallback warning, but still installs the
    // handler below again.
    if (!AudioController::IsInitialized()) {
        AudioController::Initialize();
        if (!AudioController::FallbackReason().empty())
            Orvo::Log::Warning("Audio: " + AudioController::FallbackReason() + "; sounds play on the null device",
                               Orvo::LogTags::Sound);
    }
    // Assignment replaces any handler set earlier. The lambda captures nothing, so it depends on
    // no object's lifetime.
    AudioController::OnUnknownId = [](const std::string& id) {
        Orvo::Log::Warning("Audio: no sound with id " + id, Orvo::LogTags::Sound);
        UnknownIdReported().Raise(id);
    };
}

IAudioObj* AudioInterface::PlaySound(const std::string& id, float volume, float delay, float startTime,
                                     std::function<void(IAudioObj*)> completed)
{
    AudioObj* handle = AudioObj::Create(AudioController::PlaySound(id, volume, delay, startTime));
    // Without a handle there is nothing to subscribe to, so completed is dropped and not called.
    // Callers should expect a null result too.
    if (handle && completed) handle->CompletelyPlayed().Subscribe(std::move(completed));
    return handle;
}

IAudioObj* AudioInterface::PlayMusic(const std::string& id, float volume, float delay, float startTime)
{
    return AudioObj::Create(AudioController::PlayMusic(id, volume, delay, startTime));
}

IAudioObj* AudioInterface::PlayAmbience(const std::string& id, float volume, float delay, float startTime)
{
    return AudioObj::Create(AudioController::PlayAmbience(id, volume, delay, startTime));
}

// Nothing to stop is not an error: the call just logs a warning. The other music and ambience
// controls below follow the same pattern.
void AudioInterface::StopMusic(float fadeOut)
{
    if (!AudioController::StopMusic(fadeOut))
        Orvo::Log::Warning("Stop Music was called but no music was playing", Orvo::LogTags::Sound);
}
void AudioInterface::ResumeMusic(float fadeIn)
{
    if (!AudioController::ResumeMusic(fadeIn))
        Orvo::Log::Warning("Resume Music was called but no music was paused", Orvo::LogTags::Sound);
}
void AudioInterface::PauseMusic(float fadeOut)
{
    if (!AudioController::PauseMusic(fadeOut))
        Orvo::Log::Warning("Pause Music was called but no music was playing", Orvo::LogTags::Sound);
}
void AudioInterface::StopAmbience(float fadeOut)
{
    if (!AudioController::StopAmbience(fadeOut))
        Orvo::Log::Warning("Stop Ambience was called but no ambience sound was playing", Orvo::LogTags::Sound);
}
void AudioInterface::ResumeAmbience(float fadeIn)
{
    if (!AudioController::ResumeAmbience(fadeIn))
        Orvo::Log::Warning("Resume Ambience was called but no ambience sound was paused", Orvo::LogTags::Sound);
}
void AudioInterface::PauseAmbience(float fadeOut)
{
    if (!AudioController::PauseAmbience(fadeOut))
        Orvo::Log::Warning("Pause Ambience was called but no ambience sound was playing", Orvo::LogTags::Sound);
}

void AudioInterface::StopSound(const std::string& id, float fadeOut) { AudioController::StopSound(id, fadeOut); }

void AudioInterface::PauseSound(const std::string& id)
{
    // One id can have several sounds playing, so the loop visits each of them. Those already
    // paused are left alone, which avoids a second Pause.
    for (engine::SoundObject* o : AudioController::PlayingObjects(id))
        if (o->IsPlaying() && !o->IsPaused()) o->Pause();
}

void AudioInterface::ResumeSound(const std::string& id)
{
    for (engine::SoundObject* o : AudioController::PlayingObjects(id))
        if (o->IsPaused()) o->Resume();
}

// The flag follows just this call and ResumeAllAudio; pausing music, ambience or a single sound
// leaves it unchanged.
void AudioInterface::PauseAllAudio(float fadeOut)
{
    AudioController::PauseAll(fadeOut);
    s_IsAudioPaused = true;
}

void AudioInterface::ResumeAllAudio(float fadeIn)
{
    AudioController::ResumeAll(fadeIn);
    s_IsAudioPaused = false;
}

bool AudioInterface::IsPlaying(const std::string& id) { return AudioController::IsPlaying(id); }
// Music that is current but paused counts as playing here, unlike in the ambience query, which
// excludes it. Combine this with IsMusicPaused to tell the two states apart.
bool AudioInterface::IsMusicPlaying() { return AudioController::CurrentMusic() != nullptr; }
bool AudioInterface::IsMusicPlaying(const std::string& id)
{
    // The null test has to come first, since there may be no current music to ask for its id.
    return AudioController::CurrentMusic() && AudioController::CurrentMusic()->Id() == id;
}
bool AudioInterface::IsMusicPaused()
{
    return AudioController::CurrentMusic() && AudioController::CurrentMusic()->IsPaused();
}
bool AudioInterface::IsAmbiencePlaying()
{
    return AudioController::CurrentAmbience() && !AudioController::CurrentAmbience()->IsPaused();
}
bool AudioInterface::IsAmbiencePlaying(const std::string& id)
{
    // IsAmbiencePlaying has already established that there is a current ambience, so its id can be
    // read without another null test. A paused ambience gives false even when the id matches.
    return IsAmbiencePlaying() && AudioController::CurrentAmbience()->Id() == id;
}
bool AudioInterface::IsAmbiencePaused()
{
    return AudioController::CurrentAmbience() && AudioController::CurrentAmbience()->IsPaused();
}

void AudioInterface::EnableMusic() { AudioController::SetMusicEnabled(true); }
void AudioInterface::DisableMusic() { AudioController::SetMusicEnabled(false); }
void AudioInterface::EnableAmbience() { AudioController::SetAmbienceEnabled(true); }
void AudioInterface::DisableAmbience() { AudioController::SetAmbienceEnabled(false); }
void AudioInterface::MuteSounds() { AudioController::SetMuted(true); }
void AudioInterface::UnmuteSounds() { AudioController::SetMuted(false); }
void AudioInterface::ChangeCategoryVolume(const std::string& category, float volume)
{
    // The volume is passed on as given, with no clamping or scaling at this level.
    AudioController::SetCategoryVolume(category, volume);
}
float AudioInterface::GetCategoryVolume(const std::string& category)
{
    return AudioController::GetCategoryVolume(category);
}
void AudioInterface::ChangeGlobalVolume(float volume) { AudioController::SetGlobalVolume(volume); }
float AudioInterface::GetGlobalVolume() { return AudioController::GetGlobalVolume(); }

#include "app/AudioInterface.h"

#include "app/AudioObj.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Debug.h"

using engine::AudioController;

IAudioObj* AudioInterface::PlaySound(const std::string& id, float volume, float delay, float startTime,
                                     std::function<void(IAudioObj*)> completed) {
    AudioObj* handle = AudioObj::Create(AudioController::PlaySound(id, volume, delay, startTime));
    if (handle && completed) handle->CompletelyPlayed().Subscribe(std::move(completed));
    return handle;
}

IAudioObj* AudioInterface::PlayMusic(const std::string& id, float volume, float delay, float startTime) {
    return AudioObj::Create(AudioController::PlayMusic(id, volume, delay, startTime));
}

IAudioObj* AudioInterface::PlayAmbience(const std::string& id, float volume, float delay, float startTime) {
    return AudioObj::Create(AudioController::PlayAmbience(id, volume, delay, startTime));
}

void AudioInterface::StopMusic(float fadeOut) {
    if (!AudioController::StopMusic(fadeOut)) engine::Debug::LogWarning("Stop Music was called but no music was playing");
}
void AudioInterface::ResumeMusic(float fadeIn) {
    if (!AudioController::ResumeMusic(fadeIn)) engine::Debug::LogWarning("Resume Music was called but no music was paused");
}
void AudioInterface::PauseMusic(float fadeOut) {
    if (!AudioController::PauseMusic(fadeOut)) engine::Debug::LogWarning("Pause Music was called but no music was playing");
}
void AudioInterface::StopAmbience(float fadeOut) {
    if (!AudioController::StopAmbience(fadeOut))
        engine::Debug::LogWarning("Stop Ambience was called but no ambience sound was playing");
}
void AudioInterface::ResumeAmbience(float fadeIn) {
    if (!AudioController::ResumeAmbience(fadeIn))
        engine::Debug::LogWarning("Resume Ambience was called but no ambience sound was paused");
}
void AudioInterface::PauseAmbience(float fadeOut) {
    if (!AudioController::PauseAmbience(fadeOut))
        engine::Debug::LogWarning("Pause Ambience was called but no ambience sound was playing");
}

void AudioInterface::StopSound(const std::string& id, float fadeOut) { AudioController::StopSound(id, fadeOut); }

void AudioInterface::PauseSound(const std::string& id) {
    for (engine::SoundObject* o : AudioController::PlayingObjects(id))
        if (o->IsPlaying() && !o->IsPaused()) o->Pause();
}

void AudioInterface::ResumeSound(const std::string& id) {
    for (engine::SoundObject* o : AudioController::PlayingObjects(id))
        if (o->IsPaused()) o->Resume();
}

void AudioInterface::PauseAllAudio(float fadeOut) {
    AudioController::PauseAll(fadeOut);
    s_IsAudioPaused = true;
}

void AudioInterface::ResumeAllAudio(float fadeIn) {
    AudioController::ResumeAll(fadeIn);
    s_IsAudioPaused = false;
}

bool AudioInterface::IsPlaying(const std::string& id) { return AudioController::IsPlaying(id); }
bool AudioInterface::IsMusicPlaying() { return AudioController::CurrentMusic() != nullptr; }
bool AudioInterface::IsMusicPlaying(const std::string& id) {
    return AudioController::CurrentMusic() && AudioController::CurrentMusic()->Id() == id;
}
bool AudioInterface::IsMusicPaused() {
    return AudioController::CurrentMusic() && AudioController::CurrentMusic()->IsPaused();
}
bool AudioInterface::IsAmbiencePlaying() {
    return AudioController::CurrentAmbience() && !AudioController::CurrentAmbience()->IsPaused();
}
bool AudioInterface::IsAmbiencePlaying(const std::string& id) {
    return IsAmbiencePlaying() && AudioController::CurrentAmbience()->Id() == id;
}
bool AudioInterface::IsAmbiencePaused() {
    return AudioController::CurrentAmbience() && AudioController::CurrentAmbience()->IsPaused();
}

void AudioInterface::EnableMusic() { AudioController::SetMusicEnabled(true); }
void AudioInterface::DisableMusic() { AudioController::SetMusicEnabled(false); }
void AudioInterface::EnableAmbience() { AudioController::SetAmbienceEnabled(true); }
void AudioInterface::DisableAmbience() { AudioController::SetAmbienceEnabled(false); }
void AudioInterface::MuteSounds() { AudioController::SetMuted(true); }
void AudioInterface::UnmuteSounds() { AudioController::SetMuted(false); }
void AudioInterface::ChangeCategoryVolume(const std::string& category, float volume) {
    AudioController::SetCategoryVolume(category, volume);
}
float AudioInterface::GetCategoryVolume(const std::string& category) { return AudioController::GetCategoryVolume(category); }
void AudioInterface::ChangeGlobalVolume(float volume) { AudioController::SetGlobalVolume(volume); }
float AudioInterface::GetGlobalVolume() { return AudioController::GetGlobalVolume(); }

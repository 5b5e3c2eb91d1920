// The one door through which the game plays sound: effects, the music track and the ambience by id,
// stopping, pausing and resuming them, and the category and global volumes, over the engine's audio package.
#pragma once

#include <functional>
#include <string>

#include "app/IAudioObj.h"
#include "engine/core/Event.h"

class AudioInterface {
public:
    static constexpr const char* SFX = "SFX";
    static constexpr const char* Music = "Music";

    // Starts the audio package unless it runs (SDL_mixer, else the null device, which is logged) and logs
    // each unknown id once.
    static void Start();
    // Raised once for each id asked for that no sound has.
    static engine::Event<const std::string&>& UnknownIdReported();

    static bool IsAudioPaused() { return s_IsAudioPaused; }

    // Each returns the sound's handle, or null when nothing plays (an unknown id: the callback is dropped).
    static IAudioObj* PlaySound(const std::string& id, float volume = 1.f, float delay = 0.f, float startTime = 0.f,
                                std::function<void(IAudioObj*)> completed = nullptr);
    static IAudioObj* PlayMusic(const std::string& id, float volume = 1.f, float delay = 0.f, float startTime = 0.f);
    static IAudioObj* PlayAmbience(const std::string& id, float volume = 1.f, float delay = 0.f, float startTime = 0.f);

    static void StopMusic(float fadeOut);
    static void ResumeMusic(float fadeIn);
    static void PauseMusic(float fadeOut);
    static void StopAmbience(float fadeOut);
    static void ResumeAmbience(float fadeIn);
    static void PauseAmbience(float fadeOut);
    // Every instance of the id; -1 for the default fade.
    static void StopSound(const std::string& id, float fadeOut);
    static void PauseSound(const std::string& id);
    static void ResumeSound(const std::string& id);
    static void PauseAllAudio(float fadeOut);
    static void ResumeAllAudio(float fadeIn);

    static bool IsPlaying(const std::string& id);
    static bool IsMusicPlaying();
    static bool IsMusicPlaying(const std::string& id);
    static bool IsMusicPaused();
    static bool IsAmbiencePlaying();
    static bool IsAmbiencePlaying(const std::string& id);
    static bool IsAmbiencePaused();

    static void EnableMusic();
    static void DisableMusic();
    static void EnableAmbience();
    static void DisableAmbience();
    static void MuteSounds();
    static void UnmuteSounds();
    static void ChangeCategoryVolume(const std::string& category, float volume);
    static float GetCategoryVolume(const std::string& category);
    static void ChangeGlobalVolume(float volume);
    static float GetGlobalVolume();

private:
    static inline bool s_IsAudioPaused = false;
};

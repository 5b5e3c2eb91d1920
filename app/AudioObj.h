// The handle over one of the audio package's sound objects. The package reuses its objects; one AudioObj
// stays with its object across reuses and is made valid again by Create.
#pragma once

#include <cstdint>
#include <string>

#include "app/IAudioObj.h"
#include "engine/audio/AudioController.h"

class AudioObj final : public IAudioObj {
public:
    // The object's handle (made on first need), taken over for the object's current sound; null for none.
    static AudioObj* Create(engine::SoundObject* object);
    // Drops every handle (the package is shut down).
    static void ForgetAll();

    engine::Event<IAudioObj*>& CompletelyPlayed() override { return m_CompletelyPlayed; }
    float Volume() const override;
    void SetVolume(float volume) override;
    std::string AudioID() const override;
    bool IsValid() override;
    void Play(float delay) override;
    void Stop() override;
    void Stop(float fadeOutLength) override;
    void Stop(float fadeOutLength, float startToFadeTime) override;
    void Pause() override;
    void Pause(float fadeOutTime) override;
    void Resume(float fadeInTime) override;
    bool IsPaused() const override;
    bool IsLooping() const override;
    bool IsWaitingToPlay() const override;
    float GetRemainingPlayTime() const override;
    bool IsPlaying() const override;

private:
    void OnCompletelyPlayed();
    // The object while it still plays this handle's sound.
    engine::SoundObject* Live() const;

    std::string m_AudioId;
    engine::SoundObject* m_AudioObject = nullptr;
    std::uint64_t m_Generation = 0;
    engine::Event<IAudioObj*> m_CompletelyPlayed;
};

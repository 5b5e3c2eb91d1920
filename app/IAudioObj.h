// The handle of one playing sound: volume, play, stop, pause and resume with fades, its state, and a
// notice when it has played to its end.
#pragma once

#include <string>

#include "engine/core/Event.h"

class IAudioObj {
public:
    virtual ~IAudioObj() = default;
    // Raised with the handle when the sound has completely played.
    virtual engine::Event<IAudioObj*>& CompletelyPlayed() = 0;
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual std::string AudioID() const = 0;
    // False once the sound is over or its object plays another sound.
    virtual bool IsValid() = 0;
    virtual void Play(float delay) = 0;
    virtual void Stop() = 0;
    virtual void Stop(float fadeOutLength) = 0;
    virtual void Stop(float fadeOutLength, float startToFadeTime) = 0;
    virtual void Pause() = 0;
    virtual void Pause(float fadeOutTime) = 0;
    virtual void Resume(float fadeInTime) = 0;
    virtual bool IsPaused() const = 0;
    virtual bool IsLooping() const = 0;
    virtual bool IsWaitingToPlay() const = 0;
    virtual float GetRemainingPlayTime() const = 0;
    virtual bool IsPlaying() const = 0;
};

/*
 * Passes calls on a handle through to its sound object, but only while that object still plays the
 * sound the handle was made for. Create stamps the handle with the object's id and generation, and
 * Live compares both before an access is forwarded. A handle kept past that sound therefore goes
 * quiet: its commands do nothing and its getters give 0, false or an empty string.
 */
#include "app/AudioObj.h"

#include <map>
#include <memory>

namespace {
std::map<engine::SoundObject*, std::unique_ptr<AudioObj>>& Handles()
{
    static std::map<engine::SoundObject*, std::unique_ptr<AudioObj>> handles;
    return handles;
}
}  // namespace

AudioObj* AudioObj::Create(engine::SoundObject* object)
{
    if (!object) return nullptr;
    // A reference into the map, so filling the slot stores the new handle at once; a reused object
    // finds its earlier handle here.
    std::unique_ptr<AudioObj>& slot = Handles()[object];
    if (!slot) slot = std::make_unique<AudioObj>();
    AudioObj* handle = slot.get();
    // The handle may have served an earlier sound, whose subscribers would otherwise be called for
    // this one.
    handle->m_CompletelyPlayed.Clear();
    handle->m_AudioId = object->Id();
    handle->m_AudioObject = object;
    handle->m_Generation = object->Generation();
    // The callback holds a bare pointer and relies on the map owning the handle until ForgetAll.
    object->onCompletelyPlayed = [handle] { handle->OnCompletelyPlayed(); };
    return handle;
}

void AudioObj::ForgetAll() { Handles().clear(); }

void AudioObj::OnCompletelyPlayed()
{
    m_CompletelyPlayed.Raise(this);
    if (m_AudioObject && m_AudioObject->Generation() == m_Generation) m_AudioObject->onCompletelyPlayed = nullptr;
}

engine::SoundObject* AudioObj::Live() const
{
    if (!m_AudioObject || !m_AudioObject->IsActive()) return nullptr;
    // The id alone is not enough, since the same sound can play again on the same object: a handle
    // stamped 4 gets null once the object is at generation 5.
    if (m_AudioObject->Id() != m_AudioId || m_AudioObject->Generation() != m_Generation) return nullptr;
    return m_AudioObject;
}

bool AudioObj::IsValid()
{
    if (!m_AudioObject) return false;
    if (!Live()) {
        // Dropping the pointer makes the handle stay invalid until Create stamps it again.
        m_AudioObject = nullptr;
        return false;
    }
    return true;
}

float AudioObj::Volume() const
{
    const engine::SoundObject* o = Live();
    return o ? o->Volume() : 0.f;
}
void AudioObj::SetVolume(float volume)
{
    if (engine::SoundObject* o = Live()) o->SetVolume(volume);
}
std::string AudioObj::AudioID() const
{
    const engine::SoundObject* o = Live();
    return o ? o->Id() : std::string();
}
void AudioObj::Play(float delay)
{
    if (engine::SoundObject* o = Live()) o->Play(delay);
}
void AudioObj::Stop()
{
    if (engine::SoundObject* o = Live()) o->Stop();
}
void AudioObj::Stop(float fadeOutLength)
{
    if (engine::SoundObject* o = Live()) o->Stop(fadeOutLength);
}
void AudioObj::Stop(float fadeOutLength, float startToFadeTime)
{
    if (engine::SoundObject* o = Live()) o->Stop(fadeOutLength, startToFadeTime);
}
void AudioObj::Pause()
{
    if (engine::SoundObject* o = Live()) o->Pause();
}
void AudioObj::Pause(float fadeOutTime)
{
    if (engine::SoundObject* o = Live()) o->Pause(fadeOutTime);
}
void AudioObj::Resume(float fadeInTime)
{
    if (engine::SoundObject* o = Live()) o->Resume(fadeInTime);
}
bool AudioObj::IsPaused() const
{
    const engine::SoundObject* o = Live();
    return o && o->IsPaused();
}
bool AudioObj::IsLooping() const
{
    const engine::SoundObject* o = Live();
    return o && o->IsLooping();
}
bool AudioObj::IsWaitingToPlay() const
{
    const engine::SoundObject* o = Live();
    return o && o->IsWaitingToPlay();
}
float AudioObj::GetRemainingPlayTime() const
{
    const engine::SoundObject* o = Live();
    return o ? o->RemainingPlayTime() : 0.f;
}
bool AudioObj::IsPlaying() const
{
    const engine::SoundObject* o = Live();
    return o && o->IsPlaying();
}

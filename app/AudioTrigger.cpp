/*
 * Ties a button's clicks to one configured sound. OnEnable subscribes TriggerSound to the button
 * on the same object and OnDestroy removes it; disabling leaves the subscription in place, so
 * TriggerSound itself checks that the object is active.
 */
#include "app/AudioTrigger.h"

#include "app/AudioInterface.h"
#include "engine/core/GameObject.h"

// Registers once per button, so that disabling and enabling again still plays one sound per click.
void AudioTrigger::OnEnable()
{
    engine::Button* button = GetGameObject()->GetComponent<engine::Button>();
    if (!button || (m_Button.Get() == button && m_Token != 0)) return;
    m_Button = engine::WeakRef<engine::Button>(button);
    m_Token = button->OnClick().Subscribe([this] { TriggerSound(); });
}

void AudioTrigger::OnDestroy()
{
    // The weak reference gives null when the button went first, and then there is nothing to
    // unsubscribe from.
    if (engine::Button* button = m_Button.Get(); button && m_Token != 0) button->OnClick().Unsubscribe(m_Token);
    m_Token = 0;
}

void AudioTrigger::TriggerSound()
{
    if (AudioID.empty() || !GetGameObject()->IsActiveInHierarchy()) return;
    switch (SoundCategory) {
    case EAudioType::Sound: AudioInterface::PlaySound(AudioID, 1.f, 0.f, 0.f, nullptr); break;
    case EAudioType::Music:
        // Only a track with this same id is stopped here, without a fade, so that it starts
        // afresh.
        if (StopPreviousSound && AudioInterface::IsMusicPlaying(AudioID)) AudioInterface::StopMusic(0.f);
        AudioInterface::PlayMusic(AudioID, 1.f, 0.f, 0.f);
        break;
    case EAudioType::Ambience:
        if (StopPreviousSound && AudioInterface::IsAmbiencePlaying(AudioID)) AudioInterface::StopAmbience(0.f);
        AudioInterface::PlayAmbience(AudioID, 1.f, 0.f, 0.f);
        break;
    }
}

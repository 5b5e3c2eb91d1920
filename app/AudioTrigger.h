// Beside a button: each click plays a sound, a music track or an ambience sound.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Selectable.h"

enum class EAudioType { Sound = 0, Music = 1, Ambience = 2 };

class AudioTrigger : public engine::MonoBehaviour {
public:
    EAudioType SoundCategory = EAudioType::Sound;
    std::string AudioID;
    bool StopPreviousSound = true;

    void TriggerSound();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::WeakRef<engine::Button> m_Button;
    engine::EventToken m_Token = 0;
};

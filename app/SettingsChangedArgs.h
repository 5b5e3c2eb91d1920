// The change records that the settings panels send: the stored value and the user's new one.
#pragma once

#include <memory>

#include "saves/DesignerVariables.h"

namespace Fennick::SaveModule {

struct SliderSettingsChangedArgs {
    float OldValue = 0.f;
    float NewValue = 0.f;
};
struct ToggleSettingsChangedArgs {
    bool OldValue = false;
    bool NewValue = false;
};
struct AnimationSpeedSettingsChangedArgs {
    std::shared_ptr<Variables::AnimationSpeedVariable> OldValue;
    std::shared_ptr<Variables::AnimationSpeedVariable> NewValue;
};

}  // namespace Fennick::SaveModule

// Shortcuts on an animator: whether a tagged state plays, and parameter setters that do nothing when the
// animator cannot play (missing, or its object inactive). Parameters go by name or by id (the engine's
// StringToHash of the name).
#pragma once

#include <string>

#include "engine/ui/Animator.h"

namespace Orvo {

class AnimatorExtensions {
public:
    // Whether the state playing on the layer carries the tag whose hash is tagHash and has not ended: a
    // looping state, or one at most at its end (normalised time 1). Our animators have one layer (0).
    static bool IsAnimPlaying(const engine::Animator* animator, int tagHash, int layerIndex);
    static bool CanPlayAnimations(const engine::Animator* animator);

    static void TrySetBool(engine::Animator* animator, const std::string& name, bool value);
    static void TrySetBool(engine::Animator* animator, int id, bool value);
    static void TrySetTrigger(engine::Animator* animator, const std::string& name);
    static void TrySetTrigger(engine::Animator* animator, int id);
    static void TryResetTrigger(engine::Animator* animator, const std::string& name);
    static void TryResetTrigger(engine::Animator* animator, int id);
    static void TrySetFloat(engine::Animator* animator, const std::string& name, float value);
    static void TrySetFloat(engine::Animator* animator, int id, float value);
    static void TrySetInteger(engine::Animator* animator, const std::string& name, int value);
    static void TrySetInteger(engine::Animator* animator, int id, int value);
};

}  // namespace Orvo

// Animation sequences: a designer plays a stretch of animation with clips the animator's controller does
// not hold. The controller has placeholder clips and a bool control parameter; a sequence replaces the
// placeholders by its own clips (through the handle's overrides) and sets the parameter, which the
// controller's transitions use to play them; stopping clears it. A container picks, for a handle, the
// sequence made for that handle's controller.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AnimatorData.h"
#include "app/AnimatorHandle.h"
#include "engine/core/Asset.h"
#include "foundation/AssetReference.h"
#include "foundation/AsyncOperationHandle.h"
#include "foundation/ScriptableConfig.h"

namespace Orvo {

struct AnimationSequenceClip {
    engine::AnimationClipRef m_original;  // the controller's placeholder
    engine::AnimationClipRef m_override;  // played in its place
    const engine::AnimationClipRef& Original() const { return m_original; }
    const engine::AnimationClipRef& Override() const { return m_override; }
};

struct AnimationSequenceParam {
    AnimatorParam m_value;
    std::int32_t ParamHash() const { return m_value.NameHash(); }
    std::string ParamName() const { return m_value.ToString(); }
};

struct AnimationSequence {
    std::vector<AnimationSequenceClip> Clips;
};

// One sequence, made for one controller. As a file: {"m_animator": <controller file>, "m_controlParam":
// <bool parameter>, "m_clips": [{"m_original": <clip of the controller>, "m_override": {clip}}]}.
class AnimationSequenceController : public engine::Asset {
public:
    std::shared_ptr<engine::AnimatorController> m_animator;
    // The controller's file, held so that every loader of it keeps getting this controller.
    std::shared_ptr<engine::AnimatorControllerAsset> m_animatorAsset;
    AnimationSequenceParam m_controlParam;
    std::vector<AnimationSequenceClip> m_clips;

    bool FromJson(const nlohmann::json& data) override;
    virtual bool IsValid(IAnimatorHandle& handle);
    virtual bool IsPlaying(IAnimatorHandle& handle);
    virtual void Play(IAnimatorHandle& handle);
    virtual void ApplyOverride(IAnimatorHandle& handle);
    virtual void Stop(IAnimatorHandle& handle);
};

class AnimationSequenceControllerRef : public AAssetReference<AnimationSequenceController> {
public:
    using AAssetReference<AnimationSequenceController>::AAssetReference;
    const ResourceGuid& AnimatorGuid() const { return m_animatorGuid; }

private:
    ResourceGuid m_animatorGuid;
};

class AnimationSequenceContainer : public ScriptableConfig {
public:
    std::vector<AnimationSequenceControllerRef> m_controllersRef;
    const std::vector<AnimationSequenceControllerRef>& Controllers() const { return m_controllersRef; }

    // Starts loading every referenced sequence through the resource manager (once); the callback runs once per
    // reference as it completes.
    void LoadInResourceManagerAsync(std::function<void(const AsyncOperationHandle&)> callback = {});
    bool IsLoaded() const;
    // Finishes every load now.
    void WaitForCompletion();

    virtual bool IsValid(IAnimatorHandle& handle);
    virtual bool IsPlaying(IAnimatorHandle& handle);
    virtual void Play(IAnimatorHandle& handle);
    virtual void ApplyOverride(IAnimatorHandle& handle);
    virtual void Stop(IAnimatorHandle& handle);

private:
    AnimationSequenceController* Find(IAnimatorHandle& handle, bool check);

    std::optional<std::vector<AsyncOperationHandle>> m_loadHandles;
    std::optional<std::vector<std::shared_ptr<AnimationSequenceController>>> m_loadedController;
};

}  // namespace Orvo

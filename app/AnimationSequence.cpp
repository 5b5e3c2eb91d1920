/*
 * Reads sequences from JSON and plays them through an animator handle. FromJson resolves the
 * controller, its placeholder clips and the control parameter; Play puts the override clips in and
 * sets the parameter, and IsPlaying reads that parameter back. The container keeps two lists in
 * step by index, one of load handles and one of loaded sequences. Its public calls on a handle go
 * through Find, which first finishes any outstanding load, blocking, and then picks the first
 * sequence whose controller is the handle's.
 */
#include "app/AnimationSequence.h"

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/ResourceManager.h"

namespace Orvo {

namespace {
// A missing "name", "function", "property" or "keys" makes at() throw, which FromJson turns into a
// failed load. The other fields have defaults: {"name": "Wave"} gives a clip of length 1 that does
// not loop and has no events or curves.
engine::AnimationClipRef ReadClip(const nlohmann::json& j)
{
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = j.at("name").get<std::string>();
    clip->length = j.value("length", 1.f);
    clip->loop = j.value("loop", false);
    for (const auto& e : j.value("events", nlohmann::json::array()))
        clip->events.push_back({e.value("time", 0.f),
                                e.at("function").get<std::string>(),
                                e.value("string", ""),
                                e.value("float", 0.f),
                                e.value("int", 0),
                                nullptr,
                                {}});
    for (const auto& cv : j.value("curves", nlohmann::json::array())) {
        engine::AnimationCurve curve;
        curve.property = cv.at("property").get<std::string>();
        // A key is an array of at least two numbers: [0.5, 2] becomes the pair (0.5, 2), and a
        // shorter array throws.
        for (const auto& k : cv.at("keys")) curve.keys.emplace_back(k.at(0).get<float>(), k.at(1).get<float>());
        clip->curves.push_back(std::move(curve));
    }
    return clip;
}
}  // namespace

bool AnimationSequenceController::FromJson(const nlohmann::json& data)
{
    try {
        auto controller =
            engine::Assets::Load<engine::AnimatorControllerAsset>(data.at("m_animator").get<std::string>());
        if (!controller || !controller->controller) return false;
        m_animatorAsset = controller;
        m_animator = controller->controller;
        m_controlParam.m_value = AnimatorParam(data.at("m_controlParam").get<std::string>());
        for (const auto& c : data.value("m_clips", nlohmann::json::array())) {
            AnimationSequenceClip clip;
            // A name the controller does not know leaves m_original null. If the entry has an
            // override, ApplyOverride then finds no pair for it and logs that.
            if (const engine::AnimationClipRef* original = m_animator->FindClip(c.at("m_original").get<std::string>()))
                clip.m_original = *original;
            // Without "m_override" the clip stays null and ApplyOverride passes over the entry.
            if (c.contains("m_override")) clip.m_override = ReadClip(c.at("m_override"));
            m_clips.push_back(std::move(clip));
        }
    } catch (const nlohmann::json::exception& e) {
        Log::Error(std::string("AnimationSequenceController: ") + e.what(), LogTags::Animation);
        return false;
    }
    return true;
}

// Compares pointers, not names. This holds while overrides are on, because AnimatorHandleBase
// answers with the controller it was given and not with its override wrapper.
bool AnimationSequenceController::IsValid(IAnimatorHandle& handle) { return handle.GetController() == m_animator; }

// The answer is the control parameter alone: true from Play until the parameter is cleared,
// however far the clips have run.
bool AnimationSequenceController::IsPlaying(IAnimatorHandle& handle)
{
    engine::Animator* animator = handle.Animator();
    return animator && animator->GetBool(animator->ParameterName(m_controlParam.ParamHash()));
}

void AnimationSequenceController::ApplyOverride(IAnimatorHandle& handle)
{
    // A machine without an override controller has no pairs to fill: the handle puts one in first, so that
    // the first play already plays the sequence's clips.
    if (handle.Animator() &&
        !std::dynamic_pointer_cast<engine::AnimatorOverrideController>(handle.Animator()->GetController()))
        handle.ApplyOverrides({});
    // The whole list is read, changed and handed back, so overrides of other placeholders stay in
    // it. With the pairs (A, none) and (B, X) and an entry from A to R, the list becomes (A, R)
    // and (B, X).
    std::vector<IAnimatorHandle::ClipPair> pairs;
    handle.GetOverrides(pairs);
    for (const AnimationSequenceClip& entry : m_clips) {
        if (!entry.m_override) continue;
        // Testing p.first keeps an entry whose m_original is null from matching a pair without an
        // original.
        auto it = std::find_if(pairs.begin(), pairs.end(),
                               [&](const auto& p) { return p.first && p.first == entry.m_original; });
        if (it == pairs.end()) {
            Log::Error(entry.m_override->name + " not found", LogTags::Animation);
            continue;
        }
        *it = {it->first, entry.m_override};
    }
    handle.ApplyOverrides(pairs);
}

void AnimationSequenceController::Play(IAnimatorHandle& handle)
{
    Log::Info("Play " + GetName(), LogTags::Animation, handle.Animator());
    // The clips go in before the parameter is set; the other way round a transition could start on
    // the placeholders.
    ApplyOverride(handle);
    if (engine::Animator* animator = handle.Animator())
        animator->SetBool(animator->ParameterName(m_controlParam.ParamHash()), true);
}

// Clears only the parameter. The override clips stay in the handle's pairs.
void AnimationSequenceController::Stop(IAnimatorHandle& handle)
{
    Log::Info(Format("Stop {0}", GetName()), LogTags::Animation, handle.Animator());
    if (engine::Animator* animator = handle.Animator())
        animator->SetBool(animator->ParameterName(m_controlParam.ParamHash()), false);
}

void AnimationSequenceContainer::LoadInResourceManagerAsync(std::function<void(const AsyncOperationHandle&)> callback)
{
    if (m_loadHandles && m_loadedController) return;
    m_loadHandles.emplace();
    // One null slot per reference before any load starts, so a completion can write its result by
    // index in any order.
    m_loadedController.emplace(m_controllersRef.size());
    ResourceManager* resources = ResourceManager::Instance();
    for (std::size_t i = 0; i < m_controllersRef.size(); ++i) {
        AsyncOperationHandle handle = resources
                                          ? resources->LoadAssetAsync<AnimationSequenceController>(m_controllersRef[i])
                                          : AsyncOperationHandle();
        // Invalid handles are kept too: WaitForCompletion uses the same index for both lists.
        // Their slots stay null.
        m_loadHandles->push_back(handle);
        if (!handle.IsValid()) continue;
        handle.OnCompleted([this, i, callback](const AsyncOperationHandle& done) {
            if (m_loadedController && i < m_loadedController->size())
                (*m_loadedController)[i] = done.AssetResult<AnimationSequenceController>();
            if (callback) callback(done);
        });
    }
}

// True once no valid handle is still running. A finished load may have left its slot null, which
// is why Find tests each sequence.
bool AnimationSequenceContainer::IsLoaded() const
{
    if (!m_loadHandles || !m_loadedController) return false;
    for (const AsyncOperationHandle& h : *m_loadHandles)
        if (h.IsValid() && !h.IsDone()) return false;
    return true;
}

void AnimationSequenceContainer::WaitForCompletion()
{
    if (!m_loadHandles) return;
    for (std::size_t i = 0; i < m_loadHandles->size(); ++i) {
        const AsyncOperationHandle& h = (*m_loadHandles)[i];
        if (!h.IsValid()) continue;
        // The result is stored here as well, so the slot is filled on return whether or not the
        // completion callback has run.
        h.WaitForCompletion();
        (*m_loadedController)[i] = h.AssetResult<AnimationSequenceController>();
    }
}

// The container keeps ownership of the returned sequence. When several match, the first in
// reference order wins; with none the result is null, and check only decides whether that is
// logged.
AnimationSequenceController* AnimationSequenceContainer::Find(IAnimatorHandle& handle, bool check)
{
    if (!IsLoaded()) {
        // Does nothing if loading has already started; the wait then finishes those same loads.
        // Either way m_loadedController is set afterwards.
        LoadInResourceManagerAsync();
        WaitForCompletion();
    }
    for (const auto& sequence : *m_loadedController)
        if (sequence && sequence->IsValid(handle)) return sequence.get();
    if (check) {
        const auto controller = handle.GetController();
        Log::Error("AnimatorHandle '" + (controller ? controller->name : std::string()) + "' not found",
                   LogTags::Animation);
    }
    return nullptr;
}

// A mere question, so a handle without a sequence is not logged as an error, unlike in the calls
// below.
bool AnimationSequenceContainer::IsValid(IAnimatorHandle& handle) { return Find(handle, false) != nullptr; }

bool AnimationSequenceContainer::IsPlaying(IAnimatorHandle& handle)
{
    AnimationSequenceController* sequence = Find(handle, true);
    return sequence && sequence->IsPlaying(handle);
}

void AnimationSequenceContainer::Play(IAnimatorHandle& handle)
{
    if (AnimationSequenceController* sequence = Find(handle, true)) sequence->Play(handle);
}

void AnimationSequenceContainer::ApplyOverride(IAnimatorHandle& handle)
{
    if (AnimationSequenceController* sequence = Find(handle, true)) sequence->ApplyOverride(handle);
}

void AnimationSequenceContainer::Stop(IAnimatorHandle& handle)
{
    if (AnimationSequenceController* sequence = Find(handle, true)) sequence->Stop(handle);
}

}  // namespace Orvo

/*
 * Starts scene loads and template instantiations for a plain reference, and converts between
 * references and Guids. A scene load keeps its handle in m_Handle, the same one asset loads use,
 * whereas an instantiation chains onto a template load of its own and leaves the reference
 * unchanged. Failures are returned as completed operations with a message.
 */
#include "foundation/AssetReference.h"

#include <filesystem>

#include "engine/core/Transform.h"
#include "foundation/StringExtensions.h"

namespace Orvo {

AsyncOperationHandle AssetReference::PlainLoadSceneAsync(engine::LoadSceneMode mode, bool activateOnLoad, int priority)
{
    // One load at a time: while the handle is valid, the new mode, activation and priority are
    // ignored.
    if (m_Handle.IsValid()) return m_Handle;
    const std::string path = engine::Assets::PathOfKey(m_AssetGUID);
    // A path such as "Scenes/Arena.scene" gives the name "Arena".
    const std::string sceneName = std::filesystem::path(path).stem().string();
    auto operation = sceneName.empty() ? nullptr : engine::SceneManager::LoadSceneAsync(sceneName, mode);
    if (!operation) {
        m_Handle = AssetOperations::CreateCompletedOperation(nullptr, nullptr, "scene not found: " + m_AssetGUID);
        return m_Handle;
    }
    operation->SetAllowSceneActivation(activateOnLoad);
    operation->SetPriority(priority);
    m_Handle = AssetOperations::Track(operation, sceneName, [](detail::OperationState&) {});
    return m_Handle;
}

AsyncOperationHandle AssetReference::PlainInstantiateAsync(engine::Transform* parent, bool instantiateInWorldSpace,
                                                           const engine::Vector3* position, const float* rotation)
{
    AsyncOperationHandle load = AssetOperations::LoadAssetAsync<engine::Template>(m_AssetGUID);
    // The continuation may run long after this call. The parent can be destroyed by then, so it is
    // held weakly, and position and rotation are copied because their pointers may refer to the
    // caller's locals.
    engine::WeakRef<engine::Transform> parentRef(parent);
    std::optional<engine::Vector3> pos = position ? std::optional<engine::Vector3>(*position) : std::nullopt;
    std::optional<float> rot = rotation ? std::optional<float>(*rotation) : std::nullopt;
    return AssetOperations::CreateChainOperation(load, [=](const AsyncOperationHandle& h) {
        engine::Template* t = h.Result<engine::Template>();
        engine::GameObject* instance = nullptr;
        if (t && t->GetRoot()) {
            engine::Transform* p = parentRef.Get();
            instance = t->Instantiate(p);
            if (pos) instance->GetTransform()->SetPosition(*pos);
            if (rot) instance->GetTransform()->SetRotation(*rot);
            if (!pos && instantiateInWorldSpace && p) {
                // World space: the template's placement is kept in the world rather than under the parent.
                const engine::Transform* tr = t->GetRoot()->GetTransform();
                instance->GetTransform()->SetPosition(tr->GetLocalPosition());
                instance->GetTransform()->SetRotation(tr->GetLocalRotation());
            }
        }
        // The load's share is not needed past the instantiation.
        AsyncOperationHandle(h).Release();
        return AssetOperations::CreateCompletedOperation(nullptr, instance, instance ? "" : "instantiation failed");
    });
}

Guid AssetReferenceExtensions::ToGuid(const AssetReference& reference)
{
    return GuidExtensions::ParseAssetGuid(reference.AssetGUID());
}

AssetReference AssetReferenceExtensions::ToAssetReference(const Guid& guid)
{
    // An empty Guid becomes an empty text, which IsSet reports as not set.
    return AssetReference(guid.IsEmpty() ? std::string() : GuidExtensions::ToAssetGuid(guid));
}

}  // namespace Orvo

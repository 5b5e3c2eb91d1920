// Handles of asset-loading operations: shared, counted, released explicitly; an operation is destroyed
// (its destroyed callbacks run) when its last holder releases it. Built on the engine's asset loader.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Assets.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/WeakRef.h"

namespace Orvo {

class AsyncOperationHandle;

namespace detail {
struct OperationState {
    std::shared_ptr<engine::AsyncOperation> Operation;  // what completes it; none for completed ones
    std::function<void(OperationState&)> Finish;        // fills the result when the operation completes
    bool Done = false;
    bool Destroyed = false;
    int RefCount = 1;
    int Version = 0;
    std::string DebugName;
    std::shared_ptr<engine::Asset> Asset;    // an asset result
    engine::WeakRef<engine::Object> Object;  // an object result (a component, an instance)
    std::string Error;
    std::shared_ptr<OperationState> FirstStep;  // a chained operation keeps its first step alive
    std::vector<std::function<void(const AsyncOperationHandle&)>> Completed;
    std::vector<std::function<void(const AsyncOperationHandle&)>> DestroyedCallbacks;
};
}  // namespace detail

class AsyncOperationHandle {
public:
    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<detail::OperationState> state)
        : m_state(std::move(state)), m_version(m_state ? m_state->Version : 0)
    {}

    bool IsValid() const { return m_state && !m_state->Destroyed && m_state->Version == m_version; }
    bool IsDone() const { return IsValid() && m_state->Done; }
    const std::string& DebugName() const;
    const std::string& OperationException() const;

    // The result as an asset or engine object of type T; nullptr while loading or of another type.
    template <typename T>
    T* Result() const
    {
        if (!IsDone()) return nullptr;
        if constexpr (std::is_base_of_v<engine::Asset, T>) {
            if (auto* a = dynamic_cast<T*>(m_state->Asset.get())) return a;
        }
        return dynamic_cast<T*>(m_state->Object.Get());
    }
    template <typename T>
    std::shared_ptr<T> AssetResult() const
    {
        return IsDone() ? std::dynamic_pointer_cast<T>(m_state->Asset) : nullptr;
    }

    // Called when the operation completes (at once when it already has).
    void OnCompleted(std::function<void(const AsyncOperationHandle&)> callback) const;
    // Called when the operation is destroyed by its last release.
    void OnDestroyed(std::function<void(const AsyncOperationHandle&)> callback) const;
    // Finishes the operation now on the main thread.
    void WaitForCompletion() const;

    // Another holder of the same operation.
    AsyncOperationHandle Acquire() const;
    // Gives this holder's share back; the last one destroys the operation.
    void Release() const;

    friend bool operator==(const AsyncOperationHandle& a, const AsyncOperationHandle& b)
    {
        return a.m_state == b.m_state && a.m_version == b.m_version;
    }
    std::size_t Hash() const { return std::hash<const void*>()(m_state.get()) ^ static_cast<std::size_t>(m_version); }

    const std::shared_ptr<detail::OperationState>& State() const { return m_state; }

private:
    std::shared_ptr<detail::OperationState> m_state;
    int m_version = 0;
};

// Equality of handles for the registries' sets: same operation, same version.
struct OperationComparer {
    std::size_t operator()(const AsyncOperationHandle& h) const { return h.Hash(); }
    bool operator()(const AsyncOperationHandle& a, const AsyncOperationHandle& b) const { return a == b; }
};

// The asset system's operations, over the engine's loader: assets are loaded by catalogue key.
class AssetOperations {
public:
    // A load of the asset stored under key, read as T (an engine::Asset type).
    template <typename T>
    static AsyncOperationHandle LoadAssetAsync(const std::string& key)
    {
        auto request = engine::Assets::LoadByKeyAsync<T>(key);
        return Track(request, key, [request](detail::OperationState& s) { s.Asset = request->GetResult(); });
    }
    // An operation already completed with the given result.
    static AsyncOperationHandle CreateCompletedOperation(std::shared_ptr<engine::Asset> asset, engine::Object* object,
                                                         std::string error = {});
    // A second step run when first completes; its handle's result is the final result.
    static AsyncOperationHandle CreateChainOperation(
        const AsyncOperationHandle& first, std::function<AsyncOperationHandle(const AsyncOperationHandle&)> next);
    // Wraps an engine operation; finish fills the result when it completes.
    static AsyncOperationHandle Track(const std::shared_ptr<engine::AsyncOperation>& operation, std::string debugName,
                                      std::function<void(detail::OperationState&)> finish);
};

}  // namespace Orvo

template <>
struct std::hash<Orvo::AsyncOperationHandle> {
    std::size_t operator()(const Orvo::AsyncOperationHandle& h) const { return h.Hash(); }
};

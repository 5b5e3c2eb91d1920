// The application-lifetime manager of reusable template instances (one pool per template, grown ahead of
// need within a time budget per frame), of the cache of managed assets, of the registry of live loading
// operations and of the named resource routines that scene loading waits for.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "foundation/AHashSet.h"
#include "foundation/AssetReference.h"
#include "foundation/Format.h"
#include "foundation/Guid.h"
#include "foundation/Log.h"
#include "foundation/Relay.h"
#include "foundation/ResourceCoroutine.h"
#include "foundation/Singleton.h"
#include "foundation/StringExtensions.h"
#include "foundation/TypeName.h"

namespace Orvo {

// KEEP parks the instance in its pool's free set, DESTROY destroys it; a KEEP also ends in
// destruction when the pool was detached or its template is gone.
enum class ReleaseOption : std::int32_t { KEEP = 0, DESTROY = 1 };

// Components of a template's root object that bring a used instance back to its initial state.
class IResetInstance {
public:
    virtual ~IResetInstance() = default;
    // PoolData calls this when a release keeps the instance, after switching it off and moving it
    // under the pool's container. A freshly created instance is handed out without this call, so
    // its initial state must come from the template.
    virtual void ResetInstance() = 0;
};

using PoolDelegate = std::function<void(engine::GameObject* prefab)>;

// The key of the asset cache.
struct AssetRefKey {
    Guid m_assetGuid;
    std::optional<std::string> m_subAssetName;
    // Set only together with a non-empty name, so it separates sub-assets that share a name but
    // are requested as different types.
    std::optional<std::type_index> m_subAssetType;

    explicit AssetRefKey(const Guid& guid) : m_assetGuid(guid) {}
    AssetRefKey(const AssetReference& reference, std::type_index type);

    // Two absent optionals are equal, and an absent one never equals a present one. Equal keys
    // must hash alike, so a field may enter GetHashCode only if it is compared here too.
    bool operator==(const AssetRefKey& o) const
    {
        return m_assetGuid == o.m_assetGuid && m_subAssetName == o.m_subAssetName && m_subAssetType == o.m_subAssetType;
    }
    std::int32_t GetHashCode() const;
};
struct AssetRefKeyHash {
    std::size_t operator()(const AssetRefKey& k) const
    {
        // The step through uint32_t prevents sign extension: a hash of -1 becomes 4294967295 on a
        // 64-bit build rather than a value with its upper half filled with ones.
        return static_cast<std::size_t>(static_cast<std::uint32_t>(k.GetHashCode()));
    }
};

class ResourceManager;

// The instances of one template, split into a free set and a used set that must not overlap. Both
// hold plain pointers; AcquireInstance weeds out free ones that were destroyed elsewhere. Detach
// clears m_pool but keeps m_used for late releases, and Destroy clears both, so methods have to
// expect null sets.
class PoolData {
public:
    PoolData(engine::Transform* parent, engine::GameObject* prefab, std::string name);

    // The tag that ShrinkGroup selects by; it is 0 until SetGroup changes it.
    int Group = 0;

    // The template reference is weak, so this turns true when the template itself is destroyed as
    // well as after Detach or Destroy.
    bool IsDestroyed() const { return m_prefab.Get() == nullptr; }
    bool IsUnused() const { return (!m_pool || m_pool->Count() == 0) && (!m_used || m_used->Count() == 0); }
    int FreeCount() const { return m_pool ? m_pool->Count() : 0; }
    int UsedCount() const { return m_used ? m_used->Count() : 0; }
    bool IsFree(engine::GameObject* instance) const { return m_pool && m_pool->Contains(instance); }
    bool IsUsed(engine::GameObject* instance) const { return m_used && m_used->Contains(instance); }
    const std::string& Name() const { return m_name; }
    engine::Transform* Container() const { return m_container.Get(); }

    engine::GameObject* AcquireInstance(bool create, engine::Transform* parent, bool activate);
    bool ReleaseInstance(engine::GameObject* instance, ReleaseOption option);
    // Grows the pool to size free instances, yielding whenever the frame's budget is spent.
    static engine::Task IncreaseSize(std::shared_ptr<PoolData> pool, int size, PoolDelegate callback);
    // Shrink leaves the pool usable, Detach ends acquisition but still accepts releases, and
    // Destroy ends both.
    bool Shrink();
    bool Detach();
    void Destroy();
    engine::GameObject* CreateInstance();

private:
    void CreateContainer();
    void DestroyContainer();
    void SetParent(engine::GameObject* instance, engine::Transform* parent);
    void ResetInstance(engine::GameObject* instance);

    engine::WeakRef<engine::Transform> m_container;
    std::unique_ptr<AHashSet<engine::GameObject*>> m_pool;
    std::unique_ptr<AHashSet<engine::GameObject*>> m_used;
    engine::WeakRef<engine::Transform> m_parent;
    engine::WeakRef<engine::GameObject> m_prefab;
    std::string m_name;
};

class ResourceManager : public Singleton<ResourceManager> {
public:
    static constexpr float DEFAULT_MAX_DELTA_TIME = 0.06666667f;
    static constexpr int DESTROY_DELAY = 2;
    static constexpr const char* ROOT_NAME = "Resources";
    static constexpr const char* CONTAINER_NAME = "Pool";

    ResourceManager();
    // Copies the one configurable value and leaves pools, cached assets and routines where they
    // are. The asset map holds unique_ptr values, so a defaulted copy assignment would be deleted.
    ResourceManager& operator=(const ResourceManager& other)
    {
        Singleton<ResourceManager>::operator=(other);
        m_maxGameDeltaTime = other.m_maxGameDeltaTime;
        return *this;
    }

    // --- Instance pools ---
    engine::GameObject* AcquireInstance(engine::GameObject* prefab, engine::Transform* parent = nullptr,
                                        bool create = true, bool activate = true);
    engine::GameObject* AcquireInstance(engine::GameObject* prefab, engine::Vector3 position, float rotation,
                                        bool create = true, bool activate = true);
    // T is a component type: the instance's component matching the template's.
    template <typename T>
    T* AcquireInstance(T* templateComponent, engine::Transform* parent = nullptr, bool create = true,
                       bool activate = true);
    template <typename T>
    T* AcquireInstanceOf(engine::GameObject* prefab, engine::Transform* parent = nullptr, bool create = true,
                         bool activate = true);
    template <typename T>
    T* AcquireInstanceOf(engine::GameObject* prefab, engine::Vector3 position, float rotation, bool create = true,
                         bool activate = true);
    template <typename T>
    T* AcquireInstance(T* templateComponent, engine::Transform* parent, engine::Vector3 position, float rotation,
                       bool create = true, bool activate = true);
    // The template named by a reference or an identifier, loaded through the asset cache.
    engine::GameObject* AcquireInstance(const AssetReference& reference, engine::Transform* parent = nullptr);
    engine::GameObject* AcquireInstance(const Guid& guid, engine::Transform* parent = nullptr);
    engine::GameObject* AcquireInstanceByGuid(const std::string& guidText, engine::Transform* parent = nullptr);

    void ReleaseInstance(engine::GameObject* instance, ReleaseOption option = ReleaseOption::KEEP);
    template <typename T>
    void ReleaseInstance(T* component, ReleaseOption option = ReleaseOption::KEEP)
    {
        // Picks the non-template overload, because for a GameObject pointer a non-template
        // function wins over an equally good template. Without that overload this would call
        // itself.
        if (component) ReleaseInstance(component->GetGameObject(), option);
    }

    void SetGroup(engine::GameObject* prefab, int group);
    void ShrinkPool(engine::GameObject* prefab);
    void ShrinkGroup(int group);
    void Shrink(bool destroyUnusedPools = false);
    void DetachPool(engine::GameObject* prefab);
    static bool GameNeedsUpdate();

    // These four accept their arguments and do nothing, so calls to them track and print nothing.
    void TrackCallstacks(engine::GameObject*, bool) {}
    void DumpPoolCallstacks(engine::GameObject*, bool = false) {}
    void DumpGroupCallstacks(int, bool = false) {}
    void DumpAllCallstacks(bool = false) {}

    // --- Loading into pools and cleaning ---
    engine::Task Load(engine::GameObject* prefab, int poolSize, PoolDelegate callback = {});
    // A null component is passed on as a null prefab, so the task ends without calling callback.
    // The type name goes into the routine's name, which appears in the log.
    template <typename T>
    engine::Task Load(T* component, int poolSize, PoolDelegate callback = {})
    {
        return LoadNamed(component ? component->GetGameObject() : nullptr, poolSize, std::move(callback),
                         "IncreasePoolSize(" + detail::SimpleTypeName(typeid(T)) + ")");
    }
    void Clean();
    engine::Task CleanRoutine();

    // --- Asset cache ---
    template <typename T>
    T* GetAsset(const AssetReference& reference)
    {
        return Wait(AddToManagedAsset<T>(reference)).template Result<T>();
    }
    template <typename T>
    T* GetAsset(const Guid& guid)
    {
        // The key holds no type here, so calls with different T share one entry, which is loaded
        // as engine::Asset and viewed as T only at the end.
        return Wait(AddToManagedAsset(guid)).template Result<T>();
    }
    // A text that is not 32 hexadecimal digits is logged and loads nothing.
    template <typename T>
    T* GetAsset(const std::string& guidText)
    {
        Guid guid;
        return ParseGuid(guidText, guid) ? GetAsset<T>(guid) : nullptr;
    }
    // With a malformed text the callback is never called, so a caller must not wait for it to
    // learn of the failure.
    template <typename T>
    void GetAssetAsync(const std::string& guidText, std::function<void(const AsyncOperationHandle&)> callback = {})
    {
        Guid guid;
        if (ParseGuid(guidText, guid)) GetAssetAsync<T>(guid, std::move(callback));
    }
    template <typename T>
    void GetAssetAsync(const AssetReference& reference, std::function<void(const AsyncOperationHandle&)> callback = {})
    {
        OnDone(AddToManagedAsset<T>(reference), std::move(callback));
    }
    template <typename T>
    void GetAssetAsync(const Guid& guid, std::function<void(const AsyncOperationHandle&)> callback = {})
    {
        OnDone(AddToManagedAsset(guid), std::move(callback));
    }
    // Returns the cached operation without waiting for it. The cache owns the reference, so the
    // entry stays until DisposeAsset with the same key or Clean.
    template <typename T>
    AsyncOperationHandle LoadAssetAsync(const AssetReference& reference)
    {
        return AddToManagedAsset<T>(reference)->OperationHandle();
    }
    void DisposeAsset(const std::string& guidText)
    {
        Guid guid;
        if (ParseGuid(guidText, guid)) UnloadAsset(AssetRefKey(guid));
    }
    void DisposeAsset(const Guid& guid) { UnloadAsset(AssetRefKey(guid)); }
    // If the reference names a sub-asset, T must be the type it was loaded with, because the type
    // is then part of the key; with another type no entry is found and nothing is released.
    template <typename T>
    void DisposeAsset(const AssetReference& reference)
    {
        UnloadAsset(AssetRefKey(reference, typeid(T)));
    }
    int ManagedAssetCount() const { return static_cast<int>(m_assetRefs.size()); }

    // --- Operations and resource routines ---
    const IReadHashSet<AsyncOperationHandle>& ActiveOperations() const { return m_activeOperations; }
    void NotifyOperation(const AsyncOperationHandle& handle);
    void RemoveOperation(const AsyncOperationHandle& handle);
    bool IsRunning() const;
    engine::Coroutine StartCoroutine(const std::string& name, engine::Task routine,
                                     std::function<void()> onFinishCallback = {});
    // coroutine receives null if the routine has already ended when this returns. Otherwise the
    // pointer stands for this routine only until it ends; the object then goes back to its pool
    // and may serve another one.
    engine::Coroutine StartCoroutine(ResourceCoroutine*& coroutine, const std::string& name, engine::Task routine,
                                     std::function<void()> onFinishCallback = {});
    void StopCoroutine(const engine::Coroutine& handle);
    void StopCoroutine(ResourceCoroutine* coroutine);
    bool HasCoroutine(const ResourceCoroutine* coroutine) const
    {
        return m_coroutines.count(const_cast<ResourceCoroutine*>(coroutine)) > 0;
    }

    Relays::IRelayLink<AsyncOperationHandle>& AddOperationRelay() { return m_addOperationRelay; }
    Relays::IRelayLink<AsyncOperationHandle>& DelOperationRelay() { return m_delOperationRelay; }
    Relays::IRelayLink<ResourceCoroutine*>& AddCoroutineRelay() { return m_addCoroutineRelay; }
    Relays::IRelayLink<ResourceCoroutine*>& DelCoroutineRelay() { return m_delCoroutineRelay; }

    // Observers of the operations and resource routines started after their creation.
    class LoadContext : public IObject {
    public:
        static LoadContext* Create();
        static void Release(LoadContext*& context);
        // Later additions are ignored while removals still count, so IsLoading settles on what was
        // collected so far. Reset lifts this again.
        void IgnoreNextOperations() { m_freezed = true; }
        bool IsLoading() const;
        const IReadHashSet<AsyncOperationHandle>& Operations() const { return m_operations; }
        void Reset() override;

    private:
        void OnOperationAdded(AsyncOperationHandle handle);
        void OnOperationRemoved(AsyncOperationHandle handle);
        void OnCoroutineAdded(ResourceCoroutine* coroutine);
        void OnCoroutineRemoved(ResourceCoroutine* coroutine);

        bool m_freezed = false;
        AHashSet<AsyncOperationHandle, OperationComparer, OperationComparer> m_operations;
        AHashSet<ResourceCoroutine*> m_coroutines;
    };

    int ObjectsBeingDestroyedDelay() const { return m_objectsBeingDestroyedDelay; }
    void SetMaxGameDeltaTime(float seconds) { m_maxGameDeltaTime = seconds; }
    engine::GameObject* Root() const { return m_root.Get(); }
    engine::GameObject* Containers() const { return m_containers.Get(); }
    // The pool of a template, or none.
    const PoolData* FindPool(engine::GameObject* prefab) const;

    static inline float s_maxGameDeltaTime = DEFAULT_MAX_DELTA_TIME;
    // A moment on the realtime clock, not a duration: Update stores the current time here and
    // GameNeedsUpdate subtracts it from a later one.
    static inline double s_timeSinceUpdate = 0.0;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

private:
    friend class ResourceCoroutine;

    std::shared_ptr<PoolData> GetOrCreatePool(engine::GameObject* prefab);
    engine::Task LoadNamed(engine::GameObject* prefab, int poolSize, PoolDelegate callback, std::string routineName);
    void CreateHierarchy();
    // Restarts the countdown at 2 rather than adding to it, so several shrinks in one frame cost
    // the same wait as one. False leaves a running countdown alone.
    void MarkDestroyed(bool shrunk)
    {
        if (shrunk) m_objectsBeingDestroyedDelay = DESTROY_DELAY;
    }

    template <typename T>
    IAAssetReference* AddToManagedAsset(const AssetReference& reference);
    IAAssetReference* AddToManagedAsset(const Guid& guid);
    void UnloadAsset(const AssetRefKey& key);
    // False (logged) for a text that is not 32 hexadecimal digits.
    static bool ParseGuid(const std::string& text, Guid& guid)
    {
        if (GuidExtensions::TryParseAssetGuid(text, guid)) return true;
        // Called for its error message only; the result is dropped.
        GuidExtensions::ParseAssetGuid(text);
        return false;
    }
    static AsyncOperationHandle Wait(IAAssetReference* reference)
    {
        AsyncOperationHandle h = reference->OperationHandle();
        h.WaitForCompletion();
        return h;
    }
    static void OnDone(IAAssetReference* reference, std::function<void(const AsyncOperationHandle&)> callback)
    {
        // Without a callback the load still runs, since adding the entry has already started it.
        if (callback) reference->OperationHandle().OnCompleted(std::move(callback));
    }

    // Keyed by the template's address. The values are shared because instances in use and running
    // IncreaseSize tasks can outlast an entry.
    std::map<engine::GameObject*, std::shared_ptr<PoolData>> m_pools;
    // Filled when an instance is handed out and erased on its release; it leads a release to its
    // pool even after that pool was detached.
    std::unordered_map<engine::GameObject*, std::shared_ptr<PoolData>> m_poolsByInstance;
    int m_objectsBeingDestroyedDelay = 0;
    float m_maxGameDeltaTime = DEFAULT_MAX_DELTA_TIME;
    // Both are weak and may stop resolving; AcquireInstance and GetOrCreatePool then fall back to
    // a null parent.
    engine::WeakRef<engine::GameObject> m_containers;
    engine::WeakRef<engine::GameObject> m_root;

    std::set<ResourceCoroutine*> m_coroutines;
    // Entries here and in m_assetOrder are added and removed together; a key missing from the list
    // would be skipped when Clean releases the assets.
    std::unordered_map<AssetRefKey, std::unique_ptr<IAAssetReference>, AssetRefKeyHash> m_assetRefs;
    std::vector<AssetRefKey> m_assetOrder;  // cache keys in insertion order, for releasing in a fixed order
    AHashSet<AsyncOperationHandle, OperationComparer, OperationComparer> m_activeOperations;
    Relays::Relay<AsyncOperationHandle> m_addOperationRelay{1, 0};
    Relays::Relay<AsyncOperationHandle> m_delOperationRelay{1, 0};
    Relays::Relay<ResourceCoroutine*> m_addCoroutineRelay{1, 0};
    Relays::Relay<ResourceCoroutine*> m_delCoroutineRelay{1, 0};
    std::function<void(const AsyncOperationHandle&)> m_removeOperation;
};

template <typename T>
T* ResourceManager::AcquireInstance(T* templateComponent, engine::Transform* parent, bool create, bool activate)
{
    if (!templateComponent) {
        Log::Error(Format("{0}: invalid prefab", "ResourceManager"), this);
        return nullptr;
    }
    engine::GameObject* instance = AcquireInstance(templateComponent->GetGameObject(), parent, create, activate);
    if (!instance) return nullptr;
    T* component = instance->GetComponent<T>();
    if (!component) {
        Log::Error(Format("{0}: no behaviour '{1}' found in '{2}'", "ResourceManager",
                          detail::SimpleTypeName(typeid(T)), instance->GetName()),
                   this);
        // The component is looked up after the instance has left the free set, so a failure has to
        // give it back: destroyed if create was true, returned to the pool otherwise.
        ReleaseInstance(instance, create ? ReleaseOption::DESTROY : ReleaseOption::KEEP);
        return nullptr;
    }
    return component;
}

template <typename T>
T* ResourceManager::AcquireInstanceOf(engine::GameObject* prefab, engine::Transform* parent, bool create, bool activate)
{
    T* component = prefab ? prefab->GetComponent<T>() : nullptr;
    if (!component) {
        Log::Error(Format("{0}: no component '{1}' found in prefab '{2}'", "ResourceManager",
                          detail::SimpleTypeName(typeid(T)), prefab ? prefab->GetName() : std::string("null")),
                   this);
        return nullptr;
    }
    return AcquireInstance<T>(component, parent, create, activate);
}

template <typename T>
T* ResourceManager::AcquireInstanceOf(engine::GameObject* prefab, engine::Vector3 position, float rotation, bool create,
                                      bool activate)
{
    // Asked for inactive whatever activate says, so that position and rotation are in place before
    // the object is switched on.
    T* component = AcquireInstanceOf<T>(prefab, nullptr, create, false);
    if (component) {
        component->GetTransform()->SetPosition(position);
        component->GetTransform()->SetRotation(rotation);
        if (activate) component->GetGameObject()->SetActive(true);
    }
    return component;
}

template <typename T>
T* ResourceManager::AcquireInstance(T* templateComponent, engine::Transform* parent, engine::Vector3 position,
                                    float rotation, bool create, bool activate)
{
    // Placement comes second, because entering the parent resets the local transform to the
    // template's.
    T* component = AcquireInstance<T>(templateComponent, parent, create, activate);
    if (component) {
        component->GetTransform()->SetPosition(position);
        component->GetTransform()->SetRotation(rotation);
    }
    return component;
}

template <typename T>
IAAssetReference* ResourceManager::AddToManagedAsset(const AssetReference& reference)
{
    // T becomes part of the key if a sub-asset is named, and it is also the type a new entry is
    // loaded as. For a main asset the first request's T decides, and later requests with another T
    // get that same entry.
    AssetRefKey key(reference, typeid(T));
    auto it = m_assetRefs.find(key);
    if (it != m_assetRefs.end()) return it->second.get();
    auto managed = std::make_unique<AAssetReference<T>>(reference);
    auto* raw = managed.get();
    m_assetRefs.emplace(key, std::move(managed));
    m_assetOrder.push_back(key);
    raw->template LoadAssetAsync<T>();
    return raw;
}

}  // namespace Orvo

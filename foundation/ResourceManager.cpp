/*
 * Hands out reusable instances of templates, caches loaded assets and keeps a registry of load
 * operations and named routines. An acquisition goes from the manager to the template's PoolData,
 * which moves an instance from its free set to its used set; the manager remembers the pool of
 * each instance, so that a release finds the way back. Growing a pool runs as a ResourceCoroutine,
 * which is registered before its first step and dropped when it ends. Relays tell LoadContext
 * objects of operations and routines as they come and go. Awake builds the object hierarchy that
 * pooling relies on, and Clean rebuilds it.
 */
#include "foundation/ResourceManager.h"

#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "foundation/AList.h"

namespace Orvo {

namespace {
const char* const RM = "ResourceManager";

// Missing text gives 0, while present text starts from the offset basis. The one-letter text "a"
// gives (2166136261 ^ 97) * 16777619 modulo 2^32, which is 0xE40C292C and so negative in the
// signed result.
std::int32_t HashText(const std::optional<std::string>& text)
{
    if (!text) return 0;
    // FNV-1a: the same value on every run, unlike std::hash.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : *text) h = (h ^ c) * 16777619u;
    return static_cast<std::int32_t>(h);
}
// Folds four big-endian words with XOR, so leading bytes 01 02 03 04 contribute 0x01020304
// whatever the machine's byte order.
std::int32_t HashGuid(const Guid& g)
{
    std::uint32_t h = 0;
    for (int i = 0; i < 16; i += 4)
        h ^= (std::uint32_t(g.Bytes[i]) << 24) | (std::uint32_t(g.Bytes[i + 1]) << 16) |
             (std::uint32_t(g.Bytes[i + 2]) << 8) | std::uint32_t(g.Bytes[i + 3]);
    return static_cast<std::int32_t>(h);
}
std::int32_t Mul397(std::int32_t h) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(h) * 397u); }
}  // namespace

namespace detail {
void NotifyResourceManagerOperation(const AsyncOperationHandle& handle)
{
    if (ResourceManager* manager = ResourceManager::Instance()) manager->NotifyOperation(handle);
}
}  // namespace detail

// ---------------------------------------------------------------- AssetRefKey

AssetRefKey::AssetRefKey(const AssetReference& reference, std::type_index type)
    : m_assetGuid(GuidExtensions::ParseAssetGuid(reference.AssetGUID())), m_subAssetName(reference.SubObjectName())
{
    // The type joins the key only when a sub-asset is named. Requests for a main asset under
    // different types therefore share one cache entry, while a named sub-asset gets an entry per
    // requested type.
    if (m_subAssetName && !m_subAssetName->empty()) m_subAssetType = type;
}

std::int32_t AssetRefKey::GetHashCode() const
{
    // With no name and no type, an identifier hash of 1 becomes 397, XOR 0, then 397 * 397 =
    // 157609. The type part comes from hash_code, which may differ between runs, so the result
    // must not be stored.
    std::int32_t h = HashGuid(m_assetGuid);
    h = Mul397(h) ^ HashText(m_subAssetName);
    h = Mul397(h);
    if (m_subAssetType) h ^= static_cast<std::int32_t>(m_subAssetType->hash_code());
    return h;
}

// ---------------------------------------------------------------- PoolData

PoolData::PoolData(engine::Transform* parent, engine::GameObject* prefab, std::string name)
    : m_pool(std::make_unique<AHashSet<engine::GameObject*>>()),
      m_used(std::make_unique<AHashSet<engine::GameObject*>>()),
      m_parent(parent),
      m_prefab(prefab),
      m_name(std::move(name))
{}

engine::GameObject* PoolData::CreateInstance()
{
    engine::GameObject* prefab = m_prefab.Get();
    engine::Transform* parent = m_parent.Get();
    if (!prefab || !m_pool) return nullptr;
    engine::GameObject* instance = engine::Instantiate(*prefab, parent);
    if (!instance) return nullptr;
    instance->SetActive(false);
    m_pool->Add(instance);
    return instance;
}

void PoolData::CreateContainer()
{
    if (m_container.Get()) return;
    engine::GameObject* holder = engine::GameObject::Create(m_name, m_parent.Get());
    holder->SetActive(false);
    m_container = holder->GetTransform();
}

void PoolData::DestroyContainer()
{
    if (engine::Transform* c = m_container.Get()) engine::Object::Destroy(c->GetGameObject());
    m_container.Reset();
}

// Copies the template's local position, rotation and scale after joining the parent, so a reused
// instance does not carry over the transform of its last use. If the template is gone, that copy
// is skipped. A caller that wants its own placement must set it afterwards.
void PoolData::SetParent(engine::GameObject* instance, engine::Transform* parent)
{
    engine::Transform* t = instance->GetTransform();
    t->SetParent(parent, false);
    if (engine::GameObject* prefab = m_prefab.Get()) {
        const engine::Transform* p = prefab->GetTransform();
        t->SetLocalPosition(p->GetLocalPosition());
        t->SetLocalRotation(p->GetLocalRotation());
        t->SetLocalScale(p->GetLocalScale());
    }
}

void PoolData::ResetInstance(engine::GameObject* instance)
{
    auto* list = PoolManager::Acquire<AList<IResetInstance*>>();
    instance->GetComponents<IResetInstance>(*list);
    for (IResetInstance* r : *list) r->ResetInstance();
    PoolManager::Release(list);
}

engine::GameObject* PoolData::AcquireInstance(bool create, engine::Transform* parent, bool activate)
{
    if (!m_pool) return nullptr;
    // Instances destroyed behind the pool's back are dropped rather than handed out.
    m_pool->RemoveWhere([](engine::GameObject* g) { return !engine::IsLive(g); });
    if (create && m_pool->Count() == 0) CreateInstance();
    engine::GameObject* instance = m_pool->Peek();
    if (!instance) {
        Log::Warning(Format("{0}: instance not found for '{1}'", RM, m_name), Container());
        return nullptr;
    }
    m_pool->Remove(instance);
    m_used->Add(instance);
    instance->SetActive(activate);
    SetParent(instance, parent);
    return instance;
}

// True means the instance was dealt with: it was in use and is now parked or destroyed, or it was
// already free and KEEP asks for nothing more. Anything else gives false and is left untouched.
bool PoolData::ReleaseInstance(engine::GameObject* instance, ReleaseOption option)
{
    if (m_used && m_used->Remove(instance)) {
        if (option == ReleaseOption::KEEP && m_pool) {
            CreateContainer();
            m_pool->Add(instance);
            instance->SetActive(false);
            SetParent(instance, Container());
            ResetInstance(instance);
        } else {
            // Also reached with KEEP after Detach, when there is no free set left to park the
            // instance in.
            engine::Object::Destroy(instance);
        }
        return true;
    }
    return option == ReleaseOption::KEEP && IsFree(instance);
}

// Holding the pool by shared_ptr value keeps it alive across the waits even if the manager erases
// it; Detach or Destroy then clears m_pool, which ends the loop. Only free instances count: for
// size 10 with 7 free and 5 in use, three are created.
engine::Task PoolData::IncreaseSize(std::shared_ptr<PoolData> pool, int size, PoolDelegate callback)
{
    while (pool->m_pool && pool->m_pool->Count() < size) {
        if (!pool->CreateInstance()) break;
        // The budget is tested after a creation, so each pass adds at least one instance and a
        // tiny budget slows the growth without stalling it.
        if (ResourceManager::GameNeedsUpdate()) co_await engine::WaitForFrame();
    }
    if (callback) callback(pool->m_prefab.Get());
}

bool PoolData::Shrink()
{
    if (!m_pool || m_pool->Count() == 0) return false;
    for (engine::GameObject* g : *m_pool)
        if (engine::IsLive(g)) engine::Object::Destroy(g);
    m_pool->Clear();
    return true;
}

// Cuts the pool off from its template but leaves m_used intact. The manager's instance map keeps
// the PoolData alive for instances still in use; with m_prefab cleared, IsDestroyed is true and
// their release destroys them. A second call returns false and changes nothing.
bool PoolData::Detach()
{
    if (!m_pool) return false;
    const bool shrunk = Shrink();
    DestroyContainer();
    m_pool.reset();
    m_prefab.Reset();
    m_name.clear();
    return shrunk;
}

void PoolData::Destroy()
{
    DestroyContainer();
    if (m_used) {
        // A copy is walked because ReleaseInstance removes from m_used during the loop. Only live
        // instances without a parent are destroyed; one that hangs under another object stays
        // where it is.
        std::vector<engine::GameObject*> used(m_used->begin(), m_used->end());
        for (engine::GameObject* g : used) {
            if (!engine::IsLive(g) || g->GetParent() != nullptr) continue;
            Log::Warning(Format("{0}: instance '{1}' was not released", RM, g->GetName()), Container());
            ReleaseInstance(g, ReleaseOption::DESTROY);
        }
    }
    m_pool.reset();
    m_used.reset();
    m_prefab.Reset();
    m_name.clear();
}

// ---------------------------------------------------------------- ResourceManager: pools

ResourceManager::ResourceManager() = default;

void ResourceManager::Awake()
{
    Singleton<ResourceManager>::Awake();
    if (!GetGameObject() || !IsAlive()) return;
    // The stored callback may run when an operation is destroyed late, so it holds the manager
    // weakly and does nothing once the manager is gone.
    engine::WeakRef<ResourceManager> self(this);
    m_removeOperation = [self](const AsyncOperationHandle& h) {
        if (ResourceManager* m = self.Get()) m->RemoveOperation(h);
    };
    CreateHierarchy();
    s_timeSinceUpdate = engine::Time::GetRealtimeSinceStartup();
}

void ResourceManager::Start() { s_maxGameDeltaTime = m_maxGameDeltaTime; }

void ResourceManager::Update()
{
    if (m_objectsBeingDestroyedDelay > 0) --m_objectsBeingDestroyedDelay;
    s_timeSinceUpdate = engine::Time::GetRealtimeSinceStartup();
}

void ResourceManager::OnApplicationQuit()
{
    Singleton<ResourceManager>::OnApplicationQuit();
    if (engine::GameObject* root = m_root.Get()) root->GetTransform()->SetParent(GetTransform());
}

// Pools keep a weak reference to the container made here. Clean therefore drops the pools before
// it destroys the root and calls this again, since old pools would not find the new container.
void ResourceManager::CreateHierarchy()
{
    engine::GameObject* root = engine::GameObject::Create(ROOT_NAME);
    engine::Object::DontDestroyOnLoad(root);
    engine::GameObject* containers = engine::GameObject::Create(CONTAINER_NAME, root->GetTransform());
    containers->SetActive(false);
    m_root = root;
    m_containers = containers;
}

std::shared_ptr<PoolData> ResourceManager::GetOrCreatePool(engine::GameObject* prefab)
{
    if (!prefab) return nullptr;
    auto it = m_pools.find(prefab);
    if (it != m_pools.end()) return it->second;
    engine::GameObject* containers = m_containers.Get();
    auto pool =
        std::make_shared<PoolData>(containers ? containers->GetTransform() : nullptr, prefab, prefab->GetName());
    m_pools.emplace(prefab, pool);
    return pool;
}

const PoolData* ResourceManager::FindPool(engine::GameObject* prefab) const
{
    auto it = m_pools.find(prefab);
    return it == m_pools.end() ? nullptr : it->second.get();
}

// create decides two things: whether an unknown template gets a pool and whether an empty pool may
// instantiate. With create false and no pool, the result is null without a message. Without a
// parent, the instance goes below the manager's root.
engine::GameObject* ResourceManager::AcquireInstance(engine::GameObject* prefab, engine::Transform* parent, bool create,
                                                     bool activate)
{
    if (!prefab) return nullptr;
    std::shared_ptr<PoolData> pool;
    if (auto it = m_pools.find(prefab); it != m_pools.end()) pool = it->second;
    else if (create) pool = GetOrCreatePool(prefab);
    if (!pool) return nullptr;
    if (!parent) parent = m_root.Get() ? m_root->GetTransform() : nullptr;
    engine::GameObject* instance = pool->AcquireInstance(create, parent, activate);
    if (instance) m_poolsByInstance[instance] = pool;
    return instance;
}

engine::GameObject* ResourceManager::AcquireInstance(engine::GameObject* prefab, engine::Vector3 position,
                                                     float rotation, bool create, bool activate)
{
    // Acquired inactive and switched on last, so it does not become active at the template's
    // placement. Position and rotation must follow the acquisition, because PoolData::SetParent
    // overwrites the local transform.
    engine::GameObject* instance = AcquireInstance(prefab, nullptr, create, false);
    if (instance) {
        instance->GetTransform()->SetPosition(position);
        instance->GetTransform()->SetRotation(rotation);
        if (activate) instance->SetActive(true);
    }
    return instance;
}

void ResourceManager::ReleaseInstance(engine::GameObject* instance, ReleaseOption option)
{
    if (!engine::IsLive(instance)) return;
    auto it = m_poolsByInstance.find(instance);
    if (it != m_poolsByInstance.end()) {
        // Copied before the erase: for a detached pool the map entry can be the last owner, and
        // the PoolData must survive until its ReleaseInstance returns.
        std::shared_ptr<PoolData> pool = it->second;
        m_poolsByInstance.erase(it);
        const bool destroyed = pool->IsDestroyed();
        if (pool->ReleaseInstance(instance, destroyed ? ReleaseOption::DESTROY : option)) {
            if (destroyed || option == ReleaseOption::DESTROY) m_objectsBeingDestroyedDelay = DESTROY_DELAY;
            return;
        }
    }
    Log::Error(
        "ResourceManager.ReleaseInstance: Attempting to release an instance that has already been released "
        "or is not managed by the pool.",
        LogTags::Code);
    // An instance that already sits free in a pool is left alone: destroying it would leave a dead object in
    // the free set, handed out by a later acquisition.
    for (const auto& [prefab, pool] : m_pools)
        if (pool->IsFree(instance)) return;
    engine::Object::Destroy(instance);
}

void ResourceManager::SetGroup(engine::GameObject* prefab, int group)
{
    std::shared_ptr<PoolData> pool;
    if (auto it = m_pools.find(prefab); it != m_pools.end()) pool = it->second;
    else if (group != 0) pool = GetOrCreatePool(prefab);
    if (pool) pool->Group = group;
}

void ResourceManager::ShrinkPool(engine::GameObject* prefab)
{
    if (auto it = m_pools.find(prefab); it != m_pools.end()) MarkDestroyed(it->second->Shrink());
}

void ResourceManager::ShrinkGroup(int group)
{
    for (auto& [prefab, pool] : m_pools)
        if (pool->Group == group) MarkDestroyed(pool->Shrink());
}

void ResourceManager::Shrink(bool destroyUnusedPools)
{
    // Keys are collected first, since erasing from the map inside the range-for would invalidate
    // its iterator.
    std::vector<engine::GameObject*> dropped;
    dropped.reserve(256);
    for (auto& [prefab, pool] : m_pools) {
        MarkDestroyed(pool->Shrink());
        if (destroyUnusedPools && pool->IsUnused()) {
            pool->Destroy();
            dropped.push_back(prefab);
        }
    }
    for (engine::GameObject* p : dropped) m_pools.erase(p);
}

void ResourceManager::DetachPool(engine::GameObject* prefab)
{
    auto it = m_pools.find(prefab);
    if (it == m_pools.end()) return;
    MarkDestroyed(it->second->Detach());
    m_pools.erase(it);
}

bool ResourceManager::GameNeedsUpdate()
{
    if (s_maxGameDeltaTime <= 0.f) return false;
    return engine::Time::GetRealtimeSinceStartup() - s_timeSinceUpdate >= static_cast<double>(s_maxGameDeltaTime);
}

// ---------------------------------------------------------------- loading into pools and cleaning

engine::GameObject* ResourceManager::AcquireInstance(const AssetReference& reference, engine::Transform* parent)
{
    engine::Template* t = GetAsset<engine::Template>(reference);
    return t ? AcquireInstance(t->GetRoot(), parent, true, true) : nullptr;
}

engine::GameObject* ResourceManager::AcquireInstance(const Guid& guid, engine::Transform* parent)
{
    engine::Template* t = GetAsset<engine::Template>(guid);
    return t ? AcquireInstance(t->GetRoot(), parent, true, true) : nullptr;
}

engine::GameObject* ResourceManager::AcquireInstanceByGuid(const std::string& guidText, engine::Transform* parent)
{
    Guid guid;
    return ParseGuid(guidText, guid) ? AcquireInstance(guid, parent) : nullptr;
}

engine::Task ResourceManager::Load(engine::GameObject* prefab, int poolSize, PoolDelegate callback)
{
    return LoadNamed(prefab, poolSize, std::move(callback), "IncreasePoolSize(GameObject)");
}

engine::Task ResourceManager::LoadNamed(engine::GameObject* prefab, int poolSize, PoolDelegate callback,
                                        std::string routineName)
{
    std::shared_ptr<PoolData> pool = GetOrCreatePool(prefab);
    if (!pool) co_return;
    ResourceCoroutine* coroutine = nullptr;
    StartCoroutine(coroutine, routineName, PoolData::IncreaseSize(pool, poolSize, std::move(callback)));
    if (!coroutine) co_return;  // finished within its first step
    // The flag, not the pointer, marks the end of this run: a released ResourceCoroutine can be
    // reused for another routine, whereas this flag stays false for good.
    std::shared_ptr<bool> live = coroutine->m_live;
    // A named predicate: gcc 12 destroys a closure made inside a co_await expression twice.
    const auto ended = [live] { return !*live; };
    co_await engine::WaitUntil(ended);
}

// Assets are released in insertion order, which the hash map alone could not give. Pools go before
// the root that holds their objects, and the hierarchy comes last, ready for new pools. An
// instance in use under a foreign parent survives but is no longer known here, so releasing it
// later logs an error and destroys it.
void ResourceManager::Clean()
{
    for (const AssetRefKey& key : m_assetOrder)
        if (auto it = m_assetRefs.find(key); it != m_assetRefs.end()) it->second->ReleaseAsset();
    m_assetRefs.clear();
    m_assetOrder.clear();
    for (auto& [prefab, pool] : m_pools) pool->Destroy();
    m_pools.clear();
    m_poolsByInstance.clear();
    if (engine::GameObject* root = m_root.Get()) engine::Object::Destroy(root);
    CreateHierarchy();
}

engine::Task ResourceManager::CleanRoutine()
{
    while (m_objectsBeingDestroyedDelay != 0) co_await engine::WaitForFrame();
    Clean();
    co_await engine::Assets::UnloadUnusedAssets();
    // Memory is released as its last owner lets go: there is no collector to run.
}

// ---------------------------------------------------------------- asset cache

IAAssetReference* ResourceManager::AddToManagedAsset(const Guid& guid)
{
    AssetRefKey key(guid);
    auto it = m_assetRefs.find(key);
    if (it != m_assetRefs.end()) return it->second.get();
    auto managed = std::make_unique<AAssetReference<engine::Asset>>(GuidExtensions::ToAssetGuid(guid));
    auto* raw = managed.get();
    // Registered before the load starts, so a request for the same key made during the start finds
    // this entry instead of loading twice. raw stays valid because the map owns the object through
    // a unique_ptr.
    m_assetRefs.emplace(key, std::move(managed));
    m_assetOrder.push_back(key);
    raw->LoadAssetAsync<engine::Asset>();
    return raw;
}

void ResourceManager::UnloadAsset(const AssetRefKey& key)
{
    auto it = m_assetRefs.find(key);
    if (it == m_assetRefs.end()) return;
    std::unique_ptr<IAAssetReference> reference = std::move(it->second);
    m_assetRefs.erase(it);
    std::erase(m_assetOrder, key);
    reference->ReleaseAsset();
}

// ---------------------------------------------------------------- operations

void ResourceManager::NotifyOperation(const AsyncOperationHandle& handle)
{
    if (!handle.IsValid()) {
        Log::Error("An invalid operation can't be registered", LogTags::Code, this);
        return;
    }
    // A handle that is already registered gets no second destruction callback, which would end in
    // RemoveOperation's error. The relay runs for it all the same, so a LoadContext created since
    // the first report still picks it up.
    if (m_activeOperations.Add(handle)) handle.OnDestroyed(m_removeOperation);
    m_addOperationRelay.Dispatch(handle);
}

void ResourceManager::RemoveOperation(const AsyncOperationHandle& handle)
{
    if (m_activeOperations.Remove(handle)) {
        m_delOperationRelay.Dispatch(handle);
        return;
    }
    Log::Error("The operation '" + handle.DebugName() + "' is not registered", LogTags::Code, this);
}

// Finished operations stay registered until they are destroyed, so each one is asked whether it is
// done. Routines need no such test, because they leave the set when they end.
bool ResourceManager::IsRunning() const
{
    if (!m_coroutines.empty()) return true;
    for (const AsyncOperationHandle& h : m_activeOperations)
        if (h.IsValid() && !h.IsDone()) return true;
    return false;
}

// ---------------------------------------------------------------- resource routines

engine::Coroutine ResourceManager::StartCoroutine(const std::string& name, engine::Task routine,
                                                  std::function<void()> onFinishCallback)
{
    ResourceCoroutine* ignored = nullptr;
    return StartCoroutine(ignored, name, std::move(routine), std::move(onFinishCallback));
}

engine::Coroutine ResourceManager::StartCoroutine(ResourceCoroutine*& coroutine, const std::string& name,
                                                  engine::Task routine, std::function<void()> onFinishCallback)
{
    ResourceCoroutine* rc = ResourceCoroutine::Create(name, std::move(routine), std::move(onFinishCallback));
    // Registered and announced before Start, because the routine may end within its first step and
    // StopCoroutine acts only on registered ones. Inserting afterwards would leave a released
    // object in the set.
    m_coroutines.insert(rc);
    m_addCoroutineRelay.Dispatch(rc);
    std::shared_ptr<bool> live = rc->m_live;
    engine::Coroutine handle = rc->Start();
    // A routine that ended within its first step is already back in its pool.
    coroutine = *live ? rc : nullptr;
    return handle;
}

void ResourceManager::StopCoroutine(const engine::Coroutine& handle)
{
    MonoBehaviour::StopCoroutine(handle);
    for (ResourceCoroutine* rc : m_coroutines)
        if (rc->IsCoroutine(handle)) {
            StopCoroutine(rc);
            return;
        }
}

void ResourceManager::StopCoroutine(ResourceCoroutine* coroutine)
{
    // Erasing first makes a repeated or nested stop harmless. Listeners are told before the
    // release, while name and index can still be read. The finish callback does not run from here.
    if (!coroutine || m_coroutines.erase(coroutine) == 0) return;
    coroutine->Stop();
    m_delCoroutineRelay.Dispatch(coroutine);
    ResourceCoroutine::Release(coroutine);
}

ResourceCoroutine* ResourceCoroutine::Create(const std::string& name, engine::Task routine,
                                             std::function<void()> finishCallback)
{
    auto* rc = PoolManager::Acquire<ResourceCoroutine>();
    rc->m_onFinishCallback = std::move(finishCallback);
    rc->m_name = name.empty() ? "''" : name;
    rc->m_routine = std::move(routine);
    rc->m_index = s_globalIndex++;
    return rc;
}

void ResourceCoroutine::Release(ResourceCoroutine*& coroutine) { PoolManager::Release(coroutine); }

engine::Coroutine ResourceCoroutine::Start()
{
    ResourceManager* manager = ResourceManager::Instance();
    if (!manager) return {};
    // Copied before the first step, since a routine that ends in it is reset and m_live then
    // points to a new flag. Testing m_live itself would let m_coroutine be written into an object
    // already given back.
    std::shared_ptr<bool> live = m_live;
    engine::Coroutine handle = manager->MonoBehaviour::StartCoroutine(Run());
    if (*live) {
        m_coroutine = handle;
        // The engine refused the wrapper: the routine never runs, so it leaves the registry now.
        if (!handle.IsValid()) manager->StopCoroutine(this);
    }
    return handle;
}

void ResourceCoroutine::Stop()
{
    m_stopped = true;
    // The wrapper that is running (or has just ended) is not stopped from inside itself.
    if (m_running || !m_coroutine.IsValid()) return;
    if (ResourceManager* manager = ResourceManager::Instance()) manager->MonoBehaviour::StopCoroutine(m_coroutine);
}

// Drives the routine by turns: one step, then a wait until it is ready or done. The local flag is
// checked after each point where other code may have released this object; once it is false no
// member may be touched, as the object may already serve another routine.
engine::Task ResourceCoroutine::Run()
{
    std::shared_ptr<bool> live = m_live;
    const bool logging = LogTags::ResourceCoroutine.Value();
    double startTime = 0.0;
    if (logging) {
        ResourceCoroutine* parent = s_activeCoroutine;
        Log::Info(
            Format("{0} Started: {1}#{2} by {3}#{4}", "ResourceCoroutine", m_name, m_index,
                   parent ? parent->m_name : std::string(), parent ? std::to_string(parent->m_index) : std::string()),
            LogTags::ResourceCoroutine);
        startTime = engine::Time::GetRealtimeSinceStartup();
    }
    for (;;) {
        // Steps nest when a routine starts another, so the previous value is put back after the
        // step, even if this object was released meanwhile. A nested start reads it to name its
        // parent in the log.
        ResourceCoroutine* kept = s_activeCoroutine;
        s_activeCoroutine = this;
        m_running = true;
        m_routine.Step();
        s_activeCoroutine = kept;
        if (!*live) co_return;  // stopped from inside its own step
        m_running = false;
        if (m_routine.IsDone()) break;
        co_await engine::WaitUntil([this] { return m_routine.IsReady() || m_routine.IsDone(); });
        if (!*live) co_return;
    }
    // Reached only when the routine ran to its end. It is still registered at this point, so
    // IsRunning remains true during the callback.
    if (m_onFinishCallback) m_onFinishCallback();
    if (!*live) co_return;
    if (logging)
        Log::Info(Format("{0} Ended: {1}#{2} {3}", "ResourceCoroutine", m_name, m_index,
                         engine::Time::GetRealtimeSinceStartup() - startTime),
                  LogTags::ResourceCoroutine);
    m_running = true;  // this wrapper ends by itself
    // Releases this object, so nothing that uses a member may follow.
    if (ResourceManager* manager = ResourceManager::Instance()) manager->StopCoroutine(this);
}

// Turns the old flag false for holders of copies, such as Run and LoadNamed, then makes a fresh
// one. With one flag for all uses, an old holder would take the next routine for its own.
void ResourceCoroutine::Reset()
{
    *m_live = false;
    m_live = std::make_shared<bool>(true);
    m_index = 0;
    m_name.clear();
    m_routine = engine::Task();
    m_coroutine = engine::Coroutine();
    m_onFinishCallback = nullptr;
    m_stopped = false;
    m_running = false;
}

// ---------------------------------------------------------------- load contexts

ResourceManager::LoadContext* ResourceManager::LoadContext::Create()
{
    auto* context = PoolManager::Acquire<LoadContext>();
    if (ResourceManager* m = ResourceManager::Instance()) {
        m->m_addOperationRelay.AddListener(Delegate<AsyncOperationHandle>(context, &LoadContext::OnOperationAdded));
        m->m_delOperationRelay.AddListener(Delegate<AsyncOperationHandle>(context, &LoadContext::OnOperationRemoved));
        m->m_addCoroutineRelay.AddListener(Delegate<ResourceCoroutine*>(context, &LoadContext::OnCoroutineAdded));
        m->m_delCoroutineRelay.AddListener(Delegate<ResourceCoroutine*>(context, &LoadContext::OnCoroutineRemoved));
    }
    return context;
}

void ResourceManager::LoadContext::Release(LoadContext*& context) { PoolManager::Release(context); }

bool ResourceManager::LoadContext::IsLoading() const
{
    if (m_coroutines.Count() > 0) return true;
    for (const AsyncOperationHandle& h : m_operations)
        if (h.IsValid() && !h.IsDone()) return true;
    return false;
}

void ResourceManager::LoadContext::Reset()
{
    if (ResourceManager* m = ResourceManager::Instance()) {
        m->m_addOperationRelay.RemoveListener(Delegate<AsyncOperationHandle>(this, &LoadContext::OnOperationAdded));
        m->m_delOperationRelay.RemoveListener(Delegate<AsyncOperationHandle>(this, &LoadContext::OnOperationRemoved));
        m->m_addCoroutineRelay.RemoveListener(Delegate<ResourceCoroutine*>(this, &LoadContext::OnCoroutineAdded));
        m->m_delCoroutineRelay.RemoveListener(Delegate<ResourceCoroutine*>(this, &LoadContext::OnCoroutineRemoved));
    }
    m_freezed = false;
    m_operations.Clear();
    m_coroutines.Clear();
}

void ResourceManager::LoadContext::OnOperationAdded(AsyncOperationHandle handle)
{
    if (!m_freezed) m_operations.Add(handle);
}
void ResourceManager::LoadContext::OnOperationRemoved(AsyncOperationHandle handle) { m_operations.Remove(handle); }
void ResourceManager::LoadContext::OnCoroutineAdded(ResourceCoroutine* coroutine)
{
    if (!m_freezed) m_coroutines.Add(coroutine);
}
// Runs even while additions are frozen. IsLoading only counts the routines, so one that was never
// removed would keep it true.
void ResourceManager::LoadContext::OnCoroutineRemoved(ResourceCoroutine* coroutine) { m_coroutines.Remove(coroutine); }

}  // namespace Orvo

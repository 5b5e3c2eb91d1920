// References to assets loaded on demand: the asset's identifier (32 hexadecimal digits, a catalogue key)
// and an optional sub-object name. Typed references report every load they start to the resource
// manager, so that scene loading can wait for them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "foundation/AsyncOperationHandle.h"
#include "foundation/Guid.h"

namespace Orvo {

// The asset system's plain reference.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string guid) : m_AssetGUID(std::move(guid)) {}
    virtual ~AssetReference() = default;

    const std::string& AssetGUID() const { return m_AssetGUID; }
    const std::optional<std::string>& SubObjectName() const { return m_SubObjectName; }
    void SetSubObjectName(std::optional<std::string> name) { m_SubObjectName = std::move(name); }

    // The handle of the reference's own load (invalid before any load and after a release).
    const AsyncOperationHandle& PlainOperationHandle() const { return m_Handle; }

    template <typename TObject>
    AsyncOperationHandle PlainLoadAssetAsync()
    {
        // The first load decides: while its handle is valid, later calls get it back even if they
        // name another TObject. PlainReleaseAsset makes a new load possible.
        if (m_Handle.IsValid()) return m_Handle;
        m_Handle = AssetOperations::LoadAssetAsync<TObject>(m_AssetGUID);
        return m_Handle;
    }
    // The scene named by the key's file (its file name without folders and extension).
    AsyncOperationHandle PlainLoadSceneAsync(engine::LoadSceneMode mode, bool activateOnLoad, int priority);
    // Instantiation of the referenced template; the result is the instance's root object.
    AsyncOperationHandle PlainInstantiateAsync(engine::Transform* parent, bool instantiateInWorldSpace,
                                               const engine::Vector3* position = nullptr,
                                               const float* rotation = nullptr);
    // The loaded asset (none while not loaded).
    std::shared_ptr<engine::Asset> PlainAsset() const
    {
        return m_Handle.IsDone() ? m_Handle.AssetResult<engine::Asset>() : nullptr;
    }
    void PlainReleaseAsset()
    {
        if (m_Handle.IsValid()) m_Handle.Release();
        // Resetting the handle makes IsValid false, so the next load starts afresh and a second
        // release does nothing.
        m_Handle = AsyncOperationHandle();
    }

private:
    std::string m_AssetGUID;
    std::optional<std::string> m_SubObjectName;
    // Shared by asset and scene loads, so a reference has at most one of them at a time.
    AsyncOperationHandle m_Handle;
};

// The type-free view kept by the asset cache.
class IAAssetReference {
public:
    virtual ~IAAssetReference() = default;
    virtual const std::string& GetAssetGUID() const = 0;
    // The typed references derive their loading, loaded and valid states from this, so an override
    // that returns another operation changes all three.
    virtual AsyncOperationHandle OperationHandle() const = 0;
    virtual bool IsLoading() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool IsValid() const = 0;
    // Lets a holder that does not know the asset type start the load.
    virtual AsyncOperationHandle LoadDefaultAssetAsync() = 0;
    virtual void ReleaseAsset() = 0;
};

namespace detail {
// The manager's registration of an operation (none when no manager exists).
void NotifyResourceManagerOperation(const AsyncOperationHandle& handle);
}  // namespace detail

// Adds a typed result and the reporting of loads to the plain reference. The state tests go
// through the virtual OperationHandle, while Asset and IsDone read the reference's own load.
template <typename T>
class AAssetReference : public AssetReference, public IAAssetReference {
public:
    AAssetReference() = default;
    explicit AAssetReference(std::string guid) : AssetReference(std::move(guid)) {}
    // Copies the identifier and the sub-object name but not the handle, so the new reference
    // starts unloaded and does not share the other's load.
    explicit AAssetReference(const AssetReference& other) : AssetReference(other.AssetGUID())
    {
        SetSubObjectName(other.SubObjectName());
    }

    const std::string& GetAssetGUID() const override { return AssetGUID(); }

    // The loaded asset as a T (none when it is of another type or not loaded).
    T* Asset()
    {
        if (IsLoaded()) {
            // m_asset keeps a share of the asset, so the returned pointer holds at least until the
            // next call to Asset or ReleaseAsset. The plain handle is read because a derived
            // OperationHandle may carry a different result.
            m_asset = PlainOperationHandle().template AssetResult<T>();
            return m_asset.get();
        }
        m_asset.reset();
        return nullptr;
    }
    bool IsDone() const { return PlainOperationHandle().IsDone(); }
    bool IsLoading() const override
    {
        const auto& h = OperationHandle();
        // A reference without an identifier never counts as loading, even if it holds a handle.
        return !AssetGUID().empty() && h.IsValid() && !h.IsDone();
    }
    bool IsLoaded() const override
    {
        const auto h = OperationHandle();
        // Tells that the operation has ended, not that it gave a usable result, so Asset can still
        // return null.
        return h.IsValid() && h.IsDone();
    }
    bool IsValid() const override { return OperationHandle().IsValid(); }
    AsyncOperationHandle OperationHandle() const override { return PlainOperationHandle(); }

    template <typename TObject = T>
    AsyncOperationHandle LoadAssetAsync()
    {
        // Each call reports its handle, including one that gets back the load already under way.
        return NotifyOperation(PlainLoadAssetAsync<TObject>());
    }
    AsyncOperationHandle LoadSceneAsync(engine::LoadSceneMode loadMode = engine::LoadSceneMode::Single,
                                        bool activateOnLoad = true, int priority = 100)
    {
        return NotifyOperation(PlainLoadSceneAsync(loadMode, activateOnLoad, priority));
    }
    // Not reported to the manager.
    AsyncOperationHandle LoadDefaultAssetAsync() override { return PlainLoadAssetAsync<T>(); }
    void ReleaseAsset() override
    {
        // The reference gives up its own share before the handle is released; pointers obtained
        // from Asset should not be used past this point.
        m_asset.reset();
        PlainReleaseAsset();
    }

    // Hands the same handle back, so a load can be reported within the return statement.
    static AsyncOperationHandle NotifyOperation(const AsyncOperationHandle& handle)
    {
        detail::NotifyResourceManagerOperation(handle);
        return handle;
    }

private:
    std::shared_ptr<T> m_asset;
};

// A reference to a template that resolves to one of its root object's components.
template <typename TComponent>
class ComponentReference : public AAssetReference<engine::Template> {
public:
    using Base = AAssetReference<engine::Template>;
    ComponentReference() = default;
    explicit ComponentReference(std::string guid) : Base(std::move(guid)) {}

    // Hides the base's Asset rather than overriding it: called through
    // AAssetReference<engine::Template>, Asset gives the template instead. The component found
    // belongs to the template's root, not to an instance, and is remembered until ReleaseAsset.
    TComponent* Asset()
    {
        if (!m_component && Base::IsLoaded())
            if (engine::Template* t = Base::Asset(); t && t->GetRoot())
                m_component = t->GetRoot()->template GetComponent<TComponent>();
        return m_component;
    }
    // Once LoadAssetAsync has run, callers see the operation that ends with the component; before
    // that, the plain template handle.
    AsyncOperationHandle OperationHandle() const override
    {
        return m_componentOperationHandle.IsValid() ? m_componentOperationHandle : Base::OperationHandle();
    }
    // Runs in two steps, both reported: the template load, kept in the base's handle, and a
    // chained operation that picks the component from the template's root. The Base qualification
    // is needed because this method hides the template of the same name.
    AsyncOperationHandle LoadAssetAsync()
    {
        AsyncOperationHandle templateLoad = Base::template LoadAssetAsync<engine::Template>();
        AsyncOperationHandle chained =
            AssetOperations::CreateChainOperation(templateLoad, [](const AsyncOperationHandle& h) {
                engine::Template* t = h.Result<engine::Template>();
                return GameObjectReady(t ? t->GetRoot() : nullptr);
            });
        Base::NotifyOperation(chained);
        m_componentOperationHandle = chained;
        return chained;
    }
    // Goes through the chained load, so unlike the base version it is reported to the manager.
    AsyncOperationHandle LoadDefaultAssetAsync() override { return LoadAssetAsync(); }

    // Instantiations are not reported nor stored.
    AsyncOperationHandle InstantiateAsync(engine::Vector3 position, float rotation, engine::Transform* parent = nullptr)
    {
        // Passing the addresses of the parameters works because PlainInstantiateAsync copies both
        // values before it returns.
        return Chain(PlainInstantiateAsync(parent, true, &position, &rotation));
    }
    AsyncOperationHandle InstantiateAsync(engine::Transform* parent = nullptr, bool instantiateInWorldSpace = false)
    {
        return Chain(PlainInstantiateAsync(parent, instantiateInWorldSpace));
    }

    // A missing object or component completes with a null result and an empty message, so callers
    // have to check the result itself.
    static AsyncOperationHandle GameObjectReady(engine::GameObject* object)
    {
        TComponent* c = object ? object->GetComponent<TComponent>() : nullptr;
        return AssetOperations::CreateCompletedOperation(nullptr, c, "");
    }
    static bool ValidateAsset(const engine::Object* object)
    {
        // The cast gives null for a null object or one that is not a GameObject, and both are
        // refused.
        auto* go = dynamic_cast<const engine::GameObject*>(object);
        return go && go->GetComponent<TComponent>() != nullptr;
    }
    // A bare path is not opened to look for the component, so the answer is false for every path.
    static bool ValidateAsset(const std::string& /*path*/) { return false; }

    // Gives back both operations, the template load and the chained one. m_component is cleared
    // along with them because it points into the template, and Asset would otherwise go on
    // returning it.
    void ReleaseAsset() override
    {
        Base::ReleaseAsset();
        m_component = nullptr;
        if (m_componentOperationHandle.IsValid()) m_componentOperationHandle.Release();
        m_componentOperationHandle = AsyncOperationHandle();
    }

private:
    // Turns an operation that ends with an instance into one that ends with that instance's
    // component.
    static AsyncOperationHandle Chain(const AsyncOperationHandle& instantiation)
    {
        return AssetOperations::CreateChainOperation(instantiation, [](const AsyncOperationHandle& h) {
            return GameObjectReady(h.Result<engine::GameObject>());
        });
    }

    AsyncOperationHandle m_componentOperationHandle;
    // Not owned; valid only while the template stays loaded.
    TComponent* m_component = nullptr;
};

class AssetReferenceExtensions {
public:
    static bool IsLoading(const AsyncOperationHandle& h) { return h.IsValid() && !h.IsDone(); }
    static bool IsLoaded(const AsyncOperationHandle& h) { return h.IsValid() && h.IsDone(); }
    static bool IsSet(const AssetReference* reference) { return reference && !reference->AssetGUID().empty(); }
    // Releases the reference's asset when it has a valid handle.
    template <typename R>
    static bool TryReleaseAsset(R* reference)
    {
        // The checks come first so that a null or unset reference, or one without a load, returns
        // false and is left alone.
        if (!reference || reference->AssetGUID().empty() || !reference->OperationHandle().IsValid()) return false;
        reference->ReleaseAsset();
        return true;
    }
    // True means that a load was requested, not that it finished. LoadAssetAsync is not virtual,
    // so the pointer's static type decides: a ComponentReference passed as its base loads just the
    // template.
    template <typename R>
    static bool TryLoadAssetAsync(R* reference)
    {
        if (!IsSet(reference)) return false;
        reference->LoadAssetAsync();
        return true;
    }
    // A text that is not 32 hexadecimal digits is logged and gives the empty identifier.
    static Guid ToGuid(const AssetReference& reference);
    static AssetReference ToAssetReference(const Guid& guid);
    static bool IsEmpty(const Guid& guid) { return guid.IsEmpty(); }
};

// A serializable identifier text.
class ResourceGuid {
public:
    static constexpr const char* GUID_FIELD = "m_guid";
    ResourceGuid() = default;
    explicit ResourceGuid(std::optional<std::string> guid) : m_guid(std::move(guid)) {}

    const std::optional<std::string>& Guid() const { return m_guid; }
    bool IsValid() const { return m_guid && !m_guid->empty(); }
    void CopyFrom(const ResourceGuid& other) { m_guid = other.m_guid; }
    // Compares the stored values exactly, so a missing text and an empty one differ here, while
    // the overload for texts treats them as equal.
    bool Equals(const ResourceGuid* other) const { return other && m_guid == other->m_guid; }
    bool Equals(const std::optional<std::string>& text) const
    {
        // Without a usable identifier, both a missing and an empty text match.
        if (!IsValid()) return !text || text->empty();
        return text && *text == *m_guid;
    }
    // Agrees with the comparison of two ResourceGuid objects: equal stored values give equal
    // hashes.
    std::size_t Hash() const { return m_guid ? std::hash<std::string>()(*m_guid) : 0; }

private:
    std::optional<std::string> m_guid;
};

// The virtual destructor lets instances of different resource types be held and deleted through
// one base.
class IResourceInstance {
public:
    virtual ~IResourceInstance() = default;
};

// One template and one instance made from it.
template <typename T>
class ResourceInstance : public IResourceInstance {
public:
    explicit ResourceInstance(T* resource = nullptr) : m_resource(resource) {}
    // Virtual, so a derived class can supply the template another way; Instantiate therefore asks
    // this method instead of reading m_resource.
    virtual T* Resource() const { return m_resource; }
    T* Instance() const { return m_instance.Get(); }
    void Instantiate(engine::Transform* parent)
    {
        // Holds one instance at a time: a repeated call changes nothing until Destroy has reset
        // the reference.
        if (m_instance || !Resource()) return;
        m_instance = engine::Instantiate(*Resource(), parent);
    }
    void Destroy()
    {
        // The instance may already be gone, in which case just the reference is reset.
        if (T* i = m_instance.Get()) engine::Object::Destroy(i);
        m_instance.Reset();
    }

private:
    T* m_resource;
    // A weak reference, because the instance can be destroyed elsewhere, for example together with
    // its parent.
    engine::WeakRef<T> m_instance;
};

}  // namespace Orvo

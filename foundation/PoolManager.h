// Process-wide typed object pools: one pool per exact type, objects reset on creation and on every release.
// The pooled-list members (AcquireList…, ReleaseListAndContent) are defined in foundation/AList.h.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/ConsoleVariable.h"
#include "foundation/TypeName.h"

namespace Orvo {

// The contract of every pooled type: Reset brings a used object back to the state of a new one.
class IObject {
public:
    virtual ~IObject() = default;
    virtual void Reset() = 0;
};

// A pool seen without its element type.
class IPool {
public:
    virtual ~IPool() = default;
    virtual std::type_index Type() const = 0;
    virtual const std::string& TypeNameText() const = 0;
    // The pool's next object (a new reset one when empty).
    virtual IObject* AcquireObject() = 0;
    // Resets obj and keeps it (obj must be of the pool's exact type).
    virtual void ReleaseObject(IObject* obj) = 0;
    virtual void ReleaseObjectNoLock(IObject* obj) = 0;
    virtual void Reserve(int size) = 0;
    virtual void Clear() = 0;
    virtual void ClearNoLock() = 0;
    virtual int FreeCount() const = 0;
    virtual void LogUsage(std::string& builder) const = 0;

    template <typename U>
    U* Acquire()
    {
        return dynamic_cast<U*>(AcquireObject());
    }
    template <typename U>
    void Release(U*& obj);
    template <typename U>
    void Release(U*&& obj)
    {
        U* copy = obj;
        Release(copy);
    }
};

enum class SearchMode : std::int32_t { DEFAULT = 0, FAST = 1, BEST = 2 };

template <typename T>
class AList;
template <typename T>
class APriorityQueue;

template <typename T>
class Pool;
template <typename T>
class ObjectScope;

class PoolManager {
public:
    using IObject = Orvo::IObject;

    class Preferences : public PreferencesContainer {
    public:
        static ConsoleVariable<bool> Check;
        static ConsoleVariable<bool> Stack;
        static ConsoleVariable<bool> Enabled;
        static ConsoleVariable<bool> BestList;
        static ConsoleVariable<int> LogListGrowth;
    };

    template <typename T>
    static T* Acquire()
    {
        return Pool<T>::Instance().Acquire();
    }
    template <typename T>
    static void Acquire(T*& instance)
    {
        instance = Acquire<T>();
    }
    // Acquire into instance, and a scope that releases the object when disposed.
    template <typename T>
    static ObjectScope<T> AcquireScope(T*& instance);
    // An object of the registered concrete type `type`, viewed as T (null when it is no T or unknown).
    template <typename T>
    static T* Acquire(std::type_index type)
    {
        IPool* pool = FindPool(type);
        return pool ? pool->Acquire<T>() : nullptr;
    }

    // Null is ignored; otherwise the object goes to the pool of its own exact type. An lvalue is set to null.
    template <typename T>
    static void Release(T*& obj)
    {
        ReleaseValue(obj);
        obj = nullptr;
    }
    template <typename T>
    static void Release(T*&& obj)
    {
        ReleaseValue(static_cast<T*>(obj));
    }
    static void ReleaseAbstract(IObject* obj);
    static void Release(IObject* obj, std::type_index type);

    // Releases when the value is a pooled object; the variable is set to its default in every case.
    template <typename T>
    static void TryRelease(T& value)
    {
        if constexpr (std::is_pointer_v<T>) {
            using P = std::remove_cv_t<std::remove_pointer_t<T>>;
            if constexpr (std::is_polymorphic_v<P>) {
                if (value) {
                    if (auto* obj = dynamic_cast<IObject*>(const_cast<P*>(value))) ReleaseAbstract(obj);
                }
            }
        }
        value = T{};
    }

    template <typename Seq>
    static void ReleaseAll(const Seq& sequence)
    {
        for (auto* item : sequence)
            if (item) ReleaseValue(item);
    }
    template <typename E>
    static void ReleaseEnumerable(E*& enumerable)
    {
        ReleaseAll(*enumerable);
        Release(enumerable);
    }
    template <typename T>
    static void ReleaseListAndContent(AList<T*>*& list);

    template <typename T>
    static void Reserve(int size)
    {
        Pool<T>::Instance().Reserve(size);
    }
    // The type is not used: the pool of T is reserved.
    template <typename T>
    static void Reserve(int size, std::type_index)
    {
        Reserve<T>(size);
    }
    template <typename T>
    static void Clear()
    {
        Pool<T>::Instance().Clear();
    }
    static void Clear(std::type_index type);
    static void Clear();

    template <typename T>
    static AList<T>* AcquireListWithCapacity(int capacity, SearchMode mode = SearchMode::DEFAULT);
    template <typename T>
    static AList<T*>* AcquireListWithCapacity(int capacity, bool prefill, SearchMode mode = SearchMode::DEFAULT);
    template <typename T>
    static APriorityQueue<T>* AcquirePriorityQueueWithCapacity(int capacity);

    // Best fit among free lists (top last): exact fit nearest the top, else the tightest larger,
    // else the largest smaller; -1 when there are none.
    template <typename L>
    static int FindBestWithCapacity(const std::vector<L*>& free, int capacity)
    {
        int bestLarger = -1, bestSmaller = -1;
        int bestLargerCap = 0, bestSmallerCap = 0;
        for (int i = static_cast<int>(free.size()) - 1; i >= 0; --i) {
            const int c = free[i]->Capacity();
            if (c == capacity) return i;
            if (c > capacity) {
                if (bestLarger < 0 || c < bestLargerCap) {
                    bestLarger = i;
                    bestLargerCap = c;
                }
            } else if (bestSmaller < 0 || c > bestSmallerCap) {
                bestSmaller = i;
                bestSmallerCap = c;
            }
        }
        return bestLarger >= 0 ? bestLarger : bestSmaller;
    }

    template <typename T>
    static Pool<T>& FindPool()
    {
        std::lock_guard<std::recursive_mutex> guard(Lock());
        return Pool<T>::Instance();
    }
    // The registered pool of a type, or one made by its registered factory; null for an unknown type.
    static IPool* FindPool(std::type_index type);
    static IPool* FindPoolNoLock(std::type_index type);
    static IPool* FindPoolNoCreate(std::type_index type);
    static IPool* FindPoolNoLockNoCreate(std::type_index type);

    // Lets pools of T be found and created by type identity alone (release by run-time type, Acquire(type)).
    template <typename T>
    static void RegisterType()
    {
        RegisterFactory(typeid(T), [] { return static_cast<IPool*>(&Pool<T>::Instance()); });
    }

    template <typename T>
    static void OnDeserialized(T*)
    {}
    static bool PoolCheckActivated() { return false; }
    static bool CheckEnabled() { return s_checkEnabled; }
    static void SetCheckEnabled(bool value) { s_checkEnabled = value; }
    static bool PoolsEnabled() { return s_poolsEnabled; }
    static bool SearchForBestList() { return s_searchForBestList; }
    static int LogListGrowthThreshold() { return s_logListGrowth; }

    // Logs one info message: "PoolManager usage:" and one line per pool in creation order.
    static void LogUsage();
    static std::string UsageReport();
    // Copies the settings into the switches; run once after the first scene has loaded.
    static void Initialize();

    static std::recursive_mutex& Lock();
    // Pools in creation order.
    static std::vector<IPool*> Pools();

    // Test support: set the switches directly.
    static void SetSwitches(bool poolsEnabled, bool searchForBestList, int logListGrowth)
    {
        s_poolsEnabled = poolsEnabled;
        s_searchForBestList = searchForBestList;
        s_logListGrowth = logListGrowth;
    }

private:
    template <typename T>
    friend class Pool;

    template <typename T>
    static void ReleaseValue(T* obj)
    {
        if (!obj) return;
        using U = std::remove_cv_t<T>;
        U* o = const_cast<U*>(obj);
        if constexpr (std::is_polymorphic_v<U>) {
            if (typeid(*o) != typeid(U)) {
                Release(static_cast<IObject*>(o), std::type_index(typeid(*o)));
                return;
            }
        }
        if constexpr (!std::is_abstract_v<U>) Pool<U>::Instance().Release(std::move(o));
    }
    static void Register(IPool* pool);
    static void RegisterFactory(std::type_index type, IPool* (*factory)());
    static void LogGrowth(const std::string& elementType, int before, int after);

    static inline bool s_checkEnabled = true;
    static inline bool s_stackEnabled = false;
    static inline bool s_poolsEnabled = true;
    static inline bool s_searchForBestList = false;
    static inline int s_logListGrowth = 0;
};

// The pool of one concrete type: a stack whose last free object is handed out first.
template <typename T>
class Pool final : public IPool {
    static_assert(std::is_base_of_v<IObject, T>, "pooled types implement IObject");

public:
    static Pool& Instance()
    {
        Pool* p = s_instance.load(std::memory_order_acquire);
        if (p) return *p;
        std::lock_guard<std::recursive_mutex> guard(PoolManager::Lock());
        p = s_instance.load(std::memory_order_relaxed);
        if (!p) {
            p = new Pool();  // lives for the whole process
            PoolManager::Register(p);
            s_instance.store(p, std::memory_order_release);
        }
        return *p;
    }

    std::type_index Type() const override { return m_type; }
    const std::string& TypeNameText() const override { return TypeName<T>(); }

    T* Acquire()
    {
        std::lock_guard<std::recursive_mutex> guard(PoolManager::Lock());
        return AcquireNoLock();
    }
    T* AcquireNoLock() { return m_list.empty() ? CreateObject() : AcquireNoLockNoExpand(); }
    T* AcquireNoLockNoExpand()
    {
        T* obj = m_list.back();
        m_list.pop_back();
        return obj;
    }
    T* AcquireNoLock(int index)
    {
        if (index < 0 || index >= static_cast<int>(m_list.size())) return CreateObject();
        return AcquireNoLockNoExpand(index);
    }
    T* AcquireNoLockNoExpand(int index)
    {
        T* obj = m_list[index];
        m_list.erase(m_list.begin() + index);
        return obj;
    }
    static T* CreateObject()
    {
        T* obj = new T();
        obj->Reset();
        return obj;
    }

    void Release(T*& obj)
    {
        {
            std::lock_guard<std::recursive_mutex> guard(PoolManager::Lock());
            ReleaseNoLock(obj);
        }
        obj = nullptr;
    }
    void Release(T*&& obj)
    {
        T* copy = obj;
        Release(copy);
    }
    void ReleaseNoLock(T* obj)
    {
        obj->Reset();
        if (PoolManager::s_poolsEnabled) m_list.push_back(obj);
        else delete obj;
    }

    IObject* AcquireObject() override { return Acquire(); }
    void ReleaseObject(IObject* obj) override
    {
        std::lock_guard<std::recursive_mutex> guard(PoolManager::Lock());
        ReleaseObjectNoLock(obj);
    }
    void ReleaseObjectNoLock(IObject* obj) override { ReleaseNoLock(static_cast<T*>(obj)); }

    // Creates objects until `size` are free (pooling enabled only).
    void Reserve(int size) override
    {
        std::lock_guard<std::recursive_mutex> guard(PoolManager::Lock());
        if (!PoolManager::s_poolsEnabled || static_cast<int>(m_list.size()) >= size) return;
        if (static_cast<int>(m_list.capacity()) < size)
            m_list.reserve(std::max<std::size_t>(static_cast<std::size_t>(size), m_list.capacity() * 2));
        while (static_cast<int>(m_list.size()) < size) m_list.push_back(CreateObject());
    }
    void Clear() override
    {
        std::lock_guard<std::recursive_mutex> guard(PoolManager::Lock());
        ClearNoLock();
    }
    void ClearNoLock() override
    {
        for (T* obj : m_list) delete obj;
        m_list.clear();
    }
    int FreeCount() const override { return static_cast<int>(m_list.size()); }
    const std::vector<T*>& PeekList() const { return m_list; }

    void LogUsage(std::string& builder) const override
    {
        builder += TypeName<T>();
        builder += ": ";
        builder += std::to_string(m_list.size());
        builder += " entries";
        if constexpr (requires { T::IsPooledList; }) {
            long long items = 0;
            int most = 0;
            for (const T* list : m_list) {
                const int c = list->Capacity();
                items += c;
                if (c > most) most = c;
            }
            builder += " (" + std::to_string(items) + " list items, at most " + std::to_string(most) + " per list)";
        }
        builder += "\n";
    }

private:
    Pool() : m_type(typeid(T)) {}

    static inline std::atomic<Pool*> s_instance{nullptr};
    std::type_index m_type;
    std::vector<T*> m_list;
};

template <typename U>
void IPool::Release(U*& obj)
{
    ReleaseObject(static_cast<IObject*>(obj));
    obj = nullptr;
}

// Owns one pooled object until disposed (or destroyed); disposing releases it once.
template <typename T>
class ObjectScope {
public:
    ObjectScope() = default;
    ObjectScope(T* value) : m_value(value) {}  // NOLINT: implicit on purpose
    ObjectScope(const ObjectScope&) = delete;
    ObjectScope& operator=(const ObjectScope&) = delete;
    ObjectScope(ObjectScope&& o) noexcept : m_value(std::exchange(o.m_value, nullptr)) {}
    ObjectScope& operator=(ObjectScope&& o) noexcept
    {
        if (this != &o) {
            Dispose();
            m_value = std::exchange(o.m_value, nullptr);
        }
        return *this;
    }
    ~ObjectScope() { Dispose(); }

    T* Value() const { return m_value; }
    T* operator->() const { return m_value; }
    void Dispose() { PoolManager::Release(m_value); }

private:
    T* m_value = nullptr;
};

template <typename T>
ObjectScope<T> PoolManager::AcquireScope(T*& instance)
{
    Acquire(instance);
    return ObjectScope<T>(instance);
}

}  // namespace Orvo

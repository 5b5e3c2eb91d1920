/*
 * Keeps the process-wide table of pools and routes each object back to the pool of its run-time
 * type. A pool enters the table when it is first instantiated, either directly or through a
 * factory looked up by type. Releases, lookups and reports share one recursive lock, and the
 * functions with NoLock in their name expect the caller to hold it. The settings declared here
 * take effect only when Initialize copies them into the switches.
 */
#include "foundation/PoolManager.h"

#include "foundation/Format.h"
#include "foundation/Log.h"

namespace Orvo {

namespace {
struct Registry {
    std::vector<IPool*> ordered;
    std::unordered_map<std::type_index, IPool*> byType;
    std::unordered_map<std::type_index, IPool* (*)()> factories;
};
Registry& GetRegistry()
{
    static Registry* registry = new Registry();  // outlives every static pool user
    return *registry;
}
}  // namespace

ConsoleVariable<bool> PoolManager::Preferences::Check = PreferencesContainer::CreateVarForType(
    true, "Orvo.PoolManager", "Check", "Enable the check of errors and bad uses");
ConsoleVariable<bool> PoolManager::Preferences::Stack = PreferencesContainer::CreateVarForType(
    false, "Orvo.PoolManager", "Stack", "Allow keeping call stacks to blame bad users");
ConsoleVariable<bool> PoolManager::Preferences::Enabled =
    PreferencesContainer::CreateVarForType(true, "Orvo.PoolManager", "Enabled", "Enable the system");
ConsoleVariable<bool> PoolManager::Preferences::BestList = PreferencesContainer::CreateVarForType(
    true, "Orvo.PoolManager", "BestList", "Look for a best fit preallocated list");
ConsoleVariable<int> PoolManager::Preferences::LogListGrowth = PreferencesContainer::CreateVarForType(
    0, "Orvo.PoolManager", "LogListGrowth", "Log capacity increases above the threshold when acquiring lists");

// Recursive because locked calls nest: Release holds it while a factory runs Pool::Instance, which
// locks again and calls Register, which locks once more.
std::recursive_mutex& PoolManager::Lock()
{
    static std::recursive_mutex* lock = new std::recursive_mutex();
    return *lock;
}

void PoolManager::Register(IPool* pool)
{
    std::lock_guard<std::recursive_mutex> guard(Lock());
    Registry& r = GetRegistry();
    r.ordered.push_back(pool);
    r.byType.emplace(pool->Type(), pool);
}

void PoolManager::RegisterFactory(std::type_index type, IPool* (*factory)())
{
    std::lock_guard<std::recursive_mutex> guard(Lock());
    GetRegistry().factories[type] = factory;
}

// Returns a copy, so the caller can walk it without the lock while new pools register.
std::vector<IPool*> PoolManager::Pools()
{
    std::lock_guard<std::recursive_mutex> guard(Lock());
    return GetRegistry().ordered;
}

IPool* PoolManager::FindPoolNoLockNoCreate(std::type_index type)
{
    Registry& r = GetRegistry();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

IPool* PoolManager::FindPoolNoCreate(std::type_index type)
{
    std::lock_guard<std::recursive_mutex> guard(Lock());
    return FindPoolNoLockNoCreate(type);
}

IPool* PoolManager::FindPoolNoLock(std::type_index type)
{
    if (IPool* pool = FindPoolNoLockNoCreate(type)) return pool;
    Registry& r = GetRegistry();
    auto it = r.factories.find(type);
    if (it == r.factories.end()) return nullptr;
    // The factory registers the pool it makes, so the next lookup finds it in byType.
    return it->second();
}

IPool* PoolManager::FindPool(std::type_index type)
{
    std::lock_guard<std::recursive_mutex> guard(Lock());
    return FindPoolNoLock(type);
}

// The pool casts obj to its own type unchecked, so type must be the exact run-time type of obj.
void PoolManager::Release(IObject* obj, std::type_index type)
{
    if (!obj) return;
    std::lock_guard<std::recursive_mutex> guard(Lock());
    if (IPool* pool = FindPoolNoLock(type)) {
        pool->ReleaseObjectNoLock(obj);
        return;
    }
    // No pool can be made for a type that was never acquired nor registered: reset and drop it.
    Log::Error(Format("PoolManager: no pool for {0}, the object is dropped", DemangledTypeName(typeid(*obj))));
    obj->Reset();
    delete obj;
}

void PoolManager::ReleaseAbstract(IObject* obj)
{
    // The null test must come first: typeid of a dereferenced null pointer to a polymorphic type
    // throws std::bad_typeid.
    if (!obj) return;
    Release(obj, std::type_index(typeid(*obj)));
}

void PoolManager::Clear(std::type_index type)
{
    if (IPool* pool = FindPool(type)) pool->Clear();
}

// Only free objects are deleted; the pools stay registered and objects in use are untouched.
void PoolManager::Clear()
{
    std::lock_guard<std::recursive_mutex> guard(Lock());
    for (IPool* pool : GetRegistry().ordered) pool->ClearNoLock();
}

void PoolManager::LogGrowth(const std::string& elementType, int before, int after)
{
    Log::Warning(Format("PoolManager list of {0} growing from {1} to {2}!", elementType, before, after));
}

std::string PoolManager::UsageReport()
{
    std::lock_guard<std::recursive_mutex> guard(Lock());
    std::string text;
    text.reserve(16384);
    text += "PoolManager usage:\n";
    for (IPool* pool : GetRegistry().ordered) pool->LogUsage(text);
    return text;
}

void PoolManager::LogUsage()
{
    std::lock_guard<std::recursive_mutex> guard(Lock());
    Log::Info(UsageReport());
}

// Until this runs or SetSwitches is called, the switches keep their header defaults, so the
// best-list search stays off although its setting defaults to true. Later changes to a setting
// need another call.
void PoolManager::Initialize()
{
    std::lock_guard<std::recursive_mutex> guard(Lock());
    s_checkEnabled = Preferences::Check.Value();
    s_stackEnabled = Preferences::Stack.Value();
    s_poolsEnabled = Preferences::Enabled.Value();
    s_searchForBestList = Preferences::BestList.Value();
    s_logListGrowth = Preferences::LogListGrowth.Value();
}

}  // namespace Orvo

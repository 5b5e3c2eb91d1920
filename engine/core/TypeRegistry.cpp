/*
 * Keeps one process-wide table from type names to component operations and asset factories, plus a
 * second map from type back to name. Both Add methods first go through Claim, which refuses a name
 * held by another type, and then fill in their own part of the entry; SetThrower follows and
 * reaches the entry through the type. The RegisteredType pointers handed out point into the table,
 * so they end with Clear.
 */
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <map>

#include "engine/core/Debug.h"

namespace engine {
namespace {

// A component entry has no AssetFactory and an asset entry no Component, so a lookup for one kind
// returns null for a name of the other.
struct Entry {
    const detail::ComponentTypeOps* Component = nullptr;
    std::function<std::shared_ptr<Asset>()> AssetFactory;
    std::type_index Type = typeid(void);
    RegisteredType Listed;
    std::size_t Order = 0;
};

struct Registry {
    // std::less<> lets a string_view be looked up without building a string first.
    std::map<std::string, Entry, std::less<>> ByName;
    std::map<std::type_index, std::string> Names;
    std::size_t Next = 0;
};

Registry& R()
{
    static Registry r;
    return r;
}

bool Claim(const std::string& name, std::type_index type)
{
    auto it = R().ByName.find(name);
    if (it != R().ByName.end() && it->second.Type != type) {
        Debug::LogError("TypeRegistry: '" + name + "' is already registered for another type");
        return false;
    }
    // A type registered under a second name is known by the newer one from here on, in NameOf and
    // in SetThrower.
    R().Names[type] = name;
    Entry& entry = R().ByName[name];
    // Registering the same name and type again keeps the first Order, so the type holds its place
    // in Types().
    if (entry.Listed.Name.empty()) {
        entry.Listed.Name = name;
        entry.Order = R().Next++;
    }
    entry.Listed.Type = type;
    return true;
}

}  // namespace

void TypeRegistry::AddComponent(std::string name, const detail::ComponentTypeOps* ops, std::type_index type)
{
    if (!Claim(name, type)) return;
    auto& e = R().ByName[name];
    e.Component = ops;
    e.Type = type;
}

void TypeRegistry::AddAsset(std::string name, std::function<std::shared_ptr<Asset>()> factory, std::type_index type)
{
    if (!Claim(name, type)) return;
    auto& e = R().ByName[name];
    e.AssetFactory = std::move(factory);
    e.Type = type;
}

const detail::ComponentTypeOps* TypeRegistry::FindComponent(std::string_view name)
{
    auto it = R().ByName.find(name);
    return it == R().ByName.end() ? nullptr : it->second.Component;
}

std::shared_ptr<Asset> TypeRegistry::CreateAsset(std::string_view name)
{
    auto it = R().ByName.find(name);
    if (it == R().ByName.end() || !it->second.AssetFactory) return nullptr;
    return it->second.AssetFactory();
}

std::string TypeRegistry::NameOf(std::type_index type)
{
    auto it = R().Names.find(type);
    return it == R().Names.end() ? std::string() : it->second;
}

bool TypeRegistry::IsRegistered(std::string_view name) { return R().ByName.find(name) != R().ByName.end(); }

// Also reached after Claim has refused a name. The refused type then has no name, or only an
// earlier one of its own, so the thrower of the type that holds the name stays untouched.
void TypeRegistry::SetThrower(std::type_index type, void (*thrower)())
{
    auto name = R().Names.find(type);
    if (name == R().Names.end()) return;
    auto it = R().ByName.find(name->second);
    if (it != R().ByName.end() && it->second.Type == type) it->second.Listed.ThrowPointer = thrower;
}

const RegisteredType* TypeRegistry::Find(std::string_view name)
{
    auto it = R().ByName.find(name);
    // Map nodes do not move, so the pointer stays good while further types are added.
    return it == R().ByName.end() ? nullptr : &it->second.Listed;
}

std::vector<const RegisteredType*> TypeRegistry::Types()
{
    std::vector<const Entry*> entries;
    for (const auto& [name, entry] : R().ByName) entries.push_back(&entry);
    // The map iterates by name; sorting by Order brings back the order of registration.
    std::sort(entries.begin(), entries.end(), [](const Entry* a, const Entry* b) { return a->Order < b->Order; });
    std::vector<const RegisteredType*> types;
    for (const Entry* entry : entries) types.push_back(&entry->Listed);
    return types;
}

void TypeRegistry::Clear()
{
    R().ByName.clear();
    R().Names.clear();
    R().Next = 0;
}

}  // namespace engine

#include "engine/core/TypeRegistry.h"

#include <map>

#include "engine/core/Debug.h"

namespace engine {
namespace {

struct Entry {
    const detail::ComponentTypeOps* Component = nullptr;
    std::function<std::shared_ptr<Asset>()> AssetFactory;
    std::type_index Type = typeid(void);
};

struct Registry {
    std::map<std::string, Entry, std::less<>> ByName;
    std::map<std::type_index, std::string> Names;
};

Registry& R() {
    static Registry r;
    return r;
}

bool Claim(const std::string& name, std::type_index type) {
    auto it = R().ByName.find(name);
    if (it != R().ByName.end() && it->second.Type != type) {
        Debug::LogError("TypeRegistry: '" + name + "' is already registered for another type");
        return false;
    }
    R().Names[type] = name;
    return true;
}

}  // namespace

void TypeRegistry::AddComponent(std::string name, const detail::ComponentTypeOps* ops, std::type_index type) {
    if (!Claim(name, type)) return;
    auto& e = R().ByName[name];
    e.Component = ops;
    e.Type = type;
}

void TypeRegistry::AddAsset(std::string name, std::function<std::shared_ptr<Asset>()> factory,
                            std::type_index type) {
    if (!Claim(name, type)) return;
    auto& e = R().ByName[name];
    e.AssetFactory = std::move(factory);
    e.Type = type;
}

const detail::ComponentTypeOps* TypeRegistry::FindComponent(std::string_view name) {
    auto it = R().ByName.find(name);
    return it == R().ByName.end() ? nullptr : it->second.Component;
}

std::shared_ptr<Asset> TypeRegistry::CreateAsset(std::string_view name) {
    auto it = R().ByName.find(name);
    if (it == R().ByName.end() || !it->second.AssetFactory) return nullptr;
    return it->second.AssetFactory();
}

std::string TypeRegistry::NameOf(std::type_index type) {
    auto it = R().Names.find(type);
    return it == R().Names.end() ? std::string() : it->second;
}

bool TypeRegistry::IsRegistered(std::string_view name) { return R().ByName.find(name) != R().ByName.end(); }

void TypeRegistry::Clear() {
    R().ByName.clear();
    R().Names.clear();
}

}  // namespace engine

/*
 * Maps names to shared templates and hands out their roots. Find looks in the registry first and
 * falls back to loading an asset when the name is a .json path, caching the result.
 */
#include "ui/common/kit/ViewTemplates.h"

#include <map>

#include "engine/core/Assets.h"

namespace UI {
namespace {
std::map<std::string, std::shared_ptr<engine::Template>>& Registry()
{
    // Created on first use, so registering works at any point of start-up.
    static std::map<std::string, std::shared_ptr<engine::Template>> registry;
    return registry;
}
}  // namespace

void ViewTemplates::Register(const std::string& name, std::shared_ptr<engine::Template> view)
{
    Registry()[name] = std::move(view);
}

void ViewTemplates::Register(const std::string& name, const std::function<void(engine::GameObject& root)>& builder)
{
    Register(name, engine::Template::Create(name, builder));
}

engine::GameObject* ViewTemplates::Find(const std::string& name)
{
    if (name.empty()) return nullptr;
    auto& registry = Registry();
    // A registered name wins over an asset file of the same name.
    if (auto it = registry.find(name); it != registry.end()) return it->second ? it->second->GetRoot() : nullptr;
    // The length test keeps the compare in range and rejects a bare ".json".
    if (name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0 && engine::Assets::Exists(name)) {
        auto loaded = engine::Assets::Load<engine::Template>(name);
        // A failed load is stored as null, so it is not tried again until the name is registered
        // anew or the registry is cleared.
        registry[name] = loaded;
        return loaded ? loaded->GetRoot() : nullptr;
    }
    return nullptr;
}

std::vector<std::string> ViewTemplates::Names()
{
    std::vector<std::string> names;
    for (const auto& [name, view] : Registry()) names.push_back(name);
    return names;
}

// Drops the registry's shares; roots handed out by Find do not keep their templates alive.
void ViewTemplates::Clear() { Registry().clear(); }

}  // namespace UI

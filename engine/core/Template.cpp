#include "engine/core/Template.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

bool BuildInto(GameObject& object, const nlohmann::json& node, const std::string& where)
{
    auto fail = [&](const std::string& why) {
        Debug::LogError(where + ": " + why);
        return false;
    };
    if (!node.is_object()) return fail("an object entry is not a JSON object");
    if (node.contains("active")) {
        if (!node["active"].is_boolean()) return fail("'active' of '" + object.GetName() + "' is not a boolean");
        object.SetActive(node["active"].get<bool>());
    }
    if (node.contains("tag") && node["tag"].is_string()) object.SetTag(node["tag"].get<std::string>());
    if (node.contains("layer") && node["layer"].is_number_integer()) object.SetLayer(node["layer"].get<int>());
    if (node.contains("components")) {
        if (!node["components"].is_array()) return fail("'components' of '" + object.GetName() + "' is not a list");
        for (const auto& entry : node["components"]) {
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
                return fail("a component of '" + object.GetName() + "' has no \"type\"");
            const std::string type = entry["type"].get<std::string>();
            Component* c = object.AddComponent(type);
            if (!c) return fail("'" + object.GetName() + "' names the unknown component '" + type + "'");
            if (!c->Deserialize(entry)) return fail("the " + type + " of '" + object.GetName() + "' does not fit");
        }
    }
    // Placement after the components, so a replaced transform gets it too.
    if (!object.GetTransform()->Deserialize(node))
        return fail("the placement of '" + object.GetName() + "' does not fit");
    if (node.contains("children")) {
        if (!node["children"].is_array()) return fail("'children' of '" + object.GetName() + "' is not a list");
        for (const auto& childNode : node["children"]) {
            std::string name = childNode.is_object() && childNode.contains("name") && childNode["name"].is_string()
                                   ? childNode["name"].get<std::string>()
                                   : "GameObject";
            GameObject* child = GameObject::Create(std::move(name), object.GetTransform());
            if (!BuildInto(*child, childNode, where)) return false;
        }
    }
    return true;
}

}  // namespace

Template::~Template() = default;

std::shared_ptr<Template> Template::Create(std::string name, const std::function<void(GameObject& root)>& builder)
{
    auto t = std::make_shared<Template>();
    t->SetName(name);
    t->m_Root = std::make_unique<GameObject>(std::move(name));
    if (builder) builder(*t->m_Root);
    return t;
}

GameObject* Template::Instantiate(Transform* parent) const
{
    if (!m_Root) {
        Debug::LogError("Template '" + GetName() + "' has no objects");
        return nullptr;
    }
    return engine::Instantiate(*m_Root, parent);
}

std::unique_ptr<GameObject> Template::BuildTree(const nlohmann::json& node, const std::string& where)
{
    std::string name = node.is_object() && node.contains("name") && node["name"].is_string()
                           ? node["name"].get<std::string>()
                           : "GameObject";
    auto root = std::make_unique<GameObject>(std::move(name));
    if (!BuildInto(*root, node, where)) return nullptr;
    return root;
}

bool Template::FromJson(const nlohmann::json& data)
{
    if (!data.is_object() || !data.contains("root")) return false;
    auto root = BuildTree(data["root"], "Template");
    if (!root) return false;
    m_Root = std::move(root);
    return true;
}

}  // namespace engine

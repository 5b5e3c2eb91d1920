// A template: a detached object tree kept as an asset and copied into scenes. Its own objects never run;
// each copy runs its callbacks once it is active in the hierarchy.
//
// JSON form: {"$type": "Template", "root": NODE}, NODE = {"name", "active", "tag", "layer", "position",
// "scale", "rotation", "components": [{"type": "<registered name>", ...fields}], "children": [NODE...]}.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"

namespace engine {

class Template : public Asset {
public:
    Template() = default;
    ~Template() override;

    // A template made in code: builder fills the root object named name.
    static std::shared_ptr<Template> Create(std::string name, const std::function<void(GameObject& root)>& builder);

    GameObject* GetRoot() const { return m_Root.get(); }
    // A copy of the tree under parent (nullptr: a root of the active scene).
    GameObject* Instantiate(Transform* parent = nullptr) const;

    bool FromJson(const nlohmann::json& data) override;

    // Builds a detached tree from a NODE; nullptr (errors logged, naming where) when it does not fit.
    static std::unique_ptr<GameObject> BuildTree(const nlohmann::json& node, const std::string& where);

private:
    std::unique_ptr<GameObject> m_Root;
};

}  // namespace engine

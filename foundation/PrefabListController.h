// Base of components that show a list of items taken from the pool of one item template.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "foundation/ResourceManager.h"

namespace Orvo {

namespace detail {
// Set by the interface layer: asks for the layout of a rectangle transform to be rebuilt at the end of the
// frame. Unset, nothing is rebuilt.
inline std::function<void(engine::Transform*)>& LayoutRebuildRequest()
{
    static std::function<void(engine::Transform*)> request;
    return request;
}
}  // namespace detail

template <typename PREFAB_TYPE, typename PARAM_TYPE>
class PrefabListController : public engine::MonoBehaviour, public IResetInstance {
public:
    // A copy of the current items, in creation order.
    std::vector<PREFAB_TYPE*> Instances() const { return m_Instances; }
    void SetInstances(const std::vector<PREFAB_TYPE*>&) {}

    PREFAB_TYPE* GetResourceUIPrefab() const { return m_ResourceUIPrefab; }
    void SetResourceUIPrefab(PREFAB_TYPE* prefab) { m_ResourceUIPrefab = prefab; }

    virtual void InitResources(const std::vector<PARAM_TYPE>& values)
    {
        ResetInstance();
        for (const PARAM_TYPE& v : values) CreateInstance(v);
    }
    void InitResources(std::initializer_list<PARAM_TYPE> values) { InitResources(std::vector<PARAM_TYPE>(values)); }

    PREFAB_TYPE* CreateInstance(const PARAM_TYPE& value)
    {
        ResourceManager* manager = ResourceManager::Instance();
        PREFAB_TYPE* item =
            manager ? manager->AcquireInstance<PREFAB_TYPE>(m_ResourceUIPrefab, GetTransform(), true, true) : nullptr;
        SetupInstance(item, value);
        if (auto& rebuild = detail::LayoutRebuildRequest()) rebuild(GetTransform());
        m_Instances.push_back(item);
        return item;
    }

    // Gives every item back to its pool, in list order, and empties the list.
    void ResetInstance() override
    {
        if (ResourceManager* manager = ResourceManager::Instance())
            for (PREFAB_TYPE* item : m_Instances) manager->ReleaseInstance(item, ReleaseOption::KEEP);
        m_Instances.clear();
    }

protected:
    PrefabListController() = default;
    // A copy keeps the template, not the items the original borrowed.
    PrefabListController& operator=(const PrefabListController& other)
    {
        engine::MonoBehaviour::operator=(other);
        m_ResourceUIPrefab = other.m_ResourceUIPrefab;
        return *this;
    }

    // Fills the item from the value; it may replace the item.
    virtual void SetupInstance(PREFAB_TYPE*& item, const PARAM_TYPE& value) = 0;

    std::vector<PREFAB_TYPE*> m_Instances;
    PREFAB_TYPE* m_ResourceUIPrefab = nullptr;
};

}  // namespace Orvo

// The view template of each kind of card component (a requirement, effect, action or victory-point rule),
// looked up by the kind's value: the first entry with that value wins; none gives null.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"

namespace UI::Cards {

template <typename K>
class ViewTemplateSet {
public:
    void Add(K key, engine::GameObject* prefab) { m_Entries.emplace_back(key, prefab); }
    engine::GameObject* GetPrefab(K key) const
    {
        for (const auto& [k, prefab] : m_Entries)
            if (k == key) return prefab;
        return nullptr;
    }
    void Clear() { m_Entries.clear(); }

private:
    std::vector<std::pair<K, engine::GameObject*>> m_Entries;
};

}  // namespace UI::Cards

// The view-template sets: each maps a component's type value to the template of the view that draws it
// (first entry in list order wins; no entry gives null and logs nothing: the caller decides).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "foundation/Log.h"
#include "ui/common/kit/KitJson.h"
#include "ui/common/kit/KitTypes.h"
#include "ui/common/kit/ViewTemplates.h"

namespace UI {

// The view is held by name and not by pointer, so the data can be loaded before its template is
// registered; the name is resolved at each lookup.
template <typename T>
struct UIData {
    T CardAction{};
    // The template's name in ViewTemplates.
    std::string CardActionPrefab;
};

namespace detail {
// Reads a list of {key field, template field} records into entries of the record type E.
template <typename K, typename E>
bool ReadTemplateList(const engine::Asset& asset, const nlohmann::json& data, const char* listField,
                      const char* keyField, const char* valueField, std::vector<E>& out, K E::*key,
                      std::string E::*value)
{
    // Faults are labelled with the asset's path, or with the list's field name when the asset has
    // no path.
    KitJson::Reader r{asset.GetPath().empty() ? listField : asset.GetPath(), {}};
    // Loading replaces the old entries. When the list field is absent the result is an empty list,
    // and that alone is not a fault.
    out.clear();
    if (auto it = data.find(listField); it != data.end()) {
        for (std::size_t i = 0; i < it->size(); ++i) {
            const auto& e = (*it)[i];
            // Names the record in fault messages: the second record of m_ActionUIData gives
            // "m_ActionUIData[1]", and its key is then reported as "m_ActionUIData[1].CardAction".
            std::string where = std::string(listField) + "[" + std::to_string(i) + "]";
            E entry{};
            // A record without the key field passes a null JSON value to the reader, where value()
            // with a default avoids the exception that at() would throw.
            entry.*key = r.Enum<K>(e.value(keyField, nlohmann::json()), where + "." + keyField);
            entry.*value = r.Text(e, valueField, where);
            // The entry is added whatever the reader made of it, so list positions keep matching
            // the JSON and a failed load can leave a filled list behind.
            out.push_back(entry);
        }
    }
    // The reader is asked once, after the last record, so one bad record does not stop the ones
    // after it from being read.
    if (!r.Ok()) Orvo::Log::Error(r.Fault, Orvo::LogTags::UI);
    return r.Ok();
}

// The member pointers tell the search which fields of E hold the key and the template name, so one
// function serves record types that share no base. The first matching entry decides: if Find has
// nothing for its name, later entries with the same key are not tried.
template <typename K, typename E>
engine::GameObject* FindTemplate(const std::vector<E>& list, K key, K E::*keyField, std::string E::*valueField)
{
    for (const E& entry : list)
        if (entry.*keyField == key) return ViewTemplates::Find(entry.*valueField);
    return nullptr;
}
}  // namespace detail

// The generic form for any enumeration key.
template <typename T>
class CardUIDataSet : public engine::Asset {
public:
    std::vector<UIData<T>> m_ActionUIData;

    // Takes any key of type T, whatever the method's name suggests; a specialised set below
    // differs only in its record type and field names.
    engine::GameObject* GetPrefabByRequirementType(T key) const
    {
        return detail::FindTemplate(m_ActionUIData, key, &UIData<T>::CardAction, &UIData<T>::CardActionPrefab);
    }
    bool FromJson(const nlohmann::json& data) override
    {
        return detail::ReadTemplateList(*this, data, "m_ActionUIData", "CardAction", "CardActionPrefab", m_ActionUIData,
                                        &UIData<T>::CardAction, &UIData<T>::CardActionPrefab);
    }
};

// Has the same JSON field names as UIData, so a list written for one form can be read by the other
// when the key type is the same.
struct ActionUIData {
    ECardAction CardAction = ECardAction::None;
    std::string CardActionPrefab;
};
class CardActionUIDataSet : public engine::Asset {
public:
    std::vector<ActionUIData> m_ActionUIData;
    engine::GameObject* GetPrefabByActionType(ECardAction type) const
    {
        return detail::FindTemplate(m_ActionUIData, type, &ActionUIData::CardAction, &ActionUIData::CardActionPrefab);
    }
    bool FromJson(const nlohmann::json& data) override
    {
        // The strings must match the JSON and the member pointers must match the record. The
        // compiler checks only the pointers' types, so a misspelt field name shows up at load
        // time, not at build time.
        return detail::ReadTemplateList(*this, data, "m_ActionUIData", "CardAction", "CardActionPrefab", m_ActionUIData,
                                        &ActionUIData::CardAction, &ActionUIData::CardActionPrefab);
    }
};

// One entry of the effect list, despite a name that reads like a whole set; CardEffectUIDataSet is
// the asset that holds the entries.
struct EffectUIDataSet {
    ECardEffect CardEffect = ECardEffect::None;
    std::string CardEffectPrefab;
};
class CardEffectUIDataSet : public engine::Asset {
public:
    std::vector<EffectUIDataSet> m_EffectUIData;
    engine::GameObject* GetPrefabForCardEffect(ECardEffect type) const
    {
        return detail::FindTemplate(m_EffectUIData, type, &EffectUIDataSet::CardEffect,
                                    &EffectUIDataSet::CardEffectPrefab);
    }
    bool FromJson(const nlohmann::json& data) override
    {
        return detail::ReadTemplateList(*this, data, "m_EffectUIData", "CardEffect", "CardEffectPrefab", m_EffectUIData,
                                        &EffectUIDataSet::CardEffect, &EffectUIDataSet::CardEffectPrefab);
    }
};

struct RequirementUIData {
    ECardRequirement CardRequirement = ECardRequirement::None;
    std::string CardRequirementPrefab;
};
// Uses the same key type as CardRequirementEffectUIDataSet but a list field of its own, so one
// requirement can have a different template in each.
class CardRequirementUIDataSet : public engine::Asset {
public:
    std::vector<RequirementUIData> m_RequirementUIData;
    engine::GameObject* GetPrefabByRequirementType(ECardRequirement type) const
    {
        return detail::FindTemplate(m_RequirementUIData, type, &RequirementUIData::CardRequirement,
                                    &RequirementUIData::CardRequirementPrefab);
    }
    bool FromJson(const nlohmann::json& data) override
    {
        return detail::ReadTemplateList(*this, data, "m_RequirementUIData", "CardRequirement", "CardRequirementPrefab",
                                        m_RequirementUIData, &RequirementUIData::CardRequirement,
                                        &RequirementUIData::CardRequirementPrefab);
    }
};

struct CardRequirementEffectUIData {
    ECardRequirement CardRequirement = ECardRequirement::None;
    std::string CardRequirementPrefab;
};
// Reads "m_CardRequirementEffectUIData", so JSON written for CardRequirementUIDataSet yields an
// empty list here and no fault.
class CardRequirementEffectUIDataSet : public engine::Asset {
public:
    std::vector<CardRequirementEffectUIData> m_CardRequirementEffectUIData;
    engine::GameObject* GetCardRequirementPrefabByRequirement(ECardRequirement type) const
    {
        return detail::FindTemplate(m_CardRequirementEffectUIData, type, &CardRequirementEffectUIData::CardRequirement,
                                    &CardRequirementEffectUIData::CardRequirementPrefab);
    }
    bool FromJson(const nlohmann::json& data) override
    {
        return detail::ReadTemplateList(*this, data, "m_CardRequirementEffectUIData", "CardRequirement",
                                        "CardRequirementPrefab", m_CardRequirementEffectUIData,
                                        &CardRequirementEffectUIData::CardRequirement,
                                        &CardRequirementEffectUIData::CardRequirementPrefab);
    }
};

struct VictoryPointUIData {
    // The default is a real effect, Static, and not a "none" value. A default-made record
    // therefore matches lookups for Static; loading overwrites the default with what the reader
    // returns.
    ECardVPEffect VPEffect = ECardVPEffect::Static;
    std::string VPEffectPrefab;
};
class VPEffectUIDataSet : public engine::Asset {
public:
    std::vector<VictoryPointUIData> m_VictoryPointUIData;
    engine::GameObject* GetPrefabByVPEffect(ECardVPEffect type) const
    {
        // Null when no entry has the effect, Static included: there is no fallback template.
        return detail::FindTemplate(m_VictoryPointUIData, type, &VictoryPointUIData::VPEffect,
                                    &VictoryPointUIData::VPEffectPrefab);
    }
    bool FromJson(const nlohmann::json& data) override
    {
        return detail::ReadTemplateList(*this, data, "m_VictoryPointUIData", "VPEffect", "VPEffectPrefab",
                                        m_VictoryPointUIData, &VictoryPointUIData::VPEffect,
                                        &VictoryPointUIData::VPEffectPrefab);
    }
};

}  // namespace UI

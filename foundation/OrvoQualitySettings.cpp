/*
 * Turns the stored texts of quality levels into typed values, applies a selected level to the
 * settings, and reads and writes the levels as JSON. The sorted settings list is built once and
 * the key dictionary is made from it; levels borrow that dictionary to convert their texts.
 * Loading ends in OnAfterDeserialize, which converts the levels, while saving first rebuilds the
 * texts from the typed values.
 */
#include "foundation/OrvoQualitySettings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "foundation/TypeName.h"

namespace Orvo {

bool detail::OrdinalIgnoreCaseLess::operator()(const std::string& a, const std::string& b) const
{
    return Orvo::detail::CompareOrdinalIgnoreCase(a, b) < 0;
}

void QualityLevel::SetSettingsDict(const QualitySettingsDict* map)
{
    // The same dictionary means the conversion has already run; texts edited since then are picked
    // up through the level's OnAfterDeserialize.
    if (map == m_SettingsDict) return;
    m_SettingsDict = map;
    Convert();
}

void QualityLevel::Convert()
{
    if (!m_SettingsDict) return;
    std::vector<std::shared_ptr<IQualitySettingValue>> values;
    values.reserve(m_Values.size());
    for (const QualitySettingStorage& stored : m_Values) {
        auto it = m_SettingsDict->find(stored.Key);
        // A key that matches no setting gives no runtime value. The lookup ignores case, and the
        // new value carries the setting's own spelling of the key.
        if (it != m_SettingsDict->end()) values.push_back(it->second->DeserializeValue(stored.Value));
    }
    m_RuntimeValues = std::move(values);
}

void QualityLevel::OnBeforeSerialize()
{
    m_Values.clear();
    for (const auto& v : m_RuntimeValues) m_Values.push_back({v->Key, v->StringValue()});
}

int OrvoQualitySettings::GetQualityLevelByName(const std::string& name) const
{
    for (std::size_t i = 0; i < m_QualityLevels.size(); ++i)
        if (Orvo::detail::CompareOrdinalIgnoreCase(m_QualityLevels[i].Name, name) == 0) return static_cast<int>(i);
    return -1;
}

void OrvoQualitySettings::SetQualityLevel(int level, bool force)
{
    if (level < 0 || level >= static_cast<int>(m_QualityLevels.size())) return;
    if (!force && level == m_qualityLevel) return;
    const int previous = m_qualityLevel;
    // Stored before applying, since ApplyQualityLevel reads it. Coming from -1, no level is known
    // to be in effect, so values are forced and listeners run even for equal ones.
    m_qualityLevel = level;
    ApplyQualityLevel(previous == -1 || force);
}

void OrvoQualitySettings::ApplyQualityLevel(bool force)
{
    // Checked again because this method can be called directly and the level list can change after
    // a selection.
    if (m_qualityLevel < 0 || m_qualityLevel >= static_cast<int>(m_QualityLevels.size())) return;
    const QualitySettingsDict& dict = GetSettingsDict();
    QualityLevel& level = m_QualityLevels[static_cast<std::size_t>(m_qualityLevel)];
    level.SetSettingsDict(&dict);
    for (const auto& value : level.Values()) {
        auto it = dict.find(value->Key);
        if (it != dict.end()) value->ApplyTo(*it->second, force);
    }
}

const std::vector<IQualitySetting*>& OrvoQualitySettings::GetSettings()
{
    if (!m_settingsList) {
        std::vector<IQualitySetting*> list;
        for (IQualitySetting* s : DeclaredSettings())
            if (s) list.push_back(s);
        // Settings with equal group and name keep their declared order, which decides the one
        // GetSettingsDict keeps.
        std::stable_sort(list.begin(), list.end(), [](IQualitySetting* a, IQualitySetting* b) {
            int g = Orvo::detail::CompareOrdinalIgnoreCase(a->Group(), b->Group());
            if (g != 0) return g < 0;
            return Orvo::detail::CompareOrdinalIgnoreCase(a->Name(), b->Name()) < 0;
        });
        // DeclaredSettings is asked only once, so settings added to its result later do not
        // appear.
        m_settingsList = std::move(list);
    }
    return *m_settingsList;
}

const QualitySettingsDict& OrvoQualitySettings::GetSettingsDict()
{
    if (!m_settingsDict) {
        QualitySettingsDict dict;
        // An existing entry is left alone by emplace, so of settings whose keys differ at most in
        // case the first in list order stays and the later one is logged.
        for (IQualitySetting* s : GetSettings())
            if (!dict.emplace(s->Key(), s).second)
                engine::Debug::LogError("[OrvoQualitySettings] duplicate entry: " + DemangledTypeName(typeid(*s)));
        m_settingsDict = std::move(dict);
    }
    return *m_settingsDict;
}

void OrvoQualitySettings::CreateConsoleVariables(const std::optional<std::string>& prefix)
{
    for (IQualitySetting* s : GetSettings()) s->CreateConsoleVariable(prefix);
}

void OrvoQualitySettings::DestroyConsoleVariables()
{
    for (IQualitySetting* s : GetSettings()) s->DestroyConsoleVariable();
}

void OrvoQualitySettings::OnBeforeSerialize() {}

void OrvoQualitySettings::OnAfterDeserialize()
{
    const QualitySettingsDict& dict = GetSettingsDict();
    for (QualityLevel& level : m_QualityLevels) level.SetSettingsDict(&dict);
}

bool OrvoQualitySettings::FromJson(const nlohmann::json& data)
{
    if (!data.is_object()) return false;
    // Cleared only after the object check, so JSON of another kind leaves the levels untouched.
    m_QualityLevels.clear();
    for (const auto& l : data.value("levels", nlohmann::json::array())) {
        QualityLevel level;
        level.Name = l.value("name", std::string());
        for (const auto& v : l.value("values", nlohmann::json::array()))
            level.m_Values.push_back({v.value("key", std::string()), v.value("value", std::string())});
        m_QualityLevels.push_back(std::move(level));
    }
    // Fresh levels hold no dictionary yet, so the early return in SetSettingsDict is not taken and
    // their texts get converted.
    OnAfterDeserialize();
    return true;
}

nlohmann::json OrvoQualitySettings::ToJson()
{
    OnBeforeSerialize();
    nlohmann::json levels = nlohmann::json::array();
    for (QualityLevel& level : m_QualityLevels) {
        level.OnBeforeSerialize();
        nlohmann::json values = nlohmann::json::array();
        for (const auto& v : level.m_Values) values.push_back({{"key", v.Key}, {"value", v.Value}});
        levels.push_back({{"name", level.Name}, {"values", values}});
    }
    return {{"levels", levels}};
}

}  // namespace Orvo

/*
 * Keeps a presence key and a set of parameter values for each player and renders them as one
 * localized line. BuildTables runs once, on first need, and gives each parameter an index that
 * addresses both m_ParameterList and the Params of every player, so the list must not change
 * afterwards. Setters only store values and mark them changed; a value written to a source
 * parameter is also copied to the parameters derived from it. Tick then passes each player to the
 * variant's UpdatePresence, for which CheckChanged and GetLocalized tell whether to publish and
 * what.
 */
#include "app/RichPresenceManager.h"

#include <algorithm>
#include <cctype>

#include "app/LocalizationInterface.h"
#include "foundation/Format.h"
#include "foundation/Log.h"

namespace Orvo {

namespace {

std::string Translate(const LocalizationTable* table, const std::string& key)
{
    return table && *table ? (*table)(key) : LocalizationInterface::GetLocalizedText(key);
}

// Characters are taken as unsigned because std::tolower is undefined for negative values other
// than EOF. "apple" sorts before "Banana", although 'B' precedes 'a' in ASCII.
bool LessIgnoringCase(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) < std::tolower(y);
    });
}

}  // namespace

namespace detail {

void SetRichPresenceValue(std::int32_t player, const std::string& name, std::int32_t value, bool force)
{
    if (RichPresenceManager* manager = RichPresenceManager::Instance())
        manager->SetParameterValue(player, name, value, force);
}

// An unset value and a missing manager both give INT_MIN; hasManager tells them apart.
std::int32_t GetRichPresenceValue(std::int32_t player, const std::string& name, bool& hasManager)
{
    RichPresenceManager* manager = RichPresenceManager::Instance();
    hasManager = manager != nullptr;
    return manager ? manager->GetParameterValueInt(player, name) : INT_MIN;
}

}  // namespace detail

const std::vector<IRichPresenceParameter*>& RichPresenceSettings::GetParameters()
{
    if (!m_parametersList) {
        std::vector<IRichPresenceParameter*> list = DeclareParameters();
        // Nulls go first, since the sort and BuildTables dereference every entry.
        std::erase(list, nullptr);
        // A stable sort keeps equal names in declaration order, which decides which duplicate
        // BuildTables keeps.
        std::stable_sort(list.begin(), list.end(),
                         [](const IRichPresenceParameter* a, const IRichPresenceParameter* b) {
                             return LessIgnoringCase(a->Name(), b->Name());
                         });
        m_parametersList = std::move(list);
    }
    return *m_parametersList;
}

ConsoleVariable<bool> RichPresenceManager::Preferences::DebugEnabled = PreferencesContainer::CreateVar(
    false, "RichPresence", "DebugEnabled", "Enable a debug display of rich presence in the editor");

const RichPresenceParam RichPresenceManager::InvalidParam{};

std::optional<std::string> RichPresenceParam::GetLocalized(const LocalizationTable* table) const
{
    // A key wins over the number; a value of 3 without a key reads "3".
    if (LocKey) return Translate(table, *LocKey);
    if (IntValue == INT_MIN) return std::nullopt;
    return std::to_string(IntValue);
}

std::optional<std::string> RichPresenceParam::GetRaw() const
{
    if (LocKey) return *LocKey;
    if (IntValue == INT_MIN) return std::nullopt;
    return std::to_string(IntValue);
}

void RichPresenceManager::BuildTables()
{
    // Settings must be assigned before the first call that gets here, because the tables are never
    // rebuilt.
    if (m_Built) return;
    m_Built = true;
    if (Settings) m_ParameterList = Settings->GetParameters();
    const std::size_t n = m_ParameterList.size();
    m_DerivedParameterLists.assign(n, std::nullopt);
    m_ParamLocCache.assign(n, std::string());
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& name = m_ParameterList[i]->Name();
        // A duplicate keeps its slot in the list, so indexes stay aligned, but no name leads to
        // it.
        if (!m_ParameterMap.emplace(name, static_cast<int>(i)).second) {
            Log::Error("RichPresence: two parameters are named " + name + "; the first one is kept");
            continue;
        }
        int s = static_cast<int>(i);
        if (IRichPresenceParameter* source = m_ParameterList[i]->Source()) {
            auto it = std::find(m_ParameterList.begin(), m_ParameterList.end(), source);
            if (it != m_ParameterList.end()) s = static_cast<int>(it - m_ParameterList.begin());
        }
        // If LevelText at index 1 has Level at index 0 as its source, both names map to 0 and the
        // derived list of 0 holds 1. A parameter with no source, or one outside the list, maps to
        // itself.
        m_SourceParameterMap[name] = s;
        if (s != static_cast<int>(i)) {
            auto& derived = m_DerivedParameterLists[static_cast<std::size_t>(s)];
            if (!derived) derived.emplace();
            derived->push_back(static_cast<int>(i));
        }
    }
}

RichPresenceManager::PresenceData RichPresenceManager::CreatePresenceData(std::int32_t player)
{
    BuildTables();
    return PresenceData(player, m_ParameterList.size());
}

RichPresenceManager::PresenceData& RichPresenceManager::GetOrCreatePresenceData(std::int32_t player)
{
    auto it = m_PlayerInfos.find(player);
    if (it == m_PlayerInfos.end()) it = m_PlayerInfos.emplace(player, CreatePresenceData(player)).first;
    return it->second;
}

void RichPresenceManager::StartPresence(std::int32_t player)
{
    PresenceData& data = GetOrCreatePresenceData(player);
    data.Started = true;
    OnStartPresence(data);
}

void RichPresenceManager::StopPresence(std::int32_t player)
{
    auto it = m_PlayerInfos.find(player);
    if (it == m_PlayerInfos.end()) return;
    // The hook runs before the erase because it receives the stored data. Erasing drops the key
    // and all values, so a later start begins with an empty record.
    OnStopPresence(it->second);
    m_PlayerInfos.erase(it);
}

void RichPresenceManager::SetPresence(std::int32_t player, std::int32_t key, bool force)
{
    PresenceData& data = GetOrCreatePresenceData(player);
    // Setting the same key again is no change unless forced. A negative key is stored too and
    // renders as an empty line.
    if (key == data.Key && !force) return;
    data.Key = key;
    data.Changed = true;
}

void RichPresenceManager::SetParameterValue(std::int32_t player, const std::string& name, std::int32_t value,
                                            bool force)
{
    BuildTables();
    auto found = m_SourceParameterMap.find(name);
    if (found == m_SourceParameterMap.end()) {
        Log::Error("Unknown RichPresence parameter: " + name);
        return;
    }
    // Writing to a derived name lands on its source, so the two can't be set apart.
    const auto s = static_cast<std::size_t>(found->second);
    PresenceData& data = GetOrCreatePresenceData(player);
    // Only the source's value is compared; when it is equal, the derived parameters are left alone
    // too.
    if (!force && data.Params[s].IntValue == value) return;
    data.Params[s] = PresenceParam{value, std::nullopt, true};
    if (!m_DerivedParameterLists[s]) return;
    for (int d : *m_DerivedParameterLists[s]) {
        const auto* map = m_ParameterList[static_cast<std::size_t>(d)]->GetLocalizationMap();
        std::optional<std::string> key;
        if (map) {
            auto entry = map->find(value);
            if (entry == map->end()) {
                Log::Error(
                    Format("Value out of range for localization of RichPresence parameter '{0}': {1}", name, value));
                // A derived parameter whose map lacks the value keeps its previous content, and
                // the remaining ones are still updated.
                continue;
            }
            key = entry->second;
        }
        data.Params[static_cast<std::size_t>(d)] = PresenceParam{value, key, true};
    }
}

RichPresenceManager::PresenceParam RichPresenceManager::GetParameterValue(PresenceData& data, const std::string& name)
{
    BuildTables();
    auto it = m_ParameterMap.find(name);
    if (it == m_ParameterMap.end()) {
        Log::Error("RichPresence Parameter '" + name + "' is unknown.");
        return InvalidParam;
    }
    return data.Params[static_cast<std::size_t>(it->second)];
}

std::int32_t RichPresenceManager::GetParameterValueInt(std::int32_t player, const std::string& name)
{
    auto it = m_PlayerInfos.find(player);
    // Reading an unknown player creates no record.
    if (it == m_PlayerInfos.end()) return INT_MIN;
    return GetParameterValue(it->second, name).IntValue;
}

std::optional<std::string> RichPresenceManager::GetParameterValueLocalized(std::int32_t player, const std::string& name,
                                                                           const LocalizationTable* table)
{
    auto it = m_PlayerInfos.find(player);
    // An unknown player, an unknown name and a value never set all end in the error below.
    if (it != m_PlayerInfos.end())
        if (std::optional<std::string> text = GetParameterValue(it->second, name).GetLocalized(table)) return text;
    Log::Error(Format("RichPresence Parameter '{0}' is unknown or was never set for player {1}.", name, player));
    return std::nullopt;
}

IRichPresenceParameter* RichPresenceManager::GetParameter(const std::string& name)
{
    BuildTables();
    auto it = m_ParameterMap.find(name);
    return it == m_ParameterMap.end() ? nullptr : m_ParameterList[static_cast<std::size_t>(it->second)];
}

std::string RichPresenceManager::GetLocalized(PresenceData& data, const LocalizationTable* table)
{
    BuildTables();
    const RichPresenceKey* key = Settings && data.Key >= 0 ? Settings->GetAt(data.Key) : nullptr;
    if (!key) return {};
    const std::string format = Translate(table, key->Text());
    if (!key->HasParameters()) return format;
    std::vector<FormatArg> args;
    for (std::size_t j = 0; j < key->Parameters().size(); ++j) {
        // An unknown or unset parameter becomes empty text instead of being skipped, so later
        // placeholders keep their positions. With "Level {0}" and a value of 7 the line is "Level
        // 7".
        std::string text;
        auto it = m_ParameterMap.find(key->Parameters()[j]);
        if (it != m_ParameterMap.end())
            text = data.Params[static_cast<std::size_t>(it->second)].GetLocalized(table).value_or(std::string());
        if (j < m_ParamLocCache.size()) m_ParamLocCache[j] = text;
        args.emplace_back(text);
    }
    return FormatArgs(format, args);
}

// The caller must keep count and indexes between calls, separately for each player: they are
// filled when the key changes and only read on later calls.
bool RichPresenceManager::CheckChanged(PresenceData& data, int& count, std::vector<int>& indexes)
{
    BuildTables();
    if (indexes.empty()) indexes.assign(m_ParameterList.size(), 0);
    if (data.Changed) {
        data.Changed = false;
        count = 0;
        const RichPresenceKey* key = Settings && data.Key >= 0 ? Settings->GetAt(data.Key) : nullptr;
        if (key)
            for (const std::string& name : key->Parameters()) {
                auto it = m_ParameterMap.find(name);
                if (it == m_ParameterMap.end() || count >= static_cast<int>(indexes.size())) continue;
                indexes[static_cast<std::size_t>(count++)] = it->second;
                // The whole line is about to be published, so these flags are cleared; otherwise
                // the next call would report the same change again.
                data.Params[static_cast<std::size_t>(it->second)].Changed = false;
            }
        // True even when no key is found, with count at 0, so the caller learns that the line
        // became empty.
        return true;
    }
    bool any = false;
    for (int i = 0; i < count && i < static_cast<int>(indexes.size()); ++i)
        any = data.CheckChangedParameter(indexes[static_cast<std::size_t>(i)]) || any;
    return any;
}

void RichPresenceManager::Tick()
{
    // UpdatePresence must not stop the player it is given, since erasing the current map entry
    // would invalidate this loop's iterator.
    for (auto& [player, data] : m_PlayerInfos) UpdatePresence(data);
}

}  // namespace Orvo

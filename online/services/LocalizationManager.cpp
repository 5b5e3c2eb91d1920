/*
 * Turns a language choice and a set of XLIFF texts into one key-to-text map and answers lookups
 * from it. Init reads the documents, picks a language and loads it; SetCurrentLanguage stores a
 * new choice and loads again from the documents already in memory. Both raise OnLanguageChanged
 * only after the map has been rebuilt, so listeners can look up text at once. Until a load
 * succeeds, lookups hand back the key.
 */
#include "online/services/LocalizationManager.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/KeyValueStore.h"
#include "engine/core/Assets.h"
#include "foundation/Format.h"
#include "foundation/Log.h"

namespace CorvaneNet::Foundation::Localization {

using Orvo::Log;
using Orvo::LogTags;

namespace {
// Shared by all managers. The local static is built on the first call, so the source can be set at
// any time, even during static initialisation.
std::function<std::string()>& SystemSource()
{
    static std::function<std::string()> source;
    return source;
}

bool IsBlank(const std::string& s)
{
    // The unsigned char parameter matters: isspace is undefined for the negative values a plain
    // char can hold.
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}
}  // namespace

void LocalizationManager::SetSystemLanguageSource(std::function<std::string()> source)
{
    SystemSource() = std::move(source);
}

std::string LocalizationManager::SystemLanguage()
{
    // A source that has been set wins outright; the environment is then not read, whatever name
    // the source returns.
    if (SystemSource()) return SystemSource()();
    const char* vars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::string locale;
    // The first variable that is set and not empty decides, even if the table lacks its locale:
    // LC_ALL=C with LANG=fr_FR.UTF-8 gives "Unknown".
    for (const char* v : vars)
        if (const char* value = std::getenv(v); value && *value) {
            locale = value;
            break;
        }
    static const std::map<std::string, std::string> names = {{"zh_TW", "ChineseTraditional"},
                                                             {"zh_HK", "ChineseTraditional"},
                                                             {"zh", "ChineseSimplified"},
                                                             {"nl", "Dutch"},
                                                             {"en", "English"},
                                                             {"fr", "French"},
                                                             {"de", "German"},
                                                             {"it", "Italian"},
                                                             {"ja", "Japanese"},
                                                             {"ko", "Korean"},
                                                             {"pt", "Portuguese"},
                                                             {"ru", "Russian"},
                                                             {"es", "Spanish"},
                                                             {"sv", "Swedish"}};
    // Five characters are tried before two, so zh_TW gives ChineseTraditional and not the
    // ChineseSimplified of plain zh. zh_CN.UTF-8 has no five-character entry and falls through to
    // zh.
    if (locale.size() >= 5 && names.count(locale.substr(0, 5))) return names.at(locale.substr(0, 5));
    if (locale.size() >= 2 && names.count(locale.substr(0, 2))) return names.at(locale.substr(0, 2));
    return "Unknown";
}

LocalizationManager::LocalizationManager(std::optional<std::vector<Language>> supportedLanguages)
    : _supportedLanguages(supportedLanguages.value_or(std::vector<Language>{}))
{
    // The keys must be spelled as SystemLanguage returns them. "Chinese" is not among the names
    // derived from the environment, so it can only come from a source that was set.
    m_SystemLanguageToIsoLanguage = {{"Chinese", Language::zh_CN},
                                     {"ChineseSimplified", Language::zh_CHS},
                                     {"ChineseTraditional", Language::zh_CHT},
                                     {"Dutch", Language::nl_NL},
                                     {"English", Language::en_US},
                                     {"French", Language::fr_FR},
                                     {"German", Language::de_DE},
                                     {"Italian", Language::it_IT},
                                     {"Japanese", Language::ja_JP},
                                     {"Korean", Language::ko_KR},
                                     {"Portuguese", Language::pt_PT},
                                     {"Russian", Language::ru_RU},
                                     {"Spanish", Language::es_ES},
                                     {"Swedish", Language::sv_SE}};
    std::string names;
    for (std::size_t i = 0; i < _supportedLanguages.size(); ++i)
        names += (i ? "," : "") + std::string(ToString(_supportedLanguages[i]));
    Log::Info("Supported Languages: " + names, LogTags::Localization);
}

void LocalizationManager::SetResourceFolder(const std::filesystem::path& folder)
{
    // The lambda holds its own copy of the folder path and reads it when Init runs, not here.
    m_ResourceSource = [folder] { return ReadFolder(folder); };
}

std::vector<TextAsset> LocalizationManager::ReadFolder(const std::filesystem::path& folder)
{
    std::vector<TextAsset> assets;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception. Subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file()) files.push_back(entry.path());
    // Directory order is unspecified. LoadLanguage relies on this sorted order to decide which
    // file wins a duplicated key.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        assets.push_back(TextAsset{("Localization/" + f.filename().string()), text.str()});
    }
    return assets;
}

void LocalizationManager::Init()
{
    xliffFiles = m_ResourceSource
                     ? m_ResourceSource()
                     : ReadFolder(std::filesystem::path(engine::Assets::GetRoot()) / "online" / "Localization");
    // A language already set, by SetCurrentLanguage or an earlier Init, skips the whole detection.
    if (!_currentLanguage) {
        std::string saved = KeyValueStore::GetString(_kCurrentLanguagePreferenceKey, "");
        if (saved.empty()) {
            Log::Warning("No saved language found in the preferences");
        } else {
            Log::Info("Using saved language preference: " + saved);
            // A saved name that matches no language ends up as the default, and the system
            // language is not tried, because _currentLanguage now has a value.
            _currentLanguage = _kDefaultLanguage;
            for (Language l : AllLanguages())
                if (saved == ToString(l)) _currentLanguage = l;
        }
    }
    if (!_currentLanguage) {
        std::string system = SystemLanguage();
        auto it = m_SystemLanguageToIsoLanguage.find(system);
        if (it != m_SystemLanguageToIsoLanguage.end()) {
            Log::Info(std::string("Using system language: ") + ToString(it->second));
            _currentLanguage = it->second;
        } else {
            Log::Warning("System language is not supported: " + system);
        }
    }
    if (!_currentLanguage) {
        Log::Warning(std::string("Couldn't detect language, falling back on default: ") + ToString(_kDefaultLanguage),
                     LogTags::Localization);
        _currentLanguage = _kDefaultLanguage;
    }
    // Needs xliffFiles and _currentLanguage settled first. The language detected here is not
    // written to the preferences; only SetCurrentLanguage does that.
    LoadLanguage();
    LocalizationManagerInitializedEvent.Raise();
    OnLanguageChanged.Raise(*this);
}

void LocalizationManager::LoadLanguage()
{
    _ready = false;
    _keyToLocalizedText.reset();
    // Points into xliffFiles, so that list must not change while this method runs.
    std::vector<const TextAsset*> selected;
    for (const auto& asset : xliffFiles)
        if (XliffUtility::GetXliffTargetLangFromXml(asset.text) == CurrentLanguage()) selected.push_back(&asset);
    if (!selected.empty()) {
        _useDefaultLanguage = false;
    } else {
        // Remembers that the texts are in the default language, not the current one, which
        // HasTranslationInCurrentLanguage must tell apart. CurrentLanguage itself stays as chosen.
        _useDefaultLanguage = true;
        for (const auto& asset : xliffFiles)
            if (XliffUtility::GetXliffTargetLangFromXml(asset.text) == _kDefaultLanguage) selected.push_back(&asset);
        Log::Warning(
            Orvo::Format("No translation file for the language: {0} has been found", ToString(CurrentLanguage())),
            LogTags::Localization);
    }
    for (const TextAsset* asset : selected) {
        auto model = LocalizationDataModel::CreateModelFromTextAsset(*asset);
        if (!model) continue;
        auto map = model->KeyToTranslation();
        if (!_keyToLocalizedText) {
            _keyToLocalizedText = std::move(map);
            continue;
        }
        std::string duplicates;
        for (const auto& [key, text] : map) {
            // The earlier file keeps its text. If the first has "ok" as "Oui" and the second "ok"
            // as "Bien", lookups give "Oui" and the warning lists "ok".
            if (_keyToLocalizedText->count(key)) duplicates += (duplicates.empty() ? "" : ", ") + key;
            else (*_keyToLocalizedText)[key] = text;
        }
        if (!duplicates.empty())
            Log::Warning("2 files managing the same \"target-language\" have duplicated keys. Keys are " + duplicates);
    }
    // One document that gave a model is enough, even without units. If none did, the map has no
    // value and must not be dereferenced, which is why readers test _ready first.
    _ready = _keyToLocalizedText.has_value();
}

void LocalizationManager::SetCurrentLanguage(Language value)
{
    // An empty list, as when the constructor got none, matches nothing, so every value then leads
    // to the default.
    if (std::find(_supportedLanguages.begin(), _supportedLanguages.end(), value) != _supportedLanguages.end()) {
        _currentLanguage = value;
    } else {
        Log::Warning(std::string(ToString(value)) +
                         " is not part of supported languages (Check CoreApplication > Supported Languages). Fall back "
                         "to default: " +
                         ToString(_kDefaultLanguage),
                     LogTags::Localization);
        _currentLanguage = _kDefaultLanguage;
    }
    // Init compares the saved string with ToString, so the same form must be stored. After a
    // fallback the default is saved in place of the requested language.
    std::string name = ToString(*_currentLanguage);
    Log::Info("Save language preference: " + name);
    KeyValueStore::SetString(_kCurrentLanguagePreferenceKey, name);
    KeyValueStore::Save();
    LoadLanguage();
    OnLanguageChanged.Raise(*this);
}

std::string LocalizationManager::GetLocalizedText(const std::string& key) const
{
    // Returns without a warning here; a key missing from a loaded map logs one on each call.
    if (!_ready) return key;
    auto it = _keyToLocalizedText->find(key);
    if (it != _keyToLocalizedText->end()) return it->second;
    Log::Warning("The key: \"" + key +
                 "\" is not defined in the .xliff file and therefore doesn't have any localization");
    return key;
}

bool LocalizationManager::HasTranslationInCurrentLanguage(const std::string& key) const
{
    // During a fallback this is false even for keys that GetLocalizedText answers with
    // default-language text.
    if (!_ready || _useDefaultLanguage) return false;
    return _keyToLocalizedText->count(key) != 0;
}

LocalizationManager::Language LocalizationManager::GetLanguageFromString(const std::optional<std::string>& text)
{
    if (!text || text->empty() || IsBlank(*text)) return _kDefaultLanguage;
    // Only a bare language code ("fr") or language and region ("fr_FR") goes on to matching.
    if (text->size() != 2 && text->size() != 5) return _kDefaultLanguage;
    for (Language l : AllLanguages())
        if (*text == ToString(l)) return l;
    // Prefix match, where the first value in number order wins: "zh" fits three languages and
    // gives zh_CN.
    for (Language l : AllLanguages())
        if (std::string(ToString(l)).compare(0, text->size(), *text) == 0) return l;
    return _kDefaultLanguage;
}

}  // namespace CorvaneNet::Foundation::Localization

// The online layer's text service: chooses a language (saved choice, system language, default), loads the XLIFF
// documents of that language from the "Localization/" resources, and answers lookups by key.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "online/services/LocalizationDataModel.h"

namespace CorvaneNet::Foundation::Localization {

class LocalizationManager {
public:
    using Language = Localization::Language;
    static constexpr Language _kDefaultLanguage = Language::en_US;
    static constexpr const char* _kCurrentLanguagePreferenceKey = "CurrentLanguage";

    explicit LocalizationManager(std::optional<std::vector<Language>> supportedLanguages = std::nullopt);

    void Init();

    Language CurrentLanguage() const { return _currentLanguage.value_or(_kDefaultLanguage); }
    void SetCurrentLanguage(Language value);
    std::string CurrentLanguageCode() const { return GetLanguageCode(CurrentLanguage()); }
    static Language DefaultLanguage() { return _kDefaultLanguage; }
    static std::string DefaultLanguageCode() { return GetLanguageCode(_kDefaultLanguage); }

    // The key itself when it has no text.
    std::string GetLocalizedText(const std::string& key) const;
    bool HasTranslationInCurrentLanguage(const std::string& key) const;
    bool IsReady() const { return _ready; }
    // The documents read by Init, in file order.
    const std::vector<TextAsset>& XliffFiles() const { return xliffFiles; }

    static Language GetLanguageFromString(const std::optional<std::string>& text);
    static std::string GetLanguageCode(Language language) { return std::string(ToString(language)).substr(0, 2); }

    engine::Event<LocalizationManager&> OnLanguageChanged;
    engine::Event<> LocalizationManagerInitializedEvent;

    // The text resources under "Localization/": by default every file of that folder of the online layer's assets
    // ("online/Localization" under the assets' root), by name.
    void SetResourceSource(std::function<std::vector<TextAsset>()> source) { m_ResourceSource = std::move(source); }
    // Every file of this folder, by name, in place of the online assets' "Localization/" folder.
    void SetResourceFolder(const std::filesystem::path& folder);
    // The operating system's language name ("French", "English", ...): by default read from the locale settings.
    static void SetSystemLanguageSource(std::function<std::string()> source);
    static std::string SystemLanguage();

    const std::map<std::string, Language>& SystemLanguageToIsoLanguage() const { return m_SystemLanguageToIsoLanguage; }

private:
    void LoadLanguage();
    static std::vector<TextAsset> ReadFolder(const std::filesystem::path& folder);

    std::optional<Language> _currentLanguage;
    bool _useDefaultLanguage = false;
    std::vector<Language> _supportedLanguages;
    std::map<std::string, Language> m_SystemLanguageToIsoLanguage;
    std::vector<TextAsset> xliffFiles;
    std::optional<std::map<std::string, std::string>> _keyToLocalizedText;
    bool _ready = false;
    std::function<std::vector<TextAsset>()> m_ResourceSource;
};

}  // namespace CorvaneNet::Foundation::Localization

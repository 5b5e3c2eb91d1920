// The framework's own localization service, beside the game's localization front door: per-language text
// files of key=text lines read into one key table (keys compare without letter case), separate current
// languages for text, subtitles and audio, and listeners told of each change. LocalizedText shows a key's
// translation in a text widget; ForceUpperCaseText keeps a widget in capitals.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "foundation/Singleton.h"

namespace engine {
class Text;
}

namespace Orvo {

namespace detail {
struct IgnoreCaseLess {
    bool operator()(const std::string& a, const std::string& b) const;
};
}  // namespace detail

namespace LocId {
inline const std::string _UNDEFINED_ = "_UNDEFINED_";
}

class LocalizationKey {
public:
    LocalizationKey() = default;
    explicit LocalizationKey(std::string key) : m_key(std::move(key)) {}
    const std::string& RawKey() const { return m_key; }
    void SetRawKey(std::string key) { m_key = std::move(key); }
    // The key, or "_UNDEFINED_" when it is empty.
    const std::string& Value() const { return m_key.empty() ? LocId::_UNDEFINED_ : m_key; }
    bool IsValid() const { return Value() != LocId::_UNDEFINED_; }
    // Empty without a manager; the manager's translation otherwise.
    std::string GetTranslation(bool upperCase = false) const;
    bool HasTranslation() const;
    std::string ToString() const { return Value(); }
    friend bool operator==(const LocalizationKey& a, const LocalizationKey& b);
    std::size_t Hash() const;

private:
    std::string m_key;
};

class LocalizationData {
public:
    using Table = std::map<std::string, std::string, detail::IgnoreCaseLess>;
    LocalizationData() = default;
    LocalizationData(Table lines, std::vector<std::string> allKeys)
        : m_persistentLines(std::move(lines)), m_allKeys(std::move(allKeys))
    {}

    // Reads key=text lines into table and keys (the first line of a key wins the table).
    static void Parse(const std::string& text, Table& table, std::vector<std::string>& keys);

    // A missing key logs a warning; an empty or missing text gives the raw key.
    std::string GetTranslationByKey(const LocalizationKey& key) const;
    // As above, giving the key itself when the text is empty or missing.
    std::string GetTranslationByKey(const std::string& key) const;
    bool HasTranslationByKey(const LocalizationKey& key) const;
    // Keys from one equal to begin through one equal to end (inclusive, letter case ignored).
    void GetTranslationBetweenKeys(std::vector<std::string>& result, const std::string& beginKey,
                                   const std::string& endKey) const;
    // Replaces same-key lines by the extra lines, keys put in capitals.
    void OverrideLocalizationWith(const std::map<std::string, std::string>& extraLines);
    const std::vector<std::string>& AllKeys() const { return m_allKeys; }
    std::size_t LineCount() const { return m_persistentLines.size(); }

private:
    const std::string* Find(const std::string& key) const;
    Table m_persistentLines;
    std::vector<std::string> m_allKeys;
};

class LocalizationManager : public Singleton<LocalizationManager> {
public:
    enum class Language : std::int32_t { FR = 0, UK = 1, GE = 2, ZH = 3, RU = 4, KO = 5, ES = 6, PL = 7 };
    static constexpr Language InvalidLanguage = static_cast<Language>(-1);
    enum class LocEvent : std::int32_t { LANG_CHANGED = 0, SUBTITLE_LANG_CHANGED = 1, AUDIO_LANG_CHANGED = 2 };
    using Listener = std::function<void(LocEvent)>;
    using LoadCallback = std::function<void(std::shared_ptr<LocalizationData>)>;
    // One list of text-file keys (catalogue keys of the assets folder) per language.
    using LanguageFiles = std::map<Language, std::vector<std::string>>;

    static inline std::string TextFileName = "LANG_DB";
    static inline std::string TextAssetBundle = "ui";
    static inline std::string VoiceAssetBundle = "sound";
    static inline std::function<Language(Language, bool)> LanguageFilter;

    // "fr-FR", "en-US", ...; an unknown value logs an error and gives the empty text.
    static std::string GetLanguageTag(Language language);
    static Language GetSupportedLanguage(Language language, bool isAudio);
    // The device language (from the process environment) mapped to a language.
    static Language GetSupportedSystemLanguage(bool isAudio);
    static Language FromDeviceLanguage(const std::string& deviceLanguage);
    // Loads every file of the language into one table; the callback gets it once all files finished.
    static void LoadDataAsync(Language language, LoadCallback callback);

    LanguageFiles m_languageFiles;
    bool m_loadOnEnable = true;
    bool m_orderKeys = false;

    Language Current() const { return m_current; }
    void SetCurrent(Language language);
    Language CurrentSubtitle() const { return m_subtitleLanguage == InvalidLanguage ? m_current : m_subtitleLanguage; }
    Language SubtitleLanguage() const { return m_subtitleLanguage; }
    void SetSubtitleLanguage(Language language);
    Language AudioLanguage() const { return m_audioLanguage; }
    void SetAudioLanguage(Language language);
    const std::string& TextCultureInfo() const { return m_textCultureInfo; }
    const LocalizationData* LocData() const { return m_localizationData.get(); }

    // Listeners compare by owner.
    void RegisterListener(const void* owner, Listener listener, bool doRegister);
    std::string GetTranslationByKey(const LocalizationKey& key) const;
    bool HasTranslationByKey(const LocalizationKey& key) const;
    std::string GetTranslationByKeyText(const std::string& key) const;
    void OverrideLocalizationWith(const std::map<std::string, std::string>& extraLines);
    void ReloadAsync(LoadCallback callback);

    // Statics free of a manager: without one, a translation gives the key (logged for keys).
    static std::string Translate(const LocalizationKey& key);
    static bool HasTranslation(const LocalizationKey& key);
    static std::string TranslateText(const std::string& key);

protected:
    void OnEnable() override;

private:
    void Notify(LocEvent event);
    Language m_current = Language::UK;
    Language m_subtitleLanguage = InvalidLanguage;
    Language m_audioLanguage = Language::UK;
    std::vector<std::pair<const void*, Listener>> m_listeners;
    std::shared_ptr<LocalizationData> m_localizationData;
    std::string m_textCultureInfo;
    bool m_cultureSet = false;
};

std::string ToString(LocalizationManager::Language language);

class LocalizedText : public engine::MonoBehaviour {
public:
    using BeforeUpdate = std::function<std::string(const std::string&)>;

    void SetID(LocalizationKey key);
    const LocalizationKey& ID() const { return m_id; }
    // Values put in place of {0}, {1}, ...
    void SetFormattingParameters(std::vector<std::string> values);
    void RegisterOnBeforeContentUpdate(BeforeUpdate callback) { m_beforeUpdateCallback = std::move(callback); }
    void Reload();

    bool m_translateOnEnable = true;
    bool m_upperCase = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Text* TextWidget();
    engine::Text* m_text = nullptr;
    std::optional<std::vector<std::string>> m_formattingParameters;
    LocalizationKey m_id;
    bool m_hasId = false;
    BeforeUpdate m_beforeUpdateCallback;
};

class ForceUpperCaseText : public engine::MonoBehaviour {
public:
    bool m_upperCase = true;
    const std::string& LastText() const { return m_text; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnTextChanged();
    std::string m_text;
    engine::Text* m_textComponent = nullptr;
    engine::EventToken m_token = 0;
};

// Capitals of a UTF-8 text under a text culture (a language tag such as "pl-PL"): Latin, Greek and Cyrillic
// letters are raised; other characters are kept.
std::string ToUpperText(const std::string& text, const std::string& culture);
// The same under the manager's text culture.
std::string ToUpperText(const std::string& text);

}  // namespace Orvo

// One XLIFF 1.2 document: its language, its units read into an ordered key-to-text list, and the editing operations
// of the authoring tools, which change the document and the list together.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

namespace CorvaneNet::Foundation::Localization {

enum class Language {
    unknown = 0,
    zh_CN = 1,
    zh_CHS = 2,
    zh_CHT = 3,
    nl_NL = 4,
    en_US = 5,
    fr_FR = 6,
    de_DE = 7,
    it_IT = 8,
    ja_JP = 9,
    ko_KR = 10,
    pt_PT = 11,
    ru_RU = 12,
    es_ES = 13,
    sv_SE = 14,
};
const char* ToString(Language language);
// Every value, in the order of their numbers.
const std::vector<Language>& AllLanguages();

struct LanguageHelper {
    // The XLIFF code: the name with "_" replaced by "-".
    static std::string ToXsdLanguage(Language language);
    // "-" back to "_"; the exact (case-sensitive) name of a value, else unknown.
    static Language LanguageFromXsdLanguage(const std::optional<std::string>& text);
};

struct XliffUtility {
    static Language GetXliffTargetLangFromXml(const std::string& text);
    static Language GetXliffTargetLang(const std::string& path);
};

// A text resource: its name (path) and its text.
struct TextAsset {
    std::string name;
    std::string text;
};

class LocalizationDataModel {
public:
    static std::unique_ptr<LocalizationDataModel> CreateModelFromTextAsset(const TextAsset& asset);
    static std::unique_ptr<LocalizationDataModel> CreateModelFromTextFile(const std::string& path);
    static std::unique_ptr<LocalizationDataModel> CreateModelFromString(const std::string& text);

    // Reads the units; none when the language is unknown.
    std::optional<std::map<std::string, std::string>> Parse();

    Language TargetLanguage = Language::unknown;
    std::map<std::string, std::string> KeyToTranslation() const;
    const std::vector<std::pair<std::string, std::string>>& Pairs() const { return _keyToTranslation; }
    std::vector<std::string> KeyNeedingTranslation;
    std::string GetFileName() const;
    const std::string& GetUri() const { return m_Uri; }
    const pugi::xml_document& Document() const { return _xmlDocument; }

    // Authoring tools only; off while the game runs.
    static bool AuthoringMode;

    bool AddTranslation(Language language, const std::string& key, const std::string& text);
    bool UpdateTargetLangTranslation(Language language, const std::string& key, const std::string& text);
    bool RemoveTranslation(const std::string& key);
    bool UpdateKey(const std::string& oldKey, const std::string& newKey);
    void MoveKeyUp(const std::string& key);
    void MoveKeyDown(const std::string& key);
    void SortKeys();
    // An empty path means the document's own file. False when it cannot be written.
    bool SaveModification(const std::optional<std::string>& path = std::nullopt);
    bool ExportFile(const std::string& path, Language exportLanguage,
                    const std::map<std::string, std::string>& translatedKeys) const;
    static std::unique_ptr<LocalizationDataModel> CreateModelByMerging2Files(const std::string& importedPath,
                                                                             const std::string& previousPath);

    // The unit id of a key: a 32-bit signed hash in decimal.
    static std::string IdOfKey(const std::string& key);
    static std::string TextContent(const pugi::xml_node& node);

private:
    static std::unique_ptr<LocalizationDataModel> FromLoaded(std::unique_ptr<LocalizationDataModel> model,
                                                             const pugi::xml_parse_result& result);
    pugi::xml_node UnitOfKey(const std::string& key) const;
    pugi::xml_node AppendNewTarget(pugi::xml_node unit, const std::string& text, Language language);
    int PairIndex(const std::string& key) const;
    void _MoveKey(int sourceIndex, int destinationIndex);
    void ForgetNeedingTranslation(const std::string& key);
    std::string ElementName(const char* localName) const;

    pugi::xml_document _xmlDocument;
    std::string m_Uri;
    std::vector<std::pair<std::string, std::string>> _keyToTranslation;
};

}  // namespace CorvaneNet::Foundation::Localization

// Our localization package: the translation tables of every language found under "localization/<Language>/" in
// the assets (tables of "Category/Term" keys), the current language, and the listing of terms.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Fennick {

class LocalizationPackage {
public:
    static LocalizationPackage& Instance();

    // Reads every language folder again; the current language stays when it is still there, else the first.
    void UpdateSources();
    // Languages in name order; "English" first when present.
    const std::vector<std::string>& Languages() const { return m_Languages; }
    const std::string& CurrentLanguage() const { return m_Current; }
    // An unknown name is refused and the current language stays.
    void SetCurrentLanguage(const std::string& language);
    std::optional<std::string> Translate(const std::string& key) const;
    // One translation per language, in language order; none when no language knows the key.
    std::optional<std::vector<std::string>> Translations(const std::string& key) const;
    std::vector<std::string> Categories() const;
    std::vector<std::string> TermsOf(const std::string& category) const;
    // Raised after the language changed.
    engine::Event<>& OnLocalize() { return m_OnLocalize; }

    // Adds or replaces texts of a language (tests and tools).
    void AddTexts(const std::string& language, const std::map<std::string, std::string>& texts);

private:
    std::map<std::string, std::map<std::string, std::string, std::less<>>> m_Tables;
    std::vector<std::string> m_Languages;
    std::string m_Current;
    engine::Event<> m_OnLocalize;
};

}  // namespace Fennick

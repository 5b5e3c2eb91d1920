#include "app/LocalizationPackage.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "foundation/Log.h"

namespace Fennick {

LocalizationPackage& LocalizationPackage::Instance()
{
    static LocalizationPackage s_Package;
    return s_Package;
}

void LocalizationPackage::UpdateSources()
{
    namespace fs = std::filesystem;
    m_Tables.clear();
    const fs::path root = fs::path(engine::Assets::GetRoot()) / "localization";
    std::error_code ec;
    for (const auto& folder : fs::directory_iterator(root, ec)) {
        if (!folder.is_directory()) continue;
        const std::string language = folder.path().filename().string();
        auto& table = m_Tables[language];
        std::vector<fs::path> files;
        for (const auto& file : fs::directory_iterator(folder.path(), ec))
            if (file.is_regular_file() && file.path().extension() == ".json") files.push_back(file.path());
        std::sort(files.begin(), files.end());
        for (const auto& path : files) {
            std::ifstream in(path);
            const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
            auto entries = json.is_object() ? json.find("Entries") : json.end();
            if (json.is_discarded() || entries == json.end() || !entries->is_object()) {
                Orvo::Log::Error("Localization: unreadable table " + path.string(), Orvo::LogTags::Localization);
                continue;
            }
            for (auto it = entries->begin(); it != entries->end(); ++it)
                if (it->is_string()) table[it.key()] = it->get<std::string>();
        }
    }
    m_Languages.clear();
    for (const auto& [language, table] : m_Tables) m_Languages.push_back(language);
    auto english = std::find(m_Languages.begin(), m_Languages.end(), "English");
    if (english != m_Languages.end()) std::rotate(m_Languages.begin(), english, english + 1);
    if (std::find(m_Languages.begin(), m_Languages.end(), m_Current) == m_Languages.end())
        m_Current = m_Languages.empty() ? std::string() : m_Languages.front();
}

void LocalizationPackage::SetCurrentLanguage(const std::string& language)
{
    if (std::find(m_Languages.begin(), m_Languages.end(), language) == m_Languages.end()) return;
    if (m_Current == language) return;
    m_Current = language;
    m_OnLocalize.Raise();
}

std::optional<std::string> LocalizationPackage::Translate(const std::string& key) const
{
    auto table = m_Tables.find(m_Current);
    if (table == m_Tables.end()) return std::nullopt;
    auto it = table->second.find(key);
    if (it == table->second.end()) return std::nullopt;
    return it->second;
}

std::optional<std::vector<std::string>> LocalizationPackage::Translations(const std::string& key) const
{
    std::vector<std::string> out;
    bool known = false;
    for (const auto& language : m_Languages) {
        const auto& table = m_Tables.at(language);
        auto it = table.find(key);
        known = known || it != table.end();
        out.push_back(it == table.end() ? std::string() : it->second);
    }
    if (!known) return std::nullopt;
    return out;
}

std::vector<std::string> LocalizationPackage::Categories() const
{
    std::set<std::string> categories;
    for (const auto& [language, table] : m_Tables)
        for (const auto& [key, text] : table) categories.insert(key.substr(0, key.find('/')));
    return {categories.begin(), categories.end()};
}

std::vector<std::string> LocalizationPackage::TermsOf(const std::string& category) const
{
    std::set<std::string> terms;
    const std::string prefix = category + "/";
    for (const auto& [language, table] : m_Tables)
        for (const auto& [key, text] : table)
            if (key.rfind(prefix, 0) == 0) terms.insert(key.substr(prefix.size()));
    return {terms.begin(), terms.end()};
}

void LocalizationPackage::AddTexts(const std::string& language, const std::map<std::string, std::string>& texts)
{
    auto& table = m_Tables[language];
    for (const auto& [key, text] : texts) table[key] = text;
    if (std::find(m_Languages.begin(), m_Languages.end(), language) == m_Languages.end())
        m_Languages.push_back(language);
    if (m_Current.empty()) m_Current = language;
}

}  // namespace Fennick

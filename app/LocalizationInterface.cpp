#include "app/LocalizationInterface.h"

#include <mutex>
#include <set>

#include "app/LocalizationPackage.h"
#include "foundation/Log.h"
#include "model/QV_Localization.h"

namespace {
using Fennick::LocalizationPackage;

std::shared_ptr<LocalizationSettings>& SettingsSlot()
{
    static std::shared_ptr<LocalizationSettings> s_Settings;
    return s_Settings;
}

struct MissingKeys {
    std::mutex Lock;
    std::set<std::string> Logged;
};
MissingKeys& Missing()
{
    static MissingKeys s_Missing;
    return s_Missing;
}
}  // namespace

void LocalizationInterface::Init(std::shared_ptr<LocalizationSettings> settings)
{
    SettingsSlot() = std::move(settings);
    LocalizationPackage::Instance().UpdateSources();
    QV_Localization::SetTranslator([](const std::string& key) -> std::optional<std::string> {
        return LocalizationPackage::Instance().Translate(key);
    });
}

const std::shared_ptr<LocalizationSettings>& LocalizationInterface::Settings() { return SettingsSlot(); }
void LocalizationInterface::SetSettings(std::shared_ptr<LocalizationSettings> settings)
{
    SettingsSlot() = std::move(settings);
}

std::string LocalizationInterface::Language() { return LocalizationPackage::Instance().CurrentLanguage(); }

void LocalizationInterface::SetLanguage(const std::string& language)
{
    const std::string before = LocalizationPackage::Instance().CurrentLanguage();
    LocalizationPackage::Instance().SetCurrentLanguage(language);
    if (before != language) {
        const std::string now = LocalizationPackage::Instance().CurrentLanguage();
        OnLanguageChanged().Raise(now);
        QV_Localization::OnLanguageChanged().Raise(now);
    }
}

engine::SyncEvent<std::string>& LocalizationInterface::OnLanguageChanged()
{
    static engine::SyncEvent<std::string> s_Event;
    return s_Event;
}

std::string LocalizationInterface::SetLocalizedTextID(const std::string& key)
{
    if (auto text = LocalizationPackage::Instance().Translate(key)) return *text;
    return {};
}

std::string LocalizationInterface::GetLocalizedText(const std::string& key)
{
    if (auto text = LocalizationPackage::Instance().Translate(key)) return *text;
    if (key.empty()) return key;
    bool first = false;
    {
        std::lock_guard<std::mutex> lock(Missing().Lock);
        first = Missing().Logged.insert(key).second;
    }
    if (first)
        Orvo::Log::Warning("Localization: no text for " + key + " in " + Language(), Orvo::LogTags::Localization);
    return key;
}

std::unique_ptr<std::vector<std::string>> LocalizationInterface::GetLocalizedTexts(const std::string& key)
{
    auto texts = LocalizationPackage::Instance().Translations(key);
    if (!texts) {
        Orvo::Log::Error("Term for " + key + " doesn't exist in Localizations.", Orvo::LogTags::Localization);
        return nullptr;
    }
    return std::make_unique<std::vector<std::string>>(std::move(*texts));
}

std::vector<std::string> LocalizationInterface::GetCategories() { return LocalizationPackage::Instance().Categories(); }

std::vector<std::string> LocalizationInterface::GetStringFromCategory(const std::string& category)
{
    return LocalizationPackage::Instance().TermsOf(category);
}

int LocalizationInterface::GetStringIndex(const std::string& text, const std::vector<std::string>& array)
{
    if (text.empty()) return 0;
    for (std::size_t i = 0; i < array.size(); ++i)
        if (array[i] == text) return static_cast<int>(i);
    return 0;
}

std::string LocalizationInterface::SwapFont(const std::string& defaultFont, const std::string& language)
{
    const auto& settings = SettingsSlot();
    if (!settings) return defaultFont;
    for (const auto& swap : settings->FontSwaps) {
        if (swap.LanguageID != language) continue;
        for (const auto& info : swap.SwapInformations)
            if (info.ReplaceeFont == defaultFont && !info.ReplacerFont.empty()) return info.ReplacerFont;
        break;
    }
    return defaultFont;
}

std::vector<std::string> LocalizationInterface::Languages() { return LocalizationPackage::Instance().Languages(); }

void LocalizationInterface::ResetMissingKeyLog()
{
    std::lock_guard<std::mutex> lock(Missing().Lock);
    Missing().Logged.clear();
}

bool LocalizationInterface::WasMissing(const std::string& key)
{
    std::lock_guard<std::mutex> lock(Missing().Lock);
    return Missing().Logged.count(key) > 0;
}

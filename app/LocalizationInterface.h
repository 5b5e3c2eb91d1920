// The one door through which the game reaches translated text: current language, the language-changed event,
// what an untranslated key yields (the key, logged once) and the listing of terms.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

struct LocalizationFontSwapInfo {
    std::string ReplaceeFont;
    std::string ReplacerFont;
};
struct LocalizationFontSwap {
    std::string LanguageID;
    std::vector<LocalizationFontSwapInfo> SwapInformations;
};
struct LocalizationSettings {
    std::vector<LocalizationFontSwap> FontSwaps;
};

class LocalizationInterface {
public:
    // Keeps the settings, reloads the package's sources and becomes the model's translator.
    static void Init(std::shared_ptr<LocalizationSettings> settings);
    static const std::shared_ptr<LocalizationSettings>& Settings();
    static void SetSettings(std::shared_ptr<LocalizationSettings> settings);

    static std::string Language();
    // Raises OnLanguageChanged when the package's language was another one.
    static void SetLanguage(const std::string& language);
    static engine::SyncEvent<std::string>& OnLanguageChanged();

    // The key's text, or empty when untranslated.
    static std::string SetLocalizedTextID(const std::string& key);
    // The key's text, or the key itself when untranslated (logged once per key).
    static std::string GetLocalizedText(const std::string& key);
    // One translation per language; none (logged) for an unknown key.
    static std::unique_ptr<std::vector<std::string>> GetLocalizedTexts(const std::string& key);
    static std::vector<std::string> GetCategories();
    static std::vector<std::string> GetStringFromCategory(const std::string& category);
    // The index of the first equal element; 0 for an empty text or no match.
    static int GetStringIndex(const std::string& text, const std::vector<std::string>& array);
    // The font a text of that default font takes in the language (the default font when no swap applies).
    static std::string SwapFont(const std::string& defaultFont, const std::string& language);
    static std::vector<std::string> Languages();
    // Forgets which missing keys were logged (tests).
    static void ResetMissingKeyLog();
    // Whether the key was asked for and had no text (the text shown was the key itself).
    static bool WasMissing(const std::string& key);
};

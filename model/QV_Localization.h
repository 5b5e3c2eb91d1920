// The model's door to translated texts; the application's localization layer plugs in at start-up.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"

class QV_Localization {
public:
    using Translator = std::function<std::optional<std::string>(const std::string& key)>;
    using Collation = std::function<int(const std::string& a, const std::string& b)>;

    // The text of the key in the current language, or the key itself when untranslated.
    static std::string GetLocalizedText(const std::string& key);
    // The text of the key, or an empty string when untranslated.
    static std::string SetLocalizedTextID(const std::string& key);
    // The current language's string ordering: negative, 0 or positive. Byte order until one is set.
    static int CompareText(const std::string& a, const std::string& b);

    static void SetTranslator(Translator translator);
    static void SetCollation(Collation collation);
    // Raised with the new language's name.
    static engine::Event<std::string>& OnLanguageChanged();

private:
    static Translator& CurrentTranslator();
    static Collation& CurrentCollation();
};

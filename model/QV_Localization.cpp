/*
 * Looks up texts and compares strings through two replaceable functions held in function-local
 * statics, which are built at first use, so other statics may call in during start-up. While no
 * function is set, lookups and comparisons take a fallback.
 */
#include "model/QV_Localization.h"

QV_Localization::Translator& QV_Localization::CurrentTranslator()
{
    static Translator s_Translator;
    return s_Translator;
}

QV_Localization::Collation& QV_Localization::CurrentCollation()
{
    static Collation s_Collation;
    return s_Collation;
}

std::string QV_Localization::GetLocalizedText(const std::string& key)
{
    // An unset std::function tests false. A translation that is itself empty is still returned,
    // since the test is on the optional.
    if (auto& translate = CurrentTranslator())
        if (auto text = translate(key)) return *text;
    return key;
}

std::string QV_Localization::SetLocalizedTextID(const std::string& key)
{
    if (auto& translate = CurrentTranslator())
        if (auto text = translate(key)) return *text;
    return {};
}

int QV_Localization::CompareText(const std::string& a, const std::string& b)
{
    if (auto& collate = CurrentCollation()) return collate(a, b);
    return a.compare(b);
}

// Passing an empty function brings the fallback back.
void QV_Localization::SetTranslator(Translator translator) { CurrentTranslator() = std::move(translator); }

void QV_Localization::SetCollation(Collation collation) { CurrentCollation() = std::move(collation); }

engine::Event<std::string>& QV_Localization::OnLanguageChanged()
{
    // Never destroyed: card texts held by other statics unsubscribe from it while the program exits.
    static auto* s_Event = new engine::Event<std::string>();
    return *s_Event;
}

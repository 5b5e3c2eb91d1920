/*
 * Maps a chat code to a translation key, then passes the key to the localizer. The map is filled
 * once, at construction, and both Interpret overloads read it through KeyOf. A code below 1 marks
 * plain text, and a code missing from the map is logged and leaves the text as it came.
 */
#include "online/server/CodeInterpreter.h"

#include "foundation/Format.h"
#include "foundation/Log.h"

namespace CorvaneNet::Network::ScalableServer::Chat {

CodeInterpreter::CodeInterpreter(Localizer localize, std::optional<PremadeSentenceData> premadeSentenceData)
    : m_Localize(std::move(localize)),
      _premadeSentenceData(std::move(premadeSentenceData)),
      _codeToTranslationKeys(GenerateCodeToTranslationKeys())
{
    if (!_premadeSentenceData) return;
    // Runs after the built-in codes are in the map, so a premade sentence replaces a built-in line
    // of the same code: a premade Code 4 would take over the thanks line. Of two premade entries
    // with one code, the later wins.
    for (const auto& data : _premadeSentenceData->datas) _codeToTranslationKeys[data.Code] = data.TranslationKey;
}

std::map<std::int32_t, std::string> CodeInterpreter::GenerateCodeToTranslationKeys()
{
    return {
        {1, "Chat.AdministrativeMessage.Welcome.ingame"},       {2, "Chat.AdministrativeMessage.Report.advertisement"},
        {3, "Chat.AdministrativeMessage.Report.advertisement"}, {4, "Chat.AdministrativeMessage.Report.thanks"},
        {5, "Chat.AdministrativeMessage.Report.coolDown"},      {6, "Chat.AdministrativeMessage.Help.help"},
        {9, "Chat.AdministrativeMessage.Welcome.lobby"},
    };
}

std::optional<std::string> CodeInterpreter::KeyOf(std::int32_t code) const
{
    auto it = _codeToTranslationKeys.find(code);
    if (it != _codeToTranslationKeys.end()) return it->second;
    Orvo::Log::Warning(Orvo::Format("Code server not found {0}", code));
    return std::nullopt;
}

void CodeInterpreter::Interpret(ChatEntry& entry)
{
    if (entry.CodeSystem < 1) return;
    if (auto key = KeyOf(entry.CodeSystem)) entry.TextInterpreted = m_Localize(*key);
}

std::string CodeInterpreter::Interpret(const std::string& message, std::int32_t codeSystem, std::int32_t,
                                       std::vector<std::int32_t>&)
{
    if (codeSystem <= 0) return message;
    if (auto key = KeyOf(codeSystem)) return m_Localize(*key);
    return message;
}

}  // namespace CorvaneNet::Network::ScalableServer::Chat

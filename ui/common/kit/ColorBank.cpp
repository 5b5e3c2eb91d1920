/*
 * Holds player, card and named colours and answers lookups in them. The constructor fills the
 * first two lists with placeholders, and FromJson replaces just the sections its JSON contains.
 * Player colours are found by id and named colours by key, but card colours by position, so the
 * order of that list matters. GetColor always yields a colour, while the other lookups report a
 * miss through null, None, INVALID or an empty optional.
 */
#include "ui/common/kit/ColorBank.h"

#include <set>

#include "app/LocalizationInterface.h"
#include "foundation/Log.h"
#include "ui/common/kit/KitJson.h"

namespace UI {

const CardColorDefinition CardColorDefinition::INVALID = [] {
    CardColorDefinition d;
    d.m_ColorId = ECardColor::None;
    d.MainColor = engine::Color::Black();
    d.HighlightColor = engine::Color::Black();
    return d;
}();

// The '#' is written here in front of the digits from ToHex, and the tag takes effect only in text
// that interprets such markup.
std::string PlayerColorDefinition::GetLocalizedName(bool isNameColored) const
{
    std::string text = LocalizationInterface::GetLocalizedText(LocalizationId);
    if (!isNameColored) return text;
    return "<color=#" + MainColor.ToHex() + ">" + text + "</color>";
}

ColorBank::ColorBank()
{
    // Both loops step through the numeric values, so the enumerators between the two ends must be
    // consecutive.
    for (int v = static_cast<int>(EPlayerColor::Green); v <= static_cast<int>(EPlayerColor::None); ++v) {
        PlayerColorDefinition d;
        d.m_ColorId = static_cast<EPlayerColor>(v);
        d.MainColor = d.HighlightColor = engine::Color::Clear();
        PlayerColorDefinitions.push_back(d);
    }
    // GetCardColorDefinition uses a colour's value as its position, which fits this list only
    // while Action is 0.
    for (int v = static_cast<int>(ECardColor::Action); v <= static_cast<int>(ECardColor::Hestrels); ++v) {
        CardColorDefinition d;
        d.m_ColorId = static_cast<ECardColor>(v);
        CardColorDefinitions.push_back(d);
    }
}

// The pointer aims into the vector, so it must not be kept across a FromJson that replaces the
// list.
const PlayerColorDefinition* ColorBank::GetPlayerColorDefinition(EPlayerColor color) const
{
    for (const auto& d : PlayerColorDefinitions)
        if (d.ColorId() == color) return &d;
    return nullptr;
}

EPlayerColor ColorBank::GetPlayerColorTypeAt(int index) const
{
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one.
    if (index < 0 || index >= static_cast<int>(PlayerColorDefinitions.size())) return EPlayerColor::None;
    return PlayerColorDefinitions[static_cast<std::size_t>(index)].ColorId();
}

const CardColorDefinition& ColorBank::GetCardColorDefinition(ECardColor color) const
{
    int index = static_cast<int>(color);
    if (index < 0 || index >= static_cast<int>(CardColorDefinitions.size())) return CardColorDefinition::INVALID;
    // The entry's own ColorId is not compared: with value 2 the third entry is returned whatever
    // its id, so the JSON must list card colours in value order.
    return CardColorDefinitions[static_cast<std::size_t>(index)];
}

std::optional<engine::Color> ColorBank::FindColor(std::string_view key) const
{
    for (const auto& named : NamedColors)
        if (named.Key == key) return named.Color;
    return std::nullopt;
}

engine::Color ColorBank::GetColor(std::string_view key) const
{
    if (auto found = FindColor(key)) return *found;
    static std::set<std::string, std::less<>> s_Logged;
    // insert reports true just for a new key, so a view asking on each redraw does not flood the
    // log. The set is static and thus shared by all banks.
    if (s_Logged.insert(std::string(key)).second)
        Orvo::Log::Error("ColorBank: no colour named \"" + std::string(key) + "\"", Orvo::LogTags::UI);
    // Goes through FindColor and not GetColor, which would call itself without end if "Missing"
    // were absent too.
    if (auto missing = FindColor("Missing")) return *missing;
    return engine::Color{1.f, 0.f, 1.f, 1.f};
}

bool ColorBank::FromJson(const nlohmann::json& data)
{
    KitJson::Reader r{GetPath().empty() ? "ColorBank" : GetPath(), {}};
    if (auto it = data.find("PlayerColorDefinitions"); it != data.end()) {
        PlayerColorDefinitions.clear();
        for (std::size_t i = 0; i < it->size(); ++i) {
            const auto& e = (*it)[i];
            std::string where = "PlayerColorDefinitions[" + std::to_string(i) + "]";
            PlayerColorDefinition d;
            d.m_ColorId = r.Enum<EPlayerColor>(e.value("ColorId", nlohmann::json()), where + ".ColorId");
            d.MainColor = r.Colour(e.value("MainColor", nlohmann::json()), where + ".MainColor");
            d.HighlightColor = r.Colour(e.value("HighlightColor", nlohmann::json()), where + ".HighlightColor");
            // Read without the reader, so a missing key gives an empty string and no fault.
            d.LocalizationId = e.value("LocalizationId", std::string());
            PlayerColorDefinitions.push_back(d);
        }
    }
    if (auto it = data.find("CardColorDefinitions"); it != data.end()) {
        CardColorDefinitions.clear();
        for (std::size_t i = 0; i < it->size(); ++i) {
            const auto& e = (*it)[i];
            std::string where = "CardColorDefinitions[" + std::to_string(i) + "]";
            CardColorDefinition d;
            d.m_ColorId = r.Enum<ECardColor>(e.value("ColorId", nlohmann::json()), where + ".ColorId");
            d.MainColor = r.Colour(e.value("MainColor", nlohmann::json()), where + ".MainColor");
            d.HighlightColor = r.Colour(e.value("HighlightColor", nlohmann::json()), where + ".HighlightColor");
            CardColorDefinitions.push_back(d);
        }
    }
    if (auto it = data.find("DefaultColorOrder"); it != data.end()) {
        // A wrong length is recorded as a fault and leaves the previous order whole; the array is
        // never partly filled for that reason.
        if (!it->is_array() || it->size() != DefaultColorOrder.size())
            r.Fail("DefaultColorOrder", "needs five player colours");
        else
            for (std::size_t i = 0; i < DefaultColorOrder.size(); ++i)
                DefaultColorOrder[i] = r.Enum<EPlayerColor>((*it)[i], "DefaultColorOrder");
    }
    if (auto it = data.find("NamedColors"); it != data.end()) {
        // Values are colours, or the key of another named colour (resolved once all colours are read).
        NamedColors.clear();
        std::vector<std::pair<std::string, std::string>> references;
        for (const auto& [key, value] : it->items()) {
            // A string counts as a reference only if it is not empty, does not start with '#' and
            // is a key of this same object; anything else goes to the colour reader, which can
            // then report it.
            if (value.is_string() && !value.get<std::string>().empty() && value.get<std::string>()[0] != '#' &&
                it->contains(value.get<std::string>())) {
                references.emplace_back(key, value.get<std::string>());
                continue;
            }
            NamedColors.push_back({key, r.Colour(value, "NamedColors." + key)});
        }
        // With "A": "B" and "B": "#102030", the first pass stores B and sets A aside, and this
        // pass gives A the colour of B. Without the delay A would be looked up before B exists.
        for (const auto& [key, target] : references) {
            if (auto same = FindColor(target)) NamedColors.push_back({key, *same});
            else r.Fail("NamedColors." + key, "refers to " + target + ", itself a reference");
        }
    }
    // One report after all sections; what was read stays in the bank even when false is returned.
    if (!r.Ok()) Orvo::Log::Error(r.Fault, Orvo::LogTags::UI);
    return r.Ok();
}

}  // namespace UI

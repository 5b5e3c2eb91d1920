/*
 * Holds game options that may be on, off or still open, and settles them when a game is created.
 * The three deck maps share the helpers at the top, where a missing deck reads as -1 and only the
 * value 1 counts as in use. The playing time is kept as an index into a fixed table, not as
 * seconds, and is checked against that table both on creation and after reading. Writing and
 * reading keep open options open; ResetForGameCreation is the step that closes them, in place.
 */
#include "saves/OnlineGameParameters.h"

#include "foundation/Log.h"
#include "foundation/StringExtensions.h"

namespace Fennick::SaveModule {

namespace {

// Uses find because operator[] would insert the deck with 0, and merely asking would turn
// "unspecified" into "off".
template <typename K>
int ValueOr(const std::map<K, int>& map, K key)
{
    auto it = map.find(key);
    return it == map.end() ? -1 : it->second;
}

// A missing deck goes to 1, then 0, then 1 again; a stored -1 also goes to 1. Toggling never
// brings a deck back to unspecified; clearing the map does.
template <typename K>
void Toggle(std::map<K, int>& map, K key)
{
    auto it = map.find(key);
    if (it == map.end()) map[key] = 1;
    else it->second = it->second != 1 ? 1 : 0;
}

// The result follows the key order of the map, not the order in which decks were switched on.
template <typename K>
std::vector<K> InUse(const std::map<K, int>& map)
{
    std::vector<K> out;
    for (const auto& [k, v] : map)
        if (v == 1) out.push_back(k);
    return out;
}

void ZeroNegatives(int& v)
{
    if (v < 0) v = 0;
}

}  // namespace

// GameTime is saved as a position in this table, so moving or inserting rows changes the meaning
// of stored games. Labels repeat ("1" is both 3600 and 86400 seconds), while the seconds are
// unique.
const std::vector<std::pair<std::string, int>>& OnlineGameParameters::AllowedTimes()
{
    static const std::vector<std::pair<std::string, int>> times{
        {"30", 1800}, {"45", 2700},  {"1", 3600},     {"2", 7200},     {"5", 18000},
        {"1", 86400}, {"5", 432000}, {"15", 1296000}, {"30", 2592000}, {"45", 3888000}};
    return times;
}

const std::vector<EGameVariant>& OnlineGameParameters::AllowedGameVariant()
{
    static const std::vector<EGameVariant> v{EGameVariant::BaseGame, EGameVariant::CorporateEra};
    return v;
}

const std::vector<EBoardType>& OnlineGameParameters::AvailableMaps()
{
    static const std::vector<EBoardType> v{EBoardType::Oskarel, EBoardType::Tolvane, EBoardType::Vantis};
    return v;
}

std::vector<ECardDeckId> OnlineGameParameters::ActionCardsInUse() const { return InUse(useActionCards); }

void OnlineGameParameters::SetActionCardsInUse(const std::vector<ECardDeckId>& decks)
{
    // Clearing first makes the decks not in the new list unspecified, not off.
    useActionCards.clear();
    for (auto d : decks) useActionCards[d] = 1;
}

int OnlineGameParameters::UseActionCards(ECardDeckId deck) const { return ValueOr(useActionCards, deck); }

bool OnlineGameParameters::UseAnyActionCards() const { return !ActionCardsInUse().empty(); }

void OnlineGameParameters::ToggleActionCardsInUse(ECardDeckId deck) { Toggle(useActionCards, deck); }

std::vector<ECorporationDeckId> OnlineGameParameters::CorporationCardsInUse() const
{
    return InUse(useCorporationCards);
}

void OnlineGameParameters::SetCorporationCardsInUse(const std::vector<ECorporationDeckId>& decks)
{
    useCorporationCards.clear();
    for (auto d : decks) useCorporationCards[d] = 1;
}

int OnlineGameParameters::UseCorporationCards(ECorporationDeckId deck) const
{
    return ValueOr(useCorporationCards, deck);
}

bool OnlineGameParameters::UseAnyCorporationCards() const { return !CorporationCardsInUse().empty(); }

void OnlineGameParameters::ToggleCorporationCardsInUse(ECorporationDeckId deck) { Toggle(useCorporationCards, deck); }

bool OnlineGameParameters::UseMultipleCorporationCards() const { return CorporationCardsInUse().size() > 1; }

// The deck with the lowest key among those in use, or None when none is.
ECorporationDeckId OnlineGameParameters::GetFirstExtensionInUse() const
{
    auto decks = CorporationCardsInUse();
    return decks.empty() ? ECorporationDeckId::None : decks.front();
}

int OnlineGameParameters::UseCoorporationDrawHighlight(ECorporationDeckId deck) const
{
    return ValueOr(SelectedCorporationHighlightDraw, deck);
}

void OnlineGameParameters::ToggleCoorporationDrawHighlightInUse(ECorporationDeckId deck)
{
    Toggle(SelectedCorporationHighlightDraw, deck);
}

std::string OnlineGameParameters::GetTimeString(int index)
{
    // The sign is tested before the cast, since -1 as a size_t would be a huge index.
    if (index < 0 || index >= static_cast<int>(AllowedTimes().size())) return {};
    return AllowedTimes()[static_cast<std::size_t>(index)].first;
}

int OnlineGameParameters::GetTimeInt(int index)
{
    if (index < 0 || index >= static_cast<int>(AllowedTimes().size())) return 0;
    return AllowedTimes()[static_cast<std::size_t>(index)].second;
}

std::string OnlineGameParameters::GetTimeStringFromValue(int seconds)
{
    for (const auto& [label, value] : AllowedTimes())
        if (value == seconds) return label;
    return {};
}

// Seconds that are not in the table give 0, which is also the index of 1800, so the result alone
// does not tell the two apart.
int OnlineGameParameters::GetTimeIndexFromValue(int seconds)
{
    for (std::size_t i = 0; i < AllowedTimes().size(); ++i)
        if (AllowedTimes()[i].second == seconds) return static_cast<int>(i);
    return 0;
}

int OnlineGameParameters::GameTimeIndex() const
{
    return GameTime >= 0 && GameTime < static_cast<int>(AllowedTimes().size()) ? GameTime : -1;
}

std::string OnlineGameParameters::GetSafeGameName(const std::string& name, const std::string& localizedDefault,
                                                  const std::string& playerName)
{
    if (!name.empty()) return name;
    // Lengths count characters, not bytes: a name is never cut inside a character.
    const std::u32string player = Orvo::utf8::Decode(playerName);
    // The 17 is the 16 characters of MaxGameNameLength plus one for the "%" that gives way to the
    // name. For "Game of %" (9 characters) room is 8: a 10-letter player name keeps 5 letters plus
    // "...", and the result has 8 + 8 = 16.
    const int room = 17 - static_cast<int>(Orvo::utf8::Decode(localizedDefault).size());
    std::string shortName = playerName;
    if (static_cast<int>(player.size()) > room)
        shortName = room < 3 ? "..." : Orvo::utf8::Encode(player.substr(0, static_cast<std::size_t>(room - 3))) + "...";
    std::string out;
    // Going byte by byte is fine in UTF-8, because the byte of "%" does not occur inside a longer
    // character.
    for (char c : localizedDefault) {
        if (c == '%') out += shortName;
        else out += c;
    }
    return out;
}

void OnlineGameParameters::ResetForGameCreation()
{
    // Index 3 is the row of 7200 seconds. An index past the end of the table is replaced as well,
    // not just -1.
    if (GameTimeIndex() < 0) GameTime = 3;
    if (GameVariant == EGameVariant::Any) GameVariant = EGameVariant::BaseGame;
    if (BoardType && static_cast<int>(*BoardType) < 0) BoardType = EBoardType::Oskarel;
    const int droviaBefore = UseDrovia;
    for (int* v : {&UseBotSwap, &UseOndrelPhase, &UseExtendedStart, &UseBrennic, &UseTrevanPromoPack, &UseHestrels,
                   &UseCorporationHighlightDraw, &UseDrovia})
        ZeroNegatives(*v);
    const bool solo = GameVariant == EGameVariant::SoloMode;
    // UseTR63 survives only in solo mode; in the other variants even a 1 is reset to 0.
    if (!solo || UseTR63 < 0) UseTR63 = 0;
    ZeroNegatives(UseDroviaSolarPhase);
    // A solo game keeps the solar phase only with Drovia on: UseDrovia -1 or 0 with
    // UseDroviaSolarPhase 1 ends with the phase at 0. Other variants keep the 1.
    if (solo && droviaBefore < 1) UseDroviaSolarPhase = 0;
    ZeroNegatives(IsDraftUsed);
    ZeroNegatives(IsRankedGame);
    // Only entries present in the maps are changed. Decks that are missing stay missing, which
    // InUse treats the same as 0.
    for (auto& [k, v] : useActionCards) ZeroNegatives(v);
    for (auto& [k, v] : useCorporationCards) ZeroNegatives(v);
    for (auto& [k, v] : SelectedCorporationHighlightDraw) ZeroNegatives(v);
    // Highlighted decks have no meaning without the main switch, so choices left over from before
    // it was turned off are dropped.
    if (UseCorporationHighlightDraw != 1) SelectedCorporationHighlightDraw.clear();
}

void OnlineGameParameters::WriteJson(Json& out) const
{
    out["GameName"] = GameName;
    out["GameTime"] = GameTime;
    out["MinimumKarma"] = MinimumKarma;
    out["MinimumRank"] = MinimumRank;
    out["UseKarma"] = UseKarma;
    out["IsRankedGame"] = IsRankedGame;
    out["UseBotSwap"] = UseBotSwap;
    WriteOptionsJson(out);
    out["BoardType"] = BoardType ? EnumJson(*BoardType) : Json(nullptr);
    out["useActionCards"] = DeckMapJson(useActionCards);
    out["useCorporationCards"] = DeckMapJson(useCorporationCards);
    out["UseCorporationHighlightDraw"] = UseCorporationHighlightDraw;
    out["SelectedCorporationHighlightDraw"] = DeckMapJson(SelectedCorporationHighlightDraw);
    out["GameVariant"] = EnumJson(GameVariant);
    out["NbPlayers"] = NbPlayers;
    out["UseHestrelsSolarPhase"] = UseHestrelsSolarPhase();
    // These two lists are worked out from the maps written above; ReadJson restores the maps and
    // asks for neither list, so a change made only to the lists is not picked up.
    out["ActionCardsInUse"] = EnumListJson(ActionCardsInUse());
    out["CorporationCardsInUse"] = EnumListJson(CorporationCardsInUse());
}

void OnlineGameParameters::ReadJson(JsonIn& in)
{
    in.Get("GameName", GameName);
    in.Get("GameTime", GameTime);
    in.Get("MinimumKarma", MinimumKarma);
    in.Get("MinimumRank", MinimumRank);
    in.Get("UseKarma", UseKarma);
    in.Get("IsRankedGame", IsRankedGame);
    in.Get("UseBotSwap", UseBotSwap);
    ReadOptionsJson(in);
    in.Get("BoardType", BoardType);
    // Generic because the maps have two key types. A missing member leaves its map alone, and
    // after a first error no further map is touched.
    auto map = [&](const char* name, auto& target) {
        if (!in.Ok()) return;
        if (const Json* j = in.Find(name); j && !ReadDeckMap(*j, target))
            in.Fail(std::string("member ") + name + " is not a deck map");
    };
    map("useActionCards", useActionCards);
    map("useCorporationCards", useCorporationCards);
    in.Get("UseCorporationHighlightDraw", UseCorporationHighlightDraw);
    map("SelectedCorporationHighlightDraw", SelectedCorporationHighlightDraw);
    in.Get("GameVariant", GameVariant);
    in.Get("NbPlayers", NbPlayers);
    // A bad index does not fail the load: 12, for example, is logged and becomes -1, while a
    // stored -1 is a normal value and passes without a warning.
    if (in.Ok() && GameTime != -1 && GameTimeIndex() < 0) {
        Orvo::Log::Warning("OnlineGameParameters: stored GameTime " + std::to_string(GameTime) +
                               " is out of range; treated as unspecified",
                           Orvo::LogTags::Save);
        GameTime = -1;
    }
}

}  // namespace Fennick::SaveModule

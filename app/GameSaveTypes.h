// The game model's enumerations that save records hold, and the deck names used as JSON map keys.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#if __has_include("model/QV_RulesTypes.h")
#include "model/QV_RulesTypes.h"
#else
// These enumerations are compiled only when the rules header can't be found. Their numbers must
// agree with that header, or a stored number would change its meaning between builds.
enum class EBoardType : std::int32_t { Oskarel = 0, Tolvane = 1, Vantis = 2 };
enum class EAILevel : std::int32_t { None = -1, Easy = 0, Medium = 1, Hard = 2 };
enum class EGameVariant : std::int32_t { Any = -1, BaseGame = 0, CorporateEra = 1, SoloMode = 3, Tutorial = 10, Cheat1 = 20 };
// Numbers are particular to each enumeration: Tolvane is 2 here but 1 as a board.
enum class EGameExtension : std::int32_t {
    None = 0,
    Ondrel = 1,
    Tolvane = 2,
    Drovia = 3,
    Brennic = 4,
    TrevanPromoPack = 5,
    Hestrels = 6,
};
// The values jump from 8 to 30 and then to 99, so they can't serve as array indices or be walked
// by counting.
enum class ECardDeckId : std::int32_t {
    Tutorial = 0,
    Base = 1,
    Corporate = 2,
    Ondrel = 3,
    Drovia = 4,
    Brennic = 5,
    TrevanPromoPack = 6,
    TrevanPromoPack_ReplacementCards = 7,
    Hestrels = 8,
    OndrelPhaseBaseDeck = 30,
    OndrelPhasePromoPackDeck = 31,
    Cheats = 99,
};
// 3 and 5 are unassigned; DeckName writes such a value as its digits.
enum class ECorporationDeckId : std::int32_t {
    None = 0,
    BeginnerCorporation = 1,
    Bases = 2,
    CorporateEra = 4,
    Ondrel = 6,
    Drovia = 7,
    Brennic = 8,
    TrevanPromoPack = 9,
    Hestrels = 10,
};
#endif

namespace Fennick::SaveModule {

const std::map<std::string, ECardDeckId, std::less<>>& CardDeckIdsByName();
const std::map<std::string, ECorporationDeckId, std::less<>>& CorporationDeckIdsByName();
std::string DeckName(ECardDeckId deck);
std::string DeckName(ECorporationDeckId deck);

}  // namespace Fennick::SaveModule

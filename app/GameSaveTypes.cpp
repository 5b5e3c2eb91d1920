/*
 * Translates deck ids to and from the names used as save keys. Each deck family has one table,
 * keyed by name; DeckName searches it by value and falls back to the number as text.
 */
#include "app/GameSaveTypes.h"

namespace Fennick::SaveModule {

// Built on the first call and shared afterwards. The transparent std::less<> allows a lookup by
// string view without making a std::string.
const std::map<std::string, ECardDeckId, std::less<>>& CardDeckIdsByName()
{
    static const std::map<std::string, ECardDeckId, std::less<>> names{
        {"Tutorial", ECardDeckId::Tutorial},
        {"Base", ECardDeckId::Base},
        {"Corporate", ECardDeckId::Corporate},
        {"Ondrel", ECardDeckId::Ondrel},
        {"Drovia", ECardDeckId::Drovia},
        {"Brennic", ECardDeckId::Brennic},
        {"TrevanPromoPack", ECardDeckId::TrevanPromoPack},
        {"TrevanPromoPack_ReplacementCards", ECardDeckId::TrevanPromoPack_ReplacementCards},
        {"Hestrels", ECardDeckId::Hestrels},
        {"OndrelPhaseBaseDeck", ECardDeckId::OndrelPhaseBaseDeck},
        {"OndrelPhasePromoPackDeck", ECardDeckId::OndrelPhasePromoPackDeck},
        {"Cheats", ECardDeckId::Cheats},
    };
    return names;
}

const std::map<std::string, ECorporationDeckId, std::less<>>& CorporationDeckIdsByName()
{
    // The same name can carry another number here: Ondrel is 6 as a corporation deck but 3 as a
    // card deck.
    static const std::map<std::string, ECorporationDeckId, std::less<>> names{
        {"None", ECorporationDeckId::None},
        {"BeginnerCorporation", ECorporationDeckId::BeginnerCorporation},
        {"Bases", ECorporationDeckId::Bases},
        {"CorporateEra", ECorporationDeckId::CorporateEra},
        {"Ondrel", ECorporationDeckId::Ondrel},
        {"Drovia", ECorporationDeckId::Drovia},
        {"Brennic", ECorporationDeckId::Brennic},
        {"TrevanPromoPack", ECorporationDeckId::TrevanPromoPack},
        {"Hestrels", ECorporationDeckId::Hestrels},
    };
    return names;
}

std::string DeckName(ECardDeckId deck)
{
    // The table is ordered by name, so finding an id takes a linear scan.
    for (const auto& [name, id] : CardDeckIdsByName())
        if (id == deck) return name;
    // An id without a name, such as 50, becomes "50", which is not a key of the table.
    return std::to_string(static_cast<int>(deck));
}

std::string DeckName(ECorporationDeckId deck)
{
    for (const auto& [name, id] : CorporationDeckIdsByName())
        if (id == deck) return name;
    return std::to_string(static_cast<int>(deck));
}

}  // namespace Fennick::SaveModule

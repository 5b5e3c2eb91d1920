/*
 * Keeps a prepared game setup consistent and renders it as readable text. Sanitize edits the setup
 * in place: the seat count corrects the variant, then the expansion switches decide which decks
 * stay in the two deck lists. The constructor does not run it, so code that changes seats,
 * switches or decks has to call it afterwards. The setup's ToString embeds the text of each seat's
 * player, and both build their lines with the small helpers at the top. The variant check is
 * separate from all this and keeps its memory in a variable owned by the caller.
 */
#include "model/QV_CustomSetupData.h"

#include <algorithm>

#include "model/QV_EnumNames.h"

namespace {
// Separates entries with a comma and no space, so {3, 7} becomes "3,7"; an empty list gives empty
// text. Enumeration elements must be registered, since EnumName accepts no others.
template <typename T>
std::string Join(const std::vector<T>& list)
{
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i) text += ",";
        // The choice has to be made at compile time: std::to_string takes no scoped enumeration,
        // so with a plain if the unused branch would still be compiled and fail.
        if constexpr (std::is_enum_v<T>) {
            text += EnumName(list[i]);
        } else {
            text += std::to_string(list[i]);
        }
    }
    return text;
}

// std::to_string would print a bool as 1 or 0.
std::string Bool(bool value) { return value ? "True" : "False"; }

// Appends at the end and leaves existing entries in their order. Repeating the call changes
// nothing, which lets Sanitize run more than once.
template <typename T>
void AddUnique(std::vector<T>& list, T value)
{
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// std::remove only moves the kept entries forward and returns the new end; the erase then cuts off
// the leftover tail. Duplicates of the value all go.
template <typename T>
void RemoveAll(std::vector<T>& list, T value)
{
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}
}  // namespace

// Builds a new list on each call, so changing the result does not change the player. Resources
// with a zero amount are included.
std::vector<std::pair<EResourceType, int>> QV_CustomPlayer::GetResourceDictionary() const
{
    return {{EResourceType::MegaCredit, NumMegaCredits}, {EResourceType::Steel, NumSteel},
            {EResourceType::Titanium, NumTitanium},      {EResourceType::Plant, NumPlants},
            {EResourceType::Energy, NumEnergy},          {EResourceType::Heat, NumHeat}};
}

// Uses the same order as GetResourceDictionary, so the same index in both lists refers to the same
// resource. Keep the two in step when adding one.
std::vector<std::pair<EResourceType, int>> QV_CustomPlayer::GetProductionResourceDictionary() const
{
    return {{EResourceType::MegaCredit, NumMegaCreditProduction}, {EResourceType::Steel, NumSteelProduction},
            {EResourceType::Titanium, NumTitaniumProduction},     {EResourceType::Plant, NumPlantProduction},
            {EResourceType::Energy, NumEnergyProduction},         {EResourceType::Heat, NumHeatProduction}};
}

std::string QV_CustomPlayer::ToString() const
{
    std::string text = "\n";
    bool firstSection = true;
    // Headers after the first are preceded by a line holding only a tab. The lambda captures by
    // reference because it both appends to text and clears firstSection.
    auto section = [&](const char* header) {
        if (!firstSection) text += "\t\n";
        firstSection = false;
        text += std::string("\t") + header + "\n";
    };
    auto field = [&](const char* name, const std::string& value) {
        text += std::string("\t") + name + ":" + value + "\n";
    };
    section("[AI]");
    field("AgentType", EnumName(AgentType));
    field("AILevel", EnumName(AILevel));
    section("[Resources]");
    field("VovavedavuroRating", std::to_string(VovavedavuroRating));
    field("VictoryPoints", std::to_string(VictoryPoints));
    field("NumMegaCredits", std::to_string(NumMegaCredits));
    field("NumSteel", std::to_string(NumSteel));
    field("NumTitanium", std::to_string(NumTitanium));
    field("NumPlants", std::to_string(NumPlants));
    field("NumEnergy", std::to_string(NumEnergy));
    field("NumHeat", std::to_string(NumHeat));
    section("[Production]");
    field("NumMegaCreditProduction", std::to_string(NumMegaCreditProduction));
    field("NumSteelProduction", std::to_string(NumSteelProduction));
    field("NumTitaniumProduction", std::to_string(NumTitaniumProduction));
    field("NumPlantProduction", std::to_string(NumPlantProduction));
    field("NumEnergyProduction", std::to_string(NumEnergyProduction));
    field("NumHeatProduction", std::to_string(NumHeatProduction));
    section("[Cards]");
    field("SkipCardsSelection", Bool(SkipCardsSelection));
    field("CardIDs", Join(CardIDs));
    section("[Already Played Cards]");
    field("PlayedCardIDs", Join(PlayedCardIDs));
    section("[Ondrel]");
    field("OndrelPhaseCardsPlayedIDs", Join(OndrelPhaseCardsPlayedIDs));
    section("[Tags]");
    std::string tags;
    for (std::size_t i = 0; i < TagQuantities.size(); ++i) {
        if (i) tags += ',';
        tags += "QV_CustomTagQuantity";
    }
    field("TagQuantities", tags);
    section("[Tiles]");
    std::string tiles;
    for (std::size_t i = 0; i < OwnedTiles.size(); ++i) {
        if (i) tiles += ',';
        tiles += "QV_CustomTile";
    }
    // Written out instead of going through field, because this line ends with a tab before its
    // newline and the whole text closes with one more tab.
    text += "\tOwnedTiles:";
    text += tiles;
    text += "\t\n\t";
    return text;
}

// Starts with five None entries for the corporation deck top and one default player, so a fresh
// setup already counts as solo in IsSolo while GameVariant still says BaseGame.
QV_CustomSetupData::QV_CustomSetupData() : InitialTopDeckCorporations(5, ECorporationType::None), CustomPlayers(1) {}

// Running it twice gives the same result as once. The variant is settled from the deck lists
// before they are edited, which is harmless because the later steps add and remove only Drovia and
// Hestrels entries.
void QV_CustomSetupData::Sanitize()
{
    // Covers an empty seat list as well as a single seat. Cheat1 is the one variant kept with so
    // few players.
    if (CustomPlayers.size() < 2) {
        if (GameVariant != EGameVariant::Cheat1) GameVariant = EGameVariant::SoloMode;
    } else if (GameVariant == EGameVariant::SoloMode) {
        // SoloMode cannot stand with two or more seats, so a replacement is picked from the decks;
        // a corporate entry in either list is enough. Three seats with ECardDeckId::Corporate give
        // CorporateEra, and without any corporate entry BaseGame. Other variants are left alone.
        const bool corporate =
            std::find(CardsDecks.begin(), CardsDecks.end(), ECardDeckId::Corporate) != CardsDecks.end() ||
            std::find(CorporationDecks.begin(), CorporationDecks.end(), ECorporationDeckId::CorporateEra) !=
                CorporationDecks.end();
        GameVariant = corporate ? EGameVariant::CorporateEra : EGameVariant::BaseGame;
    }
    // Has to come before the UseDrovia test. With the solar phase on and Drovia off, this turns
    // Drovia on and its decks are added; tested the other way round, the phase would be switched
    // off instead.
    if (UseDroviaSolarPhase) UseDrovia = true;
    if (UseDrovia) {
        AddUnique(CardsDecks, ECardDeckId::Drovia);
        AddUnique(CorporationDecks, ECorporationDeckId::Drovia);
    } else {
        RemoveAll(CardsDecks, ECardDeckId::Drovia);
        RemoveAll(CorporationDecks, ECorporationDeckId::Drovia);
        UseDroviaSolarPhase = false;
    }
    // The switch wins over the lists: a Hestrels deck entered by hand is dropped when UseHestrels
    // is false.
    if (UseHestrels) {
        AddUnique(CardsDecks, ECardDeckId::Hestrels);
        AddUnique(CorporationDecks, ECorporationDeckId::Hestrels);
    } else {
        RemoveAll(CardsDecks, ECardDeckId::Hestrels);
        RemoveAll(CorporationDecks, ECorporationDeckId::Hestrels);
    }
}

EGameVariant QV_CustomSetupData::ValidateGameVariantAndGetRequirements(EGameVariant variant, EGameVariant& oldVariant,
                                                                       int& maximumPlayers)
{
    maximumPlayers = 0;
    // Any, Tutorial and Cheat1 are not accepted as results. The first fallback is the previous
    // variant, then BaseGame. Tutorial after SoloMode gives SoloMode; Any after Tutorial first
    // becomes Tutorial, which equals oldVariant, and so ends as BaseGame. The equality test is
    // what stops the loop from running forever.
    while (variant == EGameVariant::Any || variant == EGameVariant::Tutorial || variant == EGameVariant::Cheat1) {
        variant = variant == oldVariant ? EGameVariant::BaseGame : oldVariant;
    }
    switch (variant) {
    case EGameVariant::BaseGame:
    case EGameVariant::CorporateEra: maximumPlayers = 5; break;
    case EGameVariant::SoloMode: maximumPlayers = 1; break;
    // A variant outside the cases above is still returned, with a maximum of 0 players.
    default: maximumPlayers = 0; break;
    }
    // Stores the resolved variant, not the requested one, so the next call falls back to a value
    // that already passed the loop.
    oldVariant = variant;
    return variant;
}

// Not a complete dump: OverrideCards and OverrideHestrelLevel, among others, are not written, so a
// setup cannot be rebuilt from this text.
std::string QV_CustomSetupData::ToString() const
{
    std::string text = " -------- GAME SETUP --------\n";
    bool firstSection = true;
    auto section = [&](const char* header) {
        if (!firstSection) text += "\n";
        firstSection = false;
        text += std::string(header) + "\n";
    };
    auto field = [&](const char* name, const std::string& value) { text += std::string(name) + ":" + value + "\n"; };
    section("[Rules]");
    field("UseOndrelPhase", Bool(UseOndrelPhase));
    field("UseDrovia", Bool(UseDrovia));
    field("UseDroviaSolarPhase", Bool(UseDroviaSolarPhase));
    field("UseHestrels", Bool(UseHestrels));
    field("IsDraftUsed", Bool(IsDraftUsed));
    field("UseBeginnerCorp", Bool(UseBeginnerCorp));
    field("ShuffleCorporations", Bool(ShuffleCorporations));
    section("[Corporations]");
    field("OverridedCorporationsDeck", Join(OverridedCorporationsDeck));
    field("CorporationDecks", Join(CorporationDecks));
    field("InitialTopDeckCorporations", Join(InitialTopDeckCorporations));
    section("[Cards]");
    field("OverridedCardsDeck", Join(OverridedCardsDeck));
    field("CardsDecks", Join(CardsDecks));
    field("InitialTopDeckCards", Join(InitialTopDeckCards));
    field("InitialTopDeckOndrelCards", Join(InitialTopDeckOndrelCards));
    section("[Players Specifics]");
    field("ShufflePlayers", Bool(ShufflePlayers));
    std::string players;
    // Each player's text begins with its own newline, so the first seat starts below the
    // CustomPlayers label and later seats are set apart by an empty line.
    for (std::size_t i = 0; i < CustomPlayers.size(); ++i) {
        if (i) players += '\n';
        players += CustomPlayers[i].ToString();
    }
    field("CustomPlayers", players);
    section("[Game Parameters]");
    field("GameSeed", std::to_string(GameSeed));
    field("BoardType", EnumName(BoardType));
    field("GameVariant", EnumName(GameVariant));
    section("[Global Parameters]");
    field("OxygenLevel", std::to_string(OxygenLevel));
    field("TemperatureLevel", std::to_string(TemperatureLevel));
    field("DroviaScaleLevel", std::to_string(DroviaScaleLevel));
    field("GenerationLevel", std::to_string(GenerationLevel));
    section("[Tiles Specifics]");
    field("PlacedOceansIDs", Join(PlacedOceansIDs));
    std::string tiles;
    for (std::size_t i = 0; i < UnavailableTiles.size(); ++i) {
        if (i) tiles += ',';
        tiles += "QV_CustomTile";
    }
    field("UnavailableTiles", tiles);
    text += "\t";
    return text;
}

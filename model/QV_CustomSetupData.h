// The description of a prepared game (tutorials, developer tools): rules, seed, board, starting levels, decks
// and the seats' starting state.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/QV_CardTypes.h"
#include "model/QV_RulesTypes.h"
#include "model/QV_TagDataBank.h"

// Count equals the number of agent types only while the real values run from 0 without gaps; keep
// it last and raise it with each addition. It is registered like the others, so it also has a
// name.
enum class EAgentType : std::int32_t { Human = 0, AI = 1, UnitTest = 2, Count = 3 };
ORVO_ENUM(EAgentType, Human, AI, UnitTest, Count)

struct HestrelLevelSetup {
    EHestrelType HestrelType = EHestrelType::Any;
    int HestrelLevelOverride = 0;
};

// Shared by a player's OwnedTiles and the setup's UnavailableTiles.
struct QV_CustomTile {
    int TileID = 0;
    EGridTileType GridTileType = EGridTileType::Normal;
};

// Plain data for one seat. Nothing here checks ranges or whether card lists overlap, so whatever
// fills it is responsible for sensible values.
class QV_CustomPlayer {
public:
    std::string name;
    EAgentType AgentType = EAgentType::Human;
    EAILevel AILevel = EAILevel::None;
    int VovavedavuroRating = 20;
    int VictoryPoints = 0;
    // A resource added here or to the production amounts below also has to be added to the
    // matching dictionary method and to ToString, which list the fields by hand.
    int NumMegaCredits = 0, NumSteel = 0, NumTitanium = 0, NumPlants = 0, NumEnergy = 0, NumHeat = 0;
    int NumMegaCreditProduction = 0, NumSteelProduction = 0, NumTitaniumProduction = 0, NumPlantProduction = 0,
        NumEnergyProduction = 0, NumHeatProduction = 0;
    bool SkipCardsSelection = false;
    std::vector<int> CardIDs;
    std::vector<int> PlayedCardIDs;
    std::vector<int> OndrelPhaseCardsPlayedIDs;
    std::vector<QV_CustomTagQuantity> TagQuantities;
    std::vector<QV_CustomTile> OwnedTiles;

    // MegaCredit to Heat, in that order.
    std::vector<std::pair<EResourceType, int>> GetResourceDictionary() const;
    std::vector<std::pair<EResourceType, int>> GetProductionResourceDictionary() const;
    std::string ToString() const;
};

// The fields are public and can contradict one another after an edit, for example UseHestrels set
// without the matching decks. Sanitize is what brings variant, switches and deck lists back into
// agreement.
class QV_CustomSetupData {
public:
    QV_CustomSetupData();

    EGameVariant GameVariant = EGameVariant::BaseGame;
    bool UseOndrelPhase = false;
    bool UseDrovia = false;
    bool UseDroviaSolarPhase = false;
    bool UseHestrels = false;
    bool IsDraftUsed = false;
    bool UseBeginnerCorp = false;
    bool ShuffleCorporations = true;
    bool ShufflePlayers = true;
    int GameSeed = 0;
    EBoardType BoardType = EBoardType::Oskarel;
    int OxygenLevel = 0;
    // Unlike the other levels, this one starts below zero, so a negative value is not a marker for
    // unset.
    int TemperatureLevel = -30;
    int DroviaScaleLevel = 0;
    int GenerationLevel = 1;
    bool OverrideCards = false;
    std::vector<int> OverridedCardsDeck;
    std::vector<ECorporationType> OverridedCorporationsDeck;
    std::vector<ECardDeckId> CardsDecks;
    std::vector<ECorporationDeckId> CorporationDecks;
    bool SkipCorpoSelection = false;
    std::vector<ECorporationType> InitialTopDeckCorporations;
    std::vector<int> InitialTopDeckCards;
    std::vector<int> InitialTopDeckOndrelCards;
    std::vector<EHestrelType> InitialTopDeckHestrels;
    bool SkipHestrelsSelection = false;
    std::vector<int> PlacedOceansIDs;
    std::vector<QV_CustomTile> UnavailableTiles;
    std::vector<HestrelLevelSetup> OverrideHestrelLevel;
    std::vector<QV_CustomPlayer> CustomPlayers;
    EGameVariant m_OldVariant = EGameVariant::BaseGame;

    // A single seat counts as solo under every variant, including Cheat1, which Sanitize leaves in
    // place. An empty seat list counts only when the variant is SoloMode.
    bool IsSolo() const { return GameVariant == EGameVariant::SoloMode || CustomPlayers.size() == 1; }
    void Sanitize();
    // Static, so it changes no setup: oldVariant is read as the fallback and then overwritten with
    // the result, and maximumPlayers is output only. Pass the same oldVariant variable on
    // successive calls.
    static EGameVariant ValidateGameVariantAndGetRequirements(EGameVariant variant, EGameVariant& oldVariant,
                                                              int& maximumPlayers);
    std::string ToString() const;
};

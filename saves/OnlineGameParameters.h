// The options of a game, each of which may be left open: tri-state numbers (-1 unspecified, 0 off, 1 on) and
// deck maps in which a missing deck is unspecified.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "saves/GameOptions.h"
#include "saves/GameSaveTypes.h"
#include "saves/SaveJson.h"

namespace Fennick::SaveModule {

class OnlineGameParameters : public OnlineGameOptions {
public:
    static constexpr int MaxGameNameLength = 16;
    static const std::vector<std::pair<std::string, int>>& AllowedTimes();
    static const std::vector<EGameVariant>& AllowedGameVariant();
    static const std::vector<EBoardType>& AvailableMaps();

    std::string GameName;
    int GameTime = -1;
    int MinimumKarma = 1;
    int MinimumRank = 0;
    bool UseKarma = false;
    int IsRankedGame = -1;
    int UseBotSwap = -1;
    std::optional<EBoardType> BoardType;
    std::map<ECardDeckId, int> useActionCards;
    std::map<ECorporationDeckId, int> useCorporationCards;
    int UseCorporationHighlightDraw = -1;
    std::map<ECorporationDeckId, int> SelectedCorporationHighlightDraw;
    EGameVariant GameVariant = EGameVariant::Any;
    int NbPlayers = 1;

    int UseHestrelsSolarPhase() const { return UseHestrels; }

    std::vector<ECardDeckId> ActionCardsInUse() const;
    void SetActionCardsInUse(const std::vector<ECardDeckId>& decks);
    void ClearActionCardsInUse() { useActionCards.clear(); }
    bool IsActionCardsSpecified(ECardDeckId deck) const { return useActionCards.count(deck) != 0; }
    bool IsActionCardsSpecified() const { return !useActionCards.empty(); }
    int UseActionCards(ECardDeckId deck) const;
    bool UseAnyActionCards() const;
    void ToggleActionCardsInUse(ECardDeckId deck);
    void SetActionCardsInUse(ECardDeckId deck, int value) { useActionCards[deck] = value; }

    std::vector<ECorporationDeckId> CorporationCardsInUse() const;
    void SetCorporationCardsInUse(const std::vector<ECorporationDeckId>& decks);
    void ClearCorporationCardsInUse() { useCorporationCards.clear(); }
    bool IsCorporationCardsSpecified(ECorporationDeckId deck) const { return useCorporationCards.count(deck) != 0; }
    bool IsCorporationCardsSpecified() const { return !useCorporationCards.empty(); }
    int UseCorporationCards(ECorporationDeckId deck) const;
    bool UseAnyCorporationCards() const;
    void ToggleCorporationCardsInUse(ECorporationDeckId deck);
    void SetCorporationCardsInUse(ECorporationDeckId deck, int value) { useCorporationCards[deck] = value; }
    bool UseMultipleCorporationCards() const;
    ECorporationDeckId GetFirstExtensionInUse() const;
    void RemoveCorporationCardsInUse(ECorporationDeckId deck) { useCorporationCards[deck] = 0; }
    int UseCoorporationDrawHighlight(ECorporationDeckId deck) const;
    void ToggleCoorporationDrawHighlightInUse(ECorporationDeckId deck);

    // Index 0 to 9; any other index gives the empty label and 0 seconds.
    static std::string GetTimeString(int index);
    static int GetTimeInt(int index);
    static std::string GetTimeStringFromValue(int seconds);
    static int GetTimeIndexFromValue(int seconds);
    // The stored GameTime when it is an index of AllowedTimes, otherwise -1 (unspecified).
    int GameTimeIndex() const;
    // The name, or the default name with each "%" replaced by the player's name shortened to fit.
    static std::string GetSafeGameName(const std::string& name, const std::string& localizedDefault,
                                       const std::string& playerName);

    // Fills every unspecified option with the value a created game uses.
    void ResetForGameCreation();

    void WriteJson(Json& out) const;
    void ReadJson(JsonIn& in);
};

}  // namespace Fennick::SaveModule

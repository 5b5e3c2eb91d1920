// The live rules state of one game: generation, global parameters, board, milestones and awards, one board per
// seat, the Hestrel tiles, the decks, the discard pile and the corporations still to deal.
#pragma once

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "model/AchievementHandler.h"
#include "model/BorrowedPart.h"
#include "model/ModelEvents.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GlobalParameterGameData.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "model/QV_PlayerBoardData.h"
#include "model/SeatBoards.h"

class IGameModelContext;
class IGameModelPresenter;
class IQV_GameSettings;
class CardDeck;
class CorporationDeck;

class QV_GameData : public BaseData {
public:
    using PlayerBoards = SeatBoards;

    QV_GameData() = default;
    // Live data of a new game, with its own events.
    QV_GameData(const QV_GameDataSet& dataSet, const IQV_GameSettings& settings);

    // The events this data, its global parameters and its boards raise; none on a copy (its changes reach no one).
    // Held shared, so that a listener left behind unsubscribes safely once the game is gone.
    ModelEvents* Events() const { return m_Events.Get().get(); }
    const std::shared_ptr<ModelEvents>& EventsHandle() const { return m_Events.Get(); }
    // Gives this data, its global parameters and its boards the events to raise (none: they raise nothing). Data
    // that becomes the live data of a game takes the game's events; the parameters and boards of data assigned
    // over it take them again.
    void AttachEvents(std::shared_ptr<ModelEvents> events);

    int CopyCount = 0;
    int GenerationLevel = 0;
    int MCreditEarnedPerAdjacentWaterTile = 0;
    // A copy made to change one part of the data borrows the others (BorrowedPart, SeatBoards).
    BorrowedPart<QV_GlobalParameterGameData> OceanLevel;
    BorrowedPart<QV_GlobalParameterGameData> OxygenLevel;
    BorrowedPart<QV_GlobalParameterGameData> TemperatureLevel;
    BorrowedPart<QV_GlobalParameterGameData> DroviaScaleLevel;
    BorrowedPart<QV_GameBoardData> BoardData;
    BorrowedPart<QV_AwardsData> AwardsData;
    BorrowedPart<QV_MilestonesData> MilestonesData;
    // In the order of the game's player local ids.
    PlayerBoards PlayerBoardData;
    BorrowedPart<QV_HestrelsTilesGameData> HestrelsTiles;
    // Top is the back.
    std::vector<int> ActionCardsDeck;
    std::vector<int> OndrelCardsDeck;
    std::deque<ECorporationType> Corporations;
    std::vector<int> DiscardedCards;

    QV_PlayerBoardData* GetPlayerBoardData(int playerLocalId) const;
    QV_PlayerBoardData* GetCurrentPlayerBoardData(IGameModelContext& context) const;
    QV_PlayerBoardData* GetCorporationPlayerBoardData(ECorporationType corporation) const;
    QV_GlobalParameterGameData* GetGlobalParameterData(EGlobalParameter parameter) const;
    void IncrementGenerationLevel(int amount);
    bool IsFullyTerraformed() const;
    bool IsFullyTerraformedDrovia() const;
    bool IsSoloWinner(const IQV_GameSettings& settings) const;
    float GetGlobalParameterCompletionPercentage() const;
    int GetMCBonusFromAdjacentWaterTiles(int boardTileId) const;
    void ResetTrade();
    void GetUsedHestrelsTypes(std::set<EHestrelType>* types) const;
    void GetUnusedHestrelsTilesData(IGameModelContext& context,
                                    std::vector<const QV_HestrelsTileData*>& definitions) const;

    // Decks. Shuffles draw from the context's synchronized generator; only the live game data (copy count 0)
    // reaches the context's presenter.
    void SetActionCards(const std::vector<const CardDeck*>& decks, const std::vector<int>* cardsToAvoid,
                        IGameModelContext& context);
    std::vector<int> CheckForCardsReplacement(std::vector<int> cards, const QV_GameDataSet& dataSet) const;
    std::vector<int> PeekActionCards(int amount, IGameModelContext& context);
    std::vector<int> DrawActionCards(int amount, IGameModelContext& context);
    static std::vector<int> DrawActionCards(int amount, std::vector<int>& deck);
    void RebuildFromDiscard(IGameModelContext& context);
    void DiscardActionCards(const std::vector<int>& cardIds, IGameModelContext& context);
    void SetCorporations(const std::vector<const CorporationDeck*>& decks,
                         const std::vector<ECorporationDeckId>& highlightedDeckIds, bool shuffle,
                         IGameModelContext& context);
    std::vector<ECorporationType> DrawCorporations(int amount, IGameModelContext& context);
    void SetOndrelCards(const std::vector<const CardDeck*>& decks, IGameModelContext& context);
    std::vector<int> DrawOndrelCards(int amount) { return DrawActionCards(amount, OndrelCardsDeck); }
    std::vector<int> GetActionCardsDeckCopy() const { return ActionCardsDeck; }
    std::vector<int> GetDiscardedCardsCopy() const { return DiscardedCards; }
    int CountRemaningActionCard() const { return static_cast<int>(ActionCardsDeck.size() + DiscardedCards.size()); }

    // A deep copy for evaluation and stashing; the copy count grows by one. What a copy shares with its source:
    //   shared: the static rule data; a player board's rating, hand-size and played-count
    //     subscribers; a tag bank's subscribers; a production record's subscribers (the source board's relays);
    //     the forced corporation actions and card-play history (objects of the action bank); discount objects.
    //   owned: every list, map, queue and stack (decks top to bottom, corporations, discard pile, hands, played
    //     cards, card resources, fleets), every bank (resources, tags, passive values, AI weights, blue actions,
    //     and the action, passive-effect and victory-point banks through their own copies), the global
    //     parameters, the board with every slot, tile and info record, the milestone and award records, the
    //     Hestrel tiles (none stays none).
    //   not carried: the events of the data, its parameters and boards (a copy raises to no one); a board's draft
    //   selection and offer subscribers, stock subscribers, Last values, the
    //     last-point player of a parameter, a blue-action tracker's generation, the slots' tooltips.
    std::unique_ptr<BaseData> Copy() const override;
    // The same copy, shared. Once the last holder lets it go, its storage is kept for a later copy, which it
    // takes as AssignCopyOf makes it.
    static std::shared_ptr<QV_GameData> SharedCopyOf(const QV_GameData& source);
    // The same shared copy, but every part (the map, each parameter, the milestones, the awards, the Hestrel tiles,
    // the seats' boards) borrowed from the source, each copied when first reached (BorrowedPart, SeatBoards): for
    // an evaluation that changes one part. The decks and the other plain values are copied. The source must read
    // as it does now until the copy is released or has taken every part it borrows (BorrowsAny()).
    static std::shared_ptr<QV_GameData> SharedCopyBorrowingBoardsOf(const QV_GameData& source);
    bool BorrowsAny() const;
    // Takes what this copy borrows as it reads now for what it borrowed: for a source changed and put back on
    // purpose while the copy borrows it, whose copies read it as they find it (BorrowedPart's Debug check).
    void AcceptSourceAsItIs();
    // The parts that copies borrow from the source take one copy of each instead, borrowed by them all: the source
    // may change from now on.
    static void Rehome(const std::vector<QV_GameData*>& borrowers, const QV_GameData& source);
    // How many shared copies this thread has made: what an evaluation or a replay cost in whole-state copies.
    static long long SharedCopiesMade();
    // Makes this data what Copy() makes of the source, reusing the storage of its board and players.
    void AssignCopyOf(const QV_GameData& source) { AssignCopyOf(source, false); }
    // The same, the parts borrowed from the source when asked (see SharedCopyBorrowingBoardsOf).
    void AssignCopyOf(const QV_GameData& source, bool borrowBoards);
    // The card lines read the definitions from the data set given.
    std::string ToString(const QV_GameDataSet* dataSet) const;
    std::string ToString() const override { return ToString(nullptr); }

private:
    KeptHandle<std::shared_ptr<ModelEvents>> m_Events;

    void UpdateDeckCounter(IGameModelContext& context) const;
    IGameModelPresenter* LivePresenter(IGameModelContext& context) const;
};

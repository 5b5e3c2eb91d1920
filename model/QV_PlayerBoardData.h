// The live state of one player: rating, corporation, colour, offers, hand and played cards, card resources,
// trade fleets and the player's banks, with its change events.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/AList.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/IPlayerBanks.h"
#include "model/IPlayerLiveState.h"
#include "model/QV_BlueActionsTracker.h"
#include "model/QV_PassiveValues.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "model/QV_TagDataBank.h"

class IGameModelContext;
class QV_GameDataSet;
class PlayerAction;
class CardPlayerAction;
struct ModelEvents;
struct RemovedResourceData;

enum class EPlayerColor : std::int32_t { Green = 0, Grey = 1, Yellow = 2, Red = 3, Blue = 4, None = 5 };
ORVO_ENUM(EPlayerColor, Green, Grey, Yellow, Red, Blue, None)

class QV_PlayerBoardData : public BaseData {
public:
    static constexpr int VEZEZIDEVORUZ_CARDID = 1039;
    static constexpr int DIRIGIBLES_CARDID = 222;
    static constexpr int SELFREPLICATINGROBOT_CARDID = 210;
    static constexpr int VIRALENHANCERS_CARDID = 74;
    static constexpr int ZARKUNCONFERENCE_CARDID = 185;
    static constexpr int KETHRAUNIVERSITY_CARDID = 73;
    static constexpr int HARVEKFLOATINGLAUNCHPAD_CARDID = 4044;
    static constexpr int VIVOVIDIDA_CARDID = -44;

    // The player colour of a seat index (local id - 1); None outside the colour list.
    static EPlayerColor GetPlayerColorTypeAt(int index);

    // Per-board events; a copy keeps the subscribers of the first three, not those of OnCardsSet.
    engine::Event<int> OnVovavedavuroRatingChanged;
    engine::Event<int, int> OnHandCardsAmountChanged;
    engine::Event<int> OnUsedCardsAmountChanged;
    engine::Event<> OnCardsSet;

    explicit QV_PlayerBoardData(const QV_GameDataSet* dataSet);
    // tutorialAIValues: the running tutorial step's AI weights, which replace the level's; none outside one.
    QV_PlayerBoardData(int playerLocalId, EAILevel aiLevel, const QV_GameDataSet* dataSet,
                       const AIValuesDataSet* tutorialAIValues = nullptr);
    QV_PlayerBoardData(const QV_PlayerBoardData&) = delete;
    QV_PlayerBoardData& operator=(const QV_PlayerBoardData&) = delete;
    ~QV_PlayerBoardData() override;

    int PlayerLocalID = 0;
    int VovavedavuroRating = 0;
    std::unique_ptr<std::vector<ECorporationType>> AvailableCorporations;
    std::unique_ptr<std::vector<int>> AvailableOndrelCards;
    std::unique_ptr<std::vector<int>> AvailableCards;
    ECorporationType Corporation = ECorporationType::None;
    EPlayerColor PlayerColor = EPlayerColor::None;
    // Owned by the action bank.
    std::vector<PlayerAction*> ForcedCorporationActions;
    std::vector<CardPlayerAction*> CardPlayerActionHistory;
    std::vector<int> HandOndrelCards;
    std::vector<int> UsedOndrelCards;
    std::vector<int> HandCards;
    std::vector<int> UsedCards;
    std::map<int, int> m_DrawnCardOrders;
    // Card id to (play position, generation) records.
    std::map<int, std::vector<std::pair<int, int>>> m_UsedCardOrders;
    std::vector<EStandardProject> UsedStandardProjects;
    std::map<int, std::map<EResourceType, int>> m_ResourcesOnCards;
    std::unique_ptr<QV_PlayerResourceDataBank> ResourceBank;
    std::vector<bool> m_TradeFleetsAvailable;
    std::unique_ptr<QV_TagDataBank> TagBank;
    std::unique_ptr<QV_PassiveValues> PassiveValues;
    std::unique_ptr<AIPlayerDynamicValues> PlayerDynamicValues;
    std::unique_ptr<IPlayerActionBank> PlayerActionBank;
    std::unique_ptr<IPlayerPassiveEffectBank> PassiveEffectBank;
    std::unique_ptr<IVictoryPointBank> VictoryPointBank;
    int LastVovavedavuroRatingGenerationIncrease = 0;
    std::vector<RemovedResourceData> ResourceRemovedThisGeneration;
    const QV_GameDataSet* m_GameDataSet = nullptr;
    std::unique_ptr<QV_BlueActionsTracker> m_BlueActionsTracker;

    const std::set<int>* SelectedDraftCards() const { return m_SelectedDraftCards.get(); }
    void SetSelectedDraftCards(std::unique_ptr<std::set<int>> cards);
    QV_BlueActionsTracker* BlueActionsTracker() const { return m_BlueActionsTracker.get(); }

    // Terraform rating. The context tells the phase and the generation of the game data this board belongs to;
    // a rise in the action or Ondrel phase records that generation.
    void SetVovavedavuroRating(int value, IGameModelContext* context = nullptr);
    void IncreaseVovavedavuroRating(int amount, IGameModelContext* context = nullptr);

    void SetCorporationType(ECorporationType corporation) { Corporation = corporation; }
    bool IsCorporationSet() const;
    void SetPlayerColor(EPlayerColor color) { PlayerColor = color; }

    void SetAvailableCorporations(std::unique_ptr<std::vector<ECorporationType>> list);
    void SetAvailableOndrelCards(std::unique_ptr<std::vector<int>> list);
    void SetAvailableCards(std::unique_ptr<std::vector<int>> list);

    void AddForcedCorporationAction(PlayerAction* action);

    void AddTradeFleets(bool available) { m_TradeFleetsAvailable.push_back(available); }
    void ResetTradeFleets();
    bool HaveTradeFleetAvailable() const;

    void ResetDataBanks(int startingProduction, const IQV_GameSettings* settings = nullptr);
    void ResetBoard();

    // Hand and play.
    void AddCardToHand(int cardId, IGameModelContext& context);
    void AddCardsToHand(const std::vector<int>& cardIds, IGameModelContext& context);
    void AddCardToDrawCards(int cardId);
    int GetDrawnCardOrder(int cardId) const;
    int GetUsedCardOrder(int cardId) const;
    int GetCardOrder(int cardId) const;
    int RemoveCardFromHand(int cardId);
    void RemoveCardsFromHand(const std::vector<int>& cardIds);
    void ClearCardsFromHand();
    void AddCardToUsedCards(int cardId, IGameModelContext& context);
    void AddToUsedStandardProjects(EStandardProject project);
    int GetPlayedCardWithRequirementsAmount(bool leaveOutEvents) const;
    int GetPlayedCardAmountByColor(const std::vector<ECardColor>& colors) const;

    // Ondrel cards.
    // At once, or two frames later when the player goes back to the opening choice.
    void SetOndrelCardsToHand(const std::vector<int>& list, bool returningToSelection, IGameModelContext& context);
    void ResetOndrelCardsInHands(const std::vector<int>* list);
    void CreateActionsFromOndrelCardsInHand(IGameModelContext& context);
    void CreateActionFromOndrelCard(IGameModelContext& context, int cardId);
    PlayerAction* GetDiscardOndrelAction() const;
    void RemoveDiscardOndrelCardAction();
    void RemoveAllOndrelCardsFromHand(int cardIdToKeep);
    int RemoveOndrelCardFromHand(int cardId);
    int RemoveOndrelCardOnlyFromHand(int cardId);
    bool RemoveOndrelCardAction(int cardId);

    // Card resources.
    // The resource the card keeps (a wild card becomes the card's own); none when the card cannot hold it (logged,
    // nothing changed). The caller raises the change on its game's events.
    std::optional<EResourceType> AddResourceToCard(int cardId, EResourceType type, int amount);
    int CountResourceOnCard(int cardId, EResourceType type) const;
    int CountResourceOnAllCard(EResourceType type) const;
    int GetTotalNumberOfCardResources(EResourceType type) const;
    // A pooled list, which the caller gives back with Release.
    Orvo::AList<int>* GetCardsThatHoldResources(EResourceType type, ETagType tagFilter) const;
    Orvo::AList<int>* SelfReplicatingRobotCards() const
    {
        return GetCardsThatHoldResources(EResourceType::SRR, ETagType::None);
    }
    bool SelfReplicatingRobotContainCard(int cardId) const;
    int GetFirstCardWithResource(EResourceType type) const;
    bool HasAnyCardWithResource(int minimum) const;
    int CardContainResourceToConvert(EResourceType type) const;
    void AddSRRResourceToCard(int cardId);
    void DoubleSRRQuantity(int cardId);
    void HalveSRRQuantity(int cardId);
    void RemoveAllSRRResourcesOfCard(int cardId);
    // The robot count a card holds, if any, and setting it back to what was read (none removes the entry).
    std::optional<int> SRRQuantityOf(int cardId) const;
    void RestoreSRRQuantity(int cardId, std::optional<int> quantity);

    // Protection.
    bool IsResourceProtected(EResourceType type, bool production, int stealerPlayerId) const;
    bool IsResourceProtected(EResourceType type, bool production) const;
    bool IsCardAndRessourceProtectedFromEveryone(int cardId, EResourceType type, bool production) const;
    bool IsCardAndRessourceProtectedFromEveryone(int cardId, const QV_ResourceData& resource) const
    {
        return IsCardAndRessourceProtectedFromEveryone(cardId, resource.ResourceType, resource.IsProduction);
    }

    // Payment and prices.
    bool CanPayCost(int cost, EResourceType resource, const std::map<QV_ResourceData, int>* bonusResources) const;
    int GetStandardProjectCost(IGameModelContext& context, EStandardProject project) const;
    int GetStandardProjectBaseCost(IGameModelContext& context, EStandardProject project) const;
    int GetPlayerResourceToMegaCreditRate(EResourceType type, const QV_GameDataSet& dataSet) const;
    int GetPlayerResourceToMegaCreditValue(EResourceType type, int quantity, const QV_GameDataSet& dataSet) const;

    // Offline the corporation's name; online "name - corporation" (the name escaped for rich text, cut to fit
    // nbCharMAX characters), or the AI level and the corporation for a seat the AI took over.
    std::string GetPlayerNameOrCorporation(int nbCharMAX, IGameModelContext* context) const;
    // The name cut so that name + " - " + corporation fits limit characters: the first
    // (limit - 6 - corporation length) characters and "...". Counts characters, not bytes.
    static std::string CutPlayerName(const std::string& name, const std::string& corporation, int limit);

    // Where the changes of this board's resources are raised (its game data's events); none on a copy.
    void SetEvents(ModelEvents* events) { m_Events = events; }

    std::unique_ptr<BaseData> Copy() const override;
    // Makes this board what Copy() makes of the source, reusing its lists' storage; the events are not carried.
    void AssignCopyOf(const QV_PlayerBoardData& source);
    std::string ToString() const override;

private:
    ModelEvents* m_Events = nullptr;
    void SubscribeResourceRecord(QV_PlayerProductionResourceData* record);
    const QV_CardData* FindCardData(int cardId) const;
    std::unique_ptr<std::set<int>> m_SelectedDraftCards;
    // The relays subscribed to this board's own resource records, cut when the board goes.
    std::vector<std::pair<QV_PlayerProductionResourceData*, std::pair<engine::EventToken, engine::EventToken>>>
        m_RelayTokens;
};

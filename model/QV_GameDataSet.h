// The root of the static rule data, with the per-board data, the game variants and the conversion rates.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/AIPlayerDynamicValues.h"
#include "model/DeckMap.h"
#include "model/HexagonalGridDataSet.h"
#include "model/QV_AchievementDataInfo.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GlobalParameterData.h"
#include "model/QV_ResourceConfig.h"

class ContentDatabase;
class ContentRegistry;

struct QV_StandardProjectResourceGain {
    static constexpr const char* ContentRecordName = "QV_StandardProjectResourceGain";
    EResourceType ResourceType = EResourceType::None;
    int Quantity = 0;
    bool IsProductionQuantity = false;
};

// Price and gains of one standard project. An entry made by AddNewStandardProject has a price but
// an empty gains list.
struct QV_StandardProjectDataInfo {
    static constexpr const char* ContentRecordName = "QV_StandardProjectDataInfo";
    EStandardProject StandardProject = EStandardProject::NONE;
    int Price = 0;
    std::vector<QV_StandardProjectResourceGain> StandardProjectResourceGains;
};

struct QV_StandardProjectDataSet {
    static constexpr const char* ContentRecordName = "QV_StandardProjectDataSet";
    // Order matters when a type appears twice, since lookups stop at the first.
    std::vector<QV_StandardProjectDataInfo> StandardProjects;
    // The pointer leads into StandardProjects and may dangle after AddNewStandardProject, because
    // growing the vector can move its entries. Null when the type is not listed.
    const QV_StandardProjectDataInfo* GetStandardProjectDataInfoByType(EStandardProject type) const;
    void AddNewStandardProject(EStandardProject type, int price);
};

// The data of one board, found through its position in QV_GameDataSet::BoardDataSets. Achievements
// and standard projects are held by value, so the getters of the root return addresses inside this
// object.
class QV_BoardDataSet : public ContentObject {
    SOLWEND_CONTENT_CLASS(QV_BoardDataSet)
    std::shared_ptr<HexagonalGridDataSet> GridDataSet;
    QV_AchievementDataInfo AchievementsDataInfo;
    // Shared and possibly null, unlike AchievementsDataInfo, which exists with every board.
    std::shared_ptr<QV_AchievementDataSet_UI> AchievementsDataInfoUI;
    QV_StandardProjectDataSet StandardProjectDataSet;
    std::string BoardGroundTexture;
    std::string StarsTexture;
    std::string BoardColor;
};

struct GameVariantDataInfo {
    static constexpr const char* ContentRecordName = "GameVariantDataInfo";
    EGameVariant VariantType = EGameVariant::BaseGame;
    std::vector<ECardDeckId> CardDecksUsed;
    std::vector<int> CardsToAvoidInDeck;
    std::vector<ECorporationDeckId> CorporationDecksUsed;
    int InitialProductionLevel = 0;
    int StartingVovavedavuroRating = 0;
    int AmountOfStartingCards = 10;
    int AmountOfCardsPerGeneration = 4;
    bool ShowInfoInDataSet = false;
};

class GameVariantDataSet : public ContentObject {
    SOLWEND_CONTENT_CLASS(GameVariantDataSet)
    std::vector<GameVariantDataInfo> GameVariantDataInfos;
    // Returns the first entry of that variant, or null if there is none. The pointer stays usable
    // only while GameVariantDataInfos is left unchanged.
    const GameVariantDataInfo* GetGameVariantDataInfoByID(EGameVariant variant) const;
};

// Rates read through two lookups that accept different resource types. Neither lookup returns
// FloaterToHeat or SRRResourceToMegaCredit, so code that needs those reads the fields directly.
struct QV_ConversionDataSet {
    static constexpr const char* ContentRecordName = "QV_ConversionDataSet";
    // This and the heat quantity are 0 until content sets them. The lookup also returns 0 for a
    // type it does not support, and only the log tells the two apart.
    int PlantConversionQuantity = 0;
    int HeatConversionQuantity = 0;
    int SteelToMegaCredit = 2;
    int TitaniumToMegaCredit = 3;
    int HeatToMegaCredit = 1;
    int MicrobeToMegaCredit = 2;
    int FloaterToMegaCredit = 3;
    int FloaterToHeat = 2;
    int SRRResourceToMegaCredit = 1;

    int GetMegaCreditConversionByResourceType(EResourceType type) const;
    int GetConversionQuantityByResourceType(EResourceType type) const;
};

// Shares ownership of the data sets it points to, and lookups treat a missing one as having no
// match. Fill the card sets before the first DeckMap call, since the decks are built from them
// only once. The unique_ptr member means the object cannot be copied.
class QV_GameDataSet : public ContentObject {
    SOLWEND_CONTENT_CLASS(QV_GameDataSet)
    QV_GameDataSet();

    // The index is the numeric value of EBoardType, so inserting or reordering entries changes
    // which board they belong to. Use a null entry to keep the place of a board without data.
    std::vector<std::shared_ptr<QV_BoardDataSet>> BoardDataSets;
    // When an id occurs in several sets, GetCardInfoById returns the one from the earliest set.
    QV_ProjectCardDataSetList Cards;
    std::shared_ptr<QV_ProjectCardDataSet> OndrelPhaseCardDataSet;
    QV_EnumArray<ECardEra, std::string> m_IconCardEra;
    // May be null. Negative card ids that are not served by HestrelsTiles are looked up here.
    std::shared_ptr<QV_CorporationDataSet> CorporationDataSet;
    std::shared_ptr<QV_HestrelsTilesDataSet> HestrelsTiles;
    std::vector<QV_ResourceConfig> m_BaseTradeCosts;
    int m_HestrelsBaseLevel = 0;
    int m_BaseTradeFleetsAmount = 0;
    // The leading :: is needed on this member and the next because each has the same name as its
    // type, which it hides inside the class.
    std::shared_ptr<::AIDataSet> AIDataSet;
    std::shared_ptr<::GameVariantDataSet> GameVariantDataSet;
    QV_ConversionDataSet ConversionDataSet;
    // The general price, used when there is no live state or when the live state reports no
    // special price.
    int CardPurchaseCost = 3;
    int SellPatentCost = 1;
    int MaxNbActionPerTurn = 0;
    int InitialGenerationLevel = 0;
    int MCEarnedPerAdjacentWaterTile = 0;
    QV_EnumArray<EGlobalParameter, QV_GlobalParameterData> GlobalParameterResourceDatas;
    QV_AwardRuleDataSet m_AwardDataSet;
    QV_MilestoneRuleDataSet m_MilestoneDataSet;
    // The constructor already adds one zero entry per production resource, so appending another
    // entry for a type leaves two.
    std::vector<QV_PlayerResourceLimit> MinimalProduction;

    // The decks built from the sets on first use, then kept.
    const ::DeckMap& DeckMap() const;
    // Negative ids: corporations, or Hestrel tiles for the negated tile types; others: project then Ondrel cards.
    QV_CardData* GetCardById(int cardId) const;
    // A miss is logged as fatal, while GetCardById just returns null. Use the latter to test
    // whether an id exists.
    std::shared_ptr<QV_CardDataInfo> GetCardInfoById(int cardId) const;
    // Asks the service for the live state on every call, so the price follows the player's current
    // corporation and buyout price.
    int GetCardPurchaseCostForPlayer(IServicePlayerAction& service, int playerId) const;

    // Null for a type beyond the list or an empty slot. The three getters below build on it and
    // pass that null on.
    QV_BoardDataSet* GetBoardDataSet(EBoardType boardType) const;
    const QV_AchievementDataInfo* GetAchievementsDataInfo(EBoardType boardType) const;
    const QV_StandardProjectDataSet* GetStandardProjectDataSet(EBoardType boardType) const;
    const QV_AchievementDataSet_UI* GetAchievementsDataInfoUI(EBoardType boardType) const;
    // This and the next two take the board type from the service's live state, and return null
    // when there is none.
    const QV_AchievementDataSet_UI* GetCurrentAchievementsDataInfoUI(IServicePlayerAction& service) const;
    const QV_AchievementDataInfo* GetCurrentAchievementsDataInfo(IServicePlayerAction& service) const;
    const QV_StandardProjectDataSet* GetCurrentStandardProjectDataSet(IServicePlayerAction& service) const;

    const QV_EnumArray<ECardEra, std::string>& IconCardEra() const { return m_IconCardEra; }
    const std::vector<QV_ResourceConfig>& BaseTradeCosts() const { return m_BaseTradeCosts; }
    int HestrelsBaseLevel() const { return m_HestrelsBaseLevel; }
    int BaseTradeFleetsAmount() const { return m_BaseTradeFleetsAmount; }
    const QV_AwardRuleDataSet& AwardDataSet() const { return m_AwardDataSet; }
    // Project and Ondrel card ids are unique over all the sets (lookups take the first).
    void Validate(std::vector<ContentDiagnostic>& problems) const override;
    const QV_MilestoneRuleDataSet& MilestoneDataSet() const { return m_MilestoneDataSet; }

    // Loads a content folder and returns its data set root: the asset at rootPath, else the first root found.
    // Malformed assets are logged and skipped; the database keeps every loaded asset alive.
    static std::shared_ptr<QV_GameDataSet> LoadFromDirectory(const std::filesystem::path& folder,
                                                             std::shared_ptr<ContentDatabase>* database = nullptr,
                                                             const std::string& rootPath = "GameDataSet.json");

private:
    // Mutable so that the const DeckMap() can fill it on first use. References it returned stay
    // valid as long as this data set lives, because the map is never rebuilt.
    mutable std::unique_ptr<::DeckMap> m_DeckMap;
};

// Registers every content class and record of the model (idempotent).
void RegisterModelContent(ContentRegistry& registry);
// Into the model's registry (ContentRegistry::Instance()).
void RegisterModelContent();

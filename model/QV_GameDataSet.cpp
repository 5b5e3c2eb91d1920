/*
 * Finds entries in the static rule data and checks that data for mistakes. LoadFromDirectory
 * registers the content classes, reads a folder into a database and picks the root data set, which
 * then serves lookups by card id or board type. Lookups that depend on the running game, such as
 * the current board's achievements or the price a player pays for a card, ask the service for its
 * live state and cope with having none. A failed lookup gives null or 0, and some also log it. The
 * Validate methods append problems to the caller's list and carry on, so one pass can report
 * several.
 */
#include "model/QV_GameDataSet.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "foundation/Log.h"
#include "model/AchievementHandler.h"
#include "model/ContentDatabase.h"
#include "model/QV_EnumNames.h"

const QV_StandardProjectDataInfo* QV_StandardProjectDataSet::GetStandardProjectDataInfoByType(
    EStandardProject type) const
{
    // The first match wins, so a second entry of the same type is never returned.
    for (const auto& project : StandardProjects)
        if (project.StandardProject == type) return &project;
    return nullptr;
}

// Appends without looking for an existing entry. If the type is already listed, lookups keep
// returning the older entry and its price. The new project starts with no resource gains.
void QV_StandardProjectDataSet::AddNewStandardProject(EStandardProject type, int price)
{
    QV_StandardProjectDataInfo project;
    project.StandardProject = type;
    project.Price = price;
    StandardProjects.push_back(project);
}

const GameVariantDataInfo* GameVariantDataSet::GetGameVariantDataInfoByID(EGameVariant variant) const
{
    for (const auto& info : GameVariantDataInfos)
        if (info.VariantType == variant) return &info;
    return nullptr;
}

int QV_ConversionDataSet::GetMegaCreditConversionByResourceType(EResourceType type) const
{
    // Heat gives HeatToMegaCredit here but HeatConversionQuantity in the method below, 1 against 0
    // with the default values. Microbes and floaters are accepted only here, plants only there.
    switch (type) {
    case EResourceType::Steel: return SteelToMegaCredit;
    case EResourceType::Titanium: return TitaniumToMegaCredit;
    case EResourceType::Heat: return HeatToMegaCredit;
    case EResourceType::Microbe: return MicrobeToMegaCredit;
    case EResourceType::Floater: return FloaterToMegaCredit;
    default:
        // An unsupported type is logged and yields 0, so a caller that divides by the rate must
        // rule out 0 first.
        Orvo::Log::Error("Requested MC conversion quantity for resource that is not allowed for conversion (" +
                         EnumName(type) + ")");
        return 0;
    }
}

int QV_ConversionDataSet::GetConversionQuantityByResourceType(EResourceType type) const
{
    switch (type) {
    // Steel and titanium have no quantity of their own and share the rate used by the method
    // above.
    case EResourceType::Steel: return SteelToMegaCredit;
    case EResourceType::Titanium: return TitaniumToMegaCredit;
    case EResourceType::Plant: return PlantConversionQuantity;
    case EResourceType::Heat: return HeatConversionQuantity;
    default:
        Orvo::Log::Error("Requested conversion quantity for resource that is not allowed for conversion (" +
                         EnumName(type) + ")");
        return 0;
    }
}

QV_GameDataSet::QV_GameDataSet()
{
    // Gives each production resource a lower limit of 0, so the list has an entry per type even
    // before content is loaded.
    for (EResourceType type : ProductionResourceTypes) MinimalProduction.push_back({type, 0});
}

const ::DeckMap& QV_GameDataSet::DeckMap() const
{
    // Built once from the card sets as they are at the first call. Changes to Cards,
    // OndrelPhaseCardDataSet or CorporationDataSet after that do not reach the kept map, so fill
    // them first.
    if (!m_DeckMap)
        m_DeckMap = std::make_unique<::DeckMap>(Cards, OndrelPhaseCardDataSet.get(), CorporationDataSet.get());
    return *m_DeckMap;
}

namespace {
bool IsHestrelCardId(int cardId)
{
    // Tile cards use the negated tile type as their id: -4 becomes 4 and counts only if 4 is a
    // defined type. Any is ruled out separately because it is an enumerator but not a single tile.
    auto type = static_cast<EHestrelType>(-cardId);
    return type != EHestrelType::Any && IsEnumDefined(type);
}
}  // namespace

QV_CardData* QV_GameDataSet::GetCardById(int cardId) const
{
    if (cardId < 0) {
        // Tile ids must be tested before corporations, as both are negative. Once the tile set
        // exists its answer is final, even if null; only without that set does the id go on to the
        // corporations.
        if (IsHestrelCardId(cardId) && HestrelsTiles) return HestrelsTiles->GetCardById(cardId);
        return CorporationDataSet ? CorporationDataSet->GetCardById(cardId) : nullptr;
    }
    // Project sets are searched before the Ondrel set, so a project card wins if both hold the id.
    if (QV_ProjectCardData* card = Cards.GetCardById(cardId)) return card;
    return OndrelPhaseCardDataSet ? OndrelPhaseCardDataSet->GetCardById(cardId) : nullptr;
}

std::shared_ptr<QV_CardDataInfo> QV_GameDataSet::GetCardInfoById(int cardId) const
{
    if (cardId < 0) {
        std::shared_ptr<QV_CardDataInfo> info;
        // Corporations are converted to card data on request. The info stays null when the
        // conversion yields nothing, and control then drops to the log call at the end.
        if (CorporationDataSet) QV_CorporationData::ToCardData(*CorporationDataSet, cardId, &info);
        if (info) return info;
    } else {
        // Walks every set in order and returns the first match, skipping empty sets and entries.
        // The cost grows with the number of cards, so avoid calling it in tight loops.
        for (const auto& set : Cards.Sets)
            if (set)
                for (const auto& info : set->CardsInfo)
                    if (info && info->CardID == cardId) return info;
        if (OndrelPhaseCardDataSet)
            for (const auto& info : OndrelPhaseCardDataSet->CardsInfo)
                if (info && info->CardID == cardId) return info;
    }
    // Reached for any id that found no info, negative or not. Callers should therefore pass ids
    // they know to exist.
    Orvo::Log::Fatal("Card Data Info was not found for card ID: " + std::to_string(cardId), Orvo::GameLogTags::Cards);
    return nullptr;
}

int QV_GameDataSet::GetCardPurchaseCostForPlayer(IServicePlayerAction& service, int playerId) const
{
    IPlayerLiveState* state = service.GetLiveState();
    if (!state) return CardPurchaseCost;
    // The corporation's fixed price comes before any buyout price: this player pays 5 even if the
    // live state reports 1.
    if (state->GetCorporationType(playerId) == ECorporationType::Razurirove) return 5;
    int price = state->GetNewProjectBuyoutPrice(playerId);
    // Only -1 selects the general cost. With CardPurchaseCost at its default 3, a reported -1
    // gives 3, 1 gives 1 and 0 gives 0.
    return price == -1 ? CardPurchaseCost : price;
}

QV_BoardDataSet* QV_GameDataSet::GetBoardDataSet(EBoardType boardType) const
{
    // The enum value is the index into the list. A negative value turns into a huge unsigned one,
    // so the single comparison below rejects both ends. A slot within range can still be null.
    auto index = static_cast<std::size_t>(boardType);
    return index < BoardDataSets.size() ? BoardDataSets[index].get() : nullptr;
}

const QV_AchievementDataInfo* QV_GameDataSet::GetAchievementsDataInfo(EBoardType boardType) const
{
    QV_BoardDataSet* board = GetBoardDataSet(boardType);
    // Points into the board data set, so it is valid only as long as that object lives.
    return board ? &board->AchievementsDataInfo : nullptr;
}

const QV_StandardProjectDataSet* QV_GameDataSet::GetStandardProjectDataSet(EBoardType boardType) const
{
    QV_BoardDataSet* board = GetBoardDataSet(boardType);
    return board ? &board->StandardProjectDataSet : nullptr;
}

const QV_AchievementDataSet_UI* QV_GameDataSet::GetAchievementsDataInfoUI(EBoardType boardType) const
{
    QV_BoardDataSet* board = GetBoardDataSet(boardType);
    return board ? board->AchievementsDataInfoUI.get() : nullptr;
}

const QV_AchievementDataSet_UI* QV_GameDataSet::GetCurrentAchievementsDataInfoUI(IServicePlayerAction& service) const
{
    IPlayerLiveState* state = service.GetLiveState();
    // Null can mean no live state, no data for the board, or a board without UI data.
    return state ? GetAchievementsDataInfoUI(state->GetBoardType()) : nullptr;
}

const QV_AchievementDataInfo* QV_GameDataSet::GetCurrentAchievementsDataInfo(IServicePlayerAction& service) const
{
    IPlayerLiveState* state = service.GetLiveState();
    return state ? GetAchievementsDataInfo(state->GetBoardType()) : nullptr;
}

const QV_StandardProjectDataSet* QV_GameDataSet::GetCurrentStandardProjectDataSet(IServicePlayerAction& service) const
{
    IPlayerLiveState* state = service.GetLiveState();
    return state ? GetStandardProjectDataSet(state->GetBoardType()) : nullptr;
}

void QV_GameDataSet::Validate(std::vector<ContentDiagnostic>& problems) const
{
    // Maps each card id to the content path of the card that first used it. It is shared by all
    // calls of check, so repeats across different sets are found too.
    std::map<int, std::string> seen;
    auto check = [&](const QV_ProjectCardDataSet* set) {
        if (!set) return;
        for (const auto& card : set->Cards) {
            if (!card) continue;
            // emplace leaves the first holder in place. If A, B and C share id 7, two problems are
            // added, for B and for C, and both name A.
            auto [it, inserted] = seen.emplace(card->CardId, card->ContentPath);
            if (!inserted)
                problems.push_back({"", "$.Cards",
                                    "card id " + std::to_string(card->CardId) + " of " + card->ContentPath +
                                        " is also held by " + it->second});
        }
    };
    // Same order as GetCardById, project sets before the Ondrel set.
    for (const auto& set : Cards.Sets) check(set.get());
    check(OndrelPhaseCardDataSet.get());
    // A milestone of a board without a requirement value would be claimable at once (its check finds none).
    for (std::size_t i = 0; i < BoardDataSets.size(); ++i) {
        if (!BoardDataSets[i]) continue;
        const auto board = static_cast<EBoardType>(i);
        const auto& requirements = BoardDataSets[i]->AchievementsDataInfo.MilestonesRequirements;
        // The position in the list is the board type, as in GetBoardDataSet. Only the milestones
        // expected on that board are checked, and only for the presence of a requirement, not for
        // its value. Surplus requirements are not reported.
        for (EMilestoneType type : AchievementUtility::MilestoneTypesByBoardType(board)) {
            const bool found =
                std::any_of(requirements.begin(), requirements.end(),
                            [type](const QV_MilestoneRequirement& r) { return r.MilestoneType == type; });
            if (!found)
                problems.push_back({"", "$.BoardDataSets[" + std::to_string(i) + "]",
                                    "the milestone " + EnumName(type) + " of the " + EnumName(board) + " board " +
                                        BoardDataSets[i]->ContentPath + " has no requirement"});
        }
    }
}

void HexagonalGridDataSet::Validate(std::vector<ContentDiagnostic>& problems) const
{
    // An odd size leaves a centre tile with equally many steps on each side. A bad size is
    // reported, but the tiles are still checked against it.
    if (GridSize <= 0 || GridSize % 2 == 0)
        problems.push_back(
            {"", "$.GridSize", "the grid size must be odd and positive, found " + std::to_string(GridSize)});
    // Integer division drops the centre: size 9 gives 4, so each coordinate may run from -4 to 4.
    float half = static_cast<float>(GridSize / 2);
    std::map<int, std::size_t> ids;
    for (std::size_t i = 0; i < GridTiles.size(); ++i) {
        const HexagonalGridTileInfo& tile = GridTiles[i];
        std::string path = "$.GridTiles[" + std::to_string(i) + "]";
        const TileVector3& p = tile.TilePosition;
        // The comparison is exact, which suits whole-number coordinates: (1, -3, 2) passes and (1,
        // -3, 1) is reported.
        if (p.x + p.y + p.z != 0.f) problems.push_back({"", path + ".TilePosition", "cube coordinates must sum to 0"});
        // With size 9, (4, -4, 0) is inside and (5, -5, 0) is reported. The checks are
        // independent, so one tile can add several problems.
        if (std::abs(p.x) > half || std::abs(p.y) > half || std::abs(p.z) > half)
            problems.push_back(
                {"", path + ".TilePosition", "position lies outside a grid of size " + std::to_string(GridSize)});
        // Keeps the index of the first tile with each id, so that later duplicates can point back
        // to it.
        auto [it, inserted] = ids.emplace(tile.TileID, i);
        if (!inserted)
            problems.push_back({"", path + ".TileID",
                                "slot id " + std::to_string(tile.TileID) + " is also at $.GridTiles[" +
                                    std::to_string(it->second) + "]"});
    }
}

std::shared_ptr<QV_GameDataSet> QV_GameDataSet::LoadFromDirectory(const std::filesystem::path& folder,
                                                                  std::shared_ptr<ContentDatabase>* database,
                                                                  const std::string& rootPath)
{
    // Has to run before the folder is loaded, so that the content classes are known by then.
    // Repeated loads are fine because registration is idempotent.
    RegisterModelContent();
    auto db = std::make_shared<ContentDatabase>();
    db->LoadDirectory(folder);
    // Handed over before the root is looked up, so the caller gets the database even when no root
    // is found and null is returned.
    if (database) *database = db;
    std::shared_ptr<QV_GameDataSet> root = db->Find<QV_GameDataSet>(rootPath);
    if (!root) {
        auto roots = db->FindAll<QV_GameDataSet>();
        // Falls back to the first root the database lists, so a folder with several roots should
        // name the wanted one through rootPath.
        if (!roots.empty()) root = roots.front();
    }
    if (!root) Orvo::Log::Error("No QV_GameDataSet found in " + folder.generic_string(), Orvo::LogTags::Config);
    return root;
}

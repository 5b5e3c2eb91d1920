/*
 * Computes how far a player has come towards a milestone or award, and decides which of them a map
 * offers and how they are named. A type value may carry several flag bits, so the progress methods
 * first reduce it to one enum member and then switch on that member's rule. Everything is read
 * from the context passed in, with no state kept between calls. In the progress methods -1 means
 * that no value could be determined, while 0 is a real count. The naming methods choose their
 * member through the map's interface list instead, and the enabled lists filter a fixed selection
 * per board by the game settings.
 */
#include "model/AchievementHandler.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/IGameModelContext.h"
#include "model/QV_EnumNames.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_Localization.h"

namespace {
using Kinds = std::vector<EGridTileType>;

// Without a data set the cards cannot be looked up, so the count is 0 and not the -1 that the
// progress methods use for an unknown rule or player.
int CountColors(const QV_GameDataSet* dataSet, const std::vector<int>& cards, const std::vector<ECardColor>& colors)
{
    return dataSet ? dataSet->Cards.GetCardsCountByColors(cards, colors) : 0;
}

// The test is a plain function pointer, so callers can pass only lambdas that capture nothing.
int CountTilesByDepth(const QV_GameBoardData& board, int player, bool (*meets)(float))
{
    int count = 0;
    for (const QV_GridSlotTileData* slot : board.GetPlacedTiles(player)) {
        // Only slots with ids 1 to 61 count, both ends included. The id test comes first, so the
        // position is not read for other slots.
        if (slot->TileID() >= 1 && slot->TileID() <= 61 && meets(slot->Infos->TilePosition.z)) ++count;
    }
    return count;
}

// Picks the first member, in the order of Values(), whose bits are all present in the value. With
// members 1, 2 and 4, the value 6 fails on 1 and returns 2. None is the answer when nothing fits.
template <typename E>
E LowestMember(E value)
{
    for (E member : Orvo::EnumInfo<E>::Values()) {
        const auto bits = static_cast<std::uint32_t>(member);
        // Members without bits have to be skipped: masking with 0 always gives 0, so such a member
        // would match every value and hide the real ones.
        if (bits != 0 && (static_cast<std::uint32_t>(value) & bits) == bits) return member;
    }
    return E::None;
}

// The game settings as the achievement rule lists ask for them.
struct SettingsView {
    // Borrowed and possibly null; without settings every extension counts as unused.
    const IQV_GameSettings* settings;
    bool IsExtensionUsed(EGameExtension extension) const { return settings && settings->IsExtensionUsed(extension); }
};
// Supplies the GetGameInfo and IsExtensionUsed calls on top of the plain settings, so the enabled
// check can run on any context. GetGameInfo returns the address of the view inside this object, or
// null without settings, so the object must outlive the use of that pointer.
struct ServiceView {
    SettingsView view;
    const SettingsView* GetGameInfo() const { return view.settings ? &view : nullptr; }
};

// The lambda takes an unsigned char because std::tolower is undefined for negative values other
// than EOF, which a plain char can hold for non-ASCII bytes.
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Returns null when the context, its data set or its settings are absent. The callers test the
// result and then fall back to the value they were given.
const QV_AchievementDataSet_UI* InterfaceList(IGameModelContext* context)
{
    if (!context || !context->GetGameDataSet() || !context->GetGameSettings()) return nullptr;
    return context->GetGameDataSet()->GetAchievementsDataInfoUI(context->GetGameSettings()->GetBoardType());
}
}  // namespace

// Looks for an entry with exactly this type, without any bit masking, and the first one found
// wins.
int QV_MilestonesData::GetRequirementValue(EMilestoneType type) const
{
    for (const QV_MilestoneRequirement& requirement : m_Requirements) {
        if (requirement.MilestoneType == type) return requirement.RequirementValue;
    }
    Orvo::Log::Error(Orvo::Format("[{0}.{1}] No requirement found for Milestone {2}", "QV_MilestonesData",
                                  "GetRequirementValue", EnumName(type)),
                     Orvo::GameLogTags::BoardDatas);
    return -1;
}

// Works in two steps: the constructor receives the score and a copy of the requirement list, then
// CopyAchievements transfers the achievements. A field added to this class has to be carried over
// here as well, or evaluation copies would lose it.
std::unique_ptr<BaseData> QV_MilestonesData::Copy() const
{
    auto copy = std::make_unique<QV_MilestonesData>(static_cast<int>(Achievements.size()), ScoreValue, m_Requirements);
    CopyAchievements(*this, *copy);
    return copy;
}

// Follows the same two steps as the milestones' copy, with the two score values handed to the
// constructor.
std::unique_ptr<BaseData> QV_AwardsData::Copy() const
{
    auto copy = std::make_unique<QV_AwardsData>(AllowedAchievements, FirstScoreValue, SecondScoreValue);
    CopyAchievements(*this, *copy);
    return copy;
}

// Each case returns a plain number to be compared with the milestone's requirement; the comparison
// itself is left to HasMilestoneRequirement.
int AchievementHandler::GetPlayerMilestoneProgressValue(EMilestoneType type, int playerLocalId,
                                                        IGameModelContext& context)
{
    const EMilestoneType rule = LowestMember(type);
    QV_GameData* gameData = context.GetGameData();
    const QV_PlayerBoardData* player = gameData ? gameData->GetPlayerBoardData(playerLocalId) : nullptr;
    // This guard also covers missing game data, since the player is null in that case, so gameData
    // can be dereferenced after it. The board, tag bank and resource bank are not tested and must
    // exist for any player found.
    if (rule == EMilestoneType::None || !player) return -1;
    const QV_GameDataSet* dataSet = context.GetGameDataSet();
    const QV_GameBoardData& board = *gameData->BoardData;
    const QV_TagDataBank& tags = *player->TagBank;
    const QV_PlayerResourceDataBank& bank = *player->ResourceBank;
    switch (rule) {
    case EMilestoneType::Terraformer: return player->VovavedavuroRating;
    case EMilestoneType::Mayor:
        return static_cast<int>(board.GetPlacedTiles(playerLocalId, GridTileTypeHelper::CityTileTypes()).size());
    case EMilestoneType::Gardener:
        return static_cast<int>(board.GetPlacedTiles(EGridTileType::Greenery, playerLocalId).size());
    case EMilestoneType::Builder: return tags.GetTagQuantity(ETagType::Building, true);
    case EMilestoneType::Planner: return static_cast<int>(player->HandCards.size());
    // Distinct tag kinds held at least once, with wild tags left out of that count and then added
    // one by one, so each stands for a further kind. Three building tags, one space tag and two
    // wild tags give 2 + 2 = 4.
    case EMilestoneType::Diversifier:
        return tags.GetDifferentTagsAmoutWithQuantity(1, {ETagType::Event, ETagType::Wild, ETagType::None}) +
               tags.GetTagQuantity(ETagType::Wild, false);
    case EMilestoneType::Tactician: return player->GetPlayedCardWithRequirementsAmount(true);
    // Depth 3 itself counts. The DesertSettler award uses the same helper with a lower bound,
    // above 0, so a tile at depth 1 counts there but not here.
    case EMilestoneType::PolarExplorer:
        return CountTilesByDepth(board, playerLocalId, [](float z) { return z >= 3.0f; });
    case EMilestoneType::Energizer: return bank.Energy()->ProductionQuantity;
    case EMilestoneType::RimSettler: return tags.GetTagQuantity(ETagType::Jovian, true);
    // Counts the resources whose production reaches a threshold that depends on the variant: 1 in
    // CorporateEra, 2 otherwise and also without settings. Productions of 1, 1, 2, 0, 3 and 1 give
    // 5 in CorporateEra and 2 in another variant.
    case EMilestoneType::Generalist: {
        const IQV_GameSettings* settings = context.GetGameSettings();
        const bool corporateEra = settings && settings->GetVariantType() == EGameVariant::CorporateEra;
        const int threshold = 1 + (corporateEra ? 0 : 1);
        int count = 0;
        for (const auto& entry : bank.Resources()) {
            if (entry.second->ProductionQuantity >= threshold) ++count;
        }
        return count;
    }
    case EMilestoneType::Specialist: return bank.GetHighestProductionValue();
    // Wild tags are a separate term and so enter the sum once, not once for each of the three
    // kinds. Two plant tags, one microbe tag and one wild tag give 4.
    case EMilestoneType::Ecologist:
        return tags.GetTagQuantity(ETagType::Plant, false) + tags.GetTagQuantity(ETagType::Microbe, false) +
               tags.GetTagQuantity(ETagType::Animal, false) + tags.GetTagQuantity(ETagType::Wild, false);
    case EMilestoneType::Tycoon:
        return CountColors(dataSet, player->UsedCards, {ECardColor::Instant, ECardColor::Action});
    case EMilestoneType::Legend: return CountColors(dataSet, player->UsedCards, {ECardColor::Events});
    case EMilestoneType::Duvarudav: return player->CountResourceOnAllCard(EResourceType::Floater);
    default: return -1;
    }
}

// Mirrors the milestone method, with the same reduction to one member, the same guard and the same
// -1. The values rank players against each other, so no requirement belongs to them.
int AchievementHandler::GetPlayerAwardProgressValue(EAwardType type, int playerLocalId, IGameModelContext& context)
{
    const EAwardType rule = LowestMember(type);
    QV_GameData* gameData = context.GetGameData();
    const QV_PlayerBoardData* player = gameData ? gameData->GetPlayerBoardData(playerLocalId) : nullptr;
    if (rule == EAwardType::None || !player) return -1;
    const QV_GameDataSet* dataSet = context.GetGameDataSet();
    const QV_GameBoardData& board = *gameData->BoardData;
    const QV_TagDataBank& tags = *player->TagBank;
    const QV_PlayerResourceDataBank& bank = *player->ResourceBank;
    switch (rule) {
    case EAwardType::Landlord: return static_cast<int>(board.GetPlacedTiles(playerLocalId).size());
    // Banker goes by production, whereas Thermalist, Miner and Industrialist go by the quantity in
    // stock.
    case EAwardType::Banker: return bank.MegaCredits()->ProductionQuantity;
    case EAwardType::Scientist: return tags.GetTagQuantity(ETagType::Science, false);
    case EAwardType::Thermalist: return bank.Heat()->Quantity();
    case EAwardType::Miner: return bank.Steel()->Quantity() + bank.Titanium()->Quantity();
    case EAwardType::Cultivator:
        return static_cast<int>(board.GetPlacedTiles(EGridTileType::Greenery, playerLocalId).size());
    case EAwardType::Magnate: return CountColors(dataSet, player->UsedCards, {ECardColor::Instant});
    case EAwardType::SpaceBaron: return tags.GetTagQuantity(ETagType::Space, false);
    case EAwardType::Excentric: return player->GetTotalNumberOfCardResources(EResourceType::None);
    case EAwardType::Contractor: return tags.GetTagQuantity(ETagType::Building, false);
    // Counts Action and Instant cards costing 20 or more: an Action card at 19 is left out, an
    // Instant card at 20 counts, and an Events card at 25 does not. The lookup is called directly
    // here, not through CountColors, so it needs its own test for a missing data set.
    case EAwardType::Celebrity: {
        if (!dataSet) return 0;
        return dataSet->Cards.GetCardsCountByCondition(player->UsedCards, [](const QV_ProjectCardData& card) {
            return (card.Color == ECardColor::Action || card.Color == ECardColor::Instant) && card.Cost > 19;
        });
    }
    case EAwardType::Industrialist: return bank.Steel()->Quantity() + bank.Energy()->Quantity();
    case EAwardType::DesertSettler: return CountTilesByDepth(board, playerLocalId, [](float z) { return z > 0.0f; });
    // Collects the player's tiles within range 1 of each taken ocean slot.
    case EAwardType::EstateDealer: {
        std::vector<int> ids;
        for (const QV_GridSlotTileData* ocean : board.GetTakenOceanSlots()) {
            for (const QV_GridSlotTileData* tile :
                 board.GetOwnedTilesInRange(ocean->TileID(), playerLocalId, 1, true, {})) {
                // A tile beside two oceans turns up in both searches. Keeping ids and adding each
                // only once makes it count as one tile, not two.
                if (std::find(ids.begin(), ids.end(), tile->TileID()) == ids.end()) ids.push_back(tile->TileID());
            }
        }
        return static_cast<int>(ids.size());
    }
    case EAwardType::Benefactor: return player->VovavedavuroRating;
    case EAwardType::Droviaphile: return tags.GetTagQuantity(ETagType::Drovia, false);
    default: return -1;
    }
}

// Reaching the requirement exactly is enough: with a requirement of 8, a progress of 8 passes and
// 7 does not. Without game data or milestone records the answer is false before any progress is
// computed.
bool AchievementHandler::HasMilestoneRequirement(EMilestoneType type, int playerLocalId, IGameModelContext& context)
{
    QV_GameData* gameData = context.GetGameData();
    if (!gameData || !gameData->MilestonesData) return false;
    return GetPlayerMilestoneProgressValue(type, playerLocalId, context) >=
           gameData->MilestonesData->GetRequirementValue(type);
}

// Awards have no requirement, so they pass without looking at the type or the player. Any action
// type other than the two constants is refused.
bool AchievementHandler::HasRequirement(int actionType, int type, int playerLocalId, IGameModelContext& context)
{
    if (actionType == ActionTypeAward) return true;
    if (actionType == ActionTypeMilestone)
        return HasMilestoneRequirement(static_cast<EMilestoneType>(type), playerLocalId, context);
    return false;
}

// The type is a bare integer whose meaning depends on actionType, so both must come from the same
// source: the cast to the enum would accept a milestone number as an award without complaint.
int AchievementHandler::GetProgressValue(int actionType, int type, int playerLocalId, IGameModelContext& context)
{
    if (actionType == ActionTypeAward)
        return GetPlayerAwardProgressValue(static_cast<EAwardType>(type), playerLocalId, context);
    if (actionType == ActionTypeMilestone) {
        return GetPlayerMilestoneProgressValue(static_cast<EMilestoneType>(type), playerLocalId, context);
    }
    return -1;
}

// Here the order of the interface list decides, not the order of the enum as in LowestMember. With
// entries 4 and then 1, the value 5 gives 4. A null context is allowed and returns the value
// unchanged.
EMilestoneType AchievementUtility::UnflaggedMilestoneType(EMilestoneType value, IGameModelContext* context)
{
    if (const QV_AchievementDataSet_UI* list = InterfaceList(context)) {
        for (const auto& entry : list->MilestoneDataInfo) {
            const auto bits = static_cast<std::uint32_t>(entry.Value);
            if ((static_cast<std::uint32_t>(value) & bits) == bits) return entry.Value;
        }
    }
    return value;
}

// The award counterpart, searching the award entries of the same interface list.
EAwardType AchievementUtility::UnflaggedAwardType(EAwardType value, IGameModelContext* context)
{
    if (const QV_AchievementDataSet_UI* list = InterfaceList(context)) {
        for (const auto& entry : list->AwardDataInfo) {
            const auto bits = static_cast<std::uint32_t>(entry.Value);
            if ((static_cast<std::uint32_t>(value) & bits) == bits) return entry.Value;
        }
    }
    return value;
}

// The type is reduced before it is named, so a value with extra flag bits leads to the same key as
// its plain member. Where EnumName gives Mayor, the key is Board/ms_mayor_title.
std::string AchievementUtility::GetMilestoneLocalizationKey(EMilestoneType type, IGameModelContext* context)
{
    return "Board/ms_" + Lower(EnumName(UnflaggedMilestoneType(type, context))) + "_title";
}

std::string AchievementUtility::GetAwardLocalizationKey(EAwardType type, IGameModelContext* context)
{
    return "Board/award_" + Lower(EnumName(UnflaggedAwardType(type, context))) + "_title";
}

std::string AchievementUtility::GetMilestoneLocalizedName(EMilestoneType type, IGameModelContext* context)
{
    return QV_Localization::GetLocalizedText(GetMilestoneLocalizationKey(type, context));
}

std::string AchievementUtility::GetAwardLocalizedName(EAwardType type, IGameModelContext* context)
{
    return QV_Localization::GetLocalizedText(GetAwardLocalizationKey(type, context));
}

std::string AchievementUtility::GetMilestoneLogLocalizedName()
{
    return QV_Localization::GetLocalizedText("Log/Milestone");
}

std::string AchievementUtility::GetAwardLogLocalizedName() { return QV_Localization::GetLocalizedText("Log/Award"); }

// Returns a fresh vector of whatever the enum's value list holds, unfiltered by board or settings;
// GetEnabledMilestoneType is the filtered way.
std::vector<EMilestoneType> AchievementUtility::AllMilestoneTypes()
{
    const auto& values = Orvo::EnumInfo<EMilestoneType>::Values();
    return std::vector<EMilestoneType>(values.begin(), values.end());
}

std::vector<EAwardType> AchievementUtility::AllAwardTypes()
{
    const auto& values = Orvo::EnumInfo<EAwardType>::Values();
    return std::vector<EAwardType>(values.begin(), values.end());
}

// The selection for a board before settings are considered. Boards without a case of their own
// share the default list. The order matters to callers, because GetEnabledMilestoneType keeps it.
std::vector<EMilestoneType> AchievementUtility::MilestoneTypesByBoardType(EBoardType board)
{
    using M = EMilestoneType;
    switch (board) {
    case EBoardType::Tolvane:
        return {M::Diversifier, M::Tactician, M::PolarExplorer, M::Energizer, M::RimSettler, M::Duvarudav};
    case EBoardType::Vantis: return {M::Generalist, M::Specialist, M::Ecologist, M::Tycoon, M::Legend, M::Duvarudav};
    default: return {M::Terraformer, M::Mayor, M::Gardener, M::Builder, M::Planner, M::Duvarudav};
    }
}

// Built like the milestone lists: Droviaphile closes all three, as Duvarudav does there, and the
// enabled check decides whether it stays.
std::vector<EAwardType> AchievementUtility::AwardTypesByBoardType(EBoardType board)
{
    using A = EAwardType;
    switch (board) {
    case EBoardType::Tolvane:
        return {A::Cultivator, A::Magnate, A::SpaceBaron, A::Excentric, A::Contractor, A::Droviaphile};
    case EBoardType::Vantis:
        return {A::Celebrity, A::Industrialist, A::DesertSettler, A::EstateDealer, A::Benefactor, A::Droviaphile};
    default: return {A::Landlord, A::Banker, A::Scientist, A::Thermalist, A::Miner, A::Droviaphile};
    }
}

// Keeps the entries that the data set reports as enabled under the current settings. Without a
// data set the result is empty, not the full list.
std::vector<EMilestoneType> AchievementUtility::GetEnabledMilestoneType(IGameModelContext& context, EBoardType board)
{
    std::vector<EMilestoneType> result;
    const QV_GameDataSet* dataSet = context.GetGameDataSet();
    // Declared outside the loop because the check receives its address and may reach the view
    // stored inside it.
    ServiceView service{SettingsView{context.GetGameSettings()}};
    for (EMilestoneType type : MilestoneTypesByBoardType(board)) {
        if (dataSet && dataSet->MilestoneDataSet().IsAchivementEnabled(&service, type)) result.push_back(type);
    }
    return result;
}

// Same filter over the award list, asking the award data set instead.
std::vector<EAwardType> AchievementUtility::GetEnabledAwardType(IGameModelContext& context, EBoardType board)
{
    std::vector<EAwardType> result;
    const QV_GameDataSet* dataSet = context.GetGameDataSet();
    ServiceView service{SettingsView{context.GetGameSettings()}};
    for (EAwardType type : AwardTypesByBoardType(board)) {
        if (dataSet && dataSet->AwardDataSet().IsAchivementEnabled(&service, type)) result.push_back(type);
    }
    return result;
}

/*
 * Scores victory-point rules against a given game. The bank files each card's rule in one of two
 * maps, and its total is the sum over both, with VictoryPointCalculator evaluating one rule at a
 * time from tags, tiles, card resources or hestrels. The gained-points counter is separate:
 * changing it only prompts listeners, who are sent the freshly computed total rather than the
 * counter.
 */
#include "actions/VictoryPointBank.h"

#include <algorithm>

#include "actions/ActionContext.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_CardEffect.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_TagDataBank.h"

using Orvo::Log;

namespace {

std::vector<int> SeatIds(const QV_GameData& data)
{
    std::vector<int> ids;
    for (const auto& [id, board] : data.PlayerBoardData) ids.push_back(id);
    return ids;
}

// A player without a board or a tag bank adds nothing.
int CountTags(const QV_GameData& data, const std::vector<int>& players, ETagType tag)
{
    int count = 0;
    for (int id : players)
        if (QV_PlayerBoardData* board = data.GetPlayerBoardData(id); board && board->TagBank)
            count += board->TagBank->GetTagQuantity(tag, false);
    return count;
}

// The type is first widened to its derived tile types. For Everyone the owner is not checked at
// all, so a tile whose owner is not among the seats counts too; for other targets the owner must
// be in the player list.
int CountTiles(const QV_GameData& data, ECardTarget target, const std::vector<int>& players, EGridTileType type)
{
    if (!data.BoardData) return 0;
    int count = 0;
    for (const QV_GridSlotTileData* slot :
         data.BoardData->GetPlacedTiles(GridTileTypeHelper::GetDerivedTileTypes(type))) {
        if (!slot->PlacedTile()) continue;
        const int owner = slot->PlacedTile()->OwnerID;
        if (target == ECardTarget::Everyone || std::find(players.begin(), players.end(), owner) != players.end())
            ++count;
    }
    return count;
}

// Placed tiles of the neighbour kinds next to each placed tile of the centre kind.
int CountAdjacent(const QV_GameData& data, EGridTileType centre, const std::vector<EGridTileType>& neighbours)
{
    if (!data.BoardData) return 0;
    int count = 0;
    // Counted per centre, so one neighbour touching two centre tiles adds 2.
    for (const QV_GridSlotTileData* slot : data.BoardData->GetPlacedTiles(centre))
        count +=
            static_cast<int>(data.BoardData->GetTileSlotsInRange(slot->Infos->TileID, neighbours, 1, false).size());
    return count;
}

}  // namespace

int VictoryPointCalculator::CalculateQuantityByHestrelsOnBoard(const QV_GameData& data, ECardTarget target,
                                                               int playerId)
{
    if (!data.HestrelsTiles) {
        Log::Error("Invalid hestrels Tile in CalculateQuantityByHestrelsOnBoard");
        return 0;
    }
    const int all = data.HestrelsTiles->CountHestrelsInPlay();
    switch (target) {
    case ECardTarget::Self:
    case ECardTarget::Everyone: return all;
    // With 5 in play and 2 owned by the player, the result is 3.
    case ECardTarget::Opponents: return all - data.HestrelsTiles->CountOwnedHestrelsByPlayerID(playerId);
    default:
        Log::Error(Orvo::Format("Unhandled ECardTarget value: {0} in {1}", static_cast<int>(target),
                                "CalculateQuantityByHestrelsOnBoard"));
        return 0;
    }
}

int VictoryPointCalculator::CalculateVictoryPoints(const QV_GameData& data, int playerId, int cardId,
                                                   const IncreaseVictoryPointEffect& rule,
                                                   const QV_GameDataSet& dataSet)
{
    // The card and the board may both be null here; the cases that use them check first.
    const QV_CardData* card = dataSet.GetCardById(cardId);
    const QV_PlayerBoardData* board = data.GetPlayerBoardData(playerId);
    const std::vector<int> players = CardTargetHelper::GetTargetList(rule.VPEffectTarget, playerId, SeatIds(data));
    switch (rule.VPEffect) {
    case ECardVPEffect::Static: return rule.Value;
    case ECardVPEffect::ByTag:
        return IncreaseVictoryPointEffect::CountPerAmount(CountTags(data, players, rule.TagType), rule.TagAmount);
    case ECardVPEffect::ByTileType:
        return IncreaseVictoryPointEffect::CountPerAmount(CountTiles(data, rule.VPEffectTarget, players, rule.TileType),
                                                          rule.TileAmount);
    case ECardVPEffect::ByCardResource: {
        // A card without a resource entry, or a player without a board, is logged and scores 0.
        // The card's name is used in the message when the card is known, its id otherwise.
        if (!board || !board->m_ResourcesOnCards.count(cardId)) {
            Log::Error("ResourcesOnCards key not found for card: " +
                       (card ? card->GetLocalizedName(false) : std::to_string(cardId)));
            return 0;
        }
        const EResourceType held = card ? card->HeldResource : EResourceType::None;
        // Unlike the tag, tile and hestrel cases, this one multiplies by the rule's value: a
        // CountPerAmount result of 3 with a value of 2 gives 6 points.
        return IncreaseVictoryPointEffect::CountPerAmount(board->CountResourceOnCard(cardId, held),
                                                          rule.CardResourceAmount) *
               rule.Value;
    }
    case ECardVPEffect::ByCapital:
        // Neither the player nor the rule's target is passed on, so this counts around each placed
        // Capital tile regardless of its owner. The next case does the same for commercial
        // districts.
        return CountAdjacent(data, EGridTileType::Capital, GridTileTypeHelper::WaterTileTypes());
    case ECardVPEffect::ByCommercialDistrict:
        return CountAdjacent(data, EGridTileType::CommercialDistrict, GridTileTypeHelper::CityTileTypes());
    case ECardVPEffect::MustHaveAtLeastXResourcesOnCard:
        // All or nothing: with an amount of 3 and a value of 5, two resources give 0, while three
        // or nine give 5. The resource type comes from the rule here, not from the card.
        return board && board->CountResourceOnCard(cardId, rule.ResourceType) >= rule.CardResourceAmount ? rule.Value
                                                                                                         : 0;
    case ECardVPEffect::ByHestrel:
        return IncreaseVictoryPointEffect::CountPerAmount(
            CalculateQuantityByHestrelsOnBoard(data, rule.VPEffectTarget, playerId), rule.HestrelAmount);
    default: return 0;
    }
}

void VictoryPointBank::AddVictoryPointEffect(IActionContext& service,
                                             std::shared_ptr<const IncreaseVictoryPointEffect> rule, int cardId)
{
    if (!rule) return;
    const QV_GameDataSet* dataSet = service.GetGameDataSet();
    // Only positive ids are looked up, so a corporation's negative id leaves the card null and its
    // rule goes into the general map.
    const QV_ProjectCardData* card = cardId > 0 && dataSet ? dataSet->Cards.GetCardById(cardId) : nullptr;
    if (card && card->Color == ECardColor::Events) {
        m_RedVictoryPointEffects[cardId] = rule;
    } else {
        m_VictoryPointEffects[cardId] = rule;
    }
    IPlayerLiveState* live = service.GetLiveState();
    if (live && live->GetAILevel(m_PlayerID) == EAILevel::Hard) rule->HandleDynamicValueModifier(m_PlayerID, service);
}

int VictoryPointBank::CalculateVictoryPoints(const QV_GameData& data, const QV_GameDataSet& dataSet) const
{
    int total = 0;
    // Event cards' rules count like the others. Dereferencing the rule relies on
    // AddVictoryPointEffect having refused null ones.
    for (const RuleMap* rules : {&m_VictoryPointEffects, &m_RedVictoryPointEffects})
        for (const auto& [cardId, rule] : *rules)
            total += VictoryPointCalculator::CalculateVictoryPoints(data, m_PlayerID, cardId, *rule, dataSet);
    return total;
}

void VictoryPointBank::SetVictoryPoints(int value, const QV_GameData* data, const QV_GameDataSet* dataSet)
{
    if (value == VictoryPointsGained) return;
    // Stored before the event is raised, so a listener that reads the counter sees the new value.
    VictoryPointsGained = value;
    // Without listeners the recount over all rules is skipped.
    if (m_OnVictoryPointsChanged->Empty()) return;
    // If either data pointer is missing, listeners receive 0.
    const int total = data && dataSet ? CalculateVictoryPoints(*data, *dataSet) : 0;
    m_OnVictoryPointsChanged->Raise(total, total);
}

// The maps are duplicated, so a rule added to the copy does not reach the original, though the
// rule objects themselves are shared. Because the event is shared, a counter change on the copy
// also notifies the original's listeners.
std::unique_ptr<BaseData> VictoryPointBank::Copy() const
{
    auto copy = std::make_unique<VictoryPointBank>(m_PlayerID);
    copy->VictoryPointsGained = VictoryPointsGained;
    copy->m_OnVictoryPointsChanged = m_OnVictoryPointsChanged;
    copy->m_VictoryPointEffects = m_VictoryPointEffects;
    copy->m_RedVictoryPointEffects = m_RedVictoryPointEffects;
    return copy;
}

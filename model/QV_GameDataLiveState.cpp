/*
 * Answers questions about a running game by reading one game data afresh on each call, so nothing
 * here needs refreshing when the game moves on. Queries that read a player's board find it through
 * Board() and fall back to a neutral answer when there is none, such as 0, None, an empty list or
 * -1 for a price. Queries on the map, the tiles or the settings do the same when their source is
 * missing. The writes here touch only the temporary wild tag count in a player's tag bank, though
 * GetAIDynamicValues also hands out a pointer through which AI values can be changed.
 */
#include "model/QV_GameDataLiveState.h"

#include <algorithm>

#include "model/IGameModelContext.h"
#include "model/QV_GameData.h"

// The result is mutable even though the method is const, because constness does not reach through
// the m_GameData reference. The setters and GetAIDynamicValues rely on that.
QV_PlayerBoardData* QV_GameDataLiveState::Board(int playerId) const { return m_GameData.GetPlayerBoardData(playerId); }

std::vector<int> QV_GameDataLiveState::GetPlayersLocalIDs() const
{
    std::vector<int> ids;
    for (const auto& entry : m_GameData.PlayerBoardData) ids.push_back(entry.first);
    return ids;
}

int QV_GameDataLiveState::GetGlobalParameterValue(EGlobalParameter parameter) const
{
    const QV_GlobalParameterGameData* data = m_GameData.GetGlobalParameterData(parameter);
    // A parameter without data reads as 0, so a caller cannot tell it from one whose value is 0.
    return data ? data->Value : 0;
}

bool QV_GameDataLiveState::IsGlobalParameterAtMax(EGlobalParameter parameter) const
{
    const QV_GlobalParameterGameData* data = m_GameData.GetGlobalParameterData(parameter);
    // A parameter without data counts as not at its maximum.
    return data && data->HasReachedMaxValue();
}

float QV_GameDataLiveState::GetGlobalParameterCompletionPercentage() const
{
    return m_GameData.GetGlobalParameterCompletionPercentage();
}

int QV_GameDataLiveState::CountPlacedTiles(const std::vector<EGridTileType>& types, int ownerId, bool kethraOnly) const
{
    if (!m_GameData.BoardData) return 0;
    // Owner 0 stands for tiles of any owner and picks the overload that takes no owner.
    const auto slots = ownerId == 0 ? m_GameData.BoardData->GetPlacedTiles(types)
                                    : m_GameData.BoardData->GetPlacedTiles(ownerId, types);
    // Without kethraOnly the predicate accepts every slot. With 5 matching slots, 2 of them on
    // Kethra, the result is 5 for false and 2 for true.
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [kethraOnly](const QV_GridSlotTileData* slot) {
        return !kethraOnly || slot->IsOnKethra();
    }));
}

bool QV_GameDataLiveState::HasAvailableSlotNear(int count, EGridTileType tileType, int playerId) const
{
    if (!m_GameData.BoardData) return false;
    // Player 0 is passed on as -1 here, whereas CountPlacedTiles switches overloads for owner 0.
    // The tile type is widened to its derived types first, and one fitting slot is enough for
    // true.
    return !m_GameData.BoardData
                ->GetAvailableSlotsNear(playerId == 0 ? -1 : playerId, count,
                                        GridTileTypeHelper::GetDerivedTileTypes(tileType))
                .empty();
}

int QV_GameDataLiveState::GetTagQuantity(int playerId, ETagType tag) const
{
    const QV_PlayerBoardData* board = Board(playerId);
    return board ? board->TagBank->GetTagQuantity(tag, false) : 0;
}

int QV_GameDataLiveState::GetWildTagQuantity(int playerId) const { return GetTagQuantity(playerId, ETagType::Wild); }

int QV_GameDataLiveState::GetTemporaryNumberOfWildTagsRemaining(int playerId)
{
    QV_PlayerBoardData* board = Board(playerId);
    return board ? board->TagBank->TemporaryNumberOfWildTagsRemaining.GetSetValue() : 0;
}

void QV_GameDataLiveState::SetTemporaryNumberOfWildTagsRemaining(int playerId, int value)
{
    // Without a board the value is dropped silently, and the getter goes on answering 0.
    if (QV_PlayerBoardData* board = Board(playerId))
        board->TagBank->TemporaryNumberOfWildTagsRemaining.ForceSetValue(value);
}

void QV_GameDataLiveState::ResetTemporaryNumberOfWildTagsRemaining(int playerId)
{
    // Uses the holder's own Reset instead of forcing a 0, which would count as a set value.
    if (QV_PlayerBoardData* board = Board(playerId)) board->TagBank->TemporaryNumberOfWildTagsRemaining.Reset();
}

int QV_GameDataLiveState::GetGlobalRequirementsModifier(int playerId) const
{
    const QV_PlayerBoardData* board = Board(playerId);
    return board ? board->PassiveValues->GlobalRequirementsModifier : 0;
}

int QV_GameDataLiveState::GetSpecificGlobalParameterRequirementsModifier(int playerId, EGlobalParameter parameter) const
{
    const QV_PlayerBoardData* board = Board(playerId);
    if (!board) return 0;
    const auto& map = board->PassiveValues->SpecificGlobalParameterRequirementsModifier;
    // Looked up with find because the map is const and a missing entry simply means no modifier.
    auto it = map.find(parameter);
    return it == map.end() ? 0 : it->second;
}

int QV_GameDataLiveState::GetTemporaryGlobalParameterDiscount(int playerId) const
{
    const QV_PlayerBoardData* board = Board(playerId);
    return board ? board->PassiveValues->TemporaryGlobalParameterDiscount : 0;
}

ECardRequirementIgnoring QV_GameDataLiveState::GetTemporaryIgnoringGlobalParameterRequirements(int playerId) const
{
    const QV_PlayerBoardData* board = Board(playerId);
    return board ? board->PassiveValues->TemporaryIgnoringGlobalParameterRequirements : ECardRequirementIgnoring::None;
}

bool QV_GameDataLiveState::IsCardUsed(int playerId, int cardId) const
{
    const QV_PlayerBoardData* board = Board(playerId);
    // The null check must stay in front, since the search reads the board's list.
    return board && std::find(board->UsedCards.begin(), board->UsedCards.end(), cardId) != board->UsedCards.end();
}

int QV_GameDataLiveState::GetResourceQuantity(int playerId, EResourceType type, bool production) const
{
    const QV_PlayerBoardData* board = Board(playerId);
    // The record is null both for a missing board and for a type the bank does not hold, so one
    // check below covers the two cases.
    const QV_PlayerProductionResourceData* record = board ? board->ResourceBank->GetResourceByType(type) : nullptr;
    if (!record) return 0;
    return production ? record->ProductionQuantity : record->Quantity();
}

int QV_GameDataLiveState::GetCardResourceQuantity(int playerId, EResourceType type) const
{
    const QV_PlayerBoardData* board = Board(playerId);
    return board ? board->CountResourceOnAllCard(type) : 0;
}

int QV_GameDataLiveState::GetCardResourceQuantityOnCard(int playerId, int cardId, EResourceType type) const
{
    const QV_PlayerBoardData* board = Board(playerId);
    return board ? board->CountResourceOnCard(cardId, type) : 0;
}

int QV_GameDataLiveState::GetVovavedavuroRating(int playerId) const
{
    const QV_PlayerBoardData* board = Board(playerId);
    return board ? board->VovavedavuroRating : 0;
}

std::vector<RemovedResourceData> QV_GameDataLiveState::GetResourceRemovedThisGeneration(int playerId) const
{
    const QV_PlayerBoardData* board = Board(playerId);
    // Returns a copy, so the caller's list does not follow later removals.
    return board ? board->ResourceRemovedThisGeneration : std::vector<RemovedResourceData>{};
}

int QV_GameDataLiveState::CountOwnedHestrelsByPlayerID(int playerId) const
{
    return m_GameData.HestrelsTiles ? m_GameData.HestrelsTiles->CountOwnedHestrelsByPlayerID(playerId) : 0;
}

AIPlayerDynamicValues* QV_GameDataLiveState::GetAIDynamicValues(int playerId)
{
    QV_PlayerBoardData* board = Board(playerId);
    // The board keeps ownership. Null means either no board or a board without AI values.
    return board ? board->PlayerDynamicValues.get() : nullptr;
}

EAILevel QV_GameDataLiveState::GetAILevel(int playerId) const
{
    return m_Settings ? m_Settings->GetPlayerAILevel(playerId) : EAILevel::None;
}

EBoardType QV_GameDataLiveState::GetBoardType() const
{
    // Without board data the answer is still a real board type, so lookups by the current board,
    // as in QV_GameDataSet, then get the Oskarel entries.
    return m_GameData.BoardData ? m_GameData.BoardData->BoardType : EBoardType::Oskarel;
}

ECorporationType QV_GameDataLiveState::GetCorporationType(int playerId) const
{
    const QV_PlayerBoardData* board = Board(playerId);
    return board ? board->Corporation : ECorporationType::None;
}

int QV_GameDataLiveState::GetNewProjectBuyoutPrice(int playerId) const
{
    const QV_PlayerBoardData* board = Board(playerId);
    // -1 means no special price, and QV_GameDataSet::GetCardPurchaseCostForPlayer then uses the
    // general cost. A 0 here would be taken as a price of 0.
    return board ? board->PassiveValues->NewProjectBuyoutPrice : -1;
}

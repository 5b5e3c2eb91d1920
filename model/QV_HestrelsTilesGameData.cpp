/*
 * Runs the level track, markers and trading player of the Hestrel tiles in a game. A relative
 * level change is checked first, against the track's bounds, the markers already built and the
 * acting player's ability to take the next reward, and is applied only if it passes. The
 * collection creates tiles at their base level, adds up per-tile counts and spreads a level change
 * over all tiles by trying the players in turn.
 */
#include "model/QV_HestrelsTilesGameData.h"

#include <algorithm>

#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/CopyOf.h"
#include "model/IGameModelContext.h"
#include "model/QV_CustomSetupData.h"
#include "model/QV_EnumNames.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerResourceDataBank.h"

bool QV_HestrelsTile::CanHestrelReceiveResourcesFrom(IGameModelContext& context, int playerLocalId) const
{
    if (playerLocalId == 0) {
        Orvo::Log::Error("Player that want to check hestrel resource is player 0.");
        return false;
    }
    const QV_GameDataSet* dataSet = context.GetGameDataSet();
    const QV_HestrelsTileData* definition = nullptr;
    if (dataSet && dataSet->HestrelsTiles) {
        for (const auto& tile : dataSet->HestrelsTiles->Cards) {
            if (tile && tile->HestrelType() == m_HestrelTileType) {
                definition = tile.get();
                break;
            }
        }
    }
    // From here on the answer is yes unless the next reward is a card resource; a missing
    // definition or reward does not block the player.
    if (!definition) return true;
    const auto& bonuses = definition->HestrelCreationBonuses();
    // The number of markers built is also the index of the next reward: with two markers present,
    // the third entry is examined.
    const std::size_t index = m_PlayerIDsHestrels.size();
    if (index >= bonuses.size() || !bonuses[index]) return true;
    // The cast gives null for any other kind of action, which needs no card to receive it.
    const auto* change = dynamic_cast<const ModifyResourceQuantityAction*>(bonuses[index].get());
    if (!change || !ResourcesHelperMethods::IsCardResource(change->Parameters.ResourceType)) return true;
    QV_GameData* gameData = context.GetGameData();
    const QV_PlayerBoardData* board = gameData ? gameData->GetPlayerBoardData(playerLocalId) : nullptr;
    if (!board) return false;
    Orvo::AList<int>* cards = board->GetCardsThatHoldResources(change->Parameters.ResourceType, ETagType::None);
    // Emptiness is read before the list is released, since it must not be used afterwards.
    const bool any = !cards->empty();
    cards->Release();
    return any;
}

bool QV_HestrelsTile::CanChangeLevelBy(int amount, int sourcePlayerLocalId, IGameModelContext& context) const
{
    if (!CanHestrelReceiveResourcesFrom(context, sourcePlayerLocalId)) return false;
    const int target = m_CurrentLevel + amount;
    // The level may not drop below the number of markers. With two markers at level 3, -1 is
    // allowed and -2 refused; +4 is refused too, as 7 exceeds MAX_LEVEL. The target is not
    // clamped, so a change happens in full or not at all.
    return target >= 0 && target <= MAX_LEVEL && target >= static_cast<int>(m_PlayerIDsHestrels.size());
}

bool QV_HestrelsTile::TryChangeLevelBy(int amount, int sourcePlayerLocalId, IGameModelContext& context)
{
    if (!CanChangeLevelBy(amount, sourcePlayerLocalId, context)) return false;
    m_CurrentLevel += amount;
    return true;
}

void QV_HestrelsTile::SetLevel(int level)
{
    // A level out of range is ignored, leaving the current one. Unlike CanChangeLevelBy, this does
    // not look at the markers.
    if (level >= 0 && level <= MAX_LEVEL) m_CurrentLevel = level;
}

void QV_HestrelsTile::BuildHestrel(int playerLocalId)
{
    // The marker is added first so that the comparison uses the new count. A tile with one marker
    // at level 1 moves to level 2, while one at level 4 stays there. A player with several markers
    // appears several times in the list.
    m_PlayerIDsHestrels.push_back(playerLocalId);
    if (m_CurrentLevel < static_cast<int>(m_PlayerIDsHestrels.size())) ++m_CurrentLevel;
}

void QV_HestrelsTile::SetTradingPlayer(int playerLocalId)
{
    m_PlayerTrading = playerLocalId;
    // Trading drops the track to the number of markers, not to the base level: level 5 with two
    // markers becomes 2. RemoveTradeFleet later leaves the level alone.
    ResetLevel();
}

int QV_HestrelsTile::CountOwnedHestrelsByPlayerID(int playerLocalId) const
{
    return static_cast<int>(std::count(m_PlayerIDsHestrels.begin(), m_PlayerIDsHestrels.end(), playerLocalId));
}

std::vector<int> QV_HestrelsTile::GetHestrelOwnersIds() const
{
    std::vector<int> owners;
    for (int id : m_PlayerIDsHestrels) {
        // Repeats are dropped and the order of first markers is kept, so 2, 1, 2 gives 2, 1.
        if (std::find(owners.begin(), owners.end(), id) == owners.end()) owners.push_back(id);
    }
    return owners;
}

std::unique_ptr<BaseData> QV_HestrelsTile::Copy() const
{
    // The constructor sets the current level to the base level too, so the real current level has
    // to be restored afterwards.
    auto copy = std::make_unique<QV_HestrelsTile>(m_HestrelTileType, m_BaseLevel);
    copy->m_CurrentLevel = m_CurrentLevel;
    copy->m_PlayerTrading = m_PlayerTrading;
    copy->m_PlayerIDsHestrels = m_PlayerIDsHestrels;
    return copy;
}

std::string QV_HestrelsTile::ToString() const
{
    std::string owners;
    for (std::size_t i = 0; i < m_PlayerIDsHestrels.size(); ++i) {
        owners += (i ? "," : "") + std::to_string(m_PlayerIDsHestrels[i]);
    }
    return Orvo::Format("{0}, level {1}. Trading with {2}.\n", EnumName(m_HestrelTileType), m_CurrentLevel,
                        m_PlayerTrading) +
           "\t Hestrels : [" + owners + "]";
}

QV_HestrelsTilesGameData::QV_HestrelsTilesGameData(const std::vector<const QV_HestrelsTileData*>& definitions,
                                                   const QV_GameDataSet* dataSet, const QV_CustomSetupData* customSetup)
    : m_GameDataSet(dataSet), m_CustomSetup(customSetup)
{
    for (const QV_HestrelsTileData* definition : definitions) {
        if (definition) AddNewHestrel(*definition);
    }
}

int QV_HestrelsTilesGameData::GetHestrelBaseLevel(const QV_HestrelsTileData& definition) const
{
    if (m_CustomSetup) {
        // The first matching override wins and is returned as it stands, even when there is no
        // data set.
        for (const HestrelLevelSetup& entry : m_CustomSetup->OverrideHestrelLevel) {
            if (entry.HestrelType == definition.HestrelType()) return entry.HestrelLevelOverride;
        }
    }
    if (!m_GameDataSet) {
        Orvo::Log::Error("The m_GameDataSet send was found null in QV_HestrelsTilesGameData");
        return 0;
    }
    return m_GameDataSet->HestrelsBaseLevel();
}

void QV_HestrelsTilesGameData::AddNewHestrel(const QV_HestrelsTileData& definition)
{
    Tiles.push_back(std::make_unique<QV_HestrelsTile>(definition.HestrelType(), GetHestrelBaseLevel(definition)));
}

QV_HestrelsTile* QV_HestrelsTilesGameData::operator[](EHestrelType type) const
{
    // Gives the first tile of that type, or null. The tile stays owned by Tiles, so the pointer
    // dies when the tile is removed.
    for (const auto& tile : Tiles) {
        if (tile->HestrelTileType() == type) return tile.get();
    }
    return nullptr;
}

int QV_HestrelsTilesGameData::IndexOf(const QV_HestrelsTile* tile) const
{
    for (std::size_t i = 0; i < Tiles.size(); ++i) {
        if (Tiles[i].get() == tile) return static_cast<int>(i);
    }
    return -1;
}

bool QV_HestrelsTilesGameData::Remove(EHestrelType type)
{
    for (auto it = Tiles.begin(); it != Tiles.end(); ++it) {
        if ((*it)->HestrelTileType() == type) {
            // Erasing invalidates the iterator, so the loop must end here; only the first match is
            // removed.
            Tiles.erase(it);
            return true;
        }
    }
    return false;
}

int QV_HestrelsTilesGameData::CountOwnedHestrelsByPlayerID(int playerLocalId) const
{
    int count = 0;
    for (const auto& tile : Tiles) count += tile->CountOwnedHestrelsByPlayerID(playerLocalId);
    return count;
}

int QV_HestrelsTilesGameData::CountHestrelsInPlay() const
{
    int count = 0;
    for (const auto& tile : Tiles) count += static_cast<int>(tile->PlayerIDsHestrels().size());
    return count;
}

void QV_HestrelsTilesGameData::ChangeAllHestrelsLevelBy(int amount, IGameModelContext& context)
{
    QV_GameData* gameData = context.GetGameData();
    if (!gameData) return;
    for (const auto& tile : Tiles) {
        for (const auto& entry : gameData->PlayerBoardData) {
            // The player matters only for the reward check, so a later player can still move a
            // tile that an earlier one could not. The break keeps the tile from moving once per
            // player. A tile that nobody may move, such as one at level 6 with an amount of 1,
            // stays put.
            if (tile->CanChangeLevelBy(amount, entry.first, context)) {
                tile->TryChangeLevelBy(amount, entry.first, context);
                break;
            }
        }
    }
}

int QV_HestrelsTilesGameData::RemoveAllTradeFleetsOwnedByPlayer(int playerLocalId)
{
    int count = 0;
    for (const auto& tile : Tiles) {
        if (tile->PlayerTrading() == playerLocalId) {
            tile->RemoveTradeFleet();
            ++count;
        }
    }
    return count;
}

std::unique_ptr<BaseData> QV_HestrelsTilesGameData::Copy() const
{
    auto copy = std::make_unique<QV_HestrelsTilesGameData>(m_GameDataSet, m_CustomSetup);
    // Tiles are copied one by one, so level changes on the copy do not reach this game. The data
    // set and custom set-up are shared pointers to data this class does not own, and they must
    // outlive both.
    for (const auto& tile : Tiles) copy->Tiles.push_back(CopyOf(tile));
    copy->LastAffectedHestrel = LastAffectedHestrel;
    return copy;
}

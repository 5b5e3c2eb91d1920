// The live Hestrel tiles of a game: trade track, markers and trade fleet of each tile.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "model/BaseData.h"
#include "model/QV_RulesTypes.h"

class IGameModelContext;
class QV_GameDataSet;
class QV_HestrelsTileData;
class QV_CustomSetupData;

class QV_HestrelsTile : public BaseData {
public:
    static constexpr int MAX_LEVEL = 6;
    static constexpr int MAX_TOTAL_HESTRELS_COUNT = 3;

    QV_HestrelsTile(EHestrelType type, int level) : m_HestrelTileType(type), m_CurrentLevel(level), m_BaseLevel(level)
    {
        m_PlayerIDsHestrels.reserve(3);
    }

    EHestrelType HestrelTileType() const { return m_HestrelTileType; }
    int CurrentLevel() const { return m_CurrentLevel; }
    std::string CurrentLevelAsText() const { return std::to_string(m_CurrentLevel + 1); }
    int BaseLevel() const { return m_BaseLevel; }
    int PlayerTrading() const { return m_PlayerTrading; }
    const std::vector<int>& PlayerIDsHestrels() const { return m_PlayerIDsHestrels; }

    // Whether the player can receive the build reward of the tile's next marker (a card-resource reward needs a
    // card of the player holding that resource). Player 0 is refused (logged); a tile without definition can.
    bool CanHestrelReceiveResourcesFrom(IGameModelContext& context, int playerLocalId) const;
    bool CanChangeLevelBy(int amount, int sourcePlayerLocalId, IGameModelContext& context) const;
    bool TryChangeLevelBy(int amount, int sourcePlayerLocalId, IGameModelContext& context);
    void ResetLevel() { m_CurrentLevel = static_cast<int>(m_PlayerIDsHestrels.size()); }
    void SetLevel(int level);
    void BuildHestrel(int playerLocalId);
    void SetTradingPlayer(int playerLocalId);
    void RemoveTradeFleet() { m_PlayerTrading = -1; }
    int CountOwnedHestrelsByPlayerID(int playerLocalId) const;
    bool HasHestrelBuiltByPlayer(int playerLocalId) const { return CountOwnedHestrelsByPlayerID(playerLocalId) > 0; }
    std::vector<int> GetHestrelOwnersIds() const;

    std::unique_ptr<BaseData> Copy() const override;
    std::string ToString() const override;

private:
    EHestrelType m_HestrelTileType = EHestrelType::Any;
    int m_CurrentLevel = 0;
    int m_BaseLevel = 0;
    int m_PlayerTrading = 0;
    std::vector<int> m_PlayerIDsHestrels;
};

class QV_HestrelsTilesGameData : public BaseData {
public:
    explicit QV_HestrelsTilesGameData(const QV_GameDataSet* dataSet, const QV_CustomSetupData* customSetup = nullptr)
        : m_GameDataSet(dataSet), m_CustomSetup(customSetup)
    {}
    // One tile per definition, in order, each at its base level. The custom set-up (none in ordinary play) may
    // override base levels.
    QV_HestrelsTilesGameData(const std::vector<const QV_HestrelsTileData*>& definitions, const QV_GameDataSet* dataSet,
                             const QV_CustomSetupData* customSetup = nullptr);

    const QV_GameDataSet* m_GameDataSet = nullptr;
    std::vector<std::unique_ptr<QV_HestrelsTile>> Tiles;
    // The tile the last track move of this game changed; Any before the first.
    EHestrelType LastAffectedHestrel = EHestrelType::Any;

    int GetHestrelBaseLevel(const QV_HestrelsTileData& definition) const;
    void AddNewHestrel(const QV_HestrelsTileData& definition);

    QV_HestrelsTile* operator[](EHestrelType type) const;
    QV_HestrelsTile* operator[](std::size_t index) const { return Tiles[index].get(); }
    int Count() const { return static_cast<int>(Tiles.size()); }
    void Add(std::unique_ptr<QV_HestrelsTile> tile) { Tiles.push_back(std::move(tile)); }
    void Clear() { Tiles.clear(); }
    bool Contains(EHestrelType type) const { return (*this)[type] != nullptr; }
    int IndexOf(const QV_HestrelsTile* tile) const;
    bool Remove(EHestrelType type);
    void RemoveAt(std::size_t index) { Tiles.erase(Tiles.begin() + static_cast<std::ptrdiff_t>(index)); }
    auto begin() const { return Tiles.begin(); }
    auto end() const { return Tiles.end(); }

    int CountOwnedHestrelsByPlayerID(int playerLocalId) const;
    int CountHestrelsInPlay() const;
    // Each tile moves once, for the first player (in the context's game data order) allowed to move it.
    void ChangeAllHestrelsLevelBy(int amount, IGameModelContext& context);
    int RemoveAllTradeFleetsOwnedByPlayer(int playerLocalId);

    std::unique_ptr<BaseData> Copy() const override;

private:
    const QV_CustomSetupData* m_CustomSetup = nullptr;
};

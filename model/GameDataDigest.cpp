/*
 * Folds chosen fields of the game data into one 64-bit number, so that two states can be compared
 * by their digests. Of covers the whole game and the OfPart overloads one part each; both feed a
 * Hasher through the same helpers where they share a layout. The digest depends on the order and
 * number of the values added, so adding, dropping or moving an Add changes the results. Equal
 * digests do not strictly prove equal data.
 */
#include "model/GameDataDigest.h"

#include <array>
#include <cstddef>
#include <cstdio>

#include "foundation/EnumInfo.h"
#include "model/AchievementHandler.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GameData.h"
#include "model/QV_GlobalParameterGameData.h"
#include "model/QV_GridSlotTileData.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "model/QV_TagDataBank.h"

namespace {

// The 64-bit FNV prime. Products wrap modulo 2^64, which is well defined for unsigned integers.
constexpr std::uint64_t kPrime = 1099511628211ull;

// kPrimePowers[n] is the prime to the power n, modulo 2^64.
constexpr std::array<std::uint64_t, 9> PrimePowers()
{
    std::array<std::uint64_t, 9> powers{};
    powers[0] = 1;
    for (std::size_t n = 1; n < powers.size(); ++n) powers[n] = powers[n - 1] * kPrime;
    return powers;
}
// Nine entries, because Add can have from 0 to 8 zero bytes left over.
constexpr std::array<std::uint64_t, 9> kPrimePowers = PrimePowers();

// 64-bit FNV-1a over the bytes of each integer, little end first.
class Hasher {
public:
    // Hashes all eight bytes but loops only until the remaining ones are zero. For 258 the loop
    // takes bytes 2 and 1, then multiplies by the prime to the power 6; for 0 it does not run and
    // the power is 8. A negative value has its top bits set and goes through all eight rounds.
    void Add(std::int64_t value)
    {
        auto bits = static_cast<std::uint64_t>(value);
        int i = 0;
        for (; i < 8 && bits != 0; ++i) {
            m_Hash ^= bits & 0xffu;
            m_Hash *= kPrime;
            bits >>= 8;
        }
        // Each zero byte left only multiplies by the prime.
        m_Hash *= kPrimePowers[static_cast<std::size_t>(8 - i)];
    }
    template <typename List>
    void AddList(const List& list)
    {
        // The length keeps neighbouring lists apart: {1,2},{3} adds 2,1,2,1,3 while {1},{2,3} adds
        // 1,1,2,2,3.
        Add(static_cast<std::int64_t>(list.size()));
        for (const auto& value : list) Add(static_cast<std::int64_t>(value));
    }
    std::uint64_t Value() const { return m_Hash; }

private:
    std::uint64_t m_Hash = 1469598103934665603ull;
};

void AddParameter(Hasher& hash, const QV_GlobalParameterGameData* parameter)
{
    // An absent parameter still adds a value, so those after it keep their place and it differs
    // from one at 0.
    hash.Add(parameter ? parameter->Value : -1000);
}

void AddBoard(Hasher& hash, const QV_PlayerBoardData& board)
{
    hash.Add(board.PlayerLocalID);
    hash.Add(static_cast<std::int64_t>(board.Corporation));
    hash.Add(board.VovavedavuroRating);
    if (board.ResourceBank) {
        for (EResourceType type : Orvo::EnumInfo<EResourceType>::Values()) {
            const auto* record = board.ResourceBank->GetResourceByType(type);
            // Types without a record are skipped, which is why the type is added along with the
            // amounts.
            if (!record) continue;
            hash.Add(static_cast<std::int64_t>(type));
            hash.Add(record->Quantity());
            hash.Add(record->ProductionQuantity);
        }
    }
    // Each tag adds exactly one number in the enum's order, so the tag itself need not be added.
    if (board.TagBank)
        for (ETagType tag : Orvo::EnumInfo<ETagType>::Values()) hash.Add(board.TagBank->GetTagQuantity(tag, false));
    hash.AddList(board.HandCards);
    hash.AddList(board.UsedCards);
    hash.AddList(board.HandOndrelCards);
    hash.AddList(board.UsedOndrelCards);
    for (const auto& [card, resources] : board.m_ResourcesOnCards)
        for (const auto& [type, amount] : resources) {
            // The card is repeated for each of its resources; a card with no resource entries adds
            // nothing.
            hash.Add(card);
            hash.Add(static_cast<std::int64_t>(type));
            hash.Add(amount);
        }
    hash.AddList(board.m_TradeFleetsAvailable);
}

// Adds no count of its own, and expects every entry to hold a tile.
void AddTiles(Hasher& hash, const QV_HestrelsTilesGameData& tiles)
{
    for (const auto& tile : tiles.Tiles) {
        hash.Add(static_cast<std::int64_t>(tile->HestrelTileType()));
        hash.Add(tile->CurrentLevel());
    }
}

// Serves both awards and milestones. An empty slot adds -1 twice, so the same achievement in
// another slot gives another digest.
template <typename Type>
std::uint64_t OfAchievements(const QV_GameAchievementsData<Type>& achievements)
{
    Hasher hash;
    hash.Add(achievements.AllowedAchievements);
    hash.Add(achievements.PurchasedAchievements);
    for (const auto& slot : achievements.Achievements) {
        hash.Add(slot ? static_cast<std::int64_t>(slot->Type) : -1);
        hash.Add(slot ? slot->PlayerID : -1);
    }
    return hash.Value();
}

}  // namespace

std::uint64_t GameDataDigest::OfPart(const QV_GlobalParameterGameData& parameter)
{
    Hasher hash;
    hash.Add(parameter.Value);
    hash.Add(parameter.MinValue);
    hash.Add(parameter.MaxValue);
    hash.Add(parameter.IncreaseMultiplier);
    return hash.Value();
}

std::uint64_t GameDataDigest::OfPart(const QV_GameBoardData& board)
{
    Hasher hash;
    hash.Add(static_cast<std::int64_t>(board.BoardType));
    for (const QV_GridSlotTileData* slot : board.AllTileSlots()) {
        const QV_GridTileData* tile = slot ? slot->PlacedTile() : nullptr;
        // Every slot adds three numbers, even an empty one, so this digest also covers the board's
        // layout. Of adds only the slots that hold a tile.
        hash.Add(slot ? slot->TileID() : -1);
        hash.Add(tile ? static_cast<std::int64_t>(tile->TileType) : -1);
        hash.Add(tile ? tile->OwnerID : -1);
    }
    return hash.Value();
}

std::uint64_t GameDataDigest::OfPart(const QV_AwardsData& awards) { return OfAchievements(awards); }

std::uint64_t GameDataDigest::OfPart(const QV_MilestonesData& milestones) { return OfAchievements(milestones); }

std::uint64_t GameDataDigest::OfPart(const QV_HestrelsTilesGameData& tiles)
{
    Hasher hash;
    hash.Add(static_cast<std::int64_t>(tiles.Tiles.size()));
    AddTiles(hash, tiles);
    // Trading player and player lists count only in this digest; Of takes just type and level from
    // AddTiles.
    for (const auto& tile : tiles.Tiles) {
        hash.Add(tile->PlayerTrading());
        hash.AddList(tile->PlayerIDsHestrels());
    }
    return hash.Value();
}

std::uint64_t GameDataDigest::OfPart(const QV_PlayerBoardData& board)
{
    Hasher hash;
    AddBoard(hash, board);
    return hash.Value();
}

std::uint64_t GameDataDigest::Of(const QV_GameData& data)
{
    Hasher hash;
    hash.Add(data.GenerationLevel);
    AddParameter(hash, data.OceanLevel.Peek());
    AddParameter(hash, data.OxygenLevel.Peek());
    AddParameter(hash, data.TemperatureLevel.Peek());
    AddParameter(hash, data.DroviaScaleLevel.Peek());
    hash.AddList(data.ActionCardsDeck);
    hash.AddList(data.DiscardedCards);
    hash.AddList(data.OndrelCardsDeck);
    hash.AddList(data.Corporations);
    if (data.BoardData)
        for (const QV_GridSlotTileData* slot : data.BoardData.Peek()->AllTileSlots()) {
            const QV_GridTileData* tile = slot ? slot->PlacedTile() : nullptr;
            // The slot's TileID, added below, still tells where each tile lies although empty
            // slots are passed over.
            if (!tile) continue;
            hash.Add(slot->TileID());
            hash.Add(static_cast<std::int64_t>(tile->TileType));
            hash.Add(tile->OwnerID);
        }
    if (data.HestrelsTiles) AddTiles(hash, *data.HestrelsTiles.Peek());
    // An absent board is skipped; the others are told apart by the PlayerLocalID that AddBoard
    // adds first.
    for (std::size_t i = 0; i < data.PlayerBoardData.size(); ++i)
        if (const QV_PlayerBoardData* board = data.PlayerBoardData.Peek(i)) AddBoard(hash, *board);
    return hash.Value();
}

std::string GameDataDigest::ToHex(std::uint64_t digest)
{
    // Sixteen digits and the terminating zero. Padding keeps the width fixed: 255 gives fourteen
    // zeros and ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
    return text;
}

std::string GameDataDigest::OfText(const std::string& text)
{
    std::uint64_t hash = 1469598103934665603ull;
    // Reading the characters as unsigned keeps bytes above 127 from being sign-extended into the
    // upper bits. Each character takes one round, unlike the eight bytes that Hasher spends on an
    // integer.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return ToHex(hash);
}

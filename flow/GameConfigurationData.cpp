/*
 * Fills the configuration record of a new game from its table, either from the table alone or with
 * the first player, order, flags and version the caller gives. Both ways first pass a gate on a
 * shared counter; when that is zero or below, an error is logged and the caller gets a default
 * record back.
 */
#include <chrono>

#include "engine/core/Random.h"
#include "flow/OnlineRecords.h"
#include "flow/QV_GameInfo.h"
#include "foundation/Log.h"

namespace Fennick::CorvaneModule {

namespace {

const Orvo::LogTag& kTag = Orvo::LogTags::Multiplayer;

bool MayBeMade()
{
    if (GameConfigurationData::OnlineBridges > 0) return true;
    Orvo::Log::Error("GameConfigurationData should not be created outside play mode", kTag);
    return false;
}

std::int32_t DrawPriority() { return engine::Random::Range(1, 100000); }

// The low 32 bits of the clock in ticks of 100 ns.
std::int32_t ClockTicksLow()
{
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    // The low half of the tick count wraps after 2^32 ticks, about 429 seconds, and can come out
    // negative once it is signed.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) & 0xffffffffu));
}

}  // namespace

GameConfigurationData GameConfigurationData::ForLocalGame(const QV_GameInfo& table)
{
    GameConfigurationData record;
    if (!MayBeMade()) return record;
    Orvo::Log::Debug("GameConfigurationData without params");
    record.Priority = DrawPriority();
    // A table that has no encoded settings gives an empty string here, not an absent value.
    record.GameInfoData = table.GetGameInfoByteData().value_or("");
    return record;
}

GameConfigurationData GameConfigurationData::ForCreation(std::int32_t firstPlayer, const QV_GameInfo& table,
                                                         bool isRematch, bool isInvitationGame,
                                                         std::vector<std::int32_t> playerOrder,
                                                         std::int32_t onlineGameVersion)
{
    GameConfigurationData record;
    if (!MayBeMade()) return record;
    Orvo::Log::Debug("GameConfigurationData with params");
    record.FirstPlayer = firstPlayer;
    record.GameInfoData = table.GetGameInfoByteData().value_or("");
    record.IsRematch = isRematch;
    record.IsInvitationGame = isInvitationGame;
    // The process generator serves presentation only; no game state draws from it.
    engine::Random::InitState(ClockTicksLow());
    // Drawn after the reseeding above, so it follows the clock; ForLocalGame draws from whatever
    // state the generator is in.
    record.Priority = DrawPriority();
    record.PlayerOrder = std::move(playerOrder);
    record.OnlineGameVersion = onlineGameVersion;
    return record;
}

}  // namespace Fennick::CorvaneModule

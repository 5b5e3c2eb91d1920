#include "app/LeaderboardManager.h"

#include "app/NotImplementedError.h"

namespace Orvo {

void LeaderboardManagerUnbound::Raise(const char* operation) const
{
    throw NotImplementedError(std::string("LeaderboardManager") + PlatformName() + "." + operation);
}

void LeaderboardManagerUnbound::Init() { Raise("Init"); }
void LeaderboardManagerUnbound::AddScore(std::uint32_t, const OptionalPlayerId&, std::uint32_t, SuccessCallback,
                                         std::uint64_t)
{
    Raise("AddScore");
}
void LeaderboardManagerUnbound::GetUserRanking(std::uint32_t, const OptionalPlayerId&, RowCallback)
{
    Raise("GetUserRanking");
}
void LeaderboardManagerUnbound::GetRankingAround(std::uint32_t, std::uint32_t, const OptionalPlayerId&, RowsCallback)
{
    Raise("GetRankingAround");
}
void LeaderboardManagerUnbound::GetTopWorldRanking(std::uint32_t, std::uint32_t, const OptionalPlayerId&, RowsCallback)
{
    Raise("GetTopWorldRanking");
}
void LeaderboardManagerUnbound::GetBottomWorldRanking(std::uint32_t, std::uint32_t, const OptionalPlayerId&,
                                                      RowsCallback)
{
    Raise("GetBottomWorldRanking");
}
void LeaderboardManagerUnbound::GetFriendsRanking(std::uint32_t, const OptionalPlayerId&, RowsCallback)
{
    Raise("GetFriendsRanking");
}

}  // namespace Orvo

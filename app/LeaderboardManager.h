// The framework's facade over a platform's leaderboards: post a score to a numbered board and read ranking
// rows. Results come back through callbacks with a success flag. The local desktop variant keeps the
// boards of the device's users in a save file; the store and console variants need a binding this build
// does not have.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/PlayerHandle.h"
#include "foundation/Singleton.h"

namespace Orvo {

class LeaderboardManager : public Singleton<LeaderboardManager> {
public:
    struct LeaderboardRow {
        std::string player;
        std::string playerUniqueId;
        std::uint32_t rank = 0;
        std::uint32_t data = 0;
        std::uint64_t secondaryData = 0;
    };
    using SuccessCallback = std::function<void(bool)>;
    using RowCallback = std::function<void(const LeaderboardRow&, bool)>;
    using RowsCallback = std::function<void(const std::vector<LeaderboardRow>&, bool)>;

    virtual void Init() = 0;
    virtual void AddScore(std::uint32_t board, const OptionalPlayerId& playerId, std::uint32_t score,
                          SuccessCallback callback, std::uint64_t additionalData) = 0;
    virtual void GetUserRanking(std::uint32_t board, const OptionalPlayerId& playerId, RowCallback callback) = 0;
    virtual void GetRankingAround(std::uint32_t board, std::uint32_t aroundCount, const OptionalPlayerId& playerId,
                                  RowsCallback callback) = 0;
    virtual void GetTopWorldRanking(std::uint32_t board, std::uint32_t count, const OptionalPlayerId& playerId,
                                    RowsCallback callback) = 0;
    virtual void GetBottomWorldRanking(std::uint32_t board, std::uint32_t count, const OptionalPlayerId& playerId,
                                       RowsCallback callback) = 0;
    virtual void GetFriendsRanking(std::uint32_t board, const OptionalPlayerId& playerId, RowsCallback callback) = 0;

protected:
    PlayerHandle* m_playerHandle = nullptr;
    bool m_isSuccess = false;
};

// A platform whose leaderboard service this build has no binding for: every operation raises and no
// callback is called.
class LeaderboardManagerUnbound : public LeaderboardManager {
public:
    void Init() override;
    void AddScore(std::uint32_t, const OptionalPlayerId&, std::uint32_t, SuccessCallback, std::uint64_t) override;
    void GetUserRanking(std::uint32_t, const OptionalPlayerId&, RowCallback) override;
    void GetRankingAround(std::uint32_t, std::uint32_t, const OptionalPlayerId&, RowsCallback) override;
    void GetTopWorldRanking(std::uint32_t, std::uint32_t, const OptionalPlayerId&, RowsCallback) override;
    void GetBottomWorldRanking(std::uint32_t, std::uint32_t, const OptionalPlayerId&, RowsCallback) override;
    void GetFriendsRanking(std::uint32_t, const OptionalPlayerId&, RowsCallback) override;

protected:
    virtual const char* PlatformName() const = 0;

private:
    [[noreturn]] void Raise(const char* operation) const;
};

class LeaderboardManagerSteam : public LeaderboardManagerUnbound {
public:
    // Names a board on the platform from its number.
    std::string m_LeaderboardNameFormat = "LDB_{0}";

protected:
    const char* PlatformName() const override { return "Steam"; }
};

#define ORVO_UNBOUND_LEADERBOARDS(NAME)                                 \
    class LeaderboardManager##NAME : public LeaderboardManagerUnbound { \
    protected:                                                          \
        const char* PlatformName() const override { return #NAME; }     \
    };
ORVO_UNBOUND_LEADERBOARDS(Android)
ORVO_UNBOUND_LEADERBOARDS(IOS)
ORVO_UNBOUND_LEADERBOARDS(PS4)
ORVO_UNBOUND_LEADERBOARDS(Switch)
ORVO_UNBOUND_LEADERBOARDS(XBOX)
#undef ORVO_UNBOUND_LEADERBOARDS

}  // namespace Orvo

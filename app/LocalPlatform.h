// The platform of the desktop build: the device's users from the local user list, one player handle bound
// to the application's current user, achievements and leaderboards kept in the save folder, an empty
// friend list, rich presence rendered and logged, and our word filter. Build makes its object.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/AchievementManager.h"
#include "app/FriendManager.h"
#include "app/LeaderboardManager.h"
#include "app/LocalPlatformSave.h"
#include "app/PlayerHandle.h"
#include "app/PlayerPrefsUserSystem.h"
#include "app/RichPresenceManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

namespace Orvo {

// A seat on the desktop: its user is one of the local user list, signed in through the user system.
class DesktopPlayerHandle final : public PlayerHandle {
public:
    DesktopPlayerHandle(OptionalPlayerId ident, PlayerPrefsUserSystem& users);
    ~DesktopPlayerHandle() override;

    std::string GetOnlineId() override;
    void SetEnabled(bool value, const void* owner) override;
    bool IsInputEnabled() const { return m_disablers.empty(); }
    void Init() override;
    void CheckUserPrivileges(std::function<void(UserAccountErrorType)> callback, UserPrivileges privileges) override;
    // Opens the application's current user when it is signed in.
    bool TryOpenDefaultUser() override;
    void SetAsDefaultUser() override;
    void ConnectUser(UserId userId, ControllerId controllerId) override;
    void DisconnectUser() override;
    // Asks the user system for a sign-in; the application answers with the user picked.
    void ShowSignInUI(ControllerId controllerId) override;
    bool IsOpen() override;
    bool IsSignedIn(UserId id) override;
    UserId GetUserForController(ControllerId id) override;
    UserId User() const { return m_user; }

protected:
    void Update(float) override {}

private:
    PlayerPrefsUserSystem& m_users;
    UserId m_user = PlayerHandle::InvalidUserId;
    ControllerId m_controller;
    std::set<const void*> m_disablers;
    engine::EventToken m_signInToken = 0;
};

// The user a player id stands for on the desktop: the handle's user, else the application's current user.
std::string LocalUserKey(const OptionalPlayerId& ident);

class AchievementManagerLocal final : public AchievementManager {
public:
    void Init() override;
    void UnlockAchievement(const std::string& achievementId, const OptionalPlayerId& ident) override;
    void ReportProgress(const std::string& achievementId, float progress, const OptionalPlayerId& ident) override;
    bool IsUnlocked(const std::string& achievementId, const OptionalPlayerId& ident);
    float Progress(const std::string& achievementId, const OptionalPlayerId& ident);

private:
    static LocalPlatformSave& Save() { return LocalPlatformSave::Current(); }
};

class LeaderboardManagerLocal final : public LeaderboardManager {
public:
    void Init() override;
    // Keeps each user's best score (and the data posted with it).
    void AddScore(std::uint32_t board, const OptionalPlayerId& playerId, std::uint32_t score, SuccessCallback callback,
                  std::uint64_t additionalData) override;
    void GetUserRanking(std::uint32_t board, const OptionalPlayerId& playerId, RowCallback callback) override;
    void GetRankingAround(std::uint32_t board, std::uint32_t aroundCount, const OptionalPlayerId& playerId,
                          RowsCallback callback) override;
    void GetTopWorldRanking(std::uint32_t board, std::uint32_t count, const OptionalPlayerId& playerId,
                            RowsCallback callback) override;
    void GetBottomWorldRanking(std::uint32_t board, std::uint32_t count, const OptionalPlayerId& playerId,
                               RowsCallback callback) override;
    // The device's users have no friends list: an empty ranking.
    void GetFriendsRanking(std::uint32_t board, const OptionalPlayerId& playerId, RowsCallback callback) override;

private:
    static LocalPlatformSave& Save() { return LocalPlatformSave::Current(); }
    std::vector<LeaderboardRow> Ranked(std::uint32_t board);
};

class FriendManagerLocal final : public FriendManager {
protected:
    void PlatformUpdateFriendList(std::function<void(bool)> completion) override { completion(true); }
};

class RichPresenceManagerLocal final : public RichPresenceManager {
public:
    // The table the lines are rendered with; none: the current language's.
    LocalizationTable Translation;
    // The last line published for a player (empty when none).
    std::string PublishedLine(std::int32_t player) const;

protected:
    void UpdatePresence(PresenceData& data) override;
    void OnStartPresence(PresenceData& data) override;
    void OnStopPresence(PresenceData& data) override;

private:
    std::map<std::int32_t, std::string> m_published;
    std::map<std::int32_t, std::vector<int>> m_indexes;
    std::map<std::int32_t, int> m_counts;
    std::map<std::int32_t, std::string> m_languages;  // the language of each player's last line
};

// The platform object's root component: owns the desktop player handle and registers it.
class LocalPlatform : public engine::MonoBehaviour {
public:
    // The object of the desktop platform at the scene root, with every facade and player 0.
    static engine::GameObject* Build();
    DesktopPlayerHandle* Player() const { return m_player.get(); }

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<DesktopPlayerHandle> m_player;
};

}  // namespace Orvo

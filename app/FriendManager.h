// The framework's facade over a platform's friend list: the friends of one player as (nickname, id) pairs,
// refreshed on request at most once per interval, every waiting requester told once when a refresh ends.
// The local desktop variant has no friends to list and succeeds; the store and console variants have no
// binding in this build and fail.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/PlayerHandle.h"
#include "foundation/Relay.h"
#include "foundation/Singleton.h"

namespace Orvo {

class FriendManager : public Singleton<FriendManager> {
public:
    struct FriendInfo {
        std::string NickName;
        std::string Id;
    };
    using Callback = Relays::Relay<bool>::Listener;

    bool HasError = false;

    virtual void InitFriendList(const OptionalPlayerId& playerId, const Callback& callback);
    void UpdateFriendList(const Callback& callback);
    const std::vector<FriendInfo>& FriendList() const { return m_friendInfosList; }
    // The ids and nicknames of the last good refresh, or none.
    const std::optional<std::vector<std::string>>& GetFriendsIDList() const { return m_friendsIdList; }
    const std::optional<std::vector<std::string>>& GetFriendsNicknameList() const { return m_friendsNicknameList; }
    std::optional<std::string> GetNicknameFromId(const std::string& id) const;
    std::optional<std::string> GetIdFromNickname(const std::string& nickname) const;
    bool IsUpdating() const { return m_isUpdatingFriendList; }

protected:
    // Fills m_friendInfosList for m_playerHandle, then calls the completion with its success.
    virtual void PlatformUpdateFriendList(std::function<void(bool)> completion);
    // The refresh's completion (a platform refresh may call it in a later frame).
    void OnFriendListUpdated(bool success);

    std::vector<FriendInfo> m_friendInfosList;
    PlayerHandle* m_playerHandle = nullptr;
    float m_timeBetweenCall = 0.f;

private:
    void AbortFriendListUpdate();

    bool m_isUpdatingFriendList = false;
    std::uint64_t m_refreshGeneration = 0;
    Relays::Relay<bool> m_friendListUpdatedRelay{1, 0};
    std::optional<std::vector<std::string>> m_friendsIdList;
    std::optional<std::vector<std::string>> m_friendsNicknameList;
    double m_timeLastUpdate = 0.0;
};

class FriendManagerAndroid : public FriendManager {};
class FriendManagerIOS : public FriendManager {};
class FriendManagerPS4 : public FriendManager {};
class FriendManagerSteam : public FriendManager {};
class FriendManagerSwitch : public FriendManager {};
class FriendManagerXBOX : public FriendManager {};

}  // namespace Orvo

/*
 * Refreshes one player's friend list through a platform hook and answers lookups between ids and
 * nicknames from the result. A request is answered at once inside the throttle interval, joins a
 * refresh already running, or starts a new one. The completion publishes the id and nickname
 * lists, then tells the waiting callbacks. A generation counter ties each completion to its own
 * refresh, so one that arrives after an abort changes nothing.
 */
#include "app/FriendManager.h"

#include "app/PlayerManager.h"
#include "engine/core/Time.h"
#include "foundation/Log.h"

namespace Orvo {

void FriendManager::InitFriendList(const OptionalPlayerId& playerId, const Callback& callback)
{
    // Must run before the handle is replaced, as it compares the old player with the new. The
    // abort also resets the time, so the update below isn't throttled.
    if (m_isUpdatingFriendList && m_playerHandle && m_playerHandle->Ident() != playerId) AbortFriendListUpdate();
    PlayerManager* players = PlayerManager::Instance();
    m_playerHandle = players ? players->GetPlayer<PlayerHandle>(playerId) : nullptr;
    UpdateFriendList(callback);
}

void FriendManager::UpdateFriendList(const Callback& callback)
{
    const double now = engine::Time::GetTime();
    // Zero means no refresh to measure from. With an interval of 5, a call 2 seconds after the
    // last gets true at once and starts nothing.
    if (m_timeLastUpdate != 0.0 && now - m_timeLastUpdate < m_timeBetweenCall) {
        if (callback) callback(true);
        return;
    }
    m_timeLastUpdate = now;
    if (callback) m_friendListUpdatedRelay.AddOnce(callback, false);
    // The callback is already in the relay, so the running refresh will tell it too.
    if (m_isUpdatingFriendList) return;
    // Set before the platform call, because a completion may run inside that call and clear the
    // flag.
    m_isUpdatingFriendList = true;
    m_friendInfosList.clear();
    const std::uint64_t generation = ++m_refreshGeneration;
    PlatformUpdateFriendList([this, generation](bool success) {
        if (generation == m_refreshGeneration) OnFriendListUpdated(success);
    });
}

void FriendManager::PlatformUpdateFriendList(std::function<void(bool)> completion)
{
    Log::Error("This FriendManager doesn't have a PlatformUpdateFriendList implementation.");
    completion(false);
}

void FriendManager::OnFriendListUpdated(bool success)
{
    if (success) {
        // Both lists are always sized together, so checking one is enough. A successful refresh
        // without friends leaves empty lists, while a failure leaves none.
        if (!m_friendsIdList || m_friendsIdList->size() != m_friendInfosList.size()) {
            m_friendsIdList.emplace(m_friendInfosList.size());
            m_friendsNicknameList.emplace(m_friendInfosList.size());
        }
        for (std::size_t i = 0; i < m_friendInfosList.size(); ++i) {
            (*m_friendsIdList)[i] = m_friendInfosList[i].Id;
            (*m_friendsNicknameList)[i] = m_friendInfosList[i].NickName;
        }
    } else {
        m_friendsIdList.reset();
        m_friendsNicknameList.reset();
    }
    // Cleared before the dispatch, so a listener that asks again doesn't join the refresh that
    // just ended.
    m_isUpdatingFriendList = false;
    m_friendListUpdatedRelay.Dispatch(success);
}

// A refresh still running for another player never reports: its completion is ignored.
void FriendManager::AbortFriendListUpdate()
{
    ++m_refreshGeneration;
    m_timeLastUpdate = 0.0;
    m_isUpdatingFriendList = false;
}

std::optional<std::string> FriendManager::GetNicknameFromId(const std::string& id) const
{
    // The list is emptied when a refresh starts, so lookups find nothing until the platform fills
    // it.
    for (const FriendInfo& f : m_friendInfosList)
        if (f.Id == id) return f.NickName;
    return std::nullopt;
}

std::optional<std::string> FriendManager::GetIdFromNickname(const std::string& nickname) const
{
    // If two friends share a nickname, the first in the list wins.
    for (const FriendInfo& f : m_friendInfosList)
        if (f.NickName == nickname) return f.Id;
    return std::nullopt;
}

}  // namespace Orvo

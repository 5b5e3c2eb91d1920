// The signed-in user's friend, ignore and lobby player lists with the presences of the players in them, kept from
// the general and lobby workflows: each list is asked again on entering the lobby, and a friend or ignore added or
// removed changes its list only once the server accepted it. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "flow/GameInfo.h"
#include "flow/OnlineRecords.h"
#include "online/server/GeneralWorkflow.h"

namespace CorvaneNet::Network::ScalableServer {

class AuthenticationWorkflow;
class LobbyWorkflow;
class ServerConnectionHandler;

class SocialLists {
public:
    using SeatPlayer = std::shared_ptr<Fennick::CorvaneModule::Player>;
    using PlayerList = std::vector<SeatPlayer>;

    // The owner's tables are the other holders of a player's presence.
    SocialLists(AuthenticationWorkflow& authentication, ServerConnectionHandler& owner);
    ~SocialLists();
    SocialLists(const SocialLists&) = delete;
    SocialLists& operator=(const SocialLists&) = delete;
    void Attach(GeneralWorkflow& general, LobbyWorkflow& lobby);

    engine::Event<> FriendListReceived;
    engine::Event<> IgnoreListReceived;
    engine::Event<const SeatPlayer&> FriendAdded;
    engine::Event<const SeatPlayer&> FriendRemoved;
    engine::Event<const SeatPlayer&> IgnoreAdded;
    engine::Event<const SeatPlayer&> IgnoreRemoved;
    engine::Event<> PlayerInLobbyListReceived;

    const PlayerList& FriendList() const { return m_FriendList; }
    const PlayerList& IgnoreList() const { return m_IgnoreList; }
    const PlayerList& LobbyPlayerList() const { return m_LobbyPlayerList; }
    void GetFriendList();
    void GetIgnoreList();
    void AddFriend(std::int32_t wwwId);
    // The friend stays in the list unless the server accepted the removal.
    void RemoveFriend(std::int32_t wwwId);
    void AddIgnore(std::int32_t wwwId);
    void RemoveIgnore(std::int32_t wwwId);
    bool IsFriend(std::int32_t wwwId) const { return GetFriend(wwwId) != nullptr; }
    bool IsIgnore(std::int32_t wwwId) const { return GetIgnore(wwwId) != nullptr; }
    SeatPlayer GetFriend(std::int32_t wwwId) const { return GetPlayerInList(wwwId, m_FriendList); }
    SeatPlayer GetIgnore(std::int32_t wwwId) const { return GetPlayerInList(wwwId, m_IgnoreList); }
    SeatPlayer GetLobbyPlayer(std::int32_t wwwId) const { return GetPlayerInList(wwwId, m_LobbyPlayerList); }
    static SeatPlayer GetPlayerInList(std::int32_t wwwId, const PlayerList& list);
    // Every object standing for the user: friend, ignored, lobby player, its seat at the online table or the lobby
    // table, and the connected player when it is the user signed in here.
    std::vector<Fennick::CorvaneModule::Player*> GetPlayerInAllList(std::int32_t wwwId) const;
    // The signed-in user as a player object, present; it takes the user's server record at each sign-in.
    const SeatPlayer& ConnectedSeatPlayer() const { return m_ConnectedSeat; }
    void UpdatePresence(const std::vector<std::int32_t>& wwwIds, Fennick::CorvaneModule::EPresence presence);

private:
    // One of the two lists the user keeps on the server, with its notices.
    struct KeptList {
        PlayerList& players;
        engine::Event<>& received;
        engine::Event<const SeatPlayer&>& added;
        engine::Event<const SeatPlayer&>& removed;
        const char* name;      // as the log names its members
        bool watchesPresence;  // the server tells when a member comes and goes
    };
    KeptList Friends();
    KeptList Ignores();
    // The server's answer to an addition or a removal asked of one list: the list and its notices follow it.
    void OnAdded(const KeptList& list, std::int32_t wwwId, const com::quillory::Player* added);
    void OnRemoved(const KeptList& list, std::int32_t wwwId, GeneralWorkflow::Error error);
    void OnBuddyPresences(const std::map<std::int32_t, GeneralWorkflow::Presence>& presences);
    void OnLobbyPlayersUpdated(const std::vector<com::quillory::Player>& players);
    std::int32_t AuthenticatedWwwId() const;
    SeatPlayer MakePlayer(const com::quillory::Player& player, Fennick::CorvaneModule::EPresence presence) const;

    AuthenticationWorkflow& m_Authentication;
    ServerConnectionHandler& m_Owner;
    GeneralWorkflow* m_General = nullptr;
    PlayerList m_FriendList, m_IgnoreList, m_LobbyPlayerList;
    SeatPlayer m_ConnectedSeat = std::make_shared<Fennick::CorvaneModule::Player>(
        std::nullopt, Fennick::CorvaneModule::EPresence::present, std::string());
    std::function<void()> m_Unsubscribe;
};

}  // namespace CorvaneNet::Network::ScalableServer

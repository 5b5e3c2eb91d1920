/*
 * Asks the general workflow for the friend and ignore lists and mirrors the lobby workflow's
 * player list, wrapping each server record in a shared player object. Attach has to come first:
 * until then the requests return without doing anything. Additions and removals go out as calls
 * whose answers end in OnAdded or OnRemoved, which serve both kept lists through a KeptList of
 * references. Presence reports go by user id to each object that stands for that user, in the
 * lists and at the tables alike.
 */
#include "online/server/SocialLists.h"

#include <algorithm>

#include "flow/QV_GameInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "online/server/AuthenticationWorkflow.h"
#include "online/server/LobbyWorkflow.h"
#include "online/server/PendingCalls.h"
#include "online/server/ServerConnectionHandler.h"

namespace CorvaneNet::Network::ScalableServer {

using Fennick::CorvaneModule::EPresence;

namespace {
const Orvo::LogTag& kTag = Orvo::LogTags::Multiplayer;
}

SocialLists::SocialLists(AuthenticationWorkflow& authentication, ServerConnectionHandler& owner)
    : m_Authentication(authentication), m_Owner(owner)
{}

SocialLists::~SocialLists()
{
    // The closure is empty if Attach never ran. It holds both workflows by reference, so they must
    // still be alive here.
    if (m_Unsubscribe) m_Unsubscribe();
}

void SocialLists::Attach(GeneralWorkflow& general, LobbyWorkflow& lobby)
{
    // Only the first Attach counts; a second one would subscribe twice and lose the first pair of
    // tokens.
    if (m_General) return;
    m_General = &general;
    const auto presences = general.PresenceDidChange.Subscribe(
        [this](const std::map<std::int32_t, GeneralWorkflow::Presence>& map) { OnBuddyPresences(map); });
    const auto players = lobby.LobbyPlayersUpdated.Subscribe(
        [this](const std::vector<com::quillory::Player>& list) { OnLobbyPlayersUpdated(list); });
    m_Unsubscribe = [&general, &lobby, presences, players] {
        general.PresenceDidChange.Unsubscribe(presences);
        lobby.LobbyPlayersUpdated.Unsubscribe(players);
    };
}

std::int32_t SocialLists::AuthenticatedWwwId() const
{
    const auto& player = m_Authentication.AuthenticatedPlayer();
    // 0 stands for nobody signed in.
    return player ? player->w_w_w_id() : 0;
}

SocialLists::SeatPlayer SocialLists::MakePlayer(const com::quillory::Player& player, EPresence presence) const
{
    return std::make_shared<Fennick::CorvaneModule::Player>(ServerConnectionHandler::ToRecord(player), presence,
                                                            std::string());
}

SocialLists::SeatPlayer SocialLists::GetPlayerInList(std::int32_t wwwId, const PlayerList& list)
{
    for (const SeatPlayer& player : list)
        if (player->VyqPlayer() && player->VyqPlayer()->w_w_w_id == wwwId) return player;
    return nullptr;
}

std::vector<Fennick::CorvaneModule::Player*> SocialLists::GetPlayerInAllList(std::int32_t wwwId) const
{
    // The pointers are borrowed: use them at once, before a list or table changes. The same object
    // can appear twice, since OnAdded may put a lobby player's object into a kept list too;
    // setting its presence again changes nothing.
    std::vector<Fennick::CorvaneModule::Player*> all;
    for (const PlayerList* list : {&m_FriendList, &m_IgnoreList, &m_LobbyPlayerList})
        if (SeatPlayer player = GetPlayerInList(wwwId, *list)) all.push_back(player.get());
    if (::QV_GameInfo* table = m_Owner.GameInfo()) {
        for (Fennick::CorvaneModule::Player* seat : table->Players())
            if (seat && seat->VyqPlayer() && seat->VyqPlayer()->w_w_w_id == wwwId) all.push_back(seat);
    }
    if (Fennick::CorvaneModule::Player* seat = m_Owner.Seating().LobbyTable().GetPlayerWithWwwId(wwwId))
        all.push_back(seat);
    // The connected seat is built without a record, so the record is tested before its id is read.
    if (m_ConnectedSeat->VyqPlayer() && m_ConnectedSeat->VyqPlayer()->w_w_w_id == wwwId)
        all.push_back(m_ConnectedSeat.get());
    return all;
}

void SocialLists::UpdatePresence(const std::vector<std::int32_t>& wwwIds, EPresence presence)
{
    for (std::int32_t id : wwwIds)
        for (Fennick::CorvaneModule::Player* player : GetPlayerInAllList(id)) player->SetPresence(presence);
}

void SocialLists::OnBuddyPresences(const std::map<std::int32_t, GeneralWorkflow::Presence>& presences)
{
    // Whatever state is not present counts as absent here.
    std::vector<std::int32_t> present, others;
    for (const auto& [id, presence] : presences)
        (presence == GeneralWorkflow::Presence::present ? present : others).push_back(id);
    UpdatePresence(others, EPresence::absent);
    UpdatePresence(present, EPresence::present);
}

void SocialLists::GetFriendList()
{
    if (!m_General) return;
    m_General->GetBuddyList([this](GeneralWorkflow::Error error, const std::vector<GeneralWorkflow::Buddy>* buddies) {
        // A failed answer leaves the previous list as it was and raises no event.
        if (error || !buddies) return;
        m_FriendList.clear();
        std::vector<std::int32_t> ids;
        for (const auto& buddy : *buddies) {
            // Friends start out absent; the presence reports asked for below correct that.
            m_FriendList.push_back(MakePlayer(buddy.player, EPresence::absent));
            ids.push_back(buddy.player.w_w_w_id());
        }
        // Registered only after the list is filled, so that a report finds the new objects when it
        // looks the ids up.
        m_General->RegisterPresence(ids);
        if (!FriendListReceived.Empty()) FriendListReceived.Raise();
    });
}

void SocialLists::GetIgnoreList()
{
    if (!m_General) return;
    m_General->GetIgnoreList([this](GeneralWorkflow::Error error, const std::vector<com::quillory::Player>* ignored) {
        if (error || !ignored) return;
        m_IgnoreList.clear();
        for (const auto& player : *ignored) m_IgnoreList.push_back(MakePlayer(player, EPresence::absent));
        if (!IgnoreListReceived.Empty()) IgnoreListReceived.Raise();
    });
}

SocialLists::KeptList SocialLists::Friends()
{
    // Built anew for each answer; its members refer to this object's own list and events, so
    // changes through it land here.
    return {m_FriendList, FriendListReceived, FriendAdded, FriendRemoved, "friend", true};
}

SocialLists::KeptList SocialLists::Ignores()
{
    return {m_IgnoreList, IgnoreListReceived, IgnoreAdded, IgnoreRemoved, "ignored user", false};
}

void SocialLists::OnAdded(const KeptList& list, std::int32_t wwwId, const com::quillory::Player* added)
{
    // Two AddFriend calls made before the first answer both pass the IsFriend test, so the second
    // answer is stopped here and the player is listed once.
    if (!added || GetPlayerInList(wwwId, list.players)) return;
    // A player already in the lobby shares that object, which keeps the presence known so far;
    // otherwise a new one starts as absent.
    SeatPlayer player = GetLobbyPlayer(wwwId);
    if (!player) player = MakePlayer(*added, EPresence::absent);
    list.players.push_back(player);
    if (list.watchesPresence) m_General->RegisterPresence({wwwId});
    // The list has already changed when the events go out, so a listener that reads it sees the
    // new member.
    if (!list.received.Empty()) list.received.Raise();
    if (!list.added.Empty()) list.added.Raise(player);
}

void SocialLists::OnRemoved(const KeptList& list, std::int32_t wwwId, GeneralWorkflow::Error error)
{
    if (error) {
        Orvo::Log::Warning(Orvo::Format("Removing {0} {1} failed: {2}", list.name, wwwId, ErrorName(*error)), kTag);
        return;
    }
    // This copy keeps the player alive after it leaves the list, for the removal event below.
    SeatPlayer player = GetPlayerInList(wwwId, list.players);
    if (!player) return;
    // Compares pointers, not ids, so exactly the object found above goes.
    std::erase(list.players, player);
    if (!list.received.Empty()) list.received.Raise();
    if (!list.removed.Empty()) list.removed.Raise(player);
}

void SocialLists::AddFriend(std::int32_t wwwId)
{
    if (!m_General || IsFriend(wwwId)) return;
    m_General->AddBuddy(
        [this, wwwId](GeneralWorkflow::Error error, const com::quillory::Player* added) {
            if (!error) OnAdded(Friends(), wwwId, added);
        },
        wwwId);
}

void SocialLists::RemoveFriend(std::int32_t wwwId)
{
    if (!m_General || !IsFriend(wwwId)) return;
    // Nothing changes locally yet; the entry goes when the answer reaches OnRemoved without an
    // error.
    m_General->RemoveBuddy([this, wwwId](GeneralWorkflow::Error error) { OnRemoved(Friends(), wwwId, error); }, wwwId);
}

void SocialLists::AddIgnore(std::int32_t wwwId)
{
    if (!m_General || IsIgnore(wwwId)) return;
    m_General->AddIgnore(
        [this, wwwId](GeneralWorkflow::Error error, const com::quillory::Player* added) {
            if (!error) OnAdded(Ignores(), wwwId, added);
        },
        wwwId);
}

void SocialLists::RemoveIgnore(std::int32_t wwwId)
{
    if (!m_General || !IsIgnore(wwwId)) return;
    m_General->RemoveIgnore([this, wwwId](GeneralWorkflow::Error error) { OnRemoved(Ignores(), wwwId, error); }, wwwId);
}

void SocialLists::OnLobbyPlayersUpdated(const std::vector<com::quillory::Player>& players)
{
    const std::int32_t me = AuthenticatedWwwId();
    for (const auto& player : players) {
        // Known players keep their object, so pointers held elsewhere and the presence set so far
        // stay valid. The test also drops an id repeated within one update.
        if (player.w_w_w_id() == me || GetLobbyPlayer(player.w_w_w_id())) continue;
        m_LobbyPlayerList.push_back(MakePlayer(player, EPresence::present));
    }
    // Walks backwards because erase returns the element after the erased one, which was already
    // checked, and the next step moves on to the one before. With 5 and 7 listed and an update of
    // 7 and 9, 9 is appended first, then 9 and 7 are kept and 5 is erased.
    for (auto it = m_LobbyPlayerList.end(); it != m_LobbyPlayerList.begin();) {
        --it;
        const std::int32_t id = (*it)->VyqPlayer() ? (*it)->VyqPlayer()->w_w_w_id : 0;
        const bool kept = std::any_of(players.begin(), players.end(),
                                      [id](const com::quillory::Player& p) { return p.w_w_w_id() == id; });
        if (!kept) it = m_LobbyPlayerList.erase(it);
    }
    // Raised after every update, even one that changed nothing.
    if (!PlayerInLobbyListReceived.Empty()) PlayerInLobbyListReceived.Raise();
}

}  // namespace CorvaneNet::Network::ScalableServer

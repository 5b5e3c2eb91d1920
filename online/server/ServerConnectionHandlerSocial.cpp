// The bridge's social side: friend, ignore and lobby player lists with their presences, chat lines passed on
// with the server's administrative codes put into words, and the invitations of the started-games list.
#include <algorithm>

#include "app/VersionConfig.h"
#include "flow/QV_GameInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "online/server/CodeInterpreter.h"
#include "online/server/OnlinePages.h"
#include "online/server/ServerConnectionHandler.h"

namespace CorvaneNet::Network::ScalableServer {

namespace async = com::quillory::async;
using FlowReport = Fennick::CorvaneModule::StatusReport;
using Fennick::CorvaneModule::EPresence;

namespace {
const Orvo::LogTag& kTag = Orvo::LogTags::Multiplayer;
}

void ServerConnectionHandler::AttachSocial(GeneralWorkflow& general, LobbyWorkflow& lobby, ChatWorkflow& chat,
                                           std::function<std::string(const std::string&)> localize) {
    if (m_General) return;
    m_General = &general;
    m_Lobby = &lobby;
    m_Chat = &chat;
    m_Localize = std::move(localize);
    const auto authenticated = m_Authentication.Authenticated.Subscribe([this] { OnSocialAuthenticated(); });
    const auto answered = m_General->invitationAnsweredListener.Subscribe(
        [this](std::int64_t gameId, const com::quillory::Player& invitee, bool accept) {
            OnInvitationAnswered(gameId, invitee, accept);
        });
    // A one-game answer to the general workflow brings that game's news, as the handler's own one-game polls do.
    const auto onePoll = m_General->OneGamePollSent.Subscribe([this](std::int64_t id) { m_Games.ExpectOneGameAnswer(id); });
    const auto presences = m_General->PresenceDidChange.Subscribe(
        [this](const std::map<std::int32_t, GeneralWorkflow::Presence>& map) { OnBuddyPresences(map); });
    const auto entered = m_Lobby->EnteredLobby.Subscribe([this] { GetLobbyChatMessageHistory(); });
    const auto players = m_Lobby->LobbyPlayersUpdated.Subscribe(
        [this](const std::vector<com::quillory::Player>& list) { OnLobbyPlayersUpdated(list); });
    const auto joined = m_Lobby->NewPlayer.Subscribe([this](const async::LobbyNewPlayerRequest& push) { OnNewPlayer(push); });
    const auto left = m_Lobby->PlayerLeftGame.Subscribe(
        [this](const async::LobbyPlayerLeftGameRequest& push) { OnPlayerLeftGame(push); });
    const auto line = m_Chat->ChatReceived.Subscribe([this](const ChatEntryRaw& entry) {
        if (!ChatMessageReceived.Empty()) ChatMessageReceived.Raise(InterpretCode(entry), false);
    });
    const auto history = m_Chat->ChatHistoryReceived.Subscribe(
        [this](std::int64_t, const std::vector<ChatEntryRaw>& entries) {
            for (const ChatEntryRaw& entry : entries)
                if (!ChatMessageReceived.Empty()) ChatMessageReceived.Raise(InterpretCode(entry), true);
        });
    m_Unsubscribe.push_back([=, this] {
        m_Authentication.Authenticated.Unsubscribe(authenticated);
        m_General->invitationAnsweredListener.Unsubscribe(answered);
        m_General->PresenceDidChange.Unsubscribe(presences);
        m_General->OneGamePollSent.Unsubscribe(onePoll);
        m_Lobby->EnteredLobby.Unsubscribe(entered);
        m_Lobby->LobbyPlayersUpdated.Unsubscribe(players);
        m_Lobby->NewPlayer.Unsubscribe(joined);
        m_Lobby->PlayerLeftGame.Unsubscribe(left);
        m_Chat->ChatReceived.Unsubscribe(line);
        m_Chat->ChatHistoryReceived.Unsubscribe(history);
    });
    if (IsAuthenticated()) OnSocialAuthenticated();
}

void ServerConnectionHandler::OnNewPlayer(const async::LobbyNewPlayerRequest& joined) {
    if (m_LobbyGame && joined.game().game_id() == m_LobbyGame->game_id()) m_LobbyGame = joined.game();
    const std::int32_t me = AuthenticatedWwwId();
    if (joined.joining_player() == me) {
        m_HasJoinedLobby = true;
        return;
    }
    for (const auto& player : joined.game().players())
        if (player.w_w_w_id() == joined.joining_player()) {
            TriggerPlayerJoinedEvent(player);
            return;
        }
}

void ServerConnectionHandler::OnPlayerLeftGame(const async::LobbyPlayerLeftGameRequest& left) {
    if (left.leaving_player().w_w_w_id() == AuthenticatedWwwId()) {
        // The game as the user sat in it stays until the leave's answer frees its seats.
        m_HasJoinedLobby = false;
        return;
    }
    if (m_LobbyGame && left.game().game_id() == m_LobbyGame->game_id()) m_LobbyGame = left.game();
    TriggerPlayerLeavedEvent(left.leaving_player());
}

void ServerConnectionHandler::TriggerPlayerJoinedEvent(const com::quillory::Player& player) {
    // A player already seated keeps the seat (a join pushed after the join's own answer listed it).
    if (!m_LobbyTable->GetPlayerWithWwwId(player.w_w_w_id())) m_LobbyTable->OnPlayerOnlineJoin(ToRecord(player));
    if (!PlayerJoined.Empty()) PlayerJoined.Raise(player);
}

void ServerConnectionHandler::TriggerPlayerLeavedEvent(const com::quillory::Player& player) {
    m_LobbyTable->OnPlayerOnlineLeave(ToRecord(player));
    if (!PlayerLeaved.Empty()) PlayerLeaved.Raise(player);
}

void ServerConnectionHandler::SeatCreatedLobbyGame(const async::GameDetails& details) {
    DropLobbyGame();
    m_LobbyGame = details;
    if (const auto& me = m_Authentication.AuthenticatedPlayer()) TriggerPlayerJoinedEvent(*me);
}

void ServerConnectionHandler::SeatJoinedLobbyGame(const async::GameDetails& details) {
    DropLobbyGame();
    m_LobbyGame = details;
    const int seats = details.configuration().max_players();
    for (int i = 0; i < seats && i < details.players_size(); ++i) TriggerPlayerJoinedEvent(details.players(i));
}

void ServerConnectionHandler::LeftLobbyGame() {
    if (!m_LobbyGame) return;
    const async::GameDetails game = *m_LobbyGame;
    for (const auto& player : game.players()) TriggerPlayerLeavedEvent(player);
    DropLobbyGame();
}

void ServerConnectionHandler::DropLobbyGame() {
    m_LobbyGame.reset();
    m_LobbyTable->Reset();
}

void ServerConnectionHandler::OnSocialAuthenticated() {
    if (!m_CurrentGame) EnterLobby();
    m_General->SubscribePresenceService();
}

std::int32_t ServerConnectionHandler::AuthenticatedWwwId() const {
    const auto& player = m_Authentication.AuthenticatedPlayer();
    return player ? player->w_w_w_id() : 0;
}

ServerConnectionHandler::SeatPlayer ServerConnectionHandler::MakePlayer(const com::quillory::Player& player,
                                                                        Fennick::CorvaneModule::EPresence presence) const {
    return std::make_shared<Fennick::CorvaneModule::Player>(ToRecord(player), presence, std::string());
}

ServerConnectionHandler::SeatPlayer ServerConnectionHandler::GetPlayerInList(std::int32_t wwwId,
                                                                             const PlayerList& list) {
    for (const SeatPlayer& player : list)
        if (player->VyqPlayer() && player->VyqPlayer()->w_w_w_id == wwwId) return player;
    return nullptr;
}

std::vector<Fennick::CorvaneModule::Player*> ServerConnectionHandler::GetPlayerInAllList(std::int32_t wwwId) const {
    std::vector<Fennick::CorvaneModule::Player*> all;
    for (const PlayerList* list : {&m_FriendList, &m_IgnoreList, &m_LobbyPlayerList})
        if (SeatPlayer player = GetPlayerInList(wwwId, *list)) all.push_back(player.get());
    if (m_Table) {
        for (Fennick::CorvaneModule::Player* seat : m_Table->Players())
            if (seat && seat->VyqPlayer() && seat->VyqPlayer()->w_w_w_id == wwwId) all.push_back(seat);
    }
    if (Fennick::CorvaneModule::Player* seat = m_LobbyTable->GetPlayerWithWwwId(wwwId)) all.push_back(seat);
    if (m_ConnectedSeat->VyqPlayer() && m_ConnectedSeat->VyqPlayer()->w_w_w_id == wwwId) all.push_back(m_ConnectedSeat.get());
    return all;
}

void ServerConnectionHandler::UpdatePresence(const std::vector<std::int32_t>& wwwIds, Fennick::CorvaneModule::EPresence presence) {
    for (std::int32_t id : wwwIds)
        for (Fennick::CorvaneModule::Player* player : GetPlayerInAllList(id)) player->SetPresence(presence);
}

void ServerConnectionHandler::OnBuddyPresences(const std::map<std::int32_t, GeneralWorkflow::Presence>& presences) {
    std::vector<std::int32_t> present, others;
    for (const auto& [id, presence] : presences)
        (presence == GeneralWorkflow::Presence::present ? present : others).push_back(id);
    UpdatePresence(others, EPresence::absent);
    UpdatePresence(present, EPresence::present);
}

void ServerConnectionHandler::GetFriendList() {
    if (!m_General) return;
    m_General->GetBuddyList([this](GeneralWorkflow::Error error, const std::vector<GeneralWorkflow::Buddy>* buddies) {
        if (error || !buddies) return;
        m_FriendList.clear();
        std::vector<std::int32_t> ids;
        for (const auto& buddy : *buddies) {
            m_FriendList.push_back(MakePlayer(buddy.player, EPresence::absent));
            ids.push_back(buddy.player.w_w_w_id());
        }
        m_General->RegisterPresence(ids);
        if (!FriendListReceived.Empty()) FriendListReceived.Raise();
    });
}

void ServerConnectionHandler::GetIgnoreList() {
    if (!m_General) return;
    m_General->GetIgnoreList([this](GeneralWorkflow::Error error, const std::vector<com::quillory::Player>* ignored) {
        if (error || !ignored) return;
        m_IgnoreList.clear();
        for (const auto& player : *ignored) m_IgnoreList.push_back(MakePlayer(player, EPresence::absent));
        if (!IgnoreListReceived.Empty()) IgnoreListReceived.Raise();
    });
}

void ServerConnectionHandler::AddFriend(std::int32_t wwwId) {
    if (!m_General || IsFriend(wwwId)) return;
    m_General->AddBuddy(
        [this, wwwId](GeneralWorkflow::Error error, const com::quillory::Player* added) {
            if (error || !added || IsFriend(wwwId)) return;
            SeatPlayer player = GetLobbyPlayer(wwwId);
            if (!player) player = MakePlayer(*added, EPresence::absent);
            m_FriendList.push_back(player);
            m_General->RegisterPresence({wwwId});
            if (!FriendListReceived.Empty()) FriendListReceived.Raise();
            if (!FriendAdded.Empty()) FriendAdded.Raise(player);
        },
        wwwId);
}

void ServerConnectionHandler::RemoveFriend(std::int32_t wwwId) {
    if (!m_General || !IsFriend(wwwId)) return;
    m_General->RemoveBuddy(
        [this, wwwId](GeneralWorkflow::Error error) {
            if (error) {
                Orvo::Log::Warning(Orvo::Format("Removing friend {0} failed: {1}", wwwId, ErrorName(*error)), kTag);
                return;
            }
            SeatPlayer player = GetFriend(wwwId);
            if (!player) return;
            std::erase(m_FriendList, player);
            if (!FriendListReceived.Empty()) FriendListReceived.Raise();
            if (!FriendRemoved.Empty()) FriendRemoved.Raise(player);
        },
        wwwId);
}

void ServerConnectionHandler::AddIgnore(std::int32_t wwwId) {
    if (!m_General || IsIgnore(wwwId)) return;
    m_General->AddIgnore(
        [this, wwwId](GeneralWorkflow::Error error, const com::quillory::Player* added) {
            if (error || !added || IsIgnore(wwwId)) return;
            SeatPlayer player = GetLobbyPlayer(wwwId);
            if (!player) player = MakePlayer(*added, EPresence::absent);
            m_IgnoreList.push_back(player);
            if (!IgnoreListReceived.Empty()) IgnoreListReceived.Raise();
            if (!IgnoreAdded.Empty()) IgnoreAdded.Raise(player);
        },
        wwwId);
}

void ServerConnectionHandler::RemoveIgnore(std::int32_t wwwId) {
    if (!m_General || !IsIgnore(wwwId)) return;
    m_General->RemoveIgnore(
        [this, wwwId](GeneralWorkflow::Error error) {
            if (error) {
                Orvo::Log::Warning(Orvo::Format("Removing ignored user {0} failed: {1}", wwwId, ErrorName(*error)), kTag);
                return;
            }
            SeatPlayer player = GetIgnore(wwwId);
            if (!player) return;
            std::erase(m_IgnoreList, player);
            if (!IgnoreListReceived.Empty()) IgnoreListReceived.Raise();
            if (!IgnoreRemoved.Empty()) IgnoreRemoved.Raise(player);
        },
        wwwId);
}

void ServerConnectionHandler::OnLobbyPlayersUpdated(const std::vector<com::quillory::Player>& players) {
    const std::int32_t me = AuthenticatedWwwId();
    for (const auto& player : players) {
        if (player.w_w_w_id() == me || GetLobbyPlayer(player.w_w_w_id())) continue;
        m_LobbyPlayerList.push_back(MakePlayer(player, EPresence::present));
    }
    for (auto it = m_LobbyPlayerList.end(); it != m_LobbyPlayerList.begin();) {
        --it;
        const std::int32_t id = (*it)->VyqPlayer() ? (*it)->VyqPlayer()->w_w_w_id : 0;
        const bool kept = std::any_of(players.begin(), players.end(),
                                      [id](const com::quillory::Player& p) { return p.w_w_w_id() == id; });
        if (!kept) it = m_LobbyPlayerList.erase(it);
    }
    if (!PlayerInLobbyListReceived.Empty()) PlayerInLobbyListReceived.Raise();
}

void ServerConnectionHandler::EnterLobby() {
    if (!m_Lobby) return;
    GetFriendList();
    GetIgnoreList();
    m_Lobby->EnterLobby({}, m_Lobby->GetLobbyState() == LobbyState::ExitingLobby);
}

void ServerConnectionHandler::ExitLobby() {
    if (m_Lobby && IsAuthenticated()) m_Lobby->ExitLobby();
}

void ServerConnectionHandler::GetLobbyChatMessageHistory() {
    if (!m_Chat || !IsAuthenticated() || m_Connection.GetConnectionState() != ConnectionState::Connected) return;
    m_Chat->RefreshHistory(std::nullopt);
}

void ServerConnectionHandler::GetGameChatMessageHistory(std::int64_t gameId) {
    if (gameId == -1 && !m_CurrentGame) return;
    if (gameId == -1) gameId = *m_CurrentGame;
    if (m_Chat) m_Chat->RefreshHistory(gameId);
}

void ServerConnectionHandler::SendGameChatMessage(const std::string& message, std::int64_t gameId) {
    if (gameId == -1 && !m_CurrentGame) return;
    if (gameId == -1) gameId = *m_CurrentGame;
    if (m_Chat) m_Chat->SendMessage(message, gameId, nullptr, 0);
}

void ServerConnectionHandler::SendLobbyChatMessage(const std::string& message) {
    if (m_Chat && !m_CurrentGame) m_Chat->SendMessage(message, std::nullopt, nullptr, 0);
}

ChatEntryRaw ServerConnectionHandler::InterpretCode(ChatEntryRaw entry) {
    if (!_codeToTranslationKeys) _codeToTranslationKeys = Chat::CodeInterpreter::GenerateCodeToTranslationKeys();
    auto it = _codeToTranslationKeys->find(entry.CodeSystem);
    if (it != _codeToTranslationKeys->end() && m_Localize) entry.Text = m_Localize(it->second);
    return entry;
}

std::vector<FlowReport> ServerConnectionHandler::GetStartedGamesList() const {
    std::vector<FlowReport> list;
    const std::int32_t me = AuthenticatedWwwId();
    if (!me) return list;
    for (const auto& report : m_Reports) {
        if (!DecodeGameConfigurationData(report.configuration().data())) {
            Orvo::Log::Error(Orvo::Format("Can't load data from game {0}. It is not listed.", report.game_id()), kTag);
            continue;
        }
        const bool mine = std::any_of(report.players().begin(), report.players().end(),
                                      [me](const com::quillory::Player& p) { return p.w_w_w_id() == me; });
        if (!mine || !ScalableServerHelper::IsStillValid(report, me)) continue;
        list.push_back(ToRecord(report));
    }
    return list;
}

void ServerConnectionHandler::ConfirmGamesOfAnotherVersion(const async::GameStatusReportRequest& reports) {
    // A game made by another version of the program cannot be loaded here, so the user would never see its
    // outcome or its abort: the server is told the user's seat saw it, once a session, or the game stays open
    // for that seat. Only the user's own seat is confirmed; the other seats are their players' to confirm.
    const std::int32_t me = AuthenticatedWwwId();
    if (!me) return;
    for (const auto& report : reports.reports()) {
        const bool outcome = report.status() == async::OUTCOME;
        if (!outcome && report.status() != async::ABORTING) continue;
        if (m_ConfirmedOtherVersionGames.count(report.game_id())) continue;
        const std::int32_t seat = ScalableServerHelper::PlayerLocalId(report, me);
        if (seat <= 0) continue;
        if (outcome && std::find(report.outcome_not_seen().begin(), report.outcome_not_seen().end(), seat) ==
                           report.outcome_not_seen().end())
            continue;
        const auto record = DecodeConfigurationRecord(report.configuration().data());
        const auto settings = record ? QV_GameInfo::DecodeGameInfoData(record->GameInfoData) : std::nullopt;
        if (!settings || !settings->GameVersionCreated || settings->GameVersionCreated->empty() ||
            Fennick::VersionModule::VersionManager::CheckVersion(settings->GameVersionCreated))
            continue;
        m_ConfirmedOtherVersionGames.insert(report.game_id());
        if (outcome) {
            Orvo::Log::Error(Orvo::Format("Game {0} is in outcome and can't be loaded (is on version {1}) so its outcome "
                                          "is confirmed for the user's seat {2}.",
                                          report.game_id(), *settings->GameVersionCreated, seat),
                             kTag);
            m_Games.GameOutcomeConfirmation(report.game_id(), seat);
        } else {
            Orvo::Log::Error(Orvo::Format("Game {0} is aborting and can't be loaded (is on version {1}) so its abort is "
                                          "confirmed for the user's seat {2}.",
                                          report.game_id(), *settings->GameVersionCreated, seat),
                             kTag);
            m_Games.GameAbortedConfirmation(report.game_id(), seat);
        }
    }
}

void ServerConnectionHandler::ScanInvitations(const async::GameStatusReportRequest& reports) {
    // Invited games that have started since the previous list are announced once.
    if (m_HasPreviousList) {
        for (const auto& before : m_Reports) {
            if (before.status() != async::WAITING_INVITATION) continue;
            for (const auto& now : reports.reports())
                if (now.game_id() == before.game_id() && now.status() == async::IN_PROGRESS)
                    m_InviteStartedGameList.push_back(ToRecord(now));
        }
    }
    if (!_initialGameStartedFetch || !IsAuthenticated()) return;
    const std::int32_t me = AuthenticatedWwwId();
    for (const auto& report : reports.reports()) {
        if (!report.has_invitation()) continue;
        if (report.status() == async::ABORTED || report.status() == async::ABORTING) {
            Orvo::Log::Info("Game aborted, no invitation displayed", kTag);
            continue;
        }
        std::int32_t mySeat = 0;
        for (const auto& player : report.players())
            if (player.w_w_w_id() == me) mySeat = player.id();
        // Offered only when every confirmation before the user's own seat was accepted and the walk never met the
        // user's seat: an invitation the user already answered, or still has to answer through its pop-up, is
        // not queued again from a list.
        bool show = true;
        for (const auto& confirmation : report.invitation().confirmation()) {
            if (!confirmation.accepted() || confirmation.player_id() == mySeat) {
                show = false;
                break;
            }
        }
        if (show) m_InviteGameList.push_back(ToRecord(report));
    }
    _initialGameStartedFetch = false;
}

void ServerConnectionHandler::AnswerInvite(std::int64_t gameId, bool accept) {
    if (!m_General) return;
    m_General->AnswerInvitation({}, gameId, accept);
    m_LastGameIdAnswered = gameId;
}

void ServerConnectionHandler::CancelInviteGame(std::int64_t gameId) {
    if (!m_InviteGameList.empty() && m_InviteGameList.front().gameId == gameId) {
        Orvo::Log::Info(Orvo::Format("Next game invitation cancelled: {0}", gameId), kTag);
        m_InviteGameList.pop_front();
        return;
    }
    if (IOnlinePages* pages = IOnlinePages::Instance(); pages && pages->ShownInvitation() == gameId) {
        Orvo::Log::Info(Orvo::Format("Current displayed game invitation cancelled: {0}", gameId), kTag);
        pages->CancelShownInvitation(gameId);
        return;
    }
    Orvo::Log::Info(Orvo::Format("Another game invitation cancelled: {0}", gameId), kTag);
    m_CancelledInviteGameList.insert(gameId);
}

void ServerConnectionHandler::OnInvitationAnswered(std::int64_t gameId, const com::quillory::Player& invitee,
                                                   bool accept) {
    if (!InviteAnswerReceived.Empty()) InviteAnswerReceived.Raise(gameId, invitee, accept);
    Orvo::Log::Info(Orvo::Format("Received Invite Answer: {0} (accepted: {1})", gameId, accept), kTag);
    GetStartedGameList();
    if (accept && invitee.w_w_w_id() == AuthenticatedWwwId()) {
        Orvo::Log::Info(Orvo::Format("Joining lobby {0} ...", gameId), kTag);
        JoinPrivateLobby(gameId);
    }
}

}  // namespace CorvaneNet::Network::ScalableServer

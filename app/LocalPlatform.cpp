#include "app/LocalPlatform.h"

#include <algorithm>

#include "app/GamePresence.h"
#include "app/LocalizationInterface.h"
#include "app/PlayerManager.h"
#include "app/ProfanityFilter.h"
#include "foundation/Log.h"

namespace Orvo {

// ---- Player handle

DesktopPlayerHandle::DesktopPlayerHandle(OptionalPlayerId ident, PlayerPrefsUserSystem& users)
    : PlayerHandle(ident), m_users(users)
{
    m_signInToken = m_users.OnSignInComplete.Subscribe([this](std::int32_t result, UserId id) {
        if (result == static_cast<std::int32_t>(SignInResult::SignedIn) && m_controller.Value != InvalidControllerValue)
            ConnectUser(id, m_controller);
    });
}

DesktopPlayerHandle::~DesktopPlayerHandle() { m_users.OnSignInComplete.Unsubscribe(m_signInToken); }

std::string DesktopPlayerHandle::GetOnlineId()
{
    IUser* user = m_users.FindUserById(m_user);
    return user ? user->OnlineID() : std::string();
}

void DesktopPlayerHandle::SetEnabled(bool value, const void* owner)
{
    if (value) m_disablers.erase(owner);
    else m_disablers.insert(owner);
}

void DesktopPlayerHandle::Init() { TryOpenDefaultUser(); }

void DesktopPlayerHandle::CheckUserPrivileges(std::function<void(UserAccountErrorType)> callback, UserPrivileges)
{
    if (callback) callback(IsOpen() ? UserAccountErrorType::None : UserAccountErrorType::UserNotLoggedIn);
}

bool DesktopPlayerHandle::TryOpenDefaultUser()
{
    IUser* current = m_users.GetAppCurrentUser();
    if (current && current->IsSignedIn()) ConnectUser(current->Id(), m_controller);
    return IsOpen();
}

void DesktopPlayerHandle::SetAsDefaultUser()
{
    if (m_user != PlayerHandle::InvalidUserId) m_users.SetAppCurrentUser(m_user);
}

void DesktopPlayerHandle::ConnectUser(UserId userId, ControllerId controllerId)
{
    IUser* user = m_users.FindUserById(userId);
    if (!user) return;
    m_users.SignInUser(userId);
    m_users.SetAppCurrentUser(userId);
    m_user = userId;
    m_controller = controllerId;
    m_nickName = user->GameDisplayName();
    if (SignInComplete) SignInComplete(userId, controllerId);
}

void DesktopPlayerHandle::DisconnectUser()
{
    if (m_user == PlayerHandle::InvalidUserId) return;
    if (UserDisconnecting) UserDisconnecting(this);
    m_users.SignOutUser(m_user);
    m_user = PlayerHandle::InvalidUserId;
    m_nickName.clear();
    if (UserDisconnected) UserDisconnected(this);
}

void DesktopPlayerHandle::ShowSignInUI(ControllerId controllerId)
{
    m_controller = controllerId;
    m_users.RequestSignIn(controllerId.Value);
}

bool DesktopPlayerHandle::IsOpen() { return IsSignedIn(m_user); }

bool DesktopPlayerHandle::IsSignedIn(UserId id)
{
    IUser* user = m_users.FindUserById(id);
    return user && user->IsSignedIn();
}

UserId DesktopPlayerHandle::GetUserForController(ControllerId) { return m_user; }

std::string LocalUserKey(const OptionalPlayerId& ident)
{
    if (PlayerManager* players = PlayerManager::Instance())
        if (auto* handle = players->GetPlayer<DesktopPlayerHandle>(ident); handle && handle->IsOpen())
            return handle->GetOnlineId();
    IUser* current = PlayerPrefsUserSystem::Load()->GetAppCurrentUser();
    return current ? current->OnlineID() : std::string("device");
}

// ---- Achievements

void AchievementManagerLocal::Init() { Save(); }

void AchievementManagerLocal::UnlockAchievement(const std::string& achievementId, const OptionalPlayerId& ident)
{
    LocalPlatformSave::AchievementState& state =
        Save().Achievements[LocalUserKey(ident)][FormatId(achievementId, false)];
    if (state.Unlocked) return;
    state.Unlocked = true;
    state.Progress = 1.f;
    Log::Info("Achievement unlocked: " + achievementId, LogTags::Achievement);
    Save().Write();
}

void AchievementManagerLocal::ReportProgress(const std::string& achievementId, float progress,
                                             const OptionalPlayerId& ident)
{
    LocalPlatformSave::AchievementState& state =
        Save().Achievements[LocalUserKey(ident)][FormatId(achievementId, true)];
    const float clamped = std::clamp(progress, 0.f, 1.f);
    if (state.Unlocked || clamped <= state.Progress) return;
    state.Progress = clamped;
    Save().Write();
}

bool AchievementManagerLocal::IsUnlocked(const std::string& achievementId, const OptionalPlayerId& ident)
{
    const auto& users = Save().Achievements;
    auto user = users.find(LocalUserKey(ident));
    if (user == users.end()) return false;
    auto it = user->second.find(FormatId(achievementId, false));
    return it != user->second.end() && it->second.Unlocked;
}

float AchievementManagerLocal::Progress(const std::string& achievementId, const OptionalPlayerId& ident)
{
    const auto& users = Save().Achievements;
    auto user = users.find(LocalUserKey(ident));
    if (user == users.end()) return 0.f;
    auto it = user->second.find(FormatId(achievementId, true));
    return it == user->second.end() ? 0.f : it->second.Progress;
}

// ---- Leaderboards

void LeaderboardManagerLocal::Init() { Save(); }

std::vector<LeaderboardManager::LeaderboardRow> LeaderboardManagerLocal::Ranked(std::uint32_t board)
{
    std::vector<LocalPlatformSave::ScoreRow> rows = Save().Boards[std::to_string(board)];
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.Score > b.Score; });
    std::vector<LeaderboardRow> ranked;
    for (std::size_t i = 0; i < rows.size(); ++i)
        ranked.push_back(
            {rows[i].Name, rows[i].UserId, static_cast<std::uint32_t>(i + 1), rows[i].Score, rows[i].AdditionalData});
    return ranked;
}

void LeaderboardManagerLocal::AddScore(std::uint32_t board, const OptionalPlayerId& playerId, std::uint32_t score,
                                       SuccessCallback callback, std::uint64_t additionalData)
{
    const std::string user = LocalUserKey(playerId);
    IUser* known = PlayerPrefsUserSystem::Load()->GetAppCurrentUser();
    std::vector<LocalPlatformSave::ScoreRow>& rows = Save().Boards[std::to_string(board)];
    auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.UserId == user; });
    if (it == rows.end()) it = rows.insert(rows.end(), LocalPlatformSave::ScoreRow{user, {}, 0, 0});
    if (known && known->OnlineID() == user) it->Name = known->GameDisplayName();
    bool ok = true;
    if (score > it->Score || (it->Score == 0 && it->AdditionalData == 0)) {
        it->Score = score;
        it->AdditionalData = additionalData;
        ok = Save().Write();
    }
    if (callback) callback(ok);
}

void LeaderboardManagerLocal::GetUserRanking(std::uint32_t board, const OptionalPlayerId& playerId,
                                             RowCallback callback)
{
    const std::string user = LocalUserKey(playerId);
    for (const LeaderboardRow& row : Ranked(board))
        if (row.playerUniqueId == user) {
            if (callback) callback(row, true);
            return;
        }
    if (callback) callback(LeaderboardRow{}, false);
}

void LeaderboardManagerLocal::GetRankingAround(std::uint32_t board, std::uint32_t aroundCount,
                                               const OptionalPlayerId& playerId, RowsCallback callback)
{
    const std::vector<LeaderboardRow> ranked = Ranked(board);
    const std::string user = LocalUserKey(playerId);
    auto it =
        std::find_if(ranked.begin(), ranked.end(), [&](const LeaderboardRow& r) { return r.playerUniqueId == user; });
    if (it == ranked.end()) {
        if (callback) callback({}, false);
        return;
    }
    const std::size_t at = static_cast<std::size_t>(it - ranked.begin());
    const std::size_t from = at > aroundCount ? at - aroundCount : 0;
    const std::size_t to = std::min(ranked.size(), at + aroundCount + 1);
    if (callback)
        callback(std::vector<LeaderboardRow>(ranked.begin() + static_cast<std::ptrdiff_t>(from),
                                             ranked.begin() + static_cast<std::ptrdiff_t>(to)),
                 true);
}

void LeaderboardManagerLocal::GetTopWorldRanking(std::uint32_t board, std::uint32_t count, const OptionalPlayerId&,
                                                 RowsCallback callback)
{
    std::vector<LeaderboardRow> ranked = Ranked(board);
    if (ranked.size() > count) ranked.resize(count);
    if (callback) callback(ranked, true);
}

void LeaderboardManagerLocal::GetBottomWorldRanking(std::uint32_t board, std::uint32_t count, const OptionalPlayerId&,
                                                    RowsCallback callback)
{
    std::vector<LeaderboardRow> ranked = Ranked(board);
    if (ranked.size() > count) ranked.erase(ranked.begin(), ranked.end() - static_cast<std::ptrdiff_t>(count));
    if (callback) callback(ranked, true);
}

void LeaderboardManagerLocal::GetFriendsRanking(std::uint32_t, const OptionalPlayerId&, RowsCallback callback)
{
    if (callback) callback({}, true);
}

// ---- Rich presence

std::string RichPresenceManagerLocal::PublishedLine(std::int32_t player) const
{
    auto it = m_published.find(player);
    return it == m_published.end() ? std::string() : it->second;
}

void RichPresenceManagerLocal::UpdatePresence(PresenceData& data)
{
    if (!data.Started) return;
    // A new language (the first one included, once the texts are loaded) renders every line again.
    const std::string language = Translation ? std::string() : LocalizationInterface::Language();
    const bool relocalized = language != m_languages[data.Player.Value];
    m_languages[data.Player.Value] = language;
    if (!CheckChanged(data, m_counts[data.Player.Value], m_indexes[data.Player.Value]) && !relocalized) return;
    std::string line = GetLocalized(data, Translation ? &Translation : nullptr);
    std::string& published = m_published[data.Player.Value];
    if (line == published) return;
    published = std::move(line);
    Log::Info("Rich presence of player " + std::to_string(data.Player.Value) + ": " + published);
}

void RichPresenceManagerLocal::OnStartPresence(PresenceData& data)
{
    data.Changed = true;
    Log::Info("Rich presence of player " + std::to_string(data.Player.Value) + " started");
}

void RichPresenceManagerLocal::OnStopPresence(PresenceData& data)
{
    m_published.erase(data.Player.Value);
    m_indexes.erase(data.Player.Value);
    m_counts.erase(data.Player.Value);
    m_languages.erase(data.Player.Value);
    Log::Info("Rich presence of player " + std::to_string(data.Player.Value) + " stopped");
}

// ---- The platform object

engine::GameObject* LocalPlatform::Build()
{
    LocalPlatformSave::Reload();
    engine::GameObject* object = engine::GameObject::Create("LocalPlatform");
    object->AddComponent<PlayerManager>();
    object->AddComponent<AchievementManagerLocal>()->Init();
    object->AddComponent<LeaderboardManagerLocal>()->Init();
    object->AddComponent<FriendManagerLocal>();
    auto* presence = object->AddComponent<RichPresenceManagerLocal>();
    auto settings = std::make_shared<GamePresenceSettings>();
    presence->Settings = settings;
    presence->StartPresence(0);
    object->AddComponent<GamePresenceTracker>()->Settings = settings;
    object->AddComponent<LocalProfanityFilter>();
    auto* platform = object->AddComponent<LocalPlatform>();
    platform->m_player = std::make_unique<DesktopPlayerHandle>(PlayerId(0), *PlayerPrefsUserSystem::Load());
    platform->m_player->Init();
    if (PlayerManager* players = PlayerManager::Instance()) players->RegisterPlayer(platform->m_player.get(), true);
    return object;
}

void LocalPlatform::OnDestroy()
{
    if (PlayerManager* players = PlayerManager::Instance(); players && m_player)
        players->RegisterPlayer(m_player.get(), false);
}

}  // namespace Orvo

// The community's leaderboard of this game's established ranks (one row per player with rank, score, games and a
// friend mark; the signed-in user's own row apart, filled from the game server's figures) and the profile panel of
// one other player, with the add-friend and ignore buttons that go through the game server.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "model/ServerPlayerRecords.h"
#include "online/services/LeaderboardCatalogue.h"

namespace CorvaneNet::UserInterface {
// The header only holds pointers to this class, so a declaration is enough and the services'
// header is not needed here.
class HubOnlineServices;
}

// One leaderboard row. It can be filled from a web entry with Initialize or from the game server's
// record with SetPlayer; only the former gives it the id that the friend mark needs.
class LeaderboardPlayerInfo : public engine::MonoBehaviour {
public:
    engine::WeakRef<engine::Text> PlayerNameTxt, LeaderboardRankTxt, PlayerRankingTxt, PlayerGamesPlayedTxt;
    engine::WeakRef<engine::GameObject> PlayerIsFriendIcon;
    engine::WeakRef<engine::Image> Avatar;

    void Initialize(const CorvaneNet::Network::RestApi::GameRanksFetchData& entry);
    void SetPlayer(const quillory::Player& record);
    void OnFriendListReceived();
    // Empty until Initialize has run; SetPlayer does not fill it.
    const std::optional<CorvaneNet::Network::RestApi::GameRanksFetchData>& Entry() const { return m_UserRankInfo; }
    static LeaderboardPlayerInfo* Build(engine::Transform* parent, const std::string& name);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::optional<CorvaneNet::Network::RestApi::GameRanksFetchData> m_UserRankInfo;
    // The instance that Start subscribed to, kept so that OnDestroy can tell whether it is still
    // the current one.
    CorvaneNet::UserInterface::HubOnlineServices* m_Services = nullptr;
    engine::EventToken m_FriendToken = 0;
};

// The scrolling list of ranks. Its methods keep to one batch at a time, and m_Batch is the sign of
// a running one.
class CommunityHubLeaderboard : public engine::MonoBehaviour {
public:
    static constexpr int ITERATION_SHOWED = 50;
    static constexpr float SCROLL_SECONDS = 0.5f;
    engine::WeakRef<engine::RectTransform> m_LeaderboardPlayerInfoContainer;
    engine::WeakRef<engine::ScrollRect> m_ScrollView;
    // Stands outside the scroll list and is not part of Rows() or the pool.
    engine::WeakRef<LeaderboardPlayerInfo> m_CurrentPlayerInfo;

    static CommunityHubLeaderboard* Build(engine::Transform* parent);
    void OnScrollValueChanged(engine::Vector2 position);
    // Does nothing while a batch runs, when all entries are handled or when the object is
    // inactive.
    void InstantiateNextIteration();
    void ResetInstance();
    // The rows of these entries replace those shown, the first batch of them at once.
    void ShowEntries(std::vector<CorvaneNet::Network::RestApi::GameRanksFetchData> entries);
    // The list rows in the order of the entries, filled up while a batch runs. The references are
    // weak, so test them before use.
    const std::vector<engine::WeakRef<LeaderboardPlayerInfo>>& Rows() const { return createdGameObjects; }
    bool IsBatchRunning() const { return m_Batch.has_value(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task Batch();
    std::vector<CorvaneNet::Network::RestApi::GameRanksFetchData> m_LeaderboardUserData;
    // Both count entries, not rows: those handled by finished batches, and the goal of the latest
    // batch.
    int m_CurrentlyShowed = 0, m_MaxShowed = 0;
    std::vector<engine::WeakRef<LeaderboardPlayerInfo>> createdGameObjects;
    // Hidden rows that wait for reuse; Batch empties it from the back.
    std::vector<engine::WeakRef<LeaderboardPlayerInfo>> m_Pool;
    // Has a value from the start of a batch until Batch, ResetInstance or OnDisable clears it.
    std::optional<engine::Coroutine> m_Batch;
    // The number of the latest fetch, raised on enable and disable to make older answers
    // recognisable.
    int m_Fetch = 0;
};

// The profile panel of one player. ConfigurePlayer decides whom it shows, and both buttons act on
// that player's id.
class PlayerProfileComponent : public engine::MonoBehaviour {
public:
    using RankRecord = CorvaneNet::Network::RestApi::UserRankGetUserRankData;
    engine::WeakRef<engine::Image> m_AvatarImg;
    engine::WeakRef<engine::Text> TxtPlayerName, TxtRanking, TxtTotalMatch, TxtKarma;
    engine::WeakRef<engine::Button> AddFriendButton, IgnoreButton;
    engine::WeakRef<engine::GameObject> RankInfoPanel, QVDInfoPanel, QVDNotUserText, QVDUserPanel;

    static PlayerProfileComponent* Build(engine::Transform* parent);
    // When rankInfo is set, its id and name are used in place of login and id. An empty avatarUrl
    // means no address.
    void ConfigurePlayer(const std::optional<RankRecord>& rankInfo, bool qvdInfoPanelIsActive,
                         const std::string& avatarUrl, const std::string& login, std::int32_t id);
    void AddFriend();
    void Ignore();
    static std::int32_t ConvertKarmaValue(std::int32_t karma);
    void UpdateAddFriendIgnoreButtons();
    bool IsLocalPlayer() const;
    std::int32_t Id() const { return m_id; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CorvaneNet::UserInterface::HubOnlineServices* m_Services = nullptr;
    std::int32_t m_id = 0;
    // Four tokens in the order friend added, friend removed, ignore added, ignore removed, or
    // none.
    std::vector<engine::EventToken> m_Tokens;
};

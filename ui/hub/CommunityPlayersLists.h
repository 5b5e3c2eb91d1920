// The players page of the community hub: the lobby, the friend list and the ignore list of the game server with a
// live name filter, and a search of accounts by the start of their login name or among the recent opponents; a
// tapped player opens the profile in place of the lists. Also the row of one found account and the three small
// list elements (a chat line, a game, a player). Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "flow/GameInfo.h"
#include "foundation/GenericListElement.h"
#include "online/services/LeaderboardCatalogue.h"
#include "online/services/UserCatalogue.h"
#include "online/services/WebError.h"
#include "ui/hub/FriendIgnoreEvents.h"

// Only the name is needed here, since the page holds the profile through a WeakRef; code that
// calls into it includes the full type.
class PlayerProfileComponent;

namespace CorvaneNet::UserInterface {
class ChatUser;
class HubOnlineServices;
}  // namespace CorvaneNet::UserInterface

// One account found by a user search: login name, avatar, a badge when the account plays this game, friend and
// ignore marks and a presence ring.
class CorvaneUser : public engine::MonoBehaviour {
public:
    using RankRecord = CorvaneNet::Network::RestApi::UserRankGetUserRankData;
    using SearchResult = CorvaneNet::Network::RestApi::UserSearchResult;
    using SeatPlayer = std::shared_ptr<Fennick::CorvaneModule::Player>;
    static constexpr const char* OnlineGameName = "Solwend";

    // Carries the parameter types of CommunityHubPlayersLists::ShowSearchedPlayerProfile in the
    // same order: rank, avatar URL, login, account id. The rank is optional, so a receiver has to
    // cope with an account that has none.
    engine::Event<const std::optional<RankRecord>&, const std::string&, const std::string&, std::int32_t> SelectUser;
    // The widgets are not owned by the row: a WeakRef can be empty, or become so when its object
    // is destroyed, and is tested before use.
    engine::WeakRef<engine::Text> playerName;
    engine::WeakRef<engine::Image> avatar, avatarRing;
    engine::WeakRef<engine::GameObject> gameBadge, friendIcon, ignoreIcon;

    static CorvaneUser* Build(engine::Transform* parent);
    void Initialize(const SearchResult& user);
    void Reset();
    bool MonitorPresence() const { return m_MonitorPresence; }
    void SetMonitorPresence(bool value);
    void OnPlayerIconButtonTriggered();
    void OnFriendIgnoreListReceived();
    void UpdatePresence();
    // Starts empty, so test it before reading. The result refers to the row's own field; copy it
    // to keep it beyond the row's present user.
    const std::optional<SearchResult>& User() const { return m_user; }
    const std::optional<RankRecord>& Ranking() const { return m_Ranking; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Shares ownership, so the player object cannot go away while the row still holds it.
    SeatPlayer m_player;
    std::optional<SearchResult> m_user;
    std::optional<RankRecord> m_Ranking;
    bool m_MonitorPresence = false;
    // Not owned and null at first.
    CorvaneNet::UserInterface::HubOnlineServices* m_Services = nullptr;
    // Tokens start at 0. Each event gets its own, because a token is handed back to the event that
    // gave it.
    engine::EventToken m_PresenceToken = 0, m_LobbyToken = 0, m_FriendsToken = 0, m_IgnoresToken = 0;
};

class CorvaneChatElement : public engine::MonoBehaviour {
public:
    engine::WeakRef<engine::Text> TextField;
    void SetText(const std::string& text);
};

class CorvaneGameElement : public Orvo::GenericListElement {
public:
    engine::WeakRef<engine::Text> TextField;
    // std::any keeps the exact type put into it: an id stored as a plain int cannot be read back
    // as std::int64_t, so params must hold the game id as a 64-bit value for SetInGame to
    // recognise it.
    void SetInfo(engine::Object* instance, std::string method, std::vector<std::any> params, Method callable,
                 const std::string& text);
    void SetSelected(bool selected) override;
    // In game when the id is the element's first parameter (a 64-bit game id).
    void SetInGame(std::int64_t gameId);

private:
    // Two separate flags, so an element can be selected and in game at once, and a change of one
    // does not lose the other.
    bool m_Selected = false, m_InGame = false;
};

class CorvanePlayerElement : public Orvo::GenericListElement {
public:
    engine::WeakRef<engine::Text> TextField;
    engine::WeakRef<engine::Image> AvatarImage;
    void SetInfo(engine::Object* instance, std::string method, std::vector<std::any> params, Method callable,
                 std::shared_ptr<Fennick::CorvaneModule::Player> player);
    void SetSelected(bool selected) override;

protected:
    void Update() override;

private:
    std::shared_ptr<Fennick::CorvaneModule::Player> m_Player;
    std::string m_ShownAvatar;
};

class CommunityHubPlayersLists : public engine::MonoBehaviour {
public:
    // The written-out numbers keep a state's value the same when states are added or reordered.
    // None is the page's state before a choice is made.
    enum class EFilterState : std::int32_t {
        None = 0,
        SearchFriendInCorvanePlayer = 1,
        SearchFriendInRecentlyMet = 2,
        AllUsers = 3,
        FriendUsers = 4,
        IgnoreUsers = 5
    };
    using SeatPlayer = std::shared_ptr<Fennick::CorvaneModule::Player>;
    using RankRecord = CorvaneNet::Network::RestApi::UserRankGetUserRankData;
    using SearchResult = CorvaneNet::Network::RestApi::UserSearchResult;

    // Spreads the creation of rows over frames to keep a single frame short: at 10 a frame, 100
    // players take 10 frames.
    static constexpr int MAX_NUMBER_OF_PLAYERS_ADDED_DURING_ONE_FRAME = 10;
    static constexpr int NUMBER_OF_PLAYERS_PER_SEARCH_LIST_PAGE = 100;
    // Equal to the page size above, so one full page is already enough to reach this limit.
    static constexpr int MAX_NUMBER_OF_PLAYERS_ADDED_IN_SEARCH_LIST = 100;

    engine::WeakRef<engine::RectTransform> ChatUsersContainer, SearchUsersContainer;
    engine::WeakRef<engine::GameObject> PlayersPanel, SearchPlayersPanel, SearchTypeButtons, ChatInputFieldPanel,
        m_LoadingLogo;
    engine::WeakRef<engine::Text> EmptyChatUser, EmptySearchedUser;
    engine::WeakRef<engine::InputField> FilterInputField;
    engine::WeakRef<engine::Button> SearchFriendInCorvanePlayerButton, AllPlayerTabButton, FriendTabButton,
        BlockedTabButton, SearchCorvanePlayerButton, SearchRecentlyMetButton;
    engine::WeakRef<PlayerProfileComponent> PlayerProfileContainer;

    static CommunityHubPlayersLists* Build(engine::Transform* parent);

    EFilterState Filter() const { return m_Filter; }
    void OnTabsButtonTriggered(EFilterState state);
    void OnChatUserNameFilterValueChanged();
    void OnEndEditSearchedName();
    void OnPlayerProfileDoneButtonCLicked();
    void ToggleLoadingLogo(bool on);

    // The entries are weak: a row destroyed elsewhere leaves an empty reference in the list, so
    // test each one before using it.
    const std::vector<engine::WeakRef<CorvaneNet::UserInterface::ChatUser>>& ChatUsers() const { return m_ChatUsers; }
    const std::vector<engine::WeakRef<CorvaneUser>>& SearchedUsers() const { return m_SearchedUserList; }
    // Counts the waiting lobby and list players; found accounts wait in m_QueueSearchedUser and
    // are not included.
    std::size_t QueuedUsers() const { return m_QueuedUsers.size(); }
    int RefreshCount() const { return m_refreshCount; }
    bool IsProfileShown() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void AddChatUser(const SeatPlayer& seat);
    void RemoveChatUser(const SeatPlayer& seat);
    void InstantiateChatUsersByFrame();
    void InstantiateSearchUsersEnqueueByFrame();
    CorvaneUser* InstanciateOrRefreshSearchedUser();
    void VerifyChatUsersBasedOnFilter(CorvaneNet::UserInterface::ChatUser* row);
    void VerifyAllChatUsersBasedOnFilter();
    void VerifyIfEmpty();
    void HideAllSearchUserObject();
    void ShowSearchPanels();
    void ShowListsPanel();
    void Highlight(engine::Button* chosen, const std::vector<engine::Button*>& group, engine::Button* reference);
    void AddSearchedUserByLogin();
    void AddCorvanePlayerRecentlyMeet();
    // search is the number its request was started with, to be compared with m_Search: a page
    // numbered 4 that arrives while m_Search is 5 is out of date. page and error are both pointers
    // that can be null.
    void EnqueuePaginatedUser(int search,
                              std::shared_ptr<const CorvaneNet::Network::RestApi::PaginatedResult<SearchResult>> page,
                              CorvaneNet::Network::WebErrorPtr error);
    void EndOfEnqueuePaginatedUser();
    // Fits the row event ChatUser::SelectUser, which comes with a record even after a failed rank
    // request, so the rank is not optional here.
    void ShowPlayerProfile(const RankRecord& rank, const std::string& avatarUrl);
    // Login and id come separately from the rank, so that an account without a rank record can
    // still be identified.
    void ShowSearchedPlayerProfile(const std::optional<RankRecord>& rank, const std::string& avatarUrl,
                                   const std::string& login, std::int32_t id);
    // This and the three handlers below have the signatures of FriendIgnoreEvents::Listeners. That
    // set uses one listener for the friend list and the ignore list alike, so a handler cannot
    // tell from the call which of them changed.
    void OnFriendIgnoreListReceived();
    void OnFriendIgnoreAdded(const SeatPlayer& seat);
    void OnFriendIgnoreRemoved(const SeatPlayer& seat);
    void OnPlayerInLobbyListReceived();
    void OnLobbyPlayerAddedHandler(const SeatPlayer& seat);
    void OnLobbyPlayersRemovedHandler(const SeatPlayer& seat);
    CorvaneNet::UserInterface::ChatUser* RowOf(std::int32_t id) const;
    std::string FilterText() const;

    EFilterState m_Filter = EFilterState::None;
    std::vector<engine::WeakRef<CorvaneNet::UserInterface::ChatUser>> m_ChatUsers;
    // Holds shared pointers, so a player waiting here stays valid even if the server side lets go
    // of it meanwhile.
    std::deque<SeatPlayer> m_QueuedUsers;
    std::vector<SeatPlayer> m_CurrentPlayers;
    std::vector<engine::WeakRef<CorvaneUser>> m_SearchedUserList;
    // Holds copies of the results, so the page they came from need not be kept.
    std::deque<SearchResult> m_QueueSearchedUser;
    int m_refreshCount = 0;
    int m_countElement = 0;
    // Each search started has its number: the pages of an earlier one are dropped.
    int m_Search = 0;
    CorvaneNet::UserInterface::HubOnlineServices* m_Services = nullptr;
    // Keeps tokens and no handler, and does not unsubscribe when destroyed. The page has to call
    // Unsubscribe while the handler exists, or Forget once it has gone.
    CorvaneNet::UserInterface::FriendIgnoreEvents m_FriendIgnoreEvents;
    // Lets late answers notice that the page has gone: a callback keeps a weak_ptr to this flag,
    // which expires with the page. A callback holding a shared_ptr instead would defeat that.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

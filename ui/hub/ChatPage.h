// The lobby chat page: the lobby chat beside a list of players with three tabs (the lobby, the friends, the
// ignored players), a name filter, the number of players online and a profile panel that takes the chat's place
// when a player is chosen. Rows are made one a frame from the instance pools and go back to them when the page is
// left, with the chat's lines. The page keeps one chat controller for its whole life.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/WeakRef.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "flow/GameInfo.h"
#include "online/services/LeaderboardCatalogue.h"
#include "ui/common/PageBase.h"
#include "ui/hub/FriendIgnoreEvents.h"

class PlayerProfileComponent;

namespace CorvaneNet::UserInterface {
class ChatController;
class ChatUser;
class HubOnlineServices;
}  // namespace CorvaneNet::UserInterface

namespace UI {

class ChatPage : public PageBase {
public:
    enum class EFilterState { None = 0, AllUsers = 1, FriendUsers = 2, IgnoreUsers = 3 };
    using SeatPlayer = std::shared_ptr<Fennick::CorvaneModule::Player>;
    using RankRecord = CorvaneNet::Network::RestApi::UserRankGetUserRankData;
    static constexpr double TIME_NEXT_CHAT_USER = 0.01;

    engine::WeakRef<engine::CanvasGroup> CanvasGroup;
    engine::WeakRef<engine::Image> Handle;
    engine::WeakRef<engine::GameObject> FilterContainer, ChatContainer;
    engine::WeakRef<engine::Text> OnlinePlayerCountText, EmptyChatUserText;
    engine::WeakRef<engine::GameObject> EmptyChatUser;
    engine::WeakRef<engine::RectTransform> ChatUsersContainer;
    engine::WeakRef<PlayerProfileComponent> PlayerProfileContainer;
    engine::WeakRef<engine::InputField> FilterInputField;
    engine::WeakRef<engine::Button> AllPlayerTabButton, FriendTabButton, BlockedTabButton;

    static ChatPage* Build(engine::Transform* parent);

    void InitializePage() override;
    void ResetPage() override;
    CorvaneNet::UserInterface::ChatController* Chat() const { return m_Chat.Get(); }
    EFilterState Filter() const { return m_Filter; }
    const std::vector<engine::WeakRef<CorvaneNet::UserInterface::ChatUser>>& ChatUsers() const { return m_ChatUsers; }

    void OnAllPlayersButtonTriggered() { SetFilter(EFilterState::AllUsers); }
    void OnFriendPlayersButtonTriggered() { SetFilter(EFilterState::FriendUsers); }
    void OnIgnorePlayersButtonTriggered() { SetFilter(EFilterState::IgnoreUsers); }
    void OnChatUserNameFilterValueChanged() { VerifyAllChatUsers(); }
    void ClearInputField();
    void ClosePlayerProfile();
    void ShowPlayerProfile(const RankRecord& aRankInfo, const std::string& avatarUrl);
    void DisableHandle();
    void EnableHandle();
    void OnExitGame();
    void InitializeChatPage() { VerifyIfEmpty(); }

protected:
    void Update() override;

private:
    void SetFilter(EFilterState state);
    void AddPlayer(const SeatPlayer& player);
    void RemovePlayer(const SeatPlayer& player);
    void LobbyPlayerAdded(const SeatPlayer& player);
    void LobbyPlayerRemoved(const SeatPlayer& player);
    void VerifyChatUser(CorvaneNet::UserInterface::ChatUser* row);
    void VerifyAllChatUsers();
    void VerifyIfEmpty();
    void ShowCount();
    void OnPlayerInLobbyListReceived();
    void OnFriendIgnoreListReceived();
    void OnFriendIgnorePlayerAdded(const SeatPlayer& player);
    void OnFriendIgnorePlayerRemoved(const SeatPlayer& player);
    CorvaneNet::UserInterface::ChatUser* RowOf(std::int32_t id) const;

    engine::WeakRef<CorvaneNet::UserInterface::ChatController> m_Chat;
    std::vector<engine::WeakRef<CorvaneNet::UserInterface::ChatUser>> m_ChatUsers;
    std::deque<SeatPlayer> m_QueuedUsers;
    double m_LastChatUserAdded = -1.0;
    EFilterState m_Filter = EFilterState::None;
    std::vector<SeatPlayer> m_CurrentPlayers;
    CorvaneNet::UserInterface::HubOnlineServices* m_Services = nullptr;
    CorvaneNet::UserInterface::FriendIgnoreEvents m_FriendIgnoreEvents;
};

}  // namespace UI

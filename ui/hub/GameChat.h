// The game's own chat views over the game-server chat: the controller of one channel (the lobby's, or one online
// game's) that queues the bridge's lines and shows at most five new ones a frame, one displayed line, and one row
// of a player list (name, avatar, presence ring, friend and ignore marks) that asks for the player's profile.
// Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "flow/GameInfo.h"
#include "foundation/ResourceManager.h"
#include "online/server/ChatEntry.h"
#include "online/services/LeaderboardCatalogue.h"

namespace CorvaneNet::UserInterface {

class HubOnlineServices;

// The avatar address of a server player record: its location, else its image; the neutral picture for none.
std::string AvatarUrlOf(const std::optional<quillory::Player>& record, const HubOnlineServices& services);
// Loads a player's avatar into the image; until a picture is there (and when none can be had) the image shows a
// neutral disc.
void LoadAvatarInto(HubOnlineServices& services, const std::optional<std::string>& url, int userId,
                    engine::Image* image, std::function<void(bool)> done = {});
// The same for a leaderboard player, whose address the avatar manager looked up.
void LoadLeaderboardAvatarInto(HubOnlineServices& services, int userId, engine::Image* image);

// Gives a line or a row taken with Acquire back to the instance pools (KEEP), or destroys it (DESTROY).
void ReleaseToPool(engine::Component* instance, Orvo::ReleaseOption option = Orvo::ReleaseOption::KEEP);

class ChatNode : public engine::MonoBehaviour, public Orvo::IResetInstance {
public:
    engine::WeakRef<engine::GameObject> MainUserHeader, MainUserBG, MainUserChatMessage;
    engine::WeakRef<engine::Text> MainUserName, MainUserChatTime, MainUserChatText, MainUserChatTextFallback;
    engine::WeakRef<engine::GameObject> OtherUsersHeader, OtherUserBG, OtherUserChatMessage;
    engine::WeakRef<engine::Text> OtherUserName, OtherUserChatTime, OtherUserChatText, OtherUserChatTextFallback;
    engine::WeakRef<engine::Image> PlayerColorIndicator;

    Network::ScalableServer::ChatEntryRaw ChatEntry;
    bool read = false;

    static ChatNode* Build(engine::Transform* parent);
    // The line's template, made once; the pools copy it.
    static engine::GameObject* Prefab();
    // A line from the instance pools, under the parent (a program without pools gets its own).
    static ChatNode* Acquire(engine::Transform* parent);
    void Initialize(const Network::ScalableServer::ChatEntryRaw& entry);
    void TimeStampRefresh();
    const QVD::DateTime& DateTime() const { return m_DateTime; }
    // Whether the rich label's font (with its fallbacks) draws every character of the text.
    static bool CanDisplayText(const std::string& text);
    // The line is the connected user's own: same account id.
    bool IsOwnMessage() const { return m_Own; }
    // Back in the pool: no line, empty labels, the indicator in its template colour.
    void ResetInstance() override;

protected:
    void OnCloned(const engine::Component& original, const engine::CloneMap& map) override;

private:
    static ChatNode* Compose(engine::RectTransform* root);
    QVD::DateTime m_DateTime;
    bool m_Own = false;
    engine::Color m_IndicatorColour = engine::Color::Clear();
};

class ChatController : public engine::MonoBehaviour {
public:
    static constexpr int MAX_NUMBER_OF_CHAT_MESSAGES_ADDED_DURING_ONE_FRAME = 5;

    engine::WeakRef<engine::Button> SendButton;
    engine::WeakRef<engine::RectTransform> ChatNodesContainer;
    engine::WeakRef<engine::ScrollRect> ChatScrollRect;
    engine::WeakRef<engine::InputField> MessageInputField;
    engine::WeakRef<engine::RectTransform> TextArea;
    engine::Event<> OnNewMessageReceived;

    // A controller with its message list, input and send button under the parent; inactive until Show.
    static ChatController* Build(engine::Transform* parent);

    void Initialize(std::int64_t aGameID);
    bool IsInitialized() const { return m_IsInitialized; }
    bool IsGameChat() const { return m_IsGameChat; }
    std::int64_t GameId() const { return m_GameId; }
    void Show() { active = true; }
    void Hide();
    bool IsShown() const { return active; }

    void OnChatMessageReceived(const Network::ScalableServer::ChatEntryRaw& aNewEntry, bool fromHistory);
    void OnSendMessageButtonTriggered();
    void OnStopFocus();
    void Reinitialize();
    void ReadAllMessages();
    void ClearMessageList();
    void VerifyChatMessages();
    void VerifyChatMessage(ChatNode* aChatNode);
    bool VerifyChatMessage(std::int32_t aPlayerId) const;
    // At or before the channel's last-read time: 0 or more; newer, or no time recorded: below 0.
    int CompareLastReadMessage(const Network::ScalableServer::ChatEntryRaw& aNewEntry) const;
    void ChatLanguageProfileReset(const std::string& language);

    const std::vector<engine::WeakRef<ChatNode>>& Messages() const { return m_ChatMessages; }
    std::size_t QueuedMessages() const { return m_QueuedMessages.size(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ResetTextArea();
    void AskHistory();
    std::deque<Network::ScalableServer::ChatEntryRaw> m_QueuedMessages;
    std::vector<engine::WeakRef<ChatNode>> m_ChatMessages;
    std::int64_t m_GameId = 0;
    bool m_IsGameChat = false, m_IsInitialized = false;
    bool active = false, firstUpdate = false;
    bool m_Started = false, m_HistoryAsked = false;
    int m_ScrollFrames = 0;
    HubOnlineServices* m_Services = nullptr;
    engine::EventToken m_ChatToken = 0, m_LobbyToken = 0, m_LanguageToken = 0;
};

// One player of a player list; a tap on the icon asks for the player's profile (SelectUser).
class ChatUser : public engine::MonoBehaviour, public Orvo::IResetInstance {
public:
    using SeatPlayer = std::shared_ptr<Fennick::CorvaneModule::Player>;
    using RankRecord = Network::RestApi::UserRankGetUserRankData;

    engine::WeakRef<engine::Text> playerName;
    engine::WeakRef<engine::Image> avatar, avatarRing;
    engine::WeakRef<engine::GameObject> friendIcon, ignoreIcon;
    engine::WeakRef<engine::Button> iconButton;
    engine::Event<const RankRecord&, const std::string&> SelectUser;

    static ChatUser* Build(engine::Transform* parent);
    static engine::GameObject* Prefab();
    // A row from the instance pools, under the parent.
    static ChatUser* Acquire(engine::Transform* parent);
    void Initialize(SeatPlayer aPlayer);
    const SeatPlayer& Player() const { return player; }
    std::int32_t AccountId() const;
    bool MonitorPresence() const { return m_MonitorPresence; }
    void SetMonitorPresence(bool value);
    void UpdatePresence();
    void OnFriendIgnoreListReceived();
    void OnPlayerIconButtonTriggered();
    const std::optional<RankRecord>& Ranking() const { return m_Ranking; }
    // Back in the pool: no player, no listener, no rank answer awaited.
    void ResetInstance() override;

protected:
    void Start() override;
    void OnDestroy() override;
    void OnCloned(const engine::Component& original, const engine::CloneMap& map) override;

private:
    static ChatUser* Compose(engine::RectTransform* root);
    void BindIconButton();
    void Subscribe(bool on);
    SeatPlayer player;
    std::optional<RankRecord> m_Ranking;
    bool m_MonitorPresence = false, m_Fetching = false;
    HubOnlineServices* m_Services = nullptr;
    engine::EventToken m_PresenceToken = 0, m_LobbyToken = 0, m_FriendsToken = 0, m_IgnoresToken = 0;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace CorvaneNet::UserInterface

// The hub's tab pages: the chat of one game-server channel (the lobby's or a game's), with the children's-privacy
// notice and the not-connected panel; and the signed-in account with its actions (log out, password reset by
// e-mail, e-mail update, the web profile).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "online/server/Chat.h"
#include "online/server/CodeInterpreter.h"
#include "online/server/ChatInterpreter.h"
#include "ui/common/PasswordReset.h"
#include "ui/hub/CommunityHub.h"
#include "ui/hub/kit/FontSizeHomogenizer.h"
#include "ui/hub/kit/ITableViewDataSource.h"
#include "ui/hub/kit/TableViewCell.h"

namespace CorvaneNet::UserInterface {

class TableView;
class HubOnlineServices;

namespace HubContentPages {
// Puts the page templates of this file into the skin.
void FillSkin(CommunityHubSkin& skin);
}  // namespace HubContentPages

// One chat line: the sender, the time and the interpreted text.
class ChatMessageCell : public TableViewCell {
public:
    engine::WeakRef<engine::Text> name, time, text;
    void SetText(const std::string& message, const std::string& date, const std::string& playerName);
    static float ComputePreferredHeight(const std::string& message, float width);
    static ChatMessageCell* Build();
};

class ChatContentController : public engine::MonoBehaviour, public ITableViewDataSource {
public:
    enum class ContentType { Chat = 0, COPPA = 1, Connecting = 2 };
    using Chat = Network::ScalableServer::Chat::Chat;

    engine::WeakRef<TableView> _tableView;
    engine::WeakRef<engine::InputField> _inputField;
    engine::WeakRef<engine::GameObject> _chatContent, _coppaContent, _notConnectedContent;
    engine::WeakRef<engine::Text> _title;

    static engine::GameObject* Build(engine::Transform* parent);

    void Init(bool userUnderCOPPA);
    Chat* GetChat() const { return _chat; }
    void SetChat(Chat* chat);
    std::size_t ChatEntriesCount() const { return _chat ? _chat->EntriesCount() : 0; }
    std::optional<ContentType> DisplayedContent() const { return _displayedContent; }
    void SendMessage(const std::string& message, int broadCastCode);
    void SendMessage(int code);
    // The premade sentences of the page's panel (and of its code interpreter).
    static const Network::ScalableServer::Chat::PremadeSentenceData& PremadeSentences();
    void OnSendMessageButtonClicked();
    void OnInputFieldEndEdit(const std::string& text);
    void OnInputFieldValueChanged(const std::string& text);
    void UpdateDisplayedContent();

    // The entry a row shows: the oldest line on top, the newest at the bottom.
    const Network::ScalableServer::Chat::ChatEntry* EntryOfRow(int row) const;
    int GetNumberOfCellsInTableView(TableView& tableView) override;
    float GetHeightForCellIndexInTableView(TableView& tableView, int index) override;
    TableViewCell* GetCellForIndexInTableView(TableView& tableView, int index) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetDisplayedContent(std::optional<ContentType> content);
    void Unsubscribe();
    // The smileys and the premade sentences' panel above the input field.
    static void BuildQuickMessages(engine::Transform* chat);
    // What the one-press senders post: sent, then the input field selected again.
    void SendQuickMessage(const std::string& message, int broadCastCode);
    void SendQuickSentence(int code);
    const void* QuickMessagesKey() const { return &_interpreters; }
    bool _underCOPPA = false;
    bool _initialized = false;
    bool _lockInputFieldInterpretation = false;
    std::optional<ContentType> _displayedContent;
    Chat* _chat = nullptr;
    // The chat's interpreters, in the order they run: codes, whispers, smileys, names, dates, style.
    std::vector<std::shared_ptr<Network::ScalableServer::Chat::Interpreter>> _interpreters;
    HubOnlineServices* m_Services = nullptr;
    engine::EventToken m_Authenticated = 0, m_DeAuthenticated = 0, m_Entered = 0, m_Exited = 0;
};

class ChatContent : public CommunityHubContent {
public:
    ~ChatContent() override;
    Layout DisplayedLayout() const override { return Layout::Tab; }
    std::string ToString() const override { return "ChatContent"; }
    // A new chat of the game (none: the lobby) on the game-server client.
    void Reset(std::optional<std::int64_t> gameId);
    void Clean();
    void LoadDisplayedContent(DisplayMode mode) override;
    void DisposeDisplayedContent() override;
    ChatContentController* Controller() const { return _controller.Get(); }
    ChatContentController::Chat* GetChat() const { return _chat.get(); }

private:
    engine::WeakRef<ChatContentController> _controller;
    std::unique_ptr<ChatContentController::Chat> _chat;
    std::optional<std::vector<com::quillory::Player>> _buddies;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

// The account web site's answer to the profile-code call: the one-time code naming this program.
struct RedirectResponseJson {
    std::string code;
    // None when the text is not an object with a text "code".
    static std::optional<RedirectResponseJson> FromJson(const std::string& text);
};

class UserAccountContentController : public engine::MonoBehaviour {
public:
    enum class State { Unknown, NotAuthenticated, FetchingUserData, ValidUserData };

    bool shouldDisplayCloseButton = true;
    engine::WeakRef<engine::GameObject> content, activityIndicator, errorIndicator, notAuthenticatedIndicator,
        coppaIndicator;
    engine::WeakRef<engine::Text> title, nameLabel, loginNameLabel, userIdentifierLabel, emailLabel, registeredLabel,
        getMyPasswordResultLabel;
    engine::WeakRef<engine::Button> closeButton, logoutButton, getMyPasswordButton, editMyProfileButton,
        updateMyEmailButton, titleButton;
    // The area of the account's details and actions: side by side when it is wider than high, else one above the
    // other.
    engine::WeakRef<engine::RectTransform> container;
    engine::WeakRef<engine::Image> avatarImage;
    // The labels sized together (the action buttons'), sized again each time the account is shown.
    std::vector<engine::WeakRef<FontSizeHomogenizer>> fontSizeHomogenizers;
    engine::Event<> UserAccountDidClose, UserDidLogOut;

    static engine::GameObject* Build(engine::Transform* parent);
    // Opens the signed-in user's profile on the account web site, signed in: the program's one-time code from a
    // pinned request and the user's access token go into the address's fragment; the plain profile page when the
    // code cannot be had.
    static void OpenMyCorvaneProfileInExternalBrowser();

    State GetState() const { return _state; }
    void OnCloseButtonClicked() { UserAccountDidClose.Raise(); }
    void OnLogoutButtonClicked();
    void OnGetMyPasswordButtonClicked();
    void OnUpdateMyEmailButtonClicked();
    void OnEditMyAccountButtonClicked() { OpenMyCorvaneProfileInExternalBrowser(); }
    // The title shows the online layer's version in place of the account network's name, or the name again; once it
    // shows the version, the service-status check runs with its result put on screen.
    void OnToggleSDKVersion();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Fill();
    void ShowTitle();
    void MeasureContainer();
    engine::Task RebuildLayout();
    State _state = State::Unknown;
    float _containerAspect = 0.f;
    bool _needsLayout = false;
    std::optional<engine::Coroutine> m_Rebuild;
    bool _displaySDKVersion = false;
    UI::PasswordReset _resetPasswordEndpoint;
};

class UserAccountContent : public CommunityHubContent {
public:
    bool shouldDisplayCloseButton = true;
    engine::Event<> UserAccountDidClose, UserDidLogOut;
    Layout DisplayedLayout() const override { return Layout::Tab; }
    std::string ToString() const override { return "UserAccountContent"; }
    void LoadDisplayedContent(DisplayMode mode) override;
    void DisposeDisplayedContent() override;
    UserAccountContentController* Controller() const { return _controller.Get(); }

private:
    engine::WeakRef<UserAccountContentController> _controller;
};

}  // namespace CorvaneNet::UserInterface

/*
 * Feeds a list of player rows from the lobby, friend and ignore lists and decides which of them
 * show. Players wait in m_QueuedUsers until Update turns the front one into a row in m_ChatUsers;
 * AddPlayer refuses an id found in either. The tabs and the name filter don't rebuild rows, they
 * switch them on and off through VerifyChatUser. InitializePage fills the queue and subscribes to
 * the list events, whose handlers then add, drop or recheck rows; ResetPage empties both
 * containers and ends the subscription.
 */
#include "ui/hub/ChatPage.h"

#include <algorithm>

#include "analytics/AnalyticsEvents.h"
#include "app/LocalizationInterface.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "foundation/Format.h"
#include "online/hub/HubOnlineServices.h"
#include "ui/common/PageView.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/hub/CommunityLeaderboard.h"
#include "ui/hub/GameChat.h"
#include "ui/hub/HubWidgets.h"

namespace UI {

using CorvaneNet::UserInterface::ChatController;
using CorvaneNet::UserInterface::ChatUser;
using CorvaneNet::UserInterface::HubOnlineServices;
namespace F = engine::UiFactory;
namespace W = CorvaneNet::UserInterface::HubWidgets;

namespace {

// Lower-cases byte by byte for the name filter. The unsigned char parameter matters: std::tolower
// is undefined for negative values, which a plain char can hold.
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The id used for comparing players, or -1 when the seat or the player in it is null. Two empty
// seats therefore count as the same player.
std::int32_t IdOf(const ChatPage::SeatPlayer& seat)
{
    return seat && seat->VyqPlayer() ? seat->VyqPlayer()->w_w_w_id : -1;
}

// Compares ids, not pointers, so a different object for the same player still counts as held.
bool Holds(const std::vector<ChatPage::SeatPlayer>& list, std::int32_t id)
{
    for (const auto& p : list)
        if (IdOf(p) == id) return true;
    return false;
}

}  // namespace

// Creates the widgets and wires them to the page, but loads no data; that waits for
// InitializePage. The window is 1160 by 640 with 16 units of margin: the players take x 16 to 436,
// and the right-hand area runs from 452 to 1144.
ChatPage* ChatPage::Build(engine::Transform* parent)
{
    auto* page = PageView::CreatePage<ChatPage>(parent, "ChatPage");
    page->PageEnumValue = EPage::ChatPage;
    engine::RectTransform* root = PageView::RectOf(page);
    page->CanvasGroup = root->GetGameObject()->AddComponent<engine::CanvasGroup>();
    engine::Image* frame = F::CreatePanel(root, "Window", UIDataSets::Color("Surface/Panel"), 12.f);
    engine::RectTransform* fr = frame->GetRectTransform();
    fr->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    fr->SetSizeDelta({1160.f, 640.f});
    engine::Image* handle = F::CreatePanel(fr, "Handle", UIDataSets::Color("Surface/PanelLight"), 4.f);
    F::Place(handle->GetRectTransform(), 530.f, 6.f, 100.f, 6.f);
    page->Handle = handle;
    page->BackButton = W::Button(fr, "BackButton", "Hub.Page.Close", 1108.f, 12.f, 40.f, 40.f);
    W::LocLabel(fr, "Title", "Hub.ChatPage.Title", 22, 24.f, 16.f, 400.f, 36.f);
    // The players, on the left.
    engine::RectTransform* players = F::CreateRect("Players", fr);
    F::Place(players, 16.f, 60.f, 420.f, 564.f);
    // Three tabs of 136 with two gaps of 6 fill the column's 420.
    page->AllPlayerTabButton = W::Button(players, "AllPlayersTab", "Hub.Players.All", 0.f, 0.f, 136.f, 40.f);
    page->FriendTabButton = W::Button(players, "FriendsTab", "Hub.Players.Friends", 142.f, 0.f, 136.f, 40.f);
    page->BlockedTabButton = W::Button(players, "BlockedTab", "Hub.Players.Blocked", 284.f, 0.f, 136.f, 40.f);
    engine::RectTransform* filter = F::CreateRect("FilterContainer", players);
    F::Place(filter, 0.f, 48.f, 420.f, 40.f);
    page->FilterInputField = W::Field(filter, "FilterInputField", "Hub.Players.Filter", 0.f, 0.f, 330.f, 40.f);
    engine::Button* clear = W::Button(filter, "ClearFilterButton", "Hub.Players.Clear", 338.f, 0.f, 82.f, 40.f);
    page->FilterContainer = filter->GetGameObject();
    page->OnlinePlayerCountText = W::Label(players, "OnlinePlayerCount", "0", 14, 0.f, 96.f, 420.f, 22.f);
    // Set by CreateScrollView to the rect that receives the rows.
    engine::RectTransform* rows = nullptr;
    engine::ScrollRect* scroll = F::CreateScrollView(players, &rows);
    F::Place(PageView::RectOf(scroll), 0.f, 124.f, 420.f, 440.f);
    if (auto* layout = rows->GetGameObject()->GetComponent<engine::VerticalLayoutGroup>()) layout->spacing = 4.f;
    page->ChatUsersContainer = rows;
    engine::Text* empty =
        W::Label(players, "EmptyChatUser", "", 15, 10.f, 200.f, 400.f, 60.f, engine::TextAnchor::MiddleCenter);
    // The same label is kept twice: its object to show or hide, its text to say why the list is
    // empty.
    page->EmptyChatUser = empty->GetGameObject();
    page->EmptyChatUserText = empty;
    // The chat, or the chosen player's profile, on the right.
    engine::RectTransform* right = F::CreateRect("Right", fr);
    F::Place(right, 452.f, 60.f, 692.f, 564.f);
    // Chat and profile stretch over the same area, so only one of them should be active at a time.
    engine::RectTransform* chatArea = F::CreateRect("ChatContainer", right);
    chatArea->Stretch();
    page->ChatContainer = chatArea->GetGameObject();
    page->m_Chat = ChatController::Build(chatArea);
    engine::RectTransform* profileArea = F::CreateRect("PlayerProfileArea", right);
    profileArea->Stretch();
    PlayerProfileComponent* profile = PlayerProfileComponent::Build(profileArea);
    engine::Button* close =
        W::Button(PageView::RectOf(profile), "ProfileCloseButton", "Hub.Players.Done", 580.f, 24.f, 90.f, 40.f);
    profile->GetGameObject()->SetActive(false);
    page->PlayerProfileContainer = profile;
    // The handlers capture a weak reference, so a click or an edit that arrives after the page is
    // destroyed is ignored.
    engine::WeakRef<ChatPage> self(page);
    auto bind = [self](engine::Button* b, void (ChatPage::*fn)()) {
        b->OnClick().Subscribe([self, fn] {
            if (self) (self.Get()->*fn)();
        });
    };
    bind(page->AllPlayerTabButton.Get(), &ChatPage::OnAllPlayersButtonTriggered);
    bind(page->FriendTabButton.Get(), &ChatPage::OnFriendPlayersButtonTriggered);
    bind(page->BlockedTabButton.Get(), &ChatPage::OnIgnorePlayersButtonTriggered);
    bind(clear, &ChatPage::ClearInputField);
    bind(close, &ChatPage::ClosePlayerProfile);
    page->FilterInputField->onValueChanged.Subscribe([self](const std::string&) {
        if (self) self->OnChatUserNameFilterValueChanged();
    });
    return page;
}

// Runs at each opening. The chat is started even without online services, but the player list
// needs them, so the method stops early when there are none.
void ChatPage::InitializePage()
{
    PageBase::InitializePage();
    // A page left with a profile open comes back showing the chat.
    if (PlayerProfileContainer) PlayerProfileContainer->GetGameObject()->SetActive(false);
    if (ChatContainer) ChatContainer->SetActive(true);
    m_Services = HubOnlineServices::Current();
    // One controller for the page's whole life: a reopened page shows the lobby's lines again, once.
    if (m_Chat) {
        if (m_Chat->IsInitialized()) m_Chat->Reinitialize();
        m_Chat->Initialize(0);
        m_Chat->Show();
    }
    if (!m_Services) return;
    auto& handler = m_Services->Handler();
    // This snapshot is the baseline that OnPlayerInLobbyListReceived compares the next lobby list
    // with.
    m_CurrentPlayers = handler.Social().LobbyPlayerList();
    ShowCount();
    // Lobby players are queued first. Friends and ignored players follow through LobbyPlayerAdded,
    // which skips those already queued: a friend who is also in the lobby gets one row.
    m_QueuedUsers.assign(m_CurrentPlayers.begin(), m_CurrentPlayers.end());
    for (const auto& p : handler.Social().FriendList()) LobbyPlayerAdded(p);
    for (const auto& p : handler.Social().IgnoreList()) LobbyPlayerAdded(p);
    engine::WeakRef<ChatPage> self(this);
    auto lists = [self] {
        if (self) self->OnFriendIgnoreListReceived();
    };
    auto added = [self](const SeatPlayer& p) {
        if (self) self->OnFriendIgnorePlayerAdded(p);
    };
    auto removed = [self](const SeatPlayer& p) {
        if (self) self->OnFriendIgnorePlayerRemoved(p);
    };
    // The handlers go in this order: whole friend and ignore lists received, one player added, one
    // removed, lobby list received.
    m_FriendIgnoreEvents.Subscribe(handler, {lists, added, removed, [self] {
                                                 if (self) self->OnPlayerInLobbyListReceived();
                                             }});
    // Rows don't exist yet, so this mostly sets the tab; Update applies the filter to each row as
    // it is made.
    OnAllPlayersButtonTriggered();
}

void ChatPage::ResetPage()
{
    PageBase::ResetPage();
    // The lines and rows go back to the pools; a reopened page asks the history again.
    if (m_Chat) {
        m_Chat->Hide();
        m_Chat->ClearMessageList();
    }
    for (auto& row : m_ChatUsers)
        if (row) {
            // A pooled row can be handed out again, and a handler left on it would run beside the
            // new one.
            row->SelectUser.Clear();
            CorvaneNet::UserInterface::ReleaseToPool(row.Get());
        }
    m_ChatUsers.clear();
    m_QueuedUsers.clear();
    // The stored pointer is used only if it is still the current services object; otherwise the
    // subscription is just forgotten.
    if (m_Services && HubOnlineServices::Current() == m_Services)
        m_FriendIgnoreEvents.Unsubscribe(m_Services->Handler());
    m_FriendIgnoreEvents.Forget();
}

// Makes at most one row per call, however long the frame was, so a long list doesn't stall the
// page. With a frame of 16 ms, 50 queued players take 50 frames. The start value of -1 for
// m_LastChatUserAdded lets the first row through at once.
void ChatPage::Update()
{
    const double now = engine::Time::GetTime();
    if (!m_QueuedUsers.empty() && ChatUsersContainer && now - m_LastChatUserAdded >= TIME_NEXT_CHAT_USER) {
        m_LastChatUserAdded = now;
        ChatUser* row = ChatUser::Acquire(ChatUsersContainer.Get());
        // The player is still at the front of the queue here, so a failed Acquire is tried again
        // later.
        if (!row) return;
        row->GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
        engine::WeakRef<ChatPage> self(this);
        row->SelectUser.Subscribe([self](const RankRecord& rank, const std::string& url) {
            if (self) self->ShowPlayerProfile(rank, url);
        });
        SeatPlayer player = m_QueuedUsers.front();
        m_QueuedUsers.pop_front();
        row->Initialize(player);
        m_ChatUsers.emplace_back(row);
        ShowCount();
        // A lobby player's row takes its position in the lobby list; a friend or ignored player
        // outside the lobby keeps -1 and goes to the end.
        int index = -1;
        if (m_Services) {
            const auto& lobby = m_Services->Handler().Social().LobbyPlayerList();
            for (std::size_t k = 0; k < lobby.size(); ++k)
                if (IdOf(lobby[k]) == IdOf(player)) index = static_cast<int>(k);
        }
        if (index >= 0) row->GetTransform()->SetSiblingIndex(index);
        else row->GetTransform()->SetAsLastSibling();
        // The row was made without regard to the tab or the filter, so it must be checked now.
        VerifyChatUser(row);
    }
    VerifyIfEmpty();
}

// Counts the lobby list, not the rows: with 3 players in the lobby and 2 absent friends the list
// has 5 rows, but the number is 3.
void ChatPage::ShowCount()
{
    if (OnlinePlayerCountText && m_Services)
        OnlinePlayerCountText->SetText(Orvo::Format(LocalizationInterface::GetLocalizedText("Hub.ChatPage.Online"),
                                                    m_Services->Handler().Social().LobbyPlayerList().size()));
}

// Null also for a player who is still queued, so callers must not take null to mean unknown.
ChatUser* ChatPage::RowOf(std::int32_t id) const
{
    for (const auto& row : m_ChatUsers)
        if (row && row->AccountId() == id) return row.Get();
    return nullptr;
}

// Decides whether one row shows. The name filter comes first and hides a mismatch on every tab; it
// looks for the text anywhere in the name, ignoring case, so "ann" finds "Joanna". Only then does
// the tab decide.
void ChatPage::VerifyChatUser(ChatUser* row)
{
    if (!row || !m_Services) return;
    const std::string filter = FilterInputField ? FilterInputField->GetText() : std::string();
    const std::string name = row->Player() ? row->Player()->Name() : std::string();
    if (!filter.empty() && Lower(name).find(Lower(filter)) == std::string::npos) {
        row->GetGameObject()->SetActive(false);
        return;
    }
    auto& h = m_Services->Handler();
    const std::int32_t id = row->AccountId();
    switch (m_Filter) {
    case EFilterState::AllUsers: {
        // The local player is in the lobby too, but is left out of this tab.
        const auto& me = h.ConnectedPlayer();
        row->GetGameObject()->SetActive(!(me && me->w_w_w_id == id) && Holds(h.Social().LobbyPlayerList(), id));
        break;
    }
    case EFilterState::FriendUsers: row->GetGameObject()->SetActive(Holds(h.Social().FriendList(), id)); break;
    case EFilterState::IgnoreUsers: row->GetGameObject()->SetActive(Holds(h.Social().IgnoreList(), id)); break;
    case EFilterState::None: break;
    }
}

void ChatPage::VerifyAllChatUsers()
{
    for (auto& row : m_ChatUsers)
        if (row) VerifyChatUser(row.Get());
    VerifyIfEmpty();
}

// Runs each frame from Update as well as after a filter change. Only rows active in the hierarchy
// count, so rows hidden by the filter leave the list empty.
void ChatPage::VerifyIfEmpty()
{
    if (!EmptyChatUser) return;
    bool any = false;
    for (const auto& row : m_ChatUsers)
        if (row && row->GetGameObject()->IsActiveInHierarchy()) any = true;
    // Text in the filter outranks the tab when the message is chosen, since the search may be what
    // emptied the list.
    const bool filtered = FilterInputField && !FilterInputField->GetText().empty();
    std::string key = filtered                                ? "Menus/FindFriendsNo"
                      : m_Filter == EFilterState::AllUsers    ? "Menus/ChatEmpty"
                      : m_Filter == EFilterState::FriendUsers ? "Menus/FriendEmpty"
                      : m_Filter == EFilterState::IgnoreUsers ? "Menus/BlockEmpty"
                                                              : "";
    if (!any && EmptyChatUserText)
        EmptyChatUserText->SetText(key.empty() ? "" : LocalizationInterface::GetLocalizedText(key));
    EmptyChatUser->SetActive(!any);
}

// Choosing the current tab again does nothing. Otherwise all three tabs are first given the
// unselected look, then the chosen one is highlighted, and the rows are checked against the new
// state.
void ChatPage::SetFilter(EFilterState state)
{
    if (state == m_Filter) return;
    m_Filter = state;
    if (AllPlayerTabButton) {
        engine::ColorBlock base = AllPlayerTabButton->colors;
        // Only normalColor is replaced, so disabledColor and highlightedColor stay available as
        // sources for the next switch.
        base.normalColor = base.disabledColor;
        for (engine::Button* b : {AllPlayerTabButton.Get(), FriendTabButton.Get(), BlockedTabButton.Get()})
            W::SetColors(b, base);
    }
    engine::Button* tab = state == EFilterState::AllUsers      ? AllPlayerTabButton.Get()
                          : state == EFilterState::FriendUsers ? FriendTabButton.Get()
                          : state == EFilterState::IgnoreUsers ? BlockedTabButton.Get()
                                                               : nullptr;
    if (tab) {
        engine::ColorBlock chosen = tab->colors;
        chosen.normalColor = chosen.highlightedColor;
        W::SetColors(tab, chosen);
    }
    VerifyAllChatUsers();
}

// A player who already has a row, such as a friend entering the lobby, is rechecked, because the
// lobby tab may now show them, and moved to the top. Others join the queue.
void ChatPage::LobbyPlayerAdded(const SeatPlayer& player)
{
    if (ChatUser* row = RowOf(IdOf(player))) {
        VerifyChatUser(row);
        row->GetTransform()->SetAsFirstSibling();
        return;
    }
    AddPlayer(player);
}

// Checks both the rows and the queue, because a player stays in the queue until Update reaches
// them. Safe to call repeatedly for the same id.
void ChatPage::AddPlayer(const SeatPlayer& player)
{
    if (RowOf(IdOf(player))) return;
    for (const auto& q : m_QueuedUsers)
        if (IdOf(q) == IdOf(player)) return;
    m_QueuedUsers.push_back(player);
}

// Leaving the lobby doesn't end a friend's or ignored player's place in the list: the row stays
// for those tabs, is rechecked so that the lobby tab hides it, and sinks to the end.
void ChatPage::LobbyPlayerRemoved(const SeatPlayer& player)
{
    if (!m_Services) return;
    auto& h = m_Services->Handler();
    const std::int32_t id = IdOf(player);
    if (!Holds(h.Social().FriendList(), id) && !Holds(h.Social().IgnoreList(), id)) {
        RemovePlayer(player);
        return;
    }
    if (ChatUser* row = RowOf(id)) {
        VerifyChatUser(row);
        row->GetTransform()->SetAsLastSibling();
    }
}

void ChatPage::RemovePlayer(const SeatPlayer& player)
{
    if (ChatUser* row = RowOf(IdOf(player))) {
        // The entry is erased before the row is released, because it is found by comparing with
        // the live pointer.
        m_ChatUsers.erase(
            std::remove_if(m_ChatUsers.begin(), m_ChatUsers.end(), [row](const auto& r) { return r.Get() == row; }),
            m_ChatUsers.end());
        // A player gone for good: the row is destroyed, not kept.
        CorvaneNet::UserInterface::ReleaseToPool(row, Orvo::ReleaseOption::DESTROY);
        ShowCount();
        return;
    }
    // Without a row, the player may still be waiting in the queue.
    m_QueuedUsers.erase(std::remove(m_QueuedUsers.begin(), m_QueuedUsers.end(), player), m_QueuedUsers.end());
}

// Works out arrivals and departures by comparing the new list with the previous one. From A, B to
// B, C, it adds C, then removes A. The baseline is replaced only after both passes, as each needs
// the old list.
void ChatPage::OnPlayerInLobbyListReceived()
{
    if (!m_Services) return;
    const auto lobby = m_Services->Handler().Social().LobbyPlayerList();
    for (const auto& p : lobby)
        if (std::find(m_CurrentPlayers.begin(), m_CurrentPlayers.end(), p) == m_CurrentPlayers.end())
            LobbyPlayerAdded(p);
    for (const auto& p : m_CurrentPlayers)
        if (std::find(lobby.begin(), lobby.end(), p) == lobby.end()) LobbyPlayerRemoved(p);
    m_CurrentPlayers = lobby;
    ShowCount();
}

// Only adds missing players. Existing rows are rechecked, and those just queued are checked when
// Update makes them.
void ChatPage::OnFriendIgnoreListReceived()
{
    if (!m_Services) return;
    for (const auto& p : m_Services->Handler().Social().FriendList()) AddPlayer(p);
    for (const auto& p : m_Services->Handler().Social().IgnoreList()) AddPlayer(p);
    VerifyAllChatUsers();
}

// The event doesn't say which list grew, so the lists are searched, friends first, to choose the
// analytics action.
void ChatPage::OnFriendIgnorePlayerAdded(const SeatPlayer& player)
{
    if (!player || !m_Services) return;
    AddPlayer(player);
    auto& h = m_Services->Handler();
    const std::int32_t id = IdOf(player);
    const int friends = static_cast<int>(h.Social().FriendList().size());
    if (Holds(h.Social().FriendList(), id))
        CorvaneNet::Analytics::AnalyticsEvents::LogFriendManagementEvent("add", id, friends);
    else if (Holds(h.Social().IgnoreList(), id))
        CorvaneNet::Analytics::AnalyticsEvents::LogFriendManagementEvent("ignore", id, friends);
    // A player queued just above has no row yet; Update checks the row when it is made.
    if (ChatUser* row = RowOf(id)) VerifyChatUser(row);
}

void ChatPage::OnFriendIgnorePlayerRemoved(const SeatPlayer& player)
{
    if (!player || !m_Services) return;
    auto& h = m_Services->Handler();
    const std::int32_t id = IdOf(player);
    // Someone still in the lobby keeps the row, and only its visibility is worked out again.
    if (!Holds(h.Social().LobbyPlayerList(), id)) RemovePlayer(player);
    else if (ChatUser* row = RowOf(id)) VerifyChatUser(row);
    if (!Holds(h.Social().FriendList(), id))
        CorvaneNet::Analytics::AnalyticsEvents::LogFriendManagementEvent(
            "remove", id, static_cast<int>(h.Social().FriendList().size()));
}

// Runs when a row reports a selection. It only deactivates the chat's object, so
// ClosePlayerProfile can bring the same chat back.
void ChatPage::ShowPlayerProfile(const RankRecord& aRankInfo, const std::string& avatarUrl)
{
    if (ChatContainer) ChatContainer->SetActive(false);
    if (!PlayerProfileContainer) return;
    PlayerProfileContainer->GetGameObject()->SetActive(true);
    PlayerProfileContainer->ConfigurePlayer(aRankInfo, false, avatarUrl, "", -1);
}

void ChatPage::ClosePlayerProfile()
{
    if (ChatContainer) ChatContainer->SetActive(true);
    if (PlayerProfileContainer) PlayerProfileContainer->GetGameObject()->SetActive(false);
}

void ChatPage::ClearInputField()
{
    // Set silently so that onValueChanged doesn't trigger a check as well as the explicit one
    // below.
    if (FilterInputField) FilterInputField->SetTextWithoutNotify("");
    VerifyAllChatUsers();
}

// Makes the page ignore the pointer without hiding it: its controls stop responding and raycasts
// pass through to whatever lies behind. EnableHandle restores the same flags.
void ChatPage::DisableHandle()
{
    if (Handle) Handle->raycastTarget = false;
    if (CanvasGroup) {
        CanvasGroup->interactable = false;
        CanvasGroup->blocksRaycasts = false;
    }
}

void ChatPage::EnableHandle()
{
    if (Handle) Handle->raycastTarget = true;
    if (CanvasGroup) {
        CanvasGroup->interactable = true;
        CanvasGroup->blocksRaycasts = true;
    }
}

void ChatPage::OnExitGame()
{
    if (FilterContainer) FilterContainer->SetActive(true);
}

}  // namespace UI

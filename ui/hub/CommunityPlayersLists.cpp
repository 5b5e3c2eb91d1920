/*
 * Runs the hub's players page: lists of lobby players, friends and ignored players, and a search
 * for accounts by name or among recent opponents. Seats and search results are put in two queues,
 * and Update turns them into rows, from the search queue in the search modes and from the seat
 * queue otherwise. The chosen filter state decides which panels show and which rows are visible,
 * so switching between lists hides rows and does not rebuild them. Social events add, remove or
 * refresh rows, and a search number drops the answers of earlier searches. Clicking a row opens
 * the profile in place of the lists.
 */
#include "ui/hub/CommunityPlayersLists.h"

#include <algorithm>

#include "analytics/AnalyticsEvents.h"
#include "app/CoreApplication.h"
#include "app/LocalizationInterface.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "foundation/Log.h"
#include "foundation/Format.h"
#include "online/hub/HubOnlineServices.h"
#include "online/services/GameHistoryCatalogue.h"
#include "online/services/LocalizedText.h"
#include "ui/common/PageView.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/hub/CommunityLeaderboard.h"
#include "ui/hub/GameChat.h"
#include "ui/hub/HubWidgets.h"

using CorvaneNet::UserInterface::ChatUser;
using CorvaneNet::UserInterface::HubOnlineServices;
using UI::UIDataSets;
namespace F = engine::UiFactory;
namespace W = CorvaneNet::UserInterface::HubWidgets;
namespace RestApi = CorvaneNet::Network::RestApi;
using EPresence = Fennick::CorvaneModule::EPresence;

namespace {

// Names for the error log. The return after the switch serves a value outside the enumeration.
const char* StateName(CommunityHubPlayersLists::EFilterState state)
{
    using S = CommunityHubPlayersLists::EFilterState;
    switch (state) {
    case S::None: return "None";
    case S::SearchFriendInCorvanePlayer: return "SearchFriendInCorvanePlayer";
    case S::SearchFriendInRecentlyMet: return "SearchFriendInRecentlyMet";
    case S::AllUsers: return "AllUsers";
    case S::FriendUsers: return "FriendUsers";
    case S::IgnoreUsers: return "IgnoreUsers";
    }
    return "Unknown";
}

const engine::Color kYellow(1.f, 235.f / 255.f, 4.f / 255.f, 1.f);

std::string Lower(std::string text)
{
    // Works byte by byte. The parameter is an unsigned char because std::tolower is undefined for
    // negative values, which bytes above 127 could otherwise become. In the C locale only A to Z
    // change, so "É" and "é" stay different.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Compares account ids, not seat pointers, so a different seat object of the same account counts
// as held. Seats without a player record are passed over.
bool Holds(const std::vector<std::shared_ptr<Fennick::CorvaneModule::Player>>& list, std::int32_t id)
{
    for (const auto& p : list)
        if (p && p->VyqPlayer() && p->VyqPlayer()->w_w_w_id == id) return true;
    return false;
}

// Gives -1 for a missing seat or one without a player record, so callers can compare ids without
// testing for null.
std::int32_t IdOf(const std::shared_ptr<Fennick::CorvaneModule::Player>& seat)
{
    return seat && seat->VyqPlayer() ? seat->VyqPlayer()->w_w_w_id : -1;
}

// The error text of the online layer's format, with the status.
std::string ErrorText(const CorvaneNet::Network::WebError& error)
{
    return Orvo::Format(CorvaneNet::Foundation::Localization::LocalizedText::Text("Standard.Error.MessageFormat"),
                        error.status);
}

// A scroll list that fills the parent, apart from a margin of 10 and the space of height top kept
// free for the controls above. The container for the rows is handed back through content.
engine::ScrollRect* List(engine::Transform* parent, const char* name, float top, engine::RectTransform** content)
{
    engine::ScrollRect* scroll = F::CreateScrollView(parent, content);
    engine::RectTransform* r = UI::PageView::RectOf(scroll);
    r->GetGameObject()->SetName(name);
    r->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    r->SetOffsetMin({10.f, 10.f});
    r->SetOffsetMax({-10.f, -top});
    if (auto* layout = (*content)->GetGameObject()->GetComponent<engine::VerticalLayoutGroup>()) layout->spacing = 4.f;
    return scroll;
}

}  // namespace

// A found account.

CorvaneUser* CorvaneUser::Build(engine::Transform* parent)
{
    // Builds the row with its marks hidden. Initialize and the social events decide later which of
    // them show.
    engine::Image* back = F::CreatePanel(parent, "CorvaneUser", UIDataSets::Color("Surface/PanelLight"), 6.f);
    back->GetGameObject()->AddComponent<engine::LayoutElement>()->preferredHeight = 44.f;
    engine::RectTransform* r = back->GetRectTransform();
    auto* row = r->GetGameObject()->AddComponent<CorvaneUser>();
    const W::AvatarAndName avatar = W::AvatarRow(r, 72.f);
    engine::Image* ring = avatar.ring;
    engine::Image* picture = avatar.picture;
    engine::Button* button = avatar.button;
    engine::Text* name = avatar.name;
    // A mark 32 wide whose right edge lies at the given distance from the row's. The friend and
    // ignore marks share the place at 4, as at most one of them shows; they end at 36, where the
    // game badge begins.
    auto mark = [&](const char* objectName, const std::string& glyph, float right) {
        engine::Text* t =
            F::CreateText(r, glyph, 14, UIDataSets::Color("Text/Muted"), engine::TextAnchor::MiddleCenter);
        t->GetGameObject()->SetName(objectName);
        t->GetRectTransform()->SetAnchors({1.f, 0.f}, {1.f, 1.f});
        t->GetRectTransform()->SetOffsetMin({-right - 32.f, 0.f});
        t->GetRectTransform()->SetOffsetMax({-right, 0.f});
        t->GetGameObject()->SetActive(false);
        return t->GetGameObject();
    };
    row->gameBadge = mark("GameBadge", LocalizationInterface::GetLocalizedText("Hub.Players.PlaysBadge"), 36.f);
    row->friendIcon = mark("FriendIcon", "\u2605", 4.f);
    row->ignoreIcon = mark("IgnoreIcon", "\u2298", 4.f);
    row->playerName = name;
    row->avatar = picture;
    row->avatarRing = ring;
    engine::WeakRef<CorvaneUser> self(row);
    button->OnClick().Subscribe([self] {
        if (self) self->OnPlayerIconButtonTriggered();
    });
    return row;
}

// Both list events lead to the same refresh, since the row shows either a friend or an ignore
// mark. The instance is remembered so that OnDestroy unsubscribes from the one that gave the
// tokens.
void CorvaneUser::Start()
{
    m_Services = HubOnlineServices::Current();
    if (!m_Services) return;
    engine::WeakRef<CorvaneUser> self(this);
    auto refresh = [self] {
        if (self) self->OnFriendIgnoreListReceived();
    };
    m_FriendsToken = m_Services->Handler().Social().FriendListReceived.Subscribe(refresh);
    m_IgnoresToken = m_Services->Handler().Social().IgnoreListReceived.Subscribe(refresh);
}

void CorvaneUser::OnDestroy()
{
    if (!m_Services || HubOnlineServices::Current() != m_Services) return;
    m_Services->Handler().Social().FriendListReceived.Unsubscribe(m_FriendsToken);
    m_Services->Handler().Social().IgnoreListReceived.Unsubscribe(m_IgnoresToken);
    // Ends the presence and lobby subscriptions if monitoring is on; with monitoring off it
    // returns at once.
    SetMonitorPresence(false);
    if (m_player && m_PresenceToken) m_player->OnPresenceChanged.Unsubscribe(m_PresenceToken);
}

// Fills the row with a search result. It expects a new row or one that went through Reset: the
// badge is only ever turned on here, and a presence token still held would be overwritten.
void CorvaneUser::Initialize(const SearchResult& user)
{
    m_user = user;
    // An account can have entries for several games. Only the one of this game turns on the badge
    // and gives the rank record; without it m_Ranking stays empty and the profile opens by login
    // and id.
    if (user.Onlinegames)
        for (const auto& game : *user.Onlinegames)
            if (game.game && *game.game == OnlineGameName) {
                if (gameBadge) gameBadge->SetActive(true);
                m_Ranking = RankRecord(user.UserId, user.LoginName, game);
            }
    HubOnlineServices* services = HubOnlineServices::Current();
    // Stays null when the services know no such player or are missing. The row then shows name and
    // picture, but no friend mark and a white ring.
    m_player = services ? services->Handler().Social().GetLobbyPlayer(user.UserId) : nullptr;
    if (m_player && m_MonitorPresence) {
        engine::WeakRef<CorvaneUser> self(this);
        m_PresenceToken = m_player->OnPresenceChanged.Subscribe([self] {
            if (self) self->UpdatePresence();
        });
    }
    if (playerName) playerName->SetText(W::Escape(user.LoginName.value_or(std::string())));
    // Comes after m_user and m_player are set, since it needs both.
    OnFriendIgnoreListReceived();
    if (services && avatar)
        CorvaneNet::UserInterface::LoadAvatarInto(*services, user.Avatar, user.UserId, avatar.Get());
    UpdatePresence();
}

// Prepares the row for another account. The presence subscription has to end before m_player is
// dropped, as it hangs on that object. The monitoring flag is kept, so Initialize subscribes to
// the next player when it is on.
void CorvaneUser::Reset()
{
    if (m_player && m_PresenceToken) m_player->OnPresenceChanged.Unsubscribe(m_PresenceToken);
    m_PresenceToken = 0;
    m_player.reset();
    m_user.reset();
    m_Ranking.reset();
    if (gameBadge) gameBadge->SetActive(false);
}

void CorvaneUser::OnFriendIgnoreListReceived()
{
    if (!friendIcon || !ignoreIcon) return;
    // Both marks go off first, so one from an earlier state cannot remain. Being a friend is
    // tested first and wins over being ignored.
    friendIcon->SetActive(false);
    ignoreIcon->SetActive(false);
    HubOnlineServices* services = HubOnlineServices::Current();
    if (!m_player || !m_user || !services) return;
    if (services->Handler().Social().IsFriend(m_user->UserId)) friendIcon->SetActive(true);
    else if (services->Handler().Social().IsIgnore(m_user->UserId)) ignoreIcon->SetActive(true);
}

// Colours the ring around the picture. White means either that presence is not monitored or that
// the player is in the lobby; outside the lobby, red is absent and yellow is present or in a game.
void CorvaneUser::UpdatePresence()
{
    if (!avatarRing) return;
    HubOnlineServices* services = HubOnlineServices::Current();
    if (!m_player || !m_MonitorPresence || !services) {
        avatarRing->color = engine::Color::White();
        return;
    }
    if (Holds(services->Handler().Social().LobbyPlayerList(), IdOf(m_player))) {
        avatarRing->color = engine::Color::White();
        return;
    }
    switch (m_player->Presence()) {
    case EPresence::absent: avatarRing->color = engine::Color(1.f, 0.f, 0.f, 1.f); break;
    case EPresence::present:
    case EPresence::inGame: avatarRing->color = kYellow; break;
    // Leaves the ring in its last colour.
    case EPresence::unknown: break;
    }
}

// Switches the presence and lobby subscriptions on or off. Setting the same value again does
// nothing, so callers may repeat it on every filter pass without doubling a subscription.
void CorvaneUser::SetMonitorPresence(bool value)
{
    if (value == m_MonitorPresence) return;
    HubOnlineServices* services = HubOnlineServices::Current();
    if (m_MonitorPresence) {
        if (m_player && m_PresenceToken) m_player->OnPresenceChanged.Unsubscribe(m_PresenceToken);
        if (services && m_LobbyToken) services->Handler().Social().PlayerInLobbyListReceived.Unsubscribe(m_LobbyToken);
        // Zero marks a token as unused, which the tests before each Unsubscribe rely on.
        m_PresenceToken = m_LobbyToken = 0;
    }
    m_MonitorPresence = value;
    if (value) {
        engine::WeakRef<CorvaneUser> self(this);
        auto update = [self] {
            if (self) self->UpdatePresence();
        };
        if (m_player) m_PresenceToken = m_player->OnPresenceChanged.Subscribe(update);
        if (services) m_LobbyToken = services->Handler().Social().PlayerInLobbyListReceived.Subscribe(update);
    }
    UpdatePresence();
}

void CorvaneUser::OnPlayerIconButtonTriggered()
{
    if (SelectUser.Empty() || !m_user) return;
    const std::string avatarText = m_user->Avatar.value_or(std::string());
    const std::string login = m_user->LoginName.value_or(std::string());
    // The id is sent only when there is no rank record, because the record carries its own. With a
    // record the -1 is just a filler that ConfigurePlayer does not use as the player's id.
    if (m_Ranking) SelectUser.Raise(m_Ranking, avatarText, login, -1);
    else SelectUser.Raise(std::nullopt, avatarText, login, m_user->UserId);
}

// The list elements.

void CorvaneChatElement::SetText(const std::string& text)
{
    if (TextField) TextField->SetText(text);
}

void CorvaneGameElement::SetInfo(engine::Object* instance, std::string method, std::vector<std::any> params,
                                 Method callable, const std::string& text)
{
    GenericListElement::SetInfo(instance, std::move(method), std::move(params), std::move(callable));
    if (TextField) TextField->SetText(text);
}

// The choice is remembered even when the game is the player's own. In that case its colour and the
// base class stay untouched, and SetInGame brings back the yellow once the player has left that
// game.
void CorvaneGameElement::SetSelected(bool selected)
{
    m_Selected = selected;
    if (selected && m_InGame) return;
    if (TextField) TextField->color = selected ? kYellow : engine::Color(0.f, 0.f, 0.f, 1.f);
    GenericListElement::SetSelected(selected);
}

void CorvaneGameElement::SetInGame(std::int64_t gameId)
{
    const std::any& first = GetParam(0);
    // The game id is the first parameter given to SetInfo and has to be stored as exactly
    // std::int64_t. A 42 stored as int fails the type test, and the element would not count as the
    // player's game.
    m_InGame = first.type() == typeid(std::int64_t) && std::any_cast<std::int64_t>(first) == gameId;
    if (!TextField) return;
    if (m_InGame) {
        HubOnlineServices* services = HubOnlineServices::Current();
        const bool started = services && services->Handler().CurrentGameId() == gameId;
        // Cyan when the handler's current game is this one, blue when it is not.
        TextField->color = started ? engine::Color(0.f, 1.f, 1.f, 1.f) : engine::Color(0.f, 0.f, 1.f, 1.f);
    } else {
        TextField->color = m_Selected ? kYellow : engine::Color(0.f, 0.f, 0.f, 1.f);
    }
}

void CorvanePlayerElement::SetInfo(engine::Object* instance, std::string method, std::vector<std::any> params,
                                   Method callable, std::shared_ptr<Fennick::CorvaneModule::Player> player)
{
    GenericListElement::SetInfo(instance, std::move(method), std::move(params), std::move(callable));
    m_Player = std::move(player);
    // Forgets the last picture address, so Update asks for the new player's picture.
    m_ShownAvatar.clear();
}

void CorvanePlayerElement::SetSelected(bool selected)
{
    if (TextField) TextField->color = selected ? kYellow : engine::Color(0.f, 0.f, 0.f, 1.f);
    GenericListElement::SetSelected(selected);
}

// Polls the player each frame instead of listening to events, so a changed name, picture or
// presence shows without a call from outside.
void CorvanePlayerElement::Update()
{
    if (!TextField || !m_Player) return;
    HubOnlineServices* services = HubOnlineServices::Current();
    if (const auto& record = m_Player->VyqPlayer()) {
        TextField->SetText(W::Escape(record->name.value_or(std::string())));
        // The picture is asked for again only when the record's avatar changed.
        const std::string url = services ? CorvaneNet::UserInterface::AvatarUrlOf(record, *services) : "";
        if (services && AvatarImage && url != m_ShownAvatar) {
            // Stored before the load begins. Otherwise each frame until the picture arrives would
            // start another request.
            m_ShownAvatar = url;
            CorvaneNet::UserInterface::LoadAvatarInto(*services, url, record->w_w_w_id, AvatarImage.Get());
        }
    } else if (services && AvatarImage && !m_ShownAvatar.empty()) {
        // The seat has lost its record: the default picture is requested once, and clearing the
        // address keeps this branch from running again in the next frame.
        m_ShownAvatar.clear();
        CorvaneNet::UserInterface::LoadAvatarInto(*services, services->Avatars().DefaultAvatarLocation(), -1,
                                                  AvatarImage.Get());
    }
    // Runs each frame after the name, so a known presence replaces the colour that SetSelected
    // gave. With unknown presence the selection colour stays.
    switch (m_Player->Presence()) {
    case EPresence::absent: TextField->color = engine::Color(1.f, 0.f, 0.f, 1.f); break;
    case EPresence::present: TextField->color = engine::Color(0.f, 1.f, 0.f, 1.f); break;
    case EPresence::inGame: TextField->color = engine::Color(0.f, 0.f, 1.f, 1.f); break;
    case EPresence::unknown: break;
    }
}

// The page.

CommunityHubPlayersLists* CommunityHubPlayersLists::Build(engine::Transform* parent)
{
    // Builds the page and returns it still inactive. Whoever activates it thereby triggers
    // OnEnable, which fills the queues, so all fields are set by then.
    engine::RectTransform* root = F::CreateRect("CommunityHubPlayersLists", parent);
    root->Stretch();
    root->GetGameObject()->SetActive(false);
    auto* page = root->GetGameObject()->AddComponent<CommunityHubPlayersLists>();
    // Laid out across the width the page is given.
    struct TabSpec {
        // A reference to the page's own field, so the loop below stores each button straight into
        // the page.
        engine::WeakRef<engine::Button>& button;
        const char* name;
        const char* key;
    };
    TabSpec tabSpecs[] = {{page->SearchFriendInCorvanePlayerButton, "SearchTab", "Hub.Players.Search"},
                          {page->AllPlayerTabButton, "AllPlayersTab", "Hub.Players.All"},
                          {page->FriendTabButton, "FriendsTab", "Hub.Players.Friends"},
                          {page->BlockedTabButton, "BlockedTab", "Hub.Players.Blocked"}};
    for (int i = 0; i < 4; ++i) {
        tabSpecs[i].button = W::Button(root, tabSpecs[i].name, tabSpecs[i].key, 0.f, 0.f, 0.f, 0.f);
        W::Across(UI::PageView::RectOf(tabSpecs[i].button.Get()), i, 4, 4.f, 40.f, 10.f, 6.f);
    }
    engine::RectTransform* inputPanel = F::CreateRect("ChatInputFieldPanel", root);
    W::Span(inputPanel, 52.f, 40.f, 10.f, 10.f);
    page->FilterInputField = W::Field(inputPanel, "FilterInputField", "Hub.Players.Filter", 0.f, 0.f, 0.f, 0.f);
    UI::PageView::RectOf(page->FilterInputField.Get())->Stretch();
    page->ChatInputFieldPanel = inputPanel->GetGameObject();
    engine::RectTransform* kinds = F::CreateRect("SearchTypeButtons", root);
    W::Span(kinds, 98.f, 36.f, 10.f, 10.f);
    page->SearchCorvanePlayerButton =
        W::Button(kinds, "SearchAccountsButton", "Hub.Players.SearchAccounts", 0.f, 0.f, 0.f, 0.f);
    W::Across(UI::PageView::RectOf(page->SearchCorvanePlayerButton.Get()), 0, 2, 0.f, 36.f, 0.f, 8.f);
    page->SearchRecentlyMetButton =
        W::Button(kinds, "SearchRecentlyMetButton", "Hub.Players.RecentlyMet", 0.f, 0.f, 0.f, 0.f);
    W::Across(UI::PageView::RectOf(page->SearchRecentlyMetButton.Get()), 1, 2, 0.f, 36.f, 0.f, 8.f);
    page->SearchTypeButtons = kinds->GetGameObject();
    engine::RectTransform* players = F::CreateRect("PlayersPanel", root);
    players->Stretch();
    engine::RectTransform* rows = nullptr;
    List(players, "ChatUsers", 100.f, &rows);
    page->ChatUsersContainer = rows;
    page->EmptyChatUser =
        W::Label(players, "EmptyChatUser", "", 15, 0.f, 0.f, 0.f, 0.f, engine::TextAnchor::MiddleCenter);
    W::Span(page->EmptyChatUser->GetRectTransform(), 120.f, 60.f, 20.f, 20.f);
    page->PlayersPanel = players->GetGameObject();
    engine::RectTransform* search = F::CreateRect("SearchPlayersPanel", root);
    search->Stretch();
    engine::RectTransform* found = nullptr;
    // Starts 42 lower than the players list, which leaves room for the SearchTypeButtons shown
    // together with this list.
    List(search, "SearchUsers", 142.f, &found);
    page->SearchUsersContainer = found;
    page->EmptySearchedUser =
        W::Label(search, "EmptySearchedUser", "", 15, 0.f, 0.f, 0.f, 0.f, engine::TextAnchor::MiddleCenter);
    W::Span(page->EmptySearchedUser->GetRectTransform(), 160.f, 60.f, 20.f, 20.f);
    page->SearchPlayersPanel = search->GetGameObject();
    engine::Text* loading = W::LocLabel(root, "LoadingLogo", "Hub.Players.Searching", 15, 0.f, 0.f, 0.f, 0.f,
                                        engine::TextAnchor::MiddleCenter);
    W::Span(loading->GetRectTransform(), 200.f, 40.f, 20.f, 20.f);
    page->m_LoadingLogo = loading->GetGameObject();
    loading->GetGameObject()->SetActive(false);
    engine::RectTransform* profileArea = F::CreateRect("PlayerProfileArea", root);
    profileArea->Stretch();
    PlayerProfileComponent* profile = PlayerProfileComponent::Build(profileArea);
    // A child of the profile, so it shows and hides with it and needs no switching of its own.
    engine::Button* done =
        W::Button(UI::PageView::RectOf(profile), "ProfileDoneButton", "Hub.Players.Done", 0.f, 0.f, 90.f, 40.f);
    engine::RectTransform* dr = UI::PageView::RectOf(done);
    dr->SetAnchors({1.f, 1.f}, {1.f, 1.f});
    dr->SetPivot({1.f, 1.f});
    dr->SetAnchoredPosition({-16.f, -24.f});
    page->PlayerProfileContainer = profile;
    profile->GetGameObject()->SetActive(false);
    engine::WeakRef<CommunityHubPlayersLists> self(page);
    auto tab = [self](engine::Button* b, EFilterState state) {
        b->OnClick().Subscribe([self, state] {
            if (self) self->OnTabsButtonTriggered(state);
        });
    };
    tab(page->SearchFriendInCorvanePlayerButton.Get(), EFilterState::SearchFriendInCorvanePlayer);
    // The search tab and the button for accounts lead to the same state. From the recent opponents
    // the button returns to the account search; when that is already chosen, the click changes
    // nothing.
    tab(page->SearchCorvanePlayerButton.Get(), EFilterState::SearchFriendInCorvanePlayer);
    tab(page->SearchRecentlyMetButton.Get(), EFilterState::SearchFriendInRecentlyMet);
    tab(page->AllPlayerTabButton.Get(), EFilterState::AllUsers);
    tab(page->FriendTabButton.Get(), EFilterState::FriendUsers);
    tab(page->BlockedTabButton.Get(), EFilterState::IgnoreUsers);
    // Typing filters rows that are already there, while the end of the edit may start a request to
    // the web. The handlers sort out which of the two applies to the current filter.
    page->FilterInputField->onValueChanged.Subscribe([self](const std::string&) {
        if (self) self->OnChatUserNameFilterValueChanged();
    });
    page->FilterInputField->onEndEdit.Subscribe([self](const std::string&) {
        if (self) self->OnEndEditSearchedName();
    });
    done->OnClick().Subscribe([self] {
        if (self) self->OnPlayerProfileDoneButtonCLicked();
    });
    return page;
}

bool CommunityHubPlayersLists::IsProfileShown() const
{
    return PlayerProfileContainer && PlayerProfileContainer->GetGameObject()->GetActiveSelf();
}

std::string CommunityHubPlayersLists::FilterText() const
{
    return FilterInputField ? FilterInputField->GetText() : std::string();
}

// Starts the page afresh: old rows are destroyed, both queues emptied and the counters set to 0,
// and then the lobby, friends and ignored players are queued. Nothing from an earlier showing is
// carried over except the filter.
void CommunityHubPlayersLists::OnEnable()
{
    m_Services = HubOnlineServices::Current();
    if (!PlayersPanel) return;
    PlayersPanel->SetActive(true);
    if (PlayerProfileContainer) PlayerProfileContainer->GetGameObject()->SetActive(false);
    for (engine::RectTransform* container : {ChatUsersContainer.Get(), SearchUsersContainer.Get()}) {
        if (!container) continue;
        // The children are collected first, because detaching one changes the child list and an
        // index running over it would skip some.
        std::vector<engine::GameObject*> children;
        for (std::size_t i = 0; i < container->GetChildCount(); ++i)
            children.push_back(container->GetChild(i)->GetGameObject());
        for (engine::GameObject* o : children) {
            // Detached before it is destroyed, so the container is empty when the new rows are
            // added, whenever the destruction takes place.
            o->GetTransform()->SetParent(nullptr, false);
            engine::Object::Destroy(o);
        }
    }
    m_ChatUsers.clear();
    m_SearchedUserList.clear();
    m_QueueSearchedUser.clear();
    m_QueuedUsers.clear();
    m_CurrentPlayers.clear();
    m_refreshCount = 0;
    m_countElement = 0;
    // Makes the answer of a search begun before this point outdated.
    ++m_Search;
    if (m_Services) {
        auto& handler = m_Services->Handler();
        for (const auto& seat : handler.Social().LobbyPlayerList()) m_QueuedUsers.push_back(seat);
        // The starting point for OnPlayerInLobbyListReceived, which compares later lobby lists
        // with this one. It has to match what was just queued, or players would be added again or
        // their leaving missed.
        m_CurrentPlayers = handler.Social().LobbyPlayerList();
        // Friends and ignored players get rows too, even outside the lobby. AddChatUser leaves out
        // those who are queued already as lobby players.
        for (const auto& seat : handler.Social().FriendList()) OnLobbyPlayerAddedHandler(seat);
        for (const auto& seat : handler.Social().IgnoreList()) OnLobbyPlayerAddedHandler(seat);
        engine::WeakRef<CommunityHubPlayersLists> self(this);
        auto lists = [self] {
            if (self) self->OnFriendIgnoreListReceived();
        };
        auto added = [self](const SeatPlayer& p) {
            if (self) self->OnFriendIgnoreAdded(p);
        };
        auto removed = [self](const SeatPlayer& p) {
            if (self) self->OnFriendIgnoreRemoved(p);
        };
        m_FriendIgnoreEvents.Subscribe(handler, {lists, added, removed, [self] {
                                                     if (self) self->OnPlayerInLobbyListReceived();
                                                 }});
    }
    // Returns early if AllUsers is already the filter. The queued rows are filtered one by one as
    // they are built, so they do not depend on it.
    OnTabsButtonTriggered(EFilterState::AllUsers);
}

void CommunityHubPlayersLists::OnDisable()
{
    // If the services were replaced since OnEnable, the subscriptions belong to the older
    // instance, which is not touched any more.
    if (!m_Services || HubOnlineServices::Current() != m_Services) return;
    m_FriendIgnoreEvents.Unsubscribe(m_Services->Handler());
}

// Serves one queue, chosen by the filter. The other keeps its contents until its mode comes back.
void CommunityHubPlayersLists::Update()
{
    if (m_Filter == EFilterState::SearchFriendInCorvanePlayer || m_Filter == EFilterState::SearchFriendInRecentlyMet)
        InstantiateSearchUsersEnqueueByFrame();
    else InstantiateChatUsersByFrame();
}

void CommunityHubPlayersLists::ShowSearchPanels()
{
    if (SearchTypeButtons) SearchTypeButtons->SetActive(true);
    if (SearchPlayersPanel) SearchPlayersPanel->SetActive(true);
    if (PlayersPanel) PlayersPanel->SetActive(false);
    if (PlayerProfileContainer) PlayerProfileContainer->GetGameObject()->SetActive(false);
}

void CommunityHubPlayersLists::ShowListsPanel()
{
    if (SearchTypeButtons) SearchTypeButtons->SetActive(false);
    if (SearchPlayersPanel) SearchPlayersPanel->SetActive(false);
    if (PlayersPanel) PlayersPanel->SetActive(true);
    if (PlayerProfileContainer) PlayerProfileContainer->GetGameObject()->SetActive(false);
}

// The group first takes the reference's colours with the disabled colour as the normal one, which
// makes it look dimmed. The chosen button then gets its highlighted colour as normal. Neither
// source colour is changed, so repeated calls give the same result.
void CommunityHubPlayersLists::Highlight(engine::Button* chosen, const std::vector<engine::Button*>& group,
                                         engine::Button* reference)
{
    if (!reference) return;
    engine::ColorBlock base = reference->colors;
    base.normalColor = base.disabledColor;
    for (engine::Button* b : group) W::SetColors(b, base);
    if (!chosen) return;
    engine::ColorBlock picked = chosen->colors;
    picked.normalColor = picked.highlightedColor;
    W::SetColors(chosen, picked);
}

void CommunityHubPlayersLists::OnTabsButtonTriggered(EFilterState state)
{
    // The input field is hidden while a profile is open or a search by name is loading, so its
    // state tells that a panel has to be put back. This comes before the early return: clicking
    // the current tab closes the profile too.
    if (ChatInputFieldPanel && !ChatInputFieldPanel->GetActiveSelf()) OnPlayerProfileDoneButtonCLicked();
    if (state == m_Filter) return;
    // Set before the panels and rows are updated, because the methods called below read m_Filter
    // and not the argument.
    m_Filter = state;
    const std::vector<engine::Button*> tabs = {SearchFriendInCorvanePlayerButton.Get(), AllPlayerTabButton.Get(),
                                               FriendTabButton.Get(), BlockedTabButton.Get()};
    const std::vector<engine::Button*> kinds = {SearchCorvanePlayerButton.Get(), SearchRecentlyMetButton.Get()};
    // A layout without the state's button highlights nothing in that group, and says so.
    const auto found = [state](engine::Button* button, const char* lookup) {
        if (!button)
            Orvo::Log::Error(Orvo::Format("Button can't select in {0} by state {1}", lookup, StateName(state)));
        return button;
    };
    switch (state) {
    case EFilterState::SearchFriendInRecentlyMet:
        // Only the search kinds are recoloured. Recent opponents belong to the search tab, which
        // keeps its own highlight.
        Highlight(found(SearchRecentlyMetButton.Get(), "GetSearchTypeButtonByState"), kinds,
                  SearchFriendInCorvanePlayerButton.Get());
        AddCorvanePlayerRecentlyMeet();
        ShowSearchPanels();
        break;
    case EFilterState::SearchFriendInCorvanePlayer:
        // Results of an earlier search are hidden, and the list stays empty until a name has been
        // entered.
        HideAllSearchUserObject();
        Highlight(found(SearchFriendInCorvanePlayerButton.Get(), "GetTabsButtonByState"), tabs,
                  AllPlayerTabButton.Get());
        Highlight(found(SearchCorvanePlayerButton.Get(), "GetSearchTypeButtonByState"), kinds,
                  SearchFriendInCorvanePlayerButton.Get());
        ShowSearchPanels();
        break;
    default: {
        VerifyAllChatUsersBasedOnFilter();
        engine::Button* tab = state == EFilterState::AllUsers      ? AllPlayerTabButton.Get()
                              : state == EFilterState::FriendUsers ? FriendTabButton.Get()
                              : state == EFilterState::IgnoreUsers ? BlockedTabButton.Get()
                                                                   : nullptr;
        Highlight(found(tab, "GetTabsButtonByState"), tabs, AllPlayerTabButton.Get());
        if (ChatInputFieldPanel) ChatInputFieldPanel->SetActive(true);
        ShowListsPanel();
        break;
    }
    }
    // Emptying the field this way raises no change event, so the rows are filtered explicitly on
    // the next line.
    if (FilterInputField) FilterInputField->SetTextWithoutNotify("");
    // For the account search this also goes over the hidden player rows and ends the presence
    // monitoring that the friends list had turned on.
    VerifyAllChatUsersBasedOnFilter();
}

// In the account search the text is a query for OnEndEditSearchedName, not a filter, so typing
// changes no rows.
void CommunityHubPlayersLists::OnChatUserNameFilterValueChanged()
{
    if (m_Filter != EFilterState::SearchFriendInCorvanePlayer) VerifyAllChatUsersBasedOnFilter();
}

void CommunityHubPlayersLists::OnEndEditSearchedName()
{
    // Needs a text of at least two bytes: "a" starts no search, "ab" does. A single accented
    // letter such as "é" takes two bytes in UTF-8 and passes.
    if (m_Filter == EFilterState::SearchFriendInCorvanePlayer && FilterText().size() >= 2) AddSearchedUserByLogin();
}

void CommunityHubPlayersLists::ToggleLoadingLogo(bool on)
{
    if (m_LoadingLogo) m_LoadingLogo->SetActive(on);
}

// Finds a row by account id in those already built. Players still in the queue are not found, so
// AddChatUser looks there as well.
ChatUser* CommunityHubPlayersLists::RowOf(std::int32_t id) const
{
    for (const auto& row : m_ChatUsers)
        if (row && row->AccountId() == id) return row.Get();
    return nullptr;
}

// Queues a seat unless its account has a row or is waiting for one. A friend who is also in the
// lobby therefore gets a single row. The row itself appears in a later Update.
void CommunityHubPlayersLists::AddChatUser(const SeatPlayer& seat)
{
    const std::int32_t id = IdOf(seat);
    if (RowOf(id)) return;
    for (const auto& queued : m_QueuedUsers)
        if (IdOf(queued) == id) return;
    m_QueuedUsers.push_back(seat);
}

// Takes a player off the page, whether built or still waiting. A built row leaves m_ChatUsers
// before it is destroyed, so later passes do not meet it. As AddChatUser keeps an account out of
// the queue once it has a row, the queue needs no search in that case.
void CommunityHubPlayersLists::RemoveChatUser(const SeatPlayer& seat)
{
    const std::int32_t id = IdOf(seat);
    if (ChatUser* row = RowOf(id)) {
        m_ChatUsers.erase(
            std::remove_if(m_ChatUsers.begin(), m_ChatUsers.end(), [row](const auto& r) { return r.Get() == row; }),
            m_ChatUsers.end());
        row->GetTransform()->SetParent(nullptr, false);
        engine::Object::Destroy(row->GetGameObject());
        return;
    }
    m_QueuedUsers.erase(
        std::remove_if(m_QueuedUsers.begin(), m_QueuedUsers.end(), [id](const SeatPlayer& p) { return IdOf(p) == id; }),
        m_QueuedUsers.end());
}

void CommunityHubPlayersLists::InstantiateChatUsersByFrame()
{
    // Builds a limited number of rows per frame so that a full lobby does not hold up one frame;
    // the rest waits in the queue.
    for (int i = 0; i < MAX_NUMBER_OF_PLAYERS_ADDED_DURING_ONE_FRAME && !m_QueuedUsers.empty() && ChatUsersContainer;
         ++i) {
        SeatPlayer seat = m_QueuedUsers.front();
        m_QueuedUsers.pop_front();
        ChatUser* row = ChatUser::Build(ChatUsersContainer.Get());
        engine::WeakRef<CommunityHubPlayersLists> self(this);
        row->SelectUser.Subscribe([self](const RankRecord& rank, const std::string& url) {
            if (self) self->ShowPlayerProfile(rank, url);
        });
        row->Initialize(seat);
        m_ChatUsers.emplace_back(row);
        // Lobby players are placed at their position in the lobby list, everybody else at the end.
        // A player third in the lobby gets index 2, and a friend who is not there stays at -1 and
        // goes last.
        int index = -1;
        if (m_Services) {
            const auto& lobby = m_Services->Handler().Social().LobbyPlayerList();
            for (std::size_t k = 0; k < lobby.size(); ++k)
                if (IdOf(lobby[k]) == IdOf(seat)) index = static_cast<int>(k);
        }
        if (index >= 0) row->GetTransform()->SetSiblingIndex(index);
        else row->GetTransform()->SetAsLastSibling();
        // The new row follows the filter at once, since the filter may have changed while the seat
        // was waiting.
        VerifyChatUsersBasedOnFilter(row);
    }
    // Runs each frame in the list modes, also with an empty queue, so the empty text keeps up with
    // the rows.
    VerifyIfEmpty();
}

// Decides whether one row is visible: the name has to contain the typed text, then the account has
// to be on the list of the chosen tab. Presence is monitored for the friends tab alone.
void CommunityHubPlayersLists::VerifyChatUsersBasedOnFilter(ChatUser* row)
{
    if (!row || !m_Services) return;
    const std::string filter = FilterText();
    const std::int32_t id = row->AccountId();
    const std::string name =
        row->Player() && row->Player()->VyqPlayer() ? row->Player()->VyqPlayer()->name.value_or("") : "";
    // Ignores case on both sides, so "AN" finds "Dana". A row that fails is hidden whichever list
    // it belongs to, and its monitoring is left as it was.
    if (!filter.empty() && Lower(name).find(Lower(filter)) == std::string::npos) {
        row->GetGameObject()->SetActive(false);
        return;
    }
    auto& handler = m_Services->Handler();
    switch (m_Filter) {
    case EFilterState::AllUsers: {
        // The signed-in player is in the lobby too but is not listed under all players.
        const auto& me = handler.ConnectedPlayer();
        if (me && me->w_w_w_id == id) {
            row->GetGameObject()->SetActive(false);
            row->SetMonitorPresence(false);
            return;
        }
        // Friends and ignored players outside the lobby have rows as well; this hides them under
        // all players.
        row->GetGameObject()->SetActive(Holds(handler.Social().LobbyPlayerList(), id));
        row->SetMonitorPresence(false);
        break;
    }
    case EFilterState::IgnoreUsers:
        row->GetGameObject()->SetActive(Holds(handler.Social().IgnoreList(), id));
        row->SetMonitorPresence(false);
        break;
    case EFilterState::FriendUsers:
        row->GetGameObject()->SetActive(Holds(handler.Social().FriendList(), id));
        row->SetMonitorPresence(true);
        break;
    // The search modes hide the whole panel, so just the monitoring is ended and the row's own
    // state stays.
    default: row->SetMonitorPresence(false); break;
    }
}

void CommunityHubPlayersLists::VerifyAllChatUsersBasedOnFilter()
{
    // Recent opponents are filtered by name among the search rows. Only the first m_refreshCount
    // rows belong to the current result; those after it are leftovers that have to stay hidden.
    if (m_Filter == EFilterState::SearchFriendInRecentlyMet) {
        const std::string filter = Lower(FilterText());
        for (int i = 0; i < m_refreshCount && i < static_cast<int>(m_SearchedUserList.size()); ++i) {
            CorvaneUser* row = m_SearchedUserList[static_cast<std::size_t>(i)].Get();
            if (!row) continue;
            // The label holds escaped text, so the markup is stripped before the comparison and
            // cannot match what was typed.
            const std::string name = row->playerName ? Lower(engine::StripRichText(row->playerName->GetText())) : "";
            row->GetGameObject()->SetActive(filter.empty() || name.find(filter) != std::string::npos);
        }
        return;
    }
    for (auto& row : m_ChatUsers)
        if (row) VerifyChatUsersBasedOnFilter(row.Get());
    VerifyIfEmpty();
}

void CommunityHubPlayersLists::VerifyIfEmpty()
{
    if (!EmptyChatUser) return;
    std::string key;
    const bool listMode = m_Filter == EFilterState::AllUsers || m_Filter == EFilterState::FriendUsers ||
                          m_Filter == EFilterState::IgnoreUsers;
    // A typed filter that finds nobody has its own text, whichever list is shown. The texts for an
    // empty lobby, friends or blocked list apply only without a filter.
    if (listMode && !FilterText().empty()) key = "Menus/FindFriendsNo";
    else if (m_Filter == EFilterState::AllUsers) key = "Menus/ChatEmpty";
    else if (m_Filter == EFilterState::FriendUsers) key = "Menus/FriendEmpty";
    else if (m_Filter == EFilterState::IgnoreUsers) key = "Menus/BlockEmpty";
    bool any = false;
    for (const auto& row : m_ChatUsers)
        if (row && row->GetGameObject()->IsActiveInHierarchy()) any = true;
    // Rows under a hidden panel count by their own state.
    if (!any && PlayersPanel && !PlayersPanel->GetActiveSelf())
        for (const auto& row : m_ChatUsers)
            if (row && row->GetGameObject()->GetActiveSelf()) any = true;
    // The text is replaced only when no row is visible; in a search mode the key stays empty and
    // so does the text.
    if (!any) EmptyChatUser->SetText(key.empty() ? std::string() : LocalizationInterface::GetLocalizedText(key));
    EmptyChatUser->GetGameObject()->SetActive(!any);
}

// The rows are hidden and not destroyed, because InstanciateOrRefreshSearchedUser uses them again
// from the front. It also turns on the empty text, so a caller that wants it off has to hide it
// afterwards.
void CommunityHubPlayersLists::HideAllSearchUserObject()
{
    for (auto& row : m_SearchedUserList)
        if (row) row->GetGameObject()->SetActive(false);
    if (EmptySearchedUser) EmptySearchedUser->GetGameObject()->SetActive(true);
}

// Starts the search for the typed login name. The input field is hidden and the loading text shown
// until EndOfEnqueuePaginatedUser or a rejected argument puts them back.
void CommunityHubPlayersLists::AddSearchedUserByLogin()
{
    HubOnlineServices* services = m_Services ? m_Services : HubOnlineServices::Current();
    if (!services) return;
    if (ChatInputFieldPanel) ChatInputFieldPanel->SetActive(false);
    HideAllSearchUserObject();
    ToggleLoadingLogo(true);
    if (EmptySearchedUser) EmptySearchedUser->GetGameObject()->SetActive(false);
    // The next result goes into the first existing row again.
    m_refreshCount = 0;
    // A new search drops what an earlier one still has to page in.
    const int search = ++m_Search;
    m_QueueSearchedUser.clear();
    m_countElement = 0;
    auto call = std::make_shared<RestApi::UserSearchByLoginNameEndpoint>(
        FilterText(), RestApi::Extras::Onlinegames, -1, NUMBER_OF_PLAYERS_PER_SEARCH_LIST_PAGE, &services->Gate());
    // The arguments were refused, so the request is not sent and no callback will come to restore
    // the input field; it is done here.
    if (call->ArgumentError()) {
        if (ChatInputFieldPanel) ChatInputFieldPanel->SetActive(true);
        ToggleLoadingLogo(false);
        return;
    }
    engine::WeakRef<CommunityHubPlayersLists> self(this);
    // The answer may arrive after the page has gone. Both this marker and the weak reference have
    // to hold before the page is touched.
    std::weak_ptr<bool> alive = m_Alive;
    call->Execute([self, alive, search, call](auto page, CorvaneNet::Network::WebErrorPtr error) {
        if (!alive.expired() && self) self->EnqueuePaginatedUser(search, page, error);
    });
}

// Takes one page of results and asks for the next through the same method until enough are counted
// or no page follows. If pages held 40 users, the count would go 40, 80, 120 and then stop; the
// row limit cuts off the surplus.
void CommunityHubPlayersLists::EnqueuePaginatedUser(int search,
                                                    std::shared_ptr<const RestApi::PaginatedResult<SearchResult>> page,
                                                    CorvaneNet::Network::WebErrorPtr error)
{
    // Returns without restoring the input field, since the loading state now belongs to the newer
    // search.
    if (search != m_Search) return;
    if (!error && page && page->TotalElement > 0) {
        if (EmptySearchedUser) EmptySearchedUser->GetGameObject()->SetActive(false);
        for (const auto& e : page->Elements) m_QueueSearchedUser.push_back(e);
        // Counts what was received and not what is queued, because Update empties the queue
        // between pages.
        m_countElement += static_cast<int>(page->Elements.size());
        if (m_countElement < MAX_NUMBER_OF_PLAYERS_ADDED_IN_SEARCH_LIST && page->Next) {
            engine::WeakRef<CommunityHubPlayersLists> self(this);
            std::weak_ptr<bool> alive = m_Alive;
            page->Next([self, alive, search](auto next, CorvaneNet::Network::WebErrorPtr e) {
                if (!alive.expired() && self) self->EnqueuePaginatedUser(search, next, e);
            });
            // More is on its way, so the loading state stays until the last page.
            return;
        }
    } else if (error) {
        if (EmptySearchedUser) {
            EmptySearchedUser->SetText(ErrorText(*error));
            EmptySearchedUser->GetGameObject()->SetActive(true);
        }
        Orvo::Log::Error(Orvo::Format("UserSearchByLoginNameEndpoint has encounter an error => status {0} : {1}",
                                      error->status, error->error));
    }
    EndOfEnqueuePaginatedUser();
}

// The common end of a search, reached after the last page, an empty result or an error.
void CommunityHubPlayersLists::EndOfEnqueuePaginatedUser()
{
    if (ChatInputFieldPanel) ChatInputFieldPanel->SetActive(true);
    ToggleLoadingLogo(false);
    m_countElement = 0;
}

// Works in two requests: the first gives the ids of recent opponents, the second the accounts for
// those ids, whose pages then take the same path as a search by name. One search number covers
// both, so a newer search ends either.
void CommunityHubPlayersLists::AddCorvanePlayerRecentlyMeet()
{
    HubOnlineServices* services = m_Services ? m_Services : HubOnlineServices::Current();
    if (!services) return;
    if (EmptySearchedUser) EmptySearchedUser->GetGameObject()->SetActive(false);
    HideAllSearchUserObject();
    m_refreshCount = 0;
    const int search = ++m_Search;
    m_QueueSearchedUser.clear();
    m_countElement = 0;
    auto call = std::make_shared<RestApi::UserOnlineGameGetRecentOpponentsEndpoint>(std::nullopt, std::nullopt,
                                                                                    &services->Gate());
    engine::WeakRef<CommunityHubPlayersLists> self(this);
    std::weak_ptr<bool> alive = m_Alive;
    call->Execute([self, alive, search, call, services](auto opponents, CorvaneNet::Network::WebErrorPtr error) {
        // Tested before the second request goes out, so an outdated search does not cause one.
        if (alive.expired() || !self || search != self->m_Search) return;
        if (error || !opponents) {
            if (self->EmptySearchedUser && error) self->EmptySearchedUser->SetText(ErrorText(*error));
            // Missing opponents without an error land here too, and are logged with status 0 and
            // no message.
            Orvo::Log::Error(
                Orvo::Format("UserOnlineGameGetRecentOpponentsEndpoint has encounter an error => status {0} : {1}",
                             error ? error->status : 0, error ? error->error : std::string()));
            return;
        }
        std::vector<int> ids;
        for (const auto& o : *opponents) ids.push_back(o.Id);
        if (self->EmptySearchedUser) {
            // The text is set in both cases but shown only when there were no opponents.
            self->EmptySearchedUser->SetText(LocalizationInterface::GetLocalizedText("Menus/FindFriendsNo"));
            self->EmptySearchedUser->GetGameObject()->SetActive(ids.empty());
        }
        // Without ids there is nothing to look up, so the second request is left out.
        if (ids.empty()) return;
        auto byId = std::make_shared<RestApi::UserSearchByIdEndpoint>(ids, RestApi::Extras::Onlinegames, -1, -1,
                                                                      &services->Gate());
        byId->Execute([self, alive, search, byId](auto page, CorvaneNet::Network::WebErrorPtr e) {
            if (!alive.expired() && self) self->EnqueuePaginatedUser(search, page, e);
        });
    });
}

void CommunityHubPlayersLists::InstantiateSearchUsersEnqueueByFrame()
{
    // Unlike the player rows, all queued results are built in the same frame; the limit on the
    // number of search rows bounds the work.
    while (!m_QueueSearchedUser.empty()) {
        CorvaneUser* row = InstanciateOrRefreshSearchedUser();
        if (!row) {
            // No row is available, so the rest of the queue cannot be shown. Emptying it keeps
            // each later Update from trying again.
            m_QueueSearchedUser.clear();
            return;
        }
        engine::WeakRef<CommunityHubPlayersLists> self(this);
        // Subscribed on every use of a row, because a reused one had its subscribers cleared.
        row->SelectUser.Subscribe([self](const std::optional<RankRecord>& rank, const std::string& url,
                                         const std::string& login, std::int32_t id) {
            if (self) self->ShowSearchedPlayerProfile(rank, url, login, id);
        });
        SearchResult user = std::move(m_QueueSearchedUser.front());
        // The user was moved out on the line before, so the emptied entry has to leave the queue
        // now.
        m_QueueSearchedUser.pop_front();
        row->Initialize(user);
    }
}

// Reuses the existing rows in order and builds new ones after that. With 30 rows left from an
// earlier search and 45 results, 30 are refreshed and 15 are built. It returns null when the limit
// is reached or a stored row no longer exists.
CorvaneUser* CommunityHubPlayersLists::InstanciateOrRefreshSearchedUser()
{
    CorvaneUser* row = nullptr;
    if (m_refreshCount < static_cast<int>(m_SearchedUserList.size())) {
        row = m_SearchedUserList[static_cast<std::size_t>(m_refreshCount)].Get();
        if (!row) return nullptr;
        row->GetGameObject()->SetActive(true);
        row->Reset();
        // Without this a reused row would keep its earlier subscription and open the profile once
        // for each search it took part in.
        row->SelectUser.Clear();
    } else if (static_cast<int>(m_SearchedUserList.size()) >= MAX_NUMBER_OF_PLAYERS_ADDED_IN_SEARCH_LIST ||
               !SearchUsersContainer) {
        // The result list holds exactly 100 rows at most.
        return nullptr;
    } else {
        row = CorvaneUser::Build(SearchUsersContainer.Get());
        row->GetTransform()->SetAsLastSibling();
        m_SearchedUserList.emplace_back(row);
    }
    ++m_refreshCount;
    return row;
}

// Opens the profile from a row of the lists. The rank record names the player, so login and id are
// only fillers.
void CommunityHubPlayersLists::ShowPlayerProfile(const RankRecord& rank, const std::string& avatarUrl)
{
    if (PlayersPanel) PlayersPanel->SetActive(false);
    if (ChatInputFieldPanel) ChatInputFieldPanel->SetActive(false);
    if (!PlayerProfileContainer) return;
    PlayerProfileContainer->GetGameObject()->SetActive(true);
    PlayerProfileContainer->ConfigurePlayer(rank, false, avatarUrl, "", -1);
}

// Opens the profile from a search result, where the rank record can be missing and login and id
// then take its place. The search controls are hidden too, and the info panel is turned on.
void CommunityHubPlayersLists::ShowSearchedPlayerProfile(const std::optional<RankRecord>& rank,
                                                         const std::string& avatarUrl, const std::string& login,
                                                         std::int32_t id)
{
    if (ChatInputFieldPanel) ChatInputFieldPanel->SetActive(false);
    if (SearchPlayersPanel) SearchPlayersPanel->SetActive(false);
    if (SearchTypeButtons) SearchTypeButtons->SetActive(false);
    if (!PlayerProfileContainer) return;
    PlayerProfileContainer->GetGameObject()->SetActive(true);
    PlayerProfileContainer->ConfigurePlayer(rank, true, avatarUrl, login, id);
}

// Goes back from the profile to the panels of the current filter. OnTabsButtonTriggered calls it
// as well, before the filter changes, so it first restores the old view.
void CommunityHubPlayersLists::OnPlayerProfileDoneButtonCLicked()
{
    const bool search =
        m_Filter == EFilterState::SearchFriendInCorvanePlayer || m_Filter == EFilterState::SearchFriendInRecentlyMet;
    if (SearchPlayersPanel) SearchPlayersPanel->SetActive(search);
    if (SearchTypeButtons) SearchTypeButtons->SetActive(search);
    if (PlayersPanel) PlayersPanel->SetActive(!search);
    if (PlayerProfileContainer) PlayerProfileContainer->GetGameObject()->SetActive(false);
    if (ChatInputFieldPanel) ChatInputFieldPanel->SetActive(true);
}

// Only adds: seats that are known already are left out by AddChatUser, and removals come through
// their own event. Filtering again at the end brings the existing rows in line with the new lists.
void CommunityHubPlayersLists::OnFriendIgnoreListReceived()
{
    if (!m_Services) return;
    for (const auto& seat : m_Services->Handler().Social().FriendList()) AddChatUser(seat);
    for (const auto& seat : m_Services->Handler().Social().IgnoreList()) AddChatUser(seat);
    VerifyAllChatUsersBasedOnFilter();
}

void CommunityHubPlayersLists::OnFriendIgnoreAdded(const SeatPlayer& seat)
{
    if (!seat || !m_Services) return;
    AddChatUser(seat);
    auto& handler = m_Services->Handler();
    const std::int32_t id = IdOf(seat);
    const int friends = static_cast<int>(handler.Social().FriendList().size());
    // The event does not say which list the seat joined, so the lists are asked. A player on both
    // counts as a friend.
    if (Holds(handler.Social().FriendList(), id))
        CorvaneNet::Analytics::AnalyticsEvents::LogFriendManagementEvent("add", id, friends);
    else if (Holds(handler.Social().IgnoreList(), id))
        CorvaneNet::Analytics::AnalyticsEvents::LogFriendManagementEvent("ignore", id, friends);
}

void CommunityHubPlayersLists::OnFriendIgnoreRemoved(const SeatPlayer& seat)
{
    if (!seat || !m_Services) return;
    auto& handler = m_Services->Handler();
    const std::int32_t id = IdOf(seat);
    // A player who is still in the lobby keeps the row, which is only filtered again; one outside
    // it has the row removed.
    if (!Holds(handler.Social().LobbyPlayerList(), id)) RemoveChatUser(seat);
    else if (ChatUser* row = RowOf(id)) VerifyChatUsersBasedOnFilter(row);
    if (!Holds(handler.Social().FriendList(), id))
        CorvaneNet::Analytics::AnalyticsEvents::LogFriendManagementEvent(
            "remove", id, static_cast<int>(handler.Social().FriendList().size()));
    VerifyIfEmpty();
}

void CommunityHubPlayersLists::OnPlayerInLobbyListReceived()
{
    // The rows belong to the main thread, so when an application object exists a call from another
    // thread returns without touching them.
    if (CorvaneNet::Foundation::CoreApplication::HasInstance() &&
        !CorvaneNet::Foundation::CoreApplication::IsMainThreadWithInstance())
        return;
    if (!m_Services) return;
    // A copy, so both passes and the stored list work on the same state even if the handlers
    // change the services' own list.
    const auto lobby = m_Services->Handler().Social().LobbyPlayerList();
    auto holdsSeat = [](const std::vector<SeatPlayer>& list, const SeatPlayer& seat) {
        return std::find(list.begin(), list.end(), seat) != list.end();
    };
    // Compares seat pointers to find the differences: if A and B were known and B and C are in the
    // lobby now, C is added, A is handled as gone and B is left alone.
    for (const auto& seat : lobby)
        if (!holdsSeat(m_CurrentPlayers, seat)) OnLobbyPlayerAddedHandler(seat);
    for (const auto& seat : m_CurrentPlayers)
        if (!holdsSeat(lobby, seat)) OnLobbyPlayersRemovedHandler(seat);
    m_CurrentPlayers = lobby;
}

// A friend or ignored player who enters the lobby has a row already. It is filtered again, so it
// can show under all players, and moves to the top; other players are queued.
void CommunityHubPlayersLists::OnLobbyPlayerAddedHandler(const SeatPlayer& seat)
{
    if (ChatUser* row = RowOf(IdOf(seat))) {
        VerifyChatUsersBasedOnFilter(row);
        row->GetTransform()->SetAsFirstSibling();
        return;
    }
    AddChatUser(seat);
}

void CommunityHubPlayersLists::OnLobbyPlayersRemovedHandler(const SeatPlayer& seat)
{
    if (!m_Services) return;
    auto& handler = m_Services->Handler();
    const std::int32_t id = IdOf(seat);
    // Friends and ignored players keep a row after they leave the lobby. The row is filled again
    // from the seat that the friend or ignore list holds, then filtered and moved to the end; for
    // everyone else it is removed.
    SeatPlayer kept = handler.Social().GetFriend(id);
    if (!kept) kept = handler.Social().GetIgnore(id);
    if (!kept) {
        RemoveChatUser(seat);
        return;
    }
    if (ChatUser* row = RowOf(id)) {
        row->Initialize(kept);
        VerifyChatUsersBasedOnFilter(row);
        row->GetTransform()->SetAsLastSibling();
    }
}

/*
 * Builds and drives the seat rows of the creation page, and the two side panels through which
 * seats are added. A row is made by Build, reset by Initialize, and then filled by
 * CreateOfflinePlayer or CreateOnlinePlayer; all of them draw through ChangeState, which also
 * records the state that later calls depend on. Update counts down the clock of the active seat
 * between calls to ShowClock. The panels and the rows hold no list of seats themselves: their
 * buttons call the GameCreationPage, which has to stay alive while they are wired to it.
 */
#include "ui/frontend/creation/GamePlayerUI.h"

#include <algorithm>
#include <chrono>

#include "app/AudioInterface.h"
#include "app/LocalizationInterface.h"
#include "engine/ui/UiFactory.h"
#include "flow/OnlineRecords.h"
#include "flow/QV_GameInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "ui/common/OnlineAvatars.h"
#include "ui/common/PageView.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/PlayerNames.h"
#include "ui/common/kit/RichText.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/frontend/GameLauncher.h"
#include "ui/frontend/GameSummary.h"
#include "ui/frontend/creation/GameCreationPage.h"

namespace UI {

namespace {

// A taken seat's name is written in its marker's colour (the lighter tint, for the dark row); whether a person or
// the AI plays it, and how well, the name says in words.
engine::Color SeatTint(int index)
{
    // An index without a colour definition falls back to the ordinary text colour.
    const PlayerColorDefinition* seat =
        UIDataSets::Colors().GetPlayerColorDefinition(UIDataSets::Colors().GetPlayerColorTypeAt(index));
    return seat ? seat->HighlightColor : UIDataSets::Color("Text/Primary");
}

std::int32_t ConnectedUserId()
{
    // 0 stands for nobody connected. Callers test a seat's id against 0 before comparing, or a
    // seat without an id would match a missing user.
    const quillory::Player* me = GameLauncher::ConnectedPlayer();
    return me ? me->w_w_w_id : 0;
}

}  // namespace

std::string GamePlayerUI::MakeSeatName(int seat, bool isAI, EAILevel level)
{
    // The seat number is one-based, while rows count from 0. An Easy AI in seat 2 gets the default
    // name of seat 2, a line break and the text of Menus/AIEasy; an AI without one of the three
    // levels gets an empty second line.
    std::string name = PlayerNames::DefaultSeatName(seat);
    if (!isAI) return name;
    const char* key = level == EAILevel::Easy     ? "Menus/AIEasy"
                      : level == EAILevel::Medium ? "Menus/AIMedium"
                      : level == EAILevel::Hard   ? "Menus/AIHard"
                                                  : nullptr;
    return name + "\n" + (key ? LocalizationInterface::GetLocalizedText(key) : std::string());
}

GamePlayerUI* GamePlayerUI::Build(engine::Transform* parent)
{
    using namespace engine;
    Image* back = UiFactory::CreatePanel(parent, "GamePlayerUI", UIDataSets::Color("Surface/Row"), 8.f);
    back->GetGameObject()->AddComponent<LayoutElement>()->preferredHeight = 64.f;
    auto* row = back->GetGameObject()->AddComponent<GamePlayerUI>();
    Transform* t = back->GetTransform();
    row->Avatar = Icons::Create(t, "Avatar", Icons::Name(EPlayerColor::Green), 44.f);
    UiFactory::Place(row->Avatar->GetRectTransform(), 12.f, 10.f, 44.f, 44.f);
    row->PlayerName =
        UiFactory::CreateText(t, "", PageView::BodySize, UIDataSets::Color("Text/Primary"), TextAnchor::MiddleLeft);
    row->PlayerName->GetGameObject()->SetName("PlayerName");
    UiFactory::Place(row->PlayerName->GetRectTransform(), 70.f, 4.f, 300.f, 56.f);
    row->PlayerTurnIcon = UiFactory::CreatePanel(t, "PlayerTurnIcon", UIDataSets::Color("Highlight"), 4.f);
    UiFactory::Place(row->PlayerTurnIcon->GetRectTransform(), 0.f, 8.f, 5.f, 48.f);
    row->ClockText =
        UiFactory::CreateText(t, "", PageView::SmallSize, UIDataSets::Color("Text/Muted"), TextAnchor::MiddleRight);
    row->ClockText->GetGameObject()->SetName("ClockText");
    UiFactory::Place(row->ClockText->GetRectTransform(), 330.f, 4.f, 90.f, 56.f);
    // Where the remove button stands on a new game: a shown game has none.
    row->CorporationImage = Icons::Create(t, "Corporation", "", 40.f);
    UiFactory::Place(row->CorporationImage->GetRectTransform(), 455.f, 12.f, 40.f, 40.f);
    row->CorporationImage->GetGameObject()->SetActive(false);
    row->RemoveButton = PageView::LocButton(t, "RemoveButton", "Menus/RemovePlayer");
    UiFactory::Place(PageView::RectOf(row->RemoveButton), 430.f, 14.f, 90.f, 36.f);
    row->RemoveButton->OnClick().Subscribe([row] { row->OnRemovePlayer(); });
    row->PlayerTurnIcon->GetGameObject()->SetActive(false);
    return row;
}

// Has to run before a seat is created in the row: ChangeState takes its tint from m_Index, and the
// WithAI and WithHuman states leave the remove button as visible or hidden as it is set here.
// Clearing m_OnlinePlayer and WwwId keeps an earlier player from showing through when the row is
// used again.
void GamePlayerUI::Initialize(GameCreationPage* page, int index)
{
    m_Parent = page;
    m_Index = index;
    m_OnlinePlayer.reset();
    WwwId = 0;
    m_IsCurrentPlayer = false;
    if (Avatar) Avatar->sprite = Icons::Sprite(Icons::Name(UIDataSets::Colors().GetPlayerColorTypeAt(index)));
    const bool info = page && page->IsGameInfo();
    RemoveButton->GetGameObject()->SetActive(!info);
    RemoveButton->SetInteractable(true);
    PlayerTurnIcon->GetGameObject()->SetActive(false);
    ClockText->SetText("");
    ClockText->GetGameObject()->SetActive(true);
    CorporationImage->GetGameObject()->SetActive(false);
}

void GamePlayerUI::ShowGameProgress(const Fennick::CorvaneModule::GameClock* clock, int corporation)
{
    ShowClock(clock);
    GameSummary::ShowCorporation(CorporationImage, corporation);
}

void GamePlayerUI::ShowClock(const Fennick::CorvaneModule::GameClock* clock)
{
    // Keeps a copy, because Update changes the remaining time and the timestamp; the caller's
    // clock is not touched and need not outlive the call.
    m_Clock = clock ? std::optional<Fennick::CorvaneModule::GameClock>(*clock) : std::nullopt;
    ShowClockText();
}

void GamePlayerUI::ShowClockText()
{
    if (!ClockText) return;
    ClockText->SetText(m_Clock ? Fennick::CorvaneModule::Player::GetClockString(
                                     *m_Clock, Fennick::CorvaneModule::EClockStringType::DayHourMinSecThreeHighest)
                               : std::string());
}

void GamePlayerUI::Update()
{
    if (!m_Clock || !m_IsCurrentPlayer) return;
    // The server's clocks are told in Unix milliseconds: the active seat's runs down with the wall clock.
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // A clock without a time of its own starts counting from now; a clock never runs below zero.
    if (m_Clock->timestamp > 0 && now > m_Clock->timestamp)
        m_Clock->remaining = std::max<std::int64_t>(0, m_Clock->remaining - (now - m_Clock->timestamp));
    // Moving the timestamp forward makes each frame take off just the time since the last one.
    // With 5000 remaining at timestamp 1000, a frame at 3000 leaves 3000; the next at 3016 takes
    // off 16 more. Without this line the whole span since the first timestamp would be taken off
    // again every frame. If the wall clock is set back, nothing is taken off and counting resumes
    // from the new time.
    m_Clock->timestamp = now;
    ShowClockText();
}

void GamePlayerUI::CreateOfflinePlayer(bool isAI, EAILevel level)
{
    m_IsHuman = !isAI;
    m_AILevel = isAI ? level : EAILevel::None;
    m_Name = MakeSeatName(m_Index + 1, isAI, level);
    if (isAI) {
        ChangeState(EGamePlayerState::WithAI, 0, m_Name, false);
    } else {
        ChangeState(EGamePlayerState::WithHuman, 0, m_Name, false);
        // The first seat, when a human holds it, cannot be removed. ChangeData applies the same
        // rule when rows are renumbered, so change both together.
        if (m_Index == 0) RemoveButton->GetGameObject()->SetActive(false);
        PlayerTurnIcon->GetGameObject()->SetActive(false);
        ClockText->GetGameObject()->SetActive(false);
    }
}

void GamePlayerUI::CreateOnlinePlayer(const std::optional<quillory::Player>& player, bool isActive)
{
    m_IsHuman = true;
    m_AILevel = EAILevel::None;
    m_OnlinePlayer = player;
    if (!player) {
        SetWaiting();
        return;
    }
    m_Name = player->name.value_or("");
    // Just the connected user's own seat goes to InLobby. A seat with another player's record is
    // drawn as waiting, and IsHumanAgent is false for it, until UpdateUiPlayerInfo puts the name
    // on the row.
    if (player->w_w_w_id != 0 && player->w_w_w_id == ConnectedUserId()) {
        ChangeState(EGamePlayerState::InLobby, player->w_w_w_id, m_Name, true);
    } else {
        SetWaiting();
    }
    // Stored here because ChangeState ignores the id it is given. The waiting seat of another
    // player keeps its id and turn mark too.
    WwwId = player->w_w_w_id;
    m_IsCurrentPlayer = isActive;
    PlayerTurnIcon->GetGameObject()->SetActive(isActive);
}

// Moves a seat to WithHuman with the server's name. Setting m_OnlinePlayer matters beyond this
// call: ChangeData then keeps that name instead of making a numbered one. The turn mark and the
// clock are left as they were.
void GamePlayerUI::UpdateUiPlayerInfo(const quillory::Player& player)
{
    WwwId = player.w_w_w_id;
    m_OnlinePlayer = player;
    m_Name = player.name.value_or("");
    ChangeState(EGamePlayerState::WithHuman, WwwId, m_Name, WwwId != 0 && WwwId == ConnectedUserId());
}

void GamePlayerUI::ChangeState(EGamePlayerState state, std::int32_t userId, const std::string& name, bool isUser)
{
    (void)userId;
    engine::Color tint{1.f, 1.f, 1.f, 1.f};
    // Names from the server are escaped before they reach rich text.
    std::string shown = RichText::Escape(name);
    // The Waiting and InLobby cases hide the remove button, and no case shows it again; that is
    // left to Initialize and ChangeData. Waiting replaces the given name with a localized text, so
    // its callers can pass an empty one.
    switch (state) {
    case EGamePlayerState::Waiting:
        RemoveButton->SetInteractable(true);
        RemoveButton->GetGameObject()->SetActive(false);
        tint = UIDataSets::Color("Seat/Waiting");
        shown = LocalizationInterface::GetLocalizedText("Menus/Waiting");
        break;
    case EGamePlayerState::WithAI:
        RemoveButton->SetInteractable(true);
        tint = SeatTint(m_Index);
        break;
    case EGamePlayerState::WithHuman:
        RemoveButton->SetInteractable(true);
        tint = SeatTint(m_Index);
        break;
    case EGamePlayerState::InLobby:
        RemoveButton->GetGameObject()->SetActive(false);
        tint = SeatTint(m_Index);
        break;
    case EGamePlayerState::None: break;
    }
    if (state == EGamePlayerState::WithHuman || state == EGamePlayerState::InLobby) {
        QV_GameInfo* info = GameCreationSetting::SharedGameInfo();
        // The suffix is added after the escaping, so markup in the localized text survives while
        // markup in the name does not. Local games get no suffix.
        if (info && info->IsOnline && isUser) shown += " " + LocalizationInterface::GetLocalizedText("Menus/You");
    }
    // The avatar keeps its seat's colour and shape; a waiting seat is dimmed.
    if (Avatar)
        Avatar->color =
            state == EGamePlayerState::Waiting ? UIDataSets::Color("Seat/Waiting") : engine::Color{1.f, 1.f, 1.f, 1.f};
    PlayerName->color = tint;
    PlayerName->SetText(shown);
    // Waiting and InLobby seats leave the clock in the colour it already has, which is the muted
    // one from Build if no other state has tinted it.
    if (state != EGamePlayerState::Waiting && state != EGamePlayerState::InLobby) ClockText->color = tint;
    CurrentState = state;
}

// Gives the row a new place in the list, with its colour, its avatar and, for a local seat, its
// name. A local human moved from index 2 to index 1 is renamed from seat 3 to seat 2. A row that
// is waiting or has no state yet takes the new index and avatar but keeps its text colour.
int GamePlayerUI::ChangeData(int index)
{
    m_Index = index;
    if (Avatar) Avatar->sprite = Icons::Sprite(Icons::Name(UIDataSets::Colors().GetPlayerColorTypeAt(index)));
    if (CurrentState != EGamePlayerState::Waiting && CurrentState != EGamePlayerState::None) {
        PlayerName->color = SeatTint(index);
        if (CurrentState != EGamePlayerState::InLobby) ClockText->color = PlayerName->color;
    }
    if (CurrentState == EGamePlayerState::WithAI || CurrentState == EGamePlayerState::WithHuman) {
        // Local names carry the seat number and must be made again; an online seat keeps the name
        // the server gave.
        if (!m_OnlinePlayer) {
            m_Name = MakeSeatName(index + 1, !m_IsHuman, m_AILevel);
            ChangeState(CurrentState, WwwId, m_Name, false);
        }
        // ChangeState does not show the button, so its visibility is settled here. A local human
        // who arrives at index 0 loses it, and one who leaves index 0 gets it back, unless the
        // page shows an existing game.
        if (m_Index == 0 && m_IsHuman && !m_OnlinePlayer) RemoveButton->GetGameObject()->SetActive(false);
        else if (m_Parent && !m_Parent->IsGameInfo() && CurrentState != EGamePlayerState::InLobby)
            RemoveButton->GetGameObject()->SetActive(true);
    }
    return m_IsHuman ? -1 : static_cast<int>(m_AILevel);
}

// The row does not take itself away; it hands itself to the page, which decides what becomes of
// the seat. Before Initialize there is no page and just the sound plays.
void GamePlayerUI::OnRemovePlayer()
{
    AudioInterface::PlaySound("SFX_MENU_CONFIRM");
    if (m_Parent) m_Parent->RemovePlayer(this);
}

// --- AI panel ---

SelectAIPanel* SelectAIPanel::Build(engine::Transform* parent, float x, float y, float width)
{
    using namespace engine;
    Image* back = UiFactory::CreatePanel(parent, "SelectAIPanel", UIDataSets::Color("Surface/PanelLight"), 8.f);
    UiFactory::Place(back->GetRectTransform(), x, y, width, 330.f);
    auto* panel = back->GetGameObject()->AddComponent<SelectAIPanel>();
    Transform* t = back->GetTransform();
    Text* title = PageView::Label(t, "Menus/AddPlayer", PageView::TitleSize, TextAnchor::MiddleLeft);
    UiFactory::Place(PageView::RectOf(title), 16.f, 8.f, width - 32.f, 32.f);
    // Shared by reference with the lambda below, which moves it down 52 after each button. The
    // order of the calls is therefore the order on screen: the five buttons start at 52, 104, 156,
    // 208 and 260, and the last ends at 304 in a panel 330 high.
    float row = 52.f;
    auto button = [&](const char* name, const char* key) {
        Button* b = PageView::LocButton(t, name, key);
        UiFactory::Place(PageView::RectOf(b), 16.f, row, width - 32.f, 44.f);
        row += 52.f;
        return b;
    };
    panel->btnAddHumanButton = button("btnAddHumanButton", "Menus/AddHuman");
    panel->btnAddEasyAI = button("btnAddEasyAI", "Menus/AddAIEasy");
    panel->btnAddMediumAI = button("btnAddMediumAI", "Menus/AddAIMedium");
    panel->btnAddHardAI = button("btnAddHardAI", "Menus/AddAIHard");
    panel->btnDone = button("btnDone", "Menus/Done");
    return panel;
}

void SelectAIPanel::Init(GameCreationPage* page)
{
    // Drops the handlers of an earlier Init first, so that a second one does not make a single
    // click add two seats. The handlers keep the bare page pointer, so the page must live until
    // they are cleared.
    ResetInstance();
    btnAddHumanButton->OnClick().Subscribe([page] { page->AddHumanClick(); });
    btnAddEasyAI->OnClick().Subscribe([page] { page->AddAIClick(EAILevel::Easy); });
    btnAddMediumAI->OnClick().Subscribe([page] { page->AddAIClick(EAILevel::Medium); });
    btnAddHardAI->OnClick().Subscribe([page] { page->AddAIClick(EAILevel::Hard); });
    btnDone->OnClick().Subscribe([page] { page->BackToGameSettingPanel(); });
}

void SelectAIPanel::ResetInstance()
{
    // Clear drops every handler of a button, not just those from Init. A button that was not built
    // yet is skipped.
    for (engine::Button* b : {btnAddHumanButton, btnAddEasyAI, btnAddMediumAI, btnAddHardAI, btnDone})
        if (b) b->OnClick().Clear();
}

AddFriendItem* AddFriendItem::Build(engine::Transform* parent)
{
    using namespace engine;
    Image* back = UiFactory::CreatePanel(parent, "AddFriendItem", UIDataSets::Color("Surface/Panel"), 6.f);
    auto* item = back->GetGameObject()->AddComponent<AddFriendItem>();
    item->Avatar = UiFactory::CreatePanel(back->GetTransform(), "Avatar", UIDataSets::Color("Accent"), 14.f);
    UiFactory::Place(item->Avatar->GetRectTransform(), 8.f, 6.f, 28.f, 28.f);
    item->m_NameText = UiFactory::CreateText(back->GetTransform(), "", PageView::BodySize,
                                             UIDataSets::Color("Text/Primary"), TextAnchor::MiddleLeft);
    item->m_NameText->GetGameObject()->SetName("Name");
    UiFactory::Place(item->m_NameText->GetRectTransform(), 46.f, 4.f, 300.f, 32.f);
    // Not placed here: InvitePlayerPanel::Layout sets the position of the item and of this button
    // once the list's width is known.
    item->m_Button = PageView::LocButton(back->GetTransform(), "InviteButton", "Menus/Invite");
    // Wired once for the life of the item. The handler reads m_Parent and m_Player at the click,
    // so an item taken from the pool invites its new friend after Init without being wired again.
    item->m_Button->OnClick().Subscribe([item] { item->OnAddFriendClick(); });
    return item;
}

void AddFriendItem::Init(GameCreationPage* page, const quillory::Player& player)
{
    m_Parent = page;
    m_Player = player;
    // Names come from the server: shown as typed.
    m_NameText->SetText(RichText::Escape(player.name.value_or("")));
    OnlineAvatars::Load(player.avatar, player.w_w_w_id, Avatar);
}

void AddFriendItem::OnAddFriendClick()
{
    if (m_Parent) m_Parent->AddOnlinePlayer(m_Player);
}

InvitePlayerPanel* InvitePlayerPanel::Build(engine::Transform* parent, float x, float y, float width)
{
    using namespace engine;
    Image* back = UiFactory::CreatePanel(parent, "InvitePlayerPanel", UIDataSets::Color("Surface/PanelLight"), 8.f);
    UiFactory::Place(back->GetRectTransform(), x, y, width, 470.f);
    auto* panel = back->GetGameObject()->AddComponent<InvitePlayerPanel>();
    Transform* t = back->GetTransform();
    Text* title = PageView::Label(t, "Menus/InviteFriends", PageView::TitleSize, TextAnchor::MiddleLeft);
    UiFactory::Place(PageView::RectOf(title), 16.f, 8.f, width - 32.f, 32.f);
    panel->FriendListContainer = UiFactory::CreateRect("FriendList", t);
    // The 48 per item is the same step that Layout uses to stack the items; change the two
    // together.
    UiFactory::Place(panel->FriendListContainer, 16.f, 48.f, width - 32.f, 48.f * MaxItems);
    panel->NoFriendsInfo = PageView::Label(t, "Menus/NoFriends", PageView::BodySize, TextAnchor::MiddleCenter);
    panel->NoFriendsInfo->GetGameObject()->SetName("NoFriendsInfo");
    panel->NoFriendsInfo->color = UIDataSets::Color("Text/Muted");
    UiFactory::Place(PageView::RectOf(panel->NoFriendsInfo), 16.f, 120.f, width - 32.f, 40.f);
    panel->btnDone = PageView::LocButton(t, "btnDone", "Menus/Done");
    UiFactory::Place(PageView::RectOf(panel->btnDone), 16.f, 470.f - 56.f, width - 32.f, 44.f);
    return panel;
}

// Safe to repeat for the done button, but it does not empty the list; that takes ClearItems. The
// caller tells whether there are friends, as the items need not have been added yet.
void InvitePlayerPanel::Init(GameCreationPage* page, bool hasFriends)
{
    ResetInstance();
    btnDone->OnClick().Subscribe([page] { page->BackToGameSettingPanel(); });
    NoFriendsInfo->GetGameObject()->SetActive(!hasFriends);
}

UI::AddFriendItem* InvitePlayerPanel::AddFriend(GameCreationPage* page, const quillory::Player& player)
{
    UI::AddFriendItem* item = nullptr;
    // Removed items are reused before new ones are built. A pooled item still holds its former
    // friend until Init below replaces the page, the player, the name and the avatar.
    if (!m_Pool.empty()) {
        item = m_Pool.back();
        m_Pool.pop_back();
        item->GetGameObject()->SetActive(true);
    } else {
        item = UI::AddFriendItem::Build(FriendListContainer);
    }
    item->Init(page, player);
    item->GetTransform()->SetLocalScale(engine::Vector3::One());
    m_Items.push_back(item);
    Layout();
    return item;
}

void InvitePlayerPanel::RemoveItem(UI::AddFriendItem* item)
{
    const auto it = std::find(m_Items.begin(), m_Items.end(), item);
    // An item that is not in the list is ignored. Otherwise removing one twice would put it in the
    // pool twice, and two friends would later share the same item.
    if (it == m_Items.end()) return;
    item->GetGameObject()->SetActive(false);
    m_Pool.push_back(item);
    m_Items.erase(it);
    Layout();
}

// Removes from the back, so no remaining item has to shift. Each pass shortens the list by one,
// and the items end up in the pool for the next AddFriend.
void InvitePlayerPanel::ClearItems()
{
    while (!m_Items.empty()) RemoveItem(m_Items.back());
}

void InvitePlayerPanel::Layout()
{
    const float width = FriendListContainer->GetRect().width;
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        UI::AddFriendItem* item = m_Items[i];
        // Past the panel's room an item is kept but not shown.
        item->GetGameObject()->SetActive(static_cast<int>(i) < MaxItems);
        // Items are 40 high at a step of 48, which leaves a gap of 8: index 2 starts at 96.
        // Indices 0 to 7 are shown; a ninth friend stays hidden until an earlier one is removed
        // and Layout moves it up to index 7.
        engine::UiFactory::Place(PageView::RectOf(item), 0.f, 48.f * static_cast<float>(i), width, 40.f);
        engine::UiFactory::Place(PageView::RectOf(item->m_Button), width - 130.f, 4.f, 122.f, 32.f);
    }
}

void InvitePlayerPanel::ResetInstance()
{
    // Leaves the invite buttons alone, since those are wired in AddFriendItem::Build and would not
    // be wired again by Init.
    if (btnDone) btnDone->OnClick().Clear();
}

}  // namespace UI

/*
 * Runs the page on which a game is set up, or an existing one is inspected, resumed or given up,
 * for local and online play. InitializePage takes the parameters and either opens an editable
 * setup or fills the rows and settings from a save, a listed game or a status report. CreateGame
 * turns rows and settings into a GameSetup, and OnCreated launches a local table or leaves the
 * online seats waiting. From then on server events, subscribed while the page is on the stack,
 * fill seats and start the game. m_UpdateBtn, m_CreatingOnline and m_IsLaunchingGame hold the
 * phase, and their order of change matters.
 */
#include "ui/frontend/creation/GameCreationPage.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "analytics/AnalyticsEvents.h"
#include "app/ApplicationManager.h"
#include "app/AudioInterface.h"
#include "app/LocalizationInterface.h"
#include "app/VersionConfig.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameCreation.h"
#include "flow/GameManager.h"
#include "flow/QV_GameInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/TimeUtility.h"
#include "online/server/LobbyWorkflow.h"
#include "online/server/ServerConnection.h"
#include "online/server/ServerConnectionHandler.h"
#include "saves/BaseConfiguration.h"
#include "saves/LocalGameSave.h"
#include "saves/LocalSoloGameSave.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/OnlinePages.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/frontend/GameLauncher.h"
#include "ui/frontend/GameSummary.h"

namespace UI {

using Fennick::SaveModule::OnlineGameParameters;

namespace {

constexpr float kWindowWidth = 1200.f;
constexpr float kWindowHeight = 660.f;
// Distance from one row's top to the next. Rows are placed 64 high, which leaves a gap of 8.
constexpr float kRowPitch = 72.f;
// Compared with StatusReport::status. At 1 the active player's clock runs and each listed player
// is shown as seated; at 8 an online game gets no resume or forfeit button.
constexpr std::int32_t kInProgress = 1;
constexpr std::int32_t kWaitingInvitation = 8;

std::string ShortVersion()
{
    const auto* v = Fennick::VersionModule::VersionManager::ApplicationVersionNumber();
    return v ? v->GetVersionShortStr() : std::string();
}

std::string FormatDate(std::chrono::system_clock::time_point when)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
    return QVD::TimeUtility::FormatDateTime(QVD::TimeUtility::UnixTimeStampToDateTime(ms));
}

// Guards the shared game info and the online session: while a game is running, this page must not
// reset the first or leave the second.
bool GameRunning()
{
    GameManager* games = GameManager::Instance();
    return games && games->Game();
}

}  // namespace

std::string GameCreationPage::GetLocalizedDraftVariantText(bool draft)
{
    return Orvo::Format(LocalizationInterface::GetLocalizedText("Menus/DraftVariant"),
                        LocalizationInterface::GetLocalizedText(draft ? "Menus/On" : "Menus/Off"));
}

// Builds the widgets once and leaves their content to InitializePage. The rows take the left
// column (30 to 570) and the panels share one place in the right column (610 to 1170), so
// ChangeState has to show just one of them at a time. The invite panel exists only on the online
// page; on the local page m_invitePlayer stays as it was and its users test it for null.
GameCreationPage* GameCreationPage::Build(engine::Transform* parent, bool online)
{
    using namespace engine;
    auto* page =
        PageView::CreatePage<GameCreationPage>(parent, online ? "GameCreationPageOnline" : "GameCreationPageLocal");
    page->m_NeedBackground = true;
    page->m_IsOnlinePage = online;
    Transform* w = PageView::PageWindow(page, kWindowWidth, kWindowHeight)->GetTransform();

    PageView::PageHeading(w, online ? "Menus/OnlineGameTitle" : "Menus/LocalGameTitle", 30.f, 14.f, 600.f);

    page->gameTitleManager = GameTitleManager::Build(w, 30.f, 64.f, 540.f);

    page->m_RowContainer = UiFactory::CreateRect("Players", w);
    // One pitch for each possible row, plus 50 for the add-player button, which is placed below
    // the last row.
    UiFactory::Place(page->m_RowContainer, 30.f, 124.f, 540.f, kRowPitch * MaxPlayers + 50.f);
    page->AddPlayerObj = PageView::LocButton(page->m_RowContainer, "AddPlayerObj", "Menus/AddPlayer");
    page->AddPlayerObj->OnClick().Subscribe([page] { page->AddPlayerClick(); });

    page->m_SettingsPanel = GameSettingsPanel::Build(
        w, online ? GameSettingsPanel::EKind::Online : GameSettingsPanel::EKind::Local, 610.f, 64.f, 560.f);
    page->m_selectAIPanel = SelectAIPanel::Build(w, 610.f, 64.f, 560.f);
    page->m_selectAIPanel->GetGameObject()->SetActive(false);
    if (online) {
        page->m_invitePlayer = InvitePlayerPanel::Build(w, 610.f, 64.f, 560.f);
        page->m_invitePlayer->GetGameObject()->SetActive(false);
    }

    page->TxtError =
        UiFactory::CreateText(w, "", PageView::BodySize, UIDataSets::Color("Error"), TextAnchor::MiddleLeft);
    page->TxtError->GetGameObject()->SetName("TxtError");
    page->TxtError->bestFit = true;
    page->TxtError->bestFitMinSize = PageView::SmallSize;
    UiFactory::Place(page->TxtError->GetRectTransform(), 30.f, kWindowHeight - 112.f, 560.f, 30.f);
    page->TxtCreationDateLocal =
        UiFactory::CreateText(w, "", PageView::SmallSize, UIDataSets::Color("Text/Muted"), TextAnchor::MiddleLeft);
    page->TxtCreationDateLocal->GetGameObject()->SetName("TxtCreationDateLocal");
    UiFactory::Place(page->TxtCreationDateLocal->GetRectTransform(), 220.f, kWindowHeight - 62.f, 260.f, 22.f);
    page->TxtCreationVersionLocal =
        UiFactory::CreateText(w, "", PageView::SmallSize, UIDataSets::Color("Text/Muted"), TextAnchor::MiddleLeft);
    page->TxtCreationVersionLocal->GetGameObject()->SetName("TxtCreationVersionLocal");
    UiFactory::Place(page->TxtCreationVersionLocal->GetRectTransform(), 220.f, kWindowHeight - 40.f, 260.f, 22.f);

    Button* back = PageView::LocButton(w, "BackButton", "Menus/Back");
    UiFactory::Place(PageView::RectOf(back), 30.f, kWindowHeight - 64.f, 160.f, 44.f);
    page->BackButton = back;
    page->CreateButton = PageView::LocButton(w, "CreateButton", "Menus/CreateGame");
    UiFactory::Place(PageView::RectOf(page->CreateButton), kWindowWidth - 230.f, kWindowHeight - 64.f, 200.f, 44.f);
    page->CreateButton->OnClick().Subscribe([page] { page->CreateGame(); });
    // Has the same rectangle as the create button, so the two must not be visible together.
    // SetGameCreated hides the create button before it shows this one.
    page->ResumeButton = PageView::LocButton(w, "ResumeButton", "Menus/ResumeGame");
    UiFactory::Place(PageView::RectOf(page->ResumeButton), kWindowWidth - 230.f, kWindowHeight - 64.f, 200.f, 44.f);
    page->ResumeButton->OnClick().Subscribe([page] { page->ResumeGame(); });
    page->ForfeitButton = PageView::LocButton(w, "ForfeitButton", "Menus/DeleteGame");
    UiFactory::Place(PageView::RectOf(page->ForfeitButton), kWindowWidth - 450.f, kWindowHeight - 64.f, 200.f, 44.f);
    page->ForfeitButton->OnClick().Subscribe([page] { page->ForfeitGame(); });
    return page;
}

// Without a date the date label keeps its text; ShowOnlineDetails uses this, as a listed game's
// details carry no creation date.
void GameCreationPage::SetCreationStamp(std::optional<std::string> date, const std::string& gameVersion)
{
    if (date)
        TxtCreationDateLocal->SetText(
            Orvo::Format(LocalizationInterface::GetLocalizedText("Menus/GameCreatedOn"), *date));
    TxtCreationVersionLocal->SetText(
        Orvo::Format(LocalizationInterface::GetLocalizedText("Menus/GameCreatedWithVersion"), gameVersion));
}

// Hands out a reference to the application's own configuration, so edits made on the page change
// it in place and OnCreated can save them. The page's own record serves only when there is no
// configuration. Read-only views use m_DisplayRecord instead, so that looking at another game does
// not overwrite these choices.
OnlineGameParameters& GameCreationPage::Settings()
{
    ApplicationManager* app = ApplicationManager::Instance();
    if (app && app->Configuration()) return app->Configuration()->OnlineGameParameters;
    return m_OwnRecord;
}

// Order matters here: m_GameCreationData is settled first because nearly every later step reads
// it, the buttons are put in their starting state next, and the rows and the Show methods come
// last, since SetGameCreated then changes those buttons again.
void GameCreationPage::InitializePage()
{
    PageBase::InitializePage();
    // Three sources in order: the parameters given, the data of the last opening, and last a plain
    // new game whose online flag follows the page built (private when it is local).
    if (GameCreationData* p = Parameters()) {
        m_GameCreationData = {p->DefaultPanel, p->IsOnline,     p->IsPrivate,
                              p->GameDetails,  p->StatusReport, p->LocalGameSave};
    } else if (LastUsedGameCreationData) {
        m_GameCreationData = *LastUsedGameCreationData;
    } else {
        m_GameCreationData = {
            ECreationPanel::GameSettings, m_IsOnlinePage, !m_IsOnlinePage, std::nullopt, std::nullopt, nullptr};
    }
    // The shared game info belongs to a running game as long as there is one, so it is cleared
    // only when none runs.
    if (!GameRunning()) {
        if (QV_GameInfo* info = GameCreationSetting::SharedGameInfo()) {
            info->Reset();
            info->IsOnline = m_GameCreationData.IsOnline;
        }
    }
    // A listed game given by GameDetails alone does not count as existing here; ShowOnlineDetails
    // turns on the version label itself when the settings decode.
    const bool existing = m_GameCreationData.StatusReport || m_GameCreationData.LocalGameSave;
    // The AI panel is prepared for a new local game and the invite panel for a new private online
    // one. A public online game needs neither, as its seats are simply left open.
    if (!existing && !m_GameCreationData.IsOnline) m_selectAIPanel->Init(this);
    else if (!existing && m_GameCreationData.IsPrivate && m_invitePlayer) {
        const auto* handler = GameLauncher::OnlineHandler;
        m_invitePlayer->Init(this, handler && !handler->Social().FriendList().empty());
    }
    version = ShortVersion();
    // A game that already exists says when and with which version it was made; a new game has nothing to say.
    TxtCreationVersionLocal->GetGameObject()->SetActive(existing);
    TxtCreationDateLocal->GetGameObject()->SetActive(existing);
    SetCreationStamp(FormatDate(std::chrono::system_clock::now()), version);
    TxtError->SetText("");
    m_LastError.reset();
    LastUsedGameCreationData = m_GameCreationData;
    m_IsLaunchingGame = false;

    gameTitleManager->SetBlocked(false);
    gameTitleManager->SetActiveEditButton(true);
    gameTitleManager->SetDefaultName(DefaultTitle());
    // Comes before the rows are added, because adding the last possible row may switch the panel
    // back and checks m_CurrentPanelType for that.
    ChangeState(m_GameCreationData.DefaultPanel);
    CreateButton->GetGameObject()->SetActive(true);
    // Starts disabled; Update enables it once there are two rows and the title is not being
    // edited.
    CreateButton->SetInteractable(false);
    ResumeButton->GetGameObject()->SetActive(false);
    ForfeitButton->GetGameObject()->SetActive(false);
    m_UpdateBtn = true;

    // Only a new setup resets the stored settings. Opening an existing game leaves them as the
    // user last had them.
    if (m_GameCreationData.DefaultPanel == ECreationPanel::GameSettings) {
        Settings().ResetForGameCreation();
        m_SettingsPanel->Refresh(&Settings(), true);
    }
    if (!m_GameCreationData.IsOnline) {
        // A local page without a save to show starts a new game: a fresh game id, no leftover
        // rows, and one human in the first row.
        if (IsGameInfo() && m_GameCreationData.LocalGameSave) {
            ShowLocalInfo(m_GameCreationData.LocalGameSave);
        } else {
            if (QV_GameInfo* info = GameCreationSetting::SharedGameInfo()) info->GenerateGameID();
            while (!m_Players.empty()) RemovePlayer(m_Players.back());
            AddOfflinePlayer(false, EAILevel::None);
        }
    } else if (m_GameCreationData.GameDetails) {
        ShowOnlineDetails(*m_GameCreationData.GameDetails);
    } else if (m_GameCreationData.StatusReport) {
        ShowStatusReport(*m_GameCreationData.StatusReport);
    } else if (m_Players.empty()) {
        const quillory::Player* me = GameLauncher::ConnectedPlayer();
        AddOnlinePlayer(me ? std::optional<quillory::Player>(*me) : std::nullopt);
    }
    // Done after the rows: clearing rows can put friends back into the invite panel, and this
    // rebuilds the list from the start, so none of them appears twice.
    if (m_GameCreationData.IsOnline) {
        UpdateFriendList();
        OnlinePages::ShowCommunityHubPanel();
    }
}

// Rebuilds the invite list from nothing, also each time the server sends a new friend list. The
// items are cleared before the checks, so a page that is not private and online, or has no
// connection, ends up with an empty list.
void GameCreationPage::UpdateFriendList()
{
    if (!m_invitePlayer) return;
    m_invitePlayer->ClearItems();
    const auto* handler = GameLauncher::OnlineHandler;
    if (!handler || !m_GameCreationData.IsOnline || !m_GameCreationData.IsPrivate) return;
    // Every friend in list order, seated ones too.
    for (const auto& friendSeat : handler->Social().FriendList()) {
        if (!friendSeat) continue;
        // The friend entry may lack a player record or a name. An empty record stands in for the
        // first and the entry's own name for the second, so the item can still be shown.
        quillory::Player record = friendSeat->VyqPlayer().value_or(quillory::Player{});
        if (!record.name) record.name = friendSeat->Name();
        m_invitePlayer->AddFriend(this, record);
    }
    m_invitePlayer->NoFriendsInfo->GetGameObject()->SetActive(handler->Social().FriendList().empty());
}

// Turns decoded game data into the record the settings panel displays. A missing deck list counts
// as an empty one, so those decks are simply not marked as in use.
Fennick::SaveModule::OnlineGameParameters GameCreationPage::ParametersOf(const QV_GameInfo::QV_GameInfoData& s)
{
    OnlineGameParameters p;
    p.GameVariant = static_cast<EGameVariant>(s.GameVariant);
    p.BoardType = static_cast<EBoardType>(s.BoardType);
    p.UseOndrelPhase = s.UseOndrelPhase;
    p.UseDrovia = s.UseDrovia;
    p.UseDroviaSolarPhase = s.UseDroviaSolarPhase;
    p.UseTR63 = s.UseTR63;
    p.UseBrennic = s.UseBrennic;
    p.UseTrevanPromoPack = s.UseTrevanPromoPack;
    p.UseHestrels = s.UseHestrels;
    p.UseExtendedStart = s.UseExtandedStart;
    p.IsDraftUsed = s.IsDraftUsed;
    for (std::int32_t deck : s.ExtensionActionCards.value_or(std::vector<std::int32_t>{}))
        p.SetActionCardsInUse(static_cast<ECardDeckId>(deck), 1);
    for (std::int32_t deck : s.ExtensionCorporationCards.value_or(std::vector<std::int32_t>{}))
        p.SetCorporationCardsInUse(static_cast<ECorporationDeckId>(deck), 1);
    p.UseCorporationHighlightDraw = s.CorporationCardsDrawType;
    return p;
}

// Calls SetGameCreated before it touches the rows, so Update no longer brings back the add and
// create buttons. Settings that do not decode leave m_DisplayRecord unchanged, and the panel is
// refreshed with it all the same.
void GameCreationPage::ShowOnlineDetails(const CommonGameDetails& details)
{
    if (details.GameId > 0) m_OnlineGameId = details.GameId;
    // A listed game: its seats (the players already in its lobby, the others waiting) and its settings.
    SetGameCreated();
    while (!m_Players.empty()) RemovePlayer(m_Players.back());
    // A listing without a maximum falls back to its number of players, and the page's own limit
    // caps both. Example: a maximum of 4 with 2 players gives two filled rows and two waiting
    // ones.
    const int seats =
        std::min(details.MaxPlayers > 0 ? details.MaxPlayers : static_cast<int>(details.Players.size()), MaxPlayers);
    for (int i = 0; i < seats; ++i) {
        if (static_cast<std::size_t>(i) < details.Players.size()) {
            if (GamePlayerUI* row = AddOnlinePlayer(details.Players[std::size_t(i)]))
                row->UpdateUiPlayerInfo(details.Players[std::size_t(i)]);
        } else {
            AddOnlinePlayer(std::nullopt);
        }
    }
    // Seats of an existing game cannot be edited here, so no row keeps its remove button.
    for (GamePlayerUI* row : m_Players) row->RemoveButton->GetGameObject()->SetActive(false);
    gameTitleManager->SetGameName(details.Name);
    gameTitleManager->SetActiveEditButton(false);
    const auto data = CorvaneNet::Network::ScalableServer::ServerConnectionHandler::DecodeConfigurationRecord(
        details.Configuration.data);
    const auto settings = data ? QV_GameInfo::GetGameInfoData(*data) : std::nullopt;
    if (settings) {
        m_DisplayRecord = ParametersOf(*settings);
        // The name inside the decoded settings replaces the listed one, but only when it is not
        // empty.
        if (settings->GameName && !settings->GameName->empty()) gameTitleManager->SetGameName(*settings->GameName);
        SetCreationStamp(std::nullopt, settings->GameVersionCreated.value_or("??"));
        TxtCreationVersionLocal->GetGameObject()->SetActive(true);
    }
    m_SettingsPanel->Refresh(&m_DisplayRecord, false);
}

void GameCreationPage::ShowStatusReport(const Fennick::CorvaneModule::StatusReport& report)
{
    // One of the user's games: its seats as the server reports them, its settings, date and version.
    m_OnlineGameId = report.gameId;
    SetGameCreated();
    while (!m_Players.empty()) RemovePlayer(m_Players.back());
    // Cleared first, so a configuration that fails to decode cannot leave the previous game's data
    // behind for ResumeGame to read.
    gameInfoData.reset();
    // The configuration bytes come from other players: only the strict decoder reads them.
    const auto data = report.configuration
                          ? CorvaneNet::Network::ScalableServer::ServerConnectionHandler::DecodeConfigurationRecord(
                                report.configuration->data)
                          : std::nullopt;
    if (data) gameInfoData = QV_GameInfo::GetGameInfoData(*data);
    if (!gameInfoData)
        Orvo::Log::Warning(
            Orvo::Format("Game creation page: the configuration of game {0} does not decode", report.gameId),
            Orvo::LogTags::UI);
    SetCreationStamp(
        report.gameCreatedAt > 0
            ? FormatDate(std::chrono::system_clock::time_point(std::chrono::milliseconds(report.gameCreatedAt)))
            : std::string("??"),
        gameInfoData && gameInfoData->GameVersionCreated && !gameInfoData->GameVersionCreated->empty()
            ? *gameInfoData->GameVersionCreated
            : std::string("??"));
    TxtCreationVersionLocal->GetGameObject()->SetActive(true);
    TxtCreationDateLocal->GetGameObject()->SetActive(true);
    const auto summary = GameSummary::Of(report);
    const quillory::Player* me = GameLauncher::ConnectedPlayer();
    // A player counts as present when it is the connected user or is among the invitation's
    // accepted ids. The first test compares w_w_w_id and the second id; these are separate fields
    // and must not be swapped. An id of 0 never matches the user.
    const auto inLobby = [&](const quillory::Player& player) {
        if (me && me->w_w_w_id != 0 && player.w_w_w_id == me->w_w_w_id) return true;
        return report.invitation && std::find(report.invitation->accepted.begin(), report.invitation->accepted.end(),
                                              player.id) != report.invitation->accepted.end();
    };
    const int listed = static_cast<int>(report.players.size());
    // Without a configured maximum only the listed players get rows. With a maximum of 5 and 3
    // listed, rows 4 and 5 are added as open seats.
    const int maxPlayers =
        report.configuration && report.configuration->maxPlayers > 0 ? report.configuration->maxPlayers : listed;
    for (int i = 0; i < std::min(maxPlayers, MaxPlayers); ++i) {
        if (i >= listed) {
            AddOnlinePlayer(std::nullopt);
            continue;
        }
        const quillory::Player& player = report.players[std::size_t(i)];
        GamePlayerUI* row = AddOnlinePlayer(player);
        if (!row) continue;
        // In a running game everyone has joined, whatever the invitation says; before that, a
        // player who has not accepted keeps the state the row was created with.
        if (inLobby(player) || report.status == kInProgress) row->UpdateUiPlayerInfo(player);
        row->ShowGameProgress(GetPlayerClock(player.id),
                              GameSummary::CorporationOf(summary ? &*summary : nullptr, player.id));
    }
    for (GamePlayerUI* row : m_Players) row->RemoveButton->GetGameObject()->SetActive(false);
    std::string name = gameInfoData && gameInfoData->GameName ? *gameInfoData->GameName : std::string();
    // Falls back to the name the server stores with the configuration when the decoded data has
    // none.
    if (name.empty() && report.configuration) name = report.configuration->name;
    gameTitleManager->SetGameName(name);
    gameTitleManager->SetActiveEditButton(false);
    if (gameInfoData) m_DisplayRecord = ParametersOf(*gameInfoData);
    m_SettingsPanel->Refresh(&m_DisplayRecord, false);
}

// Called each frame, so it works by the difference since the last call instead of a fixed step. It
// changes the page's own copy of the report, which GetPlayerClock also reads.
void GameCreationPage::CountDownCurrentPlayerClock()
{
    auto& report = m_GameCreationData.StatusReport;
    if (!report || report->status != kInProgress) return;
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    for (auto& entry : report->clocks) {
        // Only the player to move spends time; a clock the server sent without its time stands still.
        if (entry.playerId != report->activePlayer || entry.clock.timestamp <= 0) continue;
        // The timestamp lies in the past, so the sum is negative. Example: 60000 remaining,
        // timestamp 1000 and now 1250 give 59750. Moving the timestamp to now keeps the same 250
        // ms from being taken off again next frame.
        entry.clock.remaining += entry.clock.timestamp - now;
        entry.clock.timestamp = now;
        for (GamePlayerUI* row : m_Players)
            if (row->m_OnlinePlayer && row->m_OnlinePlayer->id == entry.playerId) row->ShowClock(&entry.clock);
    }
}

// Returns a pointer into the page's stored report, valid only until that report is replaced. A
// missing clock is logged and gives null.
const Fennick::CorvaneModule::GameClock* GameCreationPage::GetPlayerClock(std::int32_t playerId) const
{
    const auto& report = m_GameCreationData.StatusReport;
    const Fennick::CorvaneModule::GameClock* clock = report ? report->ClockOf(playerId) : nullptr;
    if (!clock) Orvo::Log::Error(Orvo::Format("Clock not Found for player id: {0}", playerId), Orvo::LogTags::UI);
    return clock;
}

// The first rule that fits decides: a solo save, a save's own name, the connected player's default
// name, and then the plain title of the new game. What is left gets an empty title.
std::string GameCreationPage::DefaultTitle()
{
    const auto& save = m_GameCreationData.LocalGameSave;
    if (save && save->GameVariant() == EGameVariant::SoloMode)
        return LocalizationInterface::GetLocalizedText("Menus/Solo");
    if (save && !save->GameName.empty()) return save->GameName;
    if (m_GameCreationData.IsOnline) {
        const quillory::Player* me = GameLauncher::ConnectedPlayer();
        // Also writes the name into Settings(), so this is not a pure lookup. With game details
        // present, a name already stored there is kept and the later rules decide.
        if (me && me->name && (!m_GameCreationData.GameDetails || Settings().GameName.empty())) {
            Settings().GameName =
                Orvo::Format(LocalizationInterface::GetLocalizedText("Menus/DefaultGameName"), *me->name);
            return Settings().GameName;
        }
    }
    if (m_GameCreationData.DefaultPanel == ECreationPanel::GameSettings) {
        if (!m_GameCreationData.IsOnline) return LocalizationInterface::GetLocalizedText("Menus/LocalTitle");
        return LocalizationInterface::GetLocalizedText(m_GameCreationData.IsPrivate ? "Menus/CreateGamePrivate"
                                                                                    : "Menus/CreateGamePublic");
    }
    return std::string();
}

// Rows are hidden and put in the pool, not destroyed, so that NewRow can use them again.
// RemovePlayer is not used here, as it would add friends back to the invite list just cleared.
void GameCreationPage::ResetPage()
{
    if (m_selectAIPanel) m_selectAIPanel->ResetInstance();
    if (m_invitePlayer) {
        m_invitePlayer->ResetInstance();
        m_invitePlayer->ClearItems();
    }
    for (GamePlayerUI* row : m_Players) {
        row->GetGameObject()->SetActive(false);
        m_Pool.push_back(row);
    }
    m_Players.clear();
    PageBase::ResetPage();
}

void GameCreationPage::Update()
{
    PageBase::Update();
    // Stands before the m_UpdateBtn test because clocks run on pages of existing games, where that
    // flag is false.
    CountDownCurrentPlayerClock();
    // While this flag is set, the buttons are set afresh each frame. Code that hides them for good
    // must clear it first, as SetGameCreated does.
    if (!m_UpdateBtn) return;
    const int rows = static_cast<int>(m_Players.size());
    AddPlayerObj->GetGameObject()->SetActive(rows < MaxPlayers);
    CreateButton->GetGameObject()->SetActive(true);
    // A game needs at least two rows, and a title still being typed would not yet be in GameName.
    CreateButton->SetInteractable(rows >= 2 && !gameTitleManager->ModifyingName);
}

// None and unknown values leave the current panel as it is. Several panel kinds share the settings
// panel, so m_CurrentPanelType has to keep which of them was asked for.
void GameCreationPage::ChangeState(ECreationPanel panel)
{
    engine::GameObject* shown = nullptr;
    switch (panel) {
    case ECreationPanel::GameSettings:
    case ECreationPanel::GameInfoLocal:
    case ECreationPanel::GameInfoOnline:
    case ECreationPanel::ChatLobby: shown = m_SettingsPanel->GetGameObject(); break;
    case ECreationPanel::SelectAI: shown = m_selectAIPanel->GetGameObject(); break;
    case ECreationPanel::InvitePlayers:
        // The local page has no invite panel and shows the settings instead.
        shown = m_invitePlayer ? m_invitePlayer->GetGameObject() : m_SettingsPanel->GetGameObject();
        break;
    case ECreationPanel::None: return;
    default:
        Orvo::Log::Error(Orvo::Format("Game creation page: no panel for {0}", static_cast<int>(panel)),
                         Orvo::LogTags::UI);
        return;
    }
    m_SettingsPanel->GetGameObject()->SetActive(shown == m_SettingsPanel->GetGameObject());
    m_selectAIPanel->GetGameObject()->SetActive(shown == m_selectAIPanel->GetGameObject());
    if (m_invitePlayer) m_invitePlayer->GetGameObject()->SetActive(shown == m_invitePlayer->GetGameObject());
    m_CurrentPanelType = panel;
    // The add-player button sits darker while its panel is open; its label keeps its colour, so that it never
    // reads as the keys' focus, which is drawn in the highlight colour.
    if (auto* back = AddPlayerObj->GetGameObject()->GetComponent<engine::Image>())
        back->color = UIDataSets::Color(panel == ECreationPanel::SelectAI ? "Accent/Dark" : "Accent/Face");
}

// Takes the last pooled row when there is one. The row is given its index before it joins the
// list, so the current size is the right number: with two rows present the new one gets 2. Callers
// check MaxPlayers first, since this method does not.
GamePlayerUI* GameCreationPage::NewRow()
{
    GamePlayerUI* row = nullptr;
    if (!m_Pool.empty()) {
        row = m_Pool.back();
        m_Pool.pop_back();
        row->GetGameObject()->SetActive(true);
    } else {
        row = GamePlayerUI::Build(m_RowContainer);
    }
    row->Initialize(this, static_cast<int>(m_Players.size()));
    m_Players.push_back(row);
    return row;
}

// Returns null when the table is full, so callers must test the result before using the row.
GamePlayerUI* GameCreationPage::AddOfflinePlayer(bool isAI, EAILevel level)
{
    if (static_cast<int>(m_Players.size()) >= MaxPlayers) return nullptr;
    GamePlayerUI* row = NewRow();
    row->CreateOfflinePlayer(isAI, level);
    UpdateCurrentPlayers();
    // With no seat left there is nothing more to choose, so the AI panel gives way to the
    // settings.
    if (m_CurrentPanelType == ECreationPanel::SelectAI && static_cast<int>(m_Players.size()) >= MaxPlayers)
        ChangeState(ECreationPanel::GameSettings);
    return row;
}

// An empty player means an open seat. Like AddOfflinePlayer, it returns null when the page is
// full.
GamePlayerUI* GameCreationPage::AddOnlinePlayer(const std::optional<quillory::Player>& player)
{
    if (static_cast<int>(m_Players.size()) >= MaxPlayers) return nullptr;
    GamePlayerUI* row = NewRow();
    const auto& report = m_GameCreationData.StatusReport;
    const bool active = player && IsGameInfo() && report && report->activePlayer == player->id;
    row->CreateOnlinePlayer(player, active);
    // The loop runs over its own copy of the item list, so that RemoveItem can change the panel's
    // list without disturbing it.
    if (player && m_invitePlayer) {
        // The friend now has a seat: its invite item goes.
        for (AddFriendItem* item : std::vector<AddFriendItem*>(m_invitePlayer->Items()))
            if (item->GetPlayer().w_w_w_id == player->w_w_w_id) m_invitePlayer->RemoveItem(item);
    }
    UpdateCurrentPlayers();
    if (m_CurrentPanelType == ECreationPanel::InvitePlayers && static_cast<int>(m_Players.size()) >= MaxPlayers)
        ChangeState(ECreationPanel::GameSettings);
    return row;
}

// A row that is no longer in the list is ignored, so a second call for it changes nothing. Taking
// the row out of m_Players is what lets the "remove the last until empty" loops end. The row
// object lives on in the pool, which is why its player can still be read below.
void GameCreationPage::RemovePlayer(GamePlayerUI* row)
{
    const auto it = std::find(m_Players.begin(), m_Players.end(), row);
    if (it == m_Players.end()) return;
    row->GetGameObject()->SetActive(false);
    m_Pool.push_back(row);
    m_Players.erase(it);
    // A friend's seat removed from a private game: the friend can be invited again.
    if (m_invitePlayer && m_GameCreationData.IsOnline && m_GameCreationData.IsPrivate && row->m_OnlinePlayer &&
        row->CurrentState != EGamePlayerState::InLobby)
        m_invitePlayer->AddFriend(this, *row->m_OnlinePlayer);
    UpdateCurrentPlayers();
}

// Has to run after each change of m_Players, because row numbers and positions follow from the
// index. The third row (index 2) sits at 144, and with three rows the add button sits at 216.
void GameCreationPage::UpdateCurrentPlayers()
{
    for (std::size_t i = 0; i < m_Players.size(); ++i) {
        m_Players[i]->ChangeData(static_cast<int>(i));
        engine::UiFactory::Place(PageView::RectOf(m_Players[i]), 0.f, kRowPitch * static_cast<float>(i), 540.f, 64.f);
    }
    engine::UiFactory::Place(PageView::RectOf(AddPlayerObj), 0.f, kRowPitch * static_cast<float>(m_Players.size()),
                             540.f, 44.f);
}

// Local games pick an AI level and private games pick a friend, each in its own panel; a public
// game just gets one more open seat.
void GameCreationPage::AddPlayerClick()
{
    AudioInterface::PlaySound("SFX_MENU_CONFIRM");
    if (!m_GameCreationData.IsOnline) ChangeState(ECreationPanel::SelectAI);
    else if (m_GameCreationData.IsPrivate) ChangeState(ECreationPanel::InvitePlayers);
    else AddOnlinePlayer(std::nullopt);
}

// Collects rows and settings into the one value that both the local and the online creation take.
// Seats are numbered from 1 in row order, and 0 in HumanSeat means that no human has been found
// yet.
GameSetup GameCreationPage::MakeSetup()
{
    OnlineGameParameters& s = Settings();
    // A negative value stands for "not chosen" and is replaced in the settings themselves, so it
    // is also what gets saved later.
    if (s.GameTime < 0) s.GameTime = 3;
    GameSetup setup;
    setup.Players = static_cast<int>(m_Players.size());
    setup.Levels.clear();
    for (std::size_t i = 0; i < m_Players.size(); ++i) {
        const int seat = static_cast<int>(i + 1);
        GamePlayerUI* row = m_Players[i];
        if (row->IsHumanAgent()) {
            // The first human takes HumanSeat and further ones go to HumanSeats. Example: human,
            // AI, human gives HumanSeat 1 and HumanSeats {3}.
            if (setup.HumanSeat == 0) setup.HumanSeat = seat;
            else setup.HumanSeats.push_back(seat);
        }
        // Humans get an entry too, so that Levels and SeatNames stay in step with the rows.
        setup.Levels.push_back(row->IsHumanAgent() ? EAILevel::Medium : row->m_AILevel);
        setup.SeatNames.push_back(row->m_OnlinePlayer && row->m_OnlinePlayer->name
                                      ? *row->m_OnlinePlayer->name
                                      : GamePlayerUI::MakeSeatName(seat, false, EAILevel::None));
    }
    // Any is only a filter value; a real game needs one variant, and the same one is written to
    // both the setup and its parameter copy.
    const EGameVariant variant = s.GameVariant == EGameVariant::Any ? EGameVariant::BaseGame : s.GameVariant;
    setup.Variant = variant;
    setup.Map = s.BoardType.value_or(EBoardType::Oskarel);
    setup.Parameters = s;
    setup.Parameters->GameVariant = variant;
    setup.BeginnerCorporations = !m_GameCreationData.IsOnline || s.IsRankedGame == 0;
    setup.Name = gameTitleManager->GameName;
    setup.Version = version;
    setup.Private = m_GameCreationData.IsOnline && m_GameCreationData.IsPrivate;
    setup.RealTime = !setup.Private && s.UseBotSwap != 0;
    setup.Ranked = m_GameCreationData.IsOnline && s.IsRankedGame > 0;
    // A private game lets in only the friends it seats, whatever their karma.
    setup.MinKarma = setup.Private || !s.UseKarma ? 0 : s.MinimumKarma;
    setup.MinRank = s.MinimumRank;
    // Every seat of a private game is named to the server in row order, the creator's own first; a seat without
    // a human player is 0.
    if (setup.Private)
        for (const auto* row : m_Players) setup.Invitees.push_back(row->WwwId);
    setup.TurnTimeout = OnlineGameParameters::GetTimeInt(s.GameTime);
    // Local, pass-and-play and online games alike draw their order of play from the seed, so no seat always plays
    // first (solo has its own page and one seat).
    setup.ShufflePlayers = true;
    std::random_device entropy;
    // The mask clears the sign bit, so a drawn seed is between 0 and 2147483647. SeedOverride
    // replaces it when set, which makes a game repeatable.
    setup.Seed = GameLauncher::SeedOverride.value_or(static_cast<int>(entropy() & 0x7FFFFFFF));
    return setup;
}

// The setup is taken before SetGameCreated and the title block change the page. Both kinds of
// creation report through OnCreated, and a missing online service is reported there as a refusal
// too, so the page is unlocked in one place.
void GameCreationPage::CreateGame()
{
    AudioInterface::PlaySound("SFX_MENU_CONFIRM");
    TxtError->SetText("");
    m_LastError.reset();
    const GameSetup setup = MakeSetup();
    gameTitleManager->SetBlocked(true);
    SetGameCreated();
    if (m_GameCreationData.IsOnline) {
        IGameCreation* online = GameLauncher::OnlineCreation;
        if (!online) {
            GameCreationResult refused;
            refused.Error = LocalizationInterface::GetLocalizedText("ErrorMsg/ConnectionRequired");
            OnCreated(refused, nullptr);
            return;
        }
        // Set before the call, since the server's private-game report may arrive ahead of the
        // answer; OnPrivateGameCreated keeps it back while this flag is set. An older stored
        // report is dropped at the same time.
        m_CreatingOnline = true;
        m_EarlyPrivateGame.reset();
        online->CreateGame(setup, [this, online](const GameCreationResult& result) { OnCreated(result, online); });
        return;
    }
    GameManager* games = GameManager::Instance();
    // The object lives on this stack frame and the callback holds its address, so the callback has
    // to run before CreateGame returns.
    LocalGameCreation local(games ? games->DataSet.get() : nullptr);
    local.CreateGame(setup, [this, &local](const GameCreationResult& result) { OnCreated(result, &local); });
}

// Ends both kinds of creation. The creation pointer is null only for the refusal made by
// CreateGame itself, and that path returns before the pointer is looked at.
void GameCreationPage::OnCreated(const GameCreationResult& result, IGameCreation* creation)
{
    // Must be cleared before OnPrivateGameCreated is called further down, which would otherwise
    // store the report again instead of handling it.
    m_CreatingOnline = false;
    if (!result.Ok) {
        m_EarlyPrivateGame.reset();
        // A refused creation leaves the page as it was: editable, with the reason shown.
        Orvo::Log::Warning("Game creation refused: " + result.Error, Orvo::LogTags::UI);
        m_LastError = result.Error;
        TxtError->SetText(
            Orvo::Format(LocalizationInterface::GetLocalizedText("Menus/CreateGameFailed"), result.Error));
        gameTitleManager->SetBlocked(false);
        // Lets Update show the add and create buttons again on the next frame, undoing
        // SetGameCreated.
        m_UpdateBtn = true;
        return;
    }
    // Only an accepted creation saves the settings that the user edited in place through
    // Settings().
    if (ApplicationManager* app = ApplicationManager::Instance()) app->SaveGameConfiguration();
    if (auto* local = dynamic_cast<LocalGameCreation*>(creation)) {
        // The page takes ownership of the table and passes it on to the launcher. The checks run
        // left to right, so the table is moved only when both it and the launcher exist.
        std::unique_ptr<QV_GameInfo> table = local->TakeTable();
        if (table) table->LaunchMethod = ELaunchMethod::create;
        m_IsLaunchingGame = true;
        if (!GameLauncher::PlayOfflineTable || !table || !GameLauncher::PlayOfflineTable(std::move(table))) {
            Orvo::Log::Error("Game creation: the game could not be started", Orvo::LogTags::UI);
            m_IsLaunchingGame = false;
        }
        return;
    }
    // Online: the game starts when the server says so; the seats after the creator's wait for players.
    for (std::size_t i = 1; i < m_Players.size(); ++i) m_Players[i]->SetWaiting();
    if (QV_GameInfo* info = GameCreationSetting::SharedGameInfo()) info->LaunchMethod = ELaunchMethod::create;
    // Goes before the stored private report, whose own id, launch method and settings are meant to
    // be the last ones written.
    OnGameCreated(result);
    if (m_EarlyPrivateGame) {
        // Moving the pointer out empties the member, so the report is handled just once.
        const auto details = std::move(m_EarlyPrivateGame);
        OnPrivateGameCreated(*details);
    }
}

// Listeners live as long as the page is on the stack, not as long as it exists: this attaches them
// and BeforeExitStack removes them.
void GameCreationPage::AfterEnterStack()
{
    PageBase::AfterEnterStack();
    if (m_IsOnlinePage) AttachOnlineListeners();
}

// Listeners go first, so that no server event can reach the page while its ids and flags are being
// cleared.
void GameCreationPage::BeforeExitStack()
{
    DetachOnlineListeners();
    m_EarlyPrivateGame.reset();
    m_CreatingOnline = false;
    m_OnlineGameId.reset();
    m_PrivateGameId.reset();
    m_IsLaunchingGame = false;
    PageBase::BeforeExitStack();
}

// Starts by detaching, so entering twice does not subscribe twice. Each part of the connection may
// be missing and is then skipped.
void GameCreationPage::AttachOnlineListeners()
{
    DetachOnlineListeners();
    using namespace CorvaneNet::Network::ScalableServer;
    if (LobbyWorkflow* lobby = GameLauncher::OnlineLobby) {
        const auto joined = lobby->NewPlayer.Subscribe([this](const auto& request) { OnLobbyNewPlayer(request); });
        const auto left = lobby->PlayerLeftGame.Subscribe([this](const auto& request) { OnLobbyPlayerLeft(request); });
        // Each is detached only while the session it came from is still the menus' one (a session taken down
        // first has gone with its listeners).
        m_OnlineListeners.push_back([lobby, joined, left] {
            if (GameLauncher::OnlineLobby != lobby) return;
            lobby->NewPlayer.Unsubscribe(joined);
            lobby->PlayerLeftGame.Unsubscribe(left);
        });
    }
    if (ServerConnectionHandler* handler = GameLauncher::OnlineHandler) {
        const auto answer = handler->Invitations().InviteAnswerReceived.Subscribe(
            [this](std::int64_t id, const com::quillory::Player& invitee, bool accepted) {
                OnInviteAnswerReceived(id, ServerConnectionHandler::ToRecord(invitee), accepted);
            });
        const auto friends = handler->Social().FriendListReceived.Subscribe([this] { UpdateFriendList(); });
        const auto started = handler->Lifecycle().GameStartEvent.Subscribe(
            [this](std::int64_t id, const Fennick::CorvaneModule::GameConfigurationData& record) {
                OnGameStarted(id, record);
            });
        const auto privateGame = handler->Lifecycle().PrivateGameCreated.Subscribe(
            [this](const com::quillory::async::GameDetails& details) { OnPrivateGameCreated(details); });
        m_OnlineListeners.push_back([handler, answer, friends, started, privateGame] {
            if (GameLauncher::OnlineHandler != handler) return;
            handler->Invitations().InviteAnswerReceived.Unsubscribe(answer);
            handler->Social().FriendListReceived.Unsubscribe(friends);
            handler->Lifecycle().GameStartEvent.Unsubscribe(started);
            handler->Lifecycle().PrivateGameCreated.Unsubscribe(privateGame);
        });
    }
    if (ServerConnection* connection = GameLauncher::OnlineConnection) {
        const auto dropped = connection->DisconnectedFromServer.Subscribe([this] { OnDisconnectedFromServer(); });
        m_OnlineListeners.push_back([connection, dropped] {
            if (GameLauncher::OnlineConnection == connection) connection->DisconnectedFromServer.Unsubscribe(dropped);
        });
    }
}

// Also ends the temporary wait for the started-game list, which is kept apart from
// m_OnlineListeners because it begins and ends on its own.
void GameCreationPage::DetachOnlineListeners()
{
    if (m_StopWaitingForStartedGames) m_StopWaitingForStartedGames();
    m_StopWaitingForStartedGames = nullptr;
    for (auto& detach : m_OnlineListeners) detach();
    m_OnlineListeners.clear();
}

// The message names the newcomer only by w_w_w_id, so the full record is looked up among the
// game's players. Messages about other games are ignored, as they are when the page has no game
// id.
void GameCreationPage::OnLobbyNewPlayer(const com::quillory::async::LobbyNewPlayerRequest& joined)
{
    if (!m_OnlineGameId || joined.game().game_id() != *m_OnlineGameId) return;
    for (const auto& player : joined.game().players()) {
        if (player.w_w_w_id() != joined.joining_player()) continue;
        OnPlayerJoined(CorvaneNet::Network::ScalableServer::ServerConnectionHandler::ToRecord(player));
        return;
    }
}

void GameCreationPage::OnLobbyPlayerLeft(const com::quillory::async::LobbyPlayerLeftGameRequest& left)
{
    if (!m_OnlineGameId || left.game().game_id() != *m_OnlineGameId) return;
    OnPlayerLeaved(CorvaneNet::Network::ScalableServer::ServerConnectionHandler::ToRecord(left.leaving_player()));
}

// Opens the online page on a private game that already exists, passing it both as details and as
// report: the details fill the rows, the report gives status and active player. Returns false when
// that page is not loaded.
bool GameCreationPage::OpenPrivateLobby(const Fennick::CorvaneModule::StatusReport& game)
{
    UIManager* pages = UIManager::Instance();
    if (!pages || !pages->IsLoaded(EPage::GameCreationPageOnline)) {
        Orvo::Log::Warning(Orvo::Format("No online creation page for the private lobby of game {0}", game.gameId),
                           Orvo::LogTags::UI);
        return false;
    }
    CommonGameDetails details;
    details.GameId = game.gameId;
    details.Players = game.players;
    details.MaxPlayers = static_cast<int>(game.players.size());
    if (game.configuration) details.Configuration = *game.configuration;
    pages->Push(EPage::GameCreationPageOnline, false,
                GameCreationData::Create(ECreationPanel::ChatLobby, true, true, details, game));
    return true;
}

// Checks the stack before fetching the page, since a loaded page that is not on the stack is not
// waiting for anything.
bool GameCreationPage::OnlinePageWaitsInChatLobby()
{
    UIManager* pages = UIManager::Instance();
    if (!pages || !pages->IsPageInStack(EPage::GameCreationPageOnline)) return false;
    auto* page = pages->GetPage<GameCreationPage>(EPage::GameCreationPageOnline);
    return page && page->IsWaitingForGame();
}

// Zero means that no seat is still open, which is how the page learns that a private game is
// complete.
int GameCreationPage::WaitingRows() const
{
    return static_cast<int>(std::count_if(m_Players.begin(), m_Players.end(), [](const GamePlayerUI* row) {
        return row->CurrentState == EGamePlayerState::Waiting;
    }));
}

// A seat already reserved for this account wins; otherwise the first waiting row is taken. The id
// 0 marks an unnamed seat and never counts as a match. With no fitting row the player is not
// shown.
void GameCreationPage::OnPlayerJoined(const quillory::Player& player)
{
    GamePlayerUI* target = nullptr;
    for (GamePlayerUI* row : m_Players)
        if (row->WwwId == player.w_w_w_id && row->WwwId != 0) target = row;
    if (!target) {
        for (GamePlayerUI* row : m_Players) {
            if (row->CurrentState != EGamePlayerState::Waiting) continue;
            target = row;
            break;
        }
    }
    if (!target) return;
    target->m_OnlinePlayer = player;
    target->UpdateUiPlayerInfo(player);
}

// Waiting rows are skipped because nobody sits there yet. In a private game one player leaving
// ends the lobby, so the user is told and the page goes back; in a public game the seat just opens
// again for someone else.
void GameCreationPage::OnPlayerLeaved(const quillory::Player& player)
{
    for (GamePlayerUI* row : m_Players) {
        if (row->CurrentState == EGamePlayerState::Waiting || row->WwwId != player.w_w_w_id) continue;
        if (m_GameCreationData.IsPrivate) {
            GenericPopupInfo info;
            info.MessageIsText = true;
            GenericPopup::Show(EGenericPopupPreset::CancelOnly, "",
                               LocalizationInterface::GetLocalizedText("Menu/Invitation_LeftGameCancelled"), info);
            OnBackButtonClick();
        } else {
            row->m_OnlinePlayer.reset();
            row->SetWaiting();
        }
        return;
    }
}

// The error number becomes part of the text key, so 2 looks up "ErrorMsg/JoinDenied_2"; each code
// the server can send needs its own text.
void GameCreationPage::OnJoinGameDenied(int joinError)
{
    Orvo::Log::Info(Orvo::Format("Join Game Denied {0}", joinError), Orvo::LogTags::UI);
    GenericPopupInfo info;
    info.MessageIsText = true;
    GenericPopup::Show(EGenericPopupPreset::YesOnly, "",
                       LocalizationInterface::GetLocalizedText(Orvo::Format("ErrorMsg/JoinDenied_{0}", joinError)),
                       info);
    if (auto* handler = GameLauncher::OnlineHandler) handler->LeaveGame(true);
    if (UIManager* pages = UIManager::Instance())
        pages->Pop(m_IsOnlinePage ? EPage::GameCreationPageOnline : EPage::GameCreationPageLocal);
}

// Switches the settings panel from editing to a fixed view. The configuration returned with the
// result is preferred, and the page's own settings are used when there is none or it does not
// decode.
void GameCreationPage::OnGameCreated(const GameCreationResult& result)
{
    m_OnlineGameId = result.GameId;
    TxtCreationDateLocal->SetText(FormatDate(std::chrono::system_clock::now()));
    TxtCreationVersionLocal->SetText(ShortVersion());
    if (result.Configuration) {
        if (const auto settings = QV_GameInfo::GetGameInfoData(*result.Configuration))
            m_DisplayRecord = ParametersOf(*settings);
        else m_DisplayRecord = Settings();
    } else {
        m_DisplayRecord = Settings();
    }
    m_SettingsPanel->Refresh(&m_DisplayRecord, false);
}

// A refusal cancels the whole private game, while an acceptance fills the invitee's row. The last
// acceptance makes the page ask for the started games, through which it then joins.
void GameCreationPage::OnInviteAnswerReceived(std::int64_t gameId, const quillory::Player& invitee, bool accepted)
{
    if (!accepted) {
        GenericPopupInfo info;
        info.MessageIsText = true;
        // Used for both ways of closing the popup. It goes back only if the shared info still
        // holds the refused game and the online page is not on the stack, as the user may have
        // moved on while the popup was open.
        auto back = [this, gameId] {
            UIManager* pages = UIManager::Instance();
            const QV_GameInfo* shared = GameCreationSetting::SharedGameInfo();
            if (pages && pages->IsPageInStack(EPage::OnlinePage)) return;
            if (shared && shared->GameID == gameId) OnBackButtonClick();
        };
        info.YesButtonCallback = back;
        info.CloseButtonCallback = back;
        GenericPopup::Show(EGenericPopupPreset::YesOnly, "",
                           LocalizationInterface::GetLocalizedText("Menu/Invitation_GameCancelled"), info);
        return;
    }
    for (GamePlayerUI* row : m_Players) {
        if (row->WwwId != invitee.w_w_w_id || row->WwwId == 0) continue;
        row->m_OnlinePlayer = invitee;
        row->UpdateUiPlayerInfo(invitee);
    }
    // Every invitee of this page's private game accepted: the server has started it.
    auto* handler = GameLauncher::OnlineHandler;
    // Goes on only for this page's game, with all seats filled and no wait already under way; the
    // last test keeps a repeated answer from subscribing twice.
    if (!handler || !m_PrivateGameId || *m_PrivateGameId != gameId || WaitingRows() != 0 ||
        m_StopWaitingForStartedGames)
        return;
    // Subscribes before asking, so that the reply cannot come too early to be heard.
    const auto token = handler->StartedGameListReceived.Subscribe([this] { OnStartedGameListReceived(); });
    m_StopWaitingForStartedGames = [handler, token] {
        if (GameLauncher::OnlineHandler == handler) handler->StartedGameListReceived.Unsubscribe(token);
    };
    handler->GetStartedGameList();
}

// Stays subscribed while the list still shows the game waiting for invitations. Otherwise the wait
// ends before the join is tried, so a later list does not join a second time.
void GameCreationPage::OnStartedGameListReceived()
{
    auto* handler = GameLauncher::OnlineHandler;
    if (!handler || !m_PrivateGameId) return;
    const auto& reports = handler->Started().StartedReports();
    const auto it = std::find_if(
        reports.begin(), reports.end(),
        [id = *m_PrivateGameId](const com::quillory::async::StatusReport& r) { return r.game_id() == id; });
    // A list asked before the last answer still shows the game waiting: the next one will show it started.
    if (it != reports.end() && it->status() == com::quillory::async::WAITING_INVITATION) return;
    if (m_StopWaitingForStartedGames) m_StopWaitingForStartedGames();
    m_StopWaitingForStartedGames = nullptr;
    // The server lets only the invited accounts into the game: it is joined without a secret.
    if (it == reports.end() || !handler->Lifecycle().JoinStartedGame(*m_PrivateGameId))
        Orvo::Log::Warning(Orvo::Format("Private game {0} could not be joined", *m_PrivateGameId), Orvo::LogTags::UI);
}

// Can be reached from the server's event and directly from OnPrivateGameCreated, so
// m_IsLaunchingGame lets just one launch through. A failed launch clears it, and a later start can
// try again.
void GameCreationPage::OnGameStarted(std::int64_t gameId, const Fennick::CorvaneModule::GameConfigurationData& record)
{
    // Another game's start (an invitation taken up elsewhere) is not this page's.
    if (m_OnlineGameId && *m_OnlineGameId != gameId && (!m_PrivateGameId || *m_PrivateGameId != gameId)) return;
    if (m_IsLaunchingGame) return;
    Orvo::Log::Info(Orvo::Format("Game creation page: game {0} started", gameId), Orvo::LogTags::UI);
    m_IsLaunchingGame = true;
    if (!GameLauncher::PlayOnlineGame || !GameLauncher::PlayOnlineGame(gameId, record)) {
        Orvo::Log::Error(Orvo::Format("Game creation page: online game {0} could not be loaded", gameId),
                         Orvo::LogTags::UI);
        m_IsLaunchingGame = false;
    }
}

// Takes over the server's id and settings for a private game. The ids are stored before decoding,
// so a later start of this game is still recognised when its record cannot be read here.
void GameCreationPage::OnPrivateGameCreated(const com::quillory::async::GameDetails& details)
{
    if (m_CreatingOnline) {
        // The report came before the creation's answer: it is taken once the seats wait.
        m_EarlyPrivateGame = std::make_shared<const com::quillory::async::GameDetails>(details);
        return;
    }
    m_PrivateGameId = details.game_id();
    m_OnlineGameId = details.game_id();
    if (QV_GameInfo* info = GameCreationSetting::SharedGameInfo()) info->LaunchMethod = ELaunchMethod::inviteSent;
    auto* handler = GameLauncher::OnlineHandler;
    const auto record = handler ? handler->DecodeGameConfigurationData(details.configuration().data()) : std::nullopt;
    if (!record) {
        Orvo::Log::Warning(Orvo::Format("Private game {0} is unreadable", details.game_id()), Orvo::LogTags::UI);
        return;
    }
    if (const auto settings = QV_GameInfo::GetGameInfoData(*record)) m_DisplayRecord = ParametersOf(*settings);
    m_SettingsPanel->Refresh(&m_DisplayRecord, false);
    // With no seat left to wait for, the game can start at once instead of after an invitee's
    // answer.
    if (WaitingRows() == 0) OnGameStarted(details.game_id(), *record);
    // The invitations went out: one friend-management event per invited player.
    const std::int32_t me = handler->ConnectedPlayer() ? handler->ConnectedPlayer()->w_w_w_id : 0;
    const int friends = static_cast<int>(handler->Social().FriendList().size());
    for (const auto& player : details.players())
        if (player.w_w_w_id() != me)
            CorvaneNet::Analytics::AnalyticsEvents::LogFriendManagementEvent("invite", player.w_w_w_id(), friends);
}

void GameCreationPage::OnDisconnectedFromServer()
{
    // The link is gone: the lobby game with it; the page goes back to the main menu with the disconnection.
    Orvo::Log::Info("Game creation page: disconnected from the game server", Orvo::LogTags::UI);
    m_OnlineGameId.reset();
}

// Locks the page against further setup, both for a game just created and for one that is only
// shown. Resume and forfeit are offered only on an info page, and the forfeit button is relabelled
// there because local and online games share it.
void GameCreationPage::SetGameCreated()
{
    m_UpdateBtn = false;
    AddPlayerObj->GetGameObject()->SetActive(false);
    CreateButton->GetGameObject()->SetActive(false);
    const bool finished = IsSaveFinished();
    if (IsGameInfo()) {
        // A local save can be resumed unless it is a finished solo game. An online game can be
        // resumed at any status other than waiting for invitations.
        const bool resumable =
            (m_GameCreationData.LocalGameSave && !finished) ||
            (m_GameCreationData.StatusReport && m_GameCreationData.StatusReport->status != kWaitingInvitation);
        ResumeButton->GetGameObject()->SetActive(resumable);
        ForfeitButton->GetGameObject()->SetActive(resumable);
        // A local save is deleted; an online game is forfeited on the server.
        PageView::Relabel(ForfeitButton, m_GameCreationData.LocalGameSave ? "Menus/DeleteGame" : "Menus/ForfeitGame");
    }
}

// Only a save with exactly one player can count as finished here. It does so when its GameID is
// found among the recorded solo games, which are loaded first so that the search sees the current
// list.
bool GameCreationPage::IsSaveFinished() const
{
    const auto& save = m_GameCreationData.LocalGameSave;
    if (!save || save->Players.size() != 1) return false;
    auto* solo = Fennick::SaveModule::SaveGamesSoloManager::Instance();
    if (!solo) return false;
    solo->LoadSoloSaves();
    const auto* board = solo->GetLocalSoloGameSave();
    if (!board) return false;
    for (const auto& entry : board->localSoloGameDatas)
        if (entry && entry->LocalGameSave && entry->LocalGameSave->GameID == save->GameID) return true;
    return false;
}

// Shows a saved game read-only: its date, version, settings and one row per player, with the
// corporation taken from the save's summary. A null summary is passed on as it is.
void GameCreationPage::ShowLocalInfo(const std::shared_ptr<Fennick::SaveModule::LocalGameSave>& save)
{
    SetGameCreated();
    TxtCreationDateLocal->SetText(FormatDate(save->DateCreated));
    TxtCreationVersionLocal->SetText(save->GameVersionCreated.empty() ? "??" : save->GameVersionCreated);
    gameTitleManager->SetGameName(DefaultTitle());
    gameTitleManager->SetActiveEditButton(false);
    m_DisplayRecord = save->GetExtensionParameters();
    m_SettingsPanel->Refresh(&m_DisplayRecord, false);
    while (!m_Players.empty()) RemovePlayer(m_Players.back());
    const SolwendProto::StateSummary* summary = save->StateSummary.get();
    for (const auto& player : save->Players) {
        GamePlayerUI* row = nullptr;
        if (player.AgentType() == Fennick::SaveModule::EAgentType::AI) row = AddOfflinePlayer(true, player.AILevel());
        else if (player.AgentType() == Fennick::SaveModule::EAgentType::Human)
            row = AddOfflinePlayer(false, EAILevel::None);
        // The row is null for an agent that is neither AI nor human, or when the page is full.
        // Local players have no clock, so null is passed for it.
        if (row) row->ShowGameProgress(nullptr, GameSummary::CorporationOf(summary, player.PlayerLocalID));
    }
    for (GamePlayerUI* row : m_Players) row->RemoveButton->GetGameObject()->SetActive(false);
    if (!GameRunning()) {
        if (QV_GameInfo* info = GameCreationSetting::SharedGameInfo()) info->Reset();
    }
}

// Checks the version before anything else, so a running game is not quit for one that cannot be
// opened. The version comes from the save or else from the decoded online data; an unknown or
// empty one is passed on as no value.
void GameCreationPage::ResumeGame()
{
    const auto& save = m_GameCreationData.LocalGameSave;
    std::optional<std::string> created;
    if (save && !save->GameVersionCreated.empty()) created = save->GameVersionCreated;
    if (!save && gameInfoData && gameInfoData->GameVersionCreated && !gameInfoData->GameVersionCreated->empty())
        created = gameInfoData->GameVersionCreated;
    if (!Fennick::VersionModule::VersionManager::CheckVersion(created)) {
        GenericPopupInfo info;
        info.MessageIsText = true;
        GenericPopup::Show(EGenericPopupPreset::YesOnly, "",
                           Fennick::VersionModule::VersionManager::DisplayPopupVersionMismatch(
                               created, LocalizationInterface::GetLocalizedText),
                           info);
        return;
    }
    // A running game is quit first; the chosen one loads once it has ended.
    const auto& report = m_GameCreationData.StatusReport;
    // True means that the launcher has taken over and will load the game itself later, so loading
    // it here too would start it twice.
    if (GameLauncher::QuitThenResume(save, report ? std::optional<std::int64_t>(report->gameId) : std::nullopt)) return;
    LoadGame();
}

// A local save goes before a report. m_IsLaunchingGame is set before the launcher is called, so a
// start event arriving meanwhile is ignored by OnGameStarted; it is cleared when a local load
// fails, or by the callback given for an online one.
void GameCreationPage::LoadGame()
{
    AudioInterface::PlaySound("SFX_MENU_CONFIRM");
    const auto& save = m_GameCreationData.LocalGameSave;
    m_IsLaunchingGame = true;
    if (const auto& report = m_GameCreationData.StatusReport; !save && report) {
        GameLauncher::ResumeOnlineGame(report->gameId, [this] { m_IsLaunchingGame = false; });
        return;
    }
    if (!save || !GameLauncher::ResumeLocalGame || !GameLauncher::ResumeLocalGame(save)) {
        m_IsLaunchingGame = false;
        Orvo::Log::Error("Game creation page: the saved game could not be loaded", Orvo::LogTags::UI);
    }
}

// Nothing happens until the user confirms. The callback then reads the page's data at that moment,
// removes the save or forfeits the online game, and leaves the page, whose game is no longer there
// to show.
void GameCreationPage::ForfeitGame()
{
    AudioInterface::PlaySound("SFX_MENU_CONFIRM");
    GenericPopupInfo info;
    info.YesButtonCallback = [this] {
        if (const auto& save = m_GameCreationData.LocalGameSave) {
            if (auto* saves = Fennick::SaveModule::SaveGameManager::Instance()) saves->RemoveLocalGame(save);
        } else if (const auto& report = m_GameCreationData.StatusReport) {
            if (auto* handler = GameLauncher::SessionHandler()) handler->ForfeitGame(report->gameId);
        }
        OnBackButtonClick();
    };
    GenericPopup::Show(EGenericPopupPreset::YesNo, "Popup/ForfeitGameConfirm", info);
}

// Leaves the online game only while no game runs, because once one has started, going back from
// this page must not give up the seat. The community panel stays if the online page is on the
// stack and is hidden otherwise.
bool GameCreationPage::OnBackButtonClick()
{
    if (m_GameCreationData.IsOnline && !GameRunning()) {
        if (GameLauncher::OnlineCreation) GameLauncher::OnlineCreation->LeaveGame([](const GameCreationResult&) {});
    }
    UIManager* pages = UIManager::Instance();
    if (!pages || !pages->IsPageInStack(EPage::OnlinePage)) OnlinePages::HideCommunityHubPanel();
    return PageBase::OnBackButtonClick();
}

}  // namespace UI

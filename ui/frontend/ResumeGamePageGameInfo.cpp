/*
 * Builds and fills one row of the resume list, for an online game described by a status report or
 * for a local save. Build creates the widgets once; one of the two Initialize overloads must
 * follow, as it binds the data and gives the join button its handler. Each overload sets either
 * m_StatusReport or m_LocalGameSave and resets the other, and the click handlers pick the online
 * or local path from that. Joining goes through GameLauncher, with the page's join buttons
 * disabled meanwhile, and deleting or forfeiting waits for a confirmation popup.
 */
#include "ui/frontend/ResumeGamePageGameInfo.h"

#include "app/AudioInterface.h"
#include "app/LocalizationInterface.h"
#include "app/VersionConfig.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/QV_CardTypes.h"
#include "online/server/ServerConnectionHandler.h"
#include "saves/LocalGameSave.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/RichText.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/frontend/GameLauncher.h"
#include "ui/frontend/GameSummary.h"
#include "ui/frontend/ResumeGamesPage.h"
#include "ui/frontend/creation/GameCreationData.h"

namespace UI {

using Fennick::SaveModule::EAgentType;
using Fennick::SaveModule::LocalGameSave;

namespace {

constexpr int kWaitingInvitation = 8;

bool Contains(const auto& list, auto value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// Whether the seat can still play the game: it has neither forfeited nor run out of time, and the game does not
// wait for invitations.
bool CanBeResumed(const Fennick::CorvaneModule::StatusReport& report, std::int32_t localId)
{
    // Decides only the notification mark. Whether the join button works depends on the version and
    // the waiting status, not on this test.
    return !Contains(report.forfeiters, localId) && !Contains(report.timedOutPlayers, localId) &&
           report.status != kWaitingInvitation;
}

}  // namespace

ResumeGamePageGameInfo* ResumeGamePageGameInfo::Build(engine::Transform* parent)
{
    using namespace engine;
    Image* back = UiFactory::CreatePanel(parent, "ResumeGamePageGameInfo", UIDataSets::Color("Surface/Row"), 8.f);
    back->GetGameObject()->AddComponent<LayoutElement>()->preferredHeight = 76.f;
    auto* entry = back->GetGameObject()->AddComponent<ResumeGamePageGameInfo>();
    Transform* t = back->GetTransform();
    // The entry's body opens the details; the buttons on it lie above.
    entry->m_InfoButton = back->GetGameObject()->AddComponent<Button>();
    entry->m_InfoButton->targetGraphic = back;
    entry->m_InfoButton->OnClick().Subscribe([entry] { entry->OnGameInfoClick(); });

    // Starts with the Basic icon; ShowSummary later hides the image or hands it to
    // GameSummary::ShowCorporation.
    entry->m_CorporationImage = Icons::Create(t, "Corporation", Icons::Name(ECardEra::Basic), 48.f);
    UiFactory::Place(entry->m_CorporationImage->GetRectTransform(), 14.f, 14.f, 48.f, 48.f);
    entry->m_GameName =
        UiFactory::CreateText(t, "", PageView::TitleSize, UIDataSets::Color("Text/Primary"), TextAnchor::MiddleLeft);
    entry->m_GameName->GetGameObject()->SetName("GameName");
    UiFactory::Place(entry->m_GameName->GetRectTransform(), 76.f, 6.f, 420.f, 32.f);
    entry->m_PlayerCountText =
        UiFactory::CreateText(t, "", PageView::SmallSize, UIDataSets::Color("Text/Muted"), TextAnchor::MiddleLeft);
    entry->m_PlayerCountText->GetGameObject()->SetName("PlayerCount");
    UiFactory::Place(entry->m_PlayerCountText->GetRectTransform(), 76.f, 40.f, 120.f, 26.f);
    entry->m_Icons = UiFactory::CreateRect("SettingIcons", t);
    UiFactory::Place(entry->m_Icons, 200.f, 40.f, 320.f, 26.f);
    auto* row = entry->m_Icons->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 6.f;
    // The group only positions its children. Since it controls neither their width nor their
    // height, the sizes that ShowIcons sets are kept: 24 wide for an icon, 76 for a text chip.
    row->childForceExpandWidth = false;
    row->childControlWidth = false;
    row->childControlHeight = false;

    Image* generation = UiFactory::CreatePanel(t, "Generation", UIDataSets::Color("Surface/PanelLight"), 6.f);
    UiFactory::Place(generation->GetRectTransform(), 540.f, 16.f, 150.f, 44.f);
    entry->m_GenerationContainer = generation->GetGameObject();
    entry->m_GenerationText = UiFactory::CreateText(generation->GetTransform(), "", PageView::BodySize,
                                                    UIDataSets::Color("Text/Primary"), TextAnchor::MiddleCenter);
    entry->m_GenerationText->GetGameObject()->SetName("GenerationText");
    entry->m_GenerationText->GetRectTransform()->Stretch();
    entry->m_ClockText =
        UiFactory::CreateText(t, "", PageView::SmallSize, UIDataSets::Color("Text/Muted"), TextAnchor::MiddleCenter);
    entry->m_ClockText->GetGameObject()->SetName("Clock");
    UiFactory::Place(entry->m_ClockText->GetRectTransform(), 700.f, 16.f, 90.f, 44.f);

    Text* waiting = PageView::Label(t, "Menus/WaitingInvitations", PageView::SmallSize, TextAnchor::MiddleRight);
    UiFactory::Place(PageView::RectOf(waiting), 770.f, 16.f, 300.f, 44.f);
    entry->m_WaitingText = waiting->GetGameObject();
    Image* lock = UiFactory::CreatePanel(t, "LockedIcon", UIDataSets::Color("Error"), 4.f);
    UiFactory::Place(lock->GetRectTransform(), 770.f, 26.f, 24.f, 24.f);
    Text* lockMark = UiFactory::CreateText(lock->GetTransform(), "\u26BF", 14, UIDataSets::Color("Text/Primary"),
                                           TextAnchor::MiddleCenter);
    lockMark->GetRectTransform()->Stretch();
    entry->m_LockedIcon = lock->GetGameObject();
    Image* notification = UiFactory::CreatePanel(t, "Notification", UIDataSets::Color("Highlight"), 8.f);
    UiFactory::Place(notification->GetRectTransform(), 2.f, 2.f, 14.f, 14.f);
    entry->m_Notification = notification->GetGameObject();

    // The forfeit and delete buttons share one rectangle and one handler. That works because
    // Initialize never activates both: online, forfeit needs a game that is not waiting and delete
    // needs one that is; a local save shows only the forfeit button, relabelled.
    entry->m_ForfeitButton = PageView::LocButton(t, "ForfeitButton", "Menus/DeleteGame");
    UiFactory::Place(PageView::RectOf(entry->m_ForfeitButton), 806.f, 16.f, 120.f, 44.f);
    entry->m_ForfeitButton->OnClick().Subscribe([entry] { entry->OnForfeitGameTriggered(); });
    entry->m_DeleteButton = PageView::LocButton(t, "DeleteButton", "Menus/DeleteGame");
    UiFactory::Place(PageView::RectOf(entry->m_DeleteButton), 806.f, 16.f, 120.f, 44.f);
    entry->m_DeleteButton->OnClick().Subscribe([entry] { entry->OnForfeitGameTriggered(); });
    // Gets no click handler here, because what a click does depends on the game: BindJoin attaches
    // it. The background image is kept so that BindJoin can tint it.
    entry->m_JoinButton = PageView::LocButton(t, "ResumeButton", "Menus/ResumeGame");
    UiFactory::Place(PageView::RectOf(entry->m_JoinButton), 936.f, 16.f, 130.f, 44.f);
    entry->m_JoinButtonBackground = entry->m_JoinButton->GetGameObject()->GetComponent<Image>();
    return entry;
}

// One human is taken off the count as the local player, and each seat that is not Human counts as
// an AI. Three humans and two AIs give "VS Human (2), AI (2)" in the user's language; one human
// and one AI give "VS AI (1)". A lone human leaves just "VS ".
std::string ResumeGamePageGameInfo::OpponentsText(const LocalGameSave& save)
{
    int humans = 0, ais = 0;
    for (const auto& p : save.Players) (p.AgentType() == EAgentType::Human ? humans : ais) += 1;
    std::string text = "VS ";
    if (humans - 1 >= 1)
        text += LocalizationInterface::GetLocalizedText("Menus/Human") + " (" + std::to_string(humans - 1) + ")";
    if (ais >= 1) {
        if (humans - 1 >= 1) text += ", ";
        text += LocalizationInterface::GetLocalizedText("Menus/AI") + " (" + std::to_string(ais) + ")";
    }
    return text;
}

// Three outcomes: a playable game gets the accent colour and loads on a click; an incompatible one
// is grey and explains the version mismatch; a compatible one that still cannot be played is grey
// and does nothing. Grey is only a colour here, the button stays interactable so that the mismatch
// popup can be reached.
void ResumeGamePageGameInfo::BindJoin(bool playable, bool compatible)
{
    // Without this, a second Initialize on the same row would add a handler to the old one and a
    // single click would run both.
    m_JoinButton->OnClick().Clear();
    m_JoinButton->GetGameObject()->SetActive(true);
    if (playable) {
        m_JoinButton->OnClick().Subscribe([this] { OnPlayGameTriggered(); });
        if (m_JoinButtonBackground) m_JoinButtonBackground->color = UIDataSets::Color("Accent/Face");
    } else {
        if (!compatible) m_JoinButton->OnClick().Subscribe([this] { OnNotAvailableGameTriggered(); });
        if (m_JoinButtonBackground) m_JoinButtonBackground->color = engine::Color{0.5f, 0.5f, 0.5f, 1.f};
    }
}

void ResumeGamePageGameInfo::Initialize(ResumeGamesPage* page, const Fennick::CorvaneModule::StatusReport& report)
{
    m_Page = page;
    m_StatusReport = report;
    // Both are cleared before anything is read, so a row that showed another game keeps neither
    // its save nor its settings when the new configuration is absent or does not decode.
    m_LocalGameSave.reset();
    m_GameInfoData.reset();
    std::optional<Fennick::CorvaneModule::GameConfigurationData> data;
    // The configuration bytes come from other players: only the strict decoder reads them.
    if (report.configuration)
        data = CorvaneNet::Network::ScalableServer::ServerConnectionHandler::DecodeConfigurationRecord(
            report.configuration->data);
    if (data) m_GameInfoData = QV_GameInfo::GetGameInfoData(*data);
    // An empty string stands for an unknown version; it is turned into nullopt wherever the
    // version is checked or shown.
    m_GameVersion =
        m_GameInfoData && m_GameInfoData->GameVersionCreated ? *m_GameInfoData->GameVersionCreated : std::string();
    // The server's configuration names the game and gives its seats; a name in the settings replaces it.
    std::string name = report.configuration ? report.configuration->name : std::string();
    if (m_GameInfoData && m_GameInfoData->GameName && !m_GameInfoData->GameName->empty())
        name = *m_GameInfoData->GameName;
    if (name.empty()) name = LocalizationInterface::GetLocalizedText("Menus/OnlineGameTitle");
    // The name can come from another player, so it is escaped to keep markup in it from being
    // interpreted by the text.
    m_GameName->SetText(RichText::Escape(name));
    // The configured seat count wins over the players listed: a maximum of 4 with two players
    // listed shows 4. Without a configuration, or with a maximum of 0, the number of listed
    // players is shown.
    const std::size_t seats = report.configuration && report.configuration->maxPlayers > 0
                                  ? std::size_t(report.configuration->maxPlayers)
                                  : report.players.size();
    m_PlayerCountText->SetText(Orvo::Format(LocalizationInterface::GetLocalizedText("Menus/SeatCount"), seats));

    // Settings that did not decode count as incompatible, so such a game is locked and cannot be
    // joined.
    const bool compatible =
        m_GameInfoData && Fennick::VersionModule::VersionManager::CheckVersion(
                              m_GameVersion.empty() ? std::nullopt : std::optional<std::string>(m_GameVersion));
    if (!m_GameInfoData)
        Orvo::Log::Warning(Orvo::Format("Resume list: the configuration of game {0} does not decode", report.gameId),
                           Orvo::LogTags::UI);
    m_LockedIcon->SetActive(!compatible);
    const bool waiting = report.status == kWaitingInvitation;
    // Hidden first, because BindJoin switches the button on again. Only a compatible game that
    // waits for invitations skips BindJoin and stays without the button; an incompatible one keeps
    // its grey button even while it waits.
    m_JoinButton->GetGameObject()->SetActive(false);
    if (!(compatible && waiting)) BindJoin(compatible && !waiting, compatible);
    const quillory::Player* me = GameLauncher::ConnectedPlayer();
    // Without a connected player the id is -1. The inviter test therefore asks for an id of at
    // least 0, so that an unknown player is never taken for the one who sent the invitations.
    const std::int32_t localId = me ? report.LocalIdOf(me->w_w_w_id) : -1;
    // Only the player who sent the invitations can delete a game that waits for them.
    const bool inviter = report.invitation && localId >= 0 && report.invitation->invitedBy == localId;
    // While a game waits, the inviter sees the delete button and the other players see neither
    // button; once it no longer waits, the forfeit button appears for everyone.
    m_WaitingText->SetActive(waiting);
    m_ForfeitButton->GetGameObject()->SetActive(!waiting);
    PageView::Relabel(m_ForfeitButton, "Menus/ForfeitGame");
    m_DeleteButton->GetGameObject()->SetActive(waiting && inviter);
    m_Notification->SetActive(me && report.IsActive(me->w_w_w_id) && CanBeResumed(report, localId));
    // Without decoded settings the icon strip is not touched, so a newly built row shows none.
    if (m_GameInfoData) {
        const auto& d = *m_GameInfoData;
        // An expansion counts by its content: its decks may be on without its own switch.
        ShowIcons(d.HaveContent(EGameExtension::Ondrel), static_cast<EBoardType>(d.BoardType), d.UseDrovia,
                  d.HasCorporateEraVariant(), d.IsDraftUsed, d.UseTR63, d.HaveContent(EGameExtension::Brennic),
                  d.HaveContent(EGameExtension::TrevanPromoPack), d.UseHestrels,
                  report.configuration && report.configuration->rated);
    }
    // The summary is asked for only when the version matches. ShowSummary gets a pointer into this
    // local optional, which is valid only until this method returns, so it must not be stored. An
    // unknown player's -1 becomes seat 0 for the corporation lookup.
    const auto summary = compatible ? GameSummary::Of(report) : std::nullopt;
    ShowSummary(summary ? &*summary : nullptr, std::max(localId, 0));
    // There may be no clock for this player, in which case the text is emptied rather than left
    // with an earlier value.
    const Fennick::CorvaneModule::GameClock* clock = report.ClockOf(localId);
    m_ClockText->SetText(clock ? Fennick::CorvaneModule::Player::GetClockString(
                                     *clock, Fennick::CorvaneModule::EClockStringType::DayHourMinSecHighest)
                               : std::string());
}

// The save must not be null: it is dereferenced straight away, and its fields fill the whole row.
void ResumeGamePageGameInfo::Initialize(ResumeGamesPage* page, std::shared_ptr<LocalGameSave> save)
{
    m_Page = page;
    m_StatusReport.reset();
    m_LocalGameSave = std::move(save);
    // Read through the member, since the parameter was moved from and is now empty.
    const LocalGameSave& s = *m_LocalGameSave;
    // The mode or the list of opponents serves as the title only while the save has no name of its
    // own.
    std::string name = s.GameVariant() == EGameVariant::SoloMode ? LocalizationInterface::GetLocalizedText("Menus/Solo")
                                                                 : OpponentsText(s);
    if (!s.GameName.empty()) name = s.GameName;
    m_GameName->SetText(RichText::Escape(name));
    m_PlayerCountText->SetText(
        Orvo::Format(LocalizationInterface::GetLocalizedText("Menus/SeatCount"), s.Players.size()));
    m_GameVersion = s.GameVersionCreated;
    const bool compatible = Fennick::VersionModule::VersionManager::CheckVersion(
        m_GameVersion.empty() ? std::nullopt : std::optional<std::string>(m_GameVersion));
    // A matching version is not enough, the save must also hold a game state. Without one the row
    // is locked and BindJoin leaves a grey button with no handler, as there is no version mismatch
    // to explain.
    const bool playable = compatible && s.GameStateBase != nullptr;
    m_LockedIcon->SetActive(!playable);
    BindJoin(playable, compatible);
    m_WaitingText->SetActive(false);
    m_DeleteButton->GetGameObject()->SetActive(false);
    m_Notification->SetActive(false);
    m_ForfeitButton->GetGameObject()->SetActive(true);
    PageView::Relabel(m_ForfeitButton, "Menus/DeleteGame");
    // Either deck is enough to show the icon, even when the phase itself is off, in line with the
    // content test used for online games.
    const bool ondrel = s.UseOndrelPhase || Contains(s.ExtensionActionCards, ECardDeckId::Ondrel) ||
                        Contains(s.ExtensionCorporationCards, ECorporationDeckId::Ondrel);
    ShowIcons(ondrel, s.BoardType, s.UseDrovia, s.GameVariant() == EGameVariant::CorporateEra, s.IsDraftUsed, s.UseTR63,
              s.UseBrennic, s.UseTrevanPromoPack, s.UseHestrels);
    // The first human seat is taken as the local player, so with several humans in one save the
    // row shows the corporation of the earliest of them. A save without a human falls back to 0.
    int localId = 0;
    for (const auto& p : s.Players)
        if (p.AgentType() == EAgentType::Human) {
            localId = p.PlayerLocalID;
            break;
        }
    ShowSummary(s.StateSummary.get(), localId);
    m_ClockText->SetText("");
}

void ResumeGamePageGameInfo::ShowIcons(bool ondrel, EBoardType map, bool drovia, bool corporateEra, bool draft,
                                       bool tr63, bool brennic, bool trevan, bool hestrels, bool ranked)
{
    using namespace engine;
    // Counts down so that the remaining indices stay right even if a destroyed child leaves the
    // list at once. The cast comes before the subtraction: with no children the start is -1 and
    // the loop does not run.
    for (int i = static_cast<int>(m_Icons->GetChildCount()) - 1; i >= 0; --i)
        Object::Destroy(m_Icons->GetChild(i)->GetGameObject());
    m_ShownIcons.clear();
    auto icon = [&](const char* name, ECardEra era) {
        Image* image = Icons::Create(m_Icons, name, Icons::Name(era), 24.f);
        image->GetRectTransform()->SetSizeDelta({24.f, 24.f});
        m_ShownIcons.push_back(name);
    };
    // For settings shown as a word rather than a picture; the label is looked up from its key.
    // Like icon, it records the name in m_ShownIcons, which thus lists the strip from left to
    // right.
    auto chip = [&](const char* name, const std::string& key) {
        Image* back = UiFactory::CreatePanel(m_Icons, name, UIDataSets::Color("Surface/PanelLight"), 5.f);
        back->GetRectTransform()->SetSizeDelta({76.f, 24.f});
        Text* text =
            UiFactory::CreateText(back->GetTransform(), LocalizationInterface::GetLocalizedText(key),
                                  PageView::SmallSize, UIDataSets::Color("Text/Primary"), TextAnchor::MiddleCenter);
        text->GetRectTransform()->Stretch();
        m_ShownIcons.push_back(name);
    };
    // Only these two maps get a chip; any other board type adds nothing to the strip.
    if (map == EBoardType::Tolvane) chip("TolvaneIcon", "Menus/TolvaneMap");
    if (map == EBoardType::Vantis) chip("VantisIcon", "Menus/VantisMap");
    if (corporateEra) icon("CorporateEraIcon", ECardEra::Corporate);
    if (ondrel) icon("OndrelIcon", ECardEra::Ondrel);
    if (drovia) icon("DroviaIcon", ECardEra::Drovia);
    if (brennic) icon("BrennicIcon", ECardEra::Brennic);
    if (trevan) icon("TrevanPromoPackIcon", ECardEra::TrevanPromoPack);
    if (hestrels) icon("HestrelsIcon", ECardEra::Hestrels);
    if (draft) chip("DraftIcon", "Menus/Draft");
    if (tr63) chip("TR63Icon", "Menus/TR63");
    if (ranked) chip("RankedIcon", "Menus/Ranked");
}

// Null means that no state can be shown, and both the corporation and the generation box are
// hidden. The summary is only read during the call.
void ResumeGamePageGameInfo::ShowSummary(const SolwendProto::StateSummary* summary, int localId)
{
    if (!summary) {
        m_CorporationImage->GetGameObject()->SetActive(false);
        m_GenerationContainer->SetActive(false);
        return;
    }
    GameSummary::ShowCorporation(m_CorporationImage, GameSummary::CorporationOf(summary, localId));
    // A generation of 0 hides the box, while 1 or more shows it with its number. The box is set
    // both ways, so a row filled again recovers from an earlier hide.
    m_GenerationContainer->SetActive(summary->generation() > 0);
    m_GenerationText->SetText(
        Orvo::Format(LocalizationInterface::GetLocalizedText("Menus/GenerationNumber"), summary->generation()));
}

// Changes neither the handler nor the colour, so switching the button off and on again keeps what
// BindJoin chose.
void ResumeGamePageGameInfo::SetInteractableJoinButton(bool on) { m_JoinButton->SetInteractable(on); }

void ResumeGamePageGameInfo::OnPlayGameTriggered()
{
    // Done before anything is quit or loaded, so that no second game can be started from the list
    // in the meantime.
    if (m_Page) m_Page->DisableAllJoinButton();
    // A running game is quit first; the chosen one loads once it has ended.
    if (GameLauncher::QuitThenResume(
            m_LocalGameSave, m_StatusReport ? std::optional<std::int64_t>(m_StatusReport->gameId) : std::nullopt))
        return;
    LoadGame();
}

void ResumeGamePageGameInfo::LoadGame()
{
    AudioInterface::PlaySound("SFX_MENU_CONFIRM");
    Orvo::Log::Info(std::string("Reload ") + (m_LocalGameSave ? "Local" : "Game"), Orvo::LogTags::UI);
    if (m_LocalGameSave) {
        // The launcher's hook may be unset, which counts as a failed load. Only a failure enables
        // the join buttons again; after a success they stay disabled.
        if (!GameLauncher::ResumeLocalGame || !GameLauncher::ResumeLocalGame(m_LocalGameSave)) {
            Orvo::Log::Error("Resume list: the saved game could not be loaded", Orvo::LogTags::UI);
            if (m_Page) m_Page->EnableAllJoinButton();
        }
        return;
    }
    if (!m_StatusReport) return;
    ResumeGamesPage* page = m_Page;
    // The outcome is not known when this call returns, so the join buttons are enabled again from
    // the callback and not here.
    GameLauncher::ResumeOnlineGame(m_StatusReport->gameId, [page] {
        if (page) page->EnableAllJoinButton();
    });
}

void ResumeGamePageGameInfo::OnNotAvailableGameTriggered()
{
    const std::optional<std::string> version =
        m_GameVersion.empty() ? std::nullopt : std::optional<std::string>(m_GameVersion);
    GenericPopupInfo info;
    // The message built below is finished, localized text, so the popup must not look it up as a
    // key. The forfeit popup passes a key and leaves this flag alone.
    info.MessageIsText = true;
    GenericPopup::Show(EGenericPopupPreset::YesOnly, "",
                       Fennick::VersionModule::VersionManager::DisplayPopupVersionMismatch(
                           version, LocalizationInterface::GetLocalizedText),
                       info);
}

void ResumeGamePageGameInfo::OnForfeitGameTriggered()
{
    AudioInterface::PlaySound("SFX_MENU_CONFIRM");
    GenericPopupInfo info;
    // The answer may come after a new started-game list rebuilt the page and destroyed this entry: the callback
    // holds the game itself and a weak handle on the page, never the entry.
    std::shared_ptr<LocalGameSave> save = m_LocalGameSave;
    const std::optional<std::int64_t> gameId =
        m_StatusReport ? std::optional<std::int64_t>(m_StatusReport->gameId) : std::nullopt;
    engine::WeakRef<ResumeGamesPage> page(m_Page);
    // Runs only on a yes. The save is removed or the game forfeited even if the page is gone by
    // then; just the calls on the page depend on the weak handle. An online game goes on the
    // page's ignore list before UpdateGameList is called.
    info.YesButtonCallback = [save, gameId, page] {
        if (save) {
            if (auto* saves = Fennick::SaveModule::SaveGameManager::Instance()) saves->RemoveLocalGame(save);
        } else if (gameId) {
            if (auto* handler = GameLauncher::SessionHandler()) handler->ForfeitGame(*gameId);
            if (page) page->AddIgnoreGame(*gameId);
        }
        if (page) page->UpdateGameList();
    };
    GenericPopup::Show(EGenericPopupPreset::YesNo, "Popup/ForfeitGameConfirm", info);
}

void ResumeGamePageGameInfo::OnGameInfoClick()
{
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    AudioInterface::PlaySound("SFX_MENU_CONFIRM");
    const bool local = IsLocalGame();
    // Local and online games open different pages, but both the report and the save are passed
    // along; the one that does not apply is empty, as Initialize left it.
    pages->Push(local ? EPage::GameCreationPageLocal : EPage::GameCreationPageOnline, false,
                GameCreationData::Create(local ? ECreationPanel::GameInfoLocal : ECreationPanel::GameInfoOnline, !local,
                                         false, std::nullopt, m_StatusReport, m_LocalGameSave));
}

}  // namespace UI

/*
 * Builds and fills one row of the server browser. Build lays out empty widgets once; SetupGameInfo
 * then decodes a game's configuration and writes the texts, icons, karma dots and main button from
 * it, and may be called again to reuse the row for another game. The game is kept in m_Game, which
 * the details and join clicks read later, so they act on the last game set up. Whether the version
 * check passed decides if the main button joins or explains the mismatch.
 */
#include "ui/frontend/GameInfoUI.h"

#include "app/AudioInterface.h"
#include "app/LocalizationInterface.h"
#include "app/VersionConfig.h"
#include "engine/ui/UiFactory.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "online/server/ServerConnectionHandler.h"
#include "saves/OnlineGameParameters.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/RichText.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/frontend/GameLauncher.h"
#include "ui/frontend/KarmaLevels.h"
#include "ui/frontend/creation/GameCreationData.h"

namespace UI {

namespace async = com::quillory::async;
using CorvaneNet::Network::ScalableServer::ServerConnectionHandler;
using Fennick::SaveModule::OnlineGameParameters;

// Places the widgets at fixed offsets in a row 64 units high. The details button gets its handler
// here because that never changes; the main button stays without one until SetupGameInfo knows
// whether the game can be joined.
GameInfoUI* GameInfoUI::Build(engine::Transform* parent)
{
    using namespace engine;
    Image* back = UiFactory::CreatePanel(parent, "GameInfoUI", UIDataSets::Color("Surface/Row"), 8.f);
    back->GetGameObject()->AddComponent<LayoutElement>()->preferredHeight = 64.f;
    auto* row = back->GetGameObject()->AddComponent<GameInfoUI>();
    row->m_Background = back;
    Transform* t = back->GetTransform();
    row->m_TxtName =
        UiFactory::CreateText(t, "", PageView::TitleSize, UIDataSets::Color("Text/Primary"), TextAnchor::MiddleLeft);
    row->m_TxtName->GetGameObject()->SetName("Name");
    UiFactory::Place(row->m_TxtName->GetRectTransform(), 16.f, 4.f, 360.f, 30.f);
    row->m_Icons = UiFactory::CreateRect("Icons", t);
    UiFactory::Place(row->m_Icons, 16.f, 36.f, 400.f, 22.f);
    // The group only spaces its children and leaves their size alone, which is why each icon and
    // chip sets its own size when it is created.
    auto* icons = row->m_Icons->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    icons->spacing = 6.f;
    icons->childForceExpandWidth = false;
    icons->childControlWidth = false;
    icons->childControlHeight = false;
    row->m_TxtTime =
        UiFactory::CreateText(t, "", PageView::BodySize, UIDataSets::Color("Text/Muted"), TextAnchor::MiddleCenter);
    row->m_TxtTime->GetGameObject()->SetName("Time");
    UiFactory::Place(row->m_TxtTime->GetRectTransform(), 430.f, 12.f, 100.f, 40.f);
    row->m_TxtPlayers =
        UiFactory::CreateText(t, "", PageView::BodySize, UIDataSets::Color("Text/Primary"), TextAnchor::MiddleCenter);
    row->m_TxtPlayers->GetGameObject()->SetName("Players");
    UiFactory::Place(row->m_TxtPlayers->GetRectTransform(), 540.f, 12.f, 90.f, 40.f);
    // Dots are 12 wide at a step of 18, leaving gaps of 6: the dot with index 2 starts at 650 + 36
    // = 686. SetupGameInfo recolours them through KarmaDots, so their order there must stay left
    // to right.
    for (int i = 0; i < KarmaLevels::MaxLevel; ++i) {
        Image* dot = UiFactory::CreatePanel(t, "KarmaDot" + std::to_string(i), UIDataSets::Color("Text/Muted"), 6.f);
        UiFactory::Place(dot->GetRectTransform(), 650.f + 18.f * static_cast<float>(i), 26.f, 12.f, 12.f);
        row->KarmaDots.push_back(dot);
    }
    row->m_TxtRank =
        UiFactory::CreateText(t, "", PageView::SmallSize, UIDataSets::Color("Text/Muted"), TextAnchor::MiddleLeft);
    row->m_TxtRank->GetGameObject()->SetName("Rank");
    UiFactory::Place(row->m_TxtRank->GetRectTransform(), 750.f, 12.f, 150.f, 40.f);
    row->m_InfoButton = PageView::LocButton(t, "InfoButton", "Menus/Details");
    UiFactory::Place(PageView::RectOf(row->m_InfoButton), 876.f, 12.f, 100.f, 40.f);
    row->m_InfoButton->OnClick().Subscribe([row] { row->OnInfo(); });
    row->m_MainButton = PageView::LocButton(t, "JoinButton", "Menus/JoinGame");
    UiFactory::Place(PageView::RectOf(row->m_MainButton), 986.f, 12.f, 100.f, 40.f);
    return row;
}

// Joins the table's label for the timeout to a unit chosen by size: 3599 seconds still counts as
// minutes, 3600 as hours, 86399 as hours and 86400 as days. A timeout that is not in the table has
// a negative index and yields the unit alone.
std::string GameInfoUI::TimeText(int seconds)
{
    const int index = OnlineGameParameters::GetTimeIndexFromValue(seconds);
    const std::string label = index >= 0 ? OnlineGameParameters::GetTimeString(index) : std::string();
    const char* unit = seconds > 86399  ? "Menus/DaysAbbreviation"
                       : seconds > 3599 ? "Menus/HoursAbbreviation"
                                        : "Menus/MinutesAbbreviation";
    return label + LocalizationInterface::GetLocalizedText(unit);
}

// Without an online handler there is no friend list to ask, so the answer is false. Players whose
// id is 0 are skipped before the lookup.
bool GameInfoUI::HasFriendIn(const async::GameDetails& game)
{
    const ServerConnectionHandler* handler = GameLauncher::OnlineHandler;
    if (!handler) return false;
    for (const auto& player : game.players())
        if (player.w_w_w_id() != 0 && handler->Social().IsFriend(player.w_w_w_id())) return true;
    return false;
}

int GameInfoUI::LitDots(int minKarma) { return KarmaLevels::LevelOf(minKarma); }

bool GameInfoUI::SetupGameInfo(const async::GameDetails& game, JoinCallback onJoin)
{
    using namespace engine;
    m_Game = game;
    if (onJoin) m_OnJoin = std::move(onJoin);
    const async::GameConfiguration& configuration = game.configuration();
    // Bytes written by other players: read by the strict decoder only.
    const auto data = ServerConnectionHandler::DecodeConfigurationRecord(configuration.data());
    m_Settings = data ? QV_GameInfo::GetGameInfoData(*data) : std::nullopt;
    // Returns before any widget is touched, but m_Game, a given callback and the now empty
    // m_Settings have already been assigned. Callers have to check the result before showing the
    // row.
    if (!m_Settings) return false;
    // An empty string stands for a missing version and is turned back into nullopt for the version
    // check and the pop-up.
    gameVersion = m_Settings->GameVersionCreated.value_or("");
    std::string name = configuration.name();
    if (m_Settings->GameName && !m_Settings->GameName->empty()) name = *m_Settings->GameName;
    // The name was typed by another player and labels interpret markup, as the colour tag in the
    // seats text shows, so it is escaped to appear literally. A non-empty name in the decoded
    // settings wins over the configuration's.
    m_TxtName->SetText(RichText::Escape(name));
    m_TxtTime->SetText(TimeText(configuration.timeout()));
    int listed = 0;
    // An entry counts as a taken seat when it has a name or a non-zero id. Three entries, one with
    // a name, one with only an id and one with neither, give 2.
    for (const auto& player : game.players()) listed += !player.name().empty() || player.w_w_w_id() != 0 ? 1 : 0;
    m_TxtPlayers->SetText(Orvo::Format("<color=#5CF5CC>{0}</color> / {1}", listed, configuration.max_players()));

    m_Playable = Fennick::VersionModule::VersionManager::CheckVersion(
        gameVersion.empty() ? std::nullopt : std::optional<std::string>(gameVersion));
    m_Background->color = UIDataSets::Color(m_Playable ? "Surface/Row" : "Surface/Dim");
    // A reused row still carries the handler of its previous game; without clearing it, one click
    // would run the old and the new handler together.
    m_MainButton->OnClick().Clear();
    if (m_Playable) {
        m_MainButton->OnClick().Subscribe([this] { OnJoin(); });
        if (auto* image = m_MainButton->GetGameObject()->GetComponent<Image>())
            image->color = UIDataSets::Color("Accent/Face");
    } else {
        m_MainButton->OnClick().Subscribe([this] { OnNotAvailable(); });
        if (auto* image = m_MainButton->GetGameObject()->GetComponent<Image>())
            image->color = UIDataSets::Color("Surface/PanelLight");
    }

    // Walks from the last child down so that the remaining indexes stay valid as children go.
    // m_ShownIcons lists the names of the icons on show and has to be emptied along with them.
    for (int i = static_cast<int>(m_Icons->GetChildCount()) - 1; i >= 0; --i)
        Object::Destroy(m_Icons->GetChild(i)->GetGameObject());
    m_ShownIcons.clear();
    const auto& s = *m_Settings;
    // Both helpers add a child to m_Icons and record its name: icon draws a square picture, chip a
    // wider panel with translated text. The order of the calls below is the order on screen.
    auto icon = [&](const char* objectName, const std::string& iconName) {
        Image* image = Icons::Create(m_Icons, objectName, iconName, 22.f);
        image->GetRectTransform()->SetSizeDelta({22.f, 22.f});
        m_ShownIcons.push_back(objectName);
    };
    auto chip = [&](const char* objectName, const std::string& key) {
        Image* chipBack = UiFactory::CreatePanel(m_Icons, objectName, UIDataSets::Color("Surface/PanelLight"), 5.f);
        chipBack->GetRectTransform()->SetSizeDelta({70.f, 22.f});
        Text* text =
            UiFactory::CreateText(chipBack->GetTransform(), LocalizationInterface::GetLocalizedText(key),
                                  PageView::SmallSize, UIDataSets::Color("Text/Primary"), TextAnchor::MiddleCenter);
        text->GetRectTransform()->Stretch();
        m_ShownIcons.push_back(objectName);
    };
    if (HasFriendIn(game)) chip("FavoriteIcon", "Menus/FriendInGame");
    if (s.UseOndrelPhase || s.HasAnyOndrelExtensionContent()) icon("OndrelIcon", Icons::Name(ECardEra::Ondrel));
    if (s.BoardType == static_cast<int>(EBoardType::Tolvane)) chip("MapIcon", "Menus/TolvaneMap");
    if (s.BoardType == static_cast<int>(EBoardType::Vantis)) chip("MapIcon", "Menus/VantisMap");
    if (s.UseDrovia) icon("DroviaIcon", Icons::Name(ECardEra::Drovia));
    if (s.HasCorporateEraVariant()) icon("CorporateEraIcon", Icons::Name(ECardEra::Corporate));
    if (s.IsDraftUsed) chip("DraftIcon", "Menus/Draft");
    if (s.HaveContent(EGameExtension::Brennic)) icon("BrennicIcon", Icons::Name(ECardEra::Brennic));
    if (s.HaveContent(EGameExtension::TrevanPromoPack))
        icon("TrevanPromoPackIcon", Icons::Name(ECardEra::TrevanPromoPack));
    if (s.UseHestrels) icon("HestrelsIcon", Icons::Name(ECardEra::Hestrels));
    if (configuration.rated()) chip("RankedIcon", "Menus/Ranked");
    if (configuration.game_mode() == async::GameConfiguration::SYNCHRONOUS) chip("AISubIcon", "Menus/AISub");
    if (!m_Playable) chip("LockIcon", "Menus/Locked");

    // With 3 lit dots, indexes 0 to 2 take the accent colour and the rest are muted, which also
    // resets dots lit for an earlier game.
    const int lit = LitDots(configuration.min_karma());
    for (int i = 0; i < static_cast<int>(KarmaDots.size()); ++i)
        KarmaDots[std::size_t(i)]->color = UIDataSets::Color(i < lit ? "Accent" : "Text/Muted");
    m_TxtRank->GetGameObject()->SetActive(configuration.rated());
    // The rank shown is that of the first listed player, read only once the list is known not to
    // be empty.
    if (configuration.rated() && game.players_size() > 0)
        m_TxtRank->SetText(Orvo::Format("{0}: {1}", LocalizationInterface::GetLocalizedText("Menus/ProfileRanking"),
                                        static_cast<int>(game.players(0).rank_score())));
    return true;
}

// Does nothing, not even play the sound, unless the online creation page is loaded. The game is
// converted from its protocol messages into records, which are moved into the page's parameters.
void GameInfoUI::OnInfo()
{
    UIManager* pages = UIManager::Instance();
    if (!pages || !pages->IsLoaded(EPage::GameCreationPageOnline)) return;
    AudioInterface::PlaySound("SFX_MENU_CONFIRM");
    CommonGameDetails details;
    details.GameId = m_Game.game_id();
    details.Configuration = ServerConnectionHandler::ToRecord(m_Game.configuration());
    details.Name = m_Game.configuration().name();
    details.MaxPlayers = m_Game.configuration().max_players();
    for (const auto& player : m_Game.players()) details.Players.push_back(ServerConnectionHandler::ToRecord(player));
    pages->Push(EPage::GameCreationPageOnline, false,
                GameCreationData::Create(ECreationPanel::GameInfoOnline, true, false, std::move(details)));
}

// Hands over the whole stored game; without a callback the click has no effect.
void GameInfoUI::OnJoin()
{
    if (m_OnJoin) m_OnJoin(m_Game);
}

void GameInfoUI::OnNotAvailable()
{
    GenericPopupInfo info;
    // The message is already translated, so the pop-up is told to take it as text, not as a key.
    info.MessageIsText = true;
    const std::optional<std::string> version =
        gameVersion.empty() ? std::nullopt : std::optional<std::string>(gameVersion);
    GenericPopup::Show(EGenericPopupPreset::YesOnly, "",
                       Fennick::VersionModule::VersionManager::DisplayPopupVersionMismatch(
                           version, LocalizationInterface::GetLocalizedText),
                       info);
}

}  // namespace UI

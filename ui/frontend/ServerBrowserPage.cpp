/*
 * Keeps a table of row widgets, keyed by game id, in step with the lobby's game list. Entering the
 * page stack, a lobby list event and a new filter all end in LobbyGamesUpdated, which creates,
 * refreshes or destroys rows and asks the static IsInFilters about each game. The lobby pointer
 * has to be set before the page enters the stack, because the subscription is made only at that
 * moment. A click on a row hands over to the online creation page and sends the join request,
 * whose refusal is reported through a callback that looks its page up again.
 */
#include "ui/frontend/ServerBrowserPage.h"

#include <algorithm>
#include <cstdlib>

#include "app/ApplicationManager.h"
#include "app/AudioInterface.h"
#include "app/VersionConfig.h"
#include "app/LocalizationInterface.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameCreation.h"
#include "flow/QV_GameInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "online/server/LobbyWorkflow.h"
#include "online/server/ServerConnectionHandler.h"
#include "saves/BaseConfiguration.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/OnlinePages.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/frontend/ScrollRectController.h"
#include "ui/frontend/KarmaLevels.h"
#include "ui/frontend/GameLauncher.h"
#include "ui/frontend/creation/GameCreationData.h"
#include "ui/frontend/creation/GameCreationPage.h"

namespace UI {

namespace async = com::quillory::async;
using CorvaneNet::Network::ScalableServer::LobbyWorkflow;
using Fennick::SaveModule::OnlineGameParameters;

namespace {

// Window size from which Build derives its positions. The list starts at 70 and is 660 - 150 = 510
// high, so it ends at 580, 16 above the Back button at 596.
constexpr float kWidth = 1200.f;
constexpr float kHeight = 660.f;

// A tri-state passes when unspecified, or when "on" is what the game has.
bool TriState(int wanted, bool has) { return wanted == -1 || (wanted == 1) == has; }

// Gives 0 when nobody is connected; LobbyGamesUpdated tests for that 0, so a player entry whose id
// is 0 is not mistaken for the user.
std::int32_t SignedInUser()
{
    const quillory::Player* me = GameLauncher::ConnectedPlayer();
    return me ? me->w_w_w_id : 0;
}

}  // namespace

// Creates the widgets and fills the page's pointers to the list container and the empty-list
// label. LobbyGamesUpdated uses both without a null check, so they must be set before any list
// arrives.
ServerBrowserPage* ServerBrowserPage::Build(engine::Transform* parent)
{
    using namespace engine;
    auto* page = PageView::CreatePage<ServerBrowserPage>(parent, "ServerBrowserPage");
    page->m_NeedBackground = true;
    Transform* w = PageView::PageWindow(page, kWidth, kHeight)->GetTransform();
    PageView::PageHeading(w, "Menus/ServerBrowserTitle", 30.f, 14.f, 600.f);
    Button* filter = PageView::LocButton(w, "FilterButton", "Menus/Filter");
    UiFactory::Place(PageView::RectOf(filter), kWidth - 190.f, 14.f, 160.f, 40.f);
    filter->OnClick().Subscribe([page] { page->OnFilterClick(); });
    RectTransform* content = nullptr;
    ScrollRect* scroll = UiFactory::CreateScrollView(w, &content);
    scroll->GetGameObject()->AddComponent<ScrollRectController>();
    scroll->GetGameObject()->SetName("GameList");
    UiFactory::Place(PageView::RectOf(scroll), 30.f, 70.f, kWidth - 60.f, kHeight - 150.f);
    // Spacing is set only if the scroll view's content carries a vertical layout group; otherwise
    // the rows keep whatever placement they have.
    if (auto* layout = content->GetGameObject()->GetComponent<VerticalLayoutGroup>()) layout->spacing = 8.f;
    page->GameListContainer = content;
    page->m_TxtNoGame = PageView::Label(w, "Menus/NoOpenGame", PageView::BodySize, TextAnchor::MiddleCenter);
    page->m_TxtNoGame->color = UIDataSets::Color("Text/Muted");
    UiFactory::Place(PageView::RectOf(page->m_TxtNoGame), 30.f, 200.f, kWidth - 60.f, 40.f);
    Button* back = PageView::LocButton(w, "BackButton", "Menus/Back");
    UiFactory::Place(PageView::RectOf(back), 30.f, kHeight - 64.f, 160.f, 44.f);
    page->BackButton = back;
    return page;
}

// Outside the InLobby state the list counts as empty, so the next refresh removes every row
// instead of keeping games that can no longer be vouched for.
std::vector<async::GameDetails> ServerBrowserPage::CurrentGames() const
{
    if (!Lobby || Lobby->GetLobbyState() != CorvaneNet::Network::ScalableServer::LobbyState::InLobby) return {};
    return Lobby->Games();
}

void ServerBrowserPage::AfterEnterStack()
{
    // The handler takes nothing from the event and reads the lobby again, so the state check in
    // CurrentGames applies to each update too.
    if (Lobby) m_ListToken = Lobby->GameListUpdated.Subscribe([this] { LobbyGamesUpdated(CurrentGames()); });
    // The event only reports later changes, so the games already known are listed once by hand.
    LobbyGamesUpdated(CurrentGames());
    OnlinePages::ShowCommunityHubPanel();
}

void ServerBrowserPage::BeforeExitStack()
{
    // The subscribed lambda holds this page's pointer, so it must be dropped when the page leaves
    // the stack. Token 0 stands for no subscription, which makes a repeated exit harmless.
    if (Lobby && m_ListToken) Lobby->GameListUpdated.Unsubscribe(m_ListToken);
    m_ListToken = 0;
}

// Reconciles the rows with the given list: ids to remove are gathered first, then each game is
// refreshed, added or marked, and the marked rows are destroyed at the end. Rows of games that
// stay are reused, not rebuilt.
void ServerBrowserPage::LobbyGamesUpdated(const std::vector<async::GameDetails>& games)
{
    std::vector<std::int64_t> obsolete;
    // Ids are only collected here; erasing from the map inside this loop would invalidate the
    // iterator it runs on.
    for (const auto& [id, row] : m_GameInfos) {
        const bool listed =
            std::any_of(games.begin(), games.end(), [id = id](const auto& g) { return g.game_id() == id; });
        if (!listed) obsolete.push_back(id);
    }
    Orvo::Log::Debug(Orvo::Format("Received gamelist [total of {0}]", games.size()));
    const std::int32_t me = SignedInUser();
    for (const auto& game : games) {
        // With a null filter IsInFilters answers only whether the configuration decodes, which
        // separates unreadable games from those merely filtered out.
        if (!IsInFilters(nullptr, game)) {
            // Configuration bytes come from other players: a game they do not decode into is left out, once logged.
            if (m_Unreadable.insert(game.game_id()).second)
                Orvo::Log::Warning(
                    Orvo::Format("Server browser: game {0} is left out, its configuration does not decode",
                                 game.game_id()),
                    Orvo::LogTags::UI);
            obsolete.push_back(game.game_id());
            continue;
        }
        // Only games of this program's online version can be played here, whatever the filters say.
        const OnlineGameParameters* filter = m_Filter ? &*m_Filter : nullptr;
        if (game.configuration().rules_engine_version() != ApplicationManager::LocalOnlineVersion() ||
            !IsInFilters(filter, game)) {
            // Marking the id, not just skipping the game, is what takes down a row already on
            // screen when a stricter filter is set.
            obsolete.push_back(game.game_id());
            continue;
        }
        auto found = m_GameInfos.find(game.game_id());
        if (found != m_GameInfos.end()) {
            // A row that cannot take the new details is removed like an unlisted one. The click
            // handler is passed only when a row is created.
            if (!found->second->SetupGameInfo(game)) obsolete.push_back(game.game_id());
            continue;
        }
        // No row for a game the user sits in, nor for one with a player the user ignores.
        const auto* handler = GameLauncher::OnlineHandler;
        const bool excluded = std::any_of(game.players().begin(), game.players().end(), [me, handler](const auto& p) {
            return (me != 0 && p.w_w_w_id() == me) || (handler && handler->Social().IsIgnore(p.w_w_w_id()));
        });
        // Nothing is marked obsolete here, since this point is reached only for games that have no
        // row.
        if (excluded) continue;
        GameInfoUI* row = GameInfoUI::Build(GameListContainer);
        row->GetGameObject()->SetName("Game_" + std::to_string(game.game_id()));
        if (!row->SetupGameInfo(game, [this](const async::GameDetails& g) { OnClickGameInfo(g); })) {
            // The row already hangs in the list container, so a failed setup must destroy it. Only
            // rows that were set up successfully enter the map.
            engine::Object::Destroy(row->GetGameObject());
            continue;
        }
        m_GameInfos[game.game_id()] = row;
    }
    m_TxtNoGame->GetGameObject()->SetActive(m_GameInfos.empty());
    for (std::int64_t id : obsolete) {
        // An id can be here without having a row, for instance a game that was filtered out from
        // the start, so a miss is normal.
        auto found = m_GameInfos.find(id);
        if (found == m_GameInfos.end()) continue;
        // The widget is destroyed and its entry erased together, so the map never keeps a pointer
        // to a destroyed row.
        engine::Object::Destroy(found->second->GetGameObject());
        m_GameInfos.erase(found);
    }
}

// Tests run from the decoded game settings to the plain configuration fields, and the first
// mismatch rejects the game. Unspecified filter values let any game through.
bool ServerBrowserPage::IsInFilters(const OnlineGameParameters* f, const async::GameDetails& game)
{
    const auto data = CorvaneNet::Network::ScalableServer::ServerConnectionHandler::DecodeConfigurationRecord(
        game.configuration().data());
    // Decoding has two stages, bytes to record and record to game info. A value here implies that
    // the record decoded as well, which is why it can be read without a check further down.
    std::optional<QV_GameInfo::QV_GameInfoData> s = data ? QV_GameInfo::GetGameInfoData(*data) : std::nullopt;
    if (!s) return false;
    if (!f) return true;
    const async::GameConfiguration& c = game.configuration();
    if (f->GameVariant != EGameVariant::Any && static_cast<int>(f->GameVariant) != s->GameVariant) return false;
    if (!TriState(f->IsDraftUsed, s->IsDraftUsed) || !TriState(f->UseDrovia, s->UseDrovia) ||
        !TriState(f->UseDroviaSolarPhase, s->UseDroviaSolarPhase) || !TriState(f->UseHestrels, s->UseHestrels) ||
        !TriState(f->UseOndrelPhase, s->UseOndrelPhase) || !TriState(f->UseBrennic, s->UseBrennic) ||
        !TriState(f->UseTrevanPromoPack, s->UseTrevanPromoPack))
        return false;
    if (f->BoardType && static_cast<int>(*f->BoardType) != s->BoardType) return false;
    if (f->IsCorporationCardsSpecified()) {
        // A game without a deck list is treated as having no extension decks: it fails if the
        // filter wants a deck and passes if the filter only excludes decks.
        const std::vector<std::int32_t> decks = s->ExtensionCorporationCards.value_or(std::vector<std::int32_t>{});
        bool anyOn = false;
        for (const auto& [deck, value] : f->useCorporationCards) {
            const bool has = std::find(decks.begin(), decks.end(), static_cast<std::int32_t>(deck)) != decks.end();
            // Each deck named in the filter must match exactly. With one deck at 1 and another at
            // 0, the game must have the first and lack the second; decks the filter does not name
            // are not looked at.
            if ((value == 1) != has) return false;
            anyOn = anyOn || value == 1;
        }
        // The draw method counts only if the filter wants at least one corporation deck; with all
        // of them excluded it is ignored.
        if (f->UseCorporationHighlightDraw != -1 && anyOn &&
            f->UseCorporationHighlightDraw != s->CorporationCardsDrawType)
            return false;
    }
    if (f->IsActionCardsSpecified()) {
        const std::vector<std::int32_t> decks = s->ExtensionActionCards.value_or(std::vector<std::int32_t>{});
        for (const auto& [deck, value] : f->useActionCards) {
            const bool has = std::find(decks.begin(), decks.end(), static_cast<std::int32_t>(deck)) != decks.end();
            if ((value == 1) != has) return false;
        }
    }
    // The seat count is a minimum and 1 means no demand: a filter of 3 accepts a game with 4 seats
    // and rejects one with 2.
    if (f->NbPlayers != 1 && c.max_players() < f->NbPlayers) return false;
    // Turn time is a lower bound too: a game with exactly the chosen time passes, a shorter one
    // does not.
    if (f->GameTime != -1 && c.timeout() < OnlineGameParameters::GetTimeInt(f->GameTime)) return false;
    // Compares the karma the game demands, not the user's own. If the chosen level stands for 20,
    // a game demanding 40 passes and one demanding 0 is left out.
    if (c.min_karma() < KarmaLevels::MinimumKarmaOf(f->MinimumKarma)) return false;
    if (!TriState(f->IsRankedGame, c.rated())) return false;
    if (!TriState(f->UseBotSwap, data->hasBotSwawp)) return false;
    return true;
}

void ServerBrowserPage::SetFilter()
{
    ApplicationManager* app = ApplicationManager::Instance();
    // Without an application or configuration a default-constructed filter is used, so m_Filter is
    // set either way.
    SetFilter(app && app->Configuration() ? app->Configuration()->OnlineFilter : OnlineGameParameters{});
}

void ServerBrowserPage::SetFilter(const OnlineGameParameters& filter)
{
    // The filter is copied, so later edits to the configuration take effect here only after
    // another SetFilter call.
    m_Filter = filter;
    LobbyGamesUpdated(CurrentGames());
}

void ServerBrowserPage::OnClickGameInfo(const async::GameDetails& game)
{
    AudioInterface::PlaySound("SFX_MENU_CONFIRM");
    const std::int64_t id = game.game_id();
    IGameCreation* online = GameLauncher::OnlineCreation;
    if (!online) {
        Orvo::Log::Warning(Orvo::Format("Server browser: no game server to join game {0}", id), Orvo::LogTags::UI);
        return;
    }
    UIManager* pages = UIManager::Instance();
    const bool withPage = pages && pages->IsLoaded(EPage::GameCreationPageOnline);
    // The creation page is opened before the join request goes out, filled from the details in the
    // list, so a refusal can find it on the stack. Without that page the join is still sent and a
    // refusal ends in the popup.
    if (withPage) {
        CommonGameDetails details;
        details.GameId = id;
        details.Name = game.configuration().name();
        details.MaxPlayers = game.configuration().max_players();
        details.Configuration =
            CorvaneNet::Network::ScalableServer::ServerConnectionHandler::ToRecord(game.configuration());
        for (const auto& player : game.players())
            details.Players.push_back(CorvaneNet::Network::ScalableServer::ServerConnectionHandler::ToRecord(player));
        pages->Push(EPage::GameCreationPageOnline, false,
                    GameCreationData::Create(ECreationPanel::GameSettings, true, false, std::move(details)));
        pages->Pop(EPage::ServerBrowserPage);
    }
    // The callback captures only the game id and fetches the page manager and page anew, because
    // the stack may have changed by the time the answer comes.
    online->JoinGame(id, "", [id](const GameCreationResult& result) {
        if (result.Ok) return;
        Orvo::Log::Warning(Orvo::Format("Join Game Denied {0}: {1}", id, result.Error), Orvo::LogTags::UI);
        // A refusal names its join error ("ErrorMsg/JoinDenied_N"): the creation page shows it and closes.
        UIManager* manager = UIManager::Instance();
        auto* page = manager ? manager->GetPage<GameCreationPage>(EPage::GameCreationPageOnline) : nullptr;
        const std::string prefix = "ErrorMsg/JoinDenied_";
        // The rfind call from position 0 is a starts-with test. For "ErrorMsg/JoinDenied_7" the
        // text after the prefix gives 7, which goes to the creation page; other errors fall
        // through to the general popup.
        if (page && manager->IsPageInStack(EPage::GameCreationPageOnline) && result.Error.rfind(prefix, 0) == 0) {
            page->OnJoinGameDenied(std::atoi(result.Error.c_str() + prefix.size()));
            return;
        }
        GenericPopupInfo info;
        info.MessageIsText = true;
        GenericPopup::Show(EGenericPopupPreset::YesOnly, "",
                           LocalizationInterface::GetLocalizedText("ErrorMsg/JoinDenied"), info);
    });
    // Set as soon as JoinGame returns, whatever result the callback reports.
    if (QV_GameInfo* info = Fennick::CorvaneModule::IServerConnectionHandler::Instance()
                                ? Fennick::CorvaneModule::IServerConnectionHandler::Instance()->GameInfo()
                                : nullptr)
        info->LaunchMethod = ELaunchMethod::join;
}

// Feeds made-up games straight into LobbyGamesUpdated without touching the lobby. They pass the
// same decoding, version and filter tests as real ones, and a later list event from the lobby
// replaces them.
void ServerBrowserPage::ShowSample()
{
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    pages->Push(EPage::ServerBrowserPage, false, nullptr);
    auto* page = pages->GetPage<ServerBrowserPage>(EPage::ServerBrowserPage);
    if (!page) return;
    const auto* own = Fennick::VersionModule::VersionManager::ApplicationVersionNumber();
    const std::string version = own ? own->GetVersionShortStr() : std::string();
    struct Sample {
        const char* Name;
        bool Draft;
        EBoardType Map;
        bool Rated;
        int Karma;
        int Timeout;
        std::string Version;
    };
    const Sample samples[] = {{"Evening table", false, EBoardType::Oskarel, false, 0, 7200, version},
                              {"Ranked drafters", true, EBoardType::Oskarel, true, 40, 86400, version},
                              {"Tolvane tour", false, EBoardType::Tolvane, false, 20, 3600, version},
                              {"Old friends", false, EBoardType::Oskarel, false, 0, 1800, "0.0"}};
    std::vector<async::GameDetails> games;
    std::int64_t id = 1;
    for (const Sample& sample : samples) {
        QV_GameInfo settings(nullptr);
        settings.IsDraftUsed = sample.Draft;
        settings.BoardType = sample.Map;
        settings.GameName = sample.Name;
        settings.GameVersionCreated = sample.Version;
        Fennick::CorvaneModule::GameConfigurationData record;
        record.GameInfoData = settings.GetGameInfoByteData().value_or("");
        async::GameDetails game;
        game.set_game_id(id++);
        game.mutable_configuration()->set_name(sample.Name);
        game.mutable_configuration()->set_max_players(4);
        game.mutable_configuration()->set_rated(sample.Rated);
        game.mutable_configuration()->set_min_karma(sample.Karma);
        game.mutable_configuration()->set_timeout(sample.Timeout);
        // All samples carry the local online version, since any other would be dropped before
        // getting a row. The last one differs only in the version stored inside its game settings.
        game.mutable_configuration()->set_rules_engine_version(ApplicationManager::LocalOnlineVersion());
        game.mutable_configuration()->set_data(
            CorvaneNet::Network::ScalableServer::ServerConnectionHandler::EncodeGameConfigurationData(record));
        auto* player = game.add_players();
        player->set_name("Ada");
        // The id was already advanced above, so game 1 gets player 102, game 2 player 103, and so
        // on; no two samples share a player id.
        player->set_w_w_w_id(static_cast<std::int32_t>(100 + id));
        player->set_rank_score(1520.0);
        games.push_back(game);
    }
    page->LobbyGamesUpdated(games);
}

void ServerBrowserPage::OnFilterClick()
{
    // If the filter page is not loaded, the click does nothing.
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsLoaded(EPage::ServerBrowserFilterPage))
        pages->Push(EPage::ServerBrowserFilterPage, false, nullptr);
}

}  // namespace UI

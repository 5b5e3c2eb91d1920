#include "main/OnlineSide.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <utility>

#include "app/CoreApplication.h"
#include "app/EventManager.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "flow/GameCreation.h"
#include "flow/GameManager.h"
#include "flow/OnlineSeatPlay.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "main/HubWiring.h"
#include "model/CorvaneNetSerializer.h"
#include "model/GameState.h"
#include "model/QV_GameDataSet.h"
#include "online/hub/HubOnlineServices.h"
#include "online/server/CorvaneManager.h"
#include "online/server/LobbyWorkflow.h"
#include "online/server/OnlineGameCreation.h"
#include "online/server/OnlineSession.h"
#include "online/server/ServerConnection.h"
#include "online/server/ScalableServerManager.h"
#include "online/server/ServerConnectionHandler.h"
#include "online/server/SolwendApplicationDelegate.h"
#include "online/services/NetworkParameters.h"
#include "online/services/OAuthGate.h"
#include "online/services/InfrastructureStatusMonitor.h"
#include "online/services/UserCatalogue.h"
#include "online/services/UserGameDataCatalogue.h"
#include "online/services/LeaderboardCatalogue.h"
#include "app/RestAPIHandler.h"
#include "ui/hub/CommunityHub.h"
#include "ui/hub/InfrastructureStatusToast.h"
#include "app/LocalizationInterface.h"
#include "online/server/OnlinePages.h"
#include "ui/common/OnlinePages.h"
#include "ui/common/UIManager.h"
#include "ui/common/EPage.h"
#include "ui/frontend/GameLauncher.h"
#include "ui/frontend/InvitePopupPage.h"
#include "ui/frontend/MainMenuPage.h"
#include "ui/frontend/PreferredColorPage.h"
#include "ui/frontend/ServerBrowserPage.h"

namespace AppStartup {

using CorvaneNet::UserInterface::HubOnlineServices;
using namespace CorvaneNet::Network::ScalableServer;

namespace {
OnlineAddress s_Address;
const Orvo::LogTag& kTag = Orvo::GameLogTags::CoreApplication;
}  // namespace

bool AttachOnlineSide(const OnlineSide& side)
{
    if (!side.Connection || !side.Lobby || !side.Manager || !side.Creation) {
        Orvo::Log::Error("Online side: a part is missing, the menus stay offline", kTag);
        return false;
    }
    auto* handler = &side.Manager->GetServerConnectionHandler();
    UI::GameLauncher::OnlineCreation = side.Creation;
    UI::GameLauncher::OnlineLobby = side.Lobby;
    UI::GameLauncher::OnlineHandler = handler;
    UI::GameLauncher::OnlineConnection = side.Connection;
    UI::GameLauncher::OnlineManager = side.Manager;
    UI::ServerBrowserPage::Lobby = side.Lobby;
    UI::InvitePopupPage::AnswerInvite = [handler](std::int64_t gameId, bool accept) {
        handler->Invitations().AnswerInvite(gameId, accept);
    };
    UI::InvitePopupPage::RequeueInvitation = [handler](const Fennick::CorvaneModule::StatusReport& game) {
        handler->Invitations().InviteGameList().push_back(game);
    };
    return true;
}

void DetachOnlineSide()
{
    UI::GameLauncher::OnlineCreation = nullptr;
    UI::GameLauncher::OnlineLobby = nullptr;
    UI::GameLauncher::OnlineHandler = nullptr;
    UI::GameLauncher::OnlineConnection = nullptr;
    UI::GameLauncher::OnlineManager = nullptr;
    UI::ServerBrowserPage::Lobby = nullptr;
    UI::InvitePopupPage::AnswerInvite = nullptr;
    UI::InvitePopupPage::RequeueInvitation = nullptr;
}

OnlineSide SideOf(OnlineSession& session)
{
    return {&session.Connection(), &session.Lobby(), &session.Manager(), &session.Creation()};
}

void SetOnlineAddress(const OnlineAddress& address) { s_Address = address; }

ProgramOnline::~ProgramOnline()
{
    if (s_Instance == this) s_Instance = nullptr;
}

void ProgramOnline::Awake()
{
    if (!s_Instance) s_Instance = this;
}

bool ProgramOnline::Build()
{
    GameManager* games = GameManager::Instance();
    if (!games || !games->DataSet || !CorvaneNet::Foundation::EventManager::Instance()) return false;
    m_Events = std::make_unique<CorvaneNet::Foundation::EventManager>();
    // The online root's parameters, which its template set; a fresh record without a root.
    using CorvaneNet::Foundation::CoreApplication;
    CoreApplication* root = CoreApplication::HasInstance() ? CoreApplication::Instance() : nullptr;
    auto parameters = root && root->NetworkParameters
                          ? std::static_pointer_cast<CorvaneNet::Network::NetworkParameters>(root->NetworkParameters)
                          : std::make_shared<CorvaneNet::Network::NetworkParameters>();
    parameters->ApplyWebApiSettings(s_Address.WebApi, s_Address.WebApiKey);
    parameters->ApplyWebApiClientSettings();
    parameters->GameType = "solwend";
    parameters->ApplyGameServerSettings(s_Address.GameServerHost, s_Address.GameServerPort, s_Address.GameServerKey);
    // The gate is kept to the end of the process: web requests may still answer while the application shuts down.
    static std::shared_ptr<CorvaneNet::Network::OAuthGate> s_Gate;
    s_Gate = std::make_shared<CorvaneNet::Network::OAuthGate>(parameters);
    CorvaneNet::Network::RestApi::UserUserGetUserDetailsEndpoint::InstallAsUserDetailsFetcher(*s_Gate);
    // A log-out gives the main menu its buttons back, whatever flow had taken them.
    s_Gate->SetLoggedOutHandler([] {
        UI::UIManager* pages = UI::UIManager::Instance();
        if (auto* menu = pages ? dynamic_cast<UI::MainMenuPage*>(pages->GetPage(EPage::MainMenuPage)) : nullptr)
            menu->EnableButtons();
    });
    HubOnlineServices::Options options;
    options.DataSet = games->DataSet.get();
    options.OnlineContent = std::filesystem::path(engine::Assets::GetRoot()) / "online";
    // The online layer's texts are the root's, read at its first frame.
    if (root) options.Localization = root->Kept<CorvaneNet::Foundation::Localization::LocalizationManager>();
    // The game-server traffic log exists only when the build's debug tools ask for it (its page in the hub).
    if (const auto tools = BuildDebugTools()) {
        options.DebugTools.enableScalableServerLog = tools->enableScalableServerLog;
        options.DebugTools.scalableServerLogSize = tools->scalableServerLogSize;
    }
    m_Services = std::make_unique<HubOnlineServices>(parameters, s_Gate, *m_Events, options);
    HubOnlineServices::SetCurrent(m_Services.get());
    OnlineSession& session = m_Services->Session();
    // The runtime configuration of this build's kind: its log level and its game-server environment, whose
    // address the given settings fill again.
    m_Delegate = std::make_unique<CorvaneNet::Network::ScalableServer::SolwendApplicationDelegate>(
        BuildRuntimeConfig(), session, m_Services->Notifications(), &m_Services->Localization());
    m_Delegate->Start(*parameters, s_Gate.get());
    parameters->ApplyGameServerSettings(s_Address.GameServerHost, s_Address.GameServerPort, s_Address.GameServerKey);
    m_Delegate->Enable();
    AttachOnlineSide(SideOf(session));
    // The game's synchronizer hears of the heartbeat through the bridge, on the main thread (a lost beat is told
    // from the heartbeat's timer thread).
    if (HeartbeatWorkflow* heartbeat = m_Services->Server().GetHeartbeatWorkflow()) {
        m_Heartbeat = heartbeat;
        m_HeartbeatToken = heartbeat->HeartbeatStateDidChange.Subscribe(
            [events = m_Events.get(), handler = &session.Handler()](HeartbeatState state) {
                events->QueueEvent([handler, state] {
                    handler->HeartbeatStateDidChange.Raise(static_cast<Fennick::CorvaneModule::EHeartbeatState>(state));
                });
            });
    }
    m_Pages = std::make_unique<UI::OnlinePages>(&session.Handler());
    IOnlinePages::SetInstance(m_Pages.get());
    // A sign-in to the game server that cannot even be sent says so in the one-button pop-up.
    m_Services->Host().FailurePopup = [](const std::string& key) {
        if (IOnlinePages* pages = IOnlinePages::Instance())
            pages->ShowPopup(OnlinePopupButtons::YesOnly, LocalizationInterface::GetLocalizedText(key));
    };
    // Each sign-in brings the account's details: its game data is read from the local save, else from the web API.
    m_RestApi = std::make_unique<Fennick::SaveModule::RestAPIHandler>();
    m_RestApi->TaskHost = this;
    // The signed-in user's avatar is fetched as soon as the account's details come, for the pages that show it.
    m_RestApi->LoadPlayerAvatar = [this](const std::string& avatarUrl, const std::string& userId) {
        if (!m_Services) return;
        char* end = nullptr;
        const long id = userId.empty() ? 0 : std::strtol(userId.c_str(), &end, 10);
        const bool number = end && *end == '\0' && id > 0 && id <= std::numeric_limits<int>::max();
        m_Services->Avatars().LoadPlayerAvatar(avatarUrl, number ? static_cast<int>(id) : 0, nullptr);
    };
    m_RestApi->FetchUserGameData = [gate = s_Gate.get()](const std::string& game, const std::string& userId,
                                                         auto done) {
        // The signed-in user's own entry, asked by the account's id ("me" only when the id is not a number).
        std::optional<int> id;
        char* end = nullptr;
        const long number = userId.empty() ? 0 : std::strtol(userId.c_str(), &end, 10);
        if (end && *end == '\0' && number > 0 && number <= std::numeric_limits<int>::max())
            id = static_cast<int>(number);
        auto call = std::make_shared<CorvaneNet::Network::RestApi::UserGameDataGetEndpoint>(game, id, gate);
        call->Execute([call, done](std::shared_ptr<const CorvaneNet::Network::RestApi::GameDataPairs> pairs,
                                   CorvaneNet::Network::WebErrorPtr error) {
            if (error || !pairs) {
                done(std::nullopt);
                return;
            }
            std::map<std::string, std::string> texts;
            for (const auto& [key, value] : *pairs)
                if (value) texts[key] = *value;
            done(std::move(texts));
        });
    };
    // The user's rank in this game, which the profile page shows once it came.
    m_RestApi->FetchRank = [gate = s_Gate.get(), game = parameters->GameType](const std::string& userId, auto done) {
        char* end = nullptr;
        const long id = std::strtol(userId.c_str(), &end, 10);
        if (userId.empty() || *end != '\0' || id <= 0 || id > INT32_MAX) {
            done(std::nullopt);
            return;
        }
        auto call =
            std::make_shared<CorvaneNet::Network::RestApi::UserRankFetchEndpoint>(static_cast<int>(id), game, gate);
        call->Execute([call, done](std::shared_ptr<const CorvaneNet::Network::RestApi::UserRankGetUserRankData> rank,
                                   CorvaneNet::Network::WebErrorPtr error) {
            if (error || !rank) {
                Orvo::Log::Info(Orvo::Format("The user's rank could not be read ({0})", error ? error->status : 0),
                                kTag);
                done(std::nullopt);
                return;
            }
            Fennick::SaveModule::Json record{
                {"name", rank->Name.value_or("")}, {"nbgames", rank->NbGames}, {"score", rank->Score}};
            UI::PlayerProfilePage::RankInfo = record;
            done(std::move(record));
        });
    };
    m_UserDetailsToken =
        s_Gate->OnUserDetailsUpdated.Subscribe([this](std::shared_ptr<const CorvaneNet::Network::RestApi::User> user) {
            if (!m_RestApi) return;
            // Another account, or none: the rank shown is the new account's once it comes.
            UI::PlayerProfilePage::RankInfo.reset();
            if (!user) {
                m_RestApi->OnUserDetailsUpdated(nullptr);
                return;
            }
            const Fennick::SaveModule::AccountUser account{std::to_string(user->UserId()), user->Avatar().value_or("")};
            m_RestApi->OnUserDetailsUpdated(&account);
        });
    // The service-status page is checked at start only where an address is set (none is built in).
    using StatusMonitor = CorvaneNet::Network::InfrastructureStatusMonitor;
    m_Status = std::make_unique<StatusMonitor>();
    if (const char* page = std::getenv("SOLWEND_STATUS_PAGE"); page && *page) m_Status->StatusPageUrl = page;
    // The root's status data names the components and the period; the component the preferences name (the one the
    // status panel shows) is watched too.
    const std::string& preferred = StatusMonitor::Preferences::MonitoredComponentId.Value();
    if (root && root->Data) {
        std::vector<std::string> ids = root->Data->InfrastructureStatusComponentIdsToMonitor;
        if (!preferred.empty() && std::find(ids.begin(), ids.end(), preferred) == ids.end()) ids.push_back(preferred);
        m_Status->Init(std::move(ids), root->Data->InfrastructureStatusMonitoringRefreshInterval);
    } else {
        m_Status->Init({preferred});
    }
    m_StatusToaster = std::make_unique<CorvaneNet::UserInterface::InfrastructureStatusToast>();
    m_Status->SetToaster(m_StatusToaster.get());
    // Escape closes the status toast, over whatever page shows, before it goes back a page.
    UI::UIManager::TakeBackKey = [toast = m_StatusToaster.get()] { return toast->CloseByBackKey(); };
    if (!m_Status->StatusPageUrl.empty()) m_Status->CheckInfrastructureStatus(false);
    // The account page's version toggle runs the check with its result on screen.
    m_Services->CheckServiceStatus = [this](bool forceDisplay) {
        if (m_Status && !m_Status->StatusPageUrl.empty()) m_Status->CheckInfrastructureStatus(forceDisplay);
    };
    UI::GameLauncher::PlayOnlineGame = [](std::int64_t gameId,
                                          const Fennick::CorvaneModule::GameConfigurationData& record) {
        ProgramOnline* online = ProgramOnline::Instance();
        return online && online->PlayOnlineGame(gameId, record);
    };
    // The root hands the session's services out by type.
    if (root) {
        root->SetService(&m_Services->Gate());
        root->SetService(&m_Services->Avatars());
        root->SetService(&m_Services->Localization());
        root->SetService(&m_Services->Server());
        root->SetService(m_Status.get());
    }
    Orvo::Log::Info(Orvo::Format("Online: game server {0}:{1}", parameters->HostName(), parameters->HostPort()), kTag);
    return true;
}

bool ProgramOnline::PlayOnlineGame(std::int64_t gameId, const Fennick::CorvaneModule::GameConfigurationData& record)
{
    GameManager* games = GameManager::Instance();
    if (!m_Services || !games || !games->DataSet || !games->StateMachine) return false;
    if (m_Play || (m_Game && games->Game() == m_Game)) {
        Orvo::Log::Warning(Orvo::Format("Online game {0} not loaded: a game is under way", gameId), kTag);
        return false;
    }
    OnlineSession& session = m_Services->Session();
    ServerConnectionHandler& handler = session.Handler();
    std::vector<quillory::Player> players;
    int seat = 0;
    std::string log;
    const auto& started = session.Creation().LastStarted();
    if (started && started->Details.game_id() == gameId) {
        for (const auto& player : started->Details.players())
            players.push_back(ServerConnectionHandler::ToRecord(player));
        seat = started->Seat;
    } else if (const Fennick::CorvaneModule::StatusReport* report = handler.FindStartedGame(gameId)) {
        players = report->players;
        log = report->data;
        const int me = handler.ConnectedPlayer() ? handler.ConnectedPlayer()->w_w_w_id : 0;
        for (const auto& player : players)
            if (player.w_w_w_id == me && me != 0) seat = player.id;
    }
    if (players.empty() || seat <= 0) {
        Orvo::Log::Error(Orvo::Format("Online game {0}: no seat of this user", gameId), kTag);
        return false;
    }
    return LoadGame(gameId, record, players, seat, log, false);
}

bool ProgramOnline::ObserveOnlineGame(const com::quillory::async::StatusReport& report)
{
    GameManager* games = GameManager::Instance();
    if (!m_Services || !games || !games->DataSet || !games->StateMachine) return false;
    if (m_Play || (m_Game && games->Game() == m_Game)) {
        Orvo::Log::Warning(Orvo::Format("Online game {0} not observed: a game is under way", report.game_id()), kTag);
        return false;
    }
    const auto record = ServerConnectionHandler::DecodeConfigurationRecord(report.configuration().data());
    if (!record) return false;
    std::vector<quillory::Player> players;
    for (const auto& player : report.players()) players.push_back(ServerConnectionHandler::ToRecord(player));
    if (players.empty()) return false;
    // Every seat decides elsewhere; this client only follows the moves the server passes on.
    return LoadGame(report.game_id(), *record, players, 0, report.data(), true);
}

bool ProgramOnline::LoadGame(std::int64_t gameId, const Fennick::CorvaneModule::GameConfigurationData& record,
                             const std::vector<quillory::Player>& players, int seat, const std::string& log,
                             bool observing)
{
    GameManager* games = GameManager::Instance();
    OnlineSession& session = m_Services->Session();
    ServerConnectionHandler& handler = session.Handler();
    auto table = std::make_unique<QV_GameInfo>(games->DataSet.get());
    if (!GameTables::SeatOnlineTable(*table, record, players, seat, EAILevel::Hard, false)) {
        Orvo::Log::Error(Orvo::Format("Online game {0} is unreadable", gameId), kTag);
        return false;
    }
    table->GameID = gameId;
    table->LaunchMethod = log.empty() ? ELaunchMethod::create : ELaunchMethod::resume;
    if (!log.empty()) {
        std::string error;
        auto base = CorvaneNetSerializer::DeserializeGameStateBase(log, &error);
        if (!base) {
            Orvo::Log::Error(Orvo::Format("Online game {0}: the server's log does not decode: {1}", gameId, error),
                             kTag);
            return false;
        }
        table->GameState->SetBase(base);
    }
    Orvo::Log::Info(observing ? Orvo::Format("Online game {0}: observing its {1} seats", gameId, players.size())
                              : Orvo::Format("Online game {0}: loading seat {1} of {2}", gameId, seat, players.size()),
                    kTag);
    m_Table = std::move(table);
    m_GameId = gameId;
    m_Seat = seat;
    m_Observing = observing;
    m_GameOverSent = false;
    m_TimedOut = false;
    m_Aborted = false;
    m_ForfeitTaken = false;
    handler.SetMySeat(seat);
    handler.SetCurrentGame(m_Table.get(), gameId);
    if (!observing) session.Games().SwitchToGame(gameId);
    handler.RequestPlayerClocks();
    Fennick::CorvaneModule::IServerConnectionHandler::SetInstance(&handler);
    games->SetCurrentGame(nullptr);
    games->LoadGamescene([] {
        if (ProgramOnline* online = ProgramOnline::Instance()) online->BeginPlay();
    });
    m_Game = games->Game();
    return true;
}

void ProgramOnline::BeginPlay()
{
    GameManager* games = GameManager::Instance();
    if (!m_Services || !m_GameId || !games || !games->Game() || games->Game() != m_Game) return;
    OnlineSession& session = m_Services->Session();
    ServerConnectionHandler& handler = session.Handler();
    m_Play = std::make_unique<OnlineSeatPlay>(*m_Game, handler, *m_GameId, m_Seat);
    m_MergedToken = handler.ServerLogMerged.Subscribe([this](int events) {
        if (m_Play) m_Play->NoteServerLog(events);
    });
    // A seat that ran out of time or forfeited may be handed to this client; this client's own seat running out
    // of time or the game's abort end the play here.
    m_TakenToken = handler.SeatTakenOver.Subscribe([this](std::int32_t seat) {
        if (!m_Play || m_Play->PlaysSeat(seat)) return;
        Orvo::Log::Info(
            Orvo::Format("Online game {0}: seat {1} is played here from now on", m_GameId.value_or(0), seat), kTag);
        m_Play->TakeOverSeat(seat);
    });
    m_ReplacedToken = handler.PlayerReplaced.Subscribe(
        [this](std::int64_t gameId, std::int32_t seat, Fennick::CorvaneModule::EPlayerStatus status) {
            if (!m_GameId || gameId != *m_GameId || seat != m_Seat ||
                status != Fennick::CorvaneModule::EPlayerStatus::Timeout)
                return;
            m_TimedOut = true;
            QuitPlay("this seat ran out of time");
        });
    m_AbortedToken = handler.Lifecycle().GameAborted.Subscribe([this](std::int64_t gameId) {
        if (!m_GameId || gameId != *m_GameId) return;
        m_Aborted = true;
        if (IOnlinePages* pages = IOnlinePages::Instance())
            pages->ShowPopup(OnlinePopupButtons::YesOnly,
                             LocalizationInterface::GetLocalizedText("Online/GameAborted"));
        QuitPlay("the game was aborted");
    });
    // The game runs as a local table, so its own quit does not reach the server: a forfeit is told from here.
    m_Forfeited = false;
    m_LeavingToken = m_Game->OnBeforeGameLeft.Subscribe([this] {
        if (s_Instance == this && m_Game && m_Game->IsForfeiting() && !m_Observing) m_Forfeited = true;
    });
    // Once a plain quit has waited for the last commit, the log is what was played here.
    m_EventsWhenLeft = -1;
    m_LeftToken = m_Game->OnGameLeft.Subscribe([this] {
        if (s_Instance == this && m_Game && m_Game->GameInfo && m_Game->GameInfo->GameState)
            m_EventsWhenLeft = m_Game->GameInfo->GameState->EventsCount();
    });
    m_Play->OnGameOver = [this](const OnlineSeatPlay::Winners& winners) {
        if (!m_Services) return;
        // An observer tells the server nothing.
        if (m_Observing) {
            m_GameOverSent = true;
            return;
        }
        std::vector<online::protocol::SeatResult> ordered;
        for (const auto& seat : winners) ordered.push_back({seat.Seat, seat.Points, seat.Credits});
        m_Services->Handler().Lifecycle().GameOver(ordered, [this] { m_GameOverSent = true; });
    };
}

void ProgramOnline::QuitPlay(const std::string& why)
{
    if (m_Play) m_Play->Stop(why);
    Orvo::Log::Info(Orvo::Format("Online game {0}: {1}", m_GameId.value_or(0), why), kTag);
    GameManager* games = GameManager::Instance();
    if (games && games->Game() && games->Game() == m_Game)
        m_Game->QuitGame(false, static_cast<int>(EPage::BackgroundPage), nullptr);
}

void ProgramOnline::EndPlay(bool backToLobby)
{
    if (m_Services) {
        ServerConnectionHandler& handler = m_Services->Handler();
        handler.ServerLogMerged.Unsubscribe(m_MergedToken);
        handler.SeatTakenOver.Unsubscribe(m_TakenToken);
        handler.PlayerReplaced.Unsubscribe(m_ReplacedToken);
        handler.Lifecycle().GameAborted.Unsubscribe(m_AbortedToken);
        OnlineGameCreation& creation = m_Services->Session().Creation();
        const bool current = m_GameId && creation.GetPersistence().IsCurrentGame(*m_GameId);
        if (m_Observing && m_GameId) m_Services->Lobby().StopObserveGame({}, *m_GameId);
        // The game scene is left: the game is put aside (it goes on on the server) and the user is back in the lobby;
        // a forfeited game is given up on the server, which takes the user back to the lobby once it agreed.
        if (m_Observing) {
            handler.SetCurrentGame(nullptr, std::nullopt);
        } else if (m_Forfeited && m_GameId) {
            if (!current && handler.GameInfo() == m_Table.get()) handler.LeaveGame(true);
            creation.ForfeitGame(*m_GameId, [](const auto& result) {
                if (s_Instance && result.Ok) s_Instance->m_ForfeitTaken = true;
            });
        } else if (backToLobby && current) creation.LeaveGame({});
        else if (backToLobby && handler.GameInfo() == m_Table.get()) handler.LeaveGame(true);
        else if (handler.GameInfo() == m_Table.get()) handler.SetCurrentGame(nullptr, std::nullopt);
        // The table goes with the scene: a forfeit still waiting for its answer keeps the game's id, not the table.
        if (handler.GameInfo() == m_Table.get()) handler.SetCurrentGame(nullptr, handler.CurrentGameId());
    }
    m_MergedToken = m_TakenToken = m_ReplacedToken = m_AbortedToken = m_LeavingToken = m_LeftToken = 0;
    m_Observing = false;
    m_Forfeited = false;
    m_Play.reset();
    m_Table.reset();
    m_Game = nullptr;
    m_GameId.reset();
    m_Seat = 0;
}

std::string ProgramOnline::PlayFailure() const { return m_Play ? m_Play->Failure() : std::string(); }

bool ProgramOnline::PlayDesynced() const { return m_Play && m_Play->Desynced(); }

bool ProgramOnline::PlayHoldsUncommittedMoves() const
{
    // The play reads its game, which may be gone before this session's next frame ends the play.
    GameManager* games = GameManager::Instance();
    return m_Play && m_Game && games && games->Game() == m_Game && m_Play->HoldsUncommittedMoves();
}

void ProgramOnline::Update()
{
    if (!m_Services && !Build()) return;
    m_Events->Update();
    m_Services->Update();
    m_Delegate->Update();
    LinkTheHubWhenItStarts();
    if (!m_GameId) return;
    GameManager* games = GameManager::Instance();
    // The table lives as long as the game that reads it.
    if (!games || games->Game() != m_Game) {
        Orvo::Log::Info(Orvo::Format("Online game {0}: left", *m_GameId), kTag);
        EndPlay(true);
        return;
    }
    if (m_Play && !m_Play->IsOver()) m_Play->Update();
}

void ProgramOnline::LinkTheHubWhenItStarts()
{
    using CorvaneNet::UserInterface::CommunityHubLauncher;
    CommunityHubLauncher* launcher = CommunityHubLauncher::Current();
    CorvaneNet::UserInterface::CommunityHub* hub = launcher ? launcher->GetCommunityHub() : nullptr;
    if (!hub || m_LinkedHub.Get() == hub || hub->IsStopping()) return;
    // The hub binds this session's gate and client on its own frame; its gates read them from there.
    if (hub->Sources().OAuthGate != &m_Services->Gate()) return;
    UnlinkTheHub();
    m_LinkedHub = hub;
    // A network lost on the machine ends the game-server link at once, without waiting for the server's silence
    // to time it out; the link is built again when the network is back.
    if (auto* connection = m_Services->Server().GetServerConnection())
        m_ReachabilityToken = hub->networkReachabilityDidChange.Subscribe(
            [connection](bool reachable) { connection->NetworkReachabilityDidChange(reachable); });
    // From now on the online manager signs in through this hub's gates; it starts with a quiet sign-in.
    hub->LinkOnlineManager(m_Services->Manager());
}

void ProgramOnline::UnlinkTheHub()
{
    auto* hub = dynamic_cast<CorvaneNet::UserInterface::CommunityHub*>(m_LinkedHub.Get());
    if (hub && m_ReachabilityToken) hub->networkReachabilityDidChange.Unsubscribe(m_ReachabilityToken);
    m_ReachabilityToken = 0;
    m_LinkedHub = nullptr;
}

void ProgramOnline::OnApplicationPause(bool paused)
{
    if (!m_Services) return;
    m_Services->Server().OnApplicationPause(paused);
    // Back from a pause the pictures held are forgotten: an avatar changed meanwhile shows at its next look.
    if (!paused) m_Services->Avatars().ClearCache();
}

void ProgramOnline::OnDestroy()
{
    EndPlay(false);
    UnlinkTheHub();
    if (m_Heartbeat) m_Heartbeat->HeartbeatStateDidChange.Unsubscribe(std::exchange(m_HeartbeatToken, 0));
    m_Heartbeat = nullptr;
    if (m_Services) {
        if (IOnlinePages::Instance() == m_Pages.get()) IOnlinePages::SetInstance(nullptr);
        if (UI::GameLauncher::OnlineManager == &m_Services->Manager()) DetachOnlineSide();
        if (Fennick::CorvaneModule::IServerConnectionHandler::Instance() == &m_Services->Handler())
            Fennick::CorvaneModule::IServerConnectionHandler::SetInstance(nullptr);
    }
    UI::GameLauncher::PlayOnlineGame = nullptr;
    if (m_Services && CorvaneNet::Foundation::CoreApplication::HasInstance()) {
        CorvaneNet::Foundation::CoreApplication* root = CorvaneNet::Foundation::CoreApplication::Instance();
        root->ForgetService(&m_Services->Gate());
        root->ForgetService(&m_Services->Avatars());
        // The root's own texts stay with the root.
        if (root->Kept<CorvaneNet::Foundation::Localization::LocalizationManager>().get() !=
            &m_Services->Localization())
            root->ForgetService(&m_Services->Localization());
        root->ForgetService(&m_Services->Server());
        root->ForgetService(m_Status.get());
    }
    if (m_Status) m_Status->StopMonitoringInfrastructureStatus();
    m_Status.reset();
    UI::UIManager::TakeBackKey = nullptr;
    m_StatusToaster.reset();
    m_RestApi.reset();
    m_Delegate.reset();
    m_Services.reset();
    m_Pages.reset();
    m_Events.reset();
    if (s_Instance == this) s_Instance = nullptr;
}

void BuildProgramOnline(engine::Transform* parent)
{
    if (ProgramOnline::Instance()) return;
    engine::GameObject::Create("OnlineSession", parent)->AddComponent<ProgramOnline>();
}

}  // namespace AppStartup

#include "flow/OnlineGameSynchronizer.h"

#include <utility>

#include "engine/core/Object.h"
#include "flow/GameFlow.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "foundation/Log.h"
#include "model/CorvaneNetSerializer.h"
#include "model/GameState.h"
#include "model/OnlineSynchronizationService.h"
#include "model/QV_Localization.h"

using namespace Fennick::CorvaneModule;

namespace {
IOnlineAlertPresenter* s_AlertPresenter = nullptr;
constexpr int BackgroundPage = 3;
}  // namespace

IOnlineAlertPresenter* IOnlineAlertPresenter::Instance() { return s_AlertPresenter; }
void IOnlineAlertPresenter::SetInstance(IOnlineAlertPresenter* presenter) { s_AlertPresenter = presenter; }

void OnlineGameSynchronizer::Start() { StartSynchronizer(IServerConnectionHandler::Instance()); }

bool OnlineGameSynchronizer::StartSynchronizer(IServerConnectionHandler* handler)
{
    serverConnectionHandler = handler;
    QV_GameInfo* settings = handler ? handler->GameInfo() : nullptr;
    if (settings && (settings->IsOnline || settings->IsServerGame)) {
        AttachListeners();
        return true;
    }
    if (GetGameObject()) engine::Object::Destroy(this);
    return false;
}

void OnlineGameSynchronizer::OnDisable() { DetachListeners(); }

void OnlineGameSynchronizer::AttachListeners()
{
    if (m_Attached) return;
    m_Attached = true;
    if (serverConnectionHandler) {
        m_ListToken =
            serverConnectionHandler->StartedGameListReceived.Subscribe([this] { OnStartedGameListReceived(); });
        m_ReplacedToken = serverConnectionHandler->PlayerReplaced.Subscribe(
            [this](std::int64_t game, std::int32_t player, EPlayerStatus status) {
                OnPlayerReplaced(game, player, status);
            });
        m_AuthToken = serverConnectionHandler->Authenticated.Subscribe([this] { SetNeedSynchronisation(); });
        m_HeartbeatToken = serverConnectionHandler->HeartbeatStateDidChange.Subscribe(
            [this](EHeartbeatState state) { HeartbeatStateDidChange(state); });
    }
    std::shared_ptr<FlowEvents> events = SynchronizedGameEvents;
    if (!events)
        if (GameManager* manager = GameManager::Instance(); manager && manager->Game())
            events = manager->Game()->FlowEventsHandle();
    m_StopReload = SubscribeToGameEvent(events, &FlowEvents::GameReloadingDone, [this] { SetNeedSynchronisation(); });
}

void OnlineGameSynchronizer::DetachListeners()
{
    if (!m_Attached) return;
    m_Attached = false;
    if (serverConnectionHandler) {
        serverConnectionHandler->StartedGameListReceived.Unsubscribe(m_ListToken);
        serverConnectionHandler->PlayerReplaced.Unsubscribe(m_ReplacedToken);
        serverConnectionHandler->Authenticated.Unsubscribe(m_AuthToken);
        serverConnectionHandler->HeartbeatStateDidChange.Unsubscribe(m_HeartbeatToken);
    }
    if (m_StopReload) std::exchange(m_StopReload, nullptr)();
}

void OnlineGameSynchronizer::HeartbeatStateDidChange(EHeartbeatState state)
{
    if (state == EHeartbeatState::Stable) {
        OnConnectedToServer();
    } else {
        OnDisconnectedFromServer();
    }
}

void OnlineGameSynchronizer::OnConnectedToServer()
{
    if (m_NotConnectedAlert < 0) return;
    Orvo::Log::Info("The link to the game server is stable again: the connecting alert is dismissed",
                    Orvo::GameLogTags::GameWorkflow);
    if (IOnlineAlertPresenter* presenter = IOnlineAlertPresenter::Instance()) presenter->Dismiss(m_NotConnectedAlert);
    m_NotConnectedAlert = -1;
}

void OnlineGameSynchronizer::OnDisconnectedFromServer()
{
    if (m_NotConnectedAlert >= 0) return;
    SetNeedSynchronisation();
    // A game whose flow plays every seat in turn here plays on while its link is rebuilt (its lag feedback shows
    // the link's state, and its moves are committed once the link is back): no alert holds it.
    const QV_GameInfo* settings = serverConnectionHandler ? serverConnectionHandler->GameInfo() : nullptr;
    if (settings && !settings->IsOnline) return;
    IOnlineAlertPresenter* presenter = IOnlineAlertPresenter::Instance();
    if (!presenter || !presenter->CanShowAlert()) return;
    Orvo::Log::Info("The link to the game server is not stable: the game waits behind the connecting alert",
                    Orvo::GameLogTags::GameWorkflow);
    m_NotConnectedAlert =
        presenter->ShowAlert("", QV_Localization::GetLocalizedText("Menus/Connecting"),
                             QV_Localization::GetLocalizedText("Standard.Alert.Back"), [this] { QuitGame(); });
}

void OnlineGameSynchronizer::SetNeedSynchronisation()
{
    // Where the flow plays every seat in turn, the seat it asks is its own to say: the connecting alert holds the
    // player instead.
    if (QV_GameInfo* settings = serverConnectionHandler ? serverConnectionHandler->GameInfo() : nullptr;
        settings && settings->IsOnline)
        settings->ForbidLocalPlayerToPlay();
    doNeedSynchronization = true;
    if (serverConnectionHandler) serverConnectionHandler->GetStartedGameList();
}

void OnlineGameSynchronizer::OnStartedGameListReceived()
{
    if (!serverConnectionHandler) return;
    QV_GameInfo* settings = serverConnectionHandler->GameInfo();
    if (!settings) return;
    const StatusReport* report = nullptr;
    for (const StatusReport& candidate : serverConnectionHandler->StartedGamesList()) {
        if (candidate.gameId == settings->GameID) {
            report = &candidate;
            break;
        }
    }
    if (!report) return;

    if (const auto& me = serverConnectionHandler->ConnectedPlayer()) {
        if (Fennick::CorvaneModule::Player* seat = settings->GetPlayerWithWwwId(me->w_w_w_id)) {
            if (seat->VyqPlayer()) serverConnectionHandler->SetConnectedPlayer(*seat->VyqPlayer());
        }
    }
    // A flow that plays every seat in turn here keeps its own current seat and log: the server's turn lags behind
    // the moves not committed yet, and the game's bridge merges a longer server log right after this list (telling
    // the seat play how much of it the server holds, so that nothing is committed twice).
    const bool seatsInTurn = !settings->IsOnline;
    if (!seatsInTurn) settings->SetCurrentPlayerLocalId(report->turnId);
    if (!doNeedSynchronization) return;
    doNeedSynchronization = false;

    if (!seatsInTurn) TakeServerLog(*report, *settings);
    if (!report->summaryData.empty()) {
        SolwendProto::StateSummary summary;
        if (summary.ParseFromString(report->summaryData)) settings->GameState->StateSummary = summary;
    }
    const StatusReport copy = *report;
    if (!serverConnectionHandler->StatusReportToResyncReceived.Empty()) {
        serverConnectionHandler->StatusReportToResyncReceived.Raise(copy);
    }
    // Who may play is known again. The seats the server replaced are taken over by the bridge's own notices where
    // the flow plays every seat, and its current seat is its own.
    if (seatsInTurn) settings->UpdateUserAllowedToPlay();
    else settings->RefreshReplacedPlayers(copy);
    if (IOnlineAlertPresenter* presenter = IOnlineAlertPresenter::Instance()) presenter->RefreshInGameChat();
}

void OnlineGameSynchronizer::TakeServerLog(const StatusReport& report, QV_GameInfo& settings)
{
    if (!report.data.empty()) {
        std::string error;
        auto base = CorvaneNetSerializer::DeserializeGameStateBase(report.data, &error);
        if (!base) {
            Orvo::Log::Error("The server's event log does not decode: " + error, Orvo::GameLogTags::GameWorkflow);
        } else {
            const auto& local = settings.GameState->Base();
            const std::size_t localCount = local && local->Events ? local->Events->size() : 0;
            const std::size_t serverCount = base->Events ? base->Events->size() : 0;
            if (settings.ReloadingGame || localCount < serverCount) {
                settings.GameState->SetBase(std::move(base));
                if (serverConnectionHandler->MyLocalId() == report.activePlayer) {
                    GameManager* manager = GameManager::Instance();
                    QV_Game* game = manager ? manager->Game() : nullptr;
                    if (game && game->GetOnlineSynchronization()) game->GetOnlineSynchronization()->needCommit = true;
                }
            }
            settings.SetCurrentPlayerLocalId(report.turnId);
        }
    } else if (report.configuration) {
        if (auto data = serverConnectionHandler->DecodeGameConfigurationData(report.configuration->data)) {
            settings.SetNextPlayers(data->PlayerOrder);
        }
    }
}

void OnlineGameSynchronizer::QuitGame()
{
    GameManager* manager = GameManager::Instance();
    if (manager && manager->Game()) manager->Game()->QuitGame(false, BackgroundPage, nullptr);
}

void OnlineGameSynchronizer::OnPlayerReplaced(std::int64_t gameId, std::int32_t playerId, EPlayerStatus status)
{
    QV_GameInfo* settings = serverConnectionHandler ? serverConnectionHandler->GameInfo() : nullptr;
    if (!settings || gameId != settings->GameID || status != EPlayerStatus::Timeout) return;
    // Where the flow plays every seat in turn, its current seat is not this user's: the connection holds that.
    const int mine = settings->IsOnline ? settings->GetMyPlayerLocalId() : serverConnectionHandler->MyLocalId();
    if (playerId == mine) QuitGame();
}

/*
 * Turns the phase events of the current game into match start and match stop records. ListenTo
 * holds one subscription, which Update moves when the current game changes, and OnPhaseStart
 * decides whether a phase opens or closes a match. Start and Stop share m_Game, which is set while
 * a match runs, and m_Ended, which keeps a finished game from opening a second match. Update has
 * to be called regularly, because that is where a replaced or vanished game is noticed.
 */
#include "analytics/MatchAnalytics.h"

#include <utility>

#include "analytics/AnalyticsEvents.h"
#include "analytics/AnalyticsContext.h"
#include "flow/EPhase.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_StateMachine.h"
#include "flow/ScoreManager.h"
#include "foundation/EnumInfo.h"
#include "model/QV_RulesTypes.h"

namespace CorvaneNet::Analytics {
namespace {

const char* LaunchMethodName(ELaunchMethod method)
{
    switch (method) {
    case ELaunchMethod::create: return "create";
    case ELaunchMethod::join: return "join";
    case ELaunchMethod::resume: return "resume";
    case ELaunchMethod::matchmaking: return "matchmaking";
    case ELaunchMethod::inviteSent: return "inviteSent";
    case ELaunchMethod::inviteReceived: return "inviteReceived";
    case ELaunchMethod::previousMap: return "previousMap";
    case ELaunchMethod::restart: return "restart";
    }
    return "";
}

std::vector<std::string> Expansions(const QV_GameInfo& info)
{
    std::vector<std::string> ids;
    // The order here is the order of the reported ids, and an extension missing from this list
    // goes unreported even when the game uses it.
    for (auto extension : {EGameExtension::Ondrel, EGameExtension::Drovia, EGameExtension::Brennic,
                           EGameExtension::TrevanPromoPack, EGameExtension::Hestrels})
        if (info.IsExtensionUsed(extension)) ids.push_back(Orvo::EnumInfo<EGameExtension>::GetName(extension));
    return ids;
}

}  // namespace

// Only subscribes: a game already under way gets its match at its next phase start, not here.
MatchAnalytics::MatchAnalytics()
{
    GameManager* games = GameManager::Instance();
    ListenTo(games ? games->Game() : nullptr);
}

MatchAnalytics::~MatchAnalytics()
{
    // The member is emptied before the unsubscriber runs, so it cannot be called twice; with
    // phases cut off first, none can open a match during the Stop below.
    if (m_StopPhases) std::exchange(m_StopPhases, nullptr)();
    if (m_Game) Stop("application_quit", std::nullopt);
}

void MatchAnalytics::OnPhaseStart(QV_Phase* phase)
{
    if (!phase) return;
    GameManager* games = GameManager::Instance();
    QV_Game* game = games ? games->Game() : nullptr;
    if (!game) return;
    // The first phase of a game (new or resumed) starts its match; a new game seen while one runs ends that one.
    const bool other = game != m_Game || !game->GameInfo || game->GameInfo->GameID != m_GameId;
    // After Stop, m_Game is null and the same game counts as other again; the m_Ended test is what
    // then blocks a restart. A first phase that is already EndGame opens nothing.
    if (other && phase->PhaseID() != EPhase::EndGame && game != m_Ended) {
        if (m_Game) Stop("quit", std::nullopt);
        Start(*game);
    } else if (phase->PhaseID() == EPhase::EndGame && !other) {
        std::optional<MATCH_STOP::player_result> result;
        if (game->GetScoreManager()) {
            const int rank = game->GetScoreManager()->GetMyRank();
            // Rank 1 gives victory and rank 3 defeat; rank 0, like a missing score manager, leaves
            // the result unset.
            if (rank > 0) result = rank == 1 ? MATCH_STOP::player_result::victory : MATCH_STOP::player_result::defeat;
        }
        Stop("completed", result);
    }
}

void MatchAnalytics::ListenTo(QV_Game* game)
{
    const std::shared_ptr<FlowEvents> events = game ? game->FlowEventsHandle() : nullptr;
    // Comparing the handles makes the per-frame call from Update cheap; the weak pointer does not
    // keep a finished game's events alive.
    if (m_Watched.lock() == events) return;
    if (m_StopPhases) std::exchange(m_StopPhases, nullptr)();
    m_Watched = events;
    m_StopPhases =
        SubscribeToGameEvent(events, &FlowEvents::PhaseStart, [this](QV_Phase* phase) { OnPhaseStart(phase); });
}

void MatchAnalytics::Update()
{
    GameManager* games = GameManager::Instance();
    QV_Game* current = games ? games->Game() : nullptr;
    ListenTo(current);
    // Once another game, or none, is current, the old address must be dropped, or a later game
    // allocated there would be taken for the ended one.
    if (current != m_Ended) m_Ended = nullptr;
    if (m_Game && current != m_Game) Stop("quit", std::nullopt);
}

void MatchAnalytics::Start(QV_Game& game)
{
    const QV_GameInfo* info = game.GameInfo;
    if (!info) return;
    m_Game = &game;
    m_GameId = info->GameID;
    m_Ended = nullptr;
    // The player counts are copied because Stop reports them even when the game can no longer be
    // read.
    m_Humans = info->GetPlayerCountHuman();
    m_AIs = info->GetPlayerCountAI();
    m_LeftToken = game.OnBeforeGameLeft.Subscribe([this] {
        if (m_Game) Stop("quit", std::nullopt);
    });
    MatchStartArgs args;
    args.matchSessionId = AnalyticsContext::NewSessionId();
    args.mode = info->GetGameMode();
    args.mapId = Orvo::EnumInfo<EBoardType>::GetName(info->BoardType);
    args.activatedDlc = Expansions(*info);
    args.playerCountHuman = m_Humans;
    args.playerCountAi = m_AIs;
    args.playerPlayOrder = info->GetPlayerPlayOrder();
    args.launchMethod = LaunchMethodName(info->LaunchMethod);
    args.difficulty = info->GetHighestAILevel();
    args.isOnline = info->IsOnline;
    args.isTutorial = game.ActionContext().IsTutorialActive();
    // For an offline game isRanked stays unset instead of being reported as false.
    if (info->IsOnline) args.isRanked = info->IsRanked;
    AnalyticsEvents::LogMatchStartEvent(args);
}

void MatchAnalytics::Stop(const std::string& endReason, std::optional<MATCH_STOP::player_result> result)
{
    // A game that is no longer the current one may be gone: it is not touched.
    GameManager* games = GameManager::Instance();
    QV_Game* game = games && games->Game() == m_Game ? m_Game : nullptr;
    // Cleared before logging, so a later leave, Update or destructor finds no running match and
    // reports no second stop.
    m_Game = nullptr;
    // A game whose match ended (completed or left) starts no second match while it is still current.
    m_Ended = game;
    std::optional<int> turns;
    if (game && game->GameInfo) turns = game->GameInfo->GetTurnIndex();
    if (game) game->OnBeforeGameLeft.Unsubscribe(m_LeftToken);
    m_LeftToken = 0;
    AnalyticsEvents::LogMatchStopEvent(m_Humans, m_AIs, endReason, result, turns);
}

}  // namespace CorvaneNet::Analytics

/*
 * Answers what the player actions ask about one running game by reading the game it refers to, its
 * GameInfo and its GameFlow at the moment of the call. The one object kept here is the live state:
 * FollowLiveData builds it over the live data and GetLiveState hands it out, so before the first
 * FollowLiveData the actions get null. GameInfo, the flow and a seat may each be absent, and the
 * queries that need them then give a neutral answer such as -1, 0, false or None.
 */
#include "flow/QV_GameActionContext.h"

#include "flow/GameFlow.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_Player.h"
#include "flow/RemoteSeatAgent.h"
#include "foundation/Log.h"
#include "model/GameState.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataLiveState.h"
#include "model/RandomGeneratorService.h"
#include "saves/LocalGameSave.h"

QV_GameActionContext::QV_GameActionContext(QV_Game& game) : m_Game(game) {}
QV_GameActionContext::~QV_GameActionContext() = default;

void QV_GameActionContext::FollowLiveData(QV_GameData& data, const IQV_GameSettings* settings)
{
    // The previous live state is destroyed here, so a pointer obtained earlier from GetLiveState
    // must not be used after this call.
    m_LiveState = std::make_unique<QV_GameDataLiveState>(data, settings);
}

const QV_GameDataSet* QV_GameActionContext::GetGameDataSet() const { return m_Game.DataSet(); }

IPlayerLiveState* QV_GameActionContext::GetLiveState()
{
    const QV_GameInfo* info = m_Game.GameInfo;
    // The event index is copied over at each request and not followed in between: a caller that
    // keeps the pointer sees the index as it stood at the latest GetLiveState call.
    if (m_LiveState && info && info->GameState) m_LiveState->CurrentEventIndex = info->GameState->CurrentEventIndex;
    return m_LiveState.get();
}

QV_GameData* QV_GameActionContext::GetGameData() { return m_Game.GetGameData(); }

void QV_GameActionContext::SetGameData(QV_GameData* data)
{
    Orvo::Log::Info("Set Game Data", Orvo::GameLogTags::CoreApplication);
    // Handing back the live object itself changes nothing, and null is ignored. Any other data
    // only lends its state: the live object keeps its address and the caller keeps ownership of
    // what it passed.
    if (data == m_Game.GetGameData()) return;
    if (data) m_Game.ForceSetGameData(*data);
}

void QV_GameActionContext::SetGameDataSet(const QV_GameDataSet* dataSet) { m_Game.m_DataSetOverride = dataSet; }

RandomGeneratorService* QV_GameActionContext::GetRandomService() { return m_Game.m_RandomService.get(); }

bool QV_GameActionContext::IsReloadingGame() const { return m_Game.IsReloadingGame(); }

int QV_GameActionContext::GetUserAllowedToPlayLocalID() const
{
    return m_Game.GameInfo ? m_Game.GameInfo->UserAllowedToPlayLocalID : -1;
}

bool QV_GameActionContext::IsPlayerAI(int playerLocalId) const
{
    const GameViews& views = m_Game.Views();
    // The view's hook can only add seats to the AI side: when it answers false, the seat itself
    // still decides. An id without a seat, or a game without GameInfo, counts as AI.
    if (views.SeatWeighedAsAI && views.SeatWeighedAsAI(playerLocalId)) return true;
    QV_Player* player = m_Game.GameInfo ? m_Game.GameInfo->GetPlayerWithLocalId(playerLocalId) : nullptr;
    return !player || player->IsAI();
}

bool QV_GameActionContext::IsSeatDecidedElsewhere(int playerLocalId) const
{
    QV_Player* player = m_Game.GameInfo ? m_Game.GameInfo->GetPlayerWithLocalId(playerLocalId) : nullptr;
    // A seat without an agent gives false, since a dynamic_cast of a null pointer is null.
    return player && dynamic_cast<RemoteSeatAgent*>(player->Agent()) != nullptr;
}

bool QV_GameActionContext::SettingsSkipAnimation(int playerLocalId) const
{
    IQV_GamePresenter* presenter = IQV_GamePresenter::Instance();
    // With no presenter installed there is nothing to show, so animations are skipped for every
    // seat.
    return !presenter || presenter->ShouldSkipAnimation(m_Game, playerLocalId);
}

bool QV_GameActionContext::IsSoloGame() const { return m_Game.GameInfo && m_Game.GameInfo->IsSoloModeGame(); }

bool QV_GameActionContext::IsInActionOrOndrelPhase() const
{
    const EPhase phase = m_Game.GetGameFlow() ? m_Game.GetGameFlow()->CurrentPhase() : EPhase::None;
    return phase == EPhase::Action || phase == EPhase::Ondrel;
}

int QV_GameActionContext::GetCurrentPlayerLocalId() const { return m_Game.GetCurrentPlayerLocalId(); }

int QV_GameActionContext::GetCurrentPlayerActionsLeft() const { return GetNbActionLeft(GetCurrentPlayerLocalId()); }

bool QV_GameActionContext::IsTutorialActive() const
{
    const GameViews& views = m_Game.Views();
    // An installed hook has the last word, even when it answers false. The variant and then the
    // save's own flag are consulted only without one, so a loaded tutorial save counts whatever
    // its variant.
    if (views.IsTutorialActive) return views.IsTutorialActive();
    if (m_Game.GetVariantType() == EGameVariant::Tutorial) return true;
    return m_Game.GameInfo && m_Game.GameInfo->LocalGameSave && m_Game.GameInfo->LocalGameSave->IsTutorial;
}

void QV_GameActionContext::QuitGameOnLoadingError()
{
    m_Game.QuitGameIfHasAnErrorAtLoad(true, false, Orvo::GameLogTags::HandlingEvent,
                                      "An event named no action while loading.");
}

std::vector<int> QV_GameActionContext::GetGenerationPlayerOrder()
{
    std::vector<int> order = m_Game.GetGenerationPlayerOrder();
    return order.empty() ? IActionContext::GetGenerationPlayerOrder() : order;
}

bool QV_GameActionContext::IsInOndrelPhase() const
{
    return m_Game.GetGameFlow() && m_Game.GetGameFlow()->CurrentPhase() == EPhase::Ondrel;
}

bool QV_GameActionContext::IsReplay() const
{
    // Reloading counts as replay too, even while the flow's replay flag is off.
    return m_Game.GetGameFlow() && (m_Game.GetGameFlow()->IsReplay() || m_Game.GetGameFlow()->IsReloadingGame());
}

int QV_GameActionContext::GetNbActionLeft(int playerLocalId) const
{
    const QV_Player* player = m_Game.GameInfo ? m_Game.GameInfo->GetPlayerWithLocalId(playerLocalId) : nullptr;
    return player ? player->NbActionsLeft() : 0;
}

int QV_GameActionContext::GetCurrentPlayerLocalID() const { return m_Game.GetCurrentPlayerLocalId(); }

bool QV_GameActionContext::IsSolarPhase() const
{
    return m_Game.GetGameFlow() && m_Game.GetGameFlow()->CurrentPhase() == EPhase::Solar;
}

EAILevel QV_GameActionContext::GetSeatAIAgentLevel(int playerLocalId) const
{
    const QV_Player* player = m_Game.GameInfo ? m_Game.GameInfo->GetPlayerWithLocalId(playerLocalId) : nullptr;
    return player && player->AIAgent() ? player->AILevel() : EAILevel::None;
}

const IQV_GameSettings* QV_GameActionContext::GetGameSettings() const { return m_Game.GetSettings(); }

bool QV_GameActionContext::IsEvaluating() const { return m_Game.GetGameFlow() && m_Game.GetGameFlow()->IsEvaluating(); }

void QV_GameActionContext::SetEvaluating(bool evaluating)
{
    // Without a flow the request is dropped, and IsEvaluating goes on answering false.
    if (m_Game.GetGameFlow()) m_Game.GetGameFlow()->SetIsEvaluating(evaluating);
}

bool QV_GameActionContext::IsInFinalPlantConversionPhase() const
{
    return m_Game.GetGameFlow() && m_Game.GetGameFlow()->CurrentPhase() == EPhase::FinalPlantConversion;
}

ActionViews& QV_GameActionContext::Views() { return m_Game.Views(); }
// m_Game stays a non-const reference inside a const method, so as_const is what selects the game's
// const overload.
const ActionViews& QV_GameActionContext::Views() const { return std::as_const(m_Game).Views(); }

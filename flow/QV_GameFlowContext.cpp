/*
 * Carries out what the flow's states ask of a running game, passing each request to the part that
 * handles it: the game, its GameInfo, its flow, its action context, its corporation set-up or the
 * save manager. As a friend of QV_Game it also reaches private members, such as the flag for the
 * Redere effect and the save settings. Requests that take a completion either hand it on or, when
 * there is no one to hand it to, call it before returning, so a headless game keeps moving.
 */
#include "flow/QV_GameFlowContext.h"

#include "actions/GameActionEventPlayer.h"
#include "actions/HestrelsUtils.h"
#include "actions/PlayerActionBank.h"
#include "flow/GameFlow.h"
#include "flow/InitializationPhase.h"
#include "flow/PlayerAsksStates.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_Player.h"
#include "flow/SeatColours.h"
#include "flow/SolarPhaseTriggeredEffects.h"
#include "foundation/Log.h"
#include "model/GameActionEvent.h"
#include "model/GameState.h"
#include "model/QV_CustomSetupData.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GameData.h"
#include "model/QV_GridSlotTileData.h"
#include "model/QV_PlayerBoardData.h"
#include "saves/LocalGameSave.h"

QV_GameFlowContext::QV_GameFlowContext(QV_Game& game) : m_Game(game) {}

IFlowGame& QV_GameFlowContext::FlowGame() { return m_Game; }

// The states' own block ----------------------------------------------------------------------------------------

IFlowSeat* QV_GameFlowContext::GetSeat(int playerLocalId)
{
    // Null stands both for an unknown seat and for a game without GameInfo, so the states have to
    // test the result.
    return m_Game.GameInfo ? m_Game.GameInfo->GetPlayerWithLocalId(playerLocalId) : nullptr;
}

int QV_GameFlowContext::GetUserAllowedToPlayLocalID() const
{
    // Asked through the action context so that actions and states agree on the seat; -1 when there
    // is no GameInfo.
    return m_Game.ActionContext().GetUserAllowedToPlayLocalID();
}

void QV_GameFlowContext::ChangePlayerToNextPlayer(int playerLocalId)
{
    if (m_Game.GameInfo) m_Game.GameInfo->ChangePlayerToNextPlayer(playerLocalId);
}

void QV_GameFlowContext::ChangeGenerationOrder()
{
    if (m_Game.GameInfo) m_Game.GameInfo->ChangeGenerationOrder();
}

bool QV_GameFlowContext::IsDevicePassedToHuman(int playerLocalId) const
{
    return m_Game.GameInfo && m_Game.GameInfo->IsDevicePassedToHuman(playerLocalId);
}

bool QV_GameFlowContext::IsPlayerReplaced(int playerLocalId) const
{
    return m_Game.GameInfo && m_Game.GameInfo->IsPlayerReplaced(playerLocalId);
}

bool QV_GameFlowContext::IsPlayerResumingSynchronousGame(int playerLocalId) const
{
    return m_Game.GameInfo && m_Game.GameInfo->IsPlayerResumingSynchronousGame(playerLocalId);
}

std::int64_t QV_GameFlowContext::GetGameID() const { return m_Game.GetGameID(); }

std::vector<int> QV_GameFlowContext::GetPlayerColorOrder(int playerCount) const
{
    // The local deal applies only when all of these hold: no Deal is set, the game is offline, and
    // its GameInfo exists without a game configuration. In every other case the base class decides
    // the order.
    if (!SeatColours::Deal && !m_Game.IsOnline() && m_Game.GameInfo && !m_Game.GameInfo->m_GameConfiguration)
        return SeatColours::DealFor(*m_Game.GameInfo, playerCount, Fennick::SaveModule::EPlayerColor::None);
    return IFlowStateContext::GetPlayerColorOrder(playerCount);
}

const GameVariantDataInfo* QV_GameFlowContext::GetVariantData() const
{
    return m_Game.GameInfo ? m_Game.GameInfo->GameVariantInfo : nullptr;
}

bool QV_GameFlowContext::UseExtendedStart() const { return m_Game.GameInfo && m_Game.GameInfo->UseExtendedStart; }

bool QV_GameFlowContext::UseBeginnerCorporation() const
{
    return m_Game.GameInfo && m_Game.GameInfo->UseBeginnerCorporation;
}

bool QV_GameFlowContext::SkipHestrelsSelection() const
{
    return m_Game.DeveloperSetup && m_Game.DeveloperSetup->SkipHestrelsSelection;
}

void QV_GameFlowContext::SetPaused(bool paused) { m_Game.SetPaused(paused); }

void QV_GameFlowContext::SetIsReplay(bool replay)
{
    if (m_Game.GetGameFlow()) m_Game.GetGameFlow()->SetIsReplay(replay);
}

EPhase QV_GameFlowContext::GetCurrentPhase()
{
    return m_Game.GetGameFlow() ? m_Game.GetGameFlow()->CurrentPhase() : EPhase::None;
}

void QV_GameFlowContext::ResetAllPlayerActionCachedValues()
{
    // Every action of a seat's bank drops its cached values when next read: most are not read again before the
    // next input, and walking them all at each input cost more than the evaluations themselves.
    ++m_Game.ActionContext().ContextState().ActionCacheVersion;
}

void QV_GameFlowContext::SetGiveRedereEffectPhaseHandledComplete(bool complete)
{
    // The states read this flag back through the game's GiveRedereEffectPhaseHandledComplete.
    m_Game.m_GiveRedereEffectPhaseHandledComplete = complete;
}

// Ownership passes to the game. The first data given becomes the live object; later ones only hand
// over their state, so pointers to the live object stay valid.
void QV_GameFlowContext::ForceSetGameData(std::unique_ptr<QV_GameData> data) { m_Game.AdoptGameData(std::move(data)); }

bool QV_GameFlowContext::SaveCurrentGame()
{
    auto* saves = Fennick::SaveModule::SaveGameManager::Instance();
    // The save settings exist for offline games only, so an online game returns false here without
    // reaching the save manager.
    return saves && m_Game.m_SaveSettings && saves->SaveCurrentGame();
}

void QV_GameFlowContext::UpdateLocalSaveGameState()
{
    QV_GameInfo* info = m_Game.GameInfo;
    // A game without a local save has nothing to update.
    if (!info || !info->LocalGameSave) return;
    info->LocalGameSave->GameStateBase = info->GameState->Base();
    // A new summary object is built at each call, so whoever still shares the previous one keeps
    // it unchanged. State and summary are replaced together to describe the same moment.
    info->LocalGameSave->StateSummary = std::make_shared<SolwendProto::StateSummary>(info->GameState->StateSummary);
}

// A plain quit, not a forfeit, so an online game may first wait for this client's moves to be
// committed.
void QV_GameFlowContext::QuitGameToMenu() { m_Game.QuitGame(false, 3, nullptr); }

IFlowStatesPresenter* QV_GameFlowContext::GetStatesPresenter()
{
    IQV_GamePresenter* presenter = IQV_GamePresenter::Instance();
    // Null has two causes, no presenter installed or no HUD listening, and the states treat both
    // alike.
    return presenter ? presenter->StatesPresenter() : nullptr;
}

void QV_GameFlowContext::PlaceSolarPhaseOcean(int /*playerLocalId*/, int tileId)
{
    QV_GameData* data = m_Game.GetGameData();
    // Missing live data, a missing board and an unknown id all end as a null slot, which is logged
    // and leaves the board as it was.
    QV_GridSlotTileData* slot = data && data->BoardData ? data->BoardData->GetGridElementByID(tileId) : nullptr;
    if (!slot) {
        Orvo::Log::Error("The solar phase's ocean has no slot " + std::to_string(tileId),
                         Orvo::GameLogTags::BoardDatas);
        return;
    }
    // The ocean belongs to the neutral player and not to the seat that chose the slot, which is
    // why the seat's id is unused.
    slot->PlaceTile(std::make_unique<QV_GridTileData>(EGridTileType::Ocean, QV_Player::NEUTRAL_PLAYER_ID));
}

void QV_GameFlowContext::AskOceanSlot(int playerLocalId, std::function<void(int)> done)
{
    if (IQV_GamePresenter* presenter = IQV_GamePresenter::Instance()) {
        // The callback is moved into the presenter, which answers once the human has picked; this
        // method must not touch it afterwards.
        presenter->AskOceanSlot(playerLocalId, std::move(done));
        return;
    }
    QV_GameData* data = m_Game.GetGameData();
    const auto slots =
        data && data->BoardData ? data->BoardData->GetAvailableOceanSlots(false) : QV_GameBoardData::Slots{};
    // Without a presenter the first available slot is taken and the callback runs before this
    // method returns. With free slots 12 and 15 it receives 12; with none, or without a board, it
    // receives -1.
    if (done) done(slots.empty() ? -1 : slots.front()->TileID());
}

void QV_GameFlowContext::PlaySolarPhaseTriggeredEffects(EGlobalParameter parameter)
{
    if (m_Game.GetGameData()) SolarPhaseTriggeredEffects::Play(*m_Game.GetGameData(), parameter);
}

void QV_GameFlowContext::GiveRederePublicEffect(int playerLocalId)
{
    m_Game.m_CorporationSetup.GiveRederePublicEffect(playerLocalId);
}

void QV_GameFlowContext::InstallCorporationPassiveEffects(int playerLocalId)
{
    m_Game.m_CorporationSetup.InstallPassiveEffects(playerLocalId);
}

void QV_GameFlowContext::InstallCorporationActions(int playerLocalId)
{
    m_Game.m_CorporationSetup.InstallActions(playerLocalId);
}

void QV_GameFlowContext::PlayTriggeredPassives(std::function<void()> done)
{
    GameActionEventPlayer* player = m_Game.GetGameActionEventPlayer();
    if (!player) {
        // With no event player there are no passives to play, but the completion must still run or
        // the state waiting for it would never go on.
        if (done) done();
        return;
    }
    // The passives are handled against a fresh event built here, with -1 for each argument, and
    // not against one from the game's log.
    player->HandleTriggeredPassives(std::make_shared<GameActionEvent>(-1, -1, -1), std::move(done));
}

void QV_GameFlowContext::RegisterHestrelsAndActions(const std::vector<int>& hestrelTypes)
{
    std::vector<EHestrelType> tiles;
    // The numbers are cast without a range check, so callers must pass values of EHestrelType.
    // Order and duplicates are kept as given.
    for (int type : hestrelTypes) tiles.push_back(static_cast<EHestrelType>(type));
    HestrelsUtils::RegisterHestrelsAndActions(tiles, m_Game.ActionContext());
}

void QV_GameFlowContext::SetupCustomPlayer(int playerLocalId)
{
    const QV_CustomSetupData* setup = m_Game.GetCustomSetupData();
    QV_PlayerBoardData* board =
        m_Game.GetGameData() ? m_Game.GetGameData()->GetPlayerBoardData(playerLocalId) : nullptr;
    // Both the custom set-up and the seat's board are needed; in ordinary play the set-up is
    // absent and the board stays untouched. Otherwise the board is changed in place, tags before
    // resources.
    if (!setup || !board) return;
    InitializationPhase::SetupCustomPlayerTags(*setup, *board);
    InitializationPhase::SetupCustomPlayerResources(*setup, *board);
}

bool QV_GameFlowContext::TryGoToNextTakeBackStep()
{
    HandlePlayerAsksState* state = nullptr;
    // The state pointer is used only after a successful lookup. False tells the caller that no
    // such state was found and that the flow has not moved.
    if (!HandlePlayerAsksState::TryGetPlayerAsksState(&m_Game, state)) return false;
    state->GoToNextState();
    return true;
}

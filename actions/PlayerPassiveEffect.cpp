/*
 * Carries a passive effect through its pooled life. Init binds it to a player, a card and a
 * context, Initialize subscribes its listeners, and entering a bank activates it, which may create
 * reaction actions. Events then raise TriggerCount, from which the offer of actions is built,
 * until Reset detaches the listeners, returns the actions to their pool and clears the fields.
 * Handlers share an alive flag with the effect, so one that outlives its subscription does
 * nothing.
 */
#include "actions/PlayerPassiveEffect.h"

#include <algorithm>

#include "actions/ActionContext.h"
#include "actions/CardPlayerAction.h"
#include "actions/PassiveEvaluationScope.h"
#include "actions/PlayerActionBank.h"
#include "actions/PlaceTilePlayerAction.h"
#include "actions/PlayerPassiveEffectBank.h"
#include "actions/StandardProjectPlayerAction.h"
#include "foundation/Format.h"
#include "foundation/PoolManager.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/QV_CardAction.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GameData.h"
#include "model/QV_GridSlotTileData.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"

using Orvo::Format;
using Orvo::Log;

// A pooled effect is detached when it is released; at exit the events may already be gone.
PlayerPassiveEffect::~PlayerPassiveEffect() { *m_Alive = false; }

// Must come before Initialize, because the listeners find their events through m_Service. Without
// a context the effect stays inert: the game data lookups give null and no live trigger is
// counted.
void PlayerPassiveEffect::Init(const PlayerActionCreationArgs& args)
{
    PlayerID = args.PlayerId;
    CardID = args.CardId;
    m_Service = dynamic_cast<IActionContext*>(args.Service);
    if (!m_Service) Log::Error(Format("{0} is created without a context.", ClassName()), PlayerAction::s_LogTag());
    _CreatedPlayerActions.clear();
}

// The order matters. DetachListeners is virtual and runs while m_Service and PlayerID are still
// set, and the actions are released before the list that holds them is cleared.
void PlayerPassiveEffect::Reset()
{
    DetachListeners();
    ReleaseCreatedActions();
    OwnedByDovidoruZadir = false;
    m_Service = nullptr;
    PlayerID = 0;
    _CreatedPlayerActions.clear();
    m_IsInitialized = false;
    CardID = 0;
    TriggerCount = 0;
    FiredCount = 0;
    TriggeredCount = 0;
    // Handlers still held by copies of model objects stay dead; the next use subscribes new ones.
    m_Alive = std::make_shared<bool>(true);
}

void PlayerPassiveEffect::ReleaseCreatedActions()
{
    // Each action is released once, even when an effect listed it several times.
    std::vector<PlayerAction*> released;
    // Releasing the same pointer twice would hand one object to the pool two times. The list
    // itself is left as it is; Reset clears it.
    for (PlayerAction* action : _CreatedPlayerActions) {
        if (!action || std::find(released.begin(), released.end(), action) != released.end()) continue;
        released.push_back(action);
        Orvo::PoolManager::ReleaseAbstract(action);
    }
}

// The flag goes false before the unsubscribing, so a handler reached meanwhile does nothing. Old
// handlers keep that dead flag, and the fresh one lets later subscriptions work.
void PlayerPassiveEffect::DetachListeners()
{
    *m_Alive = false;
    for (const auto& unsubscribe : m_StaticSubscriptions) unsubscribe();
    for (const auto& unsubscribe : m_NonStaticSubscriptions) unsubscribe();
    m_StaticSubscriptions.clear();
    m_NonStaticSubscriptions.clear();
    m_Alive = std::make_shared<bool>(true);
}

// The stored functions refer to events inside model objects and would dangle once those are
// destroyed, so they are dropped without being called.
void PlayerPassiveEffect::AbandonNonStaticListeners() { m_NonStaticSubscriptions.clear(); }

// Listeners on model objects are attached on each call, the rest on the first call only. Reset
// clears m_IsInitialized, so a reused effect goes through the full set again.
void PlayerPassiveEffect::Initialize()
{
    AttachNonStaticListeners();
    if (m_IsInitialized) return;
    AttachStaticListeners();
    InitializeData();
    m_IsInitialized = true;
}

std::vector<PlayerAction*> PlayerPassiveEffect::GetActivatedPlayerActions() { return _CreatedPlayerActions; }

// With TriggerCount 3 and two actions on offer the list has six entries, the same pointers
// repeated. The count is read, not reset.
std::vector<PlayerAction*> PlayerPassiveEffect::GetActivatedPlayerActionsForMultipleTriggers()
{
    std::vector<PlayerAction*> list;
    for (int i = 0; i < TriggerCount; ++i) {
        const std::vector<PlayerAction*> offer = GetActivatedPlayerActions();
        list.insert(list.end(), offer.begin(), offer.end());
    }
    return list;
}

ResourceMap PlayerPassiveEffect::GetResourcesForAction(PlayerAction* /*action*/, bool /*targetOrdalune*/) { return {}; }

ResourceMap PlayerPassiveEffect::GetResourcesCostForAction(PlayerAction* /*action*/, bool /*targetOrdalune*/)
{
    return {};
}

void PlayerPassiveEffect::AddPlayerAction(PlayerAction* action)
{
    if (!action) return;
    // Recorded before the bank is looked up, so that Reset releases the action even when no bank
    // took it.
    _CreatedPlayerActions.push_back(action);
    QV_PlayerBoardData* board = PlayerBoardData();
    auto* bank = board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
    if (!bank) {
        Log::Error(Format("Player {0} has no action bank for the actions of {1}", PlayerID, ClassName()),
                   PlayerAction::s_LogTag());
        return;
    }
    bank->AddAction(action, PlayerActionBank::EPlayerActionCategory::PassiveEffectActions);
}

// TriggerCount also rises during an evaluation, while the TriggeredCount statistic moves only for
// live play. Counts of 0 or less are ignored.
void PlayerPassiveEffect::TriggerEffect(int count)
{
    if (count <= 0) return;
    TriggerCount += count;
    if (IsCounting()) TriggeredCount += count;
}

bool PlayerPassiveEffect::HasBeenAddedToPassiveBank() const
{
    QV_PlayerBoardData* board = PlayerBoardData();
    auto* bank = board ? dynamic_cast<PlayerPassiveEffectBank*>(board->PassiveEffectBank.get()) : nullptr;
    return bank && bank->HasPassiveEffect(this);
}

// An action listed twice is valued twice.
float PlayerPassiveEffect::GetPassiveEffectPointsValue()
{
    float points = 0.0f;
    for (PlayerAction* action : _CreatedPlayerActions)
        if (action) points += action->GetAIPoints();
    return points + GetPassiveEffectCustomValue();
}

void PlayerPassiveEffect::OnPassiveEffectAddedToBank()
{
    // The list starts empty, so it holds only what this activation creates.
    _CreatedPlayerActions.clear();
    ActivatePassiveEffect();
}

QV_GameData* PlayerPassiveEffect::GameData() const { return m_Service ? m_Service->GetGameData() : nullptr; }

std::shared_ptr<ModelEvents> PlayerPassiveEffect::LiveModelEvents() const
{
    QV_GameData* data = GameData();
    return data ? data->EventsHandle() : nullptr;
}

QV_PlayerBoardData* PlayerPassiveEffect::PlayerBoardData() const
{
    QV_GameData* data = GameData();
    return data ? data->GetPlayerBoardData(PlayerID) : nullptr;
}

AIPlayerDynamicValues* PlayerPassiveEffect::PlayerDynamicValues() const
{
    QV_PlayerBoardData* board = PlayerBoardData();
    return board ? board->PlayerDynamicValues.get() : nullptr;
}

float PlayerPassiveEffect::GenLeftMultiplier() const
{
    AIPlayerDynamicValues* values = PlayerDynamicValues();
    return values && m_Service ? values->GetGenLeftMultiplier(*m_Service) : 0.0f;
}

// An open evaluation scope on this context means the events come from a trial, not from play.
bool PlayerPassiveEffect::IsCounting() const { return m_Service && !PassiveEvaluationScope::IsOpen(m_Service); }

// Compares addresses, not ids: a copied board has the same PlayerLocalID, but the lookup returns
// the live object, so the copy fails the test. The record, slot and parameter checks below work
// the same way.
bool PlayerPassiveEffect::IsLiveBoard(const QV_PlayerBoardData* board) const
{
    QV_GameData* data = GameData();
    return board && data && data->GetPlayerBoardData(board->PlayerLocalID) == board;
}

bool PlayerPassiveEffect::IsLiveRecord(const QV_PlayerBoardData* board, const QV_PlayerResourceData* record) const
{
    return record && IsLiveBoard(board) && board->ResourceBank &&
           board->ResourceBank->GetResourceByType(record->ResourceType) == record;
}

bool PlayerPassiveEffect::IsLiveSlot(const QV_GridSlotTileData* slot) const
{
    QV_GameData* data = GameData();
    return slot && data && data->BoardData && data->BoardData->GetGridElementByID(slot->TileID()) == slot;
}

bool PlayerPassiveEffect::IsLiveParameter(const QV_GlobalParameterGameData* parameter) const
{
    QV_GameData* data = GameData();
    return parameter && data && data->GetGlobalParameterData(parameter->GlobalParameterType) == parameter;
}

bool PlayerPassiveEffect::OwnerHasAdvancedAI() const
{
    return m_Service && static_cast<int>(m_Service->GetSeatAIAgentLevel(PlayerID)) > 1;
}

PlayerActionCreationArgs PlayerPassiveEffect::CreationArgs(int cardId) const { return {PlayerID, cardId, m_Service}; }

PlayerAction* PlayerPassiveEffect::CreateAction(QV_CardAction& definition, int cardId) const
{
    return definition.CreatePlayerAction(CreationArgs(cardId));
}

// Builds each action only to read its income, without filing it in a bank. One definition bringing
// 3 of a resource with repeat 2 gives 6; a repeat of 0 gives an empty map.
ResourceMap PlayerPassiveEffect::TemporaryActionsIncome(const std::vector<std::shared_ptr<QV_CardAction>>& definitions,
                                                        int cardId, int repeat) const
{
    ResourceMap result;
    for (int i = 0; i < repeat; ++i) {
        for (const auto& definition : definitions) {
            if (!definition) continue;
            PlayerAction* temporary = CreateAction(*definition, cardId);
            if (!temporary) continue;
            AddResourceModifiers(result, temporary->GetResourcesIncome(true));
            // Handed back only after its income has been added to the result.
            Orvo::PoolManager::ReleaseAbstract(temporary);
        }
    }
    return result;
}

const QV_ProjectCardData* GetPlayedCardData(PlayerAction& action)
{
    auto* play = dynamic_cast<CardPlayerAction*>(&action);
    return play ? play->CardData() : nullptr;
}

// When the action places no tile, type keeps the value the caller gave it.
bool GetPlacedTileType(PlayerAction& action, EGridTileType& type)
{
    auto* placement = dynamic_cast<PlaceTilePlayerAction*>(&action);
    if (!placement) return false;
    type = placement->GridTileType();
    return true;
}

bool IsStandardProjectPlayerAction(PlayerAction& action)
{
    return dynamic_cast<StandardProjectPlayerAction*>(&action) != nullptr;
}

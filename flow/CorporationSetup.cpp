/*
 * Turns the corporation named on a seat's board into live effects and actions in that seat's
 * banks. The install methods find the board through the game data and the definition through the
 * card data set, and do nothing when either is missing. What they create receives a pointer to the
 * action context, the seat and a card id through PlayerActionCreationArgs. The Redere methods work
 * on the passive-effect bank alone and need no definition from the data set.
 */
#include "flow/CorporationSetup.h"

#include <algorithm>
#include <memory>

#include "actions/ActionContext.h"
#include "actions/BlueCardPlayerAction.h"
#include "actions/CardPlayPassiveEffects.h"
#include "actions/PlayerActionBank.h"
#include "actions/PlayerPassiveEffect.h"
#include "actions/PlayerPassiveEffectBank.h"
#include "actions/VictoryPointBank.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_CardEffect.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"

QV_PlayerBoardData* CorporationSetup::Board(int playerLocalId) const
{
    QV_GameData* data = m_Service.GetGameData();
    return data ? data->GetPlayerBoardData(playerLocalId) : nullptr;
}

const QV_CorporationData* CorporationSetup::Corporation(const QV_PlayerBoardData& board) const
{
    const QV_GameDataSet* dataSet = m_Service.GetGameDataSet();
    return dataSet && dataSet->CorporationDataSet ? dataSet->CorporationDataSet->GetCardByType(board.Corporation)
                                                  : nullptr;
}

void CorporationSetup::InstallPassiveEffects(int playerLocalId)
{
    QV_PlayerBoardData* board = Board(playerLocalId);
    const QV_CorporationData* definition = board ? Corporation(*board) : nullptr;
    if (!definition) return;
    auto* bank = dynamic_cast<PlayerPassiveEffectBank*>(board->PassiveEffectBank.get());
    if (!bank) {
        Orvo::Log::Error("The corporation's effects need a passive-effect bank", Orvo::GameLogTags::Cards);
        return;
    }
    const PlayerActionCreationArgs args{playerLocalId, definition->CardId, &m_Service};
    // Read once from the board, since the mark belongs to the corporation as a whole and not to a
    // single effect.
    const bool faceDown = board->Corporation == ECorporationType::DovidoruZadir;
    for (const auto& effectData : definition->Effects) {
        if (!effectData) continue;
        PlayerPassiveEffect* effect = effectData->CreatePassiveEffect(args);
        if (!effect) continue;
        // Marked before it is added and initialized, so both calls already see the final value.
        effect->OwnedByDovidoruZadir = faceDown;
        bank->AddPassiveEffect(effect);
        effect->Initialize();
    }
}

void CorporationSetup::InstallActions(int playerLocalId)
{
    QV_PlayerBoardData* board = Board(playerLocalId);
    const QV_CorporationData* definition = board ? Corporation(*board) : nullptr;
    if (!definition) return;
    const PlayerActionCreationArgs args{playerLocalId, definition->CardId, &m_Service};
    const bool faceDown = board->Corporation == ECorporationType::DovidoruZadir;

    // Null entries and actions that are not blue are left out. With three actions of which two are
    // blue, the seat gets one BlueCardPlayerAction built from those two; with no blue one, nothing
    // is acquired from the pool.
    CardActionList blueActions;
    std::copy_if(definition->Actions.begin(), definition->Actions.end(), std::back_inserter(blueActions),
                 [](const auto& action) { return action && action->IsBluePlayerAction; });
    if (!blueActions.empty()) {
        if (auto* bank = dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get())) {
            auto* blue = Orvo::PoolManager::Acquire<BlueCardPlayerAction>();
            blue->Init(args, blueActions);
            blue->IsOwnedByDovidoruZadir = faceDown;
            bank->AddAction(blue, PlayerActionBank::EPlayerActionCategory::AvailableActions);
        }
    }

    if (definition->VictoryPointEffect)
        if (auto* points = dynamic_cast<VictoryPointBank*>(board->VictoryPointBank.get()))
            points->AddVictoryPointEffect(m_Service, definition->VictoryPointEffect, definition->CardId);

    // The forced action goes to the board's own forced list, not to the action bank. A blue one is
    // wrapped alone in a BlueCardPlayerAction with card id 0, while another kind builds its own
    // action with the corporation's card id.
    if (const auto& forced = definition->ForcedAction) {
        PlayerAction* action = nullptr;
        if (forced->IsBluePlayerAction) {
            auto* blue = Orvo::PoolManager::Acquire<BlueCardPlayerAction>();
            blue->Init(PlayerActionCreationArgs{playerLocalId, 0, &m_Service}, CardActionList{forced});
            action = blue;
        } else {
            action = forced->CreatePlayerAction(args);
        }
        // CreatePlayerAction may yield nothing; then the seat has no forced action. Both kinds
        // share the marks set here, which must be in place before the board receives the action.
        if (action) {
            action->IsCorporationAction = true;
            action->IsOwnedByDovidoruZadir = faceDown;
            board->AddForcedCorporationAction(action);
        }
    }
}

// A seat without a board or a passive-effect bank counts as not having the effect.
bool CorporationSetup::HasRederePublicEffect(int playerLocalId) const
{
    QV_PlayerBoardData* board = Board(playerLocalId);
    auto* bank = board ? dynamic_cast<PlayerPassiveEffectBank*>(board->PassiveEffectBank.get()) : nullptr;
    return bank && !bank->GetPassiveEffectsOfType<RederePublicPassiveEffect>().empty();
}

void CorporationSetup::GiveRederePublicEffect(int playerLocalId)
{
    QV_PlayerBoardData* board = Board(playerLocalId);
    auto* bank = board ? dynamic_cast<PlayerPassiveEffectBank*>(board->PassiveEffectBank.get()) : nullptr;
    if (!bank) return;
    // The effect keeps no definition; the one made here only records the effect it created.
    RederePublicEffect definition;
    // The negated type serves as the card id: a corporation whose enum value is 12 gives -12.
    const PlayerActionCreationArgs args{playerLocalId, -static_cast<int>(board->Corporation), &m_Service};
    PlayerPassiveEffect* effect = definition.CreatePassiveEffect(args);
    if (!effect) return;
    effect->Initialize();
    bank->AddPassiveEffect(effect);
}

/*
 * Turns the player's DovidoruZadir corporation into its DovidoruZadir_Event form. The handler
 * removes the passive effects and actions that belong to the face-up side, trades the tags of one
 * card for those of the other, and finally changes the corporation type on the board. That type
 * also serves as the state: the action is playable only while the face-up form is set, and a
 * repeated event finds the new form and changes nothing.
 */
#include "actions/DovidoruZadirTurnCardFaceDownPlayerAction.h"

#include "actions/ActionContext.h"
#include "actions/ActionModelContext.h"
#include "actions/PlayerActionBank.h"
#include "actions/PlayerPassiveEffect.h"
#include "actions/PlayerPassiveEffectBank.h"
#include "foundation/PoolManager.h"
#include "model/AchievementHandler.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameAchievementsData.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"

namespace {
// Corporation cards are looked up under the negated value of their corporation type, for resources
// on the card as well as in the card data.
constexpr int FaceUpCardId = -static_cast<int>(ECorporationType::DovidoruZadir);
constexpr int FaceDownCardId = -static_cast<int>(ECorporationType::DovidoruZadir_Event);
}  // namespace

void DovidoruZadirTurnCardFaceDownPlayerAction::Init(const PlayerActionCreationArgs& args, bool isMandatory)
{
    PlayerAction::Init(args);
    IsMandatory = isMandatory;
}

// Playable only while the face-up side holds no Disease resource; a single one is enough to block
// it.
bool DovidoruZadirTurnCardFaceDownPlayerAction::EvaluateCanPlayActionSpecific()
{
    QV_PlayerBoardData* board = PlayerBoardData();
    return board && board->Corporation == ECorporationType::DovidoruZadir &&
           board->CountResourceOnCard(FaceUpCardId, EResourceType::Disease) < 1;
}

void DovidoruZadirTurnCardFaceDownPlayerAction::HandleGameActionEvent(const GameActionEventPtr& event,
                                                                      PlayerActionCallback callback)
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(event->PlayerLocalID) : nullptr;
    // Without this check a second event would take the face-up tags away again and add the
    // face-down tags twice.
    if (!board || board->Corporation == ECorporationType::DovidoruZadir_Event) {
        callback();
        return;
    }
    // The board holds both banks through more general types, so a missing bank or one of another
    // type yields null and its step is skipped.
    if (auto* effects = dynamic_cast<PlayerPassiveEffectBank*>(board->PassiveEffectBank.get()))
        effects->RemovePassiveEffects([](const PlayerPassiveEffect& effect) { return effect.OwnedByDovidoruZadir; });
    if (auto* bank = dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()))
        bank->RemoveActions(bank->GetDovidoruZadirActions());
    // The service needs no check here, since the board was reached through it.
    const QV_GameDataSet* dataSet = m_Service->GetGameDataSet();
    // Tags move one entry at a time, so a tag listed twice on the face-up card lowers its count by
    // 2. One present on both cards ends where it started.
    if (const QV_CardData* faceUp = dataSet ? dataSet->GetCardById(FaceUpCardId) : nullptr)
        for (ETagType tag : faceUp->Tags) board->TagBank->IncreaseTagQuantity(tag, -1);
    if (const QV_CardData* faceDown = dataSet ? dataSet->GetCardById(FaceDownCardId) : nullptr)
        for (ETagType tag : faceDown->Tags) board->TagBank->IncreaseTagQuantity(tag, 1);
    // Comes last, as this is the value the check at the top uses to recognise a finished turn.
    board->SetCorporationType(ECorporationType::DovidoruZadir_Event);
    callback();
}

float DovidoruZadirTurnCardFaceDownPlayerAction::EvaluateAIValueSpecific()
{
    IPlayerLiveState* live = m_Service ? m_Service->GetLiveState() : nullptr;
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    // Outside the Vantis board the milestone plays no part and the rating is a flat 4.
    if (!live || !data || live->GetBoardType() != EBoardType::Vantis) return 4.f;
    ActionModelContext context(m_Service, data);
    const EMilestoneType milestone =
        AchievementUtility::UnflaggedMilestoneType(static_cast<EMilestoneType>(4096), &context);
    const QV_MilestonesData* milestones = data->MilestonesData.get();
    // A milestone that can no longer be gained raises the rating to 6. If it is still open,
    // meeting its requirement keeps the rating at 4, and not meeting it also gives 6.
    if (!milestones || milestones->AvailableNumberOfAchievements() == 0 ||
        milestones->IsAchievementPurchased(milestone))
        return 6.f;
    return AchievementHandler::HasRequirement(AchievementHandler::ActionTypeMilestone, static_cast<int>(milestone),
                                              OwnerPlayerID(), context)
               ? 4.f
               : 6.f;
}

void DovidoruZadirTurnCardFaceDownPlayerAction::RegisterFactories()
{
    CardComponentFactories::RegisterPlayerAction(
        DovidoruZadirTurnCardFaceDownAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            auto& faceDown = static_cast<DovidoruZadirTurnCardFaceDownAction&>(definition);
            auto* action = Orvo::PoolManager::Acquire<DovidoruZadirTurnCardFaceDownPlayerAction>();
            action->Init(args, faceDown.IsMandatory);
            // The priority is copied separately because this Init takes only the mandatory flag.
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
}

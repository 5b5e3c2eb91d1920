/*
 * Works out how many cards each target draws, fixes that number in the event, and on handling
 * moves the cards from the piles to the hands. The quantity is computed once, when the event is
 * created, and can be replaced through SetAmountToDraw until it is handled; the handler reads only
 * the event. The factories send definitions that keep just part of the draw to the draw-and-select
 * action instead.
 */
#include "actions/DrawCardPlayerAction.h"

#include <algorithm>

#include "actions/ActionContext.h"
#include "actions/ActionModelContext.h"
#include "actions/BonusPlayerAction.h"
#include "actions/DrawAndSelectCardsPlayerAction.h"
#include "actions/IScoreActionView.h"
#include "actions/PlayerActionQuantityCalculator.h"
#include "foundation/PoolManager.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardData.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"

void DrawCardPlayerAction::Init(const PlayerActionCreationArgs& args, int amount, ECardTarget target)
{
    PlayerAction::Init(args);
    m_AmountToDraw = amount;
    m_Target = target;
    m_CardIDRef = args.CardId;
    // Cleared so that an action set up again with a fixed amount does not go on scaling by tags.
    m_MultiplyByTag = false;
}

void DrawCardPlayerAction::Init(const PlayerActionCreationArgs& args, int amount, ECardTarget target,
                                ETagType requiredTag, bool includeThisCardTag, int tagsPerDraw, bool countWildTags)
{
    // This call switches tag scaling off, so the flag may only be set after it.
    Init(args, amount, target);
    m_RequiredTag = requiredTag;
    m_IncludeThisCardTag = includeThisCardTag;
    m_TagCountForOneDraw = tagsPerDraw;
    m_EnableWildTags = countWildTags;
    m_MultiplyByTag = true;
}

void DrawCardPlayerAction::Reset()
{
    m_AmountToDraw = 0;
    m_Target = ECardTarget::Self;
    m_ActionEventRef.reset();
    m_PlayerBoards.clear();
    m_RequiredTag = ETagType::None;
    m_TagCountForOneDraw = 0;
    m_EnableWildTags = false;
    m_MultiplyByTag = false;
    m_IncludeThisCardTag = false;
    m_CardIDRef = -1;
    PlayerAction::Reset();
}

void DrawCardPlayerAction::SetAmountToDraw(int amount)
{
    m_AmountToDraw = amount;
    // The event takes the amount as given, without tag scaling. The handler looks only at the
    // event, so changing the member alone would have no effect once the event exists.
    if (m_ActionEventRef) m_ActionEventRef->Quantity = amount;
}

int DrawCardPlayerAction::ComputeQuantity()
{
    if (!m_MultiplyByTag) return m_AmountToDraw;
    // Zero tags per draw would divide by zero below; such a setup draws nothing.
    if (!m_Service || m_TagCountForOneDraw == 0) return 0;
    int tags = PlayerActionQuantityCalculator::CalculateQuantityByPlayerTag(*m_Service, m_Target, m_RequiredTag,
                                                                            OwnerPlayerID(), m_EnableWildTags);
    if (m_IncludeThisCardTag) {
        // The card being played: its tags are not on the board yet.
        const QV_GameDataSet* dataSet = m_Service->GetGameDataSet();
        // Only exact matches on the card are added; wild tags on it do not count here. Three tags
        // on the board plus one on the card make 4, which at 2 tags per draw gives two draws
        // instead of one.
        if (const QV_CardData* card = dataSet ? dataSet->GetCardById(m_CardIDRef) : nullptr)
            tags += static_cast<int>(std::count(card->Tags.begin(), card->Tags.end(), m_RequiredTag));
    }
    // Whole groups only, so the division comes first: an amount of 2 with 5 tags at 2 per draw
    // gives 2 * (5 / 2) = 4, where multiplying first would give 5.
    return m_AmountToDraw * (tags / m_TagCountForOneDraw);
}

bool DrawCardPlayerAction::EvaluateCanPlayActionSpecific()
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    // One remaining card is enough, even if the action would draw more.
    return data && data->CountRemaningActionCard() > 0;
}

float DrawCardPlayerAction::EvaluateAIValueSpecific()
{
    AIPlayerDynamicValues* values = PlayerDynamicValues();
    return values ? values->FreeCardValue * static_cast<float>(m_AmountToDraw) : 0.f;
}

GameActionEventPtr DrawCardPlayerAction::CreateActionEventSpecific()
{
    GameActionEventPtr event = NewEvent(EActionType::DrawCard);
    event->Quantity = ComputeQuantity();
    // The shared reference lets SetAmountToDraw reach this event later.
    m_ActionEventRef = event;
    return event;
}

void DrawCardPlayerAction::HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback)
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    m_PlayerBoards.clear();
    if (data) {
        // The acting player's board goes in first, then the others in generation order. All draw
        // from the same piles, so this order decides who gets which card and has to stay the same
        // for a replay to match.
        if (m_Target == ECardTarget::Self || m_Target == ECardTarget::Everyone)
            if (QV_PlayerBoardData* board = data->GetPlayerBoardData(event->PlayerLocalID))
                m_PlayerBoards.push_back(board);
        if (m_Target == ECardTarget::Opponents || m_Target == ECardTarget::Everyone) {
            for (int id : m_Service->GetGenerationPlayerOrder()) {
                // The acting player was added above if targeted at all; without this skip,
                // Everyone would let them draw twice.
                if (id == event->PlayerLocalID) continue;
                if (QV_PlayerBoardData* board = data->GetPlayerBoardData(id)) m_PlayerBoards.push_back(board);
            }
        }
    }
    if (m_PlayerBoards.empty() || event->Quantity <= 0) {
        m_PlayerBoards.clear();
        callback();
        return;
    }
    ActionModelContext context(m_Service, data);
    HudActionSequence sequence(ViewsOf(m_Service).ScoreView, !ShouldSkipAnimation());
    for (QV_PlayerBoardData* board : m_PlayerBoards) {
        // The cards go into the hand first, because the next line reads the hand size for the
        // display. Each board draws the full quantity, not a share of it.
        for (int card : data->DrawActionCards(event->Quantity, context)) board->AddCardToHand(card, context);
        sequence.AppendHandCardsChange(board->PlayerLocalID, event->Quantity,
                                       static_cast<int>(board->HandCards.size()));
    }
    // The boards are borrowed pointers into the game data, so they are dropped as soon as the
    // cards are dealt.
    m_PlayerBoards.clear();
    sequence.Play(std::move(callback));
}

void DrawCardPlayerAction::RegisterFactories()
{
    CardComponentFactories::RegisterPlayerAction(
        DrawCardAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            auto& draw = static_cast<DrawCardAction&>(definition);
            PlayerAction* action = nullptr;
            // Below 1 every drawn card stays in the hand. A value of 4 with 2 to keep becomes a
            // draw of 4 from which 2 are kept free of charge.
            if (draw.AmountToKeep < 1) {
                auto* plain = Orvo::PoolManager::Acquire<DrawCardPlayerAction>();
                plain->Init(args, draw.Value, draw.Target);
                action = plain;
            } else {
                auto* keep = Orvo::PoolManager::Acquire<DrawAndSelectCardsPlayerAction>();
                keep->Init(args, draw.Value, draw.AmountToKeep);
                action = keep;
            }
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
    // A card bonus is a fixed draw of one card for the owner.
    BonusPlayerAction::SetChildCreator(EBonusType::Card, [](const PlayerActionCreationArgs& args) -> PlayerAction* {
        auto* draw = Orvo::PoolManager::Acquire<DrawCardPlayerAction>();
        draw->Init(args, 1, ECardTarget::Self);
        return draw;
    });
}

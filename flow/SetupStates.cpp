/*
 * Carries out set-up and the research, draft, corporation and solar-phase steps as states whose
 * work runs in Begin. Each finds the flow context or game through the service provider and leaves
 * quietly when it or the game data is missing. Results go into the player boards: offered cards
 * and corporations, draft picks, colours, tags and production, where later states read them. The
 * rotation state therefore needs hands already dealt, and the corporation set-up needs each
 * board's choice already made. Pop-ups pause the game until closed, and two end states hand the
 * turn on and then desynchronize an online game.
 */
#include "flow/SetupStates.h"

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>

#include "actions/ActionContext.h"
#include "actions/PlayerAction.h"
#include "flow/EventBookkeepingStates.h"
#include "flow/FlowStateContext.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/EventHistory.h"
#include "model/GameEvents.h"
#include "model/OnlineSynchronizationService.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "model/QV_TagDataBank.h"

namespace {

// Gives null when the context, the game data or the player's board is missing, so callers have one
// result to test.
QV_PlayerBoardData* Board(IFlowStateContext* context, int playerLocalId)
{
    QV_GameData* data = context ? context->FlowGame().GetGameData() : nullptr;
    return data ? data->GetPlayerBoardData(playerLocalId) : nullptr;
}

// Null when no data set is loaded, so callers must check before reading the definition.
const QV_CorporationData* CorporationOf(IFlowStateContext& context, ECorporationType type)
{
    const QV_GameDataSet* dataSet = context.FlowGame().GetGameDataSet();
    return dataSet && dataSet->CorporationDataSet ? dataSet->CorporationDataSet->GetCardByType(type) : nullptr;
}

// The research pop-up: pauses the driver until it is closed.
void ShowNoCardsResearchPopup(IFlowStateContext& context)
{
    // The pause comes before the pop-up is shown, so even a close callback that ran at once would
    // leave the game unpaused.
    context.SetPaused(true);
    IFlowStatesPresenter& presenter = context.StatesPresenter();
    presenter.ShowPopupYesOnly("", presenter.GetLocalizedText("GameMessage/NoCardsResearch"),
                               [&context] { context.SetPaused(false); });
}

// True just for a change of the money stock. A change of money production, or of another resource,
// returns false and so still runs as a starting action.
bool IsPlainMoneyChange(const QV_CardAction& action)
{
    auto* change = dynamic_cast<const ModifyResourceQuantityAction*>(&action);
    return change && change->Parameters.ResourceType == EResourceType::MegaCredit && !change->Parameters.IsProduction;
}

}  // namespace

// Adds 2 to money production, and only for this corporation in a solo game. Nothing records that
// the bonus was given, so every further call would add another 2: call it once per player.
void GrantOskarelRepublicSoloBonus(IFlowStateContext& context, int playerLocalId)
{
    QV_PlayerBoardData* board = Board(&context, playerLocalId);
    if (!board || board->Corporation != ECorporationType::OskarelRepublic || !context.FlowGame().IsSoloModeGame())
        return;
    if (QV_PlayerProductionResourceData* money = board->ResourceBank ? board->ResourceBank->MegaCredits() : nullptr)
        money->IncrementProductionQuantityValue(2, true);
}

// ---- dealing ----

int InitAvailableCardsState::CardCountToDraw(IFlowStateContext* context) const
{
    const GameVariantDataInfo* variant = context ? context->GetVariantData() : nullptr;
    // Without variant data the last count worked out by Begin stands in, which is 0 before the
    // first deal.
    if (!variant) return m_LastCardCountToDraw;
    return m_isDrawingForNewGen ? variant->AmountOfCardsPerGeneration : variant->AmountOfStartingCards;
}

void InitAvailableCardsState::Begin(IServiceProvider* provider)
{
    IFlowStateContext* context = IFlowStateContext::Of(provider);
    QV_GameData* data = context ? context->FlowGame().GetGameData() : nullptr;
    IGameModelContext* model = context ? context->FlowGame().GetModelContext() : nullptr;
    if (!data || !model) return;
    const int count = CardCountToDraw(context);
    // Stored before the deck check, so the overload without arguments reports this count even when
    // nobody is dealt cards.
    m_LastCardCountToDraw = count;
    const std::vector<int> order = context->FlowGame().GetGenerationPlayerOrder();
    // All or nothing: with 4 cards each and 3 players the deck must hold 12. At 11 no player is
    // dealt anything and the boards keep the offers they had, instead of the last player coming up
    // short.
    if (data->CountRemaningActionCard() < count * static_cast<int>(order.size())) {
        // A reload replays the state silently, as a pop-up here would pause the reload until
        // someone closed it.
        if (!context->FlowGame().IsReloadingGame()) {
            Orvo::Log::Info("Not enought card for research InitAvailableCardsState", Orvo::GameLogTags::StateMachine);
            ShowNoCardsResearchPopup(*context);
        }
        return;
    }
    if (context->FlowGame().IsOnline()) {
        // The deck order is hidden information: online only its size is logged.
        Orvo::Log::DebugLazy(
            [&] { return "Deck Order: [" + std::to_string(data->ActionCardsDeck.size()) + " cards]"; });
    } else {
        std::ostringstream deck;
        for (std::size_t i = 0; i < data->ActionCardsDeck.size(); ++i)
            deck << (i ? ", " : "") << data->ActionCardsDeck[i];
        Orvo::Log::DebugLazy([&] { return "Deck Order: [" + deck.str() + "]"; });
    }
    // Players draw in turn from one shared deck, so this order decides who gets which cards.
    // Changing it would deal different hands from the same deck.
    for (int player : order)
        if (QV_PlayerBoardData* board = data->GetPlayerBoardData(player))
            board->SetAvailableCards(std::make_unique<std::vector<int>>(data->DrawActionCards(count, *model)));
}

void InitAvailableCorporationsState::Begin(IServiceProvider* provider)
{
    IFlowStateContext* context = IFlowStateContext::Of(provider);
    QV_GameData* data = context ? context->FlowGame().GetGameData() : nullptr;
    if (!data) return;
    // Both flags must be set before the loop, because GetAvailableCorporations reads them as
    // members instead of taking them as arguments.
    m_UseBeginnerCorporation = context->UseBeginnerCorporation();
    m_UseExtandedStart = context->UseExtendedStart();
    for (int player : context->FlowGame().GetGenerationPlayerOrder())
        if (QV_PlayerBoardData* board = data->GetPlayerBoardData(player))
            board->SetAvailableCorporations(
                std::make_unique<std::vector<ECorporationType>>(GetAvailableCorporations(*data, *context)));
}

std::vector<ECorporationType> InitAvailableCorporationsState::GetAvailableCorporations(QV_GameData& data,
                                                                                       IFlowStateContext& context)
{
    IGameModelContext* model = context.FlowGame().GetModelContext();
    std::vector<ECorporationType> drawn;
    if (model)
        drawn = data.DrawCorporations(
            m_UseExtandedStart ? m_CorporationCountToDrawExtandedStart : m_CorporationCountToDraw, *model);
    // The beginner corporation comes on top of the drawn ones and stands first: with the default
    // count of 2 the player is offered 3. It is offered even when there is no model context to
    // draw with.
    if (m_UseBeginnerCorporation) drawn.insert(drawn.begin(), ECorporationType::Beginner);
    return drawn;
}

void InitAvailableOndrelCardsState::Begin(IServiceProvider* provider)
{
    IFlowStateContext* context = IFlowStateContext::Of(provider);
    QV_GameData* data = context ? context->FlowGame().GetGameData() : nullptr;
    if (!data) return;
    // Read before the loop because it picks the count for each player's draw: 4 by default, 6 with
    // the extended start.
    m_UseExtandedStart = context->UseExtendedStart();
    for (int player : context->FlowGame().GetGenerationPlayerOrder())
        if (QV_PlayerBoardData* board = data->GetPlayerBoardData(player))
            board->SetAvailableOndrelCards(std::make_unique<std::vector<int>>(GetAvailableOndrelCards(*data)));
}

std::vector<int> InitAvailableOndrelCardsState::GetAvailableOndrelCards(QV_GameData& data)
{
    return data.DrawOndrelCards(m_UseExtandedStart ? m_OndrelCardsCountToDrawExtandedStart : m_OndrelCardsCountToDraw);
}

void SkipResearchState::Begin(IServiceProvider* provider)
{
    IFlowStateContext* context = IFlowStateContext::Of(provider);
    // Shows the same pop-up as a deal that lacks cards, and likewise stays silent during a reload.
    if (context && !context->FlowGame().IsReloadingGame()) ShowNoCardsResearchPopup(*context);
}

// ---- draft ----

void InitDraftCardState::Begin(IServiceProvider* provider)
{
    IFlowStateContext* context = IFlowStateContext::Of(provider);
    if (!context) return;
    // Each player starts the draft with a new empty set, which replaces any picks left from an
    // earlier draft.
    for (int player : context->FlowGame().GetGenerationPlayerOrder())
        if (QV_PlayerBoardData* board = Board(context, player))
            board->SetSelectedDraftCards(std::make_unique<std::set<int>>());
}

void RotateRemainingDraftCardsState::Begin(IServiceProvider* provider)
{
    serviceProvider = provider;
    IFlowStateContext* context = IFlowStateContext::Of(provider);
    QV_GameData* data = context ? context->FlowGame().GetGameData() : nullptr;
    if (!data) {
        serviceProvider = nullptr;
        return;
    }
    // A local copy, so reversing it for the draft direction leaves the game's own order alone.
    std::vector<int> order = context->FlowGame().GetGenerationPlayerOrder();
    if (data->GenerationLevel % 2 != 0) std::reverse(order.begin(), order.end());
    // Returns a copy of the hand, since the board's list is replaced while the cards are still
    // being passed on. A missing board or list counts as an empty hand.
    auto cardsOf = [data](int player) {
        QV_PlayerBoardData* board = data->GetPlayerBoardData(player);
        return board && board->AvailableCards ? *board->AvailableCards : std::vector<int>{};
    };
    if (order.empty()) {
        serviceProvider = nullptr;
        return;
    }
    // Passes the hands round the ring with one hand in transit. For order 1, 2, 3 the carry starts
    // as player 1's cards; step 1 gives them to player 2, step 2 gives 2's to player 3, and step 3
    // wraps round to give 3's to player 1. In an odd generation the reversed order sends 3's to 2,
    // 2's to 1 and 1's to 3.
    std::vector<int> carry = cardsOf(order[0]);
    const std::size_t n = order.size();
    for (std::size_t step = 1; step <= n; ++step) {
        const int player = order[step % n];
        // Saved before the board is overwritten below; otherwise the first hand would travel round
        // to everyone and the others would be lost.
        std::vector<int> before = cardsOf(player);
        std::vector<int> unique;
        std::set<int> seen;
        // Drops repeated ids and keeps the first of each in place: 5, 9, 5 becomes 5, 9.
        for (int card : carry)
            if (seen.insert(card).second) unique.push_back(card);
        if (QV_PlayerBoardData* board = data->GetPlayerBoardData(player))
            board->SetAvailableCards(std::make_unique<std::vector<int>>(std::move(unique)));
        carry = std::move(before);
    }
    serviceProvider = nullptr;
}

void SetDraftedCardsAsAvailableState::Begin(IServiceProvider* provider)
{
    IFlowStateContext* context = IFlowStateContext::Of(provider);
    if (!context) return;
    for (int player : context->FlowGame().GetPlayersLocalIDs())
        if (QV_PlayerBoardData* board = Board(context, player)) {
            // The picks come out of a set, so the new offer is in ascending card id, not in the
            // order picked. A player without picks gets an empty list, which clears whatever was
            // still on offer.
            const std::set<int>* drafted = board->SelectedDraftCards();
            auto cards = std::make_unique<std::vector<int>>();
            if (drafted) cards->assign(drafted->begin(), drafted->end());
            board->SetAvailableCards(std::move(cards));
        }
}

// ---- colours ----

void SetupColorState::Begin(IServiceProvider* provider)
{
    IFlowStateContext* context = IFlowStateContext::Of(provider);
    QV_GameData* data = context ? context->FlowGame().GetGameData() : nullptr;
    if (!data) return;
    const int boards = static_cast<int>(data->PlayerBoardData.size());
    const std::vector<int> order = context->GetPlayerColorOrder(boards);
    // The order counts from 0 and local ids from 1, so entry 0 colours player 1. If the order is
    // shorter than the number of boards, the remaining players keep their colour.
    for (int i = 0; i < boards && i < static_cast<int>(order.size()); ++i)
        if (QV_PlayerBoardData* board = data->GetPlayerBoardData(i + 1))
            board->SetPlayerColor(static_cast<EPlayerColor>(order[static_cast<std::size_t>(i)]));
}

// ---- corporations ----

void PlayerSetupCorporationPassiveEffectsState::Begin(IServiceProvider* provider)
{
    // Cleared first, so a state entered again does not report the end of its previous run. It
    // stays false when the game or its data is missing.
    m_HasFinishedHandlePassiveEffects = false;
    m_CurrentGame = IFlowStateContext::Of(provider);
    m_GameData = m_CurrentGame ? m_CurrentGame->FlowGame().GetGameData() : nullptr;
    if (!m_CurrentGame || !m_GameData) return;
    // All corporations are set up before the triggered reactions play, so a reaction finds every
    // player's corporation in place. The finished flag turns true only when that playback calls
    // back.
    for (int player : m_CurrentGame->FlowGame().GetGenerationPlayerOrder()) SetupPassiveEffectsForPlayer(player);
    m_CurrentGame->StatesPresenter().ShowPlayerTabs();
    m_CurrentGame->PlayTriggeredPassives([this] { m_HasFinishedHandlePassiveEffects = true; });
}

void PlayerSetupCorporationPassiveEffectsState::End()
{
    m_CurrentGame = nullptr;
    m_GameData = nullptr;
    m_HasFinishedHandlePassiveEffects = false;
}

void PlayerSetupCorporationPassiveEffectsState::SetupPassiveEffectsForPlayer(int playerLocalId)
{
    QV_PlayerBoardData* board = m_GameData ? m_GameData->GetPlayerBoardData(playerLocalId) : nullptr;
    if (!board || !m_CurrentGame) return;
    const ECorporationType type = board->Corporation;
    const QV_CorporationData* definition = CorporationOf(*m_CurrentGame, type);
    if (!definition) return;
    IActionContext* actions = m_CurrentGame->FlowGame().GetActionContext();
    // The amount is 0: the corporation card is set up for its resource without being given any.
    if (definition->CanHoldResource) AddCardResource(actions, *board, definition->CardId, definition->HeldResource, 0);
    const PlayerActionCreationArgs args{playerLocalId, definition->CardId, actions};

    // Passive effects go in before the tags and starting actions below, so they are already
    // installed when those changes happen.
    m_CurrentGame->InstallCorporationPassiveEffects(playerLocalId);

    // A corporation without tags counts as one tag of type None. A tag listed twice is counted
    // twice.
    if (board->TagBank) {
        if (definition->Tags.empty()) board->TagBank->IncreaseTagQuantity(ETagType::None, 1);
        else
            for (ETagType tag : definition->Tags) board->TagBank->IncreaseTagQuantity(tag, 1);
    }

    // The beginner corporation skips the starting actions and the solo bonus, but still gets its
    // passive effects, tags and installed actions.
    if (type != ECorporationType::Beginner) {
        for (const auto& action : definition->Actions) {
            // Blue actions are not run here, since they are among those installed further down;
            // running them now would use them during set-up. Plain money changes are left out as
            // well.
            if (!action || action->IsBluePlayerAction || IsPlainMoneyChange(*action)) continue;
            PlayerAction* playerAction = action->CreatePlayerAction(args);
            if (!playerAction) continue;
            playerAction->HandleGameActionEvent(playerAction->CreateActionEvent(), [] {});
            // Returned to the pool last, because a released action may be reused and must not be
            // touched afterwards.
            Orvo::PoolManager::ReleaseAbstract(playerAction);
        }
        GrantOskarelRepublicSoloBonus(*m_CurrentGame, playerLocalId);
    }

    m_CurrentGame->InstallCorporationActions(playerLocalId);

    IFlowSeat* seat = m_CurrentGame->GetSeat(playerLocalId);
    // Only a hard AI seat gets the bonuses; they adjust its resource valuations, not the resources
    // it owns.
    if (seat && seat->AILevel() == EAILevel::Hard && board->PlayerDynamicValues)
        for (const auto& bonus : definition->ResourceAIBonuses)
            board->PlayerDynamicValues->IncrementResourceValue(bonus.ResourceType, bonus.IsProduction,
                                                               bonus.BonusValue);
}

// ---- Redere ----

void GiveRedereEffectState::Begin(IServiceProvider* provider)
{
    IFlowStateContext* context = IFlowStateContext::Of(provider);
    if (!context) return;
    const int current = context->FlowGame().GetCurrentPlayerLocalId();
    QV_PlayerBoardData* board = Board(context, current);
    // The current player is passed over when it owns the corporation itself or already has the
    // public effect, so entering the state twice does not grant it twice.
    if (!board || board->Corporation == ECorporationType::Redere || context->FlowGame().HasRederePublicEffect(current))
        return;
    context->GiveRederePublicEffect(current);
}

int EndGiveRedereEffectState::GetNextPlayerLocalID(const std::vector<int>& nextPlayers, int currentPlayerID)
{
    return ReorderState::NextAfter(nextPlayers, currentPlayerID);
}

void EndGiveRedereEffectState::Begin(IServiceProvider* provider)
{
    IFlowGame* game = FlowGameOf(provider);
    if (!game) return;
    // The current player is looked up in the logged list of next players, and the one after it is
    // provided for the hand-over. Desynchronizing follows once that is done.
    ReorderState::ProvideHandOver(
        provider, GetNextPlayerLocalID(ReorderState::LogNextPlayers(provider), game->GetCurrentPlayerLocalId()));
    if (OnlineSynchronizationService* sync = provider->GetOnlineSynchronization()) sync->Desynchronize();
}

void LastPlayerHandleGiveRedereEffectState::Begin(IServiceProvider* provider)
{
    IFlowStateContext* context = IFlowStateContext::Of(provider);
    EventHistory* history = provider ? provider->GetEventHistory() : nullptr;
    if (!context) return;
    bool complete = false;
    const std::vector<int> order = context->FlowGame().GetGenerationPlayerOrder();
    // Complete only if the newest history entry is a player change and the player who just played
    // is last in the generation order: with order 2, 3, 1 that is player 1. Only the newest entry
    // is examined, so another event recorded in between would make this false.
    if (history && !history->History().empty() && !order.empty())
        if (auto change = std::dynamic_pointer_cast<PlayerChange>(history->History().back().GameStateEvent))
            complete = change->LastPlayingPlayerLocalID == order.back();
    // Written on every run with a context, so an empty history or order resets an earlier true to
    // false.
    context->SetGiveRedereEffectPhaseHandledComplete(complete);
}

// ---- second planet's solar phase ----

void DroviaSolarPhaseCalloutState::Begin(IServiceProvider* provider)
{
    IFlowStateContext* context = IFlowStateContext::Of(provider);
    if (!context) return;
    context->StatesPresenter().ShowGlobalParameters();
    context->StatesPresenter().SolarPhaseCalloutBegin();
}

int EndDroviaSolarPhaseState::GetNextPlayerLocalID(const std::vector<int>& nextPlayers, int currentPlayerID)
{
    return ReorderState::NextAfter(nextPlayers, currentPlayerID);
}

void EndDroviaSolarPhaseState::Begin(IServiceProvider* provider)
{
    IFlowGame* game = FlowGameOf(provider);
    // A solo game has nobody to hand over to, so it neither provides a next player nor
    // desynchronizes.
    if (!game || game->IsSoloModeGame()) return;
    ReorderState::ProvideHandOver(
        provider, GetNextPlayerLocalID(ReorderState::LogNextPlayers(provider), game->GetCurrentPlayerLocalId()));
    if (OnlineSynchronizationService* sync = provider->GetOnlineSynchronization()) sync->Desynchronize();
}

void DisplayPopupState::Begin(IServiceProvider* provider)
{
    IFlowStateContext* context = IFlowStateContext::Of(provider);
    if (!context) return;
    context->SetPaused(true);
    IFlowStatesPresenter& presenter = context->StatesPresenter();
    // The callback keeps the context pointer, so the context must outlive the open pop-up.
    presenter.ShowPopupYesOnly("", presenter.GetLocalizedText(m_LocalizationKey),
                               [context] { context->SetPaused(false); });
}

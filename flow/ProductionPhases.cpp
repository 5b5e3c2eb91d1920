/*
 * Pays out every seat's production at the end of a generation, then moves the game on to the next
 * one. ProductionPhase works as a small scheduler: BeginState opens a gate at once or after a
 * delay, Update picks the next seat in generation order, and HandlePlayerProduction changes its
 * bank and reports back through a callback. PlayerOrderPhase chains presenter delays, changes the
 * generation in the middle and raises its ready flag last. Both take the presenter from the game
 * and fall back on a shared default one.
 */
#include "flow/ProductionPhases.h"

#include "flow/IFlowGame.h"
#include "foundation/Log.h"
#include "model/QV_BlueActionsTracker.h"
#include "model/QV_GameData.h"
#include "model/QV_PassiveValues.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"

namespace {

// Gives callers a reference in every case, so they need no null check. The fallback is static, so
// references to it stay valid inside delayed callbacks.
IFlowPresenter& PresenterOf(IFlowGame* game)
{
    static IFlowPresenter s_None;
    IFlowPresenter* presenter = game ? game->GetPresenter() : nullptr;
    return presenter ? *presenter : s_None;
}

}  // namespace

void ProductionPhase::InitializeData(IServiceProvider* provider)
{
    QV_StateMachine::InitializeData(provider);
    IFlowPresenter& presenter = PresenterOf(m_Game);
    // The old HUD setting has to be read before it is switched off, because EndState puts this
    // value back. CleanData resets it to true, so EndState must come first for the saved value to
    // count.
    m_PreviousHudFunctionalities = presenter.HasFunctionalitiesEnabled();
    presenter.SetHasFunctionalitiesEnabled(false);
    m_PreviousPlayerIDTray = presenter.DisplayedPlayerLocalId();
    m_HandlingPlayerProductionPhase = false;
    m_ReadyForProductionAnimation = false;
    PlayerReadyCount = 0;
    m_PlayerProductionIncreased.clear();
    // Every seat in the order starts as unpaid; Update relies on these entries to tell paying from
    // counting.
    if (m_Game)
        for (int player : m_Game->GetGenerationPlayerOrder()) m_PlayerProductionIncreased[player] = false;
}

void ProductionPhase::BeginState(IServiceProvider* provider)
{
    QV_Phase::BeginState(provider);
    IFlowPresenter& presenter = PresenterOf(m_Game);
    // With nothing to animate the gate opens at once and the HUD is left as it is. Otherwise the
    // first payment waits 1.5 seconds for the timer.
    if (!m_Game || m_Game->IsReloadingGame() || m_Game->ShouldSkipAnimation(true)) {
        m_ReadyForProductionAnimation = true;
    } else {
        presenter.ShowHudElement(EHudPageElements::ActionButtons, false);
        presenter.ShowHudElement(EHudPageElements::GlobalParameters, false);
        presenter.EnableTopActionButtons(false);
        presenter.Delay(1.5f, [this] { m_ReadyForProductionAnimation = true; });
    }
    Orvo::Log::Debug("Entered the Production Phase");
    presenter.ResetPlayerTabs();
}

void ProductionPhase::Update()
{
    if (CannotUpdate() || !m_Game) return;
    const std::vector<int> order = m_Game->GetGenerationPlayerOrder();
    if (!m_ReadyForProductionAnimation || m_HandlingPlayerProductionPhase ||
        PlayerReadyCount >= static_cast<int>(order.size()))
        return;
    const int player = order[static_cast<std::size_t>(PlayerReadyCount)];
    // A seat is paid in one update and counted in a later one. With three seats and no animation,
    // six updates bring PlayerReadyCount to 3.
    if (m_PlayerProductionIncreased[player]) {
        ++PlayerReadyCount;
        return;
    }
    HandlePlayerProduction(player);
}

void ProductionPhase::HandlePlayerProduction(int playerLocalId)
{
    // Blocks Update from starting another seat until done runs, which may be many frames later
    // when an animation plays.
    m_HandlingPlayerProductionPhase = true;
    QV_PlayerBoardData* board =
        m_Game->GetGameData() ? m_Game->GetGameData()->GetPlayerBoardData(playerLocalId) : nullptr;
    // Captures the seat by value because the presenter may call it after this method has returned.
    // The paid mark must be set along with clearing the busy flag, or Update would pay the same
    // seat again.
    auto done = [this, playerLocalId] {
        m_PlayerProductionIncreased[playerLocalId] = true;
        m_HandlingPlayerProductionPhase = false;
    };
    // A seat without a board is marked as done without payment, so the phase still moves on to the
    // next seat.
    if (!board) {
        done();
        return;
    }
    const bool skip = m_Game->IsReloadingGame() || m_Game->ShouldSkipAnimation(m_Game->IsPlayerOpponent(playerLocalId));
    IFlowPresenter& presenter = PresenterOf(m_Game);
    if (!skip) {
        presenter.ShowCallout("GameMessage/PlayerTurnBar", std::to_string(playerLocalId), m_ChangePlayerCalloutDuration,
                              playerLocalId, "", {});
        presenter.SetPlayerTray(playerLocalId);
    }
    QV_PlayerResourceDataBank& bank = *board->ResourceBank;
    // Energy turns into heat.
    const int energy = bank.Energy()->Quantity();
    if (energy > 0) {
        bank.Heat()->IncrementQuantityValue(energy);
        bank.Energy()->SetQuantityValue(0, true);
    }
    // The terraform rating is paid out in MegaCredits.
    if (board->VovavedavuroRating > 0) bank.MegaCredits()->IncrementQuantityValue(board->VovavedavuroRating, true);
    // Each produced resource grows by its production (a negative MegaCredit production takes from the stock).
    for (EResourceType type : ResourcesHelperMethods::ProductionResources()) {
        QV_PlayerProductionResourceData* record = bank.GetResourceByType(type);
        if (record && record->ProductionQuantity != 0) record->IncrementQuantityByProductionQuantity();
    }
    // The bank already holds the final amounts here; the animation only holds back the next seat.
    if (skip) {
        done();
    } else {
        presenter.AnimateProduction(playerLocalId, done);
    }
}

void ProductionPhase::EndState()
{
    IFlowPresenter& presenter = PresenterOf(m_Game);
    // When the game switches to the current player by itself, putting back the old tray would work
    // against that switch.
    if (!(m_Game && m_Game->DoAutomaticallySwitchToCurrentPlayer())) presenter.SetPlayerTray(m_PreviousPlayerIDTray);
    presenter.SetHasFunctionalitiesEnabled(m_PreviousHudFunctionalities);
    QV_Phase::EndState();
}

void ProductionPhase::CleanData()
{
    QV_StateMachine::CleanData();
    m_HandlingPlayerProductionPhase = false;
    m_PlayerProductionIncreased.clear();
    PlayerReadyCount = 0;
    m_ReadyForProductionAnimation = false;
    m_PreviousPlayerIDTray = -1;
    m_PreviousHudFunctionalities = true;
}

void PlayerOrderPhase::InitializeData(IServiceProvider* provider)
{
    QV_StateMachine::InitializeData(provider);
    m_ReadyForPlayerChangeEvent = false;
}

void PlayerOrderPhase::CleanData()
{
    QV_StateMachine::CleanData();
    m_ReadyForPlayerChangeEvent = false;
}

void PlayerOrderPhase::BeginState(IServiceProvider* provider)
{
    QV_Phase::BeginState(provider);
    const bool reloading = !m_Game || m_Game->IsReloadingGame();
    // A skipped animation is not the same as a reload: the four waits add up to 5 seconds when
    // animated, 1 second when only skipped, and 0 on a reload. A missing game is treated as a
    // reload.
    const bool animate = !reloading && !m_Game->ShouldSkipAnimation(false);
    IFlowPresenter& presenter = PresenterOf(m_Game);
    presenter.ShowHudElement(EHudPageElements::PlayerTray, false);
    presenter.ShowHudElement(EHudPageElements::PlayerTabs, false);
    presenter.ShowHudElement(EHudPageElements::GlobalParameters, true);
    presenter.ShowHudElement(EHudPageElements::Deck, true);
    // The sequence runs through the presenter's timer; every wait is 0 while reloading, so it completes at once.
    presenter.Delay(animate ? 1.5f : 0.f, [this, reloading, animate, &presenter] {
        if (!reloading) presenter.RefreshGenerationCounter(true);
        presenter.Delay(reloading ? 0.f : 1.f, [this, animate, &presenter] {
            ChangeGeneration();
            presenter.Delay(animate ? 1.f : 0.f, [this, animate, &presenter] {
                presenter.ShowHudElement(EHudPageElements::GlobalParameters, false);
                presenter.ShowHudElement(EHudPageElements::Deck, false);
                presenter.ShowHudElement(EHudPageElements::PlayerTabs, true);
                // Set at the very end, so whoever waits for this flag finds the generation already
                // changed.
                presenter.Delay(animate ? 1.5f : 0.f, [this] { m_ReadyForPlayerChangeEvent = true; });
            });
        });
    });
}

void PlayerOrderPhase::ChangeGeneration()
{
    QV_GameData* data = m_Game ? m_Game->GetGameData() : nullptr;
    if (!data) return;
    // The level must rise before the loop below, since each tracker is handed the new number.
    data->IncrementGenerationLevel(1);
    PresenterOf(m_Game).RefreshGenerationCounter(false);
    for (const auto& [player, board] : data->PlayerBoardData) {
        if (board->BlueActionsTracker()) board->BlueActionsTracker()->OnGenerationIncrease(data->GenerationLevel);
        // These discounts and exemptions last one generation, so they are cleared for every board
        // and not just for the current player's.
        if (board->PassiveValues) {
            board->PassiveValues->ResetTemporaryCardDiscount();
            board->PassiveValues->ResetTemporaryGlobalParameterDiscount();
            board->PassiveValues->ResetTemporaryIgnoringGlobalParameterRequirements();
        }
        board->ResourceRemovedThisGeneration.clear();
    }
}

/*
 * Runs the steps of the solar phase and the closing of the game. SolarPhase registers the
 * extension steps in use as not done, and HestrelsSolarPhase reports its own as done after raising
 * its tiles. The HUD functions that SolarPhase switches off get their earlier setting back in its
 * EndState. EndGamePhase chains a camera zoom, a callout and the result page through callbacks.
 */
#include "flow/SolarPhases.h"

#include "flow/IFlowGame.h"
#include "foundation/Log.h"
#include "model/EventProvider.h"
#include "model/QV_GameData.h"
#include "model/QV_HestrelsTilesGameData.h"

namespace {

IFlowPresenter& PresenterOf(IFlowGame* game)
{
    // Shared by calls that have no game or presenter, so callers need no null check and may keep
    // the reference in a callback.
    static IFlowPresenter s_None;
    IFlowPresenter* presenter = game ? game->GetPresenter() : nullptr;
    return presenter ? *presenter : s_None;
}

bool HasHestrelsTiles(IFlowGame* game)
{
    QV_GameData* data = game ? game->GetGameData() : nullptr;
    return data && data->HestrelsTiles && data->HestrelsTiles->Count() > 0;
}

}  // namespace

void SolarPhase::InitializeData(IServiceProvider* provider)
{
    QV_StateMachine::InitializeData(provider);
    m_GameInfo = m_Game;
    if (m_Game) {
        if (m_Game->UseDrovia() && m_Game->UseDroviaSolarPhase())
            m_Game->CompleteSolarPhaseStep(EGameExtension::Drovia, false);
        if (m_Game->UseHestrels()) m_Game->CompleteSolarPhaseStep(EGameExtension::Hestrels, false);
    }
    IFlowPresenter& presenter = PresenterOf(m_Game);
    // Read before the switch-off, or EndState would restore the disabled value. CleanData sets the
    // field back to true, so the restore has to come before it.
    m_PreviousHudFunctionalities = presenter.HasFunctionalitiesEnabled();
    presenter.SetHasFunctionalitiesEnabled(false);
    presenter.ShowCallout("Board/drovia_solar_phase", "", 2.f, -1, "SFX_OTHER_PLAYER_TURN", {});
}

void SolarPhase::EndState()
{
    QV_Phase::EndState();
    IFlowPresenter& presenter = PresenterOf(m_Game);
    m_GameInfo = nullptr;
    presenter.SetHasFunctionalitiesEnabled(m_PreviousHudFunctionalities);
}

void SolarPhase::CleanData()
{
    QV_StateMachine::CleanData();
    m_GameInfo = nullptr;
    m_PreviousHudFunctionalities = true;
}

void DroviaSolarPhase::InitializeData(IServiceProvider* provider)
{
    QV_StateMachine::InitializeData(provider);
    m_eventProvider = GetEventProvider();
}

void DroviaSolarPhase::EndState()
{
    // Has to happen before CleanData, which drops the pointer.
    if (m_eventProvider) m_eventProvider->Reset();
    QV_Phase::EndState();
}

void DroviaSolarPhase::CleanData()
{
    QV_StateMachine::CleanData();
    m_eventProvider = nullptr;
}

void HestrelsSolarPhase::BeginState(IServiceProvider* provider)
{
    Orvo::Log::Info("Entered the Hestrels Solar Phase", Orvo::GameLogTags::StateMachine);
    QV_Phase::BeginState(provider);
    if (!HasHestrelsTiles(m_Game)) {
        Orvo::Log::Error("No Hestrels Tile found in Update", Orvo::GameLogTags::StateMachine);
        return;
    }
    // Without an animation there is no callback to wait for, so the step finishes inside
    // BeginState. m_Game is not null here, as HasHestrelsTiles is false without a game.
    if (m_Game->IsReloadingGame() || m_Game->ShouldSkipAnimation(false)) {
        OnAnimFinished();
        return;
    }
    PresenterOf(m_Game).AnimateHestrelsSolarPhase(m_Game->GetCurrentPlayerLocalId(), [this] { OnAnimFinished(); });
}

void HestrelsSolarPhase::OnAnimFinished()
{
    // Checked again because the animation's callback may arrive later, when the tiles seen by
    // BeginState may be gone.
    if (!HasHestrelsTiles(m_Game)) {
        Orvo::Log::Error("No Hestrels Tile found in Update", Orvo::GameLogTags::StateMachine);
        return;
    }
    QV_GameData* data = m_Game->GetGameData();
    data->ResetTrade();
    if (IGameModelContext* context = m_Game->GetModelContext())
        data->HestrelsTiles->ChangeAllHestrelsLevelBy(1, *context);
    m_Game->CompleteSolarPhaseStep(EGameExtension::Hestrels, true);
}

void GiveRedereEffectPhase::BeginState(IServiceProvider* provider)
{
    QV_Phase::BeginState(provider);
    PresenterOf(m_Game).ShowHudElement(EHudPageElements::PlayerTabs, false);
}

void EndGamePhase::InitializeData(IServiceProvider* provider)
{
    QV_StateMachine::InitializeData(provider);
    IsAnimationDone = false;
}

void EndGamePhase::CleanData()
{
    QV_StateMachine::CleanData();
    IsAnimationDone = false;
}

void EndGamePhase::BeginState(IServiceProvider* provider)
{
    IFlowPresenter& presenter = PresenterOf(m_Game);
    presenter.EnableMenuSettingsAndForfeit(false);
    QV_Phase::BeginState(provider);
    // A false from ZoomOutCamera is taken to mean that no callback will come, so the callout is
    // shown directly.
    if (!presenter.ZoomOutCamera(m_ZoomOutSpeed, [this] { ShowFinalCallout(); })) ShowFinalCallout();
}

void EndGamePhase::ShowFinalCallout()
{
    IFlowPresenter& presenter = PresenterOf(m_Game);
    presenter.ShowCallout("EndGame/CalloutFinal", "", 2.f, -1, "", [this, &presenter] {
        presenter.PushResultPage();
        // Turns true after the result page is pushed, so code that waits for it does not run ahead
        // of the page.
        IsAnimationDone = true;
    });
}

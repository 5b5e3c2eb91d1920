// The expansions' solar phase with its Drovia and Hestrels steps, the Redere hand-out and the end of the game.
#pragma once

#include "flow/QV_StateMachine.h"

// Registers the extension steps in use; ends when each has reported itself done.
class SolarPhase : public QV_Phase {
    SOLWEND_CONTENT_CLASS(SolarPhase)
public:
    void InitializeData(IServiceProvider* provider) override;
    void EndState() override;
    void CleanData() override;

private:
    IFlowGame* m_GameInfo = nullptr;
    bool m_PreviousHudFunctionalities = true;
};

// The Drovia step: its inner states ask for and play the chosen global parameter.
class DroviaSolarPhase : public QV_Phase {
    SOLWEND_CONTENT_CLASS(DroviaSolarPhase)
public:
    void InitializeData(IServiceProvider* provider) override;
    void EndState() override;
    void CleanData() override;

private:
    EventProvider* m_eventProvider = nullptr;
};

// The Hestrels step: trade states cleared and every tile one level up, after the board's animation. A plain
// state driven by that animation's callback.
class HestrelsSolarPhase : public QV_Phase {
    SOLWEND_CONTENT_CLASS(HestrelsSolarPhase)
public:
    void BeginState(IServiceProvider* provider) override;
    void Update() override {}
    void OnAnimFinished();
};

// The Redere hand-out; its inner states serve the seats one by one.
class GiveRedereEffectPhase : public QV_Phase {
    SOLWEND_CONTENT_CLASS(GiveRedereEffectPhase)
public:
    void BeginState(IServiceProvider* provider) override;
};

// Zooms out, announces the end and hands over to the results page.
class EndGamePhase : public QV_Phase {
    SOLWEND_CONTENT_CLASS(EndGamePhase)
public:
    float m_ZoomOutSpeed = 1.f;
    bool IsAnimationDone = false;

    void InitializeData(IServiceProvider* provider) override;
    void BeginState(IServiceProvider* provider) override;
    void CleanData() override;

private:
    void ShowFinalCallout();
};

// The end of a generation: every seat's production in generation order, then the change of generation.
#pragma once

#include <map>

#include "flow/QV_StateMachine.h"

// Runs the seats' productions one after another, one seat per frame at most; it replaces the machine step.
class ProductionPhase : public QV_Phase {
    SOLWEND_CONTENT_CLASS(ProductionPhase)
public:
    float m_ChangePlayerCalloutDuration = 2.f;

    int PlayerReadyCount = 0;

    void InitializeData(IServiceProvider* provider) override;
    void BeginState(IServiceProvider* provider) override;
    void Update() override;
    void EndState() override;
    void CleanData() override;

private:
    void HandlePlayerProduction(int playerLocalId);

    bool m_HandlingPlayerProductionPhase = false;
    std::map<int, bool> m_PlayerProductionIncreased;
    bool m_ReadyForProductionAnimation = false;
    int m_PreviousPlayerIDTray = -1;
    bool m_PreviousHudFunctionalities = true;
};

// Moves the game to the next generation and presents it; the player-order change is handled once it is ready.
class PlayerOrderPhase : public QV_Phase {
    SOLWEND_CONTENT_CLASS(PlayerOrderPhase)
public:
    bool ReadyForPlayerChangeEvent() const { return m_ReadyForPlayerChangeEvent; }

    void InitializeData(IServiceProvider* provider) override;
    void BeginState(IServiceProvider* provider) override;
    void CleanData() override;

    // The generation number grows by one; every seat's per-generation state starts anew.
    void ChangeGeneration();

private:
    bool m_ReadyForPlayerChangeEvent = false;
};

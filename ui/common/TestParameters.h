// Process-wide switches of automated runs: seats handed to a test agent, and whether a scripted scenario runs
// (the pages that read it then skip their presentation). Main thread only; nothing resets them.
#pragma once

#include <vector>

class TestParameters {
public:
    enum class ETestScenario : int { None = 0, Cards = 1, StateMachine = 2, RunUntil6thGen = 3 };

    struct CardTestAction {
        int PlayerId = 0;
        int PlayerActionID = 0;
    };

    static inline bool CanSave = true;
    static inline std::vector<CardTestAction> ForcedPlayerActions;
    static inline ETestScenario TestScenario = ETestScenario::None;

    static bool IsHumanReplacedByTestAI() { return m_IsHumanReplacedByTestAI; }
    // Setting it also hands every seat to the AI; clearing it leaves that switch as it is.
    static void SetIsHumanReplacedByTestAI(bool value);
    static bool HaveScenario() { return TestScenario != ETestScenario::None; }

private:
    static inline bool m_IsHumanReplacedByTestAI = false;
};

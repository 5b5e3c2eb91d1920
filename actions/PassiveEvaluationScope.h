// While a scope is open, passive effects count no model event. Evaluations (playability, AI value) change
// copies of the game data, and a copy raises the same class-wide events as the live data.
#pragma once

class PassiveEvaluationScope {
public:
    PassiveEvaluationScope() { ++Depth(); }
    ~PassiveEvaluationScope() { --Depth(); }
    PassiveEvaluationScope(const PassiveEvaluationScope&) = delete;
    PassiveEvaluationScope& operator=(const PassiveEvaluationScope&) = delete;

    static bool IsOpen() { return Depth() > 0; }

private:
    static int& Depth()
    {
        static int s_Depth = 0;
        return s_Depth;
    }
};

// While a scope is open, the game's passive effects count no model event. Evaluations (playability, AI value)
// change copies of the game data, and a copy raises the same class-wide events as the live data. The depth is the
// game's own (kept on its action context).
#pragma once

#include "actions/ActionContext.h"

class PassiveEvaluationScope {
public:
    // A scope over the game behind the context (none without a context).
    explicit PassiveEvaluationScope(IActionContext* context) : m_Context(context)
    {
        if (m_Context) ++m_Context->ContextState().PassiveEvaluationDepth;
    }
    ~PassiveEvaluationScope()
    {
        if (m_Context) --m_Context->ContextState().PassiveEvaluationDepth;
    }
    PassiveEvaluationScope(const PassiveEvaluationScope&) = delete;
    PassiveEvaluationScope& operator=(const PassiveEvaluationScope&) = delete;

    static bool IsOpen(const IActionContext* context)
    {
        return context && context->ContextState().PassiveEvaluationDepth > 0;
    }

private:
    IActionContext* m_Context = nullptr;
};

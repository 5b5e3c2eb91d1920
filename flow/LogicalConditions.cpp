/*
 * Folds the answers of child conditions into one. Begin and End reach every child that is set,
 * even one that IsSatisfied does not get to because an earlier child settled the answer. Null
 * entries are skipped, so a list holding nothing but nulls satisfies AndCondition and fails
 * OrCondition.
 */
#include "flow/LogicalConditions.h"

#include "foundation/Log.h"

void AndCondition::Begin(IServiceProvider* provider)
{
    for (const auto& c : Conditions)
        if (c) c->Begin(provider);
}
void AndCondition::End()
{
    for (const auto& c : Conditions)
        if (c) c->End();
}
bool AndCondition::IsSatisfied()
{
    // With answers true, false, true the third child is not asked, so a child that starts work
    // when polled may start late.
    for (const auto& c : Conditions)
        if (c && !c->IsSatisfied()) return false;
    return true;
}

void OrCondition::Begin(IServiceProvider* provider)
{
    for (const auto& c : Conditions)
        if (c) c->Begin(provider);
}
void OrCondition::End()
{
    for (const auto& c : Conditions)
        if (c) c->End();
}
bool OrCondition::IsSatisfied()
{
    for (const auto& c : Conditions)
        if (c && c->IsSatisfied()) return true;
    return false;
}

void NotCondition::Begin(IServiceProvider* provider)
{
    if (!Condition) {
        Orvo::Log::Error("Condition is null in " + GetName());
        return;
    }
    Condition->Begin(provider);
}
void NotCondition::End()
{
    if (!Condition) {
        Orvo::Log::Error("Condition is null in " + GetName());
        return;
    }
    Condition->End();
}
bool NotCondition::IsSatisfied()
{
    // An unset child is a configuration error reported at Begin; it reads as not satisfied.
    return Condition ? !Condition->IsSatisfied() : false;
}

// Conditions that combine other conditions.
#pragma once

#include "flow/USerializableState.h"

class AndCondition : public USerializableCondition {
    SOLWEND_CONTENT_CLASS(AndCondition)
public:
    std::vector<std::shared_ptr<USerializableCondition>> Conditions;
    void Begin(IServiceProvider* provider) override;
    void End() override;
    // True when every child holds (stops at the first that does not); an empty list holds.
    bool IsSatisfied() override;
};

class OrCondition : public USerializableCondition {
    SOLWEND_CONTENT_CLASS(OrCondition)
public:
    std::vector<std::shared_ptr<USerializableCondition>> Conditions;
    void Begin(IServiceProvider* provider) override;
    void End() override;
    // True at the first child that holds; an empty list does not hold.
    bool IsSatisfied() override;
};

class NotCondition : public USerializableCondition {
    SOLWEND_CONTENT_CLASS(NotCondition)
public:
    std::shared_ptr<USerializableCondition> Condition;
    void Begin(IServiceProvider* provider) override;
    void End() override;
    bool IsSatisfied() override;
};

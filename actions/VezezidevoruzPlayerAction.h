// The resource change of the Vezezidevoruz card: a gain on its own card with an event type and AI weights of its own.
#pragma once

#include "actions/ModifyResourceQuantityPlayerAction.h"

class VezezidevoruzPlayerAction : public ModifyResourceQuantityPlayerAction {
public:
    using ModifyResourceQuantityPlayerAction::Init;
    // The change is mandatory; the weights raise the owner's AI values once the action enters the bank.
    void Init(const PlayerActionCreationArgs& args, const ResourceActionParameters& parameters, ETagType tagRequirement,
              float resourceTypeBonusValue, float tagRequirementBonusValue);
    void Reset() override;
    std::string ClassName() const override { return "VezezidevoruzPlayerAction"; }

    EResourceType CardResource() const { return ResourceType(); }
    ETagType TagRequirement() const { return m_TagRequirement; }
    void AddDyamicValuesModifiers() override;

    // The card-component factory of the Vezezidevoruz definition.
    static void RegisterFactories();

protected:
    float EvaluateAIValueSpecific() override;
    GameActionEventPtr CreateActionEventSpecific() override;

private:
    float m_ResourceTypeBonusValue = 0.0f;
    float m_TagRequirementBonusValue = 0.0f;
    ETagType m_TagRequirement = ETagType::None;
};

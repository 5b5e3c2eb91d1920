// The authored multiplier of a resource change: what is counted, over whom, with its divisor and cap.
#pragma once

#include "model/QV_CardTypes.h"


struct MultiplierParameter {
    static constexpr const char* ContentRecordName = "MultiplierParameter";

    EMultiplierSourceType m_SourceType = EMultiplierSourceType::None;
    ETagType m_TargetTag = ETagType::None;
    ECardTarget m_MultiplierTarget = ECardTarget::Self;
    bool m_IncludePlayedCard = false;
    bool m_CountWildTags = false;
    int m_RequiredTagCountForEffect = 1;
    EResourceType m_TargetResource = EResourceType::None;
    ECardResourceTarget m_TargetCard = ECardResourceTarget::ThisCard;
    int m_QuantityPerMultiplier = 1;
    int m_MaxMultiplier = 0;

    MultiplierParameter() = default;
    // Source PlayerResource (the resource conversion's multiplier).
    MultiplierParameter(int quantityPerMultiplier, ECardTarget multiplierTarget, EResourceType targetResource,
                        int maxMultiplier)
        : m_SourceType(EMultiplierSourceType::PlayerResource),
          m_MultiplierTarget(multiplierTarget),
          m_TargetResource(targetResource),
          m_QuantityPerMultiplier(quantityPerMultiplier),
          m_MaxMultiplier(maxMultiplier) {}

    EMultiplierSourceType SourceType() const { return m_SourceType; }
    ETagType TargetTag() const { return m_TargetTag; }
    ECardTarget MultiplierTarget() const { return m_MultiplierTarget; }
    EResourceType TargetResource() const { return m_TargetResource; }
    ECardResourceTarget TargetCard() const { return m_TargetCard; }
    int QuantityPerMultiplier() const { return m_QuantityPerMultiplier; }
    int MaxMultiplier() const { return m_MaxMultiplier; }
};

// ModifyResourceQuantityPlayerAction.AdditionalCondition: replaces a change's quantity when enough tags are held.
struct AdditionalCondition {
    static constexpr const char* ContentRecordName = "AdditionalCondition";

    EConditionType ConditionType = EConditionType::None;
    int QuantityRequired = 0;
    ETagType TagRequired = ETagType::None;
    int NewQuantity = 0;
};


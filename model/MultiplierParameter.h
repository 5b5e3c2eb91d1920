// The authored multiplier of a resource change: what is counted, over whom, with its divisor and cap.
#pragma once

#include "model/QV_CardTypes.h"

// Holds plain data: no counting or dividing happens here, and the constructors store their
// arguments unchecked. Each constructor sets the fields that its kind of source uses and leaves
// the others at the defaults below, so None in a target field can simply mean that the constructor
// used takes no such argument.
struct MultiplierParameter {
    static constexpr const char* ContentRecordName = "MultiplierParameter";

    EMultiplierSourceType m_SourceType = EMultiplierSourceType::None;
    ETagType m_TargetTag = ETagType::None;
    ECardTarget m_MultiplierTarget = ECardTarget::Self;
    // Of the constructors, only the tag one sets this flag, m_CountWildTags and
    // m_RequiredTagCountForEffect; objects built by the others keep false, false and 1.
    bool m_IncludePlayedCard = false;
    bool m_CountWildTags = false;
    int m_RequiredTagCountForEffect = 1;
    EResourceType m_TargetResource = EResourceType::None;
    ECardResourceTarget m_TargetCard = ECardResourceTarget::ThisCard;
    // Starts at 1 rather than 0, so an untouched value used as a divisor leaves the count as it
    // was.
    int m_QuantityPerMultiplier = 1;
    int m_MaxMultiplier = 0;

    // The serialized fields' names, for the content editor.
    static constexpr const char* SourceTypeField = "m_SourceType";
    // Each string repeats a member's name letter for letter. The compiler does not tie the two
    // together, so renaming a member means changing its string by hand as well.
    static constexpr const char* TargetResourceField = "m_TargetResource";
    static constexpr const char* MultiplierTargetField = "m_MultiplierTarget";
    static constexpr const char* TargetTagField = "m_TargetTag";
    static constexpr const char* QuantityPerMultiplierField = "m_QuantityPerMultiplier";
    static constexpr const char* MaxMultiplierField = "m_MaxMultiplier";
    static constexpr const char* TargetCardField = "m_TargetCard";
    static constexpr const char* CountWildTagsField = "m_CountWildTags";
    static constexpr const char* IncludePlayedCardField = "m_IncludePlayedCard";
    static constexpr const char* RequiredTagCountForEffectField = "m_RequiredTagCountForEffect";

    MultiplierParameter() = default;
    // For a source that needs no tag, resource or card: those targets stay None, None and
    // ThisCard. The two ints have the same type, so swapping them still compiles; with 2 second
    // and 5 last, m_QuantityPerMultiplier is 2 and m_MaxMultiplier is 5.
    MultiplierParameter(EMultiplierSourceType sourceType, int quantityPerMultiplier, ECardTarget multiplierTarget,
                        int maxMultiplier)
        : m_SourceType(sourceType),
          m_MultiplierTarget(multiplierTarget),
          m_QuantityPerMultiplier(quantityPerMultiplier),
          m_MaxMultiplier(maxMultiplier)
    {}
    // Adds a resource to the form above while the caller still names the source. The resource
    // comes before the player target here, the reverse of the PlayerResource constructor below,
    // and the overloads are told apart by the types and order of their arguments.
    MultiplierParameter(EMultiplierSourceType sourceType, int quantityPerMultiplier, EResourceType targetResource,
                        ECardTarget multiplierTarget, int maxMultiplier)
        : m_SourceType(sourceType),
          m_MultiplierTarget(multiplierTarget),
          m_TargetResource(targetResource),
          m_QuantityPerMultiplier(quantityPerMultiplier),
          m_MaxMultiplier(maxMultiplier)
    {}
    // Source Tag (the tag-gain action's multipliers).
    MultiplierParameter(int quantityPerMultiplier, int requiredTagCountForEffect, ETagType targetTag,
                        bool includePlayedCard, ECardTarget multiplierTarget, bool countWild, int maxMultiplier)
        : m_SourceType(EMultiplierSourceType::Tag),
          m_TargetTag(targetTag),
          m_MultiplierTarget(multiplierTarget),
          m_IncludePlayedCard(includePlayedCard),
          m_CountWildTags(countWild),
          m_RequiredTagCountForEffect(requiredTagCountForEffect),
          m_QuantityPerMultiplier(quantityPerMultiplier),
          m_MaxMultiplier(maxMultiplier)
    {}
    // Source ResourceOnCard, counted on the acting player's cards.
    MultiplierParameter(int quantityPerMultiplier, EResourceType targetResource, ECardResourceTarget targetCard,
                        int maxMultiplier)
        : m_SourceType(EMultiplierSourceType::ResourceOnCard),
          m_TargetResource(targetResource),
          m_TargetCard(targetCard),
          m_QuantityPerMultiplier(quantityPerMultiplier),
          m_MaxMultiplier(maxMultiplier)
    {}
    // Source PlayerResource (the resource conversion's multiplier).
    MultiplierParameter(int quantityPerMultiplier, ECardTarget multiplierTarget, EResourceType targetResource,
                        int maxMultiplier)
        : m_SourceType(EMultiplierSourceType::PlayerResource),
          m_MultiplierTarget(multiplierTarget),
          m_TargetResource(targetResource),
          m_QuantityPerMultiplier(quantityPerMultiplier),
          m_MaxMultiplier(maxMultiplier)
    {}

    // Read-only views of the fields. The two tag flags and the required tag count have no accessor
    // and are read from the public members directly.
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

    // With no constructor declared, brace initialization fills these fields in declaration order:
    // a 3 in second place becomes QuantityRequired and a 5 in fourth place becomes NewQuantity.
    // Reordering them would silently change such initializers.
    EConditionType ConditionType = EConditionType::None;
    int QuantityRequired = 0;
    ETagType TagRequired = ETagType::None;
    int NewQuantity = 0;
};

// Card effect definitions: authored factories of passive effects (and, in lists, of actions), and the victory-point
// rule.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/QV_CardAction.h"
#include "model/QV_ResourceConfig.h"

// A forward declaration is enough because this header only takes the type by reference.
class QV_CardData;

// An effect holds authored settings and makes runtime objects from them; it is not the running
// effect itself. A concrete class overrides the creators it supports and keeps the base error for
// the rest, so calling the wrong creator logs and returns null.
class QV_CardEffect : public CardComponent,
                      public IPlayerActionCreator,
                      public IPlayerPassiveEffectCreator,
                      public CardOutcomeQueries {
public:
    static constexpr const char* StaticClassName = "QV_CardEffect";

    // Stays None only for a bare base; the constructor that SOLWEND_CARD_EFFECT generates sets the
    // concrete kind.
    ECardEffect EffectType = ECardEffect::None;
    ECardTarget Target = ECardTarget::Self;
    bool IgnoreEffectInCount = false;
    bool HideInCard = false;

    // Classes that do not override this report the missing name, for example PayWithHeatEffect and
    // OnCardPlayedEffect.
    std::string GetPlayerActionName() const override { return MissingPlayerActionName(); }
    // Base: an error naming the class, and nothing.
    PlayerAction* CreatePlayerAction(const PlayerActionCreationArgs& args) override;
    // Overridden mostly through SOLWEND_PASSIVE_FACTORY, which only forwards to the registered
    // factory below.
    PlayerPassiveEffect* CreatePassiveEffect(const PlayerActionCreationArgs& args) override;

protected:
    // The registered runtime factories (or their missing-factory error).
    PlayerAction* CreateRegisteredPlayerAction(const PlayerActionCreationArgs& args)
    {
        // The effect passes itself along, so a factory sees the field values as they are at this
        // moment. Overrides that adjust a field must do so before calling.
        return CardComponentFactories::CreatePlayerAction(*this, args);
    }
    PlayerPassiveEffect* CreateRegisteredPassiveEffect(const PlayerActionCreationArgs& args)
    {
        // The result is a raw pointer; this class neither stores nor deletes it.
        return CardComponentFactories::CreatePassiveEffect(*this, args);
    }
};
using CardEffectList = std::vector<std::shared_ptr<QV_CardEffect>>;

// Opens a concrete effect's body and supplies its default constructor, so the class must not
// define another one. The using lines keep the inherited overloads visible, because declaring one
// override would otherwise hide the rest of that name. They do not bypass overrides: in a class
// derived from GainOnEffect, a virtual call still reaches GainOnEffect's version.
#define SOLWEND_CARD_EFFECT(Name, Type)            \
    SOLWEND_CONTENT_CLASS(Name)                    \
    using QV_CardEffect::GetResourcesOnAction;     \
    using QV_CardEffect::GetGlobalEffectsOnAction; \
    Name() { EffectType = ECardEffect::Type; }

// For effects whose passive creation needs no preparation. An effect that must set or remember
// something around the call writes the override by hand, as GainOnTagEffect and RederePublicEffect
// do.
#define SOLWEND_PASSIVE_FACTORY                                                             \
    PlayerPassiveEffect* CreatePassiveEffect(const PlayerActionCreationArgs& args) override \
    {                                                                                       \
        return CreateRegisteredPassiveEffect(args);                                         \
    }

// Base of the effects that offer their gained actions at each trigger.
class GainOnEffect : public QV_CardEffect {
public:
    // GainOnEffect leaves EffectType at None; the derived class's constructor sets it.
    static constexpr const char* StaticClassName = "GainOnEffect";
    using QV_CardEffect::GetGlobalEffectsOnAction;
    using QV_CardEffect::GetResourcesOnAction;
    // The one source for the four queries below, so adding an action here also changes what the
    // effect reports. Entries are pointers and may be null.
    CardActionList GainedActions;
    void GetResourcesOnAction(EResourceType& resources) const override
    {
        // Passes the caller's flags on by reference, so the results of several effects can be
        // collected in one variable.
        GetResourcesOnActions(GainedActions, resources);
    }
    // Asks about the gained actions, not the trigger: an effect with an empty list has no draw to
    // report from here.
    bool HaveDrawAction() const override { return HaveDrawActionIn(GainedActions); }
    bool HaveTRAction() const override { return HaveTRActionIn(GainedActions); }
    void GetGlobalEffectsOnAction(EGlobalEffect& effects) const override
    {
        GetGlobalEffectsOnActions(GainedActions, effects);
    }
};

// Carries settings for a passive effect and does no requirement arithmetic itself. It has no
// player action, so CreatePlayerAction ends in the base error.
class ChangeCardRequirementEffect : public QV_CardEffect {
    SOLWEND_CARD_EFFECT(ChangeCardRequirementEffect, ChangeCardRequirement)
    ECardRequirement RequirementToChange = ECardRequirement::GlobalParameterValue;
    EGlobalParameter GlobalParameterRequirementToChange = EGlobalParameter::TemperatureLevel;
    // The default of 0 stands for no change until a value is authored.
    int ValueModifier = 0;
    bool IsAnyGlobalParameter = false;
    std::string GetPlayerActionName() const override { return "ChangeCardRequirementPassiveEffect"; }
    SOLWEND_PASSIVE_FACTORY
};

// A one-value record, kept as its own type with a ContentRecordName beside its field.
struct TilePlaceBonusModifier {
    static constexpr const char* ContentRecordName = "TilePlaceBonusModifier";
    float BonusValue = 0.f;
};

// Reports outcomes from two sources, the gained actions and the tile type that triggers it.
class OnTilePlacedEffect : public GainOnEffect {
    SOLWEND_CARD_EFFECT(OnTilePlacedEffect, OnTilePlaced)
    EGridTileType TileType = EGridTileType::Normal;
    bool KethraOnly = false;
    bool IsOrdaluneSpecialEffect = false;
    TilePlaceBonusModifier TilePlacedBonusModifier;
    std::string GetPlayerActionName() const override { return "OnTilePlacedEffect"; }
    void GetGlobalEffectsOnAction(EGlobalEffect& effects) const override
    {
        // This override replaces the GainOnEffect version, so the base must be called explicitly
        // or the global effects of the gained actions would drop out of the answer.
        GainOnEffect::GetGlobalEffectsOnAction(effects);
        // Adds to the flags already collected above.
        GetGlobalEffectsFromTileType(TileType, effects);
    }
    SOLWEND_PASSIVE_FACTORY
};

// The kind of discount decides what the effect reports: CardPrice gives MegaCredit, TradeCost
// gives TradeEffects, and any other kind adds nothing to either query.
class DiscountEffect : public QV_CardEffect {
    SOLWEND_CARD_EFFECT(DiscountEffect, Discount)
    int DiscountAmount = 0;
    // With the default None both queries below leave the caller's flags unchanged.
    EDiscountType DiscountType = EDiscountType::None;
    bool DiscountIfRequirement = false;
    bool DiscountIsPerTag = false;
    ETagType TagDiscounted = ETagType::None;
    EStandardProject StandardProjectType = EStandardProject::NONE;
    std::string GetPlayerActionName() const override { return "PlayerPassiveEffect"; }
    void GetResourcesOnAction(EResourceType& resources) const override
    {
        // Uses |= so that flags already set by other effects survive; a plain assignment would
        // erase them.
        if (DiscountType == EDiscountType::CardPrice) resources |= EResourceType::MegaCredit;
    }
    void GetGlobalEffectsOnAction(EGlobalEffect& effects) const override
    {
        if (DiscountType == EDiscountType::TradeCost) effects |= EGlobalEffect::TradeEffects;
    }
    SOLWEND_PASSIVE_FACTORY
};

// The victory-point rule of a card or corporation.
class IncreaseVictoryPointEffect : public QV_CardEffect {
    // VPEffect selects the rule, and with it which of the fields below count. For AI weighting,
    // ByTag reads TagType, ByTileType reads TileType, and the two card-resource rules read
    // ResourceType.
    SOLWEND_CARD_EFFECT(IncreaseVictoryPointEffect, IncreaseVictoryPoint)
    static constexpr const char* m_KeyVpBaseLoc = "Board/tray_vp";
    // Static is the default, and it is the one rule whose text is built from Value; the others
    // take their text from the card.
    ECardVPEffect VPEffect = ECardVPEffect::Static;
    int Value = 0;
    ECardTarget VPEffectTarget = ECardTarget::Self;
    EGridTileType TileType = EGridTileType::Normal;
    int TileAmount = 0;
    ETagType TagType = ETagType::None;
    int TagAmount = 0;
    // Reported by GetResourcesOnAction whatever the rule is, so set it only when the rule concerns
    // a resource.
    EResourceType ResourceType = EResourceType::None;
    int CardResourceAmount = 0;
    int HestrelAmount = 0;
    // Used for the AI's valuation and not for the points themselves. With 1.5 and ByTag, the
    // weight of TagType is raised by 1.5.
    float DynamicBonusMultiplier = 0.f;

    std::string GetPlayerActionName() const override { return "IncreaseVictoryPointPlayerAction"; }
    PlayerAction* CreatePlayerAction(const PlayerActionCreationArgs& args) override
    {
        // This effect makes an action and no passive effect, so CreatePassiveEffect still ends in
        // the base error.
        return CreateRegisteredPlayerAction(args);
    }
    void GetResourcesOnAction(EResourceType& resources) const override { resources |= ResourceType; }
    // Adds DynamicBonusMultiplier to the AI weight the rule rewards.
    void HandleDynamicValueModifier(int playerLocalId, IServicePlayerAction& service) const;
    // "{0} {1}" with Value and "Board/tray_vp" for a static rule, else the card's victory-point text.
    std::string GetLocalizeText(const QV_CardData& card) const;
    // A count per an amount: integer division, minus the count for -1, 0 for 0.
    static int CountPerAmount(int count, int amount);
};

// Can be created both as an action and as a passive effect, and the two count wild tags
// differently. Each creator writes CalculateWildTags first and then calls the factory.
class GainOnTagEffect : public GainOnEffect {
    SOLWEND_CARD_EFFECT(GainOnTagEffect, GainOnTag)
    ETagType RequiredTags = ETagType::None;
    // An authored value does not last: both creators overwrite it. After both have run, the field
    // holds the setting of the later call.
    bool CalculateWildTags = true;
    int RequiredTagCountForEffect = 1;
    bool IncludeThisCard = false;
    bool TriggerOnCardPlayed = false;
    bool NeedTagAmountToPlay = false;
    bool ReverseOrderInUI = false;
    std::vector<TagBonus> TagBonuses;
    std::string GetPlayerActionName() const override { return "GainOnTagPlayerAction"; }
    PlayerAction* CreatePlayerAction(const PlayerActionCreationArgs& args) override
    {
        // Self gives true and Opponents gives false. It must be set before the next line, because
        // the factory receives this object.
        CalculateWildTags = Target != ECardTarget::Opponents;
        return CreateRegisteredPlayerAction(args);
    }
    PlayerPassiveEffect* CreatePassiveEffect(const PlayerActionCreationArgs& args) override
    {
        // Passive creation turns wild tags off whatever Target is, replacing what an earlier
        // CreatePlayerAction may have left.
        CalculateWildTags = false;
        return CreateRegisteredPassiveEffect(args);
    }
};

// Needs no settings of its own: the effect type and the inherited GainedActions are its whole
// definition.
class GainOnStandardProjectEffect : public GainOnEffect {
    SOLWEND_CARD_EFFECT(GainOnStandardProjectEffect, GainOnStandardProject)
    SOLWEND_PASSIVE_FACTORY
};

// Reports ResourceType as affected; applying Value is left to the passive effect.
class ChangeConversionRateEffect : public QV_CardEffect {
    SOLWEND_CARD_EFFECT(ChangeConversionRateEffect, ChangeConversionRate)
    EResourceType ResourceType = EResourceType::None;
    int Value = 0;
    std::string GetPlayerActionName() const override { return "ChangeConversionRateEffect"; }
    void GetResourcesOnAction(EResourceType& resources) const override { resources |= ResourceType; }
    SOLWEND_PASSIVE_FACTORY
};

// Works through its passive effect alone, with no action and no action name.
class ProtectFromStealingEffect : public QV_CardEffect {
    SOLWEND_CARD_EFFECT(ProtectFromStealingEffect, ProtectFromStealing)
    bool ProtectOnCard = false;
    std::vector<QV_ResourceData> Resources;
    // Gives an empty name, which differs from the base's missing-action name.
    std::string GetPlayerActionName() const override { return {}; }
    void GetResourcesOnAction(EResourceType& resources) const override
    {
        // This set is fixed and is not derived from Resources, so editing that list leaves the
        // answer the same.
        resources |= EResourceType::Plant | EResourceType::Microbe | EResourceType::Animal;
    }
    SOLWEND_PASSIVE_FACTORY
};

// Pairs a bonus type with its own value, so different bonuses in one list can carry different
// values.
struct TilePlacementBonusValue {
    static constexpr const char* ContentRecordName = "TilePlacementBonusValue";
    EBonusType BonusType = EBonusType::None;
    float Value = 0.f;
};

// The settings describe the placement bonuses; the outcome queries come unchanged from
// GainOnEffect and look at GainedActions only.
class TilePlacementBonusEffect : public GainOnEffect {
    SOLWEND_CARD_EFFECT(TilePlacementBonusEffect, TilePlacementBonusEffect)
    std::vector<EBonusType> PlacementBonuses;
    std::vector<TilePlacementBonusValue> TP_Bonuses;
    std::string GetPlayerActionName() const override { return "TilePlacementBonusPassiveEffect"; }
    SOLWEND_PASSIVE_FACTORY
};

// The threshold and its filters are read by the passive effect, not here. Both spend sources are
// off by default, so an author has to switch on at least one to name a source.
class GainOnSpendEffect : public GainOnEffect {
    SOLWEND_CARD_EFFECT(GainOnSpendEffect, GainOnSpendEffect)
    int SpendAmount = 0;
    bool WithoutDiscounts = false;
    bool SpendOnCard = false;
    bool SpendOnStandardProject = false;
    std::string GetPlayerActionName() const override { return {}; }
    SOLWEND_PASSIVE_FACTORY
};

// Reports Heat although it gains nothing, because the query covers resources the effect deals
// with, spent ones included.
class PayWithHeatEffect : public QV_CardEffect {
    SOLWEND_CARD_EFFECT(PayWithHeatEffect, PayWithHeatEffect)
    void GetResourcesOnAction(EResourceType& resources) const override { resources |= EResourceType::Heat; }
    SOLWEND_PASSIVE_FACTORY
};

// Has no GainedActions list, so its outcomes are stated as constants.
class ZarkunConferenceEffect : public QV_CardEffect {
    SOLWEND_CARD_EFFECT(ZarkunConferenceEffect, ZarkunConference)
    void GetResourcesOnAction(EResourceType& resources) const override { resources |= EResourceType::Science; }
    // Answers yes without conditions, so the effect counts as a drawing one even if a draw never
    // happens.
    bool HaveDrawAction() const override { return true; }
    SOLWEND_PASSIVE_FACTORY
};

class ViralEnhancersEffect : public QV_CardEffect {
    SOLWEND_CARD_EFFECT(ViralEnhancersEffect, ViralEnhancers)
    std::string GetPlayerActionName() const override { return "ViralEnhancersPassiveEffect"; }
    void GetResourcesOnAction(EResourceType& resources) const override
    {
        // The union of possible outcomes; the caller cannot tell from it which one a given trigger
        // will bring.
        resources |= EResourceType::Plant | EResourceType::Microbe | EResourceType::Animal;
    }
    SOLWEND_PASSIVE_FACTORY
};

// The default All leaves the icon kind unrestricted.
class GainOnVictoryPointIconEffect : public GainOnEffect {
    SOLWEND_CARD_EFFECT(GainOnVictoryPointIconEffect, GainOnVictoryPointIcon)
    ECardTypeOfVictoryPointIcon TypeOfIcon = ECardTypeOfVictoryPointIcon::All;
    std::string GetPlayerActionName() const override { return "GainOnVictoryPointIconPassiveEffect"; }
    SOLWEND_PASSIVE_FACTORY
};

// An exchange described by a resource to spend, a resource to gain, a tag and a quantity.
class VezezidevoruzEffect : public QV_CardEffect {
    SOLWEND_CARD_EFFECT(VezezidevoruzEffect, Vezezidevoruz)
    EResourceType m_SpendResource = EResourceType::None;
    EResourceType m_GainResource = EResourceType::None;
    ETagType m_TagRequirement = ETagType::None;
    int m_GainQuantity = 0;
    void GetResourcesOnAction(EResourceType& resources) const override
    {
        // Both sides of the exchange are reported: spending Heat to gain Plant sets both flags.
        resources |= m_SpendResource;
        resources |= m_GainResource;
    }
    SOLWEND_PASSIVE_FACTORY
};

// Takes its action straight from a gained definition and bypasses the registered action factory;
// only the passive effect goes through the registry. The order of GainedActions therefore matters
// here.
class OnGlobalParameterIncreaseEffect : public GainOnEffect {
    SOLWEND_CARD_EFFECT(OnGlobalParameterIncreaseEffect, OnGlobalParameterIncrease)
    int Value = 0;
    EGlobalParameter m_GlobalParameterType = EGlobalParameter::TemperatureLevel;
    std::string GetPlayerActionName() const override { return "OnGlobalParameterIncreaseEffect"; }
    // The action of the first gained definition; the others are not made.
    PlayerAction* CreatePlayerAction(const PlayerActionCreationArgs& args) override;
    SOLWEND_PASSIVE_FACTORY
};

class OnIncreaseResourceEffect : public GainOnEffect {
    // The member below has the same name as the type PlayerAction and hides it inside this class,
    // so the type must be written ::PlayerAction here.
    SOLWEND_CARD_EFFECT(OnIncreaseResourceEffect, OnIncreaseResource)
    ::PlayerAction* PlayerAction = nullptr;  // the last reaction created; owned by the passive-effect bank
    EResourceType ResourceToCheck = EResourceType::None;
    bool IsProduction = false;
    // Gates action creation: while it is false, which is the default, CreatePlayerAction returns
    // null without calling the factory.
    bool IncreaseResourceToCheck = false;
    int AmountToTrigger = 0;
    ECardResourceTarget CardResourceTarget = ECardResourceTarget::ThisCard;
    std::string GetPlayerActionName() const override { return "OnIncreaseResourcePlayerAction"; }
    ::PlayerAction* CreatePlayerAction(const PlayerActionCreationArgs& args) override;
    SOLWEND_PASSIVE_FACTORY
};

// Remembers the passive effect it last made so that the choice id can be asked of the effect
// definition later.
class RederePublicEffect : public QV_CardEffect {
    SOLWEND_CARD_EFFECT(RederePublicEffect, RederePublicEffect)
    PlayerPassiveEffect* m_RederePassiveEffect = nullptr;  // the last passive effect created
    // Reads a passive effect's choice action id; set by the layer that defines the passive effect.
    static std::function<int(const PlayerPassiveEffect&)> s_GetActionChoiceID;
    // Gives 0 until a passive effect exists and the reader has been set. The remembered object is
    // dereferenced, so it must still be alive at the time of the call.
    int ActionChoiceID() const;
    std::string GetPlayerActionName() const override { return "RederePublicPassiveEffect"; }
    void GetResourcesOnAction(EResourceType& resources) const override
    {
        resources |= EResourceType::MegaCredit | EResourceType::Microbe;
    }
    PlayerPassiveEffect* CreatePassiveEffect(const PlayerActionCreationArgs& args) override
    {
        // Stored before returning so that ActionChoiceID sees the newest one. A failed creation
        // stores null, and the id then falls back to 0.
        m_RederePassiveEffect = CreateRegisteredPassiveEffect(args);
        return m_RederePassiveEffect;
    }
};

// Adds only its type to GainOnEffect; what is gained comes from GainedActions.
class OnCardPlayedEffect : public GainOnEffect {
    SOLWEND_CARD_EFFECT(OnCardPlayedEffect, OnCardPlayed)
    SOLWEND_PASSIVE_FACTORY
};

// Combines several effects into one action. Being an effect itself, a list can sit inside another
// list, and the queries then recurse; a list must never contain itself. It creates no passive
// effect of its own.
class EffectsListEffect : public QV_CardEffect {
    SOLWEND_CARD_EFFECT(EffectsListEffect, EffectsList)
    CardEffectList Effects;
    bool IsMandatory = true;
    // Both flags are settings for the created action; the queries ignore them and cover all
    // members.
    bool AllChildsMustBeValid = false;
    std::string GetPlayerActionName() const override { return "EffectsListPlayerAction"; }
    PlayerAction* CreatePlayerAction(const PlayerActionCreationArgs& args) override
    {
        return CreateRegisteredPlayerAction(args);
    }
    void GetResourcesOnAction(EResourceType& resources) const override;
    bool HaveDrawAction() const override;
    bool HaveTRAction() const override;
    void GetGlobalEffectsOnAction(EGlobalEffect& effects) const override;
};

class OnHestrelPlacedEffect : public GainOnEffect {
    SOLWEND_CARD_EFFECT(OnHestrelPlacedEffect, OnHestrelPlaced)
    EHestrelType m_TargetHestrelType = EHestrelType::Any;
    EHestrelType TargetHestrelType() const { return m_TargetHestrelType; }
    std::string GetPlayerActionName() const override { return "OnHestrelPlacedEffect"; }
    SOLWEND_PASSIVE_FACTORY
};

class GainOnFirstTagOfTypeEffect : public GainOnEffect {
    SOLWEND_CARD_EFFECT(GainOnFirstTagOfTypeEffect, GainOnFirstTagOfType)
    ETagType m_TargetedTags = ETagType::None;
    // None by default, meaning no colour is excepted.
    ECardColor m_ExceptColor = ECardColor::None;
    ETagType TargetedTags() const { return m_TargetedTags; }
    ECardColor ExceptColor() const { return m_ExceptColor; }
    std::string GetPlayerActionName() const override { return "GainOnFirstTagOfTypeEffect"; }
    SOLWEND_PASSIVE_FACTORY
};

// Reports Heat as a constant, as it has no list of gained actions to ask.
class VivovIdidaEffect : public QV_CardEffect {
    SOLWEND_CARD_EFFECT(VivovIdidaEffect, VivovIdidaPassiveEffect)
    std::string GetPlayerActionName() const override { return "VivovIdidaPassiveEffect"; }
    void GetResourcesOnAction(EResourceType& resources) const override { resources |= EResourceType::Heat; }
    SOLWEND_PASSIVE_FACTORY
};

class IncreaseLevelBeforeTradeEffect : public QV_CardEffect {
    SOLWEND_CARD_EFFECT(IncreaseLevelBeforeTradeEffect, IncreaseLevelBeforeTrade)
    int m_IncreasedAmount = 1;
    int IncreasedAmount() const { return m_IncreasedAmount; }
    // Reports the trade flag only; the size of the increase is not part of the answer.
    void GetGlobalEffectsOnAction(EGlobalEffect& effects) const override { effects |= EGlobalEffect::TradeEffects; }
    SOLWEND_PASSIVE_FACTORY
};

// Card action definitions: authored factories of runtime actions, with static queries about what they touch.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/CardComponent.h"
#include "model/MultiplierParameter.h"

// One resource or production change, the input of the resource actions.
struct ResourceActionParameters {
    static constexpr const char* ContentRecordName = "ResourceActionParameters";

    // ModifyResourceQuantityAction overwrites this with its own Target each time it creates a
    // player action, so a value set here does not last there.
    ECardTarget Target = ECardTarget::Self;
    EResourceType ResourceType = EResourceType::None;
    int Value = 0;
    // Tells a change of production from a change of the stock of the same ResourceType; ChoicesAre
    // treats the two as different choices.
    bool IsProduction = false;
    EResourceType AlternativePaymentResource = EResourceType::None;
    ECardResourceTarget CardResourceTarget = ECardResourceTarget::ThisCard;
    ETagType CardWithSpecificTag = ETagType::None;
    ERulesException RulesException = ERulesException::None;
    // The field has the same name as its type, so the leading :: is needed to reach the global
    // type from inside this struct. An empty optional means no multiplier, and readers must test
    // it before using it, as GetGlobalEffectsOnAction does.
    std::optional<::MultiplierParameter> MultiplierParameter;
    bool LoseAsMuchAsPossible = false;

    ResourceActionParameters() = default;
    // Sets every field. The argument order differs from the field order: resource and production
    // flag come before the target here, while Target is the first field. Several arguments are
    // plain bool or int, so check positions with care when adding one.
    ResourceActionParameters(EResourceType resourceType, bool isProduction, ECardTarget target, int value,
                             EResourceType alternativePaymentResource, ECardResourceTarget cardResourceTarget,
                             ETagType cardWithSpecificTag, ERulesException rulesException,
                             std::optional<::MultiplierParameter> multiplierParameter, bool loseAsMuchAsPossible)
        : Target(target),
          ResourceType(resourceType),
          Value(value),
          IsProduction(isProduction),
          AlternativePaymentResource(alternativePaymentResource),
          CardResourceTarget(cardResourceTarget),
          CardWithSpecificTag(cardWithSpecificTag),
          RulesException(rulesException),
          MultiplierParameter(std::move(multiplierParameter)),
          LoseAsMuchAsPossible(loseAsMuchAsPossible)
    {}
    // Leaves Value at 0, so a caller that wants a quantity has to assign it afterwards, as
    // MakeChoice does.
    ResourceActionParameters(ECardTarget target, EResourceType resourceType, bool isProduction)
        : Target(target), ResourceType(resourceType), IsProduction(isProduction)
    {}
    // Leaves Target at Self. The type of the first argument tells this overload from the one
    // above, which starts with a target.
    ResourceActionParameters(EResourceType resourceType, int value, bool isProduction)
        : ResourceType(resourceType), Value(value), IsProduction(isProduction)
    {}
};

// Declared ahead so that the list alias can be named before the class is complete. The elements
// are shared, so one definition can sit in several lists at once: ToCardData puts a corporation's
// own action objects into the card view it builds.
class QV_CardAction;
using CardActionList = std::vector<std::shared_ptr<QV_CardAction>>;

// Base of the authored actions. A subclass sets ActionType in its constructor, names its runtime
// action and overrides just the queries that apply to it; for the others it keeps the inherited
// answer. CreatePlayerAction is not const, and several subclasses use that to refresh their own
// fields before calling this version.
class QV_CardAction : public CardComponent, public IPlayerActionCreator, public CardOutcomeQueries {
public:
    static constexpr const char* StaticClassName = "QV_CardAction";

    // Filled in by the subclass constructor. CardUtils::IsActionOfType does not read it but tests
    // the C++ class, so changing this field does not change what that function answers.
    ECardAction ActionType = ECardAction::None;
    ECardTarget Target = ECardTarget::Self;
    bool IsBluePlayerAction = false;

    // Fallback for a subclass that gives no name of its own.
    std::string GetPlayerActionName() const override { return MissingPlayerActionName(); }
    // Base: the registered runtime factory of the class, or the missing-factory error and nothing.
    PlayerAction* CreatePlayerAction(const PlayerActionCreationArgs& args) override
    {
        return CardComponentFactories::CreatePlayerAction(*this, args);
    }
};

// Composite queries over a list of definitions (trade fleet is never passed through).
void GetResourcesOnActions(const CardActionList& list, EResourceType& resources);
// Effects are added to what the caller passes in. Composite actions call these functions on their
// children, which may be composites too, so a list must not contain itself at any depth or the
// walk would not end.
void GetGlobalEffectsOnActions(const CardActionList& list, EGlobalEffect& effects);
// Both yes or no queries stop at the first action that answers true, skip null entries and give
// false for an empty list.
bool HaveDrawActionIn(const CardActionList& list);
bool HaveTRActionIn(const CardActionList& list);

// The global effects of placing a tile type: greenery, city kinds and water kinds.
void GetGlobalEffectsFromTileType(EGridTileType tileType, EGlobalEffect& effects);

// The argument-free queries stay visible next to each class's overrides.
#define SOLWEND_CARD_ACTION_QUERIES            \
    using QV_CardAction::GetResourcesOnAction; \
    using QV_CardAction::GetGlobalEffectsOnAction;

// Type is the ECardAction enumerator, which need not match the class name: ConvertResourceAction
// uses ConvertAnyResource. The classes below have no access label of their own, yet MakeChoice
// sets their fields from outside, so the expansion has to leave a public section open. The using
// lines are needed because an override in a subclass hides the base overloads of the same name.
#define SOLWEND_CARD_ACTION(Name, Type) \
    SOLWEND_CONTENT_CLASS(Name)         \
    SOLWEND_CARD_ACTION_QUERIES         \
    Name() { ActionType = ECardAction::Type; }

// Reports a global effect but no resource. The effect depends on GlobalResourceType alone, so it
// is reported even while Value is 0.
class IncreaseGlobalParameterAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(IncreaseGlobalParameterAction, IncreaseGlobalParameter)
    int Value = 0;
    // Temperature, oxygen, ocean and Drovia each map to one effect flag; any other parameter adds
    // none.
    EGlobalParameter GlobalResourceType = EGlobalParameter::TemperatureLevel;
    std::string GetPlayerActionName() const override { return "IncreaseGlobalParameterPlayerAction"; }
    void GetGlobalEffectsOnAction(EGlobalEffect& effects) const override;
};

// The changed quantity used by MakeChoice, ChoicesAre and CopyFromPlayerAction is
// Parameters.Value, not the Value declared here. Setting one does not update the other.
class ModifyResourceQuantityAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(ModifyResourceQuantityAction, ModifyResourceQuantity)
    int Value = 0;
    // Makes CreatePlayerAction return null. The queries ignore it, so a card still reports the
    // resource and effects of an action that is switched off this way.
    bool DoNotCreatePlayerAction = false;
    ResourceActionParameters Parameters;
    AdditionalCondition ConditionalQuantityChange;
    std::string GetPlayerActionName() const override { return "ModifyResourceQuantityPlayerAction"; }
    // Nothing with DoNotCreatePlayerAction; else copies Target into Parameters.Target first.
    PlayerAction* CreatePlayerAction(const PlayerActionCreationArgs& args) override;
    // Reports just the changed resource; an AlternativePaymentResource or a resource used by the
    // multiplier is not included.
    void GetResourcesOnAction(EResourceType& resources) const override { resources |= Parameters.ResourceType; }
    void GetGlobalEffectsOnAction(EGlobalEffect& effects) const override;
    // Takes a runtime change's resource, quantity and production flag into Parameters.
    void CopyFromPlayerAction(EResourceType resourceType, int quantity, bool isProduction);
};

// One definition serves two runtime actions, chosen by AmountToKeep. With Value 4 and AmountToKeep
// 2 the name is DrawAndSelectCardsPlayerAction; with AmountToKeep 0 it is DrawCardPlayerAction.
class DrawCardAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(DrawCardAction, DrawCard)
    int Value = 0;
    int AmountToKeep = 0;
    std::string GetPlayerActionName() const override
    {
        return AmountToKeep < 1 ? "DrawCardPlayerAction" : "DrawAndSelectCardsPlayerAction";
    }
    // True whatever Value is, since the query tells what kind of action this is and not how much
    // it does.
    bool HaveDrawAction() const override { return true; }
};

class AddTileAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(AddTileAction, AddTile)
    EGridTileType TileType = EGridTileType::Normal;
    // Plays no part in the name or in the reported effects, both of which follow TileType alone.
    ETilePlacementRules TilePlacementRules = ETilePlacementRules::AllAvailableRules;
    std::string GetPlayerActionName() const override;
    void GetGlobalEffectsOnAction(EGlobalEffect& effects) const override
    {
        GetGlobalEffectsFromTileType(TileType, effects);
    }
};

// Shares its runtime name with a DrawCardAction that keeps cards, but does not override
// HaveDrawAction, so it is not reported as a draw the way DrawCardAction is.
class LookAtCardAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(LookAtCardAction, LookAtCard)
    int Value = 0;
    int MaxPurchaseQuantity = 0;
    bool CanTakeCard = false;
    bool IsFree = false;
    std::string GetPlayerActionName() const override { return "DrawAndSelectCardsPlayerAction"; }
};

class IncreaseVovavedavuroRatingAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(IncreaseVovavedavuroRatingAction, IncreaseVovavedavuroRating)
    int Value = 0;
    std::string GetPlayerActionName() const override { return "IncreaseVovavedavuroRatingPlayerAction"; }
    // This is the leaf answer that composites pass upwards and that UpdateCardDataInfo turns into
    // the VovavedavuroRate flag.
    bool HaveTRAction() const override { return true; }
};

class GainForTilesInPlayAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(GainForTilesInPlayAction, GainForTilesInPlay)
    EGridTileType GridTileType = EGridTileType::Normal;
    EResourceType ResourceTypeToGain = EResourceType::None;
    // Inside this class the field hides the free function IsProductionResource, which would need a
    // leading :: to be called from here.
    bool IsProductionResource = false;
    bool IsKethraOnly = false;
    float TilePlacedBonusModifier = 0.f;
    std::string GetPlayerActionName() const override { return "GainForTilesInPlayPlayerAction"; }
    void GetResourcesOnAction(EResourceType& resources) const override { resources |= ResourceTypeToGain; }
    // Uses the same mapping as placing a tile, applied to the tile type this action refers to.
    // With City it adds the City effect, although this definition places nothing itself.
    void GetGlobalEffectsOnAction(EGlobalEffect& effects) const override
    {
        GetGlobalEffectsFromTileType(GridTileType, effects);
    }
};

// The queries give the union over all choices, including ones a player may not pick. A choice
// between drawing a card and placing an ocean therefore reports both a draw action and the Ocean
// effect.
class ActionChoiceAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(ActionChoiceAction, ActionChoice)
    CardActionList ChoiceActions;
    bool IsMandatory = true;
    bool displayVertically = false;
    bool DisplayWithOr = false;
    bool CanAutoResolve = false;
    std::string GetPlayerActionName() const override { return "ActionChoicePlayerAction"; }
    void GetResourcesOnAction(EResourceType& resources) const override
    {
        GetResourcesOnActions(ChoiceActions, resources);
    }
    bool HaveDrawAction() const override { return HaveDrawActionIn(ChoiceActions); }
    bool HaveTRAction() const override { return HaveTRActionIn(ChoiceActions); }
    void GetGlobalEffectsOnAction(EGlobalEffect& effects) const override
    {
        GetGlobalEffectsOnActions(ChoiceActions, effects);
    }
};

// Pairs a cost list with a reward list. Resources, draws and rating changes are looked up in both
// lists, so a resource that is only spent is reported as well.
class SpendToGainAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(SpendToGainAction, SpendToGain)
    bool IsVOTRA = false;
    CardActionList SpendingActions;
    CardActionList ResultingActions;
    std::string GetPlayerActionName() const override { return "SpendToGainPlayerAction"; }
    void GetResourcesOnAction(EResourceType& resources) const override
    {
        GetResourcesOnActions(SpendingActions, resources);
        GetResourcesOnActions(ResultingActions, resources);
    }
    bool HaveDrawAction() const override
    {
        return HaveDrawActionIn(SpendingActions) || HaveDrawActionIn(ResultingActions);
    }
    bool HaveTRAction() const override { return HaveTRActionIn(SpendingActions) || HaveTRActionIn(ResultingActions); }
    // Only the reward side counts here, unlike in the three queries above. A global effect carried
    // by a spending action is not reported.
    void GetGlobalEffectsOnAction(EGlobalEffect& effects) const override
    {
        GetGlobalEffectsOnActions(ResultingActions, effects);
    }
};

// BuildParameters takes the four fields below and fixes everything else: the target is Self and no
// tag or rules exception applies.
class ConvertResourceAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(ConvertResourceAction, ConvertAnyResource)
    EResourceType m_ResourceToConvert = EResourceType::None;
    bool m_IsProduction = false;
    EResourceType m_ResourceToReceive = EResourceType::None;
    int m_Multiplier = 1;
    std::string GetPlayerActionName() const override { return "ConvertAnyResourcePlayerAction"; }
    // Both ends of the conversion are reported, so the action is found under the resource given up
    // and under the one received.
    void GetResourcesOnAction(EResourceType& resources) const override
    {
        resources |= m_ResourceToConvert;
        resources |= m_ResourceToReceive;
    }
    // The parameters the conversion action is created with.
    ResourceActionParameters BuildParameters() const;
};

// Derives from another concrete action. The LookAtCardAction constructor runs first and sets its
// own ActionType, and the constructor here then replaces it. Because of the inheritance,
// IsActionOfType accepts this class for LookAtCard as well as for PeekAndGainOnTagCard.
class PeekAndGainOnTagCardAction : public LookAtCardAction {
    SOLWEND_CONTENT_CLASS(PeekAndGainOnTagCardAction)
    SOLWEND_CARD_ACTION_QUERIES
    PeekAndGainOnTagCardAction() { ActionType = ECardAction::PeekAndGainOnTagCard; }
    ETagType DrawnCardTag = ETagType::None;
    EResourceType CardResourceToGain = EResourceType::None;
    std::string GetPlayerActionName() const override { return "PeekAndGainOnTagPlayerAction"; }
    void GetResourcesOnAction(EResourceType& resources) const override { resources |= CardResourceToGain; }
};

// ChoiceActions is derived data that CreatePlayerAction fills when needed, so it can be empty
// until then. The resource query is not overridden and does not walk these choices.
class IncreaseLowestProductionAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(IncreaseLowestProductionAction, IncreaseLowestProduction)
    CardActionList ChoiceActions;
    std::string GetPlayerActionName() const override { return "IncreaseLowestProductionAction"; }
    // Six one-step production choices, money first and heat last.
    void InitializeChoiceActions();
    // Checks the choices before calling the base, so the factory receives an action whose list is
    // complete. An edited or partly filled list is replaced, not extended.
    PlayerAction* CreatePlayerAction(const PlayerActionCreationArgs& args) override;
};

class FundAwardAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(FundAwardAction, FundAward)
    int m_AwardCost = 0;
    std::string GetPlayerActionName() const override { return "FundAwardPlayerAction"; }
};

class VezezidevoruzAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(VezezidevoruzAction, Vezezidevoruz)
    float m_ResourceTypeBonusValue = 0.f;
    float m_TagRequirementBonusValue = 0.f;
    EResourceType m_SpendResource = EResourceType::None;
    EResourceType m_GainResource = EResourceType::None;
    ETagType m_TagRequirement = ETagType::None;
    int m_GainQuantity = 0;
    std::string GetPlayerActionName() const override { return "VezezidevoruzPlayerAction"; }
    // Reports the spent and the gained resource alike, without telling which is which.
    void GetResourcesOnAction(EResourceType& resources) const override
    {
        resources |= m_SpendResource;
        resources |= m_GainResource;
    }
    ResourceActionParameters BuildParameters() const
    {
        return ResourceActionParameters(m_SpendResource, m_GainQuantity, false);
    }
};

class SelectAndPlayOndrelCardAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(SelectAndPlayOndrelCardAction, SelectAndPlayOndrelCard)
    int Value = 0;
    std::string GetPlayerActionName() const override { return "SelectAndPlayOndrelCardPlayerAction"; }
};

class ReUseActionCardAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(ReUseActionCardAction, ReUseActionCardAction)
    std::string GetPlayerActionName() const override { return "ReUseActionPlayerAction"; }
};

// The class and its enumerator spell Propreties while the returned name spells Properties, so a
// text search for one spelling misses the other.
class DrawCardWithPropretiesAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(DrawCardWithPropretiesAction, DrawCardWithPropreties)
    int Value = 0;
    ECardDataToCheck m_CardDataToCheck = ECardDataToCheck::tag;
    ETagType m_TagToSearch = ETagType::None;
    EResourceType m_IconToSearch = EResourceType::None;
    std::string GetPlayerActionName() const override { return "DrawCardWithPropertiesPlayerAction"; }
    bool HaveDrawAction() const override { return true; }
};

// The enumerator uses a longer name than the class, as it does for AddSRRResourceToCardAction
// below; code that switches on ActionType has to use the long form.
class ChooseSRRCardAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(ChooseSRRCardAction, ChooseSelfReplicatingRobotCardAction)
    std::string GetPlayerActionName() const override { return "ChooseSRRCardPlayerAction"; }
};

class AddSRRResourceToCardAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(AddSRRResourceToCardAction, AddResourceSelfReplicatingRobotCardAction)
    std::string GetPlayerActionName() const override { return "AddSRRResourceToCardPlayerAction"; }
};

// Value and IsProduction are the source, and ChoiceActions is built from them. Changing either
// field has no effect on the list until the next CreatePlayerAction or InitializeChoiceActions, so
// code that reads the list earlier sees the old choices or none.
class IncreaseAnyResourceAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(IncreaseAnyResourceAction, IncreaseAnyResource)
    int Value = 0;
    bool IsProduction = false;
    CardActionList ChoiceActions;
    std::string GetPlayerActionName() const override { return "IncreaseAnyResourceAction"; }
    // One change of Value per production resource, in the production-resource order.
    void InitializeChoiceActions();
    PlayerAction* CreatePlayerAction(const PlayerActionCreationArgs& args) override;
};

// The queries describe GainedActions only. The discard itself adds no flag, so with an empty list
// this action reports nothing through them.
class DiscardCardFromHandAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(DiscardCardFromHandAction, DiscardCardFromHand)
    int NumCardsToDiscard = 1;
    bool ForcedDiscard = false;
    CardActionList GainedActions;
    std::string GetPlayerActionName() const override { return "DiscardCardFromHandPlayerAction"; }
    void GetResourcesOnAction(EResourceType& resources) const override
    {
        GetResourcesOnActions(GainedActions, resources);
    }
    bool HaveDrawAction() const override { return HaveDrawActionIn(GainedActions); }
    bool HaveTRAction() const override { return HaveTRActionIn(GainedActions); }
    void GetGlobalEffectsOnAction(EGlobalEffect& effects) const override
    {
        GetGlobalEffectsOnActions(GainedActions, effects);
    }
};

class AddHestrelAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(AddHestrelAction, AddHestrel)
    bool BypassSingleHestrelLimitation = false;
    std::string GetPlayerActionName() const override { return "BuildHestrelPlayerAction"; }
    // The same flag is raised by ModifyResourceQuantityAction when its multiplier counts Hestrels,
    // so the flag alone does not prove that a card builds one.
    void GetGlobalEffectsOnAction(EGlobalEffect& effects) const override { effects |= EGlobalEffect::BuildHestrel; }
};

class TradeWithHestrelAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(TradeWithHestrelAction, TradeWithHestrel)
    bool AlreadyPaidFor = false;
    std::string GetPlayerActionName() const override { return "TradeWithHestrelPlayerAction"; }
    // Raised for AlreadyPaidFor true or false, and shared with ModifyHestrelTradeLevelAction.
    void GetGlobalEffectsOnAction(EGlobalEffect& effects) const override { effects |= EGlobalEffect::TradeEffects; }
};

// Answers the general draw query besides raising its own effect, so a project card holding it is
// marked with both CardDraw and DrawHestrelTile.
class DrawHestrelTileAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(DrawHestrelTileAction, DrawHestrelTile)
    int m_AmountHestrelToDraw = 0;
    int AmountHestrelToDraw() const { return m_AmountHestrelToDraw; }
    std::string GetPlayerActionName() const override { return "DrawHestrelTilePlayerAction"; }
    bool HaveDrawAction() const override { return true; }
    void GetGlobalEffectsOnAction(EGlobalEffect& effects) const override { effects |= EGlobalEffect::DrawHestrelTile; }
};

// BuildParameters carries over the resource, production flag, target, Value, tag requirement and
// LoseAsMuch. KeepResource is not among them, so code that needs it has to read it from the
// definition.
class StealResourceAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(StealResourceAction, StealResource)
    EResourceType ResourceType = EResourceType::None;
    bool IsResourceProduction = false;
    int Value = 0;
    bool KeepResource = false;
    bool LoseAsMuch = false;
    ETagType TagTypeRequirement = ETagType::None;
    std::string GetPlayerActionName() const override { return "StealResourcePlayerAction"; }
    void GetResourcesOnAction(EResourceType& resources) const override { resources |= ResourceType; }
    ResourceActionParameters BuildParameters() const;
};

struct TagBonus {
    static constexpr const char* ContentRecordName = "TagBonus";
    ETagType TagType = ETagType::None;
    float BonusValue = 0.f;
};

class GainOnTagAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(GainOnTagAction, GainOnTag)
    ETagType RequiredTags = ETagType::None;
    // Recomputed from Target on each CreatePlayerAction, so an authored value does not survive
    // creation. To change the outcome, change Target.
    bool CalculateWildTags = true;
    int RequiredTagCountForAction = 1;
    bool IncludeThisCard = false;
    bool TriggerOnCardPlayed = false;
    bool NeedTagAmountToPlay = false;
    bool ReverseOrderInUI = false;
    std::vector<TagBonus> TagBonuses;
    // The source of the four queries. RequiredTags and TagBonuses are not consulted, so the
    // rewards are reported whether or not the tag condition can be met.
    CardActionList GainedActions;
    std::string GetPlayerActionName() const override { return "GainOnTagPlayerAction"; }
    // Rewrites CalculateWildTags (true unless Target is Opponents), then creates the runtime action.
    PlayerAction* CreatePlayerAction(const PlayerActionCreationArgs& args) override;
    void GetResourcesOnAction(EResourceType& resources) const override
    {
        GetResourcesOnActions(GainedActions, resources);
    }
    bool HaveDrawAction() const override { return HaveDrawActionIn(GainedActions); }
    bool HaveTRAction() const override { return HaveTRActionIn(GainedActions); }
    void GetGlobalEffectsOnAction(EGlobalEffect& effects) const override
    {
        GetGlobalEffectsOnActions(GainedActions, effects);
    }
};

class AddTemporaryDiscountAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(AddTemporaryDiscountAction, AddTemporaryDiscount)
    ETemporaryDiscountType DiscountType = ETemporaryDiscountType::Card;
    int Value = 0;
    std::string GetPlayerActionName() const override { return "AddTemporaryDiscountPlayerAction"; }
};

class CopyProductionAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(CopyProductionAction, CopyProduction)
    ETagType TagType = ETagType::None;
    std::string GetPlayerActionName() const override { return "CopyProductionPlayerAction"; }
};

class ModifyHestrelTradeLevelAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(ModifyHestrelTradeLevelAction, ModifyHestrelTradeLevel)
    int Value = 0;
    bool ExcludeLastAffectedHestrel = false;
    std::string GetPlayerActionName() const override { return "ModifyHestrelTradeLevelPlayerAction"; }
    void GetGlobalEffectsOnAction(EGlobalEffect& effects) const override { effects |= EGlobalEffect::TradeEffects; }
};

class GainTradeFleetAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(GainTradeFleetAction, GainTradeFleet)
    std::string GetPlayerActionName() const override { return "GainTradeFleetPlayerAction"; }
    // Composite actions do not forward this answer. A card is marked with TradeFleet when this
    // action stands directly in its Actions, but not when it sits inside an ActionsListAction or a
    // SpendToGainAction.
    bool HaveGainTradeFleetAction() const override { return true; }
};

class GainAllHestrelsBonusesAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(GainAllHestrelsBonusesAction, GainAllHestrelsBonuses)
};

class SelectAndPlayCardFromHandAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(SelectAndPlayCardFromHandAction, SelectAndPlayCardFromHand)
    int CardDiscount = 0;
    ECardRequirementIgnoring IgnoringGlobalParameterRequirements = ECardRequirementIgnoring::None;
    std::string GetPlayerActionName() const override { return "SelectAndPlayCardFromHandPlayerAction"; }
};

// Answers the queries as ActionChoiceAction does, by the union over its children. IsMandatory and
// AllChildsMustBeValid do not influence those answers.
class ActionsListAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(ActionsListAction, ActionList)
    CardActionList Actions;
    bool IsMandatory = true;
    bool AllChildsMustBeValid = false;
    std::string GetPlayerActionName() const override { return "EffectsListPlayerAction"; }
    void GetResourcesOnAction(EResourceType& resources) const override { GetResourcesOnActions(Actions, resources); }
    bool HaveDrawAction() const override { return HaveDrawActionIn(Actions); }
    bool HaveTRAction() const override { return HaveTRActionIn(Actions); }
    void GetGlobalEffectsOnAction(EGlobalEffect& effects) const override
    {
        GetGlobalEffectsOnActions(Actions, effects);
    }
};

class DovidoruZadirTurnCardFaceDownAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(DovidoruZadirTurnCardFaceDownAction, DovidoruZadirTurnCardFaceDown)
    bool IsMandatory = true;
    std::string GetPlayerActionName() const override { return "DovidoruZadirTurnCardFaceDownPlayerAction"; }
};

// The numbers are compile-time constants shared by all instances, so content cannot set them per
// card as it can with Value in DrawCardAction.
class UvraSulphurResearchAction : public QV_CardAction {
    SOLWEND_CARD_ACTION(UvraSulphurResearchAction, UvraSulphurResearch)
    static constexpr int RequiredTagCount = 3;
    static constexpr int DefaultDraw = 1;
    static constexpr int ConditionalDraw = 3;
    std::string GetPlayerActionName() const override { return "DrawCardByTagConditionPlayerAction"; }
};

// The players an ECardTarget names, from the game's seat order.
struct CardTargetHelper {
    static std::vector<int> GetTargetList(ECardTarget target, int playerId, const std::vector<int>& playersLocalIds);
};

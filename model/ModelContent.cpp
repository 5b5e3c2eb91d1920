// Explicit registration of every content class and record of the model.
#include "model/ContentRegistry.h"
#include "model/LocalizationTable.h"
#include "model/QV_GameDataSet.h"

namespace {

// Registers the fields shared by project cards, corporations and Hestrel tiles, so the three
// registrations can't drift apart. They are attached to the concrete class T, since QV_CardData
// itself is registered without fields; a new card class therefore has to call this helper too. The
// builder comes by non-const reference, so the caller needs a named builder and can't pass a
// temporary.
template <typename T>
void AddCardDataFields(ContentClassBuilder<T>& b)
{
    b.Field("CardDisplayedId", &T::CardDisplayedId)
        .Field("CanHoldResource", &T::CanHoldResource)
        .Field("HeldResource", &T::HeldResource)
        .Field("VictoryPointEffect", &T::VictoryPointEffect)
        .Field("Tags", &T::Tags)
        .Field("ReplacedCardId", &T::ReplacedCardId)
        .Field("Actions", &T::Actions);
}

// Registers the components that become runtime actions, starting with CardComponent, the root that
// effects and requirements name as their base too. It runs before those two groups, so the root is
// registered by the time they refer to it. The string in a Field or Required call is the key the
// registry knows the member by; renaming the C++ member doesn't rename the key. Required marks a
// field the content has to give, while one registered with Field may be left out and keeps its C++
// default.
void RegisterActions(ContentRegistry& r)
{
    // The argument false is passed for components, here and in the effect and requirement
    // functions, while RegisterAssets passes true. ActionPriority is registered once for the whole
    // component tree: of two runtime actions with priorities 5 and 2, the one with 5 runs first.
    r.Class<CardComponent>(false)
        .Describe(
            "Base of every card component. `ActionPriority`: the priority of the runtime action made from it (higher "
            "runs first).")
        .Field("ActionPriority", &CardComponent::ActionPriority);
    // Holds the two fields the action classes below have in common, so they don't register them
    // again. With IsBluePlayerAction set, playing the card produces no action from the component;
    // it is there for later, repeated use.
    r.Class<QV_CardAction>(false, "CardComponent")
        .Describe(
            "Base of the action components. `Target`: whose resources, tags or tiles the action concerns (where the "
            "class uses it). `IsBluePlayerAction`: a repeatable card action (blue cards, corporations); playing the "
            "card makes nothing from it.")
        .Field("Target", &QV_CardAction::Target)
        .Field("IsBluePlayerAction", &QV_CardAction::IsBluePlayerAction);
    // Bases are named by string, not by C++ type, so this text has to match the registered name
    // exactly. It points at a string literal, which outlives the function even if a builder keeps
    // the pointer.
    const char* base = "QV_CardAction";
    // Value counts steps, not track units. On a track whose IncreaseMultiplier is 2, a Value of 3
    // moves the parameter by 6 units.
    r.Class<IncreaseGlobalParameterAction>(false, base)
        .Describe("Raises `GlobalResourceType` by `Value` steps (bonuses of the track included).")
        .Required("Value", &IncreaseGlobalParameterAction::Value)
        .Required("GlobalResourceType", &IncreaseGlobalParameterAction::GlobalResourceType);
    // Parameters.Target is overwritten by the component's own Target at creation, so content has
    // to set the outer one. ConditionalQuantityChange replaces the quantity and doesn't add to it:
    // with a quantity of 1, a NewQuantity of 3 and a QuantityRequired of 2, a player with two
    // matching tags gets 3, not 4, and a player with one gets 1.
    r.Class<ModifyResourceQuantityAction>(false, base)
        .Describe(
            "Changes a stock, a production or card resources as `Parameters` say (negative values take away); `Target` "
            "is copied into `Parameters.Target` at creation. `DoNotCreatePlayerAction`: the component is data only (a "
            "corporation's starting money). `ConditionalQuantityChange`: replaces the quantity when the player holds "
            "enough tags.")
        .Field("Value", &ModifyResourceQuantityAction::Value)
        .Field("DoNotCreatePlayerAction", &ModifyResourceQuantityAction::DoNotCreatePlayerAction)
        .Required("Parameters", &ModifyResourceQuantityAction::Parameters)
        .Field("ConditionalQuantityChange", &ModifyResourceQuantityAction::ConditionalQuantityChange);
    // AmountToKeep chooses between two flows. Value 4 with AmountToKeep 2 draws four cards, of
    // which the player keeps two; with AmountToKeep below 1 it is a plain draw of four.
    r.Class<DrawCardAction>(false, base)
        .Describe(
            "Draws `Value` cards for `Target`; with `AmountToKeep` of 1 or more the player keeps that many of them.")
        .Required("Value", &DrawCardAction::Value)
        .Field("AmountToKeep", &DrawCardAction::AmountToKeep);
    r.Class<AddTileAction>(false, base)
        .Describe("Places a tile of `TileType` following `TilePlacementRules`.")
        .Required("TileType", &AddTileAction::TileType)
        .Required("TilePlacementRules", &AddTileAction::TilePlacementRules);
    // Three fields together decide what the player may take: CanTakeCard allows it at all,
    // MaxPurchaseQuantity sets the upper limit and IsFree drops the payment. With Value 4 and a
    // maximum of 2, the player ends up with none, one or two of the four cards.
    r.Class<LookAtCardAction>(false, base)
        .Describe(
            "Draws `Value` cards and lets the player keep up to `MaxPurchaseQuantity` (`IsFree`: without paying; "
            "`CanTakeCard`: taking allowed).")
        .Field("Value", &LookAtCardAction::Value)
        .Field("MaxPurchaseQuantity", &LookAtCardAction::MaxPurchaseQuantity)
        .Field("CanTakeCard", &LookAtCardAction::CanTakeCard)
        .Field("IsFree", &LookAtCardAction::IsFree);
    r.Class<IncreaseVovavedavuroRatingAction>(false, base)
        .Describe("Raises the owner's terraform rating by `Value`.")
        .Required("Value", &IncreaseVovavedavuroRatingAction::Value);
    // IsProductionResource changes what is gained, while IsKethraOnly narrows what is counted.
    // TilePlacedBonusModifier touches neither: it feeds the AI's weighting of the tile, so tuning
    // it leaves the reward as it was.
    r.Class<GainForTilesInPlayAction>(false, base)
        .Describe(
            "Gives `ResourceTypeToGain` (production with `IsProductionResource`) per `GridTileType` tile counted for "
            "`Target` (`IsKethraOnly`: the planet's own map only); `TilePlacedBonusModifier` is added to the AI weight "
            "of that tile while it exists.")
        .Required("GridTileType", &GainForTilesInPlayAction::GridTileType)
        .Required("ResourceTypeToGain", &GainForTilesInPlayAction::ResourceTypeToGain)
        .Field("IsProductionResource", &GainForTilesInPlayAction::IsProductionResource)
        .Field("IsKethraOnly", &GainForTilesInPlayAction::IsKethraOnly)
        .Field("TilePlacedBonusModifier", &GainForTilesInPlayAction::TilePlacedBonusModifier);
    // The key displayVertically starts with a lower-case letter, unlike its neighbours, and has to
    // be spelled that way. It and DisplayWithOr shape the card view and have no part in which
    // entries of ChoiceActions are offered.
    r.Class<ActionChoiceAction>(false, base)
        .Describe(
            "The player picks one of `ChoiceActions`. `IsMandatory`; `displayVertically`, `DisplayWithOr`: card view "
            "layout; `CanAutoResolve`.")
        .Required("ChoiceActions", &ActionChoiceAction::ChoiceActions)
        .Field("IsMandatory", &ActionChoiceAction::IsMandatory)
        .Field("displayVertically", &ActionChoiceAction::displayVertically)
        .Field("DisplayWithOr", &ActionChoiceAction::DisplayWithOr)
        .Field("CanAutoResolve", &ActionChoiceAction::CanAutoResolve);
    // Both lists are Required because the action is an exchange. The entries of SpendingActions
    // add up and are not alternatives: a player who can cover one of two entries can't make the
    // exchange.
    r.Class<SpendToGainAction>(false, base)
        .Describe(
            "Spends by `SpendingActions` (each mandatory) to gain `ResultingActions`. `IsVOTRA`: the rule of that "
            "corporation.")
        .Field("IsVOTRA", &SpendToGainAction::IsVOTRA)
        .Required("SpendingActions", &SpendToGainAction::SpendingActions)
        .Required("ResultingActions", &SpendToGainAction::ResultingActions);
    // m_IsProduction speaks of the resource given up. With m_Multiplier 2, converting 3 units of
    // m_ResourceToConvert yields 6 of m_ResourceToReceive.
    r.Class<ConvertResourceAction>(false, base)
        .Describe(
            "Converts `m_ResourceToConvert` (production with `m_IsProduction`) into `m_ResourceToReceive`, "
            "`m_Multiplier` per unit.")
        .Required("m_ResourceToConvert", &ConvertResourceAction::m_ResourceToConvert)
        .Field("m_IsProduction", &ConvertResourceAction::m_IsProduction)
        .Required("m_ResourceToReceive", &ConvertResourceAction::m_ResourceToReceive)
        .Field("m_Multiplier", &ConvertResourceAction::m_Multiplier);
    // Names LookAtCardAction as its base instead of the shared base string, so that class has to
    // stay registered under this name. The fields that come with it have no influence here: one
    // card is looked at whatever Value says, and a card without DrawnCardTag adds no resource.
    r.Class<PeekAndGainOnTagCardAction>(false, "LookAtCardAction")
        .Describe(
            "Looks at one card; when it bears `DrawnCardTag`, adds one `CardResourceToGain` to the card. The look-at "
            "fields are not used.")
        .Required("DrawnCardTag", &PeekAndGainOnTagCardAction::DrawnCardTag)
        .Required("CardResourceToGain", &PeekAndGainOnTagCardAction::CardResourceToGain);
    // There are no fields to register, since the raise of one and the six productions compared are
    // fixed in code. With productions of 2, 0, 1, 3, 1 and 4, the one at 0 becomes 1.
    r.Class<IncreaseLowestProductionAction>(false, base)
        .Describe("Raises by one the lowest of the player's six productions (the choices are made in code).");
    r.Class<FundAwardAction>(false, base)
        .Describe("Funds an award at the price `m_AwardCost`.")
        .Required("m_AwardCost", &FundAwardAction::m_AwardCost);
    // The two BonusValue fields are weights for the AI's judgement. Changing them alters how an AI
    // rates the action, not the exchange it makes, which follows from the spend, gain, tag and
    // quantity fields.
    r.Class<VezezidevoruzAction>(false, base)
        .Describe(
            "That corporation's action: spends `m_SpendResource` to gain `m_GainQuantity` of `m_GainResource`, with "
            "the tag `m_TagRequirement`; the two bonus values tune the AI.")
        .Field("m_ResourceTypeBonusValue", &VezezidevoruzAction::m_ResourceTypeBonusValue)
        .Field("m_TagRequirementBonusValue", &VezezidevoruzAction::m_TagRequirementBonusValue)
        .Required("m_SpendResource", &VezezidevoruzAction::m_SpendResource)
        .Required("m_GainResource", &VezezidevoruzAction::m_GainResource)
        .Field("m_TagRequirement", &VezezidevoruzAction::m_TagRequirement)
        .Required("m_GainQuantity", &VezezidevoruzAction::m_GainQuantity);
    r.Class<SelectAndPlayOndrelCardAction>(false, base)
        .Describe("Draws `Value` Ondrel cards and offers to play one.")
        .Required("Value", &SelectAndPlayOndrelCardAction::Value);
    r.Class<ReUseActionCardAction>(false, base).Describe("Uses again an action of a played card.");
    // m_CardDataToCheck selects which search field is read, and that is why neither search field
    // is Required: tag goes with m_TagToSearch and icon with m_IconToSearch. Content has to fill
    // in the one that belongs to the chosen mode.
    r.Class<DrawCardWithPropretiesAction>(false, base)
        .Describe(
            "Draws `Value` cards that bear the tag `m_TagToSearch` (`m_CardDataToCheck` `tag`) or whose components "
            "touch `m_IconToSearch` (`icon`).")
        .Required("Value", &DrawCardWithPropretiesAction::Value)
        .Required("m_CardDataToCheck", &DrawCardWithPropretiesAction::m_CardDataToCheck)
        .Field("m_TagToSearch", &DrawCardWithPropretiesAction::m_TagToSearch)
        .Field("m_IconToSearch", &DrawCardWithPropretiesAction::m_IconToSearch);
    r.Class<ChooseSRRCardAction>(false, base).Describe("Chooses the card of the self-replicating robots.");
    r.Class<AddSRRResourceToCardAction>(false, base).Describe("Adds a resource to the self-replicating robots' card.");
    r.Class<IncreaseAnyResourceAction>(false, base)
        .Describe(
            "The player picks one of the six board resources and gains `Value` of it (its production with "
            "`IsProduction`).")
        .Required("Value", &IncreaseAnyResourceAction::Value)
        .Field("IsProduction", &IncreaseAnyResourceAction::IsProduction);
    // The discard comes first and GainedActions afterwards, so the reward is given once the cards
    // are gone. ForcedDiscard takes away the choice to decline.
    r.Class<DiscardCardFromHandAction>(false, base)
        .Describe(
            "Discards `NumCardsToDiscard` cards from hand (`ForcedDiscard`: mandatory), then gives `GainedActions`.")
        .Field("NumCardsToDiscard", &DiscardCardFromHandAction::NumCardsToDiscard)
        .Field("ForcedDiscard", &DiscardCardFromHandAction::ForcedDiscard)
        .Field("GainedActions", &DiscardCardFromHandAction::GainedActions);
    r.Class<AddHestrelAction>(false, base)
        .Describe("Builds a Hestrel marker (`BypassSingleHestrelLimitation`: even beside one of the player's own).")
        .Field("BypassSingleHestrelLimitation", &AddHestrelAction::BypassSingleHestrelLimitation);
    // AlreadyPaidFor is for a trade granted by something that has settled the price; left unset,
    // the trade asks for its cost as usual.
    r.Class<TradeWithHestrelAction>(false, base)
        .Describe("Trades with a Hestrel tile (`AlreadyPaidFor`: the trade cost is not asked).")
        .Field("AlreadyPaidFor", &TradeWithHestrelAction::AlreadyPaidFor);
    r.Class<DrawHestrelTileAction>(false, base)
        .Describe("Brings `m_AmountHestrelToDraw` Hestrel tiles into play.")
        .Required("m_AmountHestrelToDraw", &DrawHestrelTileAction::m_AmountHestrelToDraw);
    // Value is negative because it is the change applied to the victim: -3 takes three units away.
    // KeepResource then decides whether the thief receives them or they are simply lost. With
    // LoseAsMuch, a victim holding 2 loses those 2 instead of the full 3.
    r.Class<StealResourceAction>(false, base)
        .Describe(
            "Takes `Value` (negative) of `ResourceType` (production with `IsResourceProduction`) from a victim among "
            "`Target`; `KeepResource`: the thief gains it; `LoseAsMuch`: the victim loses what it has; "
            "`TagTypeRequirement`: only cards with that tag.")
        .Required("ResourceType", &StealResourceAction::ResourceType)
        .Field("IsResourceProduction", &StealResourceAction::IsResourceProduction)
        .Required("Value", &StealResourceAction::Value)
        .Field("KeepResource", &StealResourceAction::KeepResource)
        .Field("LoseAsMuch", &StealResourceAction::LoseAsMuch)
        .Field("TagTypeRequirement", &StealResourceAction::TagTypeRequirement);
    // Record takes the registered name as an argument, whereas the Class calls pass none for the
    // class itself. Both members are Required, as a bonus needs its tag type and its value to mean
    // anything.
    r.Record<TagBonus>("TagBonus")
        .Required("TagType", &TagBonus::TagType)
        .Required("BonusValue", &TagBonus::BonusValue);
    // Tags are counted in groups: with a RequiredTagCountForAction of 2 and five matching tags,
    // GainedActions is given twice and the fifth tag is left over. Setting CalculateWildTags in
    // content has no lasting effect, since creation overwrites it: a Target of Opponents makes it
    // false, another Target makes it true.
    r.Class<GainOnTagAction>(false, base)
        .Describe(
            "Gives `GainedActions` (resource changes, draws, rating raises) once per `RequiredTagCountForAction` tags "
            "of `RequiredTags` held by `Target` (`IncludeThisCard`: the card's own tags count). `CalculateWildTags` is "
            "rewritten at creation (true unless `Target` is `Opponents`). `TagBonuses` tune the AI.")
        .Required("RequiredTags", &GainOnTagAction::RequiredTags)
        .Field("CalculateWildTags", &GainOnTagAction::CalculateWildTags)
        .Field("RequiredTagCountForAction", &GainOnTagAction::RequiredTagCountForAction)
        .Field("IncludeThisCard", &GainOnTagAction::IncludeThisCard)
        .Field("TriggerOnCardPlayed", &GainOnTagAction::TriggerOnCardPlayed)
        .Field("NeedTagAmountToPlay", &GainOnTagAction::NeedTagAmountToPlay)
        .Field("ReverseOrderInUI", &GainOnTagAction::ReverseOrderInUI)
        .Field("TagBonuses", &GainOnTagAction::TagBonuses)
        .Required("GainedActions", &GainOnTagAction::GainedActions);
    // Applies to the next card and is then spent; a discount that stays in force is a
    // DiscountEffect. DiscountType decides whether Value lowers the card's price or eases its
    // global-parameter requirements.
    r.Class<AddTemporaryDiscountAction>(false, base)
        .Describe(
            "A discount of `Value` on the next card (`Card`) or on its global-parameter requirements "
            "(`GlobalParameter`).")
        .Required("DiscountType", &AddTemporaryDiscountAction::DiscountType)
        .Required("Value", &AddTemporaryDiscountAction::Value);
    r.Class<CopyProductionAction>(false, base)
        .Describe("Copies the production of a card bearing `TagType`.")
        .Field("TagType", &CopyProductionAction::TagType);
    r.Class<ModifyHestrelTradeLevelAction>(false, base)
        .Describe("Moves Hestrel trade levels by `Value` (`ExcludeLastAffectedHestrel`).")
        .Required("Value", &ModifyHestrelTradeLevelAction::Value)
        .Field("ExcludeLastAffectedHestrel", &ModifyHestrelTradeLevelAction::ExcludeLastAffectedHestrel);
    r.Class<GainTradeFleetAction>(false, base).Describe("Gives one more trade fleet.");
    r.Class<GainAllHestrelsBonusesAction>(false, base).Describe("Gives the marker bonuses of every Hestrel tile.");
    // Two separate reliefs: CardDiscount lowers the price, and the list waives requirements for
    // the parameters it names. A requirement on a global parameter that is not in the list still
    // has to be met.
    r.Class<SelectAndPlayCardFromHandAction>(false, base)
        .Describe("Plays a card from hand with `CardDiscount` off and the listed global-parameter requirements waived.")
        .Field("CardDiscount", &SelectAndPlayCardFromHandAction::CardDiscount)
        .Field("IgnoringGlobalParameterRequirements",
               &SelectAndPlayCardFromHandAction::IgnoringGlobalParameterRequirements);
    // Carries out the whole list, where ActionChoiceAction carries out one entry. The order in
    // content matters, because a later action meets the state that the earlier ones have left.
    r.Class<ActionsListAction>(false, base)
        .Describe("Every one of `Actions`, in order (`IsMandatory`, `AllChildsMustBeValid`).")
        .Required("Actions", &ActionsListAction::Actions)
        .Field("IsMandatory", &ActionsListAction::IsMandatory)
        .Field("AllChildsMustBeValid", &ActionsListAction::AllChildsMustBeValid);
    r.Class<DovidoruZadirTurnCardFaceDownAction>(false, base)
        .Describe("That corporation's turning of its card (`IsMandatory`).")
        .Field("IsMandatory", &DovidoruZadirTurnCardFaceDownAction::IsMandatory);
    // The draws of 1 and 3 and the kind of tag are fixed in code, so no field is registered. A
    // player with 2 such tags still draws 1 card; the third tag raises the draw to 3.
    r.Class<UvraSulphurResearchAction>(false, base)
        .Describe("Draws 1 card, or 3 when the player holds 3 tags of the kind that the rule names.");
}

// Registers the passive side of cards: components that react to events or bend a rule, as opposed
// to actions that are carried out. The first class here names CardComponent as its base, which
// RegisterActions registers, so that function has to run earlier.
void RegisterEffects(ContentRegistry& r)
{
    // Target has another meaning here than in QV_CardAction: there it says whose goods the action
    // concerns, here whose events set the effect off. IgnoreEffectInCount and HideInCard influence
    // counting and display and don't switch the effect off.
    r.Class<QV_CardEffect>(false, "CardComponent")
        .Describe(
            "Base of the effect components. `Target`: whose events trigger the effect (`Self`, `Opponents`, "
            "`Everyone`). `IgnoreEffectInCount`: left out of a corporation's effect count. `HideInCard`: not shown on "
            "the card.")
        .Field("Target", &QV_CardEffect::Target)
        .Field("IgnoreEffectInCount", &QV_CardEffect::IgnoreEffectInCount)
        .Field("HideInCard", &QV_CardEffect::HideInCard);
    // An intermediate base that carries GainedActions for the triggered effects below, so they
    // don't register it themselves. The field is not Required, which lets a derived effect leave
    // it out.
    r.Class<GainOnEffect>(false, "QV_CardEffect")
        .Describe("Base of the effects that give `GainedActions` at each trigger.")
        .Field("GainedActions", &GainOnEffect::GainedActions);
    // Two bases are in use from here on: gainOn for effects that hand out GainedActions when
    // triggered, and base for those that work without that list. Giving a triggered effect the
    // wrong one would leave GainedActions out of its registration.
    const char* base = "QV_CardEffect";
    const char* gainOn = "GainOnEffect";
    // ValueModifier counts steps while a requirement's Value is in track units, so the step size
    // comes in between. On a track with a step of 2, a modifier of 2 softens by 4 units: a minimum
    // of 8 becomes 4 and a maximum of 8 becomes 12. With IsAnyGlobalParameter set, the single
    // parameter named beside it makes no difference.
    r.Class<ChangeCardRequirementEffect>(false, base)
        .Describe(
            "With `RequirementToChange` `GlobalParameterValue`, softens global-parameter requirements by "
            "`ValueModifier` steps: all of them (`IsAnyGlobalParameter`) or `GlobalParameterRequirementToChange`.")
        .Required("RequirementToChange", &ChangeCardRequirementEffect::RequirementToChange)
        .Field("GlobalParameterRequirementToChange", &ChangeCardRequirementEffect::GlobalParameterRequirementToChange)
        .Required("ValueModifier", &ChangeCardRequirementEffect::ValueModifier)
        .Field("IsAnyGlobalParameter", &ChangeCardRequirementEffect::IsAnyGlobalParameter);
    r.Record<TilePlaceBonusModifier>("TilePlaceBonusModifier").Field("BonusValue", &TilePlaceBonusModifier::BonusValue);
    // TileType is matched by group and not by exact kind, so an effect on City also reacts to a
    // capital and one on Ocean to a flooding. TilePlacedBonusModifier steers a Hard AI and leaves
    // the trigger and its reward alone.
    r.Class<OnTilePlacedEffect>(false, gainOn)
        .Describe(
            "Triggers on each placed tile of `TileType` (its group: `City` counts capitals, `Ocean` floodings) by the "
            "owner, or anyone with `Target` `Everyone`; `KethraOnly`: on the planet's map; `IsOrdaluneSpecialEffect`: "
            "over an Ordalune reservation. `TilePlacedBonusModifier` tunes a Hard AI.")
        .Required("TileType", &OnTilePlacedEffect::TileType)
        .Field("KethraOnly", &OnTilePlacedEffect::KethraOnly)
        .Field("IsOrdaluneSpecialEffect", &OnTilePlacedEffect::IsOrdaluneSpecialEffect)
        .Field("TilePlacedBonusModifier", &OnTilePlacedEffect::TilePlacedBonusModifier);
    // DiscountType decides which other fields count. For CardPrice a tag is considered first, then
    // DiscountIfRequirement, then the general case. With DiscountAmount 2 and DiscountIsPerTag, a
    // card bearing the tag twice costs 4 less; without the flag, 2 less. ProjectBuyoutPrice
    // differs in kind: the amount is the new price and not a reduction, so 2 means that cards are
    // bought for 2.
    r.Class<DiscountEffect>(false, base)
        .Describe(
            "By `DiscountType`: `CardPrice` takes `DiscountAmount` off cards (with `TagDiscounted`, per tag with "
            "`DiscountIsPerTag`; else with `DiscountIfRequirement` cards with requirements; else every card); "
            "`StandardProject` off `StandardProjectType`; `ProjectBuyoutPrice` sets the card buy price; `TradeCost` "
            "off trades.")
        .Required("DiscountAmount", &DiscountEffect::DiscountAmount)
        .Required("DiscountType", &DiscountEffect::DiscountType)
        .Field("DiscountIfRequirement", &DiscountEffect::DiscountIfRequirement)
        .Field("DiscountIsPerTag", &DiscountEffect::DiscountIsPerTag)
        .Field("TagDiscounted", &DiscountEffect::TagDiscounted)
        .Field("StandardProjectType", &DiscountEffect::StandardProjectType);
    // VPEffect picks the rule and thereby the fields that matter, so it alone is Required.
    // ByCardResource with six resources, a CardResourceAmount of 2 and Value 1 gives 6 / 2 * 1 = 3
    // points. MustHaveAtLeastXResourcesOnCard is a threshold instead: with an amount of 3, six
    // resources give Value once and two give nothing. A per-amount of 0 is a permitted setting
    // that yields no points, so code that divides by it has to test for 0 first.
    r.Class<IncreaseVictoryPointEffect>(false, base)
        .Describe(
            "A card's victory-point rule (its `VictoryPointEffect`). `Static`: `Value`; `ByTag`: `TagType` tags of "
            "`VPEffectTarget` per `TagAmount`; `ByTileType`: `TileType` tiles per `TileAmount`; `ByCardResource`: the "
            "card's resources per `CardResourceAmount`, times `Value`; `MustHaveAtLeastXResourcesOnCard`: `Value` with "
            "at least `CardResourceAmount` of `ResourceType`; `ByHestrel`: markers per `HestrelAmount`; `ByCapital`, "
            "`ByCommercialDistrict`: tiles next to those. A per-amount of -1 counts negatively, 0 gives nothing. "
            "`DynamicBonusMultiplier` tunes a Hard AI.")
        .Required("VPEffect", &IncreaseVictoryPointEffect::VPEffect)
        .Field("Value", &IncreaseVictoryPointEffect::Value)
        .Field("VPEffectTarget", &IncreaseVictoryPointEffect::VPEffectTarget)
        .Field("TileType", &IncreaseVictoryPointEffect::TileType)
        .Field("TileAmount", &IncreaseVictoryPointEffect::TileAmount)
        .Field("TagType", &IncreaseVictoryPointEffect::TagType)
        .Field("TagAmount", &IncreaseVictoryPointEffect::TagAmount)
        .Field("ResourceType", &IncreaseVictoryPointEffect::ResourceType)
        .Field("CardResourceAmount", &IncreaseVictoryPointEffect::CardResourceAmount)
        .Field("HestrelAmount", &IncreaseVictoryPointEffect::HestrelAmount)
        .Field("DynamicBonusMultiplier", &IncreaseVictoryPointEffect::DynamicBonusMultiplier);
    // Counts tags as the owner gains them, whereas GainOnTagAction counts tags already held. The
    // group size also has another key, RequiredTagCountForEffect here and
    // RequiredTagCountForAction there, so a block of content can't be moved from one to the other
    // unchanged.
    r.Class<GainOnTagEffect>(false, gainOn)
        .Describe(
            "Triggers once per `RequiredTagCountForEffect` tags of `RequiredTags` the owner gains "
            "(`TriggerOnCardPlayed`: also on played cards). `TagBonuses` tune the AI.")
        .Required("RequiredTags", &GainOnTagEffect::RequiredTags)
        .Field("CalculateWildTags", &GainOnTagEffect::CalculateWildTags)
        .Field("RequiredTagCountForEffect", &GainOnTagEffect::RequiredTagCountForEffect)
        .Field("IncludeThisCard", &GainOnTagEffect::IncludeThisCard)
        .Field("TriggerOnCardPlayed", &GainOnTagEffect::TriggerOnCardPlayed)
        .Field("NeedTagAmountToPlay", &GainOnTagEffect::NeedTagAmountToPlay)
        .Field("ReverseOrderInUI", &GainOnTagEffect::ReverseOrderInUI)
        .Field("TagBonuses", &GainOnTagEffect::TagBonuses);
    r.Class<GainOnStandardProjectEffect>(false, gainOn)
        .Describe("3 money for every standard project the owner buys, selling patents excepted.");
    // The helpful sign of Value depends on the resource. For Steel or Titanium a positive Value
    // makes a unit worth more money. For Plant or Heat the cost moves, so a relief is negative: a
    // cost of 8 with Value -1 becomes 7.
    r.Class<ChangeConversionRateEffect>(false, base)
        .Describe(
            "Changes by `Value` the money worth of `Steel` or `Titanium`, or the conversion cost of `Plant` or `Heat`.")
        .Required("ResourceType", &ChangeConversionRateEffect::ResourceType)
        .Required("Value", &ChangeConversionRateEffect::Value);
    r.Class<ProtectFromStealingEffect>(false, base)
        .Describe("Protects `Resources` from theft (`ProtectOnCard`: those on this card).")
        .Field("ProtectOnCard", &ProtectFromStealingEffect::ProtectOnCard)
        .Field("Resources", &ProtectFromStealingEffect::Resources);
    r.Record<TilePlacementBonusValue>("TilePlacementBonusValue")
        .Required("BonusType", &TilePlacementBonusValue::BonusType)
        .Required("Value", &TilePlacementBonusValue::Value);
    // The two lists serve different ends: PlacementBonuses decides when the effect triggers,
    // TP_Bonuses weighs placements for a Hard AI. Changing the second alone doesn't alter what a
    // player receives.
    r.Class<TilePlacementBonusEffect>(false, gainOn)
        .Describe("Triggers on tile placements that give one of `PlacementBonuses`; `TP_Bonuses` tune a Hard AI.")
        .Required("PlacementBonuses", &TilePlacementBonusEffect::PlacementBonuses)
        .Field("TP_Bonuses", &TilePlacementBonusEffect::TP_Bonuses);
    // SpendAmount is a minimum. A card printed at 20 and bought for 17 misses a SpendAmount of 20,
    // yet reaches it with WithoutDiscounts set. SpendOnCard and SpendOnStandardProject switch the
    // two kinds of purchase on separately, so content has to set at least one for the effect to
    // trigger.
    r.Class<GainOnSpendEffect>(false, gainOn)
        .Describe(
            "Triggers when the owner plays a card (`SpendOnCard`) or buys a standard project "
            "(`SpendOnStandardProject`) costing at least `SpendAmount` (`WithoutDiscounts`: the printed cost).")
        .Required("SpendAmount", &GainOnSpendEffect::SpendAmount)
        .Field("WithoutDiscounts", &GainOnSpendEffect::WithoutDiscounts)
        .Field("SpendOnCard", &GainOnSpendEffect::SpendOnCard)
        .Field("SpendOnStandardProject", &GainOnSpendEffect::SpendOnStandardProject);
    // This class and the two after it register no fields of their own. Their rules lie in code,
    // and content turns one on by naming the class.
    r.Class<PayWithHeatEffect>(false, base).Describe("The owner may pay with heat.");
    r.Class<ZarkunConferenceEffect>(false, base).Describe("That card's rule on science tags.");
    r.Class<ViralEnhancersEffect>(false, base).Describe("That card's rule on plant, animal and microbe tags.");
    r.Class<GainOnVictoryPointIconEffect>(false, gainOn)
        .Describe("Triggers per card played (and corporation chosen) whose victory-point rule matches `TypeOfIcon`.")
        .Required("TypeOfIcon", &GainOnVictoryPointIconEffect::TypeOfIcon);
    // Repeats the four exchange fields of VezezidevoruzAction but not its two AI weights. The
    // values are given separately for the action and the effect, so a change to one doesn't reach
    // the other.
    r.Class<VezezidevoruzEffect>(false, base)
        .Describe("That corporation's passive rule (fields as its action).")
        .Required("m_SpendResource", &VezezidevoruzEffect::m_SpendResource)
        .Required("m_GainResource", &VezezidevoruzEffect::m_GainResource)
        .Field("m_TagRequirement", &VezezidevoruzEffect::m_TagRequirement)
        .Required("m_GainQuantity", &VezezidevoruzEffect::m_GainQuantity);
    r.Class<OnGlobalParameterIncreaseEffect>(false, gainOn)
        .Describe("Gives its gained action when `m_GlobalParameterType` rises (`Value`).")
        .Field("Value", &OnGlobalParameterIncreaseEffect::Value)
        .Required("m_GlobalParameterType", &OnGlobalParameterIncreaseEffect::m_GlobalParameterType);
    // Units are counted within one gain and not summed over time. With an AmountToTrigger of 2, a
    // single gain of 5 triggers twice, while two separate gains of 1 don't trigger at all.
    // ResourceToCheck is not Required because IncreaseResourceToCheck makes the effect react
    // whichever resource comes in.
    r.Class<OnIncreaseResourceEffect>(false, gainOn)
        .Describe(
            "Triggers per `AmountToTrigger` units of `ResourceToCheck` (production with `IsProduction`, cards by "
            "`CardResourceTarget`) the owner gains at once; with `IncreaseResourceToCheck` it reacts to any resource.")
        .Field("ResourceToCheck", &OnIncreaseResourceEffect::ResourceToCheck)
        .Field("IsProduction", &OnIncreaseResourceEffect::IsProduction)
        .Field("IncreaseResourceToCheck", &OnIncreaseResourceEffect::IncreaseResourceToCheck)
        .Required("AmountToTrigger", &OnIncreaseResourceEffect::AmountToTrigger)
        .Field("CardResourceTarget", &OnIncreaseResourceEffect::CardResourceTarget);
    r.Class<RederePublicEffect>(false, base).Describe("That corporation's passive rule.");
    r.Class<OnCardPlayedEffect>(false, gainOn).Describe("Triggers on every card the owner plays.");
    // The effect counterpart of ActionsListAction, with the same two flags. It derives from
    // QV_CardEffect and not from GainOnEffect, so its entries go into Effects; it has no
    // GainedActions.
    r.Class<EffectsListEffect>(false, base)
        .Describe("Every one of `Effects` as actions, in order (`IsMandatory`, `AllChildsMustBeValid`).")
        .Required("Effects", &EffectsListEffect::Effects)
        .Field("IsMandatory", &EffectsListEffect::IsMandatory)
        .Field("AllChildsMustBeValid", &EffectsListEffect::AllChildsMustBeValid);
    // Two filters apply together: the inherited Target says whose marker counts, and
    // m_TargetHestrelType says on which tile. Any switches off the second filter and leaves the
    // first in force.
    r.Class<OnHestrelPlacedEffect>(false, gainOn)
        .Describe(
            "Triggers per marker built on a tile of `m_TargetHestrelType` (`Any`: every tile) by the owner, opponents "
            "or anyone (`Target`).")
        .Field("m_TargetHestrelType", &OnHestrelPlacedEffect::m_TargetHestrelType);
    // Being first is judged tag by tag. A card with two listed tags that are both new to the owner
    // triggers twice, and a later card with the same two tags doesn't trigger.
    r.Class<GainOnFirstTagOfTypeEffect>(false, gainOn)
        .Describe(
            "Triggers for each tag of `m_TargetedTags` the owner plays for the first time; cards of `m_ExceptColor` "
            "are ignored.")
        .Required("m_TargetedTags", &GainOnFirstTagOfTypeEffect::m_TargetedTags)
        .Field("m_ExceptColor", &GainOnFirstTagOfTypeEffect::m_ExceptColor);
    r.Class<VivovIdidaEffect>(false, base).Describe("The owner may use floaters as heat.");
    // The raise has to come before the trade for the income to be read at the higher position:
    // from level 2 with an m_IncreasedAmount of 1, the owner is paid the m_TradeIncomesActions
    // entry for position 3.
    r.Class<IncreaseLevelBeforeTradeEffect>(false, base)
        .Describe("Raises a tile's trade level by `m_IncreasedAmount` before the owner trades.")
        .Field("m_IncreasedAmount", &IncreaseLevelBeforeTradeEffect::m_IncreasedAmount);
}

// Registers the conditions that decide whether a card may be played. Value and MustBeHigher sit in
// the base, yet some subclasses use them differently or leave MustBeHigher aside, so check a
// subclass before relying on the base meaning.
void RegisterRequirements(ContentRegistry& r)
{
    // Since MustBeHigher defaults to true, content that gives just a Value sets a minimum. With
    // Value 5, an amount of 4 fails as a minimum and passes once MustBeHigher is false.
    r.Class<QV_CardRequirement>(false, "CardComponent")
        .Describe(
            "Base of the requirements. `Value`: the threshold; `MustBeHigher`: a minimum (true, default) or a maximum, "
            "where the class uses it.")
        .Field("Value", &QV_CardRequirement::Value)
        .Field("MustBeHigher", &QV_CardRequirement::MustBeHigher);
    const char* base = "QV_CardRequirement";
    // Because wild tags are shared, a card's tag requirements can't be judged one by one. Take a
    // card asking for two tags of one type and two of another, and a player with one of each plus
    // one wild tag: two tags are missing, the wild tag fills one gap, and the requirements are not
    // met.
    r.Class<TagRequirement>(false, base)
        .Describe(
            "At least `Value` tags of `TagType`; wild tags cover what is missing, shared by all tag requirements of "
            "the card.")
        .Required("TagType", &TagRequirement::TagType);
    // Value is in track units, unlike the step counts in IncreaseGlobalParameterAction and
    // ChangeCardRequirementEffect. On a track that starts at 0 and moves by 2, a minimum of 6 is
    // reached after three steps, not six.
    r.Class<GlobalParameterRequirement>(false, base)
        .Describe(
            "`GlobalParameter` at least (or at most) `Value`, in the track's own units (temperature and Drovia steps "
            "are 2); softened by the player's modifiers.")
        .Required("GlobalParameter", &GlobalParameterRequirement::GlobalParameter);
    // The ids are alternatives: one played card from the list is enough, and further matches add
    // nothing.
    r.Class<HaveCardRequirement>(false, base)
        .Describe("One of `CardIdList` is among the player's played cards.")
        .Required("CardIdList", &HaveCardRequirement::CardIdList);
    // The inherited MustBeHigher has no influence here; setting it to false doesn't turn the
    // requirement into a maximum.
    r.Class<AmountTilePlacedRequirement>(false, base)
        .Describe(
            "At least `Value` placed tiles of `TileType`'s group (`OnlyFromOwner`: the player's; `OnKethra`: on the "
            "planet's map); always a minimum.")
        .Required("TileType", &AmountTilePlacedRequirement::TileType)
        .Field("OnlyFromOwner", &AmountTilePlacedRequirement::OnlyFromOwner)
        .Field("OnKethra", &AmountTilePlacedRequirement::OnKethra);
    // The count has to be reached at one slot. With Value 2, a single free slot touching two such
    // tiles is enough, while two free slots touching one tile each are not.
    r.Class<NearTileTypeRequirement>(false, base)
        .Describe(
            "A free slot next to at least `Value` tiles of `TileType` exists (for the player with `OnlyFromPlayer`).")
        .Required("TileType", &NearTileTypeRequirement::TileType)
        .Field("OnlyFromPlayer", &NearTileTypeRequirement::OnlyFromPlayer);
    // CardID changes what is looked at: 0 or more means the resources on that card, a negative
    // value the player's own holdings. A corporation's id is minus its type, so a corporation with
    // a positive type can't be addressed through this field.
    r.Class<ResourceRequirement>(false, base)
        .Describe(
            "The player's stock (production with `IsProd`) of a board resource, or its card resources, at least or at "
            "most `Value`; with `CardID` of 0 or more the resources on that card.")
        .Required("ResourceType", &ResourceRequirement::ResourceType)
        .Field("IsProd", &ResourceRequirement::IsProd)
        .Field("CardID", &ResourceRequirement::CardID);
    // The two directions exclude each other at the threshold, unlike the requirements that compare
    // with at least and at most. With Value 20, a rating of 20 meets the minimum but fails the
    // maximum, which takes 19 or less.
    r.Class<VovavedavuroRequirement>(false, base)
        .Describe("Terraform rating at least `Value`, or strictly below it as a maximum.");
    // Asks what happened during the current generation and not what the player holds now, so a
    // stock that has been refilled since still qualifies. m_AnyPlayerMustHaveRemove widens the
    // check beyond the player, and m_MustHaveRemovedFromEnemy wants the loss to have been an
    // opponent's.
    r.Class<ResourceRemovedRequirement>(false, base)
        .Describe(
            "A resource `m_ResourceToCheck` was removed this generation (from the player, or anyone with "
            "`m_AnyPlayerMustHaveRemove`; from an opponent with `m_MustHaveRemovedFromEnemy`).")
        .Required("m_ResourceToCheck", &ResourceRemovedRequirement::m_ResourceToCheck)
        .Field("m_IsProdResource", &ResourceRemovedRequirement::m_IsProdResource)
        .Field("m_AnyPlayerMustHaveRemove", &ResourceRemovedRequirement::m_AnyPlayerMustHaveRemove)
        .Field("m_MustHaveRemovedFromEnemy", &ResourceRemovedRequirement::m_MustHaveRemovedFromEnemy);
    // Kinds are counted and not units: eight of one resource and one of another make 2.
    r.Class<ResourceCountRequirement>(false, base)
        .Describe("The number of resource kinds the player holds at least or at most `Value`.")
        .Field("CardID", &ResourceCountRequirement::CardID);
    r.Class<HestrelRequirement>(false, base).Describe("The player's Hestrel markers at least or at most `Value`.");
}

// Registers the plain value types that components and assets are built from. It runs first of the
// five groups, so these names are known before the classes that use them are registered. Three
// smaller records are registered beside the action and effect classes instead. The order inside
// follows the same idea: MultiplierParameter precedes ResourceActionParameters, which has a field
// of that name.
void RegisterRecords(ContentRegistry& r)
{
    // m_QuantityPerMultiplier has two roles. For counted sources it is the divisor, so it can't be
    // 0 there: 6 tags at 2 per multiplier give 3, an m_MaxMultiplier of 2 cuts this to 2, and a
    // change of 4 becomes 8. With a cap of 0 there is no limit and the change becomes 12. For
    // SimpleFixedMultiplier nothing is counted and the field is itself the factor.
    r.Record<MultiplierParameter>("MultiplierParameter")
        .Describe(
            "A count that multiplies a change: `m_SourceType` what is counted (`Tag`: `m_TargetTag` tags of "
            "`m_MultiplierTarget`, with `m_IncludePlayedCard`, `m_CountWildTags`, per `m_RequiredTagCountForEffect`; "
            "`PlayerResource`/`ResourceOnCard`: `m_TargetResource`, on the cards named by `m_TargetCard`; "
            "`OwnedHestrel`, `HestrelInPlay`: markers; `SimpleFixedMultiplier`: `m_QuantityPerMultiplier` itself); "
            "divided by `m_QuantityPerMultiplier`, capped by `m_MaxMultiplier` when above 0.")
        .Required("m_SourceType", &MultiplierParameter::m_SourceType)
        .Field("m_TargetTag", &MultiplierParameter::m_TargetTag)
        .Field("m_MultiplierTarget", &MultiplierParameter::m_MultiplierTarget)
        .Field("m_IncludePlayedCard", &MultiplierParameter::m_IncludePlayedCard)
        .Field("m_CountWildTags", &MultiplierParameter::m_CountWildTags)
        .Field("m_RequiredTagCountForEffect", &MultiplierParameter::m_RequiredTagCountForEffect)
        .Field("m_TargetResource", &MultiplierParameter::m_TargetResource)
        .Field("m_TargetCard", &MultiplierParameter::m_TargetCard)
        .Field("m_QuantityPerMultiplier", &MultiplierParameter::m_QuantityPerMultiplier)
        .Field("m_MaxMultiplier", &MultiplierParameter::m_MaxMultiplier);
    // NewQuantity is the full amount and not the extra. Wild tags help to reach the condition: one
    // matching tag and one wild tag satisfy a QuantityRequired of 2.
    r.Record<AdditionalCondition>("AdditionalCondition")
        .Describe(
            "With `ConditionType` `TagAmount`: the quantity becomes `NewQuantity` when the player holds "
            "`QuantityRequired` tags of `TagRequired` (wild tags counted).")
        .Field("ConditionType", &AdditionalCondition::ConditionType)
        .Field("QuantityRequired", &AdditionalCondition::QuantityRequired)
        .Field("TagRequired", &AdditionalCondition::TagRequired)
        .Field("NewQuantity", &AdditionalCondition::NewQuantity);
    // The sign of Value gives the direction, and IsProduction moves the change from the stock to
    // the production. With LoseAsMuchAsPossible, a Value of -5 against a stock of 3 takes the 3.
    // CardResourceTarget and CardWithSpecificTag matter for resources kept on cards. Inside a
    // ModifyResourceQuantityAction, the Target given here is replaced by the component's own.
    r.Record<ResourceActionParameters>("ResourceActionParameters")
        .Describe(
            "One resource or production change: `Target` whose, `ResourceType` (one member), signed `Value`, "
            "`IsProduction`; `AlternativePaymentResource` may pay a loss inside a spend-to-gain; `CardResourceTarget` "
            "which card gets or gives a card resource, `CardWithSpecificTag` only cards with that tag; "
            "`RulesException` a card's exception; `MultiplierParameter` multiplies `Value` by a count; "
            "`LoseAsMuchAsPossible` a loss takes what there is.")
        .Field("Target", &ResourceActionParameters::Target)
        .Required("ResourceType", &ResourceActionParameters::ResourceType)
        .Field("Value", &ResourceActionParameters::Value)
        .Field("IsProduction", &ResourceActionParameters::IsProduction)
        .Field("AlternativePaymentResource", &ResourceActionParameters::AlternativePaymentResource)
        .Field("CardResourceTarget", &ResourceActionParameters::CardResourceTarget)
        .Field("CardWithSpecificTag", &ResourceActionParameters::CardWithSpecificTag)
        .Field("RulesException", &ResourceActionParameters::RulesException)
        .Field("MultiplierParameter", &ResourceActionParameters::MultiplierParameter)
        .Field("LoseAsMuchAsPossible", &ResourceActionParameters::LoseAsMuchAsPossible);
    r.Record<QV_ResourceData>("QV_ResourceData")
        .Required("ResourceType", &QV_ResourceData::ResourceType)
        .Field("IsProduction", &QV_ResourceData::IsProduction);
    // Adds an amount to what QV_ResourceData expresses; content may leave out Quantity when it
    // means a single unit.
    r.Record<QV_ResourceConfig>("QV_ResourceConfig")
        .Describe("An amount (`Quantity`, default 1) of a resource or production.")
        .Required("ResourceType", &QV_ResourceConfig::ResourceType)
        .Field("IsProduction", &QV_ResourceConfig::IsProduction)
        .Field("Quantity", &QV_ResourceConfig::Quantity);
    // A floor for production, not for stock. With a ProductionMin of -5, a production at -4 may
    // still fall by 1 but not by 2.
    r.Record<QV_PlayerResourceLimit>("QV_PlayerResourceLimit")
        .Describe("The lowest production a resource may reach.")
        .Required("Resource", &QV_PlayerResourceLimit::Resource)
        .Required("ProductionMin", &QV_PlayerResourceLimit::ProductionMin);
    r.Record<AIResourceBonus>("AIResourceBonus")
        .Required("ResourceType", &AIResourceBonus::ResourceType)
        .Field("IsProduction", &AIResourceBonus::IsProduction)
        .Required("BonusValue", &AIResourceBonus::BonusValue);
    // Used as cube coordinates, the three values have to sum to 0, as in 2, -3, 1. Any two would
    // determine the third, but content has to give them all and keep them consistent.
    r.Record<TileVector3>("TileVector3")
        .Required("x", &TileVector3::x)
        .Required("y", &TileVector3::y)
        .Required("z", &TileVector3::z);
    // Bonuses is a list in which repeats count: a slot that prints the same bonus twice has two
    // entries, so removing duplicates would lose a reward. CostValue has no meaning on a slot
    // whose Bonuses lack Cost. TileID has to stay unique within the board, since it identifies the
    // slot.
    r.Record<HexagonalGridTileInfo>("HexagonalGridTileInfo")
        .Describe(
            "One slot: unique `TileID`, cube coordinates, the slot's kind, its printed name, printed placement bonuses "
            "(a bonus printed twice is listed twice) and the money printed on it (meaningful with the `Cost` bonus).")
        .Required("TileID", &HexagonalGridTileInfo::TileID)
        .Required("TilePosition", &HexagonalGridTileInfo::TilePosition)
        .Required("TileType", &HexagonalGridTileInfo::TileType)
        .Field("LocationName", &HexagonalGridTileInfo::LocationName)
        .Field("Bonuses", &HexagonalGridTileInfo::Bonuses)
        .Field("CostValue", &HexagonalGridTileInfo::CostValue);
    r.Record<QV_GlobalParameterResourceBonus>("QV_GlobalParameterResourceBonus")
        .Required("ResourceValue", &QV_GlobalParameterResourceBonus::ResourceValue)
        .Required("BonusType", &QV_GlobalParameterResourceBonus::BonusType);
    // From an InitialAmount of 0 with an IncreaseMultiplier of 2, three steps lead to 6. The
    // ResourceValue of a bonus is a mark on the same scale and not a number of steps, so a bonus
    // at 6 is earned by the third step.
    r.Record<QV_GlobalParameterData>("QV_GlobalParameterData")
        .Describe(
            "A global parameter's track: range, starting value, step size in track units, and the bonuses printed on "
            "it (`ResourceValue`: the mark that earns `BonusType`).")
        .Required("MinValue", &QV_GlobalParameterData::MinValue)
        .Required("MaxValue", &QV_GlobalParameterData::MaxValue)
        .Required("InitialAmount", &QV_GlobalParameterData::InitialAmount)
        .Field("IncreaseMultiplier", &QV_GlobalParameterData::IncreaseMultiplier)
        .Field("Bonuses", &QV_GlobalParameterData::Bonuses);
    r.Record<QV_MilestoneRequirement>("QV_MilestoneRequirement")
        .Required("MilestoneType", &QV_MilestoneRequirement::MilestoneType)
        .Required("RequirementValue", &QV_MilestoneRequirement::RequirementValue);
    // The cost lists also act as limits. With AwardCosts of 5, 10 and 15, the second award funded
    // costs 10, the third 15, and there is no fourth; adding an entry would allow one more. The
    // price follows the order of funding or claiming, not which award or milestone is picked.
    r.Record<QV_AchievementDataInfo>("QV_AchievementDataInfo")
        .Describe(
            "A map's milestones and awards: the price of the 1st, 2nd, … award funded and milestone claimed (the list "
            "lengths are how many may be), the milestone goals, and the points of first and second place and of a "
            "milestone.")
        .Required("AwardCosts", &QV_AchievementDataInfo::AwardCosts)
        .Required("MilestoneCosts", &QV_AchievementDataInfo::MilestoneCosts)
        .Required("MilestonesRequirements", &QV_AchievementDataInfo::MilestonesRequirements)
        .Required("FirstAwardScoreValue", &QV_AchievementDataInfo::FirstAwardScoreValue)
        .Required("SecondAwardScoreValue", &QV_AchievementDataInfo::SecondAwardScoreValue)
        .Required("MilestoneScoreValue", &QV_AchievementDataInfo::MilestoneScoreValue);
    r.Record<QV_StandardProjectResourceGain>("QV_StandardProjectResourceGain")
        .Required("ResourceType", &QV_StandardProjectResourceGain::ResourceType)
        .Required("Quantity", &QV_StandardProjectResourceGain::Quantity)
        .Field("IsProductionQuantity", &QV_StandardProjectResourceGain::IsProductionQuantity);
    // The gains are not Required, so a project can be described by its kind and price alone.
    r.Record<QV_StandardProjectDataInfo>("QV_StandardProjectDataInfo")
        .Describe("A standard project of the map, its price and what it gives.")
        .Required("StandardProject", &QV_StandardProjectDataInfo::StandardProject)
        .Required("Price", &QV_StandardProjectDataInfo::Price)
        .Field("StandardProjectResourceGains", &QV_StandardProjectDataInfo::StandardProjectResourceGains);
    r.Record<QV_StandardProjectDataSet>("QV_StandardProjectDataSet")
        .Field("StandardProjects", &QV_StandardProjectDataSet::StandardProjects);
    // CardsToAvoidInDeck takes single cards out of the decks listed, so a variant can drop a card
    // without a deck of its own. The two card amounts may be left out and then keep their C++
    // defaults, while the decks, the starting production and the starting rating have to be given.
    r.Record<GameVariantDataInfo>("GameVariantDataInfo")
        .Describe(
            "One variant: the decks it plays with, cards left out, starting production and terraform rating, cards "
            "dealt at start and per research phase.")
        .Required("VariantType", &GameVariantDataInfo::VariantType)
        .Required("CardDecksUsed", &GameVariantDataInfo::CardDecksUsed)
        .Field("CardsToAvoidInDeck", &GameVariantDataInfo::CardsToAvoidInDeck)
        .Required("CorporationDecksUsed", &GameVariantDataInfo::CorporationDecksUsed)
        .Required("InitialProductionLevel", &GameVariantDataInfo::InitialProductionLevel)
        .Required("StartingVovavedavuroRating", &GameVariantDataInfo::StartingVovavedavuroRating)
        .Field("AmountOfStartingCards", &GameVariantDataInfo::AmountOfStartingCards)
        .Field("AmountOfCardsPerGeneration", &GameVariantDataInfo::AmountOfCardsPerGeneration)
        .Field("ShowInfoInDataSet", &GameVariantDataInfo::ShowInfoInDataSet);
    // The rates run in two directions. The two Required quantities are costs, the units that go
    // into one conversion; the ToMegaCredit fields are worths, the money one unit pays. With
    // SteelToMegaCredit at 2, five steel cover 10 money. ChangeConversionRateEffect shifts these
    // values for the player who has the effect.
    r.Record<QV_ConversionDataSet>("QV_ConversionDataSet")
        .Describe(
            "Conversion rates: plants per greenery, heat per temperature step, and the money worth of steel, titanium, "
            "heat, microbes, floaters and robot resources used as payment (`FloaterToHeat`: heat per floater).")
        .Required("PlantConversionQuantity", &QV_ConversionDataSet::PlantConversionQuantity)
        .Required("HeatConversionQuantity", &QV_ConversionDataSet::HeatConversionQuantity)
        .Field("SteelToMegaCredit", &QV_ConversionDataSet::SteelToMegaCredit)
        .Field("TitaniumToMegaCredit", &QV_ConversionDataSet::TitaniumToMegaCredit)
        .Field("HeatToMegaCredit", &QV_ConversionDataSet::HeatToMegaCredit)
        .Field("MicrobeToMegaCredit", &QV_ConversionDataSet::MicrobeToMegaCredit)
        .Field("FloaterToMegaCredit", &QV_ConversionDataSet::FloaterToMegaCredit)
        .Field("FloaterToHeat", &QV_ConversionDataSet::FloaterToHeat)
        .Field("SRRResourceToMegaCredit", &QV_ConversionDataSet::SRRResourceToMegaCredit);
    // The order of Sets is the order of lookup, so rearranging the list can change which set is
    // searched first for a card.
    r.Record<QV_ProjectCardDataSetList>("QV_ProjectCardDataSetList")
        .Describe("The project card sets, by path, in lookup order.")
        .Required("Sets", &QV_ProjectCardDataSetList::Sets);
    // The registration of this record is left to a static function of the class, so a change to
    // its fields belongs there and not here.
    AIPlayerDynamicValues::DescribeContent(r);
    // Sprite is registered through FilePath and not through Field, as are the card and corporation
    // pictures further down, because its text names a file.
    r.Record<QV_MilestoneDataInfo_UI>("QV_MilestoneDataInfo_UI")
        .Required("Value", &QV_MilestoneDataInfo_UI::Value)
        .FilePath("Sprite", &QV_MilestoneDataInfo_UI::Sprite);
    r.Record<QV_AwardDataInfo_UI>("QV_AwardDataInfo_UI")
        .Required("Value", &QV_AwardDataInfo_UI::Value)
        .FilePath("Sprite", &QV_AwardDataInfo_UI::Sprite);
    using MilestoneRule = QV_AchievementRequirementData<EMilestoneType, EGameExtension>;
    using AwardRule = QV_AchievementRequirementData<EAwardType, EGameExtension>;
    // Milestones and awards share one template, but each instantiation is a type of its own and
    // needs its own registration. The registered name leaves out the second template argument, so
    // it doesn't match the C++ spelling; a lookup by name has to use the string given here.
    r.Record<MilestoneRule>("QV_AchievementRequirementData<EMilestoneType>")
        .Required("AchievementType", &MilestoneRule::AchievementType)
        .Field("RequiredExtension", &MilestoneRule::RequiredExtension);
    r.Record<AwardRule>("QV_AchievementRequirementData<EAwardType>")
        .Required("AchievementType", &AwardRule::AchievementType)
        .Field("RequiredExtension", &AwardRule::RequiredExtension);
    // The registered name is again built from the template and its enum and differs from the C++
    // name used for the type. Changing one doesn't change the other.
    r.Record<QV_MilestoneRuleDataSet>("QV_AchievementDataSet<EMilestoneType>")
        .Required("m_Achievements", &QV_MilestoneRuleDataSet::m_Achievements);
    r.Record<QV_AwardRuleDataSet>("QV_AchievementDataSet<EAwardType>")
        .Required("m_Achievements", &QV_AwardRuleDataSet::m_Achievements);
    // The key ValuesDataSet occurs on two levels: in AIDataSet it holds the sets of the levels, in
    // this record the set of one level. Both members here are Required, since a set can't be
    // assigned without its level.
    r.Record<AIDataSetKeyValue>("AIDataSetKeyValue")
        .Required("AILevel", &AIDataSetKeyValue::AILevel)
        .Required("ValuesDataSet", &AIDataSetKeyValue::ValuesDataSet);
}

// Registers the classes that stand as assets of their own, passing true where the component
// functions pass false. It runs last and includes QV_GameDataSet, the class RegisterModelContent
// tests for, so finding that class means the other four groups were registered before it.
void RegisterAssets(ContentRegistry& r)
{
    // No fields are registered on this base. It ties the three card classes together by name, and
    // their common fields are added to each of them by AddCardDataFields.
    r.Class<QV_CardData>(true).Describe("Base of card definitions.");
    // The builder is kept in a local because the registration spans several statements with
    // AddCardDataFields in between, and that helper needs a named object to bind its reference to.
    // The same pattern serves corporations and Hestrel tiles.
    auto project =
        r.Class<QV_ProjectCardData>(true, "QV_CardData")
            .Describe(
                "A project card or an Ondrel card. `Color`: `Action` (blue), `Instant` (green), `Events`, `Ondrel`. "
                "`Tags` may repeat. `Requirements` must be met to play it; `OverridingRequirements` travel with its "
                "play. `PassiveEffects` start when it is played. `ReplacedCardId`: an older card it replaces in the "
                "deck. `Corporation`: a corporation it is tied to.");
    project.Required("CardId", &QV_ProjectCardData::CardId)
        .Required("Color", &QV_ProjectCardData::Color)
        .Required("Era", &QV_ProjectCardData::Era);
    AddCardDataFields(project);
    project.Required("DeckId", &QV_ProjectCardData::DeckId)
        .Field("Corporation", &QV_ProjectCardData::Corporation)
        .Required("Cost", &QV_ProjectCardData::Cost)
        .Field("ContainRulesExceptions", &QV_ProjectCardData::ContainRulesExceptions)
        .Field("Requirements", &QV_ProjectCardData::Requirements)
        .Field("OverridingRequirements", &QV_ProjectCardData::OverridingRequirements)
        .Field("PassiveEffects", &QV_ProjectCardData::PassiveEffects)
        .FilePath("Image", &QV_ProjectCardData::Image);
    // No CardId is registered, because the id is computed from the type: a type of 4 gives the id
    // -4. Changing a corporation's type therefore changes its card id as well. The deck is derived
    // in the same way, from the type and Era, so it has no field either.
    auto corporation =
        r.Class<QV_CorporationData>(true, "QV_CardData")
            .Describe(
                "A corporation. The card id is minus `m_CorporationType`; its deck follows from the type and `Era`. "
                "`StartMCAction`: the starting money; `ForcedAction`: taken at the start; `Effects`: its passive "
                "effects; `ResourceAIBonuses`: AI weights added when an AI takes it.");
    corporation.Required("m_CorporationType", &QV_CorporationData::m_CorporationType)
        .Required("Era", &QV_CorporationData::Era);
    AddCardDataFields(corporation);
    corporation.FilePath("CorporationSprite", &QV_CorporationData::CorporationSprite)
        .FilePath("CorporationCardLogo", &QV_CorporationData::CorporationCardLogo)
        .FilePath("PlayerTabIcon", &QV_CorporationData::PlayerTabIcon)
        .Field("StartMCAction", &QV_CorporationData::StartMCAction)
        .Field("DisplayMode2", &QV_CorporationData::DisplayMode2)
        .Field("Effects", &QV_CorporationData::Effects)
        .Field("ForcedAction", &QV_CorporationData::ForcedAction)
        .Field("ResourceAIBonuses", &QV_CorporationData::ResourceAIBonuses);
    // Position carries meaning in two of the lists. The second entry of m_HestrelCreationBonuses
    // goes to the second marker built. m_TradeIncomesActions is indexed by track position, so
    // positions 0 to 6 take seven entries and position 3 is the fourth. m_HestrelBonusesActions is
    // paid to the marker owners, whoever makes the trade.
    auto tile = r.Class<QV_HestrelsTileData>(true, "QV_CardData")
                    .Describe(
                        "A Hestrel tile. `m_HestrelCreationBonuses`: the reward of each marker, in building order (up "
                        "to 3); `m_TradeIncomesActions`: the trade income per track position from 0 to 6; "
                        "`m_HestrelBonusesActions`: paid to each marker owner when anyone trades.");
    tile.Required("m_HestrelType", &QV_HestrelsTileData::m_HestrelType);
    AddCardDataFields(tile);
    tile.FilePath("m_Sprite", &QV_HestrelsTileData::m_Sprite)
        .Required("m_HestrelCreationBonuses", &QV_HestrelsTileData::m_HestrelCreationBonuses)
        .Required("m_TradeIncomesActions", &QV_HestrelsTileData::m_TradeIncomesActions)
        .Required("m_HestrelBonusesActions", &QV_HestrelsTileData::m_HestrelBonusesActions);

    // The sequence of Cards is part of the content, so sorting or regrouping the list is a change
    // of rules data and not a tidy-up. The same holds for the corporations below.
    r.Class<QV_ProjectCardDataSet>(true)
        .Describe("A set of project (or Ondrel) cards, in rule order.")
        .Required("Cards", &QV_ProjectCardDataSet::Cards);
    r.Class<QV_CorporationDataSet>(true)
        .Describe("The corporations, in rule order.")
        .Required("Cards", &QV_CorporationDataSet::Cards);
    r.Class<QV_HestrelsTilesDataSet>(true)
        .Describe("The Hestrel tiles.")
        .Required("Cards", &QV_HestrelsTilesDataSet::Cards);
    // The odd size leaves one centre slot, at 0, 0, 0; a full hexagon of size 5 reaches from -2 to
    // 2 on each axis. A slot at 1, 1, 1 would break the rule that coordinates sum to 0.
    r.Class<HexagonalGridDataSet>(true)
        .Describe("A board's slots: `GridSize` odd; one tile info per slot, cube coordinates summing to 0.")
        .Required("GridSize", &HexagonalGridDataSet::GridSize)
        .Required("GridTiles", &HexagonalGridDataSet::GridTiles);
    r.Class<QV_AchievementDataSet_UI>(true)
        .Describe("The pictures of a map's milestones and awards.")
        .Field("MilestoneDataInfo", &QV_AchievementDataSet_UI::MilestoneDataInfo)
        .Field("AwardDataInfo", &QV_AchievementDataSet_UI::AwardDataInfo);
    // The grid is the one part a map has to give. Achievements, pictures, standard projects and
    // look may be left out, so code that reads them has to cope with their defaults.
    r.Class<QV_BoardDataSet>(true)
        .Describe("One map: its grid, milestone and award data, standard projects and look.")
        .Required("GridDataSet", &QV_BoardDataSet::GridDataSet)
        .Field("AchievementsDataInfo", &QV_BoardDataSet::AchievementsDataInfo)
        .Field("AchievementsDataInfoUI", &QV_BoardDataSet::AchievementsDataInfoUI)
        .Field("StandardProjectDataSet", &QV_BoardDataSet::StandardProjectDataSet)
        .FilePath("BoardGroundTexture", &QV_BoardDataSet::BoardGroundTexture)
        .FilePath("StarsTexture", &QV_BoardDataSet::StarsTexture)
        .Field("BoardColor", &QV_BoardDataSet::BoardColor);
    r.Class<GameVariantDataSet>(true)
        .Describe("The game variants.")
        .Required("GameVariantDataInfos", &GameVariantDataSet::GameVariantDataInfos);
    // Values is Required as a whole, but single weights inside it may be missing. A level can
    // therefore list just the weights in which it differs from the code defaults.
    r.Class<AIValuesDataSet>(true)
        .Describe("The AI weights of one level; left-out weights keep the code defaults.")
        .Required("Values", &AIValuesDataSet::Values);
    r.Class<AIDataSet>(true)
        .Describe("The AI weight set of each level.")
        .Required("ValuesDataSet", &AIDataSet::ValuesDataSet);
    // Ties the other assets together. Ondrel cards, Hestrel tiles, trade settings and conversion
    // rates are not Required, so code that uses them has to allow for content that leaves them
    // out. The registered name of this class also serves as the marker in RegisterModelContent; if
    // the class is renamed, the string tested there has to follow.
    r.Class<QV_GameDataSet>(true)
        .Describe("The root of the static rule data (one per content folder).")
        .Required("BoardDataSets", &QV_GameDataSet::BoardDataSets)
        .Required("Cards", &QV_GameDataSet::Cards)
        .Field("OndrelPhaseCardDataSet", &QV_GameDataSet::OndrelPhaseCardDataSet)
        .Field("m_IconCardEra", &QV_GameDataSet::m_IconCardEra)
        .Required("CorporationDataSet", &QV_GameDataSet::CorporationDataSet)
        .Field("HestrelsTiles", &QV_GameDataSet::HestrelsTiles)
        .Field("m_BaseTradeCosts", &QV_GameDataSet::m_BaseTradeCosts)
        .Field("m_HestrelsBaseLevel", &QV_GameDataSet::m_HestrelsBaseLevel)
        .Field("m_BaseTradeFleetsAmount", &QV_GameDataSet::m_BaseTradeFleetsAmount)
        .Required("AIDataSet", &QV_GameDataSet::AIDataSet)
        .Required("GameVariantDataSet", &QV_GameDataSet::GameVariantDataSet)
        .Field("ConversionDataSet", &QV_GameDataSet::ConversionDataSet)
        .Field("CardPurchaseCost", &QV_GameDataSet::CardPurchaseCost)
        .Field("SellPatentCost", &QV_GameDataSet::SellPatentCost)
        .Required("MaxNbActionPerTurn", &QV_GameDataSet::MaxNbActionPerTurn)
        .Required("InitialGenerationLevel", &QV_GameDataSet::InitialGenerationLevel)
        .Required("MCEarnedPerAdjacentWaterTile", &QV_GameDataSet::MCEarnedPerAdjacentWaterTile)
        .Required("GlobalParameterResourceDatas", &QV_GameDataSet::GlobalParameterResourceDatas)
        .Required("m_AwardDataSet", &QV_GameDataSet::m_AwardDataSet)
        .Required("m_MilestoneDataSet", &QV_GameDataSet::m_MilestoneDataSet)
        .Field("MinimalProduction", &QV_GameDataSet::MinimalProduction);
    // Registered alongside the rule data although no field of QV_GameDataSet refers to it. A table
    // holds the texts of one language, so a further language takes a further table with its own
    // Language value.
    r.Class<LocalizationTable>(true)
        .Required("Language", &LocalizationTable::Language)
        .Required("Entries", &LocalizationTable::Entries);
}

}  // namespace

// Fills the given registry in an order that carries the dependencies: records come first because
// components and assets contain them, then actions, which bring in CardComponent, then the effects
// and requirements derived from it, and the assets last.
void RegisterModelContent(ContentRegistry& registry)
{
    // Makes a second call on the same registry return without registering anything twice.
    // QV_GameDataSet is a good marker because it belongs to the last group. If it were registered
    // early, a run that broke off halfway would look finished to the next call.
    if (registry.FindClass("QV_GameDataSet")) return;
    RegisterRecords(registry);
    RegisterActions(registry);
    RegisterEffects(registry);
    RegisterRequirements(registry);
    RegisterAssets(registry);
}

// Fills the shared registry instance. The overload with a parameter does the same for a registry
// the caller supplies, and the two don't affect each other's marker unless they are given the same
// registry.
void RegisterModelContent() { RegisterModelContent(ContentRegistry::Instance()); }

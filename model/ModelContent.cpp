// Explicit registration of every content class and record of the model.
#include "model/QV_GameDataSet.h"


namespace {

template <typename T>
void AddCardDataFields(ContentClassBuilder<T>& b) {
    b.Field("CardDisplayedId", &T::CardDisplayedId)
        .Field("CanHoldResource", &T::CanHoldResource)
        .Field("HeldResource", &T::HeldResource)
        .Field("VictoryPointEffect", &T::VictoryPointEffect)
        .Field("Tags", &T::Tags)
        .Field("ReplacedCardId", &T::ReplacedCardId)
        .Field("Actions", &T::Actions);
}

void RegisterActions(ContentRegistry& r) {
    r.Class<CardComponent>(false).Field("ActionPriority", &CardComponent::ActionPriority);
    r.Class<QV_CardAction>(false, "CardComponent")
        .Field("Target", &QV_CardAction::Target)
        .Field("IsBluePlayerAction", &QV_CardAction::IsBluePlayerAction);
    const char* base = "QV_CardAction";
    r.Class<IncreaseGlobalParameterAction>(false, base)
        .Required("Value", &IncreaseGlobalParameterAction::Value)
        .Required("GlobalResourceType", &IncreaseGlobalParameterAction::GlobalResourceType);
    r.Class<ModifyResourceQuantityAction>(false, base)
        .Field("Value", &ModifyResourceQuantityAction::Value)
        .Field("DoNotCreatePlayerAction", &ModifyResourceQuantityAction::DoNotCreatePlayerAction)
        .Required("Parameters", &ModifyResourceQuantityAction::Parameters)
        .Field("ConditionalQuantityChange", &ModifyResourceQuantityAction::ConditionalQuantityChange);
    r.Class<DrawCardAction>(false, base)
        .Required("Value", &DrawCardAction::Value)
        .Field("AmountToKeep", &DrawCardAction::AmountToKeep);
    r.Class<AddTileAction>(false, base)
        .Required("TileType", &AddTileAction::TileType)
        .Required("TilePlacementRules", &AddTileAction::TilePlacementRules);
    r.Class<LookAtCardAction>(false, base)
        .Field("Value", &LookAtCardAction::Value)
        .Field("MaxPurchaseQuantity", &LookAtCardAction::MaxPurchaseQuantity)
        .Field("CanTakeCard", &LookAtCardAction::CanTakeCard)
        .Field("IsFree", &LookAtCardAction::IsFree);
    r.Class<IncreaseVovavedavuroRatingAction>(false, base).Required("Value", &IncreaseVovavedavuroRatingAction::Value);
    r.Class<GainForTilesInPlayAction>(false, base)
        .Required("GridTileType", &GainForTilesInPlayAction::GridTileType)
        .Required("ResourceTypeToGain", &GainForTilesInPlayAction::ResourceTypeToGain)
        .Field("IsProductionResource", &GainForTilesInPlayAction::IsProductionResource)
        .Field("IsKethraOnly", &GainForTilesInPlayAction::IsKethraOnly)
        .Field("TilePlacedBonusModifier", &GainForTilesInPlayAction::TilePlacedBonusModifier);
    r.Class<ActionChoiceAction>(false, base)
        .Required("ChoiceActions", &ActionChoiceAction::ChoiceActions)
        .Field("IsMandatory", &ActionChoiceAction::IsMandatory)
        .Field("displayVertically", &ActionChoiceAction::displayVertically)
        .Field("DisplayWithOr", &ActionChoiceAction::DisplayWithOr)
        .Field("CanAutoResolve", &ActionChoiceAction::CanAutoResolve);
    r.Class<SpendToGainAction>(false, base)
        .Field("IsVOTRA", &SpendToGainAction::IsVOTRA)
        .Required("SpendingActions", &SpendToGainAction::SpendingActions)
        .Required("ResultingActions", &SpendToGainAction::ResultingActions);
    r.Class<ConvertResourceAction>(false, base)
        .Required("m_ResourceToConvert", &ConvertResourceAction::m_ResourceToConvert)
        .Field("m_IsProduction", &ConvertResourceAction::m_IsProduction)
        .Required("m_ResourceToReceive", &ConvertResourceAction::m_ResourceToReceive)
        .Field("m_Multiplier", &ConvertResourceAction::m_Multiplier);
    r.Class<PeekAndGainOnTagCardAction>(false, "LookAtCardAction")
        .Required("DrawnCardTag", &PeekAndGainOnTagCardAction::DrawnCardTag)
        .Required("CardResourceToGain", &PeekAndGainOnTagCardAction::CardResourceToGain);
    r.Class<IncreaseLowestProductionAction>(false, base);
    r.Class<FundAwardAction>(false, base).Required("m_AwardCost", &FundAwardAction::m_AwardCost);
    r.Class<VezezidevoruzAction>(false, base)
        .Field("m_ResourceTypeBonusValue", &VezezidevoruzAction::m_ResourceTypeBonusValue)
        .Field("m_TagRequirementBonusValue", &VezezidevoruzAction::m_TagRequirementBonusValue)
        .Required("m_SpendResource", &VezezidevoruzAction::m_SpendResource)
        .Required("m_GainResource", &VezezidevoruzAction::m_GainResource)
        .Field("m_TagRequirement", &VezezidevoruzAction::m_TagRequirement)
        .Required("m_GainQuantity", &VezezidevoruzAction::m_GainQuantity);
    r.Class<SelectAndPlayOndrelCardAction>(false, base).Required("Value", &SelectAndPlayOndrelCardAction::Value);
    r.Class<ReUseActionCardAction>(false, base);
    r.Class<DrawCardWithPropretiesAction>(false, base)
        .Required("Value", &DrawCardWithPropretiesAction::Value)
        .Required("m_CardDataToCheck", &DrawCardWithPropretiesAction::m_CardDataToCheck)
        .Field("m_TagToSearch", &DrawCardWithPropretiesAction::m_TagToSearch)
        .Field("m_IconToSearch", &DrawCardWithPropretiesAction::m_IconToSearch);
    r.Class<ChooseSRRCardAction>(false, base);
    r.Class<AddSRRResourceToCardAction>(false, base);
    r.Class<IncreaseAnyResourceAction>(false, base)
        .Required("Value", &IncreaseAnyResourceAction::Value)
        .Field("IsProduction", &IncreaseAnyResourceAction::IsProduction);
    r.Class<DiscardCardFromHandAction>(false, base)
        .Field("NumCardsToDiscard", &DiscardCardFromHandAction::NumCardsToDiscard)
        .Field("ForcedDiscard", &DiscardCardFromHandAction::ForcedDiscard)
        .Field("GainedActions", &DiscardCardFromHandAction::GainedActions);
    r.Class<AddHestrelAction>(false, base)
        .Field("BypassSingleHestrelLimitation", &AddHestrelAction::BypassSingleHestrelLimitation);
    r.Class<TradeWithHestrelAction>(false, base).Field("AlreadyPaidFor", &TradeWithHestrelAction::AlreadyPaidFor);
    r.Class<DrawHestrelTileAction>(false, base)
        .Required("m_AmountHestrelToDraw", &DrawHestrelTileAction::m_AmountHestrelToDraw);
    r.Class<StealResourceAction>(false, base)
        .Required("ResourceType", &StealResourceAction::ResourceType)
        .Field("IsResourceProduction", &StealResourceAction::IsResourceProduction)
        .Required("Value", &StealResourceAction::Value)
        .Field("KeepResource", &StealResourceAction::KeepResource)
        .Field("LoseAsMuch", &StealResourceAction::LoseAsMuch)
        .Field("TagTypeRequirement", &StealResourceAction::TagTypeRequirement);
    r.Record<TagBonus>("TagBonus").Required("TagType", &TagBonus::TagType).Required("BonusValue", &TagBonus::BonusValue);
    r.Class<GainOnTagAction>(false, base)
        .Required("RequiredTags", &GainOnTagAction::RequiredTags)
        .Field("CalculateWildTags", &GainOnTagAction::CalculateWildTags)
        .Field("RequiredTagCountForAction", &GainOnTagAction::RequiredTagCountForAction)
        .Field("IncludeThisCard", &GainOnTagAction::IncludeThisCard)
        .Field("TriggerOnCardPlayed", &GainOnTagAction::TriggerOnCardPlayed)
        .Field("NeedTagAmountToPlay", &GainOnTagAction::NeedTagAmountToPlay)
        .Field("ReverseOrderInUI", &GainOnTagAction::ReverseOrderInUI)
        .Field("TagBonuses", &GainOnTagAction::TagBonuses)
        .Required("GainedActions", &GainOnTagAction::GainedActions);
    r.Class<AddTemporaryDiscountAction>(false, base)
        .Required("DiscountType", &AddTemporaryDiscountAction::DiscountType)
        .Required("Value", &AddTemporaryDiscountAction::Value);
    r.Class<CopyProductionAction>(false, base).Field("TagType", &CopyProductionAction::TagType);
    r.Class<ModifyHestrelTradeLevelAction>(false, base)
        .Required("Value", &ModifyHestrelTradeLevelAction::Value)
        .Field("ExcludeLastAffectedHestrel", &ModifyHestrelTradeLevelAction::ExcludeLastAffectedHestrel);
    r.Class<GainTradeFleetAction>(false, base);
    r.Class<GainAllHestrelsBonusesAction>(false, base);
    r.Class<SelectAndPlayCardFromHandAction>(false, base)
        .Field("CardDiscount", &SelectAndPlayCardFromHandAction::CardDiscount)
        .Field("IgnoringGlobalParameterRequirements", &SelectAndPlayCardFromHandAction::IgnoringGlobalParameterRequirements);
    r.Class<ActionsListAction>(false, base)
        .Required("Actions", &ActionsListAction::Actions)
        .Field("IsMandatory", &ActionsListAction::IsMandatory)
        .Field("AllChildsMustBeValid", &ActionsListAction::AllChildsMustBeValid);
    r.Class<DovidoruZadirTurnCardFaceDownAction>(false, base)
        .Field("IsMandatory", &DovidoruZadirTurnCardFaceDownAction::IsMandatory);
    r.Class<UvraSulphurResearchAction>(false, base);
}

void RegisterEffects(ContentRegistry& r) {
    r.Class<QV_CardEffect>(false, "CardComponent")
        .Field("Target", &QV_CardEffect::Target)
        .Field("IgnoreEffectInCount", &QV_CardEffect::IgnoreEffectInCount)
        .Field("HideInCard", &QV_CardEffect::HideInCard);
    r.Class<GainOnEffect>(false, "QV_CardEffect").Field("GainedActions", &GainOnEffect::GainedActions);
    const char* base = "QV_CardEffect";
    const char* gainOn = "GainOnEffect";
    r.Class<ChangeCardRequirementEffect>(false, base)
        .Required("RequirementToChange", &ChangeCardRequirementEffect::RequirementToChange)
        .Field("GlobalParameterRequirementToChange", &ChangeCardRequirementEffect::GlobalParameterRequirementToChange)
        .Required("ValueModifier", &ChangeCardRequirementEffect::ValueModifier)
        .Field("IsAnyGlobalParameter", &ChangeCardRequirementEffect::IsAnyGlobalParameter);
    r.Record<TilePlaceBonusModifier>("TilePlaceBonusModifier").Field("BonusValue", &TilePlaceBonusModifier::BonusValue);
    r.Class<OnTilePlacedEffect>(false, gainOn)
        .Required("TileType", &OnTilePlacedEffect::TileType)
        .Field("KethraOnly", &OnTilePlacedEffect::KethraOnly)
        .Field("IsOrdaluneSpecialEffect", &OnTilePlacedEffect::IsOrdaluneSpecialEffect)
        .Field("TilePlacedBonusModifier", &OnTilePlacedEffect::TilePlacedBonusModifier);
    r.Class<DiscountEffect>(false, base)
        .Required("DiscountAmount", &DiscountEffect::DiscountAmount)
        .Required("DiscountType", &DiscountEffect::DiscountType)
        .Field("DiscountIfRequirement", &DiscountEffect::DiscountIfRequirement)
        .Field("DiscountIsPerTag", &DiscountEffect::DiscountIsPerTag)
        .Field("TagDiscounted", &DiscountEffect::TagDiscounted)
        .Field("StandardProjectType", &DiscountEffect::StandardProjectType);
    r.Class<IncreaseVictoryPointEffect>(false, base)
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
    r.Class<GainOnTagEffect>(false, gainOn)
        .Required("RequiredTags", &GainOnTagEffect::RequiredTags)
        .Field("CalculateWildTags", &GainOnTagEffect::CalculateWildTags)
        .Field("RequiredTagCountForEffect", &GainOnTagEffect::RequiredTagCountForEffect)
        .Field("IncludeThisCard", &GainOnTagEffect::IncludeThisCard)
        .Field("TriggerOnCardPlayed", &GainOnTagEffect::TriggerOnCardPlayed)
        .Field("NeedTagAmountToPlay", &GainOnTagEffect::NeedTagAmountToPlay)
        .Field("ReverseOrderInUI", &GainOnTagEffect::ReverseOrderInUI)
        .Field("TagBonuses", &GainOnTagEffect::TagBonuses);
    r.Class<GainOnStandardProjectEffect>(false, gainOn);
    r.Class<ChangeConversionRateEffect>(false, base)
        .Required("ResourceType", &ChangeConversionRateEffect::ResourceType)
        .Required("Value", &ChangeConversionRateEffect::Value);
    r.Class<ProtectFromStealingEffect>(false, base)
        .Field("ProtectOnCard", &ProtectFromStealingEffect::ProtectOnCard)
        .Field("Resources", &ProtectFromStealingEffect::Resources);
    r.Record<TilePlacementBonusValue>("TilePlacementBonusValue")
        .Required("BonusType", &TilePlacementBonusValue::BonusType)
        .Required("Value", &TilePlacementBonusValue::Value);
    r.Class<TilePlacementBonusEffect>(false, gainOn)
        .Required("PlacementBonuses", &TilePlacementBonusEffect::PlacementBonuses)
        .Field("TP_Bonuses", &TilePlacementBonusEffect::TP_Bonuses);
    r.Class<GainOnSpendEffect>(false, gainOn)
        .Required("SpendAmount", &GainOnSpendEffect::SpendAmount)
        .Field("WithoutDiscounts", &GainOnSpendEffect::WithoutDiscounts)
        .Field("SpendOnCard", &GainOnSpendEffect::SpendOnCard)
        .Field("SpendOnStandardProject", &GainOnSpendEffect::SpendOnStandardProject);
    r.Class<PayWithHeatEffect>(false, base);
    r.Class<ZarkunConferenceEffect>(false, base);
    r.Class<ViralEnhancersEffect>(false, base);
    r.Class<GainOnVictoryPointIconEffect>(false, gainOn)
        .Required("TypeOfIcon", &GainOnVictoryPointIconEffect::TypeOfIcon);
    r.Class<VezezidevoruzEffect>(false, base)
        .Required("m_SpendResource", &VezezidevoruzEffect::m_SpendResource)
        .Required("m_GainResource", &VezezidevoruzEffect::m_GainResource)
        .Field("m_TagRequirement", &VezezidevoruzEffect::m_TagRequirement)
        .Required("m_GainQuantity", &VezezidevoruzEffect::m_GainQuantity);
    r.Class<OnGlobalParameterIncreaseEffect>(false, gainOn)
        .Field("Value", &OnGlobalParameterIncreaseEffect::Value)
        .Required("m_GlobalParameterType", &OnGlobalParameterIncreaseEffect::m_GlobalParameterType);
    r.Class<OnIncreaseResourceEffect>(false, gainOn)
        .Field("ResourceToCheck", &OnIncreaseResourceEffect::ResourceToCheck)
        .Field("IsProduction", &OnIncreaseResourceEffect::IsProduction)
        .Field("IncreaseResourceToCheck", &OnIncreaseResourceEffect::IncreaseResourceToCheck)
        .Required("AmountToTrigger", &OnIncreaseResourceEffect::AmountToTrigger)
        .Field("CardResourceTarget", &OnIncreaseResourceEffect::CardResourceTarget);
    r.Class<RederePublicEffect>(false, base);
    r.Class<OnCardPlayedEffect>(false, gainOn);
    r.Class<EffectsListEffect>(false, base)
        .Required("Effects", &EffectsListEffect::Effects)
        .Field("IsMandatory", &EffectsListEffect::IsMandatory)
        .Field("AllChildsMustBeValid", &EffectsListEffect::AllChildsMustBeValid);
    r.Class<OnHestrelPlacedEffect>(false, gainOn)
        .Field("m_TargetHestrelType", &OnHestrelPlacedEffect::m_TargetHestrelType);
    r.Class<GainOnFirstTagOfTypeEffect>(false, gainOn)
        .Required("m_TargetedTags", &GainOnFirstTagOfTypeEffect::m_TargetedTags)
        .Field("m_ExceptColor", &GainOnFirstTagOfTypeEffect::m_ExceptColor);
    r.Class<VivovIdidaEffect>(false, base);
    r.Class<IncreaseLevelBeforeTradeEffect>(false, base)
        .Field("m_IncreasedAmount", &IncreaseLevelBeforeTradeEffect::m_IncreasedAmount);
}

void RegisterRequirements(ContentRegistry& r) {
    r.Class<QV_CardRequirement>(false, "CardComponent")
        .Field("Value", &QV_CardRequirement::Value)
        .Field("MustBeHigher", &QV_CardRequirement::MustBeHigher);
    const char* base = "QV_CardRequirement";
    r.Class<TagRequirement>(false, base).Required("TagType", &TagRequirement::TagType);
    r.Class<GlobalParameterRequirement>(false, base)
        .Required("GlobalParameter", &GlobalParameterRequirement::GlobalParameter);
    r.Class<HaveCardRequirement>(false, base).Required("CardIdList", &HaveCardRequirement::CardIdList);
    r.Class<AmountTilePlacedRequirement>(false, base)
        .Required("TileType", &AmountTilePlacedRequirement::TileType)
        .Field("OnlyFromOwner", &AmountTilePlacedRequirement::OnlyFromOwner)
        .Field("OnKethra", &AmountTilePlacedRequirement::OnKethra);
    r.Class<NearTileTypeRequirement>(false, base)
        .Required("TileType", &NearTileTypeRequirement::TileType)
        .Field("OnlyFromPlayer", &NearTileTypeRequirement::OnlyFromPlayer);
    r.Class<ResourceRequirement>(false, base)
        .Required("ResourceType", &ResourceRequirement::ResourceType)
        .Field("IsProd", &ResourceRequirement::IsProd)
        .Field("CardID", &ResourceRequirement::CardID);
    r.Class<VovavedavuroRequirement>(false, base);
    r.Class<ResourceRemovedRequirement>(false, base)
        .Required("m_ResourceToCheck", &ResourceRemovedRequirement::m_ResourceToCheck)
        .Field("m_IsProdResource", &ResourceRemovedRequirement::m_IsProdResource)
        .Field("m_AnyPlayerMustHaveRemove", &ResourceRemovedRequirement::m_AnyPlayerMustHaveRemove)
        .Field("m_MustHaveRemovedFromEnemy", &ResourceRemovedRequirement::m_MustHaveRemovedFromEnemy);
    r.Class<ResourceCountRequirement>(false, base).Field("CardID", &ResourceCountRequirement::CardID);
    r.Class<HestrelRequirement>(false, base);
}

void RegisterRecords(ContentRegistry& r) {
    r.Record<MultiplierParameter>("MultiplierParameter")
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
    r.Record<AdditionalCondition>("AdditionalCondition")
        .Field("ConditionType", &AdditionalCondition::ConditionType)
        .Field("QuantityRequired", &AdditionalCondition::QuantityRequired)
        .Field("TagRequired", &AdditionalCondition::TagRequired)
        .Field("NewQuantity", &AdditionalCondition::NewQuantity);
    r.Record<ResourceActionParameters>("ResourceActionParameters")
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
    r.Record<QV_ResourceConfig>("QV_ResourceConfig")
        .Required("ResourceType", &QV_ResourceConfig::ResourceType)
        .Field("IsProduction", &QV_ResourceConfig::IsProduction)
        .Field("Quantity", &QV_ResourceConfig::Quantity);
    r.Record<QV_PlayerResourceLimit>("QV_PlayerResourceLimit")
        .Required("Resource", &QV_PlayerResourceLimit::Resource)
        .Required("ProductionMin", &QV_PlayerResourceLimit::ProductionMin);
    r.Record<AIResourceBonus>("AIResourceBonus")
        .Required("ResourceType", &AIResourceBonus::ResourceType)
        .Field("IsProduction", &AIResourceBonus::IsProduction)
        .Required("BonusValue", &AIResourceBonus::BonusValue);
    r.Record<TileVector3>("TileVector3")
        .Required("x", &TileVector3::x)
        .Required("y", &TileVector3::y)
        .Required("z", &TileVector3::z);
    r.Record<HexagonalGridTileInfo>("HexagonalGridTileInfo")
        .Required("TileID", &HexagonalGridTileInfo::TileID)
        .Required("TilePosition", &HexagonalGridTileInfo::TilePosition)
        .Required("TileType", &HexagonalGridTileInfo::TileType)
        .Field("LocationName", &HexagonalGridTileInfo::LocationName)
        .Field("Bonuses", &HexagonalGridTileInfo::Bonuses)
        .Field("CostValue", &HexagonalGridTileInfo::CostValue);
    r.Record<QV_GlobalParameterResourceBonus>("QV_GlobalParameterResourceBonus")
        .Required("ResourceValue", &QV_GlobalParameterResourceBonus::ResourceValue)
        .Required("BonusType", &QV_GlobalParameterResourceBonus::BonusType);
    r.Record<QV_GlobalParameterData>("QV_GlobalParameterData")
        .Required("MinValue", &QV_GlobalParameterData::MinValue)
        .Required("MaxValue", &QV_GlobalParameterData::MaxValue)
        .Required("InitialAmount", &QV_GlobalParameterData::InitialAmount)
        .Field("IncreaseMultiplier", &QV_GlobalParameterData::IncreaseMultiplier)
        .Field("Bonuses", &QV_GlobalParameterData::Bonuses);
    r.Record<QV_MilestoneRequirement>("QV_MilestoneRequirement")
        .Required("MilestoneType", &QV_MilestoneRequirement::MilestoneType)
        .Required("RequirementValue", &QV_MilestoneRequirement::RequirementValue);
    r.Record<QV_AchievementDataInfo>("QV_AchievementDataInfo")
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
    r.Record<QV_StandardProjectDataInfo>("QV_StandardProjectDataInfo")
        .Required("StandardProject", &QV_StandardProjectDataInfo::StandardProject)
        .Required("Price", &QV_StandardProjectDataInfo::Price)
        .Field("StandardProjectResourceGains", &QV_StandardProjectDataInfo::StandardProjectResourceGains);
    r.Record<QV_StandardProjectDataSet>("QV_StandardProjectDataSet")
        .Field("StandardProjects", &QV_StandardProjectDataSet::StandardProjects);
    r.Record<GameVariantDataInfo>("GameVariantDataInfo")
        .Required("VariantType", &GameVariantDataInfo::VariantType)
        .Required("CardDecksUsed", &GameVariantDataInfo::CardDecksUsed)
        .Field("CardsToAvoidInDeck", &GameVariantDataInfo::CardsToAvoidInDeck)
        .Required("CorporationDecksUsed", &GameVariantDataInfo::CorporationDecksUsed)
        .Required("InitialProductionLevel", &GameVariantDataInfo::InitialProductionLevel)
        .Required("StartingVovavedavuroRating", &GameVariantDataInfo::StartingVovavedavuroRating)
        .Field("AmountOfStartingCards", &GameVariantDataInfo::AmountOfStartingCards)
        .Field("AmountOfCardsPerGeneration", &GameVariantDataInfo::AmountOfCardsPerGeneration)
        .Field("ShowInfoInDataSet", &GameVariantDataInfo::ShowInfoInDataSet);
    r.Record<QV_ConversionDataSet>("QV_ConversionDataSet")
        .Required("PlantConversionQuantity", &QV_ConversionDataSet::PlantConversionQuantity)
        .Required("HeatConversionQuantity", &QV_ConversionDataSet::HeatConversionQuantity)
        .Field("SteelToMegaCredit", &QV_ConversionDataSet::SteelToMegaCredit)
        .Field("TitaniumToMegaCredit", &QV_ConversionDataSet::TitaniumToMegaCredit)
        .Field("HeatToMegaCredit", &QV_ConversionDataSet::HeatToMegaCredit)
        .Field("MicrobeToMegaCredit", &QV_ConversionDataSet::MicrobeToMegaCredit)
        .Field("FloaterToMegaCredit", &QV_ConversionDataSet::FloaterToMegaCredit)
        .Field("FloaterToHeat", &QV_ConversionDataSet::FloaterToHeat)
        .Field("SRRResourceToMegaCredit", &QV_ConversionDataSet::SRRResourceToMegaCredit);
    r.Record<QV_ProjectCardDataSetList>("QV_ProjectCardDataSetList").Required("Sets", &QV_ProjectCardDataSetList::Sets);
    AIPlayerDynamicValues::DescribeContent(r);
    r.Record<QV_MilestoneDataInfo_UI>("QV_MilestoneDataInfo_UI")
        .Required("Value", &QV_MilestoneDataInfo_UI::Value)
        .Field("Sprite", &QV_MilestoneDataInfo_UI::Sprite);
    r.Record<QV_AwardDataInfo_UI>("QV_AwardDataInfo_UI")
        .Required("Value", &QV_AwardDataInfo_UI::Value)
        .Field("Sprite", &QV_AwardDataInfo_UI::Sprite);
    using MilestoneRule = QV_AchievementRequirementData<EMilestoneType, EGameExtension>;
    using AwardRule = QV_AchievementRequirementData<EAwardType, EGameExtension>;
    r.Record<MilestoneRule>("QV_AchievementRequirementData<EMilestoneType>")
        .Required("AchievementType", &MilestoneRule::AchievementType)
        .Field("RequiredExtension", &MilestoneRule::RequiredExtension);
    r.Record<AwardRule>("QV_AchievementRequirementData<EAwardType>")
        .Required("AchievementType", &AwardRule::AchievementType)
        .Field("RequiredExtension", &AwardRule::RequiredExtension);
    r.Record<QV_MilestoneRuleDataSet>("QV_AchievementDataSet<EMilestoneType>")
        .Required("m_Achievements", &QV_MilestoneRuleDataSet::m_Achievements);
    r.Record<QV_AwardRuleDataSet>("QV_AchievementDataSet<EAwardType>")
        .Required("m_Achievements", &QV_AwardRuleDataSet::m_Achievements);
    r.Record<AIDataSetKeyValue>("AIDataSetKeyValue")
        .Required("AILevel", &AIDataSetKeyValue::AILevel)
        .Required("ValuesDataSet", &AIDataSetKeyValue::ValuesDataSet);
}

void RegisterAssets(ContentRegistry& r) {
    r.Class<QV_CardData>(true);
    auto project = r.Class<QV_ProjectCardData>(true, "QV_CardData");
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
        .Field("Image", &QV_ProjectCardData::Image);
    auto corporation = r.Class<QV_CorporationData>(true, "QV_CardData");
    corporation.Required("m_CorporationType", &QV_CorporationData::m_CorporationType)
        .Required("Era", &QV_CorporationData::Era);
    AddCardDataFields(corporation);
    corporation.Field("CorporationSprite", &QV_CorporationData::CorporationSprite)
        .Field("CorporationCardLogo", &QV_CorporationData::CorporationCardLogo)
        .Field("PlayerTabIcon", &QV_CorporationData::PlayerTabIcon)
        .Field("StartMCAction", &QV_CorporationData::StartMCAction)
        .Field("DisplayMode2", &QV_CorporationData::DisplayMode2)
        .Field("Effects", &QV_CorporationData::Effects)
        .Field("ForcedAction", &QV_CorporationData::ForcedAction)
        .Field("ResourceAIBonuses", &QV_CorporationData::ResourceAIBonuses);
    auto tile = r.Class<QV_HestrelsTileData>(true, "QV_CardData");
    tile.Required("m_HestrelType", &QV_HestrelsTileData::m_HestrelType);
    AddCardDataFields(tile);
    tile.Field("m_Sprite", &QV_HestrelsTileData::m_Sprite)
        .Required("m_HestrelCreationBonuses", &QV_HestrelsTileData::m_HestrelCreationBonuses)
        .Required("m_TradeIncomesActions", &QV_HestrelsTileData::m_TradeIncomesActions)
        .Required("m_HestrelBonusesActions", &QV_HestrelsTileData::m_HestrelBonusesActions);

    r.Class<QV_ProjectCardDataSet>(true).Required("Cards", &QV_ProjectCardDataSet::Cards);
    r.Class<QV_CorporationDataSet>(true).Required("Cards", &QV_CorporationDataSet::Cards);
    r.Class<QV_HestrelsTilesDataSet>(true).Required("Cards", &QV_HestrelsTilesDataSet::Cards);
    r.Class<HexagonalGridDataSet>(true)
        .Required("GridSize", &HexagonalGridDataSet::GridSize)
        .Required("GridTiles", &HexagonalGridDataSet::GridTiles);
    r.Class<QV_AchievementDataSet_UI>(true)
        .Field("MilestoneDataInfo", &QV_AchievementDataSet_UI::MilestoneDataInfo)
        .Field("AwardDataInfo", &QV_AchievementDataSet_UI::AwardDataInfo);
    r.Class<QV_BoardDataSet>(true)
        .Required("GridDataSet", &QV_BoardDataSet::GridDataSet)
        .Field("AchievementsDataInfo", &QV_BoardDataSet::AchievementsDataInfo)
        .Field("AchievementsDataInfoUI", &QV_BoardDataSet::AchievementsDataInfoUI)
        .Field("StandardProjectDataSet", &QV_BoardDataSet::StandardProjectDataSet)
        .Field("BoardGroundTexture", &QV_BoardDataSet::BoardGroundTexture)
        .Field("StarsTexture", &QV_BoardDataSet::StarsTexture)
        .Field("BoardColor", &QV_BoardDataSet::BoardColor);
    r.Class<GameVariantDataSet>(true).Required("GameVariantDataInfos", &GameVariantDataSet::GameVariantDataInfos);
    r.Class<AIValuesDataSet>(true).Required("Values", &AIValuesDataSet::Values);
    r.Class<AIDataSet>(true).Required("ValuesDataSet", &AIDataSet::ValuesDataSet);
    r.Class<QV_GameDataSet>(true)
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
}

}  // namespace

void RegisterModelContent(ContentRegistry& registry) {
    if (registry.FindClass("QV_GameDataSet")) return;
    RegisterRecords(registry);
    RegisterActions(registry);
    RegisterEffects(registry);
    RegisterRequirements(registry);
    RegisterAssets(registry);
}


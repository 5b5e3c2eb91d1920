#include "ui/common/cardview/CardViewTemplates.h"

#include "engine/ui/RectTransform.h"
#include "ui/common/cardview/ActionViews.h"
#include "ui/common/cardview/BigCardPreview.h"
#include "ui/common/cardview/EffectViews.h"
#include "ui/common/cardview/RequirementViews.h"

namespace UI::Cards {

template <typename T>
engine::GameObject* CardViewTemplates::Make(const std::string& name, const CardMetrics& metrics, const CardViewSets& sets,
                                            const std::function<void(T&)>& setup)
{
    auto made = engine::Template::Create(name, [&](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        T* view = root.AddComponent<T>();
        view->Metrics = metrics;
        view->Sets = &sets;
        if (setup) setup(*view);
    });
    m_Templates.push_back(made);
    return made->GetRoot();
}

CardViewTemplates::CardViewTemplates()
{
    Fill(m_Small, CardMetrics::Small());
    Fill(m_Big, CardMetrics::Big());
    m_CardPrefab = Make<CardPreview>("CardPreview", CardMetrics::Small(), m_Small);
    m_BigCardPrefab = Make<BigCardPreview>("BigCardPreview", CardMetrics::Big(), m_Big);
}

void CardViewTemplates::Fill(CardViewSets& sets, const CardMetrics& m)
{
    sets.ResourcePrefab = Make<ResourceUI>("ResourceUI", m, sets);
    sets.TagPrefab = Make<CardTagUI>("CardTagUI", m, sets);
    sets.TerraRatingPrefab = Make<CardTerraRatingUI>("CardTerraRatingUI", m, sets);
    sets.OrPrefab = Make<FixedActionUI>("Or", m, sets, [](FixedActionUI& v) { v.m_Sign = "/"; });
    sets.SlashPrefab = Make<FixedActionUI>("Slash", m, sets, [](FixedActionUI& v) { v.m_Sign = "/"; });

    auto& r = sets.Requirements;
    r.Add(ECardRequirement::Tags, Make<TagsReqUI>("TagsReqUI", m, sets));
    r.Add(ECardRequirement::GlobalParameterValue, Make<GlobalParameterValueReqUI>("GlobalParameterValueReqUI", m, sets));
    r.Add(ECardRequirement::HaveCard, Make<HaveCardReqUI>("HaveCardReqUI", m, sets));
    r.Add(ECardRequirement::TilePlacedQuantity, Make<TilePlacedQuantityReqUI>("TilePlacedQuantityReqUI", m, sets));
    r.Add(ECardRequirement::NearTileType, Make<NearTileTypeReqUI>("NearTileTypeReqUI", m, sets));
    engine::GameObject* production = Make<ProductionReqUI>("ProductionReqUI", m, sets);
    r.Add(ECardRequirement::ResourceRequirement, production);
    r.Add(ECardRequirement::VovavedavuroRequirement, production);
    r.Add(ECardRequirement::HaveRemovedResource,
          Make<ResourceRemovedEffectRequirementUI>("ResourceRemovedEffectRequirementUI", m, sets));
    r.Add(ECardRequirement::ResourceCountRequirement, Make<ResourceCountRequirementUI>("ResourceCountRequirementUI", m, sets));
    r.Add(ECardRequirement::HestrelCount, Make<HestrelCountReqUI>("HestrelCountReqUI", m, sets));

    auto& a = sets.Actions;
    engine::GameObject* resource = Make<IncreaseResourceActionUI>("IncreaseResourceActionUI", m, sets);
    a.Add(ECardAction::ModifyResourceQuantity, resource);
    a.Add(ECardAction::IncreaseAnyResource, resource);
    a.Add(ECardAction::IncreaseGlobalParameter, Make<IncreaseGlobalParamActionUI>("IncreaseGlobalParamActionUI", m, sets));
    a.Add(ECardAction::DrawCard, Make<DrawCardActionUI>("DrawCardActionUI", m, sets));
    a.Add(ECardAction::AddTile, Make<AddTileActionUI>("AddTileActionUI", m, sets));
    a.Add(ECardAction::LookAtCard, Make<LookAtCardActionUI>("LookAtCardActionUI", m, sets));
    a.Add(ECardAction::IncreaseVovavedavuroRating, Make<IncreaseVovavedavuroActionUI>("IncreaseVovavedavuroActionUI", m, sets));
    a.Add(ECardAction::GainForTilesInPlay, Make<GainForTilesInPlayActionUI>("GainForTilesInPlayActionUI", m, sets));
    a.Add(ECardAction::ActionChoice, Make<ActionChoiceActionUI>("ActionChoiceActionUI", m, sets));
    a.Add(ECardAction::SpendToGain, Make<SpendToGainActionUI>("SpendToGainActionUI", m, sets));
    a.Add(ECardAction::ConvertAnyResource, Make<ConvertAnyResourceActionUI>("ConvertAnyResourceActionUI", m, sets));
    a.Add(ECardAction::PeekAndGainOnTagCard, Make<PeekAndGainOnTagCardActionUI>("PeekAndGainOnTagCardActionUI", m, sets));
    a.Add(ECardAction::FundAward, Make<TextActionUI>("FundAwardActionUI", m, sets, [](TextActionUI& v) { v.m_Key = "Board/awards_title"; }));
    engine::GameObject* icon = Make<IconActionUI>("IconActionUI", m, sets);
    a.Add(ECardAction::Vezezidevoruz, icon);
    a.Add(ECardAction::AddHestrel, icon);
    a.Add(ECardAction::TradeWithHestrel, icon);
    a.Add(ECardAction::DrawHestrelTile, icon);
    a.Add(ECardAction::GainTradeFleet, icon);
    a.Add(ECardAction::SelectAndPlayOndrelCard,
          Make<TextActionUI>("SelectAndPlayOndrelCardActionUI", m, sets, [](TextActionUI& v) { v.m_Key = "Menus/Ondrel"; }));
    a.Add(ECardAction::ReUseActionCardAction,
          Make<FixedActionUI>("ReUseActionUI", m, sets, [](FixedActionUI& v) { v.m_Sign = "\u21BB"; }));
    a.Add(ECardAction::DrawCardWithPropreties, Make<DrawCardWithPropretiesActionUI>("DrawCardWithPropretiesActionUI", m, sets));
    a.Add(ECardAction::ChooseSelfReplicatingRobotCardAction,
          Make<FixedActionUI>("ChooseSelfReplicatingRobotCardActionUI", m, sets, [](FixedActionUI& v) {
              v.m_Icons = {EResourceType::CardDraw, EResourceType::SRR};
          }));
    a.Add(ECardAction::AddResourceSelfReplicatingRobotCardAction,
          Make<FixedActionUI>("AddResourceSelfReplicatingRobotCardActionUI", m, sets, [](FixedActionUI& v) {
              v.m_Sign = "+";
              v.m_Icons = {EResourceType::SRR};
          }));
    a.Add(ECardAction::DiscardCardFromHand, Make<DiscardCardFromHandActionUI>("DiscardCardFromHandActionUI", m, sets));
    a.Add(ECardAction::StealResource, Make<StealResourceActionUI>("StealResourceActionUI", m, sets));
    a.Add(ECardAction::GainOnTag, Make<GainOnTagActionUI>("GainOnTagActionUI", m, sets));
    a.Add(ECardAction::AddTemporaryDiscount, Make<AddTemporaryDiscountActionUI>("AddTemporaryDiscountActionUI", m, sets));
    a.Add(ECardAction::CopyProduction, Make<CopyProductionActionUI>("CopyProductionActionUI", m, sets));
    a.Add(ECardAction::ModifyHestrelTradeLevel, Make<ModifyHestrelTradeLevelActionUI>("ModifyHestrelTradeLevelActionUI", m, sets));
    a.Add(ECardAction::GainAllHestrelsBonuses,
          Make<FixedActionUI>("GainAllHestrelsBonusesActionUI", m, sets, [](FixedActionUI& v) { v.m_Sign = "\u2605"; }));
    a.Add(ECardAction::SelectAndPlayCardFromHand,
          Make<SelectAndPlayCardFromHandActionUI>("SelectAndPlayCardFromHandActionUI", m, sets));
    a.Add(ECardAction::ActionList, Make<ActionsListActionUI>("ActionsListActionUI", m, sets));
    a.Add(ECardAction::DovidoruZadirTurnCardFaceDown,
          Make<FixedActionUI>("DovidoruZadirTurnCardFaceDownActionUI", m, sets, [](FixedActionUI& v) {
              v.m_Icons = {EResourceType::CardDraw};
              v.m_Sign = "\u21B7";
          }));
    a.Add(ECardAction::UvraSulphurResearch,
          Make<FixedActionUI>("UvraSulphurResearchActionUI", m, sets, [](FixedActionUI& v) {
              v.m_Sign = "+";
              v.m_Icons = {EResourceType::CardDraw};
          }));
    a.Add(ECardAction::IncreaseLowestProduction,
          Make<FixedActionUI>("IncreaseLowestProductionActionUI", m, sets, [](FixedActionUI& v) {
              v.m_Sign = "+1 \u2193";
              v.m_Icons = {EResourceType::Wild};
          }));

    auto& e = sets.Effects;
    e.Add(ECardEffect::ChangeCardRequirement, Make<ChangeCardRequirementEffectUI>("ChangeCardRequirementEffectUI", m, sets));
    e.Add(ECardEffect::OnTilePlaced, Make<OnTilePlacedEffectUI>("OnTilePlacedEffectUI", m, sets));
    e.Add(ECardEffect::Discount, Make<DiscountEffectUI>("DiscountEffectUI", m, sets));
    e.Add(ECardEffect::IncreaseVictoryPoint, Make<IncreaseVictoryPointsEffectUI>("IncreaseVictoryPointsEffectUI", m, sets));
    e.Add(ECardEffect::GainOnTag, Make<GainOnTagEffectUI>("GainOnTagEffectUI", m, sets));
    e.Add(ECardEffect::GainOnStandardProject, Make<GainOnStandardProjectEffectUI>("GainOnStandardProjectEffectUI", m, sets));
    e.Add(ECardEffect::ChangeConversionRate, Make<ChangeConversionRateEffectUI>("ChangeConversionRateEffectUI", m, sets));
    e.Add(ECardEffect::ProtectFromStealing, Make<ProtectFromStealingEffectUI>("ProtectFromStealingEffectUI", m, sets));
    e.Add(ECardEffect::TilePlacementBonusEffect, Make<TilePlacementBonusEffectUI>("TilePlacementBonusEffectUI", m, sets));
    e.Add(ECardEffect::GainOnSpendEffect, Make<GainOnSpendEffectUI>("GainOnSpendEffectUI", m, sets));
    e.Add(ECardEffect::PayWithHeatEffect, Make<FixedEffectUI>("PayWithHeatEffectUI", m, sets, [](FixedEffectUI& v) {
              v.m_Icons = {EResourceType::Heat};
              v.m_Sign = "=";
              v.m_ResultIcons = {EResourceType::MegaCredit};
          }));
    e.Add(ECardEffect::ZarkunConference, Make<FixedEffectUI>("ZarkunConferenceEffectUI", m, sets, [](FixedEffectUI& v) {
              v.m_Icons = {EResourceType::Science};
              v.m_Sign = ":";
              v.m_ResultIcons = {EResourceType::CardDraw};
          }));
    e.Add(ECardEffect::ViralEnhancers, Make<FixedEffectUI>("ViralEnhancersEffectUI", m, sets, [](FixedEffectUI& v) {
              v.m_Icons = {EResourceType::Plant, EResourceType::Microbe, EResourceType::Animal};
              v.m_Sign = "+";
          }));
    e.Add(ECardEffect::RederePublicEffect, Make<FixedEffectUI>("RederePublicEffectUI", m, sets, [](FixedEffectUI& v) {
              v.m_Icons = {EResourceType::Microbe};
              v.m_Sign = "/";
              v.m_ResultIcons = {EResourceType::MegaCredit};
          }));
    e.Add(ECardEffect::GainOnVictoryPointIcon, Make<GainOnVictoryPointIconEffectUI>("GainOnVictoryPointIconEffectUI", m, sets));
    e.Add(ECardEffect::Vezezidevoruz, Make<VezezidevoruzEffectUI>("VezezidevoruzEffectUI", m, sets));
    e.Add(ECardEffect::OnGlobalParameterIncrease, Make<OnGlobalParameterIncreaseEffectUI>("OnGlobalParameterIncreaseEffectUI", m, sets));
    e.Add(ECardEffect::OnIncreaseResource, Make<OnIncreaseResourceEffectUI>("OnIncreaseResourceEffectUI", m, sets));
    e.Add(ECardEffect::OnCardPlayed, Make<GainOnEffectUI>("GainOnEffectUI", m, sets));
    e.Add(ECardEffect::EffectsList, Make<EffectsListEffectUI>("EffectsListEffectUI", m, sets));
    e.Add(ECardEffect::OnHestrelPlaced, Make<OnHestrelPlacedEffectUI>("OnHestrelPlacedEffectUI", m, sets));
    e.Add(ECardEffect::GainOnFirstTagOfType, Make<GainOnFirstTagOfTypeEffectUI>("GainOnFirstTagOfTypeEffectUI", m, sets));
    e.Add(ECardEffect::VivovIdidaPassiveEffect, Make<VivovIdidaEffectUI>("VivovIdidaEffectUI", m, sets));
    e.Add(ECardEffect::IncreaseLevelBeforeTrade, Make<IncreaseLevelBeforeTradeEffecttUI>("IncreaseLevelBeforeTradeEffecttUI", m, sets));
}

}  // namespace UI::Cards

/*
 * Makes the templates that card views are instantiated from, once for the small card and once for
 * the big one. The constructor prepares a set of data for each size, Fill makes the views for that
 * set and registers them by name, and the two card prefabs are made last. Make and Name work as a
 * pair through m_Templates: Name registers whichever template was made last, so the order of the
 * calls in Fill decides which view a name leads to.
 */
#include "ui/common/cardview/CardViewTemplates.h"

#include "engine/ui/RectTransform.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/common/kit/ViewTemplates.h"
#include "ui/common/cardview/ActionViews.h"
#include "ui/common/cardview/BigCardPreview.h"
#include "ui/common/cardview/EffectViews.h"
#include "ui/common/cardview/RequirementViews.h"

namespace UI::Cards {

// Creates a template whose root carries a rectangle and a view of type T, and returns that root.
// Metrics, Sets and the optional setup are applied after AddComponent has returned, so the
// constructor of T cannot rely on them. The view keeps the address of the set, not a copy: views
// made early in Fill still see prefabs put into the set later, and the set must outlive the
// templates.
template <typename T>
engine::GameObject* CardViewTemplates::Make(const std::string& name, const CardMetrics& metrics,
                                            const CardViewSets& sets, const std::function<void(T&)>& setup)
{
    auto made = engine::Template::Create(name, [&](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        T* view = root.AddComponent<T>();
        view->Metrics = metrics;
        view->Sets = &sets;
        if (setup) setup(*view);
    });
    // Name reads the end of this list, so the template has to be added before Make returns.
    m_Templates.push_back(made);
    return made->GetRoot();
}

// Registers the latest template under the name with the suffix added. It must follow its Make
// directly, since another Make in between would put the wrong view under the name. Several calls
// in a row give one template several names. At least one template must exist, because back() on an
// empty list is undefined.
void CardViewTemplates::Name(const std::string& name, const std::string& suffix)
{
    UI::ViewTemplates::Register(name + suffix, m_Templates.back());
}

CardViewTemplates::CardViewTemplates()
{
    // Comes first because the sets read below are taken from UIDataSets, and the big size copies
    // them as they are at this moment.
    UI::UIDataSets::Initialize();
    m_Small.Requirements = &UI::UIDataSets::CardRequirements();
    m_Small.Effects = &UI::UIDataSets::CardEffects();
    m_Small.Actions = &UI::UIDataSets::CardActions();
    // The big size reads the same sets, each name with the big suffix.
    m_BigRequirements = UI::UIDataSets::CardRequirements();
    // The loop changes a copy through a reference, so the shared set that the small card points to
    // keeps its plain names. The suffix must be the one passed to Fill for the big size, or the
    // changed names would not match the registered ones.
    for (auto& entry : m_BigRequirements.m_RequirementUIData) entry.CardRequirementPrefab += BigSuffix;
    m_BigEffects = UI::UIDataSets::CardEffects();
    for (auto& entry : m_BigEffects.m_EffectUIData) entry.CardEffectPrefab += BigSuffix;
    m_BigActions = UI::UIDataSets::CardActions();
    for (auto& entry : m_BigActions.m_ActionUIData) entry.CardActionPrefab += BigSuffix;
    // These point at members of this object, as the views' Sets pointers do through m_Small and
    // m_Big. Copying or moving the object would leave them pointing at the old one.
    m_Big.Requirements = &m_BigRequirements;
    m_Big.Effects = &m_BigEffects;
    m_Big.Actions = &m_BigActions;
    // The two sizes register the same list of names, and only the suffix keeps them apart. With an
    // empty suffix the small views get the plain names.
    Fill(m_Small, CardMetrics::Small(), "");
    Fill(m_Big, CardMetrics::Big(), BigSuffix);
    // No Name call follows the two card templates: they are reached through these fields and not
    // by a registered name.
    m_CardPrefab = Make<CardPreview>("CardPreview", CardMetrics::Small(), m_Small);
    m_BigCardPrefab = Make<BigCardPreview>("BigCardPreview", CardMetrics::Big(), m_Big);
}

// Makes one size's views. A new kind of requirement, action or effect needs its Make and Name here
// once, and both sizes then have it. The measures come from m: an icon side of 24 and a font of 14
// for the small card, 30 and 20 for the big one.
void CardViewTemplates::Fill(CardViewSets& sets, const CardMetrics& m, const std::string& suffix)
{
    // The shared parts are stored in the set and not registered, so views reach them through their
    // Sets pointer.
    sets.ResourcePrefab = Make<ResourceUI>("ResourceUI", m, sets);
    sets.TagPrefab = Make<CardTagUI>("CardTagUI", m, sets);
    sets.TerraRatingPrefab = Make<CardTerraRatingUI>("CardTerraRatingUI", m, sets);
    sets.OrPrefab = Make<FixedActionUI>("Or", m, sets, [](FixedActionUI& v) { v.m_Sign = "/"; });
    sets.SlashPrefab = Make<FixedActionUI>("Slash", m, sets, [](FixedActionUI& v) { v.m_Sign = "/"; });

    Make<TagsReqUI>("TagsReqUI", m, sets);
    Name("CardRequirement/Tags", suffix);
    Make<GlobalParameterValueReqUI>("GlobalParameterValueReqUI", m, sets);
    Name("CardRequirement/GlobalParameterValue", suffix);
    Make<HaveCardReqUI>("HaveCardReqUI", m, sets);
    Name("CardRequirement/HaveCard", suffix);
    Make<TilePlacedQuantityReqUI>("TilePlacedQuantityReqUI", m, sets);
    Name("CardRequirement/TilePlacedQuantity", suffix);
    Make<NearTileTypeReqUI>("NearTileTypeReqUI", m, sets);
    Name("CardRequirement/NearTileType", suffix);
    Make<ProductionReqUI>("ProductionReqUI", m, sets);
    // One template under two names: both kinds of requirement are drawn by the same view class
    // with the same settings.
    Name("CardRequirement/ResourceRequirement", suffix);
    Name("CardRequirement/VovavedavuroRequirement", suffix);
    Make<ResourceRemovedEffectRequirementUI>("ResourceRemovedEffectRequirementUI", m, sets);
    Name("CardRequirement/HaveRemovedResource", suffix);
    Make<ResourceCountRequirementUI>("ResourceCountRequirementUI", m, sets);
    Name("CardRequirement/ResourceCountRequirement", suffix);
    Make<HestrelCountReqUI>("HestrelCountReqUI", m, sets);
    Name("CardRequirement/HestrelCount", suffix);

    Make<IncreaseResourceActionUI>("IncreaseResourceActionUI", m, sets);
    // Both names lead to the same template again, so a change to this view shows in both kinds of
    // action.
    Name("CardAction/ModifyResourceQuantity", suffix);
    Name("CardAction/IncreaseAnyResource", suffix);
    Make<IncreaseGlobalParamActionUI>("IncreaseGlobalParamActionUI", m, sets);
    Name("CardAction/IncreaseGlobalParameter", suffix);
    Make<DrawCardActionUI>("DrawCardActionUI", m, sets);
    Name("CardAction/DrawCard", suffix);
    Make<AddTileActionUI>("AddTileActionUI", m, sets);
    Name("CardAction/AddTile", suffix);
    Make<LookAtCardActionUI>("LookAtCardActionUI", m, sets);
    Name("CardAction/LookAtCard", suffix);
    Make<IncreaseVovavedavuroActionUI>("IncreaseVovavedavuroActionUI", m, sets);
    Name("CardAction/IncreaseVovavedavuroRating", suffix);
    Make<GainForTilesInPlayActionUI>("GainForTilesInPlayActionUI", m, sets);
    Name("CardAction/GainForTilesInPlay", suffix);
    Make<ActionChoiceActionUI>("ActionChoiceActionUI", m, sets);
    Name("CardAction/ActionChoice", suffix);
    Make<SpendToGainActionUI>("SpendToGainActionUI", m, sets);
    Name("CardAction/SpendToGain", suffix);
    Make<ConvertAnyResourceActionUI>("ConvertAnyResourceActionUI", m, sets);
    Name("CardAction/ConvertAnyResource", suffix);
    Make<PeekAndGainOnTagCardActionUI>("PeekAndGainOnTagCardActionUI", m, sets);
    Name("CardAction/PeekAndGainOnTagCard", suffix);
    // TextActionUI serves two kinds of action in this list, and m_Key is the only setting that
    // differs between their templates.
    Make<TextActionUI>("FundAwardActionUI", m, sets, [](TextActionUI& v) { v.m_Key = "Board/awards_title"; });
    Name("CardAction/FundAward", suffix);
    // Five kinds share this template, and nothing is set on it here, so any difference between
    // them cannot come from the template.
    Make<IconActionUI>("IconActionUI", m, sets);
    Name("CardAction/Vezezidevoruz", suffix);
    Name("CardAction/AddHestrel", suffix);
    Name("CardAction/TradeWithHestrel", suffix);
    Name("CardAction/DrawHestrelTile", suffix);
    Name("CardAction/GainTradeFleet", suffix);
    Make<TextActionUI>("SelectAndPlayOndrelCardActionUI", m, sets, [](TextActionUI& v) { v.m_Key = "Menus/Ondrel"; });
    Name("CardAction/SelectAndPlayOndrelCard", suffix);
    // FixedActionUI gets its content from the setup function instead of a class of its own: a
    // sign, icons, a picture or a mix of them. Fields that a setup leaves alone keep the view's
    // defaults.
    Make<FixedActionUI>("ReUseActionUI", m, sets, [](FixedActionUI& v) { v.m_Picture = &CardArt::ReUseIcon; });
    Name("CardAction/ReUseActionCardAction", suffix);
    Make<DrawCardWithPropretiesActionUI>("DrawCardWithPropretiesActionUI", m, sets);
    Name("CardAction/DrawCardWithPropreties", suffix);
    Make<FixedActionUI>("ChooseSelfReplicatingRobotCardActionUI", m, sets, [](FixedActionUI& v) {
        v.m_Icons = {EResourceType::CardDraw, EResourceType::SRR};
    });
    Name("CardAction/ChooseSelfReplicatingRobotCardAction", suffix);
    // Differs from the template before it by the sign and by having the SRR icon alone.
    Make<FixedActionUI>("AddResourceSelfReplicatingRobotCardActionUI", m, sets, [](FixedActionUI& v) {
        v.m_Sign = "+";
        v.m_Icons = {EResourceType::SRR};
    });
    Name("CardAction/AddResourceSelfReplicatingRobotCardAction", suffix);
    Make<DiscardCardFromHandActionUI>("DiscardCardFromHandActionUI", m, sets);
    Name("CardAction/DiscardCardFromHand", suffix);
    Make<StealResourceActionUI>("StealResourceActionUI", m, sets);
    Name("CardAction/StealResource", suffix);
    Make<GainOnTagActionUI>("GainOnTagActionUI", m, sets);
    Name("CardAction/GainOnTag", suffix);
    Make<AddTemporaryDiscountActionUI>("AddTemporaryDiscountActionUI", m, sets);
    Name("CardAction/AddTemporaryDiscount", suffix);
    Make<CopyProductionActionUI>("CopyProductionActionUI", m, sets);
    Name("CardAction/CopyProduction", suffix);
    Make<ModifyHestrelTradeLevelActionUI>("ModifyHestrelTradeLevelActionUI", m, sets);
    Name("CardAction/ModifyHestrelTradeLevel", suffix);
    Make<FixedActionUI>("GainAllHestrelsBonusesActionUI", m, sets,
                        [](FixedActionUI& v) { v.m_Picture = &CardArt::HestrelBonusesIcon; });
    Name("CardAction/GainAllHestrelsBonuses", suffix);
    Make<SelectAndPlayCardFromHandActionUI>("SelectAndPlayCardFromHandActionUI", m, sets);
    Name("CardAction/SelectAndPlayCardFromHand", suffix);
    Make<ActionsListActionUI>("ActionsListActionUI", m, sets);
    Name("CardAction/ActionList", suffix);
    Make<FixedActionUI>("DovidoruZadirTurnCardFaceDownActionUI", m, sets, [](FixedActionUI& v) {
        v.m_Icons = {EResourceType::CardDraw};
        v.m_Picture = &CardArt::FaceDownIcon;
    });
    Name("CardAction/DovidoruZadirTurnCardFaceDown", suffix);
    Make<FixedActionUI>("UvraSulphurResearchActionUI", m, sets, [](FixedActionUI& v) {
        v.m_Sign = "+";
        v.m_Icons = {EResourceType::CardDraw};
    });
    Name("CardAction/UvraSulphurResearch", suffix);
    // Uses all three fields together: the sign "+1", the Wild icon and a picture.
    Make<FixedActionUI>("IncreaseLowestProductionActionUI", m, sets, [](FixedActionUI& v) {
        v.m_Sign = "+1";
        v.m_Icons = {EResourceType::Wild};
        v.m_Picture = &CardArt::LowestProductionIcon;
    });
    Name("CardAction/IncreaseLowestProduction", suffix);

    // The effects follow the same pattern under the CardEffect/ prefix. The prefix keeps kinds
    // with equal names apart: GainOnTag and Vezezidevoruz are registered both as an action and as
    // an effect.
    Make<ChangeCardRequirementEffectUI>("ChangeCardRequirementEffectUI", m, sets);
    Name("CardEffect/ChangeCardRequirement", suffix);
    Make<OnTilePlacedEffectUI>("OnTilePlacedEffectUI", m, sets);
    Name("CardEffect/OnTilePlaced", suffix);
    Make<DiscountEffectUI>("DiscountEffectUI", m, sets);
    Name("CardEffect/Discount", suffix);
    Make<IncreaseVictoryPointsEffectUI>("IncreaseVictoryPointsEffectUI", m, sets);
    Name("CardEffect/IncreaseVictoryPoint", suffix);
    Make<GainOnTagEffectUI>("GainOnTagEffectUI", m, sets);
    Name("CardEffect/GainOnTag", suffix);
    Make<GainOnStandardProjectEffectUI>("GainOnStandardProjectEffectUI", m, sets);
    Name("CardEffect/GainOnStandardProject", suffix);
    Make<ChangeConversionRateEffectUI>("ChangeConversionRateEffectUI", m, sets);
    Name("CardEffect/ChangeConversionRate", suffix);
    Make<ProtectFromStealingEffectUI>("ProtectFromStealingEffectUI", m, sets);
    Name("CardEffect/ProtectFromStealing", suffix);
    Make<TilePlacementBonusEffectUI>("TilePlacementBonusEffectUI", m, sets);
    Name("CardEffect/TilePlacementBonusEffect", suffix);
    Make<GainOnSpendEffectUI>("GainOnSpendEffectUI", m, sets);
    Name("CardEffect/GainOnSpendEffect", suffix);
    // FixedEffectUI has a second list of icons for the result, so this one holds Heat, the sign
    // "=" and MegaCredit.
    Make<FixedEffectUI>("PayWithHeatEffectUI", m, sets, [](FixedEffectUI& v) {
        v.m_Icons = {EResourceType::Heat};
        v.m_Sign = "=";
        v.m_ResultIcons = {EResourceType::MegaCredit};
    });
    Name("CardEffect/PayWithHeatEffect", suffix);
    Make<FixedEffectUI>("ZarkunConferenceEffectUI", m, sets, [](FixedEffectUI& v) {
        v.m_Icons = {EResourceType::Science};
        v.m_Sign = ":";
        v.m_ResultIcons = {EResourceType::CardDraw};
    });
    Name("CardEffect/ZarkunConference", suffix);
    // Three icons and a sign, with m_ResultIcons left at its default.
    Make<FixedEffectUI>("ViralEnhancersEffectUI", m, sets, [](FixedEffectUI& v) {
        v.m_Icons = {EResourceType::Plant, EResourceType::Microbe, EResourceType::Animal};
        v.m_Sign = "+";
    });
    Name("CardEffect/ViralEnhancers", suffix);
    Make<FixedEffectUI>("RederePublicEffectUI", m, sets, [](FixedEffectUI& v) {
        v.m_Icons = {EResourceType::Microbe};
        v.m_Sign = "/";
        v.m_ResultIcons = {EResourceType::MegaCredit};
    });
    Name("CardEffect/RederePublicEffect", suffix);
    Make<GainOnVictoryPointIconEffectUI>("GainOnVictoryPointIconEffectUI", m, sets);
    Name("CardEffect/GainOnVictoryPointIcon", suffix);
    Make<VezezidevoruzEffectUI>("VezezidevoruzEffectUI", m, sets);
    Name("CardEffect/Vezezidevoruz", suffix);
    Make<OnGlobalParameterIncreaseEffectUI>("OnGlobalParameterIncreaseEffectUI", m, sets);
    Name("CardEffect/OnGlobalParameterIncrease", suffix);
    Make<OnIncreaseResourceEffectUI>("OnIncreaseResourceEffectUI", m, sets);
    Name("CardEffect/OnIncreaseResource", suffix);
    Make<OnCardPlayedEffectUI>("OnCardPlayedEffectUI", m, sets);
    Name("CardEffect/OnCardPlayed", suffix);
    Make<EffectsListEffectUI>("EffectsListEffectUI", m, sets);
    Name("CardEffect/EffectsList", suffix);
    Make<OnHestrelPlacedEffectUI>("OnHestrelPlacedEffectUI", m, sets);
    Name("CardEffect/OnHestrelPlaced", suffix);
    Make<GainOnFirstTagOfTypeEffectUI>("GainOnFirstTagOfTypeEffectUI", m, sets);
    Name("CardEffect/GainOnFirstTagOfType", suffix);
    // The template's own name and the registered name are independent: this view is registered
    // with "PassiveEffect" at the end, which its class name lacks. Renaming the class does not
    // change the name it is found by.
    Make<VivovIdidaEffectUI>("VivovIdidaEffectUI", m, sets);
    Name("CardEffect/VivovIdidaPassiveEffect", suffix);
    Make<IncreaseLevelBeforeTradeEffecttUI>("IncreaseLevelBeforeTradeEffecttUI", m, sets);
    Name("CardEffect/IncreaseLevelBeforeTrade", suffix);
}

}  // namespace UI::Cards

/*
 * Draws a card's passive effects as rows of icons, signs and amounts. A view creates its parts in
 * Build; ConfigureCardEffectUI then typically casts the effect to the view's own kind, fills in
 * sprites and numbers and toggles the parts that apply, and a failed cast leaves the parts as they
 * were. Triggered effects share the row laid out by GainOnEffectUI, which lets a subclass add its
 * trigger before the colon and passes the gained actions to a nested action controller. Some views
 * also spawn icons or nested effect views from the shared template sets while they are being
 * configured.
 */
#include "ui/common/cardview/EffectViews.h"

#include "app/LocalizationInterface.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/QV_EnumNames.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "ui/common/cardview/CardActionController.h"
#include "ui/common/cardview/CardEffectController.h"

namespace UI::Cards {
namespace Kit = CardViewKit;
using CardArt::Surface;

namespace {

// Groups parts in a row of their own inside the view's row. Icons added to the group later, during
// configuration, therefore still stand before the siblings that follow the group, such as the
// colon after a trigger.
engine::RectTransform* SubRow(engine::Transform* parent, const std::string& name, float gap)
{
    engine::RectTransform* r = Kit::Rect(parent, name);
    Kit::Row(r->GetGameObject(), gap);
    return r;
}

// An icon holder with a red frame over it, shown when the trigger counts other players' things.
engine::GameObject* IconWithRedBorder(BaseCardUI& owner, engine::Transform* parent, const std::string& name,
                                      engine::Image** icon)
{
    // The holder takes one icon's room in the row, and the icon and its frame both sit inside it,
    // so showing or hiding the frame does not shift the neighbours.
    engine::RectTransform* holder = Kit::Rect(parent, name);
    Kit::FixSize(holder->GetGameObject(), owner.Metrics.Icon, owner.Metrics.Icon);
    // The out parameter is optional: with a null address no icon is made and the holder carries
    // the frame alone.
    if (icon) *icon = Kit::FillIcon(holder, "Icon");
    engine::GameObject* red =
        Kit::Frame(holder, "RedBorder", CardArt::SurfaceColor(Surface::RedBorder), 2.f)->GetGameObject();
    // The frame starts hidden. The caller keeps the returned object and decides from the effect's
    // target whether to show it.
    Kit::Show(red, false);
    return red;
}

}  // namespace

// Accepts a null effect, which it reports as "null". A dynamic_cast of a null pointer also yields
// null, so callers come here both for a missing effect and for one of the wrong kind, without
// telling them apart.
void BaseCardEffectUI::LogCastError(const QV_CardEffect* effect, const char* expected)
{
    Orvo::Log::Error(std::string("Trying to cast aCardEffect of type ") + (effect ? effect->ClassName() : "null") +
                     " into " + expected);
}

void BaseCardEffectUI::Row() { Kit::Row(GetGameObject(), Metrics.Gap); }

// ---- ChangeCardRequirementEffectUI

void ChangeCardRequirementEffectUI::Build()
{
    Row();
    // The order of this list matters: ConfigureCardEffectUI compares the position of an icon in
    // m_Parameters with the numeric value of the effect's parameter. A parameter added or moved
    // here must keep its index equal to that value.
    for (EGlobalParameter p : {EGlobalParameter::TemperatureLevel, EGlobalParameter::OxygenLevel,
                               EGlobalParameter::OceanLevel, EGlobalParameter::DroviaScale}) {
        engine::Image* icon = Kit::Icon(GetTransform(), "Parameter", Metrics.Icon);
        icon->sprite = CardArt::GlobalParameter(p);
        m_Parameters.push_back(icon->GetGameObject());
    }
    m_TxtAmount = Kit::Label(GetTransform(), "Steps", Metrics.Font);
}

void ChangeCardRequirementEffectUI::ConfigureCardEffectUI(const QV_CardEffect* effect)
{
    EnsureBuilt();
    auto* change = dynamic_cast<const ChangeCardRequirementEffect*>(effect);
    if (!change) {
        Orvo::Log::Error(std::string("Trying to cast aCardEffect of type ") + (effect ? effect->ClassName() : "null") +
                             " into ChangeCardRequirementEffect",
                         Orvo::GameLogTags::Cards, this);
        return;
    }
    // An effect on any parameter shows the first three icons and leaves out the fourth, the Drovia
    // scale. Otherwise a single position can match: a parameter whose value is 2 shows only the
    // icon at index 2, the ocean.
    for (std::size_t i = 0; i < m_Parameters.size(); ++i)
        Kit::Show(m_Parameters[i],
                  change->IsAnyGlobalParameter
                      ? i < 3
                      : static_cast<int>(change->GlobalParameterRequirementToChange) == static_cast<int>(i));
    // The plus-minus sign is fixed text in front of the number, so a modifier of 2 reads ±2 and
    // the view does not say which direction applies.
    m_TxtAmount->SetText("\u00B1" + std::to_string(change->ValueModifier));
}

// ---- ChangeConversionRateEffectUI

void ChangeConversionRateEffectUI::Build()
{
    Row();
    m_ImgResource = Kit::Icon(GetTransform(), "Resource", Metrics.Icon);
    Sign(GetTransform(), "Arrow", ":");
    m_TxtResourceAmount = Kit::Label(GetTransform(), "Amount", Metrics.Font);
    m_ImgTile = Kit::Icon(GetTransform(), "Tile", Metrics.Icon);
    m_ImgTile->sprite = CardArt::Tile(EGridTileType::Greenery);
    // The money part is a whole nested resource view. Its amount label is fetched once here, so
    // that configuration can write the rate straight into it without setting the resource again.
    auto* money = AddPart<ResourceUI>(GetTransform(), "MegaCredit");
    m_MegaCreditComponent = money->GetGameObject();
    money->SetResource(EResourceType::MegaCredit, false, 1);
    m_TxtMegaCreditAmount = money->MoneyText();
}

// The row has two forms that share the resource icon and the colon. For plants with a value of 7
// it reads plant, colon, 7, greenery tile; for another resource with a value of 3 it reads that
// resource, colon, and a money icon carrying 3. The parts of the unused form are hidden, so a view
// can switch forms between calls.
void ChangeConversionRateEffectUI::ConfigureCardEffectUI(const QV_CardEffect* effect)
{
    EnsureBuilt();
    auto* change = dynamic_cast<const ChangeConversionRateEffect*>(effect);
    if (!change) return LogCastError(effect, "ChangeConversionRateEffect");
    m_ImgResource->sprite = CardArt::Resource(change->ResourceType);
    const bool plant = change->ResourceType == EResourceType::Plant;
    Kit::Show(m_ImgTile, plant);
    Kit::Show(m_TxtResourceAmount, plant);
    Kit::Show(m_MegaCreditComponent, !plant);
    if (plant) m_TxtResourceAmount->SetText(std::to_string(change->Value));
    else m_TxtMegaCreditAmount->SetText(std::to_string(change->Value));
}

// ---- DiscountEffectUI

void DiscountEffectUI::Build()
{
    Row();
    m_RequirementBloc = MakePicture(*this, GetTransform(), "Requirement", CardArt::RequirementIcon());
    m_CardTagUI = AddPart<CardTagUI>(GetTransform(), "Tag");
    engine::Image* card = Kit::Icon(GetTransform(), "Card", Metrics.Icon);
    card->sprite = CardArt::CardIcon();
    m_CardBloc = card->GetGameObject();
    engine::Image* trade = Kit::Icon(GetTransform(), "Trade", Metrics.Icon);
    trade->sprite = CardArt::TradeActionIcon();
    m_TradeIcon = trade->GetGameObject();
    m_StandardProjectIcon = MakePicture(*this, GetTransform(), "StandardProject", CardArt::StandardProjectsIcon());
    Sign(GetTransform(), "Colon", ":");
    // The money plate is a little wider than an icon to leave room for a signed number: an icon
    // size of 40 gives a plate 48 wide and 40 high.
    engine::RectTransform* coin = Kit::Rect(GetTransform(), "Coin");
    Kit::FixSize(coin->GetGameObject(), Metrics.Icon * 1.2f, Metrics.Icon);
    Kit::FillIcon(coin, "Money")->sprite = CardArt::MoneyPlate();
    m_TxtReduceCostAmount = Kit::Label(coin, "Amount", Metrics.Font, CardArt::SurfaceColor(Surface::CostText));
    Kit::Stretch(Kit::RectOf(m_TxtReduceCostAmount));
    // The label is stretched over the plate, so it must stay out of any layout pass, which would
    // otherwise be free to give it a size and place of its own.
    m_TxtReduceCostAmount->GetGameObject()->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
    // Best fit shrinks a longer amount to stay within the plate, down to a minimum size that is
    // lower on small cards.
    m_TxtReduceCostAmount->bestFit = true;
    m_TxtReduceCostAmount->bestFitMinSize = Metrics.IsSmallCard ? 13 : 16;
}

// Writes the number as given, with its sign; ConfigureCardEffectUI chooses the sign. The label
// comes from Build, so the view must be built before this is called.
void DiscountEffectUI::SetDiscountText(int amount) { m_TxtReduceCostAmount->SetText(std::to_string(amount)); }
void DiscountEffectUI::SetDiscountOnCardVisibility(bool visible) { Kit::Show(m_CardBloc, visible); }
void DiscountEffectUI::SetDiscountOnRequirementVisibility(bool visible) { Kit::Show(m_RequirementBloc, visible); }
void DiscountEffectUI::SetDiscountOnTradeVisibility(bool visible) { Kit::Show(m_TradeIcon, visible); }
void DiscountEffectUI::SetDiscountOnTag(bool hasTag, ETagType tag)
{
    Kit::Show(m_CardTagUI, hasTag);
    // With no tag, the tag view is only hidden and keeps its previous picture and colour; both are
    // set again before it is next of use.
    if (hasTag) {
        m_CardTagUI->SetTag(tag);
        m_CardTagUI->SetTagColor(tag);
    }
}

void DiscountEffectUI::ConfigureCardEffectUI(const QV_CardEffect* effect)
{
    EnsureBuilt();
    auto* discount = dynamic_cast<const DiscountEffect*>(effect);
    if (!discount) return LogCastError(effect, "DiscountEffect");
    // A buyout price is shown as the amount itself, other discounts as a reduction: an amount of 2
    // reads 2 for a buyout and -2 for a card price.
    const bool buyout = discount->DiscountType == EDiscountType::ProjectBuyoutPrice;
    SetDiscountText(buyout ? discount->DiscountAmount : -discount->DiscountAmount);
    // A discount on every card names the card: a colon alone before the amount says nothing.
    const bool everyCard = discount->DiscountType == EDiscountType::CardPrice &&
                           discount->TagDiscounted == ETagType::None && !discount->DiscountIfRequirement;
    // The card picture appears for a buyout, or for a card-price discount limited neither to a tag
    // nor to cards with a requirement. In the limited cases the tag or requirement picture says
    // what the discount applies to.
    SetDiscountOnCardVisibility(buyout || everyCard);
    SetDiscountOnRequirementVisibility(discount->DiscountIfRequirement);
    // The flag and the tag come from the same field, so the None tag hides the tag view instead of
    // being drawn.
    SetDiscountOnTag(discount->TagDiscounted != ETagType::None, discount->TagDiscounted);
    SetDiscountOnTradeVisibility(discount->DiscountType == EDiscountType::TradeCost);
    // A discount on standard projects says so, so that it is not read as a discount on every card.
    Kit::Show(m_StandardProjectIcon, discount->DiscountType == EDiscountType::StandardProject);
}

// Hides the optional pictures so that a reused view does not show the previous effect's
// conditions. The amount keeps its old text until the next configuration. EnsureBuilt comes first
// because the setters work on parts made in Build.
void DiscountEffectUI::ResetInstance()
{
    EnsureBuilt();
    BaseCardUI::ResetInstance();
    SetDiscountOnTag(false, ETagType::None);
    SetDiscountOnRequirementVisibility(false);
    SetDiscountOnCardVisibility(false);
    SetDiscountOnTradeVisibility(false);
    Kit::Show(m_StandardProjectIcon, false);
}

// ---- EffectsListEffectUI

void EffectsListEffectUI::ConfigureCardEffectUI(const QV_CardEffect* effect)
{
    EnsureBuilt();
    auto* list = dynamic_cast<const EffectsListEffect*>(effect);
    if (!list) return;
    // Each entry gets a view of its own kind, looked up by effect type, and is configured through
    // the same virtual call as a top-level effect, so a list may itself contain a list. Null
    // entries are skipped without a log; an entry with no template is logged and skipped, and the
    // rest are still drawn.
    for (const auto& sub : list->Effects) {
        if (!sub) continue;
        // Without template sets no template can be found, so each non-null entry ends in the error
        // below.
        engine::GameObject* prefab = Sets ? Sets->Effects->GetPrefabForCardEffect(sub->EffectType) : nullptr;
        if (!prefab) {
            Orvo::Log::Error("No card effect prefab could be found for " + EnumName(sub->EffectType) + ".");
            continue;
        }
        // The entry's data stays owned by the list; the nested view is only handed a raw pointer
        // to it.
        if (engine::GameObject* instance = Keep(prefab, GetTransform()))
            if (auto* view = instance->GetComponent<BaseCardEffectUI>()) view->ConfigureCardEffectUI(sub.get());
    }
}

// ---- FixedEffectUI

void FixedEffectUI::Build()
{
    // The order of creation is the order on screen: the icons, the sign if there is one, then the
    // result icons. The three members are read here and not by ConfigureCardEffectUI, so they must
    // be filled in before the view is first built.
    Row();
    for (EResourceType icon : m_Icons)
        Kit::Icon(GetTransform(), "Icon", Metrics.Icon)->sprite = CardArt::Resource(icon);
    if (!m_Sign.empty()) Sign(GetTransform(), "Sign", m_Sign);
    for (EResourceType icon : m_ResultIcons)
        Kit::Icon(GetTransform(), "Result", Metrics.Icon)->sprite = CardArt::Resource(icon);
}

// ---- GainOnEffectUI and the triggered effects

void GainOnEffectUI::Build()
{
    Row();
    // The trigger row is stored before BuildTrigger runs, because some subclasses add nothing
    // there at build time and fill it while being configured instead.
    m_TriggerContainer = SubRow(GetTransform(), "Trigger", Metrics.Gap);
    // A virtual call, made from Build and not from a constructor, so the subclass's override is
    // the one that runs.
    BuildTrigger(m_TriggerContainer);
    Sign(GetTransform(), "Colon", ":");
    // This row stands between the colon and the nested controllers. An icon put here, as
    // OnIncreaseResourceEffectUI does, therefore comes before the gained actions.
    GainedActionsContainer = SubRow(GetTransform(), "Gained", Metrics.Gap);
    m_CardEffectController = MakeEffectController(*this, GetTransform(), "GainedEffects");
    m_CardActionController = MakeActionController(*this, GetTransform(), "GainedActions");
}

void GainOnEffectUI::DrawGainedActions(const GainOnEffect& effect)
{
    m_CardActionController->ConfigureActions(effect.GainedActions, false);
}

// Serves triggered effects whose trigger picture does not depend on the data, such as
// OnCardPlayedEffectUI. Overrides do not call it: they cast to their own kind and call
// DrawGainedActions themselves. An effect of another kind is ignored without a log.
void GainOnEffectUI::ConfigureCardEffectUI(const QV_CardEffect* effect)
{
    EnsureBuilt();
    if (auto* gain = dynamic_cast<const GainOnEffect*>(effect)) DrawGainedActions(*gain);
}

// The nested controllers hold the previous effect's gained parts, so they are reset along with the
// view. Overrides must call this version and not BaseCardUI's, or those parts would stay.
void GainOnEffectUI::ResetInstance()
{
    EnsureBuilt();
    BaseCardUI::ResetInstance();
    m_CardActionController->ResetInstance();
    m_CardEffectController->ResetInstance();
}

void GainOnFirstTagOfTypeEffectUI::BuildTrigger(engine::Transform* trigger)
{
    m_TagImg = Kit::Icon(trigger, "Tag", Metrics.Icon);
}

void GainOnFirstTagOfTypeEffectUI::ConfigureCardEffectUI(const QV_CardEffect* effect)
{
    EnsureBuilt();
    auto* first = dynamic_cast<const GainOnFirstTagOfTypeEffect*>(effect);
    if (!first) {
        Orvo::Log::Warning(std::string("Trying to cast in ") + (effect ? effect->ClassName() : "null"), this);
        return;
    }
    DrawGainedActions(*first);
    // The picture is the generic "any" tag whatever the effect holds, since the trigger is about
    // the first tag of a type and not about one given tag.
    m_TagImg->sprite = CardArt::Tag(ETagType::Any);
}

void GainOnSpendEffectUI::BuildTrigger(engine::Transform* trigger)
{
    auto* money = AddPart<ResourceUI>(trigger, "Spend");
    // The resource is fixed to money, so only the amount is left for configuration to write
    // through the label taken on the next line.
    money->SetResource(EResourceType::MegaCredit, false, 1);
    m_TxtAmount = money->MoneyText();
    engine::Image* card = Kit::Icon(trigger, "Cards", Metrics.Icon);
    card->sprite = CardArt::CardIcon();
    m_cardsOnlyObject = card->GetGameObject();
    m_standardProjectsOnlyObject = MakePicture(*this, trigger, "StandardProjects", CardArt::StandardProjectsIcon());
}

void GainOnSpendEffectUI::ConfigureCardEffectUI(const QV_CardEffect* effect)
{
    EnsureBuilt();
    auto* spend = dynamic_cast<const GainOnSpendEffect*>(effect);
    if (!spend) return;
    Kit::Show(m_cardsOnlyObject, spend->SpendOnCard);
    Kit::Show(m_standardProjectsOnlyObject, spend->SpendOnStandardProject);
    // The two flags are independent, and with both set both pictures show. With neither set the
    // problem is logged and the amount keeps its former text, but the gained actions are still
    // drawn.
    if (!spend->SpendOnCard && !spend->SpendOnStandardProject)
        Orvo::Log::Error(Orvo::Format("Can't find correct object for {0}", spend->ClassName()));
    else m_TxtAmount->SetText(std::to_string(spend->SpendAmount));
    DrawGainedActions(*spend);
}

void OnCardPlayedEffectUI::BuildTrigger(engine::Transform* trigger)
{
    Kit::Icon(trigger, "CardPlayed", Metrics.Icon)->sprite = CardArt::CardIcon();
}

void GainOnStandardProjectEffectUI::BuildTrigger(engine::Transform* trigger)
{
    m_TxtStandardProjects = Kit::Label(trigger, "StandardProjects", Metrics.Font);
}

void GainOnStandardProjectEffectUI::ConfigureCardEffectUI(const QV_CardEffect* effect)
{
    EnsureBuilt();
    // The label is the whole trigger, so it is filled before the cast and appears even if the
    // effect turns out to be of another kind.
    UpdateTranslations();
    if (auto* gain = dynamic_cast<const GainOnStandardProjectEffect*>(effect)) DrawGainedActions(*gain);
}

void GainOnStandardProjectEffectUI::UpdateTranslations()
{
    // The label exists only after Build, so a language change that reaches a view not yet built
    // does nothing here; ConfigureCardEffectUI fetches the text later.
    if (m_TxtStandardProjects)
        m_TxtStandardProjects->SetText(LocalizationInterface::GetLocalizedText("Board/standardprojects_title"));
}

void GainOnVictoryPointIconEffectUI::BuildTrigger(engine::Transform* trigger)
{
    Kit::Icon(trigger, "VictoryPoint", Metrics.Icon)->sprite = CardArt::Resource(EResourceType::VictoryPoint);
    m_TxtTypeOfIcon = Kit::Label(trigger, "Kind", Metrics.Font);
}

void GainOnVictoryPointIconEffectUI::ConfigureCardEffectUI(const QV_CardEffect* effect)
{
    EnsureBuilt();
    auto* gain = dynamic_cast<const GainOnVictoryPointIconEffect*>(effect);
    if (!gain) return;
    // The mark beside the victory-point icon tells which icons count: a question mark for those
    // that are not negative, a minus for negative ones, and X for a kind not listed here.
    switch (gain->TypeOfIcon) {
    case ECardTypeOfVictoryPointIcon::All: m_TxtTypeOfIcon->SetText(""); break;
    case ECardTypeOfVictoryPointIcon::NonNegative: m_TxtTypeOfIcon->SetText("?"); break;
    case ECardTypeOfVictoryPointIcon::Negative: m_TxtTypeOfIcon->SetText("-"); break;
    default: m_TxtTypeOfIcon->SetText("X"); break;
    }
    // The label is active only while it has text, so that no blank part takes up room between the
    // icon and the colon. It is set on each call, which brings the label back when a reused view
    // needs a mark again.
    Kit::Show(m_TxtTypeOfIcon, !m_TxtTypeOfIcon->GetText().empty());
    DrawGainedActions(*gain);
}

void OnHestrelPlacedEffectUI::BuildTrigger(engine::Transform* trigger)
{
    engine::Image* icon = nullptr;
    // Passing the address of the local pointer makes the helper create the icon and return it,
    // which is why it can be used right after without a check.
    m_RedBorder = IconWithRedBorder(*this, trigger, "Hestrel", &icon);
    icon->sprite = CardArt::HestrelIcon();
}

void OnHestrelPlacedEffectUI::ConfigureCardEffectUI(const QV_CardEffect* effect)
{
    EnsureBuilt();
    auto* placed = dynamic_cast<const OnHestrelPlacedEffect*>(effect);
    if (!placed) return LogCastError(effect, "OnHestrelPlacedEffect");
    // The frame shows for any target other than the owner alone, the same test as for tiles and
    // global parameters.
    Kit::Show(m_RedBorder, placed->Target != ECardTarget::Self);
    DrawGainedActions(*placed);
}

void OnGlobalParameterIncreaseEffectUI::BuildTrigger(engine::Transform* trigger)
{
    engine::RectTransform* holder = Kit::Rect(trigger, "Parameter");
    Kit::FixSize(holder->GetGameObject(), Metrics.Icon, Metrics.Icon);
    m_GlobalParameter = AddPart<CardGlobalParamUI>(holder, "Icon");
    // The parameter view fills the fixed holder, so its size follows the holder and not its own
    // content.
    Kit::Stretch(Kit::RectOf(m_GlobalParameter));
    // Built directly and not through IconWithRedBorder, because the holder carries a
    // CardGlobalParamUI in place of a plain image. The frame is not hidden here; configuration
    // sets its visibility.
    m_RedBorder = Kit::Frame(holder, "RedBorder", CardArt::SurfaceColor(Surface::RedBorder), 2.f)->GetGameObject();
}

void OnGlobalParameterIncreaseEffectUI::ConfigureCardEffectUI(const QV_CardEffect* effect)
{
    EnsureBuilt();
    auto* increase = dynamic_cast<const OnGlobalParameterIncreaseEffect*>(effect);
    if (!increase) return LogCastError(effect, "OnGlobalParameterIncreaseEffect");
    // Any player's raise is marked; only the player's own raise is not.
    Kit::Show(m_RedBorder, increase->Target != ECardTarget::Self);
    m_GlobalParameter->SetGlobalParamImage(increase->m_GlobalParameterType);
    DrawGainedActions(*increase);
}

void OnIncreaseResourceEffectUI::ConfigureCardEffectUI(const QV_CardEffect* effect)
{
    EnsureBuilt();
    auto* increase = dynamic_cast<const OnIncreaseResourceEffect*>(effect);
    if (!increase) return;
    // A stored value of -1 stands for any resource and is drawn as the wild icon; other values are
    // drawn as they are.
    const EResourceType shown =
        static_cast<int>(increase->ResourceToCheck) == -1 ? EResourceType::Wild : increase->ResourceToCheck;
    engine::GameObject* prefab = Sets ? Sets->ResourcePrefab : nullptr;
    // With no resource to check, the trigger stays without an icon. Otherwise the icon is spawned
    // into the trigger row and carries the production look, amount and target of the effect.
    if (increase->ResourceToCheck != EResourceType::None)
        if (engine::GameObject* icon =
                ConfigureResourceUI(prefab, m_TriggerContainer, shown, increase->IsProduction,
                                    increase->AmountToTrigger, increase->CardResourceTarget, ETagType::None))
            m_Instances.push_back(icon);
    // When the effect also raises the watched resource, the same icon and amount are repeated
    // after the colon, this time never as production. For an amount of 1 the row reads: resource
    // 1, colon, resource 1, then any other gained actions.
    if (increase->IncreaseResourceToCheck)
        if (engine::GameObject* icon =
                ConfigureResourceUI(prefab, GainedActionsContainer, shown, false, increase->AmountToTrigger,
                                    increase->CardResourceTarget, ETagType::None))
            m_Instances.push_back(icon);
    DrawGainedActions(*increase);
}

void OnIncreaseResourceEffectUI::ResetInstance()
{
    GainOnEffectUI::ResetInstance();
    // The icons recorded during configuration are handed back to the resource manager. If there is
    // no manager nothing is released, but the list is cleared all the same, so no pointer is kept
    // for a later reset to release twice.
    if (auto* pools = Orvo::ResourceManager::Instance())
        for (engine::GameObject* o : m_Instances) pools->ReleaseInstance(o, Orvo::ReleaseOption::KEEP);
    m_Instances.clear();
}

void OnTilePlacedEffectUI::BuildTrigger(engine::Transform* trigger)
{
    engine::RectTransform* holder = Kit::Rect(trigger, "Tile");
    Kit::FixSize(holder->GetGameObject(), Metrics.Icon, Metrics.Icon);
    // The tile view fills the holder and the frame lies around it, so marking other players' tiles
    // does not widen the row.
    m_CardTile = AddPart<CardTileUI>(holder, "Icon");
    Kit::Stretch(Kit::RectOf(m_CardTile));
    m_RedBorder = Kit::Frame(holder, "RedBorder", CardArt::SurfaceColor(Surface::RedBorder), 2.f)->GetGameObject();
}

void OnTilePlacedEffectUI::ConfigureCardEffectUI(const QV_CardEffect* effect)
{
    EnsureBuilt();
    auto* placed = dynamic_cast<const OnTilePlacedEffect*>(effect);
    if (!placed) return;
    Kit::Show(m_RedBorder, placed->Target != ECardTarget::Self);
    // The claim holder's effect counts tiles placed over its claims, whatever their kind: it shows the claim.
    m_CardTile->SetTile(placed->IsOrdaluneSpecialEffect ? EGridTileType::ReservedForOrdalune : placed->TileType);
    DrawGainedActions(*placed);
}

void TilePlacementBonusEffectUI::ConfigureCardEffectUI(const QV_CardEffect* effect)
{
    EnsureBuilt();
    auto* bonus = dynamic_cast<const TilePlacementBonusEffect*>(effect);
    // The icons come from the template sets, so without them the call ends here and the gained
    // actions are not drawn either.
    if (!bonus || !Sets) return;
    for (std::size_t i = 0; i < bonus->PlacementBonuses.size(); ++i) {
        engine::GameObject* icon = Keep(Sets->ResourcePrefab, m_TriggerContainer);
        if (auto* resource = icon ? icon->GetComponent<BaseResourceUI>() : nullptr) {
            // The same template also serves ProtectFromStealingEffectUI, which turns the
            // protection mark on, so it is turned off explicitly here.
            resource->SetProtectedResourceVisibility(false);
            const EBonusType kind = bonus->PlacementBonuses[i];
            if (kind == EBonusType::Steel) resource->SetResource(EResourceType::Steel);
            else if (kind == EBonusType::Titanium) resource->SetResource(EResourceType::Titanium);
            // Our icon template has no look of its own: any other kind shows the board's picture of that bonus.
            else resource->SetResource(AllResourceTypeHelper::GetCorrespondingAllResourceType(kind), false, 1, false);
        }
        // A slash goes between two bonuses and not after the last: three bonuses give three icons
        // and two slashes. It is added even when the icon before it could not be created.
        if (i + 1 < bonus->PlacementBonuses.size()) Keep(Sets->SlashPrefab, m_TriggerContainer);
    }
    DrawGainedActions(*bonus);
}

// ---- GainOnTagEffectUI

void GainOnTagEffectUI::Build()
{
    Row();
    m_Layout.Build(*this, GetTransform());
}

void GainOnTagEffectUI::ConfigureCardEffectUI(const QV_CardEffect* effect)
{
    EnsureBuilt();
    auto* gain = dynamic_cast<const GainOnTagEffect*>(effect);
    if (!gain) return LogCastError(effect, "GainOnTagEffect");
    // The layout builds and fills both the trigger and the gained side, since the effect may ask
    // for them in reverse order. That is why this view passes the gained actions along and has no
    // colon or action controller of its own.
    m_Layout.Configure(*this, gain->RequiredTags, gain->RequiredTagCountForEffect, gain->TriggerOnCardPlayed,
                       gain->ReverseOrderInUI, gain->Target, gain->GainedActions);
}

void GainOnTagEffectUI::ResetInstance()
{
    EnsureBuilt();
    BaseCardUI::ResetInstance();
    m_Layout.Reset();
}

// ---- the single-picture effects

void IncreaseLevelBeforeTradeEffecttUI::Build()
{
    Row();
    Kit::Icon(GetTransform(), "Trade", Metrics.Icon)->sprite = CardArt::TradeActionIcon();
    m_txtHestrelTrade = Kit::Label(GetTransform(), "Level", Metrics.Font);
}

void IncreaseLevelBeforeTradeEffecttUI::ConfigureCardEffectUI(const QV_CardEffect* effect)
{
    EnsureBuilt();
    auto* increase = dynamic_cast<const IncreaseLevelBeforeTradeEffect*>(effect);
    if (!increase) return LogCastError(effect, "IncreaseLevelBeforeTradeEffect");
    // The plus sign belongs to the text: an increase of 1 reads +1.
    m_txtHestrelTrade->SetText(Orvo::Format("+{0}", increase->m_IncreasedAmount));
}

void IncreaseVictoryPointsEffectUI::Build()
{
    Row();
    m_TxtVictoryPoints = Kit::Label(GetTransform(), "Points", Metrics.Font);
    Kit::Icon(GetTransform(), "VictoryPoint", Metrics.Icon)->sprite = CardArt::Resource(EResourceType::VictoryPoint);
}

void IncreaseVictoryPointsEffectUI::ConfigureCardEffectUI(const QV_CardEffect* effect)
{
    EnsureBuilt();
    auto* vp = dynamic_cast<const IncreaseVictoryPointEffect*>(effect);
    if (!vp) return;
    m_TxtVictoryPoints->SetText(std::to_string(vp->Value));
}

void ProtectFromStealingEffectUI::Build()
{
    Row();
    engine::Image* card = Kit::Icon(GetTransform(), "Card", Metrics.Icon);
    card->sprite = CardArt::CardIcon();
    m_CardProtectContainer = card->GetGameObject();
    // The resources get a row of their own because their number is known only from the effect;
    // they are added there after the card picture.
    m_ResourceContainer = SubRow(GetTransform(), "Resources", Metrics.Gap);
}

void ProtectFromStealingEffectUI::ConfigureCardEffectUI(const QV_CardEffect* effect)
{
    EnsureBuilt();
    auto* protect = dynamic_cast<const ProtectFromStealingEffect*>(effect);
    // Both the effect and the template sets are needed. If either is missing, the card picture is
    // left as it was too.
    if (!protect || !Sets) return;
    Kit::Show(m_CardProtectContainer, protect->ProtectOnCard);
    for (const auto& resource : protect->Resources) {
        engine::GameObject* icon = Keep(Sets->ResourcePrefab, m_ResourceContainer);
        if (auto* view = icon ? icon->GetComponent<BaseResourceUI>() : nullptr) {
            view->SetResource(resource.ResourceType);
            // Turned on after the resource is set, and for each icon, because the shared template
            // is also used for resources without protection.
            view->SetProtectedResourceVisibility(true);
        }
    }
}

void VezezidevoruzEffectUI::Build()
{
    Row();
    m_TagRequirement = Kit::Icon(GetTransform(), "Tag", Metrics.Icon);
    m_SpendCardResource = Kit::Icon(GetTransform(), "Spend", Metrics.Icon);
    Sign(GetTransform(), "Arrow", "\u2192");
    m_TextMesh = Kit::Label(GetTransform(), "Quantity", Metrics.Font);
    m_GainResource = Kit::Icon(GetTransform(), "Gain", Metrics.Icon);
}

// Reads as a conversion: for a gain quantity of 3 the row shows the tag, the spent resource, an
// arrow, 3 and the gained resource. No quantity is shown for the spent side.
void VezezidevoruzEffectUI::ConfigureCardEffectUI(const QV_CardEffect* effect)
{
    EnsureBuilt();
    auto* v = dynamic_cast<const VezezidevoruzEffect*>(effect);
    if (!v) return;
    m_TagRequirement->sprite = CardArt::Tag(v->m_TagRequirement);
    m_SpendCardResource->sprite = CardArt::Resource(v->m_SpendResource);
    m_GainResource->sprite = CardArt::Resource(v->m_GainResource);
    m_TextMesh->SetText(std::to_string(v->m_GainQuantity));
}

void VivovIdidaEffectUI::Build()
{
    Row();
    m_resourceSource = AddPart<ResourceUI>(GetTransform(), "Source");
    Sign(GetTransform(), "Arrow", "\u2192");
    m_resourceTransformed = AddPart<ResourceUI>(GetTransform(), "Transformed");
}

void VivovIdidaEffectUI::ConfigureCardEffectUI(const QV_CardEffect* effect)
{
    EnsureBuilt();
    // The cast only checks the kind. The effect's data is not read, because the conversion shown
    // is fixed: 1 floater becomes 2 heat.
    if (!dynamic_cast<const VivovIdidaEffect*>(effect)) return;
    // Both resource views are parts of this view and survive from one use to the next, so they are
    // cleared before being set again.
    m_resourceSource->ResetInstance();
    m_resourceTransformed->ResetInstance();
    m_resourceSource->SetResource(EResourceType::Floater, false, 1);
    m_resourceTransformed->SetResource(EResourceType::Heat, false, 2);
}

}  // namespace UI::Cards

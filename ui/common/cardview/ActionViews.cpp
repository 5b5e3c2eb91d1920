/*
 * Builds and fills the rows of icons, numbers and signs that picture a card's actions. Build
 * creates a view's lasting children, and ConfigureCardActionUI, after EnsureBuilt, usually casts
 * the general action to the type the view draws and copies its values into them. Actions that
 * contain other actions are drawn through a CardActionController or through a prefab chosen by
 * action type, so views can nest. Some icons are borrowed from resource pools while configuring
 * and go back in ResetInstance, so a view should be reset before it is filled with another action.
 */
#include "ui/common/cardview/ActionViews.h"

#include <cstdlib>

#include "app/LocalizationInterface.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/TypeName.h"
#include "model/QV_EnumNames.h"
#include "ui/common/cardview/CardActionController.h"
#include "ui/common/cardview/CardEffectController.h"

namespace UI::Cards {
namespace Kit = CardViewKit;
using CardArt::Surface;

namespace {

engine::GameObject* Mark(BaseCardUI& owner, engine::Transform* parent, const std::string& name, const std::string& sign)
{
    return MakeSign(owner, parent, name, sign)->GetGameObject();
}

// Every horizontal group in these views comes from here. Children appear in the order they are
// created, so the order of calls in a Build method is the reading order on the card.
engine::RectTransform* SubRow(engine::Transform* parent, const std::string& name, float gap)
{
    engine::RectTransform* r = Kit::Rect(parent, name);
    Kit::Row(r->GetGameObject(), gap);
    return r;
}

engine::Image* CardMark(BaseCardUI& owner, engine::Transform* parent, const std::string& name)
{
    engine::Image* card = Kit::Icon(parent, name, owner.Metrics.Icon);
    card->sprite = CardArt::CardIcon();
    return card;
}

}  // namespace

// The new row is both the controller's object and its container, so the actions it draws line up
// inside that row. If the owner has no sets, the data set stays null.
CardActionController* MakeActionController(BaseCardUI& owner, engine::Transform* parent, const std::string& name)
{
    engine::RectTransform* r = SubRow(parent, name, owner.Metrics.Gap);
    auto* controller = r->GetGameObject()->AddComponent<CardActionController>();
    controller->m_ActionContainer = r;
    controller->m_CardActionUIDataSet = owner.Sets ? owner.Sets->Actions : nullptr;
    return controller;
}

// Wired like MakeActionController, but with the effect data set and the effect container.
CardEffectController* MakeEffectController(BaseCardUI& owner, engine::Transform* parent, const std::string& name)
{
    engine::RectTransform* r = SubRow(parent, name, owner.Metrics.Gap);
    auto* controller = r->GetGameObject()->AddComponent<CardEffectController>();
    controller->m_EffectContainer = r;
    controller->m_CardEffectUIDataSet = owner.Sets ? owner.Sets->Effects : nullptr;
    return controller;
}

// Returns the object rather than the image, which suits callers that set the sprite once and later
// only show or hide the picture.
engine::GameObject* MakePicture(BaseCardUI& owner, engine::Transform* parent, const std::string& name,
                                CardArt::SpritePtr sprite)
{
    engine::Image* image = Kit::Icon(parent, name, owner.Metrics.Icon);
    image->sprite = std::move(sprite);
    return image->GetGameObject();
}

engine::Text* MakeSign(BaseCardUI& owner, engine::Transform* parent, const std::string& name, const std::string& sign)
{
    engine::Text* text = Kit::Label(parent, name, owner.Metrics.Font, CardArt::SurfaceColor(Surface::Separator));
    text->SetText(sign);
    return text;
}

// ---- BaseCardActionUI

void BaseCardActionUI::UpdateResourceAmount(int)
{
    // The typeid of *this gives the derived class, so the log names the view that has no override.
    // SpendToGainActionUI calls this through the base class for whichever view its spending action
    // gets.
    Orvo::Log::Error(
        Orvo::Format("UpdateResourceAmount not implemented for type: {0}!", Orvo::DemangledTypeName(typeid(*this))));
}

void BaseCardActionUI::LogCastError(const QV_CardAction* action, const char* expected)
{
    // The action can be null here: dynamic_cast gives null both for a null action and for one of
    // another type, and callers report the two the same way.
    Orvo::Log::Error(std::string("Trying to cast aCardAction of type ") + (action ? action->ClassName() : "null") +
                     " into " + expected);
}

void BaseCardActionUI::WarnCast(const QV_CardAction* action)
{
    Orvo::Log::Warning(std::string("Trying to cast in ") + (action ? action->ClassName() : "null"));
}

void BaseCardActionUI::Row() { Kit::Row(GetGameObject(), Metrics.Gap); }

// ---- IncreaseResourceActionUI

void IncreaseResourceActionUI::Build()
{
    Row();
    m_TxtFavoriteProject = MakePicture(*this, GetTransform(), "FavoriteProject", CardArt::FavoriteProjectIcon());
    // Reads as base amount, "/", count and tag, ":", new amount. An action worth 2 that becomes
    // worth 4 with three of a tag shows 2 / 3 [tag] : 4. The Base and New rows stay empty until
    // ConfigureResourceUI puts an icon in them.
    engine::RectTransform* condition = SubRow(GetTransform(), "TagCondition", Metrics.Gap);
    m_NitrogenRichAsteroid = condition->GetGameObject();
    m_ConditionBase = SubRow(condition, "Base", Metrics.Gap);
    MakeSign(*this, condition, "Or", "/");
    m_ConditionCount = Kit::Label(condition, "Count", Metrics.Font);
    m_ConditionTag = Kit::Icon(condition, "Tag", Metrics.Icon);
    MakeSign(*this, condition, "Colon", ":");
    m_ConditionNew = SubRow(condition, "New", Metrics.Gap);
    Kit::Show(m_TxtFavoriteProject, false);
    Kit::Show(m_NitrogenRichAsteroid, false);
}

void IncreaseResourceActionUI::ConfigureCardActionUI(const QV_CardAction* action)
{
    EnsureBuilt();
    // Both optional parts are switched off before any check, so a reused view does not keep them
    // from its previous action, even if the new one is null or of another type.
    SetCEOVisibility(false);
    SetNitrogenVisibility(false);
    if (!action) return;
    if (auto* modify = dynamic_cast<const ModifyResourceQuantityAction*>(action)) {
        if (!Sets || !Sets->ResourcePrefab) {
            Orvo::Log::Error(
                Orvo::Format("{0} is not assigned on {1}", "m_ResourceUIPrefab", GetGameObject()->GetName()),
                Orvo::LogTags::UI, this);
            return;
        }
        const auto& p = modify->Parameters;
        if (modify->ConditionalQuantityChange.ConditionType == EConditionType::TagAmount) {
            const AdditionalCondition& condition = modify->ConditionalQuantityChange;
            SetNitrogenVisibility(true);
            // The base amount goes into the Base row and the conditional amount into the New row.
            // ActionResourceUI follows the latest call, so after both it points at the New icon,
            // and that is the icon UpdateResourceAmount changes.
            ConfigureResourceUI(p.ResourceType, p.IsProduction, p.Value, ETagType::None, std::nullopt, m_ConditionBase);
            m_ConditionCount->SetText(std::to_string(condition.QuantityRequired));
            m_ConditionTag->sprite = CardArt::Tag(condition.TagRequired);
            ConfigureResourceUI(p.ResourceType, p.IsProduction, condition.NewQuantity, ETagType::None, std::nullopt,
                                m_ConditionNew);
        } else if (modify->ConditionalQuantityChange.ConditionType == EConditionType::None) {
            // Without a parent argument the icon goes straight into the view's own row. Only this
            // unconditional form passes on the tag and the multiplier.
            ConfigureResourceUI(p.ResourceType, p.IsProduction, p.Value, p.CardWithSpecificTag, p.MultiplierParameter);
            // ActionResourceUI is null if no icon could be acquired. The red border marks an
            // effect that can reach beyond the player's own card: either the action's target is
            // not Self, or the resource may sit on an opponent's card or on any card.
            if (ActionResourceUI)
                ActionResourceUI->SetResourceRedBorderVisibility(modify->Target != ECardTarget::Self ||
                                                                 p.CardResourceTarget ==
                                                                     ECardResourceTarget::AnyOpponentCard ||
                                                                 p.CardResourceTarget == ECardResourceTarget::AnyCard);
        }
        Kit::RebuildNow(this);
    } else if (auto* any = dynamic_cast<const IncreaseAnyResourceAction*>(action)) {
        // The player's choice of resource is drawn as the single Wild icon, with no tag and no
        // multiplier.
        ConfigureResourceUI(EResourceType::Wild, any->IsProduction, any->Value, ETagType::None, std::nullopt);
    }
}

void IncreaseResourceActionUI::ConfigureResourceUI(EResourceType type, bool isProduction, int amount,
                                                   ETagType targetTag,
                                                   const std::optional<MultiplierParameter>& multiplier,
                                                   engine::Transform* parent)
{
    // Kept so that UpdateResourceAmount can redraw a new amount for the same resource without
    // having the action at hand.
    m_LastConfiguredResource = type;
    auto* pools = Orvo::ResourceManager::Instance();
    // Becomes null when the sets, the prefab or the resource manager is missing, and the error
    // below covers all of these cases as well as a failed acquire.
    engine::GameObject* instance =
        Sets && Sets->ResourcePrefab && pools
            ? pools->AcquireInstance(Sets->ResourcePrefab, parent ? parent : GetTransform(), true, true)
            : nullptr;
    ActionResourceUI = instance ? instance->GetComponent<ResourceUI>() : nullptr;
    if (!ActionResourceUI) {
        Orvo::Log::Error("Instance couldn't be aquired");
        return;
    }
    ActionResourceUI->SetResource(type, multiplier, isProduction, amount);
    ActionResourceUI->SetTargetResourceByTag(targetTag);
    // ActionResourceUI names only the newest icon, while this list keeps every one, so that
    // ResetInstance can return them all to the pool.
    m_AllResourceUI.push_back(ActionResourceUI);
}

void IncreaseResourceActionUI::UpdateResourceAmount(int amount)
{
    if (ActionResourceUI) ActionResourceUI->ConfigureAmountDisplay(amount, m_LastConfiguredResource);
}

void IncreaseResourceActionUI::ResetInstance()
{
    EnsureBuilt();
    if (auto* pools = Orvo::ResourceManager::Instance())
        for (ResourceUI* icon : m_AllResourceUI)
            pools->ReleaseInstance(icon->GetGameObject(), Orvo::ReleaseOption::KEEP);
    m_AllResourceUI.clear();
    // Once released, the icon may be handed to another view, so a pointer left here could let
    // UpdateResourceAmount change someone else's icon.
    ActionResourceUI = nullptr;
    SetCEOVisibility(false);
    SetNitrogenVisibility(false);
}

void IncreaseResourceActionUI::SetCEOVisibility(bool visible) { Kit::Show(m_TxtFavoriteProject, visible); }
void IncreaseResourceActionUI::SetNitrogenVisibility(bool visible) { Kit::Show(m_NitrogenRichAsteroid, visible); }

// ---- SpendToGainActionUI

void SpendToGainActionUI::Build()
{
    Row();
    // The reading order is the cost, an optional "/" with an alternative resource, the arrow, then
    // the gain. The cost and gain rows stay empty until ConfigureAction adds views to them.
    m_SpendActionsContainer = SubRow(GetTransform(), "Spend", Metrics.Gap);
    engine::RectTransform* optional = SubRow(GetTransform(), "Optional", Metrics.Gap);
    m_OptionalResourceContainer = optional->GetGameObject();
    Sign(optional, "Or", "/");
    m_OptionalResource = AddPart<BaseResourceUI>(optional, "Resource");
    Sign(GetTransform(), "Arrow", "\u2192");
    m_GainActionsContainer = SubRow(GetTransform(), "Gain", Metrics.Gap);
    Kit::Show(m_OptionalResourceContainer, false);
}

// Looks up the view prefab for the action's type, places an instance in the container and lets
// that view configure itself, which may nest further actions. Returns null when the prefab, the
// instance or its view component is missing, though only a missing prefab is logged. missingEnd
// closes that message, "." for a cost and ".." for a gain, which tells the two apart in the log.
BaseCardActionUI* SpendToGainActionUI::ConfigureAction(const QV_CardAction& action, engine::Transform* container,
                                                       const char* missingEnd)
{
    engine::GameObject* prefab = Sets ? Sets->Actions->GetPrefabByActionType(action.ActionType) : nullptr;
    if (!prefab) {
        Orvo::Log::Error("No prefab found for the action " + EnumName(action.ActionType) + missingEnd);
        return nullptr;
    }
    engine::GameObject* instance = Keep(prefab, container);
    auto* view = instance ? instance->GetComponent<BaseCardActionUI>() : nullptr;
    if (view) view->ConfigureCardActionUI(&action);
    return view;
}

void SpendToGainActionUI::ConfigureCardActionUI(const QV_CardAction* action)
{
    EnsureBuilt();
    // Not owned, yet read again later by TryUpdateResourceUI, so the action has to stay alive
    // until the view is reset or configured anew. A failed cast clears the previous action.
    m_SpendToGainAction = dynamic_cast<const SpendToGainAction*>(action);
    if (!m_SpendToGainAction) return;
    for (const auto& spending : m_SpendToGainAction->SpendingActions) {
        if (!spending) continue;
        BaseCardActionUI* view = ConfigureAction(*spending, m_SpendActionsContainer, ".");
        auto* modify = dynamic_cast<const ModifyResourceQuantityAction*>(spending.get());
        // Must follow ConfigureAction, which has just drawn the signed value: a cost stored as -3
        // is redrawn here as 3.
        if (view && modify) view->UpdateResourceAmount(std::abs(modify->Parameters.Value));
        if (modify) {
            // The "/" and the second icon appear only when the cost names another resource that
            // can pay for it. SetResource is still called for None, while the container is hidden.
            Kit::Show(m_OptionalResourceContainer,
                      modify->Parameters.AlternativePaymentResource != EResourceType::None);
            m_OptionalResource->SetResource(modify->Parameters.AlternativePaymentResource);
            SpendingActionUI = dynamic_cast<IncreaseResourceActionUI*>(view);
        }
    }
    // Gains keep the sign and amount their own views draw; only costs are redrawn as absolute
    // values.
    for (const auto& resulting : m_SpendToGainAction->ResultingActions)
        if (resulting) ConfigureAction(*resulting, m_GainActionsContainer, "..");
    Kit::RebuildNow(this);
}

const ModifyResourceQuantityAction* SpendToGainActionUI::SpendingAction() const
{
    // Looks at the first spending action only and gives null unless it changes a resource
    // quantity. TryUpdateResourceUI then does nothing.
    if (!m_SpendToGainAction || m_SpendToGainAction->SpendingActions.empty()) return nullptr;
    return dynamic_cast<const ModifyResourceQuantityAction*>(m_SpendToGainAction->SpendingActions.front().get());
}

void SpendToGainActionUI::TryUpdateResourceUI(int discount)
{
    const ModifyResourceQuantityAction* spending = SpendingAction();
    if (!spending || !SpendingActionUI || !SpendingActionUI->ActionResourceUI) return;
    // Costs are negative, so -Value is the price. With Value -5, a discount of 2 leaves 3, and a
    // discount of 7 is held at 0 instead of turning into a negative amount.
    const int amount = std::max(0, -spending->Parameters.Value - discount);
    SpendingActionUI->ActionResourceUI->SetResource(spending->Parameters.ResourceType,
                                                    spending->Parameters.IsProduction, amount);
}

void SpendToGainActionUI::ResetInstance()
{
    EnsureBuilt();
    BaseCardUI::ResetInstance();
    m_OptionalResource->ResetInstance();
    Kit::Show(m_OptionalResourceContainer, false);
    // Clearing both pointers turns TryUpdateResourceUI into a no-op until the next configure, so
    // it cannot touch an action or a nested view that this one no longer holds.
    m_SpendToGainAction = nullptr;
    SpendingActionUI = nullptr;
}

// ---- ActionChoiceActionUI

void ActionChoiceActionUI::Build()
{
    Row();
    // Three layouts are built once and chosen between at configure time: options side by side,
    // options stacked, or a production box with two resources around a "/".
    m_HorizontalContainer = SubRow(GetTransform(), "Horizontal", Metrics.Gap);
    engine::RectTransform* vertical = Kit::Rect(GetTransform(), "Vertical");
    Kit::Column(vertical->GetGameObject(), Metrics.Gap);
    m_VerticalContainer = vertical;
    engine::RectTransform* prodOr = SubRow(GetTransform(), "ProductionOr", Metrics.Gap);
    m_ProdOrContainer = prodOr->GetGameObject();
    Kit::Backdrop(prodOr, "Production", CardArt::SurfaceColor(Surface::ProductionBox), 4.f);
    m_FirstResource = AddPart<ResourceUI>(prodOr, "First");
    Sign(prodOr, "Or", "/");
    m_SecondResource = AddPart<ResourceUI>(prodOr, "Second");
}

void ActionChoiceActionUI::CreateNewActionUI(const QV_CardAction& action, bool vertical)
{
    engine::GameObject* prefab = Sets ? Sets->Actions->GetPrefabByActionType(action.ActionType) : nullptr;
    if (!prefab) return;
    engine::GameObject* instance = Keep(prefab, vertical ? m_VerticalContainer : m_HorizontalContainer);
    if (!instance) return;
    if (auto* view = instance->GetComponent<BaseCardActionUI>()) view->ConfigureCardActionUI(&action);
    // Stacked rows differ in width, so they are aligned to the left to start at a common edge.
    // Side by side, each row keeps its own alignment.
    if (vertical)
        if (auto* row = instance->GetComponent<engine::HorizontalLayoutGroup>())
            row->childAlignment = engine::TextAnchor::MiddleLeft;
}

void ActionChoiceActionUI::ConfigureCardActionUI(const QV_CardAction* action)
{
    EnsureBuilt();
    auto* choice = dynamic_cast<const ActionChoiceAction*>(action);
    if (!choice) {
        Orvo::Log::Error("", Orvo::LogTags::UI);
        return;
    }
    // This layout has two fixed icons, so only the first two choices are drawn, and each only if
    // it changes a resource quantity. A slot without such a choice is not updated. The return
    // skips the option lists and the separators.
    if (choice->DisplayWithOr) {
        Kit::Show(m_ProdOrContainer, true);
        auto resourceOf = [&](std::size_t i, ResourceUI* view) {
            auto* modify = i < choice->ChoiceActions.size()
                               ? dynamic_cast<const ModifyResourceQuantityAction*>(choice->ChoiceActions[i].get())
                               : nullptr;
            // The production flag is false whatever the action says, because the one production
            // backdrop already lies behind both icons.
            if (modify) view->SetResource(modify->Parameters.ResourceType, false, modify->Parameters.Value);
        };
        resourceOf(0, m_FirstResource);
        resourceOf(1, m_SecondResource);
        return;
    }
    Kit::Show(m_ProdOrContainer, false);
    Kit::Show(m_VerticalContainer->GetGameObject(), choice->displayVertically);
    Kit::Show(m_HorizontalContainer->GetGameObject(), !choice->displayVertically);
    for (std::size_t i = 0; i < choice->ChoiceActions.size(); ++i) {
        const auto& option = choice->ChoiceActions[i];
        if (!option) {
            Orvo::Log::Error(Orvo::Format("Action choice in {0} is null.", choice->ClassName()), Orvo::LogTags::UI);
            // A null option is logged and passed over, and the remaining options are still drawn.
            continue;
        }
        CreateNewActionUI(*option, choice->displayVertically);
        // Separators go between options and not after the last: three options give A or B or C,
        // with two separators. The stacked layout has none, since each option stands on its own
        // line.
        if (!choice->displayVertically && i + 1 < choice->ChoiceActions.size() && Sets)
            Keep(Sets->OrPrefab, m_HorizontalContainer);
    }
    Kit::MarkForRebuild(this);
}

void ActionChoiceActionUI::ResetInstance()
{
    EnsureBuilt();
    BaseCardUI::ResetInstance();
    // All three layouts are hidden, so the next configure has to show the one it needs and nothing
    // is left over from the previous choice.
    Kit::Show(m_VerticalContainer->GetGameObject(), false);
    Kit::Show(m_HorizontalContainer->GetGameObject(), false);
    Kit::Show(m_ProdOrContainer, false);
}

// ---- DrawCardActionUI

void DrawCardActionUI::Build()
{
    Row();
    m_TxtKeepCard = Kit::Label(GetTransform(), "Keep", Metrics.Font);
    m_TxtKeepCard->horizontalOverflow = engine::Text::HorizontalWrapMode::Wrap;
    m_TxtCardAmount = Kit::Label(GetTransform(), "Amount", Metrics.Font);
    // The fixed-size holder lets the red border lie over the card icon instead of taking a place
    // of its own in the row. UpdateResourceAmount hides the holder, and so the icon and border
    // with it, through the icon's parent.
    engine::RectTransform* holder = Kit::Rect(GetTransform(), "Card");
    Kit::FixSize(holder->GetGameObject(), Metrics.Icon, Metrics.Icon);
    m_TxtCardImage = Kit::FillIcon(holder, "Icon");
    m_TxtCardImage->sprite = CardArt::CardIcon();
    m_RedBorderCard = Kit::Frame(holder, "RedBorder", CardArt::SurfaceColor(Surface::RedBorder), 2.f)->GetGameObject();
    Kit::Show(m_RedBorderCard, false);
}

void DrawCardActionUI::ConfigureCardActionUI(const QV_CardAction* action)
{
    EnsureBuilt();
    // Kept after the call because UpdateResourceAmount reads AmountToKeep and Target from it, and
    // UpdateTranslations reads Value. A failed cast leaves it null.
    m_CardAction = dynamic_cast<const DrawCardAction*>(action);
    if (!m_CardAction) return LogCastError(action, "DrawCardAction");
    UpdateResourceAmount(m_CardAction->Value);
}

void DrawCardActionUI::UpdateResourceAmount(int amount)
{
    EnsureBuilt();
    // Without an action the amount to keep counts as 0, so a non-negative amount can still be
    // shown with the icon.
    const int keep = m_CardAction ? m_CardAction->AmountToKeep : 0;
    // A sentence replaces the icon when only some of the cards are kept, or when the amount is
    // negative. Drawing 4 and keeping 1 fills the localized text with 4, 1 and 3, the last being
    // the cards not kept. The icon's holder and the short amount are hidden so that the two forms
    // never show together.
    if (amount < 0 || keep > 0) {
        Kit::Show(m_TxtKeepCard, true);
        m_TxtKeepCard->SetText(
            Orvo::Format(LocalizationInterface::GetLocalizedText("Card/DrawCards"), amount, keep, amount - keep));
        Kit::Show(m_TxtCardImage->GetTransform()->GetParent()->GetGameObject(), false);
        Kit::Show(m_TxtCardAmount, false);
        return;
    }
    Kit::Show(m_TxtKeepCard, false);
    Kit::Show(m_TxtCardImage->GetTransform()->GetParent()->GetGameObject(), true);
    Kit::Show(m_TxtCardAmount, true);
    Kit::Show(m_RedBorderCard, m_CardAction && m_CardAction->Target == ECardTarget::Opponents);
    // A single card needs no number: 1 gives "+", while 3 gives "+3" and 0 gives "+0".
    m_TxtCardAmount->SetText(amount != 1 ? "+" + std::to_string(amount) : "+");
}

void DrawCardActionUI::UpdateTranslations()
{
    // The sentence form is localized text with numbers already put in, so a language change means
    // building it again from the action. Without an action there is nothing to redo.
    if (m_CardAction) UpdateResourceAmount(m_CardAction->Value);
}

void DrawCardActionUI::ResetInstance()
{
    EnsureBuilt();
    BaseCardUI::ResetInstance();
    m_CardAction = nullptr;
    Kit::Show(m_RedBorderCard, false);
}

// ---- ActionsListActionUI

void ActionsListActionUI::Build()
{
    Row();
    m_CardActionController = AddActionController(GetTransform(), "Actions");
}

void ActionsListActionUI::ConfigureCardActionUI(const QV_CardAction* action)
{
    EnsureBuilt();
    auto* list = dynamic_cast<const ActionsListAction*>(action);
    if (!list) return;
    // The controller draws the entries, and this view adds no mark of its own. An action of
    // another type has already returned without an error.
    m_CardActionController->ConfigureActions(list->Actions, false);
}

void ActionsListActionUI::ResetInstance()
{
    EnsureBuilt();
    BaseCardUI::ResetInstance();
    // The nested actions belong to the controller, so it is reset along with this view, or they
    // could still be there at the next configure.
    m_CardActionController->ResetInstance();
}

// ---- IconActionUI

void IconActionUI::Build()
{
    Row();
    m_Text = Kit::Label(GetTransform(), "Amount", Metrics.Font);
    m_Icon = Kit::Icon(GetTransform(), "Icon", Metrics.Icon);
}

void IconActionUI::ConfigureCardActionUI(const QV_CardAction* action)
{
    EnsureBuilt();
    // Only the tile-drawing case below uses the number, so it is hidden first; otherwise a reused
    // view could show a previous action's amount beside another icon.
    Kit::Show(m_Text, false);
    if (!action) return;
    switch (action->ActionType) {
    case ECardAction::AddHestrel: m_Icon->sprite = CardArt::HestrelIcon(); break;
    case ECardAction::GainTradeFleet: m_Icon->sprite = CardArt::TradeFleetIcon(); break;
    case ECardAction::TradeWithHestrel: m_Icon->sprite = CardArt::TradeActionIcon(); break;
    case ECardAction::DrawHestrelTile:
        if (auto* draw = dynamic_cast<const DrawHestrelTileAction*>(action)) {
            const int amount = draw->AmountHestrelToDraw();
            // The sign is written apart from the number, so abs is needed to avoid a second minus:
            // -2 gives "- 2", 3 gives "+ 3" and 0 gives "+ 0".
            m_Text->SetText(std::string(amount < 0 ? "-" : "+") + " " + std::to_string(std::abs(amount)));
            Kit::Show(m_Text, true);
            m_Icon->sprite = CardArt::HestrelTileIcon();
        } else {
            // The type tag promised a tile draw but the object is of another class. That is only a
            // warning, and the icon is left unchanged.
            WarnCast(action);
        }
        break;
    case ECardAction::Vezezidevoruz:
        if (auto* v = dynamic_cast<const VezezidevoruzAction*>(action))
            m_Icon->sprite = CardArt::Resource(v->m_SpendResource);
        break;
    default: break;
    }
}

// ---- AddTemporaryDiscountActionUI

void AddTemporaryDiscountActionUI::Build()
{
    Row();
    engine::RectTransform* card = SubRow(GetTransform(), "CardCost", Metrics.Gap);
    m_CardCostContainer = card->GetGameObject();
    CardMark(*this, card, "Card");
    m_TxtCardDiscount = Kit::Label(card, "Discount", Metrics.Font);
    engine::RectTransform* parameters = SubRow(GetTransform(), "GlobalParameters", Metrics.Gap);
    m_GlobalParameterContainer = parameters->GetGameObject();
    // The three parameters share one steps label, so a discount on global parameters is shown for
    // all of them at once, with icons a fifth smaller than usual.
    for (EGlobalParameter p :
         {EGlobalParameter::TemperatureLevel, EGlobalParameter::OxygenLevel, EGlobalParameter::OceanLevel})
        Kit::Icon(parameters, "Parameter", Metrics.Icon * 0.8f)->sprite = CardArt::GlobalParameter(p);
    m_TxtGlobalParameter = Kit::Label(parameters, "Steps", Metrics.Font);
}

void AddTemporaryDiscountActionUI::ConfigureCardActionUI(const QV_CardAction* action)
{
    EnsureBuilt();
    auto* discount = dynamic_cast<const AddTemporaryDiscountAction*>(action);
    if (!discount) return;
    const bool onCard = discount->DiscountType == ETemporaryDiscountType::Card;
    // The two groups exclude each other, and a discount of any other type hides both.
    Kit::Show(m_CardCostContainer, onCard);
    Kit::Show(m_GlobalParameterContainer, discount->DiscountType == ETemporaryDiscountType::GlobalParameter);
    // Value is stored as the positive size of the discount: 2 reads "-2" beside the card and "±2"
    // beside the parameters. Both texts are written, although at most one group is visible.
    m_TxtCardDiscount->SetText(std::to_string(-discount->Value));
    m_TxtGlobalParameter->SetText("\u00B1" + std::to_string(discount->Value));
}

// ---- AddTileActionUI

void AddTileActionUI::Build()
{
    Row();
    m_Plus = Mark(*this, GetTransform(), "Plus", "+");
    m_CardTileUI = AddPart<CardTileUI>(GetTransform(), "Tile");
    m_LandClaim = MakePicture(*this, GetTransform(), "LandClaim", CardArt::LandClaimIcon());
    m_MinningArea = MakePicture(*this, GetTransform(), "MiningArea", CardArt::OreBonusIcon());
    m_Flooding = MakePicture(*this, GetTransform(), "Flooding", CardArt::FloodLossIcon());
}

void AddTileActionUI::ConfigureCardActionUI(const QV_CardAction* action)
{
    EnsureBuilt();
    auto* tile = dynamic_cast<const AddTileAction*>(action);
    if (!tile) return;
    // Reserving a place puts down no real tile, so the land claim picture takes the place of the
    // plus sign and the tile. In that case SetTile is not called.
    const bool reserved = tile->TileType == EGridTileType::ReservedForPlayer;
    Kit::Show(m_CardTileUI, !reserved);
    Kit::Show(m_Plus, !reserved);
    Kit::Show(m_LandClaim, reserved);
    if (!reserved) m_CardTileUI->SetTile(tile->TileType);
    // These marks are shown in addition to the tile. Neither can appear with a reservation, since
    // the three conditions test for different tile types.
    Kit::Show(m_MinningArea, tile->TileType == EGridTileType::MiningArea);
    Kit::Show(m_Flooding, tile->TileType == EGridTileType::Flooding);
}

// ---- ConvertAnyResourceActionUI

void ConvertAnyResourceActionUI::Build()
{
    Row();
    Kit::Backdrop(GetTransform(), "Production", CardArt::SurfaceColor(Surface::ProductionBox), 4.f);
    // Depends on the backdrop being the first child of this view. Anything created before it in
    // Build would be shown and hidden in its place.
    m_ProductionBackground = GetTransform()->GetChild(0)->GetGameObject();
    m_ResourceToConvert = AddPart<BaseResourceUI>(GetTransform(), "From");
    Sign(GetTransform(), "Arrow", "\u2192");
    m_Amount = Kit::Label(GetTransform(), "Multiplier", Metrics.Font);
    m_ConvertedResource = AddPart<BaseResourceUI>(GetTransform(), "To");
}

void ConvertAnyResourceActionUI::ConfigureCardActionUI(const QV_CardAction* action)
{
    EnsureBuilt();
    auto* convert = dynamic_cast<const ConvertResourceAction*>(action);
    if (!convert) return LogCastError(action, "ConvertResourceAction");
    Kit::Show(m_ProductionBackground, convert->m_IsProduction);
    m_ResourceToConvert->SetResource(convert->m_ResourceToConvert);
    m_ConvertedResource->SetResource(convert->m_ResourceToReceive);
    // A multiplier of 1 shows the suffix alone, while 3 puts "3" in front of it.
    m_Amount->SetText(convert->m_Multiplier == 1 ? m_SuffixMultiplier
                                                 : std::to_string(convert->m_Multiplier) + m_SuffixMultiplier);
}

// ---- ConvertCardResourceActionUI

void ConvertCardResourceActionUI::Build()
{
    Row();
    m_StealResCardActionController = AddActionController(GetTransform(), "Spend");
    Sign(GetTransform(), "Arrow", "\u2192");
    m_GainResCardActionController = AddActionController(GetTransform(), "Gain");
}

void ConvertCardResourceActionUI::ConfigureCardActionUI(const QV_CardAction* action)
{
    EnsureBuilt();
    auto* spend = dynamic_cast<const SpendToGainAction*>(action);
    if (!spend) return;
    // Takes the same action class as SpendToGainActionUI, but hands both lists to controllers.
    // This view therefore has no alternative resource and no way to show a discounted cost.
    m_StealResCardActionController->ConfigureActions(spend->SpendingActions, false);
    m_GainResCardActionController->ConfigureActions(spend->ResultingActions, false);
}

void ConvertCardResourceActionUI::ResetInstance()
{
    EnsureBuilt();
    BaseCardUI::ResetInstance();
    // Each side has its own controller holding its own nested views, so both need a reset.
    m_StealResCardActionController->ResetInstance();
    m_GainResCardActionController->ResetInstance();
}

// ---- CopyProductionActionUI

void CopyProductionActionUI::Build()
{
    Row();
    engine::RectTransform* holder = Kit::Rect(GetTransform(), "Production");
    // Four units more than the icon leaves two on each side, so the production frame stays visible
    // around the tag.
    Kit::FixSize(holder->GetGameObject(), Metrics.Icon + 4.f, Metrics.Icon + 4.f);
    Kit::Backdrop(holder, "Frame", CardArt::SurfaceColor(Surface::ProductionBox), 4.f);
    m_ImgTag = Kit::FillIcon(holder, "Tag", 2.f);
}

void CopyProductionActionUI::ConfigureCardActionUI(const QV_CardAction* action)
{
    EnsureBuilt();
    auto* copy = dynamic_cast<const CopyProductionAction*>(action);
    if (!copy) return LogCastError(action, "CopyProductionAction");
    m_ImgTag->sprite = CardArt::Tag(copy->TagType);
}

// ---- DiscardCardFromHandActionUI

void DiscardCardFromHandActionUI::Build()
{
    Row();
    m_TxtCardAmount = Kit::Label(GetTransform(), "Amount", Metrics.Font);
    CardMark(*this, GetTransform(), "Card");
    Sign(GetTransform(), "Arrow", "\u2192");
    m_CardActionController = AddActionController(GetTransform(), "Gained");
}

void DiscardCardFromHandActionUI::ConfigureCardActionUI(const QV_CardAction* action)
{
    EnsureBuilt();
    auto* discard = dynamic_cast<const DiscardCardFromHandAction*>(action);
    if (!discard) return LogCastError(action, "DiscardCardFromHandAction");
    // One card, or any number below 2, shows a bare "-", while 3 shows "-3". The card icon beside
    // it supplies the unit.
    m_TxtCardAmount->SetText(discard->NumCardsToDiscard < 2 ? "-" : "-" + std::to_string(discard->NumCardsToDiscard));
    m_CardActionController->ConfigureActions(discard->GainedActions, false);
}

void DiscardCardFromHandActionUI::ResetInstance()
{
    EnsureBuilt();
    BaseCardUI::ResetInstance();
    // The gained actions sit in the controller, so it has to be reset too, or they could remain
    // beside the next card's cost.
    m_CardActionController->ResetInstance();
}

// ---- DrawCardWithPropretiesActionUI

void DrawCardWithPropretiesActionUI::Build()
{
    Row();
    m_TxtCardAmount = Kit::Label(GetTransform(), "Amount", Metrics.Font);
    CardMark(*this, GetTransform(), "Card");
    m_Propreties = Kit::Icon(GetTransform(), "Property", Metrics.Icon);
}

void DrawCardWithPropretiesActionUI::ConfigureCardActionUI(const QV_CardAction* action)
{
    EnsureBuilt();
    auto* draw = dynamic_cast<const DrawCardWithPropretiesAction*>(action);
    if (!draw) return LogCastError(action, "DrawCardWithPropretiesAction");
    // As with plain draws, one card reads "+" and two read "+2".
    m_TxtCardAmount->SetText(draw->Value > 1 ? "+" + std::to_string(draw->Value) : "+");
    // Only one of the two search fields is used. The icon check shows the resource, and every
    // other kind of check falls back to the tag, whose field must then be set.
    m_Propreties->sprite = draw->m_CardDataToCheck == ECardDataToCheck::icon ? CardArt::Resource(draw->m_IconToSearch)
                                                                             : CardArt::Tag(draw->m_TagToSearch);
}

// ---- TextActionUI

void TextActionUI::Build()
{
    Row();
    m_Text = Kit::Label(GetTransform(), "Text", Metrics.Font);
}

void TextActionUI::ConfigureCardActionUI(const QV_CardAction*)
{
    EnsureBuilt();
    // The action plays no part, because the wording depends on m_Key alone. Going through
    // UpdateTranslations keeps the first display and a later language change on one path.
    UpdateTranslations();
}

void TextActionUI::UpdateTranslations()
{
    // Unlike the configure method, this does not build the view first, so a language change may
    // arrive before the label exists.
    if (m_Text) m_Text->SetText(LocalizationInterface::GetLocalizedText(m_Key));
}

// ---- GainForTilesInPlayActionUI

void GainForTilesInPlayActionUI::Build()
{
    Row();
    // With no gap and the backdrop made first, the production box and the resource act as one unit
    // in the outer row.
    engine::RectTransform* gained = SubRow(GetTransform(), "Gained", 0.f);
    m_ProductionContainer =
        Kit::Backdrop(gained, "Production", CardArt::SurfaceColor(Surface::ProductionBox), 4.f)->GetGameObject();
    m_GainedResource = AddPart<IncreaseResourceActionUI>(gained, "Resource");
    Sign(GetTransform(), "Per", "/");
    engine::RectTransform* tile = Kit::Rect(GetTransform(), "Tile");
    Kit::FixSize(tile->GetGameObject(), Metrics.Icon, Metrics.Icon);
    m_CardTileUI = AddPart<CardTileUI>(tile, "Icon");
    // The tile fills the fixed-size holder, so the red border made next, in the same holder,
    // frames it instead of standing beside it.
    Kit::Stretch(Kit::RectOf(m_CardTileUI));
    m_TileRedBorder = Kit::Frame(tile, "RedBorder", CardArt::SurfaceColor(Surface::RedBorder), 2.f)->GetGameObject();
}

void GainForTilesInPlayActionUI::ConfigureCardActionUI(const QV_CardAction* action)
{
    EnsureBuilt();
    auto* gain = dynamic_cast<const GainForTilesInPlayAction*>(action);
    if (!gain) return LogCastError(action, "GainForTilesInPlayAction");
    Kit::Show(m_TileRedBorder, gain->Target != ECardTarget::Self);
    // Production is shown by this backdrop, which is why ConfigureResourceUI below gets false for
    // its own production flag.
    Kit::Show(m_ProductionContainer, gain->IsProductionResource);
    m_CardTileUI->SetTile(gain->GridTileType);
    // Calls the nested view's helper directly, since there is no quantity action to configure it
    // with. The amount is fixed at 1, so the row reads as one resource for each tile.
    m_GainedResource->ConfigureResourceUI(gain->ResourceTypeToGain, false, 1, ETagType::None, std::nullopt);
}

void GainForTilesInPlayActionUI::ResetInstance()
{
    EnsureBuilt();
    BaseCardUI::ResetInstance();
    // The nested view acquired its icon from the pool, and its own ResetInstance returns it.
    // Without this call, each configure would add one more icon.
    m_GainedResource->ResetInstance();
    Kit::Show(m_TileRedBorder, false);
    Kit::Show(m_ProductionContainer, false);
}

// ---- TagTriggerLayout, GainOnTagActionUI

void TagTriggerLayout::Build(BaseCardUI& owner, engine::Transform* root)
{
    const float gap = owner.Metrics.Gap;
    // Both reading orders are built side by side. The reversed half reads actions, "/", count,
    // tags; the normal half reads tags, count, ":", actions. Configure shows one half and hides
    // the other, so the children never have to be reordered.
    m_CardActionControllerReverse = MakeActionController(owner, root, "ActionsReverse");
    m_SlashComponent = MakeSign(owner, root, "Slash", "/")->GetGameObject();
    m_TxtNumTagsReverse = Kit::Label(root, "CountReverse", owner.Metrics.Font);
    m_TagsContainerReverse = SubRow(root, "TagsReverse", gap);
    m_TagsContainer = SubRow(root, "Tags", gap);
    m_TxtNumTags = Kit::Label(root, "Count", owner.Metrics.Font);
    m_ColonComponent = MakeSign(owner, root, "Colon", ":")->GetGameObject();
    m_CardActionController = MakeActionController(owner, root, "Actions");
}

void TagTriggerLayout::Configure(BaseCardUI& owner, ETagType requiredTags, int requiredCount, bool triggerOnCardPlayed,
                                 bool reverse, ECardTarget target, const CardActionList& gainedActions)
{
    for (engine::GameObject* o : {m_TagsContainer->GetGameObject(), m_CardActionController->GetGameObject(),
                                  m_ColonComponent, m_TxtNumTags->GetGameObject()})
        Kit::Show(o, !reverse);
    for (engine::GameObject* o :
         {m_TagsContainerReverse->GetGameObject(), m_CardActionControllerReverse->GetGameObject(), m_SlashComponent,
          m_TxtNumTagsReverse->GetGameObject()})
        Kit::Show(o, reverse);
    // From here on only the visible half is filled. The other keeps its old count text, which does
    // not show.
    CardActionController* actions = reverse ? m_CardActionControllerReverse : m_CardActionController;
    engine::Transform* tags = reverse ? m_TagsContainerReverse : m_TagsContainer;
    engine::Text* count = reverse ? m_TxtNumTagsReverse : m_TxtNumTags;
    // An empty list leaves the controller as it is, so clearing earlier actions is up to Reset.
    if (!gainedActions.empty()) actions->ConfigureActions(gainedActions, false);
    // The number appears only from 2 upwards, because a lone tag icon already means one. The text
    // is written either way.
    Kit::Show(count, requiredCount > 1);
    count->SetText(std::to_string(requiredCount));
    std::vector<ETagType> flags;
    // requiredTags is a set of bits, and each set bit becomes one icon, lowest first: a value of 5
    // gives the tags 1 and 4. Stopping at bit 30 keeps the shift clear of the sign bit.
    for (int bit = 0; bit < 31; ++bit)
        if (static_cast<std::int32_t>(requiredTags) & (1 << bit)) flags.push_back(static_cast<ETagType>(1 << bit));
    // Any is drawn as its own single icon, so it replaces whatever list the bits above produced.
    if (requiredTags == ETagType::Any) flags = {ETagType::Any};
    auto* pools = Orvo::ResourceManager::Instance();
    for (std::size_t i = 0; i < flags.size(); ++i) {
        // Created under the visible half's container. Calling Configure again without Reset would
        // put new tags after the old ones.
        engine::GameObject* tag =
            owner.Sets && pools ? pools->AcquireInstance(owner.Sets->TagPrefab, tags, true, true) : nullptr;
        if (auto* view = tag ? tag->GetComponent<CardTagUI>() : nullptr) {
            view->SetTag(flags[i]);
            view->SetTagColor(flags[i]);
            view->ShowRedOutline(target != ECardTarget::Self);
            m_CardTagUIInstances.push_back(tag);
        }
        // Separators go only between tags, so two tags give tag, or, tag. When the trigger is a
        // card being played, the tags stand next to each other without one. Separators join the
        // same list as the tags, so Reset returns both.
        if (i + 1 < flags.size() && !triggerOnCardPlayed && owner.Sets && pools)
            if (engine::GameObject* orSign = pools->AcquireInstance(owner.Sets->OrPrefab, tags, true, true))
                m_CardTagUIInstances.push_back(orSign);
    }
}

// Returns the tags and separators to the pool and resets both controllers, since either half may
// have been filled last. The null checks allow a call before Build. The list must be cleared after
// the release, or the same objects would be released again next time.
void TagTriggerLayout::Reset()
{
    if (auto* pools = Orvo::ResourceManager::Instance())
        for (engine::GameObject* o : m_CardTagUIInstances) pools->ReleaseInstance(o, Orvo::ReleaseOption::KEEP);
    m_CardTagUIInstances.clear();
    if (m_CardActionController) m_CardActionController->ResetInstance();
    if (m_CardActionControllerReverse) m_CardActionControllerReverse->ResetInstance();
}

void GainOnTagActionUI::Build()
{
    Row();
    m_Layout.Build(*this, GetTransform());
}

void GainOnTagActionUI::ConfigureCardActionUI(const QV_CardAction* action)
{
    EnsureBuilt();
    auto* gain = dynamic_cast<const GainOnTagAction*>(action);
    if (!gain) return LogCastError(action, "GainOnTagAction");
    // The layout is a plain helper, not a view, so it receives this view for its metrics and
    // prefabs and the action's fields one by one; it never sees the action class itself.
    m_Layout.Configure(*this, gain->RequiredTags, gain->RequiredTagCountForAction, gain->TriggerOnCardPlayed,
                       gain->ReverseOrderInUI, gain->Target, gain->GainedActions);
}

void GainOnTagActionUI::ResetInstance()
{
    EnsureBuilt();
    BaseCardUI::ResetInstance();
    m_Layout.Reset();
}

// ---- IncreaseGlobalParamActionUI, IncreaseVovavedavuroActionUI

void IncreaseGlobalParamActionUI::Build()
{
    Row();
    m_TxtAmount = Kit::Label(GetTransform(), "Amount", Metrics.Font);
    m_CardGlobalParamUI = AddPart<CardGlobalParamUI>(GetTransform(), "Parameter");
}

void IncreaseGlobalParamActionUI::ConfigureCardActionUI(const QV_CardAction* action)
{
    EnsureBuilt();
    auto* increase = dynamic_cast<const IncreaseGlobalParameterAction*>(action);
    if (!increase) return;
    m_CardGlobalParamUI->SetGlobalParamImage(increase->GlobalResourceType);
    // One step is shown by the icon alone; a number appears from 2 upwards.
    Kit::Show(m_TxtAmount, increase->Value > 1);
    m_TxtAmount->SetText(std::to_string(increase->Value));
}

void IncreaseVovavedavuroActionUI::ConfigureCardActionUI(const QV_CardAction* action)
{
    EnsureBuilt();
    auto* increase = dynamic_cast<const IncreaseVovavedavuroRatingAction*>(action);
    if (!increase || !Sets) return;
    // The rating object is made from its prefab while configuring instead of in Build, so it
    // exists only once there is a matching action and the sets are available.
    if (engine::GameObject* instance = Keep(Sets->TerraRatingPrefab, GetTransform()))
        if (auto* rating = instance->GetComponent<CardTerraRatingUI>()) rating->SetAmount(increase->Value);
}

// ---- LookAtCardActionUI, ModifyHestrelTradeLevelActionUI, PeekAndGainOnTagCardActionUI

void LookAtCardActionUI::Build()
{
    Row();
    m_TxtAmount = Kit::Label(GetTransform(), "Amount", Metrics.Font);
    CardMark(*this, GetTransform(), "Card");
    Kit::Icon(GetTransform(), "Look", Metrics.Icon)->sprite = CardArt::LookIcon();
}

void LookAtCardActionUI::ConfigureCardActionUI(const QV_CardAction* action)
{
    EnsureBuilt();
    auto* look = dynamic_cast<const LookAtCardAction*>(action);
    if (!look) return;
    // Looking at a single card needs no number, so the amount appears from 2 upwards.
    Kit::Show(m_TxtAmount, look->Value > 1);
    m_TxtAmount->SetText(std::to_string(look->Value));
}

void ModifyHestrelTradeLevelActionUI::Build()
{
    Row();
    m_txtHestrelTrade = Kit::Label(GetTransform(), "Level", Metrics.Font);
    Kit::Icon(GetTransform(), "Trade", Metrics.Icon)->sprite = CardArt::TradeActionIcon();
}

void ModifyHestrelTradeLevelActionUI::ConfigureCardActionUI(const QV_CardAction* action)
{
    EnsureBuilt();
    auto* modify = dynamic_cast<const ModifyHestrelTradeLevelAction*>(action);
    if (!modify) return LogCastError(action, "ModifyHestrelTradeLevelAction");
    // Only the plus has to be added, because a negative number brings its own sign: 2 gives "+2",
    // -1 gives "-1" and 0 gives "0".
    m_txtHestrelTrade->SetText(Orvo::Format("{0}{1}", modify->Value < 1 ? "" : "+", modify->Value));
}

void PeekAndGainOnTagCardActionUI::Build()
{
    Row();
    // The top card is looked at, and kept only as the resource it brings.
    Kit::Icon(GetTransform(), "Look", Metrics.Icon)->sprite = CardArt::LookIcon();
    CardMark(*this, GetTransform(), "Card");
    // The row reads look, card, tag, ":", resource, so the tag is the condition and the resource
    // the reward. Both icons get their sprite only when an action is configured.
    m_ImgTag = Kit::Icon(GetTransform(), "Tag", Metrics.Icon);
    Sign(GetTransform(), "Colon", ":");
    m_ImgCardResource = Kit::Icon(GetTransform(), "Resource", Metrics.Icon);
}

void PeekAndGainOnTagCardActionUI::ConfigureCardActionUI(const QV_CardAction* action)
{
    EnsureBuilt();
    auto* peek = dynamic_cast<const PeekAndGainOnTagCardAction*>(action);
    if (!peek) return;
    m_ImgTag->sprite = CardArt::Tag(peek->DrawnCardTag);
    m_ImgCardResource->sprite = CardArt::Resource(peek->CardResourceToGain);
}

// ---- SelectAndPlayCardFromHandActionUI

void SelectAndPlayCardFromHandActionUI::Build()
{
    Row();
    CardMark(*this, GetTransform(), "Card");
    // The label's own object serves as the container, so hiding it hides the number, and the text
    // component is then fetched back from that object.
    m_CardDiscountContainer = Kit::Label(GetTransform(), "Discount", Metrics.Font)->GetGameObject();
    m_TxtCardDiscount = m_CardDiscountContainer->GetComponent<engine::Text>();
    // Gives back the object, not the image: the sprite is fixed here, and configuring only shows
    // or hides the marker.
    auto marker = [&](EGlobalParameter p, const char* name) {
        engine::Image* icon = Kit::Icon(GetTransform(), name, Metrics.Icon * 0.8f);
        icon->sprite = CardArt::GlobalParameter(p);
        return icon->GetGameObject();
    };
    m_OceanLevel = marker(EGlobalParameter::OceanLevel, "Ocean");
    m_OxygenLevel = marker(EGlobalParameter::OxygenLevel, "Oxygen");
    m_TemperatureLevel = marker(EGlobalParameter::TemperatureLevel, "Temperature");
}

void SelectAndPlayCardFromHandActionUI::ConfigureCardActionUI(const QV_CardAction* action)
{
    EnsureBuilt();
    auto* play = dynamic_cast<const SelectAndPlayCardFromHandAction*>(action);
    if (!play) return;
    // No discount means no label. The minus is written by hand, and abs prevents a doubled sign in
    // the hidden text when the value is negative.
    Kit::Show(m_CardDiscountContainer, play->CardDiscount > 0);
    m_TxtCardDiscount->SetText("-" + std::to_string(std::abs(play->CardDiscount)));
    const auto ignoring = play->IgnoringGlobalParameterRequirements;
    // The value is a set of flags and each is tested separately, so an action that ignores the
    // ocean and oxygen requirements shows both markers and leaves out temperature.
    Kit::Show(m_OceanLevel, (ignoring & ECardRequirementIgnoring::OceanLevel) != ECardRequirementIgnoring::None);
    Kit::Show(m_OxygenLevel, (ignoring & ECardRequirementIgnoring::OxygenLevel) != ECardRequirementIgnoring::None);
    Kit::Show(m_TemperatureLevel,
              (ignoring & ECardRequirementIgnoring::TemperatureLevel) != ECardRequirementIgnoring::None);
}

// ---- StealResourceActionUI

void StealResourceActionUI::Build()
{
    Row();
    m_StealTextContainer = MakePicture(*this, GetTransform(), "Steal", CardArt::TakeIcon());
    m_ContainerResource = SubRow(GetTransform(), "Resources", Metrics.Gap);
}

void StealResourceActionUI::ConfigureCardActionUI(const QV_CardAction* action)
{
    EnsureBuilt();
    auto* steal = dynamic_cast<const StealResourceAction*>(action);
    if (!steal) return LogCastError(action, "StealResourceAction");
    Kit::Show(m_StealTextContainer, steal->KeepResource);
    // When the taken resource is kept, the picture already says it is taken, so -3 is shown as 3.
    // When it is only removed, the picture is hidden and the minus stays to show the loss.
    const int amount = steal->Value < 0 && steal->KeepResource ? std::abs(steal->Value) : steal->Value;
    // This overload is given the prefab and the container and returns the icon's object, so the
    // border and the tracking are handled below. Missing sets pass a null prefab, and a null
    // result ends the method.
    engine::GameObject* icon = ConfigureResourceUI(Sets ? Sets->ResourcePrefab : nullptr, m_ContainerResource,
                                                   steal->ResourceType, steal->IsResourceProduction, amount,
                                                   ECardResourceTarget::AnyCard, steal->TagTypeRequirement);
    if (!icon) return;
    if (auto* resource = icon->GetComponent<BaseResourceUI>())
        resource->SetResourceRedBorderVisibility(steal->Target != ECardTarget::Self);
    // Recorded among the view's instances, since nothing else in this view keeps the icon once the
    // method returns.
    GameObjectInstances().Add(icon);
}

// ---- FixedActionUI

void FixedActionUI::Build()
{
    Row();
    // The content comes from fields read at build time: the icons, then an optional picture, then
    // an optional sign. They must be set before the first build, because later changes do not
    // reach children already made.
    for (EResourceType icon : m_Icons)
        Kit::Icon(GetTransform(), "Icon", Metrics.Icon)->sprite = CardArt::Resource(icon);
    // m_Picture is a callable that supplies the sprite. It runs only here, and when it is empty no
    // picture is created.
    if (m_Picture) Kit::Icon(GetTransform(), "Picture", Metrics.Icon)->sprite = m_Picture();
    if (!m_Sign.empty()) Sign(GetTransform(), "Sign", m_Sign);
}

}  // namespace UI::Cards

/*
 * Turns a list of card actions into views taken from the pools and keeps them up to date until
 * they are given back. ConfigureActions sends production changes that are not blue player actions
 * to one shared row and the rest to a view of their own. The views of their own are gathered in
 * m_CardActionUIInstances, which amount changes, translation and reset then walk. The first
 * configuration subscribes to language changes, and ResetInstance or the destructor ends that
 * subscription.
 */
#include "ui/common/cardview/CardActionController.h"

#include "app/LocalizationInterface.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/ResourceManager.h"
#include "model/QV_EnumNames.h"
#include "ui/common/cardview/ActionViews.h"
#include "ui/common/cardview/CardViewKit.h"

namespace UI::Cards {

// The subscribed callback holds this pointer, so it must be removed before the object is gone.
CardActionController::~CardActionController()
{
    if (m_IsRegisteredToLanguageChanged) LocalizationInterface::OnLanguageChanged().Unsubscribe(m_LanguageToken);
}

// Adds to what is already shown; call ResetInstance first to replace it. Null actions are skipped.
void CardActionController::ConfigureActions(const CardActionList& actions, bool showNotCreatedPlayerAction)
{
    for (const auto& action : actions) {
        if (!action) continue;
        auto* resource = dynamic_cast<const ModifyResourceQuantityAction*>(action.get());
        // A production change that is a blue player action still gets its own view, since it
        // belongs in the blue container.
        if (!action->IsBluePlayerAction && action->ActionType == ECardAction::ModifyResourceQuantity && resource &&
            resource->Parameters.IsProduction)
            ConfigureProductionResourceAction(*action);
        else ConfigureBaseAction(*action, showNotCreatedPlayerAction);
    }
    TryRegisterToLanguageChange();
    UpdateTranslations();
    CardViewKit::RebuildNow(this);
}

// The first production change acquires the row and later ones configure the same view again: two
// changes give one row configured twice. The row is kept outside m_CardActionUIInstances, so
// ResetInstance releases it separately.
void CardActionController::ConfigureProductionResourceAction(const QV_CardAction& action)
{
    if (!m_IncreaseResourceProductionUIContainer) {
        engine::GameObject* prefab =
            m_CardActionUIDataSet ? m_CardActionUIDataSet->GetPrefabByActionType(ECardAction::ModifyResourceQuantity)
                                  : nullptr;
        auto* pools = Orvo::ResourceManager::Instance();
        if (!prefab || !pools) return;
        m_IncreaseResourceProductionUIContainer = pools->AcquireInstance(prefab, m_ActionContainer, true, true);
        if (!m_IncreaseResourceProductionUIContainer) return;
    }
    if (auto* view = m_IncreaseResourceProductionUIContainer->GetComponent<BaseCardActionUI>())
        view->ConfigureCardActionUI(&action);
    UpdateTranslations();
}

// A missing prefab is logged and the action left out, so the remaining actions still get their
// views.
void CardActionController::ConfigureBaseAction(const QV_CardAction& action, bool showNotCreatedPlayerAction)
{
    engine::GameObject* prefab =
        m_CardActionUIDataSet ? m_CardActionUIDataSet->GetPrefabByActionType(action.ActionType) : nullptr;
    auto* pools = Orvo::ResourceManager::Instance();
    if (!prefab) {
        Orvo::Log::Error(Orvo::Format("No prefab found for the action {0}.", EnumName(action.ActionType)));
    } else if (engine::GameObject* instance =
                   pools ? pools->AcquireInstance(prefab, GetContainer(action.IsBluePlayerAction), true, true)
                         : nullptr) {
        if (auto* view = instance->GetComponent<BaseCardActionUI>()) {
            // Set before the view is configured, so that the configuration can already take it
            // into account.
            view->ShowNotCreatedPlayerAction = showNotCreatedPlayerAction;
            view->ConfigureCardActionUI(&action);
            m_CardActionUIInstances.push_back(view);
        }
    }
    TryRegisterToLanguageChange();
    UpdateTranslations();
}

// Takes only the blue player actions from a mixed list; other actions are passed over silently,
// while a null entry is logged with its index.
void CardActionController::ConfigureBlueCardActions(const CardActionList& actions)
{
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (!actions[i]) {
            Orvo::Log::Error(Orvo::Format("Action at index {0} is null in provided list.", static_cast<int>(i)));
            continue;
        }
        if (actions[i]->IsBluePlayerAction) ConfigureBaseAction(*actions[i], false);
    }
    TryRegisterToLanguageChange();
    UpdateTranslations();
}

engine::Transform* CardActionController::GetContainer(bool isBlueAction) const
{
    return isBlueAction && m_BlueCardActionContainer ? m_BlueCardActionContainer : m_ActionContainer;
}

void CardActionController::UpdateResourceAmount(int amount)
{
    for (BaseCardActionUI* view : m_CardActionUIInstances)
        if (view) view->UpdateResourceAmount(amount);
    UpdateTranslations();
}

void CardActionController::TryDecreaseResourceAmount(int amount)
{
    // Only spend-to-gain views react. The cast gives null for other views and for a null entry, so
    // no separate test is needed.
    for (BaseCardActionUI* view : m_CardActionUIInstances)
        if (auto* spend = dynamic_cast<SpendToGainActionUI*>(view)) spend->TryUpdateResourceUI(amount);
    UpdateTranslations();
}

void CardActionController::UpdateTranslations()
{
    for (BaseCardActionUI* view : m_CardActionUIInstances)
        if (view) view->UpdateTranslations();
}

// Called from several configuration paths, so the flag keeps it to one subscription. A second
// would overwrite the token of the first, which could then no longer be removed.
void CardActionController::TryRegisterToLanguageChange()
{
    if (m_IsRegisteredToLanguageChanged) return;
    m_IsRegisteredToLanguageChanged = true;
    m_LanguageToken =
        LocalizationInterface::OnLanguageChanged().Subscribe([this](const std::string&) { UpdateTranslations(); });
}

// Gives the views back and forgets them, because a released view may next serve another card and
// must not receive this one's updates. The language subscription ends too; the next configuration
// makes a new one.
void CardActionController::ResetInstance()
{
    auto* pools = Orvo::ResourceManager::Instance();
    if (pools)
        for (BaseCardActionUI* view : m_CardActionUIInstances)
            if (view) pools->ReleaseInstance(view->GetGameObject(), Orvo::ReleaseOption::KEEP);
    m_CardActionUIInstances.clear();
    if (m_IncreaseResourceProductionUIContainer && pools)
        pools->ReleaseInstance(m_IncreaseResourceProductionUIContainer, Orvo::ReleaseOption::KEEP);
    m_IncreaseResourceProductionUIContainer = nullptr;
    if (m_IsRegisteredToLanguageChanged) {
        m_IsRegisteredToLanguageChanged = false;
        LocalizationInterface::OnLanguageChanged().Unsubscribe(m_LanguageToken);
    }
}

}  // namespace UI::Cards

/*
 * Fills a container with one pooled view per visible card effect and keeps the texts in the
 * current language. ConfigureEffects creates the views and subscribes to language changes, which
 * then run through the list of views. ResetInstance hands the views back and ends the
 * subscription, so it belongs between two cards shown by the same controller.
 */
#include "ui/common/cardview/CardEffectController.h"

#include "app/LocalizationInterface.h"
#include "foundation/Log.h"
#include "foundation/ResourceManager.h"
#include "model/QV_EnumNames.h"
#include "ui/common/cardview/EffectViews.h"

namespace UI::Cards {

// The subscribed handler captures this object, so it must not outlive it.
CardEffectController::~CardEffectController()
{
    if (m_IsRegisteredToLanguageChanged) LocalizationInterface::OnLanguageChanged().Unsubscribe(m_LanguageToken);
}

// Adds to the views already present and does not clear them first; calling it twice without
// ResetInstance shows both lists.
void CardEffectController::ConfigureEffects(const CardEffectList& effects, bool)
{
    for (const auto& effect : effects)
        if (effect && !effect->HideInCard) ConfigureBaseEffect(*effect);
    TryRegisterToLanguageChange();
    UpdateTranslations();
}

void CardEffectController::ConfigureBaseEffect(const QV_CardEffect& effect)
{
    engine::GameObject* prefab =
        m_CardEffectUIDataSet ? m_CardEffectUIDataSet->GetPrefabForCardEffect(effect.EffectType) : nullptr;
    auto* pools = Orvo::ResourceManager::Instance();
    // Only a missing template is logged; the other effects of the card are still built.
    if (!prefab) {
        Orvo::Log::Error("Missing Effect Prefab : " + EnumName(effect.EffectType));
    } else if (engine::GameObject* instance =
                   pools ? pools->AcquireInstance(prefab, m_EffectContainer, true, true) : nullptr) {
        if (auto* view = instance->GetComponent<BaseCardEffectUI>()) {
            view->ConfigureCardEffectUI(&effect);
            m_EffectsUIInstances.push_back(view);
        }
    }
    UpdateTranslations();
}

void CardEffectController::UpdateTranslations()
{
    for (BaseCardEffectUI* view : m_EffectsUIInstances)
        if (view) view->UpdateTranslations();
}

void CardEffectController::TryRegisterToLanguageChange()
{
    // The flag keeps repeated calls from subscribing twice, which would lose the first token.
    if (m_IsRegisteredToLanguageChanged) return;
    m_IsRegisteredToLanguageChanged = true;
    m_LanguageToken =
        LocalizationInterface::OnLanguageChanged().Subscribe([this](const std::string&) { UpdateTranslations(); });
}

void CardEffectController::ResetInstance()
{
    if (auto* pools = Orvo::ResourceManager::Instance())
        for (BaseCardEffectUI* view : m_EffectsUIInstances)
            if (view) pools->ReleaseInstance(view->GetGameObject(), Orvo::ReleaseOption::KEEP);
    // The views now belong to the pool, so the pointers must go before a language change could
    // reach them.
    m_EffectsUIInstances.clear();
    if (m_IsRegisteredToLanguageChanged) {
        m_IsRegisteredToLanguageChanged = false;
        LocalizationInterface::OnLanguageChanged().Unsubscribe(m_LanguageToken);
    }
}

}  // namespace UI::Cards

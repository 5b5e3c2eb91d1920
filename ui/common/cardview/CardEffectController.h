// Builds a card's column of passive effects: one pooled view per effect shown on cards.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "model/QV_CardEffect.h"
#include "ui/common/cardview/CardViewSets.h"

namespace UI::Cards {

class BaseCardEffectUI;

// One controller serves one card at a time: configure, then reset before the next card. The
// container and the data set must be assigned before configuring.
class CardEffectController : public engine::MonoBehaviour {
public:
    engine::Transform* m_EffectContainer = nullptr;
    const CardEffectUIDataSet* m_CardEffectUIDataSet = nullptr;

    ~CardEffectController() override;

    void ConfigureEffects(const CardEffectList& effects, bool isCorporationCard);
    void ConfigureBaseEffect(const QV_CardEffect& effect);
    void UpdateTranslations();
    void TryRegisterToLanguageChange();
    void ResetInstance();
    bool IsRegisteredToLanguageChanged() const { return m_IsRegisteredToLanguageChanged; }
    const std::vector<BaseCardEffectUI*>& Views() const { return m_EffectsUIInstances; }

private:
    // Borrowed from the pool, not owned; valid until ResetInstance hands them back.
    std::vector<BaseCardEffectUI*> m_EffectsUIInstances;
    bool m_IsRegisteredToLanguageChanged = false;
    // Meaningful only while m_IsRegisteredToLanguageChanged is true; both places that unsubscribe
    // check that flag first.
    engine::EventToken m_LanguageToken{};
};

}  // namespace UI::Cards

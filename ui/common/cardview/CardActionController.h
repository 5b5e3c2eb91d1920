// Builds a card's action row: one pooled view per action, all production changes gathered in one shared
// production row, retranslated when the language changes, released on reset.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "model/QV_CardAction.h"
#include "ui/common/cardview/CardViewSets.h"

namespace UI::Cards {

class BaseCardActionUI;

class CardActionController : public engine::MonoBehaviour {
public:
    engine::Transform* m_ActionContainer = nullptr;
    // Optional: while it is null, blue actions go into m_ActionContainer with the others.
    engine::Transform* m_BlueCardActionContainer = nullptr;
    // Must be set before configuring, as without it there is no prefab and no view is made.
    const CardActionUIDataSet* m_CardActionUIDataSet = nullptr;

    ~CardActionController() override;

    void ConfigureActions(const CardActionList& actions, bool showNotCreatedPlayerAction);
    void ConfigureBlueCardActions(const CardActionList& actions);
    void ConfigureBaseAction(const QV_CardAction& action, bool showNotCreatedPlayerAction);
    void ConfigureProductionResourceAction(const QV_CardAction& action);
    engine::Transform* GetContainer(bool isBlueAction) const;
    void UpdateResourceAmount(int amount);
    void TryDecreaseResourceAmount(int amount);
    void UpdateTranslations();
    void TryRegisterToLanguageChange();
    // Looks at the individual views only; the shared production row does not count.
    bool HasBeenConfigured() const { return !m_CardActionUIInstances.empty(); }
    void ResetInstance();

    const std::vector<BaseCardActionUI*>& Views() const { return m_CardActionUIInstances; }
    // Null until a production change has been configured, and again after ResetInstance.
    engine::GameObject* ProductionRow() const { return m_IncreaseResourceProductionUIContainer; }

private:
    engine::GameObject* m_IncreaseResourceProductionUIContainer = nullptr;
    // Borrowed from the pools, in the order they were configured.
    std::vector<BaseCardActionUI*> m_CardActionUIInstances;
    bool m_IsRegisteredToLanguageChanged = false;
    // Meaningful only while m_IsRegisteredToLanguageChanged is true.
    engine::EventToken m_LanguageToken{};
};

}  // namespace UI::Cards

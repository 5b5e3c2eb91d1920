// The view templates of the card views, built in code once: for each card size, one template per
// requirement, effect and action kind that cards use, the shared parts, and the card views themselves.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "ui/common/cardview/CardViewSets.h"
#include "ui/common/kit/CardUIDataSet.h"
#include "ui/common/cardview/CardViewKit.h"

namespace UI::Cards {

class CardViewTemplates {
public:
    CardViewTemplates();

    // Small views are registered under the sets' own names ("CardAction/<kind>"), big ones under the same
    // names with "/Big" after them, in a copy of each set.
    static constexpr const char* BigSuffix = "/Big";

    const CardViewSets& Small() const { return m_Small; }
    const CardViewSets& Big() const { return m_Big; }
    engine::GameObject* CardPrefab() const { return m_CardPrefab; }
    engine::GameObject* BigCardPrefab() const { return m_BigCardPrefab; }

private:
    void Fill(CardViewSets& sets, const CardMetrics& metrics, const std::string& suffix);
    template <typename T>
    engine::GameObject* Make(const std::string& name, const CardMetrics& metrics, const CardViewSets& sets,
                             const std::function<void(T&)>& setup = {});
    // Registers the template made last under a kind's name with the size's suffix.
    void Name(const std::string& name, const std::string& suffix);

    UI::CardRequirementUIDataSet m_BigRequirements;
    UI::CardEffectUIDataSet m_BigEffects;
    UI::CardActionUIDataSet m_BigActions;

    std::vector<std::shared_ptr<engine::Template>> m_Templates;
    CardViewSets m_Small;
    CardViewSets m_Big;
    engine::GameObject* m_CardPrefab = nullptr;
    engine::GameObject* m_BigCardPrefab = nullptr;
};

}  // namespace UI::Cards

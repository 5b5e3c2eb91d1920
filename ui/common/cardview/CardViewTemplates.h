// The view templates of the card views, built in code once: for each card size, one template per
// requirement, effect and action kind that cards use, the shared parts, and the card views themselves.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "ui/common/cardview/CardViewSets.h"
#include "ui/common/cardview/CardViewKit.h"

namespace UI::Cards {

class CardViewTemplates {
public:
    CardViewTemplates();

    const CardViewSets& Small() const { return m_Small; }
    const CardViewSets& Big() const { return m_Big; }
    engine::GameObject* CardPrefab() const { return m_CardPrefab; }
    engine::GameObject* BigCardPrefab() const { return m_BigCardPrefab; }

private:
    void Fill(CardViewSets& sets, const CardMetrics& metrics);
    template <typename T>
    engine::GameObject* Make(const std::string& name, const CardMetrics& metrics, const CardViewSets& sets,
                             const std::function<void(T&)>& setup = {});

    std::vector<std::shared_ptr<engine::Template>> m_Templates;
    CardViewSets m_Small;
    CardViewSets m_Big;
    engine::GameObject* m_CardPrefab = nullptr;
    engine::GameObject* m_BigCardPrefab = nullptr;
};

}  // namespace UI::Cards

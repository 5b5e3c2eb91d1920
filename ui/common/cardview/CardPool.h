// The singleton that hands out pooled card views: every card the compendium can show is built once when
// the pool starts, so the pools and the cached search texts exist before anything opens.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/Log.h"
#include "foundation/ResourceManager.h"
#include "foundation/Singleton.h"
#include "foundation/TypeName.h"
#include "ui/common/cardview/BigCardPreview.h"
#include "ui/common/cardview/CardViewTemplates.h"

class QV_GameDataSet;

namespace UI::Cards {

class CardPool : public Orvo::Singleton<CardPool> {
public:
    // The static rule data; set before the pool starts.
    std::shared_ptr<const QV_GameDataSet> DataSet;

    // A pool on a new object, started with the data set.
    static CardPool* Create(std::shared_ptr<const QV_GameDataSet> dataSet);

    const std::vector<int>& CardListId() const { return m_CardListId; }
    const std::vector<int>& HestrelsListId() const { return m_HestrelsListId; }
    const CardViewTemplates* Templates() const { return m_Templates.get(); }

    // A view showing the card, which takes the parameters. A refused card (a wrong view type, no pools, a card
    // the data set lacks) gives the parameters back to their pool, drops the view taken for it and returns null.
    template <typename T>
    T* GetCard(BaseCardPreview::Parameters* parameters)
    {
        engine::GameObject* prefab = nullptr;
        if constexpr (std::is_base_of_v<T, CardPreview> && !std::is_same_v<T, BigCardPreview>)
            prefab = m_Templates->CardPrefab();
        else if constexpr (std::is_base_of_v<T, BigCardPreview>) prefab = m_Templates->BigCardPrefab();
        if (!prefab) {
            Orvo::Log::Error(
                Orvo::Format("{0} is a wrong card prefab type for the pool.", Orvo::DemangledTypeName(typeid(T))),
                this);
            if (parameters) Orvo::PoolManager::Release(parameters);
            return nullptr;
        }
        auto* pools = Orvo::ResourceManager::Instance();
        engine::GameObject* instance = pools ? pools->AcquireInstance(prefab, nullptr, true, true) : nullptr;
        T* view = instance ? dynamic_cast<T*>(instance->GetComponent<BaseCardPreview>()) : nullptr;
        if (view) view->Initialize(parameters);
        if (view && view->IsInitialized) return view;
        if (parameters) Orvo::PoolManager::Release(parameters);
        // Destroyed rather than kept: a view that shows nothing has nothing to reset.
        if (instance) {
            instance->SetActive(false);
            pools->ReleaseInstance(instance, Orvo::ReleaseOption::DESTROY);
        }
        return nullptr;
    }

    template <typename T>
    void ResetCard(T* card)
    {
        if (auto* pools = Orvo::ResourceManager::Instance(); pools && card)
            pools->ReleaseInstance(card->GetGameObject(), Orvo::ReleaseOption::KEEP);
    }

    template <typename T>
    void ResetCards(const std::vector<T*>& cards)
    {
        for (T* card : cards) ResetCard(card);
    }

protected:
    void Awake() override;

private:
    void Warm();
    std::unique_ptr<CardViewTemplates> m_Templates;
    std::vector<int> m_CardListId;
    std::vector<int> m_HestrelsListId;
};

}  // namespace UI::Cards

/*
 * Starts the pool of card views and fills it before anything is opened. Awake settles the data
 * set, the instance pools and the templates, in that order, and Warm then gathers the card ids and
 * builds and returns one view for each.
 */
#include "ui/common/cardview/CardPool.h"

#include "flow/GameManager.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameDataSet.h"

namespace UI::Cards {

CardPool* CardPool::Create(std::shared_ptr<const QV_GameDataSet> dataSet)
{
    engine::GameObject* object = engine::GameObject::Create("CardPool");
    // The object is inactive while the component is added, so Awake waits until DataSet has been
    // assigned.
    object->SetActive(false);
    auto* pool = object->AddComponent<CardPool>();
    pool->DataSet = std::move(dataSet);
    object->SetActive(true);
    return pool;
}

void CardPool::Awake()
{
    Singleton<CardPool>::Awake();
    // A second pool stops here, without templates or lists.
    if (Instance() != this) return;
    if (!DataSet)
        if (auto* games = GameManager::Instance()) DataSet = games->DataSet;
    // The views come from the instance pools; a program without them gets its own.
    if (!Orvo::ResourceManager::Instance()) GetGameObject()->AddComponent<Orvo::ResourceManager>();
    // Has to come before Warm, because GetCard takes its prefab from the templates.
    m_Templates = std::make_unique<CardViewTemplates>();
    Warm();
}

void CardPool::Warm()
{
    if (!DataSet) return;
    for (const auto& set : DataSet->Cards.Sets)
        if (set)
            for (const auto& card : set->Cards)
                if (card) m_CardListId.push_back(card->CardId);
    if (DataSet->OndrelPhaseCardDataSet)
        for (const auto& card : DataSet->OndrelPhaseCardDataSet->Cards)
            if (card) m_CardListId.push_back(card->CardId);
    if (DataSet->CorporationDataSet)
        for (const auto& corporation : DataSet->CorporationDataSet->Cards)
            if (corporation && corporation->CorporationType() != ECorporationType::Everything &&
                corporation->CorporationType() != ECorporationType::None)
                m_CardListId.push_back(corporation->CardId);
    if (DataSet->HestrelsTiles)
        for (const auto& tile : DataSet->HestrelsTiles->Cards)
            if (tile && tile->m_HestrelType != EHestrelType::Any) m_HestrelsListId.push_back(tile->CardId);
    for (int id : m_CardListId) {
        auto* parameters = BaseCardPreview::Parameters::Create();
        parameters->CardID = id;
        // GetCard takes over the parameters and returns null for a refused card, which ResetCard
        // ignores. Returning the view at once lets it serve the next id.
        ResetCard(GetCard<CardPreview>(parameters));
    }
    Orvo::Log::Info("Pool card initialized");
}

}  // namespace UI::Cards

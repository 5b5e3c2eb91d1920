/*
 * Borrows scene objects from pools for a card row and remembers them, so that one reset can hand
 * them back. The list of borrowed instances is itself pooled and is acquired on first access, so a
 * row that keeps nothing holds no list. A reset returns the instances first and then the list,
 * while destruction returns the list alone.
 */
#include "ui/common/cardview/BaseCardUI.h"

#include "foundation/PoolManager.h"
#include "ui/common/cardview/CardParts.h"

namespace UI::Cards {

BaseCardUI::~BaseCardUI()
{
    if (m_GameObjectInstances) Orvo::PoolManager::Release(m_GameObjectInstances);
}

Orvo::AList<engine::GameObject*>& BaseCardUI::GameObjectInstances()
{
    if (!m_GameObjectInstances) {
        m_GameObjectInstances = Orvo::PoolManager::Acquire<Orvo::AList<engine::GameObject*>>();
        m_GameObjectInstances->SetCapacity(1);
    }
    return *m_GameObjectInstances;
}

void BaseCardUI::ResetInstance()
{
    if (!m_GameObjectInstances) return;
    if (auto* pools = Orvo::ResourceManager::Instance())
        for (engine::GameObject* instance : *m_GameObjectInstances)
            pools->ReleaseInstance(instance, Orvo::ReleaseOption::KEEP);
    Orvo::PoolManager::Release(m_GameObjectInstances);
    // Nulled so that a second reset, or the destructor, does not release the same list again; the
    // next access acquires a new one.
    m_GameObjectInstances = nullptr;
}

void BaseCardUI::EnsureBuilt()
{
    if (m_Built) return;
    // Set before Build runs, so an EnsureBuilt reached from inside Build returns at once instead
    // of building twice.
    m_Built = true;
    Build();
}

engine::GameObject* BaseCardUI::Keep(engine::GameObject* prefab, engine::Transform* parent)
{
    auto* pools = Orvo::ResourceManager::Instance();
    engine::GameObject* instance = prefab && pools ? pools->AcquireInstance(prefab, parent, true, true) : nullptr;
    if (instance) GameObjectInstances().Add(instance);
    return instance;
}

engine::GameObject* BaseCardUI::ConfigureResourceUI(engine::GameObject* resourcePrefab,
                                                    engine::Transform* resourceContainer, EResourceType resourceType,
                                                    bool isProduction, int amount, ECardResourceTarget target,
                                                    ETagType cardTagFilter)
{
    // Unlike Keep, this static helper has no view to record the instance in: a caller that wants
    // it returned by ResetInstance adds it to its own GameObjectInstances.
    auto* pools = Orvo::ResourceManager::Instance();
    engine::GameObject* instance =
        resourcePrefab && pools ? pools->AcquireInstance(resourcePrefab, resourceContainer, true, true) : nullptr;
    if (!instance) return nullptr;
    if (auto* resource = instance->GetComponent<BaseResourceUI>()) {
        resource->SetResource(resourceType, isProduction, amount);
        // Marked when the resource goes to or comes from another player's card.
        resource->SetResourceRedBorderVisibility(
            target == ECardResourceTarget::AnyOpponentCard || target == ECardResourceTarget::AnyCard ||
            target == ECardResourceTarget::AnyOpponentDroviaCard || target == ECardResourceTarget::AnyDroviaCard);
        resource->SetTargetResourceByTag(cardTagFilter);
    }
    return instance;
}

}  // namespace UI::Cards

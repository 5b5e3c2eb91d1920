// Base of the rows drawn on a card (requirements, effects, actions): keeps the scene objects a row made and
// gives them back to their pools when the row is reset. Views build their parts on first use.
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "foundation/AList.h"
#include "foundation/ResourceManager.h"
#include "model/QV_CardTypes.h"
#include "ui/common/cardview/CardViewKit.h"
#include "ui/common/cardview/CardViewSets.h"

namespace UI::Cards {

class BaseResourceUI;

class BaseCardUI : public engine::MonoBehaviour, public Orvo::IResetInstance {
public:
    // The sizes the view is drawn at; set on the template, copied into its instances.
    CardMetrics Metrics;
    // The templates of the same size, for the rows and parts the view nests.
    const CardViewSets* Sets = nullptr;

    // A view destroyed without a reset gives its pooled list back; the instances go with the view's objects.
    ~BaseCardUI() override;

    Orvo::AList<engine::GameObject*>& GameObjectInstances();
    void ResetInstance() override;

    // A resource icon from the template under the container, set up and marked for its target and tag.
    static engine::GameObject* ConfigureResourceUI(engine::GameObject* resourcePrefab,
                                                   engine::Transform* resourceContainer, EResourceType resourceType,
                                                   bool isProduction, int amount, ECardResourceTarget target,
                                                   ETagType cardTagFilter);

protected:
    // Builds the view's parts once; every configure and reset calls it first.
    void EnsureBuilt();
    virtual void Build() {}
    bool IsBuilt() const { return m_Built; }
    // An instance of a template under parent, kept in GameObjectInstances.
    engine::GameObject* Keep(engine::GameObject* prefab, engine::Transform* parent);
    // A part of this view built in place, drawn at the view's sizes.
    template <typename T>
    T* AddPart(engine::Transform* parent, const std::string& name)
    {
        engine::RectTransform* r = CardViewKit::Rect(parent, name);
        auto* part = r->GetGameObject()->template AddComponent<T>();
        part->Metrics = Metrics;
        part->Sets = Sets;
        part->EnsureBuilt();
        return part;
    }

private:
    Orvo::AList<engine::GameObject*>* m_GameObjectInstances = nullptr;
    bool m_Built = false;
};

}  // namespace UI::Cards

// One tag with its localized name, icon and count.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "ui/common/kit/KitTypes.h"

namespace UI {

class CardTagElementDataSet;

class CardTagElement : public engine::MonoBehaviour {
public:
    engine::Text* m_TagNameText = nullptr;
    engine::Image* m_TagImage = nullptr;
    engine::Text* m_TagQuantityText = nullptr;
    const CardTagElementDataSet* m_CardTagElementDataSet = nullptr;

    void Initialize(ETagType tag, int count);
    // A row built in code under parent.
    static CardTagElement* Build(engine::Transform* parent);

protected:
    void OnCloned(const engine::Component& original, const engine::CloneMap& map) override;
};

}  // namespace UI

// One entry of a tab's steal-target panel: a resource's icon with the amount that a card could take, on the
// production frame for a production, and with the protection mark when that amount is out of reach.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "model/QV_RulesTypes.h"

namespace UI {

class HUD_PlayerTabResourceElement : public engine::MonoBehaviour {
public:
    engine::Image* m_ImgResource = nullptr;
    engine::Text* m_TxtResourceAmount = nullptr;
    engine::GameObject* m_ProductionBackground = nullptr;
    engine::GameObject* m_ProtectedIcon = nullptr;

    static HUD_PlayerTabResourceElement* Build(engine::Transform* parent);
    void Initialize(EResourceType type, int amount, bool production, bool isProtected);
    EResourceType ResourceType() const { return m_ResourceType; }
    int Amount() const { return m_Amount; }
    bool IsProduction() const { return m_Production; }
    bool IsProtected() const { return m_Protected; }

private:
    EResourceType m_ResourceType = EResourceType::None;
    int m_Amount = 0;
    bool m_Production = false;
    bool m_Protected = false;
};

}  // namespace UI

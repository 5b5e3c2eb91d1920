// The steal-target panel of one seat's tab: for each resource a card could take, what this seat has of it (its
// stock or production, or the sum on its cards), with the part that no card may take shown apart as protected.
#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "ui/hud/HUD_PlayerTabResourceElement.h"

namespace UI {

class HUD_PlayerTabResourceController : public engine::MonoBehaviour {
public:
    static HUD_PlayerTabResourceController* Build(engine::Transform* parent, float x, float y, float w, float h);
    // Rebuilds the list from the seat's board.
    void SetResources(const std::vector<QV_StolenResourceStructure>& resources, int playerLocalId);
    void ResetInstance();
    void AddResourceElement(EResourceType type, bool production, int quantity, bool isProtected);
    const std::vector<HUD_PlayerTabResourceElement*>& Elements() const { return m_PlayerTabResources; }

protected:
    void OnDestroy() override { m_PlayerTabResources.clear(); }

private:
    std::vector<HUD_PlayerTabResourceElement*> m_PlayerTabResources;
};

}  // namespace UI

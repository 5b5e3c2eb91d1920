// How many units of one resource a player converts: the amount control of one resource, at least one unit and
// at most what the player holds, with the resource's picture; the choice goes to the callback on confirmation.
#pragma once

#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "model/QV_RulesTypes.h"
#include "ui/common/ResourceConversionPanel.h"

namespace UI {

class CardResourceDataSet;

class ResourceConversionController : public engine::MonoBehaviour {
public:
    static constexpr int MINIMUM_RESOURCE_AMOUNT = 1;

    ResourceConversionPanel* resourceConversionPanel = nullptr;
    engine::Image* imgResource = nullptr;
    const CardResourceDataSet* cardResourceDataSet = nullptr;
    std::function<void(int)> callback;

    // The control under the parent at (x, y), showing the type.
    static ResourceConversionController* Build(engine::Transform* parent, EResourceType type, float x, float y);
    // From one unit to the player's whole stock, starting at one; a stock below one unit leaves the control off
    // (its amount 0).
    void Initialize(EResourceType type, int totalPlayerResources, std::function<void(int)> onConfirm);
    // Tells the callback the chosen amount.
    void OnConfirm();
};

}  // namespace UI

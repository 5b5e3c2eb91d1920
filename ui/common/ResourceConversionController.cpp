/*
 * Joins a resource panel, which holds the chosen amount, to a callback that receives it on
 * confirmation. Build creates the parts once; Initialize sets them up for each conversion and may
 * be called again on the same control. OnConfirm reads the amount from the panel at that moment,
 * so no copy of it is kept here.
 */
#include "ui/common/ResourceConversionController.h"

#include <utility>

#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"
#include "ui/common/kit/CardResourceDataSet.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

ResourceConversionController* ResourceConversionController::Build(engine::Transform* parent, EResourceType type,
                                                                  float x, float y)
{
    engine::RectTransform* root = HudWidgets::Rect(parent, "ResourceConversionController", x, y, 150.f, 34.f);
    auto* controller = root->GetGameObject()->AddComponent<ResourceConversionController>();
    controller->resourceConversionPanel = ResourceConversionPanel::Build(root, type, 0.f, 0.f);
    // The panel's own icon is the picture of the resource being converted.
    controller->imgResource = controller->resourceConversionPanel->m_ResourceImage;
    controller->cardResourceDataSet = &UIDataSets::CardResources();
    return controller;
}

void ResourceConversionController::Initialize(EResourceType type, int totalPlayerResources,
                                              std::function<void(int)> onConfirm)
{
    ResourceConversionPanel* panel = resourceConversionPanel;
    if (panel) {
        panel->m_ResourceType = type;
        // A control used before starts from nothing: its earlier amount and callbacks go.
        panel->ResetValues();
        panel->Enable(true);
        panel->Initialize(MINIMUM_RESOURCE_AMOUNT, totalPlayerResources, 1, nullptr, nullptr);
    }
    if (imgResource) {
        auto sprite = cardResourceDataSet ? cardResourceDataSet->GetResourceSpriteByResourceType(type) : nullptr;
        // The HUD icon stands in when the data set is absent or has no sprite for the type.
        imgResource->sprite = sprite ? sprite : Icons::Sprite(HudLook::ResourceIcon(type));
    }
    // Replaces the earlier callback even when the new one is empty; OnConfirm then does nothing.
    callback = std::move(onConfirm);
}

void ResourceConversionController::OnConfirm()
{
    // With 3 chosen in the panel the callback gets 3; without a panel it gets 0.
    if (callback) callback(resourceConversionPanel ? resourceConversionPanel->CurrentAmount : 0);
}

}  // namespace UI

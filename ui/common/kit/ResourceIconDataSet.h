// Icons of every kind of reward (EAllResourceType), with a second entry per resource where it stands for the
// victory points of a placement.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/ui/Graphics.h"
#include "ui/common/kit/KitTypes.h"

namespace UI {

struct ResourceIconData {
    EAllResourceType ResourceIconType = EAllResourceType::None;
    std::shared_ptr<engine::Sprite> ResourceIconSprite;
    bool PlacementVictoryPoint = false;
};

class ResourceIconDataSet : public engine::Asset {
public:
    std::vector<ResourceIconData> m_IconDataSets;

    // The first entry whose type and flag both match; an entry of the type with the other flag is passed over.
    std::shared_ptr<engine::Sprite> GetResourceIconSpriteByResourceType(EAllResourceType type,
                                                                        bool placementVictoryPoint) const;

    bool FromJson(const nlohmann::json& data) override;
};

}  // namespace UI

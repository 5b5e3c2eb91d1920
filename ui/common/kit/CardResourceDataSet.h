// Icons of resources, tags (with their colours), tiles and global parameters as cards and rows show them, and the
// Hestrel pictures. A view may hold two sets of this type that differ in style only (the white figures).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/ui/Graphics.h"
#include "ui/common/kit/KitTypes.h"

namespace UI {

struct ResourceDataSet {
    EResourceType ResourceType = EResourceType::None;
    std::shared_ptr<engine::Sprite> ResourceSprite;
};
struct TagDataSet {
    ETagType TagType = ETagType::None;
    std::shared_ptr<engine::Sprite> TagSprite;
    engine::Color Color = engine::Color::White();
};
struct GridTileDataSet {
    EGridTileType GridTileType = EGridTileType::Invalid;
    std::shared_ptr<engine::Sprite> GridTileSprite;
};
struct GlobalParamDataSet {
    EGlobalParameter GlobalParameter = EGlobalParameter::INVALID;
    std::shared_ptr<engine::Sprite> GlobalParamSprite;
};

class CardResourceDataSet : public engine::Asset {
public:
    // The key of the picture that stands for any kind of resource (all flags set), read from
    // `m_ResourceKindsSprite`.
    static constexpr EResourceType AnyResourceKind = static_cast<EResourceType>(-1);

    std::vector<ResourceDataSet> m_ResourceDataSets;
    std::vector<TagDataSet> m_TagDataSets;
    std::vector<GridTileDataSet> m_GridTileDataSets;
    std::vector<GlobalParamDataSet> m_GlobalParamDataSets;
    std::shared_ptr<engine::Sprite> m_HestrelIcon, m_TradeFleetIcon, m_HestrelTileIcon, m_TradeActionIcon,
        m_HestrelBonusesIcon;

    const std::shared_ptr<engine::Sprite>& HestrelIcon() const { return m_HestrelIcon; }
    const std::shared_ptr<engine::Sprite>& TradeFleetIcon() const { return m_TradeFleetIcon; }
    const std::shared_ptr<engine::Sprite>& HestrelTileIcon() const { return m_HestrelTileIcon; }
    const std::shared_ptr<engine::Sprite>& TradeActionIcon() const { return m_TradeActionIcon; }
    const std::shared_ptr<engine::Sprite>& HestrelBonusesIcon() const { return m_HestrelBonusesIcon; }

    // First match in list order; null (white for the tag colour) when no entry has the exact key.
    std::shared_ptr<engine::Sprite> GetResourceSpriteByResourceType(EResourceType type) const;
    std::shared_ptr<engine::Sprite> GetTagSpriteByTagType(ETagType type) const;
    engine::Color GetTagColorByTagType(ETagType type) const;
    std::shared_ptr<engine::Sprite> GetTileSpriteByTileType(EGridTileType type) const;
    std::shared_ptr<engine::Sprite> GetGlobalParamSpriteByGlobalParamType(EGlobalParameter type) const;

    bool FromJson(const nlohmann::json& data) override;
};

}  // namespace UI

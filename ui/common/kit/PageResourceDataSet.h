// Icons of the pages: tile types, score categories and the Hestrel pictures.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/ui/Graphics.h"
#include "ui/common/kit/KitTypes.h"

namespace UI {

// One row of the tile table; nothing here keeps a type from appearing twice.
struct TileIconData {
    EGridTileType TileType = EGridTileType::Invalid;
    std::shared_ptr<engine::Sprite> IconSprite;
};
struct ScoreIconData {
    EScoreType ScoreType = EScoreType::AwardsScore;
    std::shared_ptr<engine::Sprite> IconSprite;
};

// Until FromJson has run, the tables are empty and the pointers null, so the getters yield no
// sprite.
class PageResourceDataSet : public engine::Asset {
public:
    std::vector<TileIconData> m_TileIcons;
    std::vector<ScoreIconData> m_ScoreIconData;
    std::shared_ptr<engine::Sprite> m_HestrelIcon, m_TradeFleetIcon, m_HestrelTileIcon;

    // These return references to the members, which FromJson reassigns; copy the pointer to hold
    // on to a sprite across a reload.
    const std::shared_ptr<engine::Sprite>& HestrelIcon() const { return m_HestrelIcon; }
    const std::shared_ptr<engine::Sprite>& TradeFleetIcon() const { return m_TradeFleetIcon; }
    const std::shared_ptr<engine::Sprite>& HestrelTileIcon() const { return m_HestrelTileIcon; }

    std::shared_ptr<engine::Sprite> GetTileIconByTileType(EGridTileType type) const;
    std::shared_ptr<engine::Sprite> GetScoreCategoryIcon(EScoreType type) const;

    // Returns false if an enumeration or text did not fit.
    bool FromJson(const nlohmann::json& data) override;
};

}  // namespace UI

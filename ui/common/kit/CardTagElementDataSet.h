// Tags as the tag rows of the card pop-ups show them: icon and the text key of the tag's name.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/ui/Graphics.h"
#include "ui/common/kit/KitTypes.h"

namespace UI {

struct TagElementDataSet {
    ETagType TagType = ETagType::None;
    std::shared_ptr<engine::Sprite> TagSprite;
    std::string TagNameLocId;
};

class CardTagElementDataSet : public engine::Asset {
public:
    std::vector<TagElementDataSet> m_TagElementDataSets;

    // First record of the tag; none when no record matches.
    std::optional<std::string> GetTagNameLocIdByTagType(ETagType type) const;
    std::shared_ptr<engine::Sprite> GetTagSpriteByTagType(ETagType type) const;

    bool FromJson(const nlohmann::json& data) override;
};

}  // namespace UI

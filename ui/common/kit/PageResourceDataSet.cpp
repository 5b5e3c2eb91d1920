/*
 * Loads the pages' icon tables from JSON and looks sprites up by tile type or score category.
 * FromJson reads enumerations and names through one KitJson::Reader, which gathers the fault, and
 * turns names into sprites through Icons.
 */
#include "ui/common/kit/PageResourceDataSet.h"

#include "foundation/Log.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/KitJson.h"

namespace UI {

std::shared_ptr<engine::Sprite> PageResourceDataSet::GetTileIconByTileType(EGridTileType type) const
{
    // A linear search: of two entries with the same type the first wins, and an unlisted type
    // gives nullptr.
    for (const auto& e : m_TileIcons)
        if (e.TileType == type) return e.IconSprite;
    return nullptr;
}

std::shared_ptr<engine::Sprite> PageResourceDataSet::GetScoreCategoryIcon(EScoreType type) const
{
    for (const auto& e : m_ScoreIconData)
        if (e.ScoreType == type) return e.IconSprite;
    return nullptr;
}

bool PageResourceDataSet::FromJson(const nlohmann::json& data)
{
    KitJson::Reader r{GetPath().empty() ? "PageResourceDataSet" : GetPath(), {}};
    // Emptied first, so that loading again replaces the entries instead of appending to them.
    m_TileIcons.clear();
    m_ScoreIconData.clear();
    if (auto it = data.find("m_TileIcons"); it != data.end())
        for (std::size_t i = 0; i < it->size(); ++i) {
            std::string where = "m_TileIcons[" + std::to_string(i) + "]";
            // A missing TileType arrives as null and is a fault, yet the entry is still added with
            // the enumeration's zero value; a missing IconSprite is no fault and gives a null
            // sprite.
            m_TileIcons.push_back({r.Enum<EGridTileType>((*it)[i].value("TileType", nlohmann::json()), where),
                                   Icons::Sprite(r.Text((*it)[i], "IconSprite", where))});
        }
    if (auto it = data.find("m_ScoreIconData"); it != data.end())
        for (std::size_t i = 0; i < it->size(); ++i) {
            std::string where = "m_ScoreIconData[" + std::to_string(i) + "]";
            m_ScoreIconData.push_back({r.Enum<EScoreType>((*it)[i].value("ScoreType", nlohmann::json()), where),
                                       Icons::Sprite(r.Text((*it)[i], "IconSprite", where))});
        }
    m_HestrelIcon = Icons::Sprite(r.Text(data, "m_HestrelIcon", "$"));
    m_TradeFleetIcon = Icons::Sprite(r.Text(data, "m_TradeFleetIcon", "$"));
    m_HestrelTileIcon = Icons::Sprite(r.Text(data, "m_HestrelTileIcon", "$"));
    // The entries read stay in place even when false is returned.
    if (!r.Ok()) Orvo::Log::Error(r.Fault, Orvo::LogTags::UI);
    return r.Ok();
}

}  // namespace UI

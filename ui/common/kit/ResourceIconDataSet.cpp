/*
 * Reads the icon entries from JSON into a flat list and finds an icon by searching that list in
 * order.
 */
#include "ui/common/kit/ResourceIconDataSet.h"

#include "foundation/Log.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/KitJson.h"

namespace UI {

std::shared_ptr<engine::Sprite> ResourceIconDataSet::GetResourceIconSpriteByResourceType(
    EAllResourceType type, bool placementVictoryPoint) const
{
    for (const auto& e : m_IconDataSets)
        if (e.ResourceIconType == type && e.PlacementVictoryPoint == placementVictoryPoint) return e.ResourceIconSprite;
    // No entry fits both type and flag: callers get null and must cope with it.
    return nullptr;
}

bool ResourceIconDataSet::FromJson(const nlohmann::json& data)
{
    KitJson::Reader r{GetPath().empty() ? "ResourceIconDataSet" : GetPath(), {}};
    // Cleared first, so a second load replaces the entries; without the array the set stays empty.
    m_IconDataSets.clear();
    if (auto it = data.find("m_IconDataSets"); it != data.end())
        for (std::size_t i = 0; i < it->size(); ++i) {
            const auto& e = (*it)[i];
            std::string where = "m_IconDataSets[" + std::to_string(i) + "]";
            m_IconDataSets.push_back({r.Enum<EAllResourceType>(e.value("ResourceIconType", nlohmann::json()), where),
                                      Icons::Sprite(r.Text(e, "ResourceIconSprite", where)),
                                      e.value("PlacementVictoryPoint", false)});
        }
    // Entries read before or after a fault stay in the list even though the load reports failure.
    if (!r.Ok()) Orvo::Log::Error(r.Fault, Orvo::LogTags::UI);
    return r.Ok();
}

}  // namespace UI

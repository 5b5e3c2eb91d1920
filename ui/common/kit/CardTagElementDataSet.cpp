/*
 * Loads tag records from JSON and answers lookups of a tag's name key and icon by scanning them in
 * list order, so the first of two records for one tag wins.
 */
#include "ui/common/kit/CardTagElementDataSet.h"

#include "foundation/Log.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/KitJson.h"

namespace UI {

std::optional<std::string> CardTagElementDataSet::GetTagNameLocIdByTagType(ETagType type) const
{
    for (const auto& e : m_TagElementDataSets)
        if (e.TagType == type) return e.TagNameLocId;
    // No record differs from a record with an empty key, which returns an empty string.
    return std::nullopt;
}

std::shared_ptr<engine::Sprite> CardTagElementDataSet::GetTagSpriteByTagType(ETagType type) const
{
    for (const auto& e : m_TagElementDataSets)
        if (e.TagType == type) return e.TagSprite;
    return nullptr;
}

bool CardTagElementDataSet::FromJson(const nlohmann::json& data)
{
    KitJson::Reader r{GetPath().empty() ? "CardTagElementDataSet" : GetPath(), {}};
    // Cleared before the list is looked for, so JSON without it leaves the set empty and drops
    // earlier records.
    m_TagElementDataSets.clear();
    if (auto it = data.find("m_TagElementDataSets"); it != data.end())
        for (std::size_t i = 0; i < it->size(); ++i) {
            const auto& e = (*it)[i];
            std::string where = "m_TagElementDataSets[" + std::to_string(i) + "]";
            m_TagElementDataSets.push_back({r.Enum<ETagType>(e.value("TagType", nlohmann::json()), where),
                                            Icons::Sprite(r.Text(e, "TagSprite", where)),
                                            r.Text(e, "TagNameLocId", where)});
        }
    // Checked after the loop, so records read before and after a fault stay in the list even when
    // false is returned.
    if (!r.Ok()) Orvo::Log::Error(r.Fault, Orvo::LogTags::UI);
    return r.Ok();
}

}  // namespace UI

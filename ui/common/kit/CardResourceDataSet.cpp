/*
 * Loads the icon tables from JSON and answers lookups by walking them from the front. FromJson
 * refills the lists in the order of the data, so of two entries with the same key the earlier one
 * is found. One reader serves the whole load, and its state at the end decides the log entry and
 * the return value.
 */
#include "ui/common/kit/CardResourceDataSet.h"

#include "foundation/Log.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/KitJson.h"

namespace UI {

// Compares whole values, not single flags: a query with one resource's flag does not match the
// AnyResourceKind entry, although that key has all bits set.
std::shared_ptr<engine::Sprite> CardResourceDataSet::GetResourceSpriteByResourceType(EResourceType type) const
{
    for (const auto& e : m_ResourceDataSets)
        if (e.ResourceType == type) return e.ResourceSprite;
    return nullptr;
}

std::shared_ptr<engine::Sprite> CardResourceDataSet::GetTagSpriteByTagType(ETagType type) const
{
    for (const auto& e : m_TagDataSets)
        if (e.TagType == type) return e.TagSprite;
    return nullptr;
}

engine::Color CardResourceDataSet::GetTagColorByTagType(ETagType type) const
{
    for (const auto& e : m_TagDataSets)
        if (e.TagType == type) return e.Color;
    return engine::Color::White();
}

std::shared_ptr<engine::Sprite> CardResourceDataSet::GetTileSpriteByTileType(EGridTileType type) const
{
    for (const auto& e : m_GridTileDataSets)
        if (e.GridTileType == type) return e.GridTileSprite;
    return nullptr;
}

std::shared_ptr<engine::Sprite> CardResourceDataSet::GetGlobalParamSpriteByGlobalParamType(EGlobalParameter type) const
{
    for (const auto& e : m_GlobalParamDataSets)
        if (e.GlobalParameter == type) return e.GlobalParamSprite;
    return nullptr;
}

bool CardResourceDataSet::FromJson(const nlohmann::json& data)
{
    KitJson::Reader r{GetPath().empty() ? "CardResourceDataSet" : GetPath(), {}};
    // Runs read on each element of a field and hands it a label for messages, such as
    // m_TagDataSets[2] for the third tag. A missing field is skipped without a fault and leaves
    // its list empty.
    auto list = [&](const char* field, auto&& read) {
        auto it = data.find(field);
        if (it == data.end()) return;
        for (std::size_t i = 0; i < it->size(); ++i) read((*it)[i], std::string(field) + "[" + std::to_string(i) + "]");
    };
    // Without this, a second load would append its entries behind the old ones, and the lookups
    // would go on finding the old ones.
    m_ResourceDataSets.clear();
    m_TagDataSets.clear();
    m_GridTileDataSets.clear();
    m_GlobalParamDataSets.clear();
    list("m_ResourceDataSets", [&](const nlohmann::json& e, const std::string& where) {
        // A missing key is passed on as a JSON null, which leaves it to the reader to judge it.
        m_ResourceDataSets.push_back({r.Enum<EResourceType>(e.value("ResourceType", nlohmann::json()), where),
                                      Icons::Sprite(r.Text(e, "ResourceSprite", where))});
    });
    list("m_TagDataSets", [&](const nlohmann::json& e, const std::string& where) {
        TagDataSet tag{r.Enum<ETagType>(e.value("TagType", nlohmann::json()), where),
                       Icons::Sprite(r.Text(e, "TagSprite", where)), engine::Color::White()};
        // The colour is optional; a tag without one keeps the white set above.
        if (e.contains("Color")) tag.Color = r.Colour(e["Color"], where + ".Color");
        m_TagDataSets.push_back(tag);
    });
    list("m_GridTileDataSets", [&](const nlohmann::json& e, const std::string& where) {
        m_GridTileDataSets.push_back({r.Enum<EGridTileType>(e.value("GridTileType", nlohmann::json()), where),
                                      Icons::Sprite(r.Text(e, "GridTileSprite", where))});
    });
    list("m_GlobalParamDataSets", [&](const nlohmann::json& e, const std::string& where) {
        m_GlobalParamDataSets.push_back({r.Enum<EGlobalParameter>(e.value("GlobalParameter", nlohmann::json()), where),
                                         Icons::Sprite(r.Text(e, "GlobalParamSprite", where))});
    });
    // A requirement on how many kinds of resources a player holds names no single resource: its picture is the
    // entry keyed -1, every resource at once.
    m_ResourceDataSets.push_back({AnyResourceKind, Icons::Sprite(r.Text(data, "m_ResourceKindsSprite", "$"))});
    // These pictures lie at the top level of the data, so "$" stands where the lists pass an
    // entry's label.
    m_HestrelIcon = Icons::Sprite(r.Text(data, "m_HestrelIcon", "$"));
    m_TradeFleetIcon = Icons::Sprite(r.Text(data, "m_TradeFleetIcon", "$"));
    m_HestrelTileIcon = Icons::Sprite(r.Text(data, "m_HestrelTileIcon", "$"));
    m_TradeActionIcon = Icons::Sprite(r.Text(data, "m_TradeActionIcon", "$"));
    m_HestrelBonusesIcon = Icons::Sprite(r.Text(data, "m_HestrelBonusesIcon", "$"));
    // Nothing is rolled back on a fault: the lists keep what was read, and the caller learns of it
    // from the result.
    if (!r.Ok()) Orvo::Log::Error(r.Fault, Orvo::LogTags::UI);
    return r.Ok();
}

}  // namespace UI

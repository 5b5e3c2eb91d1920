/*
 * Builds the text form of each parameter record: the type name on the first line, then one tabbed
 * line per field through EventText. GameActionEvent::ToString puts these texts straight after a
 * field label, so each must bring its own final line end.
 */
#include "model/EventParameters.h"

#include "model/EventText.h"

std::string AchievementEventParam::ToString() const
{
    std::string out = "AchievementEventParam\n";
    EventText::Value(out, "AchievementCategory", AchievementCategory);
    EventText::Value(out, "AchievementType", AchievementType);
    return out;
}

std::string TilePlacementInfo::ToString() const
{
    std::string out = "TilePlacementInfo\n";
    EventText::Value(out, "TileID", TileID);
    EventText::Value(out, "TileType", TileType);
    EventText::Value(out, "TileLocationName", TileLocationName);
    return out;
}

std::string ResourceInformation::ToString() const
{
    std::string out = "ResourceInformation\n";
    EventText::Value(out, "ResourceType", ResourceType);
    EventText::Bool(out, "IsProdResource", IsProdResource);
    EventText::Value(out, "Quantity", Quantity);
    return out;
}

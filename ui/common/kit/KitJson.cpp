/*
 * Turns single JSON values into colours and strings for the kit's data loaders. A value that does
 * not fit goes to Fail and a default is returned, so a loader can read on and check Ok once at the
 * end.
 */
#include "ui/common/kit/KitJson.h"

#include "ui/common/kit/UIDataSets.h"

namespace UI::KitJson {

engine::Color Reader::Colour(const nlohmann::json& value, const std::string& where)
{
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        // The bank is asked first, so its key wins over an equally spelled name known to the
        // parser; "#..." texts skip it.
        if (!text.empty() && text[0] != '#')
            if (const ColorBank* bank = UIDataSets::LoadedColors())
                if (auto named = bank->FindColor(text)) return *named;
        if (auto parsed = engine::Color::Parse(text)) return *parsed;
    } else if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        bool numbers = true;
        for (const auto& v : value) numbers = numbers && v.is_number();
        if (numbers)
            return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                    value.size() == 4 ? value[3].get<float>() : 1.f};
    }
    Fail(where, "not a colour: " + value.dump());
    return engine::Color::Clear();
}

std::string Reader::Text(const nlohmann::json& object, const char* field, const std::string& where)
{
    auto it = object.find(field);
    // An absent or null field is an empty text, not a fault.
    if (it == object.end() || it->is_null()) return {};
    if (!it->is_string()) {
        Fail(where + "." + field, "not a text");
        return {};
    }
    return it->get<std::string>();
}

}  // namespace UI::KitJson

/*
 * Turns the JSON skin asset into a CrossPromoSkin by way of tables that pair each field name with
 * a pointer to the member it fills. Read walks the object's keys, finds each one in a table and
 * checks the value's kind before storing it. Current loads the asset on its first call and keeps
 * the result for the rest of the run. A single fault rejects the whole asset, so callers see
 * either the complete authored skin or the plain defaults, not a mixture.
 */
#include "ui/common/crosspromo/CrossPromoSkin.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "foundation/Log.h"
#include "ui/common/kit/KitJson.h"
#include "ui/common/kit/UIDataSets.h"

namespace CorvaneNet::CrossPromo {

namespace {

using nlohmann::json;
using Skin = CrossPromoSkin;

// A new skin field needs both its member and a row in the table of its kind; without the row, Read
// rejects the name as unknown. A name should stand in one table only, because Read takes the first
// table that has it.
constexpr std::pair<const char*, std::string Skin::*> kSprites[] = {
    {"PopupShadow", &Skin::PopupShadow},
    {"PopupWindow", &Skin::PopupWindow},
    {"PopupHeaderBackground", &Skin::PopupHeaderBackground},
    {"PopupCloseButtonBackground", &Skin::PopupCloseButtonBackground},
    {"PopupCloseButtonForeground", &Skin::PopupCloseButtonForeground},
    {"ScrollbarLine", &Skin::ScrollbarLine},
    {"ScrollbarButton", &Skin::ScrollbarButton},
    {"ScrollbarButtonGrip", &Skin::ScrollbarButtonGrip},
    {"FilterHighlighted", &Skin::FilterHighlighted},
    {"FilterPressed", &Skin::FilterPressed},
    {"FilterDisabled", &Skin::FilterDisabled},
    {"TileDetailButton", &Skin::TileDetailButton},
    {"TileLoading", &Skin::TileLoading},
    {"TileButton", &Skin::TileButton},
};

constexpr std::pair<const char*, engine::Color Skin::*> kColours[] = {
    {"PopupCloseButtonNormalColor", &Skin::PopupCloseButtonNormalColor},
    {"PopupCloseButtonHighlightedColor", &Skin::PopupCloseButtonHighlightedColor},
    {"PopupCloseButtonPressedColor", &Skin::PopupCloseButtonPressedColor},
    {"PopupCloseButtonDisabledColor", &Skin::PopupCloseButtonDisabledColor},
    {"ScrollbarNormalColor", &Skin::ScrollbarNormalColor},
    {"ScrollbarHighlightedColor", &Skin::ScrollbarHighlightedColor},
    {"ScrollbarPressedColor", &Skin::ScrollbarPressedColor},
    {"ScrollbarDisabledColor", &Skin::ScrollbarDisabledColor},
    {"FilterHighlightedTextColor", &Skin::FilterHighlightedTextColor},
    {"FilterNormalTextColor", &Skin::FilterNormalTextColor},
    {"TileBorderColor", &Skin::TileBorderColor},
    {"TileDetailButtonNormalColor", &Skin::TileDetailButtonNormalColor},
    {"TileDetailButtonHighlightedColor", &Skin::TileDetailButtonHighlightedColor},
    {"TileDetailButtonPressedColor", &Skin::TileDetailButtonPressedColor},
    {"TileDetailButtonDisabledColor", &Skin::TileDetailButtonDisabledColor},
    {"TileLoadingColor", &Skin::TileLoadingColor},
    {"TileButtonColor", &Skin::TileButtonColor},
};

constexpr std::pair<const char*, float Skin::*> kNumbers[] = {
    {"PopupShadowSize", &Skin::PopupShadowSize},
    {"TileBorderSize", &Skin::TileBorderSize},
    {"TileLoadingSpeed", &Skin::TileLoadingSpeed},
    {"TileButtonAlpha", &Skin::TileButtonAlpha},
};

constexpr std::pair<const char*, TextSkin Skin::*> kTexts[] = {
    {"PopupHeaderText", &Skin::PopupHeaderText},
    {"TileButtonText", &Skin::TileButtonText},
};

// Fills only the fields that are present and stops at the first fault, which it leaves in the
// reader for Read to find. FontSize must be a whole number: 12 is taken, 12.5 and -1 are refused.
void ReadTextSkin(UI::KitJson::Reader& reader, const json& object, const std::string& where, TextSkin& text)
{
    if (!object.is_object()) return reader.Fail(where, "needs an object");
    for (const auto& [key, value] : object.items()) {
        if (key == "Font" || key == "Gradient") {
            if (!value.is_string()) return reader.Fail(where + "." + key, "not a text");
            (key == "Font" ? text.Font : text.Gradient) = value.get<std::string>();
        } else if (key == "FontSize") {
            if (!value.is_number_integer() || value.get<int>() < 0) return reader.Fail(where + "." + key, "not a size");
            text.FontSize = value.get<int>();
        } else {
            return reader.Fail(where, "no field named " + key);
        }
    }
}

// Searches the table from the front and returns the matching row, or null when no row has the key.
template <typename Table>
const auto* Find(const Table& table, const std::string& key)
{
    for (const auto& entry : table)
        if (key == entry.first) return &entry;
    // The cast gives the null the same pointer type as the return above, which the deduced return
    // type requires.
    return static_cast<decltype(&table[0])>(nullptr);
}

}  // namespace

std::optional<CrossPromoSkin> CrossPromoSkin::Read(const json& object, std::string& error)
{
    UI::KitJson::Reader reader{"CrossPromoSkin", {}};
    CrossPromoSkin skin;
    if (!object.is_object()) {
        error = "CrossPromoSkin: needs an object";
        return std::nullopt;
    }
    for (const auto& [key, value] : object.items()) {
        // A type tag may stand in the asset without counting as an unknown field.
        if (key == "$type") continue;
        if (const auto* sprite = Find(kSprites, key)) {
            if (!value.is_string()) reader.Fail(key, "not a sprite name");
            else skin.*(sprite->second) = value.get<std::string>();
        } else if (const auto* colour = Find(kColours, key)) {
            skin.*(colour->second) = reader.Colour(value, key);
        } else if (const auto* number = Find(kNumbers, key)) {
            // Whole numbers pass as well, so 3 is stored as 3.0; a negative number is a fault.
            if (!value.is_number() || value.get<float>() < 0.f) reader.Fail(key, "not a number of at least 0");
            else skin.*(number->second) = value.get<float>();
        } else if (const auto* text = Find(kTexts, key)) {
            ReadTextSkin(reader, value, key, skin.*(text->second));
        } else {
            reader.Fail(key, "no field of that name");
        }
        // Stopping here keeps the first fault as the one reported. The library's objects iterate
        // in key order, so that is the first by name and not by place in the asset.
        if (!reader.Ok()) break;
    }
    if (!reader.Ok()) {
        error = reader.Fault;
        return std::nullopt;
    }
    return skin;
}

// The result of the first call is kept, defaults included, so the asset root has to be set before
// then and a later change to the asset has no effect until the next run.
const CrossPromoSkin& CrossPromoSkin::Current()
{
    static const CrossPromoSkin skin = [] {
        UI::UIDataSets::Colors();  // the colours the skin names
        const std::filesystem::path file = std::filesystem::path(engine::Assets::GetRoot()) / ASSET_PATH;
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        // A stream that could not be opened is in a failed state here, which becomes the error
        // text and skips the parsing.
        std::string error = in ? std::string() : "cannot read " + file.string();
        if (error.empty()) {
            // With exceptions turned off, malformed text gives a discarded value instead of a
            // throw. An empty asset ends up here too and is reported as not JSON.
            const json document = json::parse(text.str(), nullptr, false);
            if (auto read = document.is_discarded() ? std::nullopt : Read(document, error)) return *read;
            if (document.is_discarded()) error = file.string() + ": not JSON";
        }
        Orvo::Log::Error("The cross-promotion skin keeps its defaults: " + error, Orvo::LogTags::Config);
        return CrossPromoSkin{};
    }();
    return skin;
}

}  // namespace CorvaneNet::CrossPromo

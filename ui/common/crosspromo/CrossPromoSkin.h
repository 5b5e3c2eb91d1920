// The look of the cross-promotion screens, an authored asset ("ui/CrossPromoSkin.json" under the assets): the
// pop-ups' shadow, window, header and close button, the scroll bars, the filter tabs and the product tiles. The
// sprite fields name sprites; every field left out keeps its default.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/ui/UiTypes.h"

namespace CorvaneNet::CrossPromo {

struct TextSkin {
    std::string Font;
    int FontSize = 0;  // 0: the text keeps its own size
    std::string Gradient;
};

struct CrossPromoSkin {
    static constexpr const char* ASSET_PATH = "ui/CrossPromoSkin.json";

    std::string PopupShadow;
    float PopupShadowSize = 0.f;
    std::string PopupWindow;
    std::string PopupHeaderBackground;
    TextSkin PopupHeaderText;
    std::string PopupCloseButtonBackground;
    std::string PopupCloseButtonForeground;
    engine::Color PopupCloseButtonNormalColor = engine::Color::White();
    engine::Color PopupCloseButtonHighlightedColor = engine::Color::White();
    engine::Color PopupCloseButtonPressedColor = engine::Color::White();
    engine::Color PopupCloseButtonDisabledColor = engine::Color::White();
    std::string ScrollbarLine;
    std::string ScrollbarButton;
    std::string ScrollbarButtonGrip;
    engine::Color ScrollbarNormalColor = engine::Color::White();
    engine::Color ScrollbarHighlightedColor = engine::Color::White();
    engine::Color ScrollbarPressedColor = engine::Color::White();
    engine::Color ScrollbarDisabledColor = engine::Color::White();
    std::string FilterHighlighted;
    std::string FilterPressed;
    std::string FilterDisabled;
    engine::Color FilterHighlightedTextColor = engine::Color::White();
    engine::Color FilterNormalTextColor = engine::Color::White();
    float TileBorderSize = 2.f;
    engine::Color TileBorderColor = engine::Color::White();
    std::string TileDetailButton;
    engine::Color TileDetailButtonNormalColor = engine::Color::White();
    engine::Color TileDetailButtonHighlightedColor = engine::Color::White();
    engine::Color TileDetailButtonPressedColor = engine::Color::White();
    engine::Color TileDetailButtonDisabledColor = engine::Color::White();
    std::string TileLoading;
    engine::Color TileLoadingColor = engine::Color::White();
    float TileLoadingSpeed = 0.f;
    engine::Color TileButtonColor = engine::Color::White();
    std::string TileButton;
    float TileButtonAlpha = 1.f;
    TextSkin TileButtonText;

    // The record of a JSON object; none, with the first fault (its field) in error, when a field is of the wrong
    // kind or unknown.
    static std::optional<CrossPromoSkin> Read(const nlohmann::json& object, std::string& error);
    // The authored skin, read once; the defaults when the asset is missing or faulty (logged).
    static const CrossPromoSkin& Current();
};

}  // namespace CorvaneNet::CrossPromo

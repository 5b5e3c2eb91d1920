// The one colour bank of the game: seat colours (in the order seats receive them), card-kind colours (indexed
// by the kind's value) and the interface's named colours; every colour a view shows comes from here.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "ui/common/kit/ColorDefinition.h"

namespace UI {

class ColorBank : public engine::Asset {
public:
    struct NamedColor {
        std::string Key;
        engine::Color Color;
    };

    std::vector<PlayerColorDefinition> PlayerColorDefinitions;
    std::vector<CardColorDefinition> CardColorDefinitions;
    std::array<EPlayerColor, 5> DefaultColorOrder{EPlayerColor::Green, EPlayerColor::Grey, EPlayerColor::Yellow,
                                                  EPlayerColor::Red, EPlayerColor::Blue};
    // Surfaces, text, resources, tags, tiles, parameters...: "Surface/Panel", "Tag/Building", "Tile/Ocean".
    std::vector<NamedColor> NamedColors;

    // One definition per player colour (None included) and per card colour (None excluded), all zero.
    ColorBank();

    // First definition of the colour, or null.
    const PlayerColorDefinition* GetPlayerColorDefinition(EPlayerColor color) const;
    // The colour of the definition at a list position; None outside the list.
    EPlayerColor GetPlayerColorTypeAt(int index) const;
    // The definition at the position equal to the colour's value; INVALID outside the list.
    const CardColorDefinition& GetCardColorDefinition(ECardColor color) const;

    // The first named colour of the key, or nothing.
    std::optional<engine::Color> FindColor(std::string_view key) const;
    // The named colour of the key; an unknown key is logged once and shows as the "Missing" colour (magenta).
    engine::Color GetColor(std::string_view key) const;

    bool FromJson(const nlohmann::json& data) override;
};

}  // namespace UI

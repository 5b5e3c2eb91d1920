// Colour definitions of the colour bank: a main and a highlight colour under an id, for players and card kinds.
#pragma once

#include <string>

#include "engine/ui/UiTypes.h"
#include "ui/common/kit/KitTypes.h"

namespace UI {

template <typename T>
struct ColorDefinition {
    T m_ColorId{};
    engine::Color MainColor = engine::Color::Clear();
    engine::Color HighlightColor = engine::Color::Clear();

    T ColorId() const { return m_ColorId; }
};

struct PlayerColorDefinition : ColorDefinition<EPlayerColor> {
    // Text key of the colour's name.
    std::string LocalizationId;

    // The name in the current language; coloured: wrapped in a colour tag of the main colour.
    std::string GetLocalizedName(bool isNameColored) const;
};

struct CardColorDefinition : ColorDefinition<ECardColor> {
    // Id None, opaque black.
    static const CardColorDefinition INVALID;
};

}  // namespace UI

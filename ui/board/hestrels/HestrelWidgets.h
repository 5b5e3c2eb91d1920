// Small building blocks of the Hestrel pages: rectangles placed from the top left, labels and buttons in the
// interface's colours.
#pragma once

#include <string>

#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"
#include "model/QV_RulesTypes.h"

class QV_Game;
class QV_GameDataSet;
class QV_HestrelsTileData;

namespace UI::HestrelWidgets {

engine::RectTransform* Place(engine::Transform* parent, const std::string& name, float x, float y, float w, float h);
engine::Image* Panel(engine::Transform* parent, const std::string& name, const std::string& colorKey, float x, float y,
                     float w, float h, float radius = 8.f);
engine::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text, int size, float x,
                    float y, float w, float h, engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft);
engine::Button* Button(engine::Transform* parent, const std::string& name, const std::string& text, float x, float y,
                       float w, float h);
engine::Image* Icon(engine::Transform* parent, const std::string& name, const std::string& icon, float x, float y,
                    float size);
// The text of a localization key.
std::string Text(const std::string& key);
// The content the tiles are read from: the game's, else (a preview outside any game) the content the card views
// were loaded with; null when neither is there.
const QV_GameDataSet* Content(const QV_Game* game);
// The definition of a tile type in that content.
const QV_HestrelsTileData* Definition(const QV_Game* game, EHestrelType type);

}  // namespace UI::HestrelWidgets

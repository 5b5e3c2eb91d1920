// Small building blocks of the Hestrel pages: rectangles placed from the top left, labels and buttons in the
// interface's colours.
#pragma once

#include <string>

#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"

namespace UI::HestrelWidgets {

engine::RectTransform* Place(engine::Transform* parent, const std::string& name, float x, float y, float w, float h);
engine::Image* Panel(engine::Transform* parent, const std::string& name, const std::string& colorKey, float x, float y, float w,
                     float h, float radius = 8.f);
engine::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text, int size, float x, float y,
                    float w, float h, engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft);
engine::Button* Button(engine::Transform* parent, const std::string& name, const std::string& text, float x, float y, float w,
                       float h);
engine::Image* Icon(engine::Transform* parent, const std::string& name, const std::string& icon, float x, float y, float size);
// The text of a localization key.
std::string Text(const std::string& key);

}  // namespace UI::HestrelWidgets

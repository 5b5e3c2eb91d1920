// Small builders for the HUD's object trees: panels placed by their top-left corner, labels, buttons and
// resource discs in the HUD's look, and text that is only written when it changed.
#pragma once

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFactory.h"
#include "model/QV_RulesTypes.h"

namespace UI::HudWidgets {

engine::RectTransform* Rect(engine::Transform* parent, const std::string& name, float x, float y, float w, float h);
// A rectangle anchored to a corner or edge of its parent: anchor (0..1, 0..1, y up) with its pivot there.
engine::RectTransform* Anchored(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                                engine::Vector2 position, engine::Vector2 size);
engine::Image* Panel(engine::Transform* parent, const std::string& name, engine::Color color, float x, float y, float w,
                     float h, float radius = 6.f);
engine::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text, int size, float x,
                    float y, float w, float h, engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft);
engine::Button* Button(engine::Transform* parent, const std::string& name, const std::string& label, float x, float y,
                       float w, float h, int size = 15);
// The resource's icon of the shared set.
engine::Image* ResourceDisc(engine::Transform* parent, const std::string& name, EResourceType type, float x, float y,
                            float size);
// The label of a button built by Button.
engine::Text* ButtonLabel(engine::Button* button);
// Writes the text only when it differs (no relayout for an unchanged number).
void SetText(engine::Text* text, const std::string& value);
void SetActive(engine::Component* component, bool active);
// The canvas group of the object, added when missing.
engine::CanvasGroup* GroupOf(engine::GameObject* object);

}  // namespace UI::HudWidgets

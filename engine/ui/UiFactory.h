// Builds the standard widgets with our look: the object tree each widget expects, with its parts wired.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine::UiFactory {

struct Theme {
    Color panel = Color::FromBytes(40, 46, 60);
    Color panelLight = Color::FromBytes(58, 66, 86);
    Color accent = Color::FromBytes(86, 156, 255);
    Color accentDark = Color::FromBytes(52, 104, 196);
    // A button's face: deep enough that its white label reads (over 4.5:1), where the accent is for lines and
    // marks on dark panels.
    Color button = Color::FromBytes(44, 96, 184);
    Color text = Color::FromBytes(236, 240, 248);
    Color textDark = Color::FromBytes(30, 34, 44);
    Color field = Color::FromBytes(246, 248, 252);
    // Secondary text: light enough to read on the lighter panels too (over 4.5:1 on panelLight).
    Color muted = Color::FromBytes(168, 178, 198);
    // The hint in an empty field, on the field's light face.
    Color placeholder = Color::FromBytes(84, 92, 108);
};
const Theme& GetTheme();

// A root canvas scaled from the reference resolution, with a raycaster.
Canvas* CreateCanvas(const std::string& name, Vector2 referenceResolution = {1280.f, 720.f});
EventSystem* CreateEventSystem();
RectTransform* CreateRect(const std::string& name, Transform* parent);
// Places a rectangle by its top-left corner, measured from the parent's top left (canvas units, y down).
void Place(RectTransform* r, float x, float y, float width, float height);
Image* CreatePanel(Transform* parent, const std::string& name, Color color, float cornerRadius = 8.f);
Text* CreateText(Transform* parent, const std::string& text, int fontSize = 16, Color color = GetTheme().text,
                 TextAnchor alignment = TextAnchor::UpperLeft);
Button* CreateButton(Transform* parent, const std::string& label);
Toggle* CreateToggle(Transform* parent, const std::string& label, ToggleGroup* group = nullptr);
Slider* CreateSlider(Transform* parent, float min = 0.f, float max = 1.f, float value = 0.5f);
Scrollbar* CreateScrollbar(Transform* parent, Scrollbar::Direction direction);
// A scroll view with a viewport (masked), a content object sized by a vertical layout and a fitter,
// and a vertical scroll bar.
ScrollRect* CreateScrollView(Transform* parent, RectTransform** content);
InputField* CreateInputField(Transform* parent, const std::string& placeholder);
Dropdown* CreateDropdown(Transform* parent, const std::vector<std::string>& options);

}  // namespace engine::UiFactory

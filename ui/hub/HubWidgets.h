// The hub's small building blocks: a pop-up root (its own canvas, scaler, fade group and responsive frame, kept
// across scene loads) with a centred window, and labelled controls placed from the window's top left.
#pragma once

#include <string>

#include "engine/ui/Graphics.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "online/services/InterfaceWidgets.h"

namespace CorvaneNet::UserInterface::HubWidgets {

struct PopUp {
    engine::GameObject* root = nullptr;
    engine::RectTransform* window = nullptr;
};

// Made inactive: the caller adds its component and activates the root.
PopUp CreatePopUp(const std::string& name, float width, float height, int sortingOrder = 900);
// Activates a pop-up made by CreatePopUp once its components are set.
void Open(const PopUp& popUp);

engine::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text, int size, float x,
                    float y, float width, float height, engine::TextAnchor alignment = engine::TextAnchor::UpperLeft);
// A text of a localization key.
engine::Text* LocLabel(engine::Transform* parent, const std::string& name, const std::string& key, int size, float x,
                       float y, float width, float height,
                       engine::TextAnchor alignment = engine::TextAnchor::UpperLeft);
engine::Button* Button(engine::Transform* parent, const std::string& name, const std::string& key, float x, float y,
                       float width, float height);
// A button that swaps its label for a spinner while waiting.
Utils::ActivityIndicatorButton* WaitingButton(engine::Transform* parent, const std::string& name,
                                              const std::string& key, float x, float y, float width, float height);
engine::InputField* Field(engine::Transform* parent, const std::string& name, const std::string& placeholderKey,
                          float x, float y, float width, float height);
engine::Toggle* Toggle(engine::Transform* parent, const std::string& name, const std::string& key, float x, float y,
                       float width, float height);

// Gives the button a colour block and shows it at once (a tab marked as chosen or not).
void SetColors(engine::Button* button, const engine::ColorBlock& colors);
// Spans the parent's width less the left and right margins, at y from its top.
void Span(engine::RectTransform* r, float y, float height, float left, float right);
// The i-th of n equal cells across the parent's width less the margins, gap apart, at y from its top.
void Across(engine::RectTransform* r, int i, int n, float y, float height, float margin, float gap);

// The rich-text form of outside text: markup characters shown as typed.
std::string Escape(const std::string& text);

// A player row's left side: the avatar picture in its ring (a button) and the player's name beside it, stretched
// to `nameRightInset` from the row's right edge.
struct AvatarAndName {
    engine::Image* ring = nullptr;
    engine::Image* picture = nullptr;
    engine::Button* button = nullptr;
    engine::Text* name = nullptr;
};
AvatarAndName AvatarRow(engine::RectTransform* row, float nameRightInset);

}  // namespace CorvaneNet::UserInterface::HubWidgets

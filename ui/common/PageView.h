// Helpers that build the object trees of pages: the page root with its own canvas, panels, titles and labels
// whose texts come through the localization front door, in the interface's palette.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiFactory.h"

namespace UI {
class PageBase;
}

namespace UI::PageView {

// Text sizes at the reference canvas (1280x720).
inline constexpr int BodySize = 15;
inline constexpr int SmallSize = 13;
inline constexpr int TitleSize = 20;
inline constexpr int PageTitleSize = 28;

// The root of a page: a stretched rectangle with its own sorting canvas and raycaster.
engine::GameObject* CreateRoot(engine::Transform* parent, const std::string& name);

template <typename T>
T* CreatePage(engine::Transform* parent, const std::string& name)
{
    return CreateRoot(parent, name)->AddComponent<T>();
}

// The rectangle of a component's object.
inline engine::RectTransform* RectOf(engine::Component* c)
{
    return dynamic_cast<engine::RectTransform*>(c->GetTransform());
}

// A panel centred in its parent.
engine::Image* CenteredPanel(engine::Transform* parent, const std::string& name, float width, float height);
// The page's centred window in the panel colour, kept as the page's window (its size is the page's size).
engine::Image* PageWindow(PageBase* page, float width, float height);
// The page's bold title of the key, placed in its window.
engine::Text* PageHeading(engine::Transform* window, const std::string& key, float x, float y, float width);
// A text of the key in the current language.
engine::Text* Label(engine::Transform* parent, const std::string& key, int size, engine::TextAnchor alignment);
// A button whose label is the key's text.
engine::Button* LocButton(engine::Transform* parent, const std::string& name, const std::string& key);
// The button's label becomes the key's text.
void Relabel(engine::Button* button, const std::string& key);
// The full-screen dark backdrop of menus.
engine::Image* Backdrop(engine::Transform* parent, const std::string& name);

}  // namespace UI::PageView

/*
 * Builds HUD objects through the engine's UI factory and then adds the name, place and text
 * fitting the HUD wants. Rect, Panel, Label and Button place by x, y, width and height, while
 * Anchored ties a rectangle to a point of its parent. The setters and GroupOf accept null, so
 * callers can pass optional widgets without a test.
 */
#include "ui/common/HudWidgets.h"

#include <algorithm>

#include "ui/common/kit/Icons.h"
#include "ui/common/HudLook.h"

namespace UI::HudWidgets {

engine::RectTransform* Rect(engine::Transform* parent, const std::string& name, float x, float y, float w, float h)
{
    engine::RectTransform* r = engine::UiFactory::CreateRect(name, parent);
    engine::UiFactory::Place(r, x, y, w, h);
    return r;
}

engine::RectTransform* Anchored(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                                engine::Vector2 position, engine::Vector2 size)
{
    engine::RectTransform* r = engine::UiFactory::CreateRect(name, parent);
    // Both anchors sit on one point, so the size delta is the plain size and does not follow the
    // parent's. With the pivot there too, anchor (1, 1) and position (-10, -10) leave the
    // top-right corner 10 units inside the parent's.
    r->SetAnchors(anchor, anchor);
    r->SetPivot(anchor);
    r->SetAnchoredPosition(position);
    r->SetSizeDelta(size);
    return r;
}

engine::Image* Panel(engine::Transform* parent, const std::string& name, engine::Color color, float x, float y, float w,
                     float h, float radius)
{
    engine::Image* image = engine::UiFactory::CreatePanel(parent, name, color, radius);
    engine::UiFactory::Place(image->GetRectTransform(), x, y, w, h);
    return image;
}

engine::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text, int size, float x,
                    float y, float w, float h, engine::TextAnchor alignment)
{
    engine::Text* label = engine::UiFactory::CreateText(parent, text, size, HudLook::Text(), alignment);
    label->GetGameObject()->SetName(name);
    // The floor set below is the smaller of the asked size and 13: a label of size 20 may shrink
    // to 13, while one of size 11 stays at 11.
    label->bestFit = true;
    // Shrunk to fit, never below the readable floor; a longer text ends in an ellipsis.
    label->bestFitMinSize = std::min(size, 13);
    label->ellipsis = true;
    engine::UiFactory::Place(label->GetRectTransform(), x, y, w, h);
    return label;
}

engine::Button* Button(engine::Transform* parent, const std::string& name, const std::string& label, float x, float y,
                       float w, float h, int size)
{
    engine::Button* button = engine::UiFactory::CreateButton(parent, label);
    button->GetGameObject()->SetName(name);
    engine::UiFactory::Place(dynamic_cast<engine::RectTransform*>(button->GetTransform()), x, y, w, h);
    // The factory has already made the label, so its size is changed afterwards. Its floor of 11
    // lets button captions shrink further than a Label of normal size.
    if (engine::Text* text = ButtonLabel(button)) {
        text->fontSize = size;
        text->bestFit = true;
        text->bestFitMinSize = 11;
    }
    return button;
}

engine::Image* ResourceDisc(engine::Transform* parent, const std::string& name, EResourceType type, float x, float y,
                            float size)
{
    // White leaves the sprite's own colours untinted, and the zero radius keeps the panel's
    // corners square.
    engine::Image* icon = Panel(parent, name, engine::Color::White(), x, y, size, size, 0.f);
    icon->sprite = Icons::Sprite(HudLook::ResourceIcon(type));
    icon->preserveAspect = true;
    // The icon takes no pointer hits, so one laid over a button does not catch its clicks.
    icon->raycastTarget = false;
    return icon;
}

engine::Text* ButtonLabel(engine::Button* button)
{
    if (!button) return nullptr;
    return button->GetGameObject()->GetComponentInChildren<engine::Text>(true);
}

void SetText(engine::Text* text, const std::string& value)
{
    if (text && text->GetText() != value) text->SetText(value);
}

void SetActive(engine::Component* component, bool active)
{
    // Compares the object's own flag first, so a refresh that repeats the same state does not
    // switch the object again.
    if (component && component->GetGameObject()->GetActiveSelf() != active)
        component->GetGameObject()->SetActive(active);
}

engine::CanvasGroup* GroupOf(engine::GameObject* object)
{
    if (!object) return nullptr;
    // Reuses a group already on the object, so repeated calls share one and do not stack several.
    if (auto* group = object->GetComponent<engine::CanvasGroup>()) return group;
    return object->AddComponent<engine::CanvasGroup>();
}

}  // namespace UI::HudWidgets

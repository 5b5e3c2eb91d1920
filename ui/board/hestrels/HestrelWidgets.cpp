/*
 * Creates the rectangles, panels, labels, buttons and icons of the Hestrel pages and finds the
 * texts and tile definitions they show. Each builder makes its object under the given parent,
 * places it with the x, y, width and height passed in and returns a plain pointer for further
 * set-up. The lookups go from the tile type to the content set in use and return null when a link
 * of that chain is absent.
 */
#include "ui/board/hestrels/HestrelWidgets.h"

#include "app/LocalizationInterface.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "flow/QV_Game.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameDataSet.h"
#include "ui/common/cardview/CardPool.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI::HestrelWidgets {

engine::RectTransform* Place(engine::Transform* parent, const std::string& name, float x, float y, float w, float h)
{
    engine::RectTransform* rect = engine::UiFactory::CreateRect(name, parent);
    engine::UiFactory::Place(rect, x, y, w, h);
    return rect;
}

engine::Image* Panel(engine::Transform* parent, const std::string& name, const std::string& colorKey, float x, float y,
                     float w, float h, float radius)
{
    engine::Image* panel = engine::UiFactory::CreatePanel(parent, name, UIDataSets::Color(colorKey), radius);
    engine::UiFactory::Place(panel->GetRectTransform(), x, y, w, h);
    return panel;
}

engine::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text, int size, float x,
                    float y, float w, float h, engine::TextAnchor alignment)
{
    engine::RectTransform* rect = Place(parent, name, x, y, w, h);
    engine::Text* label = engine::UiFactory::CreateText(rect, text, size, UIDataSets::Color("Text/Primary"), alignment);
    // The text fills the rectangle placed above, so the rectangle alone decides where the label
    // sits.
    label->GetRectTransform()->Stretch();
    // A translation too long for the box shrinks, but not below 13, and is then cut with an
    // ellipsis.
    label->bestFit = true;
    label->bestFitMinSize = 13;
    label->ellipsis = true;
    return label;
}

engine::Button* Button(engine::Transform* parent, const std::string& name, const std::string& text, float x, float y,
                       float w, float h)
{
    engine::Button* button = engine::UiFactory::CreateButton(parent, text);
    button->GetGameObject()->SetName(name);
    engine::UiFactory::Place(dynamic_cast<engine::RectTransform*>(button->GetTransform()), x, y, w, h);
    // The font size is set on the child text, if the button has one.
    if (auto* label = button->GetGameObject()->GetComponentInChildren<engine::Text>()) label->fontSize = 15;
    return button;
}

engine::Image* Icon(engine::Transform* parent, const std::string& name, const std::string& icon, float x, float y,
                    float size)
{
    auto* image = Place(parent, name, x, y, size, size)->GetGameObject()->AddComponent<engine::Image>();
    image->sprite = Icons::Sprite(icon);
    image->preserveAspect = true;
    // An icon takes no pointer events, so a tap on it reaches the control beneath.
    image->raycastTarget = false;
    return image;
}

std::string Text(const std::string& key) { return LocalizationInterface::GetLocalizedText(key); }

const QV_GameDataSet* Content(const QV_Game* game)
{
    if (const QV_GameDataSet* own = game ? game->GetGameDataSet() : nullptr) return own;
    const Cards::CardPool* pool = Cards::CardPool::Instance();
    return pool && pool->DataSet ? pool->DataSet.get() : nullptr;
}

const QV_HestrelsTileData* Definition(const QV_Game* game, EHestrelType type)
{
    const QV_GameDataSet* content = Content(game);
    // Null entries are skipped and the first match wins; the pointer is borrowed from the content
    // set.
    if (!content || !content->HestrelsTiles) return nullptr;
    for (const auto& definition : content->HestrelsTiles->Cards)
        if (definition && definition->HestrelType() == type) return definition.get();
    return nullptr;
}

}  // namespace UI::HestrelWidgets

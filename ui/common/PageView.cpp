/*
 * Helpers that assemble a page from engine parts: a root with its own canvas, a centred window,
 * headings, labels, buttons and a backdrop. Text helpers take a localization key, show its current
 * text and attach the key to the text component. PageWindow also records the window in the page,
 * which later reads its size from there.
 */
#include "ui/common/PageView.h"

#include "app/LocalizationInterface.h"
#include "app/LocalizedLabel.h"
#include "ui/common/PageBase.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI::PageView {

engine::GameObject* CreateRoot(engine::Transform* parent, const std::string& name)
{
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->Stretch();
    auto* canvas = object->AddComponent<engine::Canvas>();
    // Without this the canvas would sort with its parent, and the order that
    // PageBase::SetSortingOrder writes would have no effect.
    canvas->overrideSorting = true;
    object->AddComponent<engine::GraphicRaycaster>();
    object->AddComponent<engine::CanvasGroup>();
    return object;
}

engine::Image* CenteredPanel(engine::Transform* parent, const std::string& name, float width, float height)
{
    engine::Image* panel = engine::UiFactory::CreatePanel(parent, name, engine::UiFactory::GetTheme().panel, 10.f);
    engine::RectTransform* r = panel->GetRectTransform();
    // Both anchors at one point make the size delta the panel's actual size: {400, 300} is 400 by
    // 300 whatever the parent measures.
    r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    r->SetPivot({0.5f, 0.5f});
    r->SetAnchoredPosition({0.f, 0.f});
    r->SetSizeDelta({width, height});
    return panel;
}

engine::Image* PageWindow(PageBase* page, float width, float height)
{
    engine::Image* window = CenteredPanel(page->GetTransform(), "Window", width, height);
    window->color = UIDataSets::Color("Surface/Panel");
    page->m_WindowTransform = window->GetRectTransform();
    page->m_WindowLayoutElement = window->GetGameObject()->AddComponent<engine::LayoutElement>();
    // PageBase::Width() reads this value, while Height() reads the rectangle, so a later change of
    // width has to reach both the layout element and the rectangle.
    page->m_WindowLayoutElement->preferredWidth = width;
    return window;
}

engine::Text* PageHeading(engine::Transform* window, const std::string& key, float x, float y, float width)
{
    engine::Text* heading = Label(window, key, PageTitleSize, engine::TextAnchor::MiddleLeft);
    heading->fontStyle = engine::Text::FontStyle::Bold;
    engine::UiFactory::Place(RectOf(heading), x, y, width, 40.f);
    return heading;
}

engine::Text* Label(engine::Transform* parent, const std::string& key, int size, engine::TextAnchor alignment)
{
    engine::Text* text = engine::UiFactory::CreateText(parent, LocalizationInterface::GetLocalizedText(key), size,
                                                       engine::UiFactory::GetTheme().text, alignment);
    // The object is named after the key, not the translated text, so its name is the same in every
    // language.
    text->GetGameObject()->SetName(key);
    Fennick::LocalizedLabel::Attach(text, key);
    return text;
}

engine::Button* LocButton(engine::Transform* parent, const std::string& name, const std::string& key)
{
    engine::Button* button = engine::UiFactory::CreateButton(parent, LocalizationInterface::GetLocalizedText(key));
    button->GetGameObject()->SetName(name);
    Fennick::LocalizedLabel::Attach(button->GetGameObject()->GetComponentInChildren<engine::Text>(), key);
    return button;
}

void Relabel(engine::Button* button, const std::string& key)
{
    // A button without a text child is left as it is.
    if (engine::Text* text = button->GetGameObject()->GetComponentInChildren<engine::Text>())
        Fennick::LocalizedLabel::Attach(text, key);
}

engine::Image* Backdrop(engine::Transform* parent, const std::string& name)
{
    engine::Image* image = engine::UiFactory::CreatePanel(parent, name, engine::Color::FromBytes(14, 18, 28), 0.f);
    // Stretched over the whole parent, with a corner radius of 0 so that no corner shows what lies
    // behind.
    image->GetRectTransform()->Stretch();
    return image;
}

}  // namespace UI::PageView

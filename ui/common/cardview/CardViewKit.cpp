/*
 * Builds the objects that card views are put together from and switches or re-lays them out. Rect
 * makes the bare object, and the other builders add an image or a text to it. Icon and Label take
 * their place in the parent's layout, while FillIcon, and Frame and Backdrop on top of it, cover
 * the parent and stay outside its layout.
 */
#include "ui/common/cardview/CardViewKit.h"

#include "engine/ui/RectTransform.h"

namespace UI::Cards::CardViewKit {

engine::RectTransform* Rect(engine::Transform* parent, const std::string& name)
{
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    return o->AddComponent<engine::RectTransform>();
}

// Null for a null component or one whose transform is not a RectTransform; the two rebuild
// functions then do nothing.
engine::RectTransform* RectOf(const engine::Component* c)
{
    return c ? dynamic_cast<engine::RectTransform*>(c->GetTransform()) : nullptr;
}

void Stretch(engine::RectTransform* r, float inset)
{
    r->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    r->SetPivot({0.5f, 0.5f});
    r->SetAnchoredPosition({0.f, 0.f});
    // With the anchors on the parent's corners the size delta is the difference from the parent's
    // size: an inset of 3 gives -6, which is 3 units on each side.
    r->SetSizeDelta({-2.f * inset, -2.f * inset});
}

engine::LayoutElement* FixSize(engine::GameObject* o, float width, float height)
{
    auto* e = o->GetComponent<engine::LayoutElement>();
    // An element already there is reused, so a second call changes the size instead of adding a
    // rival element.
    if (!e) e = o->AddComponent<engine::LayoutElement>();
    e->minWidth = e->preferredWidth = width;
    e->minHeight = e->preferredHeight = height;
    e->flexibleWidth = e->flexibleHeight = 0.f;
    // The layout element counts only under a layout group; the size delta gives the same size
    // without one.
    if (auto* r = dynamic_cast<engine::RectTransform*>(o->GetTransform())) r->SetSizeDelta({width, height});
    return e;
}

namespace {
template <typename G>
G* Group(engine::GameObject* o, float spacing, engine::TextAnchor alignment)
{
    auto* g = o->AddComponent<G>();
    g->spacing = spacing;
    g->childAlignment = alignment;
    // The group sizes its children from their layout values, and with expansion off they are not
    // widened to fill spare room.
    g->childControlWidth = g->childControlHeight = true;
    g->childForceExpandWidth = g->childForceExpandHeight = false;
    return g;
}
}  // namespace

engine::HorizontalLayoutGroup* Row(engine::GameObject* o, float spacing)
{
    return Group<engine::HorizontalLayoutGroup>(o, spacing, engine::TextAnchor::MiddleCenter);
}

engine::VerticalLayoutGroup* Column(engine::GameObject* o, float spacing)
{
    return Group<engine::VerticalLayoutGroup>(o, spacing, engine::TextAnchor::MiddleCenter);
}

engine::Image* Icon(engine::Transform* parent, const std::string& name, float size)
{
    engine::RectTransform* r = Rect(parent, name);
    auto* image = r->GetGameObject()->AddComponent<engine::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    FixSize(r->GetGameObject(), size, size);
    return image;
}

engine::Image* FillIcon(engine::Transform* parent, const std::string& name, float inset)
{
    engine::RectTransform* r = Rect(parent, name);
    Stretch(r, inset);
    auto* image = r->GetGameObject()->AddComponent<engine::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    // Without this a row or column on the parent would give the image a slot of its own beside the
    // content.
    r->GetGameObject()->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
    return image;
}

engine::Text* Label(engine::Transform* parent, const std::string& name, int fontSize, engine::Color color)
{
    engine::RectTransform* r = Rect(parent, name);
    auto* text = r->GetGameObject()->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->fontStyle = engine::Text::FontStyle::Bold;
    text->color = color;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    return text;
}

engine::Image* Frame(engine::Transform* parent, const std::string& name, engine::Color color, float width,
                     engine::Image::Shape shape)
{
    engine::Image* frame = FillIcon(parent, name);
    frame->preserveAspect = false;
    frame->shape = shape;
    // The fill is clear, so what lies under the frame stays visible inside the outline.
    frame->color = engine::Color::Clear();
    frame->outlineColor = color;
    frame->outlineWidth = width;
    frame->cornerRadius = 4.f;
    return frame;
}

engine::Image* Backdrop(engine::Transform* parent, const std::string& name, engine::Color color, float radius)
{
    engine::Image* back = FillIcon(parent, name);
    back->preserveAspect = false;
    back->shape = radius > 0.f ? engine::Image::Shape::RoundedRectangle : engine::Image::Shape::Rectangle;
    back->cornerRadius = radius;
    back->color = color;
    // Siblings draw in order, so a backdrop added last would otherwise cover the content.
    back->GetTransform()->SetAsFirstSibling();
    return back;
}

void Show(engine::GameObject* o, bool show)
{
    // Compares the object's own flag, not whether its parents are active, and skips a call that
    // would change nothing.
    if (o && o->GetActiveSelf() != show) o->SetActive(show);
}

void Show(engine::Component* c, bool show)
{
    if (c) Show(c->GetGameObject(), show);
}

void RebuildNow(engine::Component* c)
{
    // Done within the call, so sizes can be read right after it; MarkForRebuild leaves the work to
    // a later layout pass.
    if (auto* r = RectOf(c)) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*r);
}

void MarkForRebuild(engine::Component* c)
{
    if (auto* r = RectOf(c)) engine::LayoutRebuilder::MarkLayoutForRebuild(*r);
}

}  // namespace UI::Cards::CardViewKit

/*
 * Builds widget object trees in code, composing the larger ones from the small builders for
 * rectangles, panels and texts. A widget builder makes the visual parts first, then adds the
 * controlling component to the widget's root object and points it at those parts. Colours come
 * from one shared theme, read when a widget is built. The returned pointers refer to components on
 * objects in the hierarchy, and callers usually still have to position the result, since the
 * builders set a default size but no place under the parent.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/GameObject.h"

namespace engine::UiFactory {

const Theme& GetTheme()
{
    // Built on the first call, so it is complete even for a caller that runs during static
    // initialisation. CreateText's default colour argument also comes through here.
    static Theme t;
    return t;
}

RectTransform* CreateRect(const std::string& name, Transform* parent)
{
    GameObject* o = GameObject::Create(name, parent);
    // The drawing walk in UiSystem places an object only if its transform is a RectTransform, so
    // it is added before any graphic or control.
    return o->AddComponent<RectTransform>();
}

void Place(RectTransform* r, float x, float y, float w, float h)
{
    // Both anchors sit on the parent's top-left corner, so the size delta is the size itself and
    // does not follow the parent's size.
    r->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    r->SetPivot({0.f, 1.f});
    // Anchored positions grow upwards while y here grows downwards, hence the sign: Place(r, 20,
    // 10, 100, 30) gives the position (20, -10), ten units below the parent's top edge.
    r->SetAnchoredPosition({x, -y});
    r->SetSizeDelta({w, h});
}

Canvas* CreateCanvas(const std::string& name, Vector2 reference)
{
    // No parent is given: the canvas becomes a root object, which is what makes it a root canvas
    // for layout and drawing.
    GameObject* o = GameObject::Create(name);
    o->AddComponent<RectTransform>();
    Canvas* c = o->AddComponent<Canvas>();
    CanvasScaler* s = o->AddComponent<CanvasScaler>();
    s->referenceResolution = reference;
    s->matchWidthOrHeight = 0.5f;
    // Applied after both settings are in, so the scale is right before the first layout pass;
    // UiSystem::UpdateCanvases applies it again on each pass.
    s->Apply();
    // The drawing walk marks graphics as open to raycasts only if the canvas they are drawn from
    // has a raycaster on its object.
    o->AddComponent<GraphicRaycaster>();
    return c;
}

EventSystem* CreateEventSystem()
{
    // Makes a new object on each call without looking for an existing event system. It draws
    // nothing, so it gets no RectTransform.
    GameObject* o = GameObject::Create("EventSystem");
    return o->AddComponent<EventSystem>();
}

Image* CreatePanel(Transform* parent, const std::string& name, Color color, float radius)
{
    RectTransform* r = CreateRect(name, parent);
    Image* i = r->GetGameObject()->AddComponent<Image>();
    i->color = color;
    // A radius of zero or less gives a plain rectangle; callers pass 0 for panels that will show a
    // sprite.
    i->shape = radius > 0.f ? Image::Shape::RoundedRectangle : Image::Shape::Rectangle;
    i->cornerRadius = radius;
    return i;
}

Text* CreateText(Transform* parent, const std::string& text, int size, Color color, TextAnchor alignment)
{
    RectTransform* r = CreateRect("Text", parent);
    Text* t = r->GetGameObject()->AddComponent<Text>();
    t->SetText(text);
    t->fontSize = size;
    t->color = color;
    t->alignment = alignment;
    return t;
}

Button* CreateButton(Transform* parent, const std::string& label)
{
    Image* bg = CreatePanel(parent, "Button", GetTheme().button, 6.f);
    bg->GetRectTransform()->SetSizeDelta({160.f, 40.f});
    Button* b = bg->GetGameObject()->AddComponent<Button>();
    b->targetGraphic = bg;
    b->colors.highlightedColor = Color::FromBytes(225, 235, 255);
    b->colors.pressedColor = Color::FromBytes(170, 180, 200);
    b->colors.selectedColor = Color::FromBytes(235, 240, 255);
    Text* t = CreateText(bg->GetTransform(), label, 17, Color::White(), TextAnchor::MiddleCenter);
    t->fontStyle = Text::FontStyle::Bold;
    // The label fills the face, so it stays centred when a caller resizes the button.
    t->GetRectTransform()->Stretch();
    return b;
}

Toggle* CreateToggle(Transform* parent, const std::string& label, ToggleGroup* group)
{
    RectTransform* root = CreateRect("Toggle", parent);
    root->SetSizeDelta({200.f, 28.f});
    Image* box = CreatePanel(root, "Background", GetTheme().field, 5.f);
    RectTransform* br = box->GetRectTransform();
    // Anchored and pivoted at the middle of the left edge: the 24-unit box in the 28-unit row
    // leaves 2 units above and below, and stays centred if the row's height changes.
    br->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
    br->SetPivot({0.f, 0.5f});
    br->SetAnchoredPosition({0.f, 0.f});
    br->SetSizeDelta({24.f, 24.f});
    Image* check = CreatePanel(box->GetTransform(), "Checkmark", GetTheme().accentDark, 0.f);
    // Being in a group decides the look: a circle for one choice among several, a check for an
    // independent toggle.
    check->sprite = Sprite::Make(group ? "icon/circle" : "icon/check", {64.f, 64.f});
    // The mark lies over the box, so it must let pointer hits through to it.
    check->raycastTarget = false;
    check->GetRectTransform()->Stretch();
    // Inset by 3 on each side, the mark measures 18 by 18 inside the 24-unit box.
    check->GetRectTransform()->SetOffsetMin({3.f, 3.f});
    check->GetRectTransform()->SetOffsetMax({-3.f, -3.f});
    Text* t = CreateText(root, label, 16, GetTheme().text, TextAnchor::MiddleLeft);
    t->raycastTarget = true;  // a click on the label toggles too
    t->GetRectTransform()->Stretch();
    // The label starts after the 24-unit box and a gap of 8, which leaves it 168 of the default
    // 200 units.
    t->GetRectTransform()->SetOffsetMin({32.f, 0.f});
    Toggle* toggle = root->GetGameObject()->AddComponent<Toggle>();
    toggle->targetGraphic = box;
    toggle->graphic = check;
    toggle->SetIsOnWithoutNotify(false);
    // A fade of zero duration hides the mark at once, to agree with the off state set just above.
    check->CrossFadeAlpha(0.f, 0.f, true);
    if (group) toggle->SetGroup(group);
    return toggle;
}

Slider* CreateSlider(Transform* parent, float min, float max, float value)
{
    RectTransform* root = CreateRect("Slider", parent);
    root->SetSizeDelta({220.f, 24.f});
    Image* track = CreatePanel(root, "Background", GetTheme().panelLight, 4.f);
    track->GetRectTransform()->Stretch();
    // Insets of 8 at top and bottom leave a bar 8 high in the 24-unit root. The fill area below
    // uses the same insets so that the fill covers the track exactly.
    track->GetRectTransform()->SetOffsetMin({0.f, 8.f});
    track->GetRectTransform()->SetOffsetMax({0.f, -8.f});
    RectTransform* fillArea = CreateRect("Fill Area", root);
    fillArea->Stretch();
    fillArea->SetOffsetMin({0.f, 8.f});
    fillArea->SetOffsetMax({0.f, -8.f});
    Image* fill = CreatePanel(fillArea, "Fill", GetTheme().accent, 4.f);
    fill->GetRectTransform()->SetSizeDelta({0.f, 0.f});
    RectTransform* handleArea = CreateRect("Handle Slide Area", root);
    handleArea->Stretch();
    // The handle's area is 10 shorter at each end, 200 of 220 units, so the 22-unit knob stays
    // about within the slider at the ends of its range.
    handleArea->SetOffsetMin({10.f, 0.f});
    handleArea->SetOffsetMax({-10.f, 0.f});
    Image* handle = CreatePanel(handleArea, "Handle", Color::White(), 0.f);
    handle->sprite = Sprite::Make("ui/knob", {64.f, 64.f});
    handle->GetRectTransform()->SetSizeDelta({22.f, 0.f});
    Slider* s = root->GetGameObject()->AddComponent<Slider>();
    s->fillRect = fill->GetRectTransform();
    s->handleRect = handle->GetRectTransform();
    s->targetGraphic = handle;
    // The range goes in before the value, so that the value is taken against the caller's limits
    // and not the defaults. No listener hears of this first value.
    s->minValue = min;
    s->maxValue = max;
    s->SetValueWithoutNotify(value);
    s->UpdateVisuals();
    return s;
}

Scrollbar* CreateScrollbar(Transform* parent, Scrollbar::Direction direction)
{
    Image* bg = CreatePanel(parent, "Scrollbar", GetTheme().panelLight, 4.f);
    // The direction picks the long side: 14 by 200 for the two vertical directions, 200 by 14 for
    // the others.
    bool vertical = direction == Scrollbar::Direction::BottomToTop || direction == Scrollbar::Direction::TopToBottom;
    bg->GetRectTransform()->SetSizeDelta(vertical ? Vector2{14.f, 200.f} : Vector2{200.f, 14.f});
    RectTransform* area = CreateRect("Sliding Area", bg->GetTransform());
    area->Stretch();
    Image* handle = CreatePanel(area, "Handle", GetTheme().muted, 4.f);
    handle->GetRectTransform()->SetSizeDelta({0.f, 0.f});
    Scrollbar* s = bg->GetGameObject()->AddComponent<Scrollbar>();
    s->direction = direction;
    s->handleRect = handle->GetRectTransform();
    s->targetGraphic = handle;
    s->UpdateVisuals();
    return s;
}

ScrollRect* CreateScrollView(Transform* parent, RectTransform** contentOut)
{
    Image* bg = CreatePanel(parent, "Scroll View", GetTheme().panelLight, 6.f);
    bg->GetRectTransform()->SetSizeDelta({300.f, 300.f});
    RectTransform* viewport = CreateRect("Viewport", bg->GetTransform());
    viewport->Stretch();
    // Keeps 18 units free at the right for the bar: 2 of margin, 14 of bar and 2 of gap, leaving a
    // viewport 282 wide.
    viewport->SetOffsetMax({-18.f, 0.f});
    viewport->GetGameObject()->AddComponent<RectMask2D>();
    RectTransform* content = CreateRect("Content", viewport);
    // Spans the viewport's width and hangs from its top edge, so the content grows downwards as
    // rows are added.
    content->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    content->SetPivot({0.f, 1.f});
    content->SetSizeDelta({0.f, 300.f});
    content->SetAnchoredPosition({0.f, 0.f});
    auto* layout = content->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    layout->padding = {8, 8, 8, 8};
    layout->spacing = 6.f;
    layout->childForceExpandHeight = false;
    auto* fitter = content->GetGameObject()->AddComponent<ContentSizeFitter>();
    // The fitter replaces the starting height of 300 with what the rows need: three rows of 40
    // take 8 + 120 + 2 * 6 + 8 = 148.
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // The bar is a child of the background, not of the viewport, whose mask would clip it away.
    Scrollbar* bar = CreateScrollbar(bg->GetTransform(), Scrollbar::Direction::BottomToTop);
    RectTransform* br = dynamic_cast<RectTransform*>(bar->GetTransform());
    br->SetAnchors({1.f, 0.f}, {1.f, 1.f});
    br->SetPivot({1.f, 0.5f});
    // With the anchors spanning the full height, the delta is added to it: 300 - 8 = 292, so 4
    // units stay free at each end.
    br->SetSizeDelta({14.f, -8.f});
    br->SetAnchoredPosition({-2.f, 0.f});
    ScrollRect* s = bg->GetGameObject()->AddComponent<ScrollRect>();
    s->content = content;
    s->viewport = viewport;
    s->horizontal = false;
    s->SetVerticalScrollbar(bar);
    // Rows belong under the content object, not the returned scroll view. A caller that does not
    // need it may pass null.
    if (contentOut) *contentOut = content;
    return s;
}

InputField* CreateInputField(Transform* parent, const std::string& placeholderText)
{
    Image* bg = CreatePanel(parent, "InputField", GetTheme().field, 5.f);
    bg->outlineColor = GetTheme().muted;
    bg->outlineWidth = 1.f;
    bg->GetRectTransform()->SetSizeDelta({240.f, 36.f});
    RectTransform* area = CreateRect("Text Area", bg->GetTransform());
    area->Stretch();
    area->SetOffsetMin({10.f, 6.f});
    area->SetOffsetMax({-10.f, -6.f});
    // Both texts run on in one line instead of wrapping, so this mask has to cut off what passes
    // the 220 by 24 text area.
    area->GetGameObject()->AddComponent<RectMask2D>();
    Text* ph = CreateText(area, placeholderText, 16, GetTheme().placeholder, TextAnchor::MiddleLeft);
    ph->fontStyle = Text::FontStyle::Italic;
    ph->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    ph->GetRectTransform()->Stretch();
    Text* t = CreateText(area, "", 16, GetTheme().textDark, TextAnchor::MiddleLeft);
    // Typed markup must show as the characters entered, not be read as formatting.
    t->supportRichText = false;
    t->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    t->GetRectTransform()->Stretch();
    // Children are drawn in order, so the caret, made last, lies over the hint and the text.
    RectTransform* caret = CreateRect("Caret", area);
    caret->Stretch();
    caret->GetGameObject()->AddComponent<InputCaret>();
    InputField* f = bg->GetGameObject()->AddComponent<InputField>();
    f->targetGraphic = bg;
    f->textComponent = t;
    f->placeholder = ph;
    // A field that cannot be edited keeps an opaque face: its text and hint stay as readable as before.
    f->colors.disabledColor = Color::FromBytes(230, 233, 240);
    f->colors.selectedColor = Color::White();
    return f;
}

Dropdown* CreateDropdown(Transform* parent, const std::vector<std::string>& options)
{
    Image* bg = CreatePanel(parent, "Dropdown", GetTheme().field, 5.f);
    bg->outlineColor = GetTheme().muted;
    bg->outlineWidth = 1.f;
    bg->GetRectTransform()->SetSizeDelta({240.f, 36.f});
    Text* label = CreateText(bg->GetTransform(), "", 16, GetTheme().textDark, TextAnchor::MiddleLeft);
    label->GetRectTransform()->Stretch();
    label->GetRectTransform()->SetOffsetMin({10.f, 0.f});
    // The right inset of 32 clears the arrow, which takes 24 units plus a margin of 6, and leaves
    // a gap of 2. A long caption has 198 of the 240 units.
    label->GetRectTransform()->SetOffsetMax({-32.f, 0.f});
    Image* arrow = CreatePanel(bg->GetTransform(), "Arrow", GetTheme().textDark, 0.f);
    arrow->sprite = Sprite::Make("icon/arrow-down", {64.f, 64.f});
    arrow->raycastTarget = false;
    RectTransform* ar = arrow->GetRectTransform();
    ar->SetAnchors({1.f, 0.5f}, {1.f, 0.5f});
    ar->SetPivot({1.f, 0.5f});
    ar->SetSizeDelta({24.f, 24.f});
    ar->SetAnchoredPosition({-6.f, 0.f});
    Dropdown* d = bg->GetGameObject()->AddComponent<Dropdown>();
    d->targetGraphic = bg;
    // Wired before the options are added, so the dropdown already has a label to show its choice
    // in.
    d->captionText = label;
    d->AddOptions(options);
    d->colors.selectedColor = Color::White();
    return d;
}

}  // namespace engine::UiFactory

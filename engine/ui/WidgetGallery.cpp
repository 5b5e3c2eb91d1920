/*
 * Builds one page that shows the widget kinds side by side and returns pointers to those a script
 * may want to drive. A title bar sits above three panels: controls on the left, a scroll view of
 * generated rows in the middle, layouts and shapes on the right. Positions are fixed numbers given
 * to Place, except inside layout groups, which arrange their own children. Two handlers, for the
 * button and the slider, write back into the returned struct and its labels.
 */
#include "engine/ui/WidgetGallery.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Concat.h"

namespace engine {

using namespace UiFactory;

// The caller gets a plain pointer and must not delete it, since the static inside owns the struct.
// Another call replaces that struct, which ends pointers handed out before. An extraRows of -24 or
// less leaves the scroll view without rows.
WidgetGallery* BuildWidgetGallery(int extraRows)
{
    // Static because the button and slider handlers keep a reference to the struct and run long
    // after this function has returned.
    static std::unique_ptr<WidgetGallery> keep;
    keep = std::make_unique<WidgetGallery>();
    WidgetGallery& g = *keep;
    const Theme& th = GetTheme();
    g.eventSystem = CreateEventSystem();
    g.canvas = CreateCanvas("Gallery Canvas");
    Transform* root = g.canvas->GetTransform();

    Image* back = CreatePanel(root, "Background", Color::FromBytes(28, 32, 44), 0.f);
    back->GetRectTransform()->Stretch();

    // Title bar.
    Image* bar = CreatePanel(root, "Title Bar", th.panel, 0.f);
    Place(bar->GetRectTransform(), 0.f, 0.f, 1280.f, 56.f);
    // These two calls replace what Place set for the width: anchors from 0 to 1 tie the bar to
    // both sides of the canvas, so a size delta of 0 across means full width, with 56 as the
    // height. They have to come after Place.
    bar->GetRectTransform()->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    bar->GetRectTransform()->SetSizeDelta({0.f, 56.f});
    Text* title = CreateText(
        bar->GetTransform(),
        "<b>Widget gallery</b>  <size=75%><color=#9AA4B8>every widget kind, drawn by the engine</color></size>", 24,
        th.text, TextAnchor::MiddleLeft);
    title->GetRectTransform()->Stretch();
    // Applied after Stretch, which would otherwise set the offset again; it moves the text 20 in
    // from the left edge.
    title->GetRectTransform()->SetOffsetMin({20.f, 0.f});

    // Left column: controls.
    Image* left = CreatePanel(root, "Controls", th.panel, 10.f);
    // The three panels share the top 76 and the height 624, 20 below the 56 high bar. Across they
    // run 20 to 400, 420 to 820 and 840 to 1260, with gaps of 20, so a wider panel means moving
    // its neighbours too.
    Place(left->GetRectTransform(), 20.f, 76.f, 380.f, 624.f);
    Transform* lt = left->GetTransform();
    Text* h1 = CreateText(lt, "<b>Controls</b>", 20);
    Place(h1->GetRectTransform(), 20.f, 14.f, 340.f, 28.f);

    g.button = CreateButton(lt, "Press me");
    // Place wants a RectTransform while GetTransform is typed as the base Transform, hence the
    // cast here and for the other controls below.
    Place(dynamic_cast<RectTransform*>(g.button->GetTransform()), 20.f, 52.f, 160.f, 40.f);
    g.status = CreateText(lt, "Clicks: 0", 16, th.text, TextAnchor::MiddleLeft);
    Place(g.status->GetRectTransform(), 196.f, 52.f, 170.f, 40.f);
    // Counts in the struct and shows the count in the label, so a script can check either one
    // after a click.
    g.button->OnClick().Subscribe([&g] {
        ++g.clicks;
        g.status->SetText(Concat("Clicks: <b><color=#7CFC9A>", g.clicks, "</color></b>"));
    });
    Button* disabled = CreateButton(lt, "Disabled");
    Place(dynamic_cast<RectTransform*>(disabled->GetTransform()), 20.f, 100.f, 160.f, 40.f);
    disabled->SetInteractable(false);

    g.toggle = CreateToggle(lt, "Show hints");
    Place(dynamic_cast<RectTransform*>(g.toggle->GetTransform()), 20.f, 154.f, 160.f, 28.f);
    RectTransform* radios = CreateRect("Radio Group", lt);
    Place(radios, 196.f, 150.f, 170.f, 64.f);
    ToggleGroup* group = radios->GetGameObject()->AddComponent<ToggleGroup>();
    auto* rl = radios->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    rl->spacing = 4.f;
    g.radioA = CreateToggle(radios, "Easy", group);
    g.radioB = CreateToggle(radios, "Hard", group);
    // Set once both toggles have been created with the group, so the group already knows them when
    // the first choice is made.
    g.radioA->SetIsOn(true);

    Text* sl = CreateText(lt, "Volume", 16);
    Place(sl->GetRectTransform(), 20.f, 226.f, 80.f, 24.f);
    g.slider = CreateSlider(lt, 0.f, 100.f, 40.f);
    // Whole steps make the cast to int in the handler below exact, so the label does not cut off a
    // fraction.
    g.slider->wholeNumbers = true;
    Place(dynamic_cast<RectTransform*>(g.slider->GetTransform()), 100.f, 226.f, 200.f, 24.f);
    // The text repeats the slider's start value by hand: the handler is subscribed later and runs
    // on changes, so a new start value has to be written here as well.
    g.sliderValue = CreateText(lt, "40", 16, th.text, TextAnchor::MiddleRight);
    Place(g.sliderValue->GetRectTransform(), 306.f, 226.f, 54.f, 24.f);
    g.slider->onValueChanged.Subscribe([&g](float v) { g.sliderValue->SetText(Concat(static_cast<int>(v))); });

    Text* sb = CreateText(lt, "Scroll bar", 16);
    Place(sb->GetRectTransform(), 20.f, 264.f, 90.f, 20.f);
    g.scrollbar = CreateScrollbar(lt, Scrollbar::Direction::LeftToRight);
    Place(dynamic_cast<RectTransform*>(g.scrollbar->GetTransform()), 120.f, 267.f, 240.f, 14.f);
    g.scrollbar->SetSize(0.3f);
    g.scrollbar->SetValue(0.25f);

    Text* il = CreateText(lt, "Name", 16);
    Place(il->GetRectTransform(), 20.f, 306.f, 80.f, 36.f);
    il->alignment = TextAnchor::MiddleLeft;
    g.input = CreateInputField(lt, "Type a name...");
    Place(dynamic_cast<RectTransform*>(g.input->GetTransform()), 100.f, 306.f, 260.f, 36.f);

    Text* dl = CreateText(lt, "Map", 16);
    Place(dl->GetRectTransform(), 20.f, 356.f, 80.f, 36.f);
    dl->alignment = TextAnchor::MiddleLeft;
    g.dropdown = CreateDropdown(lt, {"Meridian Basin", "Hollow Reach", "Kestrel Plateau"});
    Place(dynamic_cast<RectTransform*>(g.dropdown->GetTransform()), 100.f, 356.f, 260.f, 36.f);

    Text* rich =
        CreateText(lt,
                   "Rich text: <b>bold</b>, <i>italic</i>, <color=#FF8A3D>colour</color>, <size=125%>size</size>, "
                   "icons <sprite name=\"icon/star\"> <sprite name=\"icon/hex\"> and a <link=help>link</link>. "
                   "Long lines wrap inside their rectangle.",
                   16);
    Place(rich->GetRectTransform(), 20.f, 410.f, 340.f, 90.f);

    Image* fill = CreatePanel(lt, "Progress", th.accent, 0.f);
    Place(fill->GetRectTransform(), 20.f, 520.f, 340.f, 16.f);
    fill->type = Image::Type::Filled;
    // Fills 0.65 of the 340 wide bar, which is 221. The caption below states the 65% as fixed text
    // and has to change along with this.
    fill->fillAmount = 0.65f;
    // Same rectangle as the fill but with a clear colour, so its outline marks the full length
    // while the fill shows through.
    Image* fillBack = CreatePanel(lt, "Progress Frame", Color::Clear(), 0.f);
    fillBack->outlineColor = th.muted;
    fillBack->outlineWidth = 1.f;
    Place(fillBack->GetRectTransform(), 20.f, 520.f, 340.f, 16.f);
    Text* pl = CreateText(lt, "Filled image at 65%", 14, th.muted);
    Place(pl->GetRectTransform(), 20.f, 542.f, 340.f, 20.f);

    // Middle: a scroll view with rows.
    Image* mid = CreatePanel(root, "List Panel", th.panel, 10.f);
    Place(mid->GetRectTransform(), 420.f, 76.f, 400.f, 624.f);
    Text* h2 = CreateText(mid->GetTransform(),
                          "<b>Scroll view</b>  <size=80%><color=#9AA4B8>drag or wheel; inertia</color></size>", 20);
    Place(h2->GetRectTransform(), 20.f, 14.f, 360.f, 28.f);
    RectTransform* content = nullptr;
    // The scroll view hands back its content through the second argument; the rows must go under
    // that and not under the view itself, or they would not scroll.
    g.scrollView = CreateScrollView(mid->GetTransform(), &content);
    Place(dynamic_cast<RectTransform*>(g.scrollView->GetTransform()), 20.f, 52.f, 360.f, 552.f);
    // Each row is a real set of objects (panel, icon, text, button), with no reuse as in a virtual
    // list, so extraRows raises the load directly.
    int rows = 24 + extraRows;
    for (int i = 0; i < rows; ++i) {
        // Even i takes the lighter colour and odd i the panel's own, which gives stripes; names
        // and labels count from 1.
        Image* row = CreatePanel(content, Concat("Row ", i + 1), i % 2 ? th.panel : Color::FromBytes(48, 55, 72), 4.f);
        auto* le = row->GetGameObject()->AddComponent<LayoutElement>();
        le->preferredHeight = 44.f;
        auto* hl = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
        hl->padding = {10, 10, 6, 6};
        hl->spacing = 8.f;
        // Without forced expansion the icon keeps its 30 and the button its 70, and the text,
        // which alone has a flexible width, takes what is left of the row.
        hl->childForceExpandWidth = false;
        hl->childAlignment = TextAnchor::MiddleLeft;
        // The remainders keep the channels in range while the hue varies: red stays within 90 to
        // 249 and blue within 136 to 255. For i = 5 that is 90 + 25 = 115 and 255 - 115 = 140.
        Image* icon = CreatePanel(row->GetTransform(), "Icon",
                                  Color::FromBytes(90 + (i * 37) % 160, 140, 255 - (i * 23) % 120), 0.f);
        icon->shape = Image::Shape::Hexagon;
        auto* ie = icon->GetGameObject()->AddComponent<LayoutElement>();
        ie->preferredWidth = 30.f;
        ie->preferredHeight = 30.f;
        // The score is made up but the same on every run: i = 1 gives 62, i = 2 gives 27.
        Text* t = CreateText(row->GetTransform(),
                             Concat("<b>Row ", i + 1, "</b>  <color=#9AA4B8>score</color> ", (i * 7919) % 97), 16);
        t->alignment = TextAnchor::MiddleLeft;
        // Overflow keeps the label on one line, where wrapping could make it taller than the 44
        // high row.
        t->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
        auto* te = t->GetGameObject()->AddComponent<LayoutElement>();
        te->flexibleWidth = 1.f;
        Button* b = CreateButton(row->GetTransform(), "Open");
        auto* be = b->GetGameObject()->AddComponent<LayoutElement>();
        be->preferredWidth = 70.f;
        be->preferredHeight = 30.f;
        // Relies on CreateButton having made a Text below the button; the result is used without a
        // check.
        b->GetComponentInChildren<Text>()->fontSize = 14;
    }

    // Right: layouts, shapes, groups.
    Image* right = CreatePanel(root, "Layouts", th.panel, 10.f);
    Place(right->GetRectTransform(), 840.f, 76.f, 420.f, 624.f);
    Transform* rt = right->GetTransform();
    Text* h3 = CreateText(rt, "<b>Layouts and shapes</b>", 20);
    Place(h3->GetRectTransform(), 20.f, 14.f, 380.f, 28.f);

    RectTransform* row = CreateRect("Horizontal Layout", rt);
    Place(row, 20.f, 52.f, 380.f, 44.f);
    auto* hl = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    hl->spacing = 8.f;
    const char* names[] = {"Heat", "Water", "Air", "Soil"};
    for (int i = 0; i < 4; ++i) {
        // The channels step with i and stay within 0 to 255 for these four: the last chip is 190,
        // 170, 110. The layout group sets the chips' places, so none is placed by hand.
        Image* chip = CreatePanel(row, names[i], Color::FromBytes(70 + i * 40, 110 + i * 20, 200 - i * 30), 6.f);
        Text* ct = CreateText(chip->GetTransform(), names[i], 15, Color::White(), TextAnchor::MiddleCenter);
        ct->GetRectTransform()->Stretch();
    }

    RectTransform* grid = CreateRect("Grid Layout", rt);
    Place(grid, 20.f, 110.f, 380.f, 180.f);
    auto* gl = grid->GetGameObject()->AddComponent<GridLayoutGroup>();
    // Six cells and their gaps take 6 * 56 + 5 * 8 = 376 of the 380 width, so the twelve cells fit
    // in two rows.
    gl->cellSize = {56.f, 56.f};
    gl->spacing = {8.f, 8.f};
    gl->childAlignment = TextAnchor::UpperCenter;
    const char* sprites[] = {"icon/hex", "icon/star", "icon/circle", "icon/check", "icon/cross", "icon/arrow-up"};
    for (int i = 0; i < 12; ++i) {
        Image* cell = CreatePanel(grid, Concat("Cell ", i), Color::FromBytes(58, 66, 86), 8.f);
        Image* icon =
            CreatePanel(cell->GetTransform(), "Icon",
                        Color::FromBytes(120 + (i * 29) % 130, 200 - (i * 17) % 100, 120 + (i * 41) % 130), 0.f);
        // The remainder of i by 3 cycles hexagon, sprite, circle. For i = 4 it is 1, so the cell
        // shows sprite number 4, the cross.
        if (i % 3 == 0) icon->shape = Image::Shape::Hexagon;
        else if (i % 3 == 1) icon->sprite = Sprite::Make(sprites[i % 6], {64.f, 64.f});
        else icon->shape = Image::Shape::Circle;
        icon->GetRectTransform()->Stretch();
        // Opposite signs pull both corners inward after Stretch, leaving a border of 8 on every
        // side of the icon.
        icon->GetRectTransform()->SetOffsetMin({8.f, 8.f});
        icon->GetRectTransform()->SetOffsetMax({-8.f, -8.f});
    }

    // A canvas group at half alpha that does not take clicks.
    Image* faded = CreatePanel(rt, "Faded Group", th.accentDark, 8.f);
    Place(faded->GetRectTransform(), 20.f, 306.f, 380.f, 70.f);
    g.fadedGroup = faded->GetGameObject()->AddComponent<CanvasGroup>();
    // The group's alpha covers its children too, so the label inside fades with the panel. That
    // label quotes 0.45 as fixed text.
    g.fadedGroup->alpha = 0.45f;
    g.fadedGroup->interactable = false;
    Text* ft = CreateText(faded->GetTransform(), "Canvas group: alpha 0.45, not interactable", 15, Color::White(),
                          TextAnchor::MiddleCenter);
    ft->GetRectTransform()->Stretch();

    // A fitted label: its panel grows with the text.
    Image* fitted = CreatePanel(rt, "Fitted", Color::FromBytes(64, 120, 92), 8.f);
    // The height of 10 is a starting value that the fitter below replaces. The width of 380 stays,
    // and it decides where the text wraps and so how tall the panel gets.
    Place(fitted->GetRectTransform(), 20.f, 392.f, 380.f, 10.f);
    // The layout group is what turns the text's preferred height plus padding into a preferred
    // height for the panel; the fitter then applies it.
    auto* fl = fitted->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    fl->padding = {12, 12, 10, 10};
    auto* ff = fitted->GetGameObject()->AddComponent<ContentSizeFitter>();
    ff->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    CreateText(fitted->GetTransform(),
               "A content-size fitter makes this panel as tall as its wrapped text, "
               "however long the text grows.",
               15, Color::White());

    // Masked shapes: a rounded frame clips an oversized polygon.
    Image* maskFrame = CreatePanel(rt, "Mask", Color::FromBytes(36, 40, 54), 8.f);
    Place(maskFrame->GetRectTransform(), 20.f, 480.f, 180.f, 120.f);
    maskFrame->GetGameObject()->AddComponent<Mask>();
    // Must be a child of the frame, since a mask clips what is below it in the hierarchy.
    Image* big = CreatePanel(maskFrame->GetTransform(), "Big Hex", Color::FromBytes(230, 150, 60), 0.f);
    big->shape = Image::Shape::Hexagon;
    // Larger than its 180 by 120 frame on purpose: it runs from 40 to 220 across and from -30 to
    // 150 down, so the clipping shows at the right, top and bottom.
    Place(big->GetRectTransform(), 40.f, -30.f, 180.f, 180.f);
    Text* mt =
        CreateText(rt, "Masked hexagon, clipped to its frame; nine-slice panel and outline at right.", 14, th.muted);
    Place(mt->GetRectTransform(), 216.f, 480.f, 184.f, 60.f);
    Image* sliced = CreatePanel(rt, "Nine Slice", Color::FromBytes(250, 208, 90), 0.f);
    // Borders of 16 on a 64 by 64 sprite leave a 32 by 32 centre. Drawn at 184 by 52, the corners
    // keep their 16 and the centre stretches to 152 by 20.
    sliced->sprite = Sprite::Make("ui/panel", {64.f, 64.f}, {16.f, 16.f, 16.f, 16.f});
    sliced->type = Image::Type::Sliced;
    Place(sliced->GetRectTransform(), 216.f, 548.f, 184.f, 52.f);
    Text* st = CreateText(sliced->GetTransform(), "Nine-slice", 15, th.textDark, TextAnchor::MiddleCenter);
    st->GetRectTransform()->Stretch();
    return &g;
}

}  // namespace engine

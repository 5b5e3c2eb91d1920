// The widget tree: rectangles, raycasts, pointer routing, navigation, layout and fitters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RaycastTargets.h"
#include "engine/ui/UiRegistry.h"

using namespace engine;
using namespace engine::UiFactory;

namespace {

// Widgets are built under one canvas, frames are stepped with simulated input, and the resulting
// rectangles, events and values are compared with figures worked out by hand. Recorder writes each
// pointer event it receives to a shared log, so tests can check both who was called and in what
// order. Most layouts are read only after a step, since layout groups and fitters do their work
// during the frame. Screen positions have y growing downwards, while anchored positions and pivots
// have it growing upwards.
struct Recorder : MonoBehaviour,
                  IPointerEnterHandler,
                  IPointerExitHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler {
    std::vector<std::string>* log = nullptr;
    // The log must be set before the first event arrives, as the pointer is used without a check.
    void Note(const char* what) { log->push_back(GetGameObject()->GetName() + "." + what); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

class WidgetTree : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        CreateEventSystem();
        canvas = CreateCanvas("Canvas");
        // With a constant pixel size one canvas unit is one screen pixel, so the numbers given to
        // Place can be compared directly with screen rectangles and pointer positions.
        canvas->GetComponent<CanvasScaler>()->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
        driver->Step();
    }
    // The position is measured from the parent's top left corner, so a box inside another adds up
    // both offsets.
    Image* Box(const std::string& name, Transform* parent, float x, float y, float w, float h)
    {
        Image* i = CreatePanel(parent, name, Color::White(), 0.f);
        Place(i->GetRectTransform(), x, y, w, h);
        return i;
    }
    Canvas* canvas = nullptr;
};

TEST_F(WidgetTree, RectTransformPlacesByAnchorsPivotAndOffsets)
{
    RectTransform* parent = CreateRect("Parent", canvas->GetTransform());
    Place(parent, 100.f, 50.f, 400.f, 200.f);
    RectTransform* child = CreateRect("Child", parent);
    // The parent spans x 100..500 and y 50..250. The anchors start at 300 and the offset moves the
    // pivot 5 right and 5 up, to (305, 245). The size is 200 - 20 = 180 by 200 - 10 = 190, so the
    // top edge is 245 - 190 = 55.
    child->SetAnchors({0.5f, 0.f}, {1.f, 1.f});
    child->SetSizeDelta({-20.f, -10.f});
    child->SetPivot({0.f, 0.f});
    child->SetAnchoredPosition({5.f, 5.f});
    driver->Step();
    EXPECT_EQ(parent->GetScreenRect(), Rect(100.f, 50.f, 400.f, 200.f));
    // Anchors give x 300..500 and the full height; size delta shrinks, the pivot sits at the lower left.
    EXPECT_EQ(child->GetScreenRect(), Rect(305.f, 50.f + 10.f - 5.f, 180.f, 190.f));
    // Scaling keeps the pivot where it is: the width halves to 90 while the bottom edge stays at
    // 245.
    child->SetLocalScale({0.5f, 0.5f, 1.f});
    Rect scaled = child->GetScreenRect();
    EXPECT_FLOAT_EQ(scaled.width, 90.f);
    EXPECT_FLOAT_EQ(scaled.yMax(), 245.f);  // scaled about the lower-left pivot
}

// A rectangle's parent rectangle is the parent object's transform only while that is a rectangle: a plain
// transform between gives none (and a rect of zero size to place in), one made a rectangle later counts at once.
TEST_F(WidgetTree, ParentRectangleIsFoundOnlyThroughARectangleParent)
{
    RectTransform* top = CreateRect("Top", canvas->GetTransform());
    Place(top, 0.f, 0.f, 300.f, 200.f);
    GameObject* plain = GameObject::Create("Plain", top);
    RectTransform* child = CreateRect("Child", plain->GetTransform());
    // Anchors at both corners with no size delta make the child fill its parent rectangle, so its
    // size shows directly which rectangle was found.
    child->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    child->SetSizeDelta({0.f, 0.f});
    EXPECT_EQ(child->GetParentRectTransform(), nullptr);
    EXPECT_EQ(child->GetRect(), Rect(0.f, 0.f, 0.f, 0.f));
    // This turns the plain object's own transform into a rectangle. The child's parent is the same
    // object as before, yet it now has a rectangle to fill, 300 wide like Top.
    RectTransform* middle = plain->AddComponent<RectTransform>();
    middle->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    middle->SetSizeDelta({0.f, 0.f});
    EXPECT_EQ(child->GetParentRectTransform(), middle);
    EXPECT_EQ(child->GetRect().width, 300.f);
    child->SetParent(top);
    EXPECT_EQ(child->GetParentRectTransform(), top);
    child->SetParent(nullptr);
    EXPECT_EQ(child->GetParentRectTransform(), nullptr);
}

TEST_F(WidgetTree, ScalerFollowsReferenceResolution)
{
    // No canvas or game object is needed, as the scale is worked out from the fields and the
    // arguments alone.
    CanvasScaler s;
    s.referenceResolution = {1280.f, 720.f};
    s.matchWidthOrHeight = 0.f;
    // Matching the width gives 2560 / 1280 = 2, and matching the height gives 1080 / 720 = 1.5.
    EXPECT_FLOAT_EQ(s.ComputeScaleFactor(2560.f, 1080.f, 96.f), 2.f);
    s.matchWidthOrHeight = 1.f;
    EXPECT_FLOAT_EQ(s.ComputeScaleFactor(2560.f, 1080.f, 96.f), 1.5f);
    s.matchWidthOrHeight = 0.5f;
    // Halfway blends the two scales on a logarithmic scale: the result is sqrt(2 * 1.5), about
    // 1.732, and not the plain average 1.75.
    EXPECT_NEAR(s.ComputeScaleFactor(2560.f, 1080.f, 96.f), std::sqrt(3.f), 1e-4f);
}

TEST_F(WidgetTree, RaycastReturnsTopmostFirstAndHonoursBlockingAndMasks)
{
    Image* back = Box("Back", canvas->GetTransform(), 0.f, 0.f, 400.f, 400.f);
    Image* front = Box("Front", canvas->GetTransform(), 100.f, 100.f, 100.f, 100.f);
    // Inner covers 110..160 on both axes, so the point (120, 120) lies in all three boxes.
    Image* inner = Box("Inner", front->GetTransform(), 10.f, 10.f, 50.f, 50.f);
    driver->Step();
    std::vector<RaycastResult> hits;
    EventSystem::RaycastAll({120.f, 120.f}, hits);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject, inner->GetGameObject());
    EXPECT_EQ(hits[1].gameObject, front->GetGameObject());
    EXPECT_EQ(hits[2].gameObject, back->GetGameObject());

    // A group that does not block raycasts hides its subtree from them; raycastTarget hides one graphic.
    front->GetGameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    // No frame is stepped here: the raycast must see the group's new setting at once. The same
    // list is passed again and must hold only the new hits.
    EventSystem::RaycastAll({120.f, 120.f}, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject, back->GetGameObject());
    back->raycastTarget = false;
    EventSystem::RaycastAll({120.f, 120.f}, hits);
    EXPECT_TRUE(hits.empty());

    // A mask clips hits of its children to its rectangle; a later canvas with a higher order is on top.
    Image* frame = Box("Frame", canvas->GetTransform(), 500.f, 0.f, 100.f, 100.f);
    frame->GetGameObject()->AddComponent<RectMask2D>();
    // Spill reaches to (800, 300), but the frame's mask ends at (600, 100). The point (550, 200)
    // is inside Spill and still hits nothing.
    Image* spill = Box("Spill", frame->GetTransform(), 0.f, 0.f, 300.f, 300.f);
    Canvas* popup = CreateCanvas("Popup");
    popup->sortingOrder = 5;
    Image* over = Box("Over", popup->GetTransform(), 500.f, 0.f, 50.f, 50.f);
    driver->Step();
    EventSystem::RaycastAll({550.f, 200.f}, hits);
    EXPECT_TRUE(hits.empty());
    EventSystem::RaycastAll({520.f, 20.f}, hits);
    // The three hits are Over, Spill and Frame; Back takes no raycasts any more and ends at x 400
    // anyway.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject, over->GetGameObject());
    EXPECT_EQ(hits[1].gameObject, spill->GetGameObject());
}

TEST_F(WidgetTree, ClicksBubbleToTheNearestHandlerAndDragsGoToTheDragHandler)
{
    std::vector<std::string> log;
    Image* card = Box("Card", canvas->GetTransform(), 100.f, 100.f, 200.f, 200.f);
    card->GetGameObject()->AddComponent<Recorder>()->log = &log;
    Image* label = Box("Label", card->GetTransform(), 20.f, 20.f, 50.f, 50.f);
    driver->Step();
    Click({130.f, 130.f});  // on the label, which has no handler
    EXPECT_EQ(log, (std::vector<std::string>{"Card.enter", "Card.click"}));
    log.clear();

    // The pointer is still over the card from the click, so no second enter event is expected in
    // the log.
    Input::SimulateMouseDown({130.f, 130.f});
    driver->Step();
    // The moves are 5, 20 and 50 pixels from the press. The second one starts the drag and also
    // reports its first drag event; the third reports another.
    for (float x : {135.f, 150.f, 180.f}) {
        Input::SimulateMouseMove({x, 130.f});
        driver->Step();
    }
    Input::SimulateMouseUp({180.f, 130.f});
    driver->Step();
    // The first move stays inside the drag threshold. The pressed object is also the dragged one, so its
    // click still comes on release (a separate drag handler would cancel it, as a scroll view does).
    EXPECT_EQ(log, (std::vector<std::string>{"Card.begin", "Card.drag", "Card.drag", "Card.click", "Card.end"}));
    log.clear();
    // The drag has ended, so leaving the card gives an exit and nothing else.
    Input::SimulateMouseMove({600.f, 600.f});
    driver->Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Card.exit"}));
    (void)label;
}

TEST_F(WidgetTree, ButtonsToggleGroupsAndNonInteractableGroups)
{
    Button* b = CreateButton(canvas->GetTransform(), "Go");
    Place(dynamic_cast<RectTransform*>(b->GetTransform()), 10.f, 10.f, 100.f, 40.f);
    // Captured by reference, so the count read later includes each click that reached the button.
    int clicks = 0;
    b->OnClick().Subscribe([&] { ++clicks; });
    RectTransform* holder = CreateRect("Holder", canvas->GetTransform());
    Place(holder, 10.f, 100.f, 300.f, 100.f);
    ToggleGroup* group = holder->GetGameObject()->AddComponent<ToggleGroup>();
    Toggle* a = CreateToggle(holder, "A", group);
    Toggle* c = CreateToggle(holder, "B", group);
    Place(dynamic_cast<RectTransform*>(a->GetTransform()), 0.f, 0.f, 200.f, 28.f);
    Place(dynamic_cast<RectTransform*>(c->GetTransform()), 0.f, 40.f, 200.f, 28.f);
    driver->Step();
    EXPECT_TRUE(a->GetIsOn());  // a group that cannot be all off turns its first toggle on
    Click(Centre(b));
    EXPECT_EQ(clicks, 1);
    // Turning one toggle on turns the other off through the group they share.
    Click(Centre(c));
    EXPECT_TRUE(c->GetIsOn());
    EXPECT_FALSE(a->GetIsOn());
    Click(Centre(c));  // the last one on stays on
    EXPECT_TRUE(c->GetIsOn());

    // A group on the button itself is enough to disable it: the click is ignored and the selection
    // state reports Disabled.
    b->GetGameObject()->AddComponent<CanvasGroup>()->interactable = false;
    Click(Centre(b));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b->GetCurrentSelectionState(), Selectable::SelectionState::Disabled);
}

TEST_F(WidgetTree, KeyboardNavigationMovesBetweenSelectablesAndSubmits)
{
    //  [A] [B]
    //  [C]
    Button* a = CreateButton(canvas->GetTransform(), "A");
    Button* b = CreateButton(canvas->GetTransform(), "B");
    Button* c = CreateButton(canvas->GetTransform(), "C");
    Place(dynamic_cast<RectTransform*>(a->GetTransform()), 100.f, 100.f, 100.f, 40.f);
    Place(dynamic_cast<RectTransform*>(b->GetTransform()), 300.f, 100.f, 100.f, 40.f);
    Place(dynamic_cast<RectTransform*>(c->GetTransform()), 100.f, 200.f, 100.f, 40.f);
    int cClicks = 0;
    c->OnClick().Subscribe([&] { ++cClicks; });
    EventSystem* es = EventSystem::GetCurrent();
    es->firstSelectedGameObject = a->GetGameObject();
    driver->Step();
    // The key is held for one frame and released in the next, so a second press of the same key
    // counts as a new one.
    auto press = [&](KeyCode k) {
        Input::SimulateKey(k, true);
        driver->Step();
        Input::SimulateKey(k, false);
        driver->Step();
    };
    press(KeyCode::RightArrow);  // nothing selected: the first selection
    EXPECT_EQ(es->GetCurrentSelectedGameObject(), a->GetGameObject());
    press(KeyCode::RightArrow);
    EXPECT_EQ(es->GetCurrentSelectedGameObject(), b->GetGameObject());
    // Going back to A first makes the next step down start from the button directly above C.
    press(KeyCode::LeftArrow);
    press(KeyCode::DownArrow);
    EXPECT_EQ(es->GetCurrentSelectedGameObject(), c->GetGameObject());
    press(KeyCode::DownArrow);  // nothing below: stays
    EXPECT_EQ(es->GetCurrentSelectedGameObject(), c->GetGameObject());
    press(KeyCode::Return);
    EXPECT_EQ(cClicks, 1);
    // A button with navigation switched off is no longer a target for others either. C lies below
    // A, not to its right, so nothing is found.
    b->navigation.mode = Navigation::Mode::None;
    EXPECT_EQ(a->FindSelectableOnRight(), nullptr);
}

TEST_F(WidgetTree, LayoutGroupsShareSpaceByMinPreferredAndFlexibleSizes)
{
    RectTransform* row = CreateRect("Row", canvas->GetTransform());
    Place(row, 0.f, 0.f, 500.f, 60.f);
    auto* h = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    h->padding = {10, 10, 5, 5};
    h->spacing = 10.f;
    // Without forced expansion, spare width goes only to children that ask for it with a flexible
    // width.
    h->childForceExpandWidth = false;
    std::vector<RectTransform*> kids;
    for (int i = 0; i < 3; ++i) {
        RectTransform* k = CreateRect("K" + std::to_string(i), row);
        auto* e = k->GetGameObject()->AddComponent<LayoutElement>();
        e->minWidth = 50.f;
        e->preferredWidth = 100.f;
        if (i == 2) e->flexibleWidth = 1.f;
        kids.push_back(k);
    }
    driver->Step();
    // Padding 10 + 10, two gaps of 10 and three minimum widths of 50 make 190; with the preferred
    // widths of 100 it is 340.
    EXPECT_FLOAT_EQ(h->GetMinWidth(), 10 + 50 * 3 + 20 + 10);
    EXPECT_FLOAT_EQ(h->GetPreferredWidth(), 10 + 300 + 20 + 10);
    // 500 wide: the preferred 340 fits, the 160 left go to the flexible child.
    EXPECT_FLOAT_EQ(kids[0]->GetScreenRect().x, 10.f);
    EXPECT_FLOAT_EQ(kids[0]->GetScreenRect().width, 100.f);
    // The second child starts after the left padding, the first child and one gap: 10 + 100 + 10.
    EXPECT_FLOAT_EQ(kids[1]->GetScreenRect().x, 120.f);
    EXPECT_FLOAT_EQ(kids[2]->GetScreenRect().width, 260.f);
    // The row's 60 less 5 of padding above and below.
    EXPECT_FLOAT_EQ(kids[2]->GetScreenRect().height, 50.f);
    // Narrower than preferred: sizes fall between min and preferred.
    Place(row, 0.f, 0.f, 265.f, 60.f);
    driver->Step();
    // 265 lies halfway between the minimum 190 and the preferred 340, so each child gets half of
    // its own range: 50 + 0.5 * 50 = 75.
    EXPECT_FLOAT_EQ(kids[0]->GetScreenRect().width, 75.f);

    RectTransform* gridRoot = CreateRect("Grid", canvas->GetTransform());
    Place(gridRoot, 0.f, 100.f, 200.f, 300.f);
    auto* grid = gridRoot->GetGameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {50.f, 40.f};
    grid->spacing = {10.f, 5.f};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(CreateRect("C", gridRoot));
    driver->Step();
    // 200 wide holds 3 columns of 50 + 10 (a fourth needs 230).
    EXPECT_EQ(cells[2]->GetScreenRect(), Rect(120.f, 100.f, 50.f, 40.f));
    // The fourth cell wraps to the first column, one cell and one gap down: 100 + 40 + 5 = 145.
    EXPECT_EQ(cells[3]->GetScreenRect(), Rect(0.f, 145.f, 50.f, 40.f));
    // Five cells in three columns need two rows: 40 + 5 + 40.
    EXPECT_FLOAT_EQ(grid->GetMinHeight(), 85.f);
}

TEST_F(WidgetTree, FittersSizeToContentAndIgnoredChildrenTakeNoRoom)
{
    Image* panel = CreatePanel(canvas->GetTransform(), "Panel", Color::White(), 0.f);
    Place(panel->GetRectTransform(), 0.f, 0.f, 200.f, 10.f);
    auto* v = panel->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    v->padding = {4, 4, 6, 6};
    v->spacing = 2.f;
    // Only the height is fitted. The width stays 200, which less the padding of 4 on each side
    // leaves the text 192.
    panel->GetGameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // The stand-in metrics: 16 px text, 0.55 × 16 = 8.8 per character, lines of 19.2.
    Text* t = CreateText(panel->GetTransform(), "one two three four five six", 16);
    RectTransform* ignored = CreateRect("Ignored", panel->GetTransform());
    ignored->GetGameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    driver->Step();
    // 192 wide for the text: "one two three four" is 18 characters = 158.4; with " five" 202 > 192.
    EXPECT_EQ(t->GetLayout().lines.size(), 2u);
    // Padding of 12 plus two lines is 50.4. Had the ignored child counted, the spacing of 2 would
    // have been added.
    EXPECT_NEAR(panel->GetRectTransform()->GetScreenRect().height, 12.f + 2.f * 19.2f, 1e-3f);
    // Changing the text is enough to have the panel fitted again in the next frame, now to a
    // single line.
    t->SetText("one");
    driver->Step();
    EXPECT_NEAR(panel->GetRectTransform()->GetScreenRect().height, 12.f + 19.2f, 1e-3f);
}

TEST_F(WidgetTree, ScrollViewScrollsClampsAndCoastsAfterADrag)
{
    RectTransform* content = nullptr;
    ScrollRect* s = CreateScrollView(canvas->GetTransform(), &content);
    Place(dynamic_cast<RectTransform*>(s->GetTransform()), 0.f, 0.f, 300.f, 300.f);
    // Twenty rows of 40 make at least 800 units of content in a view of 300, so there is room to
    // scroll.
    for (int i = 0; i < 20; ++i) {
        RectTransform* row = CreateRect("Row", content);
        row->GetGameObject()->AddComponent<LayoutElement>()->preferredHeight = 40.f;
    }
    driver->Step(2);
    EXPECT_NEAR(s->GetVerticalNormalizedPosition(), 1.f, 1e-3f);  // at the top
    Input::SimulateMouseMove({150.f, 150.f});
    driver->Step();
    Input::SimulateScroll({0.f, -3.f});
    driver->Step();
    // Scrolling down moves the content up, which is a positive anchored y: 3 wheel units at 30
    // each give 90.
    EXPECT_FLOAT_EQ(content->GetAnchoredPosition().y, 90.f);
    // Scrolling past the top springs back (elastic).
    for (int i = 0; i < 4; ++i) {
        Input::SimulateScroll({0.f, 3.f});
        driver->Step();
    }
    // Sixty frames give the spring time to settle; it nears the edge gradually, hence the
    // tolerance of half a unit.
    driver->Step(60);
    EXPECT_NEAR(content->GetAnchoredPosition().y, 0.f, 0.5f);

    // A fast drag upwards leaves velocity that keeps the content moving after release.
    Input::SimulateMouseDown({150.f, 250.f});
    driver->Step();
    for (int i = 1; i <= 5; ++i) {
        // Five moves of 20 carry the pointer from y 250 to 150, dragging the content upwards.
        Input::SimulateMouseMove({150.f, 250.f - 20.f * i});
        driver->Step();
    }
    Input::SimulateMouseUp({150.f, 150.f});
    driver->Step();
    // Taken after the frame that saw the release, so any further movement comes from the velocity
    // and not from the pointer.
    float released = content->GetAnchoredPosition().y;
    EXPECT_GT(s->GetVelocity().y, 0.f);
    driver->Step(10);
    EXPECT_GT(content->GetAnchoredPosition().y, released);
}

TEST_F(WidgetTree, InputFieldEditsWithCaretSelectionClipboardAndLimits)
{
    InputField* f = CreateInputField(canvas->GetTransform(), "name");
    Place(dynamic_cast<RectTransform*>(f->GetTransform()), 0.f, 0.f, 300.f, 36.f);
    std::vector<std::string> submitted;
    f->onSubmit.Subscribe([&](const std::string& s) { submitted.push_back(s); });
    driver->Step();
    Click(Centre(f));
    // Typed text goes to the focused field, so without focus none of the later steps would mean
    // anything.
    ASSERT_TRUE(f->IsFocused());
    Input::SimulateText("hello");
    driver->Step();
    EXPECT_EQ(f->GetText(), "hello");
    EXPECT_EQ(f->textComponent->GetText(), "hello");
    // The two flags are shift and control. The caret goes from 5 to 4, then two shifted moves
    // extend the selection back to 2, covering characters 2 and 3.
    f->ProcessKey(KeyCode::LeftArrow, false, false);
    f->ProcessKey(KeyCode::LeftArrow, true, false);
    f->ProcessKey(KeyCode::LeftArrow, true, false);  // selects "ll"
    EXPECT_EQ(f->GetSelectedText(), "ll");
    // Cutting removes the selection and keeps "ll" on the clipboard for the paste below.
    f->ProcessKey(KeyCode::X, false, true);
    EXPECT_EQ(f->GetText(), "heo");
    // The cut left the caret at 2. Without this move the paste would land before the "o".
    f->ProcessKey(KeyCode::End, false, false);
    f->ProcessKey(KeyCode::V, false, true);
    EXPECT_EQ(f->GetText(), "heoll");
    f->ProcessKey(KeyCode::Backspace, false, false);
    EXPECT_EQ(f->GetText(), "heol");
    f->Insert("é!");
    EXPECT_EQ(f->GetText(), "heolé!");
    f->ProcessKey(KeyCode::Backspace, false, false);
    f->ProcessKey(KeyCode::Backspace, false, false);  // removes the two-byte character whole
    EXPECT_EQ(f->GetText(), "heol");
    // Sent as real input, not through ProcessKey, so the whole path from key to submit event is
    // covered. Submitting also ends the focus.
    Input::SimulateKey(KeyCode::Return, true);
    driver->Step();
    EXPECT_EQ(submitted, std::vector<std::string>{"heol"});
    EXPECT_FALSE(f->IsFocused());

    f->characterLimit = 3;
    f->contentType = InputField::ContentType::IntegerNumber;
    // The text is emptied before activation, because activation stores the text that Escape brings
    // back.
    f->SetText("");
    f->ActivateInputField();
    // The letter is dropped, and so is the minus, which is only valid at the start. The three
    // digits left just fill the limit.
    f->Insert("4a-25");
    EXPECT_EQ(f->GetText(), "425");
    f->ProcessKey(KeyCode::Escape, false, false);  // cancel restores the text from activation
    EXPECT_EQ(f->GetText(), "");
}

TEST_F(WidgetTree, DropdownOpensAListAndChoosingSetsTheValue)
{
    Dropdown* d = CreateDropdown(canvas->GetTransform(), {"One", "Two", "Three"});
    Place(dynamic_cast<RectTransform*>(d->GetTransform()), 100.f, 100.f, 200.f, 36.f);
    // -1 is no option's index, so a value of 2 later proves that the event was raised.
    int changed = -1;
    d->onValueChanged.Subscribe([&](int v) { changed = v; });
    driver->Step();
    EXPECT_EQ(d->captionText->GetText(), "One");
    Click(Centre(d));
    ASSERT_TRUE(d->IsExpanded());
    // The list's children follow the order of the options, so child 2 is "Three".
    Transform* item = d->GetListObject()->GetTransform()->GetChild(2);
    // The new list needs a frame before the item's rectangle can be read for the click.
    driver->Step();
    Click(Centre(item));
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(d->captionText->GetText(), "Three");
    EXPECT_FALSE(d->IsExpanded());
    // A click outside the open list closes it without a change.
    Click(Centre(d));
    ASSERT_TRUE(d->IsExpanded());
    Click({1000.f, 600.f});
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(d->GetValue(), 2);
}

// A blocker over a button takes its clicks; a trigger over an area clicks for the whole area, and a blocker
// above the trigger takes those in turn.
TEST_F(WidgetTree, RaycastBlockersTakeThePointerAndTriggersClickForTheirArea)
{
    Button* below = CreateButton(canvas->GetTransform(), "Below");
    Place(dynamic_cast<RectTransform*>(below->GetTransform()), 100.f, 100.f, 200.f, 40.f);
    int belowClicks = 0;
    below->OnClick().Subscribe([&] { ++belowClicks; });
    // A click before anything is laid on top shows that the button works, so the unchanged count
    // later is due to the trigger.
    Click(Centre(below));
    ASSERT_EQ(belowClicks, 1);

    // Created after the button, the trigger lies above it, and without being placed it fills the
    // canvas.
    RaycastTrigger* area = UiFactory::CreateRaycastTrigger(canvas->GetTransform(), "Area");
    int areaClicks = 0;
    area->OnClick().Subscribe([&] { ++areaClicks; });
    Click(Centre(below));
    Click({1200.f, 700.f});
    EXPECT_EQ(belowClicks, 1);
    // One click fell over the button and one in the far corner of the screen, and both went to the
    // trigger.
    EXPECT_EQ(areaClicks, 2) << "the whole canvas is the trigger's";

    RaycastBlocker* blocker = UiFactory::CreateRaycastBlocker(canvas->GetTransform(), "Blocker");
    Click(Centre(below));
    EXPECT_EQ(areaClicks, 2);
    EXPECT_EQ(belowClicks, 1);
    // The blocker lets the pointer through once it is no longer a raycast target. The click then
    // lands on the trigger below it, still not on the button.
    blocker->raycastTarget = false;
    Click(Centre(below));
    EXPECT_EQ(areaClicks, 3);
    // Templates and scene files name them.
    RegisterUiTypes();
    EXPECT_NE(TypeRegistry::FindComponent("UI.RaycastBlocker"), nullptr);
    EXPECT_NE(TypeRegistry::FindComponent("UI.RaycastTrigger"), nullptr);
}

TEST_F(WidgetTree, SliderFollowsTheDragAndKeys)
{
    Slider* s = CreateSlider(canvas->GetTransform(), 0.f, 10.f, 0.f);
    s->wholeNumbers = true;
    Place(dynamic_cast<RectTransform*>(s->GetTransform()), 100.f, 100.f, 220.f, 24.f);
    driver->Step();
    // The handle area is inset 10 on both sides: 110..310.
    Input::SimulateMouseMove({110.f, 112.f});
    driver->Step();
    // The press is at the left end of the handle's range, where the value 0 places it, so the
    // value changes only through the move that follows.
    Input::SimulateMouseDown({110.f, 112.f});
    driver->Step();
    Input::SimulateMouseMove({230.f, 112.f});
    driver->Step();
    Input::SimulateMouseUp({230.f, 112.f});
    driver->Step();
    // (230 - 110) / 200 = 0.6 of a range of 10.
    EXPECT_FLOAT_EQ(s->GetValue(), 6.f);
    AxisEventData right;
    right.moveDir = MoveDirection::Right;
    // With whole numbers a move changes the value by one. The event is marked as used, which shows
    // that the slider took it.
    s->OnMove(right);
    EXPECT_FLOAT_EQ(s->GetValue(), 7.f);
    EXPECT_TRUE(right.used);
}

}  // namespace

namespace {

TEST_F(WidgetTree, CopiesOfWidgetsPointAtTheirOwnPartsAndNamesResolve)
{
    // Components can be added by name only once their types are registered.
    RegisterUiTypes();
    Slider* s = CreateSlider(canvas->GetTransform(), 0.f, 1.f, 0.5f);
    Place(dynamic_cast<RectTransform*>(s->GetTransform()), 0.f, 0.f, 200.f, 24.f);
    Button* b = CreateButton(canvas->GetTransform(), "Original");
    int originalClicks = 0;
    b->OnClick().Subscribe([&] { ++originalClicks; });
    Slider* s2 = Instantiate(*s, canvas->GetTransform());
    Button* b2 = Instantiate(*b, canvas->GetTransform());
    ASSERT_NE(s2, s);
    // References into the copied subtree must be turned to the copy's own parts; otherwise
    // dragging the copy would move the original's handle.
    EXPECT_TRUE(s2->handleRect->IsChildOf(s2->GetTransform()));
    EXPECT_TRUE(s2->fillRect->IsChildOf(s2->GetTransform()));
    // The slider's target graphic sits two levels below it, so its grandparent must be the copied
    // slider.
    EXPECT_EQ(s2->targetGraphic.Get()->GetGameObject()->GetParent()->GetParent(), s2->GetGameObject());
    EXPECT_EQ(b2->targetGraphic.Get(), b2->GetComponent<Image>());
    // Subscriptions are not carried over: pressing the copy must not run the original's callback.
    b2->Press();
    EXPECT_EQ(originalClicks, 0);

    GameObject* o = GameObject::Create("Named", canvas->GetTransform());
    // The object starts with a plain transform. Adding a rectangle by name replaces it, which the
    // last check confirms by asking the object for its transform.
    EXPECT_NE(dynamic_cast<RectTransform*>(o->AddComponent("UI.RectTransform")), nullptr);
    EXPECT_NE(dynamic_cast<Image*>(o->AddComponent("UI.Image")), nullptr);
    EXPECT_NE(dynamic_cast<VerticalLayoutGroup*>(o->AddComponent("UI.VerticalLayoutGroup")), nullptr);
    EXPECT_NE(dynamic_cast<RectTransform*>(o->GetTransform()), nullptr);
}

}  // namespace

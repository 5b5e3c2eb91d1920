// Text cycles, position toggles, radial and ellipse layouts, scaler adaptation, empty-group padding,
// letter fades, animator speed and the small bound-action components.
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "UiFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/AnimatorSpeedModifier.h"
#include "engine/ui/CanvasScalerAdaptor.h"
#include "engine/ui/EmptyLayoutGroupPaddingRemover.h"
#include "engine/ui/LetteringEffect.h"
#include "engine/ui/RadialLayout.h"
#include "engine/ui/RectTransformPositionToggler.h"
#include "engine/ui/TextCycle.h"
#include "engine/ui/UiActionComponents.h"
#include "engine/ui/UiRegistry.h"
#include "engine/core/Template.h"
#include "engine/core/Random.h"

using namespace engine;
using namespace engine::UiFactory;

namespace {

// Gives each test a fresh canvas and clears the static hooks that tests install. Components are
// added straight to objects and then driven by stepping the driver or by calling their methods.
class InterfaceComponentsTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        canvas = CreateCanvas("Canvas");
    }
    void TearDown() override
    {
        // These hooks are static and outlive the test that set them. Without the reset, a later
        // test would run with this one's aspect ratio, speed scaler or reloading state.
        EllipsisLayout::MainCameraAspectProvider = nullptr;
        AnimatorSpeedModifier::FeedbackAnimatorScaler = nullptr;
        EventOnReloading::IsReloadingGameProvider = nullptr;
        UiTest::TearDown();
    }
    Text* MakeLabel(const std::string& text) { return CreateText(canvas->GetTransform(), text); }
    Canvas* canvas = nullptr;
};

TEST_F(InterfaceComponentsTest, TextCycleStepsThroughDotsOncePerDelay)
{
    Text* label = MakeLabel("");
    auto* cycle = label->GetGameObject()->AddComponent<TextCycle>();
    cycle->Values = {".", "..", "..."};
    // The quarter second offsets every later check. Readings at 0.25, 0.75, 1.25 and 1.75 seconds
    // fall midway between changes half a second apart, so a frame more or less does not alter the
    // result.
    driver->StepSeconds(0.25);
    EXPECT_EQ(label->GetText(), ".");
    driver->StepSeconds(0.5);
    EXPECT_EQ(label->GetText(), "..");
    driver->StepSeconds(0.5);
    EXPECT_EQ(label->GetText(), "...");
    driver->StepSeconds(0.5);
    EXPECT_EQ(label->GetText(), ".");

    // Started twice in a row: still one change per delay.
    cycle->StartAnimation(true);
    cycle->StartAnimation(true);
    // Starting shows the first value at once, before any step runs.
    EXPECT_EQ(label->GetText(), ".");
    driver->StepSeconds(0.25);
    EXPECT_EQ(label->GetText(), ".");
    driver->StepSeconds(0.5);
    // If both starts kept a loop running, two changes would land in this interval and the label
    // would already read "...".
    EXPECT_EQ(label->GetText(), "..");
    driver->StepSeconds(0.5);
    EXPECT_EQ(label->GetText(), "...");

    // Disabled, the cycle stops; enabling again does not restart it.
    cycle->SetEnabled(false);
    cycle->SetEnabled(true);
    driver->StepSeconds(1.5);
    EXPECT_EQ(label->GetText(), "...");
}

TEST_F(InterfaceComponentsTest, TextCycleReplacesMarkerOrFillsFormat)
{
    Text* label = MakeLabel("Waiting#");
    auto* cycle = label->GetGameObject()->AddComponent<TextCycle>();
    cycle->Values = {".", "..", "..."};
    // The marker is looked up in the text the label started with, not in what is shown. After the
    // first change "Waiting." has no "#" left, yet the next value still gives "Waiting..".
    cycle->ReplaceText = "#";
    driver->StepSeconds(0.25);
    EXPECT_EQ(label->GetText(), "Waiting.");
    driver->StepSeconds(0.5);
    EXPECT_EQ(label->GetText(), "Waiting..");

    Text* formatted = MakeLabel("Ann");
    auto* words = formatted->GetGameObject()->AddComponent<TextCycle>();
    // With no ReplaceText, the label's starting text becomes item {0} of each value, so "Ann"
    // turns "{0} plays" into "Ann plays".
    words->Values = {"{0} plays", "{0} waits"};
    driver->StepSeconds(0.25);
    EXPECT_EQ(formatted->GetText(), "Ann plays");
    // A string argument takes the place of the starting text, and the cycle begins again at its
    // first value. The explicit std::string matters beside a bool overload: a bare literal is a
    // pointer, and its conversion to bool ranks ahead of the one to std::string.
    words->StartAnimation(std::string("Bo"));
    EXPECT_EQ(formatted->GetText(), "Bo plays");

    // The values are composite formats of the one text: widths, braces and unknown items as written.
    Text* aligned = MakeLabel("Cy");
    auto* items = aligned->GetGameObject()->AddComponent<TextCycle>();
    // Traced with "Cy": {0,4} pads on the left to "  Cy", {0,-4} pads on the right to "Cy  ", and
    // {{ and }} give literal braces around the item. {1} has no argument and stays as written,
    // while the :x suffix has no effect on text.
    items->Values = {"[{0,4}] {{{0}}}", "[{0,-4}] {1} {0:x}"};
    driver->StepSeconds(0.25);
    EXPECT_EQ(aligned->GetText(), "[  Cy] {Cy}");
    driver->StepSeconds(0.5);
    EXPECT_EQ(aligned->GetText(), "[Cy  ] {1} Cy");
}

TEST_F(InterfaceComponentsTest, TextCycleConfigurationErrorsLeaveItIdle)
{
    Text* label = MakeLabel("keep");
    auto* cycle = label->GetGameObject()->AddComponent<TextCycle>();
    // A single value gives nothing to alternate with, so the label keeps its own text and the
    // value is not shown even once.
    cycle->Values = {"only"};
    driver->StepSeconds(1.0);
    EXPECT_EQ(label->GetText(), "keep");

    RectTransform* bare = CreateRect("Bare", canvas->GetTransform());
    auto* noLabel = bare->GetGameObject()->AddComponent<TextCycle>();
    noLabel->Values = {"a", "b"};
    driver->StepSeconds(1.0);
    noLabel->StartAnimation(true);  // no label: nothing to show, no failure
    EXPECT_TRUE(noLabel->GetEnabled());
}

TEST_F(InterfaceComponentsTest, PositionTogglerSetsOrAddsOffsets)
{
    RectTransform* rect = CreateRect("Card", canvas->GetTransform());
    rect->SetAnchoredPosition({10.f, 20.f});
    auto* toggler = rect->GetGameObject()->AddComponent<RectTransformPositionToggler>();
    toggler->Action = RectTransformPositionToggler::ToggleAction::ADD_OFFSET;
    toggler->ToApply = {0.f, 100.f};
    // The toggler starts untoggled, so switching it off here must not subtract an offset that was
    // never added.
    toggler->SetToggle(false);
    EXPECT_EQ(rect->GetAnchoredPosition(), (Vector2{10.f, 20.f}));
    toggler->Toggle();
    EXPECT_EQ(rect->GetAnchoredPosition(), (Vector2{10.f, 120.f}));
    toggler->SetToggle(true);  // already toggled: no second offset
    EXPECT_EQ(rect->GetAnchoredPosition(), (Vector2{10.f, 120.f}));
    // Toggling back takes the offset off again: 120 - 100 = 20.
    toggler->Toggle();
    EXPECT_EQ(rect->GetAnchoredPosition(), (Vector2{10.f, 20.f}));

    // The action is switched while untoggled. In this mode the position is replaced rather than
    // shifted, so going back relies on the remembered position (10, 20) and not on subtracting
    // ToApply.
    toggler->Action = RectTransformPositionToggler::ToggleAction::SET_ANCHOR_POS;
    toggler->ToApply = {-5.f, -5.f};
    toggler->Toggle();
    EXPECT_EQ(rect->GetAnchoredPosition(), (Vector2{-5.f, -5.f}));
    toggler->Toggle();
    EXPECT_EQ(rect->GetAnchoredPosition(), (Vector2{10.f, 20.f}));
}

TEST_F(InterfaceComponentsTest, EllipseLayoutPlacesChildrenOnACircleOnANarrowScreen)
{
    // This aspect ratio selects the plain circle. The wide value set further down selects the
    // flattened shape.
    EllipsisLayout::MainCameraAspectProvider = [] { return 1.33f; };
    RectTransform* group = CreateRect("Ring", canvas->GetTransform());
    group->SetSizeDelta({200.f, 200.f});
    std::vector<RectTransform*> items;
    // Four items over 360 degrees stand 90 degrees apart. Half of the 200 unit group times a
    // distance of 1 gives a radius of 100, hence the expected points.
    for (int i = 0; i < 4; ++i) items.push_back(CreateRect("Item", group));
    RectTransform* ignored = CreateRect("Ignored", group);
    // The ignored child must keep its own position and must not be counted: with five items the
    // step would be 72 degrees and the other four would miss their expected points.
    ignored->GetGameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    ignored->SetAnchoredPosition({7.f, 7.f});
    auto* layout = group->GetGameObject()->AddComponent<EllipsisLayout>();
    layout->MinAngle = 0.f;
    layout->MaxAngle = 360.f;
    layout->m_Distance = 1.f;
    // Called directly, so the children are placed without waiting for a frame's layout pass.
    layout->CalculateLayoutInputHorizontal();
    const Vector2 expected[] = {{100.f, 0.f}, {0.f, 100.f}, {-100.f, 0.f}, {0.f, -100.f}};
    for (int i = 0; i < 4; ++i) {
        // Compared with a tolerance because the cosine of 90 degrees in floating point is a tiny
        // number rather than exactly 0.
        EXPECT_NEAR(items[i]->GetAnchoredPosition().x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(items[i]->GetAnchoredPosition().y, expected[i].y, 1e-3f) << i;
        // Pivot and anchors are moved to the centre, so an anchored position counts from the
        // middle of the group.
        EXPECT_EQ(items[i]->GetPivot(), (Vector2{0.5f, 0.5f}));
        EXPECT_EQ(items[i]->GetAnchorMin(), (Vector2{0.5f, 0.5f}));
    }
    EXPECT_EQ(ignored->GetAnchoredPosition(), (Vector2{7.f, 7.f}));

    // A wide screen and an even count flattens the circle to the vertical ratio: (a - b) leaves b sin.
    EllipsisLayout::MainCameraAspectProvider = [] { return 2.f; };
    layout->m_VerticalRatio = 0.5f;  // a = 100, b = 50
    // Item 1 of 4 stands at 90 degrees, where the sine is 1, so y is 100 - 50 = 50 instead of the
    // circle's 100.
    Vector3 top = layout->GetPositionForItem(1, 4);
    EXPECT_NEAR(top.y, 100.f - 1.f * 50.f * 1.f, 1e-3f);
    // Odd count: x stretched towards a.
    Vector3 right = layout->GetPositionForItem(0, 3);
    // Item 0 stands at 0 degrees, where the cosine is 1: the 50 of b plus a stretch of 50 reaches
    // the full 100.
    EXPECT_NEAR(right.x, 50.f + 50.f, 1e-3f);

    RadialLayout radial;
    radial.MaxAngle = 360.f;
    // The start angle shifts the first item from the right to the top: cos 90 = 0 and sin 90 = 1,
    // on a circle of radius 1.
    radial.StartAngle = 90.f;
    Vector3 first = radial.GetPositionForItem(0, 2);
    EXPECT_NEAR(first.x, 0.f, 1e-5f);
    EXPECT_NEAR(first.y, 1.f, 1e-5f);
}

TEST_F(InterfaceComponentsTest, CanvasScalerAdaptorFollowsAspectRatio)
{
    struct Case {
        int w, h;
        float multiplier;
        float match;
    };
    // The reference ratio is 1920 / 1080, about 1.78. 2400x1080 is wider (2.22), so the match is
    // the ratio times the multiplier, about 1.11. The same ratio gives 0, and the narrower
    // 1280x1024 (1.25) gives 1.
    const Case cases[] = {{2400, 1080, 0.5f, 2400.f / 1080.f * 0.5f}, {1920, 1080, 0.5f, 0.f}, {1280, 1024, 0.5f, 1.f}};
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        GameObject* o = GameObject::Create("Scaled");
        o->AddComponent<RectTransform>();
        auto* scaler = o->AddComponent<CanvasScaler>();
        scaler->referenceResolution = {1920.f, 1080.f};
        // Deactivated before the adaptor is added, so that its multiplier is in place by the time
        // activation makes it compute the match.
        o->SetActive(false);
        auto* adaptor = o->AddComponent<CanvasScalerAdaptor>();
        adaptor->AdjustAspectRatioMultiplier = c.multiplier;
        // Activation alone has to set the match, since no frame is stepped before the check.
        o->SetActive(true);
        EXPECT_NEAR(scaler->matchWidthOrHeight, c.match, 1e-4f) << c.w << "x" << c.h;
        Object::Destroy(o);
    }
    // Follows the resolution notification until destroyed.
    Screen::SetSize(1920, 1080);
    GameObject* o = GameObject::Create("Live");
    auto* scaler = o->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1920.f, 1080.f};
    // Added to an active object, the adaptor applies itself at once. 1920x1080 equals the
    // reference ratio, so the match is 0.
    o->AddComponent<CanvasScalerAdaptor>();
    EXPECT_EQ(scaler->matchWidthOrHeight, 0.f);
    Screen::SetSize(1280, 1024);
    // The test raises the notification itself after changing the size. The screen is now narrower
    // than the reference, which moves the match from 0 to 1.
    CanvasScalerAdaptor::OnUpdateResolution().Raise();
    EXPECT_EQ(scaler->matchWidthOrHeight, 1.f);
    Object::Destroy(o);
    CanvasScalerAdaptor::OnUpdateResolution().Raise();  // no stale listener
}

TEST_F(InterfaceComponentsTest, EmptyGroupDropsItsPaddingUntilAChildIsActive)
{
    RectTransform* group = CreateRect("Group", canvas->GetTransform());
    auto* layout = group->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    layout->padding = {4, 5, 6, 7};
    RectTransform* child = CreateRect("Child", group);
    child->GetGameObject()->SetActive(false);
    auto* remover = group->GetGameObject()->AddComponent<EmptyLayoutGroupPaddingRemover>();
    // The remover keeps its own copy of the padding. It later clears the live value on the group,
    // so this copy is the only place the numbers can come back from.
    EXPECT_EQ(remover->GetInitialLayoutPadding(), (RectOffset{4, 5, 6, 7}));
    group->SetSizeDelta({50.f, 50.f});
    driver->Step();
    // A child that exists but is inactive does not count as content, so the padding drops to zero
    // on all four sides.
    EXPECT_EQ(layout->padding, RectOffset{});
    child->GetGameObject()->SetActive(true);
    // The new size gives the group a change of dimensions to react to, together with the child
    // that has just become active.
    group->SetSizeDelta({60.f, 50.f});
    driver->Step();
    EXPECT_EQ(layout->padding, (RectOffset{4, 5, 6, 7}));
}

TEST_F(InterfaceComponentsTest, LettersReachFullOpacityAfterTheirDelay)
{
    // The letters' delays are random, so a fixed seed makes the fading check below give the same
    // result on every run.
    engine::Random::InitState(3);
    Text* label = MakeLabel("ab c");
    // Kept inactive while the effect is set up, so activation starts the fades with these times
    // and this curve rather than with the defaults.
    label->GetGameObject()->SetActive(false);
    auto* effect = label->GetGameObject()->AddComponent<LetteringEffect>();
    effect->textAnimTime = 0.5f;
    effect->charAnimTime = 0.2f;
    // A straight line from 0 to 1, so opacity grows evenly over charAnimTime.
    effect->alphaCurve.keys = {{0.f, 0.f}, {1.f, 1.f}};
    label->GetGameObject()->SetActive(true);
    driver->Step();
    EXPECT_EQ(effect->GetRoutineCount(), 3u);  // the space gets none
    driver->StepSeconds(0.1);
    bool anyFading = false;
    // Indices 0, 1 and 3 are the letters of "ab c", and index 2 is the space. A fade takes 0.2
    // seconds, so after about 0.1 at least one letter must still be below 255.
    for (std::size_t i : {0u, 1u, 3u}) anyFading |= effect->GetCharacterAlpha(i) < 255;
    EXPECT_TRUE(anyFading);
    // The label draws each letter on its own, with its alpha; faded-out letters are not drawn.
    DrawList list;
    label->Populate({&list, {0.f, 0.f, 200.f, 40.f}, 1.f, 1.f});
    std::size_t drawnLetters = 1;  // the space keeps its alpha
    // The expected number of commands follows the alphas of this very moment, so the check does
    // not depend on which letters the random delays favoured.
    for (std::size_t i : {0u, 1u, 3u}) drawnLetters += effect->GetCharacterAlpha(i) > 0;
    ASSERT_EQ(list.Size(), drawnLetters);
    float previousX = -1.f;
    for (const DrawCommand& c : list.Commands()) {
        EXPECT_EQ(c.text.size(), 1u);
        // Strictly growing x shows that every piece has a place of its own to the right of the one
        // before it.
        EXPECT_GT(c.rect.x, previousX);
        previousX = c.rect.x;
    }

    // The longest start delay (0.5), one whole fade (0.2) and a margin of 0.05 for frame rounding.
    // After that no letter can still be fading.
    driver->StepSeconds(0.5 + 0.2 + 0.05);
    for (std::size_t i : {0u, 1u, 3u}) EXPECT_EQ(effect->GetCharacterAlpha(i), 255) << i;
    list.Clear();
    label->Populate({&list, {0.f, 0.f, 200.f, 40.f}, 1.f, 1.f});
    ASSERT_EQ(list.Size(), 4u);
    EXPECT_EQ(list.Commands()[0].text, "a");
    EXPECT_EQ(list.Commands()[3].text, "c");
    // A finished letter multiplies the label's own alpha by 1, so the effect leaves no trace in
    // the colour.
    EXPECT_FLOAT_EQ(list.Commands()[3].color.a, label->color.a);
    Object::Destroy(label->GetGameObject());
    driver->Step();
}

namespace {
// Glyphs hinted to whole pixels, as a real face draws them: a size's advance is not scale times
// the advance of the unscaled size.
struct WholePixelMetrics : FontMetrics {
    float Advance(std::string_view utf8, float size, bool, bool, FontRole) override
    {
        float n = 0.f;
        // Walks by code point rather than by byte, so a character of several bytes counts once.
        for (std::size_t at = 0; at < utf8.size(); at = NextCodePoint(utf8, at)) ++n;
        // At size 13 an advance is round(7.15) = 7, which scaled by 1.5 is 10.5, but at size 20 it
        // is round(11) = 11. Pieces placed by the scaled figure would fall behind by half a unit
        // per character, or 6.5 over the 13 characters of "Generation 3 ".
        return n * std::round(size * 0.55f);
    }
    float LineHeight(float size) override { return size * 1.2f; }
    bool HasGlyph(char32_t, FontRole) override { return true; }
};
}  // namespace

TEST_F(InterfaceComponentsTest, ColouredRunsKeepTheirNeighboursSpacesWhenScaled)
{
    SetFontMetrics(std::make_shared<WholePixelMetrics>());
    // Fetched after the new metrics are installed, so the test measures with the same numbers the
    // label is laid out with.
    FontMetrics& m = ActiveFontMetrics();
    struct Case {
        TextAnchor anchor;
        bool lettering;
    };
    for (Case c : {Case{TextAnchor::UpperLeft, false}, Case{TextAnchor::UpperRight, false},
                   Case{TextAnchor::UpperCenter, false}, Case{TextAnchor::UpperLeft, true}}) {
        // Packs both settings into one number for the failure message: the anchor's value times
        // ten, plus 1 when lettering is on.
        SCOPED_TRACE(static_cast<int>(c.anchor) * 10 + c.lettering);
        Text* label = MakeLabel("Generation 3 <color=#FF0000>Ada</color>: action");
        label->fontSize = 13;
        label->alignment = c.anchor;
        LetteringEffect* effect = nullptr;
        if (c.lettering) {
            effect = label->GetGameObject()->AddComponent<LetteringEffect>();
            // With no delay and no fade time every letter is opaque after the short step. None is
            // left out of the draw list, so the joined text can be compared whole.
            effect->textAnimTime = 0.f;
            effect->charAnimTime = 0.f;
            driver->StepSeconds(0.1);
        }
        const float scale = 1.5f;
        // The drawing area is in scaled units, 300 * 1.5 = 450 wide from x = 10 to 460, while the
        // label's own size below stays in unscaled ones.
        const Rect rect{10.f, 0.f, 300.f * scale, 40.f};
        label->GetRectTransform()->SetSizeDelta({300.f, 40.f});
        DrawList list;
        label->Populate({&list, rect, scale, 1.f});
        // At least the text before the coloured run, the run itself and the text after it. With
        // lettering on there is one piece per character.
        ASSERT_GE(list.Size(), 3u);
        // Each drawn piece starts at or after the end of the one before it, measured at its drawn size.
        float end = rect.x;
        std::string drawn;
        for (const DrawCommand& d : list.Commands()) {
            EXPECT_GE(d.rect.x, end - 0.01f) << "'" << d.text << "' covers the piece before it";
            // The right edge of this piece at the size it was drawn with, which is the least x the
            // next piece may have.
            end = d.rect.x + m.Advance(d.text, static_cast<float>(d.fontSize), false, false, FontRole::UI);
            drawn += d.text;
        }
        // The colour tags are not drawn, but the space before the run and the text right after it
        // must both survive the split.
        EXPECT_EQ(drawn, "Generation 3 Ada: action");
        EXPECT_LE(end, rect.xMax() + 0.01f);
        // Right alignment must bring the last piece exactly to the edge. An error in the summed
        // widths would show here as a gap or an overrun.
        if (c.anchor == TextAnchor::UpperRight) {
            EXPECT_NEAR(end, rect.xMax(), 0.01f);
        }
        Object::Destroy(label->GetGameObject());
        driver->Step();
    }
    // The metrics are shared by all labels, so the whole-pixel ones are taken out again before the
    // next test measures text.
    SetFontMetrics(nullptr);
}

TEST_F(InterfaceComponentsTest, AnimatorSpeedFollowsTheScaler)
{
    AnimatorSpeedModifier::FeedbackAnimatorScaler = [](float v) { return v * 2.f; };
    GameObject* o = GameObject::Create("Anim");
    auto* animator = o->AddComponent<Animator>();
    animator->speed = 1.5f;
    auto* modifier = o->AddComponent<AnimatorSpeedModifier>();
    // Adding the component takes the animator's current speed as its factor and applies it scaled:
    // 1.5 * 2 = 3. The getter reports the scaled value too.
    EXPECT_FLOAT_EQ(animator->speed, 3.f);
    EXPECT_FLOAT_EQ(modifier->GetSpeedFactor(), 3.f);
    modifier->SetSpeedFactor(1.f);
    EXPECT_FLOAT_EQ(animator->speed, 3.f);  // not applied yet
    modifier->OnAnimationSpeedFactorChanged();
    EXPECT_FLOAT_EQ(animator->speed, 3.f);  // waits a frame while active
    driver->Step(2);
    // The factor of 1 set above has now gone through the scaler: 1 * 2 = 2.
    EXPECT_FLOAT_EQ(animator->speed, 2.f);
    modifier->SetEnabled(false);
    modifier->SetSpeedFactor(5.f);
    // A disabled modifier ignores even a direct call. Otherwise the factor of 5 would make the
    // speed 10.
    modifier->ApplySpeedModifier();
    EXPECT_FLOAT_EQ(animator->speed, 2.f);
}

TEST_F(InterfaceComponentsTest, BoundActionComponents)
{
    // AnimationTrigger fires the trigger and tells OnSkip.
    GameObject* o = GameObject::Create("Splash");
    auto* animator = o->AddComponent<Animator>();
    std::string error;
    // The one transition out of Idle needs the Skip trigger, so reaching Done shows that the
    // trigger really arrived.
    animator->SetController(
        AnimatorController::FromJson(nlohmann::json::parse(R"({"parameters":[{"name":"Skip","type":"Trigger"}],
            "states":[{"name":"Idle"},{"name":"Done"}],
            "transitions":[{"from":"Idle","to":"Done","conditions":[{"mode":"If","parameter":"Skip"}]}]})"),
                                     &error));
    ASSERT_TRUE(animator->GetController()) << error;
    auto* trigger = o->AddComponent<AnimationTrigger>();
    int skipped = 0;
    trigger->OnSkip.Subscribe([&] { ++skipped; });
    // Without a target the call does nothing at all: OnSkip stays silent as well.
    trigger->TriggerAnimation();  // no target yet
    EXPECT_EQ(skipped, 0);
    trigger->targetAnimator = animator;
    trigger->triggerName = "Skip";
    trigger->TriggerAnimation();
    // The trigger is only set by the call. The animator takes the transition when the frame runs.
    driver->Step();
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Done");

    // ButtonClicker and ChangeButtonOnClick.
    Button* button = CreateButton(canvas->GetTransform(), "Go");
    auto* clicker = button->GetGameObject()->AddComponent<ButtonClicker>();
    int clicks = 0;
    button->OnClick().Subscribe([&] { ++clicks; });
    clicker->ClickButton(button);
    button->SetInteractable(false);
    // A click sent by code respects the interactable state just as a user's does, so the count
    // stays at 1.
    clicker->ClickButton(button);
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    auto* change = button->GetGameObject()->AddComponent<ChangeButtonOnClick>();
    change->m_Button = button;
    int replaced = 0;
    change->m_OnClick->Subscribe([&] { ++replaced; });
    change->ApplyChange();
    // The button now holds the very same event object, not a copy. Its former event, with the
    // subscriber that counts clicks, is no longer raised, which is why clicks stays at 1 below.
    EXPECT_EQ(button->GetOnClickShared(), change->m_OnClick);
    clicker->ClickButton(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(replaced, 1);

    // ChangeImageColor, RaycastImageAlphaThreshold, InactiveSelf.
    Image* image = CreatePanel(canvas->GetTransform(), "Panel", Color::White());
    auto* colour = image->GetGameObject()->AddComponent<ChangeImageColor>();
    colour->m_UIImage = image;
    colour->m_Color = Color{1.f, 0.f, 0.f, 1.f};
    colour->ApplyChange();
    EXPECT_EQ(image->color, (Color{1.f, 0.f, 0.f, 1.f}));
    auto* threshold = image->GetGameObject()->AddComponent<RaycastImageAlphaThreshold>();
    threshold->AlphaMaskThreshold = 0.4f;
    // The threshold was assigned after the component was added, so the check gives it a frame to
    // reach the image.
    driver->Step();
    EXPECT_FLOAT_EQ(image->alphaHitTestMinimumThreshold, 0.4f);
    auto* inactive = image->GetGameObject()->AddComponent<InactiveSelf>();
    // The argument is the inverse of SetActive: true switches the object off and false switches it
    // on.
    inactive->SetInactive(true);
    EXPECT_FALSE(image->GetGameObject()->GetActiveSelf());
    inactive->SetInactive(false);
    EXPECT_TRUE(image->GetGameObject()->GetActiveSelf());
}

TEST_F(InterfaceComponentsTest, EventOnReloadingMatchesTheGameState)
{
    struct Case {
        bool reloading;
        bool activateWhenReloading;
        bool fires;
    };
    // The four combinations of the two flags. The event fires exactly when they are equal, so "not
    // reloading" can be waited for as well as "reloading".
    const Case cases[] = {{false, true, false}, {true, true, true}, {false, false, true}, {true, false, false}};
    for (const Case& c : cases) {
        EventOnReloading::IsReloadingGameProvider = [&] { return c.reloading; };
        GameObject* o = GameObject::Create("Reload");
        auto* e = o->AddComponent<EventOnReloading>();
        e->m_ActivateWhenReloading = c.activateWhenReloading;
        int fired = 0;
        // Subscribed before the step, because the event is raised during the first frame and a
        // later subscriber would miss it.
        e->m_Trigger.Subscribe([&] { ++fired; });
        driver->Step();
        EXPECT_EQ(fired, c.fires ? 1 : 0) << c.reloading << c.activateWhenReloading;
        // Destroyed at the end of each case because its subscriber refers to that case's own
        // counter, which goes out of scope here.
        Object::Destroy(o);
    }
    // No running game counts as not reloading.
    EventOnReloading::IsReloadingGameProvider = nullptr;
    GameObject* o = GameObject::Create("Reload");
    auto* e = o->AddComponent<EventOnReloading>();
    e->m_ActivateWhenReloading = false;
    int fired = 0;
    e->m_Trigger.Subscribe([&] { ++fired; });
    driver->Step();
    EXPECT_EQ(fired, 1);
}

TEST_F(InterfaceComponentsTest, SettingsComeFromTemplates)
{
    // The "UI." names in the template are looked up among the registered types, so registration
    // has to come before the load.
    RegisterUiTypes();
    auto tmpl = std::make_shared<Template>();
    ASSERT_TRUE(tmpl->FromJson(nlohmann::json::parse(R"({"$type": "Template", "root": {"name": "Status",
        "components": [{"type": "UI.RectTransform"}, {"type": "UI.Text"},
                       {"type": "UI.TextCycle", "ChangeDelay": 0.25, "Values": ["on", "off"]},
                       {"type": "UI.RectTransformPositionToggler", "Action": 1, "ToApply": [0, 50]},
                       {"type": "UI.EllipsisLayout", "MaxAngle": 360, "m_VerticalRatio": 0.5},
                       {"type": "UI.LetteringEffect", "charAnimTime": 0.3, "alphaCurve": [[0, 0], [1, 1]]}]}})")));
    GameObject* o = tmpl->Instantiate(canvas->GetTransform());
    driver->StepSeconds(0.1);
    Text* label = o->GetComponent<Text>();
    EXPECT_EQ(label->GetText(), "on");
    // With a ChangeDelay of 0.25, 0.1 seconds still shows "on". The total of 0.35 is past the
    // first change and short of the second at 0.5, so it shows "off".
    driver->StepSeconds(0.25);
    EXPECT_EQ(label->GetText(), "off");
    auto* toggler = o->GetComponent<RectTransformPositionToggler>();
    // Enums are written as numbers in a template, and 1 stands for ADD_OFFSET.
    EXPECT_EQ(toggler->Action, RectTransformPositionToggler::ToggleAction::ADD_OFFSET);
    EXPECT_EQ(toggler->ToApply, (Vector2{0.f, 50.f}));
    auto* ellipse = o->GetComponent<EllipsisLayout>();
    EXPECT_EQ(ellipse->MaxAngle, 360.f);
    EXPECT_EQ(ellipse->m_VerticalRatio, 0.5f);
    auto* letters = o->GetComponent<LetteringEffect>();
    EXPECT_EQ(letters->charAnimTime, 0.3f);
    // Each inner pair of the list becomes one key of the curve.
    EXPECT_EQ(letters->alphaCurve.keys.size(), 2u);

    // A setting of the wrong type fails the load.
    auto bad = std::make_shared<Template>();
    // FromJson reports the mismatch by returning false, so a list setting given as a string is not
    // quietly skipped.
    EXPECT_FALSE(bad->FromJson(nlohmann::json::parse(R"({"$type": "Template", "root": {"name": "Bad",
        "components": [{"type": "UI.TextCycle", "Values": "not a list"}]}})")));
}

}  // namespace

// Rich-text parsing, wrapping, easing curves, tweens and sequences on scaled and unscaled time.
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Tween.h"

using namespace engine;

namespace {

// Rich text is parsed into styled runs, and those runs are laid out into lines whose breaks can be
// worked out by hand from fixed character widths. Easing curves are checked at both ends and at
// known points between, then tweens and sequences are driven frame by frame through the fixture's
// driver. The tween tests write into local variables through captured references, so those locals
// must outlive the frames that are stepped.
TEST(RichText, ParsesNestedTagsAndKeepsUnknownOnesAsText)
{
    auto runs = ParseRichText(
        "a<b>b<i>c</i></b><color=#FF000080>d</color><size=150%>e</size>"
        "<sprite name=\"icon/star\"><link=x>f</link><wat>g<color=nope>h",
        Color::White(), 20.f);
    // The eight runs are a, b, c, d, e, the sprite, f, and the tail from the unknown tag onwards.
    ASSERT_EQ(runs.size(), 8u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_TRUE(runs[1].bold && !runs[1].italic);
    EXPECT_TRUE(runs[2].bold && runs[2].italic);
    EXPECT_EQ(runs[3].text, "d");
    EXPECT_EQ(runs[3].color.ToHex(), "FF000080");
    // A percentage is taken of the base size passed to the parser: 150% of 20 is 30.
    EXPECT_FLOAT_EQ(runs[4].size, 30.f);
    EXPECT_EQ(runs[5].sprite, "icon/star");
    EXPECT_EQ(runs[6].link, "x");
    // An unknown tag and a colour that cannot be read both stay as plain characters, and since
    // neither changes the style they share one run with the letters around them.
    EXPECT_EQ(runs[7].text, "<wat>g<color=nope>h");
    EXPECT_EQ(StripRichText("<b>5</b> <color=#5CF5CC>MC</color>"), "5 MC");
}

TEST(RichText, WrapsAtSpacesBreaksLongWordsAndHonoursNewlines)
{
    // Stand-in metrics: 10 px text, 5.5 per character.
    auto runs = ParseRichText("aaaa bbbb cccc\nd", Color::White(), 10.f);
    // 60 px hold 10 characters. "aaaa bbbb" takes 9 (49.5 px), and adding " cccc" would make 14
    // (77 px), so the third word moves down; the space at the break is dropped.
    TextLayoutResult r = LayOutText(runs, {60.f, true, 1.f});
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_EQ(r.lines[0].runs[0].run.text, "aaaa bbbb");
    EXPECT_EQ(r.lines[1].runs[0].run.text, "cccc");
    EXPECT_EQ(r.lines[2].runs[0].run.text, "d");
    // Three lines of 12 px each, 1.2 times the text size.
    EXPECT_FLOAT_EQ(r.height, 36.f);
    TextLayoutResult unwrapped = LayOutText(runs, {60.f, false, 1.f});
    // Without wrapping only the newline splits the text, however wide a line becomes.
    EXPECT_EQ(unwrapped.lines.size(), 2u);
    TextLayoutResult broken = LayOutText(ParseRichText("abcdefghijklmnop", Color::White(), 10.f), {30.f, true, 1.f});
    ASSERT_EQ(broken.lines.size(), 4u);  // five characters (27.5) per line
    EXPECT_EQ(broken.lines[0].runs[0].run.text, "abcde");
    // Styled pieces of one word stay together.
    TextLayoutResult glued = LayOutText(ParseRichText("xx <b>ab</b>cd", Color::White(), 10.f), {30.f, true, 1.f});
    // "xx ab" alone would fit at 27.5 px, but "abcd" is one word in two styles and the full line
    // needs 38.5, so both runs move to the second line.
    ASSERT_EQ(glued.lines.size(), 2u);
    EXPECT_EQ(glued.lines[1].runs.size(), 2u);
}

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndMatchesKnownMidpoints)
{
    // Running up to Ease::Count brings a newly added curve into the end-point check without
    // touching this loop.
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
        Ease e = static_cast<Ease>(i);
        EXPECT_NEAR(EvaluateEase(e, 0.f), 0.f, 1e-5f) << EaseName(e);
        EXPECT_NEAR(EvaluateEase(e, 1.f), 1.f, 1e-5f) << EaseName(e);
    }
    struct Case {
        Ease e;
        float t, v;
    };
    // The values follow from the curve formulas. InOutCubic at 0.75 is 1 - 4 * 0.25^3 = 0.9375,
    // and InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.5f, 0.5f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.5f, 0.5f},
        {Ease::InSine, 0.5f, 1.f - std::cos(3.14159265f / 4.f)},
        {Ease::OutSine, 0.5f, std::sin(3.14159265f / 4.f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutCirc, 0.4f, 0.8f},
        {Ease::InOutCirc, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const Case& c : cases) EXPECT_NEAR(EvaluateEase(c.e, c.t), c.v, 1e-4f) << EaseName(c.e);
}

class TweenTest : public uitest::UiTest {};

TEST_F(TweenTest, ValuesFollowTheCurveWithDelayLoopsAndTimeScale)
{
    float v = 0.f;
    auto& t = TweenManager::To<float>([&] { return v; }, [&](float x) { v = x; }, 10.f, 1.f);
    t.SetEase(Ease::InQuad);
    t.SetDelay(0.5f);
    t.SetLoops(2, LoopType::Yoyo);
    // Quarter seconds are exact in binary, so the summed frame times land precisely on the ends of
    // the delay and of each loop.
    driver->SetFrameSeconds(0.25f);
    driver->Step(2);  // delay over
    EXPECT_FLOAT_EQ(v, 0.f);
    // Half a second into the first loop: 0.5 squared is 0.25, a quarter of the way to 10.
    driver->Step(2);
    EXPECT_FLOAT_EQ(v, 2.5f);  // InQuad at 0.5
    driver->Step(2);
    EXPECT_FLOAT_EQ(v, 10.f);
    driver->Step(1);
    EXPECT_FLOAT_EQ(v, 10.f * 0.75f * 0.75f);  // back down: t = 0.75
    // Three more frames end the second loop. A yoyo tween finishes where it began, and a finished
    // tween leaves the active list.
    driver->Step(3);
    EXPECT_FLOAT_EQ(v, 0.f);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);

    // Scaled time stops with the time scale; unscaled time does not.
    float scaled = 0.f, unscaled = 0.f;
    TweenManager::To<float>([&] { return scaled; }, [&](float x) { scaled = x; }, 1.f, 1.f).SetEase(Ease::Linear);
    TweenManager::To<float>([&] { return unscaled; }, [&](float x) { unscaled = x; }, 1.f, 1.f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    // One frame at normal speed brings both to 0.25. The next two run at time scale 0, so only the
    // unscaled tween goes on, to 0.75.
    driver->Step();
    Time::SetTimeScale(0.f);
    driver->Step(2);
    Time::SetTimeScale(1.f);
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_FLOAT_EQ(unscaled, 0.75f);
}

TEST_F(TweenTest, SequencesPlaceTweensIntervalsAndCallbacksOnOneTimeline)
{
    std::vector<std::string> log;
    float a = 0.f, b = 0.f;
    auto seq = TweenManager::CreateSequence();
    auto ta = std::make_shared<Tweener<float>>([&] { return a; }, [&](float x) { a = x; }, 1.f, 1.f);
    ta->SetEase(Ease::Linear);
    auto tb = std::make_shared<Tweener<float>>([&] { return b; }, [&](float x) { b = x; }, 4.f, 2.f);
    tb->SetEase(Ease::Linear);
    // The timeline is a from 0 to 1 s, a gap until 1.5 s, "mid" at 1.5 s, then b until 3.5 s,
    // where "end" and the completion callback follow.
    seq->Append(ta).AppendInterval(0.5f).AppendCallback([&] { log.push_back("mid"); }).Append(tb);
    TweenSettingsExtensions::AppendQueuedCallback(*seq, [&] { log.push_back("end"); });
    seq->OnComplete([&] { log.push_back("complete"); });
    driver->SetFrameSeconds(0.25f);
    driver->Step(2);
    EXPECT_FLOAT_EQ(a, 0.5f);
    driver->Step(4);  // 1.5 s: the interval ends, the callback runs
    EXPECT_EQ(log, std::vector<std::string>{"mid"});
    EXPECT_FLOAT_EQ(b, 0.f);
    // One second into the two-second tween b, so it is halfway to 4.
    driver->Step(4);  // 2.5 s
    EXPECT_FLOAT_EQ(b, 2.f);
    driver->Step(4);
    EXPECT_FLOAT_EQ(b, 4.f);
    EXPECT_EQ(log, (std::vector<std::string>{"mid", "end", "complete"}));
}

TEST_F(TweenTest, KilledAndDestroyedTargetsStopBeingWritten)
{
    float v = 0.f;
    auto& t = TweenManager::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.f, 1.f);
    t.SetId("fade");
    driver->Step();
    EXPECT_EQ(TweenManager::Kill("fade"), 1);
    // The value is taken after the kill, so the check holds whatever the default curve had reached
    // by then.
    float at = v;
    driver->Step(5);
    EXPECT_FLOAT_EQ(v, at);

    GameObject* o = GameObject::Create("Target");
    engine::Tweens::Move(o->GetTransform(), {10.f, 0.f, 0.f}, 1.f);
    driver->Step();
    // The tween is destroyed along with its target's life still ahead of it: one frame has written
    // the transform, and the following ones must leave it alone.
    Object::Destroy(o);
    driver->Step(5);  // writing a dead transform would crash here
}

}  // namespace

// Text with the real faces offscreen: roles, the symbol fallback and glyph query, best fit down to a floor
// and the ellipsis past it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/Startup.h"
#include "engine/render/TtfFontMetrics.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/OffscreenPictures.h"

using namespace engine;
using namespace engine::UiFactory;

namespace {

class RealText : public ::testing::Test {
protected:
    void SetUp() override
    {
        Input::Reset();
        engine = std::make_unique<HeadlessDriver>();
        ASSERT_TRUE(StartOffscreenPresentation(1280, 720));
        canvas = CreateCanvas("Canvas");
    }
    void TearDown() override
    {
        TweenManager::KillAll();
        Display::Close();
        engine.reset();
    }
    Text* Label(const std::string& text, float w, float h, int size)
    {
        Text* t = CreateText(canvas->GetTransform(), text, size);
        Place(t->GetRectTransform(), 20.f, 20.f + 60.f * labels++, w, h);
        return t;
    }
    static std::string LastLine(const TextLayoutResult& l)
    {
        std::string s;
        for (const PlacedRun& p : l.lines.back().runs) s += p.run.text;
        return s;
    }
    std::unique_ptr<HeadlessDriver> engine;
    Canvas* canvas = nullptr;
    int labels = 0;
};

TEST_F(RealText, FacesByRoleWithTheSymbolFaceBehindThem)
{
    ASSERT_TRUE(FontLibrary::HasOwnFace(FontRole::UI));
    ASSERT_TRUE(FontLibrary::HasOwnFace(FontRole::Mono));
    FontMetrics& m = ActiveFontMetrics();
    EXPECT_EQ(m.Advance("iiii", 16.f, false, false, FontRole::Mono),
              m.Advance("WWWW", 16.f, false, false, FontRole::Mono));
    EXPECT_LT(m.Advance("iiii", 16.f, false, false, FontRole::UI), m.Advance("WWWW", 16.f, false, false, FontRole::UI));
    EXPECT_NE(FontLibrary::FacePath(FontRole::UI, true, false), FontLibrary::FacePath(FontRole::Symbols, true, false));

    // A symbol the interface face lacks is drawn by the symbol face; a code point no face has is reported.
    EXPECT_TRUE(m.HasGlyph(U'A'));
    EXPECT_FALSE(FontLibrary::HasGlyph(FontRole::UI, U'\u2698'));
    EXPECT_TRUE(m.HasGlyph(U'\u2698'));
    EXPECT_TRUE(Renderer::HasGlyph(U'\u2698', FontRole::Mono));
    EXPECT_FALSE(m.HasGlyph(U'\U000F0001'));
    std::vector<FontLibrary::Piece> pieces = FontLibrary::Split("Bloom \u2698 now", FontRole::UI);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[1].face, FontRole::Symbols);
    EXPECT_EQ(pieces[1].text, "\u2698");
}

// Text in many sizes opens each font file once, shared by its sizes; a size drawn long ago measures alike.
TEST_F(RealText, SizesShareTheFaceOfTheirFile)
{
    FontMetrics& m = ActiveFontMetrics();
    const float first = m.Advance("Bloom \u2698 now", 11.f, true, false, FontRole::UI);
    EXPECT_GT(m.Advance("Width 12", 12.f, false, true, FontRole::UI), 0.f);
    const std::size_t files = FontLibrary::FileCount();
    const std::size_t sizes = FontLibrary::OpenCount();
    for (int size = 13; size < 80; ++size)
        EXPECT_GT(m.Advance("Width " + std::to_string(size), static_cast<float>(size), false, true, FontRole::UI), 0.f);
    EXPECT_EQ(FontLibrary::FileCount(), files);
    // At most one face a new size: a size another test drew already is open once.
    EXPECT_LE(FontLibrary::OpenCount(), sizes + 67);
    Renderer* r = Display::GetRenderer();
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->Font(11, true, false, FontRole::UI), nullptr);
    auto fresh = std::make_shared<TtfFontMetrics>();  // no widths remembered
    EXPECT_FLOAT_EQ(fresh->Advance("Bloom \u2698 now", 11.f, true, false, FontRole::UI), first);
}

// The fonts of a busy frame (20 sizes and styles), drawn frame after frame, are each opened once.
TEST_F(RealText, TheFontsOfAFrameStayOpenFromFrameToFrame)
{
    auto frame = [] {
        for (int k = 0; k < 20; ++k) ASSERT_NE(FontLibrary::Open(FontRole::UI, 10 + k / 2, k % 2 == 0, false), nullptr);
    };
    frame();
    const long opened = FontLibrary::OpenedCount();
    for (int again = 0; again < 3; ++again) frame();
    EXPECT_EQ(FontLibrary::OpenedCount(), opened);
}

TEST_F(RealText, TextShrinksToFitThenEllipsisesAtItsFloor)
{
    Text* fits = Label("Short", 300.f, 40.f, 28);
    Text* shrinks = Label("A project card text that needs two lines here", 300.f, 50.f, 28);
    Text* cut = Label(
        "A description far too long for its box even at the smallest size the interface allows, "
        "so it has to end early with an ellipsis",
        300.f, 36.f, 28);
    Text* oneLine = Label("A single line that cannot wrap and is too wide", 160.f, 30.f, 20);
    for (Text* t : {fits, shrinks, cut, oneLine}) {
        t->bestFit = true;
        t->bestFitMinSize = 13;
        t->ellipsis = true;
    }
    oneLine->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    engine->Step(2);
    EXPECT_EQ(fits->GetFittedSize(), 28);
    EXPECT_LT(shrinks->GetFittedSize(), 28);
    EXPECT_GT(shrinks->GetFittedSize(), 13);
    EXPECT_LE(shrinks->GetLayout().height, 50.f);
    EXPECT_EQ(LastLine(shrinks->GetLayout()).find("\u2026"), std::string::npos);

    for (Text* t : {cut, oneLine}) {
        SCOPED_TRACE(t->GetText());
        const TextLayoutResult& l = t->GetLayout();
        Rect r = t->GetRectTransform()->GetRect();
        EXPECT_EQ(t->GetFittedSize(), 13);
        EXPECT_LE(l.height, r.height + 0.01f);
        EXPECT_LE(l.width, r.width + 0.01f);
        std::string last = LastLine(l);
        ASSERT_GE(last.size(), 3u);
        EXPECT_EQ(last.substr(last.size() - 3), "\u2026");
    }
    SolwendTest::SaveFramePicture(SolwendTest::PicturesFolder("text-fit") / "text-fit.png");
}

// A fitted text given another colour once it was drawn is drawn in that colour.
TEST_F(RealText, AFittedTextTakesANewColourOnceItWasDrawn)
{
    for (bool ellipsisOnly : {false, true}) {
        Text* t = Label("Rules", 160.f, 30.f, 15);
        t->bestFit = !ellipsisOnly;
        t->ellipsis = true;
        t->color = Color::White();
        engine->Step(2);
        ASSERT_FALSE(t->GetLayout().lines.empty());
        t->color = Color::FromBytes(86, 156, 255);
        engine->Step(2);
        const TextLayoutResult& l = t->GetLayout();
        ASSERT_FALSE(l.lines.empty());
        ASSERT_FALSE(l.lines.front().runs.empty());
        EXPECT_EQ(l.lines.front().runs.front().run.color, t->color) << ellipsisOnly;
    }
}

TEST_F(RealText, WrappedLinesNeverRunPastTheirWidth)
{
    // Joined words measure wider than the sum of their parts with a real face; every width must still hold.
    const std::string text =
        "Place a city tile in the Senthe Metropolis slot above Drovia. Increase your credit "
        "production 2 steps. Raise the Drovia scale 2 steps.";
    for (int size : {13, 15, 20})
        for (float width = 120.f; width <= 320.f; width += 7.f) {
            TextLayoutResult l = LayOutText(ParseRichText(text, Color::White(), static_cast<float>(size)),
                                            TextSettings{width, true, 1.f});
            for (const TextLine& line : l.lines) EXPECT_LE(line.width, width) << "size " << size << " width " << width;
        }
}

}  // namespace

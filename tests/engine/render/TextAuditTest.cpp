// The text check on a real offscreen frame: each label of a small page is read off the pixels, and only those that
// a player could not read are found, each by its name path.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Startup.h"
#include "engine/render/TextAudit.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiFactory.h"

using namespace engine;
using namespace engine::UiFactory;

namespace {

class TextAuditPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        Input::Reset();
        engine = std::make_unique<HeadlessDriver>();
        ASSERT_TRUE(StartOffscreenPresentation(1280, 720));
        canvas = CreateCanvas("Canvas");
        Image* back = CreatePanel(canvas->GetTransform(), "Back", Color::FromBytes(28, 32, 44), 0.f);
        back->GetRectTransform()->Stretch();
    }
    void TearDown() override
    {
        TextAudit::SetTextKeyTest(nullptr);
        TweenManager::KillAll();
        Display::Close();
        engine.reset();
    }
    Text* Label(Transform* parent, const std::string& name, const std::string& text, int size, Color color, float x,
                float y, float w = 400.f, float h = 40.f)
    {
        Text* t = CreateText(parent, text, size, color);
        t->GetGameObject()->SetName(name);
        Place(t->GetRectTransform(), x, y, w, h);
        return t;
    }
    // The kinds found, by the label's own name.
    std::map<std::string, std::set<TextFinding::Kind>> Found()
    {
        engine->Step(2);
        std::map<std::string, std::set<TextFinding::Kind>> found;
        for (const TextFinding& f : TextAudit::Run()) {
            found[f.place.substr(f.place.rfind('/') + 1)].insert(f.kind);
            EXPECT_FALSE(f.Describe().empty());
        }
        return found;
    }
    std::unique_ptr<HeadlessDriver> engine;
    Canvas* canvas = nullptr;
};

using Kind = TextFinding::Kind;

TEST_F(TextAuditPage, FindsTheTextsThatCannotBeReadAndOnlyThose)
{
    Transform* root = canvas->GetTransform();
    const Color white = Color::FromBytes(236, 240, 248);
    // About 3.4:1 on the page's face: enough for large text only.
    const Color middling = Color::FromBytes(110, 116, 130);
    Label(root, "Readable", "Ends the turn", 15, white, 20.f, 20.f);
    Label(root, "Tiny", "Ends the turn", 10, white, 20.f, 70.f);
    Label(root, "FaintBody", "Ends the turn", 15, middling, 20.f, 120.f);
    Label(root, "FaintTitle", "Ends the turn", 28, middling, 20.f, 170.f);
    Label(root, "GreyOnGrey", "Ends the turn", 15, Color::FromBytes(70, 76, 90), 20.f, 230.f);
    // Drawn in the page's own face it leaves no pixel changed, and no one reads it; wholly transparent, it is not
    // drawn at all.
    Label(root, "FaceColoured", "Ends the turn", 15, Color::FromBytes(28, 32, 44), 300.f, 230.f);
    Label(root, "Transparent", "Ends the turn", 15, Color::FromBytes(236, 240, 248, 0), 300.f, 280.f);
    Label(root, "Key", "EndGame/CalloutFinal", 15, white, 20.f, 280.f);
    Label(root, "Asked", "Menu_Quit", 15, white, 20.f, 330.f);
    TextAudit::SetTextKeyTest([](const std::string& text) { return text == "Menu_Quit"; });

    // Cut by a mask narrower than the line, and lines a short truncating box leaves out.
    Image* strip = CreatePanel(root, "Strip", Color::FromBytes(40, 46, 60), 0.f);
    Place(strip->GetRectTransform(), 500.f, 20.f, 90.f, 40.f);
    strip->GetGameObject()->AddComponent<RectMask2D>();
    Label(strip->GetTransform(), "CutByMask", "A label far too long for its strip", 15, white, 0.f, 0.f);
    Text* truncated = Label(root, "Truncated", "one two three four five six seven eight nine ten eleven twelve", 15,
                            white, 500.f, 80.f, 120.f, 22.f);
    truncated->verticalOverflow = Text::VerticalWrapMode::Truncate;
    Label(root, "OffTheEdge", "Past the screen's right edge", 15, white, 1200.f, 20.f);

    // A faint label under an opaque panel is not seen; one under a modal page's veil waits behind it.
    Label(root, "Covered", "Ends the turn", 15, Color::FromBytes(50, 54, 66), 700.f, 300.f);
    Image* cover = CreatePanel(root, "Cover", Color::FromBytes(40, 46, 60), 0.f);
    Place(cover->GetRectTransform(), 690.f, 290.f, 300.f, 60.f);
    Label(root, "Veiled", "Ends the turn", 15, Color::FromBytes(50, 54, 66), 700.f, 400.f);
    Image* veil = CreatePanel(root, "Veil", Color::FromBytes(0, 0, 0, 150), 0.f);
    Place(veil->GetRectTransform(), 0.f, 380.f, 1280.f, 340.f);
    Label(root, "OverTheVeil", "Ends the turn", 15, white, 700.f, 500.f);
    // A label hidden by a page laid over it is not measured by the letters of the title that page shows there
    // (a large title of 3.4:1 is readable; the small label under it would not be, were it seen).
    Label(root, "UnderAPage", "Ends the turn", 15, white, 1000.f, 110.f, 200.f);
    Image* page = CreatePanel(root, "Page", Color::FromBytes(28, 32, 44), 0.f);
    Place(page->GetRectTransform(), 980.f, 90.f, 280.f, 80.f);
    Label(page->GetTransform(), "PageTitle", "Ends the turn", 28, middling, 20.f, 14.f, 240.f);

    // A pale card laid over the lower half of two labels (as a hover preview over a line): the readable one is
    // read by the half left in the open, the faint one still fails there.
    Label(root, "HalfUnderACard", "Ends the turn", 15, white, 20.f, 620.f, 200.f, 22.f);
    Label(root, "FaintHalfUnderACard", "Ends the turn", 15, Color::FromBytes(50, 54, 66), 240.f, 620.f, 200.f, 22.f);
    Image* card = CreatePanel(root, "Card", Color::FromBytes(238, 232, 214), 0.f);
    Place(card->GetRectTransform(), 0.f, 631.f, 460.f, 80.f);
    // A framed card with rounded corners over a white label: the strip along its top edge that the fill's corners
    // leave is the frame's, and the label is covered there too.
    Label(root, "UnderAFramedCard", "Ends the turn", 15, white, 520.f, 621.f, 200.f, 22.f);
    Image* framed = CreatePanel(root, "FramedCard", Color::FromBytes(238, 232, 214), 0.f);
    framed->shape = Image::Shape::RoundedRectangle;
    framed->cornerRadius = 12.f;
    framed->outlineColor = Color::FromBytes(60, 140, 60);
    framed->outlineWidth = 4.f;
    Place(framed->GetRectTransform(), 500.f, 620.f, 300.f, 90.f);

    const auto found = Found();
    const std::map<std::string, std::set<Kind>> expected = {
        {"FaintHalfUnderACard", {Kind::LowContrast}},
        {"Tiny", {Kind::TooSmall}},
        {"FaintBody", {Kind::LowContrast}},
        {"GreyOnGrey", {Kind::LowContrast}},
        {"FaceColoured", {Kind::LowContrast}},
        {"Key", {Kind::TextKey}},
        {"Asked", {Kind::TextKey}},
        {"CutByMask", {Kind::Clipped}},
        {"Truncated", {Kind::Clipped}},
        {"OffTheEdge", {Kind::Clipped}},
    };
    EXPECT_EQ(found, expected);
}

TEST_F(TextAuditPage, TheLimitsFollowTheScreensHeight)
{
    Display::ResizeOffscreen(1920, 1080);
    engine->Step(2);
    const Color white = Color::FromBytes(236, 240, 248);
    Label(canvas->GetTransform(), "Small", "Ends the turn", 13, white, 20.f, 20.f);
    Label(canvas->GetTransform(), "Smaller", "Ends the turn", 12, white, 20.f, 70.f);
    const auto found = Found();
    EXPECT_EQ(found, (std::map<std::string, std::set<Kind>>{{"Smaller", {Kind::TooSmall}}}));
}

TEST_F(TextAuditPage, TextKeysHaveTheFormOfWordsJoinedBySlashes)
{
    for (const char* key : {"EndGame/CalloutFinal", "Popup/LeaveGameConfirm", "Board/top_menu", "Menus/color_Green2"})
        EXPECT_TRUE(TextAudit::LooksLikeTextKey(key)) << key;
    for (const char* text :
         {"12/30/2026", "3/5", "N/A", "Oskarel", "Ends the turn", "TR/GEN", "a/b", "Heat/ 2", "/Menu"})
        EXPECT_FALSE(TextAudit::LooksLikeTextKey(text)) << text;
    EXPECT_NEAR(TextAudit::ContrastRatio(Color::White(), Color::Black()), 21.f, 0.01f);
    EXPECT_NEAR(TextAudit::ContrastRatio(Color::White(), Color::FromBytes(118, 118, 118)), 4.54f, 0.02f);
}

}  // namespace

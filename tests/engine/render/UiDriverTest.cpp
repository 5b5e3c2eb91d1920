// The interface driver and its scripts, on the widget gallery drawn offscreen.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Startup.h"
#include "engine/render/UiDriver.h"
#include "engine/render/UiScript.h"
#include "engine/ui/Tween.h"
#include "engine/ui/WidgetGallery.h"

using namespace engine;

namespace {

// Plays a user at the widget gallery, drawn offscreen at 1280x720, and checks the widgets' state
// as well as the driver's error text. The fixture owns the engine and a driver whose callback
// steps that engine, so a frame the driver waits is an engine frame. Script tests parse text into
// commands and run them through that same driver. The cases outside the fixture build no gallery:
// the timed waits use a driver whose callback only counts frames, and the parse and load cases run
// no script.
class Driven : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Input is reached through static calls, so its state outlives a test; it is reset here
        // and again in TearDown to keep one test's keys and buttons from the next.
        Input::Reset();
        engine = std::make_unique<HeadlessDriver>();
        // A fatal failure here skips the test body but not TearDown, which therefore has to cope
        // with a null ui.
        ASSERT_TRUE(StartOffscreenPresentation(1280, 720));
        gallery = BuildWidgetGallery();
        // The callback reads the engine member at the time of each step, so the driver must not
        // step once engine has been reset.
        ui = std::make_unique<UiDriver>([this] { engine->Step(); });
        ui->Wait(2);
        // A folder of this process's own: the program's shuffled run draws the same files at the same time.
        dir = std::filesystem::path(std::getenv("SOLWEND_DATA_DIR") ? std::getenv("SOLWEND_DATA_DIR") : "/tmp") /
              ("ui-driver-" + std::to_string(::getpid()));
        // An existing folder is accepted, which matters because every test in one process gets the
        // same path.
        std::filesystem::create_directories(dir);
    }
    void TearDown() override
    {
        // The driver goes first because its callback uses engine; tweens and the display are shut
        // down while the engine still exists.
        ui.reset();
        TweenManager::KillAll();
        Display::Close();
        engine.reset();
        Input::Reset();
    }
    std::unique_ptr<HeadlessDriver> engine;
    std::unique_ptr<UiDriver> ui;
    // Borrowed: the fixture uses the pointer but never deletes it.
    WidgetGallery* gallery = nullptr;
    std::filesystem::path dir;
};

TEST_F(Driven, FindsByNamePathAndByLabel)
{
    EXPECT_EQ(ui->Find("Gallery Canvas/Controls/Button"), gallery->button->GetGameObject());
    // A path may begin below the root. A label finds the object that holds the text, here the
    // button's child, not the button itself.
    EXPECT_EQ(ui->Find("Controls/Button/Text"), ui->Find("\"Press me\""));
    EXPECT_EQ(ui->Find("\"Press me\"")->GetParent(), gallery->button->GetGameObject());
    EXPECT_EQ(ui->Find("\"Clicks: 0\""), gallery->status->GetGameObject());  // rich-text tags aside
    EXPECT_EQ(ui->Find("Controls/Nothing"), nullptr);
    EXPECT_EQ(ui->Find("\"Press\""), nullptr);  // a label matches whole
}

TEST_F(Driven, ClicksDragsScrollsAndTypesThroughTheEventSystem)
{
    // One click by label and one by path must reach the same button. The first lands on the text
    // child and still counts as a press, hence 2.
    ASSERT_TRUE(ui->Click("\"Press me\"")) << ui->LastError();
    ASSERT_TRUE(ui->Click("Controls/Button")) << ui->LastError();
    EXPECT_EQ(gallery->clicks, 2);
    EXPECT_TRUE(ui->Expect("\"Clicks: 2\"")) << ui->LastError();

    float before = gallery->slider->GetValue();
    // Only the direction is checked: a drag of 80 along x has to raise the value.
    ASSERT_TRUE(ui->Drag("Slider/Handle Slide Area/Handle", 80.f, 0.f)) << ui->LastError();
    EXPECT_GT(gallery->slider->GetValue(), before);

    float scrolled = gallery->scrollView->GetVerticalNormalizedPosition();
    // A negative amount scrolls towards the end of the list, which lowers the normalized position.
    ASSERT_TRUE(ui->Scroll("List Panel/Scroll View", -3.f)) << ui->LastError();
    ui->Wait(10);
    EXPECT_LT(gallery->scrollView->GetVerticalNormalizedPosition(), scrolled);

    // Type and Key take no target, so the field has to be clicked first to receive them.
    ASSERT_TRUE(ui->Click("\"Type a name...\"")) << ui->LastError();
    // An SDL 2 text event holds 32 bytes with its terminator. These 55 characters need at least
    // two events, so the check below also proves that no piece is lost or reordered.
    ASSERT_TRUE(ui->Type("Ada of the Reach, a name longer than one SDL text event")) << ui->LastError();
    EXPECT_EQ(gallery->input->GetText(), "Ada of the Reach, a name longer than one SDL text event");
    ASSERT_TRUE(ui->Key("Backspace")) << ui->LastError();
    EXPECT_EQ(gallery->input->GetText(), "Ada of the Reach, a name longer than one SDL text even");
}

TEST_F(Driven, FailuresNameWhatIsMissing)
{
    EXPECT_FALSE(ui->Click("\"No such button\""));
    // The message repeats the target as it was given, a label with its own double quotes and a
    // path inside single ones.
    EXPECT_NE(ui->LastError().find("\"No such button\""), std::string::npos);
    EXPECT_FALSE(ui->WaitFor("Controls/Later", 5));
    EXPECT_NE(ui->LastError().find("'Controls/Later'"), std::string::npos);
    EXPECT_FALSE(ui->Key("NotAKey"));
    // The open dropdown's list covers the controls below it.
    ASSERT_TRUE(ui->Click("Controls/Dropdown")) << ui->LastError();
    ui->Wait(20);
    // The label does exist, so the click must fail for what lies on top of it; the word checked
    // next tells this from a missing widget.
    EXPECT_FALSE(ui->Click("\"Filled image at 65%\""));
    EXPECT_NE(ui->LastError().find("covered"), std::string::npos);
}

TEST_F(Driven, ScriptRunsEveryCommandAndStopsAtTheFirstFailure)
{
    std::string shot = (dir / "driven.png").string(), tree = (dir / "driven-tree.txt").string();
    UiScript script;
    // Targets may hold spaces, so numbers are taken from the end of the line: "Row 3 -2" scrolls
    // the target ending in "Row 3" by -2.
    ASSERT_TRUE(
        script.Parse("# a comment\n\nclick \"Press me\"\ntype Ada\nkey Tab\nwait 3\nwait-for \"Clicks: 1\"\n"
                     "expect Controls/Button\nscroll List Panel/Scroll View/Viewport/Content/Row 3 -2\ndrag "
                     "Slider/Handle Slide Area/Handle 40 0\n"
                     "screenshot " +
                     shot + "\ndump-tree " + tree + "\n"))
        << script.Error();
    // Twelve lines give ten commands, since the comment and the blank line produce none.
    EXPECT_EQ(script.Commands().size(), 10u);
    ASSERT_TRUE(script.Run(*ui)) << script.Error();
    EXPECT_EQ(gallery->clicks, 1);
    // This is a floor on the size, not a check of the picture; file_size throws if the screenshot
    // was never written, which also fails the test.
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
    std::ifstream in(tree);
    // The stream iterators copy the file with its whitespace, which the search for an indented
    // name below relies on.
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("  Controls ["), std::string::npos);
    EXPECT_NE(text.find("text=\"Clicks: 1\""), std::string::npos);

    // Parsing again replaces the earlier commands. The count stands at 1, the first click makes it
    // 2, and a third line that ran would make it 3.
    ASSERT_TRUE(script.Parse("click \"Press me\"\nexpect \"Missing label\"\nclick \"Press me\"\n"));
    EXPECT_FALSE(script.Run(*ui));
    EXPECT_EQ(script.Error(), "line 2: expect: no widget \"Missing label\" on the screen");
    EXPECT_EQ(gallery->clicks, 2);  // the line after the failure did not run
}

// A wait bounded by time lasts its time however fast frames step: thousands of instant frames pass while a
// condition that holds after a moment of wall time is waited for.
TEST(UiDriverTimedWait, LastsItsTimeWhateverTheFrameRate)
{
    long frames = 0;
    // The callback does no work, so frames pass as fast as the loop can turn and only the clock
    // can end a wait.
    engine::UiDriver ui([&frames] { ++frames; });
    // The cases are a condition met well before the limit, one that already holds with a limit of
    // zero, which must still count as met, and one that never holds.
    const struct {
        std::chrono::milliseconds holdsAfter;  // negative: never
        std::chrono::milliseconds limit;
        bool met;
    } cases[] = {
        {std::chrono::milliseconds(150), std::chrono::milliseconds(5000), true},
        {std::chrono::milliseconds(0), std::chrono::milliseconds(0), true},
        {std::chrono::milliseconds(-1), std::chrono::milliseconds(200), false},
    };
    for (const auto& c : cases) {
        frames = 0;
        // Taken before the wait begins and shared with the condition, so the time measured can't
        // come out shorter than the time waited for.
        const auto start = std::chrono::steady_clock::now();
        const bool met = ui.WaitUntilWithin(
            [&] { return c.holdsAfter.count() >= 0 && std::chrono::steady_clock::now() - start >= c.holdsAfter; },
            c.limit);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(met, c.met) << c.limit.count();
        if (c.met) {
            EXPECT_GE(took, c.holdsAfter);
        } else {
            EXPECT_GE(took, c.limit);
            // The text can be fixed at 200 ms because only the last case is expected to fail.
            EXPECT_NE(ui.LastError().find("within 200 ms"), std::string::npos) << ui.LastError();
        }
        // Leaves out the case that is met at once, which need not step a frame, and the one that
        // never holds. For the 150 ms case, more than 600 frames means under about 0.25 ms each.
        if (c.holdsAfter.count() > 0) {
            EXPECT_GT(frames, 600) << "more frames than a frame-bounded wait allows";
        }
    }
    EXPECT_FALSE(ui.WaitForWithin("NoSuchWidget", std::chrono::milliseconds(20)));
    EXPECT_NE(ui.LastError().find("no widget 'NoSuchWidget' appeared within 20 ms"), std::string::npos)
        << ui.LastError();
}

TEST(UiScriptParse, RefusesWrongLinesNamingThem)
{
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"tap Button", "line 1: unknown command 'tap'"},
        {"hover", "line 1: 'hover' needs a target"},
        {"\nclick", "line 2: 'click' needs a target"},
        {"drag 10", "line 1: 'drag' needs a target and 2 numbers"},
        {"drag Button 10 far", "line 1: 'far' is not a number"},
        {"wait soon", "line 1: 'soon' is not a number"},
        {"click \"Press me", "line 1: a quote is not closed"},
        {"screenshot", "line 1: 'screenshot' needs a file name"},
    };
    for (const Case& c : cases) {
        UiScript s;
        EXPECT_FALSE(s.Parse(c.text)) << c.text;
        EXPECT_EQ(s.Error(), c.error);
    }
    UiScript s;
    ASSERT_TRUE(s.Parse("type  two words and more  \r\ndrag List Panel/Scroll View 0 -200\n"));
    // Text to type keeps its inner and trailing spaces; only the blanks after the command word and
    // the carriage return are dropped.
    EXPECT_EQ(s.Commands()[0].args, std::vector<std::string>{"two words and more  "});
    // The last two words are the numbers and everything before them is the target, spaces
    // included.
    EXPECT_EQ(s.Commands()[1].args, (std::vector<std::string>{"List Panel/Scroll View", "0", "-200"}));
}

// A script named on the command line is read only when it is a plain file of a script's size: a FIFO, a device
// or a huge file is refused at once with the reason.
TEST(UiScriptParse, LoadRefusesWhatIsNotAScriptFile)
{
    // mkdtemp overwrites the X's in place, so the template must be a writable string.
    std::string templ = (std::filesystem::temp_directory_path() / "solwend-script-XXXXXX").string();
    const std::filesystem::path dir = ::mkdtemp(templ.data());
    // Opening a FIFO to read normally blocks until a writer comes, so a loader that opened it
    // first would hang here instead of failing.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    // The device is reached through a link, so the loader has to judge what the link leads to;
    // reading it would never end.
    std::filesystem::create_symlink("/dev/zero", dir / "zero");
    {
        std::ofstream(dir / "huge");
    }
    // Grows the empty file to 2 MiB without writing its content here.
    std::filesystem::resize_file(dir / "huge", std::size_t{2} << 20);
    {
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before Load reads it.
        std::ofstream(dir / "good") << "wait 1\n";
    }
    const std::pair<const char*, const char*> cases[] = {
        {"fifo", "is a FIFO"}, {"zero", "is a device"}, {"huge", "is larger than"}, {"missing", "cannot read"}};
    for (const auto& [name, says] : cases) {
        UiScript s;
        EXPECT_FALSE(s.Load((dir / name).string())) << name;
        EXPECT_NE(s.Error().find(says), std::string::npos) << name << ": " << s.Error();
    }
    UiScript good;
    EXPECT_TRUE(good.Load((dir / "good").string())) << good.Error();
    EXPECT_EQ(good.Commands().size(), 1u);
    // Removes the link itself, not the device it points to.
    std::filesystem::remove_all(dir);
}

}  // namespace

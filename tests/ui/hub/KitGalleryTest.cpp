// The kit gallery drawn offscreen at the three window breakpoints; the pictures go to $SOLWEND_SHOTS_DIR when it
// is set (the test's temporary folder otherwise).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Display.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/hub/kit/KitGallery.h"
#include "ui/hub/kit/DisplayPreferences.h"
#include "ui/hub/kit/ExpandCollapseButton.h"
#include "ui/common/kit/OnOffToggler.h"
#include "ui/hub/kit/PointerOverItem.h"
#include "ui/hub/kit/ToasterController.h"
#include "ui/hub/kit/UINavigationManager.h"
#include "support/OffscreenPictures.h"

using namespace CorvaneNet::UserInterface;

namespace {

// Builds the whole kit gallery on a headless engine and checks it in two ways. One test draws it
// at several window sizes, saves a picture of each and checks that enough was drawn; the other
// plays key presses and follows the focus from widget to widget. Both install the engine systems,
// the preferences and the data sets before they build the gallery, and both destroy the toaster
// and kill the tweens while their local driver is still alive.
std::string ShotPath(const std::string& name) { return (SolwendTest::PicturesFolder("") / name).string(); }

TEST(KitGalleryTest, DrawsAtEachBreakpoint)
{
    struct Size {
        int w, h;
    };
    for (Size s : {Size{1024, 600}, Size{1280, 720}, Size{1920, 1080}}) {
        SCOPED_TRACE(s.w);
        engine::Input::Reset();
        engine::PlayerPrefs::DeleteKey("DisplayMode");
        engine::HeadlessDriver driver;
        // The offscreen display has to be open before anything is drawn. It is closed at the end
        // of each pass so that the next size opens its own.
        ASSERT_TRUE(engine::Display::OpenOffscreen(s.w, s.h));
        engine::Screen::SetSize(s.w, s.h);
        engine::InputSystem::Install();
        engine::UiSystem::Install();
        engine::Display::Install();
        CorvaneNet::UserInterface::DisplayPreferences::Install();
        UI::UIDataSets::Initialize();
        engine::UiFactory::CreateEventSystem();
        engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Canvas");
        KitGallery* gallery = KitGallery::Build(*canvas);
        gallery->ShowToasts();
        // Half a second of frames passes after the toasts are shown and again after the button
        // takes the focus, so the picture is not taken in the first frame of either change.
        driver.StepSeconds(0.5);
        gallery->FocusFirstButton();
        driver.StepSeconds(0.5);
        SolwendTest::SaveFramePicture(
            ShotPath("hubkit-gallery-" + std::to_string(s.w) + "x" + std::to_string(s.h) + ".png"));
        // This is a floor, not a comparison of pixels: 31 draw commands pass, while 30 or a nearly
        // blank frame fail.
        EXPECT_GT(engine::Display::LastDrawList().Commands().size(), 30u);
        ToasterController::DestroyInstance();
        engine::TweenManager::KillAll();
        engine::Display::Close();
    }
}

// Keyboard navigation across the gallery's kit widgets: buttons, the switch, the arrow, the hover panel's items,
// the table's rows (scrolled along as the focus walks down them, Enter selects) and the toasts' close buttons.
TEST(KitGalleryTest, TheFocusReachesEveryKindOfKitWidget)
{
    engine::Input::Reset();
    engine::PlayerPrefs::DeleteKey("DisplayMode");
    engine::Screen::SetSize(1280, 720);
    engine::HeadlessDriver driver;
    engine::InputSystem::Install();
    engine::UiSystem::Install();
    CorvaneNet::UserInterface::DisplayPreferences::Install();
    UI::UIDataSets::Initialize();
    engine::UiFactory::CreateEventSystem();
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Canvas");
    KitGallery* gallery = KitGallery::Build(*canvas);
    gallery->ShowToasts();
    driver.StepSeconds(0.5);
    UINavigationManager* navigation = UINavigationManager::Current();
    ASSERT_NE(navigation, nullptr);
    auto press = [&](engine::KeyCode key) {
        engine::Input::SimulateKey(key, true);
        driver.Step();
        engine::Input::SimulateKey(key, false);
        driver.Step();
    };
    // Without a focus the name is empty, so a lost focus shows as a failed comparison and not as a
    // null access.
    auto focused = [&] {
        Focusable* f = navigation->CurrentFocusable();
        return f ? f->GetGameObject()->GetName() : std::string();
    };
    auto current = [&]() -> engine::GameObject* {
        Focusable* f = navigation->CurrentFocusable();
        return f ? f->GetGameObject() : nullptr;
    };
    // Presses the key until the focus is on a control with a T (at most n times).
    auto walkTo = [&]<typename T>(engine::KeyCode key, int n, T*) {
        // The test comes before each press, so a focus already on a T costs no key press and the
        // walk stops at the first match. The last parameter is never read: callers pass a typed
        // null pointer so that T can be deduced.
        for (int i = 0; i < n && !(current() && current()->GetComponent<T>()); ++i) press(key);
        return current() && current()->GetComponent<T>();
    };
    press(engine::KeyCode::Tab);
    EXPECT_EQ(focused(), "Play");
    press(engine::KeyCode::RightArrow);
    EXPECT_EQ(focused(), "Friends");
    // Left takes back the step to Friends, so that Down starts from Play.
    press(engine::KeyCode::LeftArrow);
    press(engine::KeyCode::DownArrow);
    EXPECT_EQ(focused(), "SoundsSwitch");
    // Return flips the focused switch. It must end up off, which means the gallery shows it
    // switched on at first.
    press(engine::KeyCode::Return);
    EXPECT_FALSE(engine::GameObject::Find("SoundsSwitch")->GetComponent<OnOffToggler>()->GetIsOn());
    press(engine::KeyCode::RightArrow);
    EXPECT_TRUE(current() && current()->GetComponent<ExpandCollapseButton>()) << focused();
    EXPECT_TRUE(walkTo(engine::KeyCode::DownArrow, 5, static_cast<PointerOverItem*>(nullptr))) << focused();

    // Into the table: the rows are reached, and walking down past the window scrolls it along.
    ASSERT_TRUE(walkTo(engine::KeyCode::LeftArrow, 5, static_cast<TableViewCell*>(nullptr))) << focused();
    // Twenty presses leave some room: the focus has to end on a row with an index above 14, with
    // the table scrolled by more than 100.
    for (int i = 0; i < 20; ++i) press(engine::KeyCode::DownArrow);
    TableView* table = gallery->table.Get();
    EXPECT_GT(table->ScrollY(), 100.f);
    auto* cell = navigation->CurrentFocusable()->GetComponent<TableViewCell>();
    ASSERT_NE(cell, nullptr);
    int index = table->GetIndexOfCell(cell);
    EXPECT_GT(index, 14);
    press(engine::KeyCode::Return);
    EXPECT_EQ(table->GetSelectedCellIndex(), index);

    // The toasts' close buttons are reached too.
    for (int i = 0; i < 8 && focused() != "Close"; ++i) press(engine::KeyCode::RightArrow);
    // This loop presses nothing if the Right arrow has already found a close button; together the
    // two loops press at most sixteen keys.
    for (int i = 0; i < 8 && focused() != "Close"; ++i) press(engine::KeyCode::DownArrow);
    EXPECT_EQ(focused(), "Close");
    ToasterController::DestroyInstance();
    engine::TweenManager::KillAll();
}

}  // namespace

// The kit gallery drawn offscreen at the three window breakpoints; the pictures go to $SOLWEND_SHOTS_DIR when it
// is set (the test's temporary folder otherwise).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Display.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/hub/kit/KitGallery.h"
#include "ui/hub/kit/Preferences.h"
#include "ui/hub/kit/ToasterController.h"

using namespace CorvaneNet::UserInterface;

namespace {

std::string ShotPath(const std::string& name)
{
    const char* dir = std::getenv("SOLWEND_SHOTS_DIR");
    std::filesystem::path folder = dir && *dir ? dir : ::testing::TempDir();
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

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
        ASSERT_TRUE(engine::Display::OpenOffscreen(s.w, s.h));
        engine::Screen::SetSize(s.w, s.h);
        engine::InputSystem::Install();
        engine::UiSystem::Install();
        engine::Display::Install();
        CorvaneNet::Foundation::Preferences::Install();
        UI::UIDataSets::Initialize();
        engine::UiFactory::CreateEventSystem();
        engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Canvas");
        KitGallery* gallery = KitGallery::Build(*canvas);
        gallery->ShowToasts();
        driver.StepSeconds(1.0);
        std::string path = ShotPath("hubkit-gallery-" + std::to_string(s.w) + "x" + std::to_string(s.h) + ".png");
        ASSERT_TRUE(engine::Display::SavePng(path));
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
        EXPECT_GT(engine::Display::LastDrawList().Commands().size(), 30u);
        ToasterController::DestroyInstance();
        engine::TweenManager::KillAll();
        engine::Display::Close();
    }
}

}  // namespace

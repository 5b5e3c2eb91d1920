// The HUD fits a screen wider than 16:9: the canvas's reference resolution widens at the default height and the
// notch object shows; a 16:9 screen keeps both as they were.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/ScreenSafeArea.h"
#include "engine/ui/UiTypes.h"
#include "ui/hud/HUD_ScreenAdaptors.h"

namespace {

TEST(ScreenAdaptors, AWideScreenWidensTheReferenceResolutionAndShowsTheNotchObject)
{
    const struct {
        int Width, Height;
        engine::Vector2 Reference;
        bool Notch;
    } cases[] = {
        {2340, 1080, {1950.f, 900.f}, true},
        {1920, 1080, {1280.f, 720.f}, false},
    };
    const int width = engine::Screen::Width(), height = engine::Screen::Height();
    for (const auto& c : cases) {
        auto driver = std::make_unique<engine::HeadlessDriver>();
        engine::Screen::SetSize(c.Width, c.Height);
        engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Canvas");
        auto* scaler = canvas->GetGameObject()->GetComponent<engine::CanvasScaler>();
        if (!scaler) scaler = canvas->GetGameObject()->AddComponent<engine::CanvasScaler>();
        scaler->referenceResolution = {1280.f, 720.f};
        engine::GameObject* notch = engine::UiFactory::CreateRect("Notch", canvas->GetTransform())->GetGameObject();
        notch->SetActive(!c.Notch);
        canvas->GetGameObject()->AddComponent<UI::MobileScreenAdaptor>();
        canvas->GetGameObject()->AddComponent<UI::MobileScreenNotchAdaptator>()->ObjectToActivate = notch;
        driver->Step();
        EXPECT_NEAR(scaler->referenceResolution.x, c.Reference.x, 0.5f) << c.Width;
        EXPECT_NEAR(scaler->referenceResolution.y, c.Reference.y, 0.01f) << c.Width;
        EXPECT_EQ(notch->GetActiveSelf(), c.Notch) << c.Width;
    }
    engine::Screen::SetSize(width, height);
}

// A device frame covering 100 pixels of the width gives a shift of 50: in landscape-left a left element moves right
// by the shift and a right one left by its own shift; turned to landscape-right, the left element goes back to its
// edge and the right one moves left by the shift and its own shift. A screen nothing covers leaves both alone.
TEST(ScreenAdaptors, ABezelShiftsTheHudSidesAsTheDeviceTurns)
{
    const int width = engine::Screen::Width(), height = engine::Screen::Height();
    struct Step {
        engine::ScreenOrientation Orientation;
        float Left, Right;
    };
    struct Case {
        float SafeWidth;
        std::vector<Step> Steps;
    };
    const Case cases[] = {
        {1180.f,
         {{engine::ScreenOrientation::LandscapeLeft, 60.f, 990.f},
          {engine::ScreenOrientation::LandscapeRight, 10.f, 940.f},
          {engine::ScreenOrientation::Portrait, 10.f, 1000.f}}},
        {0.f,
         {{engine::ScreenOrientation::LandscapeLeft, 10.f, 1000.f},
          {engine::ScreenOrientation::LandscapeRight, 10.f, 1000.f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.SafeWidth);
        auto driver = std::make_unique<engine::HeadlessDriver>();
        engine::Screen::SetSize(1280, 720);
        engine::ScreenSafeArea::SetWidth(c.SafeWidth);
        engine::ScreenSafeArea::SetOrientation(engine::ScreenOrientation::Portrait);
        engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Canvas");
        const auto side = [&](const std::string& name, float x, bool right) {
            engine::RectTransform* rect = engine::UiFactory::CreateRect(name, canvas->GetTransform());
            engine::UiFactory::Place(rect, x, 0.f, 200.f, 100.f);
            auto* bezel = rect->GetGameObject()->AddComponent<UI::BezelAdaptator>();
            bezel->rightHUDPosition = right;
            bezel->specificRightShiftValue = 10.f;
            return rect;
        };
        engine::RectTransform* left = side("Left", 10.f, false);
        engine::RectTransform* right = side("Right", 1000.f, true);
        driver->Step();
        const auto leftEdge = [](engine::RectTransform* rect) {
            return rect->GetAnchorMin().x * rect->GetParentRect().width + rect->GetOffsetMin().x;
        };
        for (const Step& step : c.Steps) {
            engine::ScreenSafeArea::SetOrientation(step.Orientation);
            driver->Step();
            EXPECT_NEAR(leftEdge(left), step.Left, 0.01f) << static_cast<int>(step.Orientation);
            EXPECT_NEAR(leftEdge(right), step.Right, 0.01f) << static_cast<int>(step.Orientation);
            EXPECT_NEAR(right->GetRect().width, 200.f, 0.01f) << "the width stays";
        }
    }
    engine::ScreenSafeArea::SetWidth(0.f);
    engine::ScreenSafeArea::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    engine::Screen::SetSize(width, height);
}

}  // namespace

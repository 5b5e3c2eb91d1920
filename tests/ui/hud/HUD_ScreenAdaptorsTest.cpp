// The HUD fits a screen wider than 16:9: the canvas's reference resolution widens at the default height and the
// notch object shows; a 16:9 screen keeps both as they were.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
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

}  // namespace

// A headless engine presenting offscreen on a black background, with one canvas of the frame's size.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Startup.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/FramePixels.h"

// Each test gets its own driver, offscreen display and canvas from SetUp, and TearDown ends tweens
// and closes the display before the driver goes. A derived fixture can pass another size to the
// constructor.
class OffscreenCanvas : public ::testing::Test {
protected:
    explicit OffscreenCanvas(int width = 1280, int height = 720) : width(width), height(height) {}
    void SetUp() override
    {
        engine::Input::Reset();
        driver = std::make_unique<engine::HeadlessDriver>();
        // A failure here leaves SetUp at once with canvas still null; the test body is then
        // skipped, but TearDown still runs.
        ASSERT_TRUE(engine::StartOffscreenPresentation(width, height));
        engine::Display::BackgroundColor() = engine::Color::Black();
        canvas = engine::UiFactory::CreateCanvas("Canvas", {static_cast<float>(width), static_cast<float>(height)});
    }
    void TearDown() override
    {
        engine::TweenManager::KillAll();
        engine::Display::Close();
        driver.reset();
    }

    int width, height;
    std::unique_ptr<engine::HeadlessDriver> driver;
    engine::Canvas* canvas = nullptr;
};

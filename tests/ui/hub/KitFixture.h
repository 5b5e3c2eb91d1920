// A headless engine with the interface's hooks, the kit's preferences and a 1280x720 screen; a canvas with an
// event system; helpers that play pointer and key input.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "ui/hub/kit/DisplayPreferences.h"

namespace kittest {

// Builds a fresh interface with one canvas around a headless driver for each test and takes it
// down afterwards. Input is simulated and handled as the driver steps frames, so Click and Press
// step the driver themselves. A derived fixture that overrides SetUp must call this one first,
// because driver and canvas are null until it has run.
class KitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Screen::SetSize(1280, 720);
        engine::Input::Reset();
        engine::PlayerPrefs::DeleteKey("DisplayMode");
        driver = std::make_unique<engine::HeadlessDriver>();
        engine::InputSystem::Install();
        engine::UiSystem::Install();
        CorvaneNet::UserInterface::DisplayPreferences::Install();
        engine::UiFactory::CreateEventSystem();
        canvas = engine::UiFactory::CreateCanvas("Canvas");
    }
    void TearDown() override
    {
        // Running tweens are killed before the driver goes. The preference and the screen size are
        // then put back, so a test that changed them leaves nothing behind for the next.
        engine::TweenManager::KillAll();
        driver.reset();
        engine::Input::Reset();
        engine::PlayerPrefs::DeleteKey("DisplayMode");
        engine::Screen::SetSize(1280, 720);
    }
    static engine::RectTransform* RectOf(engine::Component* c)
    {
        return dynamic_cast<engine::RectTransform*>(c->GetTransform());
    }
    static engine::Vector2 Centre(engine::Component* c) { return RectOf(c)->GetScreenRect().center(); }
    void Click(engine::Vector2 p)
    {
        // The arrival, the press and the release each get a frame of their own, so a click takes
        // three frames.
        engine::Input::SimulateMouseMove(p);
        driver->Step();
        engine::Input::SimulateMouseDown(p);
        driver->Step();
        engine::Input::SimulateMouseUp(p);
        driver->Step();
    }
    void Press(engine::KeyCode key)
    {
        engine::Input::SimulateKey(key, true);
        driver->Step();
        engine::Input::SimulateKey(key, false);
        driver->Step();
    }
    std::unique_ptr<engine::HeadlessDriver> driver;
    engine::Canvas* canvas = nullptr;
};

}  // namespace kittest

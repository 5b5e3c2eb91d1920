// A headless engine with the interface's hooks and a 1280x720 screen; helpers that play pointer input.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

// Each test gets a fresh headless driver with the input and interface hooks installed, a cleared
// input state and a fixed screen size. Simulated input takes effect when the driver steps a frame,
// so tests queue input and then step.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Screen::SetSize(1280, 720);
        engine::Input::Reset();
        driver = std::make_unique<engine::HeadlessDriver>();
        engine::InputSystem::Install();
        engine::UiSystem::Install();
    }
    void TearDown() override
    {
        engine::TweenManager::KillAll();
        driver.reset();
        engine::Input::Reset();
    }
    static engine::Vector2 Centre(engine::Component* c)
    {
        // The component must sit on a RectTransform; on a plain transform the cast gives null.
        return dynamic_cast<engine::RectTransform*>(c->GetTransform())->GetScreenRect().center();
    }
    void Click(engine::Vector2 p)
    {
        // Move, press and release each get a frame of their own, so a click advances time by three
        // frames.
        engine::Input::SimulateMouseMove(p);
        driver->Step();
        engine::Input::SimulateMouseDown(p);
        driver->Step();
        engine::Input::SimulateMouseUp(p);
        driver->Step();
    }
    std::unique_ptr<engine::HeadlessDriver> driver;
};

}  // namespace uitest

/*
 * Checks the diagnostics that report which UI object a click lands on in each canvas. Tests build
 * canvases, simulate the mouse and step a headless driver, then read the outcome from the
 * manager's list of last hits and from the captured log lines. The manager puts a snitch on the
 * canvases it finds while frames run, so at least one frame has to pass between adding it and
 * clicking.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/UISnitch.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

using namespace Fennick::Edition;
using Fennick::Edition::UI::UISnitch;
using Fennick::Edition::UI::UISnitchManager;

namespace {

class UISnitchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Input::Reset();
        // Frames of 0.1 seconds make the 0.6 seconds stepped in the last test about six frames,
        // just past the half second it allows.
        driver = std::make_unique<engine::HeadlessDriver>(0.1);
        engine::InputSystem::Install();
        engine::UiSystem::Install();
        token = engine::Debug::LogMessageReceived().Subscribe(
            [this](const std::string& text, const std::string&, engine::LogType) { lines.push_back(text); });
    }
    void TearDown() override
    {
        engine::Debug::LogMessageReceived().Unsubscribe(token);
        driver.reset();
        engine::Input::Reset();
    }
    // A canvas with one panel over its left half.
    engine::Canvas* CanvasWithPanel(const std::string& name, int order)
    {
        engine::Canvas* canvas = engine::UiFactory::CreateCanvas(name);
        canvas->sortingOrder = order;
        engine::Image* panel = engine::UiFactory::CreatePanel(canvas->GetTransform(), name + "Panel",
                                                              engine::Color::FromBytes(40, 40, 40), 0.f);
        // The panel covers x from 0 to 640, so a click at x 100 hits it and one at x 1000 misses.
        engine::UiFactory::Place(panel->GetRectTransform(), 0.f, 0.f, 640.f, 720.f);
        return canvas;
    }
    // Press and release each get a frame of their own, so the UI sees them as two separate steps.
    void Click(engine::Vector2 at)
    {
        engine::Input::SimulateMouseDown(at);
        driver->Step();
        engine::Input::SimulateMouseUp(at);
        driver->Step();
    }
    int Count(const std::string& part) const
    {
        int n = 0;
        // Adds 0 or 1 per line, so a line that holds the text twice still counts once.
        for (const auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
    std::vector<std::string> Items() const
    {
        std::vector<std::string> names;
        // The list holds references that can outlive their objects; a destroyed one shows as
        // "(gone)" instead of being read through a null pointer.
        for (const auto& ref : UISnitchManager::Instance()->lastHitResultItems)
            names.push_back(ref.Get() ? ref.Get()->GetName() : "(gone)");
        return names;
    }
    std::unique_ptr<engine::HeadlessDriver> driver;
    std::vector<std::string> lines;
    engine::EventToken token = 0;
};

TEST_F(UISnitchTest, TheScenePathRunsFromTheRoot)
{
    auto* root = engine::GameObject::Create("Root");
    auto* panel = engine::GameObject::Create("Panel", root->GetTransform());
    auto* button = engine::GameObject::Create("Button", panel->GetTransform());
    EXPECT_EQ(AssetExtensions::GetScenePath(button), "Root/Panel/Button");
    EXPECT_EQ(AssetExtensions::GetScenePath(root), "Root");
    EXPECT_EQ(AssetExtensions::GetScenePath(nullptr), "");
}

// The component logs its complaint once and is gone from the object within two frames, while the
// object itself stays.
TEST_F(UISnitchTest, ASnitchWithoutACanvasRemovesItself)
{
    auto* object = engine::GameObject::Create("Plain");
    object->AddComponent<UISnitch>();
    driver->Step(2);
    EXPECT_EQ(object->GetComponent<UISnitch>(), nullptr);
    EXPECT_EQ(Count("This component should added next to a Canvas component"), 1);
}

// Both panels cover the same spot, so the front canvas must not hide the hit on the one behind it.
TEST_F(UISnitchTest, OneTapOverTwoCanvasesListsTheFirstHitOfEach)
{
    CanvasWithPanel("Back", 0);
    CanvasWithPanel("Front", 5);
    engine::GameObject::Create("Diagnostics")->AddComponent<UISnitchManager>();
    driver->Step();
    ASSERT_EQ(UISnitchManager::Instance()->snitches.size(), 2u);

    Click({100.f, 100.f});
    // The names are sorted because the test does not fix the order in which canvases report.
    std::vector<std::string> items = Items();
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<std::string>{"BackPanel", "FrontPanel"}));
    EXPECT_EQ(Count("Canvas Front hits: FrontPanel"), 1);
    EXPECT_EQ(Count("Canvas Back hits: BackPanel"), 1);

    // A release over nothing: the lead canvas's report empties the list, and nothing is logged.
    Click({1000.f, 100.f});
    EXPECT_TRUE(Items().empty());
    // Still the two lines from the first click, which shows that the miss logged nothing.
    EXPECT_EQ(Count(" hits: "), 2);
}

TEST_F(UISnitchTest, ACanvasMadeLaterGetsItsSnitchWithinHalfASecond)
{
    engine::GameObject::Create("Diagnostics")->AddComponent<UISnitchManager>();
    driver->Step();
    // This canvas appears after the manager's first frame, so only a later search can find it.
    engine::Canvas* late = CanvasWithPanel("Late", 0);
    driver->StepSeconds(0.6);
    EXPECT_NE(late->GetGameObject()->GetComponent<UISnitch>(), nullptr);
    // A second manager removes its own object.
    auto* second = engine::GameObject::Create("Second");
    second->AddComponent<UISnitchManager>();
    driver->Step();
    EXPECT_EQ(Count("Already instanciated UISnitchManager"), 1);
    // The instance must still be the first manager after the second one has removed itself.
    EXPECT_NE(UISnitchManager::Instance()->GetGameObject()->GetName(), "Second");
}

}  // namespace

// Shortcut bindings on real key and controller events: at most once per frame, held keys every frame, and
// counted disablers that give a shortcut back only when the last one lets go.
#include <gtest/gtest.h>

#include <memory>

#include "app/InputBindingBehaviour.h"
#include "app/ShortcutDisablerManager.h"
#include "app/ShortcutsDisabler.h"
#include "app/ToggleOnSteamDeck.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

using engine::Input;
using engine::InputEvent;
using engine::KeyCode;

namespace {

// Tests call Bind to attach a counter to some shortcuts, simulate keys, then step frames and
// compare the counter. The manager and the bindings share the same shortcut objects, so IsActive
// can be read straight from them.
class ShortcutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Input state is static, so it is reset before each test and again afterwards; a key left
        // down would otherwise reach the next test.
        Input::Reset();
        driver = std::make_unique<engine::HeadlessDriver>();
        engine::InputSystem::Install();
        // Confirm has two keys on purpose, so tests can hold one while releasing the other.
        confirm =
            std::make_shared<InputShortcut>("Confirm", std::vector<int>{int(KeyCode::Return), int(KeyCode::Space)});
        back = std::make_shared<InputShortcut>("Back", std::vector<int>{int(KeyCode::Escape)});
        list = std::make_shared<InputShortcutList>();
        list->Add(confirm);
        list->Add(back);
        engine::GameObject* managerObject = engine::GameObject::Create("Shortcuts");
        // The object stays inactive while the manager is added, so ShortcutList is already set
        // when activation starts the manager.
        managerObject->SetActive(false);
        manager = managerObject->AddComponent<ShortcutDisablerManager>();
        manager->ShortcutList = list;
        managerObject->SetActive(true);
        page = engine::GameObject::Create("Page")->AddComponent<InputBindingBehaviour>();
        // Only warnings are kept, in the order they come, so a test can refer to them by index.
        warnings = engine::Debug::LogMessageReceived().Subscribe(
            [this](const std::string& t, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Warning) warned.push_back(t);
            });
    }
    void TearDown() override
    {
        // The handler captures the fixture, so it has to be removed before the fixture goes away.
        engine::Debug::LogMessageReceived().Unsubscribe(warnings);
        driver.reset();
        Input::Reset();
    }
    // The counter is captured by reference and must outlive every frame stepped with this binding.
    // Tests pass locals and step no frame after those are gone.
    void Bind(std::vector<InputShortcutRef> shortcuts, EKeyState states, int& counter)
    {
        page->m_BindingList.push_back({std::move(shortcuts), states, [&counter] { ++counter; }});
    }
    static void Key(KeyCode key, bool down) { Input::SimulateKey(key, down); }
    void Frame(int n = 1) { driver->Step(n); }

    std::unique_ptr<engine::HeadlessDriver> driver;
    InputShortcutRef confirm, back;
    std::shared_ptr<InputShortcutList> list;
    ShortcutDisablerManager* manager = nullptr;
    InputBindingBehaviour* page = nullptr;
    std::vector<std::string> warned;
    engine::EventToken warnings = 0;
};

// Covers three bindings at once: one for presses and releases over two shortcuts, one for holding,
// and one with an empty state mask that must never fire.
TEST_F(ShortcutTest, ABindingFiresAtMostOncePerFrame)
{
    int pressed = 0, held = 0, never = 0;
    Bind({confirm, back}, EKeyState::Down | EKeyState::Up, pressed);
    Bind({confirm}, EKeyState::Hold, held);
    Bind({confirm}, EKeyState(0), never);
    // Both keys of the shortcut and a key of the other one go down and up within one frame.
    Key(KeyCode::Return, true);
    Key(KeyCode::Space, true);
    Key(KeyCode::Escape, true);
    Key(KeyCode::Return, false);
    Frame();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(held, 1);  // Space is still held
    // No key changes in these three frames, so the press counter rests while the hold counter goes
    // from 1 to 4.
    Frame(3);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(held, 4);
    Key(KeyCode::Space, false);
    Key(KeyCode::Escape, false);
    // Space went up before this frame, so it no longer counts as held and the hold counter stays
    // at 4.
    Frame();
    EXPECT_EQ(pressed, 2);  // the ups of this frame, once
    EXPECT_EQ(held, 4);
    EXPECT_EQ(never, 0);
}

// The binding names only keys, so it can fire here only if the controller button was turned into
// one of them.
TEST_F(ShortcutTest, AControllerButtonArrivesAsItsHandheldKey)
{
    int pressed = 0;
    Bind({confirm}, EKeyState::Down, pressed);
    InputEvent e;
    e.kind = InputEvent::Kind::ControllerDown;
    e.button = static_cast<int>(engine::ControllerButton::A);  // the handheld's South_A is Space
    Input::QueueEvent(e);
    Frame();
    EXPECT_EQ(pressed, 1);
}

// Two disablers overlap: the popup spares Back, the tutorial spares nothing. A shortcut is active
// again only when no disabler holds it any more, whatever order they let go in.
TEST_F(ShortcutTest, AShortcutComesBackOnlyWhenTheLastDisablerLetsGo)
{
    int confirmed = 0, backs = 0;
    Bind({confirm}, EKeyState::Down, confirmed);
    Bind({back}, EKeyState::Down, backs);
    auto* popup = engine::GameObject::Create("Popup")->AddComponent<ShortcutsDisabler>();
    popup->m_EnabledShortcutList = {back};
    auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<ShortcutsDisabler>();
    popup->DisableShortcuts();
    popup->DisableShortcuts();  // once until reverted
    tutorial->DisableShortcuts();
    // Confirm is held by the popup and the tutorial. The popup counts once although it disabled
    // twice, and Back is held by the tutorial alone.
    EXPECT_EQ(manager->Holders(confirm).size(), 2u);
    EXPECT_EQ(manager->Holders(back).size(), 1u);

    // One revert ends the popup's hold despite the two disable calls, but the tutorial's hold
    // keeps Confirm inactive.
    popup->RevertDisableShortcuts();
    EXPECT_FALSE(confirm->IsActive);
    Key(KeyCode::Return, true);
    Key(KeyCode::Escape, true);
    Frame();
    // The keys are released here so that the Return pressed at the end is a new press and not one
    // already down.
    Key(KeyCode::Return, false);
    Key(KeyCode::Escape, false);
    Frame();
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(backs, 0);  // the tutorial holds every shortcut

    // The tutorial never calls revert itself; deactivating its object releases the last hold on
    // both shortcuts.
    tutorial->GetGameObject()->SetActive(false);  // disabling reverts
    EXPECT_TRUE(confirm->IsActive);
    EXPECT_TRUE(back->IsActive);
    Key(KeyCode::Return, true);
    Frame();
    EXPECT_EQ(confirmed, 1);
}

// A shortcut missing from the manager's list is left unchanged, and both calls warn about it. A
// list with a duplicate must still register the entries after it.
TEST_F(ShortcutTest, UnknownShortcutsAreRefusedWithAWarningAndADoubleEntryKeepsTheRest)
{
    auto stray = std::make_shared<InputShortcut>("Stray", std::vector<int>{int(KeyCode::S)});
    auto* disabler = engine::GameObject::Create("D")->AddComponent<ShortcutsDisabler>();
    manager->DisableShortcut(stray, disabler);
    manager->RevertDisableShortcut(stray, disabler);
    EXPECT_TRUE(stray->IsActive);
    // Stops the test before it indexes warnings that were not logged.
    ASSERT_GE(warned.size(), 2u);
    // The search starts at the closing bracket, so whatever prefix comes before it does not
    // matter.
    EXPECT_NE(warned[0].find("] DisableShortcut aborted: trying to disable an unreferenced shortcut: Stray"),
              std::string::npos);
    EXPECT_NE(warned[1].find("] EnableShortcut aborted: trying to enable an unreferenced shortcut: Stray"),
              std::string::npos);

    list->List = {confirm, confirm, back};
    // The list was replaced directly, so the manager has to rebuild before it can know the new
    // entries.
    manager->Rebuild();
    manager->DisableShortcut(back, disabler);  // entered although it comes after the double
    EXPECT_FALSE(back->IsActive);
}

// Adding the component alone leaves the object active. With the toggle set, TryToShow returns
// false and deactivates the object it sits on.
TEST_F(ShortcutTest, AHandheldToggleHidesItsObjectWhenSet)
{
    engine::GameObject* hint = engine::GameObject::Create("KeyboardHint");
    auto* toggle = hint->AddComponent<ToggleOnSteamDeck>();
    EXPECT_TRUE(hint->GetActiveSelf());
    toggle->m_Toggle = true;
    EXPECT_FALSE(toggle->TryToShow());
    EXPECT_FALSE(hint->GetActiveSelf());
}

}  // namespace

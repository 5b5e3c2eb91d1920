// Focus navigation with real key and controller events: arrows, the d-pad and Tab move the focus to the nearest
// reachable control in each direction and never to a hidden or disabled one; modal layers, explicit chains, text
// fields and their edit mode, submit and cancel with the back actions, and the counted switch of interaction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitFixture.h"
#include "app/SceneTransitionManager.h"
#include "engine/core/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/hub/HubWidgets.h"
#include "ui/hub/kit/KeyboardNavigator.h"
#include "ui/hub/kit/PageFocusLayers.h"
#include "ui/hub/kit/UINavigationManager.h"

using namespace CorvaneNet::UserInterface;
using engine::Input;
using engine::KeyCode;
using Direction = UINavigationManager::Direction;

namespace {

class FocusNavigationTest : public kittest::KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        UI::UIDataSets::Initialize();
        engine::GameObject* root = engine::GameObject::Create("CoreApplication");
        manager = UINavigationManager::Install(*root);
    }
    engine::Button* AddButton(engine::Transform* parent, const std::string& name, float x, float y)
    {
        engine::Button* b = engine::UiFactory::CreateButton(parent, name);
        b->GetGameObject()->SetName(name);
        engine::UiFactory::Place(RectOf(b), x, y, 120.f, 40.f);
        b->GetGameObject()->AddComponent<Focusable>();
        int* count = &presses[name];
        b->OnClick().Subscribe([count] { ++*count; });
        return b;
    }
    static Focusable* F(engine::Component* c) { return c->GetGameObject()->GetComponent<Focusable>(); }
    std::string Focused() const
    {
        Focusable* f = manager->CurrentFocusable();
        return f ? f->GetGameObject()->GetName() : "";
    }
    void Controller(engine::ControllerButton button)
    {
        engine::InputEvent down;
        down.kind = engine::InputEvent::Kind::ControllerDown;
        down.button = static_cast<int>(button);
        Input::QueueEvent(down);
        driver->Step();
        engine::InputEvent up = down;
        up.kind = engine::InputEvent::Kind::ControllerUp;
        Input::QueueEvent(up);
        driver->Step();
    }
    // A 3 x 3 grid of buttons named "r<row>c<column>", 200 units apart.
    void Grid(bool step = true)
    {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                grid[r][c] = AddButton(canvas->GetTransform(), "r" + std::to_string(r) + "c" + std::to_string(c),
                                       300.f + 200.f * c, 150.f + 150.f * r);
        if (step) driver->Step();
    }
    UINavigationManager* manager = nullptr;
    engine::Button* grid[3][3] = {};
    std::map<std::string, int> presses;
};

TEST_F(FocusNavigationTest, ArrowsAndTheDpadMoveToTheNearestControlInEachDirection)
{
    Grid();
    manager->UpdateFocus(F(grid[1][1]));
    struct Step {
        KeyCode key;
        const char* to;
    };
    for (Step s : {Step{KeyCode::RightArrow, "r1c2"}, Step{KeyCode::UpArrow, "r0c2"}, Step{KeyCode::LeftArrow, "r0c1"},
                   Step{KeyCode::LeftArrow, "r0c0"}, Step{KeyCode::DownArrow, "r1c0"}, Step{KeyCode::DownArrow, "r2c0"},
                   Step{KeyCode::RightArrow, "r2c1"}}) {
        Press(s.key);
        EXPECT_EQ(Focused(), s.to);
    }
    Controller(engine::ControllerButton::DpadUp);
    EXPECT_EQ(Focused(), "r1c1");
    Controller(engine::ControllerButton::DpadRight);
    EXPECT_EQ(Focused(), "r1c2");
    Controller(engine::ControllerButton::DpadLeft);
    EXPECT_EQ(Focused(), "r1c1");
    // The event system's selection follows, and Return presses the focused control.
    EXPECT_EQ(engine::EventSystem::GetCurrent()->GetCurrentSelectedGameObject(), grid[1][1]->GetGameObject());
    Press(KeyCode::Return);
    EXPECT_EQ(presses["r1c1"], 1);
    Controller(engine::ControllerButton::A);
    EXPECT_EQ(presses["r1c1"], 2);
}

TEST_F(FocusNavigationTest, HiddenAndDisabledControlsAreNeverReached)
{
    Grid();
    grid[1][2]->GetGameObject()->SetActive(false);  // right of the centre: hidden
    grid[2][1]->SetInteractable(false);             // below the centre: disabled
    driver->Step();
    manager->UpdateFocus(F(grid[1][1]));
    Press(KeyCode::RightArrow);
    EXPECT_TRUE(Focused() == "r0c2" || Focused() == "r2c2") << Focused();
    manager->UpdateFocus(F(grid[1][1]));
    Press(KeyCode::DownArrow);
    EXPECT_TRUE(Focused() == "r2c0" || Focused() == "r2c2") << Focused();
    // A focused control that goes away loses the focus at the next frame.
    manager->UpdateFocus(F(grid[0][0]));
    grid[0][0]->GetGameObject()->SetActive(false);
    driver->Step();
    EXPECT_EQ(Focused(), "");
}

TEST_F(FocusNavigationTest, OnlyTheControlsOfTheTopLayersDownToTheFirstModalOneAreReachable)
{
    Grid();
    manager->UpdateFocus(F(grid[0][0]));
    engine::RectTransform* dialog = engine::UiFactory::CreateRect("Dialog", canvas->GetTransform());
    dialog->Stretch();
    dialog->GetGameObject()->AddComponent<FocusableLayer>();
    engine::Button* yes = AddButton(dialog, "Yes", 500.f, 600.f);
    AddButton(dialog, "No", 700.f, 600.f);
    driver->Step();
    EXPECT_EQ(Focused(), "");  // the grid is below a modal layer
    EXPECT_EQ(manager->ReachableFocusables().size(), 2u);
    Press(KeyCode::Tab);
    EXPECT_EQ(Focused(), "Yes");
    Press(KeyCode::UpArrow);  // nothing above within the dialog: the focused control bounces
    EXPECT_EQ(Focused(), "Yes");
    EXPECT_GT(yes->GetTransform()->GetLocalScale().x, 1.f);
    Press(KeyCode::RightArrow);
    EXPECT_EQ(Focused(), "No");

    dialog->GetGameObject()->GetComponent<FocusableLayer>()->modal = false;
    driver->Step();
    EXPECT_EQ(manager->ReachableFocusables().size(), 11u);
    dialog->GetGameObject()->SetActive(false);
    driver->Step();
    EXPECT_EQ(manager->ReachableFocusables().size(), 9u);
}

TEST_F(FocusNavigationTest, TabStartsAtTheFirstFocusableAndFollowsTheExplicitChain)
{
    Grid(false);
    F(grid[2][2])->firstFocusable = true;
    F(grid[2][2])->next = F(grid[0][0]);
    F(grid[0][0])->next = F(grid[1][1]);
    driver->Step();  // the chain's back links are set at start
    Press(KeyCode::Tab);
    EXPECT_EQ(Focused(), "r2c2");
    Press(KeyCode::Tab);
    EXPECT_EQ(Focused(), "r0c0");
    Input::SimulateKey(KeyCode::LeftShift, true);
    Press(KeyCode::Tab);
    Input::SimulateKey(KeyCode::LeftShift, false);
    EXPECT_EQ(Focused(), "r2c2");
    manager->UpdateFocus(F(grid[0][0]));
    Controller(engine::ControllerButton::RightShoulder);
    EXPECT_EQ(Focused(), "r1c1");
    // The chain ends: Next searches downwards.
    Press(KeyCode::Tab);
    EXPECT_EQ(Focused(), "r2c1");
    // Nothing below: the focused control bounces to 110 % and shrinks back.
    Press(KeyCode::Tab);
    EXPECT_EQ(Focused(), "r2c1");
    EXPECT_GT(grid[2][1]->GetTransform()->GetLocalScale().x, 1.f);
    driver->StepSeconds(0.5);
    EXPECT_NEAR(grid[2][1]->GetTransform()->GetLocalScale().x, 1.f, 0.01f);

    // With no control flagged, the first reachable one.
    manager->LoseFocus();
    F(grid[2][2])->firstFocusable = false;
    Press(KeyCode::Tab);
    EXPECT_EQ(Focused(), "r0c0");
}

TEST_F(FocusNavigationTest, TheDirectionSearchRanksByDistanceAndSlope)
{
    Grid();
    Focusable* a = F(grid[0][0]);
    Focusable* b = F(grid[0][1]);
    std::vector<UINavigationManager::FocusablePosition> positions{{a, {0.1f, 0.05f}, 0.1f * 0.1f + 0.05f * 0.05f},
                                                                  {b, {0.08f, 0.2f}, 0.08f * 0.08f + 0.2f * 0.2f}};
    auto sorted = manager->_TrimAndSortPositions(positions, Direction::Right);
    ASSERT_EQ(sorted.size(), 2u);
    EXPECT_EQ(sorted[0].focusable, a);
    EXPECT_TRUE(manager->_TrimAndSortPositions(positions, Direction::Left).empty());
    sorted = manager->_TrimAndSortPositions(positions, Direction::Up);
    ASSERT_EQ(sorted.size(), 2u);
    EXPECT_EQ(sorted[0].focusable, b);  // 0.0464 x max(1, 0.8) against 0.0125 x 4
}

TEST_F(FocusNavigationTest, TextFieldsEditWhenFocusedAndCancelLeavesEditingButKeepsTheFocus)
{
    engine::InputField* field = engine::UiFactory::CreateInputField(canvas->GetTransform(), "Name");
    field->GetGameObject()->SetName("NameField");
    engine::UiFactory::Place(RectOf(field), 300.f, 100.f, 300.f, 40.f);
    field->GetGameObject()->AddComponent<Focusable>();
    engine::Button* ok = AddButton(canvas->GetTransform(), "Ok", 300.f, 200.f);
    driver->Step();
    Press(KeyCode::F2);
    EXPECT_EQ(Focused(), "NameField");
    EXPECT_TRUE(field->IsFocused());
    Press(KeyCode::DownArrow);  // a focused field without a link does not move
    EXPECT_EQ(Focused(), "NameField");
    Press(KeyCode::Escape);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(Focused(), "NameField");
    Press(KeyCode::Escape);
    EXPECT_EQ(Focused(), "NameField");
    // Typing resumes editing.
    Input::SimulateKey(KeyCode::A, true);
    Input::SimulateText("a");
    driver->Step();
    Input::SimulateKey(KeyCode::A, false);
    driver->Step();
    EXPECT_TRUE(field->IsFocused());

    // Typing with a button focused does nothing; cancel drops the focus.
    manager->UpdateFocus(F(ok));
    EXPECT_FALSE(field->IsFocused());
    Input::SimulateKey(KeyCode::B, true);
    Input::SimulateText("b");
    driver->Step();
    Input::SimulateKey(KeyCode::B, false);
    driver->Step();
    EXPECT_EQ(Focused(), "Ok");
    EXPECT_FALSE(field->IsFocused());
    Press(KeyCode::Escape);
    EXPECT_EQ(Focused(), "");
}

TEST_F(FocusNavigationTest, CancelWithNothingFocusedRunsTheTopBackActionNeverBelowAModalLayer)
{
    std::vector<std::string> ran;
    manager->m_OnBackAction.Subscribe([&] { ran.push_back("manager"); });
    engine::RectTransform* lower = engine::UiFactory::CreateRect("Lower", canvas->GetTransform());
    auto* lowerLayer = lower->GetGameObject()->AddComponent<FocusableLayer>();
    lowerLayer->OnBackAction.Subscribe([&] { ran.push_back("lower"); });
    engine::RectTransform* upper = engine::UiFactory::CreateRect("Upper", canvas->GetTransform());
    auto* upperLayer = upper->GetGameObject()->AddComponent<FocusableLayer>();
    driver->Step();
    Press(KeyCode::Escape);  // the modal upper layer has no back action: the walk stops there
    EXPECT_EQ(ran, std::vector<std::string>{"manager"});
    upperLayer->modal = false;
    Press(KeyCode::Escape);
    EXPECT_EQ(ran, (std::vector<std::string>{"manager", "lower", "manager"}));
    upperLayer->OnBackAction.Subscribe([&] { ran.push_back("upper"); });
    ran.clear();
    Controller(engine::ControllerButton::B);
    EXPECT_EQ(ran, (std::vector<std::string>{"upper", "manager"}));
}

TEST_F(FocusNavigationTest, AMouseClickDropsTheKeyboardFocusInTheSameFrame)
{
    Grid();
    Press(KeyCode::Tab);
    ASSERT_EQ(Focused(), "r0c0");
    Input::SimulateMouseDown({50.f, 50.f});
    driver->Step();
    EXPECT_EQ(Focused(), "");
    Input::SimulateMouseUp({50.f, 50.f});
    driver->Step();
}

// A click on a text field while the keys focus a button: the field edits and takes the typing, and keeps the
// pointer's selection (the click drops the keys' focus, not the field it has just chosen).
TEST_F(FocusNavigationTest, AClickOnATextFieldEditsItWhileTheKeysFocusedAButton)
{
    engine::InputField* field = engine::UiFactory::CreateInputField(canvas->GetTransform(), "Name");
    field->GetGameObject()->SetName("NameField");
    engine::UiFactory::Place(RectOf(field), 300.f, 400.f, 300.f, 40.f);
    engine::Button* ok = AddButton(canvas->GetTransform(), "Ok", 300.f, 200.f);
    ok->GetGameObject()->GetComponent<Focusable>()->firstFocusable = true;
    driver->Step();
    Press(KeyCode::Tab);
    ASSERT_EQ(Focused(), "Ok");
    Click(Centre(field));
    EXPECT_TRUE(field->IsFocused()) << "the click edits the field";
    EXPECT_EQ(Focused(), "NameField");
    EXPECT_EQ(engine::EventSystem::GetCurrent()->GetCurrentSelectedGameObject(), field->GetGameObject());
    Input::SimulateKey(KeyCode::X, true);
    Input::SimulateText("x");
    driver->Step();
    Input::SimulateKey(KeyCode::X, false);
    driver->Step();
    EXPECT_EQ(field->GetText(), "x");
    // A click on the button then drops the field's focus and leaves the button unfocused for the keys.
    Click(Centre(ok));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(Focused(), "");
    EXPECT_EQ(presses["Ok"], 1);
}

// A page given to the navigation is a modal layer over what was there, and its text field, which the arrows
// edit, leads on to the controls beside it with Tab and Shift+Tab.
TEST_F(FocusNavigationTest, AnAdoptedPageIsAModalLayerAndItsTextFieldLeadsOnWithTab)
{
    engine::Button* below = AddButton(canvas->GetTransform(), "Below", 40.f, 40.f);
    engine::RectTransform* page = engine::UiFactory::CreateRect("Page", canvas->GetTransform());
    engine::InputField* field = engine::UiFactory::CreateInputField(page, "Name");
    field->GetGameObject()->SetName("NameField");
    engine::UiFactory::Place(RectOf(field), 300.f, 100.f, 300.f, 40.f);
    engine::Button* ok = engine::UiFactory::CreateButton(page, "Ok");
    ok->GetGameObject()->SetName("Ok");
    engine::UiFactory::Place(RectOf(ok), 300.f, 400.f, 120.f, 40.f);
    PageFocusLayers::Adopt(*page->GetGameObject());
    driver->Step();
    EXPECT_EQ(manager->ReachableFocusables().size(), 2u) << "the control below the page is out of reach";
    EXPECT_EQ(F(below)->GetFocusableLayer(), manager->RootFocusableLayer());
    Press(KeyCode::Tab);
    ASSERT_EQ(Focused(), "NameField");
    EXPECT_TRUE(field->IsFocused());
    Press(KeyCode::Tab);
    EXPECT_EQ(Focused(), "Ok") << "Tab leaves the field";
    EXPECT_FALSE(field->IsFocused());
    Input::SimulateKey(KeyCode::LeftShift, true);
    Press(KeyCode::Tab);
    Input::SimulateKey(KeyCode::LeftShift, false);
    EXPECT_EQ(Focused(), "NameField") << "Shift+Tab comes back";
}

// A text field of an overlay beside the pages (out of the keys' reach under a modal page) still edits when clicked.
TEST_F(FocusNavigationTest, AClickedTextFieldOutOfTheKeysReachKeepsEditing)
{
    engine::RectTransform* page = engine::UiFactory::CreateRect("Page", canvas->GetTransform());
    engine::Button* ok = engine::UiFactory::CreateButton(page, "Ok");
    engine::UiFactory::Place(RectOf(ok), 300.f, 400.f, 120.f, 40.f);
    PageFocusLayers::Adopt(*page->GetGameObject());
    engine::InputField* field = engine::UiFactory::CreateInputField(canvas->GetTransform(), "Amount");
    field->GetGameObject()->SetName("Amount");
    engine::UiFactory::Place(RectOf(field), 800.f, 100.f, 200.f, 40.f);
    driver->Step();
    Click(Centre(field));
    driver->Step(3);
    EXPECT_TRUE(field->IsFocused());
    Input::SimulateKey(KeyCode::Alpha7, true);
    Input::SimulateText("7");
    driver->Step();
    Input::SimulateKey(KeyCode::Alpha7, false);
    driver->Step();
    EXPECT_EQ(field->GetText(), "7");
}

// A pop-up of the online layer shown over a page (the sign-in over the main menu) is a modal layer above it, also
// when the page became a layer after the pop-up opened: the keys reach the pop-up's controls alone, a click on its
// field while the field holds the focus goes on editing it, and the login typed there stays through the click on
// its confirm button.
TEST_F(FocusNavigationTest, AnOnlinePopUpOverAPageIsTheTopLayerAndKeepsWhatIsTypedIntoIt)
{
    namespace W = HubWidgets;
    W::PopUp popUp = W::CreatePopUp("SignInPopUp", 620.f, 440.f);
    engine::InputField* field =
        W::Field(popUp.window, "InputField", "SSO.LoginPanel.Placeholder", 60.f, 130.f, 500.f, 48.f);
    engine::Button* confirm =
        W::Button(popUp.window, "ConfirmButton", "SSO.LoginPanel.Next", 390.f, 360.f, 200.f, 48.f);
    int confirmed = 0;
    std::string login;
    confirm->OnClick().Subscribe([&] {
        ++confirmed;
        login = field->GetText();
    });
    W::Open(popUp);
    driver->Step();
    // The page below is walked after the pop-up opened, so its layer registers last.
    engine::RectTransform* page = engine::UiFactory::CreateRect("Page", canvas->GetTransform());
    engine::Button* below = engine::UiFactory::CreateButton(page, "Below");
    engine::UiFactory::Place(RectOf(below), 40.f, 40.f, 120.f, 40.f);
    PageFocusLayers::Adopt(*page->GetGameObject());
    engine::GameObject::Create("Walker")->AddComponent<PageFocusLayers>();
    driver->Step(PageFocusLayers::kFramesBetweenWalks + 2);
    std::vector<std::string> reachable;
    for (Focusable* f : manager->ReachableFocusables()) reachable.push_back(f->GetGameObject()->GetName());
    EXPECT_EQ(reachable, (std::vector<std::string>{"InputField", "ConfirmButton"}));
    Press(KeyCode::Tab);
    EXPECT_EQ(Focused(), "InputField");
    EXPECT_TRUE(field->IsFocused());
    Press(KeyCode::Tab);
    EXPECT_EQ(Focused(), "ConfirmButton") << "Tab leads from the field to the pop-up's button";
    // The pointer's way, with the field given the selection first (a panel shown selects its field): a click on
    // the field, the login typed, a click on the button.
    engine::EventSystem::GetCurrent()->SetSelectedGameObject(field->GetGameObject());
    driver->Step();
    ASSERT_EQ(Focused(), "InputField");
    Click(Centre(field));
    EXPECT_TRUE(field->IsFocused());
    Input::SimulateText("ada");
    driver->Step();
    Click(Centre(confirm));
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(login, "ada");
    EXPECT_EQ(field->GetText(), "ada");
}

TEST_F(FocusNavigationTest, InteractionStaysOffUntilEveryRequestHasEnded)
{
    auto* es = engine::EventSystem::GetCurrent();
    manager->BeginIgnoringInteractionEvents("SceneTransitionManager");
    manager->BeginIgnoringInteractionEvents("Other");
    manager->EndIgnoringInteractionEvents("Other");
    EXPECT_FALSE(es->GetEnabled());
    manager->EndIgnoringInteractionEvents("SceneTransitionManager");
    EXPECT_TRUE(es->GetEnabled());
}

// A fading scene transition takes the clicks and keys away until it has ended, through one request of its own.
TEST_F(FocusNavigationTest, ASceneTransitionIgnoresInteractionUntilItEnds)
{
    Grid();
    const std::string scene = engine::SceneManager::GetActiveScene().GetName();  // shown again, not reloaded
    auto* transitions = manager->GetGameObject()->AddComponent<CorvaneNet::Foundation::SceneTransitionManager>();
    manager->FollowSceneTransitions(transitions);
    auto* es = engine::EventSystem::GetCurrent();
    ASSERT_TRUE(es->GetEnabled());

    transitions->DisplayScene(scene, CorvaneNet::Foundation::SceneTransitionManager::TransitionType::FadeOutIn, 0.5f);
    ASSERT_TRUE(transitions->IsTransitioning());
    EXPECT_EQ(manager->IgnoringInteractionEventsRequestCount(), 1);
    EXPECT_FALSE(es->GetEnabled());
    driver->Step();
    Click(Centre(grid[1][1]));
    EXPECT_EQ(presses["r1c1"], 0) << "a click during the fade is not taken";

    for (int i = 0; i < 600 && transitions->IsTransitioning(); ++i) driver->Step();
    ASSERT_FALSE(transitions->IsTransitioning());
    EXPECT_EQ(manager->IgnoringInteractionEventsRequestCount(), 0);
    EXPECT_TRUE(es->GetEnabled());
    Click(Centre(grid[1][1]));
    EXPECT_EQ(presses["r1c1"], 1);

    // A transition running when the manager stops following it lets interaction back at once.
    transitions->DisplayScene(scene, CorvaneNet::Foundation::SceneTransitionManager::TransitionType::FadeOut, 0.5f);
    ASSERT_FALSE(es->GetEnabled());
    manager->FollowSceneTransitions(nullptr);
    EXPECT_EQ(manager->IgnoringInteractionEventsRequestCount(), 0);
    EXPECT_TRUE(es->GetEnabled());
}

TEST_F(FocusNavigationTest, ThePrettyPrintNamesLayersAndTheFocus)
{
    Grid();
    manager->UpdateFocus(F(grid[0][1]));
    driver->Step();
    std::string text = manager->PrettyPrint();
    EXPECT_NE(text.find("UINavigationManager  1 layers  _currentFocusable:r0c1"), std::string::npos) << text;
    EXPECT_NE(text.find("- CoreApplication  (root)  modal"), std::string::npos) << text;
    EXPECT_NE(text.find("'-- # r0c1  <=="), std::string::npos) << text;
}

TEST_F(FocusNavigationTest, TheKeyboardNavigatorCyclesItsListAndEnterClicks)
{
    Grid();
    engine::GameObject* holder = engine::GameObject::Create("Navigator");
    auto* nav = holder->AddComponent<KeyboardNavigator>();
    nav->m_SelectableObj = {grid[0][0]->GetGameObject(), grid[0][1]->GetGameObject()};
    nav->m_EnterBtn = grid[2][2];
    manager->GetGameObject()->SetActive(false);  // the navigator alone
    auto* es = engine::EventSystem::GetCurrent();
    es->SetSelectedGameObject(nullptr);
    Press(KeyCode::Tab);
    EXPECT_EQ(es->GetCurrentSelectedGameObject(), grid[0][0]->GetGameObject());
    Press(KeyCode::Tab);
    Press(KeyCode::Tab);
    EXPECT_EQ(es->GetCurrentSelectedGameObject(), grid[0][0]->GetGameObject());
    Press(KeyCode::KeypadEnter);
    EXPECT_EQ(presses["r2c2"], 1);
}

}  // namespace

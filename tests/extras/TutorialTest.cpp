// The tutorial framework over the real behaviours and frames: steps that end on their dependencies, the end and
// the stop of a tutorial, jumps, the manager's selection; the tutorial page's dependencies; the authored
// tutorials and what the loader refuses; the game tutorial's forced cards and the user's settings it puts back.
#include <gtest/gtest.h>

#include <memory>

#include "analytics/AnalyticsValue.h"
#include "app/ApplicationManager.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFactory.h"
#include "extras/tutorial/QV_Tutorial.h"
#include "extras/tutorial/TutorialContent.h"
#include "extras/tutorial/TutorialDependencies.h"
#include "extras/tutorial/TutorialPages.h"
#include "flow/QV_Game.h"
#include "ui/cards/DecisionPages.h"
#include "ui/common/UIManager.h"
#include "tests/analytics/AnalyticsFixture.h"
#include "tests/support/ScopedHook.h"

using namespace Fennick::TutorialModule;

namespace {

// A dependency the test satisfies by hand; it counts its entries and exits.
class Switch : public TutorialDependency {
public:
    // Verify returns this afresh on each call, so a test can flip it between two frames to let a
    // step go on or to hold it back.
    bool Holds = false;
    // Counters instead of flags, so that a second Initialize or Cease for the same visit to a step
    // would show up in the number.
    int Entries = 0, Exits = 0;
    bool Verify() override { return Holds; }
    void Initialize() override { ++Entries; }
    void Cease() override { ++Exits; }
};

// Builds the game's own kind of step but hands it out as the base type, so the same helper serves
// the plain manager here and the game tutorial's manager further down. An empty vector still gives
// the step a dependency list, only one without entries, and such a step has nothing to wait for.
std::shared_ptr<TutorialStep> Step(const std::string& name,
                                   std::vector<std::shared_ptr<TutorialDependency>> dependencies)
{
    auto step = std::make_shared<QV_TutorialStep>();
    step->Name = name;
    step->Dependencies = std::move(dependencies);
    return step;
}

// The target is an index into the tutorial's StepList, counted from 0. The single dependency is
// wrapped into a list; a null one would give a list holding a null entry, so a caller that passes
// null has to reset the list afterwards.
std::shared_ptr<TutorialStepJump> Jump(int target, std::shared_ptr<TutorialDependency> dependency)
{
    auto jump = std::make_shared<TutorialStepJump>();
    jump->TargetJumpToStep = target;
    jump->Dependencies = TutorialDependencyList{std::move(dependency)};
    return jump;
}

// Runs the base TutorialManager on headless frames. The driver is a member, so it exists before
// SetUp creates the manager and outlives the manager's destruction in TearDown.
class Tutorials : public ::testing::Test {
protected:
    void SetUp() override
    {
        manager = engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
        // The listener captures the fixture and its token is not kept. TearDown destroys the
        // manager before the fixture's own members go, and that order has to stay.
        manager->m_TutorialBehaviour->TutorialStepChangeEvent.Subscribe(
            [this](engine::Object*, const TutorialObject* args) {
                // The event hands over a base-class pointer. The cast lets through only step
                // changes, and a null argument also ends up skipped. The arguments are copied, so
                // a test can read them after the event is over.
                if (const auto* change = dynamic_cast<const TutorialStepChangeEventArgs*>(args))
                    changes.push_back(*change);
            });
    }
    void TearDown() override { engine::Object::DestroyImmediate(manager->GetGameObject()); }

    // One tutorial of the given steps, selected and started.
    std::shared_ptr<Tutorial> Start(std::vector<std::shared_ptr<TutorialStep>> steps)
    {
        // The returned pointer is the very object the manager runs, so a test reads the progress
        // straight from it. The ID is the same on each call, so a test that starts a second
        // tutorial must clear the list first, or selecting "Test" would have two candidates.
        auto tutorial = std::make_shared<Tutorial>();
        tutorial->ID = "Test";
        tutorial->StepList = std::move(steps);
        manager->AvailableTutorialList->push_back(tutorial);
        manager->SelectTutorial("Test");
        manager->StartTutorial();
        return tutorial;
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) driver.Step();
    }

    engine::HeadlessDriver driver;
    TutorialManager* manager = nullptr;
    // Step changes in the order they were raised; the last entry tells how the tutorial ended.
    std::vector<TutorialStepChangeEventArgs> changes;
};

// Follows CurrentStepIndex through 0, 1, 2 and 3. With three steps, 3 is one past the last and
// means the tutorial ran to its end, while a stop leaves -1, as the next test shows.
TEST_F(Tutorials, StepsEndOnTheirDependenciesAndTheLastCompleteStepCompletesTheTutorial)
{
    auto first = std::make_shared<Switch>(), second = std::make_shared<Switch>();
    auto tutorial = Start({Step("Open", {}), Step("First", {first}), Step("Second", {second})});
    EXPECT_TRUE(tutorial->HasNextStep());
    EXPECT_EQ(tutorial->CurrentStepIndex, 0);
    Frames(2);  // a step without dependencies ends on its first frame
    EXPECT_EQ(tutorial->CurrentStepIndex, 1);
    Frames(5);
    EXPECT_EQ(tutorial->CurrentStepIndex, 1) << "the step waits for its dependency";
    // Still 1 after several frames of waiting: a dependency is initialized when its step is
    // entered and not again on each frame.
    EXPECT_EQ(first->Entries, 1);
    first->Holds = true;
    Frames(2);
    EXPECT_EQ(tutorial->CurrentStepIndex, 2);
    // Leaving the step ceases its dependency, which pairs the one Initialize with one Cease.
    EXPECT_EQ(first->Exits, 1);
    EXPECT_TRUE(manager->IsTutorialActive());
    EXPECT_TRUE(manager->IsTutorialActive("Test"));
    second->Holds = true;
    Frames(2);
    EXPECT_EQ(tutorial->CurrentStepIndex, 3);
    EXPECT_TRUE(tutorial->IsCompleted);
    EXPECT_FALSE(manager->IsTutorialActive());
    // Calling back() on an empty vector is undefined, so the test has to stop here if no change
    // was heard.
    ASSERT_FALSE(changes.empty());
    // The end is reported as a change without a next step, and the completion flag of the step
    // just left tells a completed ending from a broken-off one.
    EXPECT_EQ(changes.back().NextStep, nullptr);
    EXPECT_TRUE(changes.back().IsPreviousStepComplete);
    // Starting again while nothing runs begins at step 0; while running it does nothing.
    first->Holds = second->Holds = false;
    // Both switches had to be turned off first. With them still on, the new run would go past
    // "First" within the frames below, and the index would not stay at 1.
    manager->StartTutorial();
    EXPECT_EQ(tutorial->CurrentStepIndex, 0);
    EXPECT_FALSE(tutorial->IsCompleted);
    Frames(2);
    // The run is on step 1 at this point. A restart would put the index back to 0, so the 1 below
    // shows that the call was ignored.
    manager->StartTutorial();
    EXPECT_EQ(tutorial->CurrentStepIndex, 1);
}

TEST_F(Tutorials, StoppingCompletesOnlyWhenTheLastStepAlreadyHolds)
{
    struct Case {
        bool onLastStep;
        bool completed;
    };
    // Both cases share one manager, which is why each round clears the list and drops the
    // selection before it starts a new tutorial.
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        auto gate = std::make_shared<Switch>(), last = std::make_shared<Switch>();
        // The last step has two dependencies and only this one holds from the start. The other
        // keeps the step from ending in the frames that lead up to it, so the test can stop the
        // tutorial while it stands there.
        last->Holds = true;
        manager->AvailableTutorialList->clear();
        // -1 stands for no selection, the value CurrentTutorialIndex also gives after a selection
        // that fails.
        manager->SelectTutorial(-1);
        auto tutorial = Start({Step("Gate", {gate}), Step("Last", {last, std::make_shared<Switch>()})});
        if (c.onLastStep) {
            gate->Holds = true;
            Frames(2);
            ASSERT_EQ(tutorial->CurrentStepIndex, 1);
            // The last step's own dependencies hold now.
            for (auto& dependency : *tutorial->StepList[1]->Dependencies)
                static_cast<Switch&>(*dependency).Holds = true;
        }
        // Moving to -1 is the stop. No frame runs between the switches being turned on and this
        // call, so the stop itself must look at the last step's dependencies; the frame update had
        // no chance to complete the tutorial.
        manager->m_TutorialBehaviour->MoveToStep(-1);
        EXPECT_EQ(tutorial->CurrentStepIndex, -1);
        // The index is -1 in both cases, so only IsCompleted tells the two endings apart.
        EXPECT_EQ(tutorial->IsCompleted, c.completed) << (c.onLastStep ? "on the last step" : "on the first step");
        EXPECT_FALSE(manager->IsTutorialActive());
    }
}

// Three jumps hang on step 0, in the order 0, 3, 2. The targets are not sorted, so landing on 3
// can come only from the list order and not from the lowest target.
TEST_F(Tutorials, TheFirstSatisfiedJumpWinsAndAJumpToItsOwnStepIsRefused)
{
    auto toThree = std::make_shared<Switch>(), toTwo = std::make_shared<Switch>(), toSelf = std::make_shared<Switch>();
    // This switch is not kept and stays off, so the step cannot end by its own dependency and a
    // jump is the only way out of it.
    auto branching = Step("Branch", {std::make_shared<Switch>()});
    branching->StepJumps = TutorialStepJumpList{Jump(0, toSelf), Jump(3, toThree), Jump(2, toTwo)};
    auto tutorial = Start({branching, Step("One", {std::make_shared<Switch>()}),
                           Step("Two", {std::make_shared<Switch>()}), Step("Three", {std::make_shared<Switch>()})});
    toSelf->Holds = true;
    Frames(3);
    EXPECT_EQ(tutorial->CurrentStepIndex, 0) << "a jump to its own step is refused";
    // The refused jump stands first in the list. It is turned off so that the choice below lies
    // between the jumps to 3 and to 2 alone.
    toSelf->Holds = false;
    toTwo->Holds = toThree->Holds = true;
    Frames(2);
    EXPECT_EQ(tutorial->CurrentStepIndex, 3) << "jumps are tried in list order";
    // This jump held too but lost to the one before it. It is ceased all the same, because leaving
    // a step ends the listening of its jumps, whether they were taken or not.
    EXPECT_EQ(toTwo->Exits, 1) << "the left step's jumps are ceased";

    // A jump that is not the current step's changes nothing.
    auto stray = Jump(1, nullptr);
    stray->Dependencies.reset();
    // Calls the handler directly with a jump that belongs to no step of the tutorial. Its target 1
    // is a valid index, so the unchanged 3 is due to the jump being a stranger and not to a bad
    // target.
    manager->m_TutorialBehaviour->OnTutorialStepJumpIsSatisfied(manager->m_JumpBehaviour, stray.get());
    EXPECT_EQ(tutorial->CurrentStepIndex, 3);
}

TEST_F(Tutorials, SelectionOutOfRangeOrByAnUnknownIdSelectsNothing)
{
    // Five tutorials give the indexes 0 to 4, so 5 below is the first one out of range.
    for (int i = 0; i < 5; ++i) {
        auto tutorial = std::make_shared<Tutorial>();
        tutorial->ID = "T" + std::to_string(i);
        tutorial->StepList.push_back(Step("Only", {std::make_shared<Switch>()}));
        manager->AvailableTutorialList->push_back(tutorial);
    }
    manager->SelectTutorial(2);
    EXPECT_EQ(manager->CurrentTutorial()->ID, "T2");
    EXPECT_FALSE(manager->IsTutorialActive("T2")) << "selected but not started";
    manager->StartTutorial();
    EXPECT_TRUE(manager->IsTutorialActive("T2"));
    manager->SelectTutorial(5);  // stops the running one
    EXPECT_EQ(manager->CurrentTutorialIndex(), -1);
    // The failed selection did not just leave T2 behind: its index is -1, the mark of a stopped
    // tutorial.
    EXPECT_EQ((*manager->AvailableTutorialList)[2]->CurrentStepIndex, -1);
    manager->SelectTutorial("T4");
    EXPECT_EQ(manager->CurrentTutorialIndex(), 4);
    // T4 is selected at this point. An unknown ID clears that selection instead of keeping it.
    manager->SelectTutorial("Missing");
    EXPECT_EQ(manager->CurrentTutorial(), nullptr);
}

// The tutorial page and the page stack ------------------------------------------------------------------------

class TutorialPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Canvas* canvas = engine::UiFactory::CreateCanvas("UI");
        pages = canvas->GetGameObject()->AddComponent<UI::UIManager>();
        // The page is built in code when the manager asks for it, so the fixture needs no asset
        // for it. The page's own enum value is set here as well.
        pages->m_noAdressableResources[EPage::TutorialPage] = [](engine::Transform* parent) {
            UI::TutorialPage* page = UI::TutorialPage::Build(parent);
            page->PageEnumValue = EPage::TutorialPage;
            return page;
        };
        // The mobile table gets the same builder, so the tests do not depend on which of the two
        // tables the manager reads.
        pages->m_noAdressableMobileResources = pages->m_noAdressableResources;
        bool loaded = false;
        pages->StartCoroutine(pages->Load(EPage::TutorialPage, [&] { loaded = true; }));
        // Loading is a coroutine and needs frames to finish. The limit of five makes a load that
        // never reports fail the assertion below instead of hanging the run.
        for (int i = 0; i < 5 && !loaded; ++i) driver.Step();
        ASSERT_TRUE(loaded);
        page = pages->GetPage<UI::TutorialPage>(EPage::TutorialPage);
        // A fatal assertion in SetUp skips the test body, so the tests may use the page without
        // checking it. TearDown still runs, and by then the UI manager exists.
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override { engine::Object::DestroyImmediate(pages->GetGameObject()); }

    engine::HeadlessDriver driver;
    UI::UIManager* pages = nullptr;
    UI::TutorialPage* page = nullptr;
};

TEST_F(TutorialPageTest, ClickTextAcceptsTheBlockerOnEveryEntryAndLeavesItsSettingAsAuthored)
{
    ClickTextPopupDependency dependency;
    dependency.AllowClickingOnBlocker = true;
    // Two entries, because an Initialize or Cease that wrote to the setting would show only the
    // next time round. IsSatisfied is cleared by hand, so each entry has to earn it anew.
    for (int entry = 0; entry < 2; ++entry) {
        dependency.IsSatisfied = false;
        dependency.Initialize();
        page->RaiseOnBlockerTriggered();
        EXPECT_TRUE(dependency.IsSatisfied) << "entry " << entry;
        dependency.Cease();
        EXPECT_TRUE(dependency.AllowClickingOnBlocker);
    }
    dependency.AllowClickingOnBlocker = false;
    dependency.IsSatisfied = false;
    dependency.Initialize();
    // With the setting off, the blocker does not count, while the popup's button still does.
    page->RaiseOnBlockerTriggered();
    EXPECT_FALSE(dependency.IsSatisfied);
    page->RaiseOnButtonTriggered();
    EXPECT_TRUE(dependency.IsSatisfied);
    dependency.Cease();
    dependency.IsSatisfied = false;
    page->RaiseOnButtonTriggered();
    EXPECT_FALSE(dependency.IsSatisfied) << "a ceased dependency no longer listens";
}

// Both dependencies watch the same page, so one push and one pop take each of them through both
// ways of being satisfied: by the state found in Initialize and by a later change of the stack.
TEST_F(TutorialPageTest, PagesAlreadyShownOrHiddenSatisfyAtEntryAndOthersWaitForTheStack)
{
    PageShownDependency shown;
    shown.m_PageType = EPage::TutorialPage;
    PageHiddenDependency hidden;
    hidden.m_PageType = EPage::TutorialPage;
    hidden.Initialize();
    EXPECT_TRUE(hidden.IsSatisfied) << "not on the stack";
    hidden.Cease();
    shown.Initialize();
    EXPECT_FALSE(shown.IsSatisfied);
    pages->Push(EPage::TutorialPage, true, nullptr);
    // No frame is stepped after the push, so the dependency must have heard of the page within
    // that call. The pop further down is checked in the same way.
    EXPECT_TRUE(shown.IsSatisfied);
    shown.Cease();

    shown.IsSatisfied = false;
    shown.Initialize();
    EXPECT_TRUE(shown.IsSatisfied) << "already on the stack";
    shown.Cease();
    hidden.IsSatisfied = false;
    hidden.Initialize();
    EXPECT_FALSE(hidden.IsSatisfied);
    pages->Pop(EPage::TutorialPage);
    EXPECT_TRUE(hidden.IsSatisfied);
    hidden.Cease();
}

// One step object is changed and shown again, so each part covers a switch from one popup to
// another as well as the choice itself.
TEST_F(TutorialPageTest, TheStepChoosesItsPopupAndItsTexts)
{
    QV_TutorialStep step;
    step.PopupType = ETutorialPopupType::Top;
    step.OverrideForMobile = true;
    step.MobilePopupType = ETutorialPopupType::None;  // the step's own placement then
    step.MobileMessageTermId = "Tutorial/structure_goal";
    step.MessageTermId = "Tutorial/structure_welcome";
    step.ShowButton = false;
    page->ShowPopup(step);
    // ShowPopup opens the popup, while the later SelectPopup calls only change what is already
    // showing.
    EXPECT_TRUE(page->IsShowingPopup());
    ASSERT_NE(page->m_CurrentPopup, nullptr);
    // The mobile placement is None, so the step's own Top decides although the mobile override is
    // on.
    EXPECT_EQ(page->m_CurrentPopup->GetGameObject()->GetName(), "PopupTop");
    // The mobile message replaces the message; without a button the button and its spacer are hidden.
    const std::string mobileText = page->m_CurrentPopup->m_TxtMessage->GetText();
    EXPECT_TRUE(page->m_CurrentPopup->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(page->m_CurrentPopup->m_BtnOk->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(page->m_CurrentPopup->m_BtnOkSpacer->GetActiveSelf());
    step.OverrideForMobile = false;
    page->SelectPopup(step);
    // Only the override was turned off, so the text now comes from MessageTermId. The test asks
    // just for a different text, which keeps it free of any wording.
    EXPECT_NE(page->m_CurrentPopup->m_TxtMessage->GetText(), mobileText);
    step.OverrideForMobile = true;
    step.MobilePopupType = ETutorialPopupType::Right;
    step.ShowButton = true;
    page->SelectPopup(step);
    EXPECT_EQ(page->m_CurrentPopup->GetGameObject()->GetName(), "PopupRight");
    // The button was hidden for the earlier showing, so selecting a popup has to turn it back on
    // and not merely leave it alone.
    EXPECT_TRUE(page->m_CurrentPopup->m_BtnOk->GetGameObject()->GetActiveSelf());
    // Checks the whole set of popups: the current one is active and the others are off, including
    // the Top popup shown before.
    for (const UI::PopupByType& entry : page->m_Popups)
        EXPECT_EQ(entry.Popup->GetGameObject()->GetActiveSelf(), entry.Popup == page->m_CurrentPopup);
    page->HidePopup();
    EXPECT_FALSE(page->IsShowingPopup());
}

// Returns the first button whose object has exactly this name, or null when there is none, so
// callers have to check the result before pressing it.
engine::Button* ButtonNamed(engine::GameObject* root, const std::string& name)
{
    std::vector<engine::Button*> buttons;
    root->GetComponentsInChildren(buttons, true);
    for (engine::Button* button : buttons)
        if (button->GetGameObject()->GetName() == name) return button;
    return nullptr;
}

TEST_F(TutorialPageTest, TheSolarPhaseChoiceCountsThePagesOwnPickAndOnlyAnAcceptedConfirmation)
{
    pages->m_noAdressableResources[EPage::GlobalParameterSelection] = [](engine::Transform* parent) {
        return UI::GlobalParameterSelectionPage::Build(parent);
    };
    // Assigned again now that the new entry is in the first table, so that the mobile table has
    // the page too.
    pages->m_noAdressableMobileResources = pages->m_noAdressableResources;
    bool loaded = false;
    pages->StartCoroutine(pages->Load(EPage::GlobalParameterSelection, [&] { loaded = true; }));
    for (int i = 0; i < 5 && !loaded; ++i) driver.Step();
    ASSERT_TRUE(loaded);

    // Both listen to the page's own events from before it opens.
    SelectSolarPhaseGlobalParameterDependency pick;
    ValidSolarPhaseSelectionDependency valid;
    pick.Initialize();
    valid.Initialize();
    // Starts at a value that is not the oxygen parameter's, so the comparison below can pass only
    // once the event has been raised with it.
    int answered = -1;
    auto& confirmed = UI::GlobalParameterSelectionPage::OnGlobalParameterHasSelected();
    // The event belongs to the page class and not to one page, and the listener captures a local
    // variable. The token is used further down to unsubscribe before that variable goes out of
    // scope.
    const engine::EventToken token = confirmed.Subscribe([&](int parameter) { answered = parameter; });
    pages->Push(EPage::GlobalParameterSelection, true, nullptr);
    engine::GameObject* page = pages->GetPage(EPage::GlobalParameterSelection)->GetGameObject();
    engine::Button* oxygen = ButtonNamed(page, "Parameter_OxygenLevel");
    engine::Button* confirm = ButtonNamed(page, "ConfirmButton");
    ASSERT_TRUE(oxygen && confirm);
    oxygen->SetInteractable(true);  // no game here to tell which parameters may still rise
    confirm->SetInteractable(true);
    confirm->Press();  // nothing picked: the page refuses
    EXPECT_FALSE(valid.IsSatisfied);
    EXPECT_FALSE(pick.IsSatisfied);
    oxygen->Press();
    EXPECT_TRUE(pick.IsSatisfied);
    // A pick alone satisfies only the first dependency; the second waits until the page accepts
    // the confirmation.
    EXPECT_FALSE(valid.IsSatisfied);
    confirm->Press();
    EXPECT_TRUE(valid.IsSatisfied);
    EXPECT_EQ(answered, static_cast<int>(EGlobalParameter::OxygenLevel));
    confirmed.Unsubscribe(token);
    pick.Cease();
    valid.Cease();

    pick.IsSatisfied = false;
    oxygen->Press();
    EXPECT_FALSE(pick.IsSatisfied) << "a ceased dependency no longer listens";
}

TEST_F(TutorialPageTest, AScrollbarStepScrollsTheMarkedBarsOfItsKindAndHoldsAtOnce)
{
    engine::GameObject* root = page->GetGameObject();
    engine::Scrollbar* projects =
        engine::UiFactory::CreateScrollbar(root->GetTransform(), engine::Scrollbar::Direction::BottomToTop);
    engine::Scrollbar* awards =
        engine::UiFactory::CreateScrollbar(root->GetTransform(), engine::Scrollbar::Direction::BottomToTop);
    projects->GetGameObject()->AddComponent<TutorialScrollbar>()->ScrollbarType =
        ETutorialScrollbarType::StandardProject;
    awards->GetGameObject()->AddComponent<TutorialScrollbar>()->ScrollbarType = ETutorialScrollbarType::Awards;
    // Both bars start at the same value, away from the 0.25 the step asks for, so it is plain
    // which of them was moved.
    projects->SetValue(1.f);
    awards->SetValue(1.f);
    pages->Push(EPage::TutorialPage, true, nullptr);

    ScrollbarDependency scroll;
    scroll.ScrollbarType = ETutorialScrollbarType::StandardProject;
    scroll.ScrollValue = 0.25f;
    scroll.Initialize();
    // Read right after Initialize, without a frame: the step scrolls on entry and has nothing to
    // wait for.
    EXPECT_TRUE(scroll.IsSatisfied);
    EXPECT_FLOAT_EQ(projects->GetValue(), 0.25f);
    EXPECT_FLOAT_EQ(awards->GetValue(), 1.f) << "another kind is left";
}

// Neither page is loaded in this fixture, so both dependencies must cope with a lookup that finds
// nothing and answer false.
TEST_F(TutorialPageTest, TheResultPageAndActionPopupKindsWaitWithoutTheirPages)
{
    HorseRaceDependency race;
    race.isFinalResult = true;
    race.Initialize();
    EXPECT_FALSE(race.Verify()) << "no result page: it stays unsatisfied";
    race.Cease();
    SelectActionPopupDependency choice;
    choice.m_Type = EActionType::ActionChoice;
    EXPECT_FALSE(choice.Verify());
}

// The authored tutorials and the loader -----------------------------------------------------------------------

TEST(TutorialContentTest, TheAuthoredTutorialsLoadAndTheLoaderRefusesWhatItCannotRun)
{
    // The assets are looked for below the folder named by the environment variable, or below the
    // working directory when it is not set.
    const char* root = std::getenv("SOLWEND_TEST_ROOT");
    engine::Assets::SetRoot((std::filesystem::path(root ? root : ".") / "assets").string());
    std::string error;
    auto authored = TutorialContent::LoadFromAssets(error);
    ASSERT_TRUE(authored) << error;
    ASSERT_GE(authored->size(), 2u);
    for (const auto& tutorial : *authored) {
        auto* typed = dynamic_cast<QV_Tutorial*>(tutorial.get());
        ASSERT_NE(typed, nullptr);
        EXPECT_TRUE(typed->CustomSetupData) << typed->ID;
        EXPECT_EQ(typed->CustomSetupData->CustomPlayers.size(), 2u) << "tutorial games have two seats";
        EXPECT_FALSE(typed->StepList.empty());
    }

    // The problem is only a part of the expected message, so the loader may add where the mistake
    // was found.
    struct Case {
        const char* json;
        const char* problem;
    };
    const Case cases[] = {
        {R"({"Tutorials":[{"ID":"A","Steps":[{"Name":"S","StepJumps":[{"TargetJumpToStep":0}]}]}]})",
         "cannot jump to itself"},
        {R"({"Tutorials":[{"ID":"A","Steps":[{"Name":"S","Colour":1}]}]})", "no field named Colour"},
        {R"({"Tutorials":[{"ID":"A","Steps":[{"Dependencies":[{"$type":"TeleportDependency"}]}]}]})",
         "no dependency kind"},
        {R"({"Tutorials":[{"ID":"A","Steps":[{"PopupType":"Middle"}]}]})", "no member named Middle"},
        {R"({"Tutorials":[{"Steps":[]}]})", "needs an ID"},
        {R"({"Tutorials":[{"ID":"A","Save":"../Tutorials.json","Steps":[]}]})", "needs a path inside the assets"},
        {R"({"Tutorials":[{"ID":"A","Save":"/etc/passwd","Steps":[]}]})", "needs a path inside the assets"},
        {R"({"Tutorials":[{"ID":"A","Save":"ui/tutorials/none.save","Steps":[]}]})", "no file ui/tutorials/none.save"},
        {R"({"Tutorials":[{"ID":"A","Steps":[{"OverrideAIValuesDataSet":true}]}]})", "needs the AIValuesDataSet"},
        {R"({"Tutorials":[{"ID":"A","Steps":[{"AIValuesDataSet":"ai/AIDataSet.json"}]}]})", "holds no AI weights"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so that a message from an earlier case cannot make a later
        // one pass.
        std::string problem;
        EXPECT_FALSE(TutorialContent::ReadText(c.json, problem)) << c.json;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
    // A step's AI weights are a content file of their own; a saved game is read as the saves' text.
    std::string none;
    auto weights = TutorialContent::ReadText(
        R"({"Tutorials":[{"ID":"A","Save":"ui/tutorials/ProjectCards.save","Steps":[{"OverrideAIValuesDataSet":true,"AIValuesDataSet":"ai/AIValues_Tutorial.json"}]}]})",
        none);
    ASSERT_TRUE(weights) << none;
    auto* tutorial = dynamic_cast<QV_Tutorial*>(weights->front().get());
    auto* step = dynamic_cast<QV_TutorialStep*>(tutorial->StepList.front().get());
    ASSERT_TRUE(step->OverridingAIValues());
    // The 40 comes from the weights file named in the step, so changing that value in the asset
    // means changing it here too.
    EXPECT_EQ(step->OverridingAIValues()->Values.CardMinimumValue, 40.f);
    // After loading, Save holds the text of the saved game and no longer the path written in the
    // JSON.
    EXPECT_NE(tutorial->Save.find("\"GameStateBinary\""), std::string::npos);
    // The accepted counterpart of the first refused case: step 0 jumps to step 1, which exists and
    // is not itself.
    auto jumps = TutorialContent::ReadText(
        R"({"Tutorials":[{"ID":"A","Steps":[{"StepJumps":[{"TargetJumpToStep":1}]},{"Name":"B"}]}]})", none);
    ASSERT_TRUE(jumps) << none;
}

// The game tutorial -------------------------------------------------------------------------------------------

class GameTutorial : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application and its configuration are set up before the tutorial manager, and
        // TearDown takes them away in the opposite order.
        app = engine::GameObject::Create("ApplicationManager")->AddComponent<ApplicationManager>();
        app->SetConfiguration(std::make_unique<Fennick::SaveModule::BaseConfiguration>());
        manager = engine::GameObject::Create("TutorialManager")->AddComponent<QV_TutorialManager>();
    }
    void TearDown() override
    {
        engine::Object::DestroyImmediate(manager->GetGameObject());
        engine::Object::DestroyImmediate(app->GetGameObject());
    }
    engine::HeadlessDriver driver;
    ApplicationManager* app = nullptr;
    QV_TutorialManager* manager = nullptr;
};

TEST_F(GameTutorial, TheForcedCardsJoinTheInitialCardsAndTheStepsCardsOnce)
{
    auto tutorial = std::make_shared<QV_Tutorial>();
    tutorial->ID = "Cards";
    // The numbers overlap on purpose: 20 is both an initial card and an offered one, and 30 is
    // both offered and forced. The sources hold 10, 20, 20, 30, 30, 40, and the result must be 10,
    // 20, 30, 40.
    tutorial->Setup.InitialCards = {10, 20};
    auto offer = std::make_shared<QV_TutorialStep>();
    offer->SpecificCardSelection = true;
    offer->AvailableCardIds = {20, 30};
    auto forced = std::make_shared<ForceCardAvailableDependency>();
    forced->m_AvailableCardIds = {30, 40};
    auto ignored = std::make_shared<QV_TutorialStep>();
    ignored->AvailableCardIds = {50};  // without the card selection switch
    // The forcing dependency sits on the step without the switch, so its 30 and 40 count even
    // though that step's own 50 does not.
    ignored->Dependencies = TutorialDependencyList{forced};
    tutorial->StepList = {offer, ignored};
    manager->AvailableTutorialList->push_back(tutorial);
    manager->SelectTutorial(0);
    EXPECT_EQ(manager->GetForcedCards(), (std::vector<int>{10, 20, 30, 40}));
}

TEST_F(GameTutorial, LeavingTheTutorialGamePutsTheUsersSettingsBack)
{
    auto& configuration = *app->Configuration();
    // The entry is shared, and the test keeps its own pointer to it. That lets it check later that
    // the tutorial did not edit the entry and that the same object comes back.
    auto speed = std::make_shared<Fennick::Variables::AnimationSpeedVariable>();
    speed->Name = "Fast";
    speed->Value.skip = Fennick::Variables::EAnimationSkipType::All;
    configuration.Settings.AnimationSpeedFactor = speed;
    configuration.Settings.DoDisableConfirmDialogs = true;
    configuration.UserData.CardSortingMethod = Fennick::SaveModule::ESortingMethod::Cost;
    configuration.UserData.PlayedCardSortingModifier = 1;

    auto tutorial = std::make_shared<QV_Tutorial>();
    tutorial->ID = "Settings";
    // This switch is not kept and stays off, so the tutorial is still running when the game is
    // left.
    tutorial->StepList.push_back(Step("Wait", {std::make_shared<Switch>()}));
    manager->AvailableTutorialList->push_back(tutorial);
    manager->SelectTutorial(0);
    QV_Game game;
    manager->StartTutorial(game);
    EXPECT_TRUE(manager->IsTutorialActive());
    EXPECT_TRUE(game.ActionContext().IsTutorialActive());
    EXPECT_FALSE(configuration.Settings.DoDisableConfirmDialogs);
    // The user's entry skips all animations, yet nothing is skipped during the tutorial.
    EXPECT_FALSE(configuration.Settings.ShouldSkipAnimation(false));
    EXPECT_EQ(speed->Value.skip, Fennick::Variables::EAnimationSkipType::All)
        << "the speed entry itself is not changed";
    EXPECT_EQ(configuration.UserData.CardSortingMethod, Fennick::SaveModule::ESortingMethod::None);

    // The learner leaves the game halfway: the tutorial stops and the settings come back.
    game.OnGameLeft.Raise();
    EXPECT_FALSE(manager->IsTutorialActive());
    EXPECT_FALSE(tutorial->IsCompleted);
    EXPECT_TRUE(configuration.Settings.DoDisableConfirmDialogs);
    // Compares pointers, so an equal copy of the speed entry would not be enough.
    EXPECT_EQ(configuration.Settings.AnimationSpeedFactor, speed);
    EXPECT_EQ(configuration.UserData.CardSortingMethod, Fennick::SaveModule::ESortingMethod::Cost);
    EXPECT_EQ(configuration.UserData.PlayedCardSortingModifier, 1);
    // This is the user's own mark and differs from the tutorial's IsCompleted above: leaving
    // halfway sets the first while the second stays false.
    EXPECT_TRUE(configuration.UserData.IsTutorialComplete);
}

// Each step left in the running game tutorial reaches the analytics once, with how it ended and its time.
TEST_F(GameTutorial, EveryLeftStepIsReportedWithItsEndItsPlaceAndItsTime)
{
    float clock = 100;
    // Declared after the clock it captures by reference, so it goes out of scope first, while the
    // clock still exists.
    ScopedSetter<std::function<float()>> analyticsClock(CorvaneNet::Analytics::AnalyticsContext::SetClockSource,
                                                        [&clock] { return clock; });
    auto* analytics = engine::GameObject::Create("Analytics")->AddComponent<CorvaneNet::Analytics::AnalyticsManager>();
    auto sink = std::make_shared<KeepingSink>();
    analytics->SetAnalyticsService(sink);

    auto first = std::make_shared<Switch>(), second = std::make_shared<Switch>(), third = std::make_shared<Switch>();
    auto tutorial = std::make_shared<QV_Tutorial>();
    tutorial->ID = "Basics";
    // The middle step has no name, so its reported ID is built from its index: "Basics/1".
    tutorial->StepList = {Step("Welcome", {first}), Step("", {second}), Step("Last", {third})};
    manager->AvailableTutorialList->push_back(tutorial);
    manager->SelectTutorial(0);
    QV_Game game;
    manager->StartTutorial(game);
    clock = 112.7f;
    first->Holds = true;
    driver.Step();  // "Welcome" ends complete after 12.7 s
    clock = 115;
    manager->m_TutorialBehaviour->MoveToStep(2);  // the unnamed step is skipped without its condition
    clock = 130;
    game.OnGameLeft.Raise();  // the learner leaves on the last step

    using CorvaneNet::Analytics::AnalyticsEnum;
    using CorvaneNet::Analytics::AnalyticsValue;
    struct Expected {
        std::string id;
        float place;
        const char* status;
        int seconds;
    };
    // The times are whole seconds with the fraction cut off: 112.7 - 100 = 12.7 gives 12, 115 -
    // 112.7 = 2.3 gives 2, and 130 - 115 = 15. Each step is timed from the moment the one before
    // it was left.
    const std::vector<Expected> expected = {
        {"Basics/Welcome", 0, "completed", 12}, {"Basics/1", 1, "failed", 2}, {"Basics/Last", 2, "quit", 15}};
    // Must be fatal, since the loop below indexes the events by the expected count.
    ASSERT_EQ(sink->Events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& p = sink->Events[i].Properties;
        EXPECT_EQ(sink->Events[i].Type, "TUTORIAL_STEP");
        EXPECT_EQ(p.Keys().front(), "tutorial_version");
        EXPECT_EQ(*p.Find("step_id"), AnalyticsValue(expected[i].id));
        EXPECT_EQ(*p.Find("step_sequence_number"), AnalyticsValue(expected[i].place));
        EXPECT_EQ(*p.Find("step_status"), AnalyticsValue(AnalyticsEnum{expected[i].status})) << expected[i].id;
        EXPECT_EQ(*p.Find("time_on_step"), AnalyticsValue(expected[i].seconds)) << expected[i].id;
        EXPECT_EQ(*p.Find("is_tuto_complete"), AnalyticsValue(false));
    }

    // A tutorial stopped while its last step already holds ends complete, and says so.
    sink->Events.clear();
    manager->StartTutorial(game);
    // Leaving step 0 raises a report of its own, so the checks below read the last event and not
    // the first.
    manager->m_TutorialBehaviour->MoveToStep(2);
    third->Holds = true;
    // The switch was turned on just before and no frame has run since, so the stop itself has to
    // find the last step complete.
    manager->StopTutorial();
    ASSERT_FALSE(sink->Events.empty());
    EXPECT_EQ(*sink->Events.back().Properties.Find("step_status"), AnalyticsValue(AnalyticsEnum{"completed"}));
    EXPECT_EQ(*sink->Events.back().Properties.Find("is_tuto_complete"), AnalyticsValue(true));

    engine::Object::DestroyImmediate(analytics->GetGameObject());
}

}  // namespace

// The developer page (Development builds only) over the real page manager: the game set-up commands show once the
// custom game is switched on, and the page's forms build a set-up whose game holds the chosen corporation and card;
// every category lists its commands in order; lists offer the running game's seats and the command gets the chosen
// item; the page's time-scale commands and keypad keys stay within 1/64..64 and the frame-rate counter shows on
// its switch.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/ApplicationManager.h"
#include "app/QV_StandaloneInputModule.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFactory.h"
#include "extras/cheats/DebugGameTexts.h"
#include "extras/cheats/DebugPage.h"
#include "extras/debug/DebugInitGameCheats.h"
#include "extras/debug/DebugNetworkCheats.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_Player.h"
#include "model/QV_CardData.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "model/QV_TagDataBank.h"
#include "tests/extras/CustomGame.h"
#include "ui/common/UIManager.h"

using namespace Fennick::DebugModule;

namespace {

// Works the developer page as a person would: it flips toggles, picks list items, fills inputs and
// presses Run, then reads labels or the game's model. SetUp builds the page through the page
// manager, opens its panel and leaves it on the set-up category. Commands are found by title among
// the elements the page holds, so a test opens a category with Show or Titles before using its
// commands. The driver steps engine frames, on which the page refreshes its labels, while the
// manager's Update moves the game on; labels are read after a driver step.
class DebugPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DebugCommands::DeclareGameCommands();
        engine::Canvas* canvas = engine::UiFactory::CreateCanvas("UI");
        pages = canvas->GetGameObject()->AddComponent<UI::UIManager>();
        // A builder function takes the place of a loaded resource, so the page is made in code
        // when Load asks for it.
        pages->m_noAdressableResources[EPage::DebugPage] = [](engine::Transform* parent) {
            return UI::DebugPage::Build(parent);
        };
        // Copied after the entry is added, so the desktop and mobile tables both know the page.
        pages->m_noAdressableMobileResources = pages->m_noAdressableResources;
        bool loaded = false;
        pages->StartCoroutine(pages->Load(EPage::DebugPage, [&] { loaded = true; }));
        // Load is a coroutine, so frames have to pass before its callback sets the flag; five are
        // allowed. The comma makes both updates the body of the loop.
        for (int i = 0; i < 5 && !loaded; ++i) game.Manager->Update(), driver.Step();
        ASSERT_TRUE(loaded);
        page = pages->GetPage<UI::DebugPage>(EPage::DebugPage);
        pages->ShowPageWithParameters(EPage::DebugPage, nullptr);
        // Opens the panel as a press of the page's own button would; from then on that button
        // reads CLOSE.
        page->OnDebugButtonTriggered();
        page->ChangeCategory(page->m_CurrentCategory, static_cast<int>(EDebugCategory::GameSetup));
    }
    // The page goes before the fixture's members are destroyed, so the game manager still exists
    // while the canvas is taken down.
    void TearDown() override { engine::Object::DestroyImmediate(pages->GetGameObject()); }

    // Walks the categories and returns the first element with the title, or null when there is
    // none; a title used twice would hide its second element.
    UI::DebugElement* Element(const std::string& title) const
    {
        for (auto& [category, elements] : page->m_DebugElements)
            for (UI::DebugElement* element : elements)
                if (element->Attribute->Title == title) return element;
        return nullptr;
    }
    void Show(EDebugCategory category) { page->ChangeCategory(page->m_CurrentCategory, static_cast<int>(category)); }
    // Leaves the page on the category asked for, which the later check of the category title
    // relies on.
    std::vector<std::string> Titles(EDebugCategory category)
    {
        Show(category);
        std::vector<std::string> titles;
        for (UI::DebugElement* element : page->m_DebugElements[category]) titles.push_back(element->Attribute->Title);
        return titles;
    }
    // Picks the option showing the text in the element's n-th list.
    bool Pick(const std::string& title, std::size_t list, const std::string& text)
    {
        UI::DebugElement* element = Element(title);
        // A missing element, list or item gives false instead of a failure, so callers wrap Pick
        // in an assertion.
        if (!element || list >= element->Choices.size()) return false;
        const auto& items = element->ChoiceItems[list];
        const auto it = std::find(items.begin(), items.end(), text);
        if (it == items.end()) return false;
        // The list takes a position, not a text: for the items 1 and 2, picking the text 2 sets
        // the value 1.
        element->Choices[list]->SetValue(static_cast<int>(it - items.begin()));
        return true;
    }
    bool Shown(const std::string& title) const
    {
        return Element(title) && Element(title)->GetGameObject()->GetActiveSelf();
    }
    std::string Run(const std::string& title, const std::vector<std::string>& values)
    {
        UI::DebugElement* element = Element(title);
        // EXPECT is used because ASSERT needs a function returning void; the null check after it
        // ends the call.
        EXPECT_NE(element, nullptr) << title;
        if (!element) return {};
        // Values fill the inputs in order; surplus values are ignored, inputs without a value keep
        // their text, and list choices stay as Pick left them.
        for (std::size_t i = 0; i < values.size() && i < element->Inputs.size(); ++i)
            element->Inputs[i]->SetText(values[i]);
        element->GetGameObject()->GetTransform()->Find("Run")->GetGameObject()->GetComponent<engine::Button>()->Press();
        return element->Result ? element->Result->GetText() : std::string();
    }

    // Members are destroyed in reverse order, so the driver outlives the game.
    engine::HeadlessDriver driver;
    CustomGame game;
    UI::UIManager* pages = nullptr;
    UI::DebugPage* page = nullptr;
};

TEST_F(DebugPageTest, TheSetUpFormsStartAGameHoldingTheChosenCorporationAndCard)
{
    EXPECT_EQ(page->CategoryTitleText->GetText(), "Game Setup");
    EXPECT_TRUE(Shown("Use custom setup"));
    EXPECT_FALSE(Shown("Start Game")) << "shown only while the custom game is on";
    Element("Use custom setup")->Toggle->SetIsOn(true);
    EXPECT_TRUE(DebugInitGameCheats::UseCustomGame());
    EXPECT_TRUE(Shown("Start Game"));

    const int card = game.Manager->DataSet->Cards.Cards()[3]->CardId;
    EXPECT_NE(Run("Set Card To Player Setup", {"1", std::to_string(card)}).find(std::to_string(card)),
              std::string::npos);
    EXPECT_EQ(Run("Put Corporation On Top", {"Ziduzu"}), "Ziduzu");
    // A name that matches nothing is reported and leaves the earlier choice in place: seat 1 still
    // gets Ziduzu below.
    EXPECT_EQ(Run("Put Corporation On Top", {"Nowhere"}), "no corporation named Nowhere");

    Element("Start Game")
        ->GetGameObject()
        ->GetTransform()
        ->Find("Run")
        ->GetGameObject()
        ->GetComponent<engine::Button>()
        ->Press();
    ASSERT_TRUE(game.Game());
    ASSERT_TRUE(game.StepUntil(EPhase::Action));
    const QV_PlayerBoardData& board = *game.Game()->GetGameData()->GetPlayerBoardData(1);
    EXPECT_EQ(board.Corporation, ECorporationType::Ziduzu);
    const auto holds = [card](const std::vector<int>& list) {
        return std::find(list.begin(), list.end(), card) != list.end();
    };
    // By the Action phase the card may have left the hand for the used cards, so either place
    // counts.
    EXPECT_TRUE(holds(board.HandCards) || holds(board.UsedCards));

    // Switched off, the set-up commands hide again.
    Element("Use custom setup")->Toggle->SetIsOn(false);
    EXPECT_FALSE(Shown("Start Game"));
    EXPECT_FALSE(Shown("Set Card To Player Setup"));
}

TEST_F(DebugPageTest, EveryCategoryListsItsCommandsInTheirOrder)
{
    ASSERT_NE(page->DebugBtnText, nullptr);
    EXPECT_EQ(page->DebugBtnText->GetText(), "CLOSE") << "the page's button closes the open panel";
    // Whole lists are compared here, so adding, renaming or moving a command in one of these
    // categories means changing the list too.
    EXPECT_EQ(Titles(EDebugCategory::MainMenu),
              (std::vector<std::string>{"Toggle FPS Counter", "Change animation speed", "Speed +", "Speed -",
                                        "Speed Reset", "StartFreeCam"}));
    const auto setup = Titles(EDebugCategory::GameSetup);
    ASSERT_GE(setup.size(), 8u);
    // Searching backwards from position 0 can match at the start alone, so a result of 0 means the
    // title begins with this text.
    EXPECT_EQ(setup[0].rfind("Commands bellow can safely be used in network games", 0), 0u);
    EXPECT_EQ(setup[2], "Use custom setup");
    EXPECT_EQ(std::vector<std::string>(setup.begin() + 3, setup.begin() + 8),
              (std::vector<std::string>{"Start Game", "Reset Game Data", "Add All Tile Cards", "Add All Cards With Tag",
                                        "SetMaxActionsPerTurn"}));
    EXPECT_EQ(Titles(EDebugCategory::Gameplay),
              (std::vector<std::string>{"Add Resources", "Add Tag", "Add All Tags", "Add All Tags To All Player",
                                        "Change Global Parameter", "Max out all Global Parameters",
                                        "Conditions to be able to play all cards", "Drag Threshold",
                                        "Event System Drag Threshold"}));
    const auto cards = Titles(EDebugCategory::Cards);
    ASSERT_GE(cards.size(), 9u);
    EXPECT_EQ(cards[0], "Add Card");
    EXPECT_EQ(cards[8], "Clear Action And Discarded Cards Decks");
    EXPECT_EQ(Titles(EDebugCategory::Achievements),
              (std::vector<std::string>{"Trigger all achievements", "Trigger achievement", "Unlock all achievements"}));
    EXPECT_EQ(Titles(EDebugCategory::Network),
              (std::vector<std::string>{"Simulate Rapid Disconnection and Reconnection",
                                        "Stop Simulating Rapid Disconnection and Reconnection"}));
    EXPECT_EQ(Titles(EDebugCategory::Experimental).size(), 3u);
    EXPECT_EQ(Titles(EDebugCategory::AI), (std::vector<std::string>{"Add Card To Hand And Force To Play It"}));
    EXPECT_EQ(Titles(EDebugCategory::Logs), (std::vector<std::string>{"PrintGameInfoInLog", "PrintGameDataInLog"}));
    EXPECT_EQ(page->CategoryTitleText->GetText(), "Logs");
    // The set-up list offers the five seats; a tag list offers every tag by name.
    Show(EDebugCategory::GameSetup);
    ASSERT_NE(Element("Add All Cards With Tag"), nullptr);
    // Five seats are offered with no game started, whereas the seat list of Add Resources follows
    // the running game.
    EXPECT_EQ(Element("Add All Cards With Tag")->ChoiceItems.at(0),
              (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_FALSE(Element("Add All Cards With Tag")->ChoiceItems.at(1).empty());
}

TEST_F(DebugPageTest, ListsOfferTheRunningGamesSeatsAndTheCommandGetsTheChosenOne)
{
    CustomGame::TwoSeats(7);
    // The game has to run before Gameplay is shown for the first time; SetUp has opened GameSetup
    // and so has not yet fixed these lists.
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.StepUntil(EPhase::Action));
    // The lists of a category are taken when it is first shown: here, with the game running.
    Show(EDebugCategory::Gameplay);
    ASSERT_NE(Element("Add Resources"), nullptr);
    EXPECT_EQ(Element("Add Resources")->ChoiceItems.at(0).size(), 2u);
    const auto& seats = Element("Add Resources")->ChoiceItems.at(0);
    // The text of the item is the seat id, 2, while its position is 1. Were the position passed
    // on, seat 1 would get the steel and the check on this board would fail.
    const int second = std::stoi(seats.at(1));
    QV_PlayerBoardData& board = *game.Game()->GetGameData()->GetPlayerBoardData(second);
    auto& steel = *(*board.ResourceBank)[EResourceType::Steel];
    const int stock = steel.Quantity();
    ASSERT_TRUE(Pick("Add Resources", 0, seats.at(1)));
    ASSERT_TRUE(Pick("Add Resources", 1, "Steel"));
    Run("Add Resources", {"7"});
    EXPECT_EQ(steel.Quantity(), stock + 7);

    // A whole-number form: the tag count of the chosen seat.
    ASSERT_TRUE(Pick("Add Tag", 0, seats.at(1)));
    ASSERT_TRUE(Pick("Add Tag", 1, "Jovian"));
    const int jovian = board.TagBank->GetTagQuantity(ETagType::Jovian, false);
    Run("Add Tag", {"3"});
    EXPECT_EQ(board.TagBank->GetTagQuantity(ETagType::Jovian, false), jovian + 3);
}

// The panel's game facts follow the running game, and the seat line names the person's seat when asked for input.
TEST_F(DebugPageTest, TheGameFactsFollowTheRunningGameAndTheSeatAskedOfAPerson)
{
    // The pointer argument carries the widget's type and is never read, so the calls pass null. A
    // missing widget gives its own text, to keep it apart from the empty text expected below.
    const auto text = [this]<typename T>(T*) {
        T* widget = page->GetGameObject()->GetComponentInChildren<T>(true);
        return widget && widget->text ? widget->text->GetText() : std::string("(no widget)");
    };
    driver.Step();
    EXPECT_EQ(text((UI::DebugRemaingCards*)nullptr), "Not In Game");
    EXPECT_EQ(text((UI::DebugDiscardedCards*)nullptr), "Not In Game");
    EXPECT_EQ(text((UI::DebugPlayersOrder*)nullptr), "Not In Game");
    EXPECT_EQ(text((UI::DebugMap*)nullptr), "") << "left as it is without a game";
    EXPECT_EQ(text((UI::DebugYouText*)nullptr), "");

    QV_CustomSetupData& setup = CustomGame::TwoSeats(5);
    setup.CustomPlayers[0].AgentType = EAgentType::Human;
    setup.BoardType = EBoardType::Vantis;
    ASSERT_TRUE(game.Start());
    driver.Step();  // the seat line follows the new game from its next frame
    ASSERT_TRUE(game.StepUntil(EPhase::Action));
    // The person's seat is asked for its action: the game waits on it.
    for (int i = 0; i < 2000 && game.Game()->GetCurrentPlayerLocalId() != 1; ++i) game.Manager->Update();
    // Being the current player comes before being asked for input; the extra updates let the game
    // reach that request, where it waits for the person.
    for (int i = 0; i < 50; ++i) game.Manager->Update();
    driver.Step();
    const QV_Game& running = *game.Game();
    EXPECT_EQ(text((UI::DebugRemaingCards*)nullptr),
              "Cards in deck : " + std::to_string(running.GetGameData()->ActionCardsDeck.size()));
    EXPECT_EQ(text((UI::DebugDiscardedCards*)nullptr),
              "Discarded cards : " + std::to_string(running.GetGameData()->DiscardedCards.size()));
    EXPECT_EQ(text((UI::DebugMap*)nullptr), " Map : Vantis");
    std::string order;
    // The comma goes in front of each id but the first: 2 then 1 gives 2,1.
    for (int id : running.GameInfo->GenerationPlayerOrder) order += (order.empty() ? "" : ",") + std::to_string(id);
    ASSERT_EQ(running.GameInfo->GenerationPlayerOrder.size(), 2u);
    EXPECT_EQ(text((UI::DebugPlayersOrder*)nullptr), "PlayersOrder : " + order);

    auto* you = page->GetGameObject()->GetComponentInChildren<UI::DebugYouText>(true);
    ASSERT_NE(you, nullptr);
    const EPlayerColor colour = running.GetGameData()->GetPlayerBoardData(1)->PlayerColor;
    const std::string name = Orvo::EnumInfo<EPlayerColor>::GetName(colour);
    EXPECT_EQ(you->text->GetText(), "You are " + name + "-" + name + " : 1");
    // An AI's seat is not named: the line stays on the person's seat.
    EXPECT_FALSE(you->ShowPlayer(2));
    EXPECT_EQ(you->text->GetText(), "You are " + name + "-" + name + " : 1");
}

// The hover line lists, path by path, what the game's input module finds under the mouse.
TEST_F(DebugPageTest, TheHoverLineListsWhatLiesUnderTheMouse)
{
    engine::Input::Reset();
    engine::InputSystem::Install();
    engine::EventSystem* events = engine::UiFactory::CreateEventSystem();
    events->GetGameObject()->AddComponent<Fennick::InputModule::QV_StandaloneInputModule>();
    driver.Step();
    ASSERT_NE(page->MouseHoverInformation, nullptr);
    // Checked before the mouse moves, so that finding the button later is owed to the move.
    EXPECT_EQ(page->MouseHoverInformation->GetText().find("DebugButton"), std::string::npos);
    // Null when the button is missing or has no RectTransform, whose screen rectangle gives the
    // point to hover.
    auto* opener = dynamic_cast<engine::RectTransform*>(page->GetTransform()->Find("DebugButton"));
    ASSERT_NE(opener, nullptr);
    engine::Input::SimulateMouseMove(opener->GetScreenRect().center());
    // Two frames leave room for the input module to take in the move and the page to write its
    // line, whichever of them updates first.
    driver.Step();
    driver.Step();
    const std::string hover = page->MouseHoverInformation->GetText();
    EXPECT_NE(hover.find("DebugPage/DebugButton"), std::string::npos) << hover;
    EXPECT_EQ(hover.back(), '\n');
}

TEST_F(DebugPageTest, TheTimeScaleStaysWithinItsBoundsAndTheFrameCounterShowsOnItsSwitch)
{
    Show(EDebugCategory::MainMenu);
    // Six doublings take 1 to 64; the seventh would give 128 and is held at the bound.
    for (int i = 0; i < 7; ++i) Run("Speed +", {});
    EXPECT_FLOAT_EQ(engine::Time::GetTimeScale(), 64.f);
    EXPECT_TRUE(page->TimeScaleText->GetGameObject()->GetActiveSelf());
    EXPECT_EQ(page->TimeScaleText->GetText(), "TimeScale : 64.000");
    Run("Speed Reset", {});
    EXPECT_FLOAT_EQ(engine::Time::GetTimeScale(), 1.f);
    EXPECT_FALSE(page->TimeScaleText->GetGameObject()->GetActiveSelf()) << "shown only away from 1";
    // The keypad's plus doubles, its minus halves, its multiply resets (the keys reach the frames through the
    // input system).
    engine::Input::Reset();
    engine::InputSystem::Install();
    const auto keypad = [&](engine::KeyCode key) {
        // Down for one frame and up for the next, so that the same key counts as a new press when
        // it is sent again.
        engine::Input::SimulateKey(key, true);
        driver.Step();
        engine::Input::SimulateKey(key, false);
        driver.Step();
    };
    keypad(engine::KeyCode::KeypadPlus);
    keypad(engine::KeyCode::KeypadPlus);
    EXPECT_FLOAT_EQ(engine::Time::GetTimeScale(), 4.f);
    keypad(engine::KeyCode::KeypadMinus);
    EXPECT_FLOAT_EQ(engine::Time::GetTimeScale(), 2.f);
    keypad(engine::KeyCode::KeypadMultiply);
    EXPECT_FLOAT_EQ(engine::Time::GetTimeScale(), 1.f);
    // Starting from 1, six halvings reach 1/64 and the last two change nothing.
    for (int i = 0; i < 8; ++i) Run("Speed -", {});
    EXPECT_FLOAT_EQ(engine::Time::GetTimeScale(), 1.f / 64.f);
    // Another owner freezing time: the page shows it and leaves it to that owner.
    engine::Time::SetTimeScale(0.f);
    driver.Step();
    EXPECT_FLOAT_EQ(engine::Time::GetTimeScale(), 0.f);
    EXPECT_FLOAT_EQ(page->CurrentTimeScale, 0.f);
    EXPECT_EQ(page->TimeScaleText->GetText(), "TimeScale : 0.000");
    // The time scale is global, so the 0 is undone before the counter is tried and before other
    // tests run.
    Run("Speed Reset", {});

    ASSERT_NE(page->FPS, nullptr);
    EXPECT_FALSE(page->FPS->IsFPSActive());
    Element("Toggle FPS Counter")->Toggle->SetIsOn(true);
    EXPECT_TRUE(page->FPS->IsFPSActive());
    for (int i = 0; i < 80; ++i) driver.Step();
    EXPECT_FALSE(page->FPS->FPSText->GetText().empty()) << "the count of the last second";
    Element("Toggle FPS Counter")->Toggle->SetIsOn(false);
    EXPECT_FALSE(page->FPS->IsFPSActive());
}

TEST_F(DebugPageTest, ANetworkSimulationOfNoBreaksEndsAtOnceAndTheNextOneRuns)
{
    auto* application = engine::GameObject::Create("ApplicationManager")->AddComponent<ApplicationManager>();
    int breaks = 0;
    const engine::EventToken token = engine::Debug::LogMessageReceivedThreaded().Subscribe(
        [&](const std::string& text, const std::string&, engine::LogType) {
            // Each break is recognised by its log line, whatever the log type.
            if (text.find("NetworkCheats") != std::string::npos) ++breaks;
        });
    Show(EDebugCategory::Network);
    Run("Simulate Rapid Disconnection and Reconnection", {"0.01", "0"});
    EXPECT_FALSE(DebugNetworkCheats::IsRunning()) << "no break to make: the run is over";
    // The second input is the number of breaks. This run can start because the empty one before it
    // has cleared its running state.
    Run("Simulate Rapid Disconnection and Reconnection", {"0.01", "2"});
    EXPECT_TRUE(DebugNetworkCheats::IsRunning());
    EXPECT_EQ(breaks, 1) << "the second run starts with its first break";
    // The second break comes on a later frame; the cap of 30 keeps a run that does not end from
    // hanging the test.
    for (int i = 0; i < 30 && DebugNetworkCheats::IsRunning(); ++i) driver.Step();
    EXPECT_FALSE(DebugNetworkCheats::IsRunning());
    EXPECT_EQ(breaks, 2);
    // The handler writes to a local counter, so it is removed before the test returns.
    engine::Debug::LogMessageReceivedThreaded().Unsubscribe(token);
    engine::Object::DestroyImmediate(application->GetGameObject());
}

}  // namespace

// The local game creation page through the page manager: its seats, its create button, the set-up it hands to
// the game creation, a refused creation and the copy of its last parameters.
#include "tests/ui/frontend/FrontendFixture.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>

#include "flow/GameCreation.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/OnlineRecords.h"
#include "flow/QV_GameInfo.h"
#include "saves/LocalGameSave.h"
#include "saves/LocalSoloGameSave.h"
#include "saves/SaveManager.h"
#include "tests/flow/FlowGameTestUtil.h"
#include "ui/frontend/GameLauncher.h"
#include "ui/frontend/creation/GameCreationPage.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/frontend/creation/GamePlayerUI.h"

namespace pagetest {
namespace {

using UI::ECreationPanel;
using UI::EGamePlayerState;
using UI::GameCreationData;
using UI::GameCreationPage;

// Opens the local creation page through the page manager before each test. The page pointer is
// only borrowed and belongs to the page system.
class GameCreationPageTest : public FrontendTest {
protected:
    void SetUp() override
    {
        FrontendTest::SetUp();
        // The last parameters are static and outlive a test, so they are cleared here to keep an
        // earlier test's game out of this one.
        GameCreationPage::LastUsedGameCreationData.reset();
        // The same builder is registered for the ordinary and the mobile layout, so the page is
        // found whichever one the manager picks. It must be in place before LoadPages asks for the
        // page.
        manager->m_noAdressableResources[EPage::GameCreationPageLocal] =
            manager->m_noAdressableMobileResources[EPage::GameCreationPageLocal] =
                [](engine::Transform* parent) -> Orvo::UIPageBase* { return GameCreationPage::Build(parent, false); };
        LoadPages({EPage::GameCreationPageLocal});
        manager->Push(EPage::GameCreationPageLocal, false,
                      GameCreationData::Create(ECreationPanel::GameSettings, false, true));
        // A few frames let the push finish before the page is fetched. The cast gives null if
        // another type of page is there.
        driver->Step(3);
        page = dynamic_cast<GameCreationPage*>(manager->GetPage(EPage::GameCreationPageLocal));
    }
    GameCreationPage* page = nullptr;
};

TEST_F(GameCreationPageTest, ANewLocalGameHasOneHumanSeatAndNeedsASecondToStart)
{
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->m_Players.size(), 1u);
    EXPECT_TRUE(page->m_Players[0]->IsHumanAgent());
    EXPECT_FALSE(page->m_Players[0]->RemoveButton->GetGameObject()->GetActiveSelf()) << "the first human stays";
    EXPECT_FALSE(page->CreateButton->IsInteractable());

    // The colours are taken while the panel is still closed, as the reference for both the opened
    // and the closed state below.
    engine::Image* addBack = page->AddPlayerObj->GetGameObject()->GetComponent<engine::Image>();
    engine::Text* addLabel = page->AddPlayerObj->GetGameObject()->GetComponentInChildren<engine::Text>();
    const engine::Color closedBack = addBack->color, label = addLabel->color;
    page->AddPlayerObj->Press();
    EXPECT_EQ(page->m_CurrentPanelType, ECreationPanel::SelectAI);
    EXPECT_NE(addBack->color, closedBack) << "the button tells that its panel is open";
    EXPECT_EQ(addLabel->color, label) << "in the label's own colour, not the focus's";
    page->m_selectAIPanel->btnAddEasyAI->Press();
    // The create button is looked at after a frame has run, which gives the page the chance to
    // update it from the new number of seats.
    driver->Step();
    EXPECT_TRUE(page->CreateButton->IsInteractable());
    page->m_selectAIPanel->btnDone->Press();
    EXPECT_EQ(page->m_CurrentPanelType, ECreationPanel::GameSettings);
    EXPECT_EQ(addBack->color, closedBack);

    // Two seats are filled by now, so the title being edited is the one thing that holds the
    // create button back.
    page->gameTitleManager->SelectEditGameName();
    driver->Step();
    EXPECT_FALSE(page->CreateButton->IsInteractable()) << "not while the title is being edited";
    page->gameTitleManager->UnSelectEditGameName();
    driver->Step();
    EXPECT_TRUE(page->CreateButton->IsInteractable());
}

TEST_F(GameCreationPageTest, SeatsStopAtFiveAndTheSetupSeatsEachAsChosen)
{
    // With the human already seated, four additions fill the table: human, hard AI, human, easy
    // AI, medium AI.
    page->AddPlayerClick();
    page->m_selectAIPanel->btnAddHardAI->Press();
    page->m_selectAIPanel->btnAddHumanButton->Press();
    page->m_selectAIPanel->btnAddEasyAI->Press();
    page->m_selectAIPanel->btnAddMediumAI->Press();
    EXPECT_EQ(page->m_Players.size(), 5u);
    EXPECT_EQ(page->m_CurrentPanelType, ECreationPanel::GameSettings) << "a full table goes back to the settings";
    // Called directly, past the hidden button and closed panel, so the limit of five must hold in
    // the method itself. A refused seat comes back as null, which callers have to expect.
    EXPECT_EQ(page->AddOfflinePlayer(true, EAILevel::Easy), nullptr) << "no sixth seat";
    driver->Step();
    EXPECT_FALSE(page->AddPlayerObj->GetGameObject()->GetActiveSelf());

    // Removing the hard AI renumbers the others.
    page->m_Players[1]->RemoveButton->Press();
    ASSERT_EQ(page->m_Players.size(), 4u);
    // The second human moves from seat 3 to seat 2 and the easy AI from seat 4 to seat 3, so both
    // the numbers and the names have to follow the new places.
    EXPECT_EQ(page->m_Players[1]->PlayerName->GetText(), "Player 2");
    EXPECT_EQ(page->m_Players[2]->PlayerName->GetText(), "Player 3\nAI (easy)");
    // Each seat's name is written in its marker's colour, people and AI alike, after the renumbering too.
    for (std::size_t i = 0; i < page->m_Players.size(); ++i) {
        // The colour is found in two steps, from the seat's index to a colour type and from that
        // to its definition.
        const UI::PlayerColorDefinition* seat = UI::UIDataSets::Colors().GetPlayerColorDefinition(
            UI::UIDataSets::Colors().GetPlayerColorTypeAt(static_cast<int>(i)));
        ASSERT_NE(seat, nullptr);
        EXPECT_EQ(page->m_Players[i]->PlayerName->color, seat->HighlightColor) << "seat " << i + 1;
    }
    driver->Step();
    EXPECT_TRUE(page->AddPlayerObj->GetGameObject()->GetActiveSelf());

    // Both values stand for no choice made, so MakeSetup has to replace them with something a game
    // can be created with.
    page->Settings().GameVariant = EGameVariant::Any;
    page->Settings().GameTime = -1;
    const GameSetup setup = page->MakeSetup();
    EXPECT_EQ(setup.Players, 4);
    EXPECT_EQ(setup.HumanSeat, 1);
    // HumanSeat names the first human, and this list holds the further ones, so seat 1 is not
    // repeated in it.
    EXPECT_EQ(setup.HumanSeats, std::vector<int>{2});
    ASSERT_EQ(setup.Levels.size(), 4u);
    // Seats count from 1 but the levels from index 0, so Levels[2] belongs to seat 3, the easy AI.
    EXPECT_EQ(setup.Levels[2], EAILevel::Easy);
    EXPECT_EQ(setup.Levels[3], EAILevel::Medium);
    EXPECT_EQ(setup.Variant, EGameVariant::BaseGame) << "any rules create a base game";
    // MakeSetup writes the default back into the page's settings and does not merely use it. Index
    // 3 is two hours, which gives the 7200 seconds below.
    EXPECT_EQ(page->Settings().GameTime, 3) << "an unspecified time is stored as two hours";
    EXPECT_EQ(setup.TurnTimeout, 7200);
    EXPECT_TRUE(setup.BeginnerCorporations) << "local games deal the beginner corporations";
    EXPECT_EQ(setup.Name, "Table game");
}

TEST_F(GameCreationPageTest, ALocalGameDrawsItsOrderOfPlayFromItsSeed)
{
    // The game manager supplies the rule data that offline creation needs. Without it the page
    // refuses to create the game, as the refused-creation test shows.
    engine::GameObject* holder = engine::GameObject::Create("Managers");
    holder->AddComponent<GameManager>()->DataSet = MakeFlowDataSet();
    std::vector<int> played;
    int current = 0;
    // Stands in for playing the table: it notes the drawn order and the opening player and lets
    // the table go. It holds references to this test's locals, so it must be removed before they
    // end.
    UI::GameLauncher::PlayOfflineTable = [&](std::unique_ptr<QV_GameInfo> table) {
        const auto& next = table->GameState->Base()->NextPlayers;
        played = next ? std::vector<int>(next->begin(), next->end()) : std::vector<int>{};
        current = table->CurrentPlayerLocalId();
        return true;
    };
    page->AddAIClick(EAILevel::Easy);
    page->AddAIClick(EAILevel::Hard);
    // The page's own create button, run twice per seed: a pass-and-play table of three seats.
    const auto orderOf = [&](int seed) {
        UI::GameLauncher::SeedOverride = seed;
        // Emptied so that a creation which never reaches the hook cannot pass with the order of
        // the run before.
        played.clear();
        page->CreateGame();
        EXPECT_FALSE(page->LastError().has_value()) << *page->LastError();
        EXPECT_EQ(current, played.empty() ? -1 : played.front()) << "the drawn first player opens the game";
        return played;
    };
    std::set<std::vector<int>> orders;
    for (int seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        const std::vector<int> order = orderOf(seed);
        // The size is tested first because this form of is_permutation reads as many values from
        // the second range as the first one has, and a longer order would run past the three
        // seats.
        EXPECT_TRUE(order.size() == 3u &&
                    std::is_permutation(order.begin(), order.end(), std::vector<int>{1, 2, 3}.begin()));
        // The button is run a second time with the same seed, so an order drawn from anything but
        // the seed would be likely to differ.
        EXPECT_EQ(orderOf(seed), order) << "the same seed draws the same order";
        orders.insert(order);
    }
    // Three seats have six possible orders. The check asks for three different ones from eight
    // seeds, so it does not depend on which seed draws which order.
    EXPECT_GT(orders.size(), 2u) << "eight seeds draw more than two orders of play";
    // The hook and the seed are static, so they are put back here or they would reach into the
    // tests that run later.
    UI::GameLauncher::PlayOfflineTable = nullptr;
    UI::GameLauncher::SeedOverride.reset();
    engine::Object::DestroyImmediate(holder);
}

TEST_F(GameCreationPageTest, ARefusedCreationLeavesThePageEditableWithTheReason)
{
    // A second seat is added so that the number of seats is no reason for the refusal.
    page->AddAIClick(EAILevel::Medium);
    driver->Step();
    page->CreateGame();  // no rule data in this test: the offline creation refuses
    ASSERT_TRUE(page->LastError().has_value());
    EXPECT_NE(page->TxtError->GetText().find("no game data"), std::string::npos) << page->TxtError->GetText();
    EXPECT_FALSE(page->gameTitleManager->Blocked());
    // The refusal must not leave the page half locked: after a frame its buttons have to be
    // visible and usable for another try.
    driver->Step();
    EXPECT_TRUE(page->CreateButton->GetGameObject()->GetActiveSelf());
    EXPECT_TRUE(page->CreateButton->IsInteractable());
    EXPECT_TRUE(page->AddPlayerObj->GetGameObject()->GetActiveSelf());
}

TEST_F(GameCreationPageTest, TheLastParametersAreKeptAsACopyOfTheirValues)
{
    manager->Pop(EPage::GameCreationPageLocal);
    // Enough frames for the page to finish leaving, since its parameters are given back on the way
    // out.
    driver->Step(30);
    // The pooled parameters went back to their pool (and were reset); the copy keeps the values.
    auto* reused = Orvo::PoolManager::Acquire<GameCreationData>();
    // A panel of None is the reset value, so the acquired object no longer shows the GameSettings
    // panel the page was opened with.
    EXPECT_EQ(reused->DefaultPanel, ECreationPanel::None);
    Orvo::PoolManager::Release(reused);
    ASSERT_TRUE(GameCreationPage::LastUsedGameCreationData.has_value());
    EXPECT_EQ(GameCreationPage::LastUsedGameCreationData->DefaultPanel, ECreationPanel::GameSettings);
    EXPECT_TRUE(GameCreationPage::LastUsedGameCreationData->IsPrivate);
    // Pushed without parameters, so the page has to fall back on the stored copy.
    manager->Push(EPage::GameCreationPageLocal, false, nullptr);
    driver->Step(3);
    // This is still the pointer taken in SetUp. The test relies on the page being kept after the
    // pop and shown again, not built anew.
    EXPECT_EQ(page->m_Players.size(), 1u) << "shown without parameters it sets up a new game from the copy";
}

}  // namespace
// One of the user's online games opened from the resume list: every seat up to the game's size has a row, the
// players the server has seated shown in full, and only a game under way can be resumed or forfeited here.
TEST_F(GameCreationPageTest, AGameOfTheUsersListShowsItsSeatsAsTheServerReportsThem)
{
    // The builder's second argument is true here, which makes the online version of the page; the
    // fixture registered just the local one.
    manager->m_noAdressableResources[EPage::GameCreationPageOnline] =
        manager->m_noAdressableMobileResources[EPage::GameCreationPageOnline] =
            [](engine::Transform* parent) -> Orvo::UIPageBase* { return GameCreationPage::Build(parent, true); };
    LoadPages({EPage::GameCreationPageOnline});
    struct Case {
        std::int32_t Status;
        bool Buttons;
        EGamePlayerState First, Second;
    };
    // Under way every listed player is seated; while invitations wait only those who accepted are.
    for (const Case& c : {Case{1, true, EGamePlayerState::WithHuman, EGamePlayerState::WithHuman},
                          Case{8, false, EGamePlayerState::Waiting, EGamePlayerState::WithHuman}}) {
        SCOPED_TRACE("status " + std::to_string(c.Status));
        Fennick::CorvaneModule::StatusReport report;
        report.gameId = 12;
        report.status = c.Status;
        report.activePlayer = 2;
        report.configuration.emplace();
        // The game has three seats while the report lists two players, so the third row must come
        // from this number and not from the list of players.
        report.configuration->maxPlayers = 3;
        report.configuration->name = "Friday";
        for (std::int32_t seat : {1, 2}) {
            quillory::Player player;
            player.id = seat;
            player.w_w_w_id = 10 + seat;
            player.name = seat == 1 ? "Ann" : "Bea";
            report.players.push_back(player);
        }
        // Seat 1 alone gets a clock, of 90 seconds, so the row for seat 2 has to cope with finding
        // none.
        report.clocks = {{1, {90'000}}};
        // Only while invitations wait does the report carry one. Seat 2 is listed as having
        // accepted, so Bea is shown seated while Ann's row still waits.
        if (c.Status == 8) report.invitation = Fennick::CorvaneModule::StatusReport::Invitation{1, {2}};
        manager->Push(EPage::GameCreationPageOnline, false,
                      GameCreationData::Create(ECreationPanel::GameInfoOnline, true, false, std::nullopt, report));
        driver->Step(3);
        auto* shown = dynamic_cast<GameCreationPage*>(manager->GetPage(EPage::GameCreationPageOnline));
        ASSERT_NE(shown, nullptr);
        ASSERT_EQ(shown->m_Players.size(), 3u);
        const auto& rows = shown->m_Players;
        EXPECT_EQ(rows[0]->CurrentState, c.First);
        EXPECT_EQ(rows[1]->CurrentState, c.Second);
        EXPECT_EQ(rows[2]->CurrentState, EGamePlayerState::Waiting) << "a seat no player has taken yet";
        // The active player is given as a seat number, so player 2 is the row at index 1.
        EXPECT_EQ(
            std::vector<bool>({rows[0]->m_IsCurrentPlayer, rows[1]->m_IsCurrentPlayer, rows[2]->m_IsCurrentPlayer}),
            std::vector<bool>({false, true, false}));
        EXPECT_FALSE(rows[0]->ClockText->GetText().empty());
        EXPECT_EQ(rows[1]->ClockText->GetText(), "") << "the report holds no clock for seat 2";
        EXPECT_EQ(shown->gameTitleManager->GameName, "Friday");
        EXPECT_NE(shown->TxtCreationDateLocal->GetText().find("??"), std::string::npos) << "no creation time reported";
        EXPECT_TRUE(shown->TxtCreationDateLocal->GetGameObject()->GetActiveSelf())
            << "an existing game says when it was made";
        EXPECT_EQ(shown->ResumeButton->GetGameObject()->GetActiveSelf(), c.Buttons);
        EXPECT_EQ(shown->ForfeitButton->GetGameObject()->GetActiveSelf(), c.Buttons);
        EXPECT_FALSE(shown->CreateButton->GetGameObject()->GetActiveSelf());
        // The page is closed and given time to leave, so that the second case opens it afresh with
        // its own report.
        manager->Pop(EPage::GameCreationPageOnline);
        driver->Step(30);
    }
}

// A solo game still under way can be resumed or deleted from its details while the solo leaderboard holds a
// finished game; the leaderboard's entry of the finished one offers neither.
// The active seat's clock runs down with the wall clock; the others stand still. Both show three units.
TEST_F(GameCreationPageTest, OnlyTheActiveSeatsClockCountsDownAndClocksShowThreeUnits)
{
    using Fennick::CorvaneModule::GameClock;
    // Wall-clock time in milliseconds, the unit in which the clocks below count their remaining
    // time and their start.
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    auto* active = UI::GamePlayerUI::Build(manager->GetTransform());
    auto* waiting = UI::GamePlayerUI::Build(manager->GetTransform());
    active->m_IsCurrentPlayer = true;
    // A clock of 7,530,000 milliseconds that was started five seconds ago, so a running one has
    // already lost time when it is first shown.
    const GameClock start{(2 * 3600 + 5 * 60 + 30) * 1000LL, 0, now - 5000};
    active->ShowClock(&start);
    waiting->ShowClock(&start);
    EXPECT_EQ(waiting->ClockText->GetText(), "02H:05M:30S");
    driver->Step(2);
    ASSERT_TRUE(active->Clock() && waiting->Clock());
    // At least the five seconds since the start must be gone. The lower bound leaves nearly a
    // minute for a slow machine, so the check does not hang on an exact time.
    EXPECT_LE(active->Clock()->remaining, start.remaining - 5000);
    EXPECT_GT(active->Clock()->remaining, start.remaining - 60'000);
    // The expected text is made from the clock's own remaining time, because the exact value
    // depends on how long the test has run.
    EXPECT_EQ(active->ClockText->GetText(),
              Fennick::CorvaneModule::Player::GetClockString(
                  *active->Clock(), Fennick::CorvaneModule::EClockStringType::DayHourMinSecThreeHighest));
    EXPECT_EQ(waiting->Clock()->remaining, start.remaining);
    EXPECT_EQ(waiting->ClockText->GetText(), "02H:05M:30S");
    // A clock never runs below zero.
    const GameClock late{3000, 0, now - 60'000};
    // Three seconds were left a minute ago, which would come to minus 57 seconds. The clock has to
    // stop at 0 instead.
    active->ShowClock(&late);
    driver->Step();
    EXPECT_EQ(active->Clock()->remaining, 0);
    EXPECT_EQ(active->ClockText->GetText(), "00S");
}

TEST_F(GameCreationPageTest, OnlyTheFinishedSoloGameItselfHidesResumeAndDelete)
{
    namespace fs = std::filesystem;
    using namespace Fennick::SaveModule;
    const fs::path dir = fs::temp_directory_path() / ("solwend-creation-solo-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    ::setenv("SOLWEND_DATA_DIR", dir.c_str(), 1);
    // Held files are forgotten once the data folder has changed, and again at the end before it is
    // given up, so that neither this test nor the next works on the other's saves.
    SaveManager::ForgetHeldFiles();
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    managers->AddComponent<SaveManager>();
    managers->AddComponent<SaveGameManager>();
    managers->AddComponent<SaveGamesSoloManager>();
    // Returns a new solo game with one human seat on each call, so the finished game and the one
    // under way share no settings object.
    const auto soloGame = [] {
        LocalGameSettings game;
        game.Variant = EGameVariant::SoloMode;
        LocalGameSavePlayerInfo seat;
        seat.PlayerLocalID = 1;
        seat.SetAgentType(Fennick::SaveModule::EAgentType::Human);
        game.Seats.push_back(seat);
        return game;
    };
    // A game played to its end leaves its entry on the leaderboard.
    LocalGameSettings ended = soloGame();
    const auto endedSave = SaveGameManager::Instance()->CreateLocalGame(ended);
    // Saving the score adds the entry to the leaderboard, and the newest entry is the last one in
    // the list read below.
    ASSERT_TRUE(SaveGamesSoloManager::Instance()->SaveSoloSave(ended, PlayerScoreData(1), 5, "Corp"));
    const auto entrySave =
        SaveGamesSoloManager::Instance()->GetLocalSoloGameSave()->localSoloGameDatas.back()->LocalGameSave;
    LocalGameSettings going = soloGame();
    const auto goingSave = SaveGameManager::Instance()->CreateLocalGame(going);
    EXPECT_NE(goingSave->GameID, 0);
    EXPECT_NE(goingSave->GameID, endedSave->GameID) << "each new game has its own id";
    // SetUp has already opened the page for a new game. It is closed first so that the page can be
    // pushed with a saved one.
    manager->Pop(EPage::GameCreationPageLocal);
    driver->Step(30);

    // The game under way is opened while the leaderboard already has an entry. Its buttons must
    // therefore depend on the save that is shown, and not on whether some solo game has been
    // finished.
    for (const auto& [save, offered] : {std::pair{goingSave, true}, std::pair{entrySave, false}}) {
        SCOPED_TRACE(offered ? "under way" : "finished");
        manager->Push(
            EPage::GameCreationPageLocal, false,
            GameCreationData::Create(ECreationPanel::GameInfoLocal, false, false, std::nullopt, std::nullopt, save));
        driver->Step(3);
        EXPECT_EQ(page->ResumeButton->GetGameObject()->GetActiveSelf(), offered);
        EXPECT_EQ(page->ForfeitButton->GetGameObject()->GetActiveSelf(), offered);
        manager->Pop(EPage::GameCreationPageLocal);
        driver->Step(30);
    }
    engine::Object::Destroy(managers);
    SaveManager::ForgetHeldFiles();
    ::unsetenv("SOLWEND_DATA_DIR");
    fs::remove_all(dir);
}

}  // namespace pagetest

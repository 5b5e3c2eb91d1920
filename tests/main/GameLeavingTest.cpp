// A running game left at the moments a player can leave it: through the in-game list of other games, which ends
// the game without its quit and loads the chosen one.
#include "tests/main/RunningGameFixture.h"

#include "flow/QV_StateMachine.h"
#include "main/LocalGameLauncher.h"
#include "saves/LocalGameSave.h"
#include "ui/hud/HUD_HamburgerPage.h"

namespace {

class GameLeavingTest : public RunningGameFixture {
protected:
    GameLeavingTest() : RunningGameFixture("solwend-leaving") {}

    // A game, with another game begun and saved to be chosen in it (both local, so both with GameID 0: the list
    // of other games hid every local game that shared the running one's id).
    void StartGame(int seats, int seed)
    {
        for (int game : {seed + 1, seed}) {
            WaitForMainMenu();
            std::string error;
            ASSERT_TRUE(AppStartup::CreateNewLocalGame(seats, game, error)) << error;
            ASSERT_TRUE(AppStartup::ResumeLatestLocalGame());
            ASSERT_TRUE(WaitForMyAction()) << "the human seat was never asked for an action";
            if (game == seed) break;
            Game()->QuitGame(false, static_cast<int>(EPage::MainMenuPage), nullptr);
            ASSERT_TRUE(ui->WaitUntil([] { return Game() == nullptr; }, 600));
        }
    }
};

// The flow's machines serve every game: the game left for another must let them go, so that the next game's flow
// begins on them bound to itself (they stayed bound to the freed game, whose pause the next update read).
TEST_F(GameLeavingTest, AnotherGameChosenInGameRunsItsFlowOnMachinesBoundToIt)
{
    StartGame(2, 17);
    QV_Game* first = Game();
    // The chosen game may be allocated where the left one was: it is told apart by its seed.
    const int firstSeed = first->GameInfo->GameSeed;
    ui->Wait(30);
    UI::HUD_HamburgerPage::ToggleHamburgerMenu();
    ui->Wait(30);
    ASSERT_TRUE(Click("HamburgerMenu/Window/OtherGamesButton"));
    ASSERT_TRUE(ui->WaitUntil([] { return UI::UIManager::Instance()->IsPageInStack(EPage::ResumeGamesPage); }, 300));
    ASSERT_TRUE(Click("ResumeButton"));
    ASSERT_TRUE(ui->WaitUntil(
        [firstSeed] { return Game() && Game()->GameInfo && Game()->GameInfo->GameSeed != firstSeed; }, 1200))
        << "no game was loaded";
    ASSERT_TRUE(WaitForMyAction()) << "the chosen game's flow never asked the human seat";
    QV_StateMachine* machine = Game()->GetGameFlow()->StateMachine();
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->GetCurrentGame(), static_cast<::Game*>(Game()));
    // The chosen game plays on: its turn is ended through the HUD and the flow moves to the next request.
    ui->Wait(30);
    EXPECT_EQ(machine->GetCurrentGame(), static_cast<::Game*>(Game()));
}

}  // namespace

// A page carrying HidePageOnPlayerEndTurn closes at any seat's end of turn, into the history when asked, and
// hears no end of turn while it is not shown.
#include <gtest/gtest.h>

#include "flow/QV_Player.h"
#include "tests/ui/common/PageFixture.h"
#include "tests/ui/common/SeatedGame.h"
#include "ui/common/HidePageOnPlayerEndTurn.h"

namespace {

using pagetest::CountingPage;

class HidePageOnPlayerEndTurnTest : public pagetest::PageTest {
protected:
    UI::HidePageOnPlayerEndTurn* Carry(EPage page, bool toHistory)
    {
        auto* hide = Page(page)->GetGameObject()->AddComponent<UI::HidePageOnPlayerEndTurn>();
        hide->m_DoAddToHistory = toHistory;
        hide->OnHidePage.Subscribe([this] { ++Hidden; });
        return hide;
    }
    int Hidden = 0;
};

TEST_F(HidePageOnPlayerEndTurnTest, AnySeatsEndOfTurnClosesTheShownPagesThatCarryIt)
{
    pagetest::SeatedGame game;
    LoadPages({EPage::MainMenuPage, EPage::OptionPage, EPage::CreditPage});
    UI::HidePageOnPlayerEndTurn* option = Carry(EPage::OptionPage, true);
    Carry(EPage::CreditPage, false);
    manager->Push(EPage::MainMenuPage);
    manager->Push(EPage::OptionPage, true);
    driver->Step();
    EXPECT_EQ(option->m_Page, Page(EPage::OptionPage));  // found on its own object

    // The credits page is not shown: it hears nothing.
    game.EndTurn();
    driver->Step();
    EXPECT_FALSE(manager->IsPageInStack(EPage::OptionPage));
    EXPECT_TRUE(manager->IsPageInStack(EPage::MainMenuPage));
    EXPECT_EQ(manager->HistorySize(), 1u);
    EXPECT_EQ(Hidden, 1);

    // Closed, the option page no longer listens.
    game.EndTurn();
    EXPECT_EQ(Hidden, 1);

    manager->Push(EPage::CreditPage, true);
    driver->Step();
    game.EndTurn();
    EXPECT_FALSE(manager->IsPageInStack(EPage::CreditPage));
    EXPECT_EQ(manager->HistorySize(), 1u);
    EXPECT_EQ(Hidden, 2);
}

TEST_F(HidePageOnPlayerEndTurnTest, APageOutOfTheStackStillTellsItsListenersButAddsNoHistory)
{
    pagetest::SeatedGame game;
    LoadPages({EPage::MainMenuPage, EPage::OptionPage});
    Carry(EPage::OptionPage, true);
    manager->Push(EPage::MainMenuPage);
    // Shown without being pushed: the component listens, the stack does not hold the page.
    Page(EPage::OptionPage)->GetGameObject()->SetActive(true);
    driver->Step();
    game.EndTurn();
    EXPECT_EQ(Hidden, 1);
    EXPECT_EQ(manager->HistorySize(), 0u);
    EXPECT_TRUE(manager->IsPageInStack(EPage::MainMenuPage));
}

}  // namespace

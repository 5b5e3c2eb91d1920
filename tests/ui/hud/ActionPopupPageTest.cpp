// The action pop-up closes when any seat ends its turn.
#include <gtest/gtest.h>

#include "flow/QV_Player.h"
#include "tests/ui/common/PageFixture.h"
#include "tests/ui/common/SeatedGame.h"
#include "ui/common/HidePageOnPlayerEndTurn.h"
#include "ui/hud/ActionPopupPage.h"

namespace {

class ActionPopupPageTest : public pagetest::PageTest {};

TEST_F(ActionPopupPageTest, AnEndOfTurnClosesTheOpenPopup)
{
    pagetest::SeatedGame game;
    // The builder goes into both the desktop and the mobile table, so the page can be built
    // whichever one the manager reads. It must be there before LoadPages asks for the page.
    manager->m_noAdressableResources[EPage::ActionPopup] = manager->m_noAdressableMobileResources[EPage::ActionPopup] =
        [](engine::Transform* parent) { return static_cast<Orvo::UIPageBase*>(UI::ActionPopupPage::Build(parent)); };
    LoadPages({EPage::ActionPopup});
    auto* popup = manager->GetPage<UI::ActionPopupPage>(EPage::ActionPopup);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->hidePageOnPlayerEndTurn, nullptr);
    int hidden = 0;
    // The count shows that one end of turn hides the page exactly once.
    popup->hidePageOnPlayerEndTurn->OnHidePage.Subscribe([&] { ++hidden; });
    manager->Push(EPage::ActionPopup, true, UI::ActionPopupPage::Parameters::Create(EActionType::Milestone));
    driver->Step();
    ASSERT_TRUE(manager->IsPageInStack(EPage::ActionPopup));
    game.EndTurn();
    // The stack is read after a further step, which gives the closing a frame to take effect.
    driver->Step();
    EXPECT_FALSE(manager->IsPageInStack(EPage::ActionPopup));
    EXPECT_EQ(hidden, 1);
}

}  // namespace

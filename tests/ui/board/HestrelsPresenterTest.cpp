// The Hestrel pages as the rules call them, without a game: every animation request ends with its finish step
// exactly once, after the showing, at the latest after the time-out, and at once when the board cannot show.
#include <gtest/gtest.h>

#include "app/LocalizationInterface.h"
#include "ui/board/hestrels/HestrelsBoardPage.h"
#include "ui/board/hestrels/HestrelsBoardPresenter.h"
#include "ui/common/MultiTabPage.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/common/PageFixture.h"
#include "ui/common/UIManager.h"

namespace {
using UI::HestrelsBoardPresenter;

// Drives the shared presenter against a page manager and counts how often each finish callback
// runs. The fixture registers just the builder of the board; a test that wants the board calls
// LoadPages first, and without it the requests have nowhere to show. Frames advance through driver
// steps, so a count read straight after a request tells what the request did by itself.
class HestrelsPresenterTest : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        LocalizationInterface::Init(std::make_shared<LocalizationSettings>());
        UI::UIDataSets::Initialize();
        auto board = [](engine::Transform* parent) -> Orvo::UIPageBase* {
            return UI::HestrelsBoardPage::Build(parent);
        };
        // Both tables get the same builder, so the board is built alike whichever of the two the
        // manager reads.
        manager->m_noAdressableResources[EPage::HestrelsBoard] =
            manager->m_noAdressableMobileResources[EPage::HestrelsBoard] = board;
    }
    // Steps the frames of the given seconds (1/60 s each).
    void Run(float seconds)
    {
        // The frame count is truncated to a whole number: 0.5 s gives 30 steps.
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) driver->Step();
    }
    // Bound when the fixture is constructed, before SetUp, and not reset by it, so a test should
    // leave no request waiting.
    HestrelsBoardPresenter& presenter = HestrelsBoardPresenter::Instance();
};

TEST_F(HestrelsPresenterTest, WithoutABoardEveryAnimationEndsAtOnce)
{
    // One counter serves all four requests. No frame is stepped, so it reaches 4 only if the
    // callbacks run inside the calls.
    int finished = 0;
    presenter.ShowTradeAnimation(1, EHestrelType::Uvra, [&] { ++finished; });
    presenter.ShowAnimationOnly(1, [&] { ++finished; });
    presenter.ShowNewTradeFleet(1, 2, [&] { ++finished; });
    presenter.BuildHestrelOnTile(EHestrelType::Senthe, 1, [&] { ++finished; });
    EXPECT_EQ(finished, 4);
    EXPECT_FALSE(presenter.IsAnimating());
}

TEST_F(HestrelsPresenterTest, DrawingSeveralTilesFinishesOnceAfterTheLastAndPopsTheBoardUnlessATutorialTalksAboutIt)
{
    LoadPages({EPage::HestrelsBoard});
    const auto tutorialBefore = UI::UIManager::IsTutorialActive;
    for (const bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial ? "in a tutorial" : "outside a tutorial");
        UI::UIManager::IsTutorialActive = [tutorial] { return tutorial; };
        int finished = 0;
        presenter.ShowAnimationOnly(1, [&] { ++finished; });
        driver->Step(2);
        EXPECT_TRUE(manager->IsPageInStack(EPage::HestrelsBoard));
        for (EHestrelType tile : {EHestrelType::Uvra, EHestrelType::Senthe, EHestrelType::Nyssal}) {
            presenter.AddNewHestrel(tile);
            Run(0.5f);
            EXPECT_EQ(finished, 0) << "a tile added restarts the showing";
        }
        // With the 0.5 s already run, 1.7 s have now passed since the last tile.
        Run(1.2f);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(manager->IsPageInStack(EPage::HestrelsBoard), tutorial)
            << "the tutorial keeps the board for its next step";
        // Ends about 7.7 s after the request, beyond the 6 s within which the next test expects
        // the time-out.
        Run(5.f);
        EXPECT_EQ(finished, 1) << "the time-out does not finish it again";
        if (manager->IsPageInStack(EPage::HestrelsBoard)) manager->Pop(EPage::HestrelsBoard);
        driver->Step(2);
    }
    // The hook is static and would otherwise carry this test's lambda into later tests.
    UI::UIManager::IsTutorialActive = tutorialBefore;
}

TEST_F(HestrelsPresenterTest, AnAnimationThatNeverSettlesEndsByItsTimeOut)
{
    LoadPages({EPage::HestrelsBoard});
    const auto tutorialBefore = UI::UIManager::IsTutorialActive;
    for (const bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial ? "in a tutorial" : "outside a tutorial");
        UI::UIManager::IsTutorialActive = [tutorial] { return tutorial; };
        int finished = 0;
        presenter.ShowAnimationOnly(1, [&] { ++finished; });
        // Each turn disturbs the showing again before it can settle. Twelve turns of 0.5 s allow 6
        // s at most, and the loop stops at the first finish so that no further increase is sent
        // after it.
        for (int i = 0; i < 12 && finished == 0; ++i) {
            presenter.StartTradeLevelIncrease(EHestrelType::Uvra, 1, 1);
            Run(0.5f);
        }
        EXPECT_EQ(finished, 1) << "the time-out ended it";
        EXPECT_EQ(manager->IsPageInStack(EPage::HestrelsBoard), tutorial)
            << "the tutorial keeps the board however the showing ended";
        if (manager->IsPageInStack(EPage::HestrelsBoard)) manager->Pop(EPage::HestrelsBoard);
        driver->Step(2);
    }
    UI::UIManager::IsTutorialActive = tutorialBefore;
    // A second request while one waits ends the first at once: each finish step runs once.
    int first = 0, second = 0;
    presenter.ShowTradeAnimation(1, EHestrelType::Uvra, [&] { ++first; });
    presenter.BuildHestrelOnTile(EHestrelType::Uvra, 1, [&] { ++second; });
    EXPECT_EQ(first, 1);
    Run(1.5f);
    EXPECT_EQ(second, 1);
    // Waits past the time-outs as well: a late repeat of either callback would lift the sum above
    // 2.
    Run(5.f);
    EXPECT_EQ(first + second, 2);
}

TEST_F(HestrelsPresenterTest, ABoardOpenedForASeatShowsThatSeat)
{
    LoadPages({EPage::HestrelsBoard});
    // A bare integer parameter is taken as the seat, and the board opens in its display-only mode.
    manager->Push(EPage::HestrelsBoard, false, UI::IntValuePageParameters::Create(3));
    driver->Step(2);
    auto* board = dynamic_cast<UI::HestrelsBoardPage*>(manager->GetPage(EPage::HestrelsBoard));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->Shown().PlayerID, 3);
    EXPECT_EQ(board->Shown().BoardMode, UI::EHestrelsBoardMode::DisplayOnly);
}

}  // namespace

/*
 * Steps a fade page frame by frame through HIDDEN, APPEAR, VISIBLE and DISAPPEAR and checks its
 * canvas group's alpha along the way. The loader tests pass scene events to LoadingController,
 * whose result tells the loader whether it may go on: an event that needs the screen covered
 * starts the fade and gets false until the page is VISIBLE. MakeFade() has to run first in a test,
 * because Alpha() reads the pointer it stores.
 */
#include <gtest/gtest.h>

#include "PageFixture.h"
#include "engine/ui/Canvas.h"
#include "ui/common/UIFade.h"

using Orvo::SceneLoaderEvent;
using Orvo::UIFade;
using State = Orvo::UIPageBase::PageState;

namespace {

class UIFadeTest : public pagetest::PageTest {
protected:
    UIFade* MakeFade()
    {
        fade = UIFade::Build(manager->GetTransform(), 0.3f);
        return fade;
    }
    float Alpha() const { return fade->GetComponent<engine::CanvasGroup>()->alpha; }
    UIFade* fade = nullptr;
};

TEST_F(UIFadeTest, TheTransitionsLastAsLongAsTheFadeAnimations)
{
    MakeFade();
    ASSERT_EQ(fade->GetPageState(), State::HIDDEN);
    fade->Show(true);
    EXPECT_EQ(fade->GetPageState(), State::APPEAR);
    EXPECT_FALSE(fade->IsAnimFinished());
    driver->Step(3);
    EXPECT_EQ(fade->GetPageState(), State::APPEAR);
    EXPECT_GT(Alpha(), 0.f);
    EXPECT_LT(Alpha(), 1.f);
    // The frame after the animation reports its end, the page is visible and the screen covered.
    for (int i = 0; i < 60 && fade->GetPageState() == State::APPEAR; ++i) driver->Step();
    EXPECT_EQ(fade->GetPageState(), State::VISIBLE);
    EXPECT_TRUE(fade->IsAnimFinished());
    EXPECT_FLOAT_EQ(Alpha(), 1.f);

    fade->Show(false);
    EXPECT_EQ(fade->GetPageState(), State::DISAPPEAR);
    driver->Step(3);
    EXPECT_EQ(fade->GetPageState(), State::DISAPPEAR);
    EXPECT_LT(Alpha(), 1.f);
    // The limit of 60 frames turns a fade that never ends into a failed state check below instead
    // of an endless loop.
    for (int i = 0; i < 60 && fade->GetPageState() == State::DISAPPEAR; ++i) driver->Step();
    EXPECT_EQ(fade->GetPageState(), State::HIDDEN);
    EXPECT_FLOAT_EQ(Alpha(), 0.f);
}

TEST_F(UIFadeTest, TheLoaderWaitsAtGameLoadedUntilTheScreenIsCovered)
{
    MakeFade();
    EXPECT_FALSE(fade->LoadingController(SceneLoaderEvent::GAME_LOADED));
    EXPECT_EQ(fade->GetPageState(), State::APPEAR);
    // The loader asks again with the same event while it waits. The repeated question must neither
    // let it through nor disturb the running fade.
    EXPECT_FALSE(fade->LoadingController(SceneLoaderEvent::GAME_LOADED));
    for (int i = 0; i < 60 && fade->GetPageState() == State::APPEAR; ++i) driver->Step();
    EXPECT_TRUE(fade->LoadingController(SceneLoaderEvent::GAME_LOADED));
    // Other steps go on at once; a ready loading screen or game uncovers it.
    EXPECT_TRUE(fade->LoadingController(SceneLoaderEvent::SCENE_LOADED));
    EXPECT_EQ(fade->GetPageState(), State::VISIBLE);
    EXPECT_TRUE(fade->LoadingController(SceneLoaderEvent::GAME_STARTED));
    EXPECT_EQ(fade->GetPageState(), State::DISAPPEAR);
    // A start that keeps the loading screen does not cover; otherwise it covers as at GAME_LOADED.
    for (int i = 0; i < 60 && fade->GetPageState() != State::HIDDEN; ++i) driver->Step();
    // The second argument decides here: with true the hidden page stays hidden and the loader goes
    // on, with false the cover starts and the loader has to wait.
    EXPECT_TRUE(fade->LoadingController(SceneLoaderEvent::STARTED, true));
    EXPECT_EQ(fade->GetPageState(), State::HIDDEN);
    EXPECT_FALSE(fade->LoadingController(SceneLoaderEvent::STARTED, false));
    EXPECT_EQ(fade->GetPageState(), State::APPEAR);
}

TEST_F(UIFadeTest, AFadeWhoseAnimationNeverEndsKeepsTheLoaderWaiting)
{
    MakeFade();
    // The trigger is replaced after Build() and before the first event, so the page enters APPEAR
    // without an animation that could report its end.
    fade->m_fadeOutTrigger = "No Such Trigger";
    EXPECT_FALSE(fade->LoadingController(SceneLoaderEvent::GAME_LOADED));
    for (int i = 0; i < 30; ++i) driver->Step();
    EXPECT_EQ(fade->GetPageState(), State::APPEAR);
    EXPECT_FALSE(fade->LoadingController(SceneLoaderEvent::GAME_LOADED));
}

TEST_F(UIFadeTest, SetVisibleSkipsTheAnimationsEnd)
{
    MakeFade();
    int changes = 0;
    fade->AddStateListener([&changes](Orvo::UIPageBase*) { ++changes; });
    fade->SetVisible();
    EXPECT_EQ(fade->GetPageState(), State::VISIBLE);
    // A single notification shows that the page went straight from HIDDEN to VISIBLE without
    // passing through APPEAR. The loader is then let through on its first question.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(fade->LoadingController(SceneLoaderEvent::GAME_LOADED));
}

}  // namespace

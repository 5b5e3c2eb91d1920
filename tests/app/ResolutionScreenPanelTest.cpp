// The screen-resolution chooser over a screen's modes: one choice per size, the current mode or the last choice,
// wrap-around, the full-screen toggle (straight and inverted), and every change applied and announced.
#include <gtest/gtest.h>

#include <vector>

#include "app/ResolutionScreenPanel.h"
#include "engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace {

using engine::DisplayMode;
using QVD::ResolutionScreenPanel;

struct Applied {
    DisplayMode Mode;
    bool FullScreen = false;
};

class ResolutionScreenPanelTest : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::GameObject* row = engine::GameObject::Create("ResolutionRow");
        panel = row->AddComponent<ResolutionScreenPanel>();
        panel->m_canvasGroup = row->AddComponent<engine::CanvasGroup>();
        panel->ApplyToDisplay = [this](const DisplayMode& mode, bool fullScreen) {
            applied.push_back({mode, fullScreen});
        };
        token = ResolutionScreenPanel::OnUpdateResolution().Subscribe([this] { ++updates; });
    }
    void TearDown() override
    {
        ResolutionScreenPanel::OnUpdateResolution().Unsubscribe(token);
        EngineTest::TearDown();
    }
    ResolutionScreenPanel* panel = nullptr;
    std::vector<Applied> applied;
    int updates = 0;
    engine::EventToken token = 0;
};

TEST_F(ResolutionScreenPanelTest, OneChoicePerSizeAndAnUnlistedCurrentModeSelectsTheLast)
{
    const std::vector<DisplayMode> modes{{1280, 720, 50}, {1280, 720, 60}, {1920, 1080, 60}};
    panel->Initialize(modes, {1280, 720, 60}, true);
    ASSERT_EQ(panel->_resolutionAvailableFiltered, (std::vector<DisplayMode>{{1280, 720, 50}, {1920, 1080, 60}}));
    EXPECT_EQ(panel->_currentResolutionIndex, 1) << "the higher rate of the first size is not kept";
    EXPECT_EQ(panel->LabelText(), "1920x1080");
    EXPECT_TRUE(panel->m_canvasGroup->interactable);
    EXPECT_EQ(updates, 0) << "reading the screen applies nothing";

    // Next on the last wraps to the first and applies it.
    panel->SetNextResolution();
    EXPECT_EQ(panel->_currentResolutionIndex, 0);
    EXPECT_EQ(panel->LabelText(), "1280x720");
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].Mode, (DisplayMode{1280, 720, 50}));
    EXPECT_TRUE(applied[0].FullScreen);
    EXPECT_EQ(updates, 1);
    panel->SetPreviousResolution();
    EXPECT_EQ(panel->_currentResolutionIndex, 1);

    // The toggle leaves full screen: the chooser is no longer usable.
    EXPECT_TRUE(panel->ToggleIsActive());
    panel->OnToggleChanged();
    EXPECT_FALSE(panel->_fullScreenMode);
    EXPECT_FALSE(panel->ToggleIsActive());
    EXPECT_FALSE(panel->m_canvasGroup->interactable);
    EXPECT_FALSE(applied.back().FullScreen);
    EXPECT_EQ(updates, 3);
}

// The screen's modes in the order the display gives them (the largest last, its best rate first): a size the
// screen does not list picks the largest, not the smallest, and the desktop's mode is found at its rate.
TEST_F(ResolutionScreenPanelTest, TheScreensModesEndWithTheLargestAtItsBestRate)
{
    const std::vector<DisplayMode> listed{{1920, 1080, 60}, {1920, 1080, 30}, {1600, 900, 60},
                                          {1280, 720, 60},  {1280, 720, 60},  {640, 480, 60}};
    const std::vector<DisplayMode> ordered = engine::Display::InScreenOrder(listed);
    EXPECT_EQ(ordered, (std::vector<DisplayMode>{
                           {640, 480, 60}, {1280, 720, 60}, {1600, 900, 60}, {1920, 1080, 60}, {1920, 1080, 30}}));
    panel->Initialize(ordered, {1500, 844, 0}, false);
    EXPECT_EQ(panel->LabelText(), "1920x1080") << "a window size the screen does not list";
    panel->Initialize(ordered, {1920, 1080, 60}, false);
    EXPECT_EQ(panel->_currentResolutionIndex, 3);
    panel->OnToggleChanged();
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].Mode, (DisplayMode{1920, 1080, 60})) << "full screen keeps the desktop's mode";
    EXPECT_TRUE(applied[0].FullScreen);
}

TEST_F(ResolutionScreenPanelTest, AnInvertedToggleShowsTheOppositeOfTheFlag)
{
    panel->_doInvertFlagValue = true;
    panel->Initialize({{1024, 768, 60}}, {1024, 768, 60}, false);
    EXPECT_EQ(panel->_currentResolutionIndex, 0);
    EXPECT_TRUE(panel->ToggleIsActive()) << "windowed, the inverted toggle shows on";
    EXPECT_FALSE(panel->m_canvasGroup->interactable);
    panel->OnToggleChanged();
    EXPECT_TRUE(panel->_fullScreenMode);
    EXPECT_FALSE(panel->ToggleIsActive());
    EXPECT_TRUE(panel->m_canvasGroup->interactable);
}

}  // namespace

// The service-status toast: the monitor shows its panel through the page manager, over the page on screen, and
// the close button stops the monitoring and takes the toast away.
#include "tests/ui/common/PageFixture.h"

#include "engine/input/Input.h"
#include "ui/frontend/InfrastructureStatusPage.h"

namespace pagetest {
namespace {

using CorvaneNet::Network::InfrastructureStatusMonitor;
using UI::InfrastructureStatusPage;

class StatusPageTest : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        manager->m_noAdressableResources[EPage::InfrastructureStatusPage] =
            manager->m_noAdressableMobileResources[EPage::InfrastructureStatusPage] =
                [](engine::Transform* parent) -> Orvo::UIPageBase* { return InfrastructureStatusPage::Build(parent); };
        LoadPages({EPage::MainMenuPage, EPage::InfrastructureStatusPage});
        manager->Push(EPage::MainMenuPage, false, nullptr);
        monitor.Init({"web"});
        monitor.SetToaster(&toaster);
    }
    InfrastructureStatusPage* Toast() const
    {
        return dynamic_cast<InfrastructureStatusPage*>(manager->GetPage(EPage::InfrastructureStatusPage));
    }
    InfrastructureStatusMonitor monitor;
    UI::InfrastructureStatusToaster toaster;
};

TEST_F(StatusPageTest, TheToastShowsOverThePageAndItsCloseButtonEndsIt)
{
    ASSERT_TRUE(monitor.ReadSummary(R"({"status": {"indicator": "major", "description": "Partial System Outage"},
        "components": [{"id": "web", "name": "Web services", "description": "Profiles", "status": "partial_outage"}]})"));
    monitor.DisplayInfrastructureStatus();
    driver->Step(3);
    ASSERT_TRUE(manager->IsPageVisible(EPage::InfrastructureStatusPage));
    EXPECT_TRUE(manager->IsPageVisible(EPage::MainMenuPage)) << "the toast keeps the page under it visible";
    auto* panel = Toast()->Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(monitor.Panel(), panel);
    EXPECT_EQ(panel->_statusDescription->GetText(), "Partial System Outage");
    EXPECT_EQ(panel->_statusIndicator->color, panel->orangeColor);
    EXPECT_EQ(panel->_componentCells[0].statusLabel->GetText(), "Partial Outage");

    Toast()->m_CloseButton->Press();
    driver->Step(30);
    EXPECT_FALSE(manager->IsPageVisible(EPage::InfrastructureStatusPage));
    EXPECT_FALSE(monitor.IsDisplayed());
    EXPECT_FALSE(monitor.IsMonitoring());

    // The next display makes a new panel in a new toast.
    monitor.DisplayInfrastructureStatus();
    driver->Step(3);
    EXPECT_TRUE(manager->IsPageVisible(EPage::InfrastructureStatusPage));
    EXPECT_NE(Toast()->Panel(), nullptr);
    monitor.HideInfrastructureStatus();
    driver->Step(30);
    EXPECT_FALSE(manager->IsPageVisible(EPage::InfrastructureStatusPage));
}

// Escape, while the toast is the top page, closes it as its close button does: the monitor stops and shows its
// toast again at the next display.
TEST_F(StatusPageTest, EscapeClosesTheToastAsItsCloseButtonDoes)
{
    ASSERT_TRUE(monitor.ReadSummary(R"({"status": {"indicator": "minor", "description": "Minor Service Outage"},
        "components": [{"id": "web", "name": "Web services", "status": "degraded_performance"}]})"));
    monitor.DisplayInfrastructureStatus();
    driver->Step(3);
    ASSERT_TRUE(manager->IsPageVisible(EPage::InfrastructureStatusPage));
    engine::Input::SimulateKey(engine::KeyCode::Escape, true);
    driver->Step();
    engine::Input::SimulateKey(engine::KeyCode::Escape, false);
    driver->Step(30);
    EXPECT_FALSE(manager->IsPageVisible(EPage::InfrastructureStatusPage));
    EXPECT_TRUE(manager->IsPageVisible(EPage::MainMenuPage));
    EXPECT_FALSE(monitor.IsDisplayed());
    EXPECT_FALSE(monitor.IsMonitoring());
    monitor.DisplayInfrastructureStatus();
    driver->Step(3);
    EXPECT_TRUE(manager->IsPageVisible(EPage::InfrastructureStatusPage));
}

}  // namespace
}  // namespace pagetest

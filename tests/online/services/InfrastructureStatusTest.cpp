/*
 * Feeds status pages from a loopback service to the monitor and checks its state together with the
 * panel it fills. A check fetches the page, the monitor keeps the components it was told to watch,
 * and a page that is not operational, or a forced check, brings up a toast through the test's
 * toaster. While the toast is up, a timer repeats the check and refreshes the same panel; a failed
 * fetch or closing the toast stops the timer. The last test skips the network and hands a summary
 * straight to the monitor.
 */
#include "engine/core/Engine.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "online/services/InfrastructureStatusController.h"
#include "online/services/InfrastructureStatusMonitor.h"
#include "support/WebServicePeer.h"
#include "WebTestFixture.h"

using namespace CorvaneNet::Network;
using CorvaneNet::UserInterface::InfrastructureStatusController;
using Monitor = InfrastructureStatusMonitor;
using nlohmann::json;

namespace {

// Builds the real panel under a canvas; remembers how often it was asked.
class TestToaster : public IInfrastructureStatusToaster {
public:
    explicit TestToaster(engine::Transform* parent) : m_Parent(parent) {}
    InfrastructureStatusController* InstantiateToaster(std::function<void()> onRemoving) override
    {
        ++Shown;
        // Kept so that a test can call it and play the user closing the toast.
        OnRemoving = std::move(onRemoving);
        Panel = InfrastructureStatusController::Build(m_Parent);
        return Panel;
    }
    void DismissToaster() override
    {
        ++Dismissed;
        // Destroying the game object takes the panel with it. The pointer is then cleared so that
        // a second dismissal does not destroy it again.
        if (Panel) engine::Object::Destroy(Panel->GetGameObject());
        Panel = nullptr;
    }
    int Shown = 0, Dismissed = 0;
    std::function<void()> OnRemoving;
    InfrastructureStatusController* Panel = nullptr;

private:
    engine::Transform* m_Parent;
};

json Page(const std::string& indicator, const std::string& componentStatus)
{
    // "other" is always in major outage and is not monitored, so it must never show up in the
    // results.
    return SolwendTest::WebServicePeer::StatusPage(indicator, {{"core", componentStatus}, {"other", "major_outage"}});
}

}  // namespace

class InfrastructureStatusTest : public WebTest {
protected:
    void SetUp() override
    {
        WebTest::SetUp();
        engine::Screen::SetSize(1280, 720);
        driver = std::make_unique<engine::HeadlessDriver>();
        engine::UiSystem::Install();
        canvas = engine::UiFactory::CreateCanvas("Canvas");
        toaster = std::make_unique<TestToaster>(canvas->GetTransform());
        monitor = std::make_unique<Monitor>();
        // The 0.15 s interval lets several timer ticks happen within the tests' short waits.
        monitor->Init({"core"}, 0.15f);
        // The address and the pinned key both have to point to the loopback peer before the first
        // check.
        monitor->StatusPageUrl = peer.BaseUrl();
        monitor->StatusPagePinnedKeys = {peer.PublicKeyHex()};
        monitor->SetToaster(toaster.get());
    }
    void TearDown() override
    {
        // The monitor goes first, while the toaster it holds by raw pointer and the engine driver
        // still exist.
        monitor.reset();
        driver.reset();
        WebTest::TearDown();
    }
    void Serve(const json& page)
    {
        service.With([&](auto& s) { s.StatusSummary = page; });
    }
    bool WaitForChecks(int n)
    {
        // Compares with "at least" because timer ticks may complete further checks while the test
        // pumps.
        return Pump([&] { return monitor->CompletedChecks() >= n; });
    }
    // Reads the panel directly, so a toast must be on display.
    std::string StatusText(std::size_t i) const { return toaster->Panel->_componentCells[i].statusLabel->GetText(); }

    SolwendTest::WebServicePeer service{peer};
    std::unique_ptr<engine::HeadlessDriver> driver;
    engine::Canvas* canvas = nullptr;
    std::unique_ptr<TestToaster> toaster;
    std::unique_ptr<Monitor> monitor;
};

TEST_F(InfrastructureStatusTest, GoesUpDegradedAndDownAsThePageChanges)
{
    Serve(Page("none", "operational"));
    monitor->CheckInfrastructureStatus(false);
    ASSERT_TRUE(WaitForChecks(1));
    EXPECT_TRUE(monitor->IsInfrastructureOperational());
    EXPECT_EQ(toaster->Shown, 0) << "an operational page is not shown unless forced";
    EXPECT_FALSE(monitor->IsMonitoring());

    // The argument forces the display, which also starts the timer although nothing is wrong.
    monitor->CheckInfrastructureStatus(true);
    ASSERT_TRUE(WaitForChecks(2));
    ASSERT_EQ(toaster->Shown, 1);
    ASSERT_TRUE(monitor->IsMonitoring());
    // The pointer can be kept across page changes because ticks update this panel instead of
    // building another.
    auto* panel = toaster->Panel;
    EXPECT_EQ(panel->_statusIndicator->color, panel->greenColor);
    EXPECT_EQ(panel->_statusDescription->GetText(), "All Systems Operational");
    ASSERT_EQ(monitor->Components().size(), 1u) << "only the monitored component";
    EXPECT_EQ(StatusText(0), "Operational");
    EXPECT_TRUE(panel->_componentCells[0].container->GetActiveSelf());
    // A cell without a component is hidden, not left showing empty text.
    EXPECT_FALSE(panel->_componentCells[1].container->GetActiveSelf());
    EXPECT_FALSE(panel->_incidentContainer->GetActiveSelf());

    Serve(Page("minor", "degraded_performance"));
    // A check already in flight may still carry the old page, so the wait asks for a later check
    // and the new indicator together.
    int seen = monitor->CompletedChecks();
    ASSERT_TRUE(Pump([&] {
        return monitor->CompletedChecks() > seen && monitor->StatusIndicator() == Monitor::StatusIndicatorType::Minor;
    }));
    EXPECT_EQ(toaster->Shown, 1) << "ticks refresh the same toast";
    EXPECT_EQ(panel->_statusIndicator->color, panel->yellowColor);
    EXPECT_EQ(StatusText(0), "Degraded Performance");
    EXPECT_EQ(panel->_componentCells[0].statusLabel->color, panel->yellowColor);

    Serve(Page("critical", "major_outage"));
    ASSERT_TRUE(Pump([&] { return monitor->StatusIndicator() == Monitor::StatusIndicatorType::Critical; }));
    EXPECT_EQ(panel->_statusIndicator->color, panel->redColor);
    EXPECT_EQ(StatusText(0), "Major Outage");

    // An error status with an HTML body replaces the summary, and the timer's next check runs into
    // it.
    service.Fault("GET", "/api/v2/summary.json", 503, "<html>down</html>");
    ASSERT_TRUE(Pump([&] { return !monitor->IsMonitoring(); }));
    EXPECT_FALSE(monitor->HasReceivedData());
    EXPECT_EQ(toaster->Dismissed, 1) << "a failed fetch hides the toast";
    EXPECT_FALSE(monitor->IsDisplayed());
}

TEST_F(InfrastructureStatusTest, ClosingTheToastStopsTheTimerAndTheNextDisplayMakesANewOne)
{
    Serve(Page("major", "partial_outage"));
    monitor->CheckInfrastructureStatus(false);
    ASSERT_TRUE(WaitForChecks(1));
    ASSERT_EQ(toaster->Shown, 1);
    ASSERT_TRUE(monitor->IsMonitoring());
    // Stands in for the user closing the toast; the timer must have stopped by the time this
    // returns.
    toaster->OnRemoving();
    EXPECT_FALSE(monitor->IsMonitoring());
    int checks = monitor->CompletedChecks();
    // Longer than two 0.15 s intervals, so a timer still running would have raised the count.
    PumpFor(0.4);
    EXPECT_EQ(monitor->CompletedChecks(), checks) << "no tick after the user closed the toast";
    monitor->CheckInfrastructureStatus(false);
    ASSERT_TRUE(WaitForChecks(checks + 1));
    EXPECT_EQ(toaster->Shown, 2);
}

TEST_F(InfrastructureStatusTest, PanelCellsFollowThePage)
{
    json page = Page("maintenance", "under_maintenance");
    page["incidents"] = json::array();
    // Order matters: the panel has two incident cells, so "resolved" lands in the second and
    // "monitoring" is left over.
    for (const char* status : {"investigating", "resolved", "monitoring"})
        page["incidents"].push_back(
            {{"name", std::string("Incident ") + status},
             {"impact", "major"},
             {"status", status},
             {"incident_updates",
              {{{"body", std::string("Body ") + status}, {"updated_at", "2026-12-28T08:00:00Z"}}}}});
    // The first entry has an empty list of updates and the second has none at all; both must be
    // accepted.
    page["scheduled_maintenances"] = {{{"name", "Upgrade"},
                                       {"impact", "maintenance"},
                                       {"status", "scheduled"},
                                       {"scheduled_for", "2026-12-30T22:00:00+00:00"},
                                       {"scheduled_until", "2026-12-30T23:30:00+00:00"},
                                       {"incident_updates", json::array()}},
                                      {{"name", "Move"},
                                       {"impact", "critical"},
                                       {"status", "in_progress"},
                                       {"scheduled_for", "2026-12-28T07:00:00Z"},
                                       {"scheduled_until", "2026-12-28T09:00:00Z"}}};
    ASSERT_TRUE(monitor->ReadSummary(page.dump()));
    // Shows what ReadSummary has just stored, without a request.
    monitor->DisplayInfrastructureStatus();
    auto* p = toaster->Panel;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->_statusIndicator->color, p->blueColor);
    EXPECT_EQ(StatusText(0), "Under Maintenance");
    ASSERT_EQ(p->_incidentCells.size(), 2u);
    EXPECT_EQ(p->_incidentCells[0].statusLabel->GetText(), "Investigating");
    EXPECT_EQ(p->_incidentCells[0].statusLabel->color, p->redColor);
    // The name takes its colour from the impact and the status label from the status: "major"
    // gives orange, "investigating" red.
    EXPECT_EQ(p->_incidentCells[0].nameLabel->color, p->orangeColor);
    EXPECT_EQ(p->_incidentCells[1].statusLabel->GetText(), "Unknown") << "resolved has no status of its own";
    EXPECT_EQ(p->_incidentCells[1].statusLabel->color, p->whiteColor);
    EXPECT_EQ(p->_incidentCells[1].descriptionLabel->GetText(), "Body resolved");
    EXPECT_EQ(monitor->Incidents().size(), 3u) << "three incidents, two cells: the third is not shown";
    auto& upcoming = p->_scheduledMaintenanceCells[0];
    EXPECT_TRUE(upcoming.scheduledDateLabel->GetGameObject()->GetActiveSelf());
    EXPECT_EQ(upcoming.scheduledDateLabel->GetText(),
              InfrastructureStatusController::ScheduledDateText(*monitor->ScheduledMaintenances()[0].ScheduledFor,
                                                                *monitor->ScheduledMaintenances()[0].ScheduledUntil));
    // The prefix stops after "Dec 3" so that both the 30th and the 31st match: 22:00 UTC on the
    // 30th is already the 31st in zones two or more hours ahead.
    EXPECT_EQ(upcoming.scheduledDateLabel->GetText().rfind("Scheduled for Dec 3", 0), 0u);
    // This maintenance has dates too, but once it is in progress the date label is hidden.
    EXPECT_FALSE(p->_scheduledMaintenanceCells[1].scheduledDateLabel->GetGameObject()->GetActiveSelf());
    EXPECT_EQ(p->_scheduledMaintenanceCells[1].statusLabel->GetText(), "In Progress");
    EXPECT_EQ(p->_scheduledMaintenanceCells[1].nameLabel->color, p->redColor);

    // Narrows the same panel to components: the other sections hide although the monitor still
    // holds their data.
    p->Setup(*monitor, InfrastructureStatusController::DisplayedContent::Component);
    EXPECT_FALSE(p->_incidentContainer->GetActiveSelf());
    EXPECT_FALSE(p->_scheduledMaintenanceContainer->GetActiveSelf());
    // Truncated JSON is reported by the return value, not by an exception.
    EXPECT_FALSE(monitor->ReadSummary("{\"status\":"));
}

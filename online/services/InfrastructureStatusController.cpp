/*
 * Builds the service-status panel from a fixed number of cells and fills it from a status monitor.
 * Build creates the widgets once, at their largest layout; Setup can then run any number of times,
 * reusing the same cells. Setup copies the monitor's values into the labels and switches sections
 * and cells on or off, and Relayout afterwards reads those active flags to close the gaps and size
 * the panel. The flags are therefore the link between the two steps, and Relayout has to come
 * last.
 */
#include "online/services/InfrastructureStatusController.h"

#include <ctime>

#include "engine/ui/UiFactory.h"
#include "online/services/InfrastructureStatusMonitor.h"

namespace CorvaneNet::UserInterface {

using namespace engine;
using Monitor = Network::InfrastructureStatusMonitor;
using Cell = InfrastructureStatusController::Cell;

namespace {

// Width of the panel and its sections. Cells are inset by 12 on each side, which makes them 560 -
// 24 = 536 wide.
constexpr float kWidth = 560.f;

// Creates one cell with empty labels. A cell with a date line is 70 high, one without is 52, and
// scheduledDateLabel stays null in the latter, which Relayout relies on. These two heights are
// repeated in Build and Relayout and have to change together.
Cell MakeCell(Transform* parent, const std::string& name, float y, bool withDate)
{
    Cell cell;
    Image* box = UiFactory::CreatePanel(parent, name, UiFactory::GetTheme().panelLight, 6.f);
    UiFactory::Place(box->GetRectTransform(), 12.f, y, kWidth - 24.f, withDate ? 70.f : 52.f);
    cell.container = box->GetGameObject();
    Transform* t = box->GetTransform();
    cell.nameLabel = UiFactory::CreateText(t, "", 15);
    cell.nameLabel->fontStyle = Text::FontStyle::Bold;
    cell.nameLabel->ellipsis = true;
    cell.nameLabel->GetGameObject()->SetName("Name");
    UiFactory::Place(cell.nameLabel->GetRectTransform(), 10.f, 6.f, 330.f, 20.f);
    cell.statusLabel = UiFactory::CreateText(t, "", 13, UiFactory::GetTheme().text, TextAnchor::UpperRight);
    cell.statusLabel->GetGameObject()->SetName("Status");
    // The label runs from 340 for 560 - 24 - 350 = 186, so it ends at 526 and leaves a margin of
    // 10 inside the 536 wide cell. The name ends at 340, so the two do not overlap.
    UiFactory::Place(cell.statusLabel->GetRectTransform(), 340.f, 6.f, kWidth - 24.f - 350.f, 20.f);
    cell.descriptionLabel = UiFactory::CreateText(t, "", 13, UiFactory::GetTheme().muted);
    cell.descriptionLabel->ellipsis = true;
    cell.descriptionLabel->GetGameObject()->SetName("Description");
    UiFactory::Place(cell.descriptionLabel->GetRectTransform(), 10.f, 28.f, kWidth - 44.f, 20.f);
    if (withDate) {
        cell.scheduledDateLabel = UiFactory::CreateText(t, "", 13, UiFactory::GetTheme().text);
        cell.scheduledDateLabel->GetGameObject()->SetName("ScheduledDate");
        // The date line takes 48 to 66, just below the description, which ends at 48.
        UiFactory::Place(cell.scheduledDateLabel->GetRectTransform(), 10.f, 48.f, kWidth - 44.f, 18.f);
    }
    return cell;
}

// Creates a titled section and appends its cells to out. The heading takes the first 26 units,
// then each cell takes its height plus a gap of 6: three cells of 52 sit at 26, 84 and 142 in a
// section 26 + 3 * 58 = 200 high.
GameObject* Section(Transform* parent, const std::string& name, const std::string& title, float y, int cells,
                    float cellHeight, bool withDate, std::vector<Cell>& out)
{
    RectTransform* box = UiFactory::CreateRect(name, parent);
    UiFactory::Place(box, 0.f, y, kWidth, 26.f + cells * (cellHeight + 6.f));
    Text* heading = UiFactory::CreateText(box, title, 13, UiFactory::GetTheme().accent);
    heading->fontStyle = Text::FontStyle::Bold;
    UiFactory::Place(heading->GetRectTransform(), 14.f, 2.f, 300.f, 20.f);
    for (int i = 0; i < cells; ++i)
        out.push_back(MakeCell(box, name + "Cell" + std::to_string(i), 26.f + i * (cellHeight + 6.f), withDate));
    return box->GetGameObject();
}

}  // namespace

// Lays the panel out as if all cells were showing. With the default counts the sections start at
// 48, 248 and 390 and end at 568, so the panel is 576 high until the first Setup shrinks it to
// what is in use.
InfrastructureStatusController* InfrastructureStatusController::Build(Transform* parent, int componentCells,
                                                                      int incidentCells, int maintenanceCells)
{
    Image* panel = UiFactory::CreatePanel(parent, "InfrastructureStatus", UiFactory::GetTheme().panel, 10.f);
    // The component has to exist before the widgets, because its greenColor is used for the
    // indicator and its members receive the pointers.
    auto* c = panel->GetGameObject()->AddComponent<InfrastructureStatusController>();
    Transform* t = panel->GetTransform();
    c->_statusIndicator = UiFactory::CreatePanel(t, "StatusIndicator", c->greenColor);
    c->_statusIndicator->shape = Image::Shape::Circle;
    UiFactory::Place(c->_statusIndicator->GetRectTransform(), 16.f, 16.f, 18.f, 18.f);
    c->_statusDescription = UiFactory::CreateText(t, "", 17);
    c->_statusDescription->fontStyle = Text::FontStyle::Bold;
    c->_statusDescription->ellipsis = true;
    c->_statusDescription->GetGameObject()->SetName("StatusDescription");
    UiFactory::Place(c->_statusDescription->GetRectTransform(), 44.f, 12.f, kWidth - 100.f, 26.f);
    float y = 48.f;
    c->_componentContainer = Section(t, "Components", "Services", y, componentCells, 52.f, false, c->_componentCells);
    // 58 is a cell of 52 plus the gap of 6; the maintenance section below uses 76, for 70 plus 6.
    // Both must agree with the heights passed to Section.
    y += 26.f + componentCells * 58.f;
    c->_incidentContainer = Section(t, "Incidents", "Incidents", y, incidentCells, 52.f, false, c->_incidentCells);
    y += 26.f + incidentCells * 58.f;
    c->_scheduledMaintenanceContainer = Section(t, "Maintenances", "Scheduled maintenance", y, maintenanceCells, 70.f,
                                                true, c->_scheduledMaintenanceCells);
    y += 26.f + maintenanceCells * 76.f;
    UiFactory::Place(panel->GetRectTransform(), 0.f, 0.f, kWidth, y + 8.f);
    return c;
}

// The day is taken from the start alone. A window from 23:00 on Dec 28 to 01:00 on Dec 29 reads
// "Scheduled for Dec 28, 23:00-01:00".
std::string InfrastructureStatusController::ScheduledDateText(std::chrono::system_clock::time_point from,
                                                              std::chrono::system_clock::time_point until)
{
    auto format = [](std::chrono::system_clock::time_point t, const char* pattern) {
        std::time_t tt = std::chrono::system_clock::to_time_t(t);
        std::tm tm{};
        // localtime_r writes into the local tm, so the result does not depend on a buffer shared
        // with other callers.
        localtime_r(&tt, &tm);
        char buffer[32];
        std::strftime(buffer, sizeof buffer, pattern, &tm);
        return std::string(buffer);
    };
    return "Scheduled for " + format(from, "%b %d") + ", " + format(from, "%H:%M") + "-" + format(until, "%H:%M");
}

// Refreshes the whole panel from the monitor's current state. Cells are reused between calls, so a
// text or colour that can vary has to be set again on each pass, or the previous entry's value
// would remain.
void InfrastructureStatusController::Setup(const Monitor& monitor, DisplayedContent content)
{
    using Indicator = Monitor::StatusIndicatorType;
    switch (monitor.StatusIndicator()) {
    case Indicator::Minor: _statusIndicator->color = yellowColor; break;
    case Indicator::Major: _statusIndicator->color = orangeColor; break;
    case Indicator::Critical: _statusIndicator->color = redColor; break;
    case Indicator::Maintenance: _statusIndicator->color = blueColor; break;
    // None and Unknown both end up here.
    default: _statusIndicator->color = greenColor; break;
    }
    _statusDescription->SetText(monitor.StatusDescription());
    // DisplayedContent is a bit mask: All is 7, and 7 & 2 is not 0, so incidents show; a value of
    // 3 would hide maintenance, since 3 & 4 is 0. A section needs both its bit and a non-empty
    // list.
    auto shows = [content](DisplayedContent flag) { return (static_cast<int>(content) & static_cast<int>(flag)) != 0; };
    _componentContainer->SetActive(shows(DisplayedContent::Component) && !monitor.Components().empty());
    _incidentContainer->SetActive(shows(DisplayedContent::Incident) && !monitor.Incidents().empty());
    _scheduledMaintenanceContainer->SetActive(shows(DisplayedContent::ScheduledMaintenance) &&
                                              !monitor.ScheduledMaintenances().empty());

    // The loop runs over the cells, not the entries. Entries beyond the last cell are not shown,
    // and cells beyond the last entry are hidden and keep their old text.
    for (std::size_t i = 0; i < _componentCells.size(); ++i) {
        Cell& cell = _componentCells[i];
        cell.container->SetActive(i < monitor.Components().size());
        if (i >= monitor.Components().size()) continue;
        const auto& c = monitor.Components()[i];
        cell.nameLabel->SetText(c.Name);
        cell.descriptionLabel->SetText(c.Description);
        using S = Monitor::Component::StatusType;
        // The starting value is the fallback for a status the switch does not name: its ToString
        // text in white.
        std::pair<const char*, Color> status{Network::ToString(c.Status), whiteColor};
        switch (c.Status) {
        case S::Operational: status = {"Operational", greenColor}; break;
        case S::DegradedPerformance: status = {"Degraded Performance", yellowColor}; break;
        case S::PartialOutage: status = {"Partial Outage", orangeColor}; break;
        case S::MajorOutage: status = {"Major Outage", redColor}; break;
        case S::UnderMaintenance: status = {"Under Maintenance", orangeColor}; break;
        default: break;
        }
        cell.statusLabel->SetText(status.first);
        cell.statusLabel->color = status.second;
    }

    for (std::size_t i = 0; i < _incidentCells.size(); ++i) {
        Cell& cell = _incidentCells[i];
        cell.container->SetActive(i < monitor.Incidents().size());
        if (i >= monitor.Incidents().size()) continue;
        const auto& incident = monitor.Incidents()[i];
        using I = Monitor::Incident::ImpactType;
        cell.nameLabel->SetText(incident.Name);
        // None and Unknown give white. The colour is assigned even then, because the cell may have
        // held a critical incident before.
        cell.nameLabel->color = incident.Impact == I::Minor      ? yellowColor
                                : incident.Impact == I::Major    ? orangeColor
                                : incident.Impact == I::Critical ? redColor
                                                                 : whiteColor;
        using S = Monitor::Incident::StatusType;
        std::pair<const char*, Color> status{Network::ToString(incident.Status), whiteColor};
        if (incident.Status == S::Investigating) status = {"Investigating", redColor};
        else if (incident.Status == S::Identified) status = {"Identified", orangeColor};
        else if (incident.Status == S::Monitoring) status = {"Monitoring", yellowColor};
        cell.statusLabel->SetText(status.first);
        cell.statusLabel->color = status.second;
        // Shows the first update in the order the monitor holds them, or clears the text when
        // there is none.
        cell.descriptionLabel->SetText(incident.Updates.empty() ? "" : incident.Updates.front().Body);
    }

    for (std::size_t i = 0; i < _scheduledMaintenanceCells.size(); ++i) {
        Cell& cell = _scheduledMaintenanceCells[i];
        cell.container->SetActive(i < monitor.ScheduledMaintenances().size());
        if (i >= monitor.ScheduledMaintenances().size()) continue;
        const auto& m = monitor.ScheduledMaintenances()[i];
        using I = Monitor::ScheduledMaintenance::ImpactType;
        cell.nameLabel->SetText(m.Name);
        // Impact colours the name while status colours the status label, so the two can differ
        // within one cell. An impact outside the three named here is white.
        cell.nameLabel->color = m.Impact == I::Minor      ? yellowColor
                                : m.Impact == I::Major    ? orangeColor
                                : m.Impact == I::Critical ? redColor
                                                          : whiteColor;
        using S = Monitor::ScheduledMaintenance::StatusType;
        std::pair<const char*, Color> status{Network::ToString(m.Status), whiteColor};
        if (m.Status == S::Scheduled) status = {"Scheduled", whiteColor};
        else if (m.Status == S::InProgress) status = {"In Progress", orangeColor};
        else if (m.Status == S::Verifying) status = {"Verifying", greenColor};
        cell.statusLabel->SetText(status.first);
        cell.statusLabel->color = status.second;
        // A date the page gave in no readable form leaves the line out.
        bool dated = m.IsUpcoming() && m.ScheduledFor && m.ScheduledUntil;
        // This flag also decides the cell's height in Relayout: 70 with the date line, 52 without
        // it.
        cell.scheduledDateLabel->GetGameObject()->SetActive(dated);
        // Both dates are dereferenced here, which the test for dated makes valid.
        if (dated) cell.scheduledDateLabel->SetText(ScheduledDateText(*m.ScheduledFor, *m.ScheduledUntil));
        cell.descriptionLabel->SetText(m.Updates.empty() ? "" : m.Updates.front().Body);
    }
    // Has to follow all the SetActive calls above, since it measures what they left active.
    Relayout();
}

// Stacks the active sections and cells from the top and passes the resulting height on. With one
// component cell and one dated maintenance cell, y goes from 48 to 132 (26 + 58) and then to 234
// (26 + 76), so the panel is 242 high.
void InfrastructureStatusController::Relayout()
{
    float y = 48.f;
    auto section = [&y](GameObject* box, const std::vector<Cell>& cells) {
        // A hidden section leaves y untouched, so the next one moves up into its place.
        if (!box->GetActiveSelf()) return;
        float inner = 26.f;
        for (const Cell& cell : cells) {
            if (!cell.container->GetActiveSelf()) continue;
            auto* rect = dynamic_cast<RectTransform*>(cell.container->GetTransform());
            // Component and incident cells have no date label, so the pointer is tested first.
            bool dated = cell.scheduledDateLabel && cell.scheduledDateLabel->GetGameObject()->GetActiveSelf();
            float height = dated ? 70.f : 52.f;
            UiFactory::Place(rect, 12.f, inner, kWidth - 24.f, height);
            inner += height + 6.f;
        }
        UiFactory::Place(dynamic_cast<RectTransform*>(box->GetTransform()), 0.f, y, kWidth, inner);
        y += inner;
    };
    section(_componentContainer, _componentCells);
    section(_incidentContainer, _incidentCells);
    section(_scheduledMaintenanceContainer, _scheduledMaintenanceCells);
    dynamic_cast<RectTransform*>(GetGameObject()->GetTransform())->SetSizeDelta({kWidth, y + 8.f});
    // Called after the panel has its new size, so a listener that reads the panel sees the same
    // height it is told.
    if (OnHeightChanged) OnHeightChanged(y + 8.f);
}

}  // namespace CorvaneNet::UserInterface

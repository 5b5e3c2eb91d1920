// The service-status panel: the overall indicator and description, then the monitored components, the open
// incidents and the scheduled maintenances, one cell each up to the panel's cell counts.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"

namespace CorvaneNet::Network {
class InfrastructureStatusMonitor;
}

namespace CorvaneNet::UserInterface {

class InfrastructureStatusController : public engine::MonoBehaviour {
public:
    enum class DisplayedContent { Component = 1, Incident = 2, ScheduledMaintenance = 4, All = 7 };
    struct Cell {
        engine::GameObject* container = nullptr;
        engine::Text* nameLabel = nullptr;
        engine::Text* descriptionLabel = nullptr;
        engine::Text* statusLabel = nullptr;
        engine::Text* scheduledDateLabel = nullptr;  // maintenance cells only
    };

    // The panel as its template makes it: 3 component cells, 2 incident cells, 2 maintenance cells.
    static InfrastructureStatusController* Build(engine::Transform* parent, int componentCells = 3,
                                                 int incidentCells = 2, int maintenanceCells = 2);

    void Setup(const Network::InfrastructureStatusMonitor& monitor, DisplayedContent content);
    // Told the panel's new height after each Setup (sections and cells that show stack without gaps).
    std::function<void(float height)> OnHeightChanged;

    engine::Image* _statusIndicator = nullptr;
    engine::Text* _statusDescription = nullptr;
    engine::GameObject* _componentContainer = nullptr;
    std::vector<Cell> _componentCells;
    engine::GameObject* _incidentContainer = nullptr;
    std::vector<Cell> _incidentCells;
    engine::GameObject* _scheduledMaintenanceContainer = nullptr;
    std::vector<Cell> _scheduledMaintenanceCells;
    engine::Color redColor = engine::Color::FromBytes(226, 88, 78);
    engine::Color orangeColor = engine::Color::FromBytes(246, 168, 84);
    engine::Color yellowColor = engine::Color::FromBytes(240, 206, 82);
    engine::Color blueColor = engine::Color::FromBytes(86, 156, 255);
    engine::Color greenColor = engine::Color::FromBytes(92, 196, 120);
    engine::Color whiteColor = engine::Color::White();

    // "Scheduled for Dec 28, 22:00-23:30" from the start's day and time and the end's time, local time.
    static std::string ScheduledDateText(std::chrono::system_clock::time_point from,
                                         std::chrono::system_clock::time_point until);

private:
    void Relayout();
};

}  // namespace CorvaneNet::UserInterface

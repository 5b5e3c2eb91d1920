// The service-status toast: the status panel at the top centre of the screen with a close button, over whatever
// page is shown. It is the toaster of the service-status monitor.
#pragma once

#include <functional>

#include "online/services/InfrastructureStatusController.h"
#include "online/services/InfrastructureStatusMonitor.h"
#include "ui/common/PageBase.h"

namespace UI {

class InfrastructureStatusPage : public PageBase {
public:
    static InfrastructureStatusPage* Build(engine::Transform* parent);

    // A new panel in the toast; onRemoving runs when the user closes the toast.
    CorvaneNet::UserInterface::InfrastructureStatusController* NewPanel(std::function<void()> onRemoving);
    CorvaneNet::UserInterface::InfrastructureStatusController* Panel() const { return m_Panel; }
    // The close button: tells the monitor, then hides the toast.
    void OnCloseButtonClick() override;
    // Escape closes the toast as its close button does.
    bool OnBackButtonClick() override;

    engine::RectTransform* m_Toast = nullptr;
    engine::Button* m_CloseButton = nullptr;

    // Fills a monitor with a sample status (a degraded service, an incident, a maintenance) and shows it.
    static void ShowSample();

private:
    CorvaneNet::UserInterface::InfrastructureStatusController* m_Panel = nullptr;
    std::function<void()> m_OnRemoving;
};

// Shows the monitor's toast through the page manager.
class InfrastructureStatusToaster : public CorvaneNet::Network::IInfrastructureStatusToaster {
public:
    CorvaneNet::UserInterface::InfrastructureStatusController* InstantiateToaster(
        std::function<void()> onRemoving) override;
    void DismissToaster() override;
};

}  // namespace UI

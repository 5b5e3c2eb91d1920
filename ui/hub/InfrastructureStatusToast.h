// The service-status monitor's notice as a toast of the kit: the status panel as the toast's own content, with a
// close button, at the top centre of the screen over whatever is shown.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/WeakRef.h"
#include "online/services/InfrastructureStatusMonitor.h"
#include "ui/hub/kit/Toaster.h"

namespace CorvaneNet::UserInterface {

class InfrastructureStatusToast : public Network::IInfrastructureStatusToaster {
public:
    ~InfrastructureStatusToast() override;

    // A new toast with a new panel; onRemoving runs once, when the user closes the toast.
    InfrastructureStatusController* InstantiateToaster(std::function<void()> onRemoving) override;
    // Takes the toast away without telling the monitor (it asked).
    void DismissToaster() override;
    Toaster* Shown() const { return m_Toast.Get(); }
    // The back key closes a shown toast as its close button does (the monitor hears of it); false when none shows.
    bool CloseByBackKey();

private:
    engine::WeakRef<Toaster> m_Toast;
    std::shared_ptr<std::function<void()>> m_OnRemoving;
};

}  // namespace CorvaneNet::UserInterface

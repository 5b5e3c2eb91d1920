/*
 * Looks up the HUD's indicator afresh on each call, so the connection can hold one object while
 * HUDs come and go between games.
 */
#include "ui/hud/HudLagFeedback.h"

#include "online/server/CorvaneManager.h"
#include "online/server/ServerConnection.h"
#include "ui/common/LagFeedbackController.h"
#include "ui/hud/HUDPage.h"

namespace UI::HudLagFeedback {
namespace {

using CorvaneNet::Network::ScalableServer::ILagFeedbackController;

// Passes the connection's calls to the HUD's indicator, or drops them while there is no HUD.
class Forwarding : public ILagFeedbackController {
public:
    void DisplayBadNetworkFeedback() override
    {
        if (LagFeedbackController* lag = Current()) lag->DisplayBadNetworkFeedback();
    }
    void DisplayUnstableNetworkFeedback() override
    {
        if (LagFeedbackController* lag = Current()) lag->DisplayUnstableNetworkFeedback();
    }
    void DisableCurrentFeedback() override
    {
        if (LagFeedbackController* lag = Current()) lag->DisableCurrentFeedback();
    }

private:
    // Null both when no HUD exists and when the HUD has no indicator, so the three overrides need
    // a single check before they pass a call on.
    static LagFeedbackController* Current()
    {
        HUDPage* hud = HUDPage::Current();
        return hud ? hud->LagFeedback() : nullptr;
    }
};

}  // namespace

ILagFeedbackController& Forwarder()
{
    static Forwarding forwarder;
    return forwarder;
}

void AttachToConnection()
{
    auto* manager = Fennick::CorvaneModule::CorvaneManager::Instance();
    // Without a manager nothing is attached and nothing is retried here: the call has to be made
    // again once a manager exists.
    if (!manager) return;
    manager->GetServerConnection().SetGameLagFeedbackProvider([]() -> ILagFeedbackController* { return &Forwarder(); });
}

}  // namespace UI::HudLagFeedback

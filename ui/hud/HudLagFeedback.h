// The HUD's network-quality indicator (the indicator of ui/common) is driven by the game-server connection's
// heartbeat check. The connection keeps the indicator it was last given, so it is handed a forwarder that lives as
// long as the program and passes each call to the HUD's indicator while a HUD exists.
#pragma once

#include "online/server/LagFeedbackController.h"

namespace UI::HudLagFeedback {

// Points the running connection (when there is one) at the forwarder.
void AttachToConnection();
CorvaneNet::Network::ScalableServer::ILagFeedbackController& Forwarder();

}  // namespace UI::HudLagFeedback

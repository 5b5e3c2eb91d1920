// The lag indicator the connection drives: the menu background's or a running game's.
#pragma once

namespace CorvaneNet::Network::ScalableServer {

class ILagFeedbackController {
public:
    virtual ~ILagFeedbackController() = default;
    virtual void DisplayBadNetworkFeedback() = 0;
    virtual void DisplayUnstableNetworkFeedback() = 0;
    virtual void DisableCurrentFeedback() = 0;
};

}  // namespace CorvaneNet::Network::ScalableServer

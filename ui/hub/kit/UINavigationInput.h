// The input handler the navigation manager asks once per frame: it reads the devices and drives the manager.
#pragma once

namespace CorvaneNet::UserInterface {

class UINavigationManager;

class UINavigationInput {
public:
    virtual ~UINavigationInput() = default;
    virtual void ProcessInput(UINavigationManager& navigationManager) = 0;
};

}  // namespace CorvaneNet::UserInterface

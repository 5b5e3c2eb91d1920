// What the sign-in pop-up and the account pop-ups share: the gate their web calls use, the e-mail check and
// the fade-out that ends a pop-up.
#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
}
namespace CorvaneNet::Network {
class OAuthGate;
}

namespace CorvaneNet::UserInterface::SSO {

// The gate set by SSOManager::SetGate, else the hub services' gate (null without either).
Network::OAuthGate* Gate();
void SetSharedGate(Network::OAuthGate* gate);
bool ValidEmail(const std::string& text);
// Fades the pop-up out, destroys it, then runs the action.
void FadeOutAndDestroy(engine::GameObject* root, std::function<void()> then);

}  // namespace CorvaneNet::UserInterface::SSO

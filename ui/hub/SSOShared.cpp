/*
 * Holds the pieces the account pop-ups share: a replaceable gate pointer, the e-mail check and the
 * closing sequence of a pop-up.
 */
#include "ui/hub/SSOShared.h"

#include "engine/core/GameObject.h"
#include "online/hub/HubOnlineServices.h"
#include "online/services/EmailFormatValidator.h"
#include "online/services/OAuthGate.h"
#include "ui/hub/kit/ResponsivePopUp.h"

namespace CorvaneNet::UserInterface::SSO {

namespace {

// Not owned: whoever sets it must keep the gate alive or set null again, which brings back the hub
// services' gate.
Network::OAuthGate* s_Gate = nullptr;

}  // namespace

void SetSharedGate(Network::OAuthGate* gate) { s_Gate = gate; }

Network::OAuthGate* Gate()
{
    if (s_Gate) return s_Gate;
    if (HubOnlineServices* services = HubOnlineServices::Current()) return &services->Gate();
    return nullptr;
}

bool ValidEmail(const std::string& text) { return Utils::EmailFormatValidator::IsValidEmail(text, 0); }

void FadeOutAndDestroy(engine::GameObject* root, std::function<void()> then)
{
    auto* popUp = root->GetComponent<ResponsivePopUp>();
    // The root is held weakly because it may disappear during the fade; the action runs either
    // way.
    auto finish = [object = engine::WeakRef<engine::GameObject>(root), then] {
        if (object) engine::Object::Destroy(object.Get());
        if (then) then();
    };
    // Without an active pop-up component there is no fade, so the action runs before this function
    // returns.
    if (popUp && popUp->IsActiveAndEnabled()) popUp->FadeOut(finish);
    else finish();
}

}  // namespace CorvaneNet::UserInterface::SSO

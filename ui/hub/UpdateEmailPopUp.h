#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "ui/common/kit/OnOffToggler.h"

namespace CorvaneNet::Network::RestApi {
class UserEmailNewsletterUpdateEndpoint;
}  // namespace CorvaneNet::Network::RestApi

namespace CorvaneNet::UserInterface::SSO {

// Asks for a (new) e-mail address and the newsletter choice and stores both on the account.
class UpdateEmailPopUp : public engine::MonoBehaviour {
public:
    struct UI {
        engine::WeakRef<engine::InputField> emailInputField;
        engine::WeakRef<OnOffToggler> subscribeToNewsletterButton;
        engine::WeakRef<engine::Button> submitButton;
    } _ui;

    // Opens the pop-up unless one exists ("Try to InstantiateUpdateEmailPopUp twice" then).
    static UpdateEmailPopUp* InstantiateUpdateEmailPopUp(std::function<void(bool)> onComplete);
    static UpdateEmailPopUp* Current();

    std::string Email() const;
    void SetEmail(const std::string& email);
    bool AreRequirementsMet() const;
    void Init(std::function<void(bool)> onComplete);
    void OnEmailValueChanged();
    void OnEmailEndEdit();
    void OnYesButtonClicked();
    void OnNoButtonClicked();

protected:
    void OnDestroy() override;

private:
    std::function<void(bool)> _onComplete;
    std::shared_ptr<Network::RestApi::UserEmailNewsletterUpdateEndpoint> _endpoint;
    int m_Generation = 0;
    static UpdateEmailPopUp* s_Current;
};

}  // namespace CorvaneNet::UserInterface::SSO

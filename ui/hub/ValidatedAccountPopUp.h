#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "online/services/InterfaceWidgets.h"

namespace CorvaneNet::Network {
class OAuthGate;
}  // namespace CorvaneNet::Network

namespace CorvaneNet::Network::RestApi {
class UserEmailNewsletterUpdateEmailEndpoint;
}  // namespace CorvaneNet::Network::RestApi

namespace CorvaneNet::UserInterface::SSO {

// Stands between the online button and online play: lets the caller through when the account is validated or
// still young, and otherwise explains how to validate it, sends the validation message again, changes the e-mail
// address and checks the account again on request.
class ValidatedAccountPopUp : public engine::MonoBehaviour {
public:
    engine::WeakRef<engine::GameObject> _confirmAccountPanel, _changeEmailPanel, _errorIndicator;
    engine::WeakRef<engine::Text> _message, _errorMessage;
    std::vector<engine::WeakRef<engine::Image>> _messageIndexIndicator;
    engine::WeakRef<Utils::ActivityIndicatorButton> _sendAgainButton, _changeEmailButton, _tryAgainButton;
    engine::WeakRef<engine::InputField> _emailInputField;
    engine::WeakRef<engine::Button> _submitButton;

    // True at once (when given a completion) for a validated account or one that joined less than the days ago;
    // otherwise the pop-up decides. A second pop-up is refused ("Try to ValidatedAccountPopUp twice").
    static void CheckRequiredValidatedAccount(std::function<void(bool)> completion,
                                              int numberOfDaysAllowedWithoutAccountConfirmation);
    static ValidatedAccountPopUp* Current();

    int CurrentHelpMessageIndex() const { return _currentHelpMessageIndex; }
    void OnCloseButtonClicked() { _Dismiss(false); }
    void OnMessageButtonClicked();
    void OnSendAgainButtonClicked();
    void OnChangeEmailButtonClicked();
    void OnEmailValueChanged();
    void OnTryAgainButtonClicked();
    void OnConfirmEmailChangeClicked();
    void OnCancelEmailChangeClicked();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static void _InstantiateValidatedAccountPopUp(std::function<void(bool)> completion);
    void _UpdateHelpMessage();
    void _CheckAccountValidation();
    void _Dismiss(bool success);
    void SetActionsInteractable(bool on);
    void CancelCall();
    int _currentHelpMessageIndex = 0;
    std::function<void(bool)> _completion;
    std::shared_ptr<Network::RestApi::UserEmailNewsletterUpdateEmailEndpoint> _endpoint;
    int m_Generation = 0;
    bool m_Dismissed = false;
    engine::EventToken m_DetailsToken = 0;
    Network::OAuthGate* m_Gate = nullptr;
    static ValidatedAccountPopUp* s_Current;
};

}  // namespace CorvaneNet::UserInterface::SSO

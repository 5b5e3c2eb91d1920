/*
 * Runs the panels of the sign-in pop-up: shows and hides them, reads and fills their fields, and
 * decides when the confirm button can be pressed. Showing a panel goes through the base Show,
 * which ends the waiting mode and so enables the listed buttons; the form panels therefore work
 * out their confirm button again afterwards. Widgets sit behind weak references that are tested
 * before use, so an unset one is skipped. No web call is made here: callers push results in, such
 * as the login name state or the password strength.
 */
#include "ui/hub/SSOPanels.h"

#include "app/LocalizationInterface.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "online/services/AccountSettingsCatalogue.h"
#include "ui/hub/HubWidgets.h"
#include "ui/hub/SSOShared.h"

namespace CorvaneNet::UserInterface::SSO {

using Orvo::Log;
using namespace Network::RestApi;
namespace W = HubWidgets;

// Panels.

void SSOBasePanel::Show()
{
    // Ends any waiting left from the last time the panel was up, so it does not reappear with a
    // spinning, disabled button.
    SwitchWaitingPanelMode(false, -1);
    GetGameObject()->SetActive(true);
}

void SSOBasePanel::Hide() { GetGameObject()->SetActive(false); }

// Null in three cases: the index is past the end, the button is gone, or it is a plain button
// without the indicator component.
Utils::ActivityIndicatorButton* SSOBasePanel::WaitingButtonAt(std::size_t index) const
{
    engine::Button* b = ButtonAt(index);
    return b ? b->GetGameObject()->GetComponent<Utils::ActivityIndicatorButton>() : nullptr;
}

// Disables the whole panel during a request and marks one button as busy. With three buttons,
// (true, 1) disables all three and shows the indicator on the second. Passing false enables every
// live button again, even one whose requirements are not met, so the confirm state must be worked
// out after this call.
void SSOBasePanel::SwitchWaitingPanelMode(bool isWaiting, int waitingButtonIndex)
{
    // An index of -1 is accepted: the buttons are still disabled, but none shows the indicator.
    if (isWaiting && waitingButtonIndex == -1)
        Log::Warning("In " + GetGameObject()->GetName() + " you may want to specify a \"waitingButtonIndex\"");
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        engine::Button* b = _buttons[i].Get();
        if (!b) continue;
        // A button with an indicator is switched through that component, a plain one directly.
        if (auto* waiting = b->GetGameObject()->GetComponent<Utils::ActivityIndicatorButton>()) {
            waiting->SetWaiting(isWaiting && static_cast<int>(i) == waitingButtonIndex);
            waiting->SetInteractable(!isWaiting);
        } else {
            b->SetInteractable(!isWaiting);
        }
    }
}

std::string SSOLoginAndPasswordPanel::Text() const
{
    return _ui.inputField ? _ui.inputField->GetText() : std::string();
}

void SSOLoginAndPasswordPanel::SetText(const std::string& text)
{
    if (_ui.inputField) _ui.inputField->SetText(text);
}

// Call it after _ui is filled, as a missing widget gets no subscription, and only once, as each
// call adds another set of handlers.
void SSOLoginAndPasswordPanel::Wire()
{
    engine::WeakRef<SSOLoginAndPasswordPanel> self(this);
    if (_ui.inputField) {
        _ui.inputField->onValueChanged.Subscribe([self](const std::string& text) {
            if (self) self->OnValueChanged(text);
        });
        // Submitting is passed on without a look at AreRequirementsMet, so a listener can receive
        // an empty text.
        _ui.inputField->onSubmit.Subscribe([self](const std::string& text) {
            if (self) self->onSubmitInput.Raise(text);
        });
    }
    if (_ui.showPasswordToggle)
        _ui.showPasswordToggle->onValueChanged.Subscribe([self](bool) {
            if (self) self->ToggleInputFieldContentType();
        });
}

void SSOLoginAndPasswordPanel::Show(const std::optional<std::string>& initialLoginName)
{
    if (initialLoginName) SetText(*initialLoginName);
    DisplayErrorMessage({});
    // The toggle is matched to the field without notifying, because a notification would run
    // ToggleInputFieldContentType although nothing was switched.
    if (_ui.showPasswordToggle && _ui.inputField)
        _ui.showPasswordToggle->SetIsOnWithoutNotify(_ui.inputField->contentType ==
                                                     engine::InputField::ContentType::Password);
    SSOBasePanel::Show();
    // Must follow the base Show, which has just enabled the confirm button even if the field is
    // empty.
    UpdateConfirm();
}

// Also clears the error, so a message has to be displayed after Show; the next edit removes it
// again.
void SSOLoginAndPasswordPanel::UpdateConfirm()
{
    if (engine::Button* confirm = ButtonAt(1)) confirm->SetInteractable(AreRequirementsMet());
    DisplayErrorMessage({});
}

void SSOLoginAndPasswordPanel::OnValueChanged(const std::string&) { UpdateConfirm(); }

void SSOLoginAndPasswordPanel::DisplayErrorMessage(const std::string& message)
{
    // An empty message hides the indicator and leaves the old text in place behind it.
    if (_ui.errorIndicator) _ui.errorIndicator->SetActive(!message.empty());
    if (_ui.errorMessage && !message.empty()) _ui.errorMessage->SetText(W::Escape(message));
}

void SSOLoginAndPasswordPanel::SelectInputFieldContent()
{
    if (!_ui.inputField) return;
    if (auto* events = engine::EventSystem::GetCurrent())
        events->SetSelectedGameObject(_ui.inputField->GetGameObject());
}

void SSOLoginAndPasswordPanel::ToggleInputFieldContentType()
{
    if (!_ui.inputField || !_ui.showPasswordToggle) return;
    _ui.inputField->contentType = _ui.showPasswordToggle->GetIsOn() ? engine::InputField::ContentType::Password
                                                                    : engine::InputField::ContentType::Standard;
    // Sets the same text again under the new content type. Without notifying, OnValueChanged does
    // not run, so an error on display stays.
    _ui.inputField->SetTextWithoutNotify(_ui.inputField->GetText());
}

std::string SSOWelcomePanel::Email() const
{
    return _ui.emailInputField ? _ui.emailInputField->GetText() : std::string();
}

void SSOWelcomePanel::SetEmail(const std::string& email)
{
    if (_ui.emailInputField) _ui.emailInputField->SetText(email);
}

bool SSOWelcomePanel::SubscribeToNewsletter() const
{
    // A missing toggler counts as no consent to the newsletter.
    return _ui.subscribeToNewsletterButton && _ui.subscribeToNewsletterButton->GetIsOn();
}

void SSOWelcomePanel::SetSubscribeToNewsletter(bool on)
{
    if (_ui.subscribeToNewsletterButton) _ui.subscribeToNewsletterButton->SetIsOn(on);
}

bool SSOWelcomePanel::AreRequirementsMet() const { return ValidEmail(Email()); }

void SSOWelcomePanel::Show(bool resetEmail)
{
    if (resetEmail) SetEmail({});
    SSOBasePanel::Show();
    // Called by hand since the text may not have changed, while the base Show has enabled the
    // confirm button regardless of the address.
    OnValueChanged(Email());
}

void SSOWelcomePanel::OnValueChanged(const std::string&)
{
    if (engine::Button* confirm = ButtonAt(1)) confirm->SetInteractable(AreRequirementsMet());
}

std::string SSOChooseALoginNamePanel::LoginName() const
{
    return _ui.loginNameInputField ? _ui.loginNameInputField->GetText() : std::string();
}

std::string SSOChooseALoginNamePanel::Password() const
{
    return _ui.passwordInputField ? _ui.passwordInputField->GetText() : std::string();
}

bool SSOChooseALoginNamePanel::AreRequirementsMet() const
{
    // All three must hold: "abc" is too short even if available, and "abcd" with a password passes
    // only once the state is Available, not while it is still Searching.
    return LoginName().size() >= 4 && !Password().empty() && _state == LoginNameState::Available;
}

void SSOChooseALoginNamePanel::Show()
{
    // The fields are emptied without notifying, so the name state and the strength are reset by
    // hand below.
    if (_ui.loginNameInputField) _ui.loginNameInputField->SetTextWithoutNotify({});
    if (_ui.passwordInputField) _ui.passwordInputField->SetTextWithoutNotify({});
    ShowLoginNameState(LoginNameState::Empty);
    ShowPasswordStrength(-1);
    if (_ui.showPasswordToggle && _ui.passwordInputField)
        _ui.showPasswordToggle->SetIsOnWithoutNotify(_ui.passwordInputField->contentType ==
                                                     engine::InputField::ContentType::Password);
    SSOBasePanel::Show();
    UpdateConfirm();
}

void SSOChooseALoginNamePanel::ShowLoginNameState(LoginNameState state)
{
    // Stored before the widgets are touched, since UpdateConfirm reads it at the end and it counts
    // even when no message or spinner is set.
    _state = state;
    engine::Text* message = _ui.loginNameMessage.Get();
    engine::GameObject* spinner = _ui.spinner.Get();
    auto show = [&](bool messageOn, bool spinnerOn) {
        if (message) message->GetGameObject()->SetActive(messageOn);
        if (spinner) spinner->SetActive(spinnerOn);
    };
    switch (state) {
    case LoginNameState::Searching: show(false, true); break;
    case LoginNameState::Available:
        show(true, false);
        if (message) {
            message->color = validLoginNameColor;
            message->SetText(LocalizationInterface::GetLocalizedText("SSO.ChooseALoginPanel.LoginNameAvailable"));
        }
        break;
    case LoginNameState::Unavailable:
        show(true, false);
        if (message) {
            message->color = invalidLoginNameColor;
            message->SetText(LocalizationInterface::GetLocalizedText("SSO.ChooseALoginPanel.LoginNameUnAvailable"));
        }
        break;
    // Empty shows neither message nor spinner.
    default: show(false, false); break;
    }
    UpdateConfirm();
}

// Strengths 0 to 4 pick the text by number, so 3 reads the key ending in PasswordLevel3. Other
// values, such as the -1 from Show, hide the message. The strength is information only and does
// not hold back the confirm button.
void SSOChooseALoginNamePanel::ShowPasswordStrength(int strength)
{
    if (engine::Text* message = _ui.passwordStrengthMessage.Get()) {
        const bool known = strength >= 0 && strength <= 4;
        message->GetGameObject()->SetActive(known);
        if (known)
            message->SetText(LocalizationInterface::GetLocalizedText(
                Orvo::Format("SSO.ChooseALoginPanel.PasswordLevel{0}", strength)));
    }
    UpdateConfirm();
}

void SSOChooseALoginNamePanel::ToggleInputFieldContentType()
{
    if (!_ui.passwordInputField || !_ui.showPasswordToggle) return;
    _ui.passwordInputField->contentType = _ui.showPasswordToggle->GetIsOn() ? engine::InputField::ContentType::Password
                                                                            : engine::InputField::ContentType::Standard;
    _ui.passwordInputField->SetTextWithoutNotify(_ui.passwordInputField->GetText());
}

void SSOChooseALoginNamePanel::UpdateConfirm()
{
    if (engine::Button* confirm = ButtonAt(1)) confirm->SetInteractable(AreRequirementsMet());
}

void SSOOKPanel::Show(const std::string& titleText, const std::string& messageText, std::function<void()> onOkAction,
                      MessageType type)
{
    if (title) title->SetText(W::Escape(titleText));
    if (message) message->SetText(W::Escape(messageText));
    if (standardIllustration) standardIllustration->SetActive(type == MessageType::Standard);
    if (errorIllustration) errorIllustration->SetActive(type == MessageType::Error);
    // Replaces an action that was never run, so each Show decides alone what the next OK does.
    _onOkAction = std::move(onOkAction);
    SSOBasePanel::Show();
}

void SSOOKPanel::OnOkButtonClicked()
{
    // The action is taken out of the member before it runs. It can then call Show on this same
    // panel and store a new action without that being wiped afterwards, and a second click does
    // not repeat the old one.
    auto action = std::move(_onOkAction);
    // A moved-from std::function has an unspecified state, so the member is emptied explicitly.
    _onOkAction = nullptr;
    if (action) action();
}

// The manager.

}  // namespace CorvaneNet::UserInterface::SSO

/*
 * Lets a caller through when the account is validated or young enough, and otherwise builds a
 * two-view pop-up that reports the outcome through one completion. The explanation view and the
 * change-e-mail view share a rectangle and are switched by activating one panel and hiding the
 * other. Calls to the server go through _endpoint, and m_Generation tells a current address change
 * from a withdrawn one. Validation is noticed through the gate's OnUserDetailsUpdated event,
 * subscribed in OnEnable and dropped in OnDisable, which leads to _Dismiss(true). The close button
 * leads to _Dismiss(false), and the first dismissal wins.
 */
#include "ui/hub/ValidatedAccountPopUp.h"

#include <chrono>

#include "app/LocalizationInterface.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "online/services/AccountSettingsCatalogue.h"
#include "ui/common/PageView.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/hub/HubWidgets.h"
#include "ui/hub/SSOShared.h"
#include "ui/hub/kit/DisplayPreferences.h"

namespace CorvaneNet::UserInterface::SSO {

using Network::WebErrorPtr;
using Orvo::Log;
using namespace Network::RestApi;
namespace W = HubWidgets;
namespace F = engine::UiFactory;
using ::UI::UIDataSets;

// Set while a pop-up is being built and cleared in OnDestroy, so one that is still fading out
// counts as open.
ValidatedAccountPopUp* ValidatedAccountPopUp::s_Current = nullptr;

ValidatedAccountPopUp* ValidatedAccountPopUp::Current() { return s_Current; }

// The checks run from cheapest to most intrusive: validated account, then account age, then the
// pop-up. With no gate or no user details both checks fail and the pop-up opens.
void ValidatedAccountPopUp::CheckRequiredValidatedAccount(std::function<void(bool)> completion,
                                                          int numberOfDaysAllowedWithoutAccountConfirmation)
{
    Network::OAuthGate* gate = Gate();
    std::shared_ptr<const User> user = gate ? gate->UserDetails() : nullptr;
    // An unknown validation state counts as not validated.
    if (user && user->Validated().value_or(false)) {
        if (completion) completion(true);
        return;
    }
    if (user && user->JoinDate()) {
        // The age is kept as a fraction of days and the limit is exclusive. With 3 days allowed,
        // an account of 2.5 days passes, while one of exactly 3.0 days gets the pop-up.
        const double days =
            std::chrono::duration<double>(std::chrono::system_clock::now() - *user->JoinDate()).count() / 86400.0;
        if (days < numberOfDaysAllowedWithoutAccountConfirmation) {
            if (completion) completion(true);
            return;
        }
    }
    _InstantiateValidatedAccountPopUp(std::move(completion));
}

// Builds the whole window in code, stores weak references to the parts that change later, wires
// the buttons and opens it last, when all fields are filled.
void ValidatedAccountPopUp::_InstantiateValidatedAccountPopUp(std::function<void(bool)> completion)
{
    // On this path the new completion is not called; the pop-up already open keeps its own.
    if (s_Current) {
        Log::Error("Try to ValidatedAccountPopUp twice");
        return;
    }
    constexpr float width = 600.f;
    W::PopUp popUp = W::CreatePopUp("ValidatedAccountPopUp", width, 400.f);
    auto* self = popUp.root->AddComponent<ValidatedAccountPopUp>();
    s_Current = self;
    self->_completion = std::move(completion);
    engine::RectTransform* r = popUp.window;
    W::LocLabel(r, "Title", "SSO.ValidatedAccountMessageBoxController.Title", 22, 30.f, 24.f, width - 60.f, 34.f,
                engine::TextAnchor::MiddleCenter);
    engine::Button* close = W::Button(r, "CloseButton", "Hub.Page.Close", width - 56.f, 16.f, 40.f, 40.f);
    // The explanation view.
    engine::RectTransform* confirm = F::CreateRect("ConfirmAccountPanel", r);
    F::Place(confirm, 0.f, 70.f, width, 320.f);
    // The whole message area is a button, so a click anywhere on the text moves to the next help
    // message.
    engine::Button* messageButton = W::Button(confirm, "MessageButton", "", 40.f, 0.f, width - 80.f, 150.f);
    if (auto* face = messageButton->GetGameObject()->GetComponent<engine::Image>())
        face->color = UIDataSets::Color("Surface/PanelLight");
    // Inset by 16 at the sides and 8 above and below: 520 by 150 for the button leaves 488 by 134
    // for the text.
    engine::Text* message = W::Label(::UI::PageView::RectOf(messageButton), "Message", "", 15, 16.f, 8.f, width - 112.f,
                                     134.f, engine::TextAnchor::MiddleCenter);
    self->_message = message;
    // One dot for each of the four help texts; the count must match the modulus in
    // OnMessageButtonClicked and the cases in _UpdateHelpMessage.
    for (int i = 0; i < 4; ++i) {
        engine::Image* dot =
            F::CreatePanel(confirm, "MessageIndicator" + std::to_string(i), UIDataSets::Color("Text/Primary"), 5.f);
        dot->shape = engine::Image::Shape::Circle;
        // With a width of 600 the dots start at x = 262, 282, 302 and 322.
        F::Place(dot->GetRectTransform(), width / 2.f - 38.f + 20.f * static_cast<float>(i), 162.f, 10.f, 10.f);
        self->_messageIndexIndicator.emplace_back(dot);
    }
    // Three equal buttons with 40 at each side and two gaps of 10: (600 - 100) / 3 is about 166.7,
    // so they start at 40, 216.7 and 393.3 and end at 560.
    const float third = (width - 100.f) / 3.f;
    self->_sendAgainButton = W::WaitingButton(
        confirm, "SendAgainButton", "SSO.ValidatedAccountMessageBoxController.SendAgain", 40.f, 200.f, third, 48.f);
    self->_changeEmailButton =
        W::WaitingButton(confirm, "ChangeEmailButton", "SSO.ValidatedAccountMessageBoxController.ChangeEmail",
                         50.f + third, 200.f, third, 48.f);
    self->_tryAgainButton =
        W::WaitingButton(confirm, "TryAgainButton", "SSO.ValidatedAccountMessageBoxController.TryAgain",
                         60.f + 2.f * third, 200.f, third, 48.f);
    self->_confirmAccountPanel = confirm->GetGameObject();
    // The change-e-mail view.
    engine::RectTransform* change = F::CreateRect("ChangeEmailPanel", r);
    // Same place and size as the explanation panel, so both views would overlap if they were
    // active together.
    F::Place(change, 0.f, 70.f, width, 320.f);
    W::LocLabel(change, "ChangeEmailMessage", "SSO.ValidatedAccountMessageBoxController.ChangeEmailMessage", 15, 40.f,
                0.f, width - 80.f, 50.f, engine::TextAnchor::MiddleCenter);
    self->_emailInputField =
        W::Field(change, "EmailInputField", "SSO.WelcomePanel.Placeholder", 60.f, 60.f, width - 120.f, 46.f);
    engine::RectTransform* error = F::CreateRect("ErrorIndicator", change);
    F::Place(error, 60.f, 116.f, width - 120.f, 40.f);
    self->_errorMessage =
        W::Label(error, "ErrorMessage", "", 14, 0.f, 0.f, width - 120.f, 40.f, engine::TextAnchor::MiddleCenter);
    self->_errorMessage->color = engine::Color::FromBytes(255, 140, 120);
    self->_errorIndicator = error->GetGameObject();
    engine::Button* cancel = W::Button(change, "CancelButton", "Menus/Back", 60.f, 200.f, 180.f, 48.f);
    // Starts at 340 and ends at 540, flush with the right edge of the input field above.
    Utils::ActivityIndicatorButton* submit =
        W::WaitingButton(change, "SubmitButton", "SSO.UpdateEmail.Submit", width - 260.f, 200.f, 200.f, 48.f);
    // The inner button is what gets stored; OnConfirmEmailChangeClicked finds the waiting
    // indicator again through the button's game object.
    self->_submitButton = submit->_button;
    self->_changeEmailPanel = change->GetGameObject();
    // The handlers hold a weak reference, so a click or text change that arrives after the
    // component is gone does nothing.
    engine::WeakRef<ValidatedAccountPopUp> weak(self);
    auto bind = [weak](engine::Button* b, void (ValidatedAccountPopUp::*fn)()) {
        b->OnClick().Subscribe([weak, fn] {
            if (weak) (weak.Get()->*fn)();
        });
    };
    bind(close, &ValidatedAccountPopUp::OnCloseButtonClicked);
    bind(messageButton, &ValidatedAccountPopUp::OnMessageButtonClicked);
    bind(self->_sendAgainButton->_button.Get(), &ValidatedAccountPopUp::OnSendAgainButtonClicked);
    bind(self->_changeEmailButton->_button.Get(), &ValidatedAccountPopUp::OnChangeEmailButtonClicked);
    bind(self->_tryAgainButton->_button.Get(), &ValidatedAccountPopUp::OnTryAgainButtonClicked);
    bind(cancel, &ValidatedAccountPopUp::OnCancelEmailChangeClicked);
    bind(self->_submitButton.Get(), &ValidatedAccountPopUp::OnConfirmEmailChangeClicked);
    self->_emailInputField->onValueChanged.Subscribe([weak](const std::string&) {
        if (weak) weak->OnEmailValueChanged();
    });
    W::Open(popUp);
}

// Each enabling starts on the explanation view, but the chosen help message is kept.
void ValidatedAccountPopUp::OnEnable()
{
    if (_confirmAccountPanel) _confirmAccountPanel->SetActive(true);
    if (_changeEmailPanel) _changeEmailPanel->SetActive(false);
    _UpdateHelpMessage();
    // The gate is remembered so that OnDisable unsubscribes from the same one, even if Gate()
    // returns another by then.
    m_Gate = Gate();
    // A token that is not zero means the subscription exists already; the test prevents a second
    // one.
    if (m_Gate && !m_DetailsToken) {
        engine::WeakRef<ValidatedAccountPopUp> self(this);
        m_DetailsToken = m_Gate->OnUserDetailsUpdated.Subscribe([self](std::shared_ptr<const User>) {
            if (self) self->_CheckAccountValidation();
        });
    }
}

// Ends the subscription made in OnEnable. While the application quits the gate is left alone, but
// the token is cleared in either case so that a later OnEnable can subscribe again.
void ValidatedAccountPopUp::OnDisable()
{
    if (m_Gate && m_DetailsToken && !DisplayPreferences::IsQuitting())
        m_Gate->OnUserDetailsUpdated.Unsubscribe(m_DetailsToken);
    m_DetailsToken = 0;
}

void ValidatedAccountPopUp::OnDestroy()
{
    // Compares first, so that destroying some other instance does not clear the pointer to the
    // current one.
    if (s_Current == this) s_Current = nullptr;
}

// Picks the text for the current index, then updates dots and label. Index 0 falls to the default
// case, the general message.
void ValidatedAccountPopUp::_UpdateHelpMessage()
{
    Network::OAuthGate* gate = Gate();
    std::shared_ptr<const User> user = gate ? gate->UserDetails() : nullptr;
    std::string text;
    switch (_currentHelpMessageIndex) {
    case 1:
        text = LocalizationInterface::GetLocalizedText("SSO.ValidatedAccountMessageBoxController.HelpMessage1");
        break;
    case 2:
        // The address is user input, so it is escaped before it goes into the label; without a
        // user or an address the sentence ends with nothing appended.
        text = LocalizationInterface::GetLocalizedText("SSO.ValidatedAccountMessageBoxController.HelpMessage2") +
               (user ? W::Escape(user->Email().value_or(std::string())) : std::string());
        break;
    case 3:
        text = LocalizationInterface::GetLocalizedText("SSO.ValidatedAccountMessageBoxController.HelpMessage3");
        break;
    default: text = LocalizationInterface::GetLocalizedText("SSO.ValidatedAccountMessageBoxController.Message"); break;
    }
    // The dot at the current index is opaque and the others are faint: index 2 gives alphas 0.25,
    // 0.25, 1 and 0.25.
    for (std::size_t i = 0; i < _messageIndexIndicator.size(); ++i)
        if (auto& dot = _messageIndexIndicator[i])
            dot->color.a = static_cast<int>(i) == _currentHelpMessageIndex ? 1.f : 0.25f;
    if (_message) _message->SetText(text);
}

void ValidatedAccountPopUp::OnMessageButtonClicked()
{
    // Runs 0, 1, 2, 3 and back to 0.
    _currentHelpMessageIndex = (_currentHelpMessageIndex + 1) % 4;
    _UpdateHelpMessage();
}

// Runs on each details update from the gate. An account that is still not validated leaves the
// pop-up as it is.
void ValidatedAccountPopUp::_CheckAccountValidation()
{
    Network::OAuthGate* gate = Gate();
    std::shared_ptr<const User> user = gate ? gate->UserDetails() : nullptr;
    if (user && user->Validated().value_or(false)) _Dismiss(true);
}

// Withdraws the running call, if there is one. The generation is raised even without a call, so an
// answer that arrives despite the abort can be recognised as stale by callers that captured the
// old number.
void ValidatedAccountPopUp::CancelCall()
{
    if (_endpoint) _endpoint->Abort();
    _endpoint.reset();
    ++m_Generation;
}

// Ends the pop-up once: a close click during the fade, or a details update after it, returns at
// the flag and cannot report a second result.
void ValidatedAccountPopUp::_Dismiss(bool success)
{
    if (m_Dismissed) return;
    m_Dismissed = true;
    CancelCall();
    // Moved into the fade callback, which needs nothing from this object and so does not depend on
    // it still existing.
    auto completion = std::move(_completion);
    FadeOutAndDestroy(GetGameObject(), [completion, success] {
        if (completion) completion(success);
    });
}

// Switches the three buttons of the explanation view together, so that no second action starts
// while one is waiting.
void ValidatedAccountPopUp::SetActionsInteractable(bool on)
{
    for (auto* b : {&_sendAgainButton, &_changeEmailButton, &_tryAgainButton})
        if (*b) (*b)->SetInteractable(on);
}

// Submits the address the account already has, through the same endpoint class that stores a
// changed one. Without a user or an address it passes an empty optional.
void ValidatedAccountPopUp::OnSendAgainButtonClicked()
{
    CancelCall();
    if (_sendAgainButton) _sendAgainButton->SetWaiting(true);
    SetActionsInteractable(false);
    Network::OAuthGate* gate = Gate();
    std::shared_ptr<const User> user = gate ? gate->UserDetails() : nullptr;
    _endpoint = std::make_shared<UserEmailNewsletterUpdateEmailEndpoint>(user ? user->Email() : std::nullopt, gate);
    engine::WeakRef<ValidatedAccountPopUp> self(this);
    // The answer, even one of a withdrawn call, ends the waiting: nothing is shown either way.
    _endpoint->Execute([self](WebErrorPtr) {
        if (!self) return;
        if (self->_sendAgainButton) self->_sendAgainButton->SetWaiting(false);
        self->SetActionsInteractable(true);
    });
}

// Switches to the second view, hides any earlier error and fills in the current address as a
// starting point.
void ValidatedAccountPopUp::OnChangeEmailButtonClicked()
{
    if (_confirmAccountPanel) _confirmAccountPanel->SetActive(false);
    if (_changeEmailPanel) _changeEmailPanel->SetActive(true);
    if (_errorIndicator) _errorIndicator->SetActive(false);
    Network::OAuthGate* gate = Gate();
    std::shared_ptr<const User> user = gate ? gate->UserDetails() : nullptr;
    if (_emailInputField)
        _emailInputField->SetTextWithoutNotify(user ? user->Email().value_or(std::string()) : std::string());
    // The text was set without notifying, so the submit button's state has to be brought up to
    // date by hand.
    OnEmailValueChanged();
}

void ValidatedAccountPopUp::OnEmailValueChanged()
{
    if (_submitButton && _emailInputField) _submitButton->SetInteractable(ValidEmail(_emailInputField->GetText()));
}

// Refuses an invalid or unchanged address locally, then sends the new one. Success returns to the
// explanation view and checks the account again; failure stays here and shows the error.
void ValidatedAccountPopUp::OnConfirmEmailChangeClicked()
{
    const std::string email = _emailInputField ? _emailInputField->GetText() : std::string();
    if (!ValidEmail(email)) return;
    Network::OAuthGate* gate = Gate();
    std::shared_ptr<const User> user = gate ? gate->UserDetails() : nullptr;
    // Fetched up front because it serves two cases: the local comparison below and a 409 answer
    // from the server.
    const std::string identical =
        LocalizationInterface::GetLocalizedText("SSO.ValidatedAccountMessageBoxController.ChangeEmailIdentical");
    // An exact comparison, so an address that differs just in letter case is sent.
    if (user && user->Email() && *user->Email() == email) {
        if (_errorMessage) _errorMessage->SetText(identical);
        if (_errorIndicator) _errorIndicator->SetActive(true);
        return;
    }
    if (_errorIndicator) _errorIndicator->SetActive(false);
    auto* waiting =
        _submitButton ? _submitButton->GetGameObject()->GetComponent<Utils::ActivityIndicatorButton>() : nullptr;
    if (waiting) waiting->SetWaiting(true);
    CancelCall();
    _endpoint = std::make_shared<UserEmailNewsletterUpdateEmailEndpoint>(email, gate);
    // Must be read after CancelCall, which raises the number. If it becomes 5 here and Cancel
    // raises it to 6, the late answer carries 5 and is dropped.
    const int generation = m_Generation;
    engine::WeakRef<ValidatedAccountPopUp> self(this);
    _endpoint->Execute([self, generation, identical,
                        waiting = engine::WeakRef<Utils::ActivityIndicatorButton>(waiting)](WebErrorPtr error) {
        if (!self) return;
        // Comes before the generation check so that the answer to a withdrawn call also ends the
        // waiting display.
        if (waiting) waiting->SetWaiting(false);
        if (generation != self->m_Generation) return;
        self->_endpoint.reset();
        if (error) {
            // Status 409 is shown as the "identical" text; other errors go into the standard
            // message format with their own description.
            const std::string text =
                error->status == 409
                    ? identical
                    : Orvo::Format(LocalizationInterface::GetLocalizedText("Standard.Error.MessageFormat"),
                                   error->ToString());
            if (self->_errorMessage) self->_errorMessage->SetText(W::Escape(text));
            if (self->_errorIndicator) self->_errorIndicator->SetActive(true);
            return;
        }
        if (self->_confirmAccountPanel) self->_confirmAccountPanel->SetActive(true);
        if (self->_changeEmailPanel) self->_changeEmailPanel->SetActive(false);
        // The stored user details may still hold the old state, so they are fetched again right
        // away.
        self->OnTryAgainButtonClicked();
    });
}

// Raising the generation through CancelCall keeps a late answer from changing the view or showing
// an error after the user went back.
void ValidatedAccountPopUp::OnCancelEmailChangeClicked()
{
    CancelCall();
    if (_confirmAccountPanel) _confirmAccountPanel->SetActive(true);
    if (_changeEmailPanel) _changeEmailPanel->SetActive(false);
}

// Asks the gate for fresh user details. The callback here just restores the buttons; closing is
// left to the OnUserDetailsUpdated subscription.
void ValidatedAccountPopUp::OnTryAgainButtonClicked()
{
    Network::OAuthGate* gate = Gate();
    if (!gate) return;
    if (_tryAgainButton) _tryAgainButton->SetWaiting(true);
    SetActionsInteractable(false);
    engine::WeakRef<ValidatedAccountPopUp> self(this);
    gate->UpdateUserDetails(
        [self, gate] {
            if (!self) return;
            if (self->_tryAgainButton) self->_tryAgainButton->SetWaiting(false);
            std::shared_ptr<const User> user = gate->UserDetails();
            // For a validated account the buttons stay disabled, since the pop-up is on its way
            // out.
            if (!(user && user->Validated().value_or(false))) self->SetActionsInteractable(true);
        },
        false);
}

}  // namespace CorvaneNet::UserInterface::SSO

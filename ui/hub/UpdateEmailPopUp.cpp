/*
 * Builds and runs the pop-up in which a signed-in user enters an e-mail address and a newsletter
 * choice. Submitting sends one request at a time through the shared gate, and its result goes to
 * the completion action set by Init. That action closes the pop-up and then tells the caller
 * whether the address was stored. One pop-up exists at a time, tracked by a static pointer until
 * it is destroyed.
 */
#include "ui/hub/UpdateEmailPopUp.h"

#include "engine/core/GameObject.h"
#include "foundation/Log.h"
#include "online/services/AccountSettingsCatalogue.h"
#include "ui/common/PageView.h"
#include "ui/hub/HubWidgets.h"
#include "ui/hub/SSOShared.h"

namespace CorvaneNet::UserInterface::SSO {

using Network::WebErrorPtr;
using Orvo::Log;
using namespace Network::RestApi;
namespace W = HubWidgets;

UpdateEmailPopUp* UpdateEmailPopUp::s_Current = nullptr;

UpdateEmailPopUp* UpdateEmailPopUp::Current() { return s_Current; }

UpdateEmailPopUp* UpdateEmailPopUp::InstantiateUpdateEmailPopUp(std::function<void(bool)> onComplete)
{
    // The second caller gets null, and its onComplete is never run.
    if (s_Current) {
        Log::Error("Try to InstantiateUpdateEmailPopUp twice");
        return nullptr;
    }
    constexpr float width = 560.f;
    W::PopUp popUp = W::CreatePopUp("UpdateEmailPopUp", width, 360.f);
    auto* self = popUp.root->AddComponent<UpdateEmailPopUp>();
    s_Current = self;
    engine::RectTransform* r = popUp.window;
    W::LocLabel(r, "Title", "SSO.UpdateEmail.Title", 22, 30.f, 26.f, width - 60.f, 34.f,
                engine::TextAnchor::MiddleCenter);
    W::LocLabel(r, "Message", "SSO.UpdateEmail.Message", 15, 50.f, 70.f, width - 100.f, 50.f,
                engine::TextAnchor::MiddleCenter);
    engine::InputField* field =
        W::Field(r, "EmailInputField", "SSO.WelcomePanel.Placeholder", 50.f, 130.f, width - 100.f, 46.f);
    engine::Button* newsletter =
        W::Button(r, "NewsletterButton", "SSO.WelcomePanel.Newsletter", 50.f, 190.f, width - 100.f, 40.f);
    auto* toggler = newsletter->GetGameObject()->AddComponent<OnOffToggler>();
    toggler->_ui.onLayer =
        W::Label(::UI::PageView::RectOf(newsletter), "On", "\u2713", 18, 10.f, 8.f, 24.f, 24.f)->GetGameObject();
    engine::Button* no = W::Button(r, "NoButton", "Menus/Back", 50.f, 280.f, 180.f, 48.f);
    Utils::ActivityIndicatorButton* yes =
        W::WaitingButton(r, "SubmitButton", "SSO.UpdateEmail.Submit", width - 250.f, 280.f, 200.f, 48.f);
    self->_ui.emailInputField = field;
    self->_ui.subscribeToNewsletterButton = toggler;
    self->_ui.submitButton = yes->_button;
    // The handlers hold the pop-up weakly, so an event arriving after its destruction does
    // nothing.
    engine::WeakRef<UpdateEmailPopUp> weak(self);
    engine::WeakRef<OnOffToggler> weakToggler(toggler);
    newsletter->OnClick().Subscribe([weakToggler] {
        if (weakToggler) weakToggler->OnButtonClicked();
    });
    field->onValueChanged.Subscribe([weak](const std::string&) {
        if (weak) weak->OnEmailValueChanged();
    });
    field->onSubmit.Subscribe([weak](const std::string&) {
        if (weak) weak->OnEmailEndEdit();
    });
    no->OnClick().Subscribe([weak] {
        if (weak) weak->OnNoButtonClicked();
    });
    yes->_button->OnClick().Subscribe([weak] {
        if (weak) weak->OnYesButtonClicked();
    });
    engine::WeakRef<engine::GameObject> root(popUp.root);
    // Init comes after the widgets are assigned, because it sets the submit button from the still
    // empty field.
    self->Init([root, onComplete](bool stored) {
        if (!root) return;
        // Shared by both ways out. The root is tested again inside, as the gate may run it much
        // later, when the pop-up could be gone.
        auto close = [root, onComplete, stored] {
            if (root)
                FadeOutAndDestroy(root.Get(), [onComplete, stored] {
                    if (onComplete) onComplete(stored);
                });
        };
        Network::OAuthGate* gate = Gate();
        // After a stored address the gate updates the user details first and is given the closing
        // step as its callback. On false, or without a gate, the pop-up closes right away.
        if (stored && gate) gate->UpdateUserDetails(close, false);
        else close();
    });
    W::Open(popUp);
    return self;
}

void UpdateEmailPopUp::OnDestroy()
{
    // Compares first, so destroying another instance cannot clear the pointer to the current one.
    if (s_Current == this) s_Current = nullptr;
}

std::string UpdateEmailPopUp::Email() const
{
    return _ui.emailInputField ? _ui.emailInputField->GetText() : std::string();
}

void UpdateEmailPopUp::SetEmail(const std::string& email)
{
    if (_ui.emailInputField) _ui.emailInputField->SetText(email);
}

bool UpdateEmailPopUp::AreRequirementsMet() const { return ValidEmail(Email()); }

void UpdateEmailPopUp::Init(std::function<void(bool)> onComplete)
{
    _onComplete = std::move(onComplete);
    OnEmailValueChanged();
}

void UpdateEmailPopUp::OnEmailValueChanged()
{
    if (_ui.submitButton) _ui.submitButton->SetInteractable(AreRequirementsMet());
}

// Submitting from the keyboard takes the same path as the button.
void UpdateEmailPopUp::OnEmailEndEdit() { OnYesButtonClicked(); }

void UpdateEmailPopUp::OnYesButtonClicked()
{
    // Checked here again because the keyboard path does not depend on the button being enabled. A
    // live endpoint means a request is under way, so a second submit is dropped.
    if (!AreRequirementsMet() || _endpoint) return;
    auto* waiting =
        _ui.submitButton ? _ui.submitButton->GetGameObject()->GetComponent<Utils::ActivityIndicatorButton>() : nullptr;
    if (waiting) waiting->SetWaiting(true);
    const bool newsletter = _ui.subscribeToNewsletterButton && _ui.subscribeToNewsletterButton->GetIsOn();
    _endpoint = std::make_shared<UserEmailNewsletterUpdateEndpoint>(Email(), newsletter, Gate());
    // Marks this request. If Back raises the counter from 1 to 2 meanwhile, the answer still
    // carrying 1 is ignored.
    const int generation = ++m_Generation;
    engine::WeakRef<UpdateEmailPopUp> self(this);
    _endpoint->Execute(
        [self, generation, waiting = engine::WeakRef<Utils::ActivityIndicatorButton>(waiting)](WebErrorPtr error) {
            if (!self || generation != self->m_Generation) return;
            if (waiting) waiting->SetWaiting(false);
            self->_endpoint.reset();
            // Taken out of the pop-up before the call, since the action may destroy it. A failed
            // request completes as well, with false.
            auto complete = std::move(self->_onComplete);
            if (complete) complete(!error);
        });
}

void UpdateEmailPopUp::OnNoButtonClicked()
{
    // Leaving stops a running request, and raising the counter also silences an answer that still
    // arrives. The caller is told false in either case.
    if (_endpoint) _endpoint->Abort();
    _endpoint.reset();
    ++m_Generation;
    auto complete = std::move(_onComplete);
    if (complete) complete(false);
}

// The validated-account pop-up.

}  // namespace CorvaneNet::UserInterface::SSO

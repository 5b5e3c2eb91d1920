#include "ui/hub/SSOManager.h"

#include <chrono>

#include "analytics/AnalyticsEvents.h"
#include "app/LocalizationInterface.h"
#include "engine/core/GameObject.h"
#include "engine/core/YieldInstruction.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiFactory.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "online/hub/HubOnlineServices.h"
#include "online/services/AccountSettingsCatalogue.h"
#include "online/services/EmailFormatValidator.h"
#include "ui/common/PageView.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/hub/HubWidgets.h"
#include "ui/hub/kit/DisplayPreferences.h"
#include "ui/hub/kit/ResponsivePopUp.h"

namespace CorvaneNet::UserInterface::SSO {

using Analytics::AnalyticsEvents;
using Network::WebErrorPtr;
using Orvo::Log;
using namespace Network::RestApi;
namespace W = HubWidgets;
namespace F = engine::UiFactory;
using ::UI::UIDataSets;

namespace {

Network::OAuthGate* s_Gate = nullptr;

Network::OAuthGate* Gate() {
    if (s_Gate) return s_Gate;
    if (HubOnlineServices* services = HubOnlineServices::Current()) return &services->Gate();
    return nullptr;
}

bool ValidEmail(const std::string& text) { return Utils::EmailFormatValidator::IsValidEmail(text, 0); }

// Fades the pop-up out, destroys it, then runs the action.
void FadeOutAndDestroy(engine::GameObject* root, std::function<void()> then) {
    auto* popUp = root->GetComponent<ResponsivePopUp>();
    auto finish = [object = engine::WeakRef<engine::GameObject>(root), then] {
        if (object) engine::Object::Destroy(object.Get());
        if (then) then();
    };
    if (popUp && popUp->IsActiveAndEnabled()) popUp->FadeOut(finish);
    else finish();
}

}  // namespace

// Panels.

void SSOBasePanel::Show() {
    SwitchWaitingPanelMode(false, -1);
    GetGameObject()->SetActive(true);
}

void SSOBasePanel::Hide() { GetGameObject()->SetActive(false); }

Utils::ActivityIndicatorButton* SSOBasePanel::WaitingButtonAt(std::size_t index) const {
    engine::Button* b = ButtonAt(index);
    return b ? b->GetGameObject()->GetComponent<Utils::ActivityIndicatorButton>() : nullptr;
}

void SSOBasePanel::SwitchWaitingPanelMode(bool isWaiting, int waitingButtonIndex) {
    if (isWaiting && waitingButtonIndex == -1)
        Log::Warning("In " + GetGameObject()->GetName() + " you may want to specify a \"waitingButtonIndex\"");
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        engine::Button* b = _buttons[i].Get();
        if (!b) continue;
        if (auto* waiting = b->GetGameObject()->GetComponent<Utils::ActivityIndicatorButton>()) {
            waiting->SetWaiting(isWaiting && static_cast<int>(i) == waitingButtonIndex);
            waiting->SetInteractable(!isWaiting);
        } else {
            b->SetInteractable(!isWaiting);
        }
    }
}

std::string SSOLoginAndPasswordPanel::Text() const { return _ui.inputField ? _ui.inputField->GetText() : std::string(); }

void SSOLoginAndPasswordPanel::SetText(const std::string& text) {
    if (_ui.inputField) _ui.inputField->SetText(text);
}

void SSOLoginAndPasswordPanel::Wire() {
    engine::WeakRef<SSOLoginAndPasswordPanel> self(this);
    if (_ui.inputField) {
        _ui.inputField->onValueChanged.Subscribe([self](const std::string& text) {
            if (self) self->OnValueChanged(text);
        });
        _ui.inputField->onSubmit.Subscribe([self](const std::string& text) {
            if (self) self->onSubmitInput.Raise(text);
        });
    }
    if (_ui.showPasswordToggle)
        _ui.showPasswordToggle->onValueChanged.Subscribe([self](bool) {
            if (self) self->ToggleInputFieldContentType();
        });
}

void SSOLoginAndPasswordPanel::Show(const std::optional<std::string>& initialLoginName) {
    if (initialLoginName) SetText(*initialLoginName);
    DisplayErrorMessage({});
    if (_ui.showPasswordToggle && _ui.inputField)
        _ui.showPasswordToggle->SetIsOnWithoutNotify(_ui.inputField->contentType == engine::InputField::ContentType::Password);
    SSOBasePanel::Show();
    UpdateConfirm();
}

void SSOLoginAndPasswordPanel::UpdateConfirm() {
    if (engine::Button* confirm = ButtonAt(1)) confirm->SetInteractable(AreRequirementsMet());
    DisplayErrorMessage({});
}

void SSOLoginAndPasswordPanel::OnValueChanged(const std::string&) { UpdateConfirm(); }

void SSOLoginAndPasswordPanel::DisplayErrorMessage(const std::string& message) {
    if (_ui.errorIndicator) _ui.errorIndicator->SetActive(!message.empty());
    if (_ui.errorMessage && !message.empty()) _ui.errorMessage->SetText(W::Escape(message));
}

void SSOLoginAndPasswordPanel::SelectInputFieldContent() {
    if (!_ui.inputField) return;
    if (auto* events = engine::EventSystem::GetCurrent()) events->SetSelectedGameObject(_ui.inputField->GetGameObject());
}

void SSOLoginAndPasswordPanel::ToggleInputFieldContentType() {
    if (!_ui.inputField || !_ui.showPasswordToggle) return;
    _ui.inputField->contentType = _ui.showPasswordToggle->GetIsOn() ? engine::InputField::ContentType::Password
                                                                    : engine::InputField::ContentType::Standard;
    _ui.inputField->SetTextWithoutNotify(_ui.inputField->GetText());
}

std::string SSOWelcomePanel::Email() const { return _ui.emailInputField ? _ui.emailInputField->GetText() : std::string(); }

void SSOWelcomePanel::SetEmail(const std::string& email) {
    if (_ui.emailInputField) _ui.emailInputField->SetText(email);
}

bool SSOWelcomePanel::SubscribeToNewsletter() const {
    return _ui.subscribeToNewsletterButton && _ui.subscribeToNewsletterButton->GetIsOn();
}

void SSOWelcomePanel::SetSubscribeToNewsletter(bool on) {
    if (_ui.subscribeToNewsletterButton) _ui.subscribeToNewsletterButton->SetIsOn(on);
}

bool SSOWelcomePanel::AreRequirementsMet() const { return ValidEmail(Email()); }

void SSOWelcomePanel::Show(bool resetEmail) {
    if (resetEmail) SetEmail({});
    SSOBasePanel::Show();
    OnValueChanged(Email());
}

void SSOWelcomePanel::OnValueChanged(const std::string&) {
    if (engine::Button* confirm = ButtonAt(1)) confirm->SetInteractable(AreRequirementsMet());
}

std::string SSOChooseALoginNamePanel::LoginName() const {
    return _ui.loginNameInputField ? _ui.loginNameInputField->GetText() : std::string();
}

std::string SSOChooseALoginNamePanel::Password() const {
    return _ui.passwordInputField ? _ui.passwordInputField->GetText() : std::string();
}

bool SSOChooseALoginNamePanel::AreRequirementsMet() const {
    return LoginName().size() >= 4 && !Password().empty() && _state == LoginNameState::Available;
}

void SSOChooseALoginNamePanel::Show() {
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

void SSOChooseALoginNamePanel::ShowLoginNameState(LoginNameState state) {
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
    default: show(false, false); break;
    }
    UpdateConfirm();
}

void SSOChooseALoginNamePanel::ShowPasswordStrength(int strength) {
    if (engine::Text* message = _ui.passwordStrengthMessage.Get()) {
        const bool known = strength >= 0 && strength <= 4;
        message->GetGameObject()->SetActive(known);
        if (known)
            message->SetText(LocalizationInterface::GetLocalizedText(
                Orvo::Format("SSO.ChooseALoginPanel.PasswordLevel{0}", strength)));
    }
    UpdateConfirm();
}

void SSOChooseALoginNamePanel::ToggleInputFieldContentType() {
    if (!_ui.passwordInputField || !_ui.showPasswordToggle) return;
    _ui.passwordInputField->contentType = _ui.showPasswordToggle->GetIsOn() ? engine::InputField::ContentType::Password
                                                                            : engine::InputField::ContentType::Standard;
    _ui.passwordInputField->SetTextWithoutNotify(_ui.passwordInputField->GetText());
}

void SSOChooseALoginNamePanel::UpdateConfirm() {
    if (engine::Button* confirm = ButtonAt(1)) confirm->SetInteractable(AreRequirementsMet());
}

void SSOOKPanel::Show(const std::string& titleText, const std::string& messageText, std::function<void()> onOkAction,
                      MessageType type) {
    if (title) title->SetText(W::Escape(titleText));
    if (message) message->SetText(W::Escape(messageText));
    if (standardIllustration) standardIllustration->SetActive(type == MessageType::Standard);
    if (errorIllustration) errorIllustration->SetActive(type == MessageType::Error);
    _onOkAction = std::move(onOkAction);
    SSOBasePanel::Show();
}

void SSOOKPanel::OnOkButtonClicked() {
    auto action = std::move(_onOkAction);
    _onOkAction = nullptr;
    if (action) action();
}

// The manager.

SSOManager* SSOManager::s_Current = nullptr;

SSOManager* SSOManager::Current() { return s_Current; }

void SSOManager::SetGate(Network::OAuthGate* gate) { s_Gate = gate; }

std::string SSOManager::Text(const std::string& key) { return LocalizationInterface::GetLocalizedText(key); }

void SSOManager::InstallAsSignInHandler(Network::OAuthGate& gate) {
    gate.SetSSOHandler([](Authenticate authenticate, Network::OnSSOSucceeded succeeded, Network::AbortSSO aborted,
                          const std::string& connectPath) {
        InstantiateSSO(std::move(authenticate), std::move(succeeded), std::move(aborted), connectPath);
    });
    // A sign-in whose account has an address the service could not validate asks for another one.
    gate.SetUpdateEmailPopUpOpener([](std::function<void(bool)> done) {
        if (!UpdateEmailPopUp::InstantiateUpdateEmailPopUp(done) && done) done(false);
    });
}

SSOManager* SSOManager::InstantiateSSO(Authenticate authenticate, std::function<void()> successCallback,
                                       std::function<void()> abortCallback, const std::string& connectPath) {
    if (s_Current) {
        Log::Error("Try to InstantiateSSO twice");
        return nullptr;
    }
    W::PopUp popUp = W::CreatePopUp("SSOPopUp", 620.f, 440.f);
    auto* manager = popUp.root->AddComponent<SSOManager>();
    s_Current = manager;
    Build(*manager, popUp.window);
    W::Open(popUp);
    engine::WeakRef<engine::GameObject> root(popUp.root);
    auto success = [root, successCallback] {
        if (root) FadeOutAndDestroy(root.Get(), successCallback);
    };
    auto abort = [root, abortCallback] {
        if (root) FadeOutAndDestroy(root.Get(), abortCallback);
    };
    manager->Init(std::move(authenticate), success, abort, connectPath);
    return manager;
}

void SSOManager::OnDestroy() {
    if (s_Current == this) s_Current = nullptr;
}

void SSOManager::Init(Authenticate authenticate, std::function<void()> success, std::function<void()> abort,
                      const std::string& connectPath) {
    _authenticate = std::move(authenticate);
    _success = std::move(success);
    _abort = std::move(abort);
    AnalyticsEvents::LogConnectCorvaneNetStartEvent(connectPath);
    ShowAccountQuestion();
}

SSOBasePanel* SSOManager::VisiblePanel() const {
    for (SSOBasePanel* p : std::initializer_list<SSOBasePanel*>{
             doYouHaveAnAccountPanel.Get(), loginPanel.Get(), passwordPanel.Get(), welcomePanel.Get(),
             chooseALoginNamePanel.Get(), okPanel.Get()})
        if (p && p->IsShown()) return p;
    return nullptr;
}

void SSOManager::HideAll() {
    for (SSOBasePanel* p : std::initializer_list<SSOBasePanel*>{
             doYouHaveAnAccountPanel.Get(), loginPanel.Get(), passwordPanel.Get(), welcomePanel.Get(),
             chooseALoginNamePanel.Get(), okPanel.Get()})
        if (p) p->Hide();
}

void SSOManager::ShowAccountQuestion() {
    HideAll();
    doYouHaveAnAccountPanel->Show();
    AnalyticsEvents::LogScreenDisplayEvent("authentication_flow_existingaccount");
}

void SSOManager::ShowLogin(const std::optional<std::string>& text) {
    HideAll();
    loginPanel->Show(text);
    loginPanel->SelectInputFieldContent();
    AnalyticsEvents::LogScreenDisplayEvent("authentication_flow_login");
}

void SSOManager::ShowPassword() {
    HideAll();
    passwordPanel->SSOBasePanel::Show();
    passwordPanel->SelectInputFieldContent();
    AnalyticsEvents::LogScreenDisplayEvent("authentication_flow_password");
}

void SSOManager::ShowWelcome(bool resetEmail) {
    HideAll();
    welcomePanel->Show(resetEmail);
    AnalyticsEvents::LogScreenDisplayEvent("authentication_flow_signup_email");
}

void SSOManager::ShowChooseALoginName() {
    HideAll();
    chooseALoginNamePanel->Show();
    AnalyticsEvents::LogScreenDisplayEvent("authentication_flow_loginpassword");
}

void SSOManager::ShowMessage(const std::string& titleKey, const std::string& message, std::function<void()> ok,
                             SSOOKPanel::MessageType type) {
    HideAll();
    okPanel->Show(Text(titleKey), message, std::move(ok), type);
}

void SSOManager::DoYouHaveAnAccountPanel_Yes() {
    Network::OAuthGate* gate = Gate();
    ShowLogin(gate ? gate->LatestLoginName() : std::string());
}

void SSOManager::DoYouHaveAnAccountPanel_No() { ShowWelcome(true); }

void SSOManager::LoginPanel_No() {
    m_LoginSearch.Cancel();
    loginPanel->SwitchWaitingPanelMode(false, -1);
    ShowAccountQuestion();
}

void SSOManager::LoginPanel_Yes() {
    const std::string text = loginPanel->Text();
    if (text.empty()) return;
    loginPanel->SwitchWaitingPanelMode(true, 1);
    m_LoginSearch.Cancel();
    const int generation = m_LoginSearch.generation;
    // The matcher is linear in the text, so the classification runs here; the search starts a frame later.
    const bool isEmail = Utils::EmailFormatValidator::IsValidEmail(text, 2);
    std::weak_ptr<bool> alive = m_Alive;
    StartCoroutine([](SSOManager* self, std::weak_ptr<bool> alive, std::string text, bool isEmail,
                      int generation) -> engine::Task {
        co_await engine::WaitForFrame();
        if (alive.lock()) self->StartSearch(text, isEmail, generation);
    }(this, alive, text, isEmail, generation));
}

void SSOManager::StartSearch(const std::string& text, bool isEmail, int generation) {
    if (generation != m_LoginSearch.generation) return;
    std::shared_ptr<EndpointWithPaginatedResponse<UserSearchResult>> call;
    if (isEmail) call = std::make_shared<UserSearchByEmailEndpoint>(text, Extras::None, Gate());
    else call = std::make_shared<SearchByLoginEndpoint>(text, Extras::None, -1, -1, Gate());
    if (call->ArgumentError()) {
        Log::Error(*call->ArgumentError());
        loginPanel->SwitchWaitingPanelMode(false, -1);
        _lastError = "invalid_pseudo_or_email";
        loginPanel->DisplayErrorMessage(Text("SSO.LoginPanel.LoginEmailInvalidMessage"));
        loginPanel->SelectInputFieldContent();
        return;
    }
    m_LoginSearch.endpoint = call;
    std::weak_ptr<bool> alive = m_Alive;
    call->Execute([this, alive, generation](auto page, WebErrorPtr error) {
        if (!alive.lock() || generation != m_LoginSearch.generation) return;
        OnLoginSearchAnswer(page, error);
        m_LoginSearch.endpoint.reset();
    });
}

void SSOManager::OnLoginSearchAnswer(std::shared_ptr<const PaginatedResult<UserSearchResult>> page, WebErrorPtr error) {
    loginPanel->SwitchWaitingPanelMode(false, -1);
    if (error) {
        _lastError = error->ToString();
        const std::string message = error->ToChildError<Network::ApiResponseError>()
                                        ? Text("SSO.Error.LoginOrEmailNotFound") + "\n" + error->ToString()
                                        : Text("SSO.Error.UnableToConnect");
        AnalyticsEvents::LogScreenDisplayEvent("authentication_flow_error");
        ShowMessage("Standard.Error.Title", message, [this] { ShowLogin(std::nullopt); }, SSOOKPanel::MessageType::Error);
        return;
    }
    if (!page || page->TotalElement < 1 || page->Elements.empty()) {
        _lastError = "invalid_pseudo_or_email";
        loginPanel->DisplayErrorMessage(Text("SSO.Error.LoginOrEmailNotFound"));
        loginPanel->SelectInputFieldContent();
        return;
    }
    _user = page->Elements.front();
    ShowPassword();
}

void SSOManager::PasswordPanel_No() {
    m_PasswordReset.Cancel();
    ++m_AuthenticateGeneration;
    passwordPanel->SwitchWaitingPanelMode(false, -1);
    _user.reset();
    ShowLogin(std::nullopt);
}

void SSOManager::PasswordPanel_Yes() {
    const std::string password = passwordPanel->Text();
    if (password.empty() || !_user || !_authenticate) return;
    passwordPanel->SwitchWaitingPanelMode(true, 1);
    const int generation = ++m_AuthenticateGeneration;
    std::weak_ptr<bool> alive = m_Alive;
    _authenticate(_user->LoginName.value_or(std::string()), password,
                  [this, alive, generation](std::shared_ptr<const Network::OAuthError> error) {
                      if (!alive.lock() || generation != m_AuthenticateGeneration || m_Finished) return;
                      passwordPanel->SwitchWaitingPanelMode(false, -1);
                      if (!error) {
                          AnalyticsEvents::LogConnectCorvaneNetStopEvent(true, _lastError, _didResetPassword);
                          m_Finished = true;
                          HideAll();
                          if (_success) _success();
                          return;
                      }
                      if (error->status >= 400 && error->status <= 499) {
                          _lastError = "wrong_password";
                          passwordPanel->DisplayErrorMessage(Text("SSO.Error.BadLoginPasswordCombination"));
                          passwordPanel->SelectInputFieldContent();
                          return;
                      }
                      _lastError = error->ToString();
                      AnalyticsEvents::LogScreenDisplayEvent("authentication_flow_error");
                      ShowMessage("Standard.Error.Title", Text("SSO.Error.UnableToConnect") + "\n\n" + _lastError,
                                  [this] { ShowPassword(); }, SSOOKPanel::MessageType::Error);
                  });
}

void SSOManager::PasswordPanel_ResetPassword() {
    if (!_user) return;
    passwordPanel->SwitchWaitingPanelMode(true, 2);
    m_PasswordReset.Cancel();
    auto call = std::make_shared<UserPasswordResetPasswordEndpoint>(_user->UserId, Gate());
    m_PasswordReset.endpoint = call;
    const int generation = m_PasswordReset.generation;
    std::weak_ptr<bool> alive = m_Alive;
    call->Execute([this, alive, generation](WebErrorPtr error) {
        if (!alive.lock() || generation != m_PasswordReset.generation) return;
        passwordPanel->SwitchWaitingPanelMode(false, -1);
        AnalyticsEvents::LogScreenDisplayEvent("authentication_flow_error");
        if (error) {
            _lastError = error->ToString();
            ShowMessage("Standard.Error.Title", Text("SSO.Error.UnableToConnect"), [this] { ShowPassword(); },
                        SSOOKPanel::MessageType::Error);
        } else {
            ShowMessage("SSO.PasswordReset.Title", Text("SSO.PasswordReset.Message"), [this] { ShowPassword(); },
                        SSOOKPanel::MessageType::Standard);
        }
        m_PasswordReset.endpoint.reset();
        _didResetPassword = true;
    });
}

void SSOManager::WelcomePanel_No() {
    m_EmailSearch.Cancel();
    welcomePanel->SwitchWaitingPanelMode(false, -1);
    _user.reset();
    ShowAccountQuestion();
}

void SSOManager::WelcomePanel_Yes() {
    const std::string email = welcomePanel->Email();
    if (!ValidEmail(email)) return;
    welcomePanel->SwitchWaitingPanelMode(true, 1);
    m_EmailSearch.Cancel();
    auto call = std::make_shared<UserSearchByEmailEndpoint>(email, Extras::None, Gate());
    m_EmailSearch.endpoint = call;
    const int generation = m_EmailSearch.generation;
    std::weak_ptr<bool> alive = m_Alive;
    call->Execute([this, alive, generation, email](auto page, WebErrorPtr error) {
        if (!alive.lock() || generation != m_EmailSearch.generation) return;
        welcomePanel->SwitchWaitingPanelMode(false, -1);
        m_EmailSearch.endpoint.reset();
        if (error) {
            _lastError = error->ToString();
            AnalyticsEvents::LogScreenDisplayEvent("authentication_flow_error");
            ShowMessage("Standard.Error.Title", Text("SSO.Error.UnableToConnect"), [this] { ShowWelcome(false); },
                        SSOOKPanel::MessageType::Error);
            return;
        }
        if (!page || page->TotalElement < 1 || page->Elements.empty()) return ShowChooseALoginName();
        _user = page->Elements.front();
        loginPanel->SetText(email);
        ShowPassword();
    });
}

void SSOManager::ChooseALoginNamePanel_No() {
    m_SignUp.Cancel();
    m_NameSearch.Cancel();
    ++m_AuthenticateGeneration;
    if (m_NameWait) StopCoroutine(*m_NameWait);
    m_NameWait.reset();
    chooseALoginNamePanel->SwitchWaitingPanelMode(false, -1);
    ShowWelcome(true);
}

void SSOManager::ChooseALoginNamePanel_OnLoginNameInputChange(const std::string& text) {
    if (m_NameWait) StopCoroutine(*m_NameWait);
    m_NameWait.reset();
    m_NameSearch.Cancel();
    if (text.size() < 4) {
        chooseALoginNamePanel->ShowLoginNameState(SSOChooseALoginNamePanel::LoginNameState::Unavailable);
        return;
    }
    chooseALoginNamePanel->ShowLoginNameState(SSOChooseALoginNamePanel::LoginNameState::Searching);
    m_NameWait = StartCoroutine(NameCheck(text, m_NameSearch.generation));
}

engine::Task SSOManager::NameCheck(std::string text, int generation) {
    co_await engine::WaitForSeconds(_delayBetweenChecks);
    if (generation != m_NameSearch.generation) co_return;
    auto call = std::make_shared<SearchByLoginEndpoint>(text, Extras::None, -1, -1, Gate());
    if (call->ArgumentError()) {
        AnalyticsEvents::LogScreenDisplayEvent("authentication_flow_error");
        ShowMessage("Standard.Error.Title", *call->ArgumentError(), [this] { ShowChooseALoginName(); },
                    SSOOKPanel::MessageType::Error);
        co_return;
    }
    m_NameSearch.endpoint = call;
    std::weak_ptr<bool> alive = m_Alive;
    call->Execute([this, alive, generation](auto page, WebErrorPtr error) {
        if (!alive.lock() || generation != m_NameSearch.generation) return;
        m_NameSearch.endpoint.reset();
        if (error) {
            _lastError = error->ToString();
            AnalyticsEvents::LogScreenDisplayEvent("authentication_flow_error");
            ShowMessage("Standard.Error.Title", Text("SSO.Error.UnableToConnect"), [this] { ShowChooseALoginName(); },
                        SSOOKPanel::MessageType::Error);
            return;
        }
        chooseALoginNamePanel->ShowLoginNameState(page && page->TotalElement > 0
                                                      ? SSOChooseALoginNamePanel::LoginNameState::Unavailable
                                                      : SSOChooseALoginNamePanel::LoginNameState::Available);
    });
}

void SSOManager::ChooseALoginNamePanel_OnPasswordInputChange(const std::string&) {
    chooseALoginNamePanel->ShowPasswordStrength(-1);
}

void SSOManager::ChooseALoginNamePanel_Yes() {
    SSOChooseALoginNamePanel& panel = *chooseALoginNamePanel;
    if (!panel.AreRequirementsMet()) return;
    const std::string login = panel.LoginName(), password = panel.Password();
    const bool newsletter = welcomePanel->SubscribeToNewsletter();
    auto call = std::make_shared<UserUserSignUpEndpoint>(login, password, welcomePanel->Email(), newsletter, Gate());
    if (call->ArgumentError()) {
        AnalyticsEvents::LogScreenDisplayEvent("authentication_flow_error");
        ShowMessage("Standard.Error.Title", *call->ArgumentError(), [this] { ShowChooseALoginName(); },
                    SSOOKPanel::MessageType::Error);
        return;
    }
    m_SignUp.Cancel();
    m_SignUp.endpoint = call;
    const int generation = m_SignUp.generation;
    std::weak_ptr<bool> alive = m_Alive;
    call->Execute([this, alive, generation, login, password, newsletter](auto, WebErrorPtr error) {
        if (!alive.lock() || generation != m_SignUp.generation) return;
        m_SignUp.endpoint.reset();
        if (error) {
            _lastError = error->ToString();
            chooseALoginNamePanel->SwitchWaitingPanelMode(false, -1);
            AnalyticsEvents::LogScreenDisplayEvent("authentication_flow_error");
            if (error->ToChildError<Network::ApiResponseError>())
                ShowMessage("Standard.Error.Title", Text("SSO.Error.UnexpectedSignUpError"), [this] { ShowWelcome(true); },
                            SSOOKPanel::MessageType::Error);
            else
                ShowMessage("Standard.Error.Title", Text("SSO.Error.UnableToConnect"),
                            [this] { ShowChooseALoginName(); }, SSOOKPanel::MessageType::Error);
            return;
        }
        const int signIn = ++m_AuthenticateGeneration;
        _authenticate(login, password, [this, alive, signIn, newsletter](std::shared_ptr<const Network::OAuthError> e) {
            if (!alive.lock() || signIn != m_AuthenticateGeneration) return;
            chooseALoginNamePanel->SwitchWaitingPanelMode(false, -1);
            AnalyticsEvents::LogScreenDisplayEvent(e ? "authentication_flow_error"
                                                     : "authentication_flow_mail_validation_sent");
            if (e) {
                ShowMessage("SSO.AccountCreationSuccess.Title", Text("SSO.AccountCreationSuccess.LoginErrorMessage"),
                            [this] { ShowAccountQuestion(); }, SSOOKPanel::MessageType::Standard);
                return;
            }
            ShowMessage("SSO.AccountCreationSuccess.Title", Text("SSO.AccountCreationSuccess.Message"),
                        [this, newsletter] {
                            AnalyticsEvents::LogCreateCorvaneNetAccountEvent(newsletter);
                            AnalyticsEvents::LogConnectCorvaneNetStopEvent(true, _lastError, _didResetPassword);
                            m_Finished = true;
                            HideAll();
                            if (_success) _success();
                        },
                        SSOOKPanel::MessageType::Standard);
        });
    });
    panel.SwitchWaitingPanelMode(true, 1);
}

void SSOManager::Abort() {
    if (m_Finished) return;
    m_Finished = true;
    for (Call* call : {&m_LoginSearch, &m_PasswordReset, &m_EmailSearch, &m_SignUp, &m_NameSearch}) call->Cancel();
    ++m_AuthenticateGeneration;
    if (m_NameWait) StopCoroutine(*m_NameWait);
    m_NameWait.reset();
    for (SSOBasePanel* p : std::initializer_list<SSOBasePanel*>{
             doYouHaveAnAccountPanel.Get(), loginPanel.Get(), passwordPanel.Get(), welcomePanel.Get(),
             chooseALoginNamePanel.Get(), okPanel.Get()})
        if (p) p->SwitchWaitingPanelMode(false, -1);
    HideAll();
    AnalyticsEvents::LogConnectCorvaneNetStopEvent(false, _lastError, _didResetPassword);
    if (_abort) _abort();
}

// The template.

void SSOManager::Build(SSOManager& manager, engine::RectTransform* window) {
    using engine::GameObject;
    constexpr float width = 620.f;
    SSOManager* m = &manager;
    engine::WeakRef<SSOManager> self(m);
    auto guard = [self](void (SSOManager::*op)()) {
        return [self, op] {
            if (self) (self.Get()->*op)();
        };
    };
    auto panelRoot = [&](const char* name) {
        engine::RectTransform* r = engine::UiFactory::CreateRect(name, window);
        r->Stretch();
        r->GetGameObject()->SetActive(false);
        return r;
    };
    auto title = [&](engine::RectTransform* r, const char* key) {
        W::LocLabel(r, "Title", key, 22, 30.f, 26.f, width - 60.f, 34.f, engine::TextAnchor::MiddleCenter);
    };
    auto buttons = [&](SSOBasePanel* panel, engine::RectTransform* r, const char* back, const char* confirm,
                       void (SSOManager::*no)(), void (SSOManager::*yes)()) {
        engine::Button* b0 = W::Button(r, "BackButton", back, 30.f, 360.f, 180.f, 48.f);
        Utils::ActivityIndicatorButton* b1 = W::WaitingButton(r, "ConfirmButton", confirm, width - 230.f, 360.f, 200.f, 48.f);
        b0->OnClick().Subscribe(guard(no));
        b1->_button->OnClick().Subscribe(guard(yes));
        panel->_buttons = {b0, b1->_button};
    };
    auto errorLine = [&](engine::RectTransform* r, float y, engine::WeakRef<GameObject>& indicator,
                         engine::WeakRef<engine::Text>& message) {
        engine::Text* t = W::Label(r, "ErrorMessage", "", 15, 60.f, y, width - 120.f, 44.f);
        t->color = engine::Color(0.95f, 0.45f, 0.4f, 1.f);
        t->GetGameObject()->SetActive(false);
        indicator = t->GetGameObject();
        message = t;
    };

    // Do you have an account?
    {
        engine::RectTransform* r = panelRoot("DoYouHaveAnAccountPanel");
        auto* panel = r->GetGameObject()->AddComponent<SSOBasePanel>();
        title(r, "SSO.AccountPanel.Title");
        W::LocLabel(r, "Message", "SSO.AccountPanel.Message", 16, 60.f, 110.f, width - 120.f, 120.f,
                    engine::TextAnchor::MiddleCenter);
        buttons(panel, r, "SSO.AccountPanel.No", "SSO.AccountPanel.Yes", &SSOManager::DoYouHaveAnAccountPanel_No,
                &SSOManager::DoYouHaveAnAccountPanel_Yes);
        m->doYouHaveAnAccountPanel = panel;
    }
    // Login or e-mail, and password: one panel class twice.
    auto loginLike = [&](const char* name, const char* titleKey, const char* placeholder, bool password,
                         void (SSOManager::*no)(), void (SSOManager::*yes)()) {
        engine::RectTransform* r = panelRoot(name);
        auto* panel = r->GetGameObject()->AddComponent<SSOLoginAndPasswordPanel>();
        title(r, titleKey);
        engine::InputField* field = W::Field(r, "InputField", placeholder, 60.f, 130.f, width - 120.f, 48.f);
        if (password) {
            field->contentType = engine::InputField::ContentType::Password;
            engine::Toggle* toggle = W::Toggle(r, "ShowPasswordToggle", "SSO.PasswordPanel.Hide", 60.f, 190.f, 260.f, 32.f);
            toggle->SetIsOnWithoutNotify(true);
            panel->_ui.showPasswordToggle = toggle;
        }
        panel->_ui.inputField = field;
        errorLine(r, password ? 236.f : 190.f, panel->_ui.errorIndicator, panel->_ui.errorMessage);
        buttons(panel, r, "Menus/Back", password ? "SSO.PasswordPanel.SignIn" : "SSO.LoginPanel.Next", no, yes);
        panel->Wire();
        panel->onSubmitInput.Subscribe([self, yes](const std::string&) {
            if (self) (self.Get()->*yes)();
        });
        return panel;
    };
    m->loginPanel = loginLike("LoginPanel", "SSO.LoginPanel.Title", "SSO.LoginPanel.Placeholder", false,
                              &SSOManager::LoginPanel_No, &SSOManager::LoginPanel_Yes);
    m->passwordPanel = loginLike("PasswordPanel", "SSO.PasswordPanel.Title", "SSO.PasswordPanel.Placeholder", true,
                                 &SSOManager::PasswordPanel_No, &SSOManager::PasswordPanel_Yes);
    {
        auto* reset = W::WaitingButton(::UI::PageView::RectOf(m->passwordPanel.Get()), "ResetPasswordButton", "SSO.PasswordPanel.Reset",
                                       220.f, 290.f, 180.f, 40.f);
        reset->_button->OnClick().Subscribe(guard(&SSOManager::PasswordPanel_ResetPassword));
        m->passwordPanel->_buttons.push_back(reset->_button);
    }
    // Sign-up e-mail.
    {
        engine::RectTransform* r = panelRoot("WelcomePanel");
        auto* panel = r->GetGameObject()->AddComponent<SSOWelcomePanel>();
        title(r, "SSO.WelcomePanel.Title");
        engine::InputField* field = W::Field(r, "EmailInputField", "SSO.WelcomePanel.Placeholder", 60.f, 130.f,
                                             width - 120.f, 48.f);
        panel->_ui.emailInputField = field;
        engine::WeakRef<SSOWelcomePanel> weakPanel(panel);
        field->onValueChanged.Subscribe([weakPanel](const std::string& text) {
            if (weakPanel) weakPanel->OnValueChanged(text);
        });
        engine::Button* newsletter = W::Button(r, "NewsletterButton", "SSO.WelcomePanel.Newsletter", 60.f, 200.f,
                                               width - 120.f, 40.f);
        auto* toggler = newsletter->GetGameObject()->AddComponent<OnOffToggler>();
        engine::Text* mark = W::Label(::UI::PageView::RectOf(newsletter), "On", "\u2713", 18, 10.f, 8.f, 24.f, 24.f);
        toggler->_ui.onLayer = mark->GetGameObject();
        engine::WeakRef<OnOffToggler> weakToggler(toggler);
        newsletter->OnClick().Subscribe([weakToggler] {
            if (weakToggler) weakToggler->OnButtonClicked();
        });
        panel->_ui.subscribeToNewsletterButton = toggler;
        buttons(panel, r, "Menus/Back", "SSO.LoginPanel.Next", &SSOManager::WelcomePanel_No, &SSOManager::WelcomePanel_Yes);
        m->welcomePanel = panel;
    }
    // Choose a login name.
    {
        engine::RectTransform* r = panelRoot("ChooseALoginNamePanel");
        auto* panel = r->GetGameObject()->AddComponent<SSOChooseALoginNamePanel>();
        title(r, "SSO.ChooseALoginPanel.Title");
        engine::InputField* login = W::Field(r, "LoginNameInputField", "SSO.ChooseALoginPanel.LoginPlaceholder", 60.f,
                                             100.f, width - 120.f, 44.f);
        engine::Text* state = W::Label(r, "LoginNameMessage", "", 14, 60.f, 150.f, width - 120.f, 24.f);
        engine::Text* spinner = W::Label(r, "LoginNameSpinner", "\u2026", 18, 60.f, 150.f, 60.f, 24.f);
        engine::InputField* password = W::Field(r, "PasswordInputField", "SSO.PasswordPanel.Placeholder", 60.f, 190.f,
                                                width - 120.f, 44.f);
        password->contentType = engine::InputField::ContentType::Password;
        engine::Text* strength = W::Label(r, "PasswordStrength", "", 14, 60.f, 240.f, width - 120.f, 24.f);
        panel->_ui.loginNameInputField = login;
        panel->_ui.passwordInputField = password;
        panel->_ui.loginNameMessage = state;
        panel->_ui.spinner = spinner->GetGameObject();
        panel->_ui.passwordStrengthMessage = strength;
        login->onValueChanged.Subscribe([self](const std::string& text) {
            if (self) self->ChooseALoginNamePanel_OnLoginNameInputChange(text);
        });
        password->onValueChanged.Subscribe([self](const std::string& text) {
            if (self) self->ChooseALoginNamePanel_OnPasswordInputChange(text);
        });
        buttons(panel, r, "Menus/Back", "SSO.ChooseALoginPanel.Create", &SSOManager::ChooseALoginNamePanel_No,
                &SSOManager::ChooseALoginNamePanel_Yes);
        m->chooseALoginNamePanel = panel;
    }
    // Message.
    {
        engine::RectTransform* r = panelRoot("OKPanel");
        auto* panel = r->GetGameObject()->AddComponent<SSOOKPanel>();
        panel->title = W::Label(r, "Title", "", 22, 30.f, 26.f, width - 60.f, 34.f, engine::TextAnchor::MiddleCenter);
        panel->message = W::Label(r, "Message", "", 16, 60.f, 100.f, width - 120.f, 200.f, engine::TextAnchor::MiddleCenter);
        engine::Text* standard = W::Label(r, "StandardIllustration", "\u2713", 28, width / 2.f - 20.f, 64.f, 40.f, 36.f,
                                          engine::TextAnchor::MiddleCenter);
        engine::Text* failure = W::Label(r, "ErrorIllustration", "!", 28, width / 2.f - 20.f, 64.f, 40.f, 36.f,
                                         engine::TextAnchor::MiddleCenter);
        failure->color = engine::Color(0.95f, 0.45f, 0.4f, 1.f);
        panel->standardIllustration = standard->GetGameObject();
        panel->errorIllustration = failure->GetGameObject();
        engine::Button* ok = W::Button(r, "OkButton", "Standard.Alert.Ok", width / 2.f - 100.f, 360.f, 200.f, 48.f);
        engine::WeakRef<SSOOKPanel> weakPanel(panel);
        ok->OnClick().Subscribe([weakPanel] {
            if (weakPanel) weakPanel->OnOkButtonClicked();
        });
        panel->_buttons = {nullptr, ok};
        m->okPanel = panel;
    }
    engine::Button* close = W::Button(window, "CloseButton", "SSO.Close", width - 58.f, 14.f, 44.f, 40.f);
    close->OnClick().Subscribe(guard(&SSOManager::Abort));
}

}  // namespace CorvaneNet::UserInterface::SSO

namespace CorvaneNet::UserInterface::SSO {

UpdateEmailPopUp* UpdateEmailPopUp::s_Current = nullptr;

UpdateEmailPopUp* UpdateEmailPopUp::Current() { return s_Current; }

UpdateEmailPopUp* UpdateEmailPopUp::InstantiateUpdateEmailPopUp(std::function<void(bool)> onComplete) {
    if (s_Current) {
        Log::Error("Try to InstantiateUpdateEmailPopUp twice");
        return nullptr;
    }
    constexpr float width = 560.f;
    W::PopUp popUp = W::CreatePopUp("UpdateEmailPopUp", width, 360.f);
    auto* self = popUp.root->AddComponent<UpdateEmailPopUp>();
    s_Current = self;
    engine::RectTransform* r = popUp.window;
    W::LocLabel(r, "Title", "SSO.UpdateEmail.Title", 22, 30.f, 26.f, width - 60.f, 34.f, engine::TextAnchor::MiddleCenter);
    W::LocLabel(r, "Message", "SSO.UpdateEmail.Message", 15, 50.f, 70.f, width - 100.f, 50.f,
                engine::TextAnchor::MiddleCenter);
    engine::InputField* field = W::Field(r, "EmailInputField", "SSO.WelcomePanel.Placeholder", 50.f, 130.f,
                                         width - 100.f, 46.f);
    engine::Button* newsletter = W::Button(r, "NewsletterButton", "SSO.WelcomePanel.Newsletter", 50.f, 190.f,
                                           width - 100.f, 40.f);
    auto* toggler = newsletter->GetGameObject()->AddComponent<OnOffToggler>();
    toggler->_ui.onLayer = W::Label(::UI::PageView::RectOf(newsletter), "On", "\u2713", 18, 10.f, 8.f, 24.f, 24.f)->GetGameObject();
    engine::Button* no = W::Button(r, "NoButton", "Menus/Back", 50.f, 280.f, 180.f, 48.f);
    Utils::ActivityIndicatorButton* yes = W::WaitingButton(r, "SubmitButton", "SSO.UpdateEmail.Submit", width - 250.f,
                                                           280.f, 200.f, 48.f);
    self->_ui.emailInputField = field;
    self->_ui.subscribeToNewsletterButton = toggler;
    self->_ui.submitButton = yes->_button;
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
    self->Init([root, onComplete](bool stored) {
        if (!root) return;
        auto close = [root, onComplete, stored] {
            if (root) FadeOutAndDestroy(root.Get(), [onComplete, stored] {
                if (onComplete) onComplete(stored);
            });
        };
        Network::OAuthGate* gate = Gate();
        if (stored && gate) gate->UpdateUserDetails(close, false);
        else close();
    });
    W::Open(popUp);
    return self;
}

void UpdateEmailPopUp::OnDestroy() {
    if (s_Current == this) s_Current = nullptr;
}

std::string UpdateEmailPopUp::Email() const { return _ui.emailInputField ? _ui.emailInputField->GetText() : std::string(); }

void UpdateEmailPopUp::SetEmail(const std::string& email) {
    if (_ui.emailInputField) _ui.emailInputField->SetText(email);
}

bool UpdateEmailPopUp::AreRequirementsMet() const { return ValidEmail(Email()); }

void UpdateEmailPopUp::Init(std::function<void(bool)> onComplete) {
    _onComplete = std::move(onComplete);
    OnEmailValueChanged();
}

void UpdateEmailPopUp::OnEmailValueChanged() {
    if (_ui.submitButton) _ui.submitButton->SetInteractable(AreRequirementsMet());
}

void UpdateEmailPopUp::OnEmailEndEdit() { OnYesButtonClicked(); }

void UpdateEmailPopUp::OnYesButtonClicked() {
    if (!AreRequirementsMet() || _endpoint) return;
    auto* waiting = _ui.submitButton ? _ui.submitButton->GetGameObject()->GetComponent<Utils::ActivityIndicatorButton>()
                                     : nullptr;
    if (waiting) waiting->SetWaiting(true);
    const bool newsletter = _ui.subscribeToNewsletterButton && _ui.subscribeToNewsletterButton->GetIsOn();
    _endpoint = std::make_shared<UserEmailNewsletterUpdateEndpoint>(Email(), newsletter, Gate());
    const int generation = ++m_Generation;
    engine::WeakRef<UpdateEmailPopUp> self(this);
    _endpoint->Execute([self, generation, waiting = engine::WeakRef<Utils::ActivityIndicatorButton>(waiting)](WebErrorPtr error) {
        if (!self || generation != self->m_Generation) return;
        if (waiting) waiting->SetWaiting(false);
        self->_endpoint.reset();
        auto complete = std::move(self->_onComplete);
        if (complete) complete(!error);
    });
}

void UpdateEmailPopUp::OnNoButtonClicked() {
    if (_endpoint) _endpoint->Abort();
    _endpoint.reset();
    ++m_Generation;
    auto complete = std::move(_onComplete);
    if (complete) complete(false);
}

// The validated-account pop-up.

ValidatedAccountPopUp* ValidatedAccountPopUp::s_Current = nullptr;

ValidatedAccountPopUp* ValidatedAccountPopUp::Current() { return s_Current; }

void ValidatedAccountPopUp::CheckRequiredValidatedAccount(std::function<void(bool)> completion,
                                                          int numberOfDaysAllowedWithoutAccountConfirmation) {
    Network::OAuthGate* gate = Gate();
    std::shared_ptr<const User> user = gate ? gate->UserDetails() : nullptr;
    if (user && user->Validated().value_or(false)) {
        if (completion) completion(true);
        return;
    }
    if (user && user->JoinDate()) {
        const double days = std::chrono::duration<double>(std::chrono::system_clock::now() - *user->JoinDate()).count() / 86400.0;
        if (days < numberOfDaysAllowedWithoutAccountConfirmation) {
            if (completion) completion(true);
            return;
        }
    }
    _InstantiateValidatedAccountPopUp(std::move(completion));
}

void ValidatedAccountPopUp::_InstantiateValidatedAccountPopUp(std::function<void(bool)> completion) {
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
    engine::Button* messageButton = W::Button(confirm, "MessageButton", "", 40.f, 0.f, width - 80.f, 150.f);
    if (auto* face = messageButton->GetGameObject()->GetComponent<engine::Image>()) face->color = UIDataSets::Color("Surface/PanelLight");
    engine::Text* message = W::Label(::UI::PageView::RectOf(messageButton), "Message", "", 15, 16.f, 8.f, width - 112.f,
                                     134.f, engine::TextAnchor::MiddleCenter);
    self->_message = message;
    for (int i = 0; i < 4; ++i) {
        engine::Image* dot = F::CreatePanel(confirm, "MessageIndicator" + std::to_string(i), UIDataSets::Color("Text/Primary"), 5.f);
        dot->shape = engine::Image::Shape::Circle;
        F::Place(dot->GetRectTransform(), width / 2.f - 38.f + 20.f * static_cast<float>(i), 162.f, 10.f, 10.f);
        self->_messageIndexIndicator.emplace_back(dot);
    }
    const float third = (width - 100.f) / 3.f;
    self->_sendAgainButton = W::WaitingButton(confirm, "SendAgainButton", "SSO.ValidatedAccountMessageBoxController.SendAgain",
                                              40.f, 200.f, third, 48.f);
    self->_changeEmailButton = W::WaitingButton(confirm, "ChangeEmailButton",
                                                "SSO.ValidatedAccountMessageBoxController.ChangeEmail", 50.f + third, 200.f,
                                                third, 48.f);
    self->_tryAgainButton = W::WaitingButton(confirm, "TryAgainButton", "SSO.ValidatedAccountMessageBoxController.TryAgain",
                                             60.f + 2.f * third, 200.f, third, 48.f);
    self->_confirmAccountPanel = confirm->GetGameObject();
    // The change-e-mail view.
    engine::RectTransform* change = F::CreateRect("ChangeEmailPanel", r);
    F::Place(change, 0.f, 70.f, width, 320.f);
    W::LocLabel(change, "ChangeEmailMessage", "SSO.ValidatedAccountMessageBoxController.ChangeEmailMessage", 15, 40.f, 0.f,
                width - 80.f, 50.f, engine::TextAnchor::MiddleCenter);
    self->_emailInputField = W::Field(change, "EmailInputField", "SSO.WelcomePanel.Placeholder", 60.f, 60.f, width - 120.f, 46.f);
    engine::RectTransform* error = F::CreateRect("ErrorIndicator", change);
    F::Place(error, 60.f, 116.f, width - 120.f, 40.f);
    self->_errorMessage = W::Label(error, "ErrorMessage", "", 14, 0.f, 0.f, width - 120.f, 40.f, engine::TextAnchor::MiddleCenter);
    self->_errorMessage->color = engine::Color::FromBytes(255, 140, 120);
    self->_errorIndicator = error->GetGameObject();
    engine::Button* cancel = W::Button(change, "CancelButton", "Menus/Back", 60.f, 200.f, 180.f, 48.f);
    Utils::ActivityIndicatorButton* submit = W::WaitingButton(change, "SubmitButton", "SSO.UpdateEmail.Submit",
                                                              width - 260.f, 200.f, 200.f, 48.f);
    self->_submitButton = submit->_button;
    self->_changeEmailPanel = change->GetGameObject();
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

void ValidatedAccountPopUp::OnEnable() {
    if (_confirmAccountPanel) _confirmAccountPanel->SetActive(true);
    if (_changeEmailPanel) _changeEmailPanel->SetActive(false);
    _UpdateHelpMessage();
    m_Gate = Gate();
    if (m_Gate && !m_DetailsToken) {
        engine::WeakRef<ValidatedAccountPopUp> self(this);
        m_DetailsToken = m_Gate->OnUserDetailsUpdated.Subscribe([self](std::shared_ptr<const User>) {
            if (self) self->_CheckAccountValidation();
        });
    }
}

void ValidatedAccountPopUp::OnDisable() {
    if (m_Gate && m_DetailsToken && !DisplayPreferences::IsQuitting()) m_Gate->OnUserDetailsUpdated.Unsubscribe(m_DetailsToken);
    m_DetailsToken = 0;
}

void ValidatedAccountPopUp::OnDestroy() {
    if (s_Current == this) s_Current = nullptr;
}

void ValidatedAccountPopUp::_UpdateHelpMessage() {
    Network::OAuthGate* gate = Gate();
    std::shared_ptr<const User> user = gate ? gate->UserDetails() : nullptr;
    std::string text;
    switch (_currentHelpMessageIndex) {
    case 1: text = LocalizationInterface::GetLocalizedText("SSO.ValidatedAccountMessageBoxController.HelpMessage1"); break;
    case 2:
        text = LocalizationInterface::GetLocalizedText("SSO.ValidatedAccountMessageBoxController.HelpMessage2") +
               (user ? W::Escape(user->Email().value_or(std::string())) : std::string());
        break;
    case 3: text = LocalizationInterface::GetLocalizedText("SSO.ValidatedAccountMessageBoxController.HelpMessage3"); break;
    default: text = LocalizationInterface::GetLocalizedText("SSO.ValidatedAccountMessageBoxController.Message"); break;
    }
    for (std::size_t i = 0; i < _messageIndexIndicator.size(); ++i)
        if (auto& dot = _messageIndexIndicator[i]) dot->color.a = static_cast<int>(i) == _currentHelpMessageIndex ? 1.f : 0.25f;
    if (_message) _message->SetText(text);
}

void ValidatedAccountPopUp::OnMessageButtonClicked() {
    _currentHelpMessageIndex = (_currentHelpMessageIndex + 1) % 4;
    _UpdateHelpMessage();
}

void ValidatedAccountPopUp::_CheckAccountValidation() {
    Network::OAuthGate* gate = Gate();
    std::shared_ptr<const User> user = gate ? gate->UserDetails() : nullptr;
    if (user && user->Validated().value_or(false)) _Dismiss(true);
}

void ValidatedAccountPopUp::CancelCall() {
    if (_endpoint) _endpoint->Abort();
    _endpoint.reset();
    ++m_Generation;
}

void ValidatedAccountPopUp::_Dismiss(bool success) {
    if (m_Dismissed) return;
    m_Dismissed = true;
    CancelCall();
    auto completion = std::move(_completion);
    FadeOutAndDestroy(GetGameObject(), [completion, success] {
        if (completion) completion(success);
    });
}

void ValidatedAccountPopUp::SetActionsInteractable(bool on) {
    for (auto* b : {&_sendAgainButton, &_changeEmailButton, &_tryAgainButton})
        if (*b) (*b)->SetInteractable(on);
}

void ValidatedAccountPopUp::OnSendAgainButtonClicked() {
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

void ValidatedAccountPopUp::OnChangeEmailButtonClicked() {
    if (_confirmAccountPanel) _confirmAccountPanel->SetActive(false);
    if (_changeEmailPanel) _changeEmailPanel->SetActive(true);
    if (_errorIndicator) _errorIndicator->SetActive(false);
    Network::OAuthGate* gate = Gate();
    std::shared_ptr<const User> user = gate ? gate->UserDetails() : nullptr;
    if (_emailInputField) _emailInputField->SetTextWithoutNotify(user ? user->Email().value_or(std::string()) : std::string());
    OnEmailValueChanged();
}

void ValidatedAccountPopUp::OnEmailValueChanged() {
    if (_submitButton && _emailInputField) _submitButton->SetInteractable(ValidEmail(_emailInputField->GetText()));
}

void ValidatedAccountPopUp::OnConfirmEmailChangeClicked() {
    const std::string email = _emailInputField ? _emailInputField->GetText() : std::string();
    if (!ValidEmail(email)) return;
    Network::OAuthGate* gate = Gate();
    std::shared_ptr<const User> user = gate ? gate->UserDetails() : nullptr;
    const std::string identical = LocalizationInterface::GetLocalizedText("SSO.ValidatedAccountMessageBoxController.ChangeEmailIdentical");
    if (user && user->Email() && *user->Email() == email) {
        if (_errorMessage) _errorMessage->SetText(identical);
        if (_errorIndicator) _errorIndicator->SetActive(true);
        return;
    }
    if (_errorIndicator) _errorIndicator->SetActive(false);
    auto* waiting = _submitButton ? _submitButton->GetGameObject()->GetComponent<Utils::ActivityIndicatorButton>() : nullptr;
    if (waiting) waiting->SetWaiting(true);
    CancelCall();
    _endpoint = std::make_shared<UserEmailNewsletterUpdateEmailEndpoint>(email, gate);
    const int generation = m_Generation;
    engine::WeakRef<ValidatedAccountPopUp> self(this);
    _endpoint->Execute([self, generation, identical, waiting = engine::WeakRef<Utils::ActivityIndicatorButton>(waiting)](WebErrorPtr error) {
        if (!self) return;
        if (waiting) waiting->SetWaiting(false);
        if (generation != self->m_Generation) return;
        self->_endpoint.reset();
        if (error) {
            const std::string text = error->status == 409
                                         ? identical
                                         : Orvo::Format(LocalizationInterface::GetLocalizedText("Standard.Error.MessageFormat"),
                                                        error->ToString());
            if (self->_errorMessage) self->_errorMessage->SetText(W::Escape(text));
            if (self->_errorIndicator) self->_errorIndicator->SetActive(true);
            return;
        }
        if (self->_confirmAccountPanel) self->_confirmAccountPanel->SetActive(true);
        if (self->_changeEmailPanel) self->_changeEmailPanel->SetActive(false);
        self->OnTryAgainButtonClicked();
    });
}

void ValidatedAccountPopUp::OnCancelEmailChangeClicked() {
    CancelCall();
    if (_confirmAccountPanel) _confirmAccountPanel->SetActive(true);
    if (_changeEmailPanel) _changeEmailPanel->SetActive(false);
}

void ValidatedAccountPopUp::OnTryAgainButtonClicked() {
    Network::OAuthGate* gate = Gate();
    if (!gate) return;
    if (_tryAgainButton) _tryAgainButton->SetWaiting(true);
    SetActionsInteractable(false);
    engine::WeakRef<ValidatedAccountPopUp> self(this);
    gate->UpdateUserDetails([self, gate] {
        if (!self) return;
        if (self->_tryAgainButton) self->_tryAgainButton->SetWaiting(false);
        std::shared_ptr<const User> user = gate->UserDetails();
        if (!(user && user->Validated().value_or(false))) self->SetActionsInteractable(true);
    }, false);
}

}  // namespace CorvaneNet::UserInterface::SSO

/*
 * Runs the sign-in pop-up as a chain of panels, one shown at a time: account question, then login
 * name and password, or email address and new account. The panel handlers ending in Yes and No
 * move the chain forward and back, and a request's answer decides which panel comes next. Answers
 * arrive late, so their callbacks first check that the manager still exists and that the
 * generation they were started with is still the current one. The flow ends in either the success
 * or the abort callback, with m_Finished marking that it is over, and both fade the pop-up out.
 */
#include "ui/hub/SSOManager.h"

#include "analytics/AnalyticsEvents.h"
#include "app/AudioInterface.h"
#include "app/LocalizationInterface.h"
#include "engine/core/GameObject.h"
#include "engine/core/YieldInstruction.h"
#include "foundation/Log.h"
#include "online/services/AccountSettingsCatalogue.h"
#include "online/services/EmailFormatValidator.h"
#include "ui/common/GenericPopup.h"
#include "ui/hub/HubWidgets.h"
#include "ui/hub/SSOShared.h"
#include "ui/hub/UpdateEmailPopUp.h"

namespace CorvaneNet::UserInterface::SSO {

using Analytics::AnalyticsEvents;
using Network::WebErrorPtr;
using Orvo::Log;
using namespace Network::RestApi;
namespace W = HubWidgets;

SSOManager* SSOManager::s_Current = nullptr;

SSOManager* SSOManager::Current() { return s_Current; }

void SSOManager::SetGate(Network::OAuthGate* gate) { SetSharedGate(gate); }

std::string SSOManager::Text(const std::string& key) { return LocalizationInterface::GetLocalizedText(key); }

// Connects the gate with this flow through three hooks: the sign-in pop-up itself, the request for
// another email address, and the notice about unreadable account details.
void SSOManager::InstallAsSignInHandler(Network::OAuthGate& gate)
{
    gate.SetSSOHandler([](Authenticate authenticate, Network::OnSSOSucceeded succeeded, Network::AbortSSO aborted,
                          const std::string& connectPath) {
        InstantiateSSO(std::move(authenticate), std::move(succeeded), std::move(aborted), connectPath);
    });
    // A sign-in whose account has an address the service could not validate asks for another one.
    gate.SetUpdateEmailPopUpOpener([](std::function<void(bool)> done) {
        // When the pop-up cannot be opened the answer false is given here, so that the waiting
        // sign-in does not hang.
        if (!UpdateEmailPopUp::InstantiateUpdateEmailPopUp(done) && done) done(false);
    });
    // A sign-in after which the account's details cannot be read says so in a one-button pop-up.
    gate.SetDetailsFailureNotice([] {
        AudioInterface::PlaySound("SFX_MENU_CONFIRM");
        UI::GenericPopupInfo info;
        info.MessageIsText = true;
        UI::GenericPopup::Show(UI::EGenericPopupPreset::YesOnly, "Unable to retrieve the UserDetails", info);
    });
}

// Builds the pop-up and starts the flow in it. One flow can exist at a time: a second call logs an
// error and returns null, and neither of its callbacks is called.
SSOManager* SSOManager::InstantiateSSO(Authenticate authenticate, std::function<void()> successCallback,
                                       std::function<void()> abortCallback, const std::string& connectPath)
{
    if (s_Current) {
        Log::Error("Try to InstantiateSSO twice");
        return nullptr;
    }
    W::PopUp popUp = W::CreatePopUp("SSOPopUp", 620.f, 440.f);
    auto* manager = popUp.root->AddComponent<SSOManager>();
    // Stays set until OnDestroy, so a new flow is refused until the old pop-up's object is
    // destroyed.
    s_Current = manager;
    Build(*manager, popUp.window);
    W::Open(popUp);
    engine::WeakRef<engine::GameObject> root(popUp.root);
    // The caller's callback is handed to the fade instead of being called directly. If the pop-up
    // has already been destroyed by other means, it is not called.
    auto success = [root, successCallback] {
        if (root) FadeOutAndDestroy(root.Get(), successCallback);
    };
    auto abort = [root, abortCallback] {
        if (root) FadeOutAndDestroy(root.Get(), abortCallback);
    };
    manager->Init(std::move(authenticate), success, abort, connectPath);
    return manager;
}

void SSOManager::OnDestroy()
{
    // Only the registered manager clears the pointer, so the end of another one cannot unregister
    // it.
    if (s_Current == this) s_Current = nullptr;
}

void SSOManager::Init(Authenticate authenticate, std::function<void()> success, std::function<void()> abort,
                      const std::string& connectPath)
{
    _authenticate = std::move(authenticate);
    _success = std::move(success);
    _abort = std::move(abort);
    AnalyticsEvents::LogConnectCorvaneNetStartEvent(connectPath);
    ShowAccountQuestion();
}

SSOBasePanel* SSOManager::VisiblePanel() const
{
    for (SSOBasePanel* p :
         std::initializer_list<SSOBasePanel*>{doYouHaveAnAccountPanel.Get(), loginPanel.Get(), passwordPanel.Get(),
                                              welcomePanel.Get(), chooseALoginNamePanel.Get(), okPanel.Get()})
        if (p && p->IsShown()) return p;
    return nullptr;
}

// The Show methods below call this first, which is what keeps one panel visible at a time. Panels
// that do not exist are skipped.
void SSOManager::HideAll()
{
    for (SSOBasePanel* p :
         std::initializer_list<SSOBasePanel*>{doYouHaveAnAccountPanel.Get(), loginPanel.Get(), passwordPanel.Get(),
                                              welcomePanel.Get(), chooseALoginNamePanel.Get(), okPanel.Get()})
        if (p) p->Hide();
}

void SSOManager::ShowAccountQuestion()
{
    HideAll();
    doYouHaveAnAccountPanel->Show();
    AnalyticsEvents::LogScreenDisplayEvent("authentication_flow_existingaccount");
}

// A step that returns here passes no text, while the account question passes the gate's latest
// login name, or an empty string when there is no gate.
void SSOManager::ShowLogin(const std::optional<std::string>& text)
{
    HideAll();
    loginPanel->Show(text);
    loginPanel->SelectInputFieldContent();
    AnalyticsEvents::LogScreenDisplayEvent("authentication_flow_login");
}

void SSOManager::ShowPassword()
{
    HideAll();
    // The qualified call reaches the base class's Show directly, past any Show the password panel
    // has of its own.
    passwordPanel->SSOBasePanel::Show();
    passwordPanel->SelectInputFieldContent();
    AnalyticsEvents::LogScreenDisplayEvent("authentication_flow_password");
}

void SSOManager::ShowWelcome(bool resetEmail)
{
    HideAll();
    welcomePanel->Show(resetEmail);
    AnalyticsEvents::LogScreenDisplayEvent("authentication_flow_signup_email");
}

void SSOManager::ShowChooseALoginName()
{
    HideAll();
    chooseALoginNamePanel->Show();
    AnalyticsEvents::LogScreenDisplayEvent("authentication_flow_loginpassword");
}

// The title is a localization key and is looked up here, but the message must already be display
// text. The ok callback decides where the flow continues.
void SSOManager::ShowMessage(const std::string& titleKey, const std::string& message, std::function<void()> ok,
                             SSOOKPanel::MessageType type)
{
    HideAll();
    okPanel->Show(Text(titleKey), message, std::move(ok), type);
}

void SSOManager::DoYouHaveAnAccountPanel_Yes()
{
    Network::OAuthGate* gate = Gate();
    ShowLogin(gate ? gate->LatestLoginName() : std::string());
}

void SSOManager::DoYouHaveAnAccountPanel_No() { ShowWelcome(true); }

void SSOManager::LoginPanel_No()
{
    m_LoginSearch.Cancel();
    loginPanel->SwitchWaitingPanelMode(false, -1);
    ShowAccountQuestion();
}

// Classifies the typed text as an email address or a login name and starts the matching search. An
// empty text is ignored.
void SSOManager::LoginPanel_Yes()
{
    const std::string text = loginPanel->Text();
    if (text.empty()) return;
    loginPanel->SwitchWaitingPanelMode(true, 1);
    m_LoginSearch.Cancel();
    // Read after Cancel, so that the number belongs to the new search and not to the one just
    // dropped.
    const int generation = m_LoginSearch.generation;
    // The matcher is linear in the text, so the classification runs here; the search starts a frame later.
    const bool isEmail = Utils::EmailFormatValidator::IsValidEmail(text, 2);
    std::weak_ptr<bool> alive = m_Alive;
    // The values are passed as parameters because a coroutine keeps its parameters in its own
    // frame; captures would die with the temporary lambda at the end of this statement, before the
    // next frame resumes it.
    StartCoroutine([](SSOManager* self, std::weak_ptr<bool> alive, std::string text, bool isEmail,
                      int generation) -> engine::Task {
        co_await engine::WaitForFrame();
        if (alive.lock()) self->StartSearch(text, isEmail, generation);
    }(this, alive, text, isEmail, generation));
}

void SSOManager::StartSearch(const std::string& text, bool isEmail, int generation)
{
    // The user may have gone back or started another search during the frame of waiting.
    if (generation != m_LoginSearch.generation) return;
    std::shared_ptr<EndpointWithPaginatedResponse<UserSearchResult>> call;
    if (isEmail) call = std::make_shared<UserSearchByEmailEndpoint>(text, Extras::None, Gate());
    else call = std::make_shared<SearchByLoginEndpoint>(text, Extras::None, -1, -1, Gate());
    // An argument the endpoint rejects is never sent, so no answer would come to end the waiting
    // state; it is ended here and the user stays on the login panel.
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
        // The order of the checks matters: the generation is a member and may be read only once
        // the manager is known to exist.
        if (!alive.lock() || generation != m_LoginSearch.generation) return;
        OnLoginSearchAnswer(page, error);
        m_LoginSearch.endpoint.reset();
    });
}

// Has three outcomes. An error leads to a message whose button returns to the login panel, an
// empty result shows the error on the login panel itself, and a hit stores the user and moves on
// to the password.
void SSOManager::OnLoginSearchAnswer(std::shared_ptr<const PaginatedResult<UserSearchResult>> page, WebErrorPtr error)
{
    loginPanel->SwitchWaitingPanelMode(false, -1);
    if (error) {
        _lastError = error->ToString();
        // An error answered by the service reads as an unknown name, with the details added; other
        // errors read as a failed connection.
        const std::string message = error->ToChildError<Network::ApiResponseError>()
                                        ? Text("SSO.Error.LoginOrEmailNotFound") + "\n" + error->ToString()
                                        : Text("SSO.Error.UnableToConnect");
        AnalyticsEvents::LogScreenDisplayEvent("authentication_flow_error");
        ShowMessage(
            "Standard.Error.Title", message, [this] { ShowLogin(std::nullopt); }, SSOOKPanel::MessageType::Error);
        return;
    }
    if (!page || page->TotalElement < 1 || page->Elements.empty()) {
        _lastError = "invalid_pseudo_or_email";
        loginPanel->DisplayErrorMessage(Text("SSO.Error.LoginOrEmailNotFound"));
        loginPanel->SelectInputFieldContent();
        return;
    }
    // PasswordPanel_Yes and PasswordPanel_ResetPassword work on this user and do nothing without
    // one.
    _user = page->Elements.front();
    ShowPassword();
}

void SSOManager::PasswordPanel_No()
{
    m_PasswordReset.Cancel();
    // The running sign-in gives no handle to cancel it by, so raising the generation makes its
    // answer go unheard.
    ++m_AuthenticateGeneration;
    passwordPanel->SwitchWaitingPanelMode(false, -1);
    _user.reset();
    ShowLogin(std::nullopt);
}

// Signs in with the password typed and the login name of the account found, not the text typed on
// the login panel, which may have been an email address. Nothing happens while the password is
// empty or no user has been found.
void SSOManager::PasswordPanel_Yes()
{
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
                          // Set before the callback, so that an Abort arriving during the fade
                          // returns at once and the caller does not hear two outcomes.
                          m_Finished = true;
                          HideAll();
                          if (_success) _success();
                          return;
                      }
                      // A refusal such as 401 keeps the user on the password panel for another
                      // try. Another failure, such as 503, opens the message panel, whose button
                      // leads back to the password.
                      if (error->status >= 400 && error->status <= 499) {
                          _lastError = "wrong_password";
                          passwordPanel->DisplayErrorMessage(Text("SSO.Error.BadLoginPasswordCombination"));
                          passwordPanel->SelectInputFieldContent();
                          return;
                      }
                      _lastError = error->ToString();
                      AnalyticsEvents::LogScreenDisplayEvent("authentication_flow_error");
                      ShowMessage(
                          "Standard.Error.Title", Text("SSO.Error.UnableToConnect") + "\n\n" + _lastError,
                          [this] { ShowPassword(); }, SSOOKPanel::MessageType::Error);
                  });
}

// Asks the service to reset the password of the user found. Whether it works or not, the message's
// button returns to the password panel, since the user still has to sign in.
void SSOManager::PasswordPanel_ResetPassword()
{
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
            ShowMessage(
                "Standard.Error.Title", Text("SSO.Error.UnableToConnect"), [this] { ShowPassword(); },
                SSOOKPanel::MessageType::Error);
        } else {
            ShowMessage(
                "SSO.PasswordReset.Title", Text("SSO.PasswordReset.Message"), [this] { ShowPassword(); },
                SSOOKPanel::MessageType::Standard);
        }
        m_PasswordReset.endpoint.reset();
        _didResetPassword = true;
    });
}

// Forgets a user found by an earlier address search, so that the account question starts without
// one.
void SSOManager::WelcomePanel_No()
{
    m_EmailSearch.Cancel();
    welcomePanel->SwitchWaitingPanelMode(false, -1);
    _user.reset();
    ShowAccountQuestion();
}

// Looks the address up before offering a new account: an address without an account leads to
// choosing a login name, a known one to the password of its account.
void SSOManager::WelcomePanel_Yes()
{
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
            // Comes back with false, where the account question and a step back from the name
            // panel pass true to ShowWelcome.
            ShowMessage(
                "Standard.Error.Title", Text("SSO.Error.UnableToConnect"), [this] { ShowWelcome(false); },
                SSOOKPanel::MessageType::Error);
            return;
        }
        if (!page || page->TotalElement < 1 || page->Elements.empty()) return ShowChooseALoginName();
        _user = page->Elements.front();
        // The login panel gets the address as well, because that is where going back from the
        // password leads.
        loginPanel->SetText(email);
        ShowPassword();
    });
}

// Stops whatever this step may have running: the sign-up, the name search, the sign-in after a
// sign-up, and the pause before a name search.
void SSOManager::ChooseALoginNamePanel_No()
{
    m_SignUp.Cancel();
    m_NameSearch.Cancel();
    ++m_AuthenticateGeneration;
    if (m_NameWait) StopCoroutine(*m_NameWait);
    m_NameWait.reset();
    chooseALoginNamePanel->SwitchWaitingPanelMode(false, -1);
    ShowWelcome(true);
}

// Runs at each change of the name and restarts the pause before the search, so a name typed
// quickly causes one request instead of one per letter. "abc" is marked unavailable without a
// search; "abcd" starts the pause.
void SSOManager::ChooseALoginNamePanel_OnLoginNameInputChange(const std::string& text)
{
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

// Takes the text by value, since the coroutine goes on after the caller's string may have gone.
engine::Task SSOManager::NameCheck(std::string text, int generation)
{
    co_await engine::WaitForSeconds(_delayBetweenChecks);
    // Further typing or a step back during the pause makes this check obsolete.
    if (generation != m_NameSearch.generation) co_return;
    auto call = std::make_shared<SearchByLoginEndpoint>(text, Extras::None, -1, -1, Gate());
    if (call->ArgumentError()) {
        AnalyticsEvents::LogScreenDisplayEvent("authentication_flow_error");
        ShowMessage(
            "Standard.Error.Title", *call->ArgumentError(), [this] { ShowChooseALoginName(); },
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
            ShowMessage(
                "Standard.Error.Title", Text("SSO.Error.UnableToConnect"), [this] { ShowChooseALoginName(); },
                SSOOKPanel::MessageType::Error);
            return;
        }
        // A hit means that the name is taken.
        chooseALoginNamePanel->ShowLoginNameState(page && page->TotalElement > 0
                                                      ? SSOChooseALoginNamePanel::LoginNameState::Unavailable
                                                      : SSOChooseALoginNamePanel::LoginNameState::Available);
    });
}

void SSOManager::ChooseALoginNamePanel_OnPasswordInputChange(const std::string&)
{
    chooseALoginNamePanel->ShowPasswordStrength(-1);
}

// Creates the account and then signs in to it with the same name and password. The address and the
// newsletter choice are read from the welcome panel, which is hidden by now but still holds them.
void SSOManager::ChooseALoginNamePanel_Yes()
{
    SSOChooseALoginNamePanel& panel = *chooseALoginNamePanel;
    if (!panel.AreRequirementsMet()) return;
    const std::string login = panel.LoginName(), password = panel.Password();
    const bool newsletter = welcomePanel->SubscribeToNewsletter();
    auto call = std::make_shared<UserUserSignUpEndpoint>(login, password, welcomePanel->Email(), newsletter, Gate());
    // Rejected arguments are reported before anything is sent, and the message leads back to this
    // panel.
    if (call->ArgumentError()) {
        AnalyticsEvents::LogScreenDisplayEvent("authentication_flow_error");
        ShowMessage(
            "Standard.Error.Title", *call->ArgumentError(), [this] { ShowChooseALoginName(); },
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
            // When the service itself refuses, the user starts again at the email address; when it
            // could not be reached, he returns to the name and password.
            if (error->ToChildError<Network::ApiResponseError>())
                ShowMessage(
                    "Standard.Error.Title", Text("SSO.Error.UnexpectedSignUpError"), [this] { ShowWelcome(true); },
                    SSOOKPanel::MessageType::Error);
            else
                ShowMessage(
                    "Standard.Error.Title", Text("SSO.Error.UnableToConnect"), [this] { ShowChooseALoginName(); },
                    SSOOKPanel::MessageType::Error);
            return;
        }
        // Shares its counter with the password panel's sign-in, so starting either one makes an
        // earlier answer obsolete.
        const int signIn = ++m_AuthenticateGeneration;
        _authenticate(login, password, [this, alive, signIn, newsletter](std::shared_ptr<const Network::OAuthError> e) {
            if (!alive.lock() || signIn != m_AuthenticateGeneration) return;
            chooseALoginNamePanel->SwitchWaitingPanelMode(false, -1);
            AnalyticsEvents::LogScreenDisplayEvent(e ? "authentication_flow_error"
                                                     : "authentication_flow_mail_validation_sent");
            if (e) {
                // The title still tells of success because the account exists by now; only the
                // sign-in failed, so the flow returns to the account question.
                ShowMessage(
                    "SSO.AccountCreationSuccess.Title", Text("SSO.AccountCreationSuccess.LoginErrorMessage"),
                    [this] { ShowAccountQuestion(); }, SSOOKPanel::MessageType::Standard);
                return;
            }
            ShowMessage(
                "SSO.AccountCreationSuccess.Title", Text("SSO.AccountCreationSuccess.Message"),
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

// Ends the flow without a sign-in. It has an effect once, and none after a success.
void SSOManager::Abort()
{
    if (m_Finished) return;
    m_Finished = true;
    // Requests, sign-in and pause are stopped before the panels are hidden, so that no late answer
    // shows a panel again.
    for (Call* call : {&m_LoginSearch, &m_PasswordReset, &m_EmailSearch, &m_SignUp, &m_NameSearch}) call->Cancel();
    ++m_AuthenticateGeneration;
    if (m_NameWait) StopCoroutine(*m_NameWait);
    m_NameWait.reset();
    for (SSOBasePanel* p :
         std::initializer_list<SSOBasePanel*>{doYouHaveAnAccountPanel.Get(), loginPanel.Get(), passwordPanel.Get(),
                                              welcomePanel.Get(), chooseALoginNamePanel.Get(), okPanel.Get()})
        if (p) p->SwitchWaitingPanelMode(false, -1);
    HideAll();
    AnalyticsEvents::LogConnectCorvaneNetStopEvent(false, _lastError, _didResetPassword);
    // Comes last, because the callback given by InstantiateSSO starts fading out and destroying
    // the pop-up this manager lives on.
    if (_abort) _abort();
}

// The template.

}  // namespace CorvaneNet::UserInterface::SSO

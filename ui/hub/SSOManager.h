// The sign-in pop-up: the account question, login or e-mail, password, sign-up e-mail with the newsletter choice,
// choose a login name (with a debounced availability check) and a message panel. It searches and creates accounts
// through the web API and signs in only through the authenticate operation the account gate hands it; the tokens
// stay with the gate. Each stored call carries a generation: an answer to a call cancelled since is dropped.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "online/services/InterfaceWidgets.h"
#include "online/services/OAuthGate.h"
#include "online/services/UserCatalogue.h"
#include "ui/hub/kit/OnOffToggler.h"

namespace CorvaneNet::Network::RestApi {
class UserPasswordResetPasswordEndpoint;
class UserEmailNewsletterUpdateEndpoint;
class UserEmailNewsletterUpdateEmailEndpoint;
}  // namespace CorvaneNet::Network::RestApi

namespace CorvaneNet::UserInterface::SSO {

class SSOBasePanel : public engine::MonoBehaviour {
public:
    std::vector<engine::WeakRef<engine::Button>> _buttons;
    virtual void Show();
    virtual void Hide();
    void SwitchWaitingPanelMode(bool isWaiting, int waitingButtonIndex);
    bool IsShown() const { return GetGameObject()->GetActiveSelf(); }
    engine::Button* ButtonAt(std::size_t index) const { return index < _buttons.size() ? _buttons[index].Get() : nullptr; }
    Utils::ActivityIndicatorButton* WaitingButtonAt(std::size_t index) const;
};

class SSOLoginAndPasswordPanel : public SSOBasePanel {
public:
    struct UI {
        engine::WeakRef<engine::InputField> inputField;
        engine::WeakRef<engine::Toggle> showPasswordToggle;
        engine::WeakRef<engine::GameObject> errorIndicator;
        engine::WeakRef<engine::Text> errorMessage;
    } _ui;
    engine::Event<const std::string&> onSubmitInput;

    std::string Text() const;
    void SetText(const std::string& text);
    bool AreRequirementsMet() const { return !Text().empty(); }
    void Show(const std::optional<std::string>& initialLoginName);
    using SSOBasePanel::Show;
    void DisplayErrorMessage(const std::string& message);
    void SelectInputFieldContent();
    void ToggleInputFieldContentType();
    void OnValueChanged(const std::string& text);
    void Wire();

private:
    void UpdateConfirm();
};

class SSOWelcomePanel : public SSOBasePanel {
public:
    struct UI {
        engine::WeakRef<engine::InputField> emailInputField;
        engine::WeakRef<OnOffToggler> subscribeToNewsletterButton;
    } _ui;
    std::string Email() const;
    void SetEmail(const std::string& email);
    bool SubscribeToNewsletter() const;
    void SetSubscribeToNewsletter(bool on);
    bool AreRequirementsMet() const;
    void Show(bool resetEmail);
    using SSOBasePanel::Show;
    void OnValueChanged(const std::string& text);
};

class SSOChooseALoginNamePanel : public SSOBasePanel {
public:
    enum class LoginNameState { Empty = 0, Searching = 1, Available = 2, Unavailable = 3 };
    struct UI {
        engine::WeakRef<engine::InputField> loginNameInputField, passwordInputField;
        engine::WeakRef<engine::Toggle> showPasswordToggle;
        engine::WeakRef<engine::Text> loginNameMessage, passwordStrengthMessage;
        engine::WeakRef<engine::GameObject> spinner;
        engine::WeakRef<engine::Image> loginNameIcon, passwordStrengthIcon;
    } _ui;
    engine::Color validLoginNameColor{0.35f, 0.85f, 0.45f, 1.f}, invalidLoginNameColor{0.95f, 0.4f, 0.35f, 1.f};

    std::string LoginName() const;
    std::string Password() const;
    LoginNameState State() const { return _state; }
    bool AreRequirementsMet() const;
    void Show() override;
    void ShowLoginNameState(LoginNameState state);
    void ShowPasswordStrength(int strength);
    void ToggleInputFieldContentType();

private:
    void UpdateConfirm();
    LoginNameState _state = LoginNameState::Empty;
};

class SSOOKPanel : public SSOBasePanel {
public:
    enum class MessageType { Standard = 0, Error = 1 };
    engine::WeakRef<engine::Text> title, message;
    engine::WeakRef<engine::GameObject> standardIllustration, errorIllustration;
    void Show(const std::string& titleText, const std::string& messageText, std::function<void()> onOkAction,
              MessageType type);
    void OnOkButtonClicked();

private:
    std::function<void()> _onOkAction;
};

class SSOManager : public engine::MonoBehaviour {
public:
    using Authenticate = Network::SSOAuthenticate;
    static constexpr float kDelayBetweenChecks = 0.25f;

    // Opens the pop-up unless one exists ("Try to InstantiateSSO twice" then, and no callback ever runs).
    static SSOManager* InstantiateSSO(Authenticate authenticate, std::function<void()> successCallback,
                                      std::function<void()> abortCallback, const std::string& connectPath);
    // Makes the pop-up the gate's sign-in pages.
    static void InstallAsSignInHandler(Network::OAuthGate& gate);
    static SSOManager* Current();
    // The gate the pop-up's web calls use (the hub services' gate by default).
    static void SetGate(Network::OAuthGate* gate);

    float _delayBetweenChecks = kDelayBetweenChecks;
    engine::WeakRef<SSOBasePanel> doYouHaveAnAccountPanel;
    engine::WeakRef<SSOLoginAndPasswordPanel> loginPanel, passwordPanel;
    engine::WeakRef<SSOWelcomePanel> welcomePanel;
    engine::WeakRef<SSOChooseALoginNamePanel> chooseALoginNamePanel;
    engine::WeakRef<SSOOKPanel> okPanel;

    void DoYouHaveAnAccountPanel_Yes();
    void DoYouHaveAnAccountPanel_No();
    void LoginPanel_No();
    void LoginPanel_Yes();
    void PasswordPanel_No();
    void PasswordPanel_Yes();
    void PasswordPanel_ResetPassword();
    void WelcomePanel_No();
    void WelcomePanel_Yes();
    void ChooseALoginNamePanel_No();
    void ChooseALoginNamePanel_OnLoginNameInputChange(const std::string& text);
    void ChooseALoginNamePanel_OnPasswordInputChange(const std::string& text);
    void ChooseALoginNamePanel_Yes();
    void Abort();

    const std::string& LastError() const { return _lastError; }
    bool DidResetPassword() const { return _didResetPassword; }
    // The panel shown, for tests and the log: one of the six, or none.
    SSOBasePanel* VisiblePanel() const;

protected:
    void OnDestroy() override;

private:
    void Init(Authenticate authenticate, std::function<void()> success, std::function<void()> abort,
              const std::string& connectPath);
    static void Build(SSOManager& manager, engine::RectTransform* window);
    void HideAll();
    void ShowAccountQuestion();
    void ShowLogin(const std::optional<std::string>& text);
    void ShowPassword();
    void ShowWelcome(bool resetEmail);
    void ShowChooseALoginName();
    void ShowMessage(const std::string& titleKey, const std::string& message, std::function<void()> ok,
                     SSOOKPanel::MessageType type);
    void StartSearch(const std::string& text, bool isEmail, int generation);
    void OnLoginSearchAnswer(std::shared_ptr<const Network::RestApi::PaginatedResult<Network::RestApi::UserSearchResult>> page,
                             Network::WebErrorPtr error);
    engine::Task NameCheck(std::string text, int generation);
    static std::string Text(const std::string& key);

    struct Call {
        std::shared_ptr<Network::RestApi::BaseEndpoint> endpoint;
        int generation = 0;
        void Cancel() {
            if (endpoint) endpoint->Abort();
            endpoint.reset();
            ++generation;
        }
    };
    Call m_LoginSearch, m_PasswordReset, m_EmailSearch, m_SignUp, m_NameSearch;
    int m_AuthenticateGeneration = 0;
    std::optional<engine::Coroutine> m_NameWait;
    Authenticate _authenticate;
    std::function<void()> _success, _abort;
    std::optional<Network::RestApi::UserSearchResult> _user;
    std::string _lastError;
    bool _didResetPassword = false;
    bool m_Finished = false;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    static SSOManager* s_Current;
};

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

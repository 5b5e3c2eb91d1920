// The sign-in pop-up: the account question, login or e-mail, password, sign-up e-mail with the newsletter choice,
// choose a login name (with a debounced availability check) and a message panel. It searches and creates accounts
// through the web API and signs in only through the authenticate operation the account gate hands it; the tokens
// stay with the gate. Each stored call carries a generation: an answer to a call cancelled since is dropped.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "online/services/OAuthGate.h"
#include "online/services/UserCatalogue.h"
#include "ui/hub/SSOPanels.h"

namespace CorvaneNet::UserInterface::SSO {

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
    void OnLoginSearchAnswer(
        std::shared_ptr<const Network::RestApi::PaginatedResult<Network::RestApi::UserSearchResult>> page,
        Network::WebErrorPtr error);
    engine::Task NameCheck(std::string text, int generation);
    static std::string Text(const std::string& key);

    struct Call {
        std::shared_ptr<Network::RestApi::BaseEndpoint> endpoint;
        int generation = 0;
        void Cancel()
        {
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

}  // namespace CorvaneNet::UserInterface::SSO

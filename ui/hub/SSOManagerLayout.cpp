/*
 * Builds the whole widget tree of the sign-in pop-up in one pass and links it to the manager that
 * runs it. Six panels are created inactive over the same window, each filled with labels, fields
 * and buttons, and each is then stored in one of the manager's weak references. Small local
 * lambdas make the parts that panels share, so their order inside a panel block matters: root,
 * fields, buttons, then whatever reads the button list. User input flows back through subscribed
 * callbacks, which reach either the manager or the panel itself through a weak reference and do
 * nothing once that object is gone.
 */
#include "ui/hub/SSOManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "online/services/AccountSettingsCatalogue.h"
#include "ui/common/PageView.h"
#include "ui/hub/HubWidgets.h"
#include "ui/hub/kit/KeyboardNavigator.h"

namespace CorvaneNet::UserInterface::SSO {

using namespace Network::RestApi;
namespace W = HubWidgets;

// Meant to run once per window: a second call would add another set of widgets and point the
// manager's references at the new ones, leaving the old set behind. The helpers that capture by
// reference are used only during this call; everything subscribed to an event captures by value,
// because it outlives the call.
void SSOManager::Build(SSOManager& manager, engine::RectTransform* window)
{
    using engine::GameObject;
    // Right-hand positions derive from this width. The confirm button starts at 620 - 230 = 390
    // and is 200 wide, so it ends at 590, leaving the same 30 margin as the back button has on the
    // left.
    constexpr float width = 620.f;
    SSOManager* m = &manager;
    engine::WeakRef<SSOManager> self(m);
    // Turns a manager method into a click handler. The weak reference is tested on each click, so
    // a click arriving after the manager is destroyed is ignored.
    auto guard = [self](void (SSOManager::*op)()) {
        return [self, op] {
            if (self) (self.Get()->*op)();
        };
    };
    auto panelRoot = [&](const char* name) {
        engine::RectTransform* r = engine::UiFactory::CreateRect(name, window);
        r->Stretch();
        // All panels fill the same window, so each starts hidden; otherwise they would lie on top
        // of one another until the manager picks one.
        r->GetGameObject()->SetActive(false);
        return r;
    };
    auto title = [&](engine::RectTransform* r, const char* key) {
        W::LocLabel(r, "Title", key, 22, 30.f, 26.f, width - 60.f, 34.f, engine::TextAnchor::MiddleCenter);
    };
    auto buttons = [&](SSOBasePanel* panel, engine::RectTransform* r, const char* back, const char* confirm,
                       void (SSOManager::*no)(), void (SSOManager::*yes)()) {
        engine::Button* b0 = W::Button(r, "BackButton", back, 30.f, 360.f, 180.f, 48.f);
        Utils::ActivityIndicatorButton* b1 =
            W::WaitingButton(r, "ConfirmButton", confirm, width - 230.f, 360.f, 200.f, 48.f);
        b0->OnClick().Subscribe(guard(no));
        b1->_button->OnClick().Subscribe(guard(yes));
        // The order is a contract: index 0 is back and index 1 is confirm, which formKeys relies
        // on. This assignment replaces the whole list, so extra buttons must be appended
        // afterwards.
        panel->_buttons = {b0, b1->_button};
    };
    auto errorLine = [&](engine::RectTransform* r, float y, engine::WeakRef<GameObject>& indicator,
                         engine::WeakRef<engine::Text>& message) {
        engine::Text* t = W::Label(r, "ErrorMessage", "", 15, 60.f, y, width - 120.f, 44.f);
        t->color = engine::Color(0.95f, 0.45f, 0.4f, 1.f);
        t->GetGameObject()->SetActive(false);
        // The caller's two references are filled in here: the object to show or hide, and the text
        // to write into it.
        indicator = t->GetGameObject();
        message = t;
    };

    // A form's keys: Tab moves through its fields in order, Enter confirms (the confirm button, while it can be
    // pressed). The navigator sits on the panel, so it listens only while the panel is shown.
    auto formKeys = [](engine::RectTransform* r, std::vector<engine::WeakRef<GameObject>> fields, SSOBasePanel* panel) {
        auto* keys = r->GetGameObject()->AddComponent<KeyboardNavigator>();
        keys->m_SelectableObj = std::move(fields);
        // Reads the button list, so this must run after the buttons helper has filled it.
        keys->m_EnterBtn = panel->ButtonAt(1);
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
            engine::Toggle* toggle =
                W::Toggle(r, "ShowPasswordToggle", "SSO.PasswordPanel.Hide", 60.f, 190.f, 260.f, 32.f);
            // On goes with the masked content type set above. Setting it without notification
            // keeps the initial state from being treated as a user's change.
            toggle->SetIsOnWithoutNotify(true);
            panel->_ui.showPasswordToggle = toggle;
        }
        panel->_ui.inputField = field;
        // The password variant needs room for its toggle, which spans 190 to 222, so its error
        // line moves down to 236. It ends at 280, just above the reset button at 290.
        errorLine(r, password ? 236.f : 190.f, panel->_ui.errorIndicator, panel->_ui.errorMessage);
        buttons(panel, r, "Menus/Back", password ? "SSO.PasswordPanel.SignIn" : "SSO.LoginPanel.Next", no, yes);
        // Called after the field, toggle, error line and buttons are in place, so that the panel
        // has them all when it wires itself.
        panel->Wire();
        // Submitting the field calls the same manager method as the confirm button. The submitted
        // text is ignored here.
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
        auto* reset = W::WaitingButton(::UI::PageView::RectOf(m->passwordPanel.Get()), "ResetPasswordButton",
                                       "SSO.PasswordPanel.Reset", 220.f, 290.f, 180.f, 40.f);
        reset->_button->OnClick().Subscribe(guard(&SSOManager::PasswordPanel_ResetPassword));
        // Appended as index 2, after loginLike has set back and confirm, so their indices stay
        // unchanged.
        m->passwordPanel->_buttons.push_back(reset->_button);
    }
    // Sign-up e-mail.
    {
        engine::RectTransform* r = panelRoot("WelcomePanel");
        auto* panel = r->GetGameObject()->AddComponent<SSOWelcomePanel>();
        title(r, "SSO.WelcomePanel.Title");
        engine::InputField* field =
            W::Field(r, "EmailInputField", "SSO.WelcomePanel.Placeholder", 60.f, 130.f, width - 120.f, 48.f);
        panel->_ui.emailInputField = field;
        engine::WeakRef<SSOWelcomePanel> weakPanel(panel);
        // Edits go to the panel rather than the manager, hence the separate weak reference to the
        // panel.
        field->onValueChanged.Subscribe([weakPanel](const std::string& text) {
            if (weakPanel) weakPanel->OnValueChanged(text);
        });
        engine::Button* newsletter =
            W::Button(r, "NewsletterButton", "SSO.WelcomePanel.Newsletter", 60.f, 200.f, width - 120.f, 40.f);
        auto* toggler = newsletter->GetGameObject()->AddComponent<OnOffToggler>();
        engine::Text* mark = W::Label(::UI::PageView::RectOf(newsletter), "On", "\u2713", 18, 10.f, 8.f, 24.f, 24.f);
        // The check mark is a child of the newsletter button and serves as the toggler's on layer.
        toggler->_ui.onLayer = mark->GetGameObject();
        engine::WeakRef<OnOffToggler> weakToggler(toggler);
        newsletter->OnClick().Subscribe([weakToggler] {
            if (weakToggler) weakToggler->OnButtonClicked();
        });
        panel->_ui.subscribeToNewsletterButton = toggler;
        buttons(panel, r, "Menus/Back", "SSO.LoginPanel.Next", &SSOManager::WelcomePanel_No,
                &SSOManager::WelcomePanel_Yes);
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
        // Shares its top left corner with the login name message, so the two overlap if both are
        // visible with text.
        engine::Text* spinner = W::Label(r, "LoginNameSpinner", "\u2026", 18, 60.f, 150.f, 60.f, 24.f);
        engine::InputField* password =
            W::Field(r, "PasswordInputField", "SSO.PasswordPanel.Placeholder", 60.f, 190.f, width - 120.f, 44.f);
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
        // The list order is the Tab order: login name first, then password.
        formKeys(r, {login->GetGameObject(), password->GetGameObject()}, panel);
        m->chooseALoginNamePanel = panel;
    }
    // Message.
    {
        engine::RectTransform* r = panelRoot("OKPanel");
        auto* panel = r->GetGameObject()->AddComponent<SSOOKPanel>();
        // Title and message start empty because their content changes with each message shown.
        panel->title = W::Label(r, "Title", "", 22, 30.f, 26.f, width - 60.f, 34.f, engine::TextAnchor::MiddleCenter);
        panel->message =
            W::Label(r, "Message", "", 16, 60.f, 100.f, width - 120.f, 200.f, engine::TextAnchor::MiddleCenter);
        engine::Text* standard = W::Label(r, "StandardIllustration", "\u2713", 28, width / 2.f - 20.f, 64.f, 40.f, 36.f,
                                          engine::TextAnchor::MiddleCenter);
        // Occupies exactly the same spot as the check mark, from 290 to 330 and so centred on 310;
        // only one of the two should be visible at a time.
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
        // The null entry holds the back slot so that OK stays at index 1, the confirm position.
        // Code walking this list must accept a null button.
        panel->_buttons = {nullptr, ok};
        m->okPanel = panel;
    }
    // Parented to the window instead of a panel, so hiding or switching panels does not remove it.
    // It starts at 562 and ends at 606, leaving 14 on the right to match its top offset.
    engine::Button* close = W::Button(window, "CloseButton", "SSO.Close", width - 58.f, 14.f, 44.f, 40.f);
    close->OnClick().Subscribe(guard(&SSOManager::Abort));
}

}  // namespace CorvaneNet::UserInterface::SSO

// The panels of the sign-in pop-up: the base (its buttons and the waiting mode), login or password, sign-up
// e-mail with the newsletter choice, choose a login name, and the message panel.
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
#include "ui/common/kit/OnOffToggler.h"

namespace CorvaneNet::UserInterface::SSO {

// Base of the panels. It knows buttons only by their position, which lets one waiting mode serve
// panels with different contents.
class SSOBasePanel : public engine::MonoBehaviour {
public:
    // The order matters: the form panels take index 1 as their confirm button, and
    // waitingButtonIndex counts in the same list. An entry may be dead, in which case it is
    // skipped but keeps its place.
    std::vector<engine::WeakRef<engine::Button>> _buttons;
    virtual void Show();
    virtual void Hide();
    void SwitchWaitingPanelMode(bool isWaiting, int waitingButtonIndex);
    // Reads the panel's own flag, the one Show and Hide set, not whether its parents are active.
    bool IsShown() const { return GetGameObject()->GetActiveSelf(); }
    engine::Button* ButtonAt(std::size_t index) const
    {
        // The bounds check lets callers ask for index 1 on a panel with fewer buttons and simply
        // get null.
        return index < _buttons.size() ? _buttons[index].Get() : nullptr;
    }
    Utils::ActivityIndicatorButton* WaitingButtonAt(std::size_t index) const;
};

// One text field that serves for a login name or a password, with an optional toggle for hiding
// the text and an error line. Any non-empty text is enough to confirm.
class SSOLoginAndPasswordPanel : public SSOBasePanel {
public:
    struct UI {
        engine::WeakRef<engine::InputField> inputField;
        engine::WeakRef<engine::Toggle> showPasswordToggle;
        engine::WeakRef<engine::GameObject> errorIndicator;
        engine::WeakRef<engine::Text> errorMessage;
    } _ui;
    // Raised with the field's text when the input is submitted; the panel itself takes no further
    // step.
    engine::Event<const std::string&> onSubmitInput;

    std::string Text() const;
    void SetText(const std::string& text);
    bool AreRequirementsMet() const { return !Text().empty(); }
    // Without a value the text already in the field is kept. This overload would hide the base
    // Show(), hence the using-declaration below it.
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

// Asks for an e-mail address; confirming depends on ValidEmail alone, not on the newsletter
// choice.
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
    // With false the typed address survives, for instance when the user comes back to the panel.
    void Show(bool resetEmail);
    using SSOBasePanel::Show;
    void OnValueChanged(const std::string& text);
};

// Takes a new login name and password. Whoever checks the name reports through ShowLoginNameState,
// and that state is part of the confirm condition.
class SSOChooseALoginNamePanel : public SSOBasePanel {
public:
    // Only Available allows confirming; Empty stands for no result to show.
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
    // Changed through ShowLoginNameState alone, which keeps message, spinner and confirm button in
    // step with it.
    LoginNameState _state = LoginNameState::Empty;
};

// Shows a title and a message with one of two illustrations and runs a stored action on OK. It
// does not hide itself; that is left to the action.
class SSOOKPanel : public SSOBasePanel {
public:
    enum class MessageType { Standard = 0, Error = 1 };
    engine::WeakRef<engine::Text> title, message;
    engine::WeakRef<engine::GameObject> standardIllustration, errorIllustration;
    void Show(const std::string& titleText, const std::string& messageText, std::function<void()> onOkAction,
              MessageType type);
    void OnOkButtonClicked();

private:
    // Empty when there is nothing to run, either because none was given or because OK has already
    // used it.
    std::function<void()> _onOkAction;
};

}  // namespace CorvaneNet::UserInterface::SSO

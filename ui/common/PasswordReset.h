// The password-reset button of the account pages (the profile and the community hub's account page): one reset
// e-mail asked at a time for the signed-in account, the button inert while it runs, and the outcome ("e-mail sent"
// or the error with its status) shown in place of the button.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/WeakRef.h"

namespace CorvaneNet::Network {
class OAuthGate;
}

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace UI {

class PasswordReset {
public:
    // Done gets no status on success and the error's status on failure.
    using Done = std::function<void(std::optional<int> errorStatus)>;
    // Starts a reset call; the function it returns cancels it, after which done is not called.
    using Sender = std::function<std::function<void()>(Done done)>;

    PasswordReset() = default;
    PasswordReset(const PasswordReset&) = delete;
    PasswordReset& operator=(const PasswordReset&) = delete;
    // A call still running is cancelled.
    ~PasswordReset();

    // The reset of the gate's signed-in account at the web API.
    static std::function<void()> Send(CorvaneNet::Network::OAuthGate& gate, Done done);
    // "CommunityHub.UserAccount.EmailSent", or "Standard.Error.MessageFormat" with the status.
    static std::string OutcomeText(std::optional<int> errorStatus);

    // Asks for the reset with the sender: ignored (false) while a call runs or without a sender. The button is
    // inert until the outcome, which then shows in the label (when there is one) in place of the button.
    bool Press(engine::Button* button, engine::Text* resultLabel, const Sender& send);
    // Cancels the running call; the button works again.
    void Cancel();
    bool Running() const { return static_cast<bool>(m_Cancel); }

private:
    std::function<void()> m_Cancel;
    engine::WeakRef<engine::Button> m_Button;
    // Calls that answer after this object is gone find it expired.
    std::shared_ptr<PasswordReset*> m_Self = std::make_shared<PasswordReset*>(this);
};

}  // namespace UI

/*
 * Runs one reset request at a time and turns its answer into a label text. Press hands the sender
 * a callback and keeps the cancel function it gets back; a filled m_Cancel is what marks a call as
 * running. The callback and Cancel both empty m_Cancel and free the button, so either one ends the
 * run.
 */
#include "ui/common/PasswordReset.h"

#include "engine/ui/Selectable.h"
#include "engine/ui/Graphics.h"
#include "foundation/Format.h"
#include "online/services/AccountSettingsCatalogue.h"
#include "online/services/LocalizedText.h"

namespace UI {

PasswordReset::~PasswordReset() { Cancel(); }

std::function<void()> PasswordReset::Send(CorvaneNet::Network::OAuthGate& gate, Done done)
{
    auto call = std::make_shared<CorvaneNet::Network::RestApi::UserPasswordResetPasswordEndpoint>(std::nullopt, &gate);
    auto cancelled = std::make_shared<bool>(false);
    call->Execute([cancelled, done = std::move(done)](CorvaneNet::Network::WebErrorPtr error) {
        if (*cancelled) return;
        done(error ? std::optional<int>(error->status) : std::nullopt);
    });
    // The flag goes up before Abort, so an answer that the abort itself brings is dropped as well.
    return [call, cancelled] {
        *cancelled = true;
        call->Abort();
    };
}

std::string PasswordReset::OutcomeText(std::optional<int> errorStatus)
{
    using CorvaneNet::Foundation::Localization::LocalizedText;
    return errorStatus ? Orvo::Format(LocalizedText::Text("Standard.Error.MessageFormat"), *errorStatus)
                       : LocalizedText::Text("CommunityHub.UserAccount.EmailSent");
}

bool PasswordReset::Press(engine::Button* button, engine::Text* resultLabel, const Sender& send)
{
    if (m_Cancel || !send) return false;
    m_Button = button;
    if (button) button->SetInteractable(false);
    // The lock fails once the object is gone, as m_Self is its lasting owner; the callback then
    // touches no member.
    std::weak_ptr<PasswordReset*> self = m_Self;
    engine::WeakRef<engine::Text> label(resultLabel);
    auto answered = std::make_shared<bool>(false);
    auto cancel = send([self, label, answered](std::optional<int> errorStatus) {
        *answered = true;
        auto alive = self.lock();
        if (!alive) return;
        PasswordReset& reset = **alive;
        reset.m_Cancel = nullptr;
        engine::Button* b = reset.m_Button.Get();
        if (b) b->SetInteractable(true);
        if (engine::Text* text = label.Get()) {
            text->SetText(OutcomeText(errorStatus));
            text->GetGameObject()->SetActive(true);
            // Hidden just when the label could be shown; without a label the button stays, ready
            // for another press.
            if (b) b->GetGameObject()->SetActive(false);
        }
    });
    // A sender may answer at once.
    if (!*answered) m_Cancel = std::move(cancel);
    return true;
}

void PasswordReset::Cancel()
{
    if (!m_Cancel) return;
    // Emptied before the call, so a nested Cancel returns at the first check.
    auto cancel = std::move(m_Cancel);
    m_Cancel = nullptr;
    cancel();
    if (engine::Button* b = m_Button.Get()) b->SetInteractable(true);
}

}  // namespace UI

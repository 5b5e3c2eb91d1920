/*
 * Turns a press into a notification that carries one premade sentence's code, and keeps the label
 * in step with the language. Build hooks the click to Send, SetData stores a copy of the sentence,
 * and both SetData and the language event redraw through ShowText. The language subscription lasts
 * only from OnEnable to OnDisable.
 */
#include "ui/hub/ChatCodeButton.h"

#include "app/LocalizationInterface.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "online/hub/HubOnlineServices.h"
#include "online/services/LocalizedText.h"
#include "ui/hub/ChatControllerNotifications.h"

namespace CorvaneNet::UserInterface {

ChatCodeButton* ChatCodeButton::Build(engine::Transform* parent)
{
    engine::Button* button = engine::UiFactory::CreateButton(parent, "");
    button->GetGameObject()->SetName("ChatCodeButton");
    auto* code = button->GetGameObject()->AddComponent<ChatCodeButton>();
    code->_textField = button->GetGameObject()->GetComponentInChildren<engine::Text>();
    // Held weakly, so a click that arrives after the component is gone does nothing.
    engine::WeakRef<ChatCodeButton> self(code);
    button->OnClick().Subscribe([self] {
        if (self) self->Send();
    });
    return code;
}

void ChatCodeButton::SetData(const Sentence& entry)
{
    _premadeSentenceData = entry;
    ShowText();
}

void ChatCodeButton::ShowText()
{
    if (_textField && _premadeSentenceData)
        _textField->SetText(Foundation::Localization::LocalizedText::Text(_premadeSentenceData->TranslationKeyResum));
}

void ChatCodeButton::Send()
{
    if (!_premadeSentenceData) return;
    if (HubOnlineServices* services = HubOnlineServices::Current())
        services->Notifications().PostNotification(
            NewPremadeSentenceForChatControllerNotification(_premadeSentenceData->Code));
}

void ChatCodeButton::OnEnable()
{
    engine::WeakRef<ChatCodeButton> self(this);
    m_LanguageToken = LocalizationInterface::OnLanguageChanged().Subscribe([self](const std::string&) {
        if (self) self->ShowText();
    });
    // No language event reaches a disabled button, so the label is read again in case the language
    // changed meanwhile.
    ShowText();
}

void ChatCodeButton::OnDisable() { LocalizationInterface::OnLanguageChanged().Unsubscribe(m_LanguageToken); }

}  // namespace CorvaneNet::UserInterface

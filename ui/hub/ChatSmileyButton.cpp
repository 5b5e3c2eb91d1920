/*
 * Makes a smiley button whose text is both its label and the message it sends. Build stores the
 * text and hooks the click to Send, which posts it with broadcast code 0.
 */
#include "ui/hub/ChatSmileyButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/UiFactory.h"
#include "online/hub/HubOnlineServices.h"
#include "ui/hub/ChatControllerNotifications.h"

namespace CorvaneNet::UserInterface {

ChatSmileyButton* ChatSmileyButton::Build(engine::Transform* parent, const std::string& smileyText)
{
    engine::Button* button = engine::UiFactory::CreateButton(parent, smileyText);
    button->GetGameObject()->SetName("Smiley " + smileyText);
    auto* smiley = button->GetGameObject()->AddComponent<ChatSmileyButton>();
    smiley->SmileyText = smileyText;
    // A weak reference, so a late click on a destroyed component is ignored.
    engine::WeakRef<ChatSmileyButton> self(smiley);
    button->OnClick().Subscribe([self] {
        if (self) self->Send();
    });
    return smiley;
}

void ChatSmileyButton::Send()
{
    // Without current services the press is dropped, not kept for later.
    if (HubOnlineServices* services = HubOnlineServices::Current())
        services->Notifications().PostNotification(NewMessageForChatControllerNotification(SmileyText, 0));
}

}  // namespace CorvaneNet::UserInterface

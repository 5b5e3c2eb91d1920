// What the chat page's one-press senders post to the chat controller, through the online services' notification
// centre and without a subject: a message with its broadcast code (a smiley), or the code of a premade sentence.
#pragma once

#include <cstdint>
#include <string>

#include "app/Notification.h"

namespace CorvaneNet::UserInterface {

class NewMessageForChatControllerNotification : public Foundation::Notification {
public:
    static constexpr const char* Identifier = "NewMessageForChatControllerNotification";
    NewMessageForChatControllerNotification(std::string message, int broadCastCode)
        : Notification(Identifier), Message(std::move(message)), BroadCastCode(broadCastCode)
    {}
    std::string Message;
    int BroadCastCode = 0;
};

class NewPremadeSentenceForChatControllerNotification : public Foundation::Notification {
public:
    static constexpr const char* Identifier = "NewPremadeSentenceForChatControllerNotification";
    explicit NewPremadeSentenceForChatControllerNotification(std::int32_t code) : Notification(Identifier), Code(code)
    {}
    std::int32_t Code = 0;
};

}  // namespace CorvaneNet::UserInterface

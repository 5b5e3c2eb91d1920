// A button of the chat page that sends one smiley as a message of its own.
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"

namespace CorvaneNet::UserInterface {

class ChatSmileyButton : public engine::MonoBehaviour {
public:
    std::string SmileyText;

    // The button labelled with its smiley under the parent.
    static ChatSmileyButton* Build(engine::Transform* parent, const std::string& smileyText);
    // Posts the smiley to the chat controller, broadcast code 0.
    void Send();
};

}  // namespace CorvaneNet::UserInterface

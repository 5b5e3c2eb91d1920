// The chat page's panel of premade sentences: one button per sentence of its data, in order, each watched by the
// panel's pointer system, so that the panel fades out once the pointer has been over its buttons and left them.
#pragma once

#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "online/server/CodeInterpreter.h"
#include "ui/hub/ChatCodeButton.h"
#include "ui/hub/kit/PointerOverSystem.h"

namespace CorvaneNet::UserInterface {

class ChatCodeSystem : public engine::MonoBehaviour {
public:
    Network::ScalableServer::Chat::PremadeSentenceData _premadeSentenceData;
    // The button template: makes one under the panel.
    std::function<ChatCodeButton*(engine::Transform*)> _childModel = &ChatCodeButton::Build;
    engine::WeakRef<PointerOverSystem> _pointerSystem;

protected:
    void Awake() override;
};

}  // namespace CorvaneNet::UserInterface

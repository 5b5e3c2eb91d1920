// A button of the premade-sentence panel: labelled with its sentence's short text (in the current language), it
// sends the sentence's code; without a sentence it sends nothing.
#pragma once

#include <optional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Graphics.h"
#include "online/server/CodeInterpreter.h"

namespace CorvaneNet::UserInterface {

class ChatCodeButton : public engine::MonoBehaviour {
public:
    using Sentence = Network::ScalableServer::Chat::PremadeSentenceData::Data;

    engine::WeakRef<engine::Text> _textField;
    std::optional<Sentence> _premadeSentenceData;

    // An empty button (the panel's template) under the parent.
    static ChatCodeButton* Build(engine::Transform* parent);
    void SetData(const Sentence& entry);
    void Send();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowText();
    engine::EventToken m_LanguageToken = 0;
};

}  // namespace CorvaneNet::UserInterface

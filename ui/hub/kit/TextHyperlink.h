// Makes the links of a rich text clickable: a click on a link raises OnHyperlinkClicked with the link's id as
// written in the text's link markup. OpenInBrowser is the handler of web links: it opens https addresses (and
// nothing else) through the engine's URL opener.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphics.h"

namespace CorvaneNet::UserInterface {

using HyperlinkEvent = engine::Event<const std::string&>;

class TextHyperlink : public engine::MonoBehaviour, public engine::IPointerClickHandler {
public:
    HyperlinkEvent OnHyperlinkClicked;

    void OnPointerClick(engine::PointerEventData& data) override;
    // Opens the link in the desktop's browser when it is an https address; false (logged) otherwise.
    static bool OpenInBrowser(const std::string& link);

protected:
    void Awake() override;

private:
    engine::WeakRef<engine::Text> _text;
};

}  // namespace CorvaneNet::UserInterface

/*
 * Looks up the link under a click and raises its id as an event; a click that hits no link, or
 * finds no text component, does nothing.
 */
#include "ui/hub/kit/TextHyperlink.h"

#include "engine/core/UrlOpener.h"

namespace CorvaneNet::UserInterface {

void TextHyperlink::Awake() { _text = GetComponent<engine::Text>(); }

void TextHyperlink::OnPointerClick(engine::PointerEventData& data)
{
    engine::Text* text = _text.Get();
    if (!text) return;
    std::string link = text->FindLinkAt(data.position);
    if (link.empty()) return;
    OnHyperlinkClicked.Raise(link);
}

bool TextHyperlink::OpenInBrowser(const std::string& link) { return engine::UrlOpener::Open(link); }

}  // namespace CorvaneNet::UserInterface

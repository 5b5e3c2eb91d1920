/*
 * Makes a bold, accent-coloured label with no text and puts the counter on the label's own object,
 * so later text goes straight to it.
 */
#include "ui/hud/ResourceCounter.h"

#include "engine/core/GameObject.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"

namespace UI {

ResourceCounter* ResourceCounter::Build(engine::Transform* parent)
{
    engine::Text* text =
        HudWidgets::Label(parent, "ResourceCounter", "", 18, 36.f, -22.f, 80.f, 22.f, engine::TextAnchor::MiddleLeft);
    text->fontStyle = engine::Text::FontStyle::Bold;
    text->color = HudLook::Accent();
    auto* counter = text->GetGameObject()->AddComponent<ResourceCounter>();
    counter->Text = text;
    return counter;
}

void ResourceCounter::SetText(const std::string& text)
{
    // Without Build, Text is still null and the call does nothing.
    if (Text) HudWidgets::SetText(Text, text);
}

}  // namespace UI

/*
 * Sets the image's sprite from the table entry found for the display mode, on enabling and on each
 * mode change while enabled.
 */
#include "ui/hub/kit/ImageModifier.h"

#include "ui/hub/kit/DisplayModeSettings.h"

namespace CorvaneNet::UserInterface {

using Preferences = DisplayPreferences;

void ImageModifier::Awake() { _image = GetComponent<engine::Image>(); }

void ImageModifier::OnEnable()
{
    engine::WeakRef<ImageModifier> self(this);
    m_Token = Preferences::Current().InterfaceDisplayModeDidChange.Subscribe([self] {
        if (self) self->_Display();
    });
    // The mode may have changed while the component was not subscribed.
    _Display();
}

void ImageModifier::OnDisable()
{
    if (!Preferences::IsQuitting()) Preferences::Current().InterfaceDisplayModeDidChange.Unsubscribe(m_Token);
}

void ImageModifier::_Display()
{
    const DisplayModeToSprite* entry = FindForCurrentModeOrGeneric(displayModeToSprite);
    // Without an entry the image keeps its present sprite.
    if (entry && _image) _image->sprite = entry->sprite;
}

}  // namespace CorvaneNet::UserInterface

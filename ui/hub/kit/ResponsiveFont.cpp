/*
 * Rounds the size for the current display mode into the text component found in Awake, on enabling
 * and again at each mode event.
 */
#include "ui/hub/kit/ResponsiveFont.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace CorvaneNet::UserInterface {

using Preferences = DisplayPreferences;

void ResponsiveFont::Awake() { _text = GetComponent<engine::Text>(); }

float ResponsiveFont::FontSizeForDisplayMode(DisplayMode) const
{
    switch (Preferences::Current().GetInterfaceDisplayMode()) {
    case DisplayMode::Big: return bigFontSize;
    case DisplayMode::Small: return smallFontSize;
    default: return regularFontSize;
    }
}

void ResponsiveFont::OnEnable()
{
    engine::WeakRef<ResponsiveFont> self(this);
    m_Subscription = Preferences::Current().InterfaceDisplayModeDidChange.Subscribe([self] {
        // The weak reference turns a late event into a no-op once the component is gone.
        if (self) self->_ModifyFontSize();
    });
    _ModifyFontSize();
}

void ResponsiveFont::OnDisable()
{
    if (Preferences::IsQuitting()) return;
    Preferences::Current().InterfaceDisplayModeDidChange.Unsubscribe(m_Subscription);
    m_Subscription = 0;
}

void ResponsiveFont::_ModifyFontSize()
{
    if (engine::Text* text = _text.Get()) {
        // Rounds to the nearest whole size, so 13.5 becomes 14 where a plain cast would give 13.
        text->fontSize = static_cast<int>(std::lround(FontSizeForDisplayMode(DisplayMode::Unknown)));
        text->SetAllDirty();
        if (auto* rect = text->GetRectTransform()) rect->MarkLayoutDirty();
    }
    // Raised on each call, even when there is no text or the size came out the same.
    OnFontIsResized.Raise();
}

}  // namespace CorvaneNet::UserInterface

/*
 * Copies the sizes listed for the current display mode into the layout element on the same object.
 * Awake finds that element once, OnEnable subscribes to mode changes and applies the values, and
 * OnDisable drops the subscription.
 */
#include "ui/hub/kit/LayoutElementModifier.h"

#include "ui/hub/kit/DisplayModeSettings.h"

namespace CorvaneNet::UserInterface {

using Preferences = DisplayPreferences;

void LayoutElementModifier::Awake() { _layoutElement = GetComponent<engine::LayoutElement>(); }

void LayoutElementModifier::OnEnable()
{
    engine::WeakRef<LayoutElementModifier> self(this);
    m_Token = Preferences::Current().InterfaceDisplayModeDidChange.Subscribe([self] {
        if (self) self->_Display();
    });
    // A mode change raised while this was disabled went unheard, so the values are brought up to
    // date here.
    _Display();
}

void LayoutElementModifier::OnDisable()
{
    if (!Preferences::IsQuitting()) Preferences::Current().InterfaceDisplayModeDidChange.Unsubscribe(m_Token);
}

void LayoutElementModifier::_Display()
{
    const DisplayModeToLayoutElement* e = FindForCurrentModeOrGeneric(displayModeToLayoutElementParameters);
    engine::LayoutElement* element = _layoutElement.Get();
    // With no fitting entry or no layout element, the present sizes stay as they are.
    if (!e || !element) return;
    element->ignoreLayout = e->ignoreLayout;
    element->minWidth = e->minWidth;
    element->minHeight = e->minHeight;
    element->preferredWidth = e->preferredWidth;
    element->preferredHeight = e->preferredHeight;
    element->flexibleWidth = e->flexibleWidth;
    element->flexibleHeight = e->flexibleHeight;
    element->layoutPriority = e->layoutPriority;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform())) rect->MarkLayoutDirty();
}

}  // namespace CorvaneNet::UserInterface

// Layout sizes per display mode for the layout element on the same object.
#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Layout.h"
#include "ui/hub/kit/DisplayPreferences.h"

namespace CorvaneNet::UserInterface {

class LayoutElementModifier : public engine::MonoBehaviour {
public:
    struct DisplayModeToLayoutElement {
        DisplayPreferences::DisplayMode displayMode = DisplayPreferences::DisplayMode::Unknown;
        bool ignoreLayout = false;
        // _Display copies every size, so a value left at -1 replaces what the layout element had
        // instead of leaving it alone.
        float minWidth = -1.f, minHeight = -1.f;
        float preferredWidth = -1.f, preferredHeight = -1.f;
        float flexibleWidth = -1.f, flexibleHeight = -1.f;
        int layoutPriority = 1;
    };
    std::vector<DisplayModeToLayoutElement> displayModeToLayoutElementParameters;
    // Changing the list applies nothing by itself; call this afterwards to use the new values
    // before the next mode change.
    void _Display();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Empty when the object has no layout element, and _Display then does nothing.
    engine::WeakRef<engine::LayoutElement> _layoutElement;
    engine::EventToken m_Token = 0;
};

}  // namespace CorvaneNet::UserInterface

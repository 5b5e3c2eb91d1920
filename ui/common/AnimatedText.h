// A text field whose every change plays one change trigger of its animator before the new text shows.
#pragma once

#include <string>

#include "app/GenericAnimatedValue.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Graphics.h"

namespace UI {

class AnimatedText : public Orvo::GenericAnimatedValue<std::string> {
public:
    std::string m_changeValueTriggerAnimParam = "Change";
    engine::WeakRef<engine::Text> m_textField;

    engine::Text* TextField() const { return m_textField.Get(); }

protected:
    void SetValue(const std::string& valueToWrite) override;
    std::string GetTriggerToSet(const std::string& oldValue, const std::string& newValue) override;
};

}  // namespace UI

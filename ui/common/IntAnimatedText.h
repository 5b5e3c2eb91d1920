// A number field: a rise plays the increase trigger, a fall the decrease trigger, an equal value shows at
// once. The preview triggers hint at a coming change (the trade level a choice would reach).
#pragma once

#include <string>

#include "app/GenericAnimatedValue.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Graphics.h"

namespace UI {

class IntAnimatedText : public Orvo::GenericAnimatedValue<int> {
public:
    // Raised after each written value.
    engine::Event<> OnValueSet;

    std::string m_previewIncreaseTriggerAnimParam = "PreviewIncrease";
    std::string m_previewDecreaseTriggerAnimParam = "PreviewDecrease";
    std::string m_increaseTriggerAnimParam = "Increase";
    std::string m_decreaseTriggerAnimParam = "Decrease";
    engine::WeakRef<engine::Text> m_textField;

    engine::Text* TextField() const { return m_textField.Get(); }
    // Fires the preview trigger of a rise or of a fall when there is an animator.
    void Preview(bool increase);
    // Shows a number at once (no animation).
    void ShowValue(int value) { SetValue(value); }

protected:
    void SetValue(const int& valueToWrite) override;
    std::string GetTriggerToSet(const int& oldValue, const int& newValue) override;
};

}  // namespace UI

// One resource of a payment: its icon, the amount put in and the arrows that change it within a minimum and
// a maximum. The arrows up are withheld once the cost is covered.
#pragma once

#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"
#include "model/QV_RulesTypes.h"

namespace UI {

class ResourceConversionPanel : public engine::MonoBehaviour {
public:
    EResourceType m_ResourceType = EResourceType::Heat;
    engine::Text* m_TxtResourceAmount = nullptr;
    engine::Image* m_ResourceImage = nullptr;
    engine::Button* m_BtnUpArrow = nullptr;
    engine::Button* m_BtnDownArrow = nullptr;
    bool m_SetUninteractableInsteadOfDisabled = true;
    int CurrentAmount = 0;
    int MinResourceAmount = 0;
    int MaxResourceAmount = 0;
    int ConversionRate = 0;

    static ResourceConversionPanel* Build(engine::Transform* parent, EResourceType type, float x, float y);
    EResourceType ResourceType() const { return m_ResourceType; }
    void Initialize(int min, int max, int rate, std::function<void(ResourceConversionPanel&)> onAmountChanged,
                    std::function<int()> getCurrentCost);
    void SetResourceAmount(int amount);
    void IncrementAmount() { SetResourceAmount(CurrentAmount + 1); }
    void DecrementAmount() { SetResourceAmount(CurrentAmount - 1); }
    void SetMaxResourceAmount(int max);
    void SetMinResourceAmount(int min);
    void CheckButtons();
    void Enable(bool enabled);
    bool IsEnabled() const { return GetEnabled(); }
    void ResetValues();
    bool UpAvailable() const { return m_UpAvailable; }
    bool DownAvailable() const { return m_DownAvailable; }

private:
    void SetButton(engine::Button* button, bool available);
    std::function<void(ResourceConversionPanel&)> m_OnAmountChanged;
    std::function<int()> m_GetCurrentCost;
    bool m_UpAvailable = false, m_DownAvailable = false;
};

}  // namespace UI

/*
 * Lays out an amount stepper for one resource and keeps its number inside the limits given to
 * Initialize. Arrow clicks go through SetResourceAmount, which clamps, shows the number, tells the
 * listener and refreshes the arrows. Before Initialize both limits are 0, so a click cannot move
 * the amount.
 */
#include "ui/common/ResourceConversionPanel.h"

#include "foundation/Format.h"
#include "foundation/Log.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"

namespace UI {

ResourceConversionPanel* ResourceConversionPanel::Build(engine::Transform* parent, EResourceType type, float x, float y)
{
    using namespace HudWidgets;
    engine::RectTransform* root =
        Rect(parent, "Conversion_" + Orvo::EnumInfo<EResourceType>::GetName(type), x, y, 150.f, 34.f);
    auto* panel = root->GetGameObject()->AddComponent<ResourceConversionPanel>();
    panel->m_ResourceType = type;
    panel->m_ResourceImage = ResourceDisc(root, "Icon", type, 0.f, 4.f, 26.f);
    panel->m_BtnDownArrow = Button(root, "Down", "\u2212", 32.f, 2.f, 30.f, 30.f, 16);
    panel->m_TxtResourceAmount =
        Label(root, "Amount", "0", 17, 64.f, 2.f, 44.f, 30.f, engine::TextAnchor::MiddleCenter);
    panel->m_TxtResourceAmount->fontStyle = engine::Text::FontStyle::Bold;
    panel->m_BtnUpArrow = Button(root, "Up", "+", 110.f, 2.f, 30.f, 30.f, 16);
    panel->m_BtnDownArrow->OnClick().Subscribe([panel] { panel->DecrementAmount(); });
    panel->m_BtnUpArrow->OnClick().Subscribe([panel] { panel->IncrementAmount(); });
    return panel;
}

// An empty range switches the panel off and returns before anything is stored, so limits and
// callbacks from an earlier call stay as they were.
void ResourceConversionPanel::Initialize(int min, int max, int rate,
                                         std::function<void(ResourceConversionPanel&)> onAmountChanged,
                                         std::function<int()> getCurrentCost)
{
    if (min > max) {
        Enable(false);
        Orvo::Log::Error(
            Orvo::Format("Min resource amount ({0}) > Max resource amount ({1}) that is impossible case. Check "
                         "condition before instanciating that panel",
                         min, max),
            this);
        return;
    }
    MinResourceAmount = min;
    MaxResourceAmount = max;
    ConversionRate = rate;
    m_OnAmountChanged = std::move(onAmountChanged);
    m_GetCurrentCost = std::move(getCurrentCost);
    // Limits and callbacks must be in place first, because this call clamps against them and may
    // already notify. A fresh panel at 0 with a minimum of 1 reports the change; with a minimum of
    // 0 it reports nothing.
    SetResourceAmount(min);
}

void ResourceConversionPanel::SetResourceAmount(int amount)
{
    // The maximum is applied last, so it wins if the limits cross. With limits 1 to 5, a request
    // for 6 gives 5 and a request for 0 gives 1.
    const int clamped = std::min(std::max(amount, MinResourceAmount), MaxResourceAmount);
    const int previous = CurrentAmount;
    CurrentAmount = clamped;
    HudWidgets::SetText(m_TxtResourceAmount, std::to_string(clamped));
    // The listener reads the new amount from the panel, so it runs after the store and only on a
    // real change. The arrows are checked afterwards because the listener may alter what the cost
    // callback returns.
    if (clamped != previous && m_OnAmountChanged) m_OnAmountChanged(*this);
    CheckButtons();
}

void ResourceConversionPanel::SetMaxResourceAmount(int max)
{
    MaxResourceAmount = max;
    if (CurrentAmount >= max) {
        SetResourceAmount(max);
    } else {
        SetResourceAmount(CurrentAmount);
        SetButton(m_BtnUpArrow, true);
    }
}

void ResourceConversionPanel::SetMinResourceAmount(int min)
{
    MinResourceAmount = min;
    // At amount 3, a minimum of 2 only frees the down arrow, while 3 or more goes through the
    // clamp and blocks it.
    if (min < CurrentAmount) SetButton(m_BtnDownArrow, true);
    else SetResourceAmount(min);
}

void ResourceConversionPanel::CheckButtons()
{
    SetButton(m_BtnDownArrow, CurrentAmount > MinResourceAmount);
    // Without a cost callback the maximum alone limits the up arrow.
    SetButton(m_BtnUpArrow, CurrentAmount < MaxResourceAmount && (!m_GetCurrentCost || m_GetCurrentCost() > 0));
}

void ResourceConversionPanel::SetButton(engine::Button* button, bool available)
{
    if (button == m_BtnUpArrow) m_UpAvailable = available;
    if (button == m_BtnDownArrow) m_DownAvailable = available;
    if (!button) return;
    if (m_SetUninteractableInsteadOfDisabled) button->SetInteractable(available);
    else button->GetGameObject()->SetActive(available);
}

void ResourceConversionPanel::Enable(bool enabled)
{
    SetEnabled(enabled);
    GetGameObject()->SetActive(enabled);
}

void ResourceConversionPanel::ResetValues()
{
    // The amount is written directly instead of through SetResourceAmount, so a reset notifies
    // nobody.
    m_OnAmountChanged = nullptr;
    m_GetCurrentCost = nullptr;
    CurrentAmount = MinResourceAmount = MaxResourceAmount = ConversionRate = 0;
    HudWidgets::SetText(m_TxtResourceAmount, "0");
}

}  // namespace UI

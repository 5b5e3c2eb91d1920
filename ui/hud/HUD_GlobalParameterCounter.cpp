/*
 * Shows a parameter as a number in a small box, with highlights, a flash and an optional maximum.
 * Both Build functions go through BuildAs, which creates the shared widgets for either counter
 * type. SetCounter stores the value and queues an update, and Update writes the text after one
 * delay and ends the update after another. PreUpdateCounterText and PostUpdateCounterText run
 * around this, and the counter with a maximum uses them for its indicators.
 */
#include "ui/hud/HUD_GlobalParameterCounter.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Time.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"

namespace UI {
namespace {
// Gives a colour as eight hex digits, RRGGBBAA, for the rich text tags. Channels are clamped and
// rounded, so 0.5 becomes 128, written 80. The clamp also keeps each channel to two digits, which
// together with the ending zero fill the nine characters exactly.
std::string Hex(engine::Color c)
{
    auto byte = [](float v) { return static_cast<unsigned>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return text;
}
}  // namespace

// T has to be a counter type with these members, as the shared widgets are stored straight into
// it.
template <typename T>
T* HUD_GlobalParameterCounter::BuildAs(engine::Transform* parent, const std::string& name, float x, float y, float w,
                                       float h)
{
    using namespace HudWidgets;
    engine::Image* back = Panel(parent, name, HudLook::SurfaceLight(), x, y, w, h, 6.f);
    auto* counter = back->GetGameObject()->template AddComponent<T>();
    // The highlights and the flash are created before the text, so they lie behind the number.
    counter->GainHighlight =
        Panel(back->GetTransform(), "GainHighlight", engine::Color{1.f, 0.93f, 0.6f, 0.35f}, 0.f, 0.f, w, h, 6.f);
    counter->GainHighlight->SetEnabled(false);
    counter->MissingRequirementHighlight = Panel(back->GetTransform(), "MissingRequirementHighlight",
                                                 engine::Color{0.94f, 0.4f, 0.2f, 0.45f}, 0.f, 0.f, w, h, 6.f);
    counter->MissingRequirementHighlight->SetEnabled(false);
    counter->FXAnimation = Panel(back->GetTransform(), "FXAnimation", engine::Color::Clear(), 0.f, 0.f, w, h, 6.f);
    counter->FXAnimation->outlineColor = HudLook::Accent();
    counter->FXAnimation->outlineWidth = 2.f;
    counter->FXAnimation->raycastTarget = false;
    counter->FXAnimation->SetEnabled(false);
    counter->CounterText =
        Label(back->GetTransform(), "CounterText", "0", 16, 6.f, 0.f, w - 12.f, h, engine::TextAnchor::MiddleCenter);
    counter->CounterText->fontStyle = engine::Text::FontStyle::Bold;
    counter->ChangeOfValueIndicator =
        Panel(back->GetTransform(), "ChangeOfValueIndicator", HudLook::Accent(), w - 8.f, 2.f, 6.f, 6.f, 3.f)
            ->GetGameObject();
    counter->ChangeOfValueIndicator->SetActive(false);
    return counter;
}

HUD_GlobalParameterCounter* HUD_GlobalParameterCounter::Build(engine::Transform* parent, const std::string& name,
                                                              float x, float y, float w, float h)
{
    return BuildAs<HUD_GlobalParameterCounter>(parent, name, x, y, w, h);
}

// Stores the value in any case, but an inactive counter stops there and leaves its text and
// indicators alone.
void HUD_GlobalParameterCounter::SetCounter(int value, bool withDelays)
{
    m_CounterValue = value;
    if (!GetGameObject()->IsActiveInHierarchy()) return;
    // One flag serves the whole queue, so the latest call decides the delays of updates still
    // waiting as well.
    m_WithDelays = withDelays;
    PreUpdateCounterText();
    // Lit before Update runs, because without delays Update finishes the change within this call
    // and must be able to switch it off again.
    ChangeOfValueIndicator->SetActive(true);
    // The two lists are parallel, seconds gone and whether the text was written, so entries must
    // be added and erased in both together.
    m_Updates.push_back(0.f);
    m_Written.push_back(false);
    // Called directly so that a change without delays shows at once and not on the next frame.
    Update();
}

void HUD_GlobalParameterCounter::TriggerFXAnimation()
{
    if (!FXAnimation) return;
    // A call during a flash starts it afresh; a negative time means that none is running.
    m_FXElapsed = 0.f;
    FXAnimation->SetEnabled(true);
    FXAnimation->color = engine::Color{1.f, 1.f, 1.f, 0.35f};
}

void HUD_GlobalParameterCounter::Update()
{
    if (m_FXElapsed >= 0.f && FXAnimation) {
        // The flash fades over 0.6 s.
        m_FXElapsed += engine::Time::GetDeltaTime();
        const float left = std::max(0.f, 1.f - m_FXElapsed / 0.6f);
        // Fill and outline fade together: halfway, at 0.3 seconds, the fill's alpha is 0.175 and
        // the outline's 0.5.
        FXAnimation->color.a = 0.35f * left;
        FXAnimation->outlineColor.a = left;
        if (left <= 0.f) {
            FXAnimation->SetEnabled(false);
            // The outline's alpha is restored here because TriggerFXAnimation resets only the fill
            // colour.
            FXAnimation->outlineColor.a = 1.f;
            m_FXElapsed = -1.f;
        }
    }
    // Negative delays count as zero.
    const float pre = m_WithDelays && PreCounterTextChangeDelay >= 0.f ? PreCounterTextChangeDelay : 0.f;
    const float post = m_WithDelays && PostCounterTextChangeDelay >= 0.f ? PostCounterTextChangeDelay : 0.f;
    // With delays of 0.5 and 0.3, an update writes the text on the first pass at or after 0.5
    // seconds and leaves the queue at or after 0.8. The index advances only for entries that stay,
    // since erasing moves the next one into its place.
    for (std::size_t i = 0; i < m_Updates.size();) {
        if (!m_Written[i] && m_Updates[i] >= pre) {
            HudWidgets::SetText(CounterText, GetCounterText());
            m_Written[i] = true;
        }
        if (m_Written[i] && m_Updates[i] >= pre + post) {
            m_Updates.erase(m_Updates.begin() + static_cast<std::ptrdiff_t>(i));
            m_Written.erase(m_Written.begin() + static_cast<std::ptrdiff_t>(i));
            // The change ends only when the last waiting update is done, so overlapping changes
            // keep the indicator lit throughout. It is switched off before PostUpdateCounterText,
            // which may light it again.
            if (m_Updates.empty()) {
                ChangeOfValueIndicator->SetActive(false);
                PostUpdateCounterText();
            }
            continue;
        }
        m_Updates[i] += engine::Time::GetDeltaTime();
        ++i;
    }
}

void HUD_GlobalParameterCounter::ShowHighlight(bool on) { GainHighlight->SetEnabled(on); }
void HUD_GlobalParameterCounter::ShowMissingRequirementHighlight(bool on)
{
    MissingRequirementHighlight->SetEnabled(on);
}

HUD_GlobalParameterCounterWithMaximum* HUD_GlobalParameterCounterWithMaximum::Build(engine::Transform* parent,
                                                                                    const std::string& name, float x,
                                                                                    float y, float w, float h)
{
    auto* counter = BuildAs<HUD_GlobalParameterCounterWithMaximum>(parent, name, x, y, w, h);
    counter->NumeratorColor = HudLook::Text();
    counter->DenominatorIncompleteColor = HudLook::MutedText();
    counter->DenominatorCompleteColor = HudLook::ParameterColor(EGlobalParameter::OceanLevel);
    counter->MaximumValueIndicator =
        HudWidgets::Label(counter->GetTransform(), "MaximumValueIndicator", "\u2713", 12, 2.f, 0.f, 14.f, h)
            ->GetGameObject();
    counter->MaximumValueIndicator->SetActive(false);
    return counter;
}

// Colours the value and the maximum separately: 5 of 9 shows the "/9" in the incomplete colour,
// and 9 of 9 in the complete one.
std::string HUD_GlobalParameterCounterWithMaximum::GetCounterText() const
{
    const engine::Color denominator =
        m_CounterValue < m_MaxCounterValue ? DenominatorIncompleteColor : DenominatorCompleteColor;
    return "<color=#" + Hex(NumeratorColor) + ">" + std::to_string(m_CounterValue) + "</color><color=#" +
           Hex(denominator) + ">/" + std::to_string(m_MaxCounterValue) + "</color>";
}

// Runs straight from SetCounter, so the tick follows the new value before any text delay has
// passed.
void HUD_GlobalParameterCounterWithMaximum::PreUpdateCounterText()
{
    MaximumValueIndicator->SetActive(m_CounterValue >= m_MaxCounterValue);
}

// Update has just switched the indicator off; at the maximum it is lit again and stays on.
void HUD_GlobalParameterCounterWithMaximum::PostUpdateCounterText()
{
    if (m_CounterValue >= m_MaxCounterValue) ChangeOfValueIndicator->SetActive(true);
}

}  // namespace UI

#include "ui/hud/HUD_GlobalParameterBar.h"

#include <cmath>

#include "engine/core/Time.h"
#include "foundation/Log.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"

namespace UI {

void HUD_GlobalParameterBarNumber::SetState(EGlobalParameterNumberState state)
{
    State = state;
    switch (state) {
    case EGlobalParameterNumberState::Initial: NumberText->color = InitialColor; break;
    case EGlobalParameterNumberState::Incomplete: NumberText->color = IncompleteColor; break;
    case EGlobalParameterNumberState::Active: NumberText->color = ActiveColor; break;
    case EGlobalParameterNumberState::Complete: NumberText->color = InitialColor; break;
    default:
        Orvo::Log::Fatal("Global parameter state : " + std::to_string(static_cast<int>(state)) + " unsupported!");
        return;
    }
    NumberText->fontStyle =
        state == EGlobalParameterNumberState::Active ? engine::Text::FontStyle::Bold : engine::Text::FontStyle::Normal;
    if (Background) Background->color.a = state == EGlobalParameterNumberState::Active ? 1.f : 0.f;
}

HUD_GlobalParameterBar* HUD_GlobalParameterBar::Build(engine::Transform* parent, EGlobalParameter parameter, float x,
                                                      float y, float w, float h)
{
    using namespace HudWidgets;
    const char* names[] = {"TemperatureBar", "OxygenBar", "OceanBar", "DroviaBar"};
    engine::RectTransform* root = Rect(parent, names[static_cast<int>(parameter) & 3], x, y, w, h);
    auto* bar = root->GetGameObject()->AddComponent<HUD_GlobalParameterBar>();
    bar->Parameter = parameter;
    bar->Frame = Panel(root, "Frame", HudLook::SurfaceLight(), 0.f, 22.f, 14.f, h - 22.f, 7.f);
    bar->Frame->outlineColor = HudLook::MutedText();
    bar->Frame->outlineWidth = 1.f;
    bar->m_Track = bar->Frame->GetRectTransform();
    bar->GainFill = Panel(bar->Frame->GetTransform(), "GainHighlight",
                          HudLook::PlayerHighlightColor(EPlayerColor::Yellow), 2.f, 0.f, 10.f, 0.f, 5.f);
    bar->GainFill->GetGameObject()->SetActive(false);
    bar->Fill = Panel(bar->Frame->GetTransform(), "Fill", HudLook::ParameterColor(parameter), 2.f, 0.f, 10.f, 0.f, 5.f);
    bar->Fill->raycastTarget = false;
    bar->GainFill->raycastTarget = false;
    bar->MissingRequirementBar =
        Panel(root, "MissingRequirement", HudLook::Warning(), 16.f, 22.f, 3.f, h - 22.f, 1.f)->GetGameObject();
    bar->MissingRequirementBar->SetActive(false);
    bar->ValueText = Label(root, "Value", "", 14, -8.f, 0.f, w + 8.f, 20.f, engine::TextAnchor::MiddleLeft);
    bar->ValueText->fontStyle = engine::Text::FontStyle::Bold;
    bar->ValueText->color = HudLook::ParameterTextColor(parameter);
    bar->MaxValueIndicator = Label(root, "MaxValueIndicator", "\u2713", 14, w - 14.f, 0.f, 14.f, 20.f)->GetGameObject();
    bar->MaxValueIndicator->SetActive(false);
    return bar;
}

void HUD_GlobalParameterBar::Initialize(int minValue, int maxValue, int stepMultiplier)
{
    m_Min = minValue;
    m_Max = maxValue > minValue ? maxValue : minValue + 1;
    m_StepMultiplier = stepMultiplier > 0 ? stepMultiplier : 1;
    m_SliderStepCount = static_cast<int>(std::nearbyint(static_cast<double>(m_Max - m_Min) / m_StepMultiplier)) + 1;
    for (HUD_GlobalParameterBarNumber* number : m_BarNumbers) engine::Object::Destroy(number->GetGameObject());
    m_BarNumbers.clear();
    auto* root = dynamic_cast<engine::RectTransform*>(GetTransform());
    const float trackTop = 22.f;
    const float trackHeight = root->GetSizeDelta().y - trackTop;
    const float cell = trackHeight / static_cast<float>(m_SliderStepCount);
    for (int i = 0; i < m_SliderStepCount; ++i) {
        const int value = m_Max - i * m_StepMultiplier;
        engine::RectTransform* rect = HudWidgets::Rect(root, "Number_" + std::to_string(value), 18.f,
                                                       trackTop + i * cell, root->GetSizeDelta().x - 18.f, cell);
        auto* number = rect->GetGameObject()->AddComponent<HUD_GlobalParameterBarNumber>();
        number->Background = engine::UiFactory::CreatePanel(rect, "Marker", HudLook::ParameterColor(Parameter), 3.f);
        number->Background->GetRectTransform()->Stretch();
        number->Background->raycastTarget = false;
        number->NumberText =
            HudWidgets::Label(rect, "Text", std::to_string(value), 13, 2.f, 0.f, root->GetSizeDelta().x - 20.f, cell);
        number->InitialColor = HudLook::MutedText();
        number->IncompleteColor = HudLook::Text();
        number->ActiveColor = engine::Color::White();
        number->SetState(EGlobalParameterNumberState::Initial);
        // Only every other number is labelled on long bars, so the texts stay readable.
        if (cell < 13.f && i % 2 == 1 && i != m_SliderStepCount - 1)
            number->NumberText->GetGameObject()->SetActive(false);
        m_BarNumbers.push_back(number);
    }
    m_CurrentActiveBarNumberIndex = static_cast<int>(m_BarNumbers.size()) - 1;
    m_Running = false;
    SetSliderValue(static_cast<float>(m_Min));
    m_Target = m_Min;
    GainFill->GetGameObject()->SetActive(false);
}

void HUD_GlobalParameterBar::SetSliderValue(float value)
{
    m_Value = std::clamp(value, static_cast<float>(m_Min), static_cast<float>(m_Max));
    const float normalized = (m_Value - m_Min) / static_cast<float>(m_Max - m_Min);
    const float trackHeight = m_Track->GetSizeDelta().y;
    engine::UiFactory::Place(Fill->GetRectTransform(), 2.f, (1.f - normalized) * trackHeight, 10.f,
                             normalized * trackHeight);
    HudWidgets::SetText(ValueText, std::to_string(static_cast<int>(std::lround(m_Value))) +
                                       (Parameter == EGlobalParameter::TemperatureLevel ? "\u00B0"
                                        : Parameter == EGlobalParameter::OxygenLevel    ? "%"
                                                                                        : ""));
    UpdateActiveBarNumber();
}

void HUD_GlobalParameterBar::UpdateActiveBarNumber()
{
    const int n = m_SliderStepCount;
    const float normalized = (m_Value - m_Min) / static_cast<float>(m_Max - m_Min);
    const int a = static_cast<int>((1.f - normalized) * static_cast<float>(n));
    const int c = m_CurrentActiveBarNumberIndex;
    if (a == c || a < 0 || a >= static_cast<int>(m_BarNumbers.size())) return;
    if (c >= a) {
        for (int i = a + 1; i < static_cast<int>(m_BarNumbers.size()); ++i)
            m_BarNumbers[i]->SetState(EGlobalParameterNumberState::Complete);
    } else {
        for (int i = a; i >= c && i >= 0; --i) m_BarNumbers[i]->SetState(EGlobalParameterNumberState::Incomplete);
    }
    m_BarNumbers[a]->SetState(EGlobalParameterNumberState::Active);
    m_CurrentActiveBarNumberIndex = a;
}

void HUD_GlobalParameterBar::SetLevel(int level, bool animate)
{
    if (!IsInitialized()) return;
    if (m_Value == static_cast<float>(m_Min) && level != m_Min)
        for (HUD_GlobalParameterBarNumber* number : m_BarNumbers)
            number->SetState(EGlobalParameterNumberState::Incomplete);
    MaxValueIndicator->SetActive(true);
    m_Target = std::clamp(level, m_Min, m_Max);
    m_From = m_Value;
    const float steps = std::fabs(static_cast<float>(m_Target) - m_Value) / static_cast<float>(m_StepMultiplier);
    m_SlideTime = animate ? Scaled(steps * Scaled(AnimationTimePerValueChangeTic)) : 0.f;
    m_Elapsed = 0.f;
    m_Running = true;
    if (!animate) {
        // Without animation the bar shows the level at once; the indicators settle at the end of the delays.
        SetSliderValue(static_cast<float>(m_Target));
    }
}

void HUD_GlobalParameterBar::Update()
{
    if (!m_Running) return;
    m_Elapsed += engine::Time::GetDeltaTime();
    const float pre = Scaled(AnimationPreDelay);
    const float slideEnd = pre + m_SlideTime;
    if (m_Elapsed >= pre) {
        const float t = m_SlideTime > 0.f ? std::min(1.f, (m_Elapsed - pre) / m_SlideTime) : 1.f;
        SetSliderValue(m_From + (static_cast<float>(m_Target) - m_From) * t);
    }
    if (m_Elapsed >= slideEnd + Scaled(AnimationPostDelay) + Scaled(IndicatorSustainDelay)) {
        m_Running = false;
        OnSetLevelFinish();
    }
}

void HUD_GlobalParameterBar::TooltipUiIndicator(bool enabled)
{
    Frame->outlineColor =
        enabled || m_Value >= static_cast<float>(m_Max) ? HudLook::ParameterColor(Parameter) : HudLook::MutedText();
}

void HUD_GlobalParameterBar::OnSetLevelFinish()
{
    if (m_Value >= static_cast<float>(m_Max)) {
        MaxValueIndicator->SetActive(true);
        TooltipUiIndicator(true);
        return;
    }
    MaxValueIndicator->SetActive(false);
    TooltipUiIndicator(false);
    if (m_Value <= static_cast<float>(m_Min)) {
        m_CurrentActiveBarNumberIndex = static_cast<int>(m_BarNumbers.size()) - 1;
        for (HUD_GlobalParameterBarNumber* number : m_BarNumbers)
            number->SetState(EGlobalParameterNumberState::Initial);
    }
}

void HUD_GlobalParameterBar::ShowGainHighlight(bool highlight, int steps)
{
    if (!IsInitialized()) return;
    const float gain = std::clamp(m_Value + static_cast<float>(steps * m_StepMultiplier), static_cast<float>(m_Min),
                                  static_cast<float>(m_Max));
    GainFill->GetGameObject()->SetActive(highlight);
    const float trackHeight = m_Track->GetSizeDelta().y;
    const float normalized = (gain - m_Min) / static_cast<float>(m_Max - m_Min);
    engine::UiFactory::Place(GainFill->GetRectTransform(), 2.f, (1.f - normalized) * trackHeight, 10.f,
                             normalized * trackHeight);
    const int c = m_CurrentActiveBarNumberIndex;
    const int k = static_cast<int>(std::fabs(gain - m_Value) / static_cast<float>(m_StepMultiplier));
    const int t = c - k;
    if (t >= 0) {
        for (int j = t; j < c && j < static_cast<int>(m_BarNumbers.size()); ++j)
            m_BarNumbers[j]->SetState(highlight ? EGlobalParameterNumberState::Complete
                                                : EGlobalParameterNumberState::Initial);
    }
    if (c >= 0 && c < static_cast<int>(m_BarNumbers.size()) && k > 0)
        m_BarNumbers[c]->SetState(highlight ? EGlobalParameterNumberState::Complete
                                            : EGlobalParameterNumberState::Active);
    if (t >= 0 && t < static_cast<int>(m_BarNumbers.size()) && k > 0)
        m_BarNumbers[t]->SetState(highlight ? EGlobalParameterNumberState::Active
                                            : EGlobalParameterNumberState::Initial);
}

void HUD_GlobalParameterBar::ShowMissingParamHighlight(bool highlight) { MissingRequirementBar->SetActive(highlight); }

}  // namespace UI

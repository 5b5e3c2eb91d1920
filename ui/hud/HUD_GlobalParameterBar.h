// A vertical bar of numbered steps for temperature, oxygen or the second planet's scale: the numbers below
// the value are complete, the one at the value active; the level slides to a new value, and a gain preview
// shows where a card would take it.
#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "model/QV_RulesTypes.h"
#include "ui/common/kit/ITooltipHost.h"

namespace UI {

enum class EGlobalParameterNumberState : int { Initial = 0, Incomplete = 1, Active = 2, Complete = 3 };

class HUD_GlobalParameterBarNumber : public engine::MonoBehaviour {
public:
    engine::Image* Background = nullptr;
    engine::Text* NumberText = nullptr;
    engine::Color InitialColor, IncompleteColor, ActiveColor;
    EGlobalParameterNumberState State = EGlobalParameterNumberState::Initial;
    void SetState(EGlobalParameterNumberState state);
};

class HUD_GlobalParameterBar : public engine::MonoBehaviour, public ITooltipIndicatorHolder {
public:
    EGlobalParameter Parameter = EGlobalParameter::TemperatureLevel;
    float AnimationTimePerValueChangeTic = 1.f;
    float AnimationPreDelay = 0.25f;
    float AnimationPostDelay = 0.f;
    float IndicatorSustainDelay = 0.25f;
    engine::Image* Frame = nullptr;
    engine::Image* Fill = nullptr;
    engine::Image* GainFill = nullptr;
    engine::GameObject* MissingRequirementBar = nullptr;
    engine::GameObject* MaxValueIndicator = nullptr;
    engine::Text* ValueText = nullptr;
    // Divides feedback durations by the user's animation speed; none keeps them.
    static inline std::function<float(float)> DurationScaler;

    static HUD_GlobalParameterBar* Build(engine::Transform* parent, EGlobalParameter parameter, float x, float y,
                                         float w, float h);
    void Initialize(int minValue, int maxValue, int stepMultiplier);
    bool IsInitialized() const { return m_SliderStepCount > 0; }
    void SetLevel(int level, bool animate);
    void IncreaseLevel(int increase, bool animate) { SetLevel(static_cast<int>(m_Value) + increase, animate); }
    void ShowGainHighlight(bool highlight, int steps);
    void ShowMissingParamHighlight(bool highlight);
    // The frame takes the complete colour while the bar's tooltip shows.
    void TooltipUiIndicator(bool enabled) override;
    float Value() const { return m_Value; }
    int TargetLevel() const { return m_Target; }
    bool IsSliding() const { return m_Running; }
    int ActiveIndex() const { return m_CurrentActiveBarNumberIndex; }
    const std::vector<HUD_GlobalParameterBarNumber*>& Numbers() const { return m_BarNumbers; }

protected:
    void Update() override;

private:
    void SetSliderValue(float value);
    void UpdateActiveBarNumber();
    void OnSetLevelFinish();
    float Scaled(float seconds) const { return DurationScaler ? DurationScaler(seconds) : seconds; }

    int m_Min = 0, m_Max = 1, m_StepMultiplier = 1, m_SliderStepCount = 0;
    float m_Value = 0.f;
    int m_Target = 0;
    std::vector<HUD_GlobalParameterBarNumber*> m_BarNumbers;
    int m_CurrentActiveBarNumberIndex = 0;
    // The running level change: pre-delay, slide, post-delay, sustain.
    bool m_Running = false;
    float m_Elapsed = 0.f, m_From = 0.f, m_SlideTime = 0.f;
    engine::RectTransform* m_Track = nullptr;
};

}  // namespace UI

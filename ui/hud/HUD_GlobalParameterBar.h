// A vertical bar of numbered steps for temperature, oxygen or the second planet's scale: the numbers below
// the value are complete, the one at the value active; the level slides to a new value, and a gain preview
// shows where a card would take it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphics.h"
#include "model/QV_RulesTypes.h"
#include "ui/common/kit/ITooltipHost.h"

namespace UI {

enum class EGlobalParameterNumberState : int { Initial = 0, Incomplete = 1, Active = 2, Complete = 3 };

// One step of a bar: its number beside the bar (with the step's bonus mark, when the step gives one), or, in the
// second array, the marker of the current value behind it.
class HUD_GlobalParameterBarNumber : public engine::MonoBehaviour,
                                     public engine::IPointerEnterHandler,
                                     public engine::IPointerExitHandler {
public:
    engine::Image* Background = nullptr;
    engine::Text* NumberText = nullptr;
    engine::Color InitialColor, IncompleteColor, HoverColor, ActiveColor;
    std::string InitialText, ActiveText, CompleteText;
    // The bonus of the step: the container holds its icon; the "on" mark lights while the step is the current one.
    engine::GameObject* BonusOnObject = nullptr;
    engine::GameObject* BonusContainerObject = nullptr;
    // The value the bonus is given at and what it gives, for its tooltip.
    int BonusValue = 0;
    EBonusType Bonus = EBonusType::None;
    EGlobalParameterNumberState State = EGlobalParameterNumberState::Initial;
    void SetState(EGlobalParameterNumberState state);
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;

private:
    engine::Color StateColor() const;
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
    // Lit behind the value from the start of a change to its end, and kept lit at the maximum.
    engine::GameObject* MaxOrChangeOfValueIndicator = nullptr;
    // Shown from the start of an animated slide to its end.
    engine::GameObject* BarMarker = nullptr;
    engine::Text* ValueText = nullptr;
    // The second planet's bar only: its panel (faded in and out) and what its tooltip says.
    engine::CanvasGroup* DroviaScalePanel = nullptr;
    std::string DroviaTooltipText;
    // Divides feedback durations by the user's animation speed; none keeps them.
    static inline std::function<float(float)> DurationScaler;

    static HUD_GlobalParameterBar* Build(engine::Transform* parent, EGlobalParameter parameter, float x, float y,
                                         float w, float h);
    // The bonuses are the steps' own (value reached, what it gives), drawn beside their numbers.
    void Initialize(int minValue, int maxValue, int stepMultiplier,
                    const std::vector<std::pair<int, EBonusType>>& bonuses = {});
    bool IsInitialized() const { return m_SliderStepCount > 0; }
    void SetLevel(int level, bool animate);
    void IncreaseLevel(int increase, bool animate) { SetLevel(static_cast<int>(m_Value) + increase, animate); }
    void ShowGainHighlight(bool highlight, int steps);
    void ShowMissingParamHighlight(bool highlight);
    // The marker around the bar, on while a slide shows the change.
    void ShowAffectedFeedback(bool show);
    bool IsAffectedFeedbackShown() const { return BarMarker && BarMarker->GetActiveSelf(); }
    // Fades the second planet's panel in or out over 0.2 s.
    void SetActiveDroviaScalePanel(bool isActive);
    // The frame takes the complete colour while the bar's tooltip shows.
    void TooltipUiIndicator(bool enabled) override;
    float Value() const { return m_Value; }
    int TargetLevel() const { return m_Target; }
    bool IsSliding() const { return m_Running; }
    int ActiveIndex() const { return m_CurrentActiveBarNumberIndex; }
    const std::vector<HUD_GlobalParameterBarNumber*>& Numbers() const { return m_BarNumbers; }
    const std::vector<HUD_GlobalParameterBarNumber*>& CurrentNumbers() const { return m_CurrentNumbers; }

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
    std::vector<HUD_GlobalParameterBarNumber*> m_CurrentNumbers;
    int m_CurrentActiveBarNumberIndex = 0;
    bool m_MarkerClosePending = false;
    // The panel's fade under way: seconds gone, and the alpha it goes to; a negative time is none.
    float m_FadeElapsed = -1.f, m_FadeTarget = 1.f;
    // The running level change: pre-delay, slide, post-delay, sustain.
    bool m_Running = false;
    float m_Elapsed = 0.f, m_From = 0.f, m_SlideTime = 0.f;
    engine::RectTransform* m_Track = nullptr;
};

}  // namespace UI

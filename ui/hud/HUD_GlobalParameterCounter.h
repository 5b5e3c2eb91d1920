// The HUD's plain counters: the generation, and the ocean tiles placed over their maximum. A new value shows
// its change marker, is written after the pre-delay and the marker goes after the post-delay.
#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"

namespace UI {

class HUD_GlobalParameterCounter : public engine::MonoBehaviour {
public:
    engine::Text* CounterText = nullptr;
    engine::GameObject* ChangeOfValueIndicator = nullptr;
    engine::Image* GainHighlight = nullptr;
    engine::Image* MissingRequirementHighlight = nullptr;
    engine::Image* FXAnimation = nullptr;
    float PreCounterTextChangeDelay = 0.f;
    float PostCounterTextChangeDelay = 2.f;

    static HUD_GlobalParameterCounter* Build(engine::Transform* parent, const std::string& name, float x, float y,
                                             float w, float h);
    void SetCounter(int value, bool withDelays);
    void SetCounter(int value) { SetCounter(value, true); }
    int Value() const { return m_CounterValue; }
    void ShowHighlight(bool on);
    // A short flash over the counter.
    void TriggerFXAnimation();
    bool IsFXPlaying() const { return m_FXElapsed >= 0.f; }
    void ShowMissingRequirementHighlight(bool on);

    virtual std::string GetCounterText() const { return std::to_string(m_CounterValue); }

protected:
    template <typename T>
    static T* BuildAs(engine::Transform* parent, const std::string& name, float x, float y, float w, float h);
    virtual void PreUpdateCounterText() {}
    virtual void PostUpdateCounterText() {}
    void Update() override;

    int m_CounterValue = 0;

private:
    // Text updates under way: seconds since each started.
    std::vector<float> m_Updates;
    std::vector<bool> m_Written;
    bool m_WithDelays = true;
    float m_FXElapsed = -1.f;
};

class HUD_GlobalParameterCounterWithMaximum : public HUD_GlobalParameterCounter {
public:
    engine::GameObject* MaximumValueIndicator = nullptr;
    engine::Color NumeratorColor, DenominatorIncompleteColor, DenominatorCompleteColor;

    static HUD_GlobalParameterCounterWithMaximum* Build(engine::Transform* parent, const std::string& name, float x,
                                                        float y, float w, float h);
    void Initialize(int maxValue) { m_MaxCounterValue = maxValue; }
    int Maximum() const { return m_MaxCounterValue; }
    std::string GetCounterText() const override;

protected:
    void PreUpdateCounterText() override;
    void PostUpdateCounterText() override;

private:
    int m_MaxCounterValue = 0;
};

}  // namespace UI

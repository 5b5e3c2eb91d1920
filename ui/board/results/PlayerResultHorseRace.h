// One row's bar of the score race: it grows category by category towards the player's share of the highest
// final score, counting the points up, with the points of the last category beside it; at the end the winner's
// bar fills with colour.
#pragma once

#include <memory>

#include "engine/ui/Graphics.h"
#include "engine/ui/Tween.h"
#include "ui/board/results/BasePlayerResult.h"
#include "ui/board/results/ResultTypes.h"
#include "ui/common/kit/ColorDefinition.h"

namespace UI {

class PlayerResultHorseRace : public BasePlayerResult {
public:
    // The bar's objects under parent (a row), stretched over it.
    static PlayerResultHorseRace* Build(engine::Transform* parent);

    void Initialize(const PlayerScoreData& data, const PlayerColorDefinition* color);
    void SetHighestScore(int highest) { m_HighestScore = highest; }
    // Adds the category's points; a duration of 0 shows them at once.
    void Grow(EScoreType category, float duration, engine::Ease ease);
    void ShowReward(EScoreType category, int points);
    void HideReward();
    void FillWithColor(float duration, engine::Ease ease);

    // The bar's share of the highest final score: 0 when no one scored above 0.
    float Ratio() const;
    int CurrentScore() const { return m_CurrentScore; }
    float SliderValue() const { return m_ScoreSlider ? m_ScoreSlider->fillAmount : 0.f; }
    std::string ScoreText() const { return m_Score ? m_Score->GetText() : std::string(); }
    bool IsFilled() const { return m_FilledImage && m_FilledImage->GetGameObject()->GetActiveSelf(); }

    float m_FadeSpeed = 0.2f;
    engine::Image* m_ScoreSlider = nullptr;
    engine::Image* m_ColorBar = nullptr;
    engine::Image* m_FilledImage = nullptr;
    engine::Image* m_Icon = nullptr;
    engine::Text* m_Score = nullptr;
    engine::Text* m_Value = nullptr;
    engine::CanvasGroup* m_Reward = nullptr;
    engine::GameObject* m_ParticleSystem = nullptr;

private:
    const PlayerScoreData* m_ScoreData = nullptr;
    int m_CurrentScore = 0;
    int m_HighestScore = 0;
    int m_ScoreValue = -1;
    const PlayerColorDefinition* m_Color = nullptr;
    std::shared_ptr<engine::Tween> m_Grow, m_Count;
};

}  // namespace UI

/*
 * Builds one row's race bar and animates its score. Initialize resets the bar for a row's data,
 * the highest score must then be set as its scale, and each Grow adds a category's points to a
 * running total that drives both the fill and the counted number; FillWithColor finally runs the
 * bar to its full length. The tween callbacks hold weak references to the bar, since a tween can
 * outlive it.
 */
#include "ui/board/results/PlayerResultHorseRace.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/AudioInterface.h"
#include "app/ApplicationManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "foundation/EnumInfo.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

namespace {
// Places a child by anchor fractions of its parent with zero offsets, so the layout follows the
// row's size.
engine::RectTransform* Area(engine::Transform* parent, const std::string& name, float x0, float y0, float x1, float y1)
{
    engine::RectTransform* rect = engine::UiFactory::CreateRect(name, parent);
    rect->SetAnchors({x0, y0}, {x1, y1});
    rect->SetOffsetMin({0.f, 0.f});
    rect->SetOffsetMax({0.f, 0.f});
    return rect;
}
}  // namespace

PlayerResultHorseRace* PlayerResultHorseRace::Build(engine::Transform* parent)
{
    engine::RectTransform* root = Area(parent, "HorseRace", kResultTableStart, 0.f, 1.f, 1.f);
    auto* bar = root->GetGameObject()->AddComponent<PlayerResultHorseRace>();
    auto* track = Area(root, "Track", 0.f, 0.25f, 0.78f, 0.75f)->GetGameObject()->AddComponent<engine::Image>();
    track->shape = engine::Image::Shape::RoundedRectangle;
    track->color = UIDataSets::Color("Surface/Row");
    bar->m_ColorBar = Area(root, "ColorBar", 0.f, 0.25f, 0.78f, 0.75f)->GetGameObject()->AddComponent<engine::Image>();
    bar->m_ColorBar->shape = engine::Image::Shape::RoundedRectangle;
    bar->m_ColorBar->type = engine::Image::Type::Filled;
    bar->m_ColorBar->fillAmount = 0.f;
    // Both fields point at the same image: Initialize colours it through one and the tweens fill
    // it through the other.
    bar->m_ScoreSlider = bar->m_ColorBar;
    bar->m_FilledImage = Area(root, "Filled", 0.f, 0.25f, 0.78f, 0.75f)->GetGameObject()->AddComponent<engine::Image>();
    bar->m_FilledImage->shape = engine::Image::Shape::RoundedRectangle;
    bar->m_FilledImage->GetGameObject()->SetActive(false);
    bar->m_Score = engine::UiFactory::CreateText(Area(root, "Score", 0.79f, 0.f, 0.88f, 1.f), "0", 20,
                                                 UIDataSets::Color("Text/Primary"), engine::TextAnchor::MiddleCenter);
    bar->m_Score->fontStyle = engine::Text::FontStyle::Bold;
    bar->m_Score->GetRectTransform()->Stretch();
    engine::RectTransform* reward = Area(root, "Reward", 0.88f, 0.1f, 1.f, 0.9f);
    bar->m_Reward = reward->GetGameObject()->AddComponent<engine::CanvasGroup>();
    bar->m_Reward->alpha = 0.f;
    bar->m_Icon = Area(reward, "Icon", 0.f, 0.15f, 0.45f, 0.85f)->GetGameObject()->AddComponent<engine::Image>();
    bar->m_Icon->preserveAspect = true;
    bar->m_Value = engine::UiFactory::CreateText(Area(reward, "Value", 0.45f, 0.f, 1.f, 1.f), "", 15,
                                                 UIDataSets::Color("Text/Primary"), engine::TextAnchor::MiddleLeft);
    bar->m_Value->GetRectTransform()->Stretch();
    bar->m_ParticleSystem = Area(root, "Sparkle", 0.f, 0.f, 0.01f, 1.f)->GetGameObject();
    bar->m_ParticleSystem->SetActive(false);
    return bar;
}

void PlayerResultHorseRace::Initialize(const PlayerScoreData& data, const PlayerColorDefinition* color)
{
    m_Reward->alpha = 0.f;
    m_Color = color;
    const engine::Color main = color ? color->MainColor : engine::Color::White();
    m_ColorBar->color = main;
    m_FilledImage->GetGameObject()->SetActive(false);
    // Only the address is kept, so the score data must outlive the bar's use of it.
    m_ScoreData = &data;
    m_Score->SetText("0");
    m_CurrentScore = 0;
    // Until a highest score is set again, Ratio gives 0 and the bar stays empty.
    m_HighestScore = 0;
    m_ScoreSlider->fillAmount = 0.f;
    m_ScoreValue = 0;
    GetGameObject()->SetActive(true);
}

float PlayerResultHorseRace::Ratio() const
{
    // A game whose highest score is 0 or below has no share to draw.
    if (m_HighestScore <= 0) return 0.f;
    // A total of 45 against a highest score of 90 gives 0.5; the clamp keeps a negative total at
    // 0.
    return std::clamp(static_cast<float>(m_CurrentScore) / static_cast<float>(m_HighestScore), 0.f, 1.f);
}

// Adds the category's points to the total and moves the bar there, at once when duration is 0.
// With a highest score of 80 and a total of 20, 5 points give 25 / 80 = 0.3125. Calling it twice
// for one category counts its points twice.
void PlayerResultHorseRace::Grow(EScoreType category, float duration, engine::Ease ease)
{
    const int points = m_ScoreData ? GetScorePerType(*m_ScoreData, category) : 0;
    m_CurrentScore += points;
    const float ratio = Ratio();
    engine::Debug::Log("Horse Race(" + std::to_string(m_ScoreData ? m_ScoreData->PlayerLocalId() : 0) +
                       ") : " + Orvo::EnumInfo<EScoreType>::GetName(category) + " = " + std::to_string(ratio));
    if (duration > 0.f) {
        m_ParticleSystem->SetActive(true);
        // The rows start staggered and share this sound, so a row does not start it again while it
        // still plays.
        if (!AudioInterface::IsPlaying("SFX_ENDGAME_TRINCREASE"))
            AudioInterface::PlaySound("SFX_ENDGAME_TRINCREASE", 1.f);
        engine::WeakRef<PlayerResultHorseRace> self(this);
        // The previous tweens write the same fill and text, so they are ended before the new ones
        // read their starting values.
        if (m_Grow) m_Grow->Kill(true);
        if (m_Count) m_Count->Kill(true);
        auto& grow = engine::Tweens::Float(m_ScoreSlider->fillAmount, ratio, duration, [self](float v) {
            if (self) self->m_ScoreSlider->fillAmount = v;
        });
        grow.SetEase(ease);
        m_Grow = grow.shared_from_this();
        // The count starts from the number on display and so continues without a jump: text 20 and
        // total 25 count from 20 to 25.
        const float from = static_cast<float>(std::atoi(m_Score->GetText().c_str()));
        const int to = m_CurrentScore;
        auto& count = engine::Tweens::Float(from, static_cast<float>(to), duration, [self](float v) {
            if (!self) return;
            self->m_ScoreValue = static_cast<int>(std::lround(v));
            self->m_Score->SetText(std::to_string(self->m_ScoreValue));
        });
        count.SetEase(ease);
        count.OnComplete([self, to] {
            if (!self) return;
            self->m_Score->SetText(std::to_string(to));
            // m_ScoreValue follows the count only while the tween runs; -1 means the number has
            // settled.
            self->m_ScoreValue = -1;
        });
        m_Count = count.shared_from_this();
    } else {
        m_ScoreValue = -1;
        m_ScoreSlider->fillAmount = ratio;
        m_Score->SetText(std::to_string(m_CurrentScore));
    }
    ShowReward(category, points);
}

void PlayerResultHorseRace::ShowReward(EScoreType category, int points)
{
    engine::Tweens::Fade(m_Reward, 1.f, ApplicationManager::FeedbackDurationScaler(m_FadeSpeed));
    m_Value->SetText(std::to_string(points));
    m_Icon->sprite = UIDataSets::PageResources().GetScoreCategoryIcon(category);
}

void PlayerResultHorseRace::HideReward()
{
    engine::Tweens::Fade(m_Reward, 0.f, ApplicationManager::FeedbackDurationScaler(m_FadeSpeed));
}

void PlayerResultHorseRace::FillWithColor(float duration, engine::Ease ease)
{
    engine::WeakRef<PlayerResultHorseRace> self(this);
    // Runs to 1 whatever the row's share of the highest score; the total and the number stay as
    // they are.
    auto& fill = engine::Tweens::Float(m_ScoreSlider->fillAmount, 1.f, duration, [self](float v) {
        if (self) self->m_ScoreSlider->fillAmount = v;
    });
    fill.SetEase(ease);
    const float fade = FadeDuration;
    fill.OnComplete([self, fade] {
        if (!self) return;
        engine::Image* filled = self->m_FilledImage;
        // Made transparent before it is activated, so the overlay fades in instead of showing at
        // full colour first.
        filled->color = (self->m_Color ? self->m_Color->MainColor : engine::Color::White()).WithAlpha(0.f);
        filled->GetGameObject()->SetActive(true);
        engine::Tweens::Fade(filled, 1.f, ApplicationManager::FeedbackDurationScaler(fade));
    });
}

}  // namespace UI

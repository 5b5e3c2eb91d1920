// The strip that tells the local user what another player just did. It holds the handling of the action
// until the description has been seen: at least the minimum time from when it showed, then a fade-out; an
// action finished within 0.1 s of being shown is cut off at once.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"

class GameActionEvent;

namespace UI {

class HUD_PlayerLogDescription : public engine::MonoBehaviour {
public:
    enum class ELogDescriptionState : int { Idle = 0, Showing = 1, Hiding = 2, ForceHiding = 3 };
    struct PlayerLogDescriptionInfo {
        std::string Text;
        engine::Color BackgroundColor;
        // The described action: its path id and player.
        std::string GameActionID;
        int PlayerLocalID = -1;
    };

    engine::Text* LogText = nullptr;
    engine::CanvasGroup* CanvasGroup = nullptr;
    engine::Image* BackgroundImage = nullptr;
    float m_PlayerLogMinTime = 3.f;
    float m_AnimTime = 0.5f;
    ELogDescriptionState State = ELogDescriptionState::Idle;
    // Divides feedback durations by the user's animation speed; none keeps them.
    static inline std::function<float(float)> DurationScaler;

    static HUD_PlayerLogDescription* Build(engine::Transform* parent);
    void ShowPlayerLog(const GameActionEvent& event);
    void HidePlayerLog(const GameActionEvent& event, std::function<void()> callback);
    void SetCurrentPlayerInfoDescription(const PlayerLogDescriptionInfo& info);
    void Hide(float duration);
    bool HasDescription() const { return m_Current.has_value(); }
    std::string CurrentText() const { return m_Current ? m_Current->Text : std::string(); }

protected:
    void Update() override;

private:
    float Scaled(float seconds) const { return DurationScaler ? DurationScaler(seconds) : seconds; }
    void StartFade(float to, float duration, bool hiding);

    std::optional<PlayerLogDescriptionInfo> m_Current;
    std::function<void()> m_HideDescriptionCallback;
    double m_LogDescriptionStartTime = 0.0;
    bool m_AnimTriggered = false;
    float m_FadeFrom = 0.f, m_FadeTo = 0.f, m_FadeTime = 0.f, m_FadeDuration = 0.f;
    bool m_FadeHides = false;
};

}  // namespace UI

// The HUD's queued banner: each message waits its turn, is cut into lines in one box, shown in a player colour with an
// optional sound, held for its duration and faded out; then its callback runs. During a reload nothing is shown
// and callbacks run at once.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"
#include "model/QV_PlayerBoardData.h"

namespace UI {

class HUD_CalloutLine : public engine::MonoBehaviour {
public:
    engine::CanvasGroup* CanvasGroup = nullptr;
    engine::Image* ImgBackground = nullptr;
    engine::Image* ImgDarken = nullptr;
    engine::Text* TxtMessage = nullptr;
    float BackgroundAlpha = 0.5f;
    engine::Vector2 BackgroundSizeBuffer{60.f, 0.f};

    // One box holding the message's lines one under the other.
    static HUD_CalloutLine* Create(engine::Transform* parent, const std::vector<std::string>& lines, bool slim = false);
    float Height() const;
    bool IsSlim() const { return m_Slim; }
    void Show(float fadeTime, EPlayerColor color);
    // Fades out and destroys its object.
    void Hide(float fadeTime);

protected:
    void Update() override;

private:
    float m_From = 0.f, m_To = 0.f, m_Time = 0.f, m_Duration = 0.f;
    bool m_Fading = false;
    bool m_DestroyAtEnd = false;
    int m_LineCount = 1;
    bool m_Slim = false;
};

class HUD_Callout : public engine::MonoBehaviour {
public:
    struct CalloutInfo {
        std::string Message;
        bool IsCentered = true;
        float Duration = 1.f;
        EPlayerColor Color = EPlayerColor::None;
        std::function<void()> Callback;
        std::string AudioID;
        // A one-line strip at body size, raised to sit just under the phase line.
        bool Slim = false;
    };

    engine::RectTransform* CalloutLineContainer = nullptr;
    float CenteredAnchorY = 0.5f;
    float TopAnchorY = 0.85f;
    // How far a slim strip rises above the top anchor: it covers only the tips of the board's top row.
    float SlimRaise = 24.f;
    // About the board's free width at the callout's 22 px.
    int MaxCharactersPerLine = 60;
    float FadeSpeed = 0.25f;
    bool Showing = false;
    // Plays a sound by id (the audio front door).
    static inline std::function<void(const std::string&)> PlaySound;

    static HUD_Callout* Build(engine::Transform* parent);

    void Show(const std::string& message, bool isCentered, float duration, EPlayerColor color,
              std::function<void()> callback, const std::string& audioId);
    // A held top strip that leaves the board readable under it (the look-at-the-game banner).
    void ShowSlim(const std::string& message);
    bool HasCallout() const { return m_CalloutBeingHandled.has_value(); }
    // Stops the hold, hides the lines and completes the callout on screen.
    void Hide();
    // Starts the fade-out of a callout held until hidden; a second call while it fades does nothing.
    void HideWithTransition();
    void HideImmediately();
    // Drops every waiting callout, running each one's callback in order.
    void ClearPending();
    std::size_t PendingCount() const { return m_PendingCallouts.size(); }
    const std::vector<HUD_CalloutLine*>& Lines() const { return m_Lines; }
    std::string CurrentMessage() const
    {
        return m_CalloutBeingHandled ? m_CalloutBeingHandled->Message : std::string();
    }

    // The message cut at spaces into lines of at most MaxCharactersPerLine counted characters.
    static std::vector<std::string> SplitLines(const std::string& message, int maxCharactersPerLine);

protected:
    void Update() override;

private:
    void ShowNext();
    void StartHideTask(float duration);
    void HideLines();
    void Complete();

    std::vector<HUD_CalloutLine*> m_Lines;
    std::deque<CalloutInfo> m_PendingCallouts;
    std::optional<CalloutInfo> m_CalloutBeingHandled;
    // The hide task: time since it started and its hold duration.
    bool m_HideRunning = false;
    float m_HideElapsed = 0.f;
    float m_HideDuration = 0.f;
    bool m_LinesHidden = false;
};

}  // namespace UI

// The page over the screen while a game scene loads and its event log is replayed: a still of the last frame
// drawn before it, dimmed, and the progress in per cent (the pages loaded and the events replayed). It can fade
// out and then run an action.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Canvas.h"
#include "ui/common/PageBase.h"

namespace engine {
struct Sprite;
}

namespace UI {

class LoadingPage : public PageBase {
public:
    static LoadingPage* Build(engine::Transform* parent);

    // Draws the last frame again into a new picture of the screen's size and gives it; none without a display.
    // Set by the program, with ReleaseFrame, which lets a picture it gave go.
    static inline std::function<std::shared_ptr<engine::Sprite>()> CaptureFrame;
    static inline std::function<void(const std::string& id)> ReleaseFrame;

    // The percentage of the load of the game: the pages loaded and the events replayed, over the count of the
    // pages plus the events of the log; -1 when there is nothing to count.
    static int Percentage(int pageCount, int instancesLoaded, int eventCount, int eventsReplayed);

    // For a picture: the main menu for a few frames, then the page over its still at half of a sample load.
    static void ShowSample();

    // The still of the last frame, shown under the progress.
    void RenderPageToRawImage();
    // Fades the page out, then pops it and runs the action.
    void FadePageOut(std::function<void()> action);
    bool IsFadingOut() const { return m_FadeStart >= 0.0; }

    engine::Image* m_RawImage = nullptr;
    engine::GameObject* m_LoadingCalloutLine = nullptr;
    engine::Text* m_percentageText = nullptr;
    engine::RectTransform* m_Spinner = nullptr;
    engine::CanvasGroup* m_Group = nullptr;
    static constexpr float kFadeSeconds = 0.3f;

protected:
    void InitializePage() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnFadeComplete();
    std::shared_ptr<engine::Sprite> m_Rt;
    std::function<void()> m_Callback;
    double m_FadeStart = -1.0;
};

}  // namespace UI

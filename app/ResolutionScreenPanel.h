// The desktop's screen-resolution chooser: the sizes the screen offers (one entry per size, the first of its
// refresh rates), the one shown now, and a full-screen toggle. The chooser is usable exactly in full screen; each
// change is applied to the display at once and raises OnUpdateResolution, which the canvas scalers follow. None
// of it is written to the configuration: it is the display's state. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/render/Display.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace QVD {

class ResolutionScreenPanel : public engine::MonoBehaviour {
public:
    // Raised after every change applied.
    static engine::Event<>& OnUpdateResolution();
    // The screen's sizes, in its order, keeping a mode only when its width or height differs from the last kept.
    static std::vector<engine::DisplayMode> Filter(const std::vector<engine::DisplayMode>& modes);

    engine::Text* _label = nullptr;
    // The toggle shows the opposite of the full-screen flag.
    bool _doInvertFlagValue = false;
    // The resolution chooser, usable only in full screen.
    engine::CanvasGroup* m_canvasGroup = nullptr;
    bool _fullScreenMode = false;
    int _currentResolutionIndex = 0;
    std::vector<engine::DisplayMode> _resolutionAvailableFiltered;

    // Reads the screen: its modes, its current mode and its full-screen state (Start does it with the display).
    void Initialize(const std::vector<engine::DisplayMode>& modes, const engine::DisplayMode& current, bool fullScreen);
    void SetNextResolution();
    void SetPreviousResolution();
    // Picks the filtered entry at the index (wrapped into the list) and applies it.
    void SetResolutionIndex(int index);
    // The full-screen toggle was pressed: its shown state turns over and the display follows.
    void OnToggleChanged();
    void FullScreenModeUpdated() { Apply(); }
    // The toggle's shown state ("IsActive").
    bool ToggleIsActive() const { return m_ToggleActive; }
    std::string LabelText() const;
    // The display's side, the engine's display by default; a test may set another.
    std::function<void(const engine::DisplayMode& mode, bool fullScreen)> ApplyToDisplay;

protected:
    void Start() override;

private:
    void Apply();
    void Refresh();
    bool m_ToggleActive = false;
    bool m_Initialized = false;
};

}  // namespace QVD

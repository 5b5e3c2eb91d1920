/*
 * Steps through the display's resolutions and switches between full screen and window. Initialize
 * fills the filtered list and picks the index; later changes go through Apply, which updates the
 * display, redraws the label and raises the resolution event shared with the canvas scaler.
 */
#include "app/ResolutionScreenPanel.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScalerAdaptor.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/UiTypes.h"
#include "foundation/Format.h"

namespace QVD {

engine::Event<>& ResolutionScreenPanel::OnUpdateResolution()
{
    return engine::CanvasScalerAdaptor::OnUpdateResolution();
}

std::vector<engine::DisplayMode> ResolutionScreenPanel::Filter(const std::vector<engine::DisplayMode>& modes)
{
    std::vector<engine::DisplayMode> kept;
    // Only neighbours are compared, and the first of a run is kept: 1280x720, 1920x1080, 1920x1080
    // gives two entries.
    for (const engine::DisplayMode& mode : modes)
        if (kept.empty() || mode.width != kept.back().width || mode.height != kept.back().height) kept.push_back(mode);
    return kept;
}

void ResolutionScreenPanel::Start()
{
    // A panel its page has already filled keeps what it holds.
    if (m_Initialized) return;
    Initialize(engine::Display::GetDisplayModes(), engine::Display::CurrentMode(), engine::Screen::FullScreen());
}

void ResolutionScreenPanel::Initialize(const std::vector<engine::DisplayMode>& modes,
                                       const engine::DisplayMode& current, bool fullScreen)
{
    m_Initialized = true;
    _fullScreenMode = fullScreen;
    m_ToggleActive = _doInvertFlagValue ? !fullScreen : fullScreen;
    _resolutionAvailableFiltered = Filter(modes);
    // The last entry is the fallback when the current mode is not listed. An empty list gives -1,
    // which LabelText and Apply both check for.
    _currentResolutionIndex = static_cast<int>(_resolutionAvailableFiltered.size()) - 1;
    for (std::size_t i = 0; i < _resolutionAvailableFiltered.size(); ++i)
        if (_resolutionAvailableFiltered[i] == current) {
            _currentResolutionIndex = static_cast<int>(i);
            break;
        }
    Refresh();
}

std::string ResolutionScreenPanel::LabelText() const
{
    if (_currentResolutionIndex < 0 || _currentResolutionIndex >= static_cast<int>(_resolutionAvailableFiltered.size()))
        return {};
    const engine::DisplayMode& mode = _resolutionAvailableFiltered[static_cast<std::size_t>(_currentResolutionIndex)];
    return Orvo::Format("{0}x{1}", mode.width, mode.height);
}

void ResolutionScreenPanel::Refresh()
{
    if (_label) _label->SetText(LabelText());
    // The resolution can be changed only in full screen, because in a window Apply does not use
    // the mode.
    if (m_canvasGroup) m_canvasGroup->interactable = _fullScreenMode;
}

void ResolutionScreenPanel::SetNextResolution() { SetResolutionIndex(_currentResolutionIndex + 1); }

void ResolutionScreenPanel::SetPreviousResolution() { SetResolutionIndex(_currentResolutionIndex - 1); }

void ResolutionScreenPanel::SetResolutionIndex(int index)
{
    const int count = static_cast<int>(_resolutionAvailableFiltered.size());
    if (count == 0) return;
    // Wraps both ways. C++ keeps the sign of a remainder, hence the added count: with 5 entries,
    // -1 gives 4 and 5 gives 0.
    _currentResolutionIndex = ((index % count) + count) % count;
    Refresh();
    Apply();
}

void ResolutionScreenPanel::OnToggleChanged()
{
    // This is the state before the click. Not inverted, off becomes on and full screen starts;
    // inverted, on becomes off and full screen starts as well.
    const bool shown = m_ToggleActive;
    _fullScreenMode = _doInvertFlagValue ? shown : !shown;
    m_ToggleActive = !shown;
    Apply();
}

void ResolutionScreenPanel::Apply()
{
    const engine::DisplayMode mode =
        _currentResolutionIndex >= 0 && _currentResolutionIndex < static_cast<int>(_resolutionAvailableFiltered.size())
            ? _resolutionAvailableFiltered[static_cast<std::size_t>(_currentResolutionIndex)]
            : engine::Display::CurrentMode();
    // When set, this function takes the place of the display calls below.
    if (ApplyToDisplay) {
        ApplyToDisplay(mode, _fullScreenMode);
    } else if (_fullScreenMode) {
        engine::Display::SetFullscreenMode(mode);
    } else if (engine::Screen::FullScreen()) {
        engine::Display::SetFullscreen(false);
    }
    // Refreshes again because the toggle changes the full-screen flag that decides whether the
    // group is interactable.
    Refresh();
    OnUpdateResolution().Raise();
}

}  // namespace QVD

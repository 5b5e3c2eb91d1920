/*
 * Derives the screen's aspect, the orientation and the display mode from the Device functions and
 * caches each one. Aspect and orientation are read again on every query and every Update, and
 * orientation is computed from the aspect, so it refreshes that first. The display mode is settled
 * on first demand and then kept until SetInterfaceDisplayMode replaces it.
 */
#include "app/Preferences.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/KeyValueStore.h"
#include "engine/ui/UiTypes.h"

namespace CorvaneNet::Foundation {
namespace {

// The tolerance is a millionth of the larger magnitude. The tiny floor makes 0 equal to 0, which
// the strict comparison would otherwise deny.
bool Approximately(float a, float b)
{
    return std::abs(b - a) <
           std::max(0.000001f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::denorm_min() * 8.f);
}

}  // namespace

Preferences::Preferences(Device device) : m_Device(std::move(device))
{
    // Empty functions are filled in here so later calls need no check. Width and Height come
    // before CameraAspect, whose default copies them; the max keeps a zero height from dividing by
    // zero.
    if (!m_Device.Width) m_Device.Width = [] { return engine::Screen::Width(); };
    if (!m_Device.Height) m_Device.Height = [] { return engine::Screen::Height(); };
    if (!m_Device.Dpi) m_Device.Dpi = [] { return engine::Screen::Dpi(); };
    if (!m_Device.Type) m_Device.Type = [] { return DeviceType::Desktop; };
    if (!m_Device.CameraAspect)
        m_Device.CameraAspect = [w = m_Device.Width, h = m_Device.Height]() -> std::optional<float> {
            return static_cast<float>(w()) / static_cast<float>(std::max(1, h()));
        };
}

float Preferences::Aspect()
{
    UpdateAspect();
    return _aspect;
}

Preferences::Orientation Preferences::InterfaceOrientation()
{
    UpdateInterfaceOrientation();
    return _interfaceOrientation;
}

bool Preferences::IsDesktop() const { return m_Device.Type() == DeviceType::Desktop; }

void Preferences::UpdateAspect()
{
    std::optional<float> aspect = m_Device.CameraAspect();
    // Without a camera the last aspect stands. The field starts at 0, so the first real reading
    // raises the event.
    if (!aspect || Approximately(*aspect, _aspect)) return;
    _aspect = *aspect;
    AspectDidChange.Raise();
}

void Preferences::UpdateInterfaceOrientation()
{
    UpdateAspect();
    // 1080x1920 gives 0.5625, Vertical; a square screen gives 1 and counts as Horizontal.
    Orientation now = _aspect < 1.f ? Orientation::Vertical : Orientation::Horizontal;
    if (now == _interfaceOrientation) return;
    _interfaceOrientation = now;
    InterfaceOrientationDidChange.Raise();
}

void Preferences::Update()
{
    UpdateAspect();
    UpdateInterfaceOrientation();
}

Preferences::DisplayMode Preferences::InterfaceDisplayMode()
{
    if (_displayMode != DisplayMode::Unknown) return _displayMode;
    // A stored name that Parse does not know falls through to the measurement below. A measured
    // mode is cached but neither stored nor announced.
    if (KeyValueStore::HasKey(kDisplayModeKey))
        if (std::optional<DisplayMode> stored = Parse(KeyValueStore::GetString(kDisplayModeKey))) {
            _displayMode = *stored;
            return _displayMode;
        }
    float inches = ScreenDiagonalInches(m_Device.Width(), m_Device.Height(), m_Device.Dpi());
    switch (m_Device.Type()) {
    case DeviceType::Handheld: _displayMode = inches < 8.f ? DisplayMode::Small : DisplayMode::Regular; break;
    case DeviceType::Console: _displayMode = DisplayMode::Small; break;
    case DeviceType::Desktop: _displayMode = inches < 16.f ? DisplayMode::Regular : DisplayMode::Big; break;
    case DeviceType::Unknown: return DisplayMode::Unknown;
    }
    return _displayMode;
}

void Preferences::SetInterfaceDisplayMode(DisplayMode mode)
{
    _displayMode = mode;
    KeyValueStore::SetString(kDisplayModeKey, Name(mode));
    InterfaceDisplayModeDidChange.Raise();
}

float Preferences::ScreenDiagonalInches(int width, int height, float dpi)
{
    // 1920x1080 has a diagonal of about 2203 pixels: at 96 dpi that is 22.9 inches, Big on a
    // desktop; a reported 0 becomes 150 and gives 14.7, Regular.
    if (dpi > 1000.f || dpi < 25.f) dpi = 150.f;
    return std::sqrt(static_cast<float>(width) * width + static_cast<float>(height) * height) / dpi;
}

const char* Preferences::Name(DisplayMode mode)
{
    switch (mode) {
    case DisplayMode::Small: return "Small";
    case DisplayMode::Regular: return "Regular";
    case DisplayMode::Big: return "Big";
    case DisplayMode::Unknown: break;
    }
    return "Unknown";
}

std::optional<Preferences::DisplayMode> Preferences::Parse(const std::string& name)
{
    // Matching goes through Name, so whatever SetInterfaceDisplayMode stores reads back; case
    // matters.
    for (DisplayMode m : {DisplayMode::Unknown, DisplayMode::Small, DisplayMode::Regular, DisplayMode::Big})
        if (name == Name(m)) return m;
    return std::nullopt;
}

}  // namespace CorvaneNet::Foundation

// How the online layer's interface lays itself out: the screen's aspect, horizontal or vertical, and a display
// mode (Small, Regular, Big) taken from the user's stored choice or decided once from the kind and size of the
// device. Each of the three raises its event when it changes. The online root refreshes aspect and
// orientation every frame.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace CorvaneNet::Foundation {

class Preferences {
public:
    enum class Orientation : std::int32_t { Unknown = 0, Horizontal = 1, Vertical = 2 };
    enum class DisplayMode : std::int32_t { Unknown = 0, Small = 1, Regular = 2, Big = 3 };
    enum class DeviceType : std::int32_t { Unknown = 0, Handheld = 1, Console = 2, Desktop = 3 };
    static constexpr const char* kDisplayModeKey = "DisplayMode";

    // What is read of the screen and the device; the defaults read the engine's screen (the whole view is
    // the main camera's) and report a desktop.
    struct Device {
        std::function<std::optional<float>()> CameraAspect;  // none: no main camera
        std::function<DeviceType()> Type;
        std::function<int()> Width, Height;
        std::function<float()> Dpi;
    };

    explicit Preferences(Device device = {});

    engine::Event<> AspectDidChange;
    engine::Event<> InterfaceOrientationDidChange;
    engine::Event<> InterfaceDisplayModeDidChange;

    float Aspect();
    Orientation InterfaceOrientation();
    DisplayMode InterfaceDisplayMode();
    void SetInterfaceDisplayMode(DisplayMode mode);
    bool IsDesktop() const;

    void UpdateAspect();
    void UpdateInterfaceOrientation();
    void Update();

    // The screen's diagonal in inches; a density above 1000 or below 25 is taken as 150 dots per inch.
    static float ScreenDiagonalInches(int width, int height, float dpi);
    static const char* Name(DisplayMode mode);
    static std::optional<DisplayMode> Parse(const std::string& name);

private:
    Device m_Device;
    float _aspect = 0.f;
    Orientation _interfaceOrientation = Orientation::Unknown;
    DisplayMode _displayMode = DisplayMode::Unknown;
};

}  // namespace CorvaneNet::Foundation

// The online layer's hook into the application's lifecycle, on the online-layer root: focus and pause make one
// active state; each activation reports the boot (once on desktops, again on every return to the foreground
// elsewhere), keeps the heartbeat going and checks for a notification the user opened the application with. It
// owns the developer diagnostics: the log console, the debug pages shown through a host, the corner gesture
// (five presses in the top-right fifth within a second) that toggles them, and the sharing of the log files.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/DebugConsole.h"
#include "app/RuntimeConfig.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Task.h"

namespace CorvaneNet::Foundation {

// One debug page of the list the delegate shows.
struct DebugContent {
    std::string Name;
    friend bool operator==(const DebugContent&, const DebugContent&) = default;
};

// Where the debug pages are shown (the community hub in the online layer's design).
class IDebugPagesHost {
public:
    virtual ~IDebugPagesHost() = default;
    virtual bool IsRunning() const = 0;
    virtual void Launch() = 0;
    virtual void AddContent(const DebugContent& content) = 0;
    virtual void RemoveContent(const DebugContent& content) = 0;
    virtual void SelectContent(const DebugContent& content) = 0;
};

class CoreApplicationDelegate : public engine::MonoBehaviour {
public:
    using DebugToolsParameters = Fennick::RuntimeConfig::DebugToolsParameters;
    static constexpr const char* kModuleName = "CoreApplication";
    static constexpr std::chrono::milliseconds kHeartbeatPeriod{600000};

    // What an activation reports; each may be left empty.
    struct Hooks {
        // launch method: false "boot", true "resume".
        std::function<void(bool resume)> LogAppBoot;
        std::function<void()> StartHeartbeat;
        std::function<void()> StopHeartbeat;
        std::function<bool()> IsHeartbeatRunning;
        std::function<void()> CheckSelectedNotification;
    };

    CoreApplicationDelegate();

    // Read when the component wakes (the console) and each frame (the gesture).
    std::optional<DebugToolsParameters> debugToolsParameters;
    Hooks hooks;
    // Desktops report the boot once and never pause the heartbeat.
    bool isDesktop = true;
    IDebugPagesHost* debugPagesHost = nullptr;

    Console* GetConsole() const { return m_console.get(); }
    bool IsApplicationActive() const { return _isApplicationActive; }
    void SetApplicationActive(bool active);
    bool IsBooted() const { return _booted; }
    int GestureCount() const { return _debugToolsClickCount; }

    virtual void SetAnalyticsEventProperties() {}
    virtual void AddCommunityHubDebugContents(std::vector<DebugContent>& contents) { (void)contents; }

    void ToggleCommunityHubDebugContent();
    void DisplayCommunityHubDebugContent();
    void HideCommunityHubDebugContent();
    bool IsCommunityHubDebugContentDisplayed() const { return _communityHubDebugContents.has_value(); }
    const std::vector<DebugContent>* DebugContents() const
    {
        return _communityHubDebugContents ? &*_communityHubDebugContents : nullptr;
    }
    void DisplayConsoleContent();
    void DisplayScalableServerLogContent();

    // Shares the current and the previous run's log files, each when it exists, through NativeShare.
    static engine::Task ShareFiles();
    // The platform's share sheet; the desktop has none, so by default the files are only logged.
    static inline std::function<void(const std::vector<std::string>&)> NativeShare;
    // Does nothing on this platform.
    static void RevealInFinder(const std::string& path) { (void)path; }

    // Looks for the corner gesture; the frame's press is given in screen pixels (origin at the top left).
    void HandlePointerDown(float x, float y, int screenWidth, int screenHeight);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    engine::Task DisplayAndSelect(bool enabled, DebugContent content);

    std::unique_ptr<Console> m_console;
    bool _booted = false;
    bool _isApplicationActive = false;
    double _debugToolsFirstClickStartTime = 0;  // real seconds since start-up
    int _debugToolsClickCount = 0;
    std::optional<std::vector<DebugContent>> _communityHubDebugContents;
};

}  // namespace CorvaneNet::Foundation

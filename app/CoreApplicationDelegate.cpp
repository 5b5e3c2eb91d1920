/*
 * Start, focus and pause are folded into one active flag, and only a change of that flag runs the
 * boot, heartbeat and notification hooks. Waking makes the log console when the debug tools ask
 * for it; each frame then drains it before looking for a press of the corner gesture. The debug
 * pages have one optional list as their state: when set they count as shown, and hiding takes that
 * same list off the host.
 */
#include "app/CoreApplicationDelegate.h"

#include <filesystem>

#include "app/CoreApplication.h"
#include "engine/core/Time.h"
#include "engine/core/YieldInstruction.h"
#include "engine/input/Input.h"
#include "engine/ui/UiTypes.h"
#include "foundation/Format.h"
#include "foundation/Log.h"

namespace CorvaneNet::Foundation {

namespace {
double Now() { return engine::Time::GetRealtimeSinceStartup(); }
const char* Bool(bool value) { return value ? "True" : "False"; }
}  // namespace

CoreApplicationDelegate::CoreApplicationDelegate() : _debugToolsFirstClickStartTime(Now()) {}

void CoreApplicationDelegate::Awake()
{
    // Read once, on waking: parameters that turn the console on later make no console.
    if (debugToolsParameters && debugToolsParameters->enableConsole) {
        m_console = std::make_unique<Console>(debugToolsParameters->consoleSize);
        if (debugToolsParameters->showConsoleOnError) m_console->ShowConsolePage = [this] { DisplayConsoleContent(); };
        m_console->StartListening();
    }
}

void CoreApplicationDelegate::Start() { SetApplicationActive(true); }

void CoreApplicationDelegate::OnApplicationFocus(bool focused)
{
    Orvo::Log::Info(std::string("OnApplicationFocus ") + Bool(focused), Orvo::GameLogTags::CoreApplication);
    SetApplicationActive(focused);
}

void CoreApplicationDelegate::OnApplicationPause(bool paused)
{
    Orvo::Log::Info(std::string("OnApplicationPause ") + Bool(paused), Orvo::GameLogTags::CoreApplication);
    SetApplicationActive(!paused);
}

void CoreApplicationDelegate::SetApplicationActive(bool active)
{
    // Focus and pause may both report one change, and Start may follow a focus message; only the
    // call that flips the flag goes on.
    if (active == _isApplicationActive) return;
    _isApplicationActive = active;
    if (!active) {
        if (!isDesktop && hooks.StopHeartbeat) hooks.StopHeartbeat();
        return;
    }
    Orvo::Log::Info(Orvo::Format("Set IsApplicationActive booted:{0}", _booted), Orvo::GameLogTags::CoreApplication);
    // The first activation passes false to LogAppBoot, since _booted is set only after it. Later
    // ones skip this block on a desktop and pass true elsewhere, where the heartbeat stopped on
    // leaving is started again.
    if (!_booted || !isDesktop) {
        SetAnalyticsEventProperties();
        if (hooks.LogAppBoot) hooks.LogAppBoot(_booted);
        _booted = true;
        // Without an IsHeartbeatRunning hook the heartbeat counts as stopped, so StartHeartbeat is
        // called.
        const bool running = hooks.IsHeartbeatRunning && hooks.IsHeartbeatRunning();
        if (!running && hooks.StartHeartbeat) hooks.StartHeartbeat();
    }
    if (hooks.CheckSelectedNotification) hooks.CheckSelectedNotification();
}

void CoreApplicationDelegate::Update()
{
    if (m_console) m_console->HandleThreadedLogMessages();
    // At most one press counts per frame: the mouse button comes first, otherwise the first touch
    // that has just begun.
    if (engine::Input::GetMouseButtonDown(0)) {
        const engine::Vector2 at = engine::Input::MousePosition();
        HandlePointerDown(at.x, at.y, engine::Screen::Width(), engine::Screen::Height());
    } else {
        for (int i = 0; i < engine::Input::TouchCount(); ++i) {
            const engine::Touch touch = engine::Input::GetTouch(i);
            if (touch.phase != engine::TouchPhase::Began) continue;
            HandlePointerDown(touch.position.x, touch.position.y, engine::Screen::Width(), engine::Screen::Height());
            break;
        }
    }
}

void CoreApplicationDelegate::HandlePointerDown(float x, float y, int screenWidth, int screenHeight)
{
    if (!debugToolsParameters || !debugToolsParameters->useStandardActivation) return;
    if (screenWidth <= 0 || screenHeight <= 0) return;
    const float fromBottom = static_cast<float>(screenHeight) - y;
    // On a 1920 by 1080 screen a press counts only with x above 1536 and y below 216.
    if (x / static_cast<float>(screenWidth) <= 0.8f || fromBottom / static_cast<float>(screenHeight) <= 0.8f) return;
    const double now = Now();
    // The window runs from its first press and does not slide. Presses at 10.0, 10.2, 10.4, 10.6
    // and 10.8 count 1 to 5 and the fifth toggles the pages; a fifth at 11.2 would instead open a
    // new window with a count of 1.
    if (now - _debugToolsFirstClickStartTime > 1.0) {
        _debugToolsClickCount = 0;
        _debugToolsFirstClickStartTime = now;
    } else if (_debugToolsClickCount == 0) {
        // A count of 0 means no window is open, as after a toggle, so this press opens one even
        // within a second of the old start.
        _debugToolsFirstClickStartTime = now;
    }
    if (++_debugToolsClickCount > 4) {
        _debugToolsClickCount = 0;
        ToggleCommunityHubDebugContent();
    }
}

void CoreApplicationDelegate::ToggleCommunityHubDebugContent()
{
    if (IsCommunityHubDebugContentDisplayed()) HideCommunityHubDebugContent();
    else DisplayCommunityHubDebugContent();
}

void CoreApplicationDelegate::DisplayCommunityHubDebugContent()
{
    if (IsCommunityHubDebugContentDisplayed()) return;
    Orvo::Log::Info("Community Hub : show", Orvo::GameLogTags::CorvaneModules);
    std::vector<DebugContent> contents;
    if (debugToolsParameters) {
        if (debugToolsParameters->enableConsole) contents.push_back({"Console"});
        if (debugToolsParameters->enableOnlineCommandRoom) contents.push_back({"OnlineCommandRoom"});
        if (debugToolsParameters->enableScalableServerLog) contents.push_back({"ScalableServerLog"});
        if (debugToolsParameters->enableAnalytics) contents.push_back({"AnalyticsLog"});
    }
    // A derived class can change the list before the host sees it, so its pages are shown, stored
    // and later removed like the built-in ones.
    AddCommunityHubDebugContents(contents);
    if (debugPagesHost) {
        if (!debugPagesHost->IsRunning()) debugPagesHost->Launch();
        for (const DebugContent& content : contents) debugPagesHost->AddContent(content);
    }
    // Stored even when empty: having a list, whatever its length, is what marks the pages as
    // shown.
    _communityHubDebugContents = std::move(contents);
}

void CoreApplicationDelegate::HideCommunityHubDebugContent()
{
    if (!IsCommunityHubDebugContentDisplayed()) return;
    Orvo::Log::Info("Community Hub : hide", Orvo::GameLogTags::CorvaneModules);
    // Works from the stored list, so the same pages are removed even if the parameters have
    // changed since. The host itself is left running.
    if (debugPagesHost)
        for (const DebugContent& content : *_communityHubDebugContents) debugPagesHost->RemoveContent(content);
    _communityHubDebugContents.reset();
}

engine::Task CoreApplicationDelegate::DisplayAndSelect(bool enabled, DebugContent content)
{
    if (!enabled) co_return;
    DisplayCommunityHubDebugContent();
    // Selection comes a frame after the pages are added, or a frame after the call when they were
    // already shown.
    co_await engine::WaitForFrame();
    if (debugPagesHost) debugPagesHost->SelectContent(content);
}

void CoreApplicationDelegate::DisplayConsoleContent()
{
    StartCoroutine(DisplayAndSelect(debugToolsParameters && debugToolsParameters->enableConsole, {"Console"}));
}

void CoreApplicationDelegate::DisplayScalableServerLogContent()
{
    StartCoroutine(
        DisplayAndSelect(debugToolsParameters && debugToolsParameters->enableScalableServerLog, {"ScalableServerLog"}));
}

engine::Task CoreApplicationDelegate::ShareFiles()
{
    co_await engine::WaitForFrame();
    std::vector<std::string> files;
    for (const std::string* path : {&Orvo::Log::AndroidLogFilePath(), &Orvo::Log::AndroidPreviousLogFilePath()}) {
        std::error_code error;
        // The error_code form returns false instead of throwing when a path cannot be examined, so
        // such a file is left out.
        if (std::filesystem::exists(*path, error)) files.push_back(*path);
    }
    if (NativeShare) NativeShare(files);
    else
        for (const std::string& file : files)
            Orvo::Log::Info("Log file to share: " + file, Orvo::GameLogTags::CoreApplication);
    Orvo::Log::Info("Log files shared", Orvo::GameLogTags::CoreApplication);
}

void CoreApplicationDelegate::OnApplicationQuit()
{
    if (m_console) m_console->StopListening();
}

}  // namespace CorvaneNet::Foundation

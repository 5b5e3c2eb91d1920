/*
 * Drives frames from one shared state: the clock reading of the last frame, the quit flag and an
 * event of hooks per phase. RunFrame hands the time since the last frame to Time, then runs the
 * phases in a fixed order, each in its own guard, so a failure costs that phase and not the frame.
 * Run repeats it with pacing until a quit has been carried out, and HeadlessDriver repeats it on a
 * clock it moves by hand.
 */
#include "engine/core/Engine.h"

#include <array>
#include <chrono>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Application.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Debug.h"
#include "engine/core/FrameBudget.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

// Must equal the number of LoopPhase values, since a phase cast to a number indexes Hooks:
// EndOfFrame is 6, the last slot.
constexpr std::size_t kPhaseCount = 7;

struct LoopState {
    bool Initialized = false;
    bool QuitDone = false;
    double LastFrame = 0.0;
    std::array<Event<>, kPhaseCount> Hooks;
};

// Built on first use, so hooks may be added before Initialize, which leaves them in place.
LoopState& L()
{
    static LoopState s;
    return s;
}

void RunHooks(LoopPhase phase) { L().Hooks[static_cast<std::size_t>(phase)].Raise(); }

// The loop's last safety net: a failure that escapes a phase is logged and the frame goes on.
template <typename F>
void Guarded(const char* phase, F&& fn)
{
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::Write(LogType::Exception, std::string("Frame phase ") + phase + " failed: " + e.what());
    } catch (...) {
        Debug::Write(LogType::Exception, std::string("Frame phase ") + phase + " failed");
    }
}

}  // namespace

void Engine::Initialize()
{
    Debug::SetMainThread();
#if defined(__GLIBC__)
    // Pictures of texts and shapes come and go by the hundred kilobytes: kept out of the heap (glibc would raise
    // the threshold after the first one freed), their memory goes back to the system when they are freed instead
    // of leaving holes in the heap.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    // Initialize can run again after a Shutdown, when the type may already be registered.
    if (!TypeRegistry::IsRegistered("Template")) TypeRegistry::RegisterAsset<Template>("Template");
    Time::Reset();
    Application::ClearQuit();
    Application::SetPlaying(true);
    L().Initialized = true;
    L().QuitDone = false;
    L().LastFrame = Time::GetRealtimeSinceStartup();
}

void Engine::Shutdown()
{
    // Scenes go first, so their destruction callbacks run while the scheduler, the operations and
    // the hooks still stand.
    SceneManager::Reset();
    detail::Scheduler::Reset();
    AsyncOperation::ClearAll();
    detail::Lifecycle::Reset();
    for (auto& h : L().Hooks) h.Clear();
    Debug::FlushPending();
    Application::SetPlaying(false);
    L().Initialized = false;
}

bool Engine::IsInitialized() { return L().Initialized; }

void Engine::RunFrame()
{
    if (!L().Initialized) Initialize();
    // After a quit, frames do nothing until Initialize clears the flag.
    if (L().QuitDone) return;
    const double now = Time::GetRealtimeSinceStartup();
    Time::BeginFrame(now - L().LastFrame);
    L().LastFrame = now;
    detail::MarkFrameStart(now);

    Guarded("Poll", [] {
        Debug::FlushPending();
        RunHooks(LoopPhase::Poll);
    });
    Guarded("Start", [] { detail::Lifecycle::RunStarts(); });
    // Runs as many fixed steps as Time grants, perhaps none. The guard sits inside the loop, so a
    // failing step doesn't cancel those after it.
    while (Time::BeginFixedStep()) {
        Guarded("FixedUpdate", [] {
            detail::Lifecycle::RunFixedUpdate();
            RunHooks(LoopPhase::FixedUpdate);
        });
    }
    Guarded("Update", [] {
        detail::Lifecycle::RunUpdate();
        RunHooks(LoopPhase::Update);
    });
    Guarded("Operations", [] { AsyncOperation::StepAll(); });
    Guarded("Tasks", [] { detail::Scheduler::ResumeAll(); });
    Guarded("LateUpdate", [] {
        detail::Lifecycle::RunLateUpdate();
        RunHooks(LoopPhase::LateUpdate);
    });
    Guarded("Layout", [] { RunHooks(LoopPhase::Layout); });
    Guarded("Render", [] { RunHooks(LoopPhase::Render); });
    Guarded("EndOfFrame", [] { RunHooks(LoopPhase::EndOfFrame); });
    detail::Lifecycle::FlushDestroyed();
    // Tested after the phases, so the frame that asks to quit still finishes. The save follows the
    // quit callbacks to keep what they store, and lies outside their guard so that it runs even
    // when one throws.
    if (Application::IsQuitRequested()) {
        Guarded("Quit", [] {
            detail::Lifecycle::SendApplicationQuit();
            Application::Quitting().Raise();
        });
        PlayerPrefs::Save();
        L().QuitDone = true;
        Application::SetPlaying(false);
    }
}

int Engine::Run()
{
    using clock = std::chrono::steady_clock;
    if (!L().Initialized) Initialize();
    auto next = clock::now();
    while (!L().QuitDone) {
        RunFrame();
        const int fps = Application::GetTargetFrameRate() > 0 ? Application::GetTargetFrameRate() : 60;
        // At 60 fps next moves on by 16.7 ms: after a 10 ms frame the loop sleeps 6.7 ms, while a
        // 40 ms frame sets next to now and drops the 23.3 ms lost.
        next += std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps));
        const auto now = clock::now();
        if (next > now) std::this_thread::sleep_until(next);
        else next = now;  // behind: don't try to catch up
    }
    return Application::GetExitCode();
}

EventToken Engine::AddHook(LoopPhase phase, std::function<void()> hook)
{
    // Caught per hook, so hooks subscribed after a failing one still get their call; Guarded alone
    // would end the whole Raise.
    return L().Hooks[static_cast<std::size_t>(phase)].Subscribe([hook = std::move(hook)] {
        try {
            hook();
        } catch (const std::exception& e) {
            Debug::Write(LogType::Exception, std::string("Frame hook failed: ") + e.what());
        } catch (...) {
            Debug::Write(LogType::Exception, "Frame hook failed");
        }
    });
}

// Each phase numbers its own tokens, so a token is good only with the phase it was added to.
void Engine::RemoveHook(LoopPhase phase, EventToken token)
{
    L().Hooks[static_cast<std::size_t>(phase)].Unsubscribe(token);
}

void Engine::SetApplicationPause(bool paused) { detail::Lifecycle::SendApplicationPause(paused); }
void Engine::SetApplicationFocus(bool focused) { detail::Lifecycle::SendApplicationFocus(focused); }

// ---- HeadlessDriver

HeadlessDriver::HeadlessDriver(double frameSeconds) : m_FrameSeconds(frameSeconds)
{
    // Set before Initialize, which reads the clock. The lambda holds this, so the destructor takes
    // it out again, after Shutdown.
    Time::SetClockSource([this] { return m_Now; });
    Engine::Initialize();
}

HeadlessDriver::~HeadlessDriver()
{
    Engine::Shutdown();
    Time::SetClockSource({});
}

void HeadlessDriver::Step(int count)
{
    for (int i = 0; i < count; ++i) {
        m_Now += m_FrameSeconds;
        Engine::RunFrame();
    }
}

void HeadlessDriver::StepSeconds(double seconds)
{
    // The tolerance absorbs rounding: 0.1 s at 1/60 s a frame takes six frames, even if the six
    // additions end a hair below 0.1.
    const double until = m_Now + seconds - 1e-9;
    while (m_Now < until) Step();
}

}  // namespace engine

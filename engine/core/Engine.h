// The frame loop. Each frame: poll, starts, fixed steps, Update, async operations and tasks, LateUpdate,
// layout, render, end-of-frame destruction; lines logged on other threads are delivered at its start.
#pragma once

#include <functional>

#include "engine/core/Event.h"

namespace engine {

// Where other layers plug into the frame; each hook runs after the engine's own work of that phase.
enum class LoopPhase { Poll, FixedUpdate, Update, LateUpdate, Layout, Render, EndOfFrame };

class Engine {
public:
    // Records the calling thread as the main thread and starts the clock. Resets time and quit state.
    static void Initialize();
    // Destroys every scene and object (with their callbacks), stops tasks and operations, drops hooks.
    static void Shutdown();
    static bool IsInitialized();

    // Runs one frame, its delta measured on Time's clock source.
    static void RunFrame();
    // Runs frames paced to the target frame rate until a quit is requested; returns the exit code.
    static int Run();

    // A failing hook is logged; the frame goes on.
    static EventToken AddHook(LoopPhase phase, std::function<void()> hook);
    static void RemoveHook(LoopPhase phase, EventToken token);

    // Sent by the platform layer when the application loses or regains focus, or is paused.
    static void SetApplicationPause(bool paused);
    static void SetApplicationFocus(bool focused);
};

// Steps frames on a fake clock, for tests and headless tools. Construction initialises the engine;
// destruction shuts it down and restores the real clock.
class HeadlessDriver {
public:
    explicit HeadlessDriver(double frameSeconds = 1.0 / 60.0);
    ~HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    // Advances the clock by one frame duration and runs a frame, count times.
    void Step(int count = 1);
    // Steps frames until at least seconds of fake time have passed.
    void StepSeconds(double seconds);
    // Moves the clock without running a frame.
    void Advance(double seconds) { m_Now += seconds; }
    double Now() const { return m_Now; }
    void SetFrameSeconds(double seconds) { m_FrameSeconds = seconds; }

private:
    double m_Now = 0.0;
    double m_FrameSeconds;
};

}  // namespace engine

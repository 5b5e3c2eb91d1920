// A share of the frame for work cut into many small steps (pages to load, rows to build): a task that awaits
// WithinFrameBudget() goes on at once, in the same frame, while the frame under way has run for less than the
// given real seconds, and resumes in the next frame otherwise. Such work so takes as few frames as its cost
// needs, and never holds a frame much past its share. On a fake clock (tests, driven runs) no real time passes
// within a frame, and every step runs at once.
#pragma once

#include "engine/core/Task.h"

namespace engine {

// Leaves a frame of a 60-per-second loop the time to draw.
constexpr double kLoadingFrameSeconds = 0.010;

// Real seconds the frame under way has run so far, on Time's clock source.
double RealtimeSinceFrameStart();

// Awaited as a nested task: ends at once while the frame has time left, else after one frame.
Task WithinFrameBudget(double seconds = kLoadingFrameSeconds);

namespace detail {
// Called by the frame loop at the start of each frame, with the clock's reading.
void MarkFrameStart(double realtime);
}  // namespace detail

}  // namespace engine

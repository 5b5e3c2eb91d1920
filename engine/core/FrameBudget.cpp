/*
 * Keeps the clock reading of the frame's start and makes a task wait one frame once the time since
 * then reaches its budget.
 */
#include "engine/core/FrameBudget.h"

#include "engine/core/Time.h"
#include "engine/core/YieldInstruction.h"

namespace engine {
namespace {
double g_FrameStart = 0.0;
}  // namespace

void detail::MarkFrameStart(double realtime) { g_FrameStart = realtime; }

double RealtimeSinceFrameStart() { return Time::GetRealtimeSinceStartup() - g_FrameStart; }

Task WithinFrameBudget(double seconds)
{
    // A budget of 0 waits even on a fake clock, as 0 >= 0 holds.
    if (RealtimeSinceFrameStart() >= seconds) co_await WaitForFrame();
}

}  // namespace engine

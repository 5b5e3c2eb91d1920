// The tests' one wait: runs a step (queues, frames, clients) until a condition holds or the time is up, with a
// short sleep between steps so that the pool threads, the peers and the sockets can move.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

// True as soon as done holds (it is checked before every step, and once more after the last one); false when
// timeout has passed without it.
inline bool PumpUntil(const std::function<bool()>& done, const std::function<void()>& step,
                      std::chrono::duration<double> timeout)
{
    const auto end =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(timeout);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Runs the step for the whole duration.
inline void PumpFor(const std::function<void()>& step, std::chrono::duration<double> duration)
{
    PumpUntil([] { return false; }, step, duration);
}

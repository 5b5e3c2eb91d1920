// Records which thread is the main thread, so code on any thread can ask whether it runs on it.
#pragma once

#include <atomic>

namespace Orvo {

class ThreadManager {
public:
    // Records the calling thread as the main thread; run once at start, before the first scene loads.
    static void Initialize();
    static bool IsInMainThread();

private:
    static std::atomic<int> s_mainThreadId;
};

}  // namespace Orvo

#include "foundation/ThreadManager.h"

namespace Orvo {
namespace {
std::atomic<int> g_NextThreadNumber{1};
// A small per-process number for each thread that asks; 0 is never given out.
int CurrentThreadNumber() {
    thread_local int number = g_NextThreadNumber++;
    return number;
}
}  // namespace

std::atomic<int> ThreadManager::s_mainThreadId{0};

void ThreadManager::Initialize() { s_mainThreadId = CurrentThreadNumber(); }

bool ThreadManager::IsInMainThread() {
    int main = s_mainThreadId.load();
    return main != 0 && main == CurrentThreadNumber();
}

}  // namespace Orvo

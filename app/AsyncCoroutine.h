// Two helpers for tasks: run one to its end on the calling thread, and wait in a task for work on a pool thread.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Task.h"

namespace CorvaneNet::Foundation {

class AsyncCoroutine {
public:
    // Steps the task until it ends, nested tasks included; waits are not waited for.
    static void RecursivelyMoveNext(engine::Task& task);
    // A task that runs the work on a pool thread and ends, at a later frame, once the work is done. A failure of
    // the work is logged at FATAL under the Code tag. The name is not used.
    static engine::Task Start(std::function<void()> work, std::string name = {});
};

}  // namespace CorvaneNet::Foundation

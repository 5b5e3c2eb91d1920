// Tasks of the online root: they run on an object of their own kept across scenes, so a task keeps going while
// the object it works on is inactive (the hover panel's fades).
#pragma once

#include "engine/core/Task.h"

namespace CorvaneNet::UserInterface {

struct KitCoroutines {
    static engine::Coroutine Start(engine::Task task);
    static void Stop(const engine::Coroutine& coroutine);
};

}  // namespace CorvaneNet::UserInterface

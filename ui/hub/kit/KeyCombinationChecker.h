// The developer key combination of the online layer: an Alt key and a Control key held together.
#pragma once

namespace CorvaneNet::UserInterface {

struct KeyCombinationChecker {
    static bool IsDebugKeyCombination();
};

}  // namespace CorvaneNet::UserInterface

// A plain pair.
#pragma once

#include <utility>

namespace CorvaneNet::Utils {

template <typename T1, typename T2>
struct Tuple {
    Tuple(T1 item1, T2 item2) : Item1(std::move(item1)), Item2(std::move(item2)) {}
    T1 Item1;
    T2 Item2;
};

}  // namespace CorvaneNet::Utils

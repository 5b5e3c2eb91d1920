// Releases disposable resources one by one; a failure in one release is logged and the others go on.
#pragma once

#include <exception>
#include <type_traits>

#include "foundation/Log.h"

namespace QVD {

class DisposeUtils {
public:
    // One item (a missing one does nothing).
    template <typename T>
    static void DisposeResource(T& item)
    {
        if constexpr (std::is_pointer_v<T> || requires { item.get(); }) {
            if (!item) return;
            DisposeOne(*item);
        } else {
            DisposeOne(item);
        }
    }
    // Each item of a sequence, or the items of each sequence of a sequence, in order.
    template <typename Seq>
    static void DisposeResources(Seq& sequence)
    {
        for (auto& item : sequence) {
            if constexpr (
                requires { item.begin(); } && !requires { item.Dispose(); })
                DisposeResources(item);
            else DisposeResource(item);
        }
    }
    // Every key first, then every value.
    template <typename Dict>
    static void DisposeDictionary(Dict& dictionary)
    {
        for (auto& entry : dictionary) {
            auto key = entry.first;
            DisposeResource(key);
        }
        for (auto& entry : dictionary) DisposeResource(entry.second);
    }

private:
    template <typename T>
    static void DisposeOne(T& item)
    {
        try {
            item.Dispose();
        } catch (const std::exception& failure) {
            Orvo::Log::Error(failure.what());
        } catch (...) {
            Orvo::Log::Error("DisposeUtils: unknown failure while disposing");
        }
    }
};

}  // namespace QVD

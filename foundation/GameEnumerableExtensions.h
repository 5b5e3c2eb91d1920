// The game's sequence helpers: stack cloning, printing for the log, and rotating a list to an item.
#pragma once

#include <stack>
#include <string>
#include <vector>

#include "foundation/Format.h"
#include "foundation/ListExtension.h"
#include "foundation/Log.h"

namespace QVD {

class EnumerableExtensions {
public:
    // The same items in the same order: the top stays on top.
    template <typename T, typename C>
    static std::stack<T, C> Clone(const std::stack<T, C>& aSelf)
    {
        return aSelf;
    }

    // Items' texts joined by ", " (inline) or line breaks.
    template <typename Seq>
    static std::string Print(const Seq& aSelf, bool aInline = true)
    {
        std::string text;
        bool first = true;
        for (const auto& item : aSelf) {
            if (!first) text += aInline ? ", " : "\n";
            first = false;
            text += ListExtension::ItemText(item);
        }
        return text;
    }

    // Rotates the list until aItemToMove comes first; an absent item is logged and changes nothing.
    template <typename T>
    static void Rearrange(std::vector<T>& aSelf, const T& aItemToMove)
    {
        bool present = false;
        for (const T& item : aSelf)
            if (item == aItemToMove) {
                present = true;
                break;
            }
        if (!present) {
            Orvo::Log::Warning(Orvo::Format("The item \"{0}\" isn't present in this list. Rearrange did nothing.",
                                            ListExtension::ItemText(aItemToMove)));
            return;
        }
        for (std::size_t i = 0; i < aSelf.size(); ++i) {
            if (aSelf.front() == aItemToMove) return;
            T first = aSelf.front();
            aSelf.erase(aSelf.begin());
            aSelf.push_back(first);
        }
    }
};

}  // namespace QVD

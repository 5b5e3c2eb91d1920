// Free operations on any sequence: containment, position of the largest number, text form.
#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "foundation/Format.h"

namespace Orvo {

class EnumerableExtensions {
public:
    template <typename Seq, typename T>
    static bool Contains(const Seq& sequence, const T& item)
    {
        for (const auto& element : sequence)
            if (element == item) return true;
        return false;
    }

    // The position of the largest value; the first of equal maxima wins; -1 when empty.
    template <typename Seq>
    static int IndexOfMax(const Seq& sequence)
    {
        int result = -1;
        float best = std::numeric_limits<float>::lowest();
        int p = 0;
        for (float v : sequence) {
            if (result == -1 || v > best) {
                result = p;
                best = v;
            }
            ++p;
        }
        return result;
    }

    template <typename Seq>
    static std::string VerboseToString(const Seq& sequence, std::string_view separator = " ; ")
    {
        std::string text;
        bool first = true;
        for (const auto& item : sequence) {
            if (!first) text += separator;
            first = false;
            text += ItemText(item);
        }
        return text;
    }

    template <typename T>
    static std::string ItemText(const T& item)
    {
        if constexpr (std::is_pointer_v<T>) {
            if (!item) return {};
            return ItemText(*item);
        } else if constexpr (requires { item.ToString(); }) {
            return item.ToString();
        } else if constexpr (std::is_constructible_v<FormatArg, const T&>) {
            return ToText(FormatArg(item));
        } else {
            return {};
        }
    }
};

}  // namespace Orvo

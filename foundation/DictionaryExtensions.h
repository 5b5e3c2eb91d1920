// Free operations on dictionaries: the first entry, key or value in iteration order.
#pragma once

#include <utility>

namespace Orvo {

class DictionaryExtensions {
public:
    template <typename Dict>
    static auto Peek(const Dict& dictionary)
    {
        using K = std::remove_cvref_t<decltype(dictionary.begin()->first)>;
        using V = std::remove_cvref_t<decltype(dictionary.begin()->second)>;
        if (dictionary.begin() == dictionary.end()) return std::pair<K, V>{};
        return std::pair<K, V>(dictionary.begin()->first, dictionary.begin()->second);
    }
    template <typename Dict>
    static auto PeekKey(const Dict& dictionary)
    {
        using K = std::remove_cvref_t<decltype(dictionary.begin()->first)>;
        return dictionary.begin() == dictionary.end() ? K{} : K(dictionary.begin()->first);
    }
    template <typename Dict>
    static auto PeekValue(const Dict& dictionary)
    {
        using V = std::remove_cvref_t<decltype(dictionary.begin()->second)>;
        return dictionary.begin() == dictionary.end() ? V{} : V(dictionary.begin()->second);
    }
};

}  // namespace Orvo

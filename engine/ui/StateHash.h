// A running hash over plain values and strings: the short summaries the interface keeps of public fields, so that a
// change made by assignment is seen. Each step is a bijection of the running value for a given word (an odd
// multiply of the value xor the word), so a change of any one word always changes the summary; values are taken
// eight bytes a step where they are a multiple of eight long, and strings through the library's string hash.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>

namespace engine {

struct StateHash {
    std::uint64_t h = 1469598103934665603ull;
    template <typename T>
    StateHash& Add(const T& v)
    {
        static_assert(sizeof(T) % 4 == 0 || sizeof(T) < 4);
        if constexpr (sizeof(T) < 4) {
            Mix(static_cast<std::uint64_t>(v));
        } else if constexpr (sizeof(T) % 8 == 0) {
            std::uint64_t words[sizeof(T) / 8];
            std::memcpy(words, &v, sizeof(T));
            for (std::uint64_t w : words) Mix(w);
        } else {
            std::uint32_t words[sizeof(T) / 4];
            std::memcpy(words, &v, sizeof(T));
            for (std::uint32_t w : words) Mix(w);
        }
        return *this;
    }
    StateHash& Bytes(std::string_view s)
    {
        Mix(s.size());
        Mix(std::hash<std::string_view>{}(s));
        return *this;
    }

private:
    void Mix(std::uint64_t w) { h = (h ^ w) * 1099511628211ull; }
};

}  // namespace engine

// A running FNV-1a hash over plain values and strings: the short summaries the interface keeps of public fields,
// so that a change made by assignment is seen.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine {

struct StateHash {
    std::uint64_t h = 1469598103934665603ull;
    template <typename T>
    StateHash& Add(const T& v)
    {
        static_assert(sizeof(T) % 4 == 0 || sizeof(T) < 4);
        if constexpr (sizeof(T) < 4) {
            h = (h ^ static_cast<std::uint64_t>(v)) * 1099511628211ull;
        } else {
            std::uint32_t words[sizeof(T) / 4];
            std::memcpy(words, &v, sizeof(T));
            for (std::uint32_t w : words) h = (h ^ w) * 1099511628211ull;
        }
        return *this;
    }
    StateHash& Bytes(std::string_view s)
    {
        Add(s.size());
        for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return *this;
    }
};

}  // namespace engine

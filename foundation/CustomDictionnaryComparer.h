// Equality of (key, text) pairs by the key alone, compared exactly.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace QVD {

struct CustomDictionnaryComparer {
    using TextPair = std::pair<std::string, std::string>;
    bool Equals(const TextPair& x, const TextPair& y) const { return x.first == y.first; }
    std::size_t GetHashCode(const TextPair& pair) const { return std::hash<std::string>()(pair.first); }
    bool operator()(const TextPair& x, const TextPair& y) const { return Equals(x, y); }
    std::size_t operator()(const TextPair& pair) const { return GetHashCode(pair); }
};

}  // namespace QVD

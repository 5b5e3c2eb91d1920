// Joins texts and numbers into one string, for the engine's own log lines and demo texts.
#pragma once

#include <sstream>
#include <string>

namespace engine {

template <typename... Parts>
std::string Concat(const Parts&... parts)
{
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

}  // namespace engine

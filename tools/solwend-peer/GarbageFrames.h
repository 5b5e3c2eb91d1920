// Well-framed messages with wrong content, for the peer's garbage faults: a message id that names no message, the
// body of another message than the id names, fields with random numbers and values, and a repeated field far longer
// than any the server sends. Each is one whole frame, as the server would write it.
#pragma once

#include <cstddef>
#include <random>
#include <string>

namespace SolwendPeer {

// The kinds in the order the faults take them; GarbageFrame(k) makes one of kind k % GarbageKinds.
constexpr std::size_t GarbageKinds = 4;
const char* GarbageKindName(std::size_t kind);
std::string GarbageFrame(std::size_t kind, std::mt19937& random);

}  // namespace SolwendPeer

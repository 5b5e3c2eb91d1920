// Counts structural changes of the hierarchy (objects made, moved, activated or destroyed; components added,
// removed, enabled or disabled), so caches built over it know when they are stale, and tells one listener
// (the interface layer, which marks layouts) which object changed. The objects noted are kept for one reader
// (the interface's snapshot of the tree) until it takes them, so it can rebuild only what changed.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/WeakRef.h"

namespace engine {

class GameObject;

class StructureWatch {
public:
    static std::uint64_t Revision();
    // Bumps the revision and tells the listener about the object (when it is alive). A change without an
    // object (a root destroyed) counts as a change of everything.
    static void Note(GameObject* object);
    using Listener = void (*)(GameObject& object);
    static void SetListener(Listener listener);
    // The objects noted since the last call (the oldest first), and false instead when what changed cannot be
    // told apart: a change without an object, or more changes than are kept.
    static bool TakeNoted(std::vector<WeakRef<GameObject>>& out);
    // Changes kept at most between two reads.
    static constexpr std::size_t MaxNoted = 2048;
};

}  // namespace engine

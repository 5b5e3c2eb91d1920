// Counts structural changes of the hierarchy (objects made, moved, activated or destroyed; components added,
// removed, enabled or disabled), so caches built over it know when they are stale, and tells one listener
// (the interface layer, which marks layouts) which object changed.
#pragma once

#include <cstdint>

namespace engine {

class GameObject;

class StructureWatch {
public:
    static std::uint64_t Revision();
    // Bumps the revision and tells the listener about the object (when it is alive).
    static void Note(GameObject* object);
    using Listener = void (*)(GameObject& object);
    static void SetListener(Listener listener);
};

}  // namespace engine

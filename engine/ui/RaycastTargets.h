// Pointer-input targets for layouts. A raycast blocker is a graphic that draws nothing but takes the pointer, so
// that nothing under it receives the press; a raycast trigger is a button, mostly over a blocker, that makes a
// whole area clickable without drawing anything of its own.
#pragma once

#include <string>

#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RaycastBlocker : public Graphic {
public:
    void Populate(const DrawContext&) override {}
    std::uint64_t DrawnState() const override { return 0; }
};

class RaycastTrigger : public Button {};

namespace UiFactory {
// A blocker stretched over its parent.
RaycastBlocker* CreateRaycastBlocker(Transform* parent, const std::string& name);
// A trigger stretched over its parent, on a blocker of its own, with no colour change of its own.
RaycastTrigger* CreateRaycastTrigger(Transform* parent, const std::string& name);
}  // namespace UiFactory

}  // namespace engine

// The state of one pointer (a finger, or the mouse as id -1) that the input manager hands to its listeners.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/WeakRef.h"
#include "engine/input/Input.h"

namespace Fennick::InputModule {

struct InputData {
    // This frame's touch record; empty (HasTouch false) for the mouse.
    engine::Touch Touch;
    bool HasTouch = false;
    // The finger id, written when a touch begins; Reset keeps it.
    int TouchID = 0;
    bool HasBeenHeld = false;
    bool HasBeenDragged = false;
    bool HasStartedOverUI = false;
    bool IsOverUI = false;
    float TouchDuration = 0.f;
    float TouchDragDuration = 0.f;
    float TouchHoldDuration = 0.f;
    engine::Vector2 StartPosition;
    engine::Vector2 CurrentPosition;
    // This frame's drag movement (zero when the pointer is not dragging).
    engine::Vector2 DeltaPosition;
    // The scene objects under the pointer that are not interface, recomputed each analysed frame.
    std::vector<engine::WeakRef<engine::GameObject>> TouchedObjects;

    // Clears the touch, the flags, the durations and both positions; keeps TouchID, DeltaPosition and
    // TouchedObjects.
    void Reset()
    {
        Touch = {};
        HasTouch = false;
        HasBeenHeld = HasBeenDragged = HasStartedOverUI = IsOverUI = false;
        TouchDuration = TouchDragDuration = TouchHoldDuration = 0.f;
        StartPosition = CurrentPosition = {};
    }
    engine::Vector2 DistanceFromStart() const { return CurrentPosition - StartPosition; }
};

}  // namespace Fennick::InputModule

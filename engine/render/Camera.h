// A camera for the board: pan, zoom about a screen point and a perspective-like tilt (rows further up
// the screen shrink). World units are board units, y down; the camera maps them into a screen viewport.
#pragma once

#include "engine/ui/DrawList.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class BoardCamera {
public:
    Rect viewport{0.f, 0.f, 1280.f, 720.f};  // screen pixels
    Vector2 position;                        // world point at the viewport centre
    float zoom = 1.f;                        // pixels per world unit
    float minZoom = 0.25f, maxZoom = 4.f;
    float tiltDegrees = 0.f;  // 0: seen from straight above
    // World area the centre may move in; empty: anywhere.
    Rect bounds;

    Vector2 WorldToScreen(Vector2 world) const;
    Vector2 ScreenToWorld(Vector2 screen) const;
    // Size of one world unit at a world point, in pixels (smaller further up when tilted).
    float ScaleAt(Vector2 world) const;

    // Moves the view by a screen-space drag.
    void Pan(Vector2 screenDelta);
    // Multiplies the zoom, keeping the world point under screenPoint where it is.
    void ZoomAt(Vector2 screenPoint, float factor);
    void SetTilt(float degrees);

    // Draws world-space commands into screen space.
    void Project(const DrawList& world, DrawList& out) const;

private:
    void Clamp();
};

}  // namespace engine

// Left-button mouse events at window points, queued as SDL delivers them.
#pragma once

#include <SDL.h>

#include "engine/core/Math.h"

// Types other than motion fill the button fields, since SDL_Event is a union. Coordinates lose
// their fraction: 12.7 becomes 12.
inline SDL_Event MouseEvent(Uint32 type, engine::Vector2 p)
{
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = static_cast<Sint32>(p.x);
        e.motion.y = static_cast<Sint32>(p.y);
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = static_cast<Sint32>(p.x);
        e.button.y = static_cast<Sint32>(p.y);
    }
    return e;
}

inline void PushMouse(Uint32 type, engine::Vector2 p)
{
    // SDL_PushEvent copies the event into its queue, so a local one will do.
    SDL_Event e = MouseEvent(type, p);
    SDL_PushEvent(&e);
}
